#include "AutosaveSlot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <cerrno>
#include <limits>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QLatin1String LockSuffix(".lock");

// The number of a copy's file name, 0 for any other name.
int copyNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^temp(?:-([0-9]{1,3}))?\\.lmtr$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    const int number = match.capturedLength(1) == 0 ? 1 : match.captured(1).toInt();
    // "temp-1.lmtr" or "temp-02.lmtr" are no names this program gives.
    return number >= 1 && number <= AutosaveSlot::MaxCopies && AutosaveSlot::copyName(number) == name ? number : 0;
}

// The copy a scratch file was written for: the drawing writer replaces a copy through a file
// named after it with six random letters added ("temp.lmtr.AbCdEf"); 0 for any other name.
int scratchCopyNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? copyNumber(match.captured(1)) : 0;
}

int lockCopyNumber(const QString &name)
{
    return name.endsWith(LockSuffix) ? copyNumber(name.left(name.size() - LockSuffix.size())) : 0;
}

enum class LockOutcome
{
    Taken,
    Held,       // a running program holds the name
    Unwritable, // the lock could not be written in the folder
    // The lock of a program that ended could not be cleared: clearing it writes a lock of its
    // own beside it, which the folder refused as it would any other.
    StaleKept,
};

// Whether the program a lock names has ended on this machine. A process id that is not a
// plausible one is taken for a running program's: the copy is then left alone.
bool holderHasEnded(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

LockOutcome takeLock(const QString &copyPath, std::unique_ptr<QLockFile> *taken)
{
    auto lock = std::make_unique<QLockFile>(copyPath + LockSuffix);
    // A running program holds its lock for hours: only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        *taken = std::move(lock);
        return LockOutcome::Taken;
    }
    // Only a lock file already there is another program's; a lock that could not be made
    // (no room, a read-only folder) says nothing about who holds the name.
    if (lock->error() != QLockFile::LockFailedError)
        return LockOutcome::Unwritable;
    return holderHasEnded(*lock) ? LockOutcome::StaleKept : LockOutcome::Held;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

} // namespace

AutosaveSlot::AutosaveSlot() = default;

AutosaveSlot::~AutosaveSlot() = default;

QString AutosaveSlot::copyName(int number)
{
    return number <= 1 ? QStringLiteral("temp.lmtr") : QStringLiteral("temp-%1.lmtr").arg(number);
}

void AutosaveSlot::release()
{
    lock.reset();
    path.clear();
    offeredLock.reset();
    offered.clear();
}

void AutosaveSlot::takeOffered()
{
    if (offered.isEmpty())
        return;
    lock = std::move(offeredLock);
    path = offered;
    offered.clear();
}

void AutosaveSlot::letOfferGo()
{
    if (offered.isEmpty())
        return;
    if (path.isEmpty() && !QFileInfo::exists(offered))
        takeOffered();
    offeredLock.reset();
    offered.clear();
}

QString AutosaveSlot::writeFailure(const QString &folder)
{
    // What a lock file needs: a new file, and a line in it. A full disk lets the file be made
    // and refuses the line.
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("/.write-check-") +
                                              QString::number(QCoreApplication::applicationPid()));
    int fd;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return systemText(errno);
    static const char line[] = "lumetra autosave\n";
    int failure = 0;
    for (size_t done = 0; done < sizeof line - 1 && failure == 0;) {
        const ssize_t written = ::write(fd, line + done, sizeof line - 1 - done);
        if (written > 0)
            done += size_t(written);
        else if (written < 0 && errno != EINTR)
            failure = errno;
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    ::unlink(name.constData());
    return failure == 0 ? QString() : systemText(failure);
}

void AutosaveSlot::noteUnwritable(const QString &folder, const QString &what)
{
    if (unwritable)
        return;
    unwritable = true;
    cause = writeFailure(folder);
    qWarning().noquote() << QStringLiteral("[Autosave] %1 in %2: %3")
                                .arg(what, folder, cause.isEmpty() ? QStringLiteral("cause unknown") : cause);
}

