// What the 2D replay needs of the replay strip in the main window: its play state, its progress
// bar and time label, and its stop and resume signals. The strip implements it; the replay
// manager holds it without owning it.
#pragma once

class QObject;
class QString;

class ReplayDisplay
{
public:
    virtual ~ReplayDisplay() = default;

    // The object that emits "stopEvent()" and "resumeEvent()".
    virtual QObject *replayDisplayObject() = 0;
    // False while the user has paused: replay ticks then do nothing.
    virtual bool isPlaying() const = 0;
    virtual void setPlayingState() = 0;
    // Paused, progress 0, time "00:00".
    virtual void resetReplayDisplay() = 0;
    virtual void setProgressRange(int minimum, int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
    // Elapsed time as "mm:ss".
    virtual void setTimeText(const QString &text) = 0;
    virtual void hideExportButton() = 0;
};
