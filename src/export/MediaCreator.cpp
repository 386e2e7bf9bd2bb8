/*
 * Drives one video export at a time through an encoder object. prepareMediaExport resets the state
 * and opens the encoder on a reserved temporary file, and connectFrameSource routes the renderer's
 * frames into catchNewFrameRecorded. The export ends through endOfReplay, catchMediaExportCanceled
 * or a frame that fails. finishMediaExport is the shared shutdown path: it clears inProgress, cuts
 * the frame source, closes the encoder, copies the video to the target unless cancelled, and
 * removes the temporary file. Because inProgress guards every entry point, onFinishingMediaExport
 * is emitted at most once per export.
 */
#include "export/MediaCreator.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include "core/SaveFiles.h"
#include "core/UserInfo.h"
#include "rendering/AbstractRenderer.h"

MediaCreator::MediaCreator(QObject *parent) : QObject(parent), encoder(new FFmpegWrapper)
{
    // Registers MediaType by name so it can travel through queued signal connections.
    qRegisterMetaType<MediaType>("MediaType");
}

void MediaCreator::setEncoder(std::unique_ptr<FFmpegWrapper> replacement)
{
    // Ignored while an export runs and for a null pointer, so encoder is never null.
    if (inProgress || !replacement)
        return;
    encoder = std::move(replacement);
}

MediaCreator::~MediaCreator()
{
    // Frames are cut off first, so none reaches an encoder that is being closed.
    disconnectFrameSource();
    if (inProgress) {
        inProgress = false;
        encoder->closeMediaFile();
    }
    removeTemporaryFile();
}

bool MediaCreator::prepareMediaExport(ExportParameters newParameters, MediaType newMediaType)
{
    // A file of an export that never finished goes first.
    if (encoder->isMediaFileOpen())
        encoder->closeMediaFile();
    // Also drops any temporary file left by the previous export.
    removeTemporaryFile();

    inProgress = true;
    failure = NoFailure;
    parameters = newParameters;
    mediaType = newMediaType;
    qInfo().noquote() << QString::asprintf(
                             "[VideoExport] Preparing export %d x %d: duration(%d), fps(%d), resolution(%d), filePath(",
                             parameters.width, parameters.height, parameters.duration, parameters.fps,
                             parameters.resolution)
                             + QString::fromLatin1(parameters.filePath.toLatin1()) + ")";
    sentFrames = 0;
    // For example, a 15-second duration at 30 fps expects 450 frames. Without useDuration, the
    // given frameCount is used.
    expectedFrames = parameters.useDuration ? parameters.duration * parameters.fps : parameters.frameCount;

    QString pattern;
    // The XXXXXX in each pattern becomes a unique name in the system temp folder, and the
    // extension selects the container.
    switch (qint8(parameters.type)) {
    case AVI:
        qInfo() << "[VideoExport] AVI format selected for video export.";
        pattern = QStringLiteral("/qt_temp.XXXXXX.avi");
        break;
    case MP4:
        qInfo() << "[VideoExport] MP4 format selected for video export.";
        pattern = QStringLiteral("/qt_temp.XXXXXX.mp4");
        break;
    case MPEG:
        qInfo() << "[VideoExport] MPEG format selected for video export.";
        pattern = QStringLiteral("/qt_temp.XXXXXX.mpeg");
        break;
    case MOV:
        qInfo() << "[VideoExport] MOV format selected for video export.";
        pattern = QStringLiteral("/qt_temp.XXXXXX.mov");
        break;
    default:
        qWarning("Unknown format: %d", int(qint8(parameters.type)));
        // Each failure path goes through finishMediaExport(true), which clears inProgress and
        // cleans up. No onFinishingMediaExport is emitted here; the false return is the only
        // report.
        finishMediaExport(true);
        return false;
    }
    // The progress divides by the expected count, and a video of no frame has nothing to show.
    if (expectedFrames <= 0) {
        qCritical("[MediaCreator::prepareMediaExport] No frame expected (%d), export refused", expectedFrames);
        finishMediaExport(true);
        return false;
    }

    temporaryFile = std::make_unique<QTemporaryFile>(QDir::tempPath() + pattern);
    // The file is deleted only by removeTemporaryFile, not when this object closes or is released,
    // so the encoder and the later copy can still use the path.
    temporaryFile->setAutoRemove(false);
    if (!temporaryFile->open()) {
        qCritical() << "[MediaCreator::prepareMediaExport] Unable to open temporary file: "
                    << temporaryFile->fileTemplate();
        temporaryFile.reset();
        finishMediaExport(true);
        return false;
    }
    temporaryFileName = temporaryFile->fileName();
    // The temporary file only reserves the name; the encoder writes the same path itself.
    temporaryFile->close();

    if (!encoder->openMediaFile(parameters, temporaryFileName)) {
        qCritical() << "[MediaCreator::prepareMediaExport] Unable to open media file: " << temporaryFileName;
        finishMediaExport(true);
        return false;
    }
    return true;
}

void MediaCreator::connectFrameSource(AbstractRenderer *renderer)
{
    disconnectFrameSource();
    if (!renderer)
        return;
    // MediaType(1) is the 3D track; every other type takes screenshots. DirectConnection makes
    // each frame get encoded inside the renderer's emitting call.
    if (mediaType == MediaType(1))
        frameSource = connect(renderer, &AbstractRenderer::imageKeyFrameForRecord, this,
                              &MediaCreator::catchNewFrameRecorded, Qt::DirectConnection);
    else
        frameSource = connect(renderer, &AbstractRenderer::screenshotTaken, this,
                              &MediaCreator::catchNewFrameRecorded, Qt::DirectConnection);
}

