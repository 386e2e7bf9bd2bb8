// Records a video of a replay: each frame the renderer hands over (a screenshot per replay tick,
// or a read-back per 3D track tick) becomes one frame; at the end the last frame is held for the
// "ReplayAdditionalTime" seconds and the video replaces the chosen file. Owned by the main window
// for its whole life and reused for every export; GUI thread only.
#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>

#include "export/ExportParameters.h"
#include "export/FFmpegWrapper.h"

class AbstractRenderer;
class QTemporaryFile;

class MediaCreator : public QObject
{
    Q_OBJECT
public:
    explicit MediaCreator(QObject *parent = nullptr);
    // A running export is cancelled: the encoder is released and its temporary file removed.
    ~MediaCreator() override;

    // Why the last export did not end with its video in place.
    enum Failure {
        NoFailure,
        EncodingFailed, // a frame or the end of the video could not be encoded
        WriteFailed,    // the finished video could not be put at the chosen path
    };

    // mediaType is handed back in onFinishingMediaExport: 0 the drawing's replay, 1 the 3D track.
    bool prepareMediaExport(ExportParameters parameters, MediaType mediaType);
    // canceled: close and drop the video; otherwise hold the last frame, close and move the video
    // to the target. False when the video could not be finished or put in place.
    bool finishMediaExport(bool canceled);
    void endOfReplay();
    bool getMediaExportInProgress() const { return inProgress; }

    // Feeds the renderer's frames to this export until it ends: its screenshots for a replay
    // video (mediaType 0), the 3D view read back for the 3D track (mediaType 1).
    void connectFrameSource(AbstractRenderer *renderer);
    void disconnectFrameSource();

    QString getTemporaryFileName() const { return temporaryFileName; }
    QString getTargetPath() const { return parameters.filePath; }
    Failure getFailure() const { return failure; }
    // The encoder of the next exports (the default one encodes with FFmpeg); not while an export
    // runs.
    void setEncoder(std::unique_ptr<FFmpegWrapper> replacement);
    qint32 getSentFrames() const { return sentFrames; }
    qint32 getExpectedFrames() const { return expectedFrames; }

signals:
    // Percent of the expected frames sent; can pass 100 when more frames come than expected.
    void onUpdatingLoaderValue(int value);
    // ended: the export ran to the end of the replay; succeeded: the video is in place (or, after
    // a cancellation, everything was cleaned up). Emitted once per export. A frame that fails to
    // encode is reported from the event loop, after the renderer's frame that delivered it.
    void onFinishingMediaExport(bool ended, bool succeeded, MediaType mediaType);

public slots:
    void catchNewFrameRecorded(QImage newRecordedFrame);
    void catchMediaExportCanceled();

private:
    bool moveVideoToTarget();
    bool removeTemporaryFile();

    std::unique_ptr<FFmpegWrapper> encoder;
    std::unique_ptr<QTemporaryFile> temporaryFile;
    QString temporaryFileName;
    qint32 sentFrames = 0;
    qint32 expectedFrames = 0;
    ExportParameters parameters;
    MediaType mediaType = MediaType(0);
    bool inProgress = false;
    Failure failure = NoFailure;
    QMetaObject::Connection frameSource;
};
