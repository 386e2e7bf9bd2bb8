/*
 * Connects pen input, the drawing document, the renderer and the undo stack. A sample enters
 * through addSample and routeSample, which send it to 3D track recording, the forced-contact path
 * or drawPenSample. Those start, continue and end a stroke in the current layer; its dots pass
 * through road and come out as vertices that drawKeyDot queues on the renderer.
 * finishDrawingCurrentStroke closes an open stroke, pushing its AddStrokeCommand first; brush
 * changes, new pages and layers, undo and redo call it before acting. Loads replay stored strokes
 * through the same calls with loading set, which refuses samples, new pages, layer additions,
 * removals and moves, and document swaps.
 */
#include "rendering/RenderManager.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QKeySequence>
#include <QMutexLocker>
#include <QUndoStack>
#include <QUndoView>

#include "core/AppServices.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "core/ui/WaitingWindow.h"
#include "drawing/Brush.h"
#include "drawing/BrushTools.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Eraser.h"
#include "drawing/ImageBrush.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/Pencil.h"
#include "drawing/Stroke.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/BrushKindDrawing.h"
#include "rendering/DrawImageRequest.h"
#include "rendering/LayersListLink.h"
#include "rendering/SheetControls.h"
#include "rendering/SheetRenderer.h"
#include "rendering/SheetRendererControls.h"
#include "rendering/TrackRecorder.h"
#include "rendering/undo/UndoRedoGraph.h"
#include "rendering/undo/AddStrokeCommand.h"
#include "rendering/undo/UndoRedoManager.h"

using DrawingLib::BrushID;

namespace {

void updateContainerGL()
{
    // Does nothing without an AppServices instance.
    if (AppServices *services = AppServices::instance())
        services->UpdateContainerGL();
}

} // namespace

// ---------------------------------------------------------------- construction

RenderManager::RenderManager(QWidget *mainWindow_) : RenderManager(mainWindow_, new SheetRenderer(nullptr))
{
}

// The sheet controls come from the argument, or from the renderer itself when it also implements
// SheetControls, or from a SheetRendererControls owned here when the renderer is a SheetRenderer.
// Otherwise sheet stays null, which is why each use of it checks first. The renderer is owned: the
// destructor deletes it.
RenderManager::RenderManager(QWidget *mainWindow_, AbstractRenderer *renderer_, SheetControls *controls)
    : QObject(nullptr), mainWindow(mainWindow_), renderer(renderer_)
{
    // Single-shot: each restart by countStrokeForPreview pushes the refresh PreviewRestMs further,
    // so it fires only once strokes stop.
    previewRestTimer.setSingleShot(true);
    previewRestTimer.setInterval(PreviewRestMs);
    connect(&previewRestTimer, &QTimer::timeout, this, &RenderManager::refreshLayerPreview);
    sheet = controls ? controls : dynamic_cast<SheetControls *>(renderer);
    if (!sheet) {
        if (auto *sheetRenderer = qobject_cast<SheetRenderer *>(renderer)) {
            ownedControls = std::make_unique<SheetRendererControls>(sheetRenderer);
            sheet = ownedControls.get();
        }
    }
    // The document exists before brushID is read, so the first brush kind comes from its pen when
    // it has one.
    drawingSheet = new DrawingLib::DrawingSheet();
    if (DrawingLib::Brush *brush = currentBrush())
        brushID = brush->kind;
    undoRedoManager = new UndoRedoManager(this, renderer);
    undoStack = new QUndoStack(nullptr);
    undoStack->setUndoLimit(undoRedoManager->getUndoLimit());

    undoAction = undoStack->createUndoAction(this, tr_(52));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr_(53));
    redoAction->setShortcuts(QKeySequence::Redo);
    // The actions go through triggerUndo/triggerRedo so that an open stroke is pushed before
    // the stack moves, never from inside it.
    QObject::disconnect(undoAction, SIGNAL(triggered()), undoStack, SLOT(undo()));
    QObject::disconnect(redoAction, SIGNAL(triggered()), undoStack, SLOT(redo()));
    connect(undoAction, &QAction::triggered, this, &RenderManager::triggerUndo);
    connect(redoAction, &QAction::triggered, this, &RenderManager::triggerRedo);
}

RenderManager::~RenderManager()
{
    // Commands delete the strokes they hold while the document still exists.
    undoStack->clear();
    undoRedoManager->clear();
    delete undoView;
    delete undoGraph.data();
    delete undoRedoManager;
    delete undoStack;
    delete drawingSheet;
    delete renderer;
}

// ---------------------------------------------------------------- helpers

int RenderManager::indexOfLayer(DrawingLib::Layer *layer) const
{
    // Finds the layer's position in the document's list by pointer identity. Gives -1 for no
    // document, a null layer or an unlisted one, which callers test before indexing.
    if (!drawingSheet || !layer)
        return -1;
    for (int i = 0; i < drawingSheet->layers->size(); ++i)
        if (drawingSheet->layers->at(i).data() == layer)
            return i;
    return -1;
}

double RenderManager::sheetRatio() const
{
    // Without sheet controls the ratio falls back to a fixed value.
    return sheet ? sheet->getSheetRatio() : 148.0 / 210.0;
}

DrawingLib::Brush *RenderManager::currentBrush() const
{
    if (!drawingSheet || !drawingSheet->currentPen)
        return nullptr;
    return drawingSheet->currentPen->currentBrush;
}

void RenderManager::setDrawingSheet(DrawingLib::DrawingSheet *newSheet)
{
    // Takes ownership of newSheet. A null or identical sheet is ignored; one offered during a
    // reload is deleted at once.
    if (!newSheet || newSheet == drawingSheet)
        return;
    if (loading) {
        qWarning() << "[RenderManager::setDrawingSheet] Drawing sheet is reloading, document not replaced";
        delete newSheet;
        return;
    }
    // The open stroke is closed and pushed while the old document and its undo history still
    // exist. The history is then cleared before the document it points into is deleted.
    finishDrawingCurrentStroke(true);
    undoStack->clear();
    undoRedoManager->clear();
    delete drawingSheet;
    drawingSheet = newSheet;
    // A document with neither orientation takes the renderer's.
    if (drawingSheet->orientation != Qt::Horizontal && drawingSheet->orientation != Qt::Vertical)
        drawingSheet->orientation = qint8(renderer->getOrientation());
    if (DrawingLib::Brush *brush = currentBrush())
        brushID = brush->kind;
}

// ---------------------------------------------------------------- the road of a sample

void RenderManager::addSample(QVector3D position, QVector2D angles, char contact, float timestamp)
{
    // Any nonzero contact byte counts as contact.
    routeSample(DrawingLib::PenSample{position, angles, contact != 0, timestamp});
}

void RenderManager::routeSample(const DrawingLib::PenSample &sample)
{
    // A rebuild pumps the event loop between strokes; a live stroke begun now would take the
    // filter, the dot algorithm and the current layer from under it.
    if (loading) {
        if (!loadingSampleReported)
            qInfo() << "[RenderManager::addSample] Drawing sheet is reloading, pen samples are ignored";
        loadingSampleReported = true;
        return;
    }
    // In 3D mode samples never draw. They are dropped while a replay is in progress; otherwise
    // they keep the current layer selected, show the cursor, and become track frames only while
    // recording.
    if (sheet && sheet->is3DMode()) {
        if (trackRecorder
            && (trackRecorder->getReplayPositionInProgress() || trackRecorder->getRecordReplayInProgress()))
            return;
        if (drawingSheet->currentLayer)
            setSelectedLayer(drawingSheet->currentLayer, true);
        sheet->setCursorVisible(true);
        if (!trackRecorder) {
            if (!missingRecorderReported)
                qInfo() << "[RenderManager::addSample] No 3D track recorder attached, 3D samples are not recorded";
            missingRecorderReported = true;
        } else if (trackRecorder->getRecordPositionInProgress()) {
            trackRecorder->addFrame(sample.position, sample.angles);
        }
        return;
    }
    // A brush with forcedContact 1 draws while the forced-contact key is held, but only with the
    // pen in; otherwise the sample's own contact decides.
    DrawingLib::Brush *brush = currentBrush();
    if (brush && brush->forcedContact == 1 && sheet && sheet->isPenIn())
        forcedContactPenSample(sample);
    else
        drawPenSample(sample);
}