void MediaCreator::disconnectFrameSource()
{
    // The handle is reset to an empty connection, so further calls do nothing.
    if (frameSource)
        disconnect(frameSource);
    frameSource = QMetaObject::Connection();
}

void MediaCreator::catchNewFrameRecorded(QImage newRecordedFrame)
{
    // Frames that arrive before prepare or after the end are dropped.
    if (!inProgress)
        return;
    if (newRecordedFrame.isNull()) {
        qCritical() << "[MediaCreator::catchNewFrameRecorded] Null image caught!";
        return;
    }
    ++sentFrames;
    qInfo("[VideoExport] Sending frame (%dx%d): %d/%d", parameters.width, parameters.height, sentFrames,
          expectedFrames);
    // Surplus frames are still encoded; they only cause a warning.
    if (sentFrames > expectedFrames)
        qWarning("Abnormal frame count: Frame %d/%d", sentFrames, expectedFrames);

    // The encoder reads blue, green, red, alpha bytes; screenshots and 3D read-backs come in
    // other layouts.
    QImage frame = newRecordedFrame;
    if (frame.width() != parameters.width || frame.height() != parameters.height)
        frame = frame.scaled(parameters.width, parameters.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32)
        frame = frame.convertToFormat(QImage::Format_RGB32);

    if (encoder->newFrame(frame)) {
        // The 64-bit product cannot overflow int: 45 of 450 frames gives 4500 / 450 = 10.
        emit onUpdatingLoaderValue(int(qint64(sentFrames) * 100 / expectedFrames));
        return;
    }
    // A video with a hole in it is no use: the first failed frame ends the export.
    qCritical("[MediaCreator::catchNewFrameRecorded] Failed to encode frame %d, export cancelled", sentFrames);
    failure = EncodingFailed;
    finishMediaExport(true);
    // This runs inside the renderer's frame, which holds its frame lock: whoever hears the end
    // may reload the drawing (taking that lock), open a message or stop the replay, so it hears
    // it once the frame is over. Later frames are already ignored.
    const MediaType endedType = mediaType;
    QMetaObject::invokeMethod(
        this, [this, endedType] { emit onFinishingMediaExport(false, false, endedType); }, Qt::QueuedConnection);
}

void MediaCreator::endOfReplay()
{
    qInfo() << "[MediaCreator] MediaCreator::endOfReplay";
    if (!inProgress)
        return;
    // Cleared before finishing, so a second call stops at the guard.
    inProgress = false;
    const bool ok = finishMediaExport(false);
    if (!ok)
        qCritical() << "[MediaCreator::endOfReplay] Failed to finish media export!";
    emit onFinishingMediaExport(true, ok, mediaType);
}

void MediaCreator::catchMediaExportCanceled()
{
    if (!inProgress)
        return;
    inProgress = false;
    qInfo() << "[VideoExport] Cancelling video export...";
    const bool ok = finishMediaExport(true);
    if (!ok)
        qCritical() << "[MediaCreator::catchMediaExportCanceled] Failed to cancel media export!";
    emit onFinishingMediaExport(false, ok, mediaType);
}

bool MediaCreator::finishMediaExport(bool canceled)
{
    inProgress = false;
    disconnectFrameSource();
    bool ok = true;
    if (!canceled) {
        // For example, 2 additional seconds at 30 fps repeat the last frame 60 times. The rate
        // comes from UserInfo's replay FPS, not from parameters.fps.
        const int repeats = UserInfo::getReplayAdditionalTime() * UserInfo::getReplayFPS();
        if (!encoder->duplicatePreviousFrame(repeats)) {
            qCritical() << "[MediaCreator::finishMediaExport] Failed to hold the last frame!";
            failure = EncodingFailed;
            ok = false;
        } else {
            qInfo() << "[VideoExport] Video export finished...";
        }
    }
    if (!encoder->closeMediaFile()) {
        qCritical() << "[MediaCreator::finishMediaExport] Failed to close media file!";
        // Keeps the first cause that was recorded.
        if (!canceled && failure == NoFailure)
            failure = EncodingFailed;
        ok = false;
    }
    // The video is copied only when every encoding step succeeded.
    if (!canceled && ok) {
        ok = moveVideoToTarget();
        if (!ok)
            failure = WriteFailed;
    }
    // A leftover temporary file fails only a cancellation; after a finished export, the result
    // depends on the video being in place.
    if (!removeTemporaryFile() && canceled)
        ok = false;
    return ok;
}

bool MediaCreator::moveVideoToTarget()
{
    // Written beside the target and renamed over it at the end: an old video stays whole until
    // the new one is complete.
    QFile source(temporaryFileName);
    QSaveFile target(parameters.filePath);
    bool ok = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    // Copies in 1 MiB chunks. An empty read before atEnd, or a short write, ends the loop as a
    // failure.
    while (ok && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        ok = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    ok = ok && SaveFiles::commit(target);
    // cancelWriting drops the partial new file and leaves any existing target as it was.
    if (!ok)
        target.cancelWriting();
    qInfo().noquote() << "[MediaCreator] Copy from " + temporaryFileName + " to " + parameters.filePath
                             + (ok ? " : Success" : " : Failed");
    return ok;
}

bool MediaCreator::removeTemporaryFile()
{
    if (temporaryFileName.isEmpty())
        return true;
    // A file that is already gone counts as removed.
    const bool removed = !QFile::exists(temporaryFileName) || QFile::remove(temporaryFileName);
    qInfo().noquote() << "[MediaCreator] Removing temporary file " + temporaryFileName
                             + (removed ? " : Success" : " : Failed");
    // With the name cleared, later calls return true without touching the disk.
    temporaryFileName.clear();
    temporaryFile.reset();
    return removed;
}
