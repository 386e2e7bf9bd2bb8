// The drawing engine's front: takes every pen or mouse sample from the main window, hands it to
// the stroke road (smoothing, resampling, tiles, the stroke's brush) and queues the vertices that
// come back on the renderer; holds the document, the brush settings, the layer operations and undo
// and redo. Held by value by the main window; owns its renderer, the document, the stroke road,
// the undo manager and the undo stack.
#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <QVector2D>
#include <QVector3D>

#include <memory>

#include "drawing/BrushTypes.h"
#include "drawing/Dot3D.h"
#include "drawing/PenSample.h"
#include "drawing/StrokeRoad.h"
#include "gl/LumetraTexture.h"

class QAction;
class QUndoStack;
class QUndoView;
class QWidget;
class AbstractRenderer;
class LayersListLink;
class SheetControls;
class TrackRecorder;
class UndoRedoGraph;
class UndoRedoManager;

namespace DrawingLib {
class Brush;
struct ComputedVertices;
class DrawingSheet;
class ImageBrush;
class Layer;
class Stroke;
}

class RenderManager : public QObject
{
    Q_OBJECT

public:
    // The application's render manager: makes and owns its sheet renderer.
    explicit RenderManager(QWidget *mainWindow);
    // Takes ownership of the renderer. controls, when null, is the renderer itself when it
    // implements them, or a wrapper of a sheet renderer; without any the sheet-only calls do
    // nothing.
    RenderManager(QWidget *mainWindow, AbstractRenderer *renderer, SheetControls *controls = nullptr);
    ~RenderManager() override;