void RenderManager::drawSample(QVector3D position, QVector2D angles, bool contact, float timestamp)
{
    // Skips routeSample's checks: no loading guard, and no 3D or forced-contact routing.
    drawPenSample(DrawingLib::PenSample{position, angles, contact, timestamp});
}

void RenderManager::drawPenSample(const DrawingLib::PenSample &sample)
{
    // A state machine on contact and penDown. Contact while down continues the stroke, contact
    // while up starts one, a lift while down ends it, and a lift while up does nothing.
    if (sample.contact && penDown) {
        continuePenStroke(sample);
    } else if (sample.contact) {
        // Undo and redo stay disabled for the stroke's lifetime. Selecting the current layer
        // closes whatever stroke was still open before the new one begins.
        setUndoRedoEnabled(false);
        setSelectedLayer(drawingSheet->currentLayer, true);
        beginPenStroke(sample);
        penDown = true;
        if (sheet)
            sheet->setCursorVisible(true);
    } else if (penDown) {
        finishDrawingCurrentStroke(true);
        setUndoRedoEnabled(true);
        // Each finished pen stroke counts toward the next thumbnail refresh.
        countStrokeForPreview();
    }
}

void RenderManager::endStrokeAtGap()
{
    // Ends a stroke exactly as a pen lift would, for a gap in the samples; nothing happens without
    // an open stroke or during a reload.
    if (!penDown || loading)
        return;
    finishDrawingCurrentStroke(true);
    setUndoRedoEnabled(true);
    countStrokeForPreview();
}

void RenderManager::addForcedContactSample(QVector3D position, QVector2D angles, bool contact, float timestamp)
{
    forcedContactPenSample(DrawingLib::PenSample{position, angles, contact, timestamp});
}

void RenderManager::forcedContactPenSample(const DrawingLib::PenSample &sample)
{
    // The forced-contact key, not the sample's own contact, holds the stroke open.
    if (!forcedContactHeld) {
        // With the key released, each sample closes the open stroke, if any, and sets penDown
        // false.
        finishDrawingCurrentStroke(true);
    } else if (!penDown) {
        setUndoRedoEnabled(false);
        penDown = true;
        beginPenStroke(sample);
    } else {
        continuePenStroke(sample);
    }
}

void RenderManager::beginStroke(QVector3D position, QVector2D angles, double timestamp)
{
    beginPenStroke(DrawingLib::PenSample{position, angles, true, timestamp});
}

void RenderManager::beginPenStroke(const DrawingLib::PenSample &sample)
{
    // Adds a new stroke to the current layer, then works on the layer's current stroke: its first
    // dot gets a random tile and starts the road. markModified moves the revision because the
    // document gained a stroke.
    DrawingLib::Layer *layer = drawingSheet->currentLayer;
    if (!layer) {
        qWarning() << "[RenderManager::beginStroke] Null layer detected";
        return;
    }
    auto *created = new DrawingLib::Stroke(QPointer<DrawingLib::Layer>(layer), currentBrush(), false);
    layer->addStroke(created);
    markModified();
    DrawingLib::Stroke *stroke = layer->getCurrentStroke();
    // The stroke remembers the smoothing window in force, so a later redraw filters it the same
    // way even after the setting changes.
    stroke->smoothingWindow = road.filter().getWindowSize();
    stroke->penIn = sheet && sheet->isPenIn();
    stroke->addDot(sample.position.x(), sample.position.y(), sample.position.z(), sample.angles.x(), sample.angles.y(),
                  sample.timestamp, -1);
    stroke->dots.last()->texture = getRandomTextureIndex();
    drawStrokeBegin(stroke->dots.last(), stroke, indexOfLayer(layer));
    // Set after drawStrokeBegin, which clears liveStroke, so only a stroke made here from the pen
    // becomes live. strokeInProgress is false when drawStrokeBegin refused.
    if (strokeInProgress)
        liveStroke = stroke;
}

void RenderManager::continueStroke(QVector3D position, QVector2D angles, double timestamp)
{
    continuePenStroke(DrawingLib::PenSample{position, angles, true, timestamp});
}

void RenderManager::continuePenStroke(const DrawingLib::PenSample &sample)
{
    DrawingLib::Layer *layer = drawingSheet->currentLayer;
    if (!layer) {
        qWarning() << "[RenderManager::continueStroke] Null layer detected";
        return;
    }
    // Appends to the layer's current stroke; the road filters the dot before anything is drawn.
    DrawingLib::Stroke *stroke = layer->getCurrentStroke();
    stroke->addDot(sample.position.x(), sample.position.y(), sample.position.z(), sample.angles.x(), sample.angles.y(),
                  sample.timestamp, -1);
    stroke->dots.last()->texture = getRandomTextureIndex();
    drawStrokeMove(stroke->dots.last(), stroke, indexOfLayer(layer));
}

qint16 RenderManager::getRandomTextureIndex()
{
    return road.randomTile(currentBrush());
}

const DrawingLib::Stroke *RenderManager::strokeBeingDrawn() const
{
    // Null during loads, replays and undo redraws, since only beginPenStroke sets liveStroke.
    return strokeInProgress ? liveStroke.data() : nullptr;
}

void RenderManager::drawStrokeBegin(DrawingLib::Dot3D *dot, QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex)
{
    // Starts drawing a stroke the document already holds. It checks the dot, stroke and layer
    // index, makes that layer and stroke current, and begins the road with the stroke's brush,
    // smoothing window and the sheet ratio. A refusal leaves strokeInProgress untouched.
    if (!dot) {
        qWarning() << "[RenderManager::drawStrokeBegin] Null dot detected!";
        return;
    }
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::drawStrokeBegin] Null or empty stroke detected!";
        return;
    }
    const int count = drawingSheet->layers->size();
    if (layerIndex < 0 || layerIndex >= count) {
        qWarning() << "[RenderManager::drawStrokeBegin] Bad index: " << layerIndex << "out of list length: " << count;
        return;
    }
    DrawingLib::Layer *layer = drawingSheet->layers->at(layerIndex).data();
    if (!layer) {
        qWarning() << "[RenderManager::drawStrokeBegin] Null layer detected!";
        return;
    }
    drawingSheet->currentLayer = layer;
    layer->setCurrentStroke(stroke.data());
    // The global hardness follows the stroke's pencil or eraser before any of its dots are
    // computed.
    setDefaultBrushHardness(stroke);
    strokeInProgress = true;
    liveStroke.clear(); // a redrawn stroke; beginPenStroke marks a new one
    road.begin(*dot, stroke->brush, stroke->smoothingWindow, sheetRatio());
    // Only the flag: this also redraws strokes the document already holds (a load, a replay, an
    // undo), which is no change to it. A new stroke moves the revision where it is added.
    modified = true;
}

void RenderManager::drawStrokeMove(DrawingLib::Dot3D *dot, QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex)
{
    if (!dot) {
        qWarning() << "[RenderManager::drawStrokeMove] Null dot detected!";
        return;
    }
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::drawStrokeMove] Null or empty stoke detected!";
        return;
    }
    // Only a stroke that drawStrokeBegin accepted may continue: its index was checked there.
    if (!strokeInProgress || !road.algorithm() || layerIndex < 0 || layerIndex >= drawingSheet->layers->size()) {
        qWarning() << "[RenderManager::drawStrokeMove] No stroke begun on layer" << layerIndex;
        return;
    }
    DrawingLib::Layer *layer = drawingSheet->layers->at(layerIndex).data();
    if (!layer) {
        qWarning() << "[RenderManager::drawStrokeMove] Null layer detected!";
        return;
    }
    drawingSheet->currentLayer = layer;
    layer->setCurrentStroke(stroke.data());
    // Move dots go through the filter. The provisional tail is only previewed, and no readback is
    // asked.
    road.addFiltered(*dot);
    drawKeyDot(stroke.data(), layerIndex, false, false);
}

