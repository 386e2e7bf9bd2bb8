#include "GeometryHelpers.h"

#include <cfloat>
#include <cmath>

QPair<float, float> rotatePoint(float x, float y, float centreX, float centreY, float angleDegrees)
{
    // pi / 180 held as a float constant, product in double: keeps results identical to stored files.
    const double theta = double(angleDegrees) * double(0.0174532924f);
    const float c = float(std::cos(theta));
    const float s = float(std::sin(theta));
    const float dx = x - centreX;
    const float dy = y - centreY;
    return qMakePair(float(centreX + c * dx - s * dy), float(centreY + s * dx + c * dy));
}

quint32 nextPowerOfTwo(quint32 value)
{
    quint32 v = value - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

namespace {
QVector3D intersectAlong(QVector3D p, QVector3D q, double level, int axis)
{
    const QVector3D dir = (q - p).normalized();
    double t = DBL_MAX;
    if (dir[axis] != 0.0f)
        t = std::fabs(double(p[axis]) - level) / double(dir[axis]);
    // Rounding to float turns the largest double into infinity; done explicitly, since an
    // out-of-range double-to-float conversion is not defined behaviour in C++.
    const float tf =
        std::fabs(t) > double(FLT_MAX) ? std::copysign(INFINITY, float(t > 0 ? 1 : -1)) : float(t);
    return QVector3D(p.x() + tf * dir.x(), p.y() + tf * dir.y(), p.z() + tf * dir.z());
}
} // namespace

QVector3D intersectLineWithPlaneZ(QVector3D p, QVector3D q, double level)
{
    return intersectAlong(p, q, level, 2);
}

QVector3D intersectLineWithPlaneY(QVector3D p, QVector3D q, double level)
{
    return intersectAlong(p, q, level, 1);
}

QVector3D intersectLineWithPlaneX(QVector3D p, QVector3D q, double level)
{
    return intersectAlong(p, q, level, 0);
}
