#include "cursors/SurroundedReticleCursor.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cmath>

#include "gl/OpenGLResources.h"

using DrawingLib::Vertex;

namespace {

constexpr int Segments = 60;
constexpr double TickBox = 0.0125;

Vertex vertexAt(double x, double y, const QColor &c)
{
    return Vertex{float(x), float(y), 0.0f, 1.0f, float(c.redF()), float(c.greenF()), float(c.blueF()),
                  float(c.alphaF()), 0.0f, 0.0f};
}

void upload(QOpenGLBuffer &buffer, const QVector<Vertex> &vertices)
{
    buffer.allocate(vertices.constData(), int(vertices.size() * int(sizeof(Vertex))));
}

} // namespace

SurroundedReticleCursor::SurroundedReticleCursor() = default;

SurroundedReticleCursor::~SurroundedReticleCursor() = default;

QColor SurroundedReticleCursor::contactAccent()
{
    QColor c;
    c.setRgbF(1, 0, 1, 1);
    return c;
}

QColor SurroundedReticleCursor::hoverAccent()
{
    QColor c;
    c.setRgbF(0.5, 0.5, 0.5, 1);
    return c;
}

QColor SurroundedReticleCursor::dashColor()
{
    QColor c;
    // 0.9 as the single-precision value the colour has always been given.
    c.setRgbF(double(0.9f), double(0.9f), double(0.9f), 1);
    return c;
}

QSizeF SurroundedReticleCursor::discRadii() const
{
    return QSizeF(0.5 * size.width() * ratio.width(), 0.5 * size.height() * ratio.height());
}

QSizeF SurroundedReticleCursor::tickSize() const
{
    return discRadii().scaled(QSizeF(TickBox, TickBox), Qt::KeepAspectRatio);
}

QSizeF SurroundedReticleCursor::ringRadii() const
{
    const QSizeF h = discRadii();
    if (contact)
        return h;
    const double k = std::abs(position.z() / 4000.0) * 0.04;
    const QSizeF s = h.scaled(QSizeF(k, k), Qt::KeepAspectRatio);
    return h.width() > s.width() ? h : s;
}

SurroundedReticleCursor::Geometry SurroundedReticleCursor::geometry() const
{
    Geometry g;
    const double x = position.x();
    const double y = position.y();
    const QSizeF h = discRadii();
    const QSizeF t = tickSize();
    const QSizeF r = ringRadii();
    const double a = ringScale;
    const QColor accent = contact ? contactAccent() : hoverAccent();
    const QColor dash = dashColor();

    g.ticks = {vertexAt(x - h.width() - a * t.width(), y, accent), vertexAt(x - h.width(), y, accent),
               vertexAt(x, y - h.height() - a * t.height(), accent), vertexAt(x, y - h.height(), accent),
               vertexAt(x + h.width() + a * t.width(), y, accent), vertexAt(x + h.width(), y, accent),
               vertexAt(x, y + h.height() + a * t.height(), accent), vertexAt(x, y + h.height(), accent)};

    const double step = 2.0 * M_PI / Segments;
    g.ring.reserve(2 * Segments);
    for (int i = 0; i < Segments; ++i) {
        const QColor &c = (i % 2 == 0) ? dash : accent;
        const int next = (i + 1) % Segments;
        g.ring.append(vertexAt(x + a * r.width() * std::sin(i * step), y + a * r.height() * std::cos(i * step), c));
        g.ring.append(vertexAt(x + a * r.width() * std::sin(next * step),
                               y + a * r.height() * std::cos(next * step), c));
    }

    QColor discColor = color;
    discColor.setAlphaF(color.alphaF() * 0.5);
    g.disc.reserve(3 * Segments);
    for (int i = 0; i < Segments; ++i) {
        const int next = (i + 1) % Segments;
        g.disc.append(vertexAt(x + h.width() * std::sin(i * step), y + h.height() * std::cos(i * step), discColor));
        g.disc.append(vertexAt(x, y, discColor));
        g.disc.append(vertexAt(x + h.width() * std::sin(next * step), y + h.height() * std::cos(next * step),
                               discColor));
    }
    return g;
}

bool SurroundedReticleCursor::initialize()
{
    if (!Cursor::initialize())
        return false;
    vertexBuffer = std::make_shared<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!vertexBuffer->create()) {
        qCritical() << "[OpenGL] SurroundedReticleCursor::initialize : Failed to create the vertex buffer object.";
        return false;
    }
    program = OpenGLResources::instance()->getProgram(QStringLiteral("CURSOR_PROGRAM"));
    if (!program) {
        qCritical() << "[OpenGL] SurroundedReticleCursor::initialize : CURSOR_PROGRAM not found";
        return false;
    }
    program->bind();
    textureStyleLocation = program->uniformLocation("textureStyle");
    if (textureStyleLocation == -1) {
        qCritical() << "[OpenGL] SurroundedReticleCursor::initialize : Invalid uniform location";
        return false;
    }
    positionLocation = program->attributeLocation("Position");
    sourceColorLocation = program->attributeLocation("SourceColor");
    textureCoordLocation = program->attributeLocation("TextureCoord");
    modelLocation = program->uniformLocation("M");
    viewLocation = program->uniformLocation("V");
    projectionLocation = program->uniformLocation("P");
    program->release();
    return true;
}

void SurroundedReticleCursor::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    // A cursor whose initialisation failed has nothing to draw with.
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!program || !vertexBuffer || !vertexBuffer->isCreated() || textureStyleLocation == -1 || !context)
        return;
    QOpenGLFunctions *gl = context->functions();

    vertexCount = 2 * Segments;
    const Geometry g = geometry();

    program->bind();
    program->setUniformValue(projectionLocation, projection);
    program->setUniformValue(viewLocation, view);
    program->setUniformValue(modelLocation, sheetModelMatrix());
    vertexBuffer->bind();
    program->enableAttributeArray(positionLocation);
    program->enableAttributeArray(sourceColorLocation);
    program->enableAttributeArray(textureCoordLocation);
    const GLsizei stride = GLsizei(sizeof(Vertex));
    gl->glVertexAttribPointer(GLuint(positionLocation), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(0));
    gl->glVertexAttribPointer(GLuint(sourceColorLocation), 4, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(16));
    gl->glVertexAttribPointer(GLuint(textureCoordLocation), 2, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(32));
    gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl->glLineWidth(2.0f);
    program->setUniformValue(textureStyleLocation, GLint(0));

    upload(*vertexBuffer, g.ticks);
    gl->glDrawArrays(GL_LINES, 0, g.ticks.size());
    upload(*vertexBuffer, g.disc);
    gl->glDrawArrays(GL_TRIANGLES, 0, g.disc.size());
    upload(*vertexBuffer, g.ring);
    gl->glDrawArrays(GL_LINES, 0, vertexCount);

    gl->glLineWidth(1.0f);
    program->disableAttributeArray(positionLocation);
    program->disableAttributeArray(sourceColorLocation);
    program->disableAttributeArray(textureCoordLocation);
    vertexBuffer->release();
    program->release();
}