void RenderManager::drawStrokeEnd(QVector<DrawingLib::Dot3D> remaining, QPointer<DrawingLib::Stroke> stroke,
                                  qint32 layerIndex, bool keyFrame)
{
    // Runs only with a stroke in progress. The filter's leftover dots are added unfiltered, the
    // curve is run to the last sample, and the final draw commits everything and, with keyFrame,
    // reads the layer back. penDown is cleared at the end, also when no stroke was open.
    if (strokeInProgress) {
        DrawingLib::Layer *layer = (layerIndex >= 0 && layerIndex < drawingSheet->layers->size())
            ? drawingSheet->layers->at(layerIndex).data()
            : nullptr;
        if (!layer) {
            qWarning() << "[RenderManager::drawStrokeEnd] Null layer detected!";
            return;
        }
        drawingSheet->currentLayer = layer;
        layer->setCurrentStroke(stroke.data());
        for (const DrawingLib::Dot3D &dot : qAsConst(remaining))
            road.addUnfiltered(dot);
        // The filter's means trail the pen: the curve is run on to the stroke's last sample, where
        // the pen lifted, so the drawn stroke ends there and not short of it.
        if (stroke && stroke->dots.size() > 1)
            road.endAt(*stroke->dots.last());
        if (stroke && !stroke->dots.isEmpty())
            drawKeyDot(stroke.data(), layerIndex, keyFrame, true);
        else
            road.reset();
        strokeInProgress = false;
        liveStroke.clear();
        // During loads the signal waits for the single emit at the end of the load.
        if (!loading)
            emit drawingSettled();
    }
    penDown = false;
}

void RenderManager::drawKeyDot(DrawingLib::Stroke *stroke, qint32 layerIndex, bool readBack, bool final)
{
    DrawingLib::Brush *brush = stroke ? stroke->brush : nullptr;
    if (!brush) {
        qWarning() << "[RenderManager::drawKeyDot] Null brush detected!";
        return;
    }
    // Without an algorithm (no stroke begun) there is nothing to draw.
    if (!road.algorithm())
        return;
    DrawingLib::ComputedVertices computed =
        road.vertices(brush, final, sheetRatio(), stroke->penIn);
    // The previous live preview is dropped on each call, so at most one stands. While drawing, the
    // provisional part only previews; on the final call it is written into the layer like the
    // committed part.
    renderer->dropLivePreviews();
    const LumetraTexture texture = getBrushTexture(brush->kind, brush->getVersion(), false);
    const BrushKindDrawing::Blend blend = BrushKindDrawing::blendOf(brush->kind);
    if (!final)
        renderer->addLivePreview(computed.provisional, computed.provisionalCount, texture);
    else
        renderer->addVertices(false, false, computed.provisional, computed.provisionalCount, layerIndex, texture, 2,
                              GL_FUNC_ADD, GL_FUNC_ADD, blend.srcRGB, blend.dstRGB, blend.srcAlpha, blend.dstAlpha);
    // The committed part is queued last, so any readback request follows the stroke's other
    // vertices.
    renderer->addVertices(false, readBack, computed.committed, computed.committedCount, layerIndex, texture, 2,
                          GL_FUNC_ADD, GL_FUNC_ADD, blend.srcRGB, blend.dstRGB, blend.srcAlpha, blend.dstAlpha);
    changedLayers.insert(layerIndex);
    // Released only after both queue calls have been given the arrays.
    computed.release();
}

void RenderManager::finishDrawingCurrentStroke(bool pushUndo)
{
    // Closes the stroke being drawn on the current layer. With pushUndo its command goes on the
    // stack first, and the keyframe answer from that push decides whether the final draw reads the
    // layer back. Without a current layer nothing closes and penDown stays as it was.
    DrawingLib::Layer *layer = drawingSheet ? drawingSheet->currentLayer : nullptr;
    if (!layer) {
        qWarning() << "[RenderManager::finishDrawingCurrentStroke] Null layer detected";
        return;
    }
    if (strokeInProgress) {
        const int layerIndex = indexOfLayer(layer);
        DrawingLib::Stroke *stroke = layer->getCurrentStroke();
        // Inside the undo stack a push would delete the very command being run.
        if (pushUndo && insideUndoStack) {
            qWarning() << "[RenderManager::finishDrawingCurrentStroke] Stroke ended during undo/redo, no undo command pushed";
            pushUndo = false;
        }
        const bool keyFrame = pushUndo ? pushUndoCommand(stroke) : false;
        drawStrokeEnd(road.flushFilter(), stroke, layerIndex, keyFrame);
    }
    penDown = false;
}

void RenderManager::setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool pushUndo)
{
    if (!layer) {
        qWarning() << "[RenderManager::setSelectedLayer] Selected layer is null";
        return;
    }
    // The renderer's frame lock covers the stroke close and the new selection together.
    QMutexLocker lock(&renderer->getFrameMutex());
    finishDrawingCurrentStroke(pushUndo);
    for (const QPointer<DrawingLib::Layer> &each : qAsConst(*drawingSheet->layers))
        if (each)
            each->selected = false;
    layer->selected = true;
    drawingSheet->currentLayer = layer.data();
    // The renderer's selection follows by index, so the document and render layer lists must stay
    // in the same order.
    renderer->setSelectedRenderViewLayerIndex(indexOfLayer(layer.data()));
}

bool RenderManager::pushUndoCommand(QPointer<DrawingLib::Stroke> stroke)
{
    if (!stroke) {
        qWarning() << "[RenderManager::pushUndoCommand] Null stroke detected";
        return false;
    }
    // The push first drops the undone commands above the index: only a stack full up to its
    // index loses its oldest command, and only then may the keyframes move down.
    if (undoStack->undoLimit() > 0 && undoStack->index() == undoStack->undoLimit() && undoStack->command(0)
        && undoStack->command(0)->id() == AddStrokeCommand::Id)
        undoRedoManager->forgetOldestStroke(static_cast<const AddStrokeCommand *>(undoStack->command(0))->layer);
    // The command is pushed even for a stroke whose layer is gone, but then no keyframe is asked.
    // Otherwise the answer is whether the undo manager wants a keyframe at the stroke's index in
    // its layer.
    QPointer<DrawingLib::Layer> layer = stroke->getLayer();
    undoStack->push(new AddStrokeCommand(stroke.data(), layer, this, nullptr));
    if (!layer)
        return false;
    return undoRedoManager->requestKeyFrame(layer, layer->strokes.indexOf(stroke.data()));
}

void RenderManager::refreshLayerPreview()
{
    qInfo() << "[RenderManager] RefreshLayerPreview...";
    // Indices recorded before the layer count changed may no longer exist; those are dropped
    // without a signal.
    const int documentLayers = drawingSheet->layers->size();
    for (int index : qAsConst(changedLayers))
        if (index >= 0 && index < renderer->getLayerCount() && index < documentLayers)
            emit renderer->layerContentChanged(index);
    changedLayers.clear();
    strokeEndCount = 0;
}

void RenderManager::countStrokeForPreview()
{
    // The count resets only on a refresh, from here or from the rest timer. With strokeEndLimit N,
    // N stroke ends only restart the timer and the next one refreshes at once; with N = 9 that is
    // every tenth stroke.
    if (strokeEndCount >= strokeEndLimit) {
        refreshLayerPreview();
    } else {
        ++strokeEndCount;
        // Between the every-tenth-stroke refreshes, the thumbnails follow once the pen rests.
        previewRestTimer.start();
    }
}

QVector<DrawingLib::Dot3D *> RenderManager::computeStrokeDots(DrawingLib::Stroke *stroke, DrawingLib::Dot3D *dot,
                                                              qint8 phase)
{
    // Dots for one phase of the stroke, sampled by the road with the stroke's own brush and
    // smoothing window.
    if (!stroke || !dot || !stroke->brush) {
        qWarning() << "[RenderManager::computeStrokeDots] Null stroke, dot or brush detected";
        return {};
    }
    return road.sampleDots(stroke->brush, stroke->smoothingWindow, *dot, phase, sheetRatio());
}

// ---------------------------------------------------------------- pen cursor

