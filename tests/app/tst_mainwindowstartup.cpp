// Guards the whole start through the real sequence into the real main window, and its end:
// a window that never shows, a drawing view that renders nothing or no paper where the
// sheet is, a view left black after the window shows (its first layer made, or a frame
// nobody sees drawn, before the first frame on the screen), missing side panels, a quit
// that skips the window's shut-down order or leaves "lastExitStatus" anywhere but 1. The
// program runs in a child process (this executable, "--mainwindow-child") with its own
// settings folder.
#include "LumetraApp.h"
#include "Startup.h"
#include "GlTestContext.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "drawing/DrawingSheet.h"
#include "drawing/SerializationManager.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/LayerBar.h"
#include "mainwindow/LayersList.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/MainWindowForm.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "CHILD %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Share of the picture's pixels, inside the rectangle, that are light and opaque enough to
// be paper rather than the dark window around the sheet.
double paperShare(const QImage &image, const QRect &area)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRect r = area & rgb.rect();
    int paper = 0;
    int all = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            ++all;
            if (qGray(rgb.pixel(x, y)) > 180)
                ++paper;
        }
    }
    return all ? double(paper) / all : 0.0;
}

// Once the first frame is on the screen: checks the view, grabs the screen and quits through
// the window's Quit action.
void checkAndQuit(MainWindow *window)
{
    say(QStringLiteral("GLREADY %1").arg(window->isGLSceneReady()));
    say(QStringLiteral("FILE %1").arg(window->getCurrentFilePath()));
    say(QStringLiteral("CONTROLLER %1").arg(window->getController() != nullptr));
    Ui_MainWindow *ui = window->form();
    // The first layer's thumbnail lies as the sheet does (landscape: its picture is wider
    // than high).
    const QVector<LayersList *> &lists = window->getLayersListManager()->getLists();
    if (!lists.isEmpty() && !lists.first()->getLayerBars().isEmpty()) {
        const QImage thumb = lists.first()->getLayerBars().first()->getLayerPreview().toImage();
        QRect opaque;
        for (int y = 0; y < thumb.height(); ++y)
            for (int x = 0; x < thumb.width(); ++x)
                if (thumb.pixelColor(x, y).alpha() > 0)
                    opaque |= QRect(x, y, 1, 1);
        say(QStringLiteral("THUMBNAIL %1 %2")
                .arg(window->getSheetRenderer()->getOrientation() == 1 ? "landscape" : "portrait",
                     opaque.width() > opaque.height() ? "landscape" : "portrait"));
    }
    say(QStringLiteral("PANELS %1 %2 %3")
            .arg(ui->BrushesWidgetsRoot->isVisible())
            .arg(ui->ToolsWidgetRoot->isVisible())
            .arg(ui->ToolTreeWidget->topLevelItemCount()));

    // The renderer's own picture of the sheet: the first layer is there.
    QImage shot;
    QObject::connect(window->getSheetRenderer(), &AbstractRenderer::screenshotTaken, window,
                     [&shot](QImage image) { shot = image; }, Qt::QueuedConnection);
    window->getSheetRenderer()->requestScreenshot(false);
    QElapsedTimer waited;
    waited.start();
    while (shot.isNull() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    say(QStringLiteral("SCREENSHOT %1 %2").arg(shot.width()).arg(window->getSheetRenderer()->getLayerCount()));

    // What a person sees: the screen, with the sheet's middle in the view's middle.
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage seen = screen->grabWindow(0).toImage();
    const QString out = qEnvironmentVariable("LUMETRA_TEST_GRAB");
    if (!out.isEmpty())
        seen.save(out);
    QWidget *view = window->getGLContainer();
    const QPoint centre = view->mapToGlobal(view->rect().center()) - screen->geometry().topLeft();
    const QRect middle(centre - QPoint(40, 40), QSize(80, 80));
    const QRect leftPanel(ui->BrushesWidgetsRoot->mapToGlobal(QPoint(0, 0)), ui->BrushesWidgetsRoot->size());
    say(QStringLiteral("PAPER %1").arg(paperShare(seen, middle), 0, 'f', 2));
    say(QStringLiteral("PANELPAPER %1").arg(paperShare(seen, leftPanel), 0, 'f', 2));

    // Quit as the user does; the drawing is unmodified, so no question.
    window->form()->actionQuit->trigger();
}

// The child: the real start-up. The first frame after the main window shows must come by
// itself, without any input; it is timed, counted and looked at, then the rest is checked.
int runChild(int argc, char **argv)
{
    StartupOptions options;
    options.mainWindowDelay = 100;
    options.updateCheckTimeout = 2000;
    // Not a first launch: the tutorial would cover the sheet this test looks at.
    options.onApplicationCreated = [](LumetraApp &) { UserInfo::setFirstLaunchFunnel(false); };
    options.beforeEventLoop = [](LumetraApp &app) {
        QObject::connect(&app, &LumetraApp::mainWindowShown, &app, [&app] {
            auto *window = qobject_cast<MainWindow *>(app.mainWindow());
            say(QStringLiteral("MAINWINDOW %1 %2").arg(window != nullptr).arg(window && window->isVisible()));
            say(QStringLiteral("SPLASH %1").arg(app.splashScreen() != nullptr));
            // Merged mouse moves would cut a quick stroke's path short.
            say(QStringLiteral("MERGEDMOVES %1").arg(QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents)));
            if (!window)
                return;
            WindowGL *view = window->getWindowGL();
            const QVector<QPointer<RenderViewLayer>> &layers = window->getSheetRenderer()->getLayers();
            say(QStringLiteral("LAYERMADE %1").arg(!layers.isEmpty() && layers.first() && layers.first()->getFramebuffer()));
            const quint64 framesAtShow = view->getFramesRendered();
            auto shown = std::make_shared<QElapsedTimer>();
            shown->start();
            auto firstFrame = std::make_shared<QMetaObject::Connection>();
            *firstFrame = QObject::connect(view, &WindowGL::frameSwapped, window, [=] {
                QObject::disconnect(*firstFrame);
                QScreen *screen = QGuiApplication::primaryScreen();
                const QImage seen = screen->grabWindow(0).toImage();
                const QString out = qEnvironmentVariable("LUMETRA_TEST_FIRST_GRAB");
                if (!out.isEmpty())
                    seen.save(out);
                QWidget *container = window->getGLContainer();
                const QPoint centre = container->mapToGlobal(container->rect().center()) - screen->geometry().topLeft();
                say(QStringLiteral("FIRSTFRAME %1 ms").arg(shown->elapsed()));
                // Frames drawn since the show before this one, which is not yet counted.
                say(QStringLiteral("UNSEENFRAMES %1").arg(view->getFramesRendered() - framesAtShow));
                say(QStringLiteral("FIRSTPAPER %1")
                        .arg(paperShare(seen, QRect(centre - QPoint(40, 40), QSize(80, 80))), 0, 'f', 2));
                // The rest is looked at outside the frame, once the frames after it have
                // also drawn the layer thumbnails.
                QTimer::singleShot(1500, window, [window] { checkAndQuit(window); });
            });
        });
    };
    return qMain(argc, argv, options);
}

