/*
 * Runs the Kanvo panel, which reaches the device only through LUMETRAController and shows its
 * connection, name, battery, firmware, memory, drawing count and update state. The constructor
 * connects the controller's device signals for the panel's whole life; the updater signals are
 * connected on each Show and dropped on each Close. A connect click starts discovery under a
 * single-shot timeout. Device-info signals pass through refreshKanvoInfos, which either resets the
 * panel or, after detailsDelayMs, fills it in disconnectionTimerTimeout. Renaming runs through the
 * event filter, and error boxes are queued so that they open outside the device layer's calls.
 */
#include "KanvoWindow.h"

#include "core/ui/FadeInAnimation.h"
#include "core/InterfaceTexts.h"
#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/LUMETRAController.h"
#include "dialogs/Notification.h"
#include "DeviceDialogsLook.h"
#include "DeviceDialogsResources.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

// The panel's widget tree: a transparent 640 x 520 dialog around the dark 540 x 420 panel
// "Window", which holds the update, memory and connection frames.
class Ui_KanvoWindow
{
public:
    QWidget *Window;
    QFrame *frmUpdate;
    QPushButton *btnUpdate;
    QLabel *lblKanvoVersion;
    QProgressBar *progressBar;
    QLabel *lblKanvoVersionTitle;
    QLabel *lblWindowTitle;
    QPushButton *btnClose;
    QFrame *frmMemo;
    QPushButton *btnClearMemo;
    QLabel *lblMemoryLeft;
    QLabel *lblMemoryLeftTitle;
    QLabel *lblDrawingsNumber;
    QLabel *lblDrawingsNumberTitle;
    QPushButton *btnImportDrawings;
    QFrame *frmConnexion;
    QLineEdit *letKanvoName;
    QLabel *lblNameHint;
    QPushButton *btnConnect;
    QLabel *lblBatteryLevel;
    QLabel *lblBatteryLevelTitle;
    QLabel *lblConnectionState;

    // The KanvoWidget property is what the dialog's style sheet selects on, giving frames the dark
    // fill and labels white text. The panel, its title and its close button pass false and keep
    // their own styles.
    template <typename W> static W *make(QWidget *parent, const char *name, QRect geometry, bool kanvoWidget = true)
    {
        W *w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(geometry);
        if (kanvoWidget)
            w->setProperty("KanvoWidget", true);
        return w;
    }

    // The three frames share x = 20 and a fixed width of 501. setupUi stacks them at y = 60, 180
    // and 300.
    static QFrame *frame(QWidget *parent, const char *name, int y, int height)
    {
        QFrame *f = make<QFrame>(parent, name, QRect(20, y, 501, height));
        f->setFixedSize(501, height);
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    }

