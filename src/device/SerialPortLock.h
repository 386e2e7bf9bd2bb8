// What the lock files of a serial port say about it, read without ever waiting on them. The
// serial library locks a port with a file "LCK..<name>" of its own format (process id,
// program name, host name, machine id, boot id, one a line) in the first lock folder it may
// write in; other programs use the same name in the system's lock folders with the process
// id alone. Any local user may put anything at those paths. Used by SerialLink on its thread,
// just before and just after the serial library opens the port.
#pragma once

#include <QString>
#include <QtGlobal>

struct SerialPortLock
{
    enum State
    {
        // No lock file of the port anywhere.
        Free,
        // A lock that names a live process which is really its holder: the port is busy.
        Claimed,
        // A regular file that names no live holder (a dead process, a number now given to
        // another program, a zombie, an earlier boot, another host) or that is in no known
        // form. The serial library removes most such files and takes the port; one it still
        // refuses is in the port's way.
        Stale,
        // Anything but a regular file (a named pipe, a link, a folder, a device), or a file
        // too large to be a lock: the serial library, which opens and reads the file by its
        // path until a line ends, would wait for ever or fill the memory. Never handed to it.
        // Also said of the port's lock where the library keeps it when such a thing lies where
        // the library would look next as it takes that lock over (`path` then names it).
        Unusable
    };

    State state = Free;
    // The file the state is about, in its folder's real place ("/run/lock/LCK..ttyACM0").
    QString path;
    // The process the file names, when it names one.
    qint64 pid = 0;
    // Why the file is what it is, for the log.
    QString reason;

    // Looks at every lock file of the port (a path under /dev or a name in it), the most
    // telling first: an unusable file, then a holder other than this process, then this
    // process's own, then a stale file where the serial library looks. Behind a lock the
    // library may take over, the files it would read as it does are looked at too. Never
    // blocks: only a regular file is opened, without following links, and only its first bytes
    // are read.
    static SerialPortLock inspect(const QString &portName);

    // The folder, in its real place, where the serial library keeps the port's lock; empty when
    // it has none it may use.
    static QString libraryLockFolder(const QString &portName);

    // Files larger than this (a sparse file, say) are no lock of any format.
    static constexpr qint64 MaxLockFileBytes = 1024 * 1024;
    // Removal locks looked at behind a lock at most. The folder's limit on a name's length ends
    // the chain sooner (255 bytes: 35 levels behind the shortest port names), and the serial
    // library stops there too.
    static constexpr int MaxRemovalLockDepth = 40;
};
