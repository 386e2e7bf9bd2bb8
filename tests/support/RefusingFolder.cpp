/*
 * Gives tests a folder backed by an 8 MB tmpfs that only this process's mount namespace sees, so
 * full-disk and read-only failures can be produced on demand. choosePrivateMounts runs once,
 * before any thread exists, and sets the file-wide privateMounts flag. mount() refuses while that
 * flag is false. fill and makeReadOnly act only on a mounted folder, and makeRoom undoes whichever
 * of them was last applied. The destructor detaches the mount. cause and roomsShortOf are
 * stateless helpers that give the expected error text and the room sizes to test.
 */
#include "RefusingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Written only by choosePrivateMounts; while it is false, mount() always fails.
bool privateMounts = false;

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as failure, so a proc file takes the whole text or the call returns
    // false.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

qint64 pageSize()
{
    const long size = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it has no value, so 4096 is used in that case.
    return size > 0 ? size : 4096;
}

// The same options go to the mount and to both remounts, so the size and the owner-only mode
// survive switching between read-only and writable.
const char *const Options = "size=8m,mode=0700";

} // namespace

namespace TestSupport {

bool choosePrivateMounts()
{
    // Root needs a mount namespace only; another user enters a user namespace of its own too,
    // its ids mapped to themselves.
    if (geteuid() == 0) {
        privateMounts = unshare(CLONE_NEWNS) == 0;
    } else {
        // Each map line is "inside outside count": uid 1000 gives "1000 1000 1", which maps that
        // one id onto itself.
        const QByteArray uid = QByteArray::number(qulonglong(geteuid()));
        const QByteArray gid = QByteArray::number(qulonglong(getegid()));
        // The && chain stops at the first failing step and leaves privateMounts false. setgroups
        // is written before gid_map because an unprivileged process may only write gid_map after
        // setgroups is set to deny.
        privateMounts = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                        writeProcFile("/proc/self/setgroups", "deny") &&
                        writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1") &&
                        writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1");
    }
    // Mounts made from here on stay out of the namespace the process came from.
    privateMounts = privateMounts && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return privateMounts;
}

} // namespace TestSupport

// cleanPath drops trailing slashes and "." parts, so later mount and umount2 calls get the same
// canonical path.
RefusingFolder::RefusingFolder(const QString &path) : folder(QDir::cleanPath(path))
{
    QDir().mkpath(folder);
}

RefusingFolder::~RefusingFolder()
{
    // MNT_DETACH unmounts lazily, so files the test still holds open do not block it. The result
    // is ignored.
    if (mounted)
        umount2(encoded(folder).constData(), MNT_DETACH);
}

bool RefusingFolder::mount()
{
    // Once mounted stays true, later calls return at once instead of stacking another tmpfs on the
    // folder.
    if (!mounted)
        mounted = privateMounts &&
                  ::mount("tmpfs", encoded(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, Options) == 0;
    return mounted;
}

bool RefusingFolder::fill(qint64 room)
{
    if (!mounted)
        return false;
    const int fd = ::open(encoded(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const QByteArray block(64 * 1024, 'x');
    size_t size = size_t(block.size());
    int error = 0;
    while (error == 0) {
        // A successful write, even a partial one, loops again, and so does EINTR. The loop ends
        // only when a write fails for a reason other than ENOSPC with blocks larger than one byte.
        if (::write(fd, block.constData(), size) >= 0 || errno == EINTR)
            continue;
        // After one byte fails with ENOSPC, error becomes ENOSPC and the loop ends with the file
        // system full to the last byte.
        if (errno == ENOSPC && size > 1)
            size = 1; // the last bytes of a page that is already there
        else
            error = errno;
    }
    // Full, the filler ends at a page's end: cutting it by whole pages frees exactly those.
    const qint64 freed = room / pageSize() * pageSize();
    const off_t length = lseek(fd, 0, SEEK_END);
    // A room under one page cuts nothing. A filler shorter than the cut makes fill fail.
    const bool cut = freed == 0 || (length >= freed && ftruncate(fd, length - freed) == 0);
    ::close(fd);
    // True only when filling stopped at ENOSPC and the cut, if any, succeeded.
    return error == ENOSPC && cut;
}

bool RefusingFolder::makeReadOnly()
{
    // Without a mount this fails and leaves readOnly false, so makeRoom then takes the filler
    // branch.
    readOnly = mounted && ::mount(nullptr, encoded(folder).constData(), nullptr,
                                  MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, Options) == 0;
    return readOnly;
}

bool RefusingFolder::makeRoom()
{
    // A successful writable remount clears readOnly and returns true. A failed one keeps it set
    // and returns false.
    if (readOnly) {
        readOnly = ::mount(nullptr, encoded(folder).constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV,
                           Options) != 0;
        return !readOnly;
    }
    const QString filler = folder + QStringLiteral("/filler");
    // Deleting the filler frees all the space fill took. A folder that was never filled also
    // counts as having room.
    return !QFileInfo::exists(filler) || QFile::remove(filler);
}

QString RefusingFolder::cause(bool readOnly)
{
    // The text comes from the standard generic_category message for EROFS or ENOSPC, in the form
    // the test expects from the writer.
    return QString::fromLocal8Bit(std::generic_category().message(readOnly ? EROFS : ENOSPC).c_str());
}

QList<qint64> RefusingFolder::roomsShortOf(qint64 size)
{
    const qint64 page = pageSize();
    const qint64 buffer = 16 * 1024;
    const qint64 fewest = qMax<qint64>(0, (size - buffer) / page);
    QList<qint64> rooms;
    // Example: size 40000 with 4096-byte pages: ceil(40000/4096) − 1 = 9 pages to start, fewest =
    // (40000 − 16384)/4096 = 5, so the rooms are 36864, 32768, 28672, 24576 and 20480. A size of 0
    // gives an empty list.
    for (qint64 pages = (size + page - 1) / page - 1; pages >= fewest; --pages)
        rooms << pages * page;
    return rooms;
}
