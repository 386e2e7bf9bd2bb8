// Guards the flat pen cursors other than the reticle: a projection ring whose arc, background
// dashes or height factor are wrong, a spray label on the wrong side or turned the wrong way,
// a marker picture that does not trail behind the pen's tilt, centred rectangles of the wrong
// size, a debug cross turned about the wrong axes; and each of them really drawn into a
// framebuffer where the pen is.
#include "CursorPrograms.h"
#include "TestEnvironment.h"

#include "cursors/CircleCursor.h"
#include "cursors/CursorDebug.h"
#include "cursors/ProjectionCircleCursor.h"
#include "cursors/RollerCursor.h"
#include "cursors/SimpleReticleCursor.h"

#include <QtMath>
#include <QtTest>

#include <cmath>
#include <memory>

using DrawingLib::Vertex;

namespace {

bool near(double a, double b, double tolerance = 1e-4)
{
    return std::abs(a - b) <= tolerance;
}

// Angle in degrees of a ring vertex around (x, y) on an ellipse of radii r.
double angleOf(const Vertex &v, double x, double y, QSizeF r)
{
    return qRadiansToDegrees(std::atan2((v.y - y) / r.height(), (v.x - x) / r.width()));
}

QRectF bounds(const QVector<Vertex> &vertices)
{
    double l = 1e9, r = -1e9, b = 1e9, t = -1e9;
    for (const Vertex &v : vertices) {
        l = std::min(l, double(v.x));
        r = std::max(r, double(v.x));
        b = std::min(b, double(v.y));
        t = std::max(t, double(v.y));
    }
    return QRectF(QPointF(l, b), QPointF(r, t));
}

} // namespace

class TestFlatCursors : public QObject
{
    Q_OBJECT

private slots:
    void projectionArcFollowsTheLevel_data();
    void projectionArcFollowsTheLevel();
    void projectionRingGrowsWithHeight_data();
    void projectionRingGrowsWithHeight();
    void projectionLabelBesideTheRing_data();
    void projectionLabelBesideTheRing();
    void rollerTrailsBehindTheTilt_data();
    void rollerTrailsBehindTheTilt();
    void centredRectangles();
    void debugCrossFollowsThePen_data();
    void debugCrossFollowsThePen();
    void initialisationNamesTheClass_data();
    void initialisationNamesTheClass();
    void projectionCircleDrawn_data();
    void projectionCircleDrawn();
    void rollerDrawsTheMarkerPicture();
    void centredRectangleDrawnInTheBrushColour();
    void debugCrossDrawn();
};

void TestFlatCursors::projectionArcFollowsTheLevel_data()
{
    QTest::addColumn<qreal>("level");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("arc");
    QTest::addColumn<double>("arcEnd"); // degrees of the last arc vertex, turning clockwise

    QTest::newRow("level 1: closed ring, no background") << qreal(1.0) << 0 << 118 << -365.8;
    QTest::newRow("level 0.5: half arc over the background") << qreal(0.5) << 118 << 58 << -179.8;
    QTest::newRow("level 0: background only") << qreal(0.0) << 118 << 0 << 0.0;
}

void TestFlatCursors::projectionArcFollowsTheLevel()
{
    QFETCH(qreal, level);
    QFETCH(int, background);
    QFETCH(int, arc);
    QFETCH(double, arcEnd);

    ProjectionCircleCursor cursor;
    cursor.setState(QVector3D(0.2f, -0.1f, 0), QVector2D(), true, QSizeF(0.2, 0.2), Qt::black, level);
    const ProjectionCircleCursor::Geometry g = cursor.geometry();
    QCOMPARE(g.background.size(), background);
    QCOMPARE(g.arc.size(), arc);
    QVERIFY(g.label.isEmpty()); // in contact

    const QSizeF r = cursor.ringRadii();
    QVERIFY(near(r.width(), 0.1) && near(r.height(), 0.1));
    if (background) {
        QCOMPARE(QColor::fromRgbF(g.background[0].r, g.background[0].g, g.background[0].b, g.background[0].a).alpha(), 102);
        QCOMPARE(QColor::fromRgbF(g.background[2].r, g.background[2].g, g.background[2].b, g.background[2].a).alpha(), 204);
        QVERIFY(near(angleOf(g.background[117], 0.2, -0.1, r), 59 * 6.2 - 360, 1e-2));
    }
    if (arc) {
        QVERIFY(near(g.arc[0].x, 0.3) && near(g.arc[0].y, -0.1)); // angle 0 on the +x side
        QVERIFY(near(g.arc[1].y - -0.1, 0.1 * std::sin(qDegreesToRadians(-6.2))));
        // The last vertex's angle, unwrapped clockwise from 0.
        double last = angleOf(g.arc[arc - 1], 0.2, -0.1, r);
        while (last > arcEnd + 180)
            last -= 360;
        QVERIFY2(near(last, arcEnd, 1e-2), qPrintable(QString::number(last)));
        QCOMPARE(g.arc[0].r, 1.0f); // magenta in contact
        QCOMPARE(g.arc[0].g, 0.0f);
    }
}

