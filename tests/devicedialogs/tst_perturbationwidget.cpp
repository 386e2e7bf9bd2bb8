// The magnetic-environment window: its verdicts, pages, indicator icon, pop-up and sound
// driven by a localisation-status stream that the simulated device sends over a
// pseudo-terminal to the real protocol engine; and its field image against the Gaussian
// kernel and the transparency bands computed here on their own; and its backdrop, which must
// not turn the whole main window black where the window system does not composite.
#include "devicedialogs/PerturbationWidget.h"
#include "devicedialogs/PerturbationWidgetForm.h"

#include "core/UserInfo.h"
#include "core/ui/DialogLook.h"
#include "device/Kanvo.h"
#include "device/KanvoUSB.h"
#include "device/LUMETRAController.h"
#include "device/Kanvo_p.h"
#include "device/SerialPortEnumerator.h"

#include "PtyPort.h"
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The simulated device on a pseudo-terminal, read by the real USB serial engine.
struct SimulatedLink
{
    SimulatedLink()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        SerialPortEntry entry;
        entry.portName = pty.slaveName();
        entry.vendorId = KanvoMakerVendorId;
        entry.productId = 1;
        engine.reset(new KanvoUSB(entry));
        engine->setReadInterval(2);
    }
    Kanvo *kanvo() const { return engine->getHandle(); }
    Kanvo_p *protocol() const { return kanvo()->getEngine(); }

    // One localisation status bloc: 32 sensor values, the disturbance level, the status.
    void sendStatus(uchar level, uchar status, uchar sensorValue = 0)
    {
        QByteArray payload(32, char(sensorValue));
        payload.append(char(level)).append(char(status));
        device.sendBloc(47, payload);
    }

    PtyPort pty;
    SimulatedKanvo device;
    std::unique_ptr<KanvoUSB> engine;
};

// A step of a scripted stream: `count` blocs of one level and status.
struct Burst
{
    int count;
    int level;
    int status;
};

QString screenshotDir()
{
    return qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
}

void screenshot(QWidget *w, const QString &name)
{
    if (screenshotDir().isEmpty())
        return;
    QDir().mkpath(screenshotDir());
    w->grab().save(QDir(screenshotDir()).filePath(name + QStringLiteral(".png")));
}

// Alpha of the recoloured field pixel for a red value, from the band rule on its own.
int bandAlpha(int red)
{
    static const int edges[] = {35, 79, 123, 167, 211};
    int band = 0;
    for (int e : edges)
        band += red > e ? 1 : 0;
    return band * 51;
}

QList<QVector3D> grid(int n, float w, float h)
{
    QList<QVector3D> positions;
    for (int i = 0; i < n; ++i)
        positions << QVector3D(w * float(1 + i % 8) / 9.0f, h * float(1 + i / 8) / 5.0f, 0);
    return positions;
}

} // namespace

Q_DECLARE_METATYPE(QList<Burst>)

class TestPerturbationWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void streamDrivesStatesPagesAndPopUp_data();
    void streamDrivesStatesPagesAndPopUp();
    void penOutOfZoneGoesIdleAndStaysThere();
    void penStreamIsOffWhileShown();
    void escapeHidesAndStopsFieldUpdates();
    void refreshShowsLoadingThenButtons();
    void kernelIsTheGaussianOfSigma18();
    void fieldImageFollowsKernelAndBands();
    void fieldImageSplatsOnlySensorsWithValues();
    void zeroClientSizeIsIgnored();
    void backdropWithoutCompositingIsThePanelAlone();
    void backdropWithCompositingDimsTheWindow();

private:
    QWidget mainWindow;
    QPushButton *indicator = nullptr;
};

void TestPerturbationWidget::init()
{
    UserInfo::setPerturbationAutopopupDisabled(false);
    mainWindow.resize(1100, 800);
    if (!indicator)
        indicator = new QPushButton(&mainWindow);
    indicator->hide();
    mainWindow.show();
}

