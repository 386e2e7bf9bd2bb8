// Guards the main window's help side: the Preferences entry opens the one preferences
// window, a tips reset re-arms the brush panel's tip buttons exactly once, a tip opens over
// the window and its button goes when the tip is dismissed, banners stack in the column that
// follows the window, the View menu's zoom and toolbar entries act, the help entries open
// the configured addresses and are disabled where none is configured, and the first-launch tutorial shows by itself and gets the
// device controller once it exists.
#include "DocumentTestSupport.h"
#include "TestEnvironment.h"

#include "mainwindow/BrushPanel.h"
#include "mainwindow/MainWidgetContainer.h"
#include "core/InterfaceTexts.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/HelpLinks.h"
#include "dialogs/NotificationInApp.h"
#include "dialogs/PopupContainer.h"
#include "dialogs/PreferencesWindow.h"
#include "dialogs/Tips.h"
#include "mainwindow/MainWindowForm.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

using namespace DocumentTest;

class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestMainWindowHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstLaunchTutorialShowsAndGetsController();
    void preferencesEntryAndTipsReset();
    void tipOpensFollowsAndGoes();
    void eachTipOpensAtItsButton_data();
    void eachTipOpensAtItsButton();
    void bannersStackInFollowingColumn();
    void viewMenuZoomAndToolbars();
    void helpEntriesOpenAddresses();
    void helpEntriesWithoutAnAddressAreDisabled_data();
    void helpEntriesWithoutAnAddressAreDisabled();

private:
    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    UrlSink sink;
};

void TestMainWindowHelp::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &sink, "open");
    // A fresh settings file: this is the first launch.
    window = openWindow(&dialogs);
    QVERIFY(window->isGLSceneReady());
}

void TestMainWindowHelp::cleanupTestCase()
{
    delete window;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestMainWindowHelp::firstLaunchTutorialShowsAndGetsController()
{
    QPointer<FirstLaunchFunnel> tutorial = window->getFirstLaunchFunnel();
    QVERIFY(tutorial);
    // Built before the device side existed, it now holds the controller made since.
    QVERIFY(window->getController());
    QCOMPARE(tutorial->getController(), window->getController());
    // Its timer runs from the window's construction; a busy machine delays it.
    QTRY_VERIFY_WITH_TIMEOUT(tutorial->isVisible(), TestSupport::patience(30000));
    QVERIFY(!window->getFirstLaunchFunnelTimer()->isActive());
    tutorial->close();
    QTRY_VERIFY(tutorial.isNull());
    QCOMPARE(window->getFirstLaunchFunnel(), static_cast<FirstLaunchFunnel *>(nullptr));

    // The Help menu's entry builds a new one, starting on the first page.
    window->form()->actionTutorial->trigger();
    tutorial = window->getFirstLaunchFunnel();
    QVERIFY(tutorial && tutorial->isVisible());
    QCOMPARE(tutorial->getController(), window->getController());
    tutorial->close();
    QTRY_VERIFY(tutorial.isNull());
}

void TestMainWindowHelp::preferencesEntryAndTipsReset()
{
    QAction *entry = nullptr;
    for (QAction *a : window->form()->mnTools->actions()) {
        if (a->text() == tr_(6))
            entry = a;
    }
    QVERIFY(entry);
    entry->trigger();
    PreferencesWindow *preferences = window->getPreferencesWindow();
    QVERIFY(preferences->isVisible());
    preferences->hide();
    // The same instance every time.
    entry->trigger();
    QCOMPARE(window->getPreferencesWindow(), preferences);
    preferences->hide();

    QPushButton *smoothing = window->getBrushPanel()->getShowSmoothingFilterTips();
    QVERIFY(smoothing->styleSheet().startsWith(QLatin1String("border-image:url(:/Assets/Images/Tips/tips_indicator_inactive);")));
    UserInfo::setNeedToShowSmoothingFilterTips(false);
    smoothing->close();
    for (int i = 0; i < 2; ++i)
        preferences->findChild<QPushButton *>(QStringLiteral("ResetTipsButton"))->click();
    QVERIFY(UserInfo::needToShowSmoothingFilterTips());
    QVERIFY(smoothing->isVisible());
    // Two resets, still one connection: one click opens one tip.
    int containers = 0;
    const auto countTips = [&] {
        containers = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<PopupContainer *>(w) && w->isVisible() && w != window->getPopupContainer())
                ++containers;
        }
    };
    smoothing->click();
    countTips();
    QCOMPARE(containers, 1);
    window->getTipPopup()->close();
    QTRY_VERIFY(!window->getTipPopup());
    UserInfo::setNeedToShowSmoothingFilterTips(true);
}

