// The application object: registered for lower code, its relays safe before the main
// window exists, file-open events stored or opened, the splash fed and then replaced by
// the main window centred on the screen, which then tells that the drawing it was started
// with cannot be read.
#include "LumetraApp.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/KeyboardWatcher.h"
#include "core/UserInfo.h"
#include "dialogs/Notification.h"
#include "core/ui/SplashScreen.h"
#include "drawing/DrawingSheet.h"
#include "drawing/SerializationManager.h"
#include "mainwindow/MainWindow.h"

#include <QFileOpenEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {
class TestedApp : public LumetraApp
{
public:
    TestedApp(int &argc, char **argv)
        : LumetraApp(QString(), argc, argv)
    {
    }
};
LumetraApp *app() { return static_cast<LumetraApp *>(QCoreApplication::instance()); }

// The application keeps the main window it has built for the rest of the process: a function
// about the time before it, once a function run earlier has built it, runs again alone in a
// process of its own. Answers whether it passed there; its output is shown when it did not.
bool passesInOwnProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
    const bool ended = TestSupport::waitForProcessWhileAdvancing(child);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const bool passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        qWarning().noquote() << child.readAll();
    return passed;
}

// How far the start-up has gone: what the splash shows, and whether the main window is built.
QVariant startUpProgress()
{
    SplashScreen *splash = app()->splashScreen();
    return QVariantList{splash ? splash->statusText() : QString(), splash ? splash->progressBar()->value() : -1,
                        bool(app()->mainWindow())};
}
} // namespace

class TestLumetraApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Not a first launch: the main window's tutorial, a modal window that comes up on a
        // timer, has nothing to do here and would sit over the messages the functions answer.
        UserInfo::setFirstLaunchFunnel(false);
    }

    void registeredForLowerCode()
    {
        QCOMPARE(AppServices::instance(), static_cast<AppServices *>(app()));
        QWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::keyPress(&widget, Qt::Key_Shift);
        QVERIFY(KeyboardWatcher::instance()->heldKeys().contains(Qt::Key_Shift));
        QTest::keyRelease(&widget, Qt::Key_Shift);
        QVERIFY(KeyboardWatcher::instance()->heldKeys().isEmpty());
    }

    void relaysAreSafeBeforeTheMainWindow()
    {
        if (app()->mainWindow()) {
            QVERIFY(passesInOwnProcess());
            return;
        }
        AppServices *services = AppServices::instance();
        services->UpdateContainerGL();
        services->stopContainerGLUpdate();
        services->startContainerGLUpdate();
        QVERIFY(!services->ContainerGLIsBusy());
        services->updateSplashScreenProgress(QStringLiteral("Loading pens..."), 1, 2);
        services->updateSplashScreenMaximumProgress(3);
        services->incrementSplashScreenProgress();
    }

    void fileOpenBeforeTheMainWindowIsStored()
    {
        if (app()->mainWindow()) {
            QVERIFY(passesInOwnProcess());
            return;
        }
        QFileOpenEvent open(QStringLiteral("/drawings/first.lmtr"));
        QVERIFY(QCoreApplication::sendEvent(app(), &open));
        QCOMPARE(app()->startupPath(), QStringLiteral("/drawings/first.lmtr"));
        QVERIFY(!app()->mainWindow());
    }

    void splashThenCentredMainWindow()
    {
        if (app()->mainWindow()) {
            QVERIFY(passesInOwnProcess());
            return;
        }
        app()->setMainWindowDelay(300);
        app()->startSplash(QStringLiteral("/drawings/start.lmtr"));
        QPointer<SplashScreen> splash = app()->splashScreen();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(app()->startupPath(), QStringLiteral("/drawings/start.lmtr"));

        app()->updateSplashScreenProgress(QStringLiteral("Loading layer "), 2, 5);
        QCOMPARE(splash->statusText(), QStringLiteral("Loading layer "));
        QCOMPARE(splash->progressBar()->value(), 2);
        app()->incrementSplashScreenProgress();
        QCOMPARE(splash->progressBar()->value(), 3);
        app()->updateSplashScreenMaximumProgress(9);
        QCOMPARE(splash->progressBar()->maximum(), 9);

        // The start-up drawing does not exist: its message comes as a real box, answered here,
        // once the main window is on screen.
        QString told;
        bool windowShownFirst = false;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<Notification *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            told = box->findChild<QLabel *>(QStringLiteral("DescriptionLabel"))->text();
            windowShownFirst = app()->mainWindow() && app()->mainWindow()->isVisible();
            box->done(NotificationButton::Ok);
        });
        answer.start();
        QSignalSpy shown(app(), &LumetraApp::mainWindowShown);
        // Building the main window takes long on a busy machine: the splash shows it going on.
        QVERIFY2(TestSupport::waitWhileAdvancing([&] { return !shown.isEmpty(); }, startUpProgress, "the start-up"),
                 "the main window was never shown");
        QMainWindow *window = app()->mainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!app()->splashScreen());
        QTRY_VERIFY(!splash); // deleted later
        QVERIFY(app()->quitOnLastWindowClosed());

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->size(), QSize(1326, 780));
        QCOMPARE(window->pos(), QPoint(screen.width() / 2 - 1326 / 2, screen.height() / 2 - 780 / 2));
        if (screen.size() == QSize(1920, 1080))
            QCOMPARE(window->pos(), QPoint(297, 150));

        // The start-up drawing is opened once the drawing view has started, which software
        // OpenGL on a busy machine makes slow.
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), TestSupport::patience(60000));
        QCOMPARE(told, QStringLiteral("/drawings/start.lmtr could not be read: the file is missing or you are not "
                                      "allowed to open it."));
        QVERIFY(windowShownFirst);

        // Progress after the splash is gone changes nothing and does not crash.
        app()->updateSplashScreenProgress(QStringLiteral("late"), 1, 1);
        app()->incrementSplashScreenProgress();
    }

    void fileOpenWhileRunningShowsAndOpens()
    {
        if (!app()->mainWindow()) {
            // Running alone or first: the program starts as it does without a drawing named.
            QSignalSpy shown(app(), &LumetraApp::mainWindowShown);
            app()->setMainWindowDelay(0);
            app()->startSplash(QString());
            QVERIFY2(TestSupport::waitWhileAdvancing([&] { return !shown.isEmpty(); }, startUpProgress, "the start-up"),
                     "the main window was never shown");
        }
        auto *window = qobject_cast<MainWindow *>(app()->mainWindow());
        QVERIFY(window);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/second.lmtr");
        {
            DrawingLib::DrawingSheet sheet;
            DrawingLib::SerializationManager writer;
            QVERIFY(writer.serialize(&sheet, path, true));
        }
        window->hide();
        QFileOpenEvent open(path);
        QVERIFY(QCoreApplication::sendEvent(app(), &open));
        QVERIFY(window->isVisible());
        QCOMPARE(app()->startupPath(), path);
        QCOMPARE(window->getCurrentFilePath(), path);
        // The relays reach the drawing view: one frame now, none under way afterwards.
        app()->UpdateContainerGL();
        QVERIFY(!app()->ContainerGLIsBusy());
    }
};

LUMETRA_TEST_MAIN_APP(TestedApp, TestLumetraApp)
#include "tst_lumetraapp.moc"
