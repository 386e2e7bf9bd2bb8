// Guards the main window's input road on a real OpenGL view: mouse strokes and pen samples
// from a simulated device on a pseudo-terminal that never reach the sheet, keys that do not
// pan or navigate, an airbrush that sprays without the forced-contact key (or not with it) or
// that leaves a string of beads on the screen where the mouse drew a line,
// input taken while the sheet is read-only or a layer name is edited, and an OpenGL-ready
// report that wires the window twice.
#include "DocumentTestSupport.h"
#include "GlTestContext.h"
#include "PtyPort.h"
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/LUMETRAController.h"
#include "device/SerialPortEnumerator.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "gl/LumetraTextureLoader.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/MainWindowResources.h"
#include "mainwindow/TextEditingFlag.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Opaque, dark pixels of a sheet screenshot: the ink of the default black brushes.
int inkPixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 128 && qGray(line[x]) < 128)
                ++count;
        }
    }
    return count;
}

// Grey, as the eye weighs it, of a premultiplied layer pixel laid over white paper.
int greyOverWhite(QRgb pixel)
{
    const int paper = 255 - qAlpha(pixel);
    return ((qRed(pixel) + paper) * 11 + (qGreen(pixel) + paper) * 16 + (qBlue(pixel) + paper) * 5) / 32;
}

int strokeCount(MainWindow *w)
{
    int n = 0;
    for (const QPointer<DrawingLib::Layer> &layer : *w->getRenderManager()->getDrawingSheet()->layers) {
        if (layer)
            n += layer->strokes.size();
    }
    return n;
}

} // namespace

