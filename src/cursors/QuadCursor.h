// A pen cursor that draws one rectangle, textured with a cursor picture from the texture
// table when the table gives it one, else filled with the base colour. The rectangle is the
// subclass's; the roller, the circle and the simple reticle are the three kinds.
#pragma once

#include <QVector>
#include <qopengl.h>

#include "cursors/Cursor.h"
#include "cursors/CursorPass.h"
#include "gl/LumetraTexture.h"

class QuadCursor : public Cursor
{
public:
    ~QuadCursor() override;

    void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) override;
    bool initialize() override;

    // The six vertices of the rectangle, GL_TRIANGLE_STRIP, from the current state; no GL.
    virtual QVector<DrawingLib::Vertex> quad() const = 0;
    // The GL texture taken at initialisation; 0 draws the base colour.
    GLuint getTexture() const { return texture; }

protected:
    QuadCursor(const char *className, LumetraTexture textureId, bool unbindAfterDraw);

    // The rectangle centred on the pen with half extents size, colour the base colour.
    QVector<DrawingLib::Vertex> centredQuad() const;

private:
    CursorPass pass;
    const char *className;
    LumetraTexture textureId;
    bool unbindAfterDraw;
    GLuint texture = 0;
};
