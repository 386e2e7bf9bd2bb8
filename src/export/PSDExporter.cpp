/*
 * Exports the open drawing as a layered PSD, driven by renderer signals rather than a loop.
 * startExportDrawing checks the renderer and sheet, snapshots the layer list and export size, adds
 * the paper as the bottom layer and asks for layer 0. Each queued screenshotLayerTaken reaches
 * addLayer, which appends that layer and asks for the next. After the last layer, a full
 * screenshot reaches addThumbnail, which calls savePSD. Every way out sets finished and emits
 * exportDone, with the path only on success; abandon also disconnects both renderer signals.
 */
#include "PSDExporter.h"

#include "PSD.h"

#include "core/ui/CustomProgressBar.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"

#include <QApplication>
#include <QDebug>
#include <QTransform>

namespace {

const int PaperWidth = 2480;
const int PaperHeight = 1748;

// The window the user started the export from: the main window in the application. A passing
// window of its own may be the active one at that moment (the waiting window of a replay
// stopped for this export, already on its way out); the progress dialog goes with the window
// that window belongs to.
QWidget *startingWindow()
{
    QWidget *window = QApplication::activeWindow();
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

PSDExporter::PSDExporter(RenderManager *renderManager, QString filePath)
    : AbstractExporter(renderManager)
    , filePath(std::move(filePath))
    , progressBar(new CustomProgressBar(startingWindow()))
{
}

PSDExporter::~PSDExporter()
{
    // Deleting the bar also removes it from its window's children, so the window does not delete
    // it again.
    delete progressBar;
}

CustomProgressBar *PSDExporter::getProgressBar() const
{
    return progressBar;
}

QImage PSDExporter::getBackgroundImage()
{
    AbstractRenderer *renderer = renderManager->getRenderer();
    const auto orientation = Qt::Orientation(renderer->getOrientation());
    QImage paper = LumetraTextureLoader::instance()->getTextureImage(renderer->getPaper());
    if (paper.isNull()) {
        qWarning() << "[Export:PSD] The paper has no picture, a white sheet stands in";
        QImage white(UserInfo::getPictureExportWidth(orientation), UserInfo::getPictureExportHeight(orientation),
                     QImage::Format_ARGB32);
        white.fill(Qt::white);
        return white;
    }
    // The texture is flipped vertically, turned a quarter, scaled to cover 2480 x 1748, cut to its
    // bottom 1748 rows and leftmost 2480 columns, then flipped back. For a vertical sheet the same
    // transform turned a further 180 degrees nets a 90-degree turn, giving 1748 x 2480.
    QTransform transform;
    transform.rotate(-90, Qt::ZAxis);
    QImage image = paper.mirrored(false, true).transformed(transform, Qt::SmoothTransformation);
    image = image.scaled(PaperWidth, PaperHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    image = image.copy(0, qMax(0, image.height() - PaperHeight), PaperWidth, PaperHeight).mirrored(false, true);
    if (orientation == Qt::Vertical) {
        transform.rotate(180, Qt::ZAxis);
        image = image.transformed(transform, Qt::SmoothTransformation);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

void PSDExporter::startExportDrawing()
{
    AbstractRenderer *renderer = renderManager ? renderManager->getRenderer() : nullptr;
    DrawingLib::DrawingSheet *sheet = renderManager ? renderManager->getDrawingSheet() : nullptr;
    // Fails before psd is created, so late answers are dropped by addLayer's psd check.
    if (!renderer || !sheet || renderer->getLayerCount() == 0) {
        setFailure(NotMade);
        finished = true;
        emit exportDone(QString());
        return;
    }
    if (!targetWritable(filePath)) {
        finished = true;
        emit exportDone(QString());
        return;
    }
    qInfo() << "[Export:PSD] Exporting to PSD...";
    if (progressBar) {
        progressBar->setUncancelable(true);
        progressBar->moveToBottomCenter();
        progressBar->show();
    }
    // Lets the progress bar paint before the encoding starts.
    QCoreApplication::processEvents();

    // Both snapshots are compared on every answer to detect a turned sheet or changed layers.
    exportSize = currentExportSize();
    layers.clear();
    for (const QPointer<DrawingLib::Layer> &layer : qAsConst(*sheet->layers))
        layers.append(layer);
    if (layers.size() != renderer->getLayerCount()) {
        abandon(NotMade, "the renderer's layers do not match the document's");
        return;
    }

    psd = std::make_shared<PSD>(filePath);
    // The background becomes index 0 of the file, so the drawing's layers follow from 1.
    psd->addLayer(getBackgroundImage(), tr_(55), 100, true, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Queued: the renderer emits from inside its frame, with its frame lock held.
    connect(renderer, &AbstractRenderer::screenshotLayerTaken, this, &PSDExporter::addLayer,
            Qt::QueuedConnection);
    // count is the index of the layer awaited; answers for other indexes are skipped.
    count = 0;
    requestLayer(0);
}

void PSDExporter::requestLayer(int index)
{
    renderManager->getRenderer()->requestLayerScreenshot(index, -1, -1, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
}

QSize PSDExporter::currentExportSize() const
{
    const auto orientation = Qt::Orientation(renderManager->getRenderer()->getOrientation());
    return QSize(UserInfo::getPictureExportWidth(orientation), UserInfo::getPictureExportHeight(orientation));
}

bool PSDExporter::drawingStillMatches() const
{
    const DrawingLib::DrawingSheet *sheet = renderManager->getDrawingSheet();
    // A QPointer turns null when its layer is deleted, which also fails the check.
    if (!sheet || sheet->layers->size() != layers.size()
        || renderManager->getRenderer()->getLayerCount() != layers.size())
        return false;
    for (int i = 0; i < layers.size(); ++i)
        if (!layers.at(i) || sheet->layers->at(i) != layers.at(i))
            return false;
    return true;
}

void PSDExporter::abandon(Failure reason, const char *why)
{
    if (AbstractRenderer *renderer = renderManager->getRenderer()) {
        // Both are disconnected because abandon can come from either stage.
        disconnect(renderer, &AbstractRenderer::screenshotLayerTaken, this, &PSDExporter::addLayer);
        disconnect(renderer, &AbstractRenderer::screenshotTaken, this, &PSDExporter::addThumbnail);
    }
    qCritical() << "[PSDExporter] Export abandoned:" << why;
    setFailure(reason);
    finished = true;
    emit exportDone(QString());
}

void PSDExporter::addLayer(int layerIndex, QImage image)
{
    // After abandon or a save, late queued answers are dropped.
    if (finished || !psd)
        return;
    // Layer previews share the signal: only the picture of the layer asked for, at the export
    // size, belongs to the document. A sheet turned meanwhile would answer at another size,
    // and no answer would ever be taken.
    if (currentExportSize() != exportSize) {
        abandon(NotMade, "the sheet was turned during the export");
        return;
    }
    if (layerIndex != count)
        return;
    if (image.isNull()) {
        abandon(NotMade, "the renderer gave no picture of the layer");
        return;
    }
    if (image.size() != exportSize)
        return;
    if (!drawingStillMatches()) {
        abandon(NotMade, "the drawing's layers changed during the export");
        return;
    }
    AbstractRenderer *renderer = renderManager->getRenderer();
    const DrawingLib::Layer *layer = layers.at(count);
    psd->addLayer(image, layer->name, layer->opacity, false, layer->visible);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The events run above can end the export.
    if (finished)
        return;
    const int total = layers.size();
    if (progressBar)
        progressBar->setValue(int(double(count + 1) / total * 100));
    ++count;
    if (count == total) {
        disconnect(renderer, &AbstractRenderer::screenshotLayerTaken, this, &PSDExporter::addLayer);
        // Connected only now, so screenshots emitted earlier never reach addThumbnail.
        connect(renderer, &AbstractRenderer::screenshotTaken, this, &PSDExporter::addThumbnail,
                Qt::QueuedConnection);
        renderer->requestScreenshot(true);
    } else {
        requestLayer(count);
    }
}

void PSDExporter::addThumbnail(QImage image)
{
    if (finished || !psd)
        return;
    // A screenshot comes back null only when the renderer cannot make one at all (it has no
    // screenshot framebuffer): this export's own composite would be null too.
    if (image.isNull()) {
        abandon(NotMade, "the renderer gave no picture of the drawing");
        return;
    }
    if (currentExportSize() != exportSize) {
        abandon(NotMade, "the sheet was turned during the export");
        return;
    }
    // Another part's screenshot at the layer texture size: not the composite asked for.
    if (image.size() != exportSize)
        return;
    // Disconnected first so a second screenshot cannot trigger a second save.
    disconnect(renderManager->getRenderer(), &AbstractRenderer::screenshotTaken, this, &PSDExporter::addThumbnail);
    psd->addThumbnail(image);
    savePSD();
}

void PSDExporter::savePSD()
{
    const DrawingLib::DrawingSheet *sheet = renderManager->getDrawingSheet();
    // The sheet's current layer, shifted by one for the background: index 2 in layers becomes 3.
    // It stays 0, the background, when there is no current layer or it is not in the snapshot.
    int target = 0;
    if (sheet && sheet->currentLayer) {
        const int position = layers.indexOf(QPointer<DrawingLib::Layer>(sheet->currentLayer));
        if (position >= 0)
            target = position + 1;
    }
    psd->setTargetLayer(quint16(target));
    const bool saved = psd->save();
    if (!saved)
        setFailure(WriteFailed);
    finished = true;
    emit exportDone(saved ? filePath : QString());
}
