/*
 * Drives a five-page firmware update wizard inside a frameless, translucent dialog.
 * Ui_UpdateFirmWindow builds the pages into one stack, adding them in the same order as the Page
 * enum. It gives the buttons object names, so connectSlotsByName ties them to the on_*_clicked
 * slots. Showing the dialog subscribes to the controller's device and updater signals and returns
 * to the welcome page; closing the dialog unsubscribes. The update button either parks on the
 * waiting page under a timeout or launches the updater. From there, progress, end, error and
 * disconnect signals move the stack, with the updating and updateRequested flags carrying state
 * between handlers.
 */
#include "UpdateFirmWindow.h"

#include "DeviceDialogsLook.h"
#include "DeviceDialogsResources.h"
#include "core/UserInfo.h"
#include "device/Kanvo.h"
#include "device/LUMETRAController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QUrl>

// The wizard's widget tree: five pages in the stack "Window".
class Ui_UpdateFirmWindow
{
public:
    // Pages are added in Page enum order, so indices 0 to 4 are WelcomeView to FailView and the
    // dialog passes enum values straight to setCurrentIndex; adding or reordering pages must keep
    // the two in step.
    QStackedWidget *Window;
    QWidget *WelcomeView;
    QLabel *WelcomeLabel;
    QPushButton *pbUpdate;
    QPushButton *SkipButton;
    QWidget *WaitingView;
    QLabel *ConnectLabel;
    QProgressBar *WaitingProgressBar;
    QSvgWidget *LoadingWidget;
    QWidget *UpdateView;
    QLabel *PrecautionLabel;
    QLabel *UpdateLabel;
    QProgressBar *UpdateProgressBar;
    QWidget *SuccessView;
    QLabel *TurnOnLabel;
    QLabel *SuccessLabel;
    QPushButton *pbOk;
    QLabel *UpdateSucceededLabel;
    QWidget *FailView;
    QPushButton *pbSkip;
    QPushButton *pbTryAgain;
    QLabel *ErrorMessageLabel;
    QLabel *ErrorLabel;
    QPushButton *pbHelp;
    QLabel *FailIcon;

