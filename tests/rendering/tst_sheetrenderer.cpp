// Guards the drawing view's renderer: camera constants, zoom and pan clamps, inertia, sheet
// placement and the window-pixel -> sheet mapping in both orientations (a mouse stroke landing
// away from the pointer), and, by pixels read back from a real window, strokes that do not show
// where their sheet coordinates say, over the wrong paper, through the layer cache, and a pen
// cursor drawn away from the pen.
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "cursors/CircleCursor.h"
#include "cursors/Cursor.h"
#include "cursors/Cursor3D.h"
#include "cursors/CursorDebug.h"
#include "cursors/ProjectionCircleCursor.h"
#include "cursors/RollerCursor.h"
#include "cursors/SimpleReticleCursor.h"
#include "cursors/SurroundedReticleCursor.h"
#include "rendering/QuadBuilder.h"
#include "rendering/SheetRenderer.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Window of the scene-maths tables.
constexpr int W = 1000;
constexpr int H = 900;
// The pixel tests' window and sheet: half size, as software rendering pays per pixel.
constexpr int VW = 500;
constexpr int VH = 450;

bool near(double a, double b, double tolerance = 1e-4)
{
    return std::abs(a - b) <= tolerance;
}

struct Pixel {
    int r, g, b;
};

// A real on-screen window with its own context, as the drawing view has, so that the
// renderer draws into a default framebuffer that is read back before any swap.
class ViewFixture
{
public:
    ViewFixture()
    {
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(VW, VH);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        context.create();
        context.makeCurrent(&window);
        LumetraTextureLoader::instance()->setTextureSize(256);
        renderer = std::make_unique<SheetRenderer>();
        renderer->setContext(&context);
        renderer->initializeOpenGLFunctions();
        OpenGLInfo::instance()->initialize();
        initialized = renderer->initialize();
        renderer->setViewport(1.0, VW, VH);
    }
    ~ViewFixture()
    {
        context.makeCurrent(&window);
        renderer.reset();
        context.doneCurrent();
    }

    // Renders one frame and reads the back buffer back before anything is swapped.
    void frame()
    {
        context.makeCurrent(&window);
        renderer->render(&window);
        shot = QImage(VW, VH, QImage::Format_RGBA8888);
        context.functions()->glReadPixels(0, 0, VW, VH, GL_RGBA, GL_UNSIGNED_BYTE, shot.bits());
        shot = shot.mirrored();
    }

    // Window pixel (y down) of the last frame.
    Pixel pixel(int x, int y) const
    {
        const QRgb p = shot.pixel(qBound(0, x, VW - 1), qBound(0, y, VH - 1));
        return Pixel{qRed(p), qGreen(p), qBlue(p)};
    }

    QImage shot;

    QWindow window;
    QOpenGLContext context;
    std::unique_ptr<SheetRenderer> renderer;
    bool exposed = false;
    bool initialized = false;
};

void queueSquare(SheetRenderer &renderer, int layer, QPointF at, const QColor &colour, float half = 0.08f)
{
    DrawingLib::Vertex *quad = makeQuad(float(at.x()), float(at.y()), 0, colour, half, half);
    renderer.addVertices(false, false, quad, 6, layer, TEXTURE_BALLPOINT_PEN, 0, GL_FUNC_ADD, GL_FUNC_ADD,
                         GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    delete[] quad;
}

// The window pixel whose mapping lands nearest a sheet point (a search, independent of
// the renderer's own formulas).
QPoint pixelOf(SheetRenderer &renderer, QPointF sheet)
{
    QPoint best;
    double bestDistance = 1e9;
    auto search = [&](QRect area, int step) {
        for (int y = area.top(); y <= area.bottom(); y += step)
            for (int x = area.left(); x <= area.right(); x += step) {
                const QVector2D s = renderer.getGLPosFromMouseToRenderFBO(QPointF(x, y));
                const double d = std::hypot(s.x() - sheet.x(), s.y() - sheet.y());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = QPoint(x, y);
                }
            }
    };
    search(QRect(0, 0, VW, VH), 4);
    search(QRect(best - QPoint(8, 8), QSize(17, 17)), 1);
    return best;
}

} // namespace

class TestSheetRenderer : public QObject
{
    Q_OBJECT

    // One view for every pixel test: a context and renderer set up once, emptied per test.
    std::unique_ptr<ViewFixture> shared;
    ViewFixture &view(bool landscape)
    {
        if (!shared)
            shared = std::make_unique<ViewFixture>();
        SheetRenderer &r = *shared->renderer;
        r.clear();
        r.setPaper(TEXTURE_PAPER_TRANSPARENT);
        r.setCursorVisible(false);
        r.setPenIn(false);
        shared->frame();
        if ((r.getOrientation() == Qt::Horizontal) != landscape)
            r.orientationChanged();
        r.setSheetPixelSize(landscape ? 420 : 296, landscape ? 296 : 420);
        return *shared;
    }

private slots:
    void cleanupTestCase() { shared.reset(); }
    void cameraConstants();
    void zoomStaysInItsRange_data();
    void zoomStaysInItsRange();
    void panStaysInItsBounds_data();
    void panStaysInItsBounds();
    void inertiaDampsAndReversesAtTheBounds_data();
    void inertiaDampsAndReversesAtTheBounds();
    void placementCentresOrPinsTheSheet_data();
    void placementCentresOrPinsTheSheet();
    void mouseMapsToSheetCoordinates_data();
    void mouseMapsToSheetCoordinates();
    void mouseMappingBeforeAnyPlacementIsHarmless();
    void mouseEventsDrawPanAndZoom();
    void middleDragKeepsTheSheetUnderThePointer_data();
    void turnedSheetIsWholeAndCentred_data();
    void turnedSheetIsWholeAndCentred();
    void middleDragKeepsTheSheetUnderThePointer();
    void orientationChangeSwapsTheSheet();

