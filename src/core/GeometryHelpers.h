// Plane and space geometry shared by the renderer, the texture loader, the 3D cursor and
// the SVG export. The float/double mix of each step is deliberate: callers compare results.
#pragma once

#include <QPair>
#include <QVector3D>
#include <QtGlobal>

// The point (x, y) turned about (centreX, centreY); a positive angle (degrees) turns
// counter-clockwise when y points up.
QPair<float, float> rotatePoint(float x, float y, float centreX, float centreY, float angleDegrees);

// The smallest power of two not below value; 0 gives 0 and anything above 2^31 gives 0.
quint32 nextPowerOfTwo(quint32 value);

// Where the line from p through q meets the plane z = level (resp. y, x). The distance to the
// plane is taken without sign, so a plane behind p is mirrored: the result's z is
// p.z + |p.z - level|. A line parallel to the plane gives infinite / NaN coordinates.
QVector3D intersectLineWithPlaneZ(QVector3D p, QVector3D q, double level);
QVector3D intersectLineWithPlaneY(QVector3D p, QVector3D q, double level);
QVector3D intersectLineWithPlaneX(QVector3D p, QVector3D q, double level);