void TestMainWindowHelp::tipOpensFollowsAndGoes()
{
    window->initTips();
    QPushButton *speed = window->getBrushPanel()->getShowSpeedSensibilityTips();
    QVERIFY(UserInfo::needToShowSpeedSensibilityTips());
    window->showSpeedSensibilityTips_clicked();
    QPointer<PopupContainer> tip = window->getTipPopup();
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->geometry(), window->geometry());
    QVERIFY(speed->styleSheet().startsWith(QLatin1String("border-image: url(:/Assets/Images/Tips/tips_indicator_active);")));
    QVERIFY(!UserInfo::needToShowSpeedSensibilityTips());

    window->move(window->pos() + QPoint(30, 20));
    QTRY_COMPARE(tip->pos(), window->pos());

    // The next release over the window ends the tip, and its button goes with it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 300), window->mapToGlobal(QPoint(300, 300)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->form()->centralwidget, &release);
    QTRY_VERIFY(tip.isNull());
    QVERIFY(!speed->isVisible());
    QVERIFY(!window->getTipPopup());
    UserInfo::setNeedToShowSpeedSensibilityTips(true);
}

void TestMainWindowHelp::eachTipOpensAtItsButton_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("button");
    QTest::newRow("smoothing") << QByteArray("showSmoothingFilterTips_clicked") << QString();
    QTest::newRow("speed sensitivity") << QByteArray("showSpeedSensibilityTips_clicked") << QString();
    QTest::newRow("airbrush") << QByteArray("on_showAirbrushTips_clicked") << QStringLiteral("showAirbrushTips");
    QTest::newRow("eraser") << QByteArray("on_showEraserTips_clicked") << QStringLiteral("showEraserTips");
    QTest::newRow("colour") << QByteArray("on_showColorTips_clicked") << QStringLiteral("showColorTips");
}

void TestMainWindowHelp::eachTipOpensAtItsButton()
{
    // The bubble's pointer is on its left side, half-way down: it must touch the button the
    // tip explains, not the far side of the drawing area.
    QFETCH(QByteArray, slot);
    QFETCH(QString, button);
    window->resize(1300, 850);
    QTRY_COMPARE(window->size(), QSize(1300, 850));
    QPushButton *b = button.isEmpty()
        ? (slot.startsWith("showSmoothing") ? window->getBrushPanel()->getShowSmoothingFilterTips()
                                            : window->getBrushPanel()->getShowSpeedSensibilityTips())
        : window->findChild<QPushButton *>(button);
    QVERIFY(b && b->parentWidget());
    QVERIFY(QMetaObject::invokeMethod(window, slot.constData()));
    PopupContainer *container = nullptr;
    for (PopupContainer *c : window->findChildren<PopupContainer *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->mode() == 1 && c->isVisible())
            container = c;
    QVERIFY(container);
    auto *bubble = container->findChild<Tips *>();
    QVERIFY(bubble);
    const QRect at(bubble->mapToGlobal(QPoint(0, 0)), bubble->size());
    const QRect control(b->parentWidget()->mapToGlobal(b->geometry().topLeft()), b->size());
    QVERIFY2(at.left() > control.right() && at.left() <= control.right() + 12,
             qPrintable(QStringLiteral("bubble at x %1, button ends at %2").arg(at.left()).arg(control.right())));
    QVERIFY2(qAbs(at.center().y() - control.center().y()) <= 1,
             qPrintable(QStringLiteral("bubble centre y %1, button centre y %2").arg(at.center().y()).arg(control.center().y())));

    container->close();
    QTRY_VERIFY(!window->findChild<Tips *>());
    for (void (*reset)(bool) : {&UserInfo::setNeedToShowSmoothingFilterTips, &UserInfo::setNeedToShowSpeedSensibilityTips,
                                &UserInfo::setNeedToShowAirbrushTips, &UserInfo::setNeedToShowEraserTips,
                                &UserInfo::setNeedToShowColorsTips})
        reset(true);
}

void TestMainWindowHelp::bannersStackInFollowingColumn()
{
    PopupContainer *column = window->getPopupContainer();
    QVERIFY(!column->isVisible());
    const QString icon = QStringLiteral(":/Assets/Images/NotificationInApp/icon_notification_update");
    window->showNotification(icon, QStringLiteral("First"), QStringLiteral("Go"), SLOT(newLayer()));
    QVERIFY(column->isVisible());
    QCOMPARE(column->geometry(), window->geometry());
    QPointer<NotificationInApp> second = new NotificationInApp(60000, icon, QStringLiteral("Second"), QStringLiteral("Go"));
    window->showUniqueNotification(second);
    const QList<NotificationInApp *> banners = column->findChildren<NotificationInApp *>();
    QCOMPARE(banners.size(), 2);
    QTRY_VERIFY(second->geometry().top() > banners.first()->geometry().top());
    QCOMPARE(second->geometry().top() - banners.first()->geometry().bottom() - 1, 10);

    window->resize(window->size() + QSize(20, 10));
    QTRY_COMPARE(column->size(), window->size());

    // The banner's action reaches the window's slot (a new layer) and the banner goes.
    const int layers = window->getSheetRenderer()->getLayerCount();
    QPointer<NotificationInApp> first = banners.first() == second ? banners.last() : banners.first();
    first->actionButton()->click();
    QTRY_VERIFY(first.isNull());
    QCOMPARE(window->getSheetRenderer()->getLayerCount(), layers + 1);
    second->close();
    QTRY_VERIFY(second.isNull());
    // A banner that is gone is passed as nothing: warned about, nothing added.
    QTest::ignoreMessage(QtWarningMsg, "[PopupContainer] No widget to add to the column");
    window->showUniqueNotification(second);
    QVERIFY(column->findChildren<NotificationInApp *>().isEmpty());
}

