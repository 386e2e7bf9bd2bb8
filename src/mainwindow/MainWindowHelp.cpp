// The main window's small reactions that are neither drawing nor device status: the seven
// reusable message boxes, the in-app banners, the six tips, the preferences, About and
// first-launch tutorial, and the help, zoom, orientation and side-panel actions.
#include "MainWindow.h"
#include "MainWindowForm.h"

#include "BrushPanel.h"
#include "MainWidgetContainer.h"
#include "core/AppInfo.h"
#include "core/ErrorManager.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/LUMETRAController.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/HelpLinks.h"
#include "dialogs/Notification.h"
#include "dialogs/NotificationInApp.h"
#include "dialogs/PopupContainer.h"
#include "dialogs/PreferencesWindow.h"
#include "dialogs/Tips.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QUrlQuery>

#include <cstdlib>

namespace {

// Pixels between a tip's button and the point of its bubble.
const int TipGap = 4;

// The indicator picture alone: no button face behind it.
const char *const kTipIdleStyle =
    "border-image:url(:/Assets/Images/Tips/tips_indicator_inactive); background: transparent; border: none;";
// Once a tip has been opened, showTip swaps its button to this active picture; initTips puts every
// tip button back on the idle one.
const char *const kTipActiveStyle =
    "border-image: url(:/Assets/Images/Tips/tips_indicator_active); background: transparent; border: none;";

// An address the system browser can open: a scheme and a host. Without one (a build that
// configures no help centre) the entry that would open it is disabled.
bool opensSomewhere(const QUrl &url)
{
    // An empty QUrl is invalid, so an unconfigured help centre fails here. A mailto address has a
    // scheme but no host, so it is refused as well.
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

QUrl helpCentrePage()
{
    // When the help centre is not configured, this gives an empty QUrl, which opensSomewhere
    // rejects.
    return UserInfo::isHelpCenterConfigured() ? QUrl(UserInfo::getHelpCenterUrl()) : QUrl();
}

void openMail(const QString &subject)
{
    // Builds "mailto:" plus the support address, then adds the subject as a query item, which
    // QUrlQuery percent-encodes. The result of openUrl is ignored: if no mail client answers,
    // nothing is reported.
    QUrl mail(QStringLiteral("mailto:") + HelpLinks::supportMailAddress());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}

} // namespace

FirstLaunchFunnel *MainWindow::getFirstLaunchFunnel() const
{
    // Null before a tutorial has been created, and again after catchFirstLaunchFunnelClosed has
    // cleared the pointer.
    return firstLaunchFunnel.data();
}

PopupContainer *MainWindow::getTipPopup() const
{
    return tipPopup.data();
}

// Must run before initNotifications, which sets up all seven notifications and assumes each one
// exists. Only the first notification has the window as parent; the other six are top-level.
// showLayersTips has no parent either, so initTips's showOrClose will not show it until something
// places it inside the window.
void MainWindow::initHelpDialogs()
{
    preferencesWindow = new PreferencesWindow(this);
    aboutWindow = new AboutWindow(this);
    popupContainer = new PopupContainer(geometry(), this, Qt::WindowFlags());
    showLayersTips = new QPushButton();
    showLayersTips->setObjectName(QStringLiteral("showLayersTips"));
    notifications[0] = new Notification(this);
    for (int i = 1; i < 7; ++i)
        notifications[i] = new Notification(nullptr);
}

void MainWindow::initNotifications()
{
    struct Row {
        int type;
        int buttons;
        int text;
        int defaultButton;
    };
    // Warning 1, error 0, info 2; Ok 1, Ok and Cancel 3; default 1 Ok, 2 Cancel.
    const Row rows[7] = {{1, 1, 15, 0}, {1, 3, 16, 1}, {1, 1, 17, 0}, {0, 1, 33, 0},
                         {2, 1, 32, 0}, {1, 1, 18, 0}, {1, 3, 20, 2}};
    for (int i = 0; i < 7; ++i) {
        notifications[i]->setType(rows[i].type);
        notifications[i]->setButtons(rows[i].buttons);
        notifications[i]->setText(tr_(rows[i].text));
        if (rows[i].defaultButton)
            notifications[i]->setDefaultButton(rows[i].defaultButton);
    }
}

void MainWindow::connectHelpDialogs()
{
    // The Preferences entry is appended at the end of the Tools menu, so it comes after every
    // entry already there.
    auto *preferences = new QAction(tr_(6), ui->mnTools);
    preferences->setCheckable(false);
    ui->mnTools->addAction(preferences);
    connect(preferences, &QAction::triggered, this, &MainWindow::actionPreference_triggered);

    // Resetting tips in the preferences re-runs initTips, which reads the UserInfo flags again and
    // shows the tip buttons anew.
    connect(preferencesWindow, &PreferencesWindow::resetTips, this, &MainWindow::initTips);
    connect(preferencesWindow, &PreferencesWindow::enableMouseStatusChanged, this,
            &MainWindow::catchEnableMouseStatusChanged);
    // This timer is what shows the tutorial, after the delay that startFirstLaunchFunnel starts.
    connect(&firstLaunchFunnelTimer, &QTimer::timeout, this, &MainWindow::firstLaunchFunnelTimerTimedOut);
}

void MainWindow::startFirstLaunchFunnel()
{
    qInfo() << "[MainWindow] First launch funnel trigger";
    // Returns when the user setting asks for no tutorial, or when one already exists, so repeated
    // triggers never stack up several tutorials.
    if (!UserInfo::getFirstLaunchFunnel() || firstLaunchFunnel)
        return;
    // The controller does not exist yet: the tutorial receives it once it does.
    firstLaunchFunnel = new FirstLaunchFunnel(this, controller);
    connect(firstLaunchFunnel, &QObject::destroyed, this, &MainWindow::catchFirstLaunchFunnelClosed);
    // Centres the tutorial on the primary screen's full geometry. For example, a 1920x1080 screen
    // and an 800x600 tutorial give the position (560, 240).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    firstLaunchFunnel->move(screen.width() / 2 - firstLaunchFunnel->width() / 2,
                            screen.height() / 2 - firstLaunchFunnel->height() / 2);
    // The tutorial is only created here; it appears 2000 ms later, when
    // firstLaunchFunnelTimerTimedOut fires.
    firstLaunchFunnelTimer.start(2000);
}

