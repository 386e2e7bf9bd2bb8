#include "device/SerialLink.h"

#include "device/SerialPortLock.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>
#include <cstdio>
#include <mutex>
#ifdef Q_OS_UNIX
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace {

std::function<void(const QString &)> &beforeLibraryOpenHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

#ifdef Q_OS_UNIX
// A call stuck in the system (an open waiting for a named pipe's other end, a drain waiting on
// the device) is woken by a signal sent to its thread alone, whose handler does nothing and is
// installed without SA_RESTART: the system call fails with EINTR, and the serial library tries
// its open again, which finds the file gone once it has been removed, or waits again. SIGURG,
// which nothing here uses and whose default is to be ignored, so that one sent by anyone else
// does no harm. Left alone when the program handles it already.
constexpr int WakeSignal = SIGURG;

void ignoreWake(int) {}

bool wakeSignalReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        struct sigaction current = {};
        if (::sigaction(WakeSignal, nullptr, &current) != 0)
            return;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL)
            return; // the program's own handler, or ignored on purpose
        struct sigaction wake = {};
        wake.sa_handler = ignoreWake;
        sigemptyset(&wake.sa_mask);
        wake.sa_flags = 0;
        ready = ::sigaction(WakeSignal, &wake, nullptr) == 0;
    });
    return ready;
}
#endif

} // namespace

// What one session of a link (from its open to its close, or for ever once abandoned) shares
// between the GUI thread and the link's thread. Held by both, so that either may go first.
struct SerialLinkSession
{
    SerialLinkSession(const QString &port, int heldBound) : portName(port), bound(heldBound) {}

    // Wakes the link's thread out of a system call it is stuck in, if it is in one of its calls.
    void wake()
    {
#ifdef Q_OS_UNIX
        QMutexLocker lock(&mutex);
        // The thread cannot leave its call, and end, while this is held.
        if (inCall && wakeSignalReady())
            ::pthread_kill(caller, WakeSignal);
#endif
    }

    void hold(const char *bytes, qint64 n)
    {
        QMutexLocker lock(&mutex);
        if (abandoned)
            return; // nobody will take them
        // Once bytes were lost nothing more is kept until the GUI thread has taken what came
        // before the loss, so that the loss sits at one known place in the stream.
        if (lostBytes > 0 || qint64(held.size()) + n > bound) {
            lostBytes += n;
            return;
        }
        held.insert(held.end(), bytes, bytes + n);
    }

    void discardHeld()
    {
        QMutexLocker lock(&mutex);
        held.clear();
        lostBytes = 0;
    }

    const QString portName;
    QMutex mutex; // guards all below
    QWaitCondition callEnded;
    quint64 callsAsked = 0;
    quint64 callsEnded = 0;
    bool abandoned = false;
#ifdef Q_OS_UNIX
    // The link's thread, while it runs a call that may wait in the system.
    bool inCall = false;
    pthread_t caller{};
#endif
    // What the last open and close found, for the GUI thread once the call has ended.
    bool openOk = false;
    QSerialPort::SerialPortError openFailure = QSerialPort::NoError;
    QString openFailureText;
    QString lockInTheWay;
    bool closedAnOpenPort = false;
    // Bytes received and not yet taken.
    std::vector<char> held;
    qint64 lostBytes = 0;
    const int bound;
};

namespace {

// Marks the span of a call on the link's thread in which a wake may reach it.
class WakeableCall
{
public:
    explicit WakeableCall(SerialLinkSession &s) : session(s)
    {
#ifdef Q_OS_UNIX
        QMutexLocker lock(&session.mutex);
        session.inCall = true;
        session.caller = ::pthread_self();
#endif
    }
    ~WakeableCall()
    {
#ifdef Q_OS_UNIX
        QMutexLocker lock(&session.mutex);
        session.inCall = false;
#endif
    }
    WakeableCall(const WakeableCall &) = delete;
    WakeableCall &operator=(const WakeableCall &) = delete;

private:
    SerialLinkSession &session;
};

} // namespace

// The part of a link that lives on its thread: the serial port object itself, which Qt wants
// used from one thread only, and the slots that drain it and write to it. Knows only its
// session, never the link, which may be gone while it still runs.
class SerialLinkReader : public QObject
{
    Q_OBJECT
public:
    explicit SerialLinkReader(std::shared_ptr<SerialLinkSession> s) : session(std::move(s)) {}

