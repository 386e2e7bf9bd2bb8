#include "DocumentFiles.h"

#include "drawing/SerializationManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <fstream>

namespace DocumentFiles {

const QLatin1String DrawingSuffix(".lmtr");

QString drawingFileFilter()
{
    // Only the name is translated: the dialogs read the pattern in brackets.
    return QCoreApplication::translate("MainWindow", "Lumetra Export Format",
                                       "Name of the drawing files in the open and save dialogs")
           + QStringLiteral(" (*.lmtr)");
}

QString withDrawingSuffix(const QString &name)
{
    if (name.isEmpty() || name.endsWith(DrawingSuffix) || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + DrawingSuffix;
}

QString droppedDrawingPath(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    // The name itself must end with the suffix: a folder called "x.lmtr/" or a "a.lmtr.png"
    // is not a drawing.
    if (!path.endsWith(DrawingSuffix))
        return QString();
    return path;
}

QString autosaveFolder()
{
    // Named here, not after the running executable: a program started under another file name
    // still finds the copy a crash left.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    base = base.isEmpty() ? QDir::homePath() + QStringLiteral("/.lumetra") : base + QStringLiteral("/lumetra");
    const QString folder = base + QStringLiteral("/autosave");
    if (!QDir().mkpath(folder))
        qWarning() << "[Autosave] Cannot create the autosave folder" << folder;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

bool writeDrawing(DrawingLib::DrawingSheet *sheet, const QString &path, bool quiet, const DrawingLib::Stroke *leftOut)
{
    if (!sheet)
        return false;
    DrawingLib::SerializationManager writer;
    writer.setLeftOut(leftOut);
    return writer.serialize(sheet, path, quiet);
}

} // namespace DocumentFiles

qint64 getFileSize(const char *path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file.is_open())
        return -1;
    return static_cast<qint64>(file.tellg());
}
