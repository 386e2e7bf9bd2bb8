/*
 * Owns an offscreen OpenGL surface, a context made current on it and an RGBA8 framebuffer object
 * that tests draw into and read back. The constructor builds these in that order and stops at the
 * first step that fails, leaving m_error set and m_valid false. resizeFbo replaces and binds the
 * framebuffer only while m_valid holds. clear, pixel and image act on what is bound in the current
 * context, so callers keep it current between drawing and reading, and the printers at the end
 * make Rgba8 readable in failure output.
 */
#include "GlTestContext.h"

#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QtTest>

namespace TestSupport {

GlTestContext::GlTestContext(const QSurfaceFormat &format, QSize fboSize)
{
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(format);
    m_surface->create();
    if (!m_surface->isValid()) {
        m_error = QStringLiteral("offscreen surface not valid (is a display running?)");
        return;
    }
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (!m_context->create()) {
        m_error = QStringLiteral("QOpenGLContext::create failed");
        return;
    }
    if (!m_context->makeCurrent(m_surface.get())) {
        m_error = QStringLiteral("QOpenGLContext::makeCurrent failed");
        return;
    }
    // Set before resizeFbo, which refuses to run while m_valid is false.
    m_valid = true;
    if (!resizeFbo(fboSize)) {
        m_valid = false;
        m_error = QStringLiteral("framebuffer object not valid");
    }
}

GlTestContext::~GlTestContext()
{
    // The framebuffer must go while its context is current.
    if (m_context && m_surface && m_context->makeCurrent(m_surface.get()))
        m_fbo.reset();
    if (m_context)
        m_context->doneCurrent();
}

bool GlTestContext::makeCurrent()
{
    return m_context && m_context->makeCurrent(m_surface.get());
}

void GlTestContext::doneCurrent()
{
    if (m_context)
        m_context->doneCurrent();
}

QOpenGLFunctions *GlTestContext::functions() const
{
    return m_context ? m_context->functions() : nullptr;
}

bool GlTestContext::resizeFbo(QSize size)
{
    if (!m_valid)
        return false;
    // The old framebuffer goes first, while the context is still current.
    m_fbo.reset();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    format.setTextureTarget(GL_TEXTURE_2D);
    format.setInternalTextureFormat(0x8058 /* GL_RGBA8 */);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (!m_fbo->isValid())
        return false;
    // Binding also sets the viewport to the new size, so drawing covers the whole framebuffer.
    bindFbo();
    return true;
}

void GlTestContext::bindFbo()
{
    if (!m_fbo)
        return;
    m_fbo->bind();
    functions()->glViewport(0, 0, m_fbo->width(), m_fbo->height());
}

void GlTestContext::clear(float r, float g, float b, float a)
{
    QOpenGLFunctions *gl = functions();
    gl->glClearColor(r, g, b, a);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}

Rgba8 GlTestContext::pixel(int x, int y) const
{
    // Zero-filled so a read that writes nothing returns all zeros rather than stack leftovers.
    unsigned char bytes[4] = {0, 0, 0, 0};
    QOpenGLFunctions *gl = functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // y counts from the bottom row, as OpenGL does.
    gl->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    return Rgba8{bytes[0], bytes[1], bytes[2], bytes[3]};
}

QImage GlTestContext::image() const
{
    if (!m_fbo)
        return QImage();
    QImage img(m_fbo->size(), QImage::Format_RGBA8888);
    QOpenGLFunctions *gl = functions();
    // Rows of width times 4 bytes are always a multiple of 4, matching QImage's packed RGBA8888
    // scanlines.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE, img.bits());
    // OpenGL returns rows bottom first; mirrored flips vertically so row 0 is the top row, as
    // QImage expects.
    return img.mirrored();
}

unsigned int GlTestContext::takeGlError() const
{
    QOpenGLFunctions *gl = functions();
    GLenum first = GL_NO_ERROR;
    // Drains up to 32 queued errors so later checks start clean, but returns only the first, or
    // GL_NO_ERROR when none was queued.
    for (int i = 0; i < 32; ++i) {
        const GLenum e = gl->glGetError();
        if (e == GL_NO_ERROR)
            break;
        if (first == GL_NO_ERROR)
            first = e;
    }
    return first;
}

} // namespace TestSupport

QDebug operator<<(QDebug debug, const TestSupport::Rgba8 &p)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Rgba8(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
    return debug;
}

char *QTest::toString(const TestSupport::Rgba8 &p)
{
    // Reuses the QString overload on the pixel's text so a failed QCOMPARE prints a readable
    // value.
    return QTest::toString(p.text());
}
