// Guards the oldest contexts the program accepts: desktop OpenGL 2.1 with framebuffer
// objects must pass the probe, get GLSL 1.20 and link the main program, and a driver
// without anisotropic filtering must get textures without GL errors. Mesa is asked for
// such a context through its override variables.
#include "GlTestContext.h"
#include "MainProgram.h"
#include "TestEnvironment.h"

#include "gl/GlResources.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>

using TestSupport::GlTestContext;
using TestSupport::Rgba8;

class TestLegacyContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void probeAcceptsGl21WithFramebufferObjects();
    void mainProgramRunsOnGlsl120();
    void texturesWithoutAnisotropicFiltering();

private:
    std::unique_ptr<GlTestContext> m_gl;
};

void TestLegacyContext::initTestCase()
{
    initGlResources();
    // A default QSurfaceFormat asks for no version, so a 2.1 context can come only from the
    // overrides set in main. A skip here in initTestCase skips every slot of this class.
    m_gl = std::make_unique<GlTestContext>(QSurfaceFormat(), QSize(8, 8));
    QVERIFY2(m_gl->isValid(), qPrintable(m_gl->errorString()));
    const QSurfaceFormat format = m_gl->context()->format();
    if (format.majorVersion() != 2 || format.minorVersion() != 1)
        QSKIP("the driver ignored the version override (not Mesa?)");
}

void TestLegacyContext::cleanupTestCase()
{
    if (m_gl)
        m_gl->makeCurrent();
}

void TestLegacyContext::probeAcceptsGl21WithFramebufferObjects()
{
    // Either extension satisfies the probe. This check catches overrides that also stripped
    // framebuffer objects, since the minimumVersion rows show that 2.1 without them gives a
    // different code.
    QVERIFY(m_gl->context()->hasExtension("GL_EXT_framebuffer_object")
            || m_gl->context()->hasExtension("GL_ARB_framebuffer_object"));
    OpenGLInfo *info = OpenGLInfo::instance();
    // initialize probes the current context, which is m_gl; nothing in this class makes another
    // context current.
    QCOMPARE(info->initialize(), int(OpenGLInfo::Ready));
    // Context 2.1 on desktop maps to "120", as in the shaderVersionTable rows of tst_openglinfo.
    QCOMPARE(info->getShaderVersion(), QString("120"));
    QVERIFY(info->getOpenGLVersion().startsWith("2.1"));
}

void TestLegacyContext::mainProgramRunsOnGlsl120()
{
    QString log;
    // An empty version builds with the header the probe chose, here 120. A name the GLSL 1.20
    // compiler treated as inactive would report location -1.
    auto program = MainProgram::build(QString(), &log);
    QVERIFY2(program, qPrintable(log));
    for (const char *name : MainProgram::attributeNames)
        QVERIFY2(program->attributeLocation(name) != -1, name);
    for (const char *name : MainProgram::uniformNames)
        QVERIFY2(program->uniformLocation(name) != -1, name);

    m_gl->bindFbo();
    m_gl->clear();
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.fill(QColor(200, 100, 50, 254));
    const GLuint texture = MainProgram::makeTexture(image);
    MainProgram::Draw d;
    d.textureStyle = 1;
    d.alpha = 0.5f;
    d.texture = texture;
    // Style 1 with alpha 0.5 scales all four channels of the texel: 200, 100, 50, 254 become 100,
    // 50, 25, 127, each allowed one step of driver rounding.
    MainProgram::drawQuad(*program, d);
    const Rgba8 p = m_gl->pixel(4, 4);
    QVERIFY2(qAbs(p.r - 100) <= 1 && qAbs(p.g - 50) <= 1 && qAbs(p.b - 25) <= 1 && qAbs(p.a - 127) <= 1,
             qPrintable(p.text()));
    m_gl->functions()->glDeleteTextures(1, &texture);
    program.reset();
}

void TestLegacyContext::texturesWithoutAnisotropicFiltering()
{
    QVERIFY(!m_gl->context()->hasExtension("GL_EXT_texture_filter_anisotropic"));
    QVERIFY(!m_gl->context()->hasExtension("GL_ARB_texture_filter_anisotropic"));
    QOpenGLFunctions *gl = m_gl->functions();
    // Takes any error left pending so that the next comparison sees only the query's own error.
    m_gl->takeGlError();

    // The query an unguarded loader would make is an error here.
    GLfloat limit = -1.0f;
    gl->glGetFloatv(0x84FF, &limit);
    QCOMPARE(m_gl->takeGlError(), GLenum(GL_INVALID_ENUM));

    LumetraTextureLoader *loader = LumetraTextureLoader::instance();
    loader->setTextureSize(128);
    loader->initializeCapabilities();
    // Slots run in declaration order, so the probe read here was already initialized by
    // probeAcceptsGl21WithFramebufferObjects.
    loader->initTextureTable(OpenGLInfo::instance()->isNPOTTextureSupported());
    const GLuint brush = loader->getTexture(TEXTURE_PENCIL_4B);
    // Neither 0 nor InvalidTexture is a usable texture. The GL_NO_ERROR check then covers the
    // loader's whole path, capability reading included, on a driver without anisotropic filtering.
    QVERIFY(brush != 0 && brush != LumetraTextureLoader::InvalidTexture);
    QCOMPARE(m_gl->takeGlError(), GLenum(GL_NO_ERROR));
}

int main(int argc, char **argv)
{
    // Read by Mesa when the context is made; other drivers ignore them and the test skips.
    qputenv("MESA_GL_VERSION_OVERRIDE", "2.1");
    qputenv("MESA_GLSL_VERSION_OVERRIDE", "120");
    // A leading minus removes that extension from the list Mesa reports. This lets
    // texturesWithoutAnisotropicFiltering assert that both names are absent.
    qputenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_texture_filter_anisotropic -GL_ARB_texture_filter_anisotropic");
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    TestLegacyContext tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_legacycontext.moc"