void MainWindow::firstLaunchFunnelTimerTimedOut()
{
    // Stopping the timer makes it fire only once.
    firstLaunchFunnelTimer.stop();
    // The tutorial may have been destroyed during the delay; in that case the pointer is null and
    // nothing is shown.
    if (firstLaunchFunnel)
        firstLaunchFunnel->show();
}

void MainWindow::catchFirstLaunchFunnelClosed()
{
    // Clearing the pointer lets startFirstLaunchFunnel and on_actionTutorial_triggered create a
    // fresh tutorial later.
    firstLaunchFunnel = nullptr;
}

void MainWindow::actionPreference_triggered()
{
    preferencesWindow->show();
}

// May run many times, because resetTips calls it. Without the disconnect below, each run would add
// another clicked connection, and one click would then open the same tip several times. When there
// is no brush panel, its two tip buttons are skipped.
void MainWindow::initTips()
{
    QPushButton *smoothing = brushPanel ? brushPanel->getShowSmoothingFilterTips() : nullptr;
    QPushButton *speed = brushPanel ? brushPanel->getShowSpeedSensibilityTips() : nullptr;
    for (QPushButton *b : {showLayersTips, speed, smoothing}) {
        // Removes only the connections from this button to this window; other receivers keep
        // theirs.
        if (b)
            disconnect(b, nullptr, this, nullptr);
    }
    if (speed)
        connect(speed, &QPushButton::clicked, this, &MainWindow::showSpeedSensibilityTips_clicked);
    if (smoothing)
        connect(smoothing, &QPushButton::clicked, this, &MainWindow::showSmoothingFilterTips_clicked);
    connect(showLayersTips, &QPushButton::clicked, this, &MainWindow::showLayersTips_clicked);

    // Every tip button goes back to the idle indicator, including buttons that were active before
    // a reset.
    for (QPushButton *b : {ui->showColorTips, ui->showAirbrushTips, ui->showEraserTips, showLayersTips, smoothing, speed}) {
        if (b)
            b->setStyleSheet(QLatin1String(kTipIdleStyle));
    }
    const auto showOrClose = [](QPushButton *b, bool show) {
        // A button without a place in the window would open as a window of its own.
        if (!b || !b->parentWidget())
            return;
        if (show)
            b->show();
        else
            b->close();
    };
    // Each button's visibility follows its UserInfo flag. showTip clears that flag, so a tip that
    // has been viewed stays closed on later runs.
    showOrClose(ui->showAirbrushTips, UserInfo::needToShowAirbrushTips());
    showOrClose(ui->showColorTips, UserInfo::needToShowColorsTips());
    showOrClose(ui->showEraserTips, UserInfo::needToShowEraserTips());
    showOrClose(showLayersTips, UserInfo::needToShowLayersTips());
    showOrClose(smoothing, UserInfo::needToShowSmoothingFilterTips());
    showOrClose(speed, UserInfo::needToShowSpeedSensibilityTips());
}

