/*
 * Builds the roller rectangle from the pen's rotation. It takes a direction from the two angles,
 * uses that direction's quarter-turn perpendicular for the width, and puts the pen position at the
 * middle of the near edge; QuadCursor does the drawing.
 */
#include "cursors/RollerCursor.h"

#include <cmath>

#include "drawing/BrushTools.h"

using DrawingLib::Vertex;

RollerCursor::RollerCursor()
    : QuadCursor("RollerCursor", TEXTURE_CURSOR_MARKER, true)
{
    color.setRgbF(0.5, 0.5, 0.5, 1);
}

RollerCursor::~RollerCursor() = default;

QVector<Vertex> RollerCursor::quad() const
{
    const QVector3D dir = DrawingLib::BrushTools::directionFromAngles(rotation.x(), rotation.y());
    const QVector3D perp = DrawingLib::BrushTools::rotateVector(dir.toVector2D(), M_PI / 2);
    const double w = size.width(), h = size.height();
    // Example: for a unit direction along +x and a unit perp, w = h = 10 gives a near edge 20
    // units long that reaches 20 units back along -x.
    const double ax = w * perp.x(), ay = h * perp.y();
    const double dx = 2 * w * dir.x(), dy = 2 * h * dir.y();
    const double x = position.x(), y = position.y();
    // The near edge (v = 1) carries the tip picture; the line trails away against dir.
    return {CursorPass::vertex(x - ax, y - ay, color, 1, 1), CursorPass::vertex(x - dx - ax, y - dy - ay, color, 1, 0),
            CursorPass::vertex(x + ax, y + ay, color, 0, 1), CursorPass::vertex(x + ax, y + ay, color, 0, 1),
            CursorPass::vertex(x - dx - ax, y - dy - ay, color, 1, 0),
            CursorPass::vertex(x - dx + ax, y - dy + ay, color, 0, 0)};
}