    static QPushButton *button(QWidget *parent, const char *name, QRect geometry)
    {
        QPushButton *b = make<QPushButton>(parent, name, geometry);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        return b;
    }

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("KanvoWindow"));
        dialog->setFixedSize(640, 520);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setModal(true);
        dialog->setLayoutDirection(Qt::LeftToRight);
        dialog->setStyleSheet(QStringLiteral(
            "QDialog#KanvoWindow { background: transparent; }"
            "QFrame[KanvoWidget=\"true\"] { background-color: rgb(33,33,33); }"
            "QLabel[KanvoWidget=\"true\"] { background: transparent; color: white; }"
            "QProgressBar { background-color: rgb(52,52,52); color: white; text-align: center; border: none; }"
            "QProgressBar::chunk { background-color: rgb(204,150,96); }"
            "QLineEdit { background-color: white; }"));
        Window = make<QWidget>(dialog, "Window", QRect(50, 50, 540, 420), false);
        Window->setStyleSheet(QStringLiteral("QWidget#Window { background-color: rgb(52,52,52); }"));
        Window->setAttribute(Qt::WA_StyledBackground, true);

        frmUpdate = frame(Window, "frmUpdate", 300, 101);
        btnUpdate = button(frmUpdate, "btnUpdate", QRect(360, 35, 121, 31));
        lblKanvoVersion = make<QLabel>(frmUpdate, "lblKanvoVersion", QRect(180, 20, 160, 21));
        progressBar = make<QProgressBar>(frmUpdate, "progressBar", QRect(20, 60, 320, 12));
        progressBar->setRange(0, 100);
        progressBar->setTextVisible(false);
        lblKanvoVersionTitle = make<QLabel>(frmUpdate, "lblKanvoVersionTitle", QRect(20, 20, 150, 21));

        lblWindowTitle = make<QLabel>(Window, "lblWindowTitle", QRect(20, 12, 200, 24), false);
        lblWindowTitle->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 13px;"));
        btnClose = make<QPushButton>(Window, "btnClose", QRect(500, 8, 30, 30), false);
        btnClose->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
        btnClose->setIconSize(QSize(26, 26));
        btnClose->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        btnClose->setAutoDefault(false);

        frmMemo = frame(Window, "frmMemo", 180, 103);
        btnClearMemo = button(frmMemo, "btnClearMemo", QRect(360, 15, 121, 31));
        lblMemoryLeft = make<QLabel>(frmMemo, "lblMemoryLeft", QRect(180, 18, 160, 21));
        lblMemoryLeftTitle = make<QLabel>(frmMemo, "lblMemoryLeftTitle", QRect(20, 18, 150, 21));
        lblDrawingsNumber = make<QLabel>(frmMemo, "lblDrawingsNumber", QRect(180, 60, 160, 21));
        lblDrawingsNumberTitle = make<QLabel>(frmMemo, "lblDrawingsNumberTitle", QRect(20, 60, 150, 21));
        btnImportDrawings = button(frmMemo, "btnImportDrawings", QRect(360, 57, 121, 31));

        frmConnexion = frame(Window, "frmConnexion", 60, 103);
        letKanvoName = make<QLineEdit>(frmConnexion, "letKanvoName", QRect(20, 15, 150, 31));
        letKanvoName->setEnabled(false);
        // This is only the cap at start: showName lifts it for shown texts, and startRenaming and
        // the textEdited handler set it again while a name is typed.
        letKanvoName->setMaxLength(KanvoWindow::MaxNameLength);
        lblNameHint = make<QLabel>(frmConnexion, "lblNameHint", QRect(20, 47, 461, 16));
        lblNameHint->setStyleSheet(QStringLiteral("QLabel#lblNameHint { color: rgb(204,150,96); font-size: 11px; }"));
        lblNameHint->setFocusPolicy(Qt::NoFocus);
        lblNameHint->hide();
        btnConnect = button(frmConnexion, "btnConnect", QRect(360, 15, 121, 31));
        btnConnect->setFocusPolicy(Qt::NoFocus);
        btnConnect->setCheckable(false);
        lblBatteryLevel = make<QLabel>(frmConnexion, "lblBatteryLevel", QRect(180, 66, 160, 21));
        lblBatteryLevelTitle = make<QLabel>(frmConnexion, "lblBatteryLevelTitle", QRect(20, 66, 150, 21));
        lblConnectionState = make<QLabel>(frmConnexion, "lblConnectionState", QRect(180, 20, 170, 21));

        // The texts are set before connectSlotsByName. The connections rely on the object names
        // set above, not on these texts.
        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *)
    {
        auto t = [](const char *s) { return QCoreApplication::translate("KanvoWindow", s); };
        btnUpdate->setText(t("Update"));
        lblKanvoVersionTitle->setText(t("Kanvo version "));
        lblWindowTitle->setText(t("Kanvo"));
        btnClearMemo->setText(t("Clear Memory"));
        lblMemoryLeftTitle->setText(t("Memory left "));
        lblDrawingsNumberTitle->setText(t("Number of drawings "));
        btnImportDrawings->setText(t("Import drawings"));
        letKanvoName->setText(t(" Name"));
        letKanvoName->setToolTip(t("Double click to rename"));
        btnConnect->setText(t("Connect"));
        lblBatteryLevelTitle->setText(t("Battery level"));
    }
};

namespace {
// Turns an error value from 0 to 4 into the name at that index, for the log. Any other value gives
// nullptr, and catchUpdaterError then logs no name.
const char *updaterErrorName(int error)
{
    static const char *const names[] = {"UpdaterError_Device_Time_Out", "UpdaterError_Update_cancelled",
                                        "UpdaterError_Server_Not_Found", "UpdaterError_Update_error",
                                        "UpdaterError_Device_Has_No_Serial_Number"};
    return error >= 0 && error < 5 ? names[error] : nullptr;
}
} // namespace

