/*
 * Keeps up to ten screenshot items and turns them into an animated GIF through GIFEncoder.
 * prepareGIFExport checks the parameters, opens a temporary file and the encoder, and sets
 * inProgress. Then either catchGIFExportStarted (the dialog path, with progress) or startGIFExport
 * (the preview path) scales every screenshot, builds one palette and sends the frames.
 * finishGIFExport closes the encoder and copies the temporary file over the target, or discards it
 * when cancelled. abandon undoes a failed preparation. The screenshot list, frames, encoder and
 * temporary file are shared across these calls, so preparation must come first.
 */
#include "GIFCreator.h"

#include "GIFScreenshotItem.h"

#include "core/SaveFiles.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Frames are held uncompressed, ten at a time: the size is bounded.
constexpr int MaxFrameSide = 8192;

} // namespace

GIFCreator::GIFCreator(QObject *parent)
    : QObject(parent)
{
    // Registering the pointer type lets onAddingScreenshot carry it over queued connections.
    qRegisterMetaType<GIFScreenshotItem *>();
}

GIFCreator::~GIFCreator()
{
    // clearScreens deletes the items still listed here; closing the encoder then ends any export
    // left open.
    clearScreens();
    encoder.close();
}

bool GIFCreator::addScreen(QImage image)
{
    if (screenshots.size() >= MaxScreenshots) {
        qWarning().noquote() << QStringLiteral("Maximum number of screenshots reached(%1)").arg(MaxScreenshots);
        return false;
    }
    // The item gets no parent, and image.copy() gives it pixels detached from the caller's image.
    auto *item = new GIFScreenshotItem(image.copy(), nullptr);
    screenshots.append(item);
    // The bar shows the item inside its list, which deletes it if the bar goes first.
    connect(item, &QObject::destroyed, this, [this, item]() { screenshots.removeAll(item); });
    emit onAddingScreenshot(item);
    return true;
}

void GIFCreator::removeScreen(int index)
{
    if (index < 0 || index >= screenshots.size()) {
        qWarning() << "[GIFCreator::removeScreen] No screenshot at" << index;
        return;
    }
    // takeAt removes the pointer before delete, so the destroyed handler's removeAll finds nothing
    // more to remove.
    delete screenshots.takeAt(index);
    emit onDeletingScreenshot(index);
}

void GIFCreator::clearScreens()
{
    // The list is copied and cleared before deleting: each deletion fires destroyed, whose handler
    // edits screenshots, and clearing first keeps the list unchanged while the copy is walked.
    const QList<GIFScreenshotItem *> items = screenshots;
    screenshots.clear();
    qDeleteAll(items);
    emit onDeletingAllScreenshots();
}

bool GIFCreator::prepareGIFExport(ExportParameters record)
{
    // inProgress is set before validation; every failure path below goes through abandon, which
    // clears it again.
    inProgress = true;
    parameters = record;
    parameters.type = GIF;
    parameters.duration = parameters.fps * screenshots.size();
    qInfo().noquote() << QString::asprintf(
                             "[Export:GIF] Preparing export %d x %d: duration(%d), fps(%d), resolution(%d), filePath(",
                             parameters.width, parameters.height, parameters.duration, parameters.fps,
                             parameters.resolution)
            + parameters.filePath + QLatin1Char(')');
    sentFrames = 0;
    expectedFrames = screenshots.size();
    frames.clear();

    // Sides must be 1 to 8192: 1240 x 874 passes, while 0 x 438 or 9000 x 600 is refused.
    if (screenshots.isEmpty() || parameters.fps <= 0 || parameters.width <= 0 || parameters.height <= 0
        || parameters.width > MaxFrameSide || parameters.height > MaxFrameSide || parameters.filePath.isEmpty()) {
        qCritical("[GIFCreator::prepareGIFExport] Nothing to export or bad parameters: %d screenshot(s), %d x %d, %d fps",
                  int(screenshots.size()), parameters.width, parameters.height, parameters.fps);
        abandon();
        return false;
    }

    const QString folder = temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder;
    // QTemporaryFile replaces XXXXXX with unique characters; the file is deleted when
    // temporaryFile is reset.
    temporaryFile = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/qt_temp.XXXXXX.gif"));
    if (!temporaryFile->open()) {
        qCritical() << "[GIFCreator::prepareGIFExport] Unable to open temporary file.";
        abandon();
        return false;
    }
    // The encoder writes by name into the temporary file, never into the target.
    if (!encoder.open(temporaryFile->fileName(), parameters.width, parameters.height, parameters.fps)) {
        abandon();
        return false;
    }
    return true;
}

void GIFCreator::abandon()
{
    encoder.close();
    temporaryFile.reset();
    frames.clear();
    inProgress = false;
}

bool GIFCreator::prepareFrames(const char *caller)
{
    frames.clear();
    for (int i = 0; i < screenshots.size(); ++i) {
        GIFScreenshotItem *item = screenshots.at(i);
        // An item that reports its screen as not visible yields a null image, which aborts the
        // whole export.
        const QImage image = item && item->isScreenVisible() ? item->getImage() : QImage();
        if (image.isNull()) {
            qCritical("[GIFCreator::%s] Null image caught! ScreenArray<%d>", caller, i);
            frames.clear();
            return false;
        }
        // Scaling ignores the aspect ratio, so an 800 x 600 screenshot is stretched to 620 x 438;
        // RGB32 is the form passed to the palette.
        frames.append(image.scaled(parameters.width, parameters.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32));
    }
    // The palette is built once from all frames, before the first newFrame, because every frame
    // shares it.
    encoder.setPalette(GIFPalette::fromFrames(frames));
    return true;
}

