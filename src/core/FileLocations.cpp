/*
 * Picks the folder a file chooser opens in, and checks before any work that a file can be written
 * at a chosen path. checkTarget tests the folder by actually creating a scratch file in it, then
 * checks any file already at the path.
 */
#include "FileLocations.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace FileLocations {

QString chooserFolder(const QString &remembered)
{
    // Tried in order: the remembered folder, then documents, then home. An empty string, or a path
    // that names a file, is skipped.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString folderOf(const QString &path)
{
    // A relative path is resolved against the current working folder.
    return QFileInfo(path).absolutePath();
}

TargetProblem checkTarget(const QString &path)
{
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        qWarning().noquote() << "[FileLocations] The folder does not exist:" << folder;
        return TargetProblem::FolderMissing;
    }
    // The XXXXXX is replaced by a unique suffix, and the scratch file is removed when it goes out
    // of scope.
    QTemporaryFile scratch(folder + QStringLiteral("/.lumetra-write-check-XXXXXX"));
    if (!scratch.open()) {
        qWarning().noquote() << "[FileLocations] Cannot write in" << folder + ":" << scratch.errorString();
        return TargetProblem::FolderNotWritable;
    }
    scratch.close();
    const QFileInfo target(path);
    // A missing target needs no further check. An existing directory can never be replaced by a
    // file.
    if (target.exists() && (target.isDir() || !target.isWritable())) {
        qWarning().noquote() << "[FileLocations] Cannot replace" << path;
        return TargetProblem::FileNotWritable;
    }
    return TargetProblem::None;
}

} // namespace FileLocations