// popupParent, the parent passed in, owns the error boxes shown through showErrorLater and the
// no-server box.
KanvoWindow::KanvoWindow(QWidget *parent, LUMETRAController *controller)
    : QDialog(parent), controller(controller), form(new Ui_KanvoWindow), popupParent(parent)
{
    initDeviceDialogsResources();
    form->setupUi(this);
    installEventFilter(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    shadow = DeviceDialogsLook::applyShadow(form->Window);

    form->letKanvoName->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The field's own events are filtered too: the filter needs its double-clicks for renaming and
    // its key presses for Enter and for the length hint.
    form->letKanvoName->installEventFilter(this);
    // textEdited comes from the user's typing only, never from the texts the panel shows.
    connect(form->letKanvoName, &QLineEdit::textEdited, this, [this](const QString &text) {
        // This tells commitName that the user typed since startRenaming; without it, an untouched
        // field would count as a new name.
        nameEdited = true;
        QLineEdit *name = form->letKanvoName;
        // A stored name longer than the limit may be shortened, never lengthened.
        if (name->maxLength() > MaxNameLength)
            name->setMaxLength(qMax<int>(MaxNameLength, text.size()));
        // The hint answered the last key or commit; a change of the text makes it stale.
        form->lblNameHint->hide();
    });

    // Every device value stays blank, and every device button disabled, until the device reports
    // in disconnectionTimerTimeout.
    form->lblBatteryLevel->clear();
    form->lblKanvoVersion->clear();
    form->lblConnectionState->clear();
    form->lblDrawingsNumber->clear();
    form->lblMemoryLeft->clear();
    form->lblConnectionState->hide();
    form->btnClearMemo->setEnabled(false);
    form->btnUpdate->setEnabled(false);
    form->btnImportDrawings->setEnabled(false);
    form->progressBar->hide();
    form->progressBar->setValue(0);

    // These connections last as long as the panel. The updater's are made per opening in
    // connectUpdaterSignals.
    connectControllerSignals();

    connectionTimer.setSingleShot(true);
    const bool ble = controller && controller->getKanvoManager() && controller->getKanvoManager()->getComType() == 4;
    // Com type 4 gets BleConnectionTimeoutMs. Any other type, or a missing controller or manager,
    // gets UsbConnectionTimeoutMs.
    connectionTimeoutMs = ble ? BleConnectionTimeoutMs : UsbConnectionTimeoutMs;
    connect(&connectionTimer, &QTimer::timeout, this, &KanvoWindow::connectionTimerTimeout);
    // disconnectionTimer repeats, but its slot stops it first, so each start gives a single call.
    connect(&disconnectionTimer, &QTimer::timeout, this, &KanvoWindow::disconnectionTimerTimeout);

    fadeAnimation = fadeInAnimation(this);
    fadeAnimation->setParent(this);
    connect(fadeAnimation, &QAbstractAnimation::finished, this, &KanvoWindow::catchAnimTransitionIsFinished);
}

KanvoWindow::~KanvoWindow()
{
    // The window filters its own events, and its members and children are destroyed after this
    // body: their child-removed events must not reach a filter that reads the form.
    removeEventFilter(this);
    form->letKanvoName->removeEventFilter(this);
    delete form;
    form = nullptr;
}

// The value is divided by 1000, not 1024, and shown with two decimals: 15360 gives "15.36 MB".
QString KanvoWindow::memoryText(int kilobytes)
{
    return QCoreApplication::translate("KanvoWindow", "%1 MB", "Memory left, in megabytes")
        .arg(QString::number(kilobytes / 1000.0, 'f', 2));
}

// Only the lock-file and open-timeout causes carry lockPath. Any other cause gets the same generic
// text that connectionTimerTimeout shows.
QString KanvoWindow::connectionFailureText(KanvoConnectionFailure cause, const QString &lockPath)
{
    if (cause == KanvoConnectionFailure_Busy)
        return QCoreApplication::translate(
            "KanvoWindow", "Your Kanvo is being used by another program. Please close that program and try again.");
    if (cause == KanvoConnectionFailure_LockFile)
        return QCoreApplication::translate(
                   "KanvoWindow",
                   "Your Kanvo cannot be opened: the lock file %1 belongs to no running program "
                   "or is damaged. Remove that file and try again.")
            .arg(lockPath);
    if (cause == KanvoConnectionFailure_OpenTimedOut)
        return QCoreApplication::translate(
                   "KanvoWindow",
                   "Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged "
                   "lock file in the folder %1. Remove the Kanvo's lock files from that folder (their names "
                   "start with LCK..) and try again.")
            .arg(lockPath);
    return tr_(69);
}

QLabel *KanvoWindow::nameHint() const
{
    return form->lblNameHint;
}

// Every action on the device checks this first: a controller, a Kanvo and connection state 1.
bool KanvoWindow::deviceConnected() const
{
    return controller && controller->getKanvo() && controller->getKanvo()->getConnectionState() == 1;
}

void KanvoWindow::connectControllerSignals()
{
    if (!controller)
        return;
    // Only with com type 4 does a successful connection stop the discovery here.
    if (controller->getKanvoManager() && controller->getKanvoManager()->getComType() == 4)
        connect(controller, &LUMETRAController::kanvoIsConnectedSignal, this, &KanvoWindow::stopScan);
    // A disconnection and new infos both go to refreshKanvoInfos, which reads the current state to
    // choose between resetting the panel and filling it.
    connect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, this, &KanvoWindow::refreshKanvoInfos);
    connect(controller, &LUMETRAController::kanvoInfosAreAvailableSignal, this, &KanvoWindow::refreshKanvoInfos);
    // UniqueConnection matters because disconnectionTimerTimeout makes the same connection again
    // on every fill; without it each fill would add one more call per battery report.
    connect(controller, &LUMETRAController::batteryLevelChangedSignal, this, &KanvoWindow::refreshBatteryLevel,
            Qt::UniqueConnection);
    connect(controller, &LUMETRAController::updateIsNeededSignal, this, &KanvoWindow::catchUpdateIsNeeded);
    connect(controller, &LUMETRAController::connectionFailedSignal, this, &KanvoWindow::catchConnectionFailed);
}