    // Shared factory: creates a child of parent, sets the object name that connectSlotsByName and
    // the style sheets match on, and places it at a fixed position in the parent's coordinates.
    template <typename W> static W *make(QWidget *parent, const char *name, QRect geometry)
    {
        W *w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(geometry);
        return w;
    }
    // Centred white bold 14-pixel heading; callers may still change the alignment afterwards, as
    // the fail page does for ErrorLabel.
    static QLabel *title(QWidget *parent, const char *name, QRect geometry)
    {
        QLabel *l = make<QLabel>(parent, name, geometry);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px;"));
        return l;
    }
    static QPushButton *mainButton(QWidget *parent, const char *name, QRect geometry)
    {
        QPushButton *b = make<QPushButton>(parent, name, geometry);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return b;
    }
    // Flat, borderless, underlined link-style button, used for both Skip buttons (welcome and fail
    // pages).
    static QPushButton *skip(QWidget *parent, const char *name, QRect geometry)
    {
        QPushButton *b = make<QPushButton>(parent, name, geometry);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("color: white; text-decoration: underline; font-size: 12px; text-align: right; border: none;"));
        return b;
    }
    // Small warning line in the same accent colour as the update progress chunk.
    static QLabel *caution(QWidget *parent, const char *name, QRect geometry)
    {
        QLabel *l = make<QLabel>(parent, name, geometry);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgb(204,150,96); font-size: 11px;"));
        return l;
    }

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("UpdateFirmWindow"));
        // The 475x280 dialog leaves a transparent 50-pixel border around the 375x180 panel, room
        // for the drop shadow added in the constructor.
        dialog->resize(475, 280);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setModal(true);
        dialog->setStyleSheet(QStringLiteral("QDialog#UpdateFirmWindow { background: transparent; }"
                                             "QLabel { color: white; }"));
        Window = make<QStackedWidget>(dialog, "Window", QRect(50, 50, 375, 180));
        Window->setStyleSheet(QStringLiteral("QStackedWidget#Window { background-color: #343434; }"));
        Window->setAttribute(Qt::WA_StyledBackground, true);

        // Each page starts without a parent; addWidget hands it to the stack, which then owns it
        // and deletes it with the dialog.
        WelcomeView = new QWidget;
        WelcomeView->setObjectName(QStringLiteral("WelcomeView"));
        WelcomeLabel = title(WelcomeView, "WelcomeLabel", QRect(10, 30, 355, 40));
        WelcomeLabel->setWordWrap(true);
        pbUpdate = mainButton(WelcomeView, "pbUpdate", QRect(97, 95, 180, 36));
        SkipButton = skip(WelcomeView, "SkipButton", QRect(285, 145, 80, 24));
        Window->addWidget(WelcomeView);

        WaitingView = new QWidget;
        WaitingView->setObjectName(QStringLiteral("WaitingView"));
        ConnectLabel = title(WaitingView, "ConnectLabel", QRect(10, 30, 355, 30));
        WaitingProgressBar = make<QProgressBar>(WaitingView, "WaitingProgressBar", QRect(60, 140, 255, 8));
        // A 0..0 range makes an endless busy bar, but the constructor hides it, so the SVG loader
        // is what shows progress on this page.
        WaitingProgressBar->setRange(0, 0);
        WaitingProgressBar->setTextVisible(false);
        LoadingWidget = make<QSvgWidget>(WaitingView, "LoadingWidget", QRect(157, 80, 60, 60));
        Window->addWidget(WaitingView);

        UpdateView = new QWidget;
        UpdateView->setObjectName(QStringLiteral("UpdateView"));
        PrecautionLabel = caution(UpdateView, "PrecautionLabel", QRect(10, 120, 355, 20));
        UpdateLabel = title(UpdateView, "UpdateLabel", QRect(10, 40, 355, 30));
        UpdateProgressBar = make<QProgressBar>(UpdateView, "UpdateProgressBar", QRect(40, 90, 295, 10));
        // Percent scale fed by catchUpdateStatus.
        UpdateProgressBar->setRange(0, 100);
        UpdateProgressBar->setTextVisible(false);
        UpdateProgressBar->setStyleSheet(QStringLiteral("QProgressBar { background-color: #242424; border: none; }"
                                                        "QProgressBar::chunk { background-color: rgb(204,150,96); }"));
        Window->addWidget(UpdateView);

        SuccessView = new QWidget;
        SuccessView->setObjectName(QStringLiteral("SuccessView"));
        TurnOnLabel = caution(SuccessView, "TurnOnLabel", QRect(10, 100, 355, 20));
        SuccessLabel = make<QLabel>(SuccessView, "SuccessLabel", QRect(167, 15, 40, 40));
        SuccessLabel->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/UpdateFirmWindow/icon_succeed")));
        SuccessLabel->setScaledContents(true);
        pbOk = mainButton(SuccessView, "pbOk", QRect(127, 130, 120, 34));
        UpdateSucceededLabel = title(SuccessView, "UpdateSucceededLabel", QRect(10, 62, 355, 30));
        Window->addWidget(SuccessView);

        FailView = new QWidget;
        FailView->setObjectName(QStringLiteral("FailView"));
        pbSkip = skip(FailView, "pbSkip", QRect(20, 145, 60, 24));
        pbTryAgain = mainButton(FailView, "pbTryAgain", QRect(235, 140, 120, 32));
        ErrorMessageLabel = make<QLabel>(FailView, "ErrorMessageLabel", QRect(20, 75, 335, 50));
        ErrorMessageLabel->setWordWrap(true);
        ErrorMessageLabel->setStyleSheet(QStringLiteral("color: rgb(154, 67, 67);"));
        ErrorLabel = title(FailView, "ErrorLabel", QRect(60, 20, 250, 30));
        ErrorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pbHelp = make<QPushButton>(FailView, "pbHelp", QRect(100, 140, 120, 32));
        pbHelp->setCursor(Qt::PointingHandCursor);
        FailIcon = make<QLabel>(FailView, "FailIcon", QRect(20, 20, 30, 30));
        FailIcon->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/UpdateFirmWindow/icon_error")));
        FailIcon->setScaledContents(true);
        Window->addWidget(FailView);

        // retranslateUi dereferences every label and button, so it must run after all pages are
        // built. connectSlotsByName comes last, once every button has its name: renaming pbUpdate,
        // pbOk, pbTryAgain, pbHelp, pbSkip or SkipButton silently unhooks its slot.
        retranslateUi();
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi()
    {
        // Every text uses the "UpdateFirmWindow" context; the translation catalogue must use the
        // same one.
        auto t = [](const char *s) { return QCoreApplication::translate("UpdateFirmWindow", s); };
        WelcomeLabel->setText(t("An express update is available for your Kanvo"));
        pbUpdate->setText(t("10s tops, let's go!"));
        SkipButton->setText(t("Skip"));
        ConnectLabel->setText(t("Please connect and turn on your Kanvo"));
        PrecautionLabel->setText(t("Don't turn off your Kanvo"));
        UpdateLabel->setText(t("Update in progress"));
        TurnOnLabel->setText(t("Turn on your Kanvo"));
        pbOk->setText(t("OK"));
        UpdateSucceededLabel->setText(t("Update succeeded!"));
        pbSkip->setText(t("Skip"));
        pbTryAgain->setText(t("Try again"));
        ErrorMessageLabel->setText(t("- Make sure your Kanvo is connected on USB mode \n( LED shines white )."));
        ErrorLabel->setText(t("An error has occured"));
        pbHelp->setText(t("Ask for help"));
    }
};