void TestFlatCursors::projectionRingGrowsWithHeight_data()
{
    QTest::addColumn<float>("height");
    QTest::addColumn<double>("factor");
    QTest::newRow("on the paper") << 0.0f << 1.0;
    QTest::newRow("800: still 1") << 800.0f << 1.0;
    QTest::newRow("1600: twice") << 1600.0f << 2.0;
    QTest::newRow("-1600: same as above") << -1600.0f << 2.0;
    QTest::newRow("4000: at most 5") << 4000.0f << 5.0;
    QTest::newRow("20000: still 5") << 20000.0f << 5.0;
}

void TestFlatCursors::projectionRingGrowsWithHeight()
{
    QFETCH(float, height);
    QFETCH(double, factor);
    ProjectionCircleCursor cursor;
    cursor.setState(QVector3D(0, 0, height), QVector2D(), false, QSizeF(0.2, 0.1), Qt::black, 1.0);
    cursor.setSheetRatio(0.5);
    QCOMPARE(cursor.heightFactor(), factor);
    const QSizeF r = cursor.ringRadii();
    QVERIFY(near(r.width(), 0.1 * factor) && near(r.height(), 0.05 * 0.5 * factor));
    const QRectF b = bounds(cursor.geometry().arc);
    QVERIFY(near(b.right(), r.width(), 1e-5));
}

void TestFlatCursors::projectionLabelBesideTheRing_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("firstUv");
    // Pen at (0.1, 0.2), size 0.05: ring radius 0.025, label half extents 0.1.
    QTest::newRow("vertical: below the pen") << int(Qt::Vertical) << QPointF(0.1, 0.2 - 0.02) << QPointF(0, 0);
    QTest::newRow("horizontal: right of the pen, turned") << int(Qt::Horizontal) << QPointF(0.1 + 0.02, 0.2)
                                                          << QPointF(0, 1);
}

void TestFlatCursors::projectionLabelBesideTheRing()
{
    QFETCH(int, orientation);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, firstUv);
    ProjectionCircleCursor cursor;
    cursor.setState(QVector3D(0.1f, 0.2f, 300), QVector2D(), false, QSizeF(0.05, 0.05), Qt::black, 1.0);
    cursor.setOrientation(orientation);
    const QVector<Vertex> label = cursor.geometry().label;
    QCOMPARE(label.size(), 6);
    const QRectF b = bounds(label);
    QVERIFY2(near(b.center().x(), centre.x()) && near(b.center().y(), centre.y()),
             qPrintable(QString("%1 %2").arg(b.center().x()).arg(b.center().y())));
    QVERIFY(near(b.width(), 0.2) && near(b.height(), 0.2)); // follows the size, not the height
    QCOMPARE(QPointF(label[0].u, label[0].v), firstUv);
    QCOMPARE(QPointF(label[5].u, label[5].v), QPointF(1, 1 - firstUv.y()));
}

void TestFlatCursors::rollerTrailsBehindTheTilt_data()
{
    QTest::addColumn<QVector2D>("angles"); // phi, theta
    QTest::addColumn<QRectF>("rectangle");  // expected bounds, pen at (0, 0), size (0.1, 0.05)
    QTest::addColumn<QPointF>("nearEdge");  // middle of the edge with the tip picture (v = 1)

    QTest::newRow("phi 0, theta 0: back along -x") << QVector2D(0, 0) << QRectF(QPointF(-0.2, -0.05), QPointF(0, 0.05))
                                                    << QPointF(0, 0);
    QTest::newRow("phi 0, theta 90: back along -y") << QVector2D(0, 90)
                                                     << QRectF(QPointF(-0.1, -0.1), QPointF(0.1, 0)) << QPointF(0, 0);
    QTest::newRow("phi 180: the other way") << QVector2D(180, 0) << QRectF(QPointF(0, -0.05), QPointF(0.2, 0.05))
                                             << QPointF(0, 0);
}

