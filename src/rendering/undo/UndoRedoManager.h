// Per-layer undo keyframes: pictures of a layer read back after every tenth stroke, the stroke
// counts that say which picture still shows a reachable state, and the keyframe requests that
// wait for the renderer's read-back. Undoing a stroke clears the layer, draws the newest usable
// keyframe and redraws the strokes after it. Owned by the render manager; the undo stack of
// commands is the render manager's.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

namespace DrawingLib {
class Layer;
}

class AbstractRenderer;
class RenderManager;

class UndoRedoManager : public QObject
{
    Q_OBJECT

public:
    struct KeyFrame {
        QImage image;
        qint32 strokeIndex = -1; // index in the layer's strokes of the last stroke the picture holds
    };
    struct KeyFrameRequest {
        qint32 strokeCount = 0; // the layer's count when asked, -1 for a forced keyframe
        qint32 strokeIndex = -1;
    };

    // Connects the renderer's keyframe read-back; neither object is owned.
    UndoRedoManager(RenderManager *renderManager, AbstractRenderer *renderer);
    ~UndoRedoManager() override;

    // Counts a pushed stroke; true when its final draw request is to read the layer back.
    bool requestKeyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeIndex);
    void removeObsoleteKeyFrames(QPointer<DrawingLib::Layer> layer);
    bool hasRecentKeyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeCount);
    void requestLastStrokeKeyFrame(QPointer<DrawingLib::Layer> layer);
    // Called once the undone stroke has left the layer's strokes: queues the layer's rebuild.
    void undoStroke(QPointer<DrawingLib::Layer> layer);
    // The undo stack is about to drop its oldest command, a stroke of this layer.
    void forgetOldestStroke(QPointer<DrawingLib::Layer> layer);
    void removeLayer(QPointer<DrawingLib::Layer> layer);
    void clear();
    void updateLayerStrokeCount(QPointer<DrawingLib::Layer> layer, qint32 delta);

    void setForceKeyFrame(bool value) { forceKeyFrame = value; }
    bool getForceKeyFrame() const { return forceKeyFrame; }
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    void setUndoLimit(int value) { undoLimit = value; }
    int getUndoLimit() const { return undoLimit; }
    void setKeyFrameInterval(int value) { keyFrameInterval = value > 0 ? value : 1; }
    int getKeyFrameInterval() const { return keyFrameInterval; }

    // What the manager holds for a layer, for the undo views and tests.
    QList<qint32> keyFrameCounts(QPointer<DrawingLib::Layer> layer) const;
    KeyFrame keyFrame(QPointer<DrawingLib::Layer> layer, qint32 strokeCount) const;
    // Newest first.
    QList<KeyFrameRequest> pendingRequests(QPointer<DrawingLib::Layer> layer) const;

public slots:
    void catchImageKeyFrame(int indexLayer, QImage screenshot);
    int getLayerStrokeCount(QPointer<DrawingLib::Layer> layer);

private:
    struct LayerState {
        QPointer<DrawingLib::Layer> layer; // tells a reused address from the layer it was
        qint32 strokeCount = 0;
        QMap<qint32, KeyFrame> keyFrames;  // by stroke count
        QList<KeyFrameRequest> pending;    // newest first
    };

    // The layer's entry, created when missing; entries of deleted layers are dropped first so a
    // new layer at a reused address starts afresh.
    LayerState &state(DrawingLib::Layer *layer);
    const LayerState *find(DrawingLib::Layer *layer) const;
    void dropDeadLayers();
    int layerIndex(DrawingLib::Layer *layer) const;

    RenderManager *renderManager;
    AbstractRenderer *renderer;
    bool enabled = true;
    bool forceKeyFrame = false;
    int undoLimit = 100;
    int keyFrameInterval = 10;
    QHash<DrawingLib::Layer *, LayerState> layers;
};
