/*
 * Chalk draws its dots through the shared ink vertex path, texturing each dot with one atlas tile.
 * Chalk_v1 adds record version 1 and class-wide current and default color and width, which start
 * out equal.
 */
#include "drawing/Chalk.h"

namespace DrawingLib {

Chalk::Chalk(const QColor *color_, const qreal *width_) : Brush(BrushID::Chalk, color_, width_), name("Chalk")
{
    minWidth = 3.0;
    maxWidth = 15.0;
}

qint16 Chalk::getVersion() const { return version; }
QString Chalk::getName() const { return name; }

void Chalk::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                            bool)
{
    // penIn plays no part here: chalk dots are textured as atlas tiles in the brush's color
    // whatever its value.
    prepareInkVertices(dots, segmentStarts, out, AtlasTile, color);
}

QColor Chalk_v1::currentColor(178, 113, 187, 255);
QColor Chalk_v1::defaultColor(178, 113, 187, 255);
double Chalk_v1::currentWidth = 6.0;
double Chalk_v1::defaultWidth = 6.0;

Chalk_v1::Chalk_v1(const QColor *color_, const qreal *width_) : Chalk(color_, width_)
{
    takeClassSettings(currentColor, currentWidth, color_, width_);
    version = qint16(ChalkVersion::V1);
    spacingRatio = 0.05;
}

} // namespace DrawingLib