    void viewStartsInLandscapeAfterInitialisation();
    void linedPaperLiesAsItsThumbnail_data();
    void linedPaperLiesAsItsThumbnail();
    void strokesShowWhereTheSheetSaysOverThePaper_data();
    void strokesShowWhereTheSheetSaysOverThePaper();
    void cursorGetsThePenInSceneUnits_data();
    void cursorGetsThePenInSceneUnits();
    void cursorIsDrawnAtThePen_data();
    void cursorIsDrawnAtThePen();
    void eachKindSelectsItsOwnCursor();
    void cartesianAxesOnlyWhenAsked();
    void queuedRequestsFollowTheirLayer();
    void rotateButtonTurnsTheSheet();
    void frameDoneNamesTheLayersDrawn();
    void frameAskedForInsideALockedSectionIsSkipped();
};

void TestSheetRenderer::viewStartsInLandscapeAfterInitialisation()
{
    // The shader programs are kept in one process-wide registry that a renderer fills at its
    // initialisation and empties when it goes, as the program's single view does: the shared
    // view of the pixel tests, when one of them ran first, leaves before a fresh one starts.
    shared.reset();
    ViewFixture fresh;
    QVERIFY(fresh.initialized);
    QCOMPARE(fresh.renderer->getOrientation(), 1);
    QCOMPARE(fresh.renderer->getSheetPixelSize(), QSize(840, 592));
}

void TestSheetRenderer::cameraConstants()
{
    SheetRenderer r;
    // The default distance maps the sheet plane 1:1 onto the window.
    QVERIFY(near(SheetRenderer::DefaultCameraDistance, -1.0 / std::tan(27.5 * M_PI / 180.0), 1e-7));
    QVERIFY(near(SheetRenderer::MinimumCameraDistance, 2 * SheetRenderer::DefaultCameraDistance, 1e-12));
    QVERIFY(near(SheetRenderer::MaximumCameraDistance, SheetRenderer::DefaultCameraDistance / 10, 1e-12));
    QVERIFY(near(r.getZoomStep(),
                 (SheetRenderer::MaximumCameraDistance - SheetRenderer::MinimumCameraDistance) / 20, 1e-12));
    QCOMPARE(r.getCameraDistance(), SheetRenderer::DefaultCameraDistance);
    QCOMPARE(r.getSheetPixelSize(), QSize(592, 840));
    QCOMPARE(r.getOrientation(), 2);
    QCOMPARE(r.getPanBounds(), QVector2D(1, 1));
    // The projection is square whatever the window: a point one unit off-axis at the default
    // distance lands on the edge of the view.
    const QVector3D edge = r.getProjectionMatrix() * r.getViewMatrix() * QVector3D(1, 0, 0);
    QVERIFY(near(std::abs(edge.x()), 1.0, 1e-5));
}

void TestSheetRenderer::zoomStaysInItsRange_data()
{
    QTest::addColumn<int>("steps"); // + zoom in, - zoom out
    QTest::addColumn<double>("expected");
    const double step = 0.1824933005910077;
    QTest::newRow("one in") << 1 << SheetRenderer::DefaultCameraDistance + step;
    QTest::newRow("one out") << -1 << SheetRenderer::DefaultCameraDistance - step;
    QTest::newRow("far in: maximum") << 30 << SheetRenderer::MaximumCameraDistance;
    QTest::newRow("far out: minimum") << -30 << SheetRenderer::MinimumCameraDistance;
}

void TestSheetRenderer::zoomStaysInItsRange()
{
    QFETCH(int, steps);
    QFETCH(double, expected);
    SheetRenderer r;
    for (int i = 0; i < std::abs(steps); ++i)
        r.zoom(steps > 0 ? r.getZoomStep() : -r.getZoomStep());
    QVERIFY2(near(r.getCameraDistance(), expected, 1e-9), qPrintable(QString::number(r.getCameraDistance(), 'g', 17)));
    r.resetView();
    QCOMPARE(r.getCameraDistance(), SheetRenderer::DefaultCameraDistance);
}

void TestSheetRenderer::panStaysInItsBounds_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("inside") << QPointF(0, 0) << QPointF(0.2, -0.2) << QPointF(0.2, -0.2);
    QTest::newRow("0.9 + 0.2 stops at 1") << QPointF(0.9, 0) << QPointF(0.2, 0) << QPointF(1.0, 0);
    QTest::newRow("both axes below -1") << QPointF(-0.9, -0.95) << QPointF(-0.2, -0.2) << QPointF(-1, -1);
}

void TestSheetRenderer::panStaysInItsBounds()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, delta);
    QFETCH(QPointF, expected);
    SheetRenderer r;
    r.setPanPosition(start);
    r.panView(delta.x(), delta.y());
    QVERIFY(near(r.getPanPosition().x(), expected.x(), 1e-12));
    QVERIFY(near(r.getPanPosition().y(), expected.y(), 1e-12));
}

void TestSheetRenderer::inertiaDampsAndReversesAtTheBounds_data()
{
    QTest::addColumn<QPointF>("pan");
    QTest::addColumn<QPointF>("velocity");
    QTest::addColumn<QPointF>("expectedPan");
    QTest::addColumn<QPointF>("expectedVelocity");
    QTest::newRow("glides and slows") << QPointF(0, 0) << QPointF(0.11, -0.11) << QPointF(-0.11, 0.11)
                                      << QPointF(0.1, -0.1);
    QTest::newRow("bounces off +x") << QPointF(0.95, 0) << QPointF(-0.22, 0) << QPointF(1.0, 0.0)
                                    << QPointF(0.06, 0.0);
    QTest::newRow("bounces off -y") << QPointF(0, -0.95) << QPointF(0, 0.11) << QPointF(0.0, -1.0)
                                    << QPointF(0.0, -0.03);
}

