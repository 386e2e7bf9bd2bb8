// Guards the registry of shared GL objects: a second registration must not replace the
// program the cursors already hold, a lookup must not invent entries, and clearing the
// registry must not pull a program from under a cursor that still draws with it.
#include "GlTestContext.h"
#include "MainProgram.h"
#include "TestEnvironment.h"

#include "gl/GlResources.h"
#include "gl/LightUniformLocations.h"
#include "gl/OpenGLResources.h"

#include <QApplication>

using TestSupport::GlTestContext;
using TestSupport::Rgba8;

class TestOpenGLResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void secondRegistrationKeepsTheFirstProgram();
    void lookupOfAnAbsentNameInsertsNothing();
    void clearedProgramStillDrawsForItsHolder();
    void buffersAreSharedByName();
    void lightLocationsStartUnset();

private:
    std::unique_ptr<GlTestContext> m_gl;
};

void TestOpenGLResources::initTestCase()
{
    initGlResources();
    m_gl = std::make_unique<GlTestContext>(QSurfaceFormat(), QSize(8, 8));
    QVERIFY2(m_gl->isValid(), qPrintable(m_gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
}

void TestOpenGLResources::cleanup()
{
    QVERIFY(m_gl->makeCurrent());
    OpenGLResources::instance()->clear();
}

void TestOpenGLResources::secondRegistrationKeepsTheFirstProgram()
{
    OpenGLResources *registry = OpenGLResources::instance();
    auto first = std::make_shared<QOpenGLShaderProgram>();
    auto second = std::make_shared<QOpenGLShaderProgram>();
    QVERIFY(registry->addProgram("CURSOR_PROGRAM", first));
    QVERIFY(!registry->addProgram("CURSOR_PROGRAM", second));
    QCOMPARE(registry->getProgram("CURSOR_PROGRAM"), first);
    // The refused program is not held by the registry.
    QCOMPARE(second.use_count(), 1L);
    // Names are exact: another name is another entry.
    QVERIFY(registry->addProgram("CURSOR3D_PROGRAM", second));
    QCOMPARE(registry->getProgram("CURSOR3D_PROGRAM"), second);
}

void TestOpenGLResources::lookupOfAnAbsentNameInsertsNothing()
{
    OpenGLResources *registry = OpenGLResources::instance();
    QVERIFY(!registry->getProgram("ORVO_PROGRAM"));
    QVERIFY(!registry->getProgram("ORVO_PROGRAM"));
    // Had the lookup inserted an empty entry, this registration would be refused.
    auto program = std::make_shared<QOpenGLShaderProgram>();
    QVERIFY(registry->addProgram("ORVO_PROGRAM", program));
    QCOMPARE(registry->getProgram("ORVO_PROGRAM"), program);
}

void TestOpenGLResources::clearedProgramStillDrawsForItsHolder()
{
    QVERIFY(m_gl->makeCurrent());
    OpenGLResources *registry = OpenGLResources::instance();

    // The renderer's order: register an empty program, fetch it back, then build it.
    QVERIFY(registry->addProgram("ORVO_PROGRAM", std::make_shared<QOpenGLShaderProgram>()));
    std::shared_ptr<QOpenGLShaderProgram> held = registry->getProgram("ORVO_PROGRAM");
    QVERIFY(held);
    QByteArray vertex;
    QByteArray fragment;
    QVERIFY(OpenGLInfo::instance()->getShaderSourceCode(ShaderPaths::MainVertexShader,
                                                        ShaderPaths::MainFragmentShader, vertex, fragment));
    QVERIFY(held->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex));
    QVERIFY(held->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment));
    QVERIFY2(held->link(), qPrintable(held->log()));
    QCOMPARE(registry->getProgram("ORVO_PROGRAM")->programId(), held->programId());

    registry->clear();
    QVERIFY(!registry->getProgram("ORVO_PROGRAM"));
    QCOMPARE(held.use_count(), 1L);

    m_gl->bindFbo();
    m_gl->clear();
    MainProgram::Draw d;
    d.colour = QVector4D(1, 0, 1, 1);
    MainProgram::drawQuad(*held, d);
    QCOMPARE(m_gl->pixel(4, 4), (Rgba8{255, 0, 255, 255}));
    held.reset();
}

void TestOpenGLResources::buffersAreSharedByName()
{
    OpenGLResources *registry = OpenGLResources::instance();
    QVERIFY(!registry->getBuffer("quad"));
    QVERIFY(registry->addBuffer("quad", QOpenGLBuffer::IndexBuffer));
    QVERIFY(!registry->addBuffer("quad", QOpenGLBuffer::VertexBuffer));
    auto buffer = registry->getBuffer("quad");
    QVERIFY(buffer);
    QCOMPARE(buffer->type(), QOpenGLBuffer::IndexBuffer);
    QVERIFY(!buffer->isCreated());
    registry->clear();
    QVERIFY(!registry->getBuffer("quad"));
    QCOMPARE(buffer->type(), QOpenGLBuffer::IndexBuffer);
}

void TestOpenGLResources::lightLocationsStartUnset()
{
    const LightUniformLocations locations;
    QCOMPARE(locations.lightPosition, -1);
    QCOMPARE(locations.lightIntensities, -1);
    QCOMPARE(locations.lightAmbientCoefficient, -1);
}

LUMETRA_TEST_MAIN(TestOpenGLResources)
#include "tst_openglresources.moc"