void KanvoWindow::disconnectControllerSignals()
{
    // This drops every connection from the controller to the panel, the updater ones included.
    if (controller)
        controller->disconnect(this);
}

void KanvoWindow::connectUpdaterSignals()
{
    if (!controller)
        return;
    disconnectUpdaterSignals(); // one set per opening, whatever the Show events
    // The handles are kept so that disconnectUpdaterSignals drops only these five and not the
    // constructor's connections.
    updaterConnections << connect(controller, &LUMETRAController::updateBeginSignal, this, &KanvoWindow::catchUpdateBegin)
                       << connect(controller, &LUMETRAController::updateStatusSignal, this, &KanvoWindow::catchUpdateStatus)
                       << connect(controller, &LUMETRAController::updateEndSignal, this, &KanvoWindow::catchUpdateEnd)
                       << connect(controller, &LUMETRAController::updaterErrorSignal, this, &KanvoWindow::catchUpdaterError)
                       << connect(controller, &LUMETRAController::httpRequestTimoutSignal, this,
                                  &KanvoWindow::catchHttpRequestTimout);
}

void KanvoWindow::disconnectUpdaterSignals()
{
    for (const QMetaObject::Connection &c : qAsConst(updaterConnections))
        disconnect(c);
    updaterConnections.clear();
}