void TestPerturbationWidget::streamDrivesStatesPagesAndPopUp_data()
{
    QTest::addColumn<QList<Burst>>("script");
    QTest::addColumn<bool>("autopopupDisabled");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<float>("level");

    QTest::newRow("100 disturbed stay hidden") << QList<Burst>{{100, 35, 0}} << false << 1 << 0 << false << 0 << 0.0f;
    QTest::newRow("101st disturbed pops up") << QList<Burst>{{101, 35, 0}} << false << 8 << 3 << true << 1 << 35.0f;
    QTest::newRow("127 is critical") << QList<Burst>{{101, 127, 1}} << false << 8 << 4 << true << 1 << 127.0f;
    QTest::newRow("126 is unfavourable") << QList<Burst>{{101, 126, 1}} << false << 8 << 3 << true << 1 << 126.0f;
    QTest::newRow("three calm keep it open") << QList<Burst>{{101, 80, 0}, {3, 34, 0}} << false << 4 << 2 << true << 1 << 34.0f;
    QTest::newRow("fourth calm closes it") << QList<Burst>{{101, 80, 0}, {4, 34, 0}} << false << 4 << 2 << false << 1 << 34.0f;
    QTest::newRow("auto pop-up turned off") << QList<Burst>{{101, 200, 0}} << true << 8 << 4 << false << 0 << 200.0f;
    QTest::newRow("calm update resets the count") << QList<Burst>{{60, 50, 0}, {1, 10, 0}, {60, 50, 0}} << false << 1 << 0 << false << 0 << 0.0f;
    QTest::newRow("100 bad initialisations") << QList<Burst>{{100, 3, 2}} << false << 1 << 0 << false << 0 << 0.0f;
    QTest::newRow("101st bad initialisation") << QList<Burst>{{50, 3, 2}, {5, 10, 0}, {51, 3, 2}} << false << 2 << 1 << true << 1 << 255.0f;
    QTest::newRow("other status moves the level only") << QList<Burst>{{120, 90, 3}} << false << 1 << 0 << false << 0 << 0.0f;
}

