// A frame-running renderer that also answers the render manager's sheet calls, recording them,
// and a 3D track recorder that keeps its frames: what the render manager tests and benchmark
// drive in place of the on-screen sheet renderer and the 3D player.
#pragma once

#include "FrameRenderer.h"

#include "rendering/SheetControls.h"
#include "rendering/TrackRecorder.h"

#include <QVector>

// Each sheet control just stores its argument in a public field for tests to read; nothing is
// drawn.
class SheetDouble : public FrameRenderer, public SheetControls
{
public:
    bool is3DMode() const override { return mode3D; }
    void to3DMode() override { mode3D = true; }
    void toStandardMode() override { mode3D = false; }
    void setShowOverlays(bool show) override { overlays = show; }
    bool isPenIn() const override { return penIn; }
    void setPenIn(bool in) override { penIn = in; }
    void setCursorVisible(bool visible) override { cursorVisible = visible; }
    void setPenPosition(const QVector3D &position) override { penPosition = position; }
    void setPenAngles(const QVector2D &angles) override { penAngles = angles; }
    void setCursorSize(const QSizeF &size) override { cursorSize = size; }
    double getSheetRatio() const override { return sheetRatio; }
    void selectCursor(CursorKind kind) override { cursorKind = kind; }
    bool hasCursor() const override { return cursorPresent; }
    // Only the contact flag is kept; position, angles, size, colour and the last value are
    // ignored.
    void setCursorState(const QVector3D &, const QVector2D &, bool contact, const QSizeF &, const QColor &,
                        qreal) override
    {
        cursorContact = contact;
    }
    void setCursorColor(const QColor &colour) override { cursorColour = colour; }

    bool mode3D = false;
    bool overlays = true;
    bool penIn = false;
    bool cursorVisible = false;
    // The double reports a cursor unless a test clears this field.
    bool cursorPresent = true;
    bool cursorContact = false;
    QVector3D penPosition;
    QVector2D penAngles;
    QSizeF cursorSize;
    QColor cursorColour;
    CursorKind cursorKind = CursorSurroundedReticle;
};

// The replay and recording states are public fields that tests set, and every frame added is kept.
class RecorderDouble : public TrackRecorder
{
public:
    bool getReplayPositionInProgress() const override { return replaying; }
    bool getRecordReplayInProgress() const override { return recordingVideo; }
    bool getRecordPositionInProgress() const override { return recording; }
    // Only the position is kept; the angles are dropped.
    void addFrame(QVector3D position, QVector2D) override { frames << position; }

    bool replaying = false;
    bool recordingVideo = false;
    // Position recording is reported as in progress by default; the two replay states start off.
    bool recording = true;
    QVector<QVector3D> frames;
};
