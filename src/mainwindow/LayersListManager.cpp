/*
 * Fans every layer change out to each registered LayersList, and at construction wires the
 * renderer's signals to its own slots. Each forwarding slot calls every non-null list in
 * registration order. Preview updates first check that the layer is in the drawing sheet. A full
 * rebuild rebuilds every list, then reselects the sheet's selected layer in each view, optionally
 * refreshes every preview, and emits layerListSizeChanged. addLayer adds the row to every list,
 * refreshes its preview and emits the same signal.
 */
#include "LayersListManager.h"

#include "LayersList.h"
#include "ListWidget.h"
#include "PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"

#include <QDebug>

namespace {
// The renderer's own signals are always there; the sheet renderer adds the two others.
void connectIfPresent(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    // SIGNAL() puts a code character before the signature; skipping it leaves the bare signature
    // to look up in the sender's meta-object, so a sender without that signal is passed over and
    // nothing is connected.
    if (sender && sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
        QObject::connect(sender, signal, receiver, slot);
}

// Every registered list gets the call; the calls go over a copy, as a call may register
// another list.
template <typename Call>
void forEachList(const QVector<LayersList *> &lists, Call call)
{
    const QVector<LayersList *> current = lists;
    // addLayerList accepts null, so null entries are skipped here rather than called.
    for (LayersList *ll : current)
        if (ll)
            call(ll);
}
} // namespace

LayersListManager::LayersListManager(PanelEngine *e, QObject *parent) : QObject(parent), engine(e)
{
    // Without an engine there is no renderer, and neither the typed connect nor connectIfPresent
    // connects anything.
    AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr;
    // Typed: by name, "layerContentChanged(qint32)" never matched the signal's int and the
    // thumbnails never followed the drawing.
    if (renderer)
        connect(renderer, &AbstractRenderer::layerContentChanged, this,
                qOverload<int>(&LayersListManager::updateLayerPreview));
    // This is the no-argument overload, so a rebuild the renderer asks for never refreshes
    // previews.
    connectIfPresent(renderer, SIGNAL(rebuildAllLayerList()), this, SLOT(rebuildAllLayerList()));
    connectIfPresent(renderer, SIGNAL(onOrientationChanged()), this, SLOT(updateLayerScreenOrientation()));
}

void LayersListManager::addLayerList(LayersList *ll)
{
    // There is no duplicate check: a list added twice gets every call twice.
    lists.append(ll);
}

void LayersListManager::addLayer(QPointer<DrawingLib::Layer> layer)
{
    forEachList(lists, [&](LayersList *ll) { ll->addLayer(layer, true); });
    // The preview is refreshed after every list has the new row; a layer not yet in the sheet only
    // logs a warning.
    updateLayerPreview(layer);
    emit layerListSizeChanged();
}

void LayersListManager::rebuildAllLayerList(bool refreshPreview)
{
    qInfo() << "[Layer] Rebuild layers list...";
    // This loop is written out rather than using forEachList so that null entries are logged.
    const QVector<LayersList *> current = lists;
    for (LayersList *ll : current) {
        if (!ll)
            qWarning() << "[LayersListManager::rebuildAllLayerList] Null layer detected";
        else
            ll->rebuildLayerList();
    }
    // A row selected while one list was rebuilt reaches the others by its view row, which
    // means another layer in a list not yet (or already) rebuilt: settle every list on the
    // sheet's selected layer once all are rebuilt.
    for (LayersList *ll : current)
        if (ll && ll->getListWidget())
            ll->getListWidget()->selectCurrentLayerRow();
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    if (refreshPreview && sheet) {
        // Previews are refreshed bottom layer first, over a copy of the sheet's list, and only
        // after selection has settled.
        const QList<QPointer<DrawingLib::Layer>> layers = *sheet->layers;
        for (const QPointer<DrawingLib::Layer> &layer : layers) {
            if (layer)
                updateLayerPreview(layer);
            else
                qWarning() << "[LayersListManager::rebuildAllLayerList] Null layer detected";
        }
    }
    // This is emitted after every rebuild, even when the number of layers is unchanged.
    emit layerListSizeChanged();
    qInfo() << "[Layer] Layers list rebuilt";
}

void LayersListManager::rebuildAllLayerList()
{
    rebuildAllLayerList(false);
}

void LayersListManager::updateLayerScreenOrientation()
{
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerScreenOrientation(); });
}

void LayersListManager::updateLayerPreview(int layerIndex)
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    // With three layers, index 3 or -1 logs a warning and forwards nothing.
    if (!sheet || layerIndex < 0 || layerIndex >= sheet->layers->size()) {
        qWarning() << "[LayersListManager::updateLayerPreview] Bad layer index: " << layerIndex;
        return;
    }
    updateLayerPreview(sheet->layers->at(layerIndex));
}

void LayersListManager::updateLayerPreview(QPointer<DrawingLib::Layer> layer)
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    // A destroyed layer (null QPointer) or one the sheet does not hold gives -1 and only logs a
    // warning.
    const int i = (sheet && layer) ? sheet->layers->indexOf(layer) : -1;
    if (!sheet || i < 0 || i >= sheet->layers->size()) {
        qWarning() << "[LayersListManager::updateLayerPreview] Bad layer index: " << i;
        return;
    }
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerPreview(layer); });
}

void LayersListManager::updateLayerName(int layerIndex, QString name)
{
    // Name, opacity, selection and visibility are forwarded without checks; each list deals with
    // the index it receives.
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerName(layerIndex, name); });
}

void LayersListManager::updateLayerOpacity(int layerIndex, double opacity)
{
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerOpacity(layerIndex, opacity); });
}

void LayersListManager::updateLayerSelection(int indexItem)
{
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerSelection(indexItem); });
}

void LayersListManager::updateLayerSelection(QPointer<DrawingLib::Layer> layer)
{
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerSelection(layer); });
}

void LayersListManager::updateLayerVisibility(int ds_index, bool visible)
{
    forEachList(lists, [&](LayersList *ll) { ll->updateLayerVisibility(ds_index, visible); });
}

void LayersListManager::beginDrag()
{
    // beginDrag, copyDrag and endDrag reach every list in that order, so each view moves the same
    // row in step with the view being dragged in.
    forEachList(lists, [&](LayersList *ll) { ll->beginDrag(); });
}

void LayersListManager::copyDrag(int index)
{
    forEachList(lists, [&](LayersList *ll) { ll->copyDrag(index); });
}

void LayersListManager::endDrag()
{
    forEachList(lists, [&](LayersList *ll) { ll->endDrag(); });
}

void LayersListManager::moveLayers(QMap<qint32, qint32> moveToIndex)
{
    // ListWidget::dropEvent calls this only after the engine has reordered the sheet's layers.
    forEachList(lists, [&](LayersList *ll) { ll->moveLayers(moveToIndex); });
}