void KanvoWindow::refreshKanvoInfos()
{
    // Each new infos signal while connected restarts the delay, so a burst of reports fills the
    // panel once, after the last one.
    if (deviceConnected()) {
        disconnectionTimer.start(detailsDelayMs);
        return;
    }
    // With com type 4, a lost device starts the discovery again.
    if (controller && controller->getKanvoManager() && controller->getKanvoManager()->getComType() == 4)
        controller->getKanvoManager()->startDiscovery();
    // Stopping the timer keeps a pending fill from writing the old device's values over this
    // reset.
    disconnectionTimer.stop();
    showName(tr_(70));
    form->letKanvoName->setEnabled(false);
    form->lblNameHint->hide();
    form->lblConnectionState->clear();
    form->btnConnect->setText(tr_(63));
    form->btnConnect->setEnabled(true);
    form->lblBatteryLevel->clear();
    form->lblKanvoVersion->clear();
    form->btnClearMemo->setEnabled(false);
    form->lblDrawingsNumber->clear();
    form->lblMemoryLeft->clear();
    form->btnUpdate->setEnabled(false);
    form->btnImportDrawings->setEnabled(false);
    // An update cut off by a disconnection is stopped, its controls are restored, and the error
    // box is queued.
    if (updating) {
        if (controller && controller->getUpdater())
            controller->getUpdater()->stopUpdate();
        form->btnUpdate->setEnabled(true);
        form->btnUpdate->setText(tr_(71));
        form->progressBar->hide();
        form->progressBar->setValue(0);
        updating = false;
        showErrorLater(tr_(79));
    }
    // Disk reports stop until the next fill connects them again.
    if (controller)
        disconnect(controller, &LUMETRAController::diskStatusReceivedSignal, this, &KanvoWindow::refreshDiskStatus);
}

void KanvoWindow::showName(const QString &text)
{
    // The eight-character limit is the device's, for a new name: texts shown while nobody
    // renames (the placeholder, a longer stored name) are not cut by it.
    form->letKanvoName->setMaxLength(32767);
    form->letKanvoName->setText(text);
}

// A disconnection or an updater error can reach this window from inside the device layer's
// dispatch of a bloc; the box, which waits for a click in an event loop of its own, opens
// once that dispatch has returned.
void KanvoWindow::showErrorLater(const QString &text)
{
    // The QPointer turns into null if the parent is destroyed before the queued call runs, so the
    // box then gets no parent. Because the call is queued on this window, it is dropped if the
    // window goes first.
    QPointer<QWidget> parent = popupParent;
    QMetaObject::invokeMethod(
        this, [text, parent] { Notification::error(text, parent); }, Qt::QueuedConnection);
}

void KanvoWindow::showNameHint(const QString &text)
{
    form->lblNameHint->setText(text);
    form->lblNameHint->show();
}

void KanvoWindow::refreshBatteryStatus(BatteryStatus) {}

void KanvoWindow::refreshBatteryLevel(int btrLevel)
{
    // A level of 87 shows as "87 %".
    form->lblBatteryLevel->setText(QString::number(btrLevel) + QStringLiteral(" %"));
}

// Nothing changes when there is no controller or Kanvo.
void KanvoWindow::refreshDiskStatus()
{
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    if (!kanvo)
        return;
    form->lblMemoryLeft->setText(memoryText(kanvo->getMemoryLeft()));
    form->lblDrawingsNumber->setText(QString::number(kanvo->getFilesNumber()));
}

void KanvoWindow::disconnectionTimerTimeout()
{
    // The attempt has succeeded, so its timeout warning must not fire.
    connectionTimer.stop();
    disconnectionTimer.stop();
    if (Kanvo *kanvo = controller ? controller->getKanvo() : nullptr) {
        // A renaming in progress keeps what the user typed.
        if (!form->letKanvoName->isEnabled())
            showName(kanvo->getName());
        const uchar *fw = kanvo->getFirmwareVersion();
        if (fw)
            form->lblKanvoVersion->setText(QStringLiteral("%1.%2.%3.%4").arg(fw[0]).arg(fw[1]).arg(fw[2]).arg(fw[3]));
        form->lblDrawingsNumber->setText(QString::number(kanvo->getFilesNumber()));
        form->lblMemoryLeft->setText(memoryText(kanvo->getMemoryLeft()));
    }
    form->lblConnectionState->setText(tr_(67));
    form->btnConnect->setText(tr_(64));
    form->btnConnect->setEnabled(true);
    form->btnClearMemo->setEnabled(true);
    form->btnImportDrawings->setEnabled(true);
    // The update button is enabled only if the last notice from catchUpdateIsNeeded said an update
    // is needed.
    form->btnUpdate->setEnabled(updateNotification == UpdaterNotification_Update_Needed);
    if (controller) {
        connect(controller, &LUMETRAController::batteryLevelChangedSignal, this, &KanvoWindow::refreshBatteryLevel,
                Qt::UniqueConnection);
        connect(controller, &LUMETRAController::diskStatusReceivedSignal, this, &KanvoWindow::refreshDiskStatus,
                Qt::UniqueConnection);
    }
}