void RenderManager::updateCursor(QVector3D position, QVector2D angles, bool contact, qreal value)
{
    // Position and angles go to the controls first, and the cursor shape is chosen before checking
    // that a cursor exists. Size is the brush width converted from millimetres to sheet units, 0
    // without a brush. The black passed with the state is replaced by the brush colour when there
    // is a brush.
    if (!sheet)
        return;
    sheet->setPenPosition(position);
    sheet->setPenAngles(angles);
    setGLCursor();
    if (!sheet->hasCursor()) {
        qWarning() << "[RenderManager::updateCursor : cursorPtr is null]";
        return;
    }
    DrawingLib::Brush *brush = currentBrush();
    const double s = brush ? DrawingLib::BrushTools::mmToSheetUnits(brush->getWidth()) : 0.0;
    sheet->setCursorSize(QSizeF(s, s));
    sheet->setCursorState(position, angles, contact, QSizeF(s, s), QColor(Qt::black), value);
    if (brush)
        sheet->setCursorColor(brush->color);
}

void RenderManager::updateCursorSize()
{
    setGLCursor();
    if (!sheet || !sheet->hasCursor())
        return;
    DrawingLib::Brush *brush = currentBrush();
    const double s = brush ? DrawingLib::BrushTools::mmToSheetUnits(brush->getWidth()) : 0.0;
    sheet->setCursorSize(QSizeF(s, s));
}

void RenderManager::setGLCursor()
{
    if (!sheet)
        return;
    // The shape comes from the current kind's cursor rule; a rule that does not change the cursor
    // keeps the one in place. The pen-in shape needs the pen in and, when the rule asks, the
    // user's show-3D-pen setting.
    const BrushKindDrawing *drawing = BrushKindDrawing::of(brushID);
    if (!drawing) {
        qWarning() << "[RenderManager::setGLCursor() : Unknown current brush]";
        return;
    }
    const BrushKindDrawing::CursorRule &rule = drawing->cursor;
    if (!rule.changesCursor)
        return;
    const bool penInCursor = sheet->isPenIn() && (!rule.penInNeedsShow3DPen || UserInfo::getShow3DPen());
    sheet->selectCursor(penInCursor ? rule.penIn : rule.otherwise);
}

void RenderManager::showCursor()
{
    if (sheet)
        sheet->setCursorVisible(true);
}

void RenderManager::hideCursor()
{
    if (sheet)
        sheet->setCursorVisible(false);
}

// ---------------------------------------------------------------- document operations

void RenderManager::markModified()
{
    // Sets the flag and moves the revision; a redraw in drawStrokeBegin sets only the flag.
    modified = true;
    ++revision;
}

void RenderManager::newPage()
{
    qInfo() << "[Drawing] Creating new page...";
    if (loading) {
        qWarning() << "[RenderManager::newPage] Drawing sheet is reloading, no new page";
        return;
    }
    // The order matters: the open stroke is pushed, then the render layers and all undo history go
    // before the document they refer to is deleted.
    finishDrawingCurrentStroke(true);
    renderer->clear();
    undoStack->clear();
    undoRedoManager->clear();
    changedLayers.clear();
    DrawingLib::Brush *brush = currentBrush();
    // The colour is copied out first, because the brush is reached through the document about to
    // be deleted.
    QColor colour = brush ? brush->color : QColor(Qt::black);
    delete drawingSheet;
    drawingSheet = new DrawingLib::DrawingSheet();
    drawingSheet->orientation = qint8(renderer->getOrientation());
    // The new document gets the same brush kind and colour, and one render layer is requested for
    // it.
    setBrush(brushID, 1);
    setBrushColor(&colour);
    renderer->requestAddRenderViewLayer();
    qInfo() << "[Drawing] New page created";
}

void RenderManager::newLayer(QString name)
{
    qInfo() << "[Layer] Creating new layer...";
    if (loading) {
        qWarning() << "[RenderManager::newLayer] Drawing sheet is reloading, no new layer";
        return;
    }
    finishDrawingCurrentStroke(true);
    // The document's layer and the renderer's are added together, so the two lists keep the same
    // length.
    drawingSheet->newLayer(true, name);
    renderer->requestAddRenderViewLayer();
    markModified();
    qInfo() << "[Layer] New layer created";
}

void RenderManager::removeLayer(QPointer<DrawingLib::Layer> layer)
{
    const int count = drawingSheet->layers->size();
    qDebug("[Layer] Removing layer: layer count(%d)", count);
    const int index = indexOfLayer(layer.data());
    // A document always keeps one layer, and only a listed layer can be removed.
    if (!layer || index < 0 || count < 2 || loading) {
        qWarning() << "[RenderManager::removeLayer] Layer not removed: unknown, last or document reloading";
        return;
    }
    updateContainerGL();
    // Removing the current layer first selects another, which closes and pushes its open stroke
    // while the layer still exists.
    if (layer.data() == drawingSheet->currentLayer) {
        for (const QPointer<DrawingLib::Layer> &other : qAsConst(*drawingSheet->layers)) {
            if (other && other != layer) {
                setSelectedLayer(other, true);
                break;
            }
        }
    }
    renderer->removeLayer(index);
    undoRedoManager->removeLayer(layer);
    // If current is null or no longer listed after the removal, the first remaining layer becomes
    // current.
    DrawingLib::Layer *current = drawingSheet->currentLayer;
    drawingSheet->layers->removeAt(index);
    delete layer.data();
    if (current == nullptr || indexOfLayer(current) < 0)
        drawingSheet->currentLayer = drawingSheet->layers->isEmpty() ? nullptr : drawingSheet->layers->first().data();
    // Indices above the removed layer moved down by one.
    QSet<int> moved;
    // Example: removing index 1 from changed {0, 1, 3} leaves {0, 2}.
    for (int changed : qAsConst(changedLayers))
        if (changed != index)
            moved.insert(changed > index ? changed - 1 : changed);
    changedLayers = moved;
    renderer->setSelectedRenderViewLayerIndex(indexOfLayer(drawingSheet->currentLayer));
    markModified();
    qDebug("[Layer] Layer removed: layer count(%d)", int(drawingSheet->layers->size()));
}

bool RenderManager::moveLayers(const QMap<qint32, qint32> &moveToIndex)
{
    if (loading) {
        qWarning() << "[RenderManager::moveLayers] Drawing sheet is reloading, layers not moved";
        return false;
    }
    if (!reorderLayers(drawingSheet, renderer, moveToIndex))
        return false;
    // Only an order that actually moves a layer marks the document; the identity order changes
    // nothing.
    for (auto it = moveToIndex.cbegin(); it != moveToIndex.cend(); ++it) {
        if (it.key() != it.value()) {
            markModified();
            break;
        }
    }
    return true;
}

bool RenderManager::reorderLayers(DrawingLib::DrawingSheet *sheet, AbstractRenderer *renderer,
                                  const QMap<qint32, qint32> &moveToIndex)
{
    if (!sheet)
        return false;
    // moveToIndex maps each new position to the layer's old one. It must hold exactly the keys
    // 0..n-1, with distinct old positions in range; a missing key reads as -1 and fails. A
    // renderer with a different layer count is also refused, before anything changes.
    const int n = sheet->layers->size();
    QSet<qint32> seen;
    bool permutation = moveToIndex.size() == n;
    for (int i = 0; permutation && i < n; ++i) {
        const qint32 from = moveToIndex.value(i, -1);
        permutation = from >= 0 && from < n && !seen.contains(from);
        seen.insert(from);
    }
    if (!permutation || (renderer && renderer->getLayerCount() != n)) {
        qCritical() << "[RenderManager::moveLayers] Layer order refused: it does not match the sheet's" << n
                    << "layers";
        return false;
    }

    QList<QPointer<DrawingLib::Layer>> reordered;
    // New position i takes the layer from old position moveToIndex[i].
    for (int i = 0; i < n; ++i)
        reordered.append(sheet->layers->at(moveToIndex.value(i)));
    *sheet->layers = reordered;

    if (renderer) {
        // The renderer's list is reordered through its own swaps, entry by entry.
        QVector<QPointer<RenderViewLayer>> target;
        const QVector<QPointer<RenderViewLayer>> old = renderer->getLayers();
        for (int i = 0; i < n; ++i)
            target.append(old.at(moveToIndex.value(i)));
        // Each step finds the entry wanted at i among positions i onward and moves it there; the
        // list is re-read because each move changes it. Example: [A, B, C] to [C, A, B] takes
        // moveLayer(0, 2), giving [C, B, A], then moveLayer(1, 2), giving [C, A, B].
        for (int i = 0; i < n; ++i) {
            const QVector<QPointer<RenderViewLayer>> &now = renderer->getLayers();
            int j = i;
            while (j < n && now.at(j) != target.at(i))
                ++j;
            if (j < n && j != i)
                renderer->moveLayer(i, j);
        }
    }
    return true;
}

