#include "device/SerialPortLock.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock's head, all a verdict needs: the serial library's five lines take a few hundred
// bytes, the other programs' form eleven.
constexpr int HeadBytes = 4096;

// The system's own lock folders: there any program's lock of the port counts.
const char *const SystemFolders[] = {"/var/lock",       "/run/lock",  "/var/spool/locks",
                                     "/var/spool/uucp", "/etc/locks", "/var/lock/lockdev"};

struct Place
{
    QString path;
    bool systemFolder = false;
    bool libraryUses = false;
};

QString lockFileName(const QString &portName)
{
    QString name = portName.startsWith(QLatin1String("/dev/")) ? portName.mid(5) : portName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

// Where the serial library (Qt 5.15) keeps the port's lock: the first of its folders that it
// may read and that either holds the file already or may be written in.
QString libraryFolder(const QString &fileName)
{
    const QStringList folders = {QStringLiteral("/var/lock"),
                                 QStringLiteral("/etc/locks"),
                                 QStringLiteral("/var/spool/locks"),
                                 QStringLiteral("/var/spool/uucp"),
                                 QStringLiteral("/tmp"),
                                 QStringLiteral("/var/tmp"),
                                 QStringLiteral("/var/lock/lockdev"),
                                 QStringLiteral("/run/lock"),
                                 QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (info.isReadable() && (QFile::exists(folder + QLatin1Char('/') + fileName) || info.isWritable()))
            return folder;
    }
    return QString();
}

// Each folder once, by its real place (/var/lock is often a link to /run/lock).
QVector<Place> places(const QString &fileName)
{
    QVector<Place> out;
    auto add = [&out, &fileName](const QString &folder, bool system, bool library) {
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty())
            return;
        const QString path = real + QLatin1Char('/') + fileName;
        for (Place &p : out) {
            if (p.path == path) {
                p.systemFolder = p.systemFolder || system;
                p.libraryUses = p.libraryUses || library;
                return;
            }
        }
        out.push_back(Place{path, system, library});
    };
    const QString library = libraryFolder(fileName);
    if (!library.isEmpty())
        add(library, false, true);
    for (const char *folder : SystemFolders)
        add(QString::fromLatin1(folder), true, false);
    return out;
}

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

struct Reading
{
    enum Kind
    {
        Absent,
        Unusable,
        Unreadable,
        Read
    } kind = Absent;
    QByteArray head;
    QString what;
};

// The first `most` bytes of an open file, or fewer where it ends or fails.
QByteArray readAtMost(int fd, int most)
{
    QByteArray bytes(most, '\0');
    int got = 0;
    while (got < most) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(most - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += int(n);
    }
    bytes.truncate(got);
    return bytes;
}

// The file is looked at before it is opened, and opened so that neither a link nor a named
// pipe swapped in meanwhile is followed or waited on; a device is never opened at all.
Reading readLock(const QString &path)
{
    Reading r;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return r; // nothing there, or a folder the serial library cannot enter either
    if (!S_ISREG(st.st_mode)) {
        r.kind = Reading::Unusable;
        r.what = kindOf(st.st_mode);
        return r;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return r;
        r.kind = error == ELOOP ? Reading::Unusable : Reading::Unreadable;
        r.what = error == ELOOP ? kindOf(S_IFLNK) : QString::fromLocal8Bit(std::strerror(error));
        return r;
    }
    if (::fstat(fd, &st) != 0) {
        r.kind = Reading::Unreadable;
        r.what = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode) || st.st_size > SerialPortLock::MaxLockFileBytes) {
        r.kind = Reading::Unusable;
        r.what = S_ISREG(st.st_mode)
                     ? QStringLiteral("%1 bytes long, too long for a lock").arg(qint64(st.st_size))
                     : kindOf(st.st_mode);
        ::close(fd);
        return r;
    }
    r.head = readAtMost(fd, HeadBytes);
    ::close(fd);
    r.kind = Reading::Read;
    return r;
}

QByteArray readProcFile(const QByteArray &path, int most)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    const QByteArray bytes = readAtMost(fd, most);
    ::close(fd);
    return bytes;
}

