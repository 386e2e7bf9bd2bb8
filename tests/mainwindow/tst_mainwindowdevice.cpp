// Guards the main window's reactions to the device, with the simulated device on a
// pseudo-terminal: a tablet unplugged in the middle of a stroke that leaves the pen "in"
// (the stroke open, the mouse drawing nothing, a replugged tablet continuing the old
// stroke), a drawing zone without area taken as the mapping, capabilities read from the
// wrong firmware bytes, update offers shown over the device panel or after an updater error,
// the tablet-mode announcement shown over the first-launch tutorial, device windows opened
// over a locked sheet or left holding it. Also: a question asked from inside the device's
// dispatch (the device freed under it), device events taken out of order, a window that
// makes the program drop an answering tablet, a returning tablet's pen or a pen gone during
// a read-only period left unknown. And the pen stream's gaps: a stroke drawn across samples
// lost (a jump of the device's counter, the device-event queue's cap), samples lost while
// the window's thread is stuck in slow frames. And strokes drawn before the tablet has
// described itself: lost, or drawn through a mapping it had not given.
#include "DocumentTestSupport.h"
#include "GlTestContext.h"
#include "KanvoOnThread.h"
#include "MemoryCardKanvo.h"
#include "PenScript.h"
#include "PtyPort.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/LUMETRAController.h"
#include "device/SerialPortEnumerator.h"
#include "device/Transform.h"
#include "devicedialogs/HIDWindow.h"
#include "devicedialogs/KanvoWindow.h"
#include "devicedialogs/PerturbationWidget.h"
#include "devicedialogs/StandaloneWindow.h"
#include "devicedialogs/UpdateFirmWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "mainwindow/DeviceEventQueue.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowResources.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

namespace {

struct Plugged
{
    explicit Plugged(const QVector<PenSample> &script = {})
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        device.setScript(script);
        device.setSampleInterval(3);
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    ~Plugged() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }
    PtyPort pty;
    MemoryCardKanvo device;
};

QVector<PenSample> oneLongStroke(int samples)
{
    QVector<PenSample> s;
    for (int i = 0; i < samples; ++i) {
        PenSample p;
        p.x = qint16(5000 + i * 20);
        p.y = qint16(9000 + i * 10);
        p.height = 0;
        p.contact = 1;
        p.timestamp = quint16(i * 2);
        s << p;
    }
    return s;
}

int strokeCount(MainWindow *w)
{
    int n = 0;
    for (const QPointer<DrawingLib::Layer> &layer : *w->getRenderManager()->getDrawingSheet()->layers)
        if (layer)
            n += layer->strokes.size();
    return n;
}

DrawingLib::Stroke *lastStroke(MainWindow *w)
{
    DrawingLib::Layer *layer = w->getRenderManager()->getDrawingSheet()->currentLayer;
    return layer && !layer->strokes.isEmpty() ? layer->strokes.last() : nullptr;
}

// Contact samples along one line of the device, counters two ticks apart from `counter`.
QVector<PenSample> penLine(int samples, int fromX, int stepX, quint16 counter)
{
    QVector<PenSample> s;
    s.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        PenSample p;
        p.x = qint16(fromX + i * stepX);
        p.y = 12000;
        p.contact = 1;
        p.timestamp = quint16(counter + 2 * i);
        s << p;
    }
    return s;
}

QPointF xy(const DrawingLib::Dot3D *dot)
{
    return QPointF(dot->x, dot->y);
}

int currentLayerIndex(MainWindow *w)
{
    const DrawingLib::DrawingSheet *sheet = w->getRenderManager()->getDrawingSheet();
    for (int i = 0; i < sheet->layers->size(); ++i)
        if (sheet->layers->at(i).data() == sheet->currentLayer)
            return i;
    return -1;
}

// Two strokes of the current layer, one ending where the samples stopped and one beginning
// where they came back: once the first is drawn, the paper between the two (where a line
// across the gap would lie) must hold no ink.
void verifyNothingDrawnAcross(MainWindow *w, QPointF end, QPointF start, QPointF inside)
{
    QImage layer;
    QElapsedTimer waited;
    waited.start();
    do {
        QTest::qWait(50);
        layer = DocumentTest::layerPicture(w, currentLayerIndex(w));
    } while (DocumentTest::darkestNear(layer, inside) > 160 && waited.elapsed() < TestSupport::patience(15000));
    QVERIFY2(DocumentTest::darkestNear(layer, inside) <= 160, "the stroke before the gap was never drawn");
    for (double f = 0.2; f <= 0.8; f += 0.05)
        QVERIFY2(DocumentTest::darkestNear(layer, end + (start - end) * f) > 220,
                 qPrintable(QStringLiteral("ink across the gap at %1 of the way").arg(f)));
}