void RenderManager::setLayerName(QPointer<DrawingLib::Layer> layer, QString name)
{
    // An unchanged name neither assigns nor marks the document.
    if (!layer || layer->name == name)
        return;
    layer->name = name;
    markModified();
}

void RenderManager::setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible)
{
    if (!layer)
        return;
    // Only a real change marks the document, but the renderer and the signal are updated on every
    // call.
    if (layer->visible != visible)
        markModified();
    layer->visible = visible;
    if (visible)
        renderer->showLayer(indexOfLayer(layer.data()));
    else
        renderer->hideLayer(indexOfLayer(layer.data()));
    emit layerVisibilityChanged();
}

void RenderManager::setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity)
{
    if (!layer)
        return;
    // As with visibility: marked only on a change, but applied and signalled every time.
    if (layer->opacity != opacity)
        markModified();
    layer->opacity = opacity;
    renderer->changeLayerAlpha(indexOfLayer(layer.data()), opacity);
    emit layerOpacityChanged();
}

void RenderManager::setSheetOrientation(qint8 orientation)
{
    if (drawingSheet->orientation == orientation)
        return;
    // Replacing an orientation that is neither horizontal nor vertical is a first setting, not a
    // change.
    if (drawingSheet->orientation == Qt::Horizontal || drawingSheet->orientation == Qt::Vertical)
        markModified();
    drawingSheet->orientation = orientation;
}

void RenderManager::setPaper(LumetraTexture paper)
{
    qInfo("[Paper] Setting new paper: %d", int(paper));
    storePaper(paper);
    emit onPaperChanged(paper);
}

void RenderManager::catchNewPaperSelected(LumetraTexture paper)
{
    // Stores the paper as setPaper does, but emits no onPaperChanged.
    storePaper(paper);
}

void RenderManager::storePaper(LumetraTexture paper)
{
    // A sheet made without a paper (0, no texture) takes its first one without being changed:
    // the papers list gives the first sheet its paper when the window is built.
    if (drawingSheet->paper != qint32(paper) && drawingSheet->paper != 0)
        markModified();
    drawingSheet->paper = paper;
    renderer->setPaper(paper);
}

LumetraTexture RenderManager::getPaper() const
{
    return renderer->getPaper();
}

void RenderManager::lockDrawingSheet()
{
    // Undo is disabled before the stroke is closed; the close still pushes its command, since only
    // insideUndoStack stops a push.
    drawingSheet->setAccess(0);
    setUndoRedoEnabled(false);
    finishDrawingCurrentStroke(true);
    if (sheet)
        sheet->setCursorVisible(false);
}

void RenderManager::unLockDrawingSheet()
{
    drawingSheet->setAccess(1);
    setUndoRedoEnabled(true);
    if (!sheet)
        return;
    // With a pen present the cursor is shown again; without one, mouse drawing, when enabled,
    // takes the pen out.
    if (renderer->isPenPresent())
        sheet->setCursorVisible(true);
    else if (UserInfo::getEnableMouseDraw())
        sheet->setPenIn(false);
}

void RenderManager::reloadStroke(QPointer<DrawingLib::Stroke> stroke, qint32 layerIndex, bool pushUndo)
{
    // Replays a stored stroke through drawStrokeBegin, drawStrokeMove for each later dot, and
    // drawStrokeEnd. brushID follows the stroke's brush, so after a load it is the kind of the
    // last pen stroke replayed.
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::reloadStroke] Null or empty stoke detected!";
        return;
    }
    if (stroke->brush)
        brushID = stroke->brush->kind;
    drawStrokeBegin(stroke->dots.first(), stroke, layerIndex);
    if (!strokeInProgress)
        return; // refused with its warning: nothing to continue
    // The stroke is rechecked at each step, since its QPointer goes null if it is deleted
    // meanwhile.
    for (int i = 1; stroke && i < stroke->dots.size(); ++i)
        drawStrokeMove(stroke->dots.at(i), stroke, layerIndex);
    const bool keyFrame = pushUndo ? pushUndoCommand(stroke) : false;
    drawStrokeEnd(road.flushFilter(), stroke, layerIndex, keyFrame);
}

void RenderManager::reloadImage(QPointer<DrawingLib::Layer> layer, QPointer<DrawingLib::Stroke> stroke, bool pushUndo)
{
    qInfo() << "[DrawingSheet] Reloading image...";
    if (!layer) {
        qWarning() << "[RenderManager::reloadImage] Null layer detected!";
        return;
    }
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::reloadImage] Null or empty stoke detected!";
        return;
    }
    auto *imageBrush = dynamic_cast<DrawingLib::ImageBrush *>(stroke->brush);
    if (!imageBrush) {
        qWarning() << "[RenderManager::reloadImage] Null image detected!";
        return;
    }
    // An open stroke is closed first, since the picture's draw does not go through road.
    finishDrawingCurrentStroke(true);
    DrawingLib::ComputedVertices computed;
    // The picture's vertices come from the image brush and its dots; only the committed part is
    // drawn.
    imageBrush->prepareVertices(stroke->dots, QVector<int>(), &computed, false);
    const bool keyFrame = pushUndo ? pushUndoCommand(stroke) : false;
    const int index = indexOfLayer(layer.data());
    queueImageDraw(imageBrush, computed, index, keyFrame);
    computed.release();
    updateContainerGL();
    qInfo() << "[DrawingSheet] Image successfully reloaded";
}

void RenderManager::queueImageDraw(DrawingLib::ImageBrush *imageBrush, const DrawingLib::ComputedVertices &computed,
                                   int layerIndex, bool keyFrame)
{
    auto *request = new DrawImageRequest(renderer, imageBrush);
    // Only a refused request is deleted here. The blend matches DefaultRenderRequest's defaults:
    // source alpha over one minus source alpha for colour, one over one minus source alpha for
    // alpha.
    if (!renderer->addRenderRequest(request, false, keyFrame, computed.committed, computed.committedCount, layerIndex,
                                    LumetraTexture(19), 4, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA))
        delete request;
    changedLayers.insert(layerIndex);
}

bool RenderManager::fitsPictureBudget(const QImage &image) const
{
    // The reader refuses a drawing whose pictures exceed the pixel budget together: a picture
    // that would take the drawing past it is not imported, so no saved drawing is unreadable.
    qint64 pixels = qint64(image.width()) * image.height();
    // Example: an 800 x 600 picture on a drawing holding one 1000 x 1000 picture totals 1,480,000
    // pixels.
    for (DrawingLib::Brush *b : qAsConst(*drawingSheet->brushes)) {
        if (const auto *picture = dynamic_cast<const DrawingLib::ImageBrush *>(b))
            pixels += qint64(picture->imageWidth) * picture->imageHeight;
    }
    return pixels <= DrawingLib::PictureBudget::DrawingPixels;
}

