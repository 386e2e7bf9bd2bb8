// Records the pen's path in the 3D view as a track (position, tilt, time), plays it back on the
// 3D pen cursor at the replay frame rate with pause and resume, and plays it once more while its
// video is written. Owned by the main window, which attaches it to the render manager as its
// track recorder; the 3D tool bar drives it through its slots. GUI thread only.
#pragma once

#include <QObject>
#include <QTime>
#include <QTimer>
#include <QVector>
#include <QVector2D>
#include <QVector3D>

#include "cursors/Track3DRecorder.h"
#include "rendering/TrackRecorder.h"

class RenderManager;
class ReplayVideoHost;

// One recorded sample.
struct Replay3DFrame
{
    QVector3D pos; // as the render manager receives it: sheet coordinates and height
    QVector2D rot; // the two tilt angles, degrees
    QTime time;    // wall-clock time of recording
};

class Replay3DManager : public Track3DRecorder, public TrackRecorder
{
    Q_OBJECT
public:
    explicit Replay3DManager(RenderManager *renderManager, QObject *parent = nullptr);
    ~Replay3DManager() override;

    int getSavedMediaExportResolution() const { return savedResolution; }
    // Length of the video of the play list at the replay frame rate, in seconds.
    double getRecordedDurationSeconds() const;
    // Appends a frame stamped with the given time (addFrame stamps the current time).
    void addFrameAt(QVector3D pos, QVector2D rot, QTime time);
    void printFrames() const;
    const QVector<int> &getPlayList() const { return playList; }
    int getIndex() const { return index; }
    QTimer *getTimer() { return &timer; }

    // TrackRecorder
    bool getReplayPositionInProgress() const override { return replaying; }
    bool getRecordReplayInProgress() const override { return recordingVideo; }
    bool getRecordPositionInProgress() const override { return recording; }
    void addFrame(QVector3D pos, QVector2D rot) override;

    // Track3DRecorder: what the 3D tool bar drives.
    bool getReplayPositionInPause() const override { return paused; }
    bool isEmpty() const override { return recorded.isEmpty(); }

public slots:
    void recordPosition() override;
    void stopRecordPosition() override;
    void playReplayPosition() override;
    void pauseReplayPosition() override;
    void resumeReplayPosition() override;
    void stopReplayPosition() override;
    void recordReplay() override;
    void stopRecordReplay(bool canceled) override;
    void stopRecordReplay();
    void setMainWindow(ReplayVideoHost *value);
    int getRecordedFramesCount() const { return playList.size(); }
    void update();

private:
    int msPerTick() const;
    void resample();
    void setPenFollow(bool follow);

    RenderManager *renderManager;
    QVector<Replay3DFrame> recorded;
    QVector<int> playList; // indices into recorded, at least a tick apart in recording time
    int index = 0;
    bool recording = false;
    bool replaying = false;
    bool paused = false;
    bool recordingVideo = false;
    ReplayVideoHost *mainWindow = nullptr;
    QTimer timer;
    int savedResolution = 0;
};
