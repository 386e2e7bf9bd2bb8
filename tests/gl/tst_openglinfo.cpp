// Guards the capability probe: a wrong GLSL choice or header makes every shader fail to
// compile on some driver, and a wrong minimum check refuses usable machines or accepts
// ones the renderer cannot run on.
#include "GlTestContext.h"
#include "LogCapture.h"
#include "MainProgram.h"
#include "TestEnvironment.h"

#include "gl/GlResources.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using TestSupport::GlTestContext;

class TestOpenGLInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void shaderVersionTable_data();
    void shaderVersionTable();
    void minimumVersion_data();
    void minimumVersion();

    void initializeWithoutContextStoresNothing();
    void initializeReportsTheContext();
    void initializeOnOpenGLES();
    void headersDefineEveryMacro_data();
    void headersDefineEveryMacro();
    void mainProgramCompilesWithEveryHeaderTheDriverTakes_data();
    void mainProgramCompilesWithEveryHeaderTheDriverTakes();
    void missingShaderFileFailsWithItsOwnMessage();
    void printInfoLogsInOrder();

private:
    // The desktop context every function that draws or compiles uses, made in initTestCase
    // and probed there, as the program probes its context once at start-up.
    std::unique_ptr<GlTestContext> m_gl;
};

// A probe of its own, apart from the process's one that the other functions have filled.
class FreshOpenGLInfo : public OpenGLInfo
{
};

void TestOpenGLInfo::initTestCase()
{
    initGlResources();
    // Creates the desktop context with a default format and leaves the process-wide probe Ready.
    // Every later slot that compiles relies on the header this probe chose.
    m_gl = std::make_unique<GlTestContext>();
    QVERIFY2(m_gl->isValid(), qPrintable(m_gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), int(OpenGLInfo::Ready));
}

void TestOpenGLInfo::shaderVersionTable_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("es");
    QTest::addColumn<QString>("glsl");
    QTest::addColumn<bool>("unsupported");

    // Desktop versions 2.0 to 3.2 map to the GLSL numbers 110 to 150. From 3.3 on, the number is
    // major * 100 + minor * 10, and ES uses 100, then 300 to 320.
    QTest::newRow("ES 2.0") << 2 << 0 << true << "100" << false;
    QTest::newRow("ES 3.0") << 3 << 0 << true << "300" << false;
    QTest::newRow("ES 3.1") << 3 << 1 << true << "310" << false;
    QTest::newRow("ES 3.2") << 3 << 2 << true << "320" << false;
    QTest::newRow("GL 2.0") << 2 << 0 << false << "110" << false;
    QTest::newRow("GL 2.1") << 2 << 1 << false << "120" << false;
    QTest::newRow("GL 3.0") << 3 << 0 << false << "130" << false;
    QTest::newRow("GL 3.1") << 3 << 1 << false << "140" << false;
    QTest::newRow("GL 3.2") << 3 << 2 << false << "150" << false;
    QTest::newRow("GL 3.3") << 3 << 3 << false << "330" << false;
    QTest::newRow("GL 4.0") << 4 << 0 << false << "400" << false;
    QTest::newRow("GL 4.5") << 4 << 5 << false << "450" << false;
    QTest::newRow("GL 4.6") << 4 << 6 << false << "460" << false;
    // Each unsupported row falls back to "100" and must log exactly one critical line. Supported
    // rows must log none.
    QTest::newRow("GL 4.7") << 4 << 7 << false << "100" << true;
    QTest::newRow("GL 5.0") << 5 << 0 << false << "100" << true;
    QTest::newRow("GL 1.5") << 1 << 5 << false << "100" << true;
    QTest::newRow("ES 3.3") << 3 << 3 << true << "100" << true;
    QTest::newRow("ES 1.1") << 1 << 1 << true << "100" << true;
}

