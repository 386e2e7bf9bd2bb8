// The device end of a pseudo-terminal pair in raw mode: the host opens slaveName() as a
// serial port, the simulator reads and writes the master side.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>

class QSocketNotifier;

class PtyPort : public QObject
{
    Q_OBJECT
public:
    explicit PtyPort(QObject *parent = nullptr);
    ~PtyPort() override;

    bool open();
    bool isOpen() const { return masterFd >= 0; }
    QString slaveName() const { return slavePath; }
    QString errorString() const { return error; }
    // Writes the whole of bytes, waiting while the terminal is full, as a pseudo-terminal's
    // writer must, but RoomWaitMs at most: a host that has stopped reading loses the rest
    // (counted as dropped). With a host buffer limit the write is all or nothing: see below.
    static constexpr int RoomWaitMs = 1000;
    bool write(const QByteArray &bytes);

    // A USB serial port is not a pseudo-terminal: the host's terminal layer keeps only
    // about 4 KB its program has not read (the line discipline's buffer), and a device that
    // cannot send drops what it meant to send. With a limit set (bytes, 0 for none), a write
    // that would leave more than that unread on the host side is dropped whole and counted.
    // Safe to call from any thread.
    void setHostBufferLimit(int bytes) { hostBufferLimit = bytes; }
    int droppedWrites() const { return dropped; }
    // Bytes written and not yet read by the host (-1 when the terminal cannot tell). Safe to
    // call from any thread.
    int unreadByHost() const;

signals:
    void bytesReceived(QByteArray bytes);

private:
    void readMaster();

    int masterFd = -1;
    // Held open so the master never sees a hang-up while the host re-opens the port.
    int slaveFd = -1;
    QString slavePath;
    QString error;
    QSocketNotifier *notifier = nullptr; // a child, so the port can move to a thread
    bool stalled = false; // the last write ran out of time
    std::atomic<int> hostBufferLimit{0};
    std::atomic<int> dropped{0};
};
