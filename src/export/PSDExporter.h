// Exporter of the drawing as a layered PSD: a "Paper" layer from the paper texture, one layer
// per drawing layer from the renderer's layer screenshots, and the composite from a screenshot
// of the whole drawing. The screenshots arrive one by one at later frames, so the export is a
// chain of slot calls under an uncancelable progress dialog.
#pragma once

#include "AbstractExporter.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>

#include <memory>

class CustomProgressBar;
class PSD;

namespace DrawingLib {
class Layer;
}

class PSDExporter : public AbstractExporter
{
    Q_OBJECT
public:
    PSDExporter(RenderManager *renderManager, QString filePath);
    ~PSDExporter() override;

    // The paper picture at the picture export size of the sheet's orientation; a white sheet
    // when the paper texture has no picture.
    QImage getBackgroundImage();

    // Null once the window it belongs to has gone.
    CustomProgressBar *getProgressBar() const;

public slots:
    void startExportDrawing() override;
    // The screenshot of one drawing layer; only the answer for the layer asked for is taken.
    void addLayer(int layerIndex, QImage image);
    // The composite picture; finishes the export.
    void addThumbnail(QImage image);

private:
    void savePSD();
    void requestLayer(int index);
    // Stops listening to the renderer and reports the failure with an empty path.
    void abandon(Failure reason, const char *why);
    bool drawingStillMatches() const;
    // The picture export size of the sheet's orientation now.
    QSize currentExportSize() const;

    qint32 count = 0;
    QString filePath;
    std::shared_ptr<PSD> psd;
    // Owned, and also a child of the window the export was started from: it goes with that
    // window if the window goes first.
    QPointer<CustomProgressBar> progressBar;
    // The document's layers when the export started, matched by position with the renderer's.
    QList<QPointer<DrawingLib::Layer>> layers;
    QSize exportSize;
    bool finished = false;
};
