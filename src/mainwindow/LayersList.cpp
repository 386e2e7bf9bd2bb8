/*
 * Shared base of the 2D and 3D layer lists, which keeps one row per drawing-sheet layer in a
 * ListWidget. Rows come from the subclass's createRow, and addLayer puts each new row at the top
 * of the view while appending it to layerBars, so the view's rows run in reverse sheet order.
 * Thumbnails are asked of the renderer by updateLayerPreview and arrive asynchronously in
 * catchScreenshotTaken. Only indices recorded in pendingPreviews are accepted there. The name,
 * opacity, visibility and selection slots look rows up by sheet index, and selection changes are
 * passed on to the LayersListManager.
 */
#include "LayersList.h"

#include "LayerBar.h"
#include "LayersListManager.h"
#include "ListWidget.h"
#include "PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"

#include <QDebug>
#include <QPainter>
#include <QTransform>

LayersList::LayersList(PanelEngine *e, LayersListManager *manager, QWidget *parent)
    : QWidget(parent), engine(e), layersListManager(manager)
{
    // Queued, so the screenshot is handled from the event loop rather than inside the renderer's
    // call; the connection is made only if a renderer exists when the list is built.
    if (AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr)
        connect(renderer, &AbstractRenderer::screenshotLayerTaken, this, &LayersList::catchScreenshotTaken,
                Qt::QueuedConnection);
}

bool LayersList::isLandscape() const
{
    AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr;
    // Returns false when there is no engine or renderer.
    return renderer && renderer->getOrientation() == 1;
}

int LayersList::sheetLayerCount() const
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    return sheet ? sheet->layers->size() : 0;
}

void LayersList::addLayer(QPointer<DrawingLib::Layer> layer, bool selected)
{
    if (!layer)
        return;
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    // -1 when there is no sheet or the layer is not in it; the row then holds that index.
    const int i = sheet ? sheet->layers->indexOf(layer) : -1;
    LayerBar *row = createRow(*layer, i);
    // Hidden layers are greyed as soon as their row exists.
    if (!layer->visible)
        row->changeLayerVisibility(true);
    auto *item = new QListWidgetItem();
    item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
                   | Qt::ItemIsEnabled);
    item->setSizeHint(row->size());
    layerBars.append(row);
    // Row 0 is the top of the view, so the newest layer shows first, while layerBars keeps sheet
    // order at the end.
    listWidget->insertItem(0, item);
    listWidget->setItemWidget(item, row);
    if (selected)
        updateLayerSelection(item);
    // Grows by 65 pixels only for the first three rows: after adding the fourth row the size is 3
    // larger than layerBars.size(), so the height stays.
    if (layerBars.size() <= 3)
        setFixedSize(width(), height() + 65);
}

void LayersList::rebuildLayerList()
{
    qInfo() << "[Layer] Deleting layer list...";
    // Items are cleared before the rows are scheduled for deletion; deleteLater postpones each
    // deletion until control returns to the event loop.
    listWidget->clear();
    for (LayerBar *row : qAsConst(layerBars))
        if (row)
            row->deleteLater();
    layerBars.clear();
    qInfo() << "[Layer] Layer list deleted";

    // Back to the subclass's base size, so the addLayer calls below add the row heights again from
    // zero.
    setFixedSize(baseWidth, baseHeight);

    qInfo() << "[Layer] Creating new layer list...";
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    if (sheet) {
        // Iterates over a copy of the sheet's list; each layer's selected flag reselects it
        // through addLayer.
        const QList<QPointer<DrawingLib::Layer>> layers = *sheet->layers;
        for (const QPointer<DrawingLib::Layer> &layer : layers) {
            if (layer)
                addLayer(layer, layer->selected);
            else
                qWarning() << "[LayersList::rebuildLayerList] Null layer detected!";
        }
    }
    qInfo() << "[Layer] Layer list created";
}

