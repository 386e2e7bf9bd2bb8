// The replay control strip of the Replay category: play and pause in one place, stop, a
// progress bar the user cannot move and the elapsed time. It holds only the play state and
// the look; the replay manager connects to its signals, reads isPlaying on every tick and
// writes the bar ("progress"), the time label ("time") and hides "mp4".
#pragma once

#include <QWidget>

#include "rendering/ReplayDisplay.h"

class QLabel;
class QPushButton;
class QSlider;

class ReplayWidget : public QWidget, public ReplayDisplay
{
    Q_OBJECT
public:
    explicit ReplayWidget(QWidget *parent = nullptr);

    bool isPlaying() const override { return playing; }
    void setPlayingState() override;
    void setPausedState();
    void resetReplayDisplay() override;

    // ReplayDisplay
    QObject *replayDisplayObject() override { return this; }
    void setProgressRange(int minimum, int maximum) override;
    void setProgressValue(int value) override;
    void setTimeText(const QString &text) override;
    void hideExportButton() override;

    QSlider *progress() const { return m_progress; }
    QLabel *time() const { return m_time; }
    QPushButton *mp4() const { return m_mp4; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *stopButton() const { return m_stop; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void stopEvent();
    void resumeEvent();
    void pauseEvent();

public slots:
    void on_stop_clicked();
    void on_pause_clicked();
    void on_play_clicked();

private:
    QPushButton *m_pause;
    QSlider *m_progress;
    QLabel *m_time;
    QPushButton *m_mp4;
    QPushButton *m_stop;
    QPushButton *m_play;
    bool playing = false;
};