namespace {
// Maps codes 0 to 4 to names for the log. For example, 2 gives "UpdaterError_Server_Not_Found";
// any other value gives nullptr, and the caller then logs nothing.
const char *errorName(int error)
{
    static const char *const names[] = {"UpdaterError_Device_Time_Out", "UpdaterError_Update_cancelled",
                                        "UpdaterError_Server_Not_Found", "UpdaterError_Update_error",
                                        "UpdaterError_Device_Has_No_Serial_Number"};
    return error >= 0 && error < 5 ? names[error] : nullptr;
}
} // namespace

UpdateFirmWindow::UpdateFirmWindow(QWidget *parent, LUMETRAController *controller)
    : QDialog(parent), form(new Ui_UpdateFirmWindow), controller(controller)
{
    // Registers the resource bundle before setupUi loads pixmaps from ":/Assets" paths.
    initDeviceDialogsResources();
    form->setupUi(this);
    // Drops the title-bar help button and removes the frame; the panel inside draws the whole
    // look.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    // Together with the transparent dialog style sheet, this lets the margin around the panel show
    // what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    shadow = DeviceDialogsLook::applyShadow(form->Window);
    form->WaitingProgressBar->hide();
    form->UpdateProgressBar->setValue(0);
    form->LoadingWidget->load(QStringLiteral(":/Assets/Images/General/loader_searching.svg"));
    // One timeout per wait: when it fires, catchWaitPageTimerTimeout moves the dialog to the fail
    // page.
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, this, &UpdateFirmWindow::catchWaitPageTimerTimeout);
}

UpdateFirmWindow::~UpdateFirmWindow()
{
    // form is a plain class, not a QObject, so it is deleted by hand; the widgets it points to
    // belong to the dialog's own tree.
    delete form;
}

int UpdateFirmWindow::currentPage() const
{
    return form->Window->currentIndex();
}

// Each show starts again at the welcome page, whatever page the last run ended on, and
// resubscribes to the controller.
void UpdateFirmWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    connectControllerSignals();
    form->Window->setCurrentIndex(WelcomeView);
}

// Every close(), including those from the OK and Skip buttons, unsubscribes here, so a hidden
// wizard ignores the device.
void UpdateFirmWindow::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    disconnectControllerSignals();
}

// Qt::UniqueConnection stops a second show from connecting a slot twice, which would otherwise run
// each handler twice per signal.
void UpdateFirmWindow::connectControllerSignals()
{
    if (!controller)
        return;
    connect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, this,
            &UpdateFirmWindow::catchKanvoIsDisconnectedSignal, Qt::UniqueConnection);
    connect(controller, &LUMETRAController::productInfosAreAvailableSignal, this,
            &UpdateFirmWindow::catchProductInfosAreAvailableSignal, Qt::UniqueConnection);
    connect(controller, &LUMETRAController::updateBeginSignal, this, &UpdateFirmWindow::catchUpdateBegin,
            Qt::UniqueConnection);
    connect(controller, &LUMETRAController::updateStatusSignal, this, &UpdateFirmWindow::catchUpdateStatus,
            Qt::UniqueConnection);
    connect(controller, &LUMETRAController::updateEndSignal, this, &UpdateFirmWindow::catchUpdateEnd,
            Qt::UniqueConnection);
    connect(controller, &LUMETRAController::updaterErrorSignal, this, &UpdateFirmWindow::catchUpdaterError,
            Qt::UniqueConnection);
}

// Matches connectControllerSignals one for one; a missing controller makes both a no-op.
void UpdateFirmWindow::disconnectControllerSignals()
{
    if (!controller)
        return;
    disconnect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, this,
               &UpdateFirmWindow::catchKanvoIsDisconnectedSignal);
    disconnect(controller, &LUMETRAController::productInfosAreAvailableSignal, this,
               &UpdateFirmWindow::catchProductInfosAreAvailableSignal);
    disconnect(controller, &LUMETRAController::updateBeginSignal, this, &UpdateFirmWindow::catchUpdateBegin);
    disconnect(controller, &LUMETRAController::updateStatusSignal, this, &UpdateFirmWindow::catchUpdateStatus);
    disconnect(controller, &LUMETRAController::updateEndSignal, this, &UpdateFirmWindow::catchUpdateEnd);
    disconnect(controller, &LUMETRAController::updaterErrorSignal, this, &UpdateFirmWindow::catchUpdaterError);
}

