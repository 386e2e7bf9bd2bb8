// Guards the main window's last pieces: a bottom tab that holds a bare placeholder instead of
// the GIF bar, screenshots of the GIF writer that never reach the bar (or stay in it once the
// writer dropped them), bar buttons that lead nowhere, and a device update banner made twice,
// or left waiting after the device it offers to update has gone. The device is the simulated
// tablet on a pseudo-terminal.
#include "DocumentTestSupport.h"
#include "PtyPort.h"
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/LUMETRAController.h"
#include "device/SerialPortEnumerator.h"
#include "devicedialogs/KanvoWindow.h"
#include "dialogs/NotificationInApp.h"
#include "export/GIFConstructBar.h"
#include "export/GIFCreator.h"
#include "export/GIFScreenshotItem.h"
#include "mainwindow/CommandDialogs.h"
#include "mainwindow/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace {

struct Plugged
{
    Plugged()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        device.setScript({});
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    ~Plugged() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }
    PtyPort pty;
    SimulatedKanvo device;
};

// Counts the option dialogs the GIF command asks for and refuses them.
class RefusingCommandDialogs : public CommandDialogs
{
public:
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return QString();
    }
    bool runPrintDialog(QPrinter *, QWidget *, const QString &) override { return false; }
    int runOptionsDialog(QDialog *dialog) override
    {
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return QDialog::Rejected;
    }
    QStringList asked;
};

QImage filled(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The screenshot colour each row of the bar shows, in order.
QList<QColor> rowColours(QListWidget *list)
{
    QList<QColor> colours;
    for (int i = 0; i < list->count(); ++i) {
        auto *item = qobject_cast<GIFScreenshotItem *>(list->itemWidget(list->item(i)));
        colours << (item ? item->getImage().pixelColor(0, 0) : QColor());
    }
    return colours;
}

int liveBanners()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        n += qobject_cast<NotificationInApp *>(w) ? 1 : 0;
    return n;
}

} // namespace

class TestGIFBarAndToast : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    RefusingCommandDialogs *commands = nullptr;
    std::unique_ptr<Plugged> plugged;

    GIFConstructBar *bar() const { return window->findChild<GIFConstructBar *>(QStringLiteral("GIFConstructBarBase")); }
    QListWidget *screens() const { return bar()->findChild<QListWidget *>(QStringLiteral("ScreenListWidget")); }
    QTabWidget *bottomTabs() const { return window->form()->BottomTabsWidget; }
    LUMETRAController *controller() const { return window->getController(); }

    void plug()
    {
        plugged.reset(new Plugged);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() &&
                                     controller()->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(10000));
    }

    void unplug()
    {
        QSignalSpy gone(controller(), &LUMETRAController::kanvoIsDisconnectedSignal);
        plugged.reset();
        QTRY_VERIFY_WITH_TIMEOUT(gone.count() >= 1, TestSupport::patience(10000));
    }

