// The device side of the main window: the controller and the device windows made once
// OpenGL is ready, the controller's signals wired to the window's slots and to the pen
// transform, and the window's reactions to what the device reports.
#include "MainWindow.h"

#include "MainWindowForm.h"
#include "DeviceEventQueue.h"

#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/Kanvo_p.h"
#include "device/LUMETRAController.h"
#include "devicedialogs/FileLoadingWindow.h"
#include "devicedialogs/HIDWindow.h"
#include "devicedialogs/KanvoWindow.h"
#include "devicedialogs/PerturbationWidget.h"
#include "devicedialogs/StandaloneWindow.h"
#include "devicedialogs/UpdateFirmWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/Notification.h"
#include "dialogs/NotificationInApp.h"
#include "online/BrickBrother.h"
#include "rendering/SheetRenderer.h"

#include <QDebug>
#include <QIcon>
#include <QPushButton>

namespace {
// Icon shown on the import button: setImportIcon picks it when the connected device reports at
// least one file, and the inactive one otherwise or after a disconnect.
const char *const ImportActiveIcon = ":/Assets/Images/TopBar/Images/TopBar/icon_import_active.png";
const char *const ImportInactiveIcon = ":/Assets/Images/TopBar/Images/TopBar/icon_import_inactive.png";
} // namespace

// The controller is made first because each device window is built around it; the controller's own
// signals are wired last, once every window that reacts to it exists.
void MainWindow::initDeviceWindows()
{
    controller = new LUMETRAController();
    kanvoWindow = new KanvoWindow(this, controller);
    standaloneWindow = new StandaloneWindow(this, controller);
    updateFirmWindow = new UpdateFirmWindow(this, controller);
    // The file loading window's request goes to catchLoadImportedFile, which runs the same open
    // path as the Open command, save question and read-only check included.
    connect(standaloneWindow->getFileLoadingWindow(), &FileLoadingWindow::loadImportedFile, this,
            &MainWindow::catchLoadImportedFile);
    // Both device windows send activateDrawingSheet when they give the sheet back;
    // catchActivateDrawingSheet makes it writable again and subscribes the position stream again.
    connect(standaloneWindow, &StandaloneWindow::activateDrawingSheet, this, &MainWindow::catchActivateDrawingSheet);
    // Sent when the last fragment of the drawing arrives, from inside the device's dispatch: the
    // new page it opens may ask to save the drawing.
    connect(standaloneWindow, &StandaloneWindow::playStandaloneFile, this,
            [this] { deviceEvents.post([this] { playStandaloneFile(); }); });
    connect(kanvoWindow, &KanvoWindow::activateDrawingSheet, this, &MainWindow::catchActivateDrawingSheet);
    // Goes to catchShowStandaloneWindow, which closes the status window and then takes the import
    // path.
    connect(kanvoWindow, &KanvoWindow::showStandaloneWindow, this, &MainWindow::catchShowStandaloneWindow);
    connectControllerSignals();
}

