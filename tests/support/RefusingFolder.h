// A folder on a small file system of its own, for the tests of what a writer does when the disk
// is full or read-only: mounted for the life of the object, filled up, made read-only, given room
// again. The mounts are the test process's own: no other process sees them, and they go with it.
#pragma once

#include "TestEnvironment.h"

#include <QList>
#include <QString>
#include <QTest>

namespace TestSupport {

// Gives the process mounts of its own (a mount namespace; a process that is not root also
// enters a user namespace of its own, keeping its ids) and says whether a RefusingFolder can be
// mounted from here on. To be called before any thread exists: a thread stays in the namespaces
// it was started in, and a process with threads may not enter a user namespace.
bool choosePrivateMounts();

} // namespace TestSupport

class RefusingFolder
{
public:
    // The folder is made if it is missing; nothing is mounted yet.
    explicit RefusingFolder(const QString &path);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder &) = delete;
    RefusingFolder &operator=(const RefusingFolder &) = delete;

    // An empty file system of 8 MB at the folder (what was there is hidden until it goes).
    // False when this process may not mount (see TestSupport::choosePrivateMounts()).
    bool mount();
    // Filled up with a file of its own until only `room` bytes are free, rounded down to whole
    // pages: a new file can still be made there, but no more than that written in it.
    bool fill(qint64 room = 0);
    bool makeReadOnly();
    // Room again, or writable again.
    bool makeRoom();

    QString path() const { return folder; }
    // What the system says when a file is refused there.
    static QString cause(bool readOnly = false);
    // The rooms to fill a folder up to for a writer whose file has `size` bytes: every whole
    // number of pages short of the file, down to one buffer of Qt's files (16 KB) short. The
    // last bytes a writer gives its file wait in that buffer until the file is committed; only a
    // disk that runs out among them shows whether the commit sees their failure, and which of
    // these rooms it runs out in depends on how the writer cut its writes.
    static QList<qint64> roomsShortOf(qint64 size);

private:
    QString folder;
    bool mounted = false;
    bool readOnly = false;
};

// Like LUMETRA_TEST_MAIN_APP, for a suite that mounts RefusingFolders: the user's folders are
// isolated and the mounts chosen before the application, or any thread, exists.
#define LUMETRA_TEST_MAIN_WITH_MOUNTS(AppType, TestObject)                                                   \
    LUMETRA_TEST_MAIN_PREPARED(AppType, TestObject, TestSupport::choosePrivateMounts())

// Mounts the RefusingFolder `folder`, or skips the test where this process may not mount.
#define LUMETRA_MOUNT_OR_SKIP(folder)                                                                        \
    do {                                                                                                     \
        if (!(folder).mount())                                                                               \
            QSKIP("this process may not mount a file system of its own (no mount or user namespace)");       \
    } while (false)
