// Guards the texture table and loader: every built-in image must decode at its listed
// size and format, textures must be made lazily with one resident per kind (a paper is
// 16 MB of video memory), a reload flag must be honoured, old drivers without
// non-power-of-two textures must get a stretched square, and a refused framebuffer
// format must fall back with the log lines support relies on.
#include "GlTestContext.h"
#include "LogCapture.h"
#include "TestEnvironment.h"

#include "gl/GlResources.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QOpenGLExtraFunctions>
#include <QSet>

using TestSupport::GlTestContext;
using TestSupport::Rgba8;

namespace {

// Checks the texture loader singleton against a real offscreen OpenGL context. One 8x8 context and
// the shared loader are set up once, and init() resets the loader's table before every test, so
// each test starts with no texture resident. Textures are inspected through two helpers: texel()
// reads one pixel by attaching a texture to a temporary framebuffer, and textureSize() asks the
// driver for level 0 width and height (these two constants are the standard GL width and height
// query names). The framebuffer format tests use a RefusingLoader of their own instead of the
// singleton, so the format they decide never reaches the shared loader.
constexpr GLenum GlTextureWidth = 0x1000;
constexpr GLenum GlTextureHeight = 0x1001;

// A loader whose driver refuses some framebuffer formats.
class RefusingLoader : public LumetraTextureLoader
{
public:
    // Formats the fake driver rejects; anything not listed is passed on to the real trial.
    QSet<GLenum> refused;
    // Every format the loader asked about, in call order, so tests can check both the fallback
    // sequence and that the decision is made only once.
    QList<GLenum> tried;

protected:
    // Records the request first, so refused formats also show up in tried.
    bool tryFramebufferFormat(GLenum internalFormat, int size) override
    {
        tried << internalFormat;
        if (refused.contains(internalFormat))
            return false;
        return LumetraTextureLoader::tryFramebufferFormat(internalFormat, size);
    }
};

} // namespace

class TestTextureLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void builtInImagesDecodeAtTheirSizeAndFormat_data();
    void builtInImagesDecodeAtTheirSizeAndFormat();
    void texturesLoadLazilyWithOneResidentPerKind();
    void uploadKeepsTheImageTopRowFirst();
    void cursorsWithoutImageAnswerZeroQuietly();
    void unknownAndImagelessIdentifiersFailCleanly();
    void secondLoadKeepsTheFirstTextureUnlessReloading();
    void nonPowerOfTwoFallback_data();
    void nonPowerOfTwoFallback();
    void framebufferFormatOnThisDriver();
    void refusedFramebufferFormatFallsBack();
    void framebufferFormatFailingTwiceIsCritical();
    void textureSizeAndLayerLimit();

private:
    Rgba8 texel(GLuint texture, int x, int y);
    QSize textureSize(GLuint texture);
    // A deleted texture name stops being a texture, which is how the tests detect that loading one
    // kind evicted the previous one.
    bool isTexture(GLuint texture) { return m_gl->functions()->glIsTexture(texture) == GL_TRUE; }

    // The single context all tests share; texel() rebinds its framebuffer after each read so later
    // reads use it again.
    std::unique_ptr<GlTestContext> m_gl;
    // The loader singleton, not owned here.
    LumetraTextureLoader *m_loader = nullptr;
};

void TestTextureLoader::initTestCase()
{
    initGlResources();
    m_gl = std::make_unique<GlTestContext>(QSurfaceFormat(), QSize(8, 8));
    QVERIFY2(m_gl->isValid(), qPrintable(m_gl->errorString()));
    // The test expects 0 here before the loader queries its capabilities.
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    m_loader = LumetraTextureLoader::instance();
    // Small layers keep the trial framebuffers cheap on a software renderer.
    m_loader->setTextureSize(256);
    // Comes after setTextureSize because the trial framebuffers it creates use that size.
    m_loader->initializeCapabilities();
}

void TestTextureLoader::init()
{
    QVERIFY(m_gl->makeCurrent());
    // Drops any GL error left by earlier work, so a later takeGlError() in a test reports only
    // that test's own calls.
    m_gl->takeGlError();
    // Clears every record back to name -1 and re-enables non-power-of-two support, which
    // nonPowerOfTwoFallback may have switched off.
    m_loader->initTextureTable(true);
}

void TestTextureLoader::cleanupTestCase()
{
    // The context may fail to become current; cleanup goes on either way.
    if (m_gl)
        m_gl->makeCurrent();
}