// Every device event reaches the window through deviceEvents, which keeps them in the
// device's order. The buttons' new page and new layer may ask the user something: they are
// posted, so that their question never runs inside the device layer's dispatch.
void MainWindow::connectControllerSignals()
{
    DeviceEventQueue *q = &deviceEvents;
    // Each helper takes a pointer to a no-argument member slot and returns the functor to connect,
    // so that the call reaches the slot through the queue. Signals that carry values (battery,
    // handshake, pen and object samples, updater notices) build their lambdas inline instead,
    // since these helpers only fit slots without arguments.
    auto now = [this, q](void (MainWindow::*slot)()) {
        return [this, q, slot] { q->deliver([this, slot] { (this->*slot)(); }); };
    };
    auto later = [this, q](void (MainWindow::*slot)()) {
        return [this, q, slot] { q->post([this, slot] { (this->*slot)(); }); };
    };
    connect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, this, now(&MainWindow::catchKanvoDisconnected));
    connect(controller, &LUMETRAController::kanvoInfosAreAvailableSignal, this,
            now(&MainWindow::catchKanvoInfosAreAvailable));
    connect(controller, &LUMETRAController::productInfosAreAvailableSignal, this,
            now(&MainWindow::catchProductInfosAreAvailableSignal));
    connect(controller, &LUMETRAController::batteryLevelChangedSignal, this,
            [this, q](int level) { q->deliver([this, level] { displayBatteryLevel(level); }); });
    connect(controller, &LUMETRAController::objectInSignal, this, now(&MainWindow::catchObjectIn));
    connect(controller, &LUMETRAController::objectOutSignal, this, now(&MainWindow::catchObjectOut));
    connect(controller, &LUMETRAController::handshakeSignal, this,
            [this, q](uchar id) { q->deliver([this, id] { catchHandshake(id); }); });
    connect(controller, &LUMETRAController::onKanvoButton1PressedSignal, this, later(&MainWindow::catchKanvoButton1Pressed));
    connect(controller, &LUMETRAController::onKanvoButton2PressedSignal, this, later(&MainWindow::catchKanvoButton2Pressed));
    connect(controller, &LUMETRAController::button1LongPressedSignal, this, now(&MainWindow::catchButton1LongPressed));
    connect(controller, &LUMETRAController::button2LongPressedSignal, this, now(&MainWindow::catchButton2LongPressed));
    connect(controller, &LUMETRAController::kanvoRefreshSignal, this, now(&MainWindow::catchKanvoRefresh));
    // Pen samples go through deliverSample rather than deliver. Transform converts each sample and
    // emits pen3D, which the next connection routes to catchPen3DGL.
    connect(controller, &LUMETRAController::pen3DSignal, this,
            [this, q](QVector3D position, QVector3D angle, char contact, float timestamp) {
                q->deliverSample([this, position, angle, contact, timestamp] {
                    transform.getPen3D(position, angle, contact, timestamp);
                });
            });
    // Connected with the string macros, so the signature is checked only when this line runs: a
    // mismatch logs a warning and leaves the pen unconnected rather than failing the build.
    connect(&transform, SIGNAL(pen3D(QVector3D, float, float, QVector3D, char, float)), this,
            SLOT(catchPen3DGL(QVector3D, float, float, QVector3D, char, float)));
    // A gap waits in line with the samples, so the stroke ends after the last one before it.
    connect(controller, &LUMETRAController::penStreamGapSignal, this, now(&MainWindow::catchPenStreamGap));
    q->setGapEvent([this] { catchPenStreamGap(); });
    connect(controller, &LUMETRAController::obj3DSignal, this, [this, q](QVector3D position, QVector3D angle) {
        q->deliverSample([this, position, angle] { transform.getObj3D(position, angle); });
    });
    connect(&transform, &Transform::obj3D, this, &MainWindow::catchObj3DGL);
    connect(controller, &LUMETRAController::updateIsNeededSignal, this, [this, q](UpdaterNotification notification) {
        q->deliver([this, notification] { displayUpdateWindow(notification); });
    });
    connect(controller, &LUMETRAController::updaterErrorSignal, this, now(&MainWindow::catchUpdaterErrorSignal));
    connect(controller, &LUMETRAController::diskStatusReceivedSignal, this,
            now(&MainWindow::displayImportSketchesNotification));
}

// Returns the device only when the controller exists and reports connection state 1. Otherwise it
// returns null and logs under the given slot name; a null name keeps the check silent, for callers
// where a missing device is expected.
Kanvo *MainWindow::connectedKanvo(const char *slot) const
{
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    if (kanvo && kanvo->getConnectionState() == 1)
        return kanvo;
    if (slot)
        qWarning().nospace() << "[MainWindow::" << slot << "] null Kanvo detected, it may be disconnected";
    return nullptr;
}

void MainWindow::setImportIcon(bool active)
{
    ui->pbImportSketches->setIcon(QIcon(QString::fromLatin1(active ? ImportActiveIcon : ImportInactiveIcon)));
}

void MainWindow::firmwareCapabilities(const uchar *fw, bool *hid, bool *perturbation)
{
    *hid = false;
    *perturbation = false;
    if (!fw)
        return;
    const uchar a = fw[0], b = fw[1], c = fw[2], d = fw[3];
    if (a <= 2 || a == 255)
        return;
    *hid = true;
    *perturbation = a > 3 || b != 0 || c > 13 || (c == 13 && d != 0);
}

