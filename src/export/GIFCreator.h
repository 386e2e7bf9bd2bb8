// Turns the collected screenshots (at most 10) into an animated GIF, one frame per screenshot
// at the frame rate chosen in the GIF export dialog, all frames sharing one palette. Keeps the
// list, tells the GIF bar when it changes, encodes into a temporary file and replaces the
// target only with a complete GIF. Owned by the main window for its whole life.
#pragma once

#include "ExportParameters.h"
#include "GIFEncoder.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QTemporaryFile>

#include <memory>

class GIFScreenshotItem;

class GIFCreator : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxScreenshots = 10;

    explicit GIFCreator(QObject *parent = nullptr);
    ~GIFCreator() override;

    // Appends a copy of the image; false, with a warning, when the list is full.
    bool addScreen(QImage image);
    // An index out of range is ignored.
    void removeScreen(int index);
    void clearScreens();
    int getScreenshotCount() const { return screenshots.size(); }
    bool isEmpty() const { return screenshots.isEmpty(); }
    const QList<GIFScreenshotItem *> &getScreenshots() const { return screenshots; }

    // Copies the record (type becomes GIF, duration fps x screenshots) and opens the encoder on
    // a temporary file; false, with everything cleaned up, on failure.
    bool prepareGIFExport(ExportParameters parameters);
    // The frame loop of the preview: true when every screenshot was written.
    bool startGIFExport();
    // Closes the encoder; unless canceled, moves the complete GIF over the target. Removes the
    // temporary file in every case. False when the GIF could not be completed or placed.
    bool finishGIFExport(bool canceled);
    // Writes the preview GIF (620 x 438, 438 x 620 for a vertical sheet, 8 fps) in the
    // application's data folder; its path, or a null text on failure.
    QString prepareGIFPlay(bool vertical);

    bool isInProgress() const { return inProgress; }
    const ExportParameters &getParameters() const { return parameters; }
    // Folder of the temporary file; the system's temporary folder unless a test sets another.
    void setTemporaryFolder(const QString &folder) { temporaryFolder = folder; }

signals:
    void onAddingScreenshot(GIFScreenshotItem *newItem);
    void onDeletingScreenshot(int index);
    void onDeletingAllScreenshots();
    void onUpdatingLoaderValue(int value);
    // (went through every screenshot to the finishing step, the finishing step succeeded)
    void onFinishingGIFExport(bool, bool);

public slots:
    void catchGIFExportStarted();
    void catchGIFExportCanceled();

private:
    // Scales every screenshot to the frame size and builds the shared palette; false on a
    // null screenshot (logged with its index, tag names the caller).
    bool prepareFrames(const char *caller);
    // Encodes frame i; false when the encoder refuses it.
    bool sendFrame(int i, const char *caller);
    void abandon();

    QList<GIFScreenshotItem *> screenshots;
    GIFEncoder encoder;
    std::unique_ptr<QTemporaryFile> temporaryFile;
    qint32 sentFrames = 0;
    qint32 expectedFrames = 0;
    ExportParameters parameters;
    QString previewName = QStringLiteral("gif_preview");
    bool inProgress = false;
    QString temporaryFolder;
    QVector<QImage> frames;
};
