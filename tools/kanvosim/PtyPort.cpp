#include "PtyPort.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyPort::PtyPort(QObject *parent) : QObject(parent) {}

PtyPort::~PtyPort()
{
    delete notifier;
    if (slaveFd >= 0)
        ::close(slaveFd);
    if (masterFd >= 0)
        ::close(masterFd);
}

bool PtyPort::open()
{
    masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd < 0 || ::grantpt(masterFd) != 0 || ::unlockpt(masterFd) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        if (masterFd >= 0)
            ::close(masterFd);
        masterFd = -1;
        return false;
    }
    slavePath = QString::fromLocal8Bit(::ptsname(masterFd));
    slaveFd = ::open(slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (slaveFd >= 0) {
        // Raw: no echo, no line editing, no translation of the binary frames.
        termios tio;
        if (::tcgetattr(slaveFd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slaveFd, TCSANOW, &tio);
        }
    }
    ::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyPort::readMaster);
    return true;
}

bool PtyPort::write(const QByteArray &bytes)
{
    if (masterFd < 0)
        return false;
    const int limit = hostBufferLimit;
    int unread = 0;
    if (limit > 0 && slaveFd >= 0 && ::ioctl(slaveFd, FIONREAD, &unread) == 0 && unread + bytes.size() > limit) {
        ++dropped;
        return false;
    }
    // A host that stopped reading (its port closed, the program gone) would otherwise hold the
    // writer, and the thread it runs on, for ever: after a while the rest is dropped, and
    // until the terminal takes bytes again no later write waits.
    QDeadlineTimer deadline(stalled ? 0 : RoomWaitMs);
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(masterFd, p, size_t(left));
        if (n > 0) {
            p += n;
            left -= n;
            stalled = false;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (deadline.hasExpired()) {
                stalled = true;
                ++dropped;
                return false;
            }
            // The terminal's buffer is full: wait for the reader to drain it.
            pollfd pfd{masterFd, POLLOUT, 0};
            ::poll(&pfd, 1, int(qMin<qint64>(100, deadline.remainingTime())));
        } else {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}

int PtyPort::unreadByHost() const
{
    if (slaveFd < 0)
        return -1;
    // The system hands written bytes to the host's side of the terminal off the writer's
    // thread; polling that side waits until it has, so none is still on its way.
    pollfd pfd{slaveFd, POLLIN, 0};
    ::poll(&pfd, 1, 0);
    int unread = 0;
    if (::ioctl(slaveFd, FIONREAD, &unread) != 0)
        return -1;
    return unread;
}

void PtyPort::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
        if (n > 0) {
            emit bytesReceived(QByteArray(buffer, int(n)));
            continue;
        }
        // EAGAIN: drained. EIO: no slave side open just now; the held slave fd makes it rare.
        break;
    }
}