bool GIFCreator::sendFrame(int i, const char *caller)
{
    ++sentFrames;
    qInfo("[Export:GIF] Sending frame (%dx%d): %d/%d", parameters.width, parameters.height, sentFrames, expectedFrames);
    // sentFrames is not reset between sends, so it only exceeds expectedFrames when frames are
    // sent again after preparation.
    if (sentFrames > expectedFrames)
        qWarning("[GIFCreator::%s] Abnormal frame count: Frame %d/%d", caller, sentFrames, expectedFrames);
    if (!encoder.newFrame(frames.at(i))) {
        qCritical() << "Failed adding new frame!";
        return false;
    }
    return true;
}

void GIFCreator::catchGIFExportStarted()
{
    if (!inProgress || !encoder.isOpen()) {
        qWarning() << "[GIFCreator::catchGIFExportStarted] No prepared GIF export";
        return;
    }
    bool ok = prepareFrames("catchGIFExportStarted");
    for (int i = 0; ok && i < frames.size(); ++i) {
        ok = sendFrame(i, "catchGIFExportStarted");
        if (ok)
            emit onUpdatingLoaderValue(sentFrames * 100 / expectedFrames);
    }
    if (!ok) {
        // A missing or refused frame: the GIF would be incomplete.
        finishGIFExport(true);
        inProgress = false;
        emit onFinishingGIFExport(false, false);
        return;
    }
    // Clearing inProgress first makes a late catchGIFExportCanceled return without doing anything.
    inProgress = false;
    ok = finishGIFExport(false);
    if (!ok)
        qCritical() << "[GIFCreator::catchGIFExportStarted] Fail to properly close GIF export!";
    emit onFinishingGIFExport(true, ok);
}

bool GIFCreator::startGIFExport()
{
    // An empty list counts as success, with nothing written.
    if (screenshots.isEmpty())
        return true;
    if (!inProgress)
        return false;
    if (!prepareFrames("startGIFExport"))
        return false;
    for (int i = 0; i < frames.size(); ++i) {
        // From the second frame on, the loop stops once inProgress has been cleared, for example
        // by catchGIFExportCanceled.
        if (i > 0 && !inProgress)
            return false;
        if (!sendFrame(i, "startGIFExport"))
            return false;
    }
    return true;
}

bool GIFCreator::finishGIFExport(bool canceled)
{
    if (!canceled)
        qInfo() << "[Export:GIF] Video export finished...";
    // A cancelled file is thrown away: it needs no trailer.
    bool closed = true;
    if (canceled)
        encoder.discard();
    else
        closed = encoder.close();
    frames.clear();
    if (!closed) {
        qCritical() << "[GIFCreator::finishGIFExport] Failed to close media file!";
        temporaryFile.reset();
        return false;
    }
    bool ok = true;
    if (!canceled) {
        // The target is replaced only by the complete GIF, in one rename.
        ok = temporaryFile && temporaryFile->seek(0);
        QSaveFile target(parameters.filePath);
        ok = ok && target.open(QIODevice::WriteOnly);
        while (ok && !temporaryFile->atEnd()) {
            const QByteArray chunk = temporaryFile->read(1 << 20);
            ok = !chunk.isEmpty() && target.write(chunk) == chunk.size();
        }
        // QSaveFile replaces the target only when committed; if any step fails, the partly written
        // copy is dropped.
        ok = ok && SaveFiles::commit(target);
        if (!ok)
            qCritical().noquote() << "[GIFCreator::finishGIFExport] Could not write" << parameters.filePath
                                  << target.errorString();
    }
    temporaryFile.reset();
    return ok;
}

void GIFCreator::catchGIFExportCanceled()
{
    // Nothing is in progress, so a second cancel does nothing.
    if (!inProgress)
        return;
    inProgress = false;
    qInfo() << "[Export:GIF] Cancelling video export...";
    const bool ok = finishGIFExport(true);
    if (!ok)
        qCritical() << "[GIFCreator::catchGIFExportCanceled] Fail to properly close GIF export!";
    emit onFinishingGIFExport(false, ok);
}

QString GIFCreator::prepareGIFPlay(bool vertical)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // The preview always has the same name in the application data folder, so each call overwrites
    // the previous preview.
    const QString path = folder + QLatin1Char('/') + previewName + QStringLiteral(".gif");
    ExportParameters record;
    record.name = previewName;
    record.filePath = path;
    record.width = vertical ? 438 : 620;
    record.height = vertical ? 620 : 438;
    record.fps = 8;
    record.resolution = 2;
    if (!prepareGIFExport(record)) {
        qCritical() << "[GIFCreator::prepareGIFPlay] Failed to initialize GIF export!";
        return QString();
    }
    if (!startGIFExport()) {
        qCritical() << "[GIFCreator::prepareGIFPlay] Failed to export GIF!";
        // The finishing step was not reached, so abandon closes the encoder and removes the
        // temporary file.
        abandon();
        return QString();
    }
    // The preview has no cancel path, so the flag is cleared before the synchronous finish.
    inProgress = false;
    if (!finishGIFExport(false)) {
        qCritical() << "[GIFCreator::prepareGIFPlay] Failed to properly close GIF export!";
        return QString();
    }
    return path;
}