// Setting updateRequested first lets a later product-info signal re-enter here. Trace: the device
// is absent, so the dialog shows the waiting page with a 15000 ms timer. If the device reports in,
// catchProductInfosAreAvailableSignal calls back, the timer stops and the update starts. If it
// stays silent, the timer moves the dialog to the fail page.
void UpdateFirmWindow::on_pbUpdate_clicked()
{
    updateRequested = true;
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    // Any connection state other than 1, or no device at all, counts as not ready.
    if (!kanvo || kanvo->getConnectionState() != 1) {
        form->Window->setCurrentIndex(WaitingView);
        // QTimer::start restarts a running timer, so pressing again while waiting extends the
        // wait.
        waitTimer.start(waitTimeoutMs);
        return;
    }
    waitTimer.stop();
    // A press while an update runs cancels it; the page stays where it is and only the bar and
    // flag are reset.
    if (updating) {
        if (controller->getUpdater())
            controller->getUpdater()->stopUpdate();
        form->UpdateProgressBar->setValue(0);
        updating = false;
        return;
    }
    // Switches page and zeroes the bar before launching, so progress signals never land on a stale
    // value.
    form->Window->setCurrentIndex(UpdateView);
    form->UpdateProgressBar->setValue(0);
    updating = true;
    if (controller->getUpdater())
        controller->getUpdater()->launchUpdate();
}

void UpdateFirmWindow::catchProductInfosAreAvailableSignal()
{
    // Product information also arrives during an update (every information answer of the
    // device brings it); only the user stops an update, so it is no cue to act then.
    if (updateRequested && !updating)
        on_pbUpdate_clicked();
}

// updateRequested stays true, so product info arriving while the fail page is shown still launches
// the update.
void UpdateFirmWindow::catchWaitPageTimerTimeout()
{
    waitTimer.stop();
    form->Window->setCurrentIndex(FailView);
}

void UpdateFirmWindow::catchUpdateBegin()
{
    qInfo() << "[UpdateFirmWindow] Starting update...";
}

// Truncates toward zero, so 42.9 shows 42. QProgressBar ignores values outside 0..100, so those
// leave the bar unchanged.
void UpdateFirmWindow::catchUpdateStatus(float updatePercentage)
{
    form->UpdateProgressBar->setValue(int(updatePercentage));
}

// Unsubscribing here matters because updateRequested is still true until OK is pressed: a
// product-info signal after success would otherwise start the update again.
void UpdateFirmWindow::catchUpdateEnd()
{
    qInfo() << "[UpdateFirmWindow] Update ended";
    updating = false;
    form->Window->setCurrentIndex(SuccessView);
    disconnectControllerSignals();
}

// updateRequested is kept, so a later product-info signal or Try again can retry.
void UpdateFirmWindow::catchUpdaterError(UpdaterError error)
{
    if (const char *name = errorName(error))
        qWarning().nospace() << "[UpdateFirmWindow] Update error " << name;
    form->UpdateProgressBar->setValue(0);
    updating = false;
    form->Window->setCurrentIndex(FailView);
}

// Outside an update a disconnect means nothing to the wizard; during one it aborts the updater and
// shows the fail page.
void UpdateFirmWindow::catchKanvoIsDisconnectedSignal()
{
    if (!updating)
        return;
    if (controller && controller->getUpdater())
        controller->getUpdater()->stopUpdate();
    form->UpdateProgressBar->setValue(0);
    updating = false;
    form->Window->setCurrentIndex(FailView);
}

// Clearing the request keeps a reopened wizard from launching an update on the first product-info
// signal.
void UpdateFirmWindow::on_pbOk_clicked()
{
    updateRequested = false;
    close();
}

// Retries through the same path as the first press, including the wait for the device.
void UpdateFirmWindow::on_pbTryAgain_clicked()
{
    on_pbUpdate_clicked();
}

// Opens the help centre only for a valid URL with a scheme; an empty string or a bare host name
// does nothing.
void UpdateFirmWindow::on_pbHelp_clicked()
{
    const QString address = UserInfo::getHelpCenterUrl();
    if (QUrl(address).isValid() && !QUrl(address).scheme().isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

// close() triggers closeEvent, which unsubscribes; updateRequested is left as it was.
void UpdateFirmWindow::on_pbSkip_clicked()
{
    close();
}

void UpdateFirmWindow::on_SkipButton_clicked()
{
    close();
}