void TestOpenGLInfo::shaderVersionTable()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, es);
    QFETCH(QString, glsl);
    QFETCH(bool, unsupported);

    // Captures messages only for its own lifetime, so each data row sees only the lines its own
    // call logged.
    LogCapture log;
    QCOMPARE(OpenGLInfo::shaderVersionToString(qMakePair(major, minor), es), glsl);
    const QStringList critical = log.lines(QtCriticalMsg);
    if (unsupported)
        QCOMPARE(critical, QStringList{"[OpenGLInfo::getShaderVersion()] OpenGL Version not supported, Fallback to a previous version"});
    else
        QVERIFY2(critical.isEmpty(), qPrintable(critical.join('\n')));
}

void TestOpenGLInfo::minimumVersion_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("es");
    QTest::addColumn<bool>("fbo");
    QTest::addColumn<int>("expected");

    // Only GL 2.1 changes result with the framebuffer flag. From GL 3.0 and ES 2.0 on, the flag is
    // false yet the code matches 2.1 with framebuffer objects.
    QTest::newRow("GL 2.1 with framebuffer objects") << 2 << 1 << false << true << 4;
    QTest::newRow("GL 2.1 without framebuffer objects") << 2 << 1 << false << false << 5;
    QTest::newRow("GL 1.5 with framebuffer objects") << 1 << 5 << false << true << 4;
    QTest::newRow("GL 3.0") << 3 << 0 << false << false << 4;
    QTest::newRow("GL 4.6") << 4 << 6 << false << false << 4;
    // ES 1.1 gets the same code as GL 2.1 without framebuffer objects even though the flag is set,
    // so the flag does not rescue an old ES version.
    QTest::newRow("ES 1.1") << 1 << 1 << true << true << 5;
    QTest::newRow("ES 2.0") << 2 << 0 << true << false << 4;
    QTest::newRow("ES 3.2") << 3 << 2 << true << false << 4;
}

void TestOpenGLInfo::minimumVersion()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, es);
    QFETCH(bool, fbo);
    QFETCH(int, expected);

    QSurfaceFormat format;
    format.setVersion(major, minor);
    format.setRenderableType(es ? QSurfaceFormat::OpenGLES : QSurfaceFormat::OpenGL);
    QCOMPARE(OpenGLInfo::checkMinimumVersion(format, fbo), expected);
}

void TestOpenGLInfo::initializeWithoutContextStoresNothing()
{
    // This leaves no context current. Every later slot that needs m_gl calls makeCurrent first,
    // since slots run in declaration order.
    m_gl->doneCurrent();
    QVERIFY(!QOpenGLContext::currentContext());
    // A separate instance keeps this NoContext result out of the process-wide probe that the other
    // slots read.
    FreshOpenGLInfo info;
    QCOMPARE(info.initialize(), int(OpenGLInfo::NoContext));
    // The code for a null context must differ from the one initializeReportsTheContext gets for a
    // live context.
    QCOMPARE(OpenGLInfo::contextStatus(nullptr), 3);
    // Nothing was stored, so the getters still have nothing to report without a context.
    QVERIFY(info.getOpenGLVersion().isEmpty());
    QVERIFY(info.getGLRenderer().isEmpty());
}