void LayersList::updateLayerPreview(QPointer<DrawingLib::Layer> layer)
{
    if (!layer) {
        qWarning() << "[LayersList::updateLayerPreview] Null layer detected!";
        return;
    }
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    const int i = sheet ? sheet->layers->indexOf(layer) : -1;
    qInfo().noquote() << "[Layer] Updating layer preview: layer " + QString::number(i);
    AbstractRenderer *renderer = engine->getRenderer();
    if (i >= 0 && i < layerBars.size() && renderer) {
        // The index is marked before the request, so catchScreenshotTaken accepts only answers to
        // requests made here.
        pendingPreviews.insert(i);
        const bool landscape = isLandscape();
        // Width and height swap with orientation: 40x28 in landscape, 28x40 in portrait.
        renderer->requestLayerScreenshot(i, landscape ? previewLongSide : previewShortSide,
                                         landscape ? previewShortSide : previewLongSide, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    } else {
        qCritical().noquote() << "[LayersList::updateLayerPreview] Layer index out of range: " + QString::number(i);
    }
}

void LayersList::catchScreenshotTaken(int layerIndex, QImage preview)
{
    // Screenshots for indices with no pending request are ignored.
    auto pending = pendingPreviews.find(layerIndex);
    if (pending == pendingPreviews.end())
        return;
    // Erased before any other check, so each request is answered at most once, even when the index
    // has gone out of range.
    pendingPreviews.erase(pending);
    if (layerIndex < 0 || layerIndex >= layerBars.size() || !layerBars.at(layerIndex)) {
        qCritical().noquote() << "[LayersList::updateLayerPreview] Layer index out of range: "
                                     + QString::number(layerIndex);
        return;
    }
    const bool landscape = isLandscape();
    DrawingLib::DrawingSheet *current = engine->getDrawingSheet();
    // Example: a 40x28 image arriving while the sheet is in portrait has its wider side wrong, so
    // a 28x40 one is requested instead; square or null images skip this check.
    if (!preview.isNull() && preview.width() != preview.height() && (preview.width() > preview.height()) != landscape
        && current && layerIndex < current->layers->size() && current->layers->at(layerIndex)) {
        // Asked before the sheet turned (the first layer's, made before the view was set up):
        // asked again in the sheet's orientation rather than shown the other way round.
        updateLayerPreview(current->layers->at(layerIndex));
        return;
    }
    QPixmap picture = LayerBar::previewBackground(landscape);
    if (picture.isNull()) {
        // Without a background, a transparent 40x40 square is used instead.
        picture = QPixmap(previewLongSide, previewLongSide);
        picture.fill(Qt::transparent);
    }
    {
        QPainter painter(&picture);
        // The offset centres the short side: (40 - 28) / 2 = 6, vertically in landscape and
        // horizontally in portrait.
        painter.drawImage(landscape ? QPoint(0, previewOffset) : QPoint(previewOffset, 0), preview);
    }
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    if (sheet && layerIndex < sheet->layers->size()) {
        QPointer<DrawingLib::Layer> layer = sheet->layers->at(layerIndex);
        if (!layer)
            return; // the layer went away meanwhile: nothing to show
        if (!layer->visible)
            picture = LayerBar::makeHiddenPreview(landscape, picture);
    }
    // Records the orientation the thumbnail was made for, which updateLayerScreenOrientation
    // compares against.
    layerBars.at(layerIndex)->setPreviewLandscape(landscape);
    if (layerBars.at(layerIndex)->setLayerPreview(picture))
        qInfo() << "[Layer] Layer preview updated";
}

void LayersList::updateLayerScreenOrientation()
{
    // Only thumbnails made for the other orientation turn: the sheet's turn is announced both
    // by the renderer and, at start-up, by the main window, and a second quarter turn of every
    // thumbnail would lay them across the sheet for good.
    const bool landscape = isLandscape();
    QTransform turn;
    // -90 degrees when turning into landscape, +90 when turning back to portrait.
    turn.rotate(landscape ? -90 : 90, Qt::ZAxis);
    for (LayerBar *row : qAsConst(layerBars)) {
        if (!row || row->isPreviewLandscape() == landscape)
            continue;
        const QPixmap shown = row->getLayerPreview();
        if (!shown.isNull())
            row->setLayerPreview(shown.transformed(turn, Qt::FastTransformation));
        row->setPreviewLandscape(landscape);
    }
}

void LayersList::updateLayerName(qint32 layerIndex, QString name)
{
    const int sheetCount = sheetLayerCount();
    // The index must be valid both for the rows and for the sheet's layers; otherwise the error is
    // logged and nothing changes.
    if (layerIndex < 0 || layerIndex >= layerBars.size() || layerIndex >= sheetCount) {
        qCritical().noquote() << QStringLiteral("[LayersList::updateLayerName] Error: layerIndex '%1' out of ui size "
                                                "'%2' or drawingsheet size '%3'")
                                     .arg(layerIndex)
                                     .arg(layerBars.size())
                                     .arg(sheetCount);
        return;
    }
    layerBars.at(layerIndex)->catchLayerNameEdited(name);
}

void LayersList::updateLayerOpacity(qint32 layerIndex, qreal opacity)
{
    const int sheetCount = sheetLayerCount();
    if (layerIndex < 0 || layerIndex >= layerBars.size() || layerIndex >= sheetCount) {
        qCritical().noquote() << QStringLiteral("[LayersList::updateLayerOpacity] Error: layerIndex '%1' out of ui "
                                                "size '%2' or drawingsheet size '%3'")
                                     .arg(layerIndex)
                                     .arg(layerBars.size())
                                     .arg(sheetCount);
        return;
    }
    // int() truncates, so 49.9 becomes 49.
    layerBars.at(layerIndex)->catchOpacityChanged(int(opacity));
}

void LayersList::updateLayerVisibility(int ds_index, bool hidden)
{
    // Matched by each row's layer index rather than by list position, so every row holding that
    // index is updated.
    for (LayerBar *row : qAsConst(layerBars))
        if (row && row->getLayerIndex() == ds_index)
            row->changeLayerVisibility(hidden);
}

void LayersList::updateLayerSelection(QListWidgetItem *item)
{
    // Null items and items without a LayerBar widget are ignored.
    auto *row = item ? qobject_cast<LayerBar *>(listWidget->itemWidget(item)) : nullptr;
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    if (!row || !sheet)
        return;
    const int index = row->getLayerIndex();
    if (index < 0 || index >= sheet->layers->size())
        return;
    // The engine is given the sheet's layer, and the manager is given the row's position in the
    // view, which is the reverse of the sheet index.
    engine->setSelectedLayer(sheet->layers->at(index), true);
    layersListManager->updateLayerSelection(listWidget->row(item));
}

void LayersList::updateLayerSelection(int indexItem)
{
    QListWidgetItem *item = listWidget->item(indexItem);
    if (!item)
        return;
    // Out-of-range rows give a null item and are ignored above.
    listWidget->selectRow(item);
}

void LayersList::updateLayerSelection(QPointer<DrawingLib::Layer> layer)
{
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    const int index = (sheet && layer) ? sheet->layers->indexOf(layer) : -1;
    int row = 0;
    // Searches the view's rows for the layer's sheet index; with no match, row ends equal to
    // count().
    for (; row < listWidget->count(); ++row) {
        auto *bar = qobject_cast<LayerBar *>(listWidget->itemWidget(listWidget->item(row)));
        if (bar && bar->getLayerIndex() == index)
            break;
    }
    layersListManager->updateLayerSelection(row);
}

void LayersList::moveLayers(QMap<qint32, qint32> moveToIndex)
{
    // Reordering and dragging are handled by the ListWidget, which shares the layerBars list.
    listWidget->moveLayerBars(moveToIndex);
}

void LayersList::beginDrag()
{
    listWidget->beginDrag();
}

void LayersList::copyDrag(int index)
{
    listWidget->copyDrag(index);
}

void LayersList::endDrag()
{
    listWidget->endDrag();
}