// Process numbers run from 2 (1 starts the system and holds no port) to the system's bound;
// a lock naming any other number, 4294967297 say, names no process (kill() would take it
// modulo 2^32, and -1 for every process).
bool possibleProcess(qint64 pid)
{
    static const qint64 highest = [] {
        bool ok = false;
        const qint64 bound = readProcFile("/proc/sys/kernel/pid_max", 32).trimmed().toLongLong(&ok);
        return ok && bound > 2 ? bound - 1 : qint64(4194303); // the kernel's own limit
    }();
    return pid >= 2 && pid <= highest;
}

// What /proc tells of a live process: whether it has ended (a zombie answers kill() until its
// parent collects it, but holds nothing) and its short name (the first 15 bytes of its
// program's file name), which other users may read.
struct ProcessState
{
    bool running = false;
    QByteArray shortName;
};

ProcessState processState(qint64 pid)
{
    ProcessState state;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return state;
    const QByteArray stat = readProcFile("/proc/" + QByteArray::number(pid) + "/stat", 512);
    const int nameStart = stat.indexOf('(');
    const int nameEnd = stat.lastIndexOf(')'); // the name may hold ')' itself
    if (nameStart < 0 || nameEnd < nameStart || stat.size() <= nameEnd + 2) {
        state.running = true; // no /proc to ask: alive as far as can be told
        return state;
    }
    const char letter = stat.at(nameEnd + 2);
    state.running = letter != 'Z' && letter != 'X';
    state.shortName = stat.mid(nameStart + 1, nameEnd - nameStart - 1);
    return state;
}

// The file name of the process's program, as the serial library compares it with the name in
// its lock; empty when it cannot be read (another user's process, a zombie).
QString programOf(qint64 pid)
{
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target))
        return QString();
    QByteArray path(target, int(n));
    static const QByteArray deleted(" (deleted)"); // a program replaced on disk while it runs
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(QFile::decodeName(path)).fileName();
}

// Text of the file as the log may show it: any local user wrote it.
QString shown(const QString &text)
{
    QString out = text.left(64);
    for (QChar &c : out)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return out;
}

SerialPortLock judge(const QByteArray &head, const Place &place)
{
    SerialPortLock lock;
    lock.path = place.path;
    lock.state = SerialPortLock::Stale;
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray first = lines.value(0);
    bool text = false;
    qint64 pid = first.trimmed().toLongLong(&text);
    // "123\n" is text too, though four bytes long.
    const bool binary = !text && head.size() == 4;
    if (binary) {
        qint32 number = 0;
        std::memcpy(&number, head.constData(), sizeof number);
        pid = number;
    }
    const bool libraryForm = !binary && lines.size() >= 2 && !lines.at(1).isEmpty();

    if (libraryForm) {
        // The serial library's rule for its own locks, kept here: a holder is alive, on this
        // machine since its last start, and still that program.
        if (!text) {
            lock.reason = QStringLiteral("is in no known form");
            return lock;
        }
        lock.pid = pid;
        const QByteArray host = lines.value(2);
        const QByteArray machine = lines.value(3);
        const QByteArray boot = lines.value(4);
        bool sameHost = host.isEmpty() || QString::fromUtf8(host) == QSysInfo::machineHostName();
        if (!machine.isEmpty()) {
            const QByteArray ours = QSysInfo::machineUniqueId();
            sameHost = ours.isEmpty() || machine == ours;
        }
        if (!sameHost) {
            lock.reason =
                QStringLiteral("was written on another machine (%1)").arg(shown(QString::fromUtf8(host)));
            return lock;
        }
        if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId()) {
            lock.reason = QStringLiteral("was written before the system last started");
            return lock;
        }
    } else if (!text && !binary) {
        lock.reason = QStringLiteral("is in no known form");
        return lock;
    } else if (!place.systemFolder) {
        // A process id alone, outside the system's lock folders, is nobody's lock on the port.
        lock.reason = QStringLiteral("is no lock of the serial library");
        return lock;
    }
    lock.pid = pid;
    if (!possibleProcess(pid)) {
        lock.reason = QStringLiteral("names process %1, which no program can be").arg(pid);
        return lock;
    }
    const ProcessState process = processState(pid);
    if (!process.running) {
        lock.reason = QStringLiteral("names process %1, which has ended").arg(pid);
        return lock;
    }
    if (libraryForm) {
        const QString named = QFileInfo(QString::fromUtf8(lines.at(1))).fileName();
        QString actual = programOf(pid);
        bool same = actual == named;
        // Another user's program cannot be read, only its short name: the serial library
        // takes such a lock for stale but may not remove it (the lock folder keeps each
        // user's files), and that user's program does hold the port.
        if (actual.isEmpty() && !process.shortName.isEmpty()) {
            actual = QString::fromUtf8(process.shortName);
            same = named.toUtf8().left(process.shortName.size()) == process.shortName &&
                   (process.shortName.size() >= 15 || named.toUtf8().size() == process.shortName.size());
        }
        if (!same) {
            lock.reason =
                QStringLiteral("names process %1 of %2, now %3")
                    .arg(pid)
                    .arg(shown(named),
                         actual.isEmpty() ? QStringLiteral("a program that cannot be told") : shown(actual));
            return lock;
        }
        lock.reason = QStringLiteral("names process %1 of %2").arg(pid).arg(shown(named));
    } else {
        lock.reason = QStringLiteral("names process %1").arg(pid);
    }
    lock.state = SerialPortLock::Claimed;
    return lock;
}