void TestOpenGLInfo::initializeReportsTheContext()
{
    QVERIFY(m_gl->makeCurrent());
    QCOMPARE(OpenGLInfo::contextStatus(m_gl->context()), 1);

    OpenGLInfo *info = OpenGLInfo::instance();
    QCOMPARE(info->initialize(), int(OpenGLInfo::Ready));

    QOpenGLFunctions *gl = m_gl->functions();
    // The stored strings must match what the driver returns for this same context, byte for byte
    // as Latin-1.
    QCOMPARE(info->getOpenGLVersion(), QString::fromLatin1(reinterpret_cast<const char *>(gl->glGetString(GL_VERSION))));
    QCOMPARE(info->getGLRenderer(), QString::fromLatin1(reinterpret_cast<const char *>(gl->glGetString(GL_RENDERER))));

    const QSurfaceFormat format = m_gl->context()->format();
    QCOMPARE(info->getShaderVersion(),
             OpenGLInfo::shaderVersionToString(qMakePair(format.majorVersion(), format.minorVersion()),
                                               m_gl->context()->isOpenGLES()));
    QCOMPARE(info->isNPOTTextureSupported(),
             m_gl->context()->hasExtension("GL_ARB_texture_non_power_of_two"));
    // Antialiasing is reported from GL_ARB_framebuffer_object alone; GL_EXT_framebuffer_object
    // does not count for it.
    QCOMPARE(info->isAntialiasingSupported(), m_gl->context()->hasExtension("GL_ARB_framebuffer_object"));

    // The main program links with the header the probe chose and keeps every name.
    QString log;
    auto program = MainProgram::build(QString(), &log);
    QVERIFY2(program, qPrintable(log));
    for (const char *name : MainProgram::attributeNames)
        QVERIFY2(program->attributeLocation(name) != -1, name);
    for (const char *name : MainProgram::uniformNames)
        QVERIFY2(program->uniformLocation(name) != -1, name);
}

void TestOpenGLInfo::initializeOnOpenGLES()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(2, 0);
    GlTestContext es(format);
    // Displays that cannot make a real ES context skip the slot, since a desktop context with an
    // ES format would not exercise the ES branch.
    if (!es.isValid() || !es.context()->isOpenGLES())
        QSKIP("no OpenGL ES context on this display");
    OpenGLInfo *info = OpenGLInfo::instance();
    QCOMPARE(info->initialize(), int(OpenGLInfo::Ready));
    const QSurfaceFormat got = es.context()->format();
    QCOMPARE(info->getShaderVersion(),
             OpenGLInfo::shaderVersionToString(qMakePair(got.majorVersion(), got.minorVersion()), true));
    // On ES, NPOT support is taken from either of these two extensions rather than the desktop
    // GL_ARB_texture_non_power_of_two.
    QCOMPARE(info->isNPOTTextureSupported(), es.context()->hasExtension("GL_OES_texture_npot")
                                                 || es.context()->hasExtension("GL_APPLE_texture_2D_limited_npot"));
    QVERIFY2(MainProgram::build(), "main program with the ES header");

    // Back to the desktop context for the rows that follow.
    QVERIFY(m_gl->makeCurrent());
    QCOMPARE(info->initialize(), int(OpenGLInfo::Ready));
}

static QStringList allGlslVersions()
{
    // Seventeen header versions: "100" and the desktop numbers first, then the three ES 3 numbers.
    // Each one needs a vertex and a fragment header in the resources.
    return {"100", "110", "120", "130", "140", "150", "330", "400", "410", "420", "430", "440", "450", "460",
            "300", "310", "320"};
}

void TestOpenGLInfo::headersDefineEveryMacro_data()
{
    QTest::addColumn<QString>("version");
    for (const QString &v : allGlslVersions())
        QTest::newRow(qPrintable(v)) << v;
}

