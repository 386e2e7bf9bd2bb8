/*
 * Draws one six-vertex rectangle per frame for a subclass that supplies the corners through
 * quad(). initialize runs the base Cursor setup first, then the pass, handing the pass a callback
 * that fetches the picture for textureId. draw binds that picture when it is not 0 and otherwise
 * draws plain colour, unbinding afterwards when asked to.
 */
#include "cursors/QuadCursor.h"

#include <QOpenGLFunctions>

#include "gl/LumetraTextureLoader.h"

using DrawingLib::Vertex;

QuadCursor::QuadCursor(const char *name, LumetraTexture id, bool unbind)
    : className(name), textureId(id), unbindAfterDraw(unbind)
{
}

QuadCursor::~QuadCursor() = default;

bool QuadCursor::initialize()
{
    if (!Cursor::initialize())
        return false;
    return pass.initialize(className, true, [this] {
        const GLuint name = LumetraTextureLoader::instance()->getTexture(textureId);
        // The loader's failure value would be bound as a texture name: treat it as none.
        texture = name == LumetraTextureLoader::InvalidTexture ? 0 : name;
    });
}

QVector<Vertex> QuadCursor::centredQuad() const
{
    const double x = position.x(), y = position.y();
    const double w = size.width(), h = size.height();
    // The corners with their texture coordinates, ordered so that the strip's middle two triangles
    // are degenerate.
    return {CursorPass::vertex(x + w, y + h, color, 1, 1), CursorPass::vertex(x + w, y - h, color, 1, 0),
            CursorPass::vertex(x - w, y + h, color, 0, 1), CursorPass::vertex(x - w, y + h, color, 0, 1),
            CursorPass::vertex(x + w, y - h, color, 1, 0), CursorPass::vertex(x - w, y - h, color, 0, 0)};
}

void QuadCursor::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    if (!pass.begin(projection, view))
        return;
    QOpenGLFunctions *gl = pass.functions();
    vertexCount = 6;
    const QVector<Vertex> vertices = quad();
    if (texture != 0) {
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, texture);
        pass.setTextureStyle(1);
    } else {
        pass.setTextureStyle(0);
    }
    pass.drawArray(GL_TRIANGLE_STRIP, vertices);
    // Only subclasses built with unbindAfterDraw clear the binding.
    if (unbindAfterDraw)
        gl->glBindTexture(GL_TEXTURE_2D, 0);
    pass.end();
}