Rgba8 TestTextureLoader::texel(GLuint texture, int x, int y)
{
    QOpenGLFunctions *gl = m_gl->functions();
    // A throwaway framebuffer, so the texture can be read back through the context's pixel reader.
    GLuint fbo = 0;
    gl->glGenFramebuffers(1, &fbo);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const Rgba8 p = m_gl->pixel(x, y);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &fbo);
    // Restores the context's own framebuffer, which pixel() and later tests rely on.
    m_gl->bindFbo();
    return p;
}

QSize TestTextureLoader::textureSize(GLuint texture)
{
    QOpenGLExtraFunctions *gl = m_gl->context()->extraFunctions();
    // Leaves the texture bound on GL_TEXTURE_2D; nothing here relies on what was bound before.
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    GLint w = 0;
    GLint h = 0;
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GlTextureWidth, &w);
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GlTextureHeight, &h);
    return QSize(w, h);
}

void TestTextureLoader::builtInImagesDecodeAtTheirSizeAndFormat_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QImage::Format>("pixels");

    auto row = [](const char *name, int id, int size, const char *format, QImage::Format pixels) {
        QTest::newRow(name) << id << size << QByteArray(format) << pixels;
    };
    const QImage::Format rgba = QImage::Format_ARGB32;
    // Each row is an id in the texture table, its square side, the reader's format name and the
    // decoded pixel format; ids not listed are not checked here.
    row("airbrush", 1, 512, "png", rgba);
    row("ballpoint pen", 2, 128, "png", rgba);
    // The marker stamp is a palette image, which uploadKeepsTheImageTopRowFirst depends on.
    row("marker", 3, 512, "png", QImage::Format_Indexed8);
    row("eraser soft", 4, 256, "png", rgba);
    row("eraser hard", 6, 256, "png", rgba);
    row("felt", 7, 64, "png", rgba);
    row("chalk", 8, 128, "png", rgba);
    for (int id = 9; id <= 18; ++id)
        row(qPrintable(QStringLiteral("pencil %1").arg(id)), id, 128, "png", rgba);
    row("cursor marker", 22, 64, "png", rgba);
    for (int id = 27; id <= 35; ++id)
        row(qPrintable(QStringLiteral("paper %1").arg(id)), id, 2048, "jpeg", QImage::Format_RGB32);
}

void TestTextureLoader::builtInImagesDecodeAtTheirSizeAndFormat()
{
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QByteArray, format);
    QFETCH(QImage::Format, pixels);

    // Only the table's path is used; no GL texture is created.
    const QString path = m_loader->record(LumetraTexture(id)).path;
    QVERIFY(path.startsWith(":/Textures/"));
    QVERIFY2(!path.contains('.'), "resource paths carry no extension");
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), pixels);

    // Every id up to 22 in the data table is a stamp, either a brush or the marker cursor; the
    // rest are papers.
    if (id <= 22) {
        // A stamp: opaque somewhere near the middle, nothing in the corners, so no
        // square edge shows along a stroke.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(argb.pixel(size - 1, size - 1)), 0);
        int peak = 0;
        // Scans the central half; for a 128 stamp that is x and y from 32 to 95.
        for (int y = size / 4; y < 3 * size / 4; ++y)
            for (int x = size / 4; x < 3 * size / 4; ++x)
                peak = qMax(peak, qAlpha(argb.pixel(x, y)));
        QVERIFY2(peak > 64, qPrintable(QString::number(peak)));
    } else {
        // A paper has grain: not one flat colour.
        QSet<QRgb> colours;
        for (int i = 0; i < 64; ++i)
            colours.insert(image.pixel((i * 97) % size, (i * 389) % size));
        QVERIFY(colours.size() > 4);
    }
}

