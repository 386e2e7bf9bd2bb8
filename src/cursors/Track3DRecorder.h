// The 3D track recorder and player as the 3D tool bar drives it: four state flags, the
// commands behind the bar's buttons and the seven signals the bar follows. The renderer's
// recorder implements it; the tool bar holds it without owning it.
#pragma once

#include <QObject>
#include <QTime>

class Track3DRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Track3DRecorder() override;

    virtual bool getRecordPositionInProgress() const = 0; // a track is being recorded
    virtual bool getReplayPositionInProgress() const = 0; // the track is being replayed
    virtual bool getReplayPositionInPause() const = 0;    // ... and is paused
    virtual bool getRecordReplayInProgress() const = 0;   // a replay is being recorded as a video
    virtual bool isEmpty() const = 0;                      // the recorded track holds no frame

public slots:
    virtual void recordPosition() = 0;
    virtual void stopRecordPosition() = 0;
    virtual void playReplayPosition() = 0;
    virtual void pauseReplayPosition() = 0;
    virtual void resumeReplayPosition() = 0;
    virtual void stopReplayPosition() = 0;
    virtual void recordReplay() = 0;
    virtual void stopRecordReplay(bool canceled) = 0;

signals:
    void sendBeginOfRecordPosition();
    void sendEndOfRecordPosition();
    void sendBeginOfReplayPosition();
    void sendPauseOfReplayPosition();
    void sendResumeOfReplayPosition();
    void sendEndOfReplayPosition();
    // Index of the frame shown, frames of the replay, the frame's and the first frame's stamps.
    void sendUpdateReplayPosition(int current, int total, QTime &currentTime, QTime &beginTime);
};
