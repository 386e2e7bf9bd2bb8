// Guards the frameless window frame against resizing from the wrong edge, sliding the
// window when a corner is dragged past its minimum size, showing resize cursors on a
// maximised window, and laying the side panels out wrongly while they slide.
#include "mainwindow/CloseWidget.h"
#include "mainwindow/FrameLess.h"
#include "mainwindow/MainWidgetContainer.h"
#include "mainwindow/MainWindowResources.h"
#include "mainwindow/NoFocusProxyStyle.h"

#include "TestEnvironment.h"

#include <QPushButton>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QtTest>

// Lets a FrameLess::Edge travel inside a QVariant; the data columns below still carry edges as int
// and cast them back with FrameLess::Edge(edge).
Q_DECLARE_METATYPE(FrameLess::Edge)

namespace {

// Maps the global point into the target's own coordinates and delivers the event synchronously
// with sendEvent, so the frame's handler has already run when this returns. A move always reports
// the left button as held, even when NoButton is passed. A test that needs a move with nothing
// held has to build that event itself.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent e(type, local, local, global, button, type == QEvent::MouseMove ? Qt::LeftButton : button,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

// The pure helpers edgeAt and resizedGeometry are checked with fixed numbers first. Real widgets
// are driven by synthetic mouse events after that.
class TestFramelessFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initMainWindowResources(); }

    void edgeUnderPoint_data();
    void edgeUnderPoint();
    void resizedGeometry_data();
    void resizedGeometry();
    void dragFromEdgesResizesTheWindow_data();
    void dragFromEdgesResizesTheWindow();
    void resizeEndsWhenItsReleaseWentElsewhere();
    void cursorShapeFollowsEdgesButNotWhenMaximised();
    void containerLayout_data();
    void containerLayout();
    void panelsSlideOutAndBack();
    void resizeButtonTogglesStateAndIcon();
    void noFocusStyleDropsOnlyFocusRectangles();
};

// The band around each edge is asymmetric. Left reaches from L-5 to L+5 (95..105) and top from 200
// to 205. Right only runs inward, from 495 to R, and bottom likewise.
void TestFramelessFrame::edgeUnderPoint_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edge");
    // Frame at (100, 200), 400 x 300: L 100, T 200, R 500, B 500; border 5.
    QTest::newRow("inside") << QPoint(300, 350) << int(FrameLess::None);
    QTest::newRow("left on the edge") << QPoint(100, 350) << int(FrameLess::Left);
    QTest::newRow("left, outer band") << QPoint(95, 350) << int(FrameLess::Left);
    QTest::newRow("left, inner limit") << QPoint(105, 350) << int(FrameLess::Left);
    QTest::newRow("left, too far in") << QPoint(106, 350) << int(FrameLess::None);
    QTest::newRow("left, outside band") << QPoint(94, 350) << int(FrameLess::None);
    // R here is left + width = 500, one past QRect::right(), and still counts as a hit; x = 501 is
    // outside.
    QTest::newRow("right, R is the last hit") << QPoint(500, 350) << int(FrameLess::Right);
    QTest::newRow("right, inner limit") << QPoint(495, 350) << int(FrameLess::Right);
    QTest::newRow("right, beyond R") << QPoint(501, 350) << int(FrameLess::None);
    QTest::newRow("top") << QPoint(300, 200) << int(FrameLess::Top);
    QTest::newRow("top, inner limit") << QPoint(300, 205) << int(FrameLess::Top);
    QTest::newRow("above the top") << QPoint(300, 199) << int(FrameLess::None);
    QTest::newRow("bottom") << QPoint(300, 500) << int(FrameLess::Bottom);
    QTest::newRow("bottom, inner limit") << QPoint(300, 495) << int(FrameLess::Bottom);
    QTest::newRow("top-left") << QPoint(102, 202) << int(FrameLess::TopLeft);
    QTest::newRow("top-right") << QPoint(498, 202) << int(FrameLess::TopRight);
    QTest::newRow("bottom-left") << QPoint(102, 498) << int(FrameLess::BottomLeft);
    QTest::newRow("bottom-right") << QPoint(498, 498) << int(FrameLess::BottomRight);
    // Side bands reach down to T + b, so a point there is a side, not a corner.
    QTest::newRow("left band wins at T+b") << QPoint(102, 205) << int(FrameLess::Left);
    QTest::newRow("right band wins at B-b") << QPoint(498, 495) << int(FrameLess::Right);
    QTest::newRow("bottom band wins at L+b") << QPoint(105, 498) << int(FrameLess::Bottom);
}