bool AutosaveSlot::claim(const QString &folder)
{
    release();
    unwritable = false;
    cause.clear();
    kept.clear();
    QSet<int> seen{1};
    QMap<int, QStringList> scratch;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (const int number = copyNumber(name)) {
            seen.insert(number);
        } else if (const int number = lockCopyNumber(name)) {
            seen.insert(number);
        } else if (const int number = scratchCopyNumber(name)) {
            seen.insert(number);
            scratch[number].append(name);
        }
    }
    int last = 1;
    for (int number : qAsConst(seen))
        last = qMax(last, number);

    struct Candidate
    {
        int number = 0;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Candidate> leftovers;
    Candidate firstFree;
    // Every name in use is looked at, and beyond them until a free one is found, or until a
    // lock cannot be written: the next name would fare no better in the same folder.
    bool lockRefused = false;
    for (int number = 1; number <= MaxCopies && (number <= last || (!firstFree.lock && !lockRefused));
         ++number) {
        const QString name = copyName(number);
        const QString copy = folder + QLatin1Char('/') + name;
        std::unique_ptr<QLockFile> taken;
        switch (takeLock(copy, &taken)) {
        case LockOutcome::Taken:
            break;
        case LockOutcome::Held:
            continue; // a running program keeps this copy, and may be writing its scratch file
        case LockOutcome::Unwritable:
            lockRefused = true;
            noteUnwritable(folder,
                           QStringLiteral("The lock file %1%2 could not be written").arg(name, LockSuffix));
            if (QFileInfo::exists(copy))
                kept << name;
            continue;
        case LockOutcome::StaleKept:
            noteUnwritable(folder,
                           QStringLiteral("The lock file %1%2 of a program that ended could not be removed")
                               .arg(name, LockSuffix));
            if (QFileInfo::exists(copy))
                kept << name;
            continue;
        }
        for (const QString &scratchName : scratch.value(number)) {
            if (QFile::remove(folder + QLatin1Char('/') + scratchName))
                qInfo().noquote() << "[Autosave] Removed the scratch file of an interrupted autosave: " +
                                         scratchName;
        }
        if (QFileInfo::exists(copy))
            leftovers.push_back({number, std::move(taken)});
        else if (!firstFree.lock)
            firstFree = {number, std::move(taken)};
    }
    for (const QString &name : qAsConst(kept))
        qWarning().noquote() << "[Autosave] " + name + ", left behind, is kept as it is for a later start";

    if (!leftovers.empty()) {
        // The newest is the work most likely wanted back; the others keep their files and come
        // up at later starts, once their locks are given back below.
        Candidate *newest = &leftovers.front();
        QDateTime newestTime = QFileInfo(folder + QLatin1Char('/') + copyName(newest->number)).lastModified();
        for (Candidate &candidate : leftovers) {
            const QDateTime written = QFileInfo(folder + QLatin1Char('/') + copyName(candidate.number)).lastModified();
            if (written > newestTime) {
                newestTime = written;
                newest = &candidate;
            }
        }
        if (leftovers.size() > 1)
            qInfo() << "[Autosave]" << leftovers.size() - 1 << "more autosave copies left behind, offered at later starts";
        offered = folder + QLatin1Char('/') + copyName(newest->number);
        offeredLock = std::move(newest->lock);
    }

    if (!firstFree.lock) {
        // No copy is better than one unguarded: a copy used without its lock may be another
        // program's, or one left behind that a later start must find as it is.
        qWarning().noquote() << "[Autosave] No autosave copy could be claimed in " + folder;
        return false;
    }
    path = folder + QLatin1Char('/') + copyName(firstFree.number);
    lock = std::move(firstFree.lock);
    return true;
}

bool AutosaveSlot::claimFree(const QString &folder)
{
    if (lock)
        return true;
    unwritable = false;
    cause.clear();
    for (int number = 1; number <= MaxCopies; ++number) {
        const QString name = copyName(number);
        const QString copy = folder + QLatin1Char('/') + name;
        // Someone's copy, or one left behind: the start that can take it offers it.
        if (QFileInfo::exists(copy))
            continue;
        std::unique_ptr<QLockFile> taken;
        switch (takeLock(copy, &taken)) {
        case LockOutcome::Taken:
            break;
        case LockOutcome::Held:
        case LockOutcome::StaleKept:
            continue;
        case LockOutcome::Unwritable:
            unwritable = true;
            cause = writeFailure(folder);
            return false;
        }
        if (QFileInfo::exists(copy))
            continue; // written by its last holder as it ended; the lock goes with `taken`
        path = copy;
        lock = std::move(taken);
        qInfo().noquote() << "[Autosave] Autosave copy claimed: " + path;
        return true;
    }
    return false;
}