class TestMainWindowInput : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    // The simulated device, plugged in (a pseudo-terminal the discovery lists) before the
    // window's controller exists.
    PtyPort pty;
    SimulatedKanvo device;

    SheetRenderer *renderer() const { return window->getSheetRenderer(); }

    QImage screenshot() { return DocumentTest::sheetScreenshot(window); }

    // One mouse event as the drawing view's window receives it.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, window->getWindowGL()->mapToGlobal(at.toPoint()), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window->getWindowGL(), &event);
    }

    // Lightest and darkest grey along the middle 80 % of a line's centre.
    struct CentreLine {
        int lightest = 0;
        int darkest = 255;
    };

    // Drags the mouse from one point of the view to another (fractions of its size) as a mouse
    // does, a few pixels a move with every sample at time stamp 0, and reads the line back from
    // the layer (2048 pixels square), turned back from the way a landscape sheet lies.
    CentreLine mouseSpray(QPointF from, QPointF to)
    {
        WindowGL *view = window->getWindowGL();
        const QPointF a(from.x() * view->width(), from.y() * view->height());
        const QPointF b(to.x() * view->width(), to.y() * view->height());
        const int moves = int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 3);
        mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= moves; ++i)
            mouse(QEvent::MouseMove, a + (b - a) * (double(i) / moves), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);

        const QPointF sa = renderer()->getGLPosFromMouseToRenderFBO(a.toPoint()).toPointF();
        const QPointF sb = renderer()->getGLPosFromMouseToRenderFBO(b.toPoint()).toPointF();
        const int side = LumetraTextureLoader::instance()->getTextureSize();
        auto pixelOf = [side](QPointF sheet) {
            return QPoint(qRound((sheet.x() + 1) * 0.5 * side), qRound((sheet.y() + 1) * 0.5 * side));
        };
        auto layer = [&] {
            return renderer()->captureLayerPreview(0, side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .transformed(QTransform().rotate(renderer()->getOrientation() == Qt::Horizontal ? 90 : 0))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QImage image;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(50);
            image = layer();
        } while (greyOverWhite(image.pixel(pixelOf((sa + sb) / 2))) > 220 && waited.elapsed() < 15000);
        CentreLine result;
        const double length = std::hypot(sb.x() - sa.x(), sb.y() - sa.y()) * side / 2;
        for (double f = 0.1; f <= 0.9; f += 0.5 / length) {
            const int grey = greyOverWhite(image.pixel(pixelOf(sa + (sb - sa) * f)));
            result.lightest = qMax(result.lightest, grey);
            result.darkest = qMin(result.darkest, grey);
        }
        return result;
    }

    // A left-button drag across the middle of the view.
    void dragAcrossView()
    {
        const QSize size = window->getWindowGL()->size();
        const QPointF from(size.width() * 0.4, size.height() * 0.45);
        const QPointF to(size.width() * 0.6, size.height() * 0.55);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 20; ++i) {
            mouse(QEvent::MouseMove, from + (to - from) * (i / 20.0), Qt::NoButton, Qt::LeftButton);
            QTest::qWait(5);
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The held keys as the keyboard watcher reports them, to the active main window (other
    // test programs on the same display may take the activation meanwhile).
    void keys(QSet<Qt::Key> held, bool activate = true)
    {
        if (activate)
            QApplication::setActiveWindow(window);
        window->catchKeyboardStateChange(held);
    }

    void penOut()
    {
        if (window->isPenIn())
            window->catchObjectOut();
        renderer()->setPenIn(false);
    }

private slots:
    void initTestCase()
    {
        TestSupport::skipSoftwareAnisotropicFiltering();
        QVERIFY2(pty.open(), qPrintable(pty.errorString()));
        connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        device.setScript({});
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());

        initMainWindowResources();
        UserInfo::setEnableMouseDraw(true);
        window = new MainWindow(QString());
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(0, 0, 1326, 780);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Building the OpenGL scene in software takes seconds, many more on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(window->isGLSceneReady(), TestSupport::patience(60000));
        QTRY_VERIFY_WITH_TIMEOUT(renderer()->getLayerCount() == 1, TestSupport::patience(5000));
        // Software frames take a good part of a second: render rarely, so that events (the
        // simulated device's timer among them) are not starved; screenshots wait for a frame.
        window->getWindowGL()->setFrameInterval(500);
    }

    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }

    void init()
    {
        penOut();
        keys({});
        setTextEditingInProgress(false);
        window->getRenderManager()->getDrawingSheet()->setAccess(1);
        if (window->getRenderManager()->getBrushID() != DrawingLib::BrushID::Ballpoint_Pen)
            window->getRenderManager()->setBrush(DrawingLib::BrushID::Ballpoint_Pen, 1);
    }

    void glReadyReportedTwiceWiresOnce()
    {
        QObject *controller = window->getController();
        const int layers = renderer()->getLayerCount();
        emit renderer()->initComplete();
        QTest::qWait(100);
        QCOMPARE(window->getController(), controller);
        QCOMPARE(renderer()->getLayerCount(), layers);

        // One pen sample after the second report reaches the engine once, not twice.
        window->catchObjectIn();
        const int strokes = strokeCount(window);
        emit window->getTransform()->pen3D(QVector3D(0, 0, -10), 0, 0, QVector3D(), 1, 1.0f);
        emit window->getTransform()->pen3D(QVector3D(0.1f, 0.1f, -10), 0, 0, QVector3D(), 1, 2.0f);
        emit window->getTransform()->pen3D(QVector3D(0.1f, 0.1f, -10), 0, 0, QVector3D(), 0, 3.0f);
        QCOMPARE(strokeCount(window), strokes + 1);
        window->catchObjectOut();
    }

    void airbrushMouseLineIsAnEvenSpray_data()
    {
        // Ends of the drags, as fractions of the drawing view: the line, and a vertical one for
        // reference, which on the landscape sheet runs across the sheet as the brush preview
        // does. No two lines cross.
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("referenceX");
        QTest::newRow("horizontal") << QPointF(0.3, 0.3) << QPointF(0.7, 0.3) << 0.2;
        QTest::newRow("diagonal") << QPointF(0.35, 0.4) << QPointF(0.65, 0.9) << 0.8;
    }

    // The sheet's coordinates run from -1 to 1 both ways on a sheet that is longer than wide:
    // dots spaced without regard to it lay farther apart along the sheet's length, and the
    // airbrush's soft dots then showed as beads along the screen's horizontal.
    void airbrushMouseLineIsAnEvenSpray()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(double, referenceX);
        penOut();
        QCOMPARE(renderer()->getOrientation(), int(Qt::Horizontal));
        window->getRenderManager()->setBrush(DrawingLib::BrushID::Airbrush, 1);
        const CentreLine across = mouseSpray(QPointF(referenceX, 0.45), QPointF(referenceX, 0.85));
        const CentreLine line = mouseSpray(from, to);
        const QString what = QString("centre line from grey %1 to %2, reference's from %3 to %4")
                                 .arg(line.darkest).arg(line.lightest).arg(across.darkest).arg(across.lightest);
        if (qEnvironmentVariableIsSet("LUMETRA_DUMP_STROKES"))
            qInfo("%s", qPrintable(what));
        QVERIFY2(line.darkest < 200, qPrintable("no spray, " + what));
        QVERIFY2(line.lightest <= across.lightest + 4, qPrintable("beads, " + what));
    }

    void mouseDrawsStrokes()
    {
        penOut();
        const int before = strokeCount(window);
        const int inkBefore = inkPixels(screenshot());
        dragAcrossView();
        QCOMPARE(strokeCount(window), before + 1);
        QVERIFY(inkPixels(screenshot()) > inkBefore + 50);
    }

    void mouseIgnoredWhileSheetReadOnly()
    {
        penOut();
        window->getRenderManager()->getDrawingSheet()->setAccess(0);
        const int before = strokeCount(window);
        dragAcrossView();
        QCOMPARE(strokeCount(window), before);
    }

    void arrowsPan_data()
    {
        QTest::addColumn<QSet<Qt::Key>>("held");
        QTest::addColumn<QPointF>("step");
        QTest::newRow("right") << QSet<Qt::Key>{Qt::Key_Right} << QPointF(0.2, 0);
        QTest::newRow("left") << QSet<Qt::Key>{Qt::Key_Left} << QPointF(-0.2, 0);
        QTest::newRow("down") << QSet<Qt::Key>{Qt::Key_Down} << QPointF(0, 0.2);
        QTest::newRow("up") << QSet<Qt::Key>{Qt::Key_Up} << QPointF(0, -0.2);
        QTest::newRow("up and left") << QSet<Qt::Key>{Qt::Key_Up, Qt::Key_Left} << QPointF(-0.2, -0.2);
    }
    void arrowsPan()
    {
        QFETCH(QSet<Qt::Key>, held);
        QFETCH(QPointF, step);
        renderer()->setPanPosition(QPointF(0, 0));
        const QPointF start = renderer()->getPanPosition();
        keys(held);
        const QPointF moved = renderer()->getPanPosition() - start;
        // The view pans by the step in one direction or the other of each axis.
        QCOMPARE(qAbs(moved.x()), qAbs(step.x()));
        QCOMPARE(qAbs(moved.y()), qAbs(step.y()));
        // Releasing keys (an empty set) pans nothing.
        const QPointF after = renderer()->getPanPosition();
        keys({});
        QCOMPARE(renderer()->getPanPosition(), after);
        // The opposite key pans back.
        QSet<Qt::Key> opposite;
        for (Qt::Key k : held)
            opposite << (k == Qt::Key_Right ? Qt::Key_Left : k == Qt::Key_Left ? Qt::Key_Right
                         : k == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
        keys(opposite);
        QCOMPARE(renderer()->getPanPosition(), start);
        keys({});
    }

    void keysIgnoredWhileEditingOrInactive()
    {
        renderer()->setPanPosition(QPointF(0, 0));
        setTextEditingInProgress(true);
        keys({Qt::Key_Right, Qt::Key_S});
        QCOMPARE(renderer()->getPanPosition(), QPointF(0, 0));
        QVERIFY(!window->getRenderManager()->forcedContactHeld);
        setTextEditingInProgress(false);

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(!window->isActiveWindow());
        keys({Qt::Key_Right}, false);
        QCOMPARE(renderer()->getPanPosition(), QPointF(0, 0));
        other.hide();
    }

    void eSelectsTheEraser()
    {
        QRadioButton *eraser = window->form()->eraserRadioButton;
        QVERIFY(!eraser->isChecked());
        keys({Qt::Key_E});
        QVERIFY(eraser->isChecked());
        QCOMPARE(window->getRenderManager()->getBrushID(), DrawingLib::BrushID::Eraser);
        keys({});
        QVERIFY(eraser->isChecked());
        window->form()->ballpointRadioButton->setChecked(true);
        QCOMPARE(window->getRenderManager()->getBrushID(), DrawingLib::BrushID::Ballpoint_Pen);
    }

    void spaceNavigatesInsteadOfDrawing()
    {
        penOut();
        renderer()->setPanPosition(QPointF(0, 0));
        const int before = strokeCount(window);
        keys({Qt::Key_Space});
        dragAcrossView();
        QCOMPARE(strokeCount(window), before);
        QVERIFY(renderer()->getPanPosition() != QPointF(0, 0));

        // Space released: the mouse draws again.
        keys({});
        dragAcrossView();
        QCOMPARE(strokeCount(window), before + 1);
        renderer()->setPanPosition(QPointF(0, 0));
    }

    void spaceEndsTheStrokeOnlyWithThePenAway()
    {
        // Pen hovering: navigation on, the stroke under way is not ended.
        window->catchObjectIn();
        Transform *t = window->getTransform();
        emit t->pen3D(QVector3D(-0.2f, -0.2f, -5), 0, 0, QVector3D(), 1, 1.0f);
        emit t->pen3D(QVector3D(-0.1f, -0.2f, -5), 0, 0, QVector3D(), 1, 2.0f);
        QVERIFY(window->getRenderManager()->isPenDown());
        keys({Qt::Key_Space});
        QVERIFY(window->getRenderManager()->isPenDown());
        keys({});
        emit t->pen3D(QVector3D(-0.1f, -0.2f, -5), 0, 0, QVector3D(), 0, 3.0f);
        QVERIFY(!window->getRenderManager()->isPenDown());

        // Pen away: a stroke still open is ended first.
        emit t->pen3D(QVector3D(-0.2f, -0.3f, -5), 0, 0, QVector3D(), 1, 4.0f);
        QVERIFY(window->getRenderManager()->isPenDown());
        window->catchObjectOut();
        keys({Qt::Key_Space});
        QVERIFY(!window->getRenderManager()->isPenDown());
        keys({});
    }

    void airbrushSpraysOnlyWithS()
    {
        RenderManager *engine = window->getRenderManager();
        engine->setBrush(DrawingLib::BrushID::Airbrush, 1);
        window->catchObjectIn();
        Transform *t = window->getTransform();
        const int before = strokeCount(window);

        // On the paper without S: nothing is sprayed.
        for (int i = 0; i < 10; ++i)
            emit t->pen3D(QVector3D(0.3f + 0.01f * i, 0.3f, -5), 0, 0, QVector3D(), 1, float(i));
        QCOMPARE(strokeCount(window), before);
        QVERIFY(!engine->isPenDown());

        // In the air with S held: it sprays.
        keys({Qt::Key_S});
        QVERIFY(engine->forcedContactHeld);
        for (int i = 0; i < 10; ++i)
            emit t->pen3D(QVector3D(0.3f + 0.01f * i, 0.4f, -500), 0, 0, QVector3D(), 0, float(10 + i));
        QVERIFY(engine->isPenDown());
        keys({});
        QVERIFY(!engine->forcedContactHeld);
        emit t->pen3D(QVector3D(0.4f, 0.4f, -500), 0, 0, QVector3D(), 0, 30.0f);
        QVERIFY(!engine->isPenDown());
        QCOMPARE(strokeCount(window), before + 1);
        engine->setBrush(DrawingLib::BrushID::Ballpoint_Pen, 1);
        window->catchObjectOut();
    }

    void penSamplesIgnoredWithoutPenInOrReadOnly()
    {
        Transform *t = window->getTransform();
        const int before = strokeCount(window);
        penOut();
        emit t->pen3D(QVector3D(0, 0, -5), 0, 0, QVector3D(), 1, 1.0f);
        emit t->pen3D(QVector3D(0.1f, 0, -5), 0, 0, QVector3D(), 0, 2.0f);
        window->catchObjectIn();
        window->getRenderManager()->getDrawingSheet()->setAccess(0);
        emit t->pen3D(QVector3D(0, 0, -5), 0, 0, QVector3D(), 1, 3.0f);
        emit t->pen3D(QVector3D(0.1f, 0, -5), 0, 0, QVector3D(), 0, 4.0f);
        QCOMPARE(strokeCount(window), before);
    }

    void pluggedDeviceDrawsThroughTheController()
    {
        LUMETRAController *controller = window->getController();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo(), TestSupport::patience(10000));

        const QVector<PenSample> script = PenScript::strokes(3, 25);
        // The stream stopped first (once the connection's own subscription has reached the
        // device): a script set while it runs starts playing at once, and on a busy machine
        // that first play reached the strokes before the subscription below started it again,
        // so the samples counted were partly the first play's.
        QTRY_VERIFY_WITH_TIMEOUT(device.streamMask() & 0x08, TestSupport::patience(10000));
        QCOMPARE(controller->getKanvo()->unsubscribeAll(true), int(Kanvo::Sent));
        QTRY_COMPARE(device.streamMask(), quint16(0));
        device.setScript(script);
        device.setSampleInterval(2);
        const int before = strokeCount(window);
        const int inkBefore = inkPixels(screenshot());

        // The device announces the pen itself, as a tablet does: the host drops samples that
        // come while no pen is in, so a simulator that never said so drew nothing.
        QSignalSpy penIn(controller, &LUMETRAController::objectInSignal);
        QSignalSpy samples(controller, &LUMETRAController::pen3DSignal);
        // Few frames while the samples stream: the simulator's timer shares this thread.
        window->getWindowGL()->setFrameInterval(5000);
        controller->sendSubscribeCmd(); // plays the script from its start
        const int patience = TestSupport::patience(15000);
        QTRY_VERIFY_WITH_TIMEOUT(device.scriptFinished() && samples.count() >= script.size(), patience);
        // Once the drawing is over the pen is announced out.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isPenIn(), patience);
        window->getWindowGL()->setFrameInterval(500);
        QCOMPARE(strokeCount(window), before + 3);
        QVERIFY(inkPixels(screenshot()) > inkBefore + 100);
        QVERIFY(penIn.count() >= 3); // once per stroke
    }
};

LUMETRA_TEST_MAIN(TestMainWindowInput)
#include "tst_mainwindowinput.moc"