    void openPort()
    {
        const bool ok = tryOpen();
        QMutexLocker lock(&session->mutex);
        session->openOk = ok;
    }

    void closePort()
    {
        const bool wasOpen = letGo();
        QMutexLocker lock(&session->mutex);
        session->closedAnOpenPort = wasOpen;
    }

    // The session was abandoned: whatever call it was stuck in has returned. The port it may
    // have opened meanwhile is closed, and the thread ends.
    void wrapUp()
    {
        letGo();
        QThread::currentThread()->quit();
    }

    // The bytes go to the port at once as far as it takes them; this thread's event loop
    // writes the rest as soon as it can. No wait for them: QSerialPort reads the port while
    // it waits, and the read notification already pending on this thread would then find
    // nothing to read and report the link lost.
    void write(const QByteArray &data)
    {
        if (!port || !port->isOpen())
            return;
        if (port->write(data) != data.size()) {
            std::fputs("Port removed!!\n", stdout);
            std::fflush(stdout);
            return;
        }
        port->flush();
    }

    // Once the port is lost: the serial library's buffer, then what the system still keeps
    // for the port. Read behind the library's back, the descriptor leaves its next read
    // notification nothing to find, which it reports as a loss: only for a port that is lost.
    void readRemaining()
    {
        if (!port || !port->isOpen())
            return; // let go of already, all it gave is held
        drain();
#ifdef Q_OS_UNIX
        const int fd = int(port->handle());
        char chunk[4096];
        // Bounded, should the port still stream: past the held bound nothing is kept anyway.
        for (int i = 0; i <= SerialLink::DefaultHeldBytesBound / int(sizeof chunk); ++i) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                break;
            session->hold(chunk, n);
        }
#endif
    }

signals:
    void errorOccurred(QSerialPort::SerialPortError error);

private:
    bool tryOpen()
    {
        if (!port) {
            port = new QSerialPort(this);
            port->setPortName(session->portName);
            // No line settings: the port runs with the serial library's defaults.
            connect(port, &QSerialPort::readyRead, this, &SerialLinkReader::drain);
            connect(port, &QSerialPort::errorOccurred, this, &SerialLinkReader::portError);
        }
        lostReported = false;
        if (!port->isOpen()) {
#ifdef Q_OS_UNIX
            // Looked at just before the serial library takes the lock, to keep the time between
            // this look and its own as short as can be.
            if (refusedForItsLock(SerialPortLock::inspect(session->portName)))
                return false;
#endif
            if (const auto &hook = beforeLibraryOpenHook())
                hook(session->portName);
            port->open(QIODevice::ReadWrite);
        }
        if (!port->isOpen()) {
            fail(port->error(), port->errorString());
#ifdef Q_OS_UNIX
            // The library refuses a port for its lock file (one it takes for live, or cannot
            // read, while the file is young) as it refuses one another user holds: read again,
            // the lock tells which. A holder that took the port meanwhile makes it busy.
            if (port->error() == QSerialPort::PermissionError)
                explainRefusal(SerialPortLock::inspect(session->portName));
#endif
            dropPort();
            return false;
        }
        port->clear(QSerialPort::AllDirections);
        session->discardHeld();
        return true;
    }

    void fail(QSerialPort::SerialPortError error, const QString &text, const QString &lockPath = QString())
    {
        QMutexLocker lock(&session->mutex);
        session->openFailure = error;
        session->openFailureText = text;
        session->lockInTheWay = lockPath;
    }

