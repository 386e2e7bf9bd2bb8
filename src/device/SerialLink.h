// One open USB serial port, read off the GUI thread. A thread of its own owns the port,
// drains it as bytes arrive and holds them, up to a bound, until the GUI thread takes them;
// writes and the port's errors cross between the threads by queued calls. A port that is
// gone is reported once, behind every byte it gave. Owned by its KanvoUSB, on the GUI
// thread; the thread runs from open() to close().
#pragma once

#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QThread>
#include <vector>

class SerialLinkReader;

class SerialLink : public QObject
{
    Q_OBJECT
public:
    // Bytes held for the GUI thread at most. The pen stream is 19-byte frames: 1.9 kB/s at
    // 100 samples a second, 2.7 kB/s at 140, 27 kB/s in a tenfold flood. The longest stall
    // of the GUI thread measured while drawing on software OpenGL was 1.1 s (a stroke's end
    // that read its layer back for undo: 1.0 s); a tester's machine once stalled about 8 s
    // (613 samples lost behind a USB port's 4 kB). The bound holds 9.7 s of the flood, nine
    // times the measured stall, and 96 s of the normal stream; past it bytes are dropped and
    // the loss reported (take).
    static constexpr int DefaultHeldBytesBound = 256 * 1024;

    explicit SerialLink(const QString &portName, QObject *parent = nullptr);
    ~SerialLink() override;

    // Opens the port read-write on the link's thread, which starts first; on a port already
    // open only the buffers are emptied. False when the port cannot be opened (busy, missing,
    // its lock file in the way).
    bool open();
    // Lets what was written go out, discards what was not read, closes the port and ends the
    // thread. True when the link was open (its thread may have let go of a lost port already).
    bool close();
    bool isOpen() const { return opened; }
    // Why the last open failed, as the serial library said it.
    QSerialPort::SerialPortError openError() const { return openFailure; }
    QString openErrorString() const { return openFailureText; }
    // The lock file that kept the port closed at the last open though it names no live holder
    // (stale, damaged, or not a file at all), or empty: the file the user is told to remove.
    QString lockFileInTheWay() const { return lockInTheWay; }
    // Queued to the link's thread; dropped while the port is closed.
    void write(const QByteArray &data);

    // Appends the bytes received since the last call to `into`. Returns how many bytes were
    // lost after them because the held bytes had reached the bound (0: none); from the first
    // lost byte the link keeps nothing until this call, so a loss always follows what it
    // returns.
    qint64 take(std::vector<char> &into);
    // For a port known to be lost: has the link's thread read what the port still gives and
    // hold it with the rest, for a last take. Returns once that is done.
    void readRemaining();

    // Whether a port error ends the link.
    static bool endsTheLink(QSerialPort::SerialPortError error);

    // Takes effect at the next open.
    void setHeldBytesBound(int bytes) { boundAtOpen = bytes; }

signals:
    // The port's errors, on the GUI thread, for the session that is open.
    void errorOccurred(QSerialPort::SerialPortError error);

private:
    friend class SerialLinkReader;
    // On the link's thread: what the port gave.
    void hold(const char *bytes, qint64 n);
    void discardHeld();
    void stopThread();

    QString portName;
    QThread thread;
    SerialLinkReader *reader = nullptr; // lives on `thread` while it runs
    bool opened = false;
    // Tells the errors of a closed session, still on their way, from those of the open one.
    quint64 session = 0;
    int boundAtOpen = DefaultHeldBytesBound;
    // Written by the link's thread during a blocking open, read after it.
    QSerialPort::SerialPortError openFailure = QSerialPort::NoError;
    QString openFailureText;
    QString lockInTheWay;

    QMutex heldMutex; // guards the three below
    std::vector<char> held;
    qint64 lostBytes = 0;
    int bound = DefaultHeldBytesBound;
};
