// Where the file choosers start, and whether a file can be written where the user chose to
// put it. Shared by every command that saves, exports or imports into a folder.
#pragma once

#include <QString>

namespace FileLocations {

// The folder a file chooser starts in: the remembered one while it exists, else the user's
// documents folder when there is one, else the home folder. A chooser started in a missing
// folder opened at home with the folder's name typed in, or with its choose button disabled.
QString chooserFolder(const QString &remembered);

enum class TargetProblem {
    None,
    FolderMissing,     // the folder does not exist or is not a folder
    FolderNotWritable, // no file can be made in it
    FileNotWritable,   // the file exists and may not be replaced
};

// Whether a file can be written at path, found out before any work is spent on it. The
// folder is tried by making a scratch file in it: permission bits say nothing about the
// administrator, read-only mounts or network shares.
TargetProblem checkTarget(const QString &path);

// The folder of path, absolute, as the messages name it.
QString folderOf(const QString &path);

} // namespace FileLocations
