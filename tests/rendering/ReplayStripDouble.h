// A replay strip without widgets: the play state, the bar and the time label the 2D replay
// writes, and the stop and resume signals the user's buttons send.
#pragma once

#include <QObject>
#include <QString>

#include "rendering/ReplayDisplay.h"

class ReplayStripDouble : public QObject, public ReplayDisplay
{
    Q_OBJECT
public:
    QObject *replayDisplayObject() override { return this; }
    bool isPlaying() const override { return playing; }
    void setPlayingState() override { playing = true; }
    void resetReplayDisplay() override
    {
        playing = false;
        value = 0;
        time = QStringLiteral("00:00");
    }
    void setProgressRange(int minimum, int maximum) override
    {
        rangeMinimum = minimum;
        rangeMaximum = maximum;
    }
    void setProgressValue(int v) override { value = v; }
    void setTimeText(const QString &text) override { time = text; }
    void hideExportButton() override { exportButtonHidden = true; }

    bool playing = false;
    int rangeMinimum = 0;
    int rangeMaximum = 0;
    int value = 0;
    QString time;
    bool exportButtonHidden = false;

signals:
    void stopEvent();
    void resumeEvent();
};
