// Stateless helpers that lay a smooth curve through averaged pen samples and place dots on it at a
// fixed spacing. Positions are worked out in single precision (QVector2D) and stored back into the
// dots' doubles. Timestamps are the device's wrapping 16-bit counter: every blend unwraps them first
// (a later value smaller than an earlier one is raised by 65536) and brings a result above 65536
// back by 65536 (exactly 65536 stays).
#pragma once

#include "drawing/Dot3D.h"

#include <QVector>
#include <QVector2D>

namespace DrawingLib {

// Curve through d3, d2, d1, d0 (d0 newest; any may be null): 5 dots from the join point of
// (d3, d2, d1) towards that of (d2, d1, d0); with last, followed by 5 dots towards d0 and d0 itself.
QVector<Dot3D> smoothSegment(const Dot3D *d0, const Dot3D *d1, const Dot3D *d2, const Dot3D *d3, bool last);
// Cubic Bezier from p3 (start) to p0 (end, never sampled), steps samples.
QVector<Dot3D> sampleBezier(Dot3D p0, Dot3D p1, Dot3D p2, Dot3D p3, int steps);
// B-spline to Bezier control points; a is the later dot.
Dot3D oneThirdPoint(const Dot3D &a, const Dot3D &b);
Dot3D twoThirdsPoint(const Dot3D &a, const Dot3D &b);
Dot3D bsplineJoinPoint(const Dot3D &a, const Dot3D &b, const Dot3D &c);

// Dots at spacing (sheet units) along the piece a -> b, continuing from last (the last dot placed on
// the previous piece, or null to start with a copy of a). The caller owns the new dots.
QVector<Dot3D *> resampleSegment(const Dot3D *a, const Dot3D *b, const Dot3D *last, double spacing);
// The same, appending to out (no intermediate list); returns the number of dots appended.
int resampleSegmentInto(const Dot3D *a, const Dot3D *b, const Dot3D *last, double spacing, QVector<Dot3D *> &out);
// z, phi, theta and timestamp of the run's dots blended from a to b by index (i / n).
void interpolateDotAttributes(QVector<Dot3D *> &run, const Dot3D &a, const Dot3D &b);
void interpolateDotAttributes(Dot3D *const *run, int count, const Dot3D &a, const Dot3D &b);

QVector<Dot3D> smoothPolyline(const QVector<Dot3D> &dots, bool last);
QVector2D linearInterpolate(const QVector2D &p0, const QVector2D &p1, float tx, float ty);
QVector2D cosineInterpolate(const QVector2D &p0, const QVector2D &p1, float tx, float ty);
QVector<Dot3D *> straightResample(const Dot3D &a, const Dot3D &b, int count);

} // namespace DrawingLib