private slots:
    void initTestCase()
    {
        window = DocumentTest::openWindow(&dialogs, [this](MainWindow *w, ScriptedDialogs *) {
            commands = new RefusingCommandDialogs;
            w->setCommandDialogs(commands);
        });
        QVERIFY(window->isGLSceneReady());
        QVERIFY(controller());
        controller()->getKanvoManager()->usbManager()->setPollInterval(15);
        window->getKanvoWindow()->setDetailsDelay(10);
    }

    void cleanupTestCase()
    {
        // A banner never placed has no parent: the window takes it along.
        window->displayUpdateNotification();
        QVERIFY(window->getUpdateToast());
        delete window;
        window = nullptr;
        QCOMPARE(liveBanners(), 0);
    }

    void cleanup()
    {
        window->getGIFCreator()->clearScreens();
        bottomTabs()->hide();
        if (window->getKanvoWindow()->isVisible())
            window->getKanvoWindow()->close();
        if (NotificationInApp *toast = window->getUpdateToast())
            toast->close();
        QTRY_VERIFY(!window->getUpdateToast());
        if (plugged)
            unplug();
        window->getRenderManager()->getDrawingSheet()->setAccess(1);
        dialogs->told.clear();
        commands->asked.clear();
    }

    void theBottomTabHoldsTheBar()
    {
        GIFConstructBar *gifBar = bar();
        QVERIFY(gifBar);
        QCOMPARE(bottomTabs()->count(), 1);
        QCOMPARE(bottomTabs()->widget(0), static_cast<QWidget *>(gifBar));
        QCOMPARE(window->form()->GIFConstructBarBase, gifBar);
        QVERIFY(bottomTabs()->isHidden());
        QVERIFY(bottomTabs()->tabBar()->isHidden());
        QCOMPARE(screens()->count(), 0);
        // The play window is the window's own, and waits hidden.
        QCOMPARE(window->getGIFPlayWindow()->parent(), window);
        QVERIFY(window->getGIFPlayWindow()->isHidden());
    }

    void screenshotsOfTheWriterShowInTheBar()
    {
        GIFCreator *writer = window->getGIFCreator();
        QVERIFY(writer->addScreen(filled(Qt::red)));
        QVERIFY(writer->addScreen(filled(Qt::blue)));
        QCOMPARE(rowColours(screens()), (QList<QColor>{QColor(Qt::red), QColor(Qt::blue)}));

        // The first goes: the row that stays is the second screenshot's.
        writer->removeScreen(0);
        QCOMPARE(writer->getScreenshotCount(), 1);
        QCOMPARE(rowColours(screens()), QList<QColor>{QColor(Qt::blue)});

        writer->clearScreens();
        QVERIFY(writer->isEmpty());
        QCOMPARE(screens()->count(), 0);

        // The bar follows a writer that is filled again after being emptied.
        QVERIFY(writer->addScreen(filled(Qt::green)));
        QCOMPARE(rowColours(screens()), QList<QColor>{QColor(Qt::green)});
    }

    void theBarsExportButtonRunsTheGIFCommand()
    {
        auto *exportButton = bar()->findChild<QPushButton *>(QStringLiteral("ExportGIFButton"));
        QVERIFY(exportButton);

        // Empty list: the command tells so, as from the menu.
        exportButton->click();
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(19));
        QVERIFY(commands->asked.isEmpty());

        // With screenshots the command goes on to its options dialog; refused, the sheet is free.
        window->getGIFCreator()->addScreen(filled(Qt::red));
        window->getGIFCreator()->addScreen(filled(Qt::blue));
        exportButton->click();
        QCOMPARE(commands->asked, QStringList{QStringLiteral("GIFCreatorWindow")});
        QCOMPARE(window->getRenderManager()->getDrawingSheet()->getAccess(), 1);
    }

    void theBarsCloseButtonHidesTheBottomArea()
    {
        bottomTabs()->show();
        QVERIFY(!bottomTabs()->isHidden());
        bar()->findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
        QVERIFY(bottomTabs()->isHidden());
    }

    void theDisplayEntryShowsAndHidesTheBar()
    {
        // Removed at start-up: the slot leaves the bar as it is.
        QVERIFY(!window->form()->actionDisplay_GIF_window);
        window->on_actionDisplay_GIF_window_triggered();
        QVERIFY(bottomTabs()->isHidden());

        // With the entry in place, its check state decides, and the bar's close unchecks it.
        QAction entry(window);
        entry.setCheckable(true);
        window->form()->actionDisplay_GIF_window = &entry;
        entry.setChecked(true);
        window->on_actionDisplay_GIF_window_triggered();
        QVERIFY(!bottomTabs()->isHidden());
        bar()->findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
        QVERIFY(bottomTabs()->isHidden());
        QVERIFY(!entry.isChecked());
        entry.setChecked(true);
        window->on_actionDisplay_GIF_window_triggered();
        QVERIFY(!bottomTabs()->isHidden());
        entry.setChecked(false);
        window->on_actionDisplay_GIF_window_triggered();
        QVERIFY(bottomTabs()->isHidden());
        window->form()->actionDisplay_GIF_window = nullptr;
    }

    void oneUpdateBannerAtATime()
    {
        QVERIFY(!window->getUpdateToast());
        const int before = liveBanners();
        window->displayUpdateNotification();
        QPointer<NotificationInApp> toast = window->getUpdateToast();
        QVERIFY(toast);
        QCOMPARE(toast->textLabel()->text(), QStringLiteral("A Kanvo update is available !"));
        QCOMPARE(toast->actionButton()->text(), QStringLiteral("Update"));
        QCOMPARE(toast->timer()->interval(), 60000);
        // Made, not placed: the window shows it where it chooses.
        QVERIFY(toast->isHidden());
        QVERIFY(!toast->parent());

        window->displayUpdateNotification();
        QCOMPARE(window->getUpdateToast(), toast.data());
        QCOMPARE(liveBanners(), before + 1);

        // Once it has gone, the next offer makes a new one.
        toast->close();
        QTRY_VERIFY(!toast);
        QVERIFY(!window->getUpdateToast());
        window->displayUpdateNotification();
        QVERIFY(window->getUpdateToast());
        QCOMPARE(liveBanners(), before + 1);
    }

    void noBannerOverTheDevicePanel()
    {
        plug();
        window->on_actionStatus_triggered();
        QVERIFY(window->getKanvoWindow()->isVisible());
        window->displayUpdateNotification();
        QVERIFY(!window->getUpdateToast());
    }

    void theBannersButtonOpensTheDevicePanel()
    {
        plug();
        window->displayUpdateNotification();
        QPointer<NotificationInApp> toast = window->getUpdateToast();
        QVERIFY(toast);
        QVERIFY(!window->getKanvoWindow()->isVisible());
        toast->actionButton()->click();
        QVERIFY(window->getKanvoWindow()->isVisible());
        QCOMPARE(window->getRenderManager()->getDrawingSheet()->getAccess(), 0);
        QTRY_VERIFY(!toast);
    }

    void disconnectionClosesTheBanner()
    {
        plug();
        window->displayUpdateNotification();
        QPointer<NotificationInApp> toast = window->getUpdateToast();
        QVERIFY(toast);
        window->showUniqueNotification(toast);
        QTRY_VERIFY(toast->isVisible());

        unplug();
        QTRY_VERIFY(!toast);
        QVERIFY(!window->getUpdateToast());
    }
};

LUMETRA_TEST_MAIN(TestGIFBarAndToast)
#include "tst_gifbarandtoast.moc"