void TestTextureLoader::texturesLoadLazilyWithOneResidentPerKind()
{
    // Nothing is made until asked for.
    for (int id : {1, 8, 18, 22, 27, 35})
        QCOMPARE(m_loader->record(LumetraTexture(id)).name, -1);

    const GLuint blank1 = m_loader->getTexture(TEXTURE_PAPER_BLANK);
    QVERIFY(blank1 != 0 && blank1 != LumetraTextureLoader::InvalidTexture);
    QVERIFY(isTexture(blank1));
    // A second request for a resident texture returns the same name and makes no new upload.
    QCOMPARE(m_loader->getTexture(TEXTURE_PAPER_BLANK), blank1);
    QCOMPARE(textureSize(blank1), QSize(2048, 2048));

    // Another paper replaces it...
    const GLuint rice = m_loader->getTexture(TEXTURE_PAPER_RICE_GREY);
    QVERIFY(isTexture(rice));
    // Loading a second paper deletes the first paper's texture.
    QVERIFY(!isTexture(blank1));
    QCOMPARE(m_loader->record(TEXTURE_PAPER_BLANK).name, -1);

    // ...and the first comes back as a new texture, deleting the second.
    const GLuint blank2 = m_loader->getTexture(TEXTURE_PAPER_BLANK);
    QVERIFY(isTexture(blank2));
    // The driver may reuse the freed name, so the new texture can have the same number as the old
    // one.
    QVERIFY(!isTexture(rice) || rice == blank2);
    QCOMPARE(m_loader->record(TEXTURE_PAPER_RICE_GREY).name, -1);

    // Kinds do not evict each other.
    const GLuint pencil = m_loader->getTexture(TEXTURE_PENCIL_HB);
    const GLuint cursor = m_loader->getTexture(TEXTURE_CURSOR_MARKER);
    QVERIFY(isTexture(pencil));
    QVERIFY(isTexture(cursor));
    QVERIFY(isTexture(blank2));
    // The record keeps the GL name as an int, hence the cast.
    QCOMPARE(m_loader->record(TEXTURE_PAPER_BLANK).name, int(blank2));

    const GLuint chalk = m_loader->getTexture(TEXTURE_CHALK);
    QVERIFY(isTexture(chalk));
    // Chalk and the pencil are the same kind here, so the pencil is evicted.
    QVERIFY(!isTexture(pencil) || pencil == chalk);
    QCOMPARE(m_loader->record(TEXTURE_PENCIL_HB).name, -1);

    // Anisotropy is only touched where the driver has it: no error either way.
    QCOMPARE(m_gl->takeGlError(), 0u);
}

void TestTextureLoader::uploadKeepsTheImageTopRowFirst()
{
    const GLuint paper = m_loader->getTexture(TEXTURE_PAPER_LINE_SQUARE);
    const QImage image(m_loader->record(TEXTURE_PAPER_LINE_SQUARE).path);
    for (const QPoint &at : {QPoint(0, 0), QPoint(64, 3), QPoint(2047, 2047), QPoint(1000, 1500)}) {
        const QColor c = image.pixelColor(at);
        // Papers are JPEG with no alpha, so the upload is expected to be fully opaque; matching at
        // (2047, 2047) shows the texture's rows are not flipped.
        QCOMPARE(texel(paper, at.x(), at.y()), (Rgba8{c.red(), c.green(), c.blue(), 255}));
    }

    // A palette image arrives as RGBA with its transparency.
    const GLuint marker = m_loader->getTexture(TEXTURE_MARKER);
    // Converting to RGBA8888 gives the same byte order as the texel read, so the channels compare
    // directly.
    const QImage stamp = QImage(m_loader->record(TEXTURE_MARKER).path).convertToFormat(QImage::Format_RGBA8888);
    const QColor centre = stamp.pixelColor(256, 256);
    QCOMPARE(texel(marker, 256, 256), (Rgba8{centre.red(), centre.green(), centre.blue(), centre.alpha()}));
    QCOMPARE(texel(marker, 0, 0).a, 0);
}

void TestTextureLoader::cursorsWithoutImageAnswerZeroQuietly()
{
    const GLuint marker = m_loader->getTexture(TEXTURE_CURSOR_MARKER);
    // The capture starts after the marker is loaded, so only the two lookups with no image are
    // counted.
    LogCapture log;
    // These return 0, not InvalidTexture, and log nothing.
    QCOMPARE(m_loader->getTexture(TEXTURE_CURSOR_NONE_1), 0u);
    QCOMPARE(m_loader->getTexture(TEXTURE_CURSOR_NONE_2), 0u);
    QCOMPARE(log.count(QtWarningMsg) + log.count(QtCriticalMsg), 0);
    // Answering 0 loads nothing, so the resident cursor stays.
    QVERIFY(isTexture(marker));
    QCOMPARE(m_loader->record(TEXTURE_CURSOR_MARKER).name, int(marker));
}