// Compared as int because the data column holds the edge as int.
void TestFramelessFrame::edgeUnderPoint()
{
    QFETCH(QPoint, pos);
    QFETCH(int, edge);
    QCOMPARE(int(FrameLess::edgeAt(QRect(100, 200, 400, 300), pos, 5)), edge);
}

// Only the dragged edge takes the pointer's coordinate; the other coordinate of the point is
// ignored. A result below the 500 x 500 minimum is not clamped; the whole geometry stays as it
// was. For example, dragging left to 450 gives a width of 899 - 450 + 1 = 450, so nothing moves.
// At 400 the width is exactly 500, which is accepted.
void TestFramelessFrame::resizedGeometry_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QRect>("expected");
    // Frame (100, 100) 800 x 600: left 100, top 100, right 899, bottom 699; minimum 500 x 500.
    QTest::newRow("none") << int(FrameLess::None) << QPoint(0, 0) << QRect(100, 100, 800, 600);
    QTest::newRow("left out") << int(FrameLess::Left) << QPoint(50, 0) << QRect(QPoint(50, 100), QPoint(899, 699));
    QTest::newRow("top in") << int(FrameLess::Top) << QPoint(0, 150) << QRect(QPoint(100, 150), QPoint(899, 699));
    QTest::newRow("right in") << int(FrameLess::Right) << QPoint(700, 0) << QRect(QPoint(100, 100), QPoint(700, 699));
    QTest::newRow("bottom out") << int(FrameLess::Bottom) << QPoint(0, 750) << QRect(QPoint(100, 100), QPoint(899, 750));
    QTest::newRow("top-left") << int(FrameLess::TopLeft) << QPoint(80, 90) << QRect(QPoint(80, 90), QPoint(899, 699));
    QTest::newRow("top-right") << int(FrameLess::TopRight) << QPoint(950, 90) << QRect(QPoint(100, 90), QPoint(950, 699));
    QTest::newRow("bottom-left") << int(FrameLess::BottomLeft) << QPoint(120, 650)
                                 << QRect(QPoint(120, 100), QPoint(899, 650));
    QTest::newRow("bottom-right") << int(FrameLess::BottomRight) << QPoint(1000, 800)
                                  << QRect(QPoint(100, 100), QPoint(1000, 800));
    QTest::newRow("left past minimum keeps left") << int(FrameLess::Left) << QPoint(450, 0)
                                                  << QRect(100, 100, 800, 600);
    QTest::newRow("left exactly at minimum") << int(FrameLess::Left) << QPoint(400, 0)
                                             << QRect(QPoint(400, 100), QPoint(899, 699));
    QTest::newRow("top past minimum keeps top") << int(FrameLess::Top) << QPoint(0, 250) << QRect(100, 100, 800, 600);
    // TopLeft to (600, 400) would give 300 x 300, below both minimums, so both left and top stay
    // put.
    QTest::newRow("corner past both minimums keeps both") << int(FrameLess::TopLeft) << QPoint(600, 400)
                                                          << QRect(100, 100, 800, 600);
}

void TestFramelessFrame::resizedGeometry()
{
    QFETCH(int, edge);
    QFETCH(QPoint, pos);
    QFETCH(QRect, expected);
    QCOMPARE(FrameLess::resizedGeometry(QRect(100, 100, 800, 600), FrameLess::Edge(edge), pos, QSize(500, 500)),
             expected);
}

// The new right or bottom is the pointer's own position, not the press position shifted by the
// drag. Pressing the corner at (898, 698) and moving to (848, 748) gives right 848 and bottom 748,
// hence 749 x 649. Pressing the top edge at y 102 and moving to 150 makes top 150 and height 699 -
// 150 + 1 = 550.
void TestFramelessFrame::dragFromEdgesResizesTheWindow_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("right edge outwards") << QPoint(899, 400) << QPoint(999, 420) << QRect(100, 100, 900, 600);
    QTest::newRow("bottom-right corner") << QPoint(898, 698) << QPoint(848, 748) << QRect(100, 100, 749, 649);
    QTest::newRow("top edge down") << QPoint(500, 102) << QPoint(500, 150) << QRect(100, 150, 800, 550);
    QTest::newRow("inside: no resize") << QPoint(500, 400) << QPoint(600, 500) << QRect(100, 100, 800, 600);
}