#ifdef Q_OS_UNIX
    // A lock file the serial library must not be handed (it would wait on it for ever, or
    // read it without end) keeps the port closed, as does the live lock of a program that does
    // not use the library, which would otherwise replace it and read the tablet beside that
    // program. This process's own lock is the library's business.
    bool refusedForItsLock(const SerialPortLock &lock)
    {
        if (lock.state == SerialPortLock::Unusable) {
            fail(QSerialPort::PermissionError,
                 QStringLiteral("lock file %1 %2; it must be removed").arg(lock.path, lock.reason), lock.path);
        } else if (lock.state == SerialPortLock::Claimed && lock.pid != qint64(::getpid())) {
            // Told as the serial library tells a port locked by another of its users.
            fail(QSerialPort::PermissionError,
                 QStringLiteral("held by another program, lock file %1 %2").arg(lock.path, lock.reason));
        } else {
            return false;
        }
        dropPort();
        return true;
    }

    void explainRefusal(const SerialPortLock &lock)
    {
        if (lock.state == SerialPortLock::Claimed) {
            fail(QSerialPort::PermissionError,
                 QStringLiteral("held by %1, lock file %2 %3")
                     .arg(lock.pid == qint64(::getpid()) ? QStringLiteral("this program")
                                                         : QStringLiteral("another program"),
                          lock.path, lock.reason));
        } else if (lock.state != SerialPortLock::Free) {
            fail(QSerialPort::PermissionError,
                 QStringLiteral("the serial library refused the lock file %1, which %2; it must be removed")
                     .arg(lock.path, lock.reason),
                 lock.path);
        }
    }
#endif

    // Closes the port if it is open and drops it; whether it was open.
    bool letGo()
    {
        const bool wasOpen = port && port->isOpen();
        if (wasOpen) {
            // Only unread input is discarded: bytes already written (the empty stream mask
            // that precedes a close) must still reach the device.
            port->flush();
            port->clear(QSerialPort::Input);
            closeHoldingTerminal();
        }
        dropPort();
        return wasOpen;
    }

    void drain()
    {
        char chunk[4096];
        qint64 n;
        while (port && (n = port->read(chunk, sizeof chunk)) > 0)
            session->hold(chunk, n);
    }

    // The GUI thread learns of a loss only behind every byte the port gave before it: those
    // are read and held first (the queued report then follows them), and the GUI thread
    // parses them before it closes the link. A port whose other side is gone (unplugged, a
    // simulated terminal closed) reads as an end of file, which the serial library reports
    // as a read error, again at every read notification, with whatever cause the last failed
    // system call left: that is the loss, reported once as such, and the port is let go of
    // here, which stops the notifications.
    void portError(QSerialPort::SerialPortError error)
    {
        if (lostReported)
            return;
        const bool open = port && port->isOpen();
        const bool gone = open && error == QSerialPort::ReadError && hungUp();
        if (gone)
            error = QSerialPort::ResourceError;
        if (open && SerialLink::endsTheLink(error)) {
            readRemaining();
            lostReported = true;
            if (gone)
                closeHoldingTerminal();
        }
        emit errorOccurred(error);
    }

    bool hungUp() const
    {
#ifdef Q_OS_UNIX
        pollfd pfd{int(port->handle()), POLLIN, 0};
        return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
        return false;
#endif
    }

    // The serial library closes the port's descriptor before it removes the port's lock file,
    // which every program using that library shares. When the terminal's other side is gone (a
    // device unplugged; a simulated one's pseudo-terminal closed) that descriptor is the last
    // hold on the terminal, and the system gives its number at once to the next pseudo-terminal
    // made, by any program: whoever opens that one while the lock is still there is refused, as
    // if the port were busy. The terminal is held here until the lock is gone.
    void closeHoldingTerminal()
    {
#ifdef Q_OS_UNIX
        const int held = ::dup(int(port->handle()));
        port->close();
        if (held >= 0)
            ::close(held);
#else
        port->close();
#endif
    }

    // The port goes on this thread, where its notifiers live.
    void dropPort()
    {
        delete port;
        port = nullptr;
    }

    std::shared_ptr<SerialLinkSession> session;
    QSerialPort *port = nullptr;
    // The loss was reported: the port's later errors (its close among them) say nothing new.
    bool lostReported = false;
};

namespace {

// The threads of abandoned calls, the process's from then on. Each is deleted, with its reader,
// once it has ended; the list itself is never destroyed, so that a thread still stuck when the
// program ends is left to the process's end, reachable, and no object is deleted under it.
class AbandonedCalls
{
public:
    static AbandonedCalls &instance()
    {
        static AbandonedCalls *calls = new AbandonedCalls;
        return *calls;
    }

