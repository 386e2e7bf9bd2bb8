/*
 * Keeps a list of timestamped pen samples and plays a thinned-out subset of them on the render
 * manager's 3D cursor, one sample per timer tick. recordPosition clears the track and sets the
 * recording flag, and addFrame appends samples whether or not that flag is set. playReplayPosition
 * and recordReplay both rebuild the play list with resample and connect the timer to update, which
 * shows the next listed sample each tick and stops the active run once the list is used up. Pause
 * and resume only disconnect and reconnect update, so the timer keeps firing underneath. The tick
 * length comes from the replay frame rate in the user settings.
 */
#include "rendering/Replay3DManager.h"

#include <QDebug>

#include "core/AppServices.h"
#include "core/UserInfo.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"
#include "rendering/ReplayVideoHost.h"

Replay3DManager::Replay3DManager(RenderManager *renderManager, QObject *parent)
    : Track3DRecorder(parent), renderManager(renderManager)
{
}

Replay3DManager::~Replay3DManager() = default;

int Replay3DManager::msPerTick() const
{
    const int fps = UserInfo::getReplayFPS();
    // A rate of 0 or below falls back to 24 frames a second. At 24 fps the tick is qRound(41.67) =
    // 42 ms, and at 30 fps it is 33 ms.
    return qRound(1000.0 / (fps > 0 ? fps : 24));
}

double Replay3DManager::getRecordedDurationSeconds() const
{
    const int fps = UserInfo::getReplayFPS();
    // Counts play-list entries, not recorded samples: 48 listed frames at 24 fps give 2.0 seconds.
    return double(playList.size()) / (fps > 0 ? fps : 24);
}

void Replay3DManager::setPenFollow(bool follow)
{
    // Nothing happens while the render manager has no renderer.
    if (AbstractRenderer *renderer = renderManager->getRenderer())
        renderer->setPenPresent(follow);
}

void Replay3DManager::addFrame(QVector3D pos, QVector2D rot)
{
    addFrameAt(pos, rot, QTime::currentTime());
}

void Replay3DManager::addFrameAt(QVector3D pos, QVector2D rot, QTime time)
{
    recorded.append(Replay3DFrame{pos, rot, time});
}

void Replay3DManager::printFrames() const
{
    qDebug() << "{";
    for (int i = 0; i < recorded.size(); ++i)
        qDebug() << i << " (" << recorded[i].pos << recorded[i].rot << recorded[i].time << "), ";
    qDebug() << "}";
}

void Replay3DManager::recordPosition()
{
    emit sendBeginOfRecordPosition();
    // A new capture drops the previous track and its play list, and playback restarts from the
    // first listed frame.
    recorded.clear();
    playList.clear();
    index = 0;
    recording = true;
}

void Replay3DManager::stopRecordPosition()
{
    emit sendEndOfRecordPosition();
    recording = false;
}

void Replay3DManager::resample()
{
    // The last recorded frame is never shown: each shown frame stands for the tick up to the next.
    const int tick = msPerTick();
    // resample appends without clearing, so its callers empty playList first. Example with a 42 ms
    // tick and samples at 0, 10, 30, 50 and 100 ms: sample 0 is listed; next skips 10 and 30
    // (under 42 ms after 0) and stops at 50. Sample 3 is listed; next then reaches the last
    // sample, which ends the loop. The play list is 0, 3. A track of a single sample gives an
    // empty list.
    int current = 0;
    while (current < recorded.size() - 1) {
        playList.append(current);
        int next = current + 1;
        while (next < recorded.size() - 1 && recorded[current].time.msecsTo(recorded[next].time) < tick)
            ++next;
        current = next;
    }
}

void Replay3DManager::playReplayPosition()
{
    emit sendBeginOfReplayPosition();
    replaying = true;
    paused = false;
    playList.clear();
    index = 0;
    if (!recorded.isEmpty())
        resample();
    // Qt::UniqueConnection keeps a second play from connecting update twice, which would advance
    // two frames per tick.
    connect(&timer, &QTimer::timeout, this, &Replay3DManager::update, Qt::UniqueConnection);
    timer.start(msPerTick());
}