void TestMainWindowHelp::viewMenuZoomAndToolbars()
{
    SheetRenderer *renderer = window->getSheetRenderer();
    const QMatrix4x4 before = renderer->getViewMatrix();
    window->form()->actionZoom_In->trigger();
    const QMatrix4x4 zoomedIn = renderer->getViewMatrix();
    QVERIFY(zoomedIn != before);
    window->form()->actionZoom_Out->trigger();
    QVERIFY(qFuzzyCompare(renderer->getViewMatrix(), before));

    MainWidgetContainer *panels = window->form()->MainWidget;
    QSignalSpy changed(window, &MainWindow::onToolbarsDisplayChanged);
    QVERIFY(panels->isLeftPanelShown() && panels->isRightPanelShown());
    window->form()->actionDisplay_tool_bars->trigger();
    QVERIFY(!panels->isLeftPanelShown() && !panels->isRightPanelShown());
    QCOMPARE(window->form()->actionDisplay_tool_bars->text(), tr_(99));
    window->displayLeftToolbar();
    // Only one panel shown: the entry shows both.
    window->form()->actionDisplay_tool_bars->trigger();
    QVERIFY(panels->isLeftPanelShown() && panels->isRightPanelShown());
    QCOMPARE(window->form()->actionDisplay_tool_bars->text(), tr_(100));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QCOMPARE(renderer->getToolbarsDisplayState(), false);

    // The sheet's own button: the same entry, and the button learns the new state.
    emit renderer->onToolbarsDisplayAsked();
    QVERIFY(!panels->isLeftPanelShown() && !panels->isRightPanelShown());
    QCOMPARE(renderer->getToolbarsDisplayState(), true);
    emit renderer->onToolbarsDisplayAsked();
    QVERIFY(panels->isLeftPanelShown() && panels->isRightPanelShown());
    QCOMPARE(renderer->getToolbarsDisplayState(), false);
}

void TestMainWindowHelp::helpEntriesOpenAddresses()
{
    sink.urls.clear();
    window->form()->actionDownload_QSG->trigger();
    QCOMPARE(sink.urls.value(0), HelpLinks::startPage(HelpLinks::systemLanguageCode()));
    window->form()->pbSupport->click();
    QCOMPARE(sink.urls.value(1), HelpLinks::helpServicePage());

    window->form()->actionAbout->trigger();
    QVERIFY(window->getAboutWindow()->isVisible());
    window->getAboutWindow()->hide();
}

void TestMainWindowHelp::helpEntriesWithoutAnAddressAreDisabled_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("quick start guide") << QByteArray("LUMETRA_WEB_BASE_URL") << QStringLiteral("actionDownload_QSG")
                                       << QByteArray("on_actionDownload_QSG_triggered");
    QTest::newRow("support button") << QByteArray("LUMETRA_HELP_SERVICE_URL") << QStringLiteral("pbSupport")
                                    << QByteArray("on_pbSupport_clicked");
}

void TestMainWindowHelp::helpEntriesWithoutAnAddressAreDisabled()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, entry);
    QFETCH(QByteArray, slot);
    const auto enabled = [&] {
        if (QAction *a = window->findChild<QAction *>(entry))
            return a->isEnabled();
        return window->findChild<QPushButton *>(entry)->isEnabled();
    };

    // The help centre has no built-in address: unless the build names one, Help > Support is
    // disabled, and reaching its slot anyway opens nothing.
    sink.urls.clear();
    QCOMPARE(window->form()->actionSupport->isEnabled(), UserInfo::isHelpCenterConfigured());
    if (!UserInfo::isHelpCenterConfigured()) {
        QTest::ignoreMessage(QtWarningMsg, "[MainWindow] No help centre address configured (LUMETRA_HELP_CENTER_BASE_URL)");
        QVERIFY(QMetaObject::invokeMethod(window, "on_actionSupport_triggered"));
        QVERIFY(sink.urls.isEmpty());
    }

    // An address without a host (a deployment that left it out) disables its entry too.
    QVERIFY(enabled());
    qputenv(variable.constData(), "help");
    window->updateHelpEntries();
    QVERIFY(!enabled());
    QVERIFY(QMetaObject::invokeMethod(window, slot.constData()));
    QVERIFY(sink.urls.isEmpty());
    qunsetenv(variable.constData());
    window->updateHelpEntries();
    QVERIFY(enabled());
}

LUMETRA_TEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindowhelp.moc"