void TestSheetRenderer::inertiaDampsAndReversesAtTheBounds()
{
    QFETCH(QPointF, pan);
    QFETCH(QPointF, velocity);
    QFETCH(QPointF, expectedPan);
    QFETCH(QPointF, expectedVelocity);
    SheetRenderer r;
    r.setPanPosition(pan);
    r.setViewVelocity(velocity);
    r.updateViewInertia();
    QVERIFY(near(r.getPanPosition().x(), expectedPan.x(), 1e-12));
    QVERIFY(near(r.getPanPosition().y(), expectedPan.y(), 1e-12));
    QVERIFY(near(r.getViewVelocity().x(), expectedVelocity.x(), 1e-12));
    QVERIFY(near(r.getViewVelocity().y(), expectedVelocity.y(), 1e-12));
}

void TestSheetRenderer::placementCentresOrPinsTheSheet_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPointF>("translation"); // pixels
    QTest::addColumn<QSizeF>("extent");       // device units

    QTest::newRow("portrait, roomy: centred") << false << QSize(1000, 900) << QPointF(204, 30)
                                              << QSizeF(2 * 592 / 1000.0, 2 * 840 / 900.0);
    QTest::newRow("portrait, tight: pinned at 0") << false << QSize(500, 800) << QPointF(0, 0)
                                                  << QSizeF(2 * 592 / 500.0, 2 * 840 / 800.0);
    QTest::newRow("portrait, exactly the sheet: 0") << false << QSize(592, 840) << QPointF(0, 0)
                                                    << QSizeF(2.0, 2.0);
    // In landscape the device space is turned: the extent's width comes from the window height.
    QTest::newRow("landscape, roomy: centred") << true << QSize(1000, 900) << QPointF(80, 154)
                                               << QSizeF(2 * 592 / 900.0, 2 * 840 / 1000.0);
    QTest::newRow("landscape, tight: W - sw, H - sh") << true << QSize(800, 500) << QPointF(-40, -92)
                                                      << QSizeF(2 * 592 / 500.0, 2 * 840 / 800.0);
}

void TestSheetRenderer::placementCentresOrPinsTheSheet()
{
    QFETCH(bool, landscape);
    QFETCH(QSize, window);
    QFETCH(QPointF, translation);
    QFETCH(QSizeF, extent);
    SheetRenderer r;
    if (landscape)
        r.orientationChanged();
    r.setViewport(1.0, window.width(), window.height());
    r.placeSheet();
    const QPointF placed = r.getPlacementMatrix().map(QPointF(0, 0));
    const QPointF expected = r.getPixelToDeviceMatrix().map(translation);
    QVERIFY2(near(placed.x(), expected.x(), 1e-5) && near(placed.y(), expected.y(), 1e-5),
             qPrintable(QString("%1,%2 vs %3,%4").arg(placed.x()).arg(placed.y()).arg(expected.x()).arg(expected.y())));
    QVERIFY(near(r.getSheetExtentWidth(), extent.width(), 1e-5));
    QVERIFY(near(r.getSheetExtentHeight(), extent.height(), 1e-5));
    // The quad spans the extent: vertex 0 is the (+,+) corner, vertex 5 the (-,-) one.
    QVERIFY(near(r.sheetQuadCorner(0).x() - r.sheetQuadCorner(5).x(), extent.width(), 1e-5));
    QVERIFY(near(r.sheetQuadCorner(0).y() - r.sheetQuadCorner(5).y(), extent.height(), 1e-5));
}

void TestSheetRenderer::mouseMapsToSheetCoordinates_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("zoomIn"); // 1: camera at half its default distance
    QTest::addColumn<QPointF>("pan");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QPointF>("sheet");

    // Window 1000 x 900. Portrait: the sheet fills pixels 204..796 x 30..870, upright.
    QTest::newRow("portrait, centre") << false << 0 << QPointF() << QPointF(500, 450) << QPointF(0, 0);
    QTest::newRow("portrait, top left") << false << 0 << QPointF() << QPointF(204, 30) << QPointF(-1, -1);
    QTest::newRow("portrait, bottom right") << false << 0 << QPointF() << QPointF(796, 870) << QPointF(1, 1);
    QTest::newRow("portrait, quarter") << false << 0 << QPointF() << QPointF(352, 240) << QPointF(-0.5, -0.5);
    QTest::newRow("portrait, zoomed x2") << false << 1 << QPointF() << QPointF(648, 450) << QPointF(0.25, 0);
    QTest::newRow("portrait, panned right") << false << 0 << QPointF(0.2, 0) << QPointF(600, 450) << QPointF(0, 0);
    // Landscape: pixels 80..920 x 154..746; the sheet turned a quarter counter-clockwise, so its
    // y runs left to right and its x bottom to top.
    QTest::newRow("landscape, centre") << true << 0 << QPointF() << QPointF(500, 450) << QPointF(0, 0);
    QTest::newRow("landscape, top left") << true << 0 << QPointF() << QPointF(80, 154) << QPointF(1, -1);
    QTest::newRow("landscape, bottom right") << true << 0 << QPointF() << QPointF(920, 746) << QPointF(-1, 1);
    QTest::newRow("landscape, inner point") << true << 0 << QPointF() << QPointF(290, 302) << QPointF(0.5, -0.5);
    QTest::newRow("landscape, zoomed x2") << true << 1 << QPointF() << QPointF(710, 450) << QPointF(0, 0.25);
}