void TestFlatCursors::rollerTrailsBehindTheTilt()
{
    QFETCH(QVector2D, angles);
    QFETCH(QRectF, rectangle);
    QFETCH(QPointF, nearEdge);
    RollerCursor cursor;
    cursor.setState(QVector3D(0, 0, 500), angles, false, QSizeF(0.1, 0.05), Qt::red, 1.0);
    const QVector<Vertex> quad = cursor.quad();
    QCOMPARE(quad.size(), 6);
    const QRectF b = bounds(quad);
    QVERIFY2(near(b.left(), rectangle.left()) && near(b.right(), rectangle.right()) && near(b.top(), rectangle.top())
                 && near(b.bottom(), rectangle.bottom()),
             qPrintable(QString("%1 %2 %3 %4").arg(b.left()).arg(b.right()).arg(b.top()).arg(b.bottom())));
    // Vertices 0 and 2 span the near edge, with the picture's bottom (v = 1).
    QVERIFY(near((quad[0].x + quad[2].x) / 2, nearEdge.x()) && near((quad[0].y + quad[2].y) / 2, nearEdge.y()));
    QCOMPARE(quad[0].v, 1.0f);
    QCOMPARE(quad[2].v, 1.0f);
    QCOMPARE(quad[5].v, 0.0f);
}

void TestFlatCursors::centredRectangles()
{
    const QColor colour(10, 200, 30, 128);
    CircleCursor circle;
    SimpleReticleCursor reticle;
    for (QuadCursor *cursor : {static_cast<QuadCursor *>(&circle), static_cast<QuadCursor *>(&reticle)}) {
        cursor->setState(QVector3D(0.3f, -0.2f, 0), QVector2D(45, 45), false, QSizeF(0.1, 0.04), Qt::black, 1.0);
        cursor->setColor(colour);
        const QVector<Vertex> quad = cursor->quad();
        const QRectF b = bounds(quad);
        QVERIFY(near(b.left(), 0.2) && near(b.right(), 0.4) && near(b.top(), -0.24) && near(b.bottom(), -0.16));
        QVERIFY(near(quad[0].a, colour.alphaF()) && near(quad[0].g, colour.greenF()));
    }
    // The roller is grey until the first sample gives it a colour.
    QCOMPARE(RollerCursor().getColor(), QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    QVERIFY(!CircleCursor().getColor().isValid());
}

void TestFlatCursors::debugCrossFollowsThePen_data()
{
    QTest::addColumn<QVector3D>("pen");
    QTest::addColumn<QVector2D>("angles");
    QTest::addColumn<int>("segment");       // 0-based: red +z, orange -z, blue +x, cyan -x, green +y, light green -y
    QTest::addColumn<QVector3D>("offset");  // its outer end minus the centre
    QTest::addColumn<QVector3D>("centre");

    QTest::newRow("flat: red along +z") << QVector3D(0.1f, 0.2f, 0) << QVector2D(0, 0) << 0
                                        << QVector3D(0, 0, 0.25f) << QVector3D(0.1f, 0.2f, 0);
    QTest::newRow("flat: blue along +x") << QVector3D(0.1f, 0.2f, 0) << QVector2D(0, 0) << 2
                                         << QVector3D(0.25f, 0, 0) << QVector3D(0.1f, 0.2f, 0);
    QTest::newRow("height 10500 lifts to 1") << QVector3D(0, 0, 10500) << QVector2D(0, 0) << 4
                                             << QVector3D(0, 0.25f, 0) << QVector3D(0, 0, 1);
    QTest::newRow("theta 90: blue onto +y") << QVector3D() << QVector2D(0, 90) << 2 << QVector3D(0, 0.25f, 0)
                                            << QVector3D();
    QTest::newRow("theta 90: green onto -x") << QVector3D() << QVector2D(0, 90) << 4 << QVector3D(-0.25f, 0, 0)
                                             << QVector3D();
    QTest::newRow("phi 90: red onto +x") << QVector3D() << QVector2D(90, 0) << 0 << QVector3D(0.25f, 0, 0)
                                         << QVector3D();
}

void TestFlatCursors::debugCrossFollowsThePen()
{
    QFETCH(QVector3D, pen);
    QFETCH(QVector2D, angles);
    QFETCH(int, segment);
    QFETCH(QVector3D, offset);
    QFETCH(QVector3D, centre);
    CursorDebug cursor;
    cursor.setState(pen, angles, false, QSizeF(0.3, 0.3), Qt::black, 1.0);
    const QVector<Vertex> cross = cursor.cross();
    QCOMPARE(cross.size(), 12);
    const Vertex &end = cross[2 * segment];
    const Vertex &mid = cross[2 * segment + 1];
    QVERIFY((QVector3D(mid.x, mid.y, mid.z) - centre).length() < 1e-5);
    QVERIFY2((QVector3D(end.x - mid.x, end.y - mid.y, end.z - mid.z) - offset).length() < 1e-5,
             qPrintable(QString("%1 %2 %3").arg(end.x - mid.x).arg(end.y - mid.y).arg(end.z - mid.z)));
    QCOMPARE(cursor.getTranslation(), centre);
}

void TestFlatCursors::initialisationNamesTheClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("projection circle") << "ProjectionCircleCursor";
    QTest::newRow("roller") << "RollerCursor";
    QTest::newRow("circle") << "CircleCursor";
    QTest::newRow("simple reticle") << "SimpleReticleCursor";
    QTest::newRow("debug") << "CursorDebug";
}