void TestFramelessFrame::dragFromEdgesResizesTheWindow()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    QWidget window;
    window.setMinimumSize(500, 500);
    FrameLess frame(&window);
    // Attaching FrameLess is what makes the window frameless and turns on mouse tracking, so moves
    // arrive with no button held.
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.hasMouseTracking());
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The geometry is set again once the window is exposed, because showing it can place it
    // elsewhere. The wait until frameGeometry matches keeps the global points in the data on the
    // intended edges.
    window.setGeometry(100, 100, 800, 600);
    QTRY_COMPARE(window.frameGeometry(), QRect(100, 100, 800, 600));

    // The press arms the resize, the move applies it, and the release disarms it; isPressed shows
    // each stage.
    sendMouse(&window, QEvent::MouseButtonPress, press, Qt::LeftButton);
    QVERIFY(frame.isPressed());
    sendMouse(&window, QEvent::MouseMove, to, Qt::NoButton);
    sendMouse(&window, QEvent::MouseButtonRelease, to, Qt::LeftButton);
    QVERIFY(!frame.isPressed());
    QCOMPARE(window.geometry(), expected);
}

void TestFramelessFrame::resizeEndsWhenItsReleaseWentElsewhere()
{
    // A popup that opened during the press took the release: the next move comes with no
    // button held and must neither resize nor leave the resize armed for later moves.
    QWidget window;
    window.setMinimumSize(500, 500);
    FrameLess frame(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(100, 100, 800, 600);
    QTRY_COMPARE(window.frameGeometry(), QRect(100, 100, 800, 600));

    sendMouse(&window, QEvent::MouseButtonPress, QPoint(899, 400), Qt::LeftButton);
    QVERIFY(frame.isPressed());
    const QPoint to(999, 420);
    const QPoint local = window.mapFromGlobal(to);
    // Built by hand with NoButton, since sendMouse would claim the left button is still held.
    QMouseEvent released(QEvent::MouseMove, local, local, to, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &released);
    QVERIFY(!frame.isPressed());
    QCOMPARE(window.geometry(), QRect(100, 100, 800, 600));
    // This later move does report the left button held, yet nothing resizes: the resize was
    // disarmed by the buttonless move, not merely skipped once.
    sendMouse(&window, QEvent::MouseMove, QPoint(1050, 420), Qt::NoButton);
    QCOMPARE(window.geometry(), QRect(100, 100, 800, 600));
}

void TestFramelessFrame::cursorShapeFollowsEdgesButNotWhenMaximised()
{
    QWidget window;
    FrameLess frame(&window);
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(100, 100, 800, 600);
    QTRY_COMPARE(window.frameGeometry(), QRect(100, 100, 800, 600));

    // Each point sits in one band of the 100..899 x 100..699 frame: left, top, bottom-right,
    // top-right and bottom-left, then the centre. Opposite diagonal corners share a cursor.
    const struct {
        QPoint pos;
        Qt::CursorShape shape;
    } cases[] = {{{101, 400}, Qt::SizeHorCursor},   {{500, 101}, Qt::SizeVerCursor},
                 {{898, 698}, Qt::SizeFDiagCursor}, {{898, 102}, Qt::SizeBDiagCursor},
                 {{102, 698}, Qt::SizeBDiagCursor}, {{500, 400}, Qt::ArrowCursor}};
    for (const auto &c : cases) {
        sendMouse(&window, QEvent::MouseMove, c.pos, Qt::NoButton);
        QCOMPARE(window.cursor().shape(), c.shape);
    }
    // A resize cursor is put back first, so the arrows checked after maximising show a change and
    // not a leftover.
    sendMouse(&window, QEvent::MouseMove, QPoint(101, 400), Qt::NoButton);
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    window.setWindowState(Qt::WindowMaximized);
    QVERIFY(window.isMaximized());
    // One pixel inside the maximised frame's left and top edges, points that would be in a band on
    // a normal window.
    sendMouse(&window, QEvent::MouseMove, window.frameGeometry().topLeft() + QPoint(1, 300), Qt::NoButton);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    sendMouse(&window, QEvent::MouseMove, window.frameGeometry().topLeft() + QPoint(300, 1), Qt::NoButton);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

// A stage runs from 0 (panel fully in) to 100 (fully slid out), and positions are truncated. At 50
// the left panel sits at -225 * 50 / 100 = -112.5, truncated to -112, so the central area starts
// at -112 + 225 = 113. The right panel starts at 800 + 200 * 50 / 100 = 900, leaving 900 - 113 =
// 787 for the centre. At 33 the left panel sits at -74, the centre starts at 151 and ends at 866,
// so it is 715 wide.
void TestFramelessFrame::containerLayout_data()
{
    QTest::addColumn<int>("leftStage");
    QTest::addColumn<int>("rightStage");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("central");
    QTest::addColumn<QRect>("right");
    // Container 1000 x 600, left panel 225 wide, right panel 200 wide.
    QTest::newRow("both in") << 0 << 0 << QRect(0, 0, 225, 600) << QRect(225, 0, 575, 600) << QRect(800, 0, 200, 600);
    QTest::newRow("both out") << 100 << 100 << QRect(-225, 0, 225, 600) << QRect(0, 0, 1000, 600)
                              << QRect(1000, 0, 200, 600);
    QTest::newRow("halfway, truncated") << 50 << 50 << QRect(-112, 0, 225, 600) << QRect(113, 0, 787, 600)
                                        << QRect(900, 0, 200, 600);
    QTest::newRow("left out only") << 100 << 0 << QRect(-225, 0, 225, 600) << QRect(0, 0, 800, 600)
                                   << QRect(800, 0, 200, 600);
    QTest::newRow("a third") << 33 << 33 << QRect(-74, 0, 225, 600) << QRect(151, 0, 715, 600)
                             << QRect(866, 0, 200, 600);
}

// The stages are set through the property system by name, and the geometries are read right after
// without the container ever being shown. Setting a stage therefore lays the children out at once.
void TestFramelessFrame::containerLayout()
{
    QFETCH(int, leftStage);
    QFETCH(int, rightStage);
    QFETCH(QRect, left);
    QFETCH(QRect, central);
    QFETCH(QRect, right);
    MainWidgetContainer container;
    container.resize(1000, 600);
    auto *l = new QWidget(&container);
    l->resize(225, 10);
    auto *c = new QWidget(&container);
    auto *r = new QWidget(&container);
    r->resize(200, 10);
    container.setLeftWidget(l);
    container.setCentralWidget(c);
    container.setRightWidget(r);
    container.setProperty("leftMotionStage", leftStage);
    container.setProperty("rightMotionStage", rightStage);
    QCOMPARE(l->geometry(), left);
    QCOMPARE(c->geometry(), central);
    QCOMPARE(r->geometry(), right);

    // A hidden panel takes no room.
    l->hide();
    // Setting the stage again forces a fresh layout with the left panel hidden. The centre then
    // runs from 0 to the right panel's left edge, for example 800 wide in "both in".
    container.setLeftMotionStage(leftStage);
    QCOMPARE(c->geometry(), QRect(0, 0, right.left(), 600));
}

void TestFramelessFrame::panelsSlideOutAndBack()
{
    MainWidgetContainer container;
    container.resize(1000, 600);
    auto *l = new QWidget(&container);
    l->resize(200, 10);
    auto *c = new QWidget(&container);
    auto *r = new QWidget(&container);
    r->resize(200, 10);
    container.setLeftWidget(l);
    container.setCentralWidget(c);
    container.setRightWidget(r);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // With both panels 200 wide and fully in, the centre gets 1000 - 200 - 200 = 600.
    QCOMPARE(c->width(), 600);

    container.hideLeftPanel();
    container.hideRightPanel();
    QVERIFY(!container.isLeftPanelShown());
    // Halfway positions are checked exactly by containerLayout; here only the run itself.
    QTRY_VERIFY(container.leftMotionStage() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(container.leftMotionStage(), 100, TestSupport::patience(1000));
    QTRY_COMPARE_WITH_TIMEOUT(container.rightMotionStage(), 100, TestSupport::patience(1000));
    QCOMPARE(c->geometry(), QRect(0, 0, 1000, 600));
    QVERIFY(l->isVisible()); // slid out of view, not hidden

    container.showLeftPanel();
    container.showRightPanel();
    QTRY_COMPARE_WITH_TIMEOUT(container.leftMotionStage(), 0, TestSupport::patience(1000));
    QTRY_COMPARE_WITH_TIMEOUT(container.rightMotionStage(), 0, TestSupport::patience(1000));
    QCOMPARE(c->geometry(), QRect(200, 0, 600, 600));
    QVERIFY(container.isLeftPanelShown() && container.isRightPanelShown());
}

// Clicking the checkable resize button emits maximizeWindow(true), marks the widget maximised and
// swaps in the minimise icon. Enter and Leave events swap between the plain and hover variants.
void TestFramelessFrame::resizeButtonTogglesStateAndIcon()
{
    CloseWidget w;
    QSignalSpy maximize(&w, &CloseWidget::maximizeWindow);
    QSignalSpy minimize(&w, &CloseWidget::minimizeWindow);
    QSignalSpy close(&w, &CloseWidget::closeWindow);
    QPushButton *resize = w.findChild<QPushButton *>(QStringLiteral("pbResize"));
    QVERIFY(resize && resize->isCheckable());
    // Renders the button's icon at 35 x 20 and needs an exact pixel match with the named resource
    // picture.
    auto iconIs = [resize](const char *name) {
        return resize->icon().pixmap(35, 20).toImage() ==
               QPixmap(QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/%1.png").arg(QLatin1String(name))).toImage();
    };
    QVERIFY(iconIs("icon_maximize"));

    QVERIFY(!w.isMaximized());
    resize->click();
    QCOMPARE(maximize.count(), 1);
    QCOMPARE(maximize.at(0).at(0).toBool(), true);
    QVERIFY(w.isMaximized());
    QVERIFY(iconIs("icon_minimize"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(resize, &enter);
    QVERIFY(iconIs("icon_minimize_hover"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(resize, &leave);
    QVERIFY(iconIs("icon_minimize"));
    // The slot is called directly, not through a click. It still emits false, clears the maximised
    // state and restores the maximise icon.
    w.on_pbResize_clicked();
    QCOMPARE(maximize.at(1).at(0).toBool(), false);
    QVERIFY(!w.isMaximized());
    QVERIFY(iconIs("icon_maximize"));

    // The close click must log this exact info line; QTest fails the test if an expected message
    // never arrives.
    QTest::ignoreMessage(QtInfoMsg, "[System] User sent a close app request");
    w.findChild<QPushButton *>(QStringLiteral("pbClose"))->click();
    w.findChild<QPushButton *>(QStringLiteral("pbHide"))->click();
    QCOMPARE(close.count(), 1);
    QCOMPARE(minimize.count(), 1);

    // Every picture the top bar names exists.
    for (const char *name : {"icon_reduce", "icon_reduce_hover", "icon_maximize", "icon_maximize_hover",
                             "icon_minimize", "icon_minimize_hover", "icon_close", "icon_close_hover"})
        QCOMPARE(QPixmap(QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/%1.png").arg(QLatin1String(name))).size(),
                 QSize(35, 20));
}

// The proxy wraps Fusion. The option marks keyboard focus, the case in which a focus rectangle
// would be drawn at all. With the proxy, PE_FrameFocusRect leaves the white image untouched, while
// an ordinary frame primitive still paints, so only focus rectangles are dropped.
void TestFramelessFrame::noFocusStyleDropsOnlyFocusRectangles()
{
    NoFocusProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget widget;
    auto paint = [&](QStyle::PrimitiveElement element) {
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionFocusRect option;
        option.rect = QRect(2, 2, 36, 36);
        option.palette = widget.palette();
        option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
        style.drawPrimitive(element, &option, &p, &widget);
        p.end();
        return img;
    };
    QImage blank(40, 40, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QCOMPARE(paint(QStyle::PE_FrameFocusRect), blank);
    QVERIFY(paint(QStyle::PE_Frame) != blank);
}

LUMETRA_TEST_MAIN(TestFramelessFrame)
#include "tst_framelessframe.moc"
