// Guards the main drawing program's arithmetic: every stroke, layer and paper goes
// through these texture styles, the depth blur and the lighting, so a wrong factor shows
// as wrong colours everywhere. Pixels are read back from a real framebuffer.
#include "GlTestContext.h"
#include "MainProgram.h"
#include "TestEnvironment.h"

#include "gl/GlResources.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <cmath>

using TestSupport::GlTestContext;
using TestSupport::Rgba8;
using MainProgram::Draw;

// Lets Rgba8 be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Rgba8)

namespace {

// One channel of a GL_UNSIGNED_BYTE target: the driver rounds, so allow one step.
bool near(const Rgba8 &got, const Rgba8 &want, int tolerance = 1)
{
    // Each channel is judged on its own, so one channel two steps off fails even when the rest
    // match exactly.
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance
           && std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

QVector4D unit(const Rgba8 &p)
{
    // Maps bytes to the 0..1 range the shader uniforms take, e.g. 255 to 1.0 and 102 to 0.4.
    return QVector4D(p.r, p.g, p.b, p.a) / 255.0f;
}

Rgba8 bytes(const QVector4D &v)
{
    // Clamps first, then rounds half away from zero: 0.5 gives 127.5, which becomes 128, and 1.2
    // clamps to 255.
    auto c = [](float f) { return int(std::lround(qBound(0.0f, f, 1.0f) * 255.0f)); };
    return Rgba8{c(v.x()), c(v.y()), c(v.z()), c(v.w())};
}

QImage solid(int size, const Rgba8 &p)
{
    QImage image(size, size, QImage::Format_RGBA8888);
    image.fill(QColor(p.r, p.g, p.b, p.a));
    return image;
}

} // namespace

class TestMainProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void textureStyles_data();
    void textureStyles();
    void style2KeepsTheTargetWhereTheTexelIsTransparent();
    void depthBlurZeroAveragesSeventeenSamplesOfTheSamePoint();
    void depthBlurSpreadsAcrossNeighbours();
    void lightingScalesByDiffuseAndAttenuation();
    void matricesPlaceTheQuad();

private:
    std::unique_ptr<GlTestContext> m_gl;
    // Built once in initTestCase and shared by every slot, so a slot that changes program state
    // leaves it for the next.
    std::shared_ptr<QOpenGLShaderProgram> m_program;
};