    // ---- the road of a sample ----
    // position: x, y in sheet coordinates (-1 to 1), z the height; angles in degrees; contact 0 or 1;
    // timestamp in device ticks.
    void addSample(QVector3D position, QVector2D angles, char contact, float timestamp);
    void drawSample(QVector3D position, QVector2D angles, bool contact, float timestamp);
    void addForcedContactSample(QVector3D position, QVector2D angles, bool contact, float timestamp);
    void beginStroke(QVector3D position, QVector2D angles, double timestamp);
    void continueStroke(QVector3D position, QVector2D angles, double timestamp);
    void drawStrokeBegin(DrawingLib::Dot3D *dot, QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex);
    void drawStrokeMove(DrawingLib::Dot3D *dot, QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex);
    void drawStrokeEnd(QVector<DrawingLib::Dot3D> remaining, QPointer<DrawingLib::Stroke> stroke,
                       qint32 layerIndex, bool keyFrame);
    void drawKeyDot(DrawingLib::Stroke *stroke, qint32 layerIndex, bool readBack, bool final);
    void finishDrawingCurrentStroke(bool pushUndo);
    // Samples of the stroke in progress were lost: it ends at its last sample as a lift of
    // the pen would end it, and the next sample in contact begins a new stroke.
    void endStrokeAtGap();
    void setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool pushUndo);
    bool pushUndoCommand(QPointer<DrawingLib::Stroke> stroke);
    qint16 getRandomTextureIndex();
    void refreshLayerPreview();
    void countStrokeForPreview();
    // phase: 0 first sample, 2 a middle one, 1 the last. The caller owns the dots.
    QVector<DrawingLib::Dot3D *> computeStrokeDots(DrawingLib::Stroke *stroke, DrawingLib::Dot3D *dot, qint8 phase);

    // ---- pen cursor ----
    void updateCursor(QVector3D position, QVector2D angles, bool contact, qreal value);
    void updateCursorSize();
    void setGLCursor();
    void showCursor();
    void hideCursor();

    // ---- document operations ----
    // Every change that the drawing file keeps goes through one of these (or begins a stroke)
    // and calls markModified; selecting a layer, viewing and brush choices do not.
    void markModified();
    // Moves at every markModified; never on a redraw of what the document holds (a load, a
    // replay), a new page or a save. The autosave writes when it differs from its copy's.
    quint64 changeRevision() const { return revision; }
    // A new page records the orientation it is shown in.
    void newPage();
    void newLayer(QString name);
    // A document keeps at least one layer: the last one is not removed.
    void removeLayer(QPointer<DrawingLib::Layer> layer);
    // Puts the layers and the renderer's view layers in a new order. moveToIndex: for each index
    // after the move (key), the index it had before. False, with nothing moved, when the map is
    // not an order of all the layers.
    bool moveLayers(const QMap<qint32, qint32> &moveToIndex);
    static bool reorderLayers(DrawingLib::DrawingSheet *sheet, AbstractRenderer *renderer,
                              const QMap<qint32, qint32> &moveToIndex);
    void setLayerName(QPointer<DrawingLib::Layer> layer, QString name);
    void setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible);
    // opacity in percent, 0 to 100
    void setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity);
    // 1 landscape, 2 portrait: the orientation the sheet is shown in. A sheet without one yet
    // (3) takes it without counting as changed.
    void setSheetOrientation(qint8 orientation);
    // Likewise a sheet without a paper yet (0) takes one without counting as changed.
    void setPaper(LumetraTexture paper);
    LumetraTexture getPaper() const;
    Q_INVOKABLE void lockDrawingSheet();
    Q_INVOKABLE void unLockDrawingSheet();
    bool isDrawingSheetLoading() const { return loading; }
    void reloadDrawingSheet(bool pushUndo, bool showWaiting, bool showProgress);
    void loadDrawingSheet();
    void reloadStroke(QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex, bool pushUndo);
    void reloadImage(QPointer<DrawingLib::Layer> layer, QPointer<DrawingLib::Stroke> stroke, bool pushUndo);
    // Takes ownership of image.
    // Takes the picture over; false when it was not placed (no layer, an unusable picture, or
    // one that would take the drawing's pictures past what the reader opens).
    bool importImage(QPointer<DrawingLib::Layer> layer, QImage *image, QPolygonF polygon);

    // ---- brush settings ----
    void setBrush(DrawingLib::BrushID kind, qint16 version);
    void setBrushWidthPercent(int percent);
    void setBrushWidth(qreal width); // mm
    void setBrushColor(QColor *colour);
    void setBrushOpacity(const qreal &percent);
    void setSmoothingLevel(int level);
    void setPencilHardness(DrawingLib::PencilHardness grade);
    void setEraserHardness(qint16 hardness);
    void setBrushRateSensitivity(DrawingLib::RateSensitivity value);
    void resetBrush();
    DrawingLib::BrushID getBrushID() const { return brushID; }
    double getBrushMinWidth() const;
    double getBrushMaxWidth() const;
    double getBrushWidth() const;
    int getBrushWidthPercent() const;
    int getBrushOpacityPercent() const;
    QColor getBrushColor() const;
    int getSmoothingLevel() const;
    DrawingLib::PencilHardness getPencilHardness() const;
    qint16 getEraserHardness() const;
    DrawingLib::RateSensitivity getBrushRateSensitivity() const;

    // ---- textures and tiles ----
    LumetraTexture getBrushTexture(DrawingLib::BrushID kind, qint16 version, bool tilted);
    LumetraTexture getEraserTexture(qint16 version);
    LumetraTexture getFeltTexture(qint16 version);
    LumetraTexture getMarkerTexture(qint16 version);
    LumetraTexture getBallPointTexture(qint16 version);
    LumetraTexture getPencilTexture(qint16 version, bool tilted);
    LumetraTexture getChalkTexture(qint16 version);
    LumetraTexture getAirbrushTexture(qint16 version);
    void setDefaultBrushHardness(QPointer<DrawingLib::Stroke> stroke);
    qint16 getTextureIndex(DrawingLib::Stroke *stroke, qint16 row);
    qreal getBrushOpacity(DrawingLib::BrushID kind);
    QImage imageFromTexture(LumetraTexture texture);

    // ---- undo and redo ----
    // Called by the stroke commands from inside the undo stack.
    void undo(DrawingLib::Stroke *stroke, QPointer<DrawingLib::Layer> layer);
    void redo(DrawingLib::Stroke *stroke, QPointer<DrawingLib::Layer> layer);
    void clearUndoStack();
    void setUndoRedoEnabled(bool enabled);
    QAction *getUndoAction() const { return undoAction; }
    QAction *getRedoAction() const { return redoAction; }
    void openUndoView();
    void openUndoGraph();
    void addTrackFrame(QVector3D position, QVector2D angles);

    // ---- access for the main window, the commands and the replay ----
    AbstractRenderer *getRenderer() const { return renderer; }
    SheetControls *getSheetControls() const { return sheet; }
    DrawingLib::DrawingSheet *getDrawingSheet() const { return drawingSheet; }
    // Replaces the document (a file was opened); the old one is deleted after the undo stack is
    // emptied. Call reloadDrawingSheet afterwards.
    void setDrawingSheet(DrawingLib::DrawingSheet *sheet);
    QUndoStack *getUndoStack() const { return undoStack; }
    UndoRedoGraph *getUndoGraph() const;
    UndoRedoManager *getUndoRedoManager() const { return undoRedoManager; }
    DrawingLib::SmoothingFilter &getSmoothingFilter() { return road.filter(); }
    void setTrackRecorder(TrackRecorder *recorder) { trackRecorder = recorder; }
    TrackRecorder *getTrackRecorder() const { return trackRecorder; }
    bool isPenDown() const { return penDown; }
    // A stroke is being drawn (pen, mouse or forced contact) or replayed: its layer holds it
    // only in part until it ends.
    bool isStrokeInProgress() const { return strokeInProgress; }
    // The stroke the pen, the mouse or the forced-contact key is adding to the drawing right now;
    // null between strokes and while a stroke the drawing already holds is redrawn (a replay).
    const DrawingLib::Stroke *strokeBeingDrawn() const;
    // Layers drawn into since the last thumbnail refresh.
    void noteLayerChanged(int layerIndex) { changedLayers.insert(layerIndex); }

    LayersListLink *layersListManager = nullptr; // not owned; set by the main window
    bool forcedContactHeld = false;
    // The document holds changes not yet saved. Cleared by whoever writes or replaces it.
    bool modified = false;