// The bound of a connection attempt that nothing answered: with no port that looks like a
// Kanvo the discovery never gives up (a tablet may be plugged in at any moment), so only
// this timer ends the wait. Any other failure ends it sooner, through catchConnectionFailed.
void KanvoWindow::connectionTimerTimeout()
{
    form->btnConnect->setText(tr_(63));
    form->btnConnect->setEnabled(true);
    // This slot is called from the timer, not from inside the device layer, so the box opens
    // directly, with the panel as its parent.
    Notification::warning(tr_(69), this);
}

void KanvoWindow::catchConnectionFailed(KanvoConnectionFailure cause, const QString &lockPath)
{
    // Only the user's own attempt is answered: the discovery's tries in the background, while
    // nobody waits for them, show nothing.
    if (!connectionTimer.isActive())
        return;
    connectionTimer.stop();
    form->btnConnect->setText(tr_(63));
    form->btnConnect->setEnabled(true);
    // Sent from inside the device layer (the discovery's handling of a failed open, the
    // controller's wait for an answer): the box, which waits for a click in an event loop of
    // its own, opens once that has returned.
    const QString text = connectionFailureText(cause, lockPath);
    // The call is queued on this window, so it is dropped if the window is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this, [this, text] { Notification::warning(text, this); }, Qt::QueuedConnection);
}

void KanvoWindow::catchUpdateBegin()
{
    qInfo() << "[Kanvo] Starting update...";
}

void KanvoWindow::catchUpdateStatus(float updatePercentage)
{
    // The float is truncated toward zero (42.9 shows 42) on the bar's 0 to 100 range.
    form->progressBar->setValue(int(updatePercentage));
}

// The button ends in the same state as after an up-to-date notice: tr_(73) text and disabled.
void KanvoWindow::catchUpdateEnd()
{
    qInfo() << "[Kanvo] Update ended";
    form->progressBar->hide();
    form->btnUpdate->setText(tr_(73));
    form->btnUpdate->setEnabled(false);
    updating = false;
}

// The button's enabled state is left as it was; only its text, the bar and the flag are reset.
void KanvoWindow::resetUpdateControls()
{
    form->btnUpdate->setText(tr_(71));
    form->progressBar->hide();
    form->progressBar->setValue(0);
    updating = false;
}

void KanvoWindow::catchUpdaterError(UpdaterError error)
{
    if (const char *name = updaterErrorName(error))
        qWarning().nospace() << "[Kanvo] Update error " << name;
    // Reset first: the boxes below wait, and the window must not look busy behind them.
    resetUpdateControls();
    switch (error) {
    case UpdaterError_Device_Time_Out:
        showErrorLater(tr_(75));
        break;
    case UpdaterError_Update_cancelled:
        showErrorLater(tr_(77));
        break;
    case UpdaterError_Server_Not_Found:
        showErrorLater(tr_(76));
        break;
    case UpdaterError_Update_error:
        showErrorLater(tr_(78));
        break;
    // UpdaterError_Device_Has_No_Serial_Number and any unknown value get the reset and, where
    // known, the logged name, but no box.
    default:
        break;
    }
}

void KanvoWindow::catchUpdateIsNeeded(UpdaterNotification notification)
{
    // The notice is stored so that later fills in disconnectionTimerTimeout enable the button to
    // match it.
    updateNotification = notification;
    if (notification == UpdaterNotification_Update_Needed) {
        form->btnUpdate->setEnabled(true);
        form->btnUpdate->setText(tr_(71));
    } else if (notification == UpdaterNotification_Up_To_Date) {
        form->btnUpdate->setEnabled(false);
        form->btnUpdate->setText(tr_(73));
    } else {
        form->btnUpdate->setEnabled(false);
        form->btnUpdate->setText(tr_(71));
    }
}

void KanvoWindow::catchHttpRequestTimout()
{
    // A timed-out request shows the same text as UpdaterError_Server_Not_Found.
    showErrorLater(tr_(76));
}

void KanvoWindow::stopScan()
{
    if (controller && controller->getKanvoManager())
        controller->getKanvoManager()->stopDiscovery();
}