bool RenderManager::importImage(QPointer<DrawingLib::Layer> layer, QImage *image, QPolygonF polygon)
{
    qInfo() << "[ImportImage] Starting import...";
    // Takes the image: early returns delete it through owned, and after a successful store
    // owned.reset() deletes it.
    QScopedPointer<QImage> owned(image);
    if (!layer || !image || image->isNull() || indexOfLayer(layer.data()) < 0) {
        qWarning() << "[RenderManager::importImage] No image or no layer to import onto";
        return false;
    }
    if (!fitsPictureBudget(*image)) {
        qWarning() << "[RenderManager::importImage] Picture not imported: the drawing's pictures would exceed"
                   << DrawingLib::PictureBudget::DrawingPixels << "pixels together";
        return false;
    }
    finishDrawingCurrentStroke(true);
    markModified();
    // newBrush makes the image brush current, so the previous kind and version are saved for
    // restoring on both the failure and the success path.
    DrawingLib::Brush *previous = currentBrush();
    const BrushID savedKind = previous ? previous->kind : brushID;
    const qint16 savedVersion = previous ? previous->getVersion() : 1;
    drawingSheet->newBrush(BrushID::Image, nullptr, nullptr);
    auto *imageBrush = dynamic_cast<DrawingLib::ImageBrush *>(currentBrush());
    if (!imageBrush || !imageBrush->storeImage(*image)) {
        qWarning() << "[RenderManager::importImage] : imageBrush = dynamic_cast<DrawingLib::ImageBrush*>, null image";
        setBrush(savedKind, savedVersion);
        return false;
    }
    imageBrush->polygon = polygon;
    imageBrush->textureOrientation = renderer->getOrientation();
    owned.reset();

    auto *stroke = new DrawingLib::Stroke(layer, imageBrush, false);
    layer->addStroke(stroke);
    // A picture stroke holds one dot at the origin; where the picture lands comes from the brush's
    // polygon.
    stroke->addDot(0, 0, 0, 0, 0, 0, -1);
    // The undo command is pushed before the draw, so its keyframe answer can ask the draw for a
    // readback.
    const bool keyFrame = pushUndoCommand(stroke);
    DrawingLib::ComputedVertices computed;
    imageBrush->prepareVertices(stroke->dots, QVector<int>(), &computed, false);
    const int index = indexOfLayer(layer.data());
    queueImageDraw(imageBrush, computed, index, keyFrame);
    computed.release();
    updateContainerGL();
    setBrush(savedKind, savedVersion);
    qInfo() << "[ImportImage] New image imported";
    return true;
}