void TestSheetRenderer::mouseMapsToSheetCoordinates()
{
    QFETCH(bool, landscape);
    QFETCH(int, zoomIn);
    QFETCH(QPointF, pan);
    QFETCH(QPointF, mouse);
    QFETCH(QPointF, sheet);
    SheetRenderer r;
    if (landscape)
        r.orientationChanged();
    if (zoomIn)
        r.zoom(-SheetRenderer::DefaultCameraDistance / 2);
    r.panView(pan.x(), pan.y());
    r.setViewport(1.0, W, H);
    r.placeSheet();
    r.premutiplyRenderFBOVertices();
    const QVector2D mapped = r.getGLPosFromMouseToRenderFBO(mouse);
    QVERIFY2(near(mapped.x(), sheet.x(), 1e-3) && near(mapped.y(), sheet.y(), 1e-3),
             qPrintable(QString("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
}

void TestSheetRenderer::mouseMappingBeforeAnyPlacementIsHarmless()
{
    SheetRenderer r;
    QTest::ignoreMessage(QtWarningMsg, "[SheetRenderer::getGLPosFromMouseToRenderFBO] FBO vertices are not ready yet.");
    QCOMPARE(r.getGLPosFromMouseToRenderFBO(QPoint(10, 10)), QVector2D(0, 0));
    // No size yet: nothing is placed, and nothing divides by zero.
    r.setViewport(1.0, 0, 0);
    r.placeSheet();
    QCOMPARE(r.getSheetExtentWidth(), 0.0);
}

void TestSheetRenderer::mouseEventsDrawPanAndZoom()
{
    SheetRenderer r;
    QWindow surface;
    surface.resize(W, H);
    r.setViewport(1.0, W, H);
    r.placeSheet();
    r.premutiplyRenderFBOVertices();
    QSignalSpy samples(&r, &SheetRenderer::sendMouseEvent);

    // Mouse drawing: a left press at the sheet's centre is a contact sample there.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 450), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(r.eventFilter(&surface, &press));
    QCOMPARE(samples.size(), 1);
    QVERIFY(samples[0][0].value<QVector2D>().length() < 1e-5f);
    QCOMPARE(samples[0][1].toBool(), true);
    QMouseEvent hover(QEvent::MouseMove, QPointF(796, 870), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(r.eventFilter(&surface, &hover));
    QVERIFY(near(samples[1][0].value<QVector2D>().x(), 1.0, 1e-3));
    QCOMPARE(samples[1][1].toBool(), false);

    // A wheel notch zooms by 1/6; a system-synthesised wheel pans instead.
    QWheelEvent notch(QPointF(500, 450), QPointF(500, 450), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QVERIFY(r.eventFilter(&surface, &notch));
    QVERIFY(near(r.getCameraDistance(), SheetRenderer::DefaultCameraDistance + 1.0 / 6, 1e-12));
    QWheelEvent swipe(QPointF(500, 450), QPointF(500, 450), QPoint(100, 0), QPoint(0, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::ScrollUpdate, false, Qt::MouseEventSynthesizedBySystem);
    r.eventFilter(&surface, &swipe);
    QVERIFY(near(r.getPanPosition().x(), -r.getCameraDistance() * 100 / W, 1e-12));

    // Navigation (Space held): a drag pans and ends with the release.
    r.setPanPosition(QPointF());
    r.setNavigationMode(true);
    QMouseEvent grab(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent drag(QEvent::MouseMove, QPointF(150, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent drop(QEvent::MouseButtonRelease, QPointF(150, 100), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    r.eventFilter(&surface, &grab);
    QVERIFY(r.isDragging());
    r.eventFilter(&surface, &drag);
    QVERIFY(near(r.getPanPosition().x(), -2 * r.getCameraDistance() * std::tan(SheetRenderer::FieldOfView / 2 * M_PI / 180) * 50 / W, 1e-12));
    r.eventFilter(&surface, &drop);
    QVERIFY(!r.isDragging());
    QCOMPARE(samples.size(), 2); // navigation never draws
}

// A middle-button drag moved the sheet 1.92 times as far as the pointer: the point of the
// sheet under the pointer when the drag starts stays under it, at any zoom, in both orientations.
void TestSheetRenderer::middleDragKeepsTheSheetUnderThePointer_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("move");
    QTest::newRow("portrait, right") << false << 0.0 << QPoint(60, 0);
    QTest::newRow("portrait, down left") << false << 0.0 << QPoint(-40, 70);
    QTest::newRow("portrait, zoomed in") << false << 0.8 << QPoint(30, -50);
    QTest::newRow("landscape, right") << true << 0.0 << QPoint(60, 0);
    QTest::newRow("landscape, up, zoomed out") << true << -0.6 << QPoint(10, -80);
}

void TestSheetRenderer::middleDragKeepsTheSheetUnderThePointer()
{
    QFETCH(bool, landscape);
    QFETCH(double, zoom);
    QFETCH(QPoint, move);
    UserInfo::setEnableMouseDraw(true);
    SheetRenderer r;
    QWindow surface;
    surface.resize(W, H);
    if (landscape)
        r.orientationChanged();
    r.zoom(zoom);
    r.setViewport(1.0, W, H);
    r.placeSheet();
    r.premutiplyRenderFBOVertices();

    const QPoint from(480, 420);
    const QVector2D grabbed = r.getGLPosFromMouseToRenderFBO(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    r.eventFilter(&surface, &press);
    // Two steps, as the pointer moves.
    for (const QPoint &to : {from + move / 2, from + move}) {
        QMouseEvent drag(QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
        r.eventFilter(&surface, &drag);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, from + move, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    r.eventFilter(&surface, &release);
    r.placeSheet();
    r.premutiplyRenderFBOVertices();
    const QVector2D under = r.getGLPosFromMouseToRenderFBO(from + move);
    QVERIFY2((under - grabbed).length() < 2e-3f,
             qPrintable(QString("grabbed (%1, %2), now under the pointer (%3, %4)")
                            .arg(grabbed.x()).arg(grabbed.y()).arg(under.x()).arg(under.y())));
}

// The rotate button kept the zoom and pan: a portrait sheet was cut at top and bottom and a
// sheet turned back could stay off centre. After a turn the whole sheet shows, centred.
void TestSheetRenderer::turnedSheetIsWholeAndCentred_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("turns");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("pan");
    QTest::newRow("to portrait, short window") << QSize(660, 540) << 1 << 0.0 << QPointF();
    QTest::newRow("to portrait, zoomed and panned") << QSize(660, 540) << 1 << 0.9 << QPointF(0.3, -0.2);
    QTest::newRow("back to landscape") << QSize(660, 540) << 2 << 0.0 << QPointF(0.1, 0.1);
    QTest::newRow("to portrait, large window") << QSize(1400, 1000) << 1 << -0.5 << QPointF(-0.4, 0.0);
    QTest::newRow("to landscape, narrow window") << QSize(500, 900) << 2 << 0.0 << QPointF();
}

void TestSheetRenderer::turnedSheetIsWholeAndCentred()
{
    QFETCH(QSize, window);
    QFETCH(int, turns);
    QFETCH(double, zoom);
    QFETCH(QPointF, pan);
    SheetRenderer r;
    r.orientationChanged(); // landscape, as after initialisation
    r.setViewport(1.0, window.width(), window.height());
    r.zoom(zoom);
    r.panView(pan.x(), pan.y());
    for (int i = 0; i < turns; ++i)
        r.orientationChanged();
    r.placeSheet();
    r.premutiplyRenderFBOVertices();

    const QVector2D centre = r.getGLPosFromMouseToRenderFBO(QPointF(window.width() / 2.0, window.height() / 2.0));
    QVERIFY2(centre.length() < 0.02f, qPrintable(QString("(%1, %2)").arg(centre.x()).arg(centre.y())));
    // The window's corners lie at or beyond the sheet's: every sheet point is in view.
    float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
    for (const QPointF &corner : {QPointF(0, 0), QPointF(window.width(), 0), QPointF(0, window.height()),
                                  QPointF(window.width(), window.height())}) {
        const QVector2D p = r.getGLPosFromMouseToRenderFBO(corner);
        for (int axis = 0; axis < 2; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    for (int axis = 0; axis < 2; ++axis)
        QVERIFY2(low[axis] <= -0.999f && high[axis] >= 0.999f,
                 qPrintable(QString("axis %1 shows %2 to %3").arg(axis).arg(low[axis]).arg(high[axis])));
}

void TestSheetRenderer::orientationChangeSwapsTheSheet()
{
    SheetRenderer r;
    QSignalSpy changed(&r, &SheetRenderer::onOrientationChanged);
    r.orientationChanged();
    QCOMPARE(r.getOrientation(), 1);
    QCOMPARE(r.getSheetPixelSize(), QSize(840, 592));
    r.orientationChanged();
    QCOMPARE(r.getOrientation(), 2);
    QCOMPARE(r.getSheetPixelSize(), QSize(592, 840));
    QCOMPARE(changed.size(), 2);
}

void TestSheetRenderer::linedPaperLiesAsItsThumbnail_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

// Lined paper, as its thumbnail shows it: rules across the sheet, the red margin down its left.
void TestSheetRenderer::linedPaperLiesAsItsThumbnail()
{
    QFETCH(bool, landscape);
    ViewFixture &view = this->view(landscape);
    QVERIFY(view.exposed);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    r.setPaper(TEXTURE_PAPER_LINE_WHITE);
    view.frame();
    view.frame();
    if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
        view.shot.save(qEnvironmentVariable("LUMETRA_TEST_SHOTS")
                       + QStringLiteral("/lined-%1.png").arg(landscape ? "landscape" : "portrait"));

    // The sheet: everything that is not the view's grey.
    QRect sheet;
    for (int y = 0; y < VH; ++y)
        for (int x = 0; x < VW; ++x) {
            const Pixel p = view.pixel(x, y);
            if (std::abs(p.r - 230) > 4 || std::abs(p.b - 230) > 4)
                sheet |= QRect(x, y, 1, 1);
        }
    QVERIFY(sheet.width() > 100 && sheet.height() > 100);
    QCOMPARE(sheet.width() > sheet.height(), landscape);
    sheet.adjust(3, 3, -3, -3);

    auto rule = [](const Pixel &p) { return p.b > p.r + 10; };
    auto margin = [](const Pixel &p) { return p.r > p.g + 12; };
    auto densest = [&](bool rows, auto &&test, int *where) {
        double best = 0;
        const int lines = rows ? sheet.height() : sheet.width();
        const int along = rows ? sheet.width() : sheet.height();
        for (int i = 0; i < lines; ++i) {
            int hits = 0;
            for (int j = 0; j < along; ++j)
                hits += test(rows ? view.pixel(sheet.left() + j, sheet.top() + i)
                                  : view.pixel(sheet.left() + i, sheet.top() + j));
            if (double(hits) / along > best) {
                best = double(hits) / along;
                *where = i;
            }
        }
        return best;
    };
    int at = 0;
    const double ruleRows = densest(true, rule, &at);
    const double ruleColumns = densest(false, rule, &at);
    const double marginRows = densest(true, margin, &at);
    const double marginColumns = densest(false, margin, &at);
    const QString figures = QStringLiteral("rules: rows %1 columns %2; margin: rows %3 columns %4 at %5 of %6")
                                .arg(ruleRows).arg(ruleColumns).arg(marginRows).arg(marginColumns).arg(at)
                                .arg(sheet.width());
    QVERIFY2(ruleRows > 0.6 && ruleColumns < 0.3, qPrintable(figures));
    QVERIFY2(marginColumns > 0.3 && marginRows < 0.15, qPrintable(figures));
    QVERIFY2(at < sheet.width() / 4, qPrintable(figures));
}

void TestSheetRenderer::strokesShowWhereTheSheetSaysOverThePaper_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("markLayer");
    QTest::addColumn<int>("paper");

    QTest::newRow("portrait, one layer, white") << false << 1 << 0 << 0 << int(TEXTURE_PAPER_TRANSPARENT);
    QTest::newRow("landscape, one layer, dark paper") << true << 1 << 0 << 0 << int(TEXTURE_PAPER_DARK);
    QTest::newRow("below the selection: direct") << true << 3 << 1 << 0 << int(TEXTURE_PAPER_PINK);
    QTest::newRow("above the selection: cache") << false << 4 << 0 << 3 << int(TEXTURE_PAPER_BLANK);
    QTest::newRow("below the selection: cache") << true << 4 << 3 << 1 << int(TEXTURE_PAPER_TRANSPARENT);
}

void TestSheetRenderer::strokesShowWhereTheSheetSaysOverThePaper()
{
    QFETCH(bool, landscape);
    QFETCH(int, layerCount);
    QFETCH(int, selected);
    QFETCH(int, markLayer);
    QFETCH(int, paper);

    ViewFixture &view = this->view(landscape);
    QVERIFY(view.exposed);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    r.setPaper(LumetraTexture(paper));
    for (int i = 0; i < layerCount; ++i)
        r.requestAddRenderViewLayer();
    r.setSelectedRenderViewLayerIndex(selected);
    view.frame();

    const QPointF mark(-0.5, 0.3);
    queueSquare(r, markLayer, mark, Qt::red);
    view.frame();
    QCOMPARE(view.context.functions()->glGetError(), GLenum(GL_NO_ERROR));

    // The mark shows at the pixel the mouse mapping gives for its sheet position.
    const QPoint at = pixelOf(r, mark);
    const Pixel p = view.pixel(at.x(), at.y());
    QVERIFY2(p.r > 240 && p.g < 15 && p.b < 15, qPrintable(QString("%1 %2 %3 at %4,%5").arg(p.r).arg(p.g).arg(p.b).arg(at.x()).arg(at.y())));

    // Elsewhere on the sheet: the paper's own colour.
    QColor expected(Qt::white);
    if (paper != TEXTURE_PAPER_TRANSPARENT) {
        const QImage image = LumetraTextureLoader::instance()->getTextureImage(LumetraTexture(paper));
        QVERIFY(!image.isNull());
        expected = QColor(image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0));
    }
    const QPoint blank = pixelOf(r, QPointF(0.5, -0.6));
    const Pixel s = view.pixel(blank.x(), blank.y());
    QVERIFY2(std::abs(s.r - expected.red()) < 40 && std::abs(s.g - expected.green()) < 40
                 && std::abs(s.b - expected.blue()) < 40,
             qPrintable(QString("paper %1 %2 %3, expected %4").arg(s.r).arg(s.g).arg(s.b).arg(expected.name())));
    // Outside the sheet: the view's grey.
    const Pixel outside = view.pixel(3, 3);
    QVERIFY(std::abs(outside.r - 230) <= 2 && std::abs(outside.b - 230) <= 2);

    // A hidden layer leaves only the paper.
    r.hideLayer(markLayer);
    view.frame();
    const Pixel hidden = view.pixel(at.x(), at.y());
    QVERIFY(std::abs(hidden.r - s.r) < 40 && std::abs(hidden.g - s.g) < 40);
}

void TestSheetRenderer::cursorGetsThePenInSceneUnits_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QVector3D>("pen");
    QTest::newRow("portrait, centre") << false << QVector3D(0, 0, 0);
    QTest::newRow("portrait, corner, raised") << false << QVector3D(-1, 1, 2500);
    QTest::newRow("landscape, off centre") << true << QVector3D(0.5f, -0.25f, 0);
}

void TestSheetRenderer::cursorGetsThePenInSceneUnits()
{
    QFETCH(bool, landscape);
    QFETCH(QVector3D, pen);
    ViewFixture &view = this->view(landscape);
    SheetRenderer &r = *view.renderer;
    r.selectSurroundedReticleCursor();
    r.setPenPosition(pen);
    r.setCursorSize(QSizeF(0.04, 0.04));
    // A pen sample writes raw values; the frame replaces position and size by scene units.
    r.getCursor()->setState(pen, QVector2D(), true, QSizeF(0.04, 0.04), Qt::black, 1.0);
    view.frame();
    Cursor *cursor = r.getCursor();
    const double ew = r.getSheetExtentWidth();
    const double eh = r.getSheetExtentHeight();
    QVERIFY(ew > 0 && eh > 0);
    r.placeSheet(); // the frame freed its quad; place it again to read its corner
    const QPointF corner = r.sheetQuadCorner(5);
    QVERIFY(near(cursor->getPosition().x(), (pen.x() + 1) * 0.5 * ew + corner.x(), 1e-5));
    QVERIFY(near(cursor->getPosition().y(), (pen.y() + 1) * 0.5 * eh + corner.y(), 1e-5));
    QCOMPARE(cursor->getPosition().z(), pen.z());
    QVERIFY(near(cursor->getSize().width(), 0.5 * ew * 0.04, 1e-9));
    QVERIFY(near(cursor->getSize().height(), 0.5 * eh * 0.04, 1e-9));
    QCOMPARE(cursor->getRatio(), QSizeF(1.0, double(148.0f / 210.0f)));
    QCOMPARE(cursor->getOrientation(), landscape ? 1 : 2);
    QVERIFY(cursor->isContact()); // what the sample said stays
}

void TestSheetRenderer::cursorIsDrawnAtThePen_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("contact");
    QTest::newRow("landscape, touching: magenta") << true << true;
    QTest::newRow("portrait, hovering: grey") << false << false;
}

void TestSheetRenderer::cursorIsDrawnAtThePen()
{
    QFETCH(bool, landscape);
    QFETCH(bool, contact);
    ViewFixture &view = this->view(landscape);
    QVERIFY(view.exposed);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    r.selectSurroundedReticleCursor();
    QVERIFY(r.getCursor());

    const QPointF pen(0.4, -0.3);
    const QSizeF width(0.1, 0.1); // brush width in sheet units
    r.setPenPosition(QVector3D(float(pen.x()), float(pen.y()), 0));
    r.setCursorSize(width);
    r.getCursor()->setState(QVector3D(float(pen.x()), float(pen.y()), 0), QVector2D(), contact, width, Qt::black, 1.0);
    r.getCursor()->setColor(QColor(0, 0, 255));

    // Hidden cursor: nothing drawn over the paper.
    r.setCursorVisible(false);
    r.setPenIn(true);
    view.frame();
    const QPoint centre = pixelOf(r, pen);
    const Pixel before = view.pixel(centre.x(), centre.y());
    QVERIFY(before.r > 240 && before.b > 240);

    r.setCursorVisible(true);
    view.frame();
    // The disc: the brush colour at half opacity over the white paper.
    const Pixel disc = view.pixel(centre.x(), centre.y());
    QVERIFY2(std::abs(disc.r - 127) < 12 && disc.b > 240, qPrintable(QString("%1 %2 %3").arg(disc.r).arg(disc.g).arg(disc.b)));

    // The accent colour is drawn around the disc's edge (ticks and dashes), close to the pen.
    const QPoint edge = pixelOf(r, QPointF(pen.x() + 0.05, pen.y()));
    const int radius = int(std::hypot(edge.x() - centre.x(), edge.y() - centre.y())) + 12;
    int accent = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const Pixel p = view.pixel(x, y);
            if (contact ? (p.r > 200 && p.g < 60 && p.b > 200) : (std::abs(p.r - 128) < 12 && std::abs(p.g - 128) < 12 && std::abs(p.b - 128) < 12))
                ++accent;
        }
    QVERIFY2(accent > 10, qPrintable(QString::number(accent)));
    // Far from the pen the paper is untouched.
    const QPoint far = pixelOf(r, QPointF(-0.6, 0.6));
    const Pixel farPixel = view.pixel(far.x(), far.y());
    QVERIFY(farPixel.r > 240 && farPixel.g > 240);
}

void TestSheetRenderer::eachKindSelectsItsOwnCursor()
{
    // Guards against one cursor standing in for every kind, or a kind showing another's.
    ViewFixture &view = this->view(false);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    QVERIFY(dynamic_cast<Cursor3D *>(r.cursorOfKind(1)));
    QVERIFY(dynamic_cast<CircleCursor *>(r.cursorOfKind(2)));
    QVERIFY(dynamic_cast<ProjectionCircleCursor *>(r.cursorOfKind(3)));
    QVERIFY(dynamic_cast<RollerCursor *>(r.cursorOfKind(4)));
    QVERIFY(dynamic_cast<SimpleReticleCursor *>(r.cursorOfKind(5)));
    QVERIFY(dynamic_cast<SurroundedReticleCursor *>(r.cursorOfKind(6)));
    QVERIFY(!r.cursorOfKind(0) && !r.cursorOfKind(7));
    const struct {
        void (SheetRenderer::*select)();
        int kind;
    } selections[] = {{&SheetRenderer::select3DCursor, 1},          {&SheetRenderer::selectCircleCursor, 2},
                      {&SheetRenderer::selectProjectionCircleCursor, 3}, {&SheetRenderer::selectRollerCursor, 4},
                      {&SheetRenderer::selectSimpleReticleCursor, 5},    {&SheetRenderer::selectSurroundedReticleCursor, 6}};
    for (const auto &s : selections) {
        (r.*s.select)();
        QCOMPARE(r.getCursorKind(), s.kind);
        QCOMPARE(r.getCursor(), r.cursorOfKind(s.kind));
        // Every selectable cursor has the sheet ratio; the debug cursor keeps 1.
        QCOMPARE(r.getCursor()->getRatio().height(), double(148.0f / 210.0f));
    }
    QCOMPARE(r.getDebugCursor()->getRatio(), QSizeF(1, 1));

    // The roller draws its marker picture at the pen: dark pixels next to it.
    r.selectRollerCursor();
    const QPointF pen(0.0, 0.0);
    r.setPenPosition(QVector3D(0, 0, 0));
    r.setCursorSize(QSizeF(0.2, 0.2));
    r.getCursor()->setState(QVector3D(0, 0, 0), QVector2D(0, 0), false, QSizeF(0.2, 0.2), Qt::black, 1.0);
    r.setCursorVisible(true);
    r.setPenIn(true);
    view.frame();
    const QPoint centre = pixelOf(r, pen);
    int dark = 0;
    for (int y = centre.y() - 60; y <= centre.y() + 60; ++y)
        for (int x = centre.x() - 60; x <= centre.x() + 60; ++x) {
            const Pixel p = view.pixel(x, y);
            dark += (p.r < 120 && p.g < 120 && p.b < 120) ? 1 : 0;
        }
    QVERIFY2(dark > 30, qPrintable(QString::number(dark)));
    QCOMPARE(view.context.functions()->glGetError(), GLenum(GL_NO_ERROR));
    r.selectSurroundedReticleCursor();
}

void TestSheetRenderer::cartesianAxesOnlyWhenAsked()
{
    ViewFixture &view = this->view(false);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    r.setPaper(TEXTURE_PAPER_BLANK);
    const auto blue = [&] {
        int n = 0;
        for (int y = 0; y < VH; ++y)
            for (int x = 0; x < VW; ++x) {
                const Pixel p = view.pixel(x, y);
                n += (p.r < 40 && p.g < 40 && p.b > 200) ? 1 : 0;
            }
        return n;
    };
    view.frame();
    QCOMPARE(blue(), 0);
    r.setShow3DCartesianSystem(true);
    view.frame();
    const int axis = blue();
    QCOMPARE(view.context.functions()->glGetError(), GLenum(GL_NO_ERROR));
    r.setShow3DCartesianSystem(false);
    QVERIFY2(axis > 20, qPrintable(QString::number(axis)));
}

void TestSheetRenderer::queuedRequestsFollowTheirLayer()
{
    // A draw queued for a layer above a removed one must land in that same layer (now one
    // slot lower), never in a neighbour and never be lost.
    ViewFixture &view = this->view(false);
    QVERIFY(view.initialized);
    SheetRenderer &r = *view.renderer;
    r.requestAddRenderViewLayer();
    r.requestAddRenderViewLayer();
    r.setSelectedRenderViewLayerIndex(0);
    view.frame();
    queueSquare(r, 1, QPointF(0, 0), Qt::red);
    queueSquare(r, 0, QPointF(0.5, 0.5), Qt::blue);
    r.removeLayer(0);
    view.frame();
    QVERIFY(r.areQueuesEmpty());
    r.selectRenderViewLayer(0);
    view.frame();
    const QPoint at = pixelOf(r, QPointF(0, 0));
    const Pixel p = view.pixel(at.x(), at.y());
    QVERIFY2(p.r > 200 && p.g < 60 && p.b < 60, qPrintable(QStringLiteral("%1 %2 %3").arg(p.r).arg(p.g).arg(p.b)));
    // The removed layer's own draw went with it.
    const QPoint gone = pixelOf(r, QPointF(0.5, 0.5));
    const Pixel q = view.pixel(gone.x(), gone.y());
    QVERIFY(q.r > 240 && q.g > 240 && q.b > 240);
}

void TestSheetRenderer::rotateButtonTurnsTheSheet()
{
    ViewFixture &view = this->view(true);
    SheetRenderer &r = *view.renderer;
    view.frame(); // places the overlay buttons at the bottom right
    QSignalSpy turned(&r, &SheetRenderer::onOrientationChanged);
    QSignalSpy toolbars(&r, &SheetRenderer::onToolbarsDisplayAsked);
    const QPointF rotate(VW - 5 - 10, VH - 5 - 10);
    QMouseEvent press(QEvent::MouseButtonPress, rotate, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, rotate, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QSignalSpy samples(&r, &SheetRenderer::sendMouseEvent);
    r.eventFilter(&view.window, &press);
    r.eventFilter(&view.window, &release);
    QCOMPARE(turned.size(), 1);
    QCOMPARE(r.getOrientation(), 2);
    QCOMPARE(samples.size(), 0); // the button took the click: nothing drawn
    QCOMPARE(view.window.cursor().shape(), Qt::PointingHandCursor);

    const QPointF bars(VW - 35 - 10, VH - 5 - 10);
    QMouseEvent pressBars(QEvent::MouseButtonPress, bars, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent releaseBars(QEvent::MouseButtonRelease, bars, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    r.eventFilter(&view.window, &pressBars);
    r.eventFilter(&view.window, &releaseBars);
    QCOMPARE(toolbars.size(), 1);
    QCOMPARE(turned.size(), 1);
}

void TestSheetRenderer::frameDoneNamesTheLayersDrawn()
{
    ViewFixture &view = this->view(true);
    SheetRenderer &r = *view.renderer;
    r.requestAddRenderViewLayer();
    r.requestAddRenderViewLayer();
    r.setSelectedRenderViewLayerIndex(0);
    view.frame();
    QSignalSpy done(&r, &AbstractRenderer::frameDone);
    queueSquare(r, 1, QPointF(0, 0), Qt::red);
    view.frame();
    QCOMPARE(done.size(), 0); // not asked for
    r.requestFrameDoneReport();
    r.touchLayer(0);
    view.frame();
    QList<int> layers;
    for (const QList<QVariant> &args : qAsConst(done))
        layers << args.at(0).toInt();
    std::sort(layers.begin(), layers.end());
    QCOMPARE(layers, (QList<int>{0, 1})); // every layer drawn since the last report
    view.frame();
    QCOMPARE(done.size(), 2); // disarmed by the frame that reported
}

void TestSheetRenderer::frameAskedForInsideALockedSectionIsSkipped()
{
    ViewFixture &view = this->view(false);
    SheetRenderer &r = *view.renderer;
    r.requestAddRenderViewLayer();
    QMutexLocker held(&r.getFrameMutex());
    view.frame(); // returns at once instead of waiting for ever on the GUI thread
    QCOMPARE(r.getLayerCount(), 1);
    QVERIFY(!r.areQueuesEmpty()); // the add-layer request waits for the next frame
    held.unlock();
    view.frame();
    QVERIFY(r.areQueuesEmpty());
}

LUMETRA_TEST_MAIN(TestSheetRenderer)
#include "tst_sheetrenderer.moc"
