// Guards the pen cursor: a reticle whose ring, ticks or disc have the wrong size or colour
// (accents not magenta in contact / grey hovering, ring not widening with height, disc not
// half transparent), base state that setters mix up, and a reticle drawn away from the pen.
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "cursors/SurroundedReticleCursor.h"
#include "rendering/AbstractRenderer.h"
#include "gl/GlResources.h"
#include "gl/OpenGLInfo.h"
#include "gl/OpenGLResources.h"

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QtTest>

#include <cmath>
#include <memory>

using DrawingLib::Vertex;
using TestSupport::GlTestContext;

namespace {

// Largest distance of a vertex array's points from the centre, per axis.
QSizeF extent(const QVector<Vertex> &vertices, double x, double y)
{
    double w = 0, h = 0;
    for (const Vertex &v : vertices) {
        w = std::max(w, std::abs(v.x - x));
        h = std::max(h, std::abs(v.y - y));
    }
    return QSizeF(w, h);
}

bool near(double a, double b, double tolerance = 1e-5)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestSurroundedReticle : public QObject
{
    Q_OBJECT

private slots:
    void baseStateKeepsEachFieldApart();
    void ringAndTicks_data();
    void ringAndTicks();
    void accentsAndDisc_data();
    void accentsAndDisc();
    void initialisationNeedsTheRegisteredProgram();
    void drawnAtThePenWithTheAccentColour_data();
    void drawnAtThePenWithTheAccentColour();
};

void TestSurroundedReticle::baseStateKeepsEachFieldApart()
{
    SurroundedReticleCursor cursor;
    QCOMPARE(cursor.getSize(), QSizeF(-1, -1));
    QCOMPARE(cursor.getRatio(), QSizeF(1, 1));
    QVERIFY(!cursor.getColor().isValid());
    QCOMPARE(cursor.getColor().alphaF(), 1.0); // an invalid colour reads as opaque black

    cursor.setState(QVector3D(0.1f, 0.2f, 300), QVector2D(10, 20), true, QSizeF(0.05, 0.05), Qt::black, 1.0);
    cursor.setColor(Qt::blue);
    cursor.setPosition(QVector3D(0.3f, 0.4f, 300));
    cursor.setSize(QSizeF(0.01, 0.02));
    QCOMPARE(cursor.getPosition(), QVector3D(0.3f, 0.4f, 300));
    QCOMPARE(cursor.getRotation(), QVector2D(10, 20));
    QVERIFY(cursor.isContact());
    QCOMPARE(cursor.getLevel(), 1.0);
    QCOMPARE(cursor.getColor(), QColor(Qt::blue));
    QCOMPARE(cursor.getSize(), QSizeF(0.01, 0.02));

    cursor.setWidthRatio(2.0);
    QCOMPARE(cursor.getRatio(), QSizeF(2.0, 1.0));
    cursor.setSheetRatio(0.5);
    QCOMPARE(cursor.getRatio(), QSizeF(2.0, 0.5));
}

void TestSurroundedReticle::ringAndTicks_data()
{
    QTest::addColumn<QSizeF>("size");  // full extent given to the cursor (disc radii are half)
    QTest::addColumn<bool>("contact");
    QTest::addColumn<float>("height");
    QTest::addColumn<QSizeF>("ring");  // expected ring radii
    QTest::addColumn<QSizeF>("ticks"); // expected tick lengths

    const QSizeF h(0.02, 0.014); // radii (0.01, 0.007)
    QTest::newRow("contact, high: ring on the disc") << h << true << 40000.0f << QSizeF(0.01, 0.007)
                                                     << QSizeF(0.0125, 0.00875);
    QTest::newRow("hover, low: ring on the disc") << h << false << 400.0f << QSizeF(0.01, 0.007)
                                                  << QSizeF(0.0125, 0.00875);
    QTest::newRow("hover, high: ring grows with height") << h << false << 40000.0f << QSizeF(0.4, 0.28)
                                                         << QSizeF(0.0125, 0.00875);
    QTest::newRow("hover, below the sheet: same ring") << h << false << -40000.0f << QSizeF(0.4, 0.28)
                                                       << QSizeF(0.0125, 0.00875);
    QTest::newRow("size 0: box sizes") << QSizeF(0, 0) << false << 40000.0f << QSizeF(0.4, 0.4)
                                       << QSizeF(0.0125, 0.0125);
}

void TestSurroundedReticle::ringAndTicks()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, contact);
    QFETCH(float, height);
    QFETCH(QSizeF, ring);
    QFETCH(QSizeF, ticks);

    SurroundedReticleCursor cursor;
    cursor.setState(QVector3D(0.3f, -0.2f, height), QVector2D(), contact, size, Qt::red, 1.0);
    const SurroundedReticleCursor::Geometry g = cursor.geometry();
    QCOMPARE(g.ticks.size(), 8);
    QCOMPARE(g.disc.size(), 180);
    QCOMPARE(g.ring.size(), 120);

    const QSizeF ringExtent = extent(g.ring, 0.3, -0.2);
    QVERIFY2(near(ringExtent.width(), ring.width()) && near(ringExtent.height(), ring.height()),
             qPrintable(QString("ring %1 x %2").arg(ringExtent.width()).arg(ringExtent.height())));
    // Tick 0 runs along x from outside the disc to its edge, tick 1 along y.
    QVERIFY(near(g.ticks[1].x - g.ticks[0].x, ticks.width()));
    QVERIFY(near(g.ticks[3].y - g.ticks[2].y, ticks.height()));
    QVERIFY(near(0.3 - g.ticks[1].x, size.width() / 2));
    // Dash 0 starts on the +y side of the centre; dashes join up around the ring.
    QVERIFY(near(g.ring[0].x, 0.3) && g.ring[0].y > -0.2f);
    QCOMPARE(g.ring[119].x, g.ring[0].x);
    QCOMPARE(g.ring[119].y, g.ring[0].y);
    for (const Vertex &v : g.ring)
        QCOMPARE(v.z, 0.0f);
}

