// Vertex records a brush produces for the renderer, and the output of one vertex preparation.
// The renderer copies the arrays; the caller of prepareVertices releases them (delete[]).
#pragma once

#include <QVector>

namespace DrawingLib {

// 10 floats, 40 bytes; the renderer takes arrays of these as they are.
struct Vertex {
    float x, y, z, w; // sheet coordinates, z 0, w 1
    float r, g, b, a; // colour, 0 to 1
    float u, v;       // texture coordinates
};
static_assert(sizeof(Vertex) == 40, "the renderer reads vertices as 10 packed floats");

struct ComputedVertices {
    Vertex *committed = nullptr;  // dots drawn for good (new[], released by the caller)
    int committedCount = 0;       // vertices, 6 per dot
    Vertex *provisional = nullptr; // the open end of the stroke, recomputed next time
    int provisionalCount = 0;
    // One entry per dot-algorithm segment whose dots are all committed; only the length matters
    // (it goes to DotAlgorithm::cleanup).
    QVector<int> committedSegments;

    void release()
    {
        delete[] committed;
        delete[] provisional;
        committed = provisional = nullptr;
        committedCount = provisionalCount = 0;
    }
};

} // namespace DrawingLib
