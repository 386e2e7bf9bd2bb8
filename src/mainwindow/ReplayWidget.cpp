/*
 * Builds the replay control strip in code and keeps one piece of state: whether a replay is
 * playing. The play and pause buttons sit at the same spot, and setPlayingState and setPausedState
 * swap which one shows, so both click slots toggle on the flag. The slots emit stopEvent,
 * pauseEvent or resumeEvent. The progress bar and time label change only through the setters,
 * because the event filter swallows mouse and key input on the bar.
 */
#include "ReplayWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

ReplayWidget::ReplayWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReplayWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(225, 35);
    // Object names double as style sheet selectors: each rule targets a child by the name set
    // below, so renaming a widget drops its styling.
    setStyleSheet(QStringLiteral(
        "QWidget#ReplayWidget {\n\tbackground-color: transparent;\n}\n\n"
        "QPushButton#play, QPushButton#pause {\n\tborder: none;\n\tbackground-color: transparent;\n}\n\n"
        "QPushButton#mp4 {\n\tbackground-color: rgba(255, 255, 255, 153);\n\tcolor: rgb(52, 52, 52);\n\tborder-radius: 0px;\n}\n\n"
        "QSlider::groove:horizontal {\n\tborder: none;\n\theight: 12px;\n}\n\n"
        "QSlider::sub-page:horizontal {\n\tbackground: rgb(204,150,96);\n}\n\n"
        "QSlider::add-page:horizontal {\n\tbackground: rgba(0,0,0,51);\n}\n\n"
        "QSlider::handle:horizontal {\n\tbackground: white;\n\tborder: 1px solid white;\n\twidth: 4px;\n\theight: 15px;\n"
        "\tmargin-top: -2px;\n\tmargin-bottom: -2px;\n}"));

    // Makes a child button whose object name matches a style sheet selector; capturing this
    // parents every button to the strip, so each is deleted with it.
    auto button = [this](const char *name, QRect geometry) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        return b;
    };
    // Same geometry as the play button: only one of the two is visible at a time.
    m_pause = button("pause", QRect(12, 17, 12, 12));
    m_pause->setMinimumSize(12, 12);
    m_pause->setMaximumSize(12, 12);
    m_pause->setFlat(true);
    m_pause->setIcon(QIcon(QStringLiteral(":/Assets/Images/ToolBar/ico_pause")));
    m_pause->setIconSize(QSize(10, 12));
    m_pause->setCursor(Qt::PointingHandCursor);

    m_progress = new QSlider(Qt::Horizontal, this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setGeometry(52, 15, 110, 16);
    m_progress->setTracking(false);
    m_progress->setValue(11);

    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setGeometry(173, 16, 40, 14);
    QFont font = m_time->font();
    font.setPointSize(8);
    m_time->setFont(font);
    m_time->setText(QStringLiteral("00:00"));
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_time->setIndent(0);
    m_time->setScaledContents(false);

    m_mp4 = button("mp4", QRect(160, 36, 27, 20));
    m_mp4->setEnabled(false);
    m_mp4->setFlat(true);
    m_mp4->setText(QStringLiteral(".avi"));

    m_stop = button("stop", QRect(31, 17, 11, 11));
    m_stop->setFlat(true);
    m_stop->setIcon(QIcon(QStringLiteral(":/Assets/Images/ToolBar/ico_stop")));
    m_stop->setCursor(Qt::PointingHandCursor);

    m_play = button("play", QRect(12, 17, 12, 12));
    m_play->setMinimumSize(12, 12);
    m_play->setMaximumSize(12, 12);
    m_play->setIcon(QIcon(QStringLiteral(":/Assets/Images/ToolBar/ico_replay")));
    m_play->setCursor(Qt::PointingHandCursor);

    connect(m_stop, &QPushButton::clicked, this, &ReplayWidget::on_stop_clicked);
    connect(m_pause, &QPushButton::clicked, this, &ReplayWidget::on_pause_clicked);
    connect(m_play, &QPushButton::clicked, this, &ReplayWidget::on_play_clicked);

    // The filter makes the bar display-only for the user; the setters below still move it.
    m_progress->installEventFilter(this);
    // Starts in the paused look, matching playing = false.
    m_pause->hide();
}

void ReplayWidget::setPlayingState()
{
    playing = true;
    m_play->hide();
    m_pause->show();
}

void ReplayWidget::setPausedState()
{
    playing = false;
    m_play->show();
    m_pause->hide();
}

// Returns to the initial look: paused, bar at zero, time at zero. None of the strip's own signals
// are emitted.
void ReplayWidget::resetReplayDisplay()
{
    setPausedState();
    m_progress->setValue(0);
    m_time->setText(QStringLiteral("00:00"));
}

void ReplayWidget::on_stop_clicked()
{
    setPausedState();
    emit stopEvent();
}

void ReplayWidget::on_pause_clicked()
{
    // The signal goes out before the state flips, so a slot on pauseEvent still sees isPlaying()
    // true; on_play_clicked flips first, so its listeners see the new state.
    if (playing) {
        emit pauseEvent();
        setPausedState();
    } else {
        emit resumeEvent();
        setPlayingState();
    }
}

void ReplayWidget::on_play_clicked()
{
    if (playing) {
        setPausedState();
        emit pauseEvent();
    } else {
        setPlayingState();
        emit resumeEvent();
    }
}

// Returning true consumes the event, so presses, moves and key strokes never reach the slider;
// every other event, and every event on other objects, goes to the base filter.
bool ReplayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_progress) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReplayWidget::setProgressRange(int minimum, int maximum)
{
    m_progress->setRange(minimum, maximum);
}

void ReplayWidget::setProgressValue(int value)
{
    m_progress->setValue(value);
}

void ReplayWidget::setTimeText(const QString &text)
{
    m_time->setText(text);
}

void ReplayWidget::hideExportButton()
{
    m_mp4->hide();
}