void TestPerturbationWidget::streamDrivesStatesPagesAndPopUp()
{
    QFETCH(QList<Burst>, script);
    QFETCH(bool, autopopupDisabled);
    QFETCH(int, state);
    QFETCH(int, page);
    QFETCH(bool, expanded);
    QFETCH(int, sounds);
    QFETCH(float, level);

    SimulatedLink link;
    QVERIFY(link.pty.isOpen());
    QVERIFY(link.kanvo()->open());
    PerturbationWidget window(&mainWindow, indicator);
    int played = 0;
    window.setSoundPlayer([&](const QString &resource) {
        QCOMPARE(resource, QStringLiteral(":/Sounds/notification"));
        ++played;
    });
    UserInfo::setPerturbationAutopopupDisabled(autopopupDisabled);
    connect(link.protocol(), &Kanvo_p::locStatus, &window, &PerturbationWidget::onlocStatus);
    window.init_client(23.0f, 18.0f, grid(32, 23.0f, 18.0f));
    window.on_kanvoOpened();
    window.catchPenInClientZone();

    QSignalSpy received(link.protocol(), &Kanvo_p::locStatus);
    int total = 0;
    for (const Burst &b : script) {
        for (int i = 0; i < b.count; ++i)
            link.sendStatus(uchar(b.level), uchar(b.status), 120);
        total += b.count;
        // Each burst arrives whole before the next is sent, so the order is the script's.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), total, TestSupport::patience(20000));
    }
    QCOMPARE(int(window.getState()), state);
    QCOMPARE(window.form()->Stack->currentIndex(), page);
    QCOMPARE(window.isExpanded(), expanded);
    QCOMPARE(window.isVisible(), expanded);
    QCOMPARE(played, sounds);
    QCOMPARE(window.get_current_global_value(), level);
    QVERIFY(indicator->isVisibleTo(&mainWindow));
    // The indicator shows the page's verdict icon.
    const QLabel *icon = page == 1 || page == 4 ? window.form()->icon_critical
                       : page == 3             ? window.form()->icon_warning
                                               : window.form()->icon_ok;
    QCOMPARE(indicator->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
             QIcon(icon->pixmap(Qt::ReturnByValue)).pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(window.getCurrentColor(), level >= 127 ? window.getHighColor() : window.getMediumColor());
    if (expanded) {
        // Over the whole main window (centred on its middle pixel, so within a pixel).
        QCOMPARE(window.size(), mainWindow.size());
        QVERIFY((window.pos() - mainWindow.mapToGlobal(QPoint(0, 0))).manhattanLength() <= 2);
        // A field with a disturber near one corner of the zone, for the picture.
        QList<qreal> field;
        for (int i = 0; i < 32; ++i)
            field << qreal(i == 0 || i == 1 || i == 8 ? 230 : i == 9 ? 150 : 20);
        window.update_scalar_field(field);
        screenshot(&window, QStringLiteral("perturbation_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    }
}

void TestPerturbationWidget::penOutOfZoneGoesIdleAndStaysThere()
{
    PerturbationWidget window(&mainWindow, indicator);
    window.setSoundPlayer([](const QString &) { QFAIL("no pop-up expected"); });
    window.on_kanvoOpened();
    QCOMPARE(window.form()->Stack->currentIndex(), 0);
    const QList<qreal> values = QVector<qreal>(32, 0).toList();
    for (int level : {10, 60, 200, 0}) {
        window.onlocStatus(values, uchar(level), 0);
        QCOMPARE(int(window.getState()), 16);
        QCOMPARE(window.form()->Stack->currentIndex(), 5);
    }
    // Closing the window while favourable with the pen out also means idle.
    window.catchPenInClientZone();
    window.expand(true);
    window.onlocStatus(values, 10, 0);
    QCOMPARE(int(window.getState()), 4);
    window.catchPenOutClientZone();
    window.on_close_clicked();
    QCOMPARE(int(window.getState()), 16);
    QVERIFY(!window.isVisible());
}

void TestPerturbationWidget::penStreamIsOffWhileShown()
{
    SimulatedLink link;
    LUMETRAController controller;
    controller.openDiscoveredKanvo(link.kanvo());
    QTRY_COMPARE_WITH_TIMEOUT(link.kanvo()->getConnectionState(), 1, TestSupport::patience(10000));
    QTRY_COMPARE_WITH_TIMEOUT(link.device.streamMask(), quint16(LUMETRAController::Pen3DMask),
                              TestSupport::patience(10000));
    PerturbationWidget window(&mainWindow, indicator, &controller);
    window.expand(true);
    QTRY_COMPARE_WITH_TIMEOUT(link.device.streamMask(), quint16(LUMETRAController::Pen3DMask & ~0x08),
                              TestSupport::patience(10000));
    window.expand(false);
    QTRY_COMPARE_WITH_TIMEOUT(link.device.streamMask(), quint16(LUMETRAController::Pen3DMask),
                              TestSupport::patience(10000));
    // In the object subscription mode the window leaves the streams alone.
    controller.setObj3DSubscribeCmd();
    controller.sendSubscribeCmd();
    QTRY_COMPARE_WITH_TIMEOUT(link.device.streamMask(), quint16(LUMETRAController::Obj3DMask),
                              TestSupport::patience(10000));
    window.expand(true);
    window.expand(false);
    // A later subscription arrives after anything the window would have sent: the pen bit
    // (0x08, not in the object mask) must not be among it.
    link.kanvo()->subscribe(0x800);
    QTRY_COMPARE_WITH_TIMEOUT(link.device.streamMask(), quint16(LUMETRAController::Obj3DMask | 0x800),
                              TestSupport::patience(10000));
}

void TestPerturbationWidget::escapeHidesAndStopsFieldUpdates()
{
    PerturbationWidget window(&mainWindow, indicator);
    window.init_client(23.0f, 18.0f, {QVector3D(11.5f, 9.0f, 0)});
    window.expand(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update_scalar_field({255});
    QCOMPARE(qAlpha(window.getFieldImage().pixel(100, 100)), 255);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isExpanded());
    QVERIFY(!window.isVisible());
    window.update_scalar_field({0});
    QCOMPARE(qAlpha(window.getFieldImage().pixel(100, 100)), 255); // not redrawn while hidden
}

void TestPerturbationWidget::refreshShowsLoadingThenButtons()
{
    PerturbationWidget window(&mainWindow, indicator);
    window.expand(true);
    QSignalSpy refresh(&window, &PerturbationWidget::requestKanvoRefresh);
    window.form()->warning_refresh_button->click();
    QCOMPARE(refresh.count(), 1);
    QVERIFY(window.form()->warning_LoadingWidget->isVisibleTo(window.form()->WarningView));
    QVERIFY(!window.form()->critical_refresh_button->isVisibleTo(window.form()->CriticalView));
    QTRY_VERIFY_WITH_TIMEOUT(window.form()->critical_refresh_button->isVisibleTo(window.form()->CriticalView),
                             TestSupport::patience(10000));
    QVERIFY(!window.form()->warning_LoadingWidget->isVisibleTo(window.form()->WarningView));
    // The "do not show again" button stores its choice.
    window.form()->checkbox_autopopup->click();
    QVERIFY(UserInfo::isPerturbationAutopopupDisabled());
}

void TestPerturbationWidget::kernelIsTheGaussianOfSigma18()
{
    PerturbationWidget window(&mainWindow, indicator);
    const float *k = window.getKernel();
    QCOMPARE(k[90 * 180 + 90], 1.0f);
    for (int a : {0, 37, 90, 179}) {
        for (int b : {0, 90, 101, 179}) {
            const double expected = std::exp(-double((b - 90) * (b - 90) + (a - 90) * (a - 90)) / 648.0);
            QVERIFY(std::fabs(k[a * 180 + b] - expected) < 1e-6);
        }
    }
    QVERIFY(std::fabs(perturbationKernelWeight(18, 0, 18) - std::exp(-0.5)) < 1e-6);
}

void TestPerturbationWidget::fieldImageFollowsKernelAndBands()
{
    PerturbationWidget window(&mainWindow, indicator);
    // Zone 20 x 10: position (10, 5) lands on pixel (100, 100), (0, 0) on the corner.
    window.init_client(20.0f, 10.0f, {QVector3D(10, 5, 0), QVector3D(0, 0, 0), QVector3D(10.5f, 5, 0)});
    window.expand(true);
    window.update_scalar_field({255, 255, 0});
    const QImage &img = window.getFieldImage();
    const QColor medium = window.getMediumColor();
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 200; x += 3) {
            int red = 0;
            for (const QPoint s : {QPoint(100, 100), QPoint(0, 0)}) {
                const int dx = x - s.x(), dy = y - s.y();
                if (x < 1 || y < 1 || dx < -90 || dx >= 90 || dy < -90 || dy >= 90)
                    continue;
                red += int(255.0f * std::exp(-float(dx * dx + dy * dy) / 648.0f));
            }
            const QRgb px = img.pixel(x, y);
            QCOMPARE(qAlpha(px), bandAlpha(qMin(red, 255)));
            if (qAlpha(px) > 0)
                QVERIFY(qAbs(QColor::fromRgba(px).hsvHue() - medium.hsvHue()) <= 1);
        }
    }
    QCOMPARE(qAlpha(img.pixel(100, 100)), 255);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);    // row 0 and column 0 receive nothing
    QCOMPARE(qAlpha(img.pixel(0, 50)), 0);
    QVERIFY(qAlpha(img.pixel(1, 1)) > 0);
    // The label shows the image a quarter turn round, scaled to its size.
    const QPixmap shown = window.form()->output_image->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), window.form()->output_image->size());
    screenshot(&window, QStringLiteral("perturbation_field"));
}