void TestTextureLoader::unknownAndImagelessIdentifiersFailCleanly()
{
    {
        LogCapture log;
        // The transparent paper has no entry that getTexture can load, and asking for it logs at
        // critical level.
        QCOMPARE(m_loader->getTexture(TEXTURE_PAPER_TRANSPARENT), LumetraTextureLoader::InvalidTexture);
        QCOMPARE(log.lines(QtCriticalMsg),
                 QStringList{"[LumetraTextureLoader::LumetraTextureLoader] No such texture [index = 26]"});
    }

    // The transparent paper exists as an image of the layer size.
    QImage transparent = m_loader->getTextureImage(TEXTURE_PAPER_TRANSPARENT);
    // The side comes from the size set in initTestCase.
    QCOMPARE(transparent.size(), QSize(256, 256));
    QCOMPARE(transparent.format(), QImage::Format_ARGB32);
    QCOMPARE(transparent.pixel(100, 100), 0u);
    {
        LogCapture log;
        QVERIFY(m_loader->getTextureImage(LumetraTexture(41)).isNull());
        QCOMPARE(log.lines(QtWarningMsg),
                 QStringList{"[LumetraTextureLoader::LumetraTextureLoader] No such texture [index = 41]"});
    }

    // The middle eraser has a path but no image: the previous brush is already gone.
    const GLuint soft = m_loader->getTexture(TEXTURE_ERASER_SOFT);
    QVERIFY(isTexture(soft));
    QVERIFY(!QFile::exists(":/Textures/Brushes/texture_eraser_mid"));
    {
        LogCapture log;
        QCOMPARE(m_loader->getTexture(TEXTURE_ERASER_MID), LumetraTextureLoader::InvalidTexture);
        QCOMPARE(log.lines(QtCriticalMsg),
                 QStringList{"[LumetraTextureLoader::LumetraTextureLoader] Image path invalid: [path = :/Textures/Brushes/texture_eraser_mid]"});
    }
    // The soft eraser was evicted before the failed load, so the failure leaves no eraser
    // resident.
    QVERIFY(!isTexture(soft));
    QCOMPARE(m_loader->record(TEXTURE_ERASER_MID).name, -1);
    QCOMPARE(m_gl->takeGlError(), 0u);
}

void TestTextureLoader::secondLoadKeepsTheFirstTextureUnlessReloading()
{
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0, 255));
    QImage green(8, 8, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0, 255));

    // Makes sure no overlay is left over, so the first load really creates a texture.
    m_loader->unloadTexture(TEXTURE_OVERLAY_1);
    const GLuint first = m_loader->loadTexture(TEXTURE_OVERLAY_1, red, false);
    QVERIFY(isTexture(first));
    // Without the reload flag, the existing texture is returned and the green image is ignored, as
    // the red texel and 4x4 size confirm.
    QCOMPARE(m_loader->loadTexture(TEXTURE_OVERLAY_1, green, false), first);
    QCOMPARE(texel(first, 1, 1), (Rgba8{255, 0, 0, 255}));
    QCOMPARE(textureSize(first), QSize(4, 4));

    // With the reload flag, the old texture is replaced by one holding the new image at its own
    // size.
    const GLuint second = m_loader->loadTexture(TEXTURE_OVERLAY_1, green, true);
    QVERIFY(isTexture(second));
    QVERIFY(!isTexture(first) || first == second);
    QCOMPARE(texel(second, 1, 1), (Rgba8{0, 255, 0, 255}));
    QCOMPARE(textureSize(second), QSize(8, 8));
    QCOMPARE(m_loader->record(TEXTURE_OVERLAY_1).name, int(second));
    QCOMPARE(m_loader->record(TEXTURE_OVERLAY_1).kind, 0);
    m_loader->unloadTexture(TEXTURE_OVERLAY_1);
    QVERIFY(!isTexture(second));
}

void TestTextureLoader::nonPowerOfTwoFallback_data()
{
    QTest::addColumn<bool>("npot");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("uploaded");

    // Without non-power-of-two support, the image is stretched to a square whose side is the next
    // power of two of its longer side: 300 becomes 512, 64 stays 64.
    QTest::newRow("300x200 without npot") << false << QSize(300, 200) << QSize(512, 512);
    QTest::newRow("256x256 without npot") << false << QSize(256, 256) << QSize(256, 256);
    QTest::newRow("64x32 without npot") << false << QSize(64, 32) << QSize(64, 64);
    QTest::newRow("300x200 with npot") << true << QSize(300, 200) << QSize(300, 200);
}