void verifyNothingDrawnAcross(MainWindow *w, const DrawingLib::Stroke *before, const DrawingLib::Stroke *after)
{
    verifyNothingDrawnAcross(w, xy(before->dots.last()), xy(after->dots.first()),
                             xy(before->dots.at(before->dots.size() / 2)));
}

} // namespace

class TestMainWindowDevice : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;
    std::unique_ptr<Plugged> plugged;

    LUMETRAController *controller() const { return window->getController(); }

    void plug(const QVector<PenSample> &script = {})
    {
        plugged.reset(new Plugged(script));
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() &&
                                     controller()->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!window->getFirmwareVersion().isEmpty(), TestSupport::patience(5000));
    }

    void unplug()
    {
        QSignalSpy gone(controller(), &LUMETRAController::kanvoIsDisconnectedSignal);
        plugged.reset();
        QTRY_VERIFY_WITH_TIMEOUT(gone.count() >= 1, TestSupport::patience(10000));
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, window->getWindowGL()->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window->getWindowGL(), &event);
    }

    void dragAcrossView()
    {
        const QSize size = window->getWindowGL()->size();
        const QPointF from(size.width() * 0.4, size.height() * 0.45), to(size.width() * 0.6, size.height() * 0.55);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * (i / 10.0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Pen in, the script streamed until `samples` samples reached the window.
    void penDraws(int samples)
    {
        QSignalSpy pen(controller(), &LUMETRAController::pen3DSignal);
        plugged->device.sendBloc(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x01", 2));
        QTRY_VERIFY(window->isPenIn());
        controller()->sendSubscribeCmd(); // plays the script from its start
        QTRY_VERIFY_WITH_TIMEOUT(pen.count() >= samples, TestSupport::patience(10000));
    }

    // A quick watch for the devices plugged from now on (cleanup restores it), but a question
    // to a quiet device answered well within the wait even on a busy machine, where a
    // software-rendered frame holds the event loop for a few hundred milliseconds.
    void quickWatchdog() { controller()->getKanvoManager()->usbManager()->setDeviceWatchdog(300, 2000); }

private slots:
    void initTestCase()
    {
        TestSupport::skipSoftwareAnisotropicFiltering();
        initMainWindowResources();
        UserInfo::setEnableMouseDraw(true);
        // Not a first launch: the tutorial would hold back the tablet-mode announcement.
        UserInfo::setFirstLaunchFunnel(false);
        window = new MainWindow(QString());
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(0, 0, 1326, 780);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Building the OpenGL scene in software takes seconds, many more on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(window->isGLSceneReady(), TestSupport::patience(60000));
        QVERIFY(controller());
        controller()->getKanvoManager()->usbManager()->setPollInterval(15);
        window->getWindowGL()->setFrameInterval(500);
        QVERIFY(window->getKanvoWindow() && window->getStandaloneWindow() && window->getUpdateFirmWindow());
        window->getKanvoWindow()->setDetailsDelay(10);
    }

    void cleanupTestCase()
    {
        plugged.reset();
        delete window;
        window = nullptr;
    }

    void cleanup()
    {
        for (QWidget *w : {static_cast<QWidget *>(window->getKanvoWindow()), static_cast<QWidget *>(window->getStandaloneWindow()),
                           static_cast<QWidget *>(window->getUpdateFirmWindow()), static_cast<QWidget *>(window->getHIDWindow())})
            if (w->isVisible())
                w->close();
        if (plugged)
            unplug();
        window->getRenderManager()->getDrawingSheet()->setAccess(1);
        controller()->getKanvoManager()->usbManager()->setDeviceWatchdog(-1, -1);
        controller()->setRequestRetry(LUMETRAController::DefaultRequestTimeoutMs, LUMETRAController::DefaultRequestAttempts);
    }

    void capabilities_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("hid");
        QTest::addColumn<bool>("perturbation");
        QTest::newRow("2.9.9.9") << QByteArray("\x02\x09\x09\x09", 4) << false << false;
        QTest::newRow("255.1.0.0") << QByteArray("\xff\x01\x00\x00", 4) << false << false;
        QTest::newRow("3.0.13.0") << QByteArray("\x03\x00\x0d\x00", 4) << true << false;
        QTest::newRow("3.0.13.1") << QByteArray("\x03\x00\x0d\x01", 4) << true << true;
        QTest::newRow("3.0.14.0") << QByteArray("\x03\x00\x0e\x00", 4) << true << true;
        QTest::newRow("3.1.0.0") << QByteArray("\x03\x01\x00\x00", 4) << true << true;
        QTest::newRow("4.0.0.0") << QByteArray("\x04\x00\x00\x00", 4) << true << true;
    }

    void capabilities()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, hid);
        QFETCH(bool, perturbation);
        bool gotHid = !hid, gotPerturbation = !perturbation;
        MainWindow::firmwareCapabilities(reinterpret_cast<const uchar *>(firmware.constData()), &gotHid, &gotPerturbation);
        QCOMPARE(gotHid, hid);
        QCOMPARE(gotPerturbation, perturbation);
    }

    void unpluggedMidStroke()
    {
        plug(oneLongStroke(400));
        const int before = strokeCount(window);
        penDraws(30);
        QVERIFY(strokeCount(window) > before);
        DrawingLib::Stroke *interrupted = lastStroke(window);
        QVERIFY(interrupted);

        unplug();
        QVERIFY(!window->isPenIn());
        QVERIFY(!window->getSheetRenderer()->isPenIn());
        const int dots = interrupted->dots.size();

        // The mouse has the view back.
        const int beforeMouse = strokeCount(window);
        dragAcrossView();
        QCOMPARE(strokeCount(window), beforeMouse + 1);

        // Plugged again: the pen starts a stroke of its own; the interrupted one stays as it was.
        plug(oneLongStroke(60));
        penDraws(60);
        plugged->device.sendBloc(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x02", 2));
        QTRY_VERIFY(!window->isPenIn());
        QVERIFY(strokeCount(window) > beforeMouse + 1);
        QCOMPARE(interrupted->dots.size(), dots);
    }

    // Button 1 over a modified drawing asks whether to save it. The question stays open past
    // the device's watchdog and the tablet is unplugged before the answer: the question must
    // not be asked from inside the device's dispatch, and the device released meanwhile must
    // not be freed under a parser still on the stack.
    void buttonQuestionOutlivesTheDevice()
    {
        quickWatchdog();
        plug();
        QPointer<Kanvo_p> engine = controller()->getKanvo()->getEngine();
        auto *dialogs = new ScriptedDialogs;
        window->setDocumentDialogs(dialogs);
        dialogs->answers << NotificationButton::No;
        bool askedInDispatch = true;
        bool disconnectedMeanwhile = false;
        dialogs->whileAsking = [&] {
            askedInDispatch = engine && engine->isDispatching();
            QTest::qWait(1200); // past the watchdog and its question to the device
            QSignalSpy gone(controller(), &LUMETRAController::kanvoIsDisconnectedSignal);
            plugged.reset();
            QTRY_VERIFY_WITH_TIMEOUT(gone.count() >= 1, TestSupport::patience(10000));
            disconnectedMeanwhile = true;
            QTest::qWait(200);
        };
        window->getRenderManager()->modified = true;
        plugged->device.sendEvent(2);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->asked.size(), 1, TestSupport::patience(10000));
        QVERIFY(disconnectedMeanwhile);
        QVERIFY(!askedInDispatch);
        QTRY_VERIFY(!window->getRenderManager()->modified); // answered No: a new page
        QTRY_VERIFY(engine.isNull());
        QVERIFY(!window->isPenIn());
    }

    // The button's new page waits for the device's dispatch to return; the samples that
    // came after the press wait behind it and are drawn on the new page.
    void buttonPressKeepsTheDeviceOrder()
    {
        auto *dialogs = new ScriptedDialogs;
        window->setDocumentDialogs(dialogs);
        dialogs->answers << NotificationButton::No;
        window->getRenderManager()->modified = true;
        window->catchObjectIn();
        QVERIFY(strokeCount(window) > 0 || window->getRenderManager()->modified);
        LUMETRAController *c = controller();
        emit c->onKanvoButton1PressedSignal();
        for (int i = 0; i < 20; ++i)
            emit c->pen3DSignal(QVector3D(5000 + 20 * i, 9000, 0), QVector3D(), 1, float(2 * i));
        QVERIFY(dialogs->asked.isEmpty());
        QCOMPARE(window->getDeviceEvents()->waitingCount(), 21);
        QTRY_COMPARE(dialogs->asked.size(), 1);
        QTRY_COMPARE(window->getDeviceEvents()->waitingCount(), 0);
        QCOMPARE(strokeCount(window), 1); // the new page's only stroke
        QVERIFY(lastStroke(window) && lastStroke(window)->dots.size() > 5);
        window->catchObjectOut();
    }

    // Windows that pause the pen stream leave a tablet with nothing to stream; it answers,
    // so the program must not drop it.
    void deviceWindowsKeepAnAnsweringTablet_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("drawings browser") << QStringLiteral("browser");
        QTest::newRow("device panel") << QStringLiteral("panel");
        QTest::newRow("magnetic check") << QStringLiteral("magnetic");
    }

    void deviceWindowsKeepAnAnsweringTablet()
    {
        QFETCH(QString, opened);
        quickWatchdog();
        plugged.reset(new Plugged);
        if (opened == QLatin1String("magnetic")) { // a device with the magnetic check
            plugged->device.firmware[0] = 3;
            plugged->device.firmware[2] = 13;
            plugged->device.firmware[3] = 1;
        }
        plugged->device.addFile(MemoryCardKanvo::recordedDrawing(oneLongStroke(5)), MemoryCardKanvo::thumbnailImage(20, 28, 1));
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() &&
                                     controller()->getFileManager()->getFilesNumber() == 1,
                                 TestSupport::patience(10000));
        QTRY_VERIFY(plugged->device.streamMask() & 0x08);
        QSignalSpy lost(controller(), &LUMETRAController::kanvoIsDisconnectedSignal);
        QWidget *shown = nullptr;
        if (opened == QLatin1String("browser")) {
            window->findChild<QAction *>(QStringLiteral("actionImport_drawings"))->trigger();
            shown = window->getStandaloneWindow();
            QTRY_VERIFY(!(plugged->device.streamMask() & 0x08));
        } else if (opened == QLatin1String("panel")) {
            window->findChild<QAction *>(QStringLiteral("actionStatus"))->trigger();
            shown = window->getKanvoWindow();
        } else {
            QTRY_VERIFY(window->getPerturbationWidget());
            shown = window->getPerturbationWidget();
            shown->show();
            QTRY_VERIFY(!(plugged->device.streamMask() & 0x08));
        }
        QVERIFY(shown->isVisible());
        QTest::qWait(2500); // several watchdog intervals, each ended by the device's answer
        QCOMPARE(lost.count(), 0);
        QVERIFY(controller()->getKanvo() && controller()->getKanvo()->getConnectionState() == 1);
        QVERIFY(shown->isVisible());
        shown->close();
    }

    // The tablet vanished mid-stroke and comes back with the pen already over it: it streams
    // without announcing the pen, and what it streams is drawn.
    void penOverAReturningTablet()
    {
        plug(oneLongStroke(400));
        penDraws(30);
        unplug();
        QVERIFY(!window->isPenIn());
        const int before = strokeCount(window);
        plugged.reset(new Plugged(oneLongStroke(80)));
        plugged->device.setAnnouncesPen(false);
        QSignalSpy pen(controller(), &LUMETRAController::pen3DSignal);
        QTRY_VERIFY_WITH_TIMEOUT(pen.count() >= 80, TestSupport::patience(15000));
        QVERIFY(window->isPenIn());
        QVERIFY(window->getSheetRenderer()->isPenIn());
        QCOMPARE(strokeCount(window), before + 1);
        QVERIFY(lastStroke(window)->dots.size() > 10);
    }

    // The pen leaves, or the tablet goes, while a device window holds the sheet read-only:
    // once the sheet is writable again the renderer knows the pen is gone, and the mouse draws.
    void penGoneWhileTheSheetWasReadOnly_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("pen out, device panel") << QStringLiteral("panel") << false;
        QTest::newRow("unplugged, device panel") << QStringLiteral("panel") << true;
        QTest::newRow("pen out, drawings browser") << QStringLiteral("browser") << false;
        QTest::newRow("pen out, layer question") << QStringLiteral("layer") << false;
    }

    void penGoneWhileTheSheetWasReadOnly()
    {
        QFETCH(QString, holder);
        QFETCH(bool, unplugged);
        plug();
        plugged->device.sendBloc(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x01", 2));
        QTRY_VERIFY(window->isPenIn());
        QVERIFY(window->getSheetRenderer()->isPenIn());

        auto penGoes = [&] {
            if (unplugged) {
                unplug();
            } else {
                plugged->device.sendBloc(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x02", 2));
                QTRY_VERIFY(!window->isPenIn());
            }
        };
        if (holder == QLatin1String("layer")) {
            // The question before a layer is deleted holds the sheet read-only meanwhile.
            DrawingLib::DrawingSheet *sheet = window->getRenderManager()->getDrawingSheet();
            sheet->setAccess(0);
            penGoes();
            window->getPanelEngine()->restoreSheetAccess(1);
        } else {
            const QString action = QString::fromLatin1(holder == QLatin1String("panel") ? "actionStatus" : "actionImport_drawings");
            window->findChild<QAction *>(action)->trigger();
            QWidget *shown = holder == QLatin1String("panel") ? static_cast<QWidget *>(window->getKanvoWindow())
                                                              : static_cast<QWidget *>(window->getStandaloneWindow());
            QVERIFY(shown->isVisible());
            QVERIFY(!window->isDrawingSheetWritable());
            penGoes();
            shown->close();
        }
        QVERIFY(window->isDrawingSheetWritable());
        QVERIFY(!window->getSheetRenderer()->isPenIn());
        const int before = strokeCount(window);
        dragAcrossView();
        QCOMPARE(strokeCount(window), before + 1);
    }

    void drawingZoneMapping_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QPoint>("corner"); // device point expected at the sheet's (-1, -1)
        QTest::newRow("device zone") << QRect(100, 50, 200, 150) << QPoint(100, 50);
        QTest::newRow("no width keeps the last mapping") << QRect(100, 50, 0, 150) << QPoint(100, 50);
        QTest::newRow("default zone") << QRect(1700, 2630, 14800, 21000) << QPoint(1700, 2630);
    }

    void drawingZoneMapping()
    {
        QFETCH(QRect, zone);
        QFETCH(QPoint, corner);
        plugged.reset(new Plugged);
        plugged->device.zoneX = qint16(zone.x());
        plugged->device.zoneY = qint16(zone.y());
        plugged->device.zoneWidth = qint16(zone.width());
        plugged->device.zoneHeight = qint16(zone.height());
        if (zone.width() <= 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid drawing zone"));
        QSignalSpy infos(window->getController(), &LUMETRAController::kanvoInfosAreAvailableSignal);
        QTRY_VERIFY_WITH_TIMEOUT(infos.count() >= 1, TestSupport::patience(10000));
        QSignalSpy mapped(window->getTransform(), &Transform::pen3D);
        window->getTransform()->getPen3D(QVector3D(corner.x(), corner.y(), 0), QVector3D(), 0, 0);
        QCOMPARE(mapped.count(), 1);
        const QVector3D at = mapped.first().at(0).value<QVector3D>();
        QVERIFY2(qAbs(at.x() + 1) < 1e-3 && qAbs(at.y() + 1) < 1e-3, qPrintable(QStringLiteral("%1 %2").arg(at.x()).arg(at.y())));
    }

    void updateOffersAndTabletMode()
    {
        // The window keeps the version of the last device it saw: a device of this version
        // plugged by an earlier function would answer the wait below before this one is up.
        QSignalSpy infos(controller(), &LUMETRAController::kanvoInfosAreAvailableSignal);
        plugged.reset(new Plugged);
        plugged->device.firmware[0] = 3;
        plugged->device.firmware[2] = 13;
        plugged->device.firmware[3] = 0;
        QTRY_VERIFY_WITH_TIMEOUT(infos.count() >= 1, TestSupport::patience(10000));
        QTRY_VERIFY_WITH_TIMEOUT(window->getFirmwareVersion() == QStringLiteral("3.0.13.0"),
                                 TestSupport::patience(10000));
        QVERIFY(window->isHIDCapable());
        QVERIFY(!window->isPerturbationCapable());
        QCOMPARE(UserInfo::getKanvoFirmwareVersion(), QStringLiteral("3.0.13.0"));

        // An offer while the device panel is open is not shown.
        window->getKanvoWindow()->show();
        emit controller()->updateIsNeededSignal(UpdaterNotification_Update_Needed);
        QVERIFY(!window->getUpdateFirmWindow()->isVisible());
        window->getKanvoWindow()->close();
        emit controller()->updateIsNeededSignal(UpdaterNotification_Update_Needed);
        QVERIFY(window->getUpdateFirmWindow()->isVisible());
        window->getUpdateFirmWindow()->close();

        // Up to date: the tablet-mode announcement follows, once.
        emit controller()->updateIsNeededSignal(UpdaterNotification_Up_To_Date);
        QVERIFY(window->getHIDWindowTimer()->isActive());
        QCOMPARE(window->getHIDWindowTimer()->interval(), 2000);
        window->getHIDWindowTimer()->setInterval(1);
        QTRY_VERIFY(window->getHIDWindow()->isVisible());
        QVERIFY(!window->getHIDWindowTimer()->isActive());

        // After an updater error no offer opens the wizard any more.
        emit controller()->updaterErrorSignal(UpdaterError_Update_error);
        emit controller()->updateIsNeededSignal(UpdaterNotification_Update_Needed);
        QVERIFY(!window->getUpdateFirmWindow()->isVisible());

        unplug();
        QVERIFY(!window->isHIDCapable());
    }

    void tabletModeWaitsForTheTutorial()
    {
        plugged.reset(new Plugged);
        plugged->device.firmware[0] = 3;
        plugged->device.firmware[2] = 13;
        plugged->device.firmware[3] = 0;
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() &&
                                     controller()->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(10000));
        QTRY_VERIFY_WITH_TIMEOUT(window->isHIDCapable(), TestSupport::patience(10000));
        // Whatever the device's own version check started is out of the way first.
        window->getHIDWindowTimer()->stop();
        if (window->getHIDWindow()->isVisible())
            window->getHIDWindow()->close();

        QVERIFY(QMetaObject::invokeMethod(window, "on_actionTutorial_triggered"));
        QPointer<FirstLaunchFunnel> tutorial = window->getFirstLaunchFunnel();
        QVERIFY(tutorial && tutorial->isVisible());
        emit controller()->updateIsNeededSignal(UpdaterNotification_Up_To_Date);
        QVERIFY(window->getHIDWindowTimer()->isActive());
        window->getHIDWindowTimer()->setInterval(1);
        QTRY_VERIFY(!window->getHIDWindowTimer()->isActive());
        QTest::qWait(100);
        QVERIFY(!window->getHIDWindow()->isVisible());
        QVERIFY(tutorial->isVisible());

        // Once the tutorial is closed, the next offer shows it.
        tutorial->close();
        QTRY_VERIFY(tutorial.isNull());
        emit controller()->updateIsNeededSignal(UpdaterNotification_Up_To_Date);
        window->getHIDWindowTimer()->setInterval(1);
        QTRY_VERIFY(window->getHIDWindow()->isVisible());
        window->getHIDWindowTimer()->setInterval(2000);
    }

    void magneticWindowFollowsTheDevice_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("window");
        QTest::newRow("3.0.13.0 not capable") << QByteArray("\x03\x00\x0d\x00", 4) << false;
        QTest::newRow("3.0.13.1 capable") << QByteArray("\x03\x00\x0d\x01", 4) << true;
    }

    void magneticWindowFollowsTheDevice()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, window);
        QSignalSpy infos(controller(), &LUMETRAController::kanvoInfosAreAvailableSignal);
        plugged.reset(new Plugged);
        for (int i = 0; i < 4; ++i)
            plugged->device.firmware[i] = quint8(firmware.at(i));
        QTRY_VERIFY_WITH_TIMEOUT(infos.count() >= 1, TestSupport::patience(10000));
        const QString version = QStringLiteral("%1.%2.%3.%4").arg(uchar(firmware[0])).arg(uchar(firmware[1]))
                                    .arg(uchar(firmware[2])).arg(uchar(firmware[3]));
        QTRY_COMPARE_WITH_TIMEOUT(this->window->getFirmwareVersion(), version, TestSupport::patience(10000));
        auto *button = this->window->findChild<QPushButton *>(QStringLiteral("pbPerturbation"));
        QCOMPARE(this->window->getPerturbationWidget() != nullptr, window);
        QCOMPARE(button->isVisible(), window);
        if (window)
            QTRY_VERIFY(plugged->device.streamMask() & 0x800); // the localisation stream
        unplug();
        QVERIFY(!this->window->getPerturbationWidget());
        QVERIFY(!button->isVisible());
    }

    // The pen stream starts with the connection, the drawing zone and the sheet's mapping
    // come with the device's information. Its first request unanswered, strokes drawn at once
    // were lost (a pen already over the tablet never counted as in) or drawn through a mapping
    // the tablet had not given. Every stroke is drawn, where the tablet's zone puts it.
    void strokesDrawnBeforeTheTabletDescribedItself_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("pen announced") << true;
        QTest::newRow("pen already over the tablet") << false;
    }

    void strokesDrawnBeforeTheTabletDescribedItself()
    {
        QFETCH(bool, announced);
        window->forceNewPage();
        const int samplesPerStroke = 25;
        const QVector<PenSample> script = PenScript::strokes(3, samplesPerStroke);
        // Asked again by hand once the drawing is over, so that the answer follows every sample.
        controller()->setRequestRetry(TestSupport::patience(60000), 2);
        QSignalSpy infos(controller(), &LUMETRAController::kanvoInfosAreAvailableSignal);
        plugged.reset(new Plugged(script));
        plugged->device.setAnnouncesPen(announced);
        plugged->device.unansweredRequests[2] = 1;
        // Not the zone the window maps before it knows one.
        plugged->device.zoneX = 1000;
        plugged->device.zoneY = 1500;
        plugged->device.zoneWidth = 18000;
        plugged->device.zoneHeight = 26000;
        const int patience = TestSupport::patience(10000);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() && plugged->device.requestsReceived(2) == 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(plugged->device.scriptFinished(), patience);
        QCOMPARE(infos.count(), 0);
        QCOMPARE(controller()->getKanvo()->sendRequest(2), int(Kanvo::Sent));
        QTRY_VERIFY_WITH_TIMEOUT(infos.count() == 1, patience);

        DrawingLib::Layer *layer = window->getRenderManager()->getDrawingSheet()->currentLayer;
        QVERIFY(layer);
        QTRY_COMPARE_WITH_TIMEOUT(layer->strokes.size(), 3, patience);
        Transform zone(1000, 1500, 1000 + 18000 - 1, 1500 + 26000 - 1, -1, -1, 0, 0, 0, 0);
        QSignalSpy mapped(&zone, &Transform::pen3D);
        for (int i = 0; i < 3; ++i) {
            const DrawingLib::Stroke *stroke = layer->strokes.at(i);
            QCOMPARE(stroke->dots.size(), samplesPerStroke);
            const PenSample &first = script.at(i * (samplesPerStroke + 16) + 8); // after the approach
            QVERIFY(first.contact);
            zone.getPen3D(QVector3D(first.x, first.y, 0), QVector3D(), 1, 0);
            const QVector3D at = mapped.last().at(0).value<QVector3D>();
            const QPointF dot = xy(stroke->dots.first());
            QVERIFY2(qAbs(dot.x() - at.x()) < 0.01 && qAbs(dot.y() - at.y()) < 0.01,
                     qPrintable(QStringLiteral("stroke %1 begins at %2, %3 instead of %4, %5")
                                    .arg(i).arg(dot.x()).arg(dot.y()).arg(at.x()).arg(at.y())));
        }
        for (int i = 0; i + 1 < 3; ++i)
            verifyNothingDrawnAcross(window, layer->strokes.at(i), layer->strokes.at(i + 1));
    }

    // The device's counter jumps inside a stroke (samples it took were never received): the
    // stroke ends at the last sample before the jump and a new one begins after it, with no
    // line drawn across.
    void counterJumpSplitsTheStroke()
    {
        plug();
        window->forceNewPage();
        QVector<PenSample> script = penLine(40, 4000, 50, 0);
        script += penLine(40, 12000, 50, 2000);
        plugged->device.setScript(script); // played from its start at the stream's next sample
        QTRY_VERIFY_WITH_TIMEOUT(plugged->device.scriptFinished() && !window->isPenIn(), TestSupport::patience(10000));

        DrawingLib::Layer *layer = window->getRenderManager()->getDrawingSheet()->currentLayer;
        QVERIFY(layer);
        QCOMPARE(layer->strokes.size(), 2);
        QCOMPARE(layer->strokes.at(0)->dots.size(), 40);
        QCOMPARE(layer->strokes.at(1)->dots.size(), 40);
        verifyNothingDrawnAcross(window, layer->strokes.at(0), layer->strokes.at(1));
    }

    // While the button's question is open, samples beyond the queue's cap are dropped: after
    // the answer the kept samples end their stroke, and the pen's live position begins a new
    // one instead of being joined to them by a straight line.
    void queueCapSplitsTheStroke()
    {
        // A tablet that says nothing: the samples below stand for its stream. Its answer to
        // a question asked after the stream was stopped comes after the last sample it sent.
        plug();
        Kanvo *kanvo = controller()->getKanvo();
        kanvo->unsubscribeAll(true);
        QSignalSpy answered(kanvo->getEngine(), &Kanvo_p::hashUID);
        kanvo->sendRequest(12);
        QTRY_COMPARE(answered.count(), 1);
        auto *dialogs = new ScriptedDialogs;
        window->setDocumentDialogs(dialogs);
        dialogs->answers << NotificationButton::No;
        window->forceNewPage();
        window->getRenderManager()->modified = true;
        window->catchObjectIn();
        LUMETRAController *c = controller();
        const int kept = DeviceEventQueue::MaxWaitingSamples, lost = 300;
        auto sample = [c](float x, int counter) {
            emit c->pen3DSignal(QVector3D(x, 12000, 0), QVector3D(), 1, float(counter));
        };
        dialogs->whileAsking = [&] {
            for (int i = 0; i < kept; ++i)
                sample(4000 + 0.3f * i, 2 * i);
            for (int i = 0; i < lost; ++i)
                sample(7000 + 15.0f * i, 2 * (kept + i));
        };
        const int droppedBefore = window->getDeviceEvents()->droppedSamples();
        emit c->onKanvoButton1PressedSignal();
        QTRY_COMPARE(dialogs->asked.size(), 1);
        QTRY_COMPARE(window->getDeviceEvents()->waitingCount(), 0);
        for (int i = 0; i < 40; ++i)
            sample(12000 + 50.0f * i, 2 * (kept + lost + i));
        window->catchObjectOut();

        QCOMPARE(window->getDeviceEvents()->droppedSamples() - droppedBefore, lost);
        DrawingLib::Layer *layer = window->getRenderManager()->getDrawingSheet()->currentLayer;
        QVERIFY(layer);
        QCOMPARE(layer->strokes.size(), 2);
        QCOMPARE(layer->strokes.at(0)->dots.size(), kept);
        QCOMPARE(layer->strokes.at(1)->dots.size(), 40);
        verifyNothingDrawnAcross(window, layer->strokes.at(0), layer->strokes.at(1));
    }

    // The tablet streams from its own side of a USB link that holds about 4 KB; the window's
    // thread is stuck half a second at a time (slow frames): every sample is drawn, in one
    // stroke.
    void samplesDrawnWhileTheWindowIsBlocked_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("samples");
        QTest::newRow("100 a second") << 10 << 200;
        QTest::newRow("tenfold flood") << 1 << 1500;
    }

    void samplesDrawnWhileTheWindowIsBlocked()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, samples);
        std::unique_ptr<KanvoOnThread> sim(new KanvoOnThread([](PtyPort &pty, SimulatedKanvo &device) {
            pty.setHostBufferLimit(4096);
            device.setScript({});
        }));
        qputenv(SerialPortEnumerator::ExtraPortsVariable, sim->slaveName().toLocal8Bit());
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() && controller()->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!window->getFirmwareVersion().isEmpty(), TestSupport::patience(5000));
        window->forceNewPage();

        sim->withDevice([&](PtyPort &, SimulatedKanvo &device) {
            device.setSampleInterval(intervalMs);
            device.setScript(penLine(samples, 3000, 5, 0)); // played at the stream's next sample
        });
        QElapsedTimer streaming;
        streaming.start();
        while (!sim->scriptFinished() && streaming.elapsed() < TestSupport::patience(60000)) {
            QThread::msleep(500); // the window's thread stuck in one slow frame
            QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isPenIn(), TestSupport::patience(10000));

        DrawingLib::Layer *layer = window->getRenderManager()->getDrawingSheet()->currentLayer;
        QVERIFY(layer);
        QCOMPARE(layer->strokes.size(), 1);
        QCOMPARE(layer->strokes.first()->dots.size(), samples);
        QCOMPARE(sim->droppedWrites(), 0);

        QSignalSpy gone(controller(), &LUMETRAController::kanvoIsDisconnectedSignal);
        sim.reset();
        qunsetenv(SerialPortEnumerator::ExtraPortsVariable);
        QTRY_VERIFY_WITH_TIMEOUT(gone.count() >= 1, TestSupport::patience(10000));
    }

    void deviceWindowsHoldTheSheet()
    {
        plugged.reset(new Plugged);
        plugged->device.addFile(MemoryCardKanvo::recordedDrawing(oneLongStroke(5)), MemoryCardKanvo::thumbnailImage(20, 28, 1));
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getKanvo() &&
                                     controller()->getFileManager()->getFilesNumber() == 1,
                                 TestSupport::patience(10000));
        QTRY_VERIFY(plugged->device.streamMask() & 0x08);

        window->findChild<QAction *>(QStringLiteral("actionStatus"))->trigger();
        QVERIFY(window->getKanvoWindow()->isVisible());
        QVERIFY(!window->isDrawingSheetWritable());
        window->getKanvoWindow()->close();
        QVERIFY(window->isDrawingSheetWritable());

        // The import button opens the drawings browser with the pen stream paused.
        window->findChild<QPushButton *>(QStringLiteral("pbImportSketches"))->click();
        QVERIFY(window->getStandaloneWindow()->isVisible());
        QVERIFY(!window->isDrawingSheetWritable());
        QTRY_VERIFY(!(plugged->device.streamMask() & 0x08));
        window->getStandaloneWindow()->close();
        QVERIFY(window->isDrawingSheetWritable());
        QTRY_VERIFY(plugged->device.streamMask() & 0x08);
    }
};

LUMETRA_TEST_MAIN(TestMainWindowDevice)
#include "tst_mainwindowdevice.moc"
