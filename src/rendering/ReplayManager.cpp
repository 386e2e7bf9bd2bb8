/*
 * Redraws the visible layers' strokes in creation order through the render manager's
 * stroke-drawing calls, spread over timer ticks. replay gathers and sorts the strokes, works out
 * how many ticks the run takes and how many points each tick draws, and starts the timer. update
 * draws that many points per tick and carries the fractional remainder to the next tick, and
 * finishStroke ends each stroke. The strokes list doubles as the in-progress flag: resetReplay
 * clears it along with the counters and the timer, and puts back the document's modified flag.
 */
#include "rendering/ReplayManager.h"

#include <QDebug>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "core/AppServices.h"
#include "core/UserInfo.h"
#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"
#include "rendering/ReplayDisplay.h"
#include "rendering/SheetControls.h"

ReplayManager::ReplayManager(RenderManager *renderManager, ReplayDisplay *replayWidget, QObject *parent)
    : QObject(parent), renderManager(renderManager), replayWidget(replayWidget)
{
    // Without a strip nothing is connected, and isPlaying stays false, so timer ticks draw
    // nothing.
    if (!replayWidget)
        return;
    replayWidget->hideExportButton();
    QObject *strip = replayWidget->replayDisplayObject();
    // String-based connections, because the strip is known here only as a plain QObject.
    connect(strip, SIGNAL(stopEvent()), this, SLOT(catchStopEvent()));
    connect(strip, SIGNAL(resumeEvent()), this, SLOT(replay()));
}

ReplayManager::~ReplayManager() = default;

bool ReplayManager::isPlaying() const
{
    return replayWidget && replayWidget->isPlaying();
}

void ReplayManager::record(qint32 duration)
{
    qInfo() << "[Replay] Recording mode activated";
    // Recording forces real time, so the run keeps the requested duration even when the points
    // would fit into less time.
    recording = true;
    replay(duration, true);
}

void ReplayManager::replay()
{
    // A bare replay, which is also what the strip's resume signal calls, asks for 5000 ms.
    replay(5000, false);
}

void ReplayManager::replay(int replayTimeInMilliSecond)
{
    replay(replayTimeInMilliSecond, false);
}

void ReplayManager::replay(int replayTimeInMilliSecond, bool isRealTimeAsked)
{
    if (SheetControls *sheet = renderManager->getSheetControls())
        sheet->setPenIn(true);
    // A running replay goes on: this is how the strip's resume lands here.
    if (!strokes.isEmpty())
        return;

    qInfo("[Replay] Initializing replay in %d miliseconds...", replayTimeInMilliSecond);
    // Saved because the replay goes through the normal drawing calls, which would otherwise leave
    // the document marked as changed.
    modifiedBeforeReplay = renderManager->modified;
    emit beginReplay();

    DrawingLib::DrawingSheet *sheet = renderManager->getDrawingSheet();
    AbstractRenderer *renderer = renderManager->getRenderer();
    QList<DrawingLib::Stroke *> ordered;
    for (int i = 0; i < sheet->layers->size(); ++i) {
        DrawingLib::Layer *layer = sheet->layers->at(i).data();
        if (!layer || !layer->visible)
            continue;
        // Each visible layer is cleared before its strokes are gathered. Hidden layers are neither
        // cleared nor replayed.
        if (renderer)
            renderer->addClearLayerRequest(i);
        ordered.append(layer->strokes);
    }
    // Ids grow with creation across layers: this is the order the strokes were drawn in.
    std::stable_sort(ordered.begin(), ordered.end(), DrawingLib::strokeIdLessThan);
    qint64 points = 0;
    for (DrawingLib::Stroke *stroke : qAsConst(ordered)) {
        strokes.append(stroke);
        points += stroke->dots.size();
    }

    // A drawing with no points ends at once, so endOfReplay follows beginReplay immediately.
    if (points == 0) {
        resetReplay();
        emit endOfReplay();
        return;
    }

    int fps = UserInfo::getReplayFPS();
    // A frame rate of 0 or below would make ticks of no or negative length.
    if (fps <= 0)
        fps = 24;
    tickCount = 0;
    currentStroke = 0;
    currentPoint = 0;
    msPerTick = 1000.0 / fps;
    carry = 0;

    // pointsPerSecond is 200, so a request of 5000 ms expects 1000 points. At 25 fps (40 ms
    // ticks), 600 points with real time not asked take the natural pace: 600 * 1000 / 200 = 3000
    // ms, which gives 75 ticks of 8 points. With 2000 points the request stands, giving 125 ticks
    // of 16 points. A request of -1 always takes the natural pace, capped at maxDurationMs.
    const qint64 expected = qint64(replayTimeInMilliSecond / 1000.0 * pointsPerSecond);
    if ((expected > points && !isRealTimeAsked) || replayTimeInMilliSecond == -1) {
        const qint64 duration = qMin<qint64>(qRound64(points * 1000.0 / pointsPerSecond), maxDurationMs);
        totalTicks = int(std::ceil(duration / msPerTick));
    } else {
        totalTicks = int(std::ceil(replayTimeInMilliSecond / msPerTick));
    }
    // A duration of 0 or below would leave no tick to spread the points over.
    totalTicks = qMax(1, totalTicks);
    pointsPerTick = double(points) / totalTicks;

    qInfo() << "[Replay] Starting replay...";
    connect(&timer, &QTimer::timeout, this, &ReplayManager::update, Qt::UniqueConnection);
    // The interval is floored to whole milliseconds (41 ms at 24 fps), while the elapsed time
    // shown is computed from the unfloored 41.67 ms.
    timer.setInterval(int(std::floor(msPerTick)));
    timer.start();

    if (replayWidget) {
        replayWidget->setProgressRange(0, totalTicks);
        replayWidget->setProgressValue(0);
        replayWidget->setPlayingState();
    }
    // The first carry is the fractional part of points per tick, so the first tick already rounds
    // up. At 8.5 points per tick, the carry is 0.5 and the first tick draws 9 points.
    carry = pointsPerTick * speed - std::floor(pointsPerTick * speed);
}