void TestOpenGLInfo::headersDefineEveryMacro()
{
    QFETCH(QString, version);
    QFile vertex(QStringLiteral(":/GLSL/header_Vshader_%1.glsl").arg(version));
    QFile fragment(QStringLiteral(":/GLSL/header_Fshader_%1.glsl").arg(version));
    QVERIFY(vertex.open(QIODevice::ReadOnly));
    QVERIFY(fragment.open(QIODevice::ReadOnly));
    const QString v = QString::fromLatin1(vertex.readAll());
    const QString f = QString::fromLatin1(fragment.readAll());

    // Only 300, 310 and 320 are ES 3 versions; 330 also starts with '3' but is desktop.
    const bool es3 = version.startsWith('3') && version != "330";
    // Version 100 opens with a comment rather than a #version directive. ES 3 headers end in "es",
    // so "310" must open with "#version 310 es".
    const QString firstLine = version == "100" ? QStringLiteral("// VERSION 100")
                              : es3            ? QStringLiteral("#version %1 es").arg(version)
                                               : QStringLiteral("#version %1").arg(version);
    QCOMPARE(v.section('\n', 0, 0), firstLine);
    QCOMPARE(f.section('\n', 0, 0), firstLine);

    // 100, 110 and 120 keep varying, attribute and gl_FragColor. texture2D is also kept for 130,
    // which already uses in and out.
    const bool legacy = version == "100" || version == "110" || version == "120";
    const bool texture2D = legacy || version == "130";
    auto defines = [](const QString &text, const QString &macro, const QString &value) {
        // With MultilineOption, ^ and $ match at each line, so the first #define of the macro
        // anywhere in the header is found and its trimmed rest is compared.
        const QRegularExpression re(QStringLiteral("^#define %1[ \\t]*(.*)$").arg(macro),
                                    QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = re.match(text);
        return m.hasMatch() && m.captured(1).trimmed() == value;
    };
    QVERIFY(defines(v, "VARYING", legacy ? "varying" : "out"));
    QVERIFY(defines(v, "ATTRIBUTE", legacy ? "attribute" : "in"));
    QVERIFY(defines(v, "TEXTURE", texture2D ? "texture2D" : "texture"));
    QVERIFY(defines(f, "VARYING", legacy ? "varying" : "in"));
    // On legacy headers FRAGCOLOR must be defined with nothing after it, so the empty capture
    // trims to the empty value.
    QVERIFY(defines(f, "FRAGCOLOR", legacy ? "" : "out highp vec4 fragColor;"));
    QVERIFY(defines(f, "OUTPUT", legacy ? "gl_FragColor" : "fragColor"));
    QVERIFY(defines(f, "TEXTURE", texture2D ? "texture2D" : "texture"));
}

void TestOpenGLInfo::mainProgramCompilesWithEveryHeaderTheDriverTakes_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("es");
    for (const QString &v : allGlslVersions()) {
        const bool es3 = v.startsWith('3') && v != "330";
        QTest::newRow(qPrintable(v)) << v << es3;
    }
    // The plain "100" row compiles on the desktop context because it does not start with '3'. This
    // row needs its own name and compiles the same header in an ES 2.0 context.
    QTest::newRow("100 on OpenGL ES 2.0") << QStringLiteral("100") << true;
}

void TestOpenGLInfo::mainProgramCompilesWithEveryHeaderTheDriverTakes()
{
    QFETCH(QString, version);
    QFETCH(bool, es);
    QVERIFY(m_gl->makeCurrent());
    QOpenGLFunctions *gl = m_gl->functions();
    const QString supported = QString::fromLatin1(reinterpret_cast<const char *>(gl->glGetString(GL_SHADING_LANGUAGE_VERSION)));
    // The first word of the version string loses its dots and is cut to three digits: "4.60 ..."
    // gives 460, and "1.20" gives 120.
    const int driverMax = QString(supported.section(' ', 0, 0)).remove('.').left(3).toInt();
    // Only desktop rows are limited this way; ES rows are checked against the ES context's own
    // version below.
    if (!es && version.toInt() > driverMax)
        QSKIP("beyond the driver's GLSL version");

    // ES shaders are compiled in an ES context: on desktop contexts Qt defines the
    // precision words away, which ES sources cannot do without.
    std::unique_ptr<GlTestContext> esContext;
    if (es) {
        // "100" asks for ES 2.0. Other versions take their first two digits, so "310" becomes 31,
        // which is version 3.1.
        const int wanted = version == "100" ? 20 : version.left(2).toInt();
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGLES);
        format.setVersion(wanted / 10, wanted % 10);
        esContext = std::make_unique<GlTestContext>(format);
        if (!esContext->isValid() || !esContext->context()->isOpenGLES())
            QSKIP("no OpenGL ES context on this display");
        const QSurfaceFormat got = esContext->context()->format();
        // A driver may give an older ES than asked: a 3.0 context gives 30, which is below 31 for
        // "310", so that row skips.
        if (got.majorVersion() * 10 + got.minorVersion() < wanted)
            QSKIP("the driver's OpenGL ES version is older");
    }

    QString log;
    auto program = MainProgram::build(version, &log);
    QVERIFY2(program, qPrintable(log));
    for (const char *name : MainProgram::attributeNames)
        QVERIFY2(program->attributeLocation(name) != -1, name);
    for (const char *name : MainProgram::uniformNames)
        QVERIFY2(program->uniformLocation(name) != -1, name);
}

