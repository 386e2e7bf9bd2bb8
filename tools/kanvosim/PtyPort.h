// The device end of a pseudo-terminal pair in raw mode: the host opens slaveName() as a
// serial port, the simulator reads and writes the master side.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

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
    bool write(const QByteArray &bytes);

signals:
    void bytesReceived(QByteArray bytes);

private:
    void readMaster();

    int masterFd = -1;
    // Held open so the master never sees a hang-up while the host re-opens the port.
    int slaveFd = -1;
    QString slavePath;
    QString error;
    QSocketNotifier *notifier = nullptr;
};