void TestTextureLoader::nonPowerOfTwoFallback()
{
    QFETCH(bool, npot);
    QFETCH(QSize, image);
    QFETCH(QSize, uploaded);

    // Overrides init()'s setting for this row only; the next init() sets it back.
    m_loader->initTextureTable(npot);
    // Left half red, right half blue, so a stretch keeps the halves.
    QImage picture(image, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.setPixelColor(x, y, x < image.width() / 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));

    const GLuint texture = m_loader->loadTexture(TEXTURE_IMAGE, picture, true);
    QCOMPARE(textureSize(texture), uploaded);
    QCOMPARE(texel(texture, 0, 0), (Rgba8{255, 0, 0, 255}));
    QCOMPARE(texel(texture, uploaded.width() - 1, uploaded.height() - 1), (Rgba8{0, 0, 255, 255}));
    // A quarter of the way across the bottom row is still in the left half: 512 / 4 = 128, which
    // is under 256.
    QCOMPARE(texel(texture, uploaded.width() / 4, uploaded.height() - 1), (Rgba8{255, 0, 0, 255}));
    m_loader->unloadTexture(TEXTURE_IMAGE);
    QCOMPARE(m_gl->takeGlError(), 0u);
}

void TestTextureLoader::framebufferFormatOnThisDriver()
{
    // A new loader of its own, so no format has been decided yet.
    RefusingLoader loader;
    loader.setTextureSize(256);
    LogCapture log;
    // Asking for the format triggers the decision; with nothing refused, the first format is
    // accepted on the first try.
    QCOMPARE(loader.getTextureInternalFormat(), GLenum(0x805B));
    QCOMPARE(loader.tried, (QList<GLenum>{0x805B}));
    QCOMPARE(log.count(QtWarningMsg) + log.count(QtCriticalMsg) + log.count(QtInfoMsg), 0);
    // Decided once.
    QCOMPARE(loader.getFBOInternalFormat(), GLenum(0x805B));
    QCOMPARE(loader.tried.size(), 1);
    QCOMPARE(m_gl->takeGlError(), 0u);
}

void TestTextureLoader::refusedFramebufferFormatFallsBack()
{
    RefusingLoader loader;
    loader.setTextureSize(256);
    loader.refused = {0x805B};
    LogCapture log;
    loader.decideTextureInternalFormat();
    // When the first format is refused, the loader falls back to the second one, with one warning
    // and two info lines.
    QCOMPARE(loader.getTextureInternalFormat(), GLenum(0x8058));
    QCOMPARE(loader.tried, (QList<GLenum>{0x805B, 0x8058}));
    QCOMPARE(log.lines(), (QStringList{
                              "W: [AbstractRender::addLayer] Error: Failed to create the FBO, internal format was: 805B",
                              "I: [OpenGL] Retry with internal format: 8058",
                              "I: [OpenGL] FBO legacy internal texture format RGBA8888 is valid",
                          }));
}

void TestTextureLoader::framebufferFormatFailingTwiceIsCritical()
{
    RefusingLoader loader;
    loader.setTextureSize(256);
    loader.refused = {0x805B, 0x8058};
    LogCapture log;
    loader.decideTextureInternalFormat();
    // Even when both formats are refused, the loader keeps the second one; it logs a critical line
    // and no line saying the format is valid.
    QCOMPARE(loader.getTextureInternalFormat(), GLenum(0x8058));
    QCOMPARE(log.lines(QtCriticalMsg),
             QStringList{"[AbstractRender::addLayer] Error: Failed to create the FBO, internal format was: 8058"});
    QVERIFY(!log.contains(QtInfoMsg, "[OpenGL] FBO legacy internal texture format RGBA8888 is valid"));
}

void TestTextureLoader::textureSizeAndLayerLimit()
{
    RefusingLoader loader;
    // Before any size is set, the loader reports 2048.
    QCOMPARE(loader.getTextureSize(), 2048);
    loader.setTextureSize(128);
    loader.initializeCapabilities();
    QCOMPARE(loader.getTextureSize(), 128);
    // initializeCapabilities runs exactly one format trial when that trial succeeds.
    QCOMPARE(loader.tried, (QList<GLenum>{0x805B}));
    QCOMPARE(loader.getMaxLayerCount(), 10);
    // Setting the size to 0 brings back the 2048 default.
    loader.setTextureSize(0);
    QCOMPARE(loader.getTextureSize(), 2048);
}

LUMETRA_TEST_MAIN(TestTextureLoader)
#include "tst_textureloader.moc"