// Places the bubble in this window's coordinates. The button's top-left is mapped from its parent
// to global coordinates, then back into the window.
void MainWindow::showTip(QPushButton *button, const QString &animation, const QString &text,
                         void (*clearSetting)(bool), bool followWindow)
{
    if (!button)
        return;
    auto *tip = new Tips(animation, text, nullptr);
    // The bubble points left from half-way down its side: it opens just right of the button it
    // explains, level with it, and stays inside the window.
    const QRect control = button->parentWidget()
                              ? QRect(mapFromGlobal(button->parentWidget()->mapToGlobal(button->geometry().topLeft())),
                                      button->size())
                              : button->geometry();
    // x is the button's right edge plus 1 plus TipGap, clamped so the bubble fits inside the
    // window's width. For example, with a right edge of 199, x is 204. With a right edge of 800, a
    // 1000-wide window and a 300-wide tip, x is clamped to 700.
    const int x = qBound(0, control.right() + 1 + TipGap, qMax(0, width() - tip->width()));
    const int half = (tip->height() + 1) / 2;
    // y is the level of the bubble's point, half-way down its side, and is clamped so the bubble's
    // top and bottom stay inside the window. For example, a tip 101 high gives half = 51, so y
    // stays between 51 and height - 50.
    const int y = qBound(half, control.center().y(), qMax(half, height() - (tip->height() - half)));
    auto *container = new PopupContainer(geometry(), x, y, tip, this, Qt::WindowFlags());
    // Only one following popup is remembered; a later tip replaces the reference. moveEvent and
    // resizeEvent move only the remembered one.
    if (followWindow)
        tipPopup = container;
    container->show();
    button->setStyleSheet(QLatin1String(kTipActiveStyle));
    // Closing the popup also closes its button, so a tip that has been viewed leaves no indicator
    // behind.
    connect(container, &QObject::destroyed, button, &QWidget::close);
    // Clears the setting, so the next initTips no longer offers this tip.
    clearSetting(false);
}

void MainWindow::showLayersTips_clicked()
{
    showTip(showLayersTips, QStringLiteral(":/Assets/Images/Tips/tips_layers"), tr_(93),
            &UserInfo::setNeedToShowLayersTips, true);
}

void MainWindow::showSmoothingFilterTips_clicked()
{
    showTip(brushPanel->getShowSmoothingFilterTips(), QStringLiteral(":/Assets/Images/Tips/tips_lissage"), tr_(91),
            &UserInfo::setNeedToShowSmoothingFilterTips, true);
}

void MainWindow::showSpeedSensibilityTips_clicked()
{
    showTip(brushPanel->getShowSpeedSensibilityTips(), QStringLiteral(":/Assets/Images/Tips/tips_vitesse"), tr_(92),
            &UserInfo::setNeedToShowSpeedSensibilityTips, true);
}

void MainWindow::on_showAirbrushTips_clicked()
{
    // This tip's popup does not follow the window.
    showTip(ui->showAirbrushTips, QStringLiteral(":/Assets/Images/Tips/tips_airbrush"), tr_(90),
            &UserInfo::setNeedToShowAirbrushTips, false);
}

void MainWindow::on_showEraserTips_clicked()
{
    showTip(ui->showEraserTips, QStringLiteral(":/Assets/Images/Tips/tips_eraser"), tr_(89),
            &UserInfo::setNeedToShowEraserTips, true);
}

void MainWindow::on_showColorTips_clicked()
{
    showTip(ui->showColorTips, QStringLiteral(":/Assets/Images/Tips/tips_colorpicker"), tr_(94),
            &UserInfo::setNeedToShowColorsTips, true);
}

void MainWindow::updateWindowFPS()
{
    // Formats with up to six significant digits: 59.94 stays "59.94", while 123.4567 becomes
    // "123.457".
    if (windowGL)
        ui->LabelFPS->setText(QString::number(windowGL->getFPS(), 'g', 6));
}