    void add(QThread *thread, SerialLinkReader *reader, std::shared_ptr<SerialLinkSession> session)
    {
        QMutexLocker lock(&mutex);
        calls.push_back(Call{thread, reader, std::move(session)});
    }

    // Wakes the calls of the port still stuck, gives them until `grace` to come back and
    // deletes those that ended. False when one of the port's is still running.
    bool settle(const QString &portName, const QDeadlineTimer &grace)
    {
        QMutexLocker lock(&mutex);
        reap();
        for (const Call &c : calls)
            if (c.session->portName == portName)
                c.session->wake();
        for (const Call &c : calls)
            if (c.session->portName == portName)
                c.thread->wait(grace);
        reap();
        for (const Call &c : calls)
            if (c.session->portName == portName)
                return false;
        return true;
    }

    int running()
    {
        QMutexLocker lock(&mutex);
        reap();
        return int(calls.size());
    }

private:
    struct Call
    {
        QThread *thread;
        SerialLinkReader *reader;
        std::shared_ptr<SerialLinkSession> session;
    };

    void reap()
    {
        for (auto it = calls.begin(); it != calls.end();) {
            if (!it->thread->isFinished()) {
                ++it;
                continue;
            }
            it->thread->wait(); // has ended: returns at once
            delete it->reader;
            delete it->thread;
            it = calls.erase(it);
        }
    }

    QMutex mutex;
    std::vector<Call> calls;
};

} // namespace

SerialLink::SerialLink(const QString &name, QObject *parent) : QObject(parent), portName(name) {}

SerialLink::~SerialLink()
{
    close();
}

void SerialLink::setBeforeLibraryOpenHook(std::function<void(const QString &)> hook)
{
    beforeLibraryOpenHook() = std::move(hook);
}

bool SerialLink::open()
{
    const QDeadlineTimer deadline(waitBoundMs, Qt::PreciseTimer);
    openFailure = QSerialPort::NoError;
    openFailureText.clear();
    lockInTheWay.clear();
    stuckOpenFolder.clear();
    if (!reader) {
        AbandonedCalls &abandoned = AbandonedCalls::instance();
        if (!abandoned.settle(portName, QDeadlineTimer(qMin(WakeGraceMs, waitBoundMs), Qt::PreciseTimer))) {
            refuseAsStuck(QStringLiteral("an earlier call on the port has not come back"));
            return false;
        }
        if (abandoned.running() >= MaxStuckCalls) {
            refuseAsStuck(QStringLiteral("%1 calls on serial ports have not come back").arg(MaxStuckCalls));
            return false;
        }
        session = std::make_shared<SerialLinkSession>(portName, boundAtOpen);
        thread = new QThread;
        thread->setObjectName(QStringLiteral("Kanvo serial reader"));
        reader = new SerialLinkReader(session);
        reader->moveToThread(thread);
        const quint64 current = ++sessionNumber;
        connect(reader, &SerialLinkReader::errorOccurred, this,
                [this, current](QSerialPort::SerialPortError error) {
                    if (opened && current == sessionNumber)
                        emit errorOccurred(error);
                },
                Qt::QueuedConnection);
        thread->start();
    }
    if (!callOnThread([](SerialLinkReader *r) { r->openPort(); }, deadline)) {
        abandon();
        opened = false;
        refuseAsStuck(QStringLiteral("the open did not come back within %1 ms").arg(waitBoundMs));
        return false;
    }
    bool ok;
    {
        QMutexLocker lock(&session->mutex);
        ok = session->openOk;
        openFailure = session->openFailure;
        openFailureText = session->openFailureText;
        lockInTheWay = session->lockInTheWay;
    }
    if (!ok)
        endThread(deadline);
    opened = ok;
    return ok;
}

void SerialLink::refuseAsStuck(const QString &why)
{
    stuckOpenFolder = SerialPortLock::libraryLockFolder(portName);
    if (stuckOpenFolder.isEmpty())
        stuckOpenFolder = QStringLiteral("/var/lock");
    QString lockName = QFileInfo(portName).fileName();
    if (portName.startsWith(QLatin1String("/dev/")))
        lockName = portName.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    openFailure = QSerialPort::TimeoutError;
    openFailureText = QStringLiteral("%1: the serial library may be waiting on a file in the lock folder %2 "
                                     "(LCK..%3 or a file named after it)")
                          .arg(why, stuckOpenFolder, lockName);
}

