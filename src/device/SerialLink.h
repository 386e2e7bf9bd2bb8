// One open USB serial port, read off the GUI thread. A thread of its own owns the port,
// drains it as bytes arrive and holds them, up to a bound, until the GUI thread takes them;
// writes and the port's errors cross between the threads by queued calls. A port that is
// gone is reported once, behind every byte it gave. Owned by its KanvoUSB, on the GUI
// thread; the thread runs from open() to close().
//
// The GUI thread waits for the calls on the link's thread that reach the system (the open,
// the close, the last read of a lost port, the thread's end), but never longer than a bound:
// a call that does not come back in time (the serial library waiting on a file in the lock
// folder for ever, say) is abandoned. Its thread, its reader and what they share are then
// the process's, never the link's again: the thread closes what it opened and ends when the
// call returns, if ever, and is deleted once it has ended; one still stuck at exit is left to
// the process's end.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class SerialLinkReader;
struct SerialLinkSession;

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
    // How long the GUI thread waits for a call on the link's thread, in milliseconds. An open
    // (thread started, lock files read, the library's lock written and synced, the terminal set
    // up) of a pseudo-terminal took 0.6 to 0.8 ms at the median, 2 to 6 ms at the 99th
    // percentile and 111 ms at worst over 2000 opens, on an 8-core machine that other builds
    // kept at a load of 13 to 18; with 16 more busy processes beside them, 4.3 ms at the median
    // and 168 ms at worst. A close took 37 ms at worst. The bound is 18 times the worst: only a
    // call that waits on something that may never come reaches it, and the window then freezes
    // that long once for a stuck port (see WakeGraceMs). An open that merely came late is closed
    // by its thread when it returns, and the discovery's next try takes the port.
    static constexpr int DefaultWaitBoundMs = 3000;
    // An open of a port that an abandoned call of the same port still holds up is refused at
    // once, not tried again: it would only wait on the same file. Such a call is woken first
    // (see SerialLink.cpp) and given this long, in milliseconds, to come back.
    static constexpr int WakeGraceMs = 100;
    // Abandoned calls whose threads still run, in the whole process, at most: past this every
    // open is refused at once, so that a retry never leaves one more stuck thread behind.
    static constexpr int MaxStuckCalls = 4;

    explicit SerialLink(const QString &portName, QObject *parent = nullptr);
    ~SerialLink() override;

    // Opens the port read-write on the link's thread, which starts first; on a port already
    // open only the buffers are emptied. False when the port cannot be opened (busy, missing,
    // its lock file in the way, the open not back in time).
    bool open();
    // Lets what was written go out, discards what was not read, closes the port and ends the
    // thread. True when the link was open (its thread may have let go of a lost port already).
    bool close();
    bool isOpen() const { return opened; }
    // Why the last open failed, as the serial library said it (TimeoutError: not back in time).
    QSerialPort::SerialPortError openError() const { return openFailure; }
    QString openErrorString() const { return openFailureText; }
    // The lock file that kept the port closed at the last open though it names no live holder
    // (stale, damaged, or not a file at all), or empty: the file the user is told to remove.
    QString lockFileInTheWay() const { return lockInTheWay; }
    // The serial library's lock folder when the last open did not come back in time, or was
    // refused because an earlier call on the port still has not; empty otherwise. What the
    // library waits on there is not known: the folder is what the user is told to look in.
    QString lockFolderOfStuckOpen() const { return stuckOpenFolder; }
    // Queued to the link's thread; dropped while the port is closed.
    void write(const QByteArray &data);

    // Appends the bytes received since the last call to `into`. Returns how many bytes were
    // lost after them because the held bytes had reached the bound (0: none); from the first
    // lost byte the link keeps nothing until this call, so a loss always follows what it
    // returns.
    qint64 take(std::vector<char> &into);
    // For a port known to be lost: has the link's thread read what the port still gives and
    // hold it with the rest, for a last take. Returns once that is done, or at the wait bound.
    void readRemaining();

    // Whether a port error ends the link.
    static bool endsTheLink(QSerialPort::SerialPortError error);

    // Takes effect at the next open.
    void setHeldBytesBound(int bytes) { boundAtOpen = bytes; }
    // Takes effect at the next wait.
    void setWaitBound(int ms) { waitBoundMs = ms; }

    // For tests only: run on the link's thread between its look at the port's lock files and
    // the serial library's open, with the port's name, so that a test can change what the
    // library finds after the look. Empty: nothing runs.
    static void setBeforeLibraryOpenHook(std::function<void(const QString &portName)> hook);

signals:
    // The port's errors, on the GUI thread, for the session that is open.
    void errorOccurred(QSerialPort::SerialPortError error);

private:
    // Runs `work` on the link's thread; true when it ended before `deadline`.
    bool callOnThread(std::function<void(SerialLinkReader *)> work, const QDeadlineTimer &deadline);
    // Ends the thread once the reader has let go of its port, or abandons it at the deadline.
    void endThread(const QDeadlineTimer &deadline);
    // Gives the thread and the reader up to the process (see above); the link has none after.
    void abandon();
    void refuseAsStuck(const QString &why);

    QString portName;
    QThread *thread = nullptr;
    SerialLinkReader *reader = nullptr; // lives on `thread` while it runs
    // Shared with the link's thread; kept after the port closes until the next open, so that
    // what an abandoned session held can still be taken.
    std::shared_ptr<SerialLinkSession> session;
    bool opened = false;
    // Tells the errors of an earlier session, still on their way, from those of the open one.
    quint64 sessionNumber = 0;
    int boundAtOpen = DefaultHeldBytesBound;
    int waitBoundMs = DefaultWaitBoundMs;
    QSerialPort::SerialPortError openFailure = QSerialPort::NoError;
    QString openFailureText;
    QString lockInTheWay;
    QString stuckOpenFolder;
};
