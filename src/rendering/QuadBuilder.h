// Textured rectangles as six vertices (two triangles) for the renderers.
#pragma once

#include <QColor>

#include "drawing/Vertex.h"

// A new array of six vertices centred at (x, y), depth z, w 1, all of the given colour;
// the caller releases it with delete[]. Order (position; u, v): (R,T;1,1) (R,B;1,0)
// (L,T;0,1) (L,T;0,1) (R,B;1,0) (L,B;0,0).
DrawingLib::Vertex *makeQuad(float x, float y, float z, const QColor &color, double halfWidth,
                             double halfHeight);
// makeQuad, then v (when mirrorV) and u (when mirrorU) swapped between 0 and 1.
DrawingLib::Vertex *makeMirroredQuad(float x, float y, float z, const QColor &color,
                                     double halfWidth, double halfHeight, bool mirrorU,
                                     bool mirrorV);
