/*
 * Builds a colour-filled textured rectangle as two triangles around a centre; the mirrored form
 * builds one and then flips its texture coordinates.
 */
#include "rendering/QuadBuilder.h"

DrawingLib::Vertex *makeQuad(float x, float y, float z, const QColor &color, double halfWidth,
                             double halfHeight)
{
    const float l = float(x - halfWidth);
    const float r = float(x + halfWidth);
    const float b = float(y - halfHeight);
    const float t = float(y + halfHeight);
    const float cr = float(color.redF());
    const float cg = float(color.greenF());
    const float cb = float(color.blueF());
    const float ca = float(color.alphaF());
    // Both triangles share the right-bottom to left-top diagonal and wind the same way round.
    const float corners[6][4] = {{r, t, 1, 1}, {r, b, 1, 0}, {l, t, 0, 1},
                                 {l, t, 0, 1}, {r, b, 1, 0}, {l, b, 0, 0}};
    auto *quad = new DrawingLib::Vertex[6];
    for (int i = 0; i < 6; ++i)
        quad[i] = {corners[i][0], corners[i][1], z, 1.0f, cr, cg, cb, ca, corners[i][2], corners[i][3]};
    return quad;
}

DrawingLib::Vertex *makeMirroredQuad(float x, float y, float z, const QColor &color,
                                     double halfWidth, double halfHeight, bool mirrorU,
                                     bool mirrorV)
{
    DrawingLib::Vertex *quad = makeQuad(x, y, z, color, halfWidth, halfHeight);
    for (int i = 0; i < 6; ++i) {
        // Swapping works because makeQuad writes only 0 or 1 into u and v.
        if (mirrorV)
            quad[i].v = quad[i].v == 0.0f ? 1.0f : 0.0f;
        if (mirrorU)
            quad[i].u = quad[i].u == 0.0f ? 1.0f : 0.0f;
    }
    return quad;
}
