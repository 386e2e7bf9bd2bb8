/*
 * Undo commands for adding, deleting and reordering layers, built on the helpers in the anonymous
 * namespace. putLayerBack and takeLayerAway move a layer into or out of the drawing sheet's list,
 * keeping the renderer's layers, the selection and the layers panel in step. AddLayerCommand and
 * RemoveLayerCommand call them in opposite directions. The add and swap commands ignore their
 * first redo, the one made by QUndoStack::push, because the change is already done;
 * RemoveLayerCommand's first redo performs the removal. Destructors delete a document layer or
 * render layer only once the sheet or renderer no longer lists it.
 */
#include "rendering/undo/LayerCommands.h"

#include <QDebug>
#include <QMetaObject>

#include "core/AppServices.h"
#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/LayersListLink.h"
#include "rendering/RenderManager.h"
#include "rendering/undo/LayerRowsLink.h"
#include "rendering/undo/UndoRedoManager.h"

namespace {

// Linear search; returns -1 for a null manager, sheet or layer, or a layer not in the list.
// takeLayerAway also uses this index for the renderer's layer list.
int indexInSheet(RenderManager *rm, DrawingLib::Layer *layer)
{
    DrawingLib::DrawingSheet *sheet = rm ? rm->getDrawingSheet() : nullptr;
    if (!sheet || !layer)
        return -1;
    for (int i = 0; i < sheet->layers->size(); ++i)
        if (sheet->layers->at(i).data() == layer)
            return i;
    return -1;
}

void rebuildPanel(RenderManager *rm, LayersListLink *layersList, bool refreshPreview)
{
    // With a panel link the list is rebuilt directly; otherwise the renderer's signal is invoked
    // by name, and only if the renderer declares it.
    if (layersList) {
        layersList->rebuildAllLayerList(refreshPreview);
        return;
    }
    // The sheet renderer relays it to the layers list manager; a renderer without the signal
    // has no panel behind it.
    QObject *renderer = rm ? rm->getRenderer() : nullptr;
    if (renderer && renderer->metaObject()->indexOfSignal("rebuildAllLayerList(bool)") >= 0)
        QMetaObject::invokeMethod(renderer, "rebuildAllLayerList", Qt::DirectConnection, Q_ARG(bool, refreshPreview));
}

// Appends the layer to the document and a render layer to the renderer, selects it and draws its
// strokes again: the render layer taken away earlier went with its pixels.
void putLayerBack(RenderManager *rm, QPointer<RenderViewLayer> &renderViewLayer, QPointer<DrawingLib::Layer> layer,
                  LayersListLink *layersList)
{
    // Refusing a layer already in the sheet keeps it from being listed twice.
    if (!rm || !layer || indexInSheet(rm, layer.data()) >= 0) {
        qWarning() << "[Undo/Redo] Layer gone or already in the drawing, not put back";
        return;
    }
    AbstractRenderer *renderer = rm->getRenderer();
    renderer->requestAddRenderViewLayer();
    // The new render layer is taken to be the last one, and it is stored through the reference so
    // that the command's destructor tracks this new object.
    renderViewLayer = renderer->getLayers().last();
    // Appended at the end, so a restored layer comes back at the bottom of the list, not at its
    // old position.
    rm->getDrawingSheet()->layers->append(layer);
    rm->setSelectedLayer(layer, true);
    const int index = indexInSheet(rm, layer.data());
    // Image strokes are reloaded through reloadImage; all other strokes go through reloadStroke
    // with the layer's sheet index. Strokes with no brush are skipped.
    for (int i = 0; layer && i < layer->strokes.size(); ++i) {
        QPointer<DrawingLib::Stroke> stroke = layer->strokes.at(i);
        if (!stroke || !stroke->brush)
            continue;
        if (stroke->brush->kind == DrawingLib::BrushID::Image)
            rm->reloadImage(layer, stroke, false);
        else
            rm->reloadStroke(stroke, index, false);
    }
    rebuildPanel(rm, layersList, false);
}

// Takes the layer out of the document and its render layer out of the renderer without deleting
// the document layer. False (nothing changed) for a layer not in the document or the last one.
bool takeLayerAway(RenderManager *rm, QPointer<DrawingLib::Layer> layer, bool forgetKeyFrames,
                   LayersListLink *layersList, bool refreshPreview)
{
    if (!rm || !layer)
        return false;
    if (AppServices *services = AppServices::instance())
        services->UpdateContainerGL();
    DrawingLib::DrawingSheet *sheet = rm->getDrawingSheet();
    int index = indexInSheet(rm, layer.data());
    // At least one layer always stays: for example, a sheet with 1 layer refuses.
    if (index < 0 || sheet->layers->size() < 2) {
        qWarning() << "[Undo/Redo] Layer not in the drawing or its last layer, not taken away";
        return false;
    }
    // The first other layer is selected before anything is removed, so the selection never points
    // at the departing layer.
    if (sheet->currentLayer == layer.data()) {
        for (const QPointer<DrawingLib::Layer> &other : qAsConst(*sheet->layers))
            if (other && other != layer) {
                rm->setSelectedLayer(other, true);
                break;
            }
    }
    AbstractRenderer *renderer = rm->getRenderer();
    if (index < renderer->getLayerCount())
        renderer->removeLayer(index);
    // AddLayerCommand's undo passes true; RemoveLayerCommand's redo passes false and keeps the
    // keyframes, since its undo may bring the layer back. Its destructor drops them.
    if (forgetKeyFrames)
        rm->getUndoRedoManager()->removeLayer(layer);
    // Looked up again after the selection change and the renderer removal instead of reusing the
    // earlier index.
    index = indexInSheet(rm, layer.data());
    if (index >= 0)
        sheet->layers->removeAt(index);
    if (sheet->currentLayer == layer.data())
        sheet->currentLayer = sheet->layers->isEmpty() ? nullptr : sheet->layers->first().data();
    // The renderer's selected index follows the sheet's current layer, and is -1 when there is
    // none.
    renderer->setSelectedRenderViewLayerIndex(indexInSheet(rm, sheet->currentLayer));
    rebuildPanel(rm, layersList, refreshPreview);
    return true;
}

// True only while the renderer still lists this render layer.
bool inRenderer(RenderManager *rm, RenderViewLayer *layer)
{
    return rm && rm->getRenderer() && rm->getRenderer()->getLayers().contains(QPointer<RenderViewLayer>(layer));
}

} // namespace