void TestOpenGLInfo::missingShaderFileFailsWithItsOwnMessage()
{
    QVERIFY(m_gl->makeCurrent());
    QByteArray vertex("untouched-v");
    QByteArray fragment("untouched-f");
    {
        LogCapture log;
        // A valid vertex path with a missing fragment path must name the fragment shader. The next
        // block swaps them and must name the vertex shader.
        QVERIFY(!OpenGLInfo::instance()->getShaderSourceCode(ShaderPaths::MainVertexShader,
                                                             ":/GLSL/no_such_fragment.glsl", vertex, fragment));
        QCOMPARE(log.lines(QtCriticalMsg), QStringList{"[OpenGL] Failed to open the fragment shader."});
    }
    {
        LogCapture log;
        QVERIFY(!OpenGLInfo::instance()->getShaderSourceCode(":/GLSL/no_such_vertex.glsl",
                                                             ShaderPaths::MainFragmentShader, vertex, fragment));
        QCOMPARE(log.lines(QtCriticalMsg), QStringList{"[OpenGL] Failed to open the vertex shader."});
    }
    // Both failures must leave the output arrays as they were, with no partial header written.
    QCOMPARE(vertex, QByteArray("untouched-v"));
    QCOMPARE(fragment, QByteArray("untouched-f"));

    // Both present: header first, then the file, on separate lines.
    QVERIFY(OpenGLInfo::instance()->getShaderSourceCode(ShaderPaths::MainVertexShader,
                                                        ShaderPaths::MainFragmentShader, vertex, fragment));
    QByteArray vh;
    QByteArray fh;
    // On success each output must begin with the matching header from readShaderHeaders and go on
    // to the file's code.
    OpenGLInfo::instance()->readShaderHeaders(vh, fh);
    QVERIFY(!vh.isEmpty() && !fh.isEmpty());
    QVERIFY(vertex.startsWith(vh));
    QVERIFY(fragment.startsWith(fh));
    QVERIFY(vertex.contains("gl_Position"));
}

void TestOpenGLInfo::printInfoLogsInOrder()
{
    QVERIFY(m_gl->makeCurrent());
    LogCapture log;
    OpenGLInfo::instance()->printInfo();
    const QStringList lines = log.lines(QtInfoMsg);
    // Exactly nine info lines in a fixed order. The banner texts are compared exactly as printed,
    // so any change to their wording fails the test.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QString("------------------ OpenGL Informations ---------------------"));
    QVERIFY(lines[1].startsWith("[OpenGLInfo] OpenGL version : "));
    QVERIFY(lines[2].contains(OpenGLInfo::instance()->getShaderVersion()));
    QVERIFY(lines[3].startsWith("[OpenGLInfo] Antialiasing : "));
    QVERIFY(lines[4].startsWith("[OpenGLInfo] NPOTT Texture : "));
    QVERIFY(lines[5].startsWith("[OpenGLInfo] GPU GL renderer: "));
    QCOMPARE(lines[6], QString("------------------ OpenGL extentions ---------------------"));
    // All extensions come as one line, the set printed through QDebug, rather than one line per
    // name.
    QVERIFY(lines[7].startsWith("QSet("));
    QCOMPARE(lines[8], QString("------------------ End of OpenGL extentions --------------"));
}

LUMETRA_TEST_MAIN(TestOpenGLInfo)
#include "tst_openglinfo.moc"