void KanvoWindow::on_btnConnect_clicked()
{
    if (!controller || !controller->getKanvoManager())
        return;
    // When connected, the click disconnects. The button stays disabled until refreshKanvoInfos
    // handles the disconnection and enables it again.
    if (deviceConnected()) {
        form->btnConnect->setText(tr_(66));
        form->btnConnect->setEnabled(false);
        controller->getKanvoManager()->stopDiscovery();
        controller->getKanvoManager()->closeKanvo(controller->getKanvo());
    } else {
        // The timer starts before discovery, so a failure reported while startDiscovery runs
        // already finds it active and is answered by catchConnectionFailed.
        connectionTimer.start(connectionTimeoutMs);
        form->btnConnect->setText(tr_(65));
        form->btnConnect->setEnabled(false);
        controller->getKanvoManager()->startDiscovery();
    }
}

void KanvoWindow::on_btnUpdate_clicked()
{
    // deviceConnected has already checked controller, so the getUpdater call is not reached with a
    // null controller.
    if (!deviceConnected() || !controller->getUpdater())
        return;
    // A second click during an update cancels it.
    if (updating) {
        controller->getUpdater()->stopUpdate();
        form->btnUpdate->setText(tr_(71));
        form->progressBar->hide();
        form->progressBar->setValue(0);
        updating = false;
    } else {
        if (!controller->getUpdater()->hasServer()) {
            // Without a configured server the update would fail as if the network were down;
            // the user is told the real reason instead, and nothing starts.
            qWarning() << "[Kanvo] Update asked with no update server configured";
            Notification::error(tr("No update server is configured, so the Kanvo cannot be updated."), popupParent);
            return;
        }
        form->btnUpdate->setText(tr_(72));
        form->progressBar->setValue(0);
        form->progressBar->show();
        // The bar and the flag are set before the launch, so status signals sent at once land on a
        // visible bar.
        updating = true;
        controller->getUpdater()->launchUpdate();
    }
}

void KanvoWindow::on_btnClearMemo_clicked()
{
    if (!deviceConnected())
        return;
    // This box has no parent and waits in exec; No is the default answer, so Enter does not clear
    // the memory.
    Notification box(nullptr);
    box.setType(NotificationType::Warning);
    box.setButtons(NotificationButton::Yes | NotificationButton::No);
    box.setDefaultButton(NotificationButton::No);
    box.setText(tr_(74));
    // The device may go while the question waits.
    if (box.exec() == NotificationButton::Yes && deviceConnected())
        controller->getKanvo()->formatDisk();
}

void KanvoWindow::on_btnImportDrawings_clicked()
{
    // Importing is left to whatever handles this signal; the panel itself starts no transfer.
    emit showStandaloneWindow();
}

void KanvoWindow::catchAnimTransitionIsFinished()
{
    // The same closing flag as in HIDWindow tells the end of the fade-out from the end of the
    // fade-in.
    if (!closing)
        return;
    closing = false;
    close();
}

