#include "drawing/BrushTools.h"

#include <QDebug>
#include <QtMath>

namespace DrawingLib {

BrushTools::BrushTools()
{
    qWarning("Calling constructor of static methods container!");
}

double BrushTools::mmToSheetUnits(double mm)
{
    return mm / 74.0;
}

QVector3D BrushTools::directionFromAngles(double phi, double theta)
{
    // Built as (sin a, -cos a) turned by -90 degrees with the double cos 90 (6.12e-17, not 0) and
    // narrowed to float, so marker quads match those drawn before.
    const double a = qDegreesToRadians(theta + 180.0);
    double vx = std::sin(a);
    double vy = -std::cos(a);
    if (std::cos(qDegreesToRadians(phi)) <= 0.0) {
        vx = -vx;
        vy = -vy;
    }
    const double c = std::cos(qDegreesToRadians(90.0));
    const double s = -1.0; // sin(-90 degrees)
    const float x = float(vx * c - vy * s);
    const float y = float(vx * s + vy * c);
    return QVector3D(x, y, 0.0f);
}

QVector3D BrushTools::rotateVector(const QVector2D &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QVector3D(float(v.x() * c - v.y() * s), float(v.x() * s + v.y() * c), 0.0f);
}

} // namespace DrawingLib
