/*
 * Keeps undo state for each layer, keyed by the layer's address: a stroke count, pictures of the
 * layer keyed by the count at which they were asked for, and a newest-first list of requests still
 * waiting for the renderer's read-back. requestKeyFrame counts every pushed stroke and queues a
 * request every keyFrameInterval strokes, or once when forced, and catchImageKeyFrame files each
 * arriving picture under the oldest waiting request. undoStroke lowers the count, clears the layer
 * in the renderer, draws the newest picture at or below the new count and reloads the strokes
 * after it. forgetOldestStroke shifts every key down by one when the stack drops its oldest
 * command, and entries whose layer has been deleted are purged lazily through the pointer each
 * entry holds.
 */
#include "rendering/undo/UndoRedoManager.h"

#include <QDebug>

#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "drawing/Vertex.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"
#include "rendering/UndoRequest.h"

UndoRedoManager::UndoRedoManager(RenderManager *renderManager_, AbstractRenderer *renderer_)
    : QObject(nullptr), renderManager(renderManager_), renderer(renderer_)
{
    // Direct: the image arrives from inside the renderer's frame and only touches our maps.
    if (renderer)
        connect(renderer, SIGNAL(imageKeyFrameForUndoRedo(int, QImage)), this,
                SLOT(catchImageKeyFrame(int, QImage)));
}

UndoRedoManager::~UndoRedoManager() = default;

// erase returns the next entry, so the iterator only advances by hand when the entry is kept; an
// entry is dead once its guarded layer pointer has gone null.
void UndoRedoManager::dropDeadLayers()
{
    for (auto it = layers.begin(); it != layers.end();) {
        if (!it->layer)
            it = layers.erase(it);
        else
            ++it;
    }
}

UndoRedoManager::LayerState &UndoRedoManager::state(DrawingLib::Layer *layer)
{
    dropDeadLayers();
    LayerState &entry = layers[layer];
    // A fresh entry from operator[] has a null layer and would be dropped as dead on the next
    // call, so it is bound to the layer here.
    if (!entry.layer)
        entry.layer = layer;
    return entry;
}

// Unlike state, this neither purges dead entries nor creates one, so the read-only accessors below
// never add an entry for a layer they are merely asked about.
const UndoRedoManager::LayerState *UndoRedoManager::find(DrawingLib::Layer *layer) const
{
    auto it = layers.constFind(layer);
    if (it == layers.constEnd() || !it->layer)
        return nullptr;
    return &it.value();
}

// Linear search of the sheet's layer list by pointer; -1 when there is no render manager, sheet or
// layer list, the layer is null, or it is not in the list.
int UndoRedoManager::layerIndex(DrawingLib::Layer *layer) const
{
    DrawingLib::DrawingSheet *sheet = renderManager ? renderManager->getDrawingSheet() : nullptr;
    if (!sheet || !sheet->layers || !layer)
        return -1;
    for (int i = 0; i < sheet->layers->size(); ++i)
        if (sheet->layers->at(i).data() == layer)
            return i;
    return -1;
}

bool UndoRedoManager::requestKeyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeIndex)
{
    if (!layer)
        return false;
    LayerState &entry = state(layer.data());
    entry.strokeCount += 1;
    // Runs after the increment, so every keyframe at or past the new count is dropped: with
    // keyframes at 10 and 20, undoing to 14 and drawing one stroke gives count 15 and removes the
    // one at 20, which shows strokes no longer on the layer.
    removeObsoleteKeyFrames(layer);
    const qint32 count = entry.strokeCount;
    // With the default interval of 10 only counts 10, 20, 30 and so on pass, unless a forced
    // keyframe is pending; being disabled is overridden by a forced keyframe too.
    if ((!enabled || count % keyFrameInterval != 0) && !forceKeyFrame)
        return false;
    // A picture already taken or asked for in the last interval suppresses this one, e.g. count 20
    // with a keyframe at 15.
    if (hasRecentKeyFrame(layer, count))
        return false;
    KeyFrameRequest request;
    // The flag is cleared so only one stroke is forced; the request is filed under count -1 and
    // points at the layer's current last stroke rather than the given index.
    if (forceKeyFrame) {
        forceKeyFrame = false;
        request.strokeCount = -1;
        request.strokeIndex = layer->strokes.size() - 1;
    } else {
        request.strokeCount = count;
        request.strokeIndex = strokeIndex;
    }
    // Prepended, while catchImageKeyFrame takes from the end, so the oldest request gets the next
    // picture.
    entry.pending.prepend(request);
    return true;
}

