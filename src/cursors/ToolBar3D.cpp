/*
 * Wires the 3D side bar to its form and to the host's track recorder. The constructor builds the
 * form, gives the eight depth slots margin-free layouts and places the default plane tiles; init
 * then binds the host, its layers list and the recorder's signals. The record button runs a
 * countdown movie whose end starts the recording. The recorder's signals alone set the icons, the
 * progress bar and the time label, so the button handlers only ask the recorder to change state.
 */
#include "cursors/ToolBar3D.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "cursors/CursorResources.h"
#include "cursors/ToolBar3DForm.h"
#include "cursors/ToolBar3DHost.h"
#include "cursors/Track3DRecorder.h"

namespace {

// StopIcon and RecIcon alternate on the record button; PauseIcon and ReplayIcon alternate on the
// play button.
const char *const StopIcon = ":/Assets/Images/ToolBar/ico_stop";
const char *const RecIcon = ":/Assets/Images/ToolBar3D/Rec3D";
const char *const ReplayIcon = ":/Assets/Images/ToolBar/ico_replay";
const char *const PauseIcon = ":/Assets/Images/ToolBar/ico_pause";
const char *const CountdownMovie = ":/Assets/Images/ToolBar3D/stopHammerTime";

// Built through its constructor, the layout becomes the widget's own layout and is owned by it, so
// widgets added later fill it with no border or gap.
void setZeroMarginLayout(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// The play button keeps its disabled picture whatever its normal one shows.
void setPlayIcon(QPushButton *button, const char *normal)
{
    QIcon icon;
    icon.addFile(QLatin1String(normal), QSize(), QIcon::Normal);
    icon.addFile(QStringLiteral(":/Assets/Images/ToolBar/ico_play_inactive"), QSize(), QIcon::Disabled);
    button->setIcon(icon);
}

} // namespace

ToolBar3D::ToolBar3D(QWidget *parent)
    : QWidget(parent), ui(new ToolBar3DForm)
{
    initCursorResources();
    setAcceptDrops(true);
    ui->setupUi(this);
    connect(ui->to2D, &QPushButton::clicked, this, &ToolBar3D::to2D);
    for (int level = 0; level < 8; ++level)
        setZeroMarginLayout(ui->depthOfFieldLevel_[level]);
    qint32 defaults[3] = {2, 1, 0};
    // Plane 0 starts at level 2, plane 1 at level 1 and plane 2 at level 0; host is still null at
    // this point.
    setPlaneValue(3, defaults);
}

ToolBar3D::~ToolBar3D()
{
    // A countdown or a recording still running holds the movie; nothing else frees it.
    delete movie;
    // ui has no parent, so it is deleted here; the widgets it set up are children of this bar.
    delete ui;
}

void ToolBar3D::init(ToolBar3DHost *newHost)
{
    host = newHost;
    layersList3D = host->createLayersList();
    setZeroMarginLayout(ui->layerListContainer);
    ui->layerListContainer->layout()->addWidget(layersList3D);
    layersList3D->setMinimumSize(225, 259);
    layersList3D->setMaximumSize(225, 259);

    // The walk stops at the widget with no parent, which is the bar itself while it is unparented.
    QWidget *top = this;
    while (top->parentWidget())
        top = top->parentWidget();
    host->setMainWindow(top);

    Track3DRecorder *recorder = host->recorder();
    // Direct connections run each slot inside the recorder's emit, in the emitting thread, so the
    // bar has changed by the time the emit returns.
    connect(recorder, &Track3DRecorder::sendBeginOfRecordPosition, this, &ToolBar3D::catchBeginOfRecordPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendEndOfRecordPosition, this, &ToolBar3D::catchEndOfRecordPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendBeginOfReplayPosition, this, &ToolBar3D::catchBeginOfReplayPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendPauseOfReplayPosition, this, &ToolBar3D::catchPauseOfReplayPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendResumeOfReplayPosition, this, &ToolBar3D::catchResumeOfReplayPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendEndOfReplayPosition, this, &ToolBar3D::catchEndOfReplayPosition,
            Qt::DirectConnection);
    connect(recorder, &Track3DRecorder::sendUpdateReplayPosition, this, &ToolBar3D::catchUpdateReplayPosition,
            Qt::DirectConnection);
}

void ToolBar3D::setNotification(QWidget *newNotification)
{
    notification = newNotification;
}

bool ToolBar3D::isCameraStabilized() const
{
    return ui->cameraStabilizerOption->isChecked();
}

// ---- recording ----

void ToolBar3D::on_recButton_clicked()
{
    if (!host)
        return;
    Track3DRecorder *recorder = host->recorder();
    // A video capture or a replay in progress makes the button do nothing.
    if (recorder->getRecordReplayInProgress() || recorder->getReplayPositionInProgress())
        return;
    // While a countdown shows or a recording runs, the same button acts as STOP for whichever one
    // is under way.
    if (recorder->getRecordPositionInProgress() || movie) {
        recorder->stopRecordPosition();
        return;
    }
    movie = new QMovie(QLatin1String(CountdownMovie), QByteArray());
    const QSize view = host->viewSize();
    // The countdown's size as a fraction of the view: 200 pixels in an 800-pixel-wide view gives
    // 0.25. max(1, ...) keeps a zero-sized view from dividing by zero.
    const double halfWidth = countdownWidth / std::max(1, view.width());
    const double halfHeight = countdownHeight / std::max(1, view.height());
    ui->recButton->setIcon(QIcon(QLatin1String(StopIcon)));
    ui->recButton->setText(QStringLiteral("STOP"));
    // The recording starts only inside the movie's finished signal, once the countdown has played
    // out.
    connect(movie, &QMovie::finished, recorder, &Track3DRecorder::recordPosition, Qt::DirectConnection);
    host->startMovie(movie, halfWidth, halfHeight);
}

void ToolBar3D::catchBeginOfRecordPosition()
{
    // A range of 0 to 0 puts QProgressBar in its busy state while recording.
    ui->recProgress->setMaximum(0);
}

void ToolBar3D::catchEndOfRecordPosition()
{
    ui->recButton->setIcon(QIcon(QLatin1String(RecIcon)));
    ui->recButton->setText(QStringLiteral("REC"));
    ui->recProgress->setMaximum(99);
    // Play and stop turn on only if the recording kept frames; with no host bound, both stay off.
    const bool frames = host && !host->recorder()->isEmpty();
    ui->recPlayButton->setEnabled(frames);
    ui->recStopButton->setEnabled(frames);
    if (movie) {
        // Ends its display too: the renderer holds it through a guarded pointer.
        delete movie;
    }
}

void ToolBar3D::on_recPlayButton_clicked()
{
    if (!host)
        return;
    Track3DRecorder *recorder = host->recorder();
    if (recorder->getRecordReplayInProgress() || recorder->getRecordPositionInProgress())
        return;
    // Replay is refused during a capture or a recording. Otherwise one button cycles through play,
    // pause and resume, and its icon follows from the recorder's signals.
    if (!recorder->getReplayPositionInProgress())
        recorder->playReplayPosition();
    else if (recorder->getReplayPositionInPause())
        recorder->resumeReplayPosition();
    else
        recorder->pauseReplayPosition();
}

void ToolBar3D::on_recStopButton_clicked()
{
    if (host)
        host->recorder()->stopReplayPosition();
}

void ToolBar3D::catchBeginOfReplayPosition()
{
    setPlayIcon(ui->recPlayButton, PauseIcon);
}

void ToolBar3D::catchResumeOfReplayPosition()
{
    setPlayIcon(ui->recPlayButton, PauseIcon);
}

void ToolBar3D::catchPauseOfReplayPosition()
{
    setPlayIcon(ui->recPlayButton, ReplayIcon);
}

void ToolBar3D::catchEndOfReplayPosition()
{
    setPlayIcon(ui->recPlayButton, ReplayIcon);
    ui->recProgress->setValue(0);
    ui->recTime->setText(QStringLiteral("00:00"));
}

// Elapsed time runs from beginTime to currentTime and is added to midnight: 75000 ms shows as
// "01:15", and 3725 seconds wrap to "02:05".
void ToolBar3D::catchUpdateReplayPosition(int current, int total, QTime &currentTime, QTime &beginTime)
{
    // Without this reset, the 0 to 99 range left by a recording would stay.
    ui->recProgress->setMinimum(0);
    ui->recProgress->setMaximum(total);
    ui->recProgress->setValue(current);
    // "mm:ss" of a time of day: hours are not shown.
    ui->recTime->setText(QTime(0, 0, 0, 0).addMSecs(beginTime.msecsTo(currentTime)).toString(QStringLiteral("mm:ss")));
}

void ToolBar3D::on_recMP4Button_clicked()
{
    if (!host)
        return;
    // An empty drawing shows the notification instead of starting a video; with no notification
    // set, nothing visible happens.
    if (host->isDrawingEmpty()) {
        if (notification)
            notification->show();
        return;
    }
    Track3DRecorder *recorder = host->recorder();
    // A capture waits for any recording or replay to end; otherwise the button toggles capture on
    // and off.
    if (recorder->getRecordPositionInProgress() || recorder->getReplayPositionInProgress())
        return;
    if (recorder->getRecordReplayInProgress())
        recorder->stopRecordReplay(true);
    else
        recorder->recordReplay();
}

// ---- options ----

void ToolBar3D::on_enable_blur_toggled(bool checked)
{
    if (host)
        host->setDepthBlur(checked);
    // The focus controls follow the box even when no host is bound.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->focus_label, ui->focus_plane_1, ui->focus_plane_2,
                                                       ui->focus_plane_3})
        w->setEnabled(checked);
}

void ToolBar3D::on_cameraFreeOption_toggled(bool checked)
{
    if (host)
        host->setCameraMode(checked ? 2 : 0);
}

// Focus buttons are numbered from 1 and planes from 0: button 1 selects plane 0.
void ToolBar3D::on_focus_plane_1_clicked()
{
    if (host)
        host->setFocusPlane(0);
}

void ToolBar3D::on_focus_plane_2_clicked()
{
    if (host)
        host->setFocusPlane(1);
}

void ToolBar3D::on_focus_plane_3_clicked()
{
    if (host)
        host->setFocusPlane(2);
}