void TestFlatCursors::initialisationNamesTheClass()
{
    QFETCH(QString, name);
    TestSupport::GlTestContext gl;
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    OpenGLResources::instance()->clear();
    std::unique_ptr<Cursor> cursor;
    if (name == "ProjectionCircleCursor")
        cursor.reset(new ProjectionCircleCursor);
    else if (name == "RollerCursor")
        cursor.reset(new RollerCursor);
    else if (name == "CircleCursor")
        cursor.reset(new CircleCursor);
    else if (name == "SimpleReticleCursor")
        cursor.reset(new SimpleReticleCursor);
    else
        cursor.reset(new CursorDebug);
    const QString message = QStringLiteral("[OpenGL] %1::initialize : CURSOR_PROGRAM not found").arg(name);
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    QVERIFY(!cursor->initialize());
    cursor->draw(QMatrix4x4(), QMatrix4x4()); // skipped, not a crash
}

void TestFlatCursors::projectionCircleDrawn_data()
{
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QColor>("ring");
    QTest::newRow("contact: magenta, no label") << true << QColor(255, 0, 255);
    QTest::newRow("hover: grey with the label") << false << QColor(127, 127, 127);
}

void TestFlatCursors::projectionCircleDrawn()
{
    QFETCH(bool, contact);
    QFETCH(QColor, ring);
    CursorPrograms gl(256);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    ProjectionCircleCursor cursor;
    QVERIFY(cursor.initialize());
    // The label is painted once, in grey, centred at the top.
    QVERIFY(qAlpha(cursor.labelImage().pixel(128, 2)) == 0);
    int ink = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            ink += qAlpha(cursor.labelImage().pixel(x, y)) > 200 ? 1 : 0;
    QVERIFY2(ink > 50, qPrintable(QString::number(ink)));

    // Pen at the centre, ring radius 0.1 (13 px); the label box (half extents 0.4) sits 0.08
    // below the pen in scene terms, which the sheet's flip shows above it.
    cursor.setState(QVector3D(0, 0, 0), QVector2D(), contact, QSizeF(0.2, 0.2), Qt::black, 1.0);
    cursor.setOrientation(Qt::Vertical);
    gl.draw(cursor, Qt::white);
    QCOMPARE(gl.gl.takeGlError(), 0u);
    const int ringPixels = gl.count(CursorPrograms::near(ring, 12), QRect(110, 110, 36, 36));
    QVERIFY2(ringPixels > 40, qPrintable(QString::number(ringPixels)));
    QCOMPARE(gl.gl.pixel(128, 128), (TestSupport::Rgba8{255, 255, 255, 255})); // the ring is hollow
    // The text line at the top of the label: screen rows above the ring.
    const int labelInk = gl.count(CursorPrograms::near(QColor(127, 127, 127), 60), QRect(70, 160, 116, 40));
    if (contact)
        QCOMPARE(labelInk, 0);
    else
        QVERIFY2(labelInk > 30, qPrintable(QString::number(labelInk)));
}