void UndoRedoManager::removeObsoleteKeyFrames(QPointer<DrawingLib::Layer> layer)
{
    if (!layer)
        return;
    LayerState &entry = state(layer.data());
    // lowerBound finds the first key not below the count; everything from there to the end is
    // erased, while keys below the count, including -1, stay.
    auto it = entry.keyFrames.lowerBound(entry.strokeCount);
    while (it != entry.keyFrames.end())
        it = entry.keyFrames.erase(it);
}

bool UndoRedoManager::hasRecentKeyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeCount)
{
    if (!layer)
        return false;
    const LayerState &entry = state(layer.data());
    // Window of the last interval counts, e.g. 20 with interval 10 gives 11..20; waiting requests
    // at exactly the current count are not counted, and forced ones at -1 only fall in a window
    // reaching below zero.
    const qint32 low = strokeCount - keyFrameInterval + 1;
    for (const KeyFrameRequest &request : entry.pending) {
        const qint32 p = request.strokeCount;
        if (p != entry.strokeCount && p >= low && p <= strokeCount)
            return true;
    }
    for (auto it = entry.keyFrames.constBegin(); it != entry.keyFrames.constEnd(); ++it)
        if (it.key() >= low && it.key() <= strokeCount)
            return true;
    return false;
}

// Queues a forced-style request for the last stroke without touching the count, the interval or
// the force flag; a layer without strokes gets nothing.
void UndoRedoManager::requestLastStrokeKeyFrame(QPointer<DrawingLib::Layer> layer)
{
    if (!layer || layer->strokes.isEmpty())
        return;
    KeyFrameRequest request;
    request.strokeCount = -1;
    request.strokeIndex = layer->strokes.size() - 1;
    state(layer.data()).pending.prepend(request);
}

void UndoRedoManager::catchImageKeyFrame(int indexLayer, QImage screenshot)
{
    // Requests can be dropped (clear, a removed layer) between the draw and its read-back, and
    // the index comes from the renderer's list: a picture without a request is not stored.
    DrawingLib::DrawingSheet *sheet = renderManager ? renderManager->getDrawingSheet() : nullptr;
    if (!sheet || !sheet->layers || indexLayer < 0 || indexLayer >= sheet->layers->size()) {
        qWarning() << "[UndoRedoManager::catchImageKeyFrame] Keyframe for a layer out of range dropped:"
                   << indexLayer;
        return;
    }
    DrawingLib::Layer *layer = sheet->layers->at(indexLayer).data();
    if (!layer)
        return;
    auto it = layers.find(layer);
    if (it == layers.end() || !it->layer || it->pending.isEmpty()) {
        qInfo() << "[UndoRedoManager::catchImageKeyFrame] Keyframe without a pending request dropped, layer"
                << indexLayer;
        return;
    }
    // The oldest waiting request, since requests are prepended.
    const KeyFrameRequest request = it->pending.takeLast();
    KeyFrame frame;
    frame.image = screenshot;
    frame.strokeIndex = request.strokeIndex;
    // Keyed by the request's count, so every forced picture lands under -1 and replaces the
    // previous one there.
    it->keyFrames.insert(request.strokeCount, frame);
}