void TestSurroundedReticle::accentsAndDisc_data()
{
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QColor>("accent");
    QTest::newRow("contact: magenta") << true << QColor::fromRgbF(1, 0, 1, 1);
    QTest::newRow("hover: grey") << false << QColor::fromRgbF(0.5, 0.5, 0.5, 1);
}

void TestSurroundedReticle::accentsAndDisc()
{
    QFETCH(bool, contact);
    QFETCH(QColor, accent);
    SurroundedReticleCursor cursor;
    cursor.setState(QVector3D(0, 0, 100), QVector2D(), contact, QSizeF(0.1, 0.1), Qt::black, 1.0);
    cursor.setColor(QColor(0, 0, 255, 255));
    const SurroundedReticleCursor::Geometry g = cursor.geometry();
    for (const Vertex &v : g.ticks)
        QVERIFY(near(v.r, accent.redF(), 1e-3) && near(v.g, accent.greenF(), 1e-3) && v.a == 1.0f);
    QVERIFY(near(g.ring[0].r, 0.9f) && near(g.ring[0].g, 0.9f)); // even dashes light grey
    QVERIFY(near(g.ring[2].r, accent.redF(), 1e-3) && near(g.ring[2].b, accent.blueF(), 1e-3));
    QCOMPARE(g.disc[0].b, 1.0f);
    QVERIFY(near(g.disc[0].a, 0.5, 1e-4)); // QColor keeps 16-bit channels
    QCOMPARE(g.disc[1].x, 0.0f); // every triangle fans from the centre
}

void TestSurroundedReticle::initialisationNeedsTheRegisteredProgram()
{
    GlTestContext gl;
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    OpenGLResources::instance()->clear();
    SurroundedReticleCursor cursor;
    QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] SurroundedReticleCursor::initialize : CURSOR_PROGRAM not found");
    QVERIFY(!cursor.initialize());
    // Drawing an uninitialised cursor is harmless.
    cursor.draw(QMatrix4x4(), QMatrix4x4());
}

void TestSurroundedReticle::drawnAtThePenWithTheAccentColour_data()
{
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QColor>("accent");
    QTest::newRow("contact") << true << QColor(255, 0, 255);
    QTest::newRow("hover") << false << QColor(128, 128, 128);
}

void TestSurroundedReticle::drawnAtThePenWithTheAccentColour()
{
    QFETCH(bool, contact);
    QFETCH(QColor, accent);
    constexpr int Side = 128;
    GlTestContext gl(QSurfaceFormat(), QSize(Side, Side));
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    initGlResources();
    initRendererResources();
    OpenGLResources::instance()->clear();
    auto program = std::make_shared<QOpenGLShaderProgram>();
    QByteArray vs, fs;
    QVERIFY(OpenGLInfo::instance()->getShaderSourceCode(":/GLSL/cursorVShader.glsl", ":/GLSL/cursorFShader.glsl", vs, fs));
    QVERIFY(program->addShaderFromSourceCode(QOpenGLShader::Vertex, vs));
    QVERIFY(program->addShaderFromSourceCode(QOpenGLShader::Fragment, fs));
    QVERIFY(program->link());
    QVERIFY(OpenGLResources::instance()->addProgram("CURSOR_PROGRAM", program));

    SurroundedReticleCursor cursor;
    QVERIFY(cursor.initialize());
    // Scene (0.5, 0.5) is drawn at (-0.5, -0.5) of the target: the sheet's model matrix flips both axes.
    cursor.setState(QVector3D(0.5f, 0.5f, 0), QVector2D(), contact, QSizeF(0.5, 0.5), Qt::black, 1.0);
    cursor.setColor(QColor(0, 0, 255));

    gl.bindFbo();
    gl.clear(1, 1, 1, 1);
    QOpenGLFunctions *f = gl.functions();
    f->glViewport(0, 0, Side, Side);
    f->glEnable(GL_BLEND);
    f->glBlendEquation(GL_FUNC_ADD);
    cursor.draw(QMatrix4x4(), QMatrix4x4());
    QCOMPARE(gl.takeGlError(), 0u);

    // Disc centre at GL pixel (32, 32): half-transparent blue over white.
    const TestSupport::Rgba8 centre = gl.pixel(32, 32);
    QVERIFY2(std::abs(centre.r - 127) <= 3 && centre.b == 255, qPrintable(QString("%1 %2 %3").arg(centre.r).arg(centre.g).arg(centre.b)));
    // Far from the cursor nothing changed.
    QCOMPARE(gl.pixel(100, 100), (TestSupport::Rgba8{255, 255, 255, 255}));
    // The ring (radius 0.25 = 16 pixels) carries accent-coloured dashes.
    int accentPixels = 0;
    for (int y = 8; y < 57; ++y)
        for (int x = 8; x < 57; ++x) {
            const TestSupport::Rgba8 p = gl.pixel(x, y);
            if (std::abs(p.r - accent.red()) <= 8 && std::abs(p.g - accent.green()) <= 8
                && std::abs(p.b - accent.blue()) <= 8)
                ++accentPixels;
        }
    QVERIFY2(accentPixels > 20, qPrintable(QString::number(accentPixels)));
    OpenGLResources::instance()->clear();
}

LUMETRA_TEST_MAIN(TestSurroundedReticle)
#include "tst_surroundedreticle.moc"