public slots:
    // The undo and redo actions land here: an open stroke is ended and pushed first, outside the
    // undo stack, and only then is the stack asked to undo or redo.
    void triggerUndo();
    void triggerRedo();
    void catchNewPaperSelected(LumetraTexture paper);
    void catchUndoRedoTextChanged(QString text);
    void showUndoRedoGraphic();
    void closeUndoRedoGraphic();
    void catchTo3D();
    void catchTo2D();

signals:
    void layerVisibilityChanged();
    void layerOpacityChanged();
    void onPaperChanged(LumetraTexture paper);
    void undoRedoDone();
    void requestClear();
    // A stroke ended or a reload finished, and no stroke is open: the layers hold the document
    // whole again.
    void drawingSettled();

private:
    // False when the picture would take the drawing's pictures past what the reader opens.
    bool fitsPictureBudget(const QImage &image) const;
    void storePaper(LumetraTexture paper);
    // The road of one sample, built once by addSample (or by the named entry points) and carried
    // unchanged to the stroke.
    void routeSample(const DrawingLib::PenSample &sample);
    void drawPenSample(const DrawingLib::PenSample &sample);
    void forcedContactPenSample(const DrawingLib::PenSample &sample);
    void beginPenStroke(const DrawingLib::PenSample &sample);
    void continuePenStroke(const DrawingLib::PenSample &sample);

    int indexOfLayer(DrawingLib::Layer *layer) const;
    // The sheet's width over its height, as the renderer shows it.
    double sheetRatio() const;
    DrawingLib::Brush *currentBrush() const;
    void restoreSelectionAfterUndoRedo(const char *who);
    // Queues the picture of an image stroke onto a layer, with the read-back a keyframe asks for.
    void queueImageDraw(DrawingLib::ImageBrush *imageBrush, const DrawingLib::ComputedVertices &computed,
                        int layerIndex, bool keyFrame);

    QWidget *mainWindow;
    AbstractRenderer *renderer = nullptr;
    SheetControls *sheet = nullptr;
    std::unique_ptr<SheetControls> ownedControls; // the sheet renderer's wrapper, when one was made
    DrawingLib::DrawingSheet *drawingSheet = nullptr;
    DrawingLib::StrokeRoad road;
    QUndoStack *undoStack = nullptr;
    UndoRedoManager *undoRedoManager = nullptr;
    TrackRecorder *trackRecorder = nullptr; // not owned
    DrawingLib::BrushID brushID = DrawingLib::BrushID::Ballpoint_Pen;
    bool loading = false;
    quint64 revision = 0;
    bool strokeInProgress = false;
    QPointer<DrawingLib::Stroke> liveStroke; // set by beginPenStroke, cleared at the stroke's end
    qint16 strokeEndCount = 0;
    qint16 strokeEndLimit = 10;
    // Refreshes the thumbnails once no stroke has ended for this long.
    QTimer previewRestTimer;
    static constexpr int PreviewRestMs = 400;
    bool penDown = false;
    bool insideUndoStack = false;
    bool missingRecorderReported = false;
    bool loadingSampleReported = false;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QUndoView *undoView = nullptr;
    QPointer<UndoRedoGraph> undoGraph;
    QSet<int> changedLayers;
};