void UndoRedoManager::undoStroke(QPointer<DrawingLib::Layer> layer)
{
    if (!layer)
        return;
    LayerState &entry = state(layer.data());
    // Lowered first, so the target is the count after the undo: 23 becomes 22.
    entry.strokeCount -= 1;
    const qint32 target = entry.strokeCount;
    const int i = layerIndex(layer.data());
    if (i < 0 || !renderer) {
        qWarning() << "[UndoRedoManager::undoStroke] Layer not in the drawing";
        return;
    }
    renderer->addClearLayerRequest(i);
    // The clear drops the layer's queued draws, read-backs included: requests still waiting
    // would otherwise be paired with a later picture and file it under the wrong count.
    entry.pending.clear();
    const int n = layer->strokes.size();

    int start = 0;
    // upperBound gives the first key above the target; stepping back gives the newest key at or
    // below it, e.g. target 22 with keys 10 and 20 selects 20. With no such key all strokes are
    // redrawn from index 0.
    auto it = entry.keyFrames.upperBound(target);
    if (it != entry.keyFrames.begin()) {
        --it;
        const KeyFrame &frame = it.value();
        // The whole layer as two triangles; u and v run against x and y as the read-back does.
        const float table[6][6] = {{1, 1, 0, 1, 0, 0},   {1, -1, 0, 1, 0, 1},  {-1, 1, 0, 1, 1, 0},
                                   {-1, 1, 0, 1, 1, 0},  {1, -1, 0, 1, 0, 1},  {-1, -1, 0, 1, 1, 1}};
        DrawingLib::Vertex *vertices = new DrawingLib::Vertex[6];
        for (int v = 0; v < 6; ++v)
            vertices[v] = {table[v][0], table[v][1], table[v][2], table[v][3], 0, 0, 0, 0, table[v][4], table[v][5]};
        auto *request = new UndoRequest(renderer, frame.image);
        // A request the renderer rejects is deleted here.
        if (!renderer->addRenderRequest(request, false, false, vertices, 6, i, LumetraTexture(25), 2, GL_FUNC_ADD,
                                        GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                        GL_ONE_MINUS_SRC_ALPHA))
            delete request;
        delete[] vertices;
        // Redraw resumes with the stroke after the last one the picture holds.
        start = frame.strokeIndex + 1;
    }
    // Clamps a stored stroke index below -1; -1 itself already gives 0.
    if (start < 0)
        start = 0;

    // The reloads may select other layers or end in a warning; hold the layer, not its index.
    for (int s = start; s < n && layer && s < layer->strokes.size(); ++s) {
        QPointer<DrawingLib::Stroke> stroke = layer->strokes.at(s);
        if (!stroke) {
            qWarning() << "[UndoRedoManager::undoStroke] Null stroke detected";
            continue;
        }
        // Image-brush strokes reload through the layer itself, all others through the layer's
        // index found above.
        if (stroke->brush && stroke->brush->kind == DrawingLib::BrushID::Image)
            renderManager->reloadImage(layer, stroke, false);
        else
            renderManager->reloadStroke(stroke, i, false);
    }
    // Reached when the layer has no strokes and no picture moved the start; the cleared layer then
    // gets one draw with no vertices.
    if (start == 0 && n == 0)
        renderer->addVertices(false, false, nullptr, 0, i, LumetraTexture(2), 2, GL_FUNC_ADD, GL_FUNC_ADD,
                              GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UndoRedoManager::forgetOldestStroke(QPointer<DrawingLib::Layer> layer)
{
    if (!layer)
        return;
    LayerState &entry = state(layer.data());
    entry.strokeCount -= 1;
    // Keys are moved in ascending order, so the key below each one is already free: keys 10 and 11
    // become 9 and then 10 without clashing.
    const QList<qint32> counts = entry.keyFrames.keys(); // ascending
    for (int k = 0; k < counts.size(); ++k) {
        const qint32 c = counts.at(k);
        // A key equal to 1 - keyFrameInterval, -9 for the default interval, is left where it is.
        if (c == 1 - keyFrameInterval)
            continue;
        // A picture at count 1 becomes count 0 and every lower key is removed first: keys -1, 1
        // and 10 become 0 and 9.
        if (c == 1) {
            for (int before = 0; before < k; ++before)
                entry.keyFrames.remove(counts.at(before));
            entry.keyFrames.insert(0, entry.keyFrames.take(1));
            continue;
        }
        entry.keyFrames.insert(c - 1, entry.keyFrames.take(c));
    }
}

void UndoRedoManager::removeLayer(QPointer<DrawingLib::Layer> layer)
{
    // A null pointer cannot be looked up by address, so the dead entries are purged instead.
    if (!layer) {
        dropDeadLayers();
        return;
    }
    layers.remove(layer.data());
}

void UndoRedoManager::clear()
{
    // Drops every count, picture and waiting request; pictures still on their way are then
    // discarded by catchImageKeyFrame for lack of a request.
    layers.clear();
}

void UndoRedoManager::updateLayerStrokeCount(QPointer<DrawingLib::Layer> layer, qint32 delta)
{
    if (!layer)
        return;
    // Adjusts only the count; no keyframe is added or removed, and a missing entry is created.
    state(layer.data()).strokeCount += delta;
}

int UndoRedoManager::getLayerStrokeCount(QPointer<DrawingLib::Layer> layer)
{
    // Returns 0 for a null layer, but creates an entry for an unknown live one.
    if (!layer)
        return 0;
    return state(layer.data()).strokeCount;
}

// These three accessors go through find, so an unknown or deleted layer yields an empty result and
// no entry is created.
QList<qint32> UndoRedoManager::keyFrameCounts(QPointer<DrawingLib::Layer> layer) const
{
    const LayerState *entry = find(layer.data());
    return entry ? entry->keyFrames.keys() : QList<qint32>();
}

UndoRedoManager::KeyFrame UndoRedoManager::keyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeCount) const
{
    const LayerState *entry = find(layer.data());
    return entry ? entry->keyFrames.value(strokeCount) : KeyFrame();
}

QList<UndoRedoManager::KeyFrameRequest> UndoRedoManager::pendingRequests(QPointer<DrawingLib::Layer> layer) const
{
    const LayerState *entry = find(layer.data());
    return entry ? entry->pending : QList<KeyFrameRequest>();
}
