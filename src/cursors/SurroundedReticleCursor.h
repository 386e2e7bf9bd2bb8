// The default pen cursor: a translucent disc of the brush's size and colour, four ticks just
// outside it and a dashed ring; accents magenta while the pen touches, grey while it hovers,
// when the ring widens with the pen's height. Owned by the sheet renderer.
#pragma once

#include <QVector>

#include "cursors/Cursor.h"
#include "cursors/CursorPass.h"
#include "drawing/Vertex.h"

class SurroundedReticleCursor : public Cursor
{
public:
    // The three vertex arrays of one draw, in drawing order: ticks (GL_LINES), disc
    // (GL_TRIANGLES), ring (GL_LINES). Scene units, z 0.
    struct Geometry {
        QVector<DrawingLib::Vertex> ticks; // 8
        QVector<DrawingLib::Vertex> disc;  // 180
        QVector<DrawingLib::Vertex> ring;  // 120
    };

    SurroundedReticleCursor();
    ~SurroundedReticleCursor() override;

    void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) override;
    bool initialize() override;

    // What draw() sends, from the current state; needs no GL context.
    Geometry geometry() const;
    // Radii of the disc and of the ring, and the tick box, from the current state.
    QSizeF discRadii() const;
    QSizeF ringRadii() const;
    QSizeF tickSize() const;

    static QColor contactAccent();
    static QColor hoverAccent();
    static QColor dashColor();

private:
    CursorPass pass;
};
