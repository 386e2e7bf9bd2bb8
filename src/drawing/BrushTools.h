// Static geometry helpers of the brush engine. Units: widths in millimetres, one sheet unit is 74 mm.
#pragma once

#include <QVector2D>
#include <QVector3D>

namespace DrawingLib {

class BrushTools
{
public:
    // A container of static helpers; constructing one only logs a warning.
    BrushTools();

    static double mmToSheetUnits(double mm);
    // Unit direction of the pen in the sheet plane from its two tilt angles (degrees), z 0.
    static QVector3D directionFromAngles(double phi, double theta);
    // v turned counter-clockwise by angle radians.
    static QVector3D rotateVector(const QVector2D &v, double angle);
};

} // namespace DrawingLib
