// The part of the 3D track recorder and player that the render manager feeds while the sheet
// renderer shows the 3D view. The recorder is attached by its owner; without one, 3D samples
// are dropped (and said so once in the log).
#pragma once

#include <QVector2D>
#include <QVector3D>

class TrackRecorder
{
public:
    virtual ~TrackRecorder() = default;

    virtual bool getReplayPositionInProgress() const = 0; // a recorded track is being replayed
    virtual bool getRecordReplayInProgress() const = 0;   // a replay is being recorded as a video
    virtual bool getRecordPositionInProgress() const = 0; // positions are being recorded
    // Appends a frame (position in sheet coordinates and height, angles in degrees) stamped with
    // the current time.
    virtual void addFrame(QVector3D position, QVector2D rotation) = 0;
};