// A zone reported as x=100, y=50, width 200, height 100 becomes the inclusive rectangle 100,50 to
// 299,149.
void MainWindow::catchKanvoInfosAreAvailable()
{
    Kanvo *kanvo = connectedKanvo("catchKanvoInfosAreAvailable");
    if (!kanvo)
        return;
    const int x = int(kanvo->getClientZoneX());
    const int y = int(kanvo->getClientZoneY());
    const int width = int(kanvo->getClientZoneWidth());
    const int height = int(kanvo->getClientZoneHeight());
    // A zone without area would collapse every sample onto one point (or divide by zero):
    // the mapping in use stays.
    if (width > 0 && height > 0)
        transform.setAreas(x, y, x + width - 1, y + height - 1, -1, -1, 0, 0, 0, 0);
    else
        qWarning() << "[MainWindow::catchKanvoInfosAreAvailable] Invalid drawing zone" << x << y << width << height
                   << "reported, the current mapping is kept";

    // Cleared before the firmware is read so that a null version leaves the widget switched off;
    // hidCapable, written only by firmwareCapabilities, keeps its earlier value in that case.
    perturbationCapable = false;
    const uchar *fw = controller->getFirmwareVersion();
    if (!fw) {
        qWarning() << "[MainWindow::catchKanvoInfosAreAvailable] Invalid firmware detected (null).";
        return;
    }
    firmwareCapabilities(fw, &hidCapable, &perturbationCapable);
    // Capabilities are computed first because initPerturbationWidget hides the button and stops
    // unless perturbationCapable is set. With a widget already made, only its client is set up
    // again for the new device.
    if (!perturbationWidget) {
        initPerturbationWidget();
        if (perturbationCapable)
            initPerturbationClient();
    } else if (perturbationCapable) {
        initPerturbationClient();
    }
    firmwareVersion = QStringLiteral("%1.%2.%3.%4").arg(fw[0]).arg(fw[1]).arg(fw[2]).arg(fw[3]);
    UserInfo::setKanvoFirmwareVersion(firmwareVersion);
    BrickBrother::instance()->kanvoFirmwareVersion = firmwareVersion;
}

// Does nothing while the preference is off. Each connection is kept in perturbationConnections so
// that releasePerturbationWidget can cut them before the widget is deleted.
void MainWindow::initPerturbationWidget()
{
    if (!UserInfo::isPerturbationWidgetEnabled())
        return;
    auto *button = findChild<QPushButton *>(QStringLiteral("pbPerturbation"));
    if (!perturbationCapable || !controller) {
        if (button)
            button->hide();
        return;
    }
    Kanvo *kanvo = connectedKanvo("initPerturbationWidget");
    if (!kanvo)
        return;
    kanvo->subscribe(0x800); // the localisation status stream
    if (button)
        button->show();
    if (!perturbationWidget)
        perturbationWidget = new PerturbationWidget(this, button, controller);
    // Made each time this runs, as the window is created once per capable device.
    perturbationConnections
        << connect(controller, &LUMETRAController::locStatusSignal, perturbationWidget, &PerturbationWidget::onlocStatus)
        << connect(controller, &LUMETRAController::kanvoIsConnectedSignal, perturbationWidget,
                   &PerturbationWidget::on_kanvoOpened)
        << connect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, perturbationWidget,
                   &PerturbationWidget::on_kanvoClosed)
        << connect(controller, &LUMETRAController::penInClientZoneSignal, perturbationWidget,
                   &PerturbationWidget::catchPenInClientZone)
        << connect(controller, &LUMETRAController::penOutClientZoneSignal, perturbationWidget,
                   &PerturbationWidget::catchPenOutClientZone)
        << connect(perturbationWidget, &PerturbationWidget::requestKanvoRefresh, controller,
                   &LUMETRAController::checkFirmwareVersion);
}