void TestMainProgram::initTestCase()
{
    initGlResources();
    m_gl = std::make_unique<GlTestContext>(QSurfaceFormat(), QSize(16, 16));
    QVERIFY2(m_gl->isValid(), qPrintable(m_gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    QString log;
    m_program = MainProgram::build(QString(), &log);
    QVERIFY2(m_program, qPrintable(log));
}

void TestMainProgram::cleanupTestCase()
{
    // The program is released only while the context is current, so its GL program goes away with
    // the context it belongs to.
    if (m_gl && m_gl->makeCurrent())
        m_program.reset();
}

void TestMainProgram::textureStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<Rgba8>("vertex");
    QTest::addColumn<Rgba8>("texel");
    QTest::addColumn<Rgba8>("expected");

    // Must equal the clear colour in textureStyles; rows expecting it assert that the fragment was
    // discarded and left the target untouched.
    const Rgba8 clear{10, 20, 30, 40};
    QTest::newRow("0 vertex colour, texture ignored") << 0 << 0.3f << Rgba8{200, 100, 50, 180}
                                                       << Rgba8{1, 2, 3, 4} << Rgba8{200, 100, 50, 180};
    QTest::newRow("1 alpha 0.5 halves all channels") << 1 << 0.5f << Rgba8{9, 9, 9, 9}
                                                      << Rgba8{200, 100, 50, 254} << Rgba8{100, 50, 25, 127};
    QTest::newRow("1 alpha 1 is the texel") << 1 << 1.0f << Rgba8{9, 9, 9, 9} << Rgba8{200, 100, 50, 254}
                                             << Rgba8{200, 100, 50, 254};
    // Colour stays as the vertex gave it and alpha is vertex alpha times texel alpha: 204 * 128 /
    // 255 is about 102.4, giving 102. The alpha uniform 0.3 plays no part.
    QTest::newRow("2 vertex colour, texel alpha as coverage") << 2 << 0.3f << Rgba8{200, 100, 50, 204}
                                                              << Rgba8{7, 7, 7, 128} << Rgba8{200, 100, 50, 102};
    QTest::newRow("2 transparent texel is discarded") << 2 << 1.0f << Rgba8{200, 100, 50, 255}
                                                      << Rgba8{255, 255, 255, 0} << clear;
    // Alpha is divided by the alpha uniform: 102 / 0.5 gives 204, while the texel's colour is not
    // used.
    QTest::newRow("3 coverage divided by alpha") << 3 << 0.5f << Rgba8{200, 100, 50, 102}
                                                 << Rgba8{7, 7, 7, 255} << Rgba8{200, 100, 50, 204};
    QTest::newRow("4 raw texture") << 4 << 0.25f << Rgba8{9, 9, 9, 9} << Rgba8{12, 34, 56, 78}
                                   << Rgba8{12, 34, 56, 78};
    // Per channel, texel times vertex colour: 200 * 128 / 255 is about 100.4, giving 100, and
    // alpha 255 * 102 / 255 gives 102. The 0.25 uniform has no effect.
    QTest::newRow("5 texture times colour") << 5 << 0.25f << Rgba8{255, 128, 0, 102}
                                            << Rgba8{200, 200, 200, 255} << Rgba8{200, 100, 0, 102};
    // An opaque texel times a vertex alpha of 0 gives a product alpha of 0, and the fragment is
    // discarded rather than written.
    QTest::newRow("5 product alpha 0 is discarded") << 5 << 1.0f << Rgba8{255, 255, 255, 0}
                                                    << Rgba8{200, 200, 200, 255} << clear;
}

void TestMainProgram::textureStyles()
{
    QFETCH(int, style);
    QFETCH(float, alpha);
    QFETCH(Rgba8, vertex);
    QFETCH(Rgba8, texel);
    QFETCH(Rgba8, expected);

    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f);
    // A solid 4x4 texture gives the same texel wherever the quad samples, so every pixel checked
    // expects the same value.
    const GLuint texture = MainProgram::makeTexture(solid(4, texel));

    Draw d;
    d.textureStyle = style;
    d.alpha = alpha;
    d.colour = unit(vertex);
    d.texture = texture;
    MainProgram::drawQuad(*m_program, d);

    const QImage image = m_gl->image();
    // Steps of 5 check x and y at 0, 5, 10 and 15, so the corners and edges of the 16x16 target
    // are covered as well as the middle.
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5) {
            const QRgb p = image.pixel(x, y);
            const Rgba8 got{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            QVERIFY2(near(got, expected), qPrintable(QStringLiteral("at %1,%2: %3").arg(x).arg(y)
                                                        .arg(got.text())));
        }
    }
    m_gl->functions()->glDeleteTextures(1, &texture);
    // 0u is GL_NO_ERROR; any error raised by the draw or the texture deletion fails the row.
    QCOMPARE(m_gl->takeGlError(), 0u);
}

void TestMainProgram::style2KeepsTheTargetWhereTheTexelIsTransparent()
{
    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear(0, 0, 1, 1);

    // Left half of the stamp covers, right half is a hole.
    QImage stamp(2, 1, QImage::Format_RGBA8888);
    stamp.setPixelColor(0, 0, QColor(255, 255, 255, 255));
    stamp.setPixelColor(1, 0, QColor(255, 255, 255, 0));
    const GLuint texture = MainProgram::makeTexture(stamp);

    Draw d;
    d.textureStyle = 2;
    d.colour = QVector4D(1, 0, 0, 1);
    d.texture = texture;
    // Blending is off: a hole that were written instead of discarded would show as
    // (255, 0, 0, 0) rather than the untouched blue.
    MainProgram::drawQuad(*m_program, d);

    // The 2x1 stamp is stretched over the 16-pixel-wide quad, so x = 2 samples the covering texel
    // and x = 13 samples the hole.
    QCOMPARE(m_gl->pixel(2, 8), (Rgba8{255, 0, 0, 255}));
    QCOMPARE(m_gl->pixel(13, 8), (Rgba8{0, 0, 255, 255}));
    m_gl->functions()->glDeleteTextures(1, &texture);
}