struct ChildRun
{
    int exitCode = -1;
    QStringList lines;
    QByteArray log;
    int lastExitStatus = 0;
};

} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsIntoTheMainWindowAndQuitsCleanly()
    {
        QTemporaryDir root;
        const QString config = root.path() + QStringLiteral("/config");
        QDir().mkpath(config);
        QDir().mkpath(root.path() + QStringLiteral("/bin"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("PATH"), root.path() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_HOST"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_PORT"), QStringLiteral("9"));
        const QString grab = qEnvironmentVariable("LUMETRA_TEST_GRAB_KEEP", root.path() + QStringLiteral("/grab.png"));
        env.insert(QStringLiteral("LUMETRA_TEST_GRAB"), grab);
        // Software OpenGL's anisotropic filtering costs seconds per frame.
        if (!env.contains(QStringLiteral("MESA_EXTENSION_OVERRIDE")))
            env.insert(QStringLiteral("MESA_EXTENSION_OVERRIDE"), QLatin1String(TestSupport::NoAnisotropyExtensions));

        // The drawing named on the command line opens once the view is ready.
        const QString drawing = root.path() + QStringLiteral("/start.lmtr");
        {
            DrawingLib::DrawingSheet sheet;
            DrawingLib::SerializationManager writer;
            QVERIFY(writer.serialize(&sheet, drawing, true));
        }

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--mainwindow-child"), drawing});
        // A start-up on a busy machine is slow, but its log keeps growing until it ends.
        if (!TestSupport::waitForProcessWhileAdvancing(child, {config + QStringLiteral("/orvoLogReport.csv")})) {
            child.kill();
            child.waitForFinished();
        }
        ChildRun run;
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("CHILD "))
                run.lines << QString::fromUtf8(line.mid(6));
        }
        QFile log(config + QStringLiteral("/orvoLogReport.csv"));
        if (log.open(QIODevice::ReadOnly))
            run.log = log.readAll();
        run.lastExitStatus =
            QSettings(config + QStringLiteral("/orvo/Lumetra.ini"), QSettings::IniFormat).value(QStringLiteral("lastExitStatus")).toInt();
        qInfo().noquote() << run.lines.join(QLatin1Char('\n'));

        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.lines.contains(QStringLiteral("MAINWINDOW 1 1")));
        QVERIFY(run.lines.contains(QStringLiteral("SPLASH 0")));
        QVERIFY(run.lines.contains(QStringLiteral("MERGEDMOVES 0")));
        QVERIFY(run.lines.contains(QStringLiteral("THUMBNAIL landscape landscape")));
        QVERIFY(run.lines.contains(QStringLiteral("GLREADY 1")));
        QVERIFY(run.lines.contains(QStringLiteral("CONTROLLER 1")));
        QVERIFY(run.lines.contains(QStringLiteral("FILE ") + drawing));
        QVERIFY(run.lines.contains(QStringLiteral("PANELS 1 1 4")));

        // The first layer is made behind the splash, and the first frame after the window shows
        // is on the screen, with paper in the middle of the view.
        QVERIFY(run.lines.contains(QStringLiteral("LAYERMADE 1")));
        QVERIFY(run.lines.filter(QRegularExpression(QStringLiteral("^FIRSTFRAME \\d+ ms$"))).size() == 1);
        QVERIFY(run.lines.contains(QStringLiteral("UNSEENFRAMES 0")));
        const QStringList firstPaper = run.lines.filter(QRegularExpression(QStringLiteral("^FIRSTPAPER ")));
        QCOMPARE(firstPaper.size(), 1);
        QVERIFY2(firstPaper.first().mid(11).toDouble() > 0.9, qPrintable(firstPaper.first()));
        // A whole-sheet picture with the one render layer of a new drawing.
        QVERIFY(run.lines.filter(QRegularExpression(QStringLiteral("^SCREENSHOT [1-9][0-9]* 1$"))).size() == 1);

        // Paper fills the middle of the view; the dark side panel is no paper.
        const QStringList paper = run.lines.filter(QRegularExpression(QStringLiteral("^PAPER ")));
        QCOMPARE(paper.size(), 1);
        QVERIFY2(paper.first().mid(6).toDouble() > 0.9, qPrintable(paper.first()));
        const QStringList panel = run.lines.filter(QRegularExpression(QStringLiteral("^PANELPAPER ")));
        QCOMPARE(panel.size(), 1);
        QVERIFY2(panel.first().mid(11).toDouble() < 0.5, qPrintable(panel.first()));

        // The window's shut-down ran in its order, and the run counts as a clean exit.
        const int closing = run.log.indexOf("[System] Closing Lumetra app...");
        const int closed = run.log.indexOf("[System] Lumetra app successfully closed");
        QVERIFY(closing >= 0);
        QVERIFY(closed > closing);
        QVERIFY(run.log.indexOf("[System] User sent a close app request") < closing);
        QCOMPARE(run.lastExitStatus, 1);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--mainwindow-child") == 0)
        return runChild(argc, argv);
    TestSupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestMainWindowStartup tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_mainwindowstartup.moc"
