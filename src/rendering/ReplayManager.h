// Replays the drawing as it was drawn: the visible layers are cleared and their strokes redrawn
// in creation order, a few points a tick, through the live stroke-drawing road, over a chosen or
// computed duration. In record mode every tick also asks the renderer for a screenshot, which the
// video export takes as a frame. Created by the main window with its render manager and replay
// strip; GUI thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class RenderManager;
class ReplayDisplay;

namespace DrawingLib {
class Stroke;
}

class ReplayManager : public QObject
{
    Q_OBJECT
public:
    // Neither the render manager nor the strip is owned.
    ReplayManager(RenderManager *renderManager, ReplayDisplay *replayWidget, QObject *parent = nullptr);
    ~ReplayManager() override;

    // Replays in real time for duration milliseconds, a screenshot per tick.
    void record(qint32 duration);
    void resetReplay();

    bool isRecording() const { return recording; }
    bool isPlaying() const;
    // A replay has begun and not ended, playing or paused: the visible layers hold only the
    // strokes redrawn so far.
    bool isInProgress() const { return !strokes.isEmpty(); }
    int getTickCount() const { return tickCount; }
    int getTotalTicks() const { return totalTicks; }
    double getPointsPerTick() const { return pointsPerTick; }
    QTimer *getTimer() { return &timer; }

signals:
    void endOfReplay();
    void beginReplay();

public slots:
    // replayTimeInMilliSecond: -1 for the natural pace (capped at 20 s). isRealTimeAsked: keep
    // the duration even when the drawing would replay in less time at the natural pace.
    void replay(int replayTimeInMilliSecond, bool isRealTimeAsked);
    void replay(int replayTimeInMilliSecond);
    void replay();
    void catchStopEvent();
    // One tick; the timer's target.
    void update();

private:
    int layerIndexOf(const DrawingLib::Stroke *stroke) const;
    void drawNextPoint();
    void finishStroke();

    RenderManager *renderManager;
    ReplayDisplay *replayWidget;
    double speed = 1.0;
    QTimer timer;
    // The strokes belong to the document; a stroke deleted under a replay is skipped.
    QList<QPointer<DrawingLib::Stroke>> strokes;
    bool recording = false;
    int currentStroke = 0;
    int currentPoint = 0;
    int tickCount = 0;
    int totalTicks = 0;
    double pointsPerTick = 0;
    double carry = 0;
    double msPerTick = 0;
    int pointsPerSecond = 200;
    int maxDurationMs = 20000;
    // The document's unsaved state before the replay: redrawing is not an edit.
    bool modifiedBeforeReplay = false;
};