void ReplayManager::update()
{
    // While the strip is paused or no run is active, a tick does nothing, and tickCount does not
    // advance.
    if (!isPlaying() || strokes.isEmpty())
        return;
    ++tickCount;
    // n is the whole part of this tick's share plus the carry. At 8.5 points per tick the ticks
    // alternate 9, 8, 9, 8, and the carry moves between 0 and 0.5.
    const int n = int(std::floor(pointsPerTick * speed + carry));

    int drawn = 0;
    // A stroke that is gone or fully drawn is finished and passed over without counting toward n.
    // Running past the last stroke ends the replay in the middle of the tick.
    while (drawn < n) {
        DrawingLib::Stroke *stroke = strokes.at(currentStroke).data();
        if (stroke && currentPoint < stroke->dots.size()) {
            drawNextPoint();
            ++drawn;
        } else {
            finishStroke();
            if (currentStroke >= strokes.size()) {
                resetReplay();
                emit endOfReplay();
                return;
            }
        }
    }

    // Elapsed time comes from ticks times the exact tick length, so 72 ticks at 41.67 ms show
    // 00:03.
    const QTime elapsed = QTime(0, 0, 0, 0).addMSecs(qRound(tickCount * msPerTick));
    carry = pointsPerTick * speed + carry - n;
    // In record mode every tick asks the renderer for a screenshot, which becomes one video frame.
    if (recording && renderManager->getRenderer())
        renderManager->getRenderer()->requestScreenshot(false);
    if (replayWidget) {
        replayWidget->setTimeText(elapsed.toString(QStringLiteral("mm:ss")));
        replayWidget->setProgressValue(tickCount);
    }
    if (AppServices *services = AppServices::instance())
        services->UpdateContainerGL();
}

int ReplayManager::layerIndexOf(const DrawingLib::Stroke *stroke) const
{
    // Looks up the layer's current position in the sheet, so a layer moved during the replay still
    // gets the right index. The result is -1 when the stroke's layer is no longer in the list.
    const QList<QPointer<DrawingLib::Layer>> &layers = *renderManager->getDrawingSheet()->layers;
    for (int i = 0; i < layers.size(); ++i)
        if (layers.at(i) && layers.at(i).data() == stroke->layer.data())
            return i;
    return -1;
}

void ReplayManager::drawNextPoint()
{
    DrawingLib::Stroke *stroke = strokes.at(currentStroke).data();
    if (stroke->brush && stroke->brush->kind == DrawingLib::BrushID::Image) {
        // The picture is drawn whole, once.
        renderManager->reloadImage(stroke->layer, stroke, false);
        // Marks every point as used, so the next tick finishes this stroke. The whole picture
        // counts as one drawn point.
        currentPoint = stroke->dots.size();
        return;
    }
    const int layerIndex = layerIndexOf(stroke);
    // The first point opens the stroke and each later point extends it, through the same calls as
    // live drawing.
    if (currentPoint == 0)
        renderManager->drawStrokeBegin(stroke->dots.first(), stroke, layerIndex);
    else
        renderManager->drawStrokeMove(stroke->dots.at(currentPoint), stroke, layerIndex);
    ++currentPoint;
}

void ReplayManager::finishStroke()
{
    if (DrawingLib::Stroke *stroke = strokes.at(currentStroke).data()) {
        const int layerIndex = layerIndexOf(stroke);
        // The smoothing filter is flushed first. The stroke is then ended with no extra points, as
        // if the pen had lifted.
        renderManager->getSmoothingFilter().flushMovingFilter();
        renderManager->drawStrokeEnd(QVector<DrawingLib::Dot3D>(), stroke, layerIndex, false);
        if (stroke->layer)
            renderManager->setSelectedLayer(stroke->layer, !isPlaying());
    }
    ++currentStroke;
    currentPoint = 0;
}

void ReplayManager::catchStopEvent()
{
    qInfo() << "[Replay] Stoping replay...";
    // Only a run in progress is undone. Afterwards the sheet is reloaded from the document.
    if (!strokes.isEmpty()) {
        resetReplay();
        // The replay may have left the layers half drawn.
        renderManager->reloadDrawingSheet(false, true, false);
        // The flag is set again after the reload, so the reload leaves the modified state as it
        // was before the replay.
        renderManager->modified = modifiedBeforeReplay;
        emit endOfReplay();
    }
    qInfo() << "[Replay] Replay stoped";
}

void ReplayManager::resetReplay()
{
    if (replayWidget)
        replayWidget->resetReplayDisplay();
    timer.stop();
    // Checked before the list is cleared: only a run that actually started puts the flag back, so
    // a reset with nothing running leaves modified alone.
    if (!strokes.isEmpty())
        renderManager->modified = modifiedBeforeReplay;
    currentStroke = 0;
    currentPoint = 0;
    tickCount = 0;
    totalTicks = 0;
    pointsPerTick = 0;
    carry = 0;
    strokes.clear();
    recording = false;
    // Dropping every timer connection means a later replay reconnects update only once.
    disconnect(&timer, nullptr, this, nullptr);
}
