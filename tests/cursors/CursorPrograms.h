// A real GL context with the two cursor programs registered as the renderer registers them
// (CURSOR_PROGRAM for the flat cursors, CURSOR3D_PROGRAM for the 3D pen), the texture table
// written, and helpers to draw a cursor into the fixture's framebuffer and count pixels.
#pragma once

#include "GlTestContext.h"

#include "cursors/Cursor.h"
#include "rendering/AbstractRenderer.h"
#include "gl/GlResources.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "gl/OpenGLResources.h"

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <functional>
#include <memory>

class CursorPrograms
{
public:
    // pen3DFragment: the fragment shader file of CURSOR3D_PROGRAM (the pen's by default).
    explicit CursorPrograms(int side = 128, const QString &pen3DFragment = QStringLiteral(":/GLSL/phongFShader.glsl"))
        : gl(QSurfaceFormat(), QSize(side, side)), side(side)
    {
        if (!gl.isValid()) {
            error = gl.errorString();
            return;
        }
        if (OpenGLInfo::instance()->initialize() != 0) {
            error = QStringLiteral("no GLSL version");
            return;
        }
        initGlResources();
        initRendererResources();
        OpenGLResources::instance()->clear();
        LumetraTextureLoader::instance()->initTextureTable(true);
        if (!add("CURSOR_PROGRAM", ":/GLSL/cursorVShader.glsl", ":/GLSL/cursorFShader.glsl")
            || !add("CURSOR3D_PROGRAM", ":/GLSL/phongVShader.glsl", pen3DFragment))
            return;
        valid = true;
    }
    ~CursorPrograms()
    {
        // The loader is process-wide: textures of this context must not be handed to the next.
        if (valid && gl.makeCurrent()) {
            for (LumetraTexture t : {TEXTURE_CURSOR_PROJECTION, TEXTURE_CURSOR_MARKER, TEXTURE_PEN3D_ALBEDO})
                LumetraTextureLoader::instance()->unloadTexture(t);
        }
        OpenGLResources::instance()->clear();
    }

    bool isValid() const { return valid; }
    QString errorString() const { return error; }

    // Clears to the colour and draws the cursor with the renderer's blending, identity
    // projection and view: scene (x, y) lands on device (-x, -y) through the sheet's flip.
    void draw(Cursor &cursor, const QColor &background = Qt::white,
              const QMatrix4x4 &projection = QMatrix4x4(), const QMatrix4x4 &view = QMatrix4x4())
    {
        gl.bindFbo();
        gl.clear(float(background.redF()), float(background.greenF()), float(background.blueF()),
                 float(background.alphaF()));
        QOpenGLFunctions *f = gl.functions();
        f->glViewport(0, 0, side, side);
        f->glEnable(GL_BLEND);
        f->glBlendEquation(GL_FUNC_ADD);
        f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        cursor.draw(projection, view);
        f->glDisable(GL_BLEND);
    }

    // GL pixel of a scene point under identity matrices.
    QPoint pixelOf(double sceneX, double sceneY) const
    {
        return QPoint(int((1.0 - sceneX) * 0.5 * side), int((1.0 - sceneY) * 0.5 * side));
    }

    int count(const std::function<bool(const TestSupport::Rgba8 &)> &match, QRect area = QRect()) const
    {
        area = area.isNull() ? QRect(0, 0, side, side) : area.intersected(QRect(0, 0, side, side));
        const QImage image = gl.image(); // top row first
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, side - 1 - y);
                if (match(TestSupport::Rgba8{qRed(p), qGreen(p), qBlue(p), qAlpha(p)}))
                    ++n;
            }
        return n;
    }

    static std::function<bool(const TestSupport::Rgba8 &)> near(const QColor &c, int tolerance = 10)
    {
        return [c, tolerance](const TestSupport::Rgba8 &p) {
            return std::abs(p.r - c.red()) <= tolerance && std::abs(p.g - c.green()) <= tolerance
                   && std::abs(p.b - c.blue()) <= tolerance;
        };
    }

    TestSupport::GlTestContext gl;
    const int side;

    // Registers a program under the name from two shader files, with the GLSL header the
    // renderer would put before them; replaces a program of that name.
    bool add(const char *name, const QString &vertex, const QString &fragment)
    {
        auto program = std::make_shared<QOpenGLShaderProgram>();
        QByteArray vs, fs;
        if (!OpenGLInfo::instance()->getShaderSourceCode(vertex, fragment, vs, fs)
            || !program->addShaderFromSourceCode(QOpenGLShader::Vertex, vs)
            || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fs) || !program->link()) {
            error = QStringLiteral("%1 does not build: %2").arg(QLatin1String(name), program->log());
            return false;
        }
        return OpenGLResources::instance()->addProgram(QLatin1String(name), program);
    }

private:

    bool valid = false;
    QString error;
};