void TestMainProgram::depthBlurZeroAveragesSeventeenSamplesOfTheSamePoint()
{
    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear();

    // A texel per pixel, all different: any sample taken off the point picks a neighbour.
    QImage noise(16, 16, QImage::Format_RGBA8888);
    quint32 seed = 12345;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // A fixed seed and unsigned wrap-around give the same texture on every run, so a
            // failure can be reproduced.
            seed = seed * 1664525u + 1013904223u;
            // Alpha stays between 128 and 255, so no texel is transparent enough to be discarded.
            noise.setPixelColor(x, y, QColor((seed >> 8) & 0xFF, (seed >> 16) & 0xFF, (seed >> 24) & 0xFF,
                                             128 + ((seed >> 4) & 0x7F)));
        }
    const GLuint texture = MainProgram::makeTexture(noise);

    const float alpha = 0.6f;
    Draw d;
    d.textureStyle = 1;
    d.alpha = alpha;
    d.texture = texture;
    d.useDepthBlur = true;
    d.depthBlur = 0.0f;
    MainProgram::drawQuad(*m_program, d);

    const QImage image = m_gl->image();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor t = noise.pixelColor(x, y);
            const QVector4D tv(t.redF(), t.greenF(), t.blueF(), t.alphaF());
            // The expected value implies one sample scaled by alpha and sixteen unscaled samples,
            // averaged over 17, then scaled by alpha. A channel of 1.0 at alpha 0.6 gives (0.6 +
            // 16) / 17 * 0.6, about 0.586, which is 149.
            const Rgba8 want = bytes((tv * alpha + 16.0f * tv) / 17.0f * alpha);
            const QRgb p = image.pixel(x, y);
            const Rgba8 got{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            QVERIFY2(near(got, want), qPrintable(QStringLiteral("at %1,%2: got %3 want %4").arg(x).arg(y)
                                                     .arg(got.text(), want.text())));
        }
    }
    m_gl->functions()->glDeleteTextures(1, &texture);
}

void TestMainProgram::depthBlurSpreadsAcrossNeighbours()
{
    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear();

    // Black left half, white right half: the blur (radius clamped to 0.1) greys the
    // border and leaves the far edges alone.
    QImage halves(16, 16, QImage::Format_RGBA8888);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            halves.setPixelColor(x, y, x < 8 ? QColor(0, 0, 0, 255) : QColor(255, 255, 255, 255));
    const GLuint texture = MainProgram::makeTexture(halves);

    Draw d;
    d.textureStyle = 4;
    d.texture = texture;
    d.useDepthBlur = true;
    d.depthBlur = 100.0f;
    MainProgram::drawQuad(*m_program, d);

    // Column 8 is the first white texel, so a blur reaching the black half makes it strictly
    // between 0 and 255.
    const Rgba8 border = m_gl->pixel(8, 8);
    QVERIFY2(border.r > 0 && border.r < 255, qPrintable(border.text()));
    // The outer columns are eight pixels from the border, so their pure black and white show that
    // the blur is bounded.
    QCOMPARE(m_gl->pixel(0, 8).r, 0);
    QCOMPARE(m_gl->pixel(15, 8).r, 255);
    m_gl->functions()->glDeleteTextures(1, &texture);
}

void TestMainProgram::lightingScalesByDiffuseAndAttenuation()
{
    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear();

    // A flat normal map: (0.5, 0.5, 1) decodes to (0, 0, 1).
    const GLuint normalMap = MainProgram::makeTexture(solid(4, Rgba8{128, 128, 255, 255}));
    Draw d;
    d.textureStyle = 0;
    d.colour = QVector4D(200, 100, 50, 255) / 255.0f;
    d.normalMap = normalMap;
    d.useLight = true;
    d.lightPosition = QVector3D(0, 0, 1);
    // Facing light at distance 1: attenuation 1 / 0.9, so intensities 0.45 give 0.5.
    d.lightIntensities = QVector3D(0.45f, 0.45f, 0.45f);
    d.lightAmbientCoefficient = 0.0f;
    MainProgram::drawQuad(*m_program, d);

    // Scaling 200, 100, 50 by 0.5 gives 100, 50, 25 with alpha kept at 255. A tolerance of 2
    // leaves room for 128 decoding only close to 0.5 in the normal map.
    QVERIFY2(near(m_gl->pixel(8, 8), Rgba8{100, 50, 25, 255}, 2),
             qPrintable(m_gl->pixel(8, 8).text()));
    m_gl->functions()->glDeleteTextures(1, &normalMap);
}

void TestMainProgram::matricesPlaceTheQuad()
{
    QVERIFY(m_gl->makeCurrent());
    m_gl->bindFbo();
    m_gl->clear();

    Draw d;
    d.colour = QVector4D(0, 1, 0, 1);
    // A half size of 0.5 moved by 0.5 spans 0 to 1 in both normalized axes, which is pixels 8 to
    // 15 of the 16x16 target.
    d.halfSize = 0.5f;
    d.model.translate(0.5f, 0.5f);
    MainProgram::drawQuad(*m_program, d);

    // The quad now covers the top-right quarter only.
    QCOMPARE(m_gl->pixel(12, 12), (Rgba8{0, 255, 0, 255}));
    QCOMPARE(m_gl->pixel(3, 3), (Rgba8{0, 0, 0, 0}));
    // Pixel 3,12 is in range on one axis only, so it checks that both axes were placed rather than
    // just one.
    QCOMPARE(m_gl->pixel(3, 12), (Rgba8{0, 0, 0, 0}));
}

LUMETRA_TEST_MAIN(TestMainProgram)
#include "tst_mainprogram.moc"