bool SerialLink::close()
{
    const bool wasOpen = opened;
    opened = false;
    if (!reader) {
        if (session)
            session->discardHeld();
        return wasOpen;
    }
    const QDeadlineTimer deadline(waitBoundMs, Qt::PreciseTimer);
    // Queued behind the writes asked for before, which thus go out first.
    bool portOpen = false;
    if (callOnThread([](SerialLinkReader *r) { r->closePort(); }, deadline)) {
        {
            QMutexLocker lock(&session->mutex);
            portOpen = session->closedAnOpenPort;
        }
        endThread(deadline);
    } else {
        abandon();
    }
    session->discardHeld();
    return wasOpen || portOpen;
}

void SerialLink::readRemaining()
{
    if (!reader)
        return;
    if (!callOnThread([](SerialLinkReader *r) { r->readRemaining(); }, QDeadlineTimer(waitBoundMs, Qt::PreciseTimer)))
        abandon();
}

bool SerialLink::callOnThread(std::function<void(SerialLinkReader *)> work, const QDeadlineTimer &deadline)
{
    const std::shared_ptr<SerialLinkSession> s = session;
    quint64 ticket;
    {
        QMutexLocker lock(&s->mutex);
        ticket = ++s->callsAsked;
    }
    // The call holds its session and reader itself: it may run after the link has gone.
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(
        reader,
        [r, s, work] {
            {
                WakeableCall during(*s);
                work(r);
            }
            QMutexLocker lock(&s->mutex);
            ++s->callsEnded;
            s->callEnded.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&s->mutex);
    while (s->callsEnded < ticket) {
        if (!s->callEnded.wait(&s->mutex, deadline))
            break;
    }
    return s->callsEnded >= ticket;
}

void SerialLink::endThread(const QDeadlineTimer &deadline)
{
    thread->quit();
    if (!thread->wait(deadline)) {
        abandon();
        return;
    }
    // Its thread has ended: nothing runs on it any more.
    delete reader;
    reader = nullptr;
    delete thread;
    thread = nullptr;
    session->discardHeld();
}

void SerialLink::abandon()
{
    disconnect(reader, nullptr, this, nullptr);
    {
        QMutexLocker lock(&session->mutex);
        session->abandoned = true;
    }
    // Runs once the stuck call has returned, on the thread, before anything else queued there.
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(reader, [r] { r->wrapUp(); }, Qt::QueuedConnection);
    // A drain waiting on the device gives up; an open waiting on a file tries again, and waits
    // again while the file is still there.
    session->wake();
    AbandonedCalls::instance().add(thread, reader, session);
    thread = nullptr;
    reader = nullptr;
    qWarning().noquote() << QStringLiteral("[SerialLink] a call on %1 did not come back within %2 ms: left to end by itself")
                                .arg(portName)
                                .arg(waitBoundMs);
}

bool SerialLink::endsTheLink(QSerialPort::SerialPortError error)
{
    // Device not found (1), framing (5), break condition (6), write (7), resource (9) and
    // unknown (11) errors end the link; the others leave it up. Numbers, because some of
    // these enumerators are deprecated.
    switch (int(error)) {
    case 1: case 5: case 6: case 7: case 9: case 11:
        return true;
    default:
        return false;
    }
}

void SerialLink::write(const QByteArray &data)
{
    if (!opened || !reader)
        return;
    SerialLinkReader *r = reader;
    const std::shared_ptr<SerialLinkSession> s = session;
    QMetaObject::invokeMethod(
        reader,
        [r, s, data] {
            WakeableCall during(*s); // the drain after it may wait on the device
            r->write(data);
        },
        Qt::QueuedConnection);
}

qint64 SerialLink::take(std::vector<char> &into)
{
    if (!session)
        return 0;
    QMutexLocker lock(&session->mutex);
    std::vector<char> &held = session->held;
    if (into.empty())
        into.swap(held); // the buffers trade places: no copy, and none is allocated again
    else
        into.insert(into.end(), held.begin(), held.end());
    held.clear();
    const qint64 lost = session->lostBytes;
    session->lostBytes = 0;
    return lost;
}

#include "SerialLink.moc"
