// A real OpenGL context for tests: an offscreen surface, a context made current on it and
// a small RGBA8 framebuffer to draw into and read back. Needs a display (xvfb-run).
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <QtGlobal>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions;

namespace TestSupport {

// The Mesa setting that hides anisotropic filtering from the driver.
inline constexpr const char *NoAnisotropyExtensions = "-GL_EXT_texture_filter_anisotropic -GL_ARB_texture_filter_anisotropic";

// Software OpenGL filters anisotropically at a cost of seconds per stroke, and the pixels
// the tests compare do not depend on it: call before the first context is made. Leaves a
// setting the caller already chose alone.
inline void skipSoftwareAnisotropicFiltering()
{
    if (qEnvironmentVariableIsEmpty("MESA_EXTENSION_OVERRIDE"))
        qputenv("MESA_EXTENSION_OVERRIDE", NoAnisotropyExtensions);
}

// Raw bytes of one framebuffer pixel, 0 to 255 each, no premultiplication undone.
struct Rgba8
{
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8 &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // "(r, g, b, a)" for a failure message; unlike QTest::toString nothing is left to free.
    QString text() const { return QStringLiteral("(%1, %2, %3, %4)").arg(r).arg(g).arg(b).arg(a); }
};

class GlTestContext
{
public:
    // The default format asks for whatever the driver gives (a compatibility context).
    explicit GlTestContext(const QSurfaceFormat &format = QSurfaceFormat(), QSize fboSize = QSize(64, 64));
    ~GlTestContext();

    GlTestContext(const GlTestContext &) = delete;
    GlTestContext &operator=(const GlTestContext &) = delete;

    // False when no context could be made current; the reason is in errorString().
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }

    bool makeCurrent();
    void doneCurrent();

    QOpenGLContext *context() const { return m_context.get(); }
    QOffscreenSurface *surface() const { return m_surface.get(); }
    QOpenGLFunctions *functions() const;

    // The fixture's framebuffer (RGBA8, no depth); recreated at another size on request.
    QOpenGLFramebufferObject *fbo() const { return m_fbo.get(); }
    bool resizeFbo(QSize size);
    void bindFbo();
    // Clears the framebuffer to the colour, components 0 to 1.
    void clear(float r = 0, float g = 0, float b = 0, float a = 0);

    // glReadPixels of the bound framebuffer; (x, y) in GL coordinates (origin bottom left).
    Rgba8 pixel(int x, int y) const;
    // The whole framebuffer, top row first, as Format_RGBA8888 bytes straight from GL.
    QImage image() const;

    // glGetError drained; the first error, GL_NO_ERROR (0) when none.
    unsigned int takeGlError() const;

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    bool m_valid = false;
    QString m_error;
};

} // namespace TestSupport

QDebug operator<<(QDebug debug, const TestSupport::Rgba8 &p);
namespace QTest {
// Lets QCOMPARE print both pixels on a mismatch.
char *toString(const TestSupport::Rgba8 &p);
}
