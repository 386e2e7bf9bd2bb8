#include "AutosaveSlot.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <vector>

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

std::unique_ptr<QLockFile> takeLock(const QString &copyPath)
{
    auto lock = std::make_unique<QLockFile>(copyPath + LockSuffix);
    // A running program holds its lock for hours: only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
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

bool AutosaveSlot::claim(const QString &folder)
{
    release();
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
    // Every name in use is looked at, and beyond them until a free one is found.
    for (int number = 1; number <= MaxCopies && (number <= last || !firstFree.lock); ++number) {
        const QString copy = folder + QLatin1Char('/') + copyName(number);
        std::unique_ptr<QLockFile> taken = takeLock(copy);
        if (!taken)
            continue; // a running program keeps this copy, and may be writing its scratch file
        for (const QString &name : scratch.value(number)) {
            if (QFile::remove(folder + QLatin1Char('/') + name))
                qInfo().noquote() << "[Autosave] Removed the scratch file of an interrupted autosave: " + name;
        }
        if (QFileInfo::exists(copy))
            leftovers.push_back({number, std::move(taken)});
        else if (!firstFree.lock)
            firstFree = {number, std::move(taken)};
    }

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
        qWarning().noquote() << "[Autosave] No autosave copy could be claimed in " + folder;
        // A folder where no lock can be taken at all is worked in unguarded; a program that must
        // keep off the copies beside it has none.
        if (offered.isEmpty())
            path = folder + QLatin1Char('/') + copyName(1);
        return false;
    }
    path = folder + QLatin1Char('/') + copyName(firstFree.number);
    lock = std::move(firstFree.lock);
    return true;
}