void MainWindow::prepareNotificationColumn()
{
    // The column is set up only while the container is hidden. While it is visible, later banners
    // join the existing column.
    if (!popupContainer->isVisible()) {
        const QRect area = ui->GLWidgetsRoot->geometry();
        // The column starts 10 px right of the drawing area's left edge, at its top.
        popupContainer->initColumn(QPoint(area.left() + 10, area.top()));
        popupContainer->setGeometry(geometry());
        popupContainer->show();
    }
}

void MainWindow::showUniqueNotification(QPointer<NotificationInApp> notificationInApp)
{
    prepareNotificationColumn();
    // A banner that has already closed itself is passed as nothing; the column warns.
    popupContainer->addToColumn(ui->GLWidgetsRoot->geometry().left() + 10,
                                ui->centralwidget->geometry().bottom() - 10, notificationInApp.data());
}

void MainWindow::showNotification(QString lmtrPath, QString text, QString buttonName, const char *slot)
{
    prepareNotificationColumn();
    auto *banner = new NotificationInApp(60000, lmtrPath, text, buttonName, nullptr);
    // The slot is an old-style SLOT string. A null slot means the banner has no action; a mistyped
    // name is only reported by Qt as a run-time warning when the connection is made.
    if (slot)
        connect(banner, SIGNAL(actionClicked()), this, slot);
    popupContainer->addToColumn(ui->GLWidgetsRoot->geometry().left() + 10, ui->centralwidget->geometry().bottom() - 10,
                                banner);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Both overlays follow the window's new position. A hidden notification column is not moved;
    // prepareNotificationColumn resets its geometry before it is shown again.
    if (tipPopup)
        tipPopup->move(event->pos());
    if (popupContainer && popupContainer->isVisible())
        popupContainer->move(event->pos());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (tipPopup)
        tipPopup->resize(event->size());
    if (popupContainer && popupContainer->isVisible())
        popupContainer->resize(event->size());
}

void MainWindow::on_actionZoom_In_triggered()
{
    SheetRenderer *renderer = getSheetRenderer();
    // Zooming in and out use the same step with opposite signs, so one of each returns to the
    // previous zoom.
    renderer->zoom(renderer->getZoomStep());
}

void MainWindow::on_actionZoom_Out_triggered()
{
    SheetRenderer *renderer = getSheetRenderer();
    renderer->zoom(-renderer->getZoomStep());
}

void MainWindow::on_actionSwitch_sketch_orientation_triggered()
{
    getSheetRenderer()->orientationChanged();
}

void MainWindow::on_actionDownload_QSG_triggered()
{
    // The page depends on the system language. When no usable page exists, nothing opens.
    const QUrl page = HelpLinks::startPage(HelpLinks::systemLanguageCode());
    if (opensSomewhere(page))
        QDesktopServices::openUrl(page);
}

// Each entry is enabled only when its own page can open; the support button uses a different page
// from the Support menu entry.
void MainWindow::updateHelpEntries()
{
    ui->actionSupport->setEnabled(opensSomewhere(helpCentrePage()));
    ui->actionDownload_QSG->setEnabled(opensSomewhere(HelpLinks::startPage(HelpLinks::systemLanguageCode())));
    ui->pbSupport->setEnabled(opensSomewhere(HelpLinks::helpServicePage()));
}

void MainWindow::on_actionSupport_triggered()
{
    const QUrl page = helpCentrePage();
    if (!opensSomewhere(page)) {
        qWarning() << "[MainWindow] No help centre address configured (LUMETRA_HELP_CENTER_BASE_URL)";
        return;
    }
    QDesktopServices::openUrl(page);
}

void MainWindow::on_pbSupport_clicked()
{
    if (opensSomewhere(HelpLinks::helpServicePage()))
        QDesktopServices::openUrl(HelpLinks::helpServicePage());
}

namespace {

void sendLogReport()
{
    qInfo() << "SEND_LOG_REPORT";
    // The report goes out with a fixed comment. Its result is only logged and never stops the
    // feedback mail that follows.
    if (ErrorManager::instance()->sendReport(QStringLiteral("Empty comment")))
        qInfo() << "[Main] Last report successfully sent.";
    else
        qWarning() << "[Main] Failed to send the last report file.";
}

} // namespace

void MainWindow::on_pbFeedback_clicked()
{
    sendLogReport();
    // With the status "beta", for example, the subject reads "[Lumetra (beta) <version>] Lumetra
    // feedback".
    openMail(QStringLiteral("[Lumetra (") + AppInfo::getStatus() + QStringLiteral(") ") +
             QCoreApplication::applicationVersion() + QStringLiteral("] Lumetra feedback"));
}