// ---------------------------------------------------------------- new layer

AddLayerCommand::AddLayerCommand(LayersListLink *layersList_, RenderManager *renderManager_,
                                 QPointer<RenderViewLayer> renderViewLayer_, QPointer<DrawingLib::Layer> layer_,
                                 QUndoCommand *parent)
    : QUndoCommand(parent), layersList(layersList_), renderManager(renderManager_),
      renderViewLayer(renderViewLayer_), layer(layer_)
{
    qInfo() << "[Undo/Redo] Adding command 'New layer': " << layer.data() << ", GL: " << renderViewLayer.data();
}

AddLayerCommand::~AddLayerCommand()
{
    qInfo() << "[Undo/Redo] Deleting command 'New layer': " << layer.data() << ", GL: " << renderViewLayer.data();
    // The layer is deleted only when it is out of the sheet, that is, when the command was last
    // undone; its keyframes are forgotten first.
    if (layer && indexInSheet(renderManager, layer.data()) < 0) {
        if (renderManager)
            renderManager->getUndoRedoManager()->removeLayer(layer);
        delete layer.data();
    }
    if (renderViewLayer && !inRenderer(renderManager, renderViewLayer.data()))
        delete renderViewLayer.data();
}

void AddLayerCommand::undo()
{
    // true forgets the layer's keyframes; false skips the preview refresh.
    takeLayerAway(renderManager, layer, true, layersList, false);
}

void AddLayerCommand::redo()
{
    // The push's own call only arms the command: the layer was already added.
    if (!redoArmed) {
        redoArmed = true;
        return;
    }
    putLayerBack(renderManager, renderViewLayer, layer, layersList);
}

// ---------------------------------------------------------------- deleted layer

RemoveLayerCommand::RemoveLayerCommand(LayersListLink *layersList_, RenderManager *renderManager_,
                                       QPointer<RenderViewLayer> renderViewLayer_,
                                       QPointer<DrawingLib::Layer> layer_, QUndoCommand *parent)
    : QUndoCommand(parent), layersList(layersList_), renderManager(renderManager_),
      renderViewLayer(renderViewLayer_), layer(layer_)
{
    qInfo() << "[Undo/Redo] Adding command 'Delete layer': " << layer.data() << ", GL: " << renderViewLayer.data();
}

RemoveLayerCommand::~RemoveLayerCommand()
{
    qInfo() << "[Undo/Redo] Deleting command 'Delete layer': " << layer.data() << ", GL: " << renderViewLayer.data();
    // Keyframes are dropped whenever the layer still exists, but the layer itself is deleted only
    // if it is out of the sheet.
    if (layer) {
        if (renderManager)
            renderManager->getUndoRedoManager()->removeLayer(layer);
        if (indexInSheet(renderManager, layer.data()) < 0)
            delete layer.data();
    }
    if (renderViewLayer && !inRenderer(renderManager, renderViewLayer.data()))
        delete renderViewLayer.data();
}

void RemoveLayerCommand::undo()
{
    putLayerBack(renderManager, renderViewLayer, layer, layersList);
}

void RemoveLayerCommand::redo()
{
    // Unlike the add command's undo, this keeps keyframes and refreshes the preview.
    takeLayerAway(renderManager, layer, false, layersList, true);
}

// ---------------------------------------------------------------- reordering

SwapLayerCommand::SwapLayerCommand(LayerRowsLink *listWidget_, QMap<qint32, qint32> moveToIndex_,
                                   QUndoCommand *parent)
    : QUndoCommand(parent), listWidget(listWidget_), moveToIndex(moveToIndex_)
{
}

// Swaps keys and values. For example, {0:2, 1:0, 2:1} becomes {2:0, 0:1, 1:2}. If values repeat,
// insert keeps the last key seen in key order.
QMap<qint32, qint32> SwapLayerCommand::inverse(const QMap<qint32, qint32> &moveToIndex)
{
    QMap<qint32, qint32> result;
    for (auto it = moveToIndex.constBegin(); it != moveToIndex.constEnd(); ++it)
        result.insert(it.value(), it.key());
    return result;
}

void SwapLayerCommand::redo()
{
    if (!redoArmed) {
        redoArmed = true;
        return;
    }
    // The first redo only arms the command; with no list widget, later calls do nothing.
    if (!listWidget)
        return;
    listWidget->moveLayerBars(moveToIndex);
    // The panel is rebuilt only when the list has a manager.
    if (LayersListLink *manager = listWidget->getLayersListManager())
        manager->rebuildAllLayerList(false);
}

void SwapLayerCommand::undo()
{
    if (!listWidget)
        return;
    listWidget->moveLayerBars(inverse(moveToIndex));
    if (LayersListLink *manager = listWidget->getLayersListManager())
        manager->rebuildAllLayerList(false);
}
