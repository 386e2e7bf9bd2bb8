// Guards the drawing view window: a first frame that does not create its context, check the
// OpenGL level or initialise the renderer (also when the window is not yet exposed), a machine
// below OpenGL 3.0 that is not stopped, frames shown while a drawing loads, a busy flag that
// lies, a frame rate that does not fall to zero once rendering stops, and a window left black
// after it shows because frames nobody sees went first.
#include "TestEnvironment.h"

#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"
#include "gl/LumetraTextureLoader.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

namespace {

const char ChildVariable[] = "LUMETRA_WINDOWGL_CHILD";

class FailingRenderer : public SheetRenderer
{
public:
    bool initialize() override { return false; }
};

// Runs in a child process: one frame of a fresh view, which must end the program.
int runChild(const QByteArray &kind)
{
    LumetraTextureLoader::instance()->setTextureSize(64);
    std::unique_ptr<SheetRenderer> renderer(kind == "failing-renderer" ? new FailingRenderer : new SheetRenderer);
    WindowGL window(renderer.get());
    window.stopRendering();
    window.update();
    return 0; // reached only when the first frame did not end the program
}

} // namespace

class TestWindowGL : public QObject
{
    Q_OBJECT

private slots:
    void init() { qApp->setProperty("LoadingInProgress", QVariant()); }

    void firstFrameMakesTheContextEvenWhenNotExposed();
    void framesRunOnTheTimerAndAreShownOnlyWhenNotLoading();
    void busyOnlyInsideUpdateAndFrameRateFallsToZero();
    void idleTicksDrawNothingUntilSomethingChanges_data();
    void idleTicksDrawNothingUntilSomethingChanges();
    void unseenWindowDrawsOnlyQueuedWorkAndShowsItselfWhenExposed();
    void unusableOpenGLEndsTheProgram_data();
    void unusableOpenGLEndsTheProgram();
};

void TestWindowGL::firstFrameMakesTheContextEvenWhenNotExposed()
{
    LumetraTextureLoader::instance()->setTextureSize(64);
    SheetRenderer renderer;
    QSignalSpy ready(&renderer, &AbstractRenderer::initComplete);
    WindowGL window(&renderer);
    QCOMPARE(window.getFrameInterval(), 16);
    window.stopRendering();
    QVERIFY(!window.isExposed());
    QVERIFY(!renderer.getContext());

    window.update();
    QVERIFY(renderer.getContext());
    QCOMPARE(renderer.getContext()->parent(), &window);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(renderer.getOrientation(), 1);
    QCOMPARE(window.getFrameCount(), 1);
    QCOMPARE(window.getSwapCount(), quint64(0)); // "LoadingInProgress" not set: nothing shown

    // Later frames reuse the context and never initialise again.
    QOpenGLContext *context = renderer.getContext();
    window.update();
    QCOMPARE(renderer.getContext(), context);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(window.getFrameCount(), 2);
}