void RenderManager::reloadDrawingSheet(bool pushUndo, bool showWaiting, bool showProgress)
{
    if (loading) {
        qWarning() << "[RenderManager::reloadDrawingSheet] Drawingsheet is already reloading!";
        return;
    }
    // loading blocks samples, page and layer edits and nested loads until the end; the sample
    // notice is re-armed for this reload.
    loading = true;
    loadingSampleReported = false;
    qInfo() << "[DrawingSheet] Reloading sheet...";
    WaitingWindow *waiting = nullptr;
    if (showWaiting) {
        waiting = new WaitingWindow(tr_(57), mainWindow);
        waiting->show();
        if (qApp)
            qApp->setProperty("LoadingInProgress", true);
    }
    finishDrawingCurrentStroke(pushUndo);
    road.reset();
    // Each render layer is cleared and the paper set again before the strokes are replayed layer
    // by layer.
    for (int i = 0; i < drawingSheet->layers->size(); ++i)
        renderer->addClearLayerRequest(i);
    setPaper(LumetraTexture(drawingSheet->paper));

    // Events run between strokes: the document is re-checked after each pump.
    DrawingLib::DrawingSheet *const document = drawingSheet;
    const int layerCount = document->layers->size();
    for (int i = 0; i < layerCount && drawingSheet == document && i < document->layers->size(); ++i) {
        QPointer<DrawingLib::Layer> layer = document->layers->at(i);
        if (!layer) {
            qWarning() << "[RenderManager::reloadDrawingSheet] Null layer detected";
            continue;
        }
        // Selecting the layer closes any open stroke, with or without undo as the caller asked.
        setSelectedLayer(layer, pushUndo);
        if (showProgress)
            if (AppServices *services = AppServices::instance())
                services->updateSplashScreenProgress(tr_(54) + QString::number(i + 1) + "/" + QString::number(layerCount),
                                                     0, layer->strokes.size());
        for (int j = 0; layer && j < layer->strokes.size() && drawingSheet == document; ++j) {
            QPointer<DrawingLib::Stroke> stroke = layer->strokes.at(j);
            if (!stroke) {
                qWarning() << "[RenderManager::reloadDrawingSheet] Null stroke detected";
                continue;
            }
            if (!stroke->brush) {
                qWarning() << "[RenderManager::reloadDrawingSheet] Null brush detected";
                continue;
            }
            // Pictures and pen strokes take different replay paths; both push undo commands only
            // with pushUndo.
            if (stroke->brush->kind == BrushID::Image)
                reloadImage(layer, stroke, pushUndo);
            else
                reloadStroke(stroke, i, pushUndo);
            if (showProgress)
                if (AppServices *services = AppServices::instance())
                    services->incrementSplashScreenProgress();
            // User input is held back while the pump keeps the window and the renderer running
            // between strokes.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (drawingSheet != document)
        qWarning() << "[RenderManager::reloadDrawingSheet] Document replaced during the reload, reload stopped";
    // The layer lists rebuild with fresh thumbnails; without a layers panel the renderer is asked
    // for a frame-done report instead.
    if (layersListManager)
        layersListManager->rebuildAllLayerList(true);
    else
        renderer->requestFrameDoneReport();
    if (waiting) {
        waiting->deleteLater();
        if (qApp)
            qApp->setProperty("LoadingInProgress", false);
    }
    loading = false;
    qInfo() << "[DrawingSheet] Sheet reloaded";
    emit drawingSettled();
}

void RenderManager::loadDrawingSheet()
{
    if (loading) {
        qWarning() << "[RenderManager::loadDrawingSheet] Drawingsheet is already loading!";
        return;
    }
    // Unlike reloadDrawingSheet, this does no layer clearing, no event pump and no waiting window.
    // In each layer only the last stroke pushes an undo command, with the keyframe forced, so each
    // layer's last stroke asks for a keyframe.
    loading = true;
    road.reset();
    setPaper(LumetraTexture(drawingSheet->paper));
    for (int i = 0; i < drawingSheet->layers->size(); ++i) {
        QPointer<DrawingLib::Layer> layer = drawingSheet->layers->at(i);
        if (!layer) {
            qWarning() << "[RenderManager::loadDrawingSheet] Null layer detected";
            continue;
        }
        setSelectedLayer(layer, true);
        for (int j = 0; layer && j < layer->strokes.size(); ++j) {
            QPointer<DrawingLib::Stroke> stroke = layer->strokes.at(j);
            if (!stroke) {
                qWarning() << "[RenderManager::loadDrawingSheet] Null stroke detected";
                continue;
            }
            if (!stroke->brush) {
                qWarning() << "[RenderManager::loadDrawingSheet] Null brush detected";
                continue;
            }
            // Example: a layer of 4 strokes replays strokes 0 to 2 without undo and forces a
            // keyframe for stroke 3.
            const bool last = j == layer->strokes.size() - 1;
            if (last)
                undoRedoManager->setForceKeyFrame(true);
            if (stroke->brush->kind == BrushID::Image)
                reloadImage(layer, stroke, last);
            else
                reloadStroke(stroke, i, last);
        }
    }
    if (layersListManager)
        layersListManager->rebuildAllLayerList(true);
    // The keyframes stay: they are what a later undo on each layer starts from.
    undoStack->clear();
    loading = false;
    emit drawingSettled();
}

// ---------------------------------------------------------------- brush settings

void RenderManager::setBrush(BrushID kind, qint16)
{
    finishDrawingCurrentStroke(true);
    brushID = kind;
    drawingSheet->newBrush(kind, nullptr, nullptr);
}

void RenderManager::setBrushWidthPercent(int percent)
{
    finishDrawingCurrentStroke(true);
    DrawingLib::Brush *brush = currentBrush();
    if (!brush)
        return;
    // Linear between the brush's limits: with min 0.5, max 2.5 and 50 %, the width is 1.5.
    qreal width = brush->getMinWidth() + percent / 100.0 * (brush->getMaxWidth() - brush->getMinWidth());
    drawingSheet->newBrush(brushID, nullptr, &width);
    updateCursorSize();
}

void RenderManager::setBrushWidth(qreal width)
{
    finishDrawingCurrentStroke(true);
    drawingSheet->newBrush(brushID, nullptr, &width);
    updateCursorSize();
}

void RenderManager::setBrushColor(QColor *colour)
{
    finishDrawingCurrentStroke(true);
    DrawingLib::Brush *brush = currentBrush();
    // The current width is carried to the new brush; without a current brush no width is passed.
    qreal width = brush ? brush->getWidth() : 0.0;
    drawingSheet->newBrush(brushID, colour, brush ? &width : nullptr);
}

void RenderManager::setBrushOpacity(const qreal &percent)
{
    DrawingLib::Brush *brush = currentBrush();
    QColor colour = brush ? brush->color : QColor(Qt::black);
    // The percent becomes an alpha clamped to 0..1, so 150 gives 1 and -20 gives 0; the colour
    // keeps its RGB.
    colour.setAlphaF(qBound(0.0, percent / 100.0, 1.0));
    setBrushColor(&colour);
}

void RenderManager::setSmoothingLevel(int level)
{
    // Levels 0, 1 and 2 choose filter windows of 1, 3 and 5 samples; other levels are ignored.
    // getSmoothingLevel maps back, reading any other size as 0.
    static const int sizes[] = {1, 3, 5};
    if (level < 0 || level > 2)
        return;
    road.filter().setWindowSize(sizes[level]);
}

void RenderManager::setPencilHardness(DrawingLib::PencilHardness grade)
{
    // The same grade closes no stroke and rebuilds no brush.
    if (grade == DrawingLib::Pencil_v1::currentHardness)
        return;
    finishDrawingCurrentStroke(true);
    drawingSheet->newPencilHardness(grade);
}

void RenderManager::setEraserHardness(qint16 hardness)
{
    finishDrawingCurrentStroke(true);
    drawingSheet->newEraserHardness(hardness);
}

void RenderManager::setBrushRateSensitivity(DrawingLib::RateSensitivity value)
{
    finishDrawingCurrentStroke(true);
    drawingSheet->newBrushRateSensitivity(brushID, value);
}

void RenderManager::resetBrush()
{
    finishDrawingCurrentStroke(true);
    drawingSheet->resetBrush(brushID);
}

double RenderManager::getBrushMinWidth() const
{
    DrawingLib::Brush *brush = currentBrush();
    return brush ? brush->getMinWidth() : 0.0;
}

double RenderManager::getBrushMaxWidth() const
{
    DrawingLib::Brush *brush = currentBrush();
    return brush ? brush->getMaxWidth() : 0.0;
}

double RenderManager::getBrushWidth() const
{
    DrawingLib::Brush *brush = currentBrush();
    return brush ? brush->getWidth() : 0.0;
}

int RenderManager::getBrushWidthPercent() const
{
    DrawingLib::Brush *brush = currentBrush();
    if (!brush)
        return 0;
    // The inverse of setBrushWidthPercent, rounded: width 1.5 in 0.5..2.5 reads 50. An empty range
    // reads 0 rather than dividing by it.
    const double range = brush->getMaxWidth() - brush->getMinWidth();
    if (range <= 0)
        return 0;
    return qRound((brush->getWidth() - brush->getMinWidth()) / range * 100.0);
}

int RenderManager::getBrushOpacityPercent() const
{
    DrawingLib::Brush *brush = currentBrush();
    return brush ? qRound(brush->color.alphaF() * 100.0) : 0;
}

QColor RenderManager::getBrushColor() const
{
    DrawingLib::Brush *brush = currentBrush();
    return brush ? brush->color : QColor();
}

int RenderManager::getSmoothingLevel() const
{
    switch (road.filter().getWindowSize()) {
    case 3: return 1;
    case 5: return 2;
    default: return 0;
    }
}

DrawingLib::PencilHardness RenderManager::getPencilHardness() const
{
    return DrawingLib::Pencil_v1::currentHardness;
}

qint16 RenderManager::getEraserHardness() const
{
    return DrawingLib::Eraser_v2::currentHardness;
}

DrawingLib::RateSensitivity RenderManager::getBrushRateSensitivity() const
{
    const BrushKindDrawing *drawing = BrushKindDrawing::of(brushID);
    // -1 for a kind with no drawing entry.
    return drawing ? drawing->rateSensitivity() : DrawingLib::RateSensitivity(-1);
}

// ---------------------------------------------------------------- textures and tiles

LumetraTexture RenderManager::getBrushTexture(BrushID kind, qint16 version, bool tilted)
{
    const BrushKindDrawing *drawing = BrushKindDrawing::of(kind);
    // A kind without a drawing entry or texture function falls back to the ballpoint texture of
    // that version.
    if (drawing && drawing->texture)
        return drawing->texture(version, tilted);
    qWarning() << "Bad Brush ID";
    return getBallPointTexture(version);
}

LumetraTexture RenderManager::getEraserTexture(qint16 version)
{
    return BrushKindDrawing::eraserTexture(version);
}

LumetraTexture RenderManager::getFeltTexture(qint16 version)
{
    return BrushKindDrawing::feltTexture(version);
}

LumetraTexture RenderManager::getMarkerTexture(qint16 version)
{
    return BrushKindDrawing::markerTexture(version);
}

LumetraTexture RenderManager::getBallPointTexture(qint16 version)
{
    return BrushKindDrawing::ballpointTexture(version);
}

LumetraTexture RenderManager::getPencilTexture(qint16 version, bool tilted)
{
    return BrushKindDrawing::pencilTexture(version, tilted);
}

LumetraTexture RenderManager::getChalkTexture(qint16 version)
{
    return BrushKindDrawing::chalkTexture(version);
}

LumetraTexture RenderManager::getAirbrushTexture(qint16 version)
{
    return BrushKindDrawing::airbrushTexture(version);
}

void RenderManager::setDefaultBrushHardness(QPointer<DrawingLib::Stroke> stroke)
{
    if (!stroke || !stroke->brush)
        return;
    // Copies a pencil's (version 1) or eraser's (versions 1 and 2) hardness into the global
    // current hardness for that version; other kinds are left alone.
    DrawingLib::Brush *brush = stroke->brush;
    const qint16 version = brush->getVersion();
    if (brush->kind == BrushID::Pencil) {
        auto *pencil = dynamic_cast<DrawingLib::Pencil *>(brush);
        if (version == 1 && pencil)
            DrawingLib::Pencil_v1::currentHardness = pencil->getHardness();
        else
            qWarning() << "[RenderManager::loadSpecificTextures] Unknown version for pencil: " << version;
    } else if (brush->kind == BrushID::Eraser) {
        auto *eraser = dynamic_cast<DrawingLib::Eraser *>(brush);
        if (version == 1 && eraser)
            DrawingLib::Eraser_v1::currentHardness = eraser->getHardness();
        else if (version == 2 && eraser)
            DrawingLib::Eraser_v2::currentHardness = eraser->getHardness();
        else
            qWarning() << "[RenderManager::loadSpecificTextures] Unknown version for eraser: " << version;
    }
}

qint16 RenderManager::getTextureIndex(DrawingLib::Stroke *stroke, qint16 row)
{
    return road.sequenceTile(stroke ? stroke->brush : nullptr, row);
}

qreal RenderManager::getBrushOpacity(BrushID kind)
{
    const BrushKindDrawing *drawing = BrushKindDrawing::of(kind);
    // 0, with a warning, for an unknown kind.
    if (drawing && drawing->opacity)
        return drawing->opacity();
    qWarning() << "Bad Brush ID";
    return 0;
}

QImage RenderManager::imageFromTexture(LumetraTexture texture)
{
    static const QHash<int, const char *> paths = {
        {1, ":/Textures/Brushes/texture_airbrush"},        {2, ":/Textures/Brushes/texture_ballpoint_pen"},
        {3, ":/Textures/Brushes/texture_marker"},          {4, ":/Textures/Brushes/texture_eraser_soft"},
        {6, ":/Textures/Brushes/texture_eraser_hard"},     {7, ":/Textures/Brushes/texture_felt"},
        {8, ":/Textures/Brushes/texture_chalk"},           {9, ":/Textures/Brushes/texture_pencil_2H"},
        {10, ":/Textures/Brushes/texture_pencil_tilted_2H"}, {11, ":/Textures/Brushes/texture_pencil_4B"},
        {12, ":/Textures/Brushes/texture_pencil_tilted_4B"}, {13, ":/Textures/Brushes/texture_pencil_4H"},
        {14, ":/Textures/Brushes/texture_pencil_tilted_4H"}, {15, ":/Textures/Brushes/texture_pencil_6B"},
        {16, ":/Textures/Brushes/texture_pencil_tilted_6B"}, {17, ":/Textures/Brushes/texture_pencil_HB"},
        {18, ":/Textures/Brushes/texture_pencil_tilted_HB"}, {27, ":/Textures/Papers/texture_blank"},
        {28, ":/Textures/Papers/texture_pink"},            {29, ":/Textures/Papers/texture_dark"},
        {30, ":/Textures/Papers/texture_line_white"},      {31, ":/Textures/Papers/texture_line_square"},
        {32, ":/Textures/Papers/texture_line_sepia"},      {33, ":/Textures/Papers/texture_rice_grey"},
        {34, ":/Textures/Papers/texture_rice_sepia"},      {35, ":/Textures/Papers/texture_rice_dark"},
    };
    // Texture 26 is not read from resources: it is a transparent square of the renderer's layer
    // texture side, null if that side is not positive.
    if (texture == LumetraTexture(26)) {
        const int side = renderer->getLayerTextureSize().width();
        if (side <= 0)
            return QImage();
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
    const char *path = paths.value(int(texture), nullptr);
    // Ids outside the table give a null image.
    if (!path) {
        qWarning() << "[RenderManager::imageFromTexture] Unknown texture: " << int(texture);
        return QImage();
    }
    return QImage(QString::fromLatin1(path));
}

// ---------------------------------------------------------------- undo and redo

void RenderManager::triggerUndo()
{
    // The open stroke is pushed first, so undo removes that stroke rather than the one before it.
    finishDrawingCurrentStroke(true);
    undoStack->undo();
}

void RenderManager::triggerRedo()
{
    finishDrawingCurrentStroke(true);
    undoStack->redo();
}

void RenderManager::restoreSelectionAfterUndoRedo(const char *who)
{
    // Rebuilds the current brush from its kind, then selects the document layer at the index of
    // the first selected render layer; render layer 2 selected selects document layer 2. With no
    // selected render layer, or an index past the document's layers, it only logs.
    if (DrawingLib::Brush *brush = currentBrush())
        setBrush(brush->kind, 1);
    const QVector<QPointer<RenderViewLayer>> &renderLayers = renderer->getLayers();
    int i = 0;
    while (i < renderLayers.size() && !(renderLayers.at(i) && renderLayers.at(i)->isSelected()))
        ++i;
    const int count = drawingSheet->layers->size();
    if (i < count) {
        QPointer<DrawingLib::Layer> layer = drawingSheet->layers->at(i);
        setSelectedLayer(layer, true);
        if (layersListManager && layer)
            layersListManager->updateLayerSelection(layer);
    } else {
        qWarning().nospace() << "[RenderManager::" << who << "] Bad index on the list: " << i << "/" << count;
    }
    countStrokeForPreview();
}

void RenderManager::undo(DrawingLib::Stroke *stroke, QPointer<DrawingLib::Layer> layer)
{
    qInfo() << "[Undo/Redo] Starting undo...";
    if (!layer) {
        qWarning() << "[RenderManager::undo] Null layer detected!";
        return;
    }
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::undo] Null or empty stroke detected! Length: " << (stroke ? stroke->dots.size() : 0);
        return;
    }
    // Set for the whole step, so finishDrawingCurrentStroke closes the stroke without pushing.
    insideUndoStack = true;
    finishDrawingCurrentStroke(true);
    // The stroke leaves the layer but is not deleted here, so redo can append it again.
    layer->strokes.removeOne(stroke);
    // If it was the layer's current stroke, the last remaining stroke, or null, becomes current.
    if (layer->currentStroke == stroke)
        layer->setCurrentStroke(layer->strokes.isEmpty() ? nullptr : layer->strokes.last());
    undoRedoManager->undoStroke(layer);
    noteLayerChanged(indexOfLayer(layer.data()));
    restoreSelectionAfterUndoRedo("undo");
    insideUndoStack = false;
    markModified();
    emit undoRedoDone();
    qInfo() << "[Undo/Redo] Undo done";
}

void RenderManager::redo(DrawingLib::Stroke *stroke, QPointer<DrawingLib::Layer> layer)
{
    qInfo() << "[Undo/Redo] Starting redo...";
    if (!layer) {
        qWarning() << "[RenderManager::redo] Null layer detected!";
        return;
    }
    if (!stroke || stroke->dots.isEmpty()) {
        qWarning() << "[RenderManager::redo] Null or empty stroke detected! Length: " << (stroke ? stroke->dots.size() : 0);
        return;
    }
    insideUndoStack = true;
    finishDrawingCurrentStroke(true);
    // The stroke goes back on the end of the layer and its count is raised by one. It is redrawn
    // with no undo push, since the stack already holds its command.
    layer->strokes.append(stroke);
    undoRedoManager->updateLayerStrokeCount(layer, 1);
    if (stroke->brush && stroke->brush->kind == BrushID::Image)
        reloadImage(layer, stroke, false);
    else
        reloadStroke(stroke, indexOfLayer(layer.data()), false);
    restoreSelectionAfterUndoRedo("redo");
    insideUndoStack = false;
    markModified();
    emit undoRedoDone();
    qInfo() << "[Undo/Redo] Redo done";
}

void RenderManager::clearUndoStack()
{
    undoStack->clear();
    undoRedoManager->clear();
}

void RenderManager::setUndoRedoEnabled(bool enabled)
{
    undoAction->setEnabled(enabled);
    redoAction->setEnabled(enabled);
}

void RenderManager::openUndoView()
{
    // Built once; the title connections are made only then, so repeated opens add no duplicates.
    if (!undoView) {
        undoView = new QUndoView(undoStack, nullptr);
        undoView->setWindowTitle(QStringLiteral("Command List"));
        undoView->setAttribute(Qt::WA_QuitOnClose, false);
        connect(undoStack, &QUndoStack::undoTextChanged, this, &RenderManager::catchUndoRedoTextChanged);
        connect(undoStack, &QUndoStack::redoTextChanged, this, &RenderManager::catchUndoRedoTextChanged);
    }
    undoView->show();
}

UndoRedoGraph *RenderManager::getUndoGraph() const
{
    return undoGraph;
}

void RenderManager::openUndoGraph()
{
    // Each call builds a new graph connected to the stack's text signals.
    undoGraph = new UndoRedoGraph(this, nullptr);
    undoGraph->setAttribute(Qt::WA_QuitOnClose, false);
    connect(undoStack, &QUndoStack::undoTextChanged, undoGraph, &UndoRedoGraph::updateGraphic);
    connect(undoStack, &QUndoStack::redoTextChanged, undoGraph, &UndoRedoGraph::updateGraphic);
}

void RenderManager::catchUndoRedoTextChanged(QString)
{
    if (!undoView)
        return;
    // The title shows the command count against the undo limit, e.g. "Command 12 on 50".
    undoView->setWindowTitle(QStringLiteral("Command %1 on %2").arg(undoStack->count()).arg(undoStack->undoLimit()));
}

void RenderManager::showUndoRedoGraphic()
{
}

void RenderManager::closeUndoRedoGraphic()
{
}

void RenderManager::catchTo3D()
{
    // Undo and redo stay off in 3D mode and the overlays are hidden; catchTo2D turns both back on.
    setUndoRedoEnabled(false);
    if (sheet) {
        sheet->setShowOverlays(false);
        sheet->to3DMode();
    }
}

void RenderManager::catchTo2D()
{
    setUndoRedoEnabled(true);
    if (sheet) {
        sheet->setShowOverlays(true);
        sheet->toStandardMode();
    }
}

void RenderManager::addTrackFrame(QVector3D position, QVector2D angles)
{
    // Passes the frame straight to the recorder, without routeSample's recording check.
    if (trackRecorder)
        trackRecorder->addFrame(position, angles);
    else
        qInfo() << "[RenderManager::addTrackFrame] No 3D track recorder attached, frame not recorded";
}