void TestFlatCursors::rollerDrawsTheMarkerPicture()
{
    CursorPrograms gl(128);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    RollerCursor cursor;
    QVERIFY(cursor.initialize());
    QVERIFY(cursor.getTexture() != 0);
    // phi 0, theta 0: the rectangle reaches from the pen back 2W along -x (scene), +x on screen.
    cursor.setState(QVector3D(0.4f, 0, 0), QVector2D(0, 0), false, QSizeF(0.4, 0.4), Qt::black, 1.0);
    gl.draw(cursor, Qt::white);
    QCOMPARE(gl.gl.takeGlError(), 0u);
    if (!qEnvironmentVariableIsEmpty("LUMETRA_SHOT_DIR"))
        gl.gl.image().save(qEnvironmentVariable("LUMETRA_SHOT_DIR") + "/roller.png");
    // The whole picture lies between device x -0.4 and 0.4; nothing of it beyond.
    const QPoint pen = gl.pixelOf(0.4, 0);
    const QPoint back = gl.pixelOf(-0.4, 0);
    const auto dark = [](const TestSupport::Rgba8 &p) { return p.r < 160 && p.g < 160 && p.b < 160; };
    const int inside = gl.count(dark, QRect(QPoint(pen.x() - 1, 0), QPoint(back.x(), 127)));
    const int outside = gl.count(dark, QRect(QPoint(back.x() + 2, 0), QPoint(127, 127)))
                        + gl.count(dark, QRect(QPoint(0, 0), QPoint(pen.x() - 3, 127)));
    // The nib's outline (about 2 x (6 + 25) pixels) and the 25-pixel line.
    QVERIFY2(inside > 60, qPrintable(QString::number(inside)));
    QCOMPARE(outside, 0);
    // The trailing line runs along the pen's axis (screen row of the pen) away from it.
    const int lineX = (pen.x() + back.x()) / 2 + 10;
    QVERIFY(dark(gl.gl.pixel(lineX, pen.y())) || dark(gl.gl.pixel(lineX, pen.y() - 1)));
}

void TestFlatCursors::centredRectangleDrawnInTheBrushColour()
{
    CursorPrograms gl(64);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    CircleCursor cursor;
    QVERIFY(cursor.initialize());
    QCOMPARE(cursor.getTexture(), GLuint(0)); // the table gives it no picture
    cursor.setState(QVector3D(0.5f, 0.5f, 0), QVector2D(), false, QSizeF(0.25, 0.25), Qt::black, 1.0);
    cursor.setColor(QColor(0, 0, 255));
    gl.draw(cursor, Qt::white);
    const QPoint c = gl.pixelOf(0.5, 0.5);
    QCOMPARE(gl.gl.pixel(c.x(), c.y()), (TestSupport::Rgba8{0, 0, 255, 255}));
    QCOMPARE(gl.count(CursorPrograms::near(Qt::blue, 2)), 16 * 16);
}

void TestFlatCursors::debugCrossDrawn()
{
    CursorPrograms gl(64);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    CursorDebug cursor;
    QVERIFY(cursor.initialize());
    cursor.setState(QVector3D(0, 0, 0), QVector2D(0, 0), false, QSizeF(), Qt::black, 1.0);
    gl.draw(cursor, Qt::black);
    // Blue (+x scene) appears on the screen's left half, cyan (-x) on the right.
    const int blueLeft = gl.count(CursorPrograms::near(QColor(0, 0, 255), 8), QRect(0, 0, 32, 64));
    const int cyanRight = gl.count(CursorPrograms::near(QColor(121, 248, 248), 8), QRect(32, 0, 32, 64));
    QVERIFY2(blueLeft >= 6 && cyanRight >= 6, qPrintable(QString("%1 %2").arg(blueLeft).arg(cyanRight)));
}

LUMETRA_TEST_MAIN(TestFlatCursors)
#include "tst_flatcursors.moc"