// Unsubscribes the status stream only if a device is still connected, cuts every stored connection
// before deleting the widget, and clears the pointer so initPerturbationWidget builds a fresh one.
// The button is hidden even when no widget existed.
void MainWindow::releasePerturbationWidget()
{
    auto *button = findChild<QPushButton *>(QStringLiteral("pbPerturbation"));
    if (perturbationWidget) {
        if (Kanvo *kanvo = connectedKanvo(nullptr))
            kanvo->unsubscribe(0x800, true);
        for (const QMetaObject::Connection &c : qAsConst(perturbationConnections))
            disconnect(c);
        perturbationConnections.clear();
        delete perturbationWidget;
        perturbationWidget = nullptr;
    }
    if (button)
        button->hide();
}

// Needs both the widget and a connected device; a device without an engine passes an empty sensor
// list.
void MainWindow::initPerturbationClient()
{
    Kanvo *kanvo = connectedKanvo(nullptr);
    if (!perturbationWidget || !kanvo)
        return;
    const QList<QVector3D> sensors = kanvo->getEngine() ? kanvo->getEngine()->getSensorsPositions() : QList<QVector3D>();
    perturbationWidget->init_client(kanvo->getClientWidth(), kanvo->getClientHeight(), sensors);
}

// Turning the preference on with no device connected does nothing yet; catchKanvoInfosAreAvailable
// builds the widget when a capable device reports in.
void MainWindow::catchEnablePerturbationWidgetStatusChanged(bool status)
{
    if (!status) {
        qInfo() << "[Preferences] User turn off perturbations detection";
        releasePerturbationWidget();
        return;
    }
    qInfo() << "[Preferences] User turn on perturbations detection";
    if (!connectedKanvo(nullptr))
        return;
    if (!perturbationWidget) {
        initPerturbationWidget();
        if (!perturbationCapable || !perturbationWidget)
            return;
    } else if (!perturbationCapable) {
        return;
    }
    initPerturbationClient();
}

// A widget made here gets only the button: no controller and none of the signal connections
// initPerturbationWidget adds.
void MainWindow::on_pbPerturbation_clicked()
{
    if (!perturbationWidget)
        perturbationWidget = new PerturbationWidget(this, findChild<QPushButton *>(QStringLiteral("pbPerturbation")));
    qInfo() << "[Perturbation] User opened perturbations widget: showing perturbations widget...";
    perturbationWidget->expand(true);
    qInfo() << "[Perturbation] Perturbations widget showed";
}

// The serial number is stored in the settings and in the usage data, which is sent at once.
void MainWindow::catchProductInfosAreAvailableSignal()
{
    if (!controller)
        return;
    const QString serial = QString::number(controller->getSerialNumber());
    UserInfo::setKanvoSerialNumber(serial);
    BrickBrother::instance()->kanvoSerialNumber = serial;
    BrickBrother::instance()->sendData();
}

// Kept so that catchKanvoDisconnected can log the last level known before the device went.
void MainWindow::displayBatteryLevel(int level)
{
    qInfo().nospace() << "[Kanvo] Battery level: " << level << "%";
    batteryLevel = level;
}

void MainWindow::catchKanvoRefresh()
{
    qDebug() << "Kanvo refresh";
}

void MainWindow::displayImportSketchesNotification()
{
    Kanvo *kanvo = connectedKanvo("displayImportSketchesNotification");
    if (kanvo)
        setImportIcon(kanvo->getFilesNumber() >= 1);
}

// An update offer opens the firmware window only if no updater error has been seen (this file only
// ever sets that flag) and neither device window is showing. A settled check schedules the HID
// window 2000 ms later, for a HID-capable device, with the preference on and the firmware window
// closed.
void MainWindow::displayUpdateWindow(UpdaterNotification notification)
{
    if (notification == UpdaterNotification_Update_Needed) {
        if (!updaterError && updateFirmWindow && !updateFirmWindow->isVisible() && !(kanvoWindow && kanvoWindow->isVisible()))
            updateFirmWindow->show();
    } else if (notification == UpdaterNotification_Up_To_Date || notification == UpdaterNotification_Check_Failed) {
        if (hidCapable && UserInfo::isHIDWindowVisible() && !(updateFirmWindow && updateFirmWindow->isVisible()))
            hidWindowTimer.start(2000);
    }
}

