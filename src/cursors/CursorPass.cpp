/*
 * Carries out the GL work that the flat cursors share. initialize() creates a buffer, takes
 * CURSOR_PROGRAM from the shared resources and caches its locations. begin() binds the program,
 * matrices, buffer and attribute layout; drawArray() uploads and draws one array; end() undoes
 * begin(). The calls must come as begin, then any setTextureStyle or drawArray, then end, and only
 * after begin returned true, because the middle calls use the program and the context unchecked.
 */
#include "cursors/CursorPass.h"

#include <QColor>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "cursors/Cursor.h"
#include "gl/OpenGLResources.h"

using DrawingLib::Vertex;

bool CursorPass::initialize(const char *className, bool withTexture, const std::function<void()> &whileBound)
{
    // Each step returns early on failure, so a failed buffer leaves program null and isReady()
    // false.
    vertexBuffer = std::make_shared<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!vertexBuffer->create()) {
        qCritical().noquote() << QStringLiteral("[OpenGL] %1::initialize : Failed to create the vertex buffer object.")
                                     .arg(QLatin1String(className));
        return false;
    }
    program = OpenGLResources::instance()->getProgram(QStringLiteral("CURSOR_PROGRAM"));
    if (!program) {
        qCritical().noquote()
            << QStringLiteral("[OpenGL] %1::initialize : CURSOR_PROGRAM not found").arg(QLatin1String(className));
        return false;
    }
    // The program is bound here so that whileBound can set uniforms on it.
    program->bind();
    if (whileBound)
        whileBound();
    textureStyleLocation = program->uniformLocation("textureStyle");
    // Only textureStyle is required; the other lookups below may come back as -1 without failing
    // initialisation.
    if (textureStyleLocation == -1) {
        qCritical().noquote()
            << QStringLiteral("[OpenGL] %1::initialize : Invalid uniform location").arg(QLatin1String(className));
        return false;
    }
    positionLocation = program->attributeLocation("Position");
    sourceColorLocation = program->attributeLocation("SourceColor");
    textureCoordLocation = program->attributeLocation("TextureCoord");
    modelLocation = program->uniformLocation("M");
    viewLocation = program->uniformLocation("V");
    projectionLocation = program->uniformLocation("P");
    if (withTexture)
        textureLocation = program->uniformLocation("Texture");
    program->release();
    return true;
}

bool CursorPass::isReady() const
{
    // textureStyleLocation is set only after the buffer and program succeeded, so a valid value
    // here means the whole of initialize() went through.
    return program && vertexBuffer && vertexBuffer->isCreated() && textureStyleLocation != -1;
}

QOpenGLFunctions *CursorPass::functions() const
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? context->functions() : nullptr;
}

bool CursorPass::begin(const QMatrix4x4 &projection, const QMatrix4x4 &view, GLenum colourSource)
{
    QOpenGLFunctions *gl = functions();
    if (!isReady() || !gl)
        return false;
    program->bind();
    program->setUniformValue(projectionLocation, projection);
    program->setUniformValue(viewLocation, view);
    // Every flat cursor uses the sheet's model matrix, so its vertices are in sheet coordinates.
    program->setUniformValue(modelLocation, Cursor::sheetModelMatrix());
    vertexBuffer->bind();
    program->enableAttributeArray(positionLocation);
    program->enableAttributeArray(sourceColorLocation);
    program->enableAttributeArray(textureCoordLocation);
    // Vertex layout: position is 4 floats at byte 0, colour 4 floats at byte 16 and texture
    // coordinate 2 floats at byte 32; the normalise flag has no effect on float data.
    const GLsizei stride = GLsizei(sizeof(Vertex));
    gl->glVertexAttribPointer(GLuint(positionLocation), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(0));
    gl->glVertexAttribPointer(GLuint(sourceColorLocation), 4, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(16));
    gl->glVertexAttribPointer(GLuint(textureCoordLocation), 2, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(32));
    // Only the colour source factor varies; alpha always adds the source alpha over the
    // destination scaled by one minus the source alpha.
    gl->glBlendFuncSeparate(colourSource, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

void CursorPass::setTextureStyle(int style)
{
    program->setUniformValue(textureStyleLocation, GLint(style));
}

void CursorPass::drawArray(GLenum mode, const QVector<Vertex> &vertices)
{
    if (vertices.isEmpty())
        return;
    // allocate() re-specifies the whole buffer, so each array replaces the previous one; 12
    // vertices take 12 × sizeof(Vertex) bytes.
    vertexBuffer->allocate(vertices.constData(), int(vertices.size() * int(sizeof(Vertex))));
    functions()->glDrawArrays(mode, 0, GLsizei(vertices.size()));
}

void CursorPass::end()
{
    program->disableAttributeArray(positionLocation);
    program->disableAttributeArray(sourceColorLocation);
    program->disableAttributeArray(textureCoordLocation);
    vertexBuffer->release();
    program->release();
}

Vertex CursorPass::vertex(double x, double y, const QColor &c, float u, float v, double z)
{
    // Colour components come out as 0 to 1 floats, and w is fixed at 1.
    return Vertex{float(x), float(y), float(z), 1.0f, float(c.redF()), float(c.greenF()), float(c.blueF()),
                  float(c.alphaF()), u, v};
}