void KanvoWindow::on_btnClose_clicked()
{
    if (fadeAnimation->state() == QAbstractAnimation::Running)
        return;
    closing = true;
    fadeAnimation->setDirection(QAbstractAnimation::Backward);
    fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

// Called after a new name is accepted. It sends requests 2, 9 and 1, then a subscribe command
// chosen by mode: 1 for the object command, 0 for the pen command, and no command for any other
// mode.
void KanvoWindow::sendSubscriptions()
{
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    if (!kanvo) {
        qWarning() << "[KanvoWindow::sendSubscriptions] Null kanvo detected!";
        return;
    }
    kanvo->sendRequest(2);
    kanvo->sendRequest(9);
    kanvo->sendRequest(1);
    if (controller->getSubscriptionMode() == 1) {
        controller->setObj3DSubscribeCmd();
        controller->sendSubscribeCmd();
    } else if (controller->getSubscriptionMode() == 0) {
        controller->setPen3DSubscribeCmd();
        controller->sendSubscribeCmd();
    }
}

void KanvoWindow::startRenaming()
{
    QLineEdit *name = form->letKanvoName;
    nameEdited = false;
    form->lblNameHint->hide();
    // The shown name is kept whole, even one longer than a new name may be: nothing is cut
    // until the user types.
    name->setMaxLength(qMax<int>(MaxNameLength, name->text().size()));
    name->setEnabled(true);
    name->setFocus(Qt::OtherFocusReason);
}

// The checks run from cheapest to most costly, and only a name that passes them all is sent to the
// device. An empty field, an untouched field or the device's own name gives Unchanged, and
// endRenaming then shows the device's name again.
KanvoWindow::NameCommit KanvoWindow::commitName()
{
    Kanvo *kanvo = deviceConnected() ? controller->getKanvo() : nullptr;
    const QString text = form->letKanvoName->text();
    if (!kanvo || !nameEdited || text.isEmpty() || text == kanvo->getName())
        return NameCommit::Unchanged;
    // A longer text can get here because the field's cap kept a longer stored name whole.
    if (text.size() > MaxNameLength) {
        showNameHint(tr_(96));
        return NameCommit::Refused;
    }
    const QString refused = DataBloc::unstorableNameCharacters(text);
    if (!refused.isEmpty()) {
        showNameHint(tr("Your Kanvo cannot store these characters: %1").arg(refused));
        return NameCommit::Refused;
    }
    // A name the Kanvo does not accept is Refused without a new hint text.
    if (!kanvo->setName(text))
        return NameCommit::Refused;
    sendSubscriptions();
    return NameCommit::Sent;
}

void KanvoWindow::endRenaming(NameCommit result)
{
    QLineEdit *name = form->letKanvoName;
    name->clearFocus();
    name->setEnabled(false);
    nameEdited = false;
    // A name that was not sent does not stay on show as if it were the device's; the sent one
    // stays until the device reports it back.
    if (result != NameCommit::Sent && deviceConnected())
        showName(controller->getKanvo()->getName());
    // A refused name keeps its hint visible, so the reason stays under the field.
    if (result != NameCommit::Refused)
        form->lblNameHint->hide();
}

// One filter serves both the dialog and the name field. It always returns the base result, false,
// so no event is swallowed, and the field still gets every key it is shown.
bool KanvoWindow::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *name = form->letKanvoName;
    switch (event->type()) {
    case QEvent::Show:
        if (watched == this) {
            connectUpdaterSignals();
            fadeAnimation->setDirection(QAbstractAnimation::Forward);
            fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A rename starts only on a connected device and only if one is not already open.
        if (watched == name && deviceConnected() && !name->isEnabled())
            startRenaming();
        break;
    case QEvent::MouseButtonRelease:
        // A click away ends the renaming: an acceptable edited name is sent, any other is
        // dropped and the device's name shown again, with the reason kept under the field.
        if (watched == this && name->isEnabled())
            endRenaming(commitName());
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl+Shift+U forces the update controls on and calls the update click. The connection,
        // updater and server checks in on_btnUpdate_clicked still apply.
        if (key->key() == Qt::Key_U && (key->modifiers() & both) == both && !updating) {
            form->btnUpdate->setText(tr_(71));
            form->btnUpdate->setEnabled(true);
            on_btnUpdate_clicked();
            break;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter keeps the field open on a name the device cannot take, so it can be fixed.
            if (watched == name && deviceConnected()) {
                const NameCommit result = commitName();
                if (result != NameCommit::Refused)
                    endRenaming(result);
            }
        } else if (key->key() == Qt::Key_Escape) {
            // Escape on the dialog closes it at once, without the fade-out.
            if (watched == this)
                close();
        } else if (key->key() != Qt::Key_Backspace) {
            // Only a key that would add a character to a full field is told about the limit.
            const bool typesCharacter = !key->text().isEmpty() && key->text().at(0).isPrint();
            // Typing over a selection replaces it and does not lengthen the text, so no hint is
            // shown in that case.
            if (watched == name && name->isEnabled() && typesCharacter && !name->hasSelectedText() &&
                name->text().size() >= MaxNameLength)
                showNameHint(tr_(96));
        }
        break;
    }
    case QEvent::Close:
        if (watched == this) {
            // Both the fade-out and Escape end up here. Updater signals are dropped while the
            // panel is closed, and activateDrawingSheet is emitted on each close.
            disconnectUpdaterSignals();
            emit activateDrawingSheet();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