void TestPerturbationWidget::fieldImageSplatsOnlySensorsWithValues()
{
    PerturbationWidget window(&mainWindow, indicator);
    window.init_client(20.0f, 10.0f, grid(32, 20.0f, 10.0f));
    window.expand(true);
    window.update_scalar_field({255, 255}); // two values for 32 positions
    const QImage &img = window.getFieldImage();
    // Sensors 0 and 1 sit at pixels (22, 40) and (44, 40); sensors 7 and 31 at (177, 40)
    // and (177, 160), beyond the kernel's reach of the first two.
    QCOMPARE(qAlpha(img.pixel(22, 40)), 255);
    QCOMPARE(qAlpha(img.pixel(177, 40)), 0);
    QCOMPARE(qAlpha(img.pixel(177, 160)), 0);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            lit += qAlpha(img.pixel(x, y)) == 255 ? 1 : 0;
    QVERIFY(lit > 0);
    // Far from the first two sensors (bottom right) nothing was splatted.
    QCOMPARE(qAlpha(img.pixel(190, 190)), 0);
}

void TestPerturbationWidget::backdropWithoutCompositingIsThePanelAlone()
{
    // Without a compositor the translucent backdrop would show black over the whole main
    // window: the window is cut to its panel instead, which follows the main window.
    DialogLook::setCompositingForTests(0);
    struct Restore { ~Restore() { DialogLook::setCompositingForTests(-1); } } restore;
    PerturbationWidget w(&mainWindow, indicator);
    auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("Stack"));
    QVERIFY(stack);
    w.expand(true);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect panel(stack->mapTo(&w, QPoint(0, 0)), stack->size());
    QCOMPARE(w.mask(), QRegion(panel));
    QVERIFY(w.rect().contains(panel));
    mainWindow.resize(900, 760);
    QTRY_COMPARE(w.size(), QSize(900, 760));
    const QRect moved(stack->mapTo(&w, QPoint(0, 0)), stack->size());
    QCOMPARE(w.mask(), QRegion(moved));
    w.expand(false);
    mainWindow.resize(1100, 800);
}

void TestPerturbationWidget::backdropWithCompositingDimsTheWindow()
{
    DialogLook::setCompositingForTests(1);
    struct Restore { ~Restore() { DialogLook::setCompositingForTests(-1); } } restore;
    PerturbationWidget w(&mainWindow, indicator);
    w.expand(true);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.mask().isEmpty());
    QImage picture(w.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    w.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(picture.pixel(5, 5)), 100);
    w.expand(false);
}

void TestPerturbationWidget::zeroClientSizeIsIgnored()
{
    PerturbationWidget window(&mainWindow, indicator);
    window.init_client(0.0f, -3.0f, {QVector3D(11.5f, 9.0f, 0)});
    QCOMPARE(window.getClientWidth(), 23.0f);
    QCOMPARE(window.getClientHeight(), 18.0f);
    window.expand(true);
    window.update_scalar_field({255});
    QCOMPARE(qAlpha(window.getFieldImage().pixel(100, 100)), 255);
}

LUMETRA_TEST_MAIN(TestPerturbationWidget)
#include "tst_perturbationwidget.moc"