// The serial library takes a lock it finds stale (and, by its age rule, one older than 30 s
// whoever holds it) over under a second lock, the first one's name with ".rmlock" added. When
// that file is there already it opens and reads it just as the first, by its path and until a
// line ends, and when it takes that one for stale too it goes on to the next name, and so on.
// Every file it could come to is looked at: the first one missing ends the chain (it creates that
// one), and so does a name too long for the folder, where it stops as well. A regular file is
// read, and may be what the library takes over or what refuses the port, but never blocks it;
// anything else there would hold the opener for good. A live holder's lock is not looked behind:
// the port is busy whatever lies there.
SerialPortLock removalLockInTheWay(const QString &lockPath)
{
    SerialPortLock lock;
    QString path = lockPath;
    for (int depth = 0; depth < SerialPortLock::MaxRemovalLockDepth; ++depth) {
        path += QLatin1String(".rmlock");
        const Reading reading = readLock(path);
        if (reading.kind == Reading::Absent)
            break;
        if (reading.kind == Reading::Unusable) {
            lock.state = SerialPortLock::Unusable;
            lock.path = path;
            lock.reason = QStringLiteral("is %1, no lock").arg(reading.what);
            break;
        }
    }
    return lock;
}

} // namespace

QString SerialPortLock::libraryLockFolder(const QString &portName)
{
    const QString folder = libraryFolder(lockFileName(portName));
    if (folder.isEmpty())
        return QString();
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? folder : real;
}

SerialPortLock SerialPortLock::inspect(const QString &portName)
{
    SerialPortLock best;
    int bestRank = 0;
    const qint64 self = qint64(::getpid());
    for (const Place &place : places(lockFileName(portName))) {
        const Reading reading = readLock(place.path);
        SerialPortLock lock;
        switch (reading.kind) {
        case Reading::Absent:
            continue;
        case Reading::Unusable:
            lock.state = Unusable;
            lock.path = place.path;
            lock.reason = QStringLiteral("is %1, no lock").arg(reading.what);
            break;
        case Reading::Unreadable:
            lock.state = Stale;
            lock.path = place.path;
            lock.reason = QStringLiteral("cannot be read (%1)").arg(reading.what);
            break;
        case Reading::Read:
            lock = judge(reading.head, place);
            break;
        }
        if (place.libraryUses && lock.state != Unusable && !(lock.state == Claimed && lock.pid != self)) {
            const SerialPortLock behind = removalLockInTheWay(place.path);
            if (behind.state == Unusable)
                lock = behind;
        }
        // Files where the serial library does not look are in nobody's way; only a claim
        // there counts.
        int rank = 0;
        if (lock.state == Unusable)
            rank = place.libraryUses ? 4 : 0;
        else if (lock.state == Claimed)
            rank = lock.pid != self ? 3 : 2;
        else if (lock.state == Stale)
            rank = place.libraryUses ? 1 : 0;
        if (rank > bestRank) {
            best = lock;
            bestRank = rank;
        }
    }
    return best;
}
