#include "device/SerialLink.h"

#include "device/SerialPortLock.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>
#endif

// The part of a link that lives on its thread: the serial port object itself, which Qt wants
// used from one thread only, and the slots that drain it and write to it.
class SerialLinkReader : public QObject
{
    Q_OBJECT
public:
    SerialLinkReader(SerialLink *owner, const QString &name) : link(owner), portName(name) {}

    bool openPort()
    {
        if (!port) {
            port = new QSerialPort(this);
            port->setPortName(portName);
            // No line settings: the port runs with the serial library's defaults.
            connect(port, &QSerialPort::readyRead, this, &SerialLinkReader::drain);
            connect(port, &QSerialPort::errorOccurred, this, &SerialLinkReader::portError);
        }
        lostReported = false;
#ifdef Q_OS_UNIX
        // Looked at just before the serial library takes the lock, to keep the time between
        // this look and its own as short as can be.
        if (!port->isOpen() && refusedForItsLock(SerialPortLock::inspect(portName)))
            return false;
#endif
        if (!port->isOpen())
            port->open(QIODevice::ReadWrite);
        if (!port->isOpen()) {
            link->openFailure = port->error();
            link->openFailureText = port->errorString();
#ifdef Q_OS_UNIX
            // The library refuses a port for its lock file (one it takes for live, or cannot
            // read, while the file is young) as it refuses one another user holds: read again,
            // the lock tells which. A holder that took the port meanwhile makes it busy.
            if (port->error() == QSerialPort::PermissionError)
                explainRefusal(SerialPortLock::inspect(portName));
#endif
            dropPort();
            return false;
        }
        port->clear(QSerialPort::AllDirections);
        link->discardHeld();
        return true;
    }

#ifdef Q_OS_UNIX
    // A lock file the serial library must not be handed (it would wait on it for ever, or
    // read it without end) keeps the port closed, as does the live lock of a program that does
    // not use the library, which would otherwise replace it and read the tablet beside that
    // program. This process's own lock is the library's business.
    bool refusedForItsLock(const SerialPortLock &lock)
    {
        if (lock.state == SerialPortLock::Unusable) {
            link->openFailure = QSerialPort::PermissionError;
            link->lockInTheWay = lock.path;
            link->openFailureText =
                QStringLiteral("lock file %1 %2; it must be removed").arg(lock.path, lock.reason);
        } else if (lock.state == SerialPortLock::Claimed && lock.pid != qint64(::getpid())) {
            // Told as the serial library tells a port locked by another of its users.
            link->openFailure = QSerialPort::PermissionError;
            link->openFailureText =
                QStringLiteral("held by another program, lock file %1 %2").arg(lock.path, lock.reason);
        } else {
            return false;
        }
        dropPort();
        return true;
    }

    void explainRefusal(const SerialPortLock &lock)
    {
        if (lock.state == SerialPortLock::Claimed) {
            link->openFailureText =
                QStringLiteral("held by %1, lock file %2 %3")
                    .arg(lock.pid == qint64(::getpid()) ? QStringLiteral("this program")
                                                        : QStringLiteral("another program"),
                         lock.path, lock.reason);
        } else if (lock.state != SerialPortLock::Free) {
            link->lockInTheWay = lock.path;
            link->openFailureText =
                QStringLiteral("the serial library refused the lock file %1, which %2; it must be removed")
                    .arg(lock.path, lock.reason);
        }
    }
#endif

    bool closePort()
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
            link->hold(chunk, n);
        }
#endif
    }

signals:
    void errorOccurred(QSerialPort::SerialPortError error);

private:
    void drain()
    {
        char chunk[4096];
        qint64 n;
        while (port && (n = port->read(chunk, sizeof chunk)) > 0)
            link->hold(chunk, n);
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

    SerialLink *link;
    QString portName;
    QSerialPort *port = nullptr;
    // The loss was reported: the port's later errors (its close among them) say nothing new.
    bool lostReported = false;
};

SerialLink::SerialLink(const QString &name, QObject *parent) : QObject(parent), portName(name)
{
    thread.setObjectName(QStringLiteral("Kanvo serial reader"));
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open()
{
    if (!reader) {
        reader = new SerialLinkReader(this, portName);
        reader->moveToThread(&thread);
        const quint64 current = ++session;
        connect(reader, &SerialLinkReader::errorOccurred, this,
                [this, current](QSerialPort::SerialPortError error) {
                    if (opened && current == session)
                        emit errorOccurred(error);
                },
                Qt::QueuedConnection);
        {
            QMutexLocker lock(&heldMutex);
            bound = boundAtOpen;
        }
        thread.start();
    }
    openFailure = QSerialPort::NoError;
    openFailureText.clear();
    lockInTheWay.clear();
    bool ok = false;
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(reader, [r, &ok] { ok = r->openPort(); }, Qt::BlockingQueuedConnection);
    if (!ok)
        stopThread();
    opened = ok;
    return ok;
}

bool SerialLink::close()
{
    const bool wasOpen = opened;
    opened = false;
    if (!reader)
        return false;
    // Queued behind the writes asked for before, which thus go out first.
    bool portOpen = false;
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(reader, [r, &portOpen] { portOpen = r->closePort(); }, Qt::BlockingQueuedConnection);
    stopThread();
    return wasOpen || portOpen;
}

void SerialLink::readRemaining()
{
    if (!reader)
        return;
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(reader, [r] { r->readRemaining(); }, Qt::BlockingQueuedConnection);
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

// Called once the reader has let go of its port.
void SerialLink::stopThread()
{
    thread.quit();
    thread.wait();
    // Its thread has ended: nothing runs on it any more.
    delete reader;
    reader = nullptr;
    discardHeld();
}

void SerialLink::write(const QByteArray &data)
{
    if (!opened || !reader)
        return;
    SerialLinkReader *r = reader;
    QMetaObject::invokeMethod(reader, [r, data] { r->write(data); }, Qt::QueuedConnection);
}

qint64 SerialLink::take(std::vector<char> &into)
{
    QMutexLocker lock(&heldMutex);
    if (into.empty())
        into.swap(held); // the buffers trade places: no copy, and none is allocated again
    else
        into.insert(into.end(), held.begin(), held.end());
    held.clear();
    const qint64 lost = lostBytes;
    lostBytes = 0;
    return lost;
}

void SerialLink::hold(const char *bytes, qint64 n)
{
    QMutexLocker lock(&heldMutex);
    // Once bytes were lost nothing more is kept until the GUI thread has taken what came
    // before the loss, so that the loss sits at one known place in the stream.
    if (lostBytes > 0 || qint64(held.size()) + n > bound) {
        lostBytes += n;
        return;
    }
    held.insert(held.end(), bytes, bytes + n);
}

void SerialLink::discardHeld()
{
    QMutexLocker lock(&heldMutex);
    held.clear();
    lostBytes = 0;
}

#include "SerialLink.moc"