void MainWindow::on_actionSend_mail_report_triggered()
{
    qInfo() << "SEND_LOG_REPORT";
    qCritical() << "[Report] User sent a mail report - don't worry, it's not critical at all!";
    if (ErrorManager::instance()->sendReport(QStringLiteral("Empty comment")))
        qInfo() << "[Main] Last report successfully sent.";
    else
        qWarning() << "[Main] Failed to send the last report file.";
    const QString status = AppInfo::getStatus();
    // The first match wins, checked in this order: stable, then beta, then dev. An unknown status
    // sends no mail, only a warning.
    if (status.contains(QLatin1String("stable")))
        openMail(QStringLiteral("[Lumetra] Bug report"));
    else if (status.contains(QLatin1String("beta")))
        openMail(QStringLiteral("[Lumetra Beta] Bug report"));
    else if (status.contains(QLatin1String("dev")))
        openMail(QStringLiteral("[Lumetra Dev] Bug report"));
    else
        qWarning().noquote() << "Unknown app version info: " + status;
}

void MainWindow::on_action_Crash_triggered()
{
    // std::_Exit ends the process with status -2 at once, without running destructors or atexit
    // handlers.
    qCritical() << "[System] Crash required by developer";
    // On purpose an unclean end: the exit status stays "unclean" and the next start mails the log.
    std::_Exit(-2);
}

void MainWindow::on_actionAbout_triggered()
{
    aboutWindow->show();
}

void MainWindow::on_actionTutorial_triggered()
{
    // Unlike startFirstLaunchFunnel, this ignores the first-launch setting and shows the tutorial
    // at once, with no delay and no centring.
    if (!firstLaunchFunnel) {
        firstLaunchFunnel = new FirstLaunchFunnel(this, controller);
        connect(firstLaunchFunnel, &QObject::destroyed, this, &MainWindow::catchFirstLaunchFunnelClosed);
    }
    firstLaunchFunnel->show();
}

void MainWindow::on_actionDisplay_GIF_window_triggered()
{
    // The View menu's entry is removed at start-up; without it the bar keeps its state.
    if (ui->actionDisplay_GIF_window)
        ui->BottomTabsWidget->setVisible(ui->actionDisplay_GIF_window->isChecked());
}

void MainWindow::on_actionShow_3D_cartesian_system_toggled(bool checked)
{
    getSheetRenderer()->setShow3DCartesianSystem(checked);
}

void MainWindow::on_actionShow_Undo_Redo_Graph_toggled(bool checked)
{
    // Follows the menu entry's checked state: checking it opens the undo/redo graph, unchecking it
    // closes the graph.
    if (checked)
        renderManager.showUndoRedoGraphic();
    else
        renderManager.closeUndoRedoGraphic();
}

void MainWindow::on_actionDisplay_tool_bars_triggered()
{
    // Only when both panels are shown does this hide them. With one side shown or none, both are
    // shown. The signal carries true after hiding and false after showing.
    if (ui->MainWidget->isLeftPanelShown() && ui->MainWidget->isRightPanelShown()) {
        ui->actionDisplay_tool_bars->setText(tr_(99));
        hideToolbars();
        emit onToolbarsDisplayChanged(true);
    } else {
        ui->actionDisplay_tool_bars->setText(tr_(100));
        displayToolbars();
        emit onToolbarsDisplayChanged(false);
    }
}

void MainWindow::displayToolbars()
{
    ui->MainWidget->showLeftPanel();
    ui->MainWidget->showRightPanel();
}

void MainWindow::hideToolbars()
{
    ui->MainWidget->hideLeftPanel();
    ui->MainWidget->hideRightPanel();
}

void MainWindow::displayLeftToolbar()
{
    // The two single-side actions keep at most one side panel open: the opposite one is hidden
    // first.
    if (ui->MainWidget->isRightPanelShown())
        ui->MainWidget->hideRightPanel();
    ui->MainWidget->showLeftPanel();
}

void MainWindow::displayRightToolbar()
{
    // Mirrors displayLeftToolbar: the left panel is hidden before the right one is shown.
    if (ui->MainWidget->isLeftPanelShown())
        ui->MainWidget->hideLeftPanel();
    ui->MainWidget->showRightPanel();
}