void MainWindow::catchUpdaterErrorSignal()
{
    updaterError = true;
}

// Stopped first so that the HID window is offered once per start of the timer, not at every
// interval; skipped because of the tutorial, it is not offered again until the timer is started
// again.
void MainWindow::HIDWindowTimerTimedOut()
{
    hidWindowTimer.stop();
    // The first-launch tutorial has the user's attention: no announcement over it.
    if (firstLaunchFunnel && firstLaunchFunnel->isVisible())
        return;
    if (hidWindow)
        hidWindow->show();
}

// The device's capabilities are cleared with it, so a later up-to-date notice schedules no HID
// window until new firmware information arrives.
void MainWindow::catchKanvoDisconnected()
{
    qInfo().nospace() << "[Kanvo] Battery level: " << batteryLevel << "%";
    setImportIcon(false);
    releasePerturbationWidget();
    // An update offer for a device that has gone would open the panel of no device.
    if (updateToast)
        updateToast->close();
    hidCapable = false;
    // An unplugged or stalled device never says "pen out": end the stroke and hand the view
    // back to the mouse here, whatever the sheet's access (a device window may hold it).
    SheetRenderer *renderer = sheetControls.renderer();
    if (penIn || (isDrawingSheetWritable() && renderer && renderer->isPenIn()))
        catchObjectOut();
}

// Refused while another device window, a load or a replay holds the sheet. Otherwise the sheet and
// the page commands stay locked until the status window sends activateDrawingSheet, whose
// read-write switch enables the page commands again.
void MainWindow::on_actionStatus_triggered()
{
    if (!isDrawingSheetWritable()) {
        Notification::warning(tr_(18), this);
        return;
    }
    if (!kanvoWindow)
        return;
    setDrawingSheetAccesToReadOnly();
    pageCommandsEnabled = false;
    kanvoWindow->show();
}

NotificationInApp *MainWindow::getUpdateToast() const
{
    return updateToast.data();
}

// At most one toast at a time, and none while the status window is open; the toast lasts 60000 ms
// and its button opens the status window through the same checks as the menu command.
void MainWindow::displayUpdateNotification()
{
    if ((kanvoWindow && kanvoWindow->isVisible()) || updateToast)
        return;
    updateToast = new NotificationInApp(60000, QStringLiteral(":/Assets/Images/NotificationInApp/icon_notification_update"),
                                        tr("A Kanvo update is available !"), tr("Update"), nullptr);
    connect(updateToast, SIGNAL(actionClicked()), this, SLOT(on_actionStatus_triggered()));
}

// The position stream is unsubscribed by subscription mode (1 drops 0x10, 0 drops 0x08), the same
// pairs catchActivateDrawingSheet subscribes again; any other mode leaves the subscription as it
// is.
void MainWindow::on_actionImport_drawings_triggered()
{
    if (!isDrawingSheetWritable()) {
        Notification::warning(tr_(18), this);
        return;
    }
    Kanvo *kanvo = connectedKanvo("on_actionImport_drawings_triggered");
    if (!kanvo || !standaloneWindow)
        return;
    setDrawingSheetAccesToReadOnly();
    if (controller->getSubscriptionMode() == 1)
        kanvo->unsubscribe(0x10, true);
    else if (controller->getSubscriptionMode() == 0)
        kanvo->unsubscribe(0x08, true);
    pageCommandsEnabled = false;
    standaloneWindow->show();
}

void MainWindow::catchShowStandaloneWindow()
{
    if (kanvoWindow)
        kanvoWindow->close();
    on_actionImport_drawings_triggered();
}

// With no file on the device the button does nothing, not even a message.
void MainWindow::on_pbImportSketches_clicked()
{
    Kanvo *kanvo = connectedKanvo("on_pbImportSketches_clicked");
    if (kanvo && kanvo->getFilesNumber() >= 1)
        on_actionImport_drawings_triggered();
}

// Reached through the posted event made in initDeviceWindows; newPage applies its own checks and
// save question before the replay starts.
void MainWindow::playStandaloneFile()
{
    newPage();
    if (standaloneWindow)
        standaloneWindow->replayLoadedFile();
}