void TestWindowGL::framesRunOnTheTimerAndAreShownOnlyWhenNotLoading()
{
    LumetraTextureLoader::instance()->setTextureSize(64);
    SheetRenderer renderer;
    WindowGL window(&renderer);
    window.setFrameInterval(5);
    window.resize(320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    qApp->setProperty("LoadingInProgress", false);
    for (quint64 i = 1; i <= 3; ++i) {
        renderer.panView(0.01, 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(window.getSwapCount() >= i, TestSupport::patience(10000));
    }

    // While a drawing loads, frames asked for go on but none is shown.
    qApp->setProperty("LoadingInProgress", true);
    const quint64 swaps = window.getSwapCount();
    const quint64 frames = window.getFramesRendered();
    for (int i = 0; i < 3; ++i) {
        renderer.requestScreenshot(false);
        QTRY_VERIFY_WITH_TIMEOUT(window.getFramesRendered() >= frames + i + 1, TestSupport::patience(10000));
    }
    QCOMPARE(window.getSwapCount(), swaps);

    qApp->setProperty("LoadingInProgress", false);
    QTRY_VERIFY_WITH_TIMEOUT(window.getSwapCount() > swaps, TestSupport::patience(10000));

    // The renderer got the window's size before its frames.
    QCOMPARE(renderer.getSheetExtentWidth() > 0, true);
    window.stopRendering();
    const quint64 stopped = window.getFramesRendered();
    QTest::qWait(60);
    QCOMPARE(window.getFramesRendered(), stopped);
}

void TestWindowGL::busyOnlyInsideUpdateAndFrameRateFallsToZero()
{
    LumetraTextureLoader::instance()->setTextureSize(64);
    SheetRenderer renderer;
    WindowGL window(&renderer);
    window.stopRendering();
    window.update(); // first frame: context and initialisation

    // A screenshot is answered from inside the frame: the receiver sees the busy flag.
    QList<bool> busyInFrame;
    int nestedFrames = -1;
    connect(&renderer, &AbstractRenderer::screenshotTaken, this, [&](const QImage &) {
        busyInFrame << window.isRendering();
        // A frame asked for from inside this one is dropped, not nested.
        const int before = window.getFrameCount();
        window.update();
        nestedFrames = window.getFrameCount() - before;
    });
    renderer.requestScreenshot(false);
    window.update();
    renderer.requestScreenshot(false);
    window.renderNow(); // a direct frame is not "busy"
    QCOMPARE(busyInFrame, (QList<bool>{true, false}));
    // Asked for from inside a direct renderNow, the frame is counted but the renderer, whose
    // frame lock is still held, draws nothing.
    QCOMPARE(nestedFrames, 1);
    QVERIFY(!window.isRendering());

    // The frame rate is the count of the last tick; with the timer stopped it falls to 0.
    window.update();
    const int counted = window.getFrameCount();
    QVERIFY(counted >= 3);
    window.updateFPS();
    QCOMPARE(window.getFPS(), double(counted));
    window.updateFPS();
    QCOMPARE(window.getFPS(), 0.0);
}

// Compositing the whole sheet at every tick kept an idle window's cores busy: ticks with
// nothing new draw nothing, and each kind of change gets exactly the frames it needs.
void TestWindowGL::idleTicksDrawNothingUntilSomethingChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("stroke queued") << "draw";
    QTest::newRow("pen moved") << "pen";
    QTest::newRow("layer opacity") << "alpha";
    QTest::newRow("view panned") << "pan";
    QTest::newRow("window resized") << "resize";
    QTest::newRow("screenshot asked") << "screenshot";
}

void TestWindowGL::idleTicksDrawNothingUntilSomethingChanges()
{
    QFETCH(QString, change);
    LumetraTextureLoader::instance()->setTextureSize(64);
    qApp->setProperty("LoadingInProgress", false);
    SheetRenderer renderer;
    WindowGL window(&renderer);
    window.setFrameInterval(2);
    window.resize(320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    renderer.requestAddRenderViewLayer();
    renderer.setSelectedRenderViewLayerIndex(0);

    // Once the start-up work is drawn, the ticks go on with nothing to draw. A busy display
    // may still send a late expose that draws a frame: what holds is that a stretch of 20
    // ticks without a frame comes, which never happens to a window that draws every tick.
    auto quietStretch = [&window] {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const quint64 before = window.getFramesRendered();
            const quint64 ticks = window.getIdleTicks();
            if (!QTest::qWaitFor([&] { return window.getIdleTicks() >= ticks + 20; }, 10000))
                return false;
            if (window.getFramesRendered() == before)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(window.getIdleTicks() >= 5, TestSupport::patience(10000));
    QVERIFY(quietStretch());
    const quint64 frames = window.getFramesRendered();

    QImage shot;
    connect(&renderer, &AbstractRenderer::screenshotTaken, this, [&](const QImage &image) { shot = image; });
    if (change == "draw") {
        DrawingLib::Vertex quad[6] = {};
        renderer.addVertices(false, false, quad, 6, 0, LumetraTexture(2), 2, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                             GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (change == "pen") {
        renderer.setPenPosition(QVector3D(0.25f, -0.5f, 0.0f));
    } else if (change == "alpha") {
        renderer.changeLayerAlpha(0, 40);
    } else if (change == "pan") {
        renderer.panView(0.1, 0.0);
    } else if (change == "resize") {
        window.resize(400, 260);
    } else if (change == "screenshot") {
        renderer.requestScreenshot(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window.getFramesRendered() > frames, TestSupport::patience(10000));
    if (change == "screenshot")
        QVERIFY(!shot.isNull());
    // And then the window is idle again.
    QVERIFY(quietStretch());
}

// Unseen (not yet mapped, minimised), the window drew every change where nobody saw it;
// the frame drawn so just after it showed held its first visible frame back. Unseen it draws
// only for queued work, and once exposed its first frame comes with no input at all.
void TestWindowGL::unseenWindowDrawsOnlyQueuedWorkAndShowsItselfWhenExposed()
{
    LumetraTextureLoader::instance()->setTextureSize(64);
    qApp->setProperty("LoadingInProgress", false);
    SheetRenderer renderer;
    WindowGL window(&renderer);
    QSignalSpy swapped(&window, &WindowGL::frameSwapped);
    window.setFrameInterval(2);
    window.resize(320, 240);
    window.update(); // the context, made before the window shows as the main window does
    QVERIFY(!window.isExposed());

    renderer.requestAddRenderViewLayer();
    renderer.setSelectedRenderViewLayerIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(renderer.getLayers().at(0)->getFramebuffer(), TestSupport::patience(10000));
    const quint64 frames = window.getFramesRendered();
    const quint64 idle = window.getIdleTicks();
    renderer.panView(0.1, 0.0);
    renderer.setPenPosition(QVector3D(0.25f, -0.5f, 0.0f));
    QTRY_VERIFY_WITH_TIMEOUT(window.getIdleTicks() >= idle + 20, TestSupport::patience(10000));
    QCOMPARE(window.getFramesRendered(), frames);

    QSignalSpy shots(&renderer, &AbstractRenderer::screenshotTaken);
    renderer.requestScreenshot(false);
    QVERIFY(shots.wait(TestSupport::patience(10000)));
    QCOMPARE(swapped.count(), 0); // none of those frames reached the screen

    window.setPosition(40, 40);
    window.show();
    QVERIFY(swapped.wait(TestSupport::patience(10000)));
    QVERIFY(window.isExposed());
    // The screen read back: the view's light ground and sheet, nothing left black.
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int light = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            light += qGray(seen.pixel(x, y)) > 180 ? 1 : 0;
    QVERIFY2(light > seen.width() * seen.height() * 9 / 10, qPrintable(QString::number(light)));
}

void TestWindowGL::unusableOpenGLEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message");
    QTest::newRow("OpenGL 2.0 without framebuffer objects")
        << QByteArray("old-opengl")
        << QStringList{"MESA_GL_VERSION_OVERRIDE=2.0", "MESA_GLSL_VERSION_OVERRIDE=110",
                       "MESA_EXTENSION_OVERRIDE=-GL_ARB_framebuffer_object -GL_EXT_framebuffer_object"}
        << QString("[OpenGL] Minimum required OpenGL 3.0 / ES 2.0 not found!");
    QTest::newRow("renderer initialisation fails") << QByteArray("failing-renderer") << QStringList()
                                                   << QString("[OpenGL] Renderer initialization failed.");
}

void TestWindowGL::unusableOpenGLEndsTheProgram()
{
    QFETCH(QByteArray, kind);
    QFETCH(QStringList, environment);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVariable, QString::fromLatin1(kind));
    for (const QString &entry : environment)
        env.insert(entry.section('=', 0, 0), entry.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(TestSupport::patience(60000)));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(errors.right(500)));
    QVERIFY2(errors.contains(message), qPrintable(errors.right(800)));
}

int main(int argc, char **argv)
{
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QByteArray child = qgetenv(ChildVariable);
    if (!child.isEmpty())
        return runChild(child);
    TestWindowGL tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowgl.moc"