void Replay3DManager::pauseReplayPosition()
{
    // Only update is disconnected and the timer keeps running, so resume carries on from the same
    // index.
    disconnect(&timer, &QTimer::timeout, this, &Replay3DManager::update);
    paused = true;
    emit sendPauseOfReplayPosition();
}

void Replay3DManager::resumeReplayPosition()
{
    connect(&timer, &QTimer::timeout, this, &Replay3DManager::update, Qt::UniqueConnection);
    paused = false;
    emit sendResumeOfReplayPosition();
}

void Replay3DManager::stopReplayPosition()
{
    emit sendEndOfReplayPosition();
    replaying = false;
    paused = false;
    // Stopping also turns pen following off and drops every connection from the timer to this
    // object, so a later play starts from a clean timer.
    timer.stop();
    setPenFollow(false);
    disconnect(&timer, nullptr, this, nullptr);
}

void Replay3DManager::recordReplay()
{
    // The export resolution is saved here and written back by stopRecordReplay, whatever the
    // export does with it in between.
    savedResolution = UserInfo::getMediaExportResolution();
    playList.clear();
    index = 0;
    if (recorded.isEmpty())
        return;
    resample();
    if (!mainWindow) {
        qWarning() << "[Replay3DManager::recordReplay] No window to record the video, nothing recorded";
        return;
    }
    // Media type 1 asks the host for a video of the 3D track. The timer starts only when the host
    // reports that its writer is waiting for frames; otherwise the play list is built but nothing
    // plays.
    if (mainWindow->videoExport(1)) {
        recordingVideo = true;
        connect(&timer, &QTimer::timeout, this, &Replay3DManager::update, Qt::UniqueConnection);
        timer.start(msPerTick());
    }
}

void Replay3DManager::stopRecordReplay()
{
    stopRecordReplay(false);
}

void Replay3DManager::stopRecordReplay(bool canceled)
{
    disconnect(&timer, nullptr, this, nullptr);
    timer.stop();
    setPenFollow(false);
    // catchEndOfReplay is sent only when a video was actually being written and the stop is not a
    // cancel.
    const bool wasRecording = recordingVideo;
    recordingVideo = false;
    if (!canceled && wasRecording && mainWindow)
        mainWindow->catchEndOfReplay();
    UserInfo::setMediaExportResolution(savedResolution);
}

void Replay3DManager::setMainWindow(ReplayVideoHost *value)
{
    mainWindow = value;
}

void Replay3DManager::update()
{
    // Each tick shows the next listed sample. Progress, with the current and first sample times,
    // is reported only during a plain replay and not while a video is written.
    if (index < playList.size()) {
        const Replay3DFrame &frame = recorded.at(playList.at(index));
        if (replaying) {
            QTime current = frame.time;
            QTime begin = recorded.at(playList.first()).time;
            emit sendUpdateReplayPosition(index, playList.size(), current, begin);
        }
        setPenFollow(true);
        renderManager->updateCursor(frame.pos, frame.rot, false, 1.0);
        if (DrawingLib::DrawingSheet *sheet = renderManager->getDrawingSheet())
            if (sheet->currentLayer)
                renderManager->setSelectedLayer(sheet->currentLayer, true);
        renderManager->showCursor();
        ++index;
        // While a video is written, every shown sample asks the renderer to read back the coming
        // frame for the recorder and then requests a GL update to produce it.
        if (recordingVideo) {
            if (AbstractRenderer *renderer = renderManager->getRenderer())
                renderer->setRecordReadback(true);
            if (AppServices *services = AppServices::instance())
                services->UpdateContainerGL();
        }
        return;
    }
    // Past the end of the list, whichever run is active is stopped. With neither active, only the
    // timer stops.
    if (recordingVideo)
        stopRecordReplay(false);
    else if (replaying)
        stopReplayPosition();
    else
        timer.stop();
}
