/*
 * Implements the airbrush: each dot's width and alpha follow the pen's height z. Versions 1 and 2
 * differ in how alpha is computed and in dot spacing. prepareVertices hands prepareDotVertices a
 * setup lambda that runs once per dot, after currentDot is set, and maps the whole texture onto
 * each dot's quad.
 */
#include "drawing/Airbrush.h"

#include <QtMath>

#include <cmath>

namespace DrawingLib {

Airbrush::Airbrush(const QColor *color_, const qreal *width_)
    : Brush(BrushID::Airbrush, color_, width_), name("Airbrush")
{
    minWidth = 0.5;
    maxWidth = 15.5;
    spacingRatio = 0.075;
    forcedContact = 1;
}

qint16 Airbrush::getVersion() const { return version; }
QString Airbrush::getName() const { return name; }

double Airbrush::heightFactor(double z)
{
    // z = -1600 gives 2; any |z| up to 800 gives 1, and beyond 4000 gives 5.
    return qBound(1.0, std::abs(z / 800.0), 5.0);
}

double Airbrush::heightWidth(double z) const
{
    return width * heightFactor(z);
}

void Airbrush::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                               bool penIn)
{
    QColor dotColor = color;
    prepareDotVertices(dots, segmentStarts, out, WholeTexture, [&](qint32 count, qint32 index) {
        dotColor.setAlpha(computeAlpha(currentDot.z, penIn));
        // Half the height-scaled width, since computeVertices extends the quad by this amount on
        // each side of the dot's centre.
        computeWidth(count, index, width * heightFactor(currentDot.z) * 0.5);
        return dotColor;
    });
}

QColor Airbrush_v1::currentColor(80, 227, 194, 127);
QColor Airbrush_v1::defaultColor(80, 227, 194, 127);
double Airbrush_v1::currentWidth = 5.0;
double Airbrush_v1::defaultWidth = 5.0;

Airbrush_v1::Airbrush_v1(const QColor *color_, const qreal *width_) : Airbrush(color_, width_)
{
    takeClassSettings(currentColor, currentWidth, color_, width_);
    version = qint16(AirbrushVersion::V1);
}

int Airbrush_v1::computeAlpha(double z, bool)
{
    // Worked in doubles: z comes from the device and may be anything.
    const double a = std::trunc(z * 0.07);
    // z = 1000 gives a = 70 and alpha 185; from z = 2800 on, alpha is 60, and negative z gives
    // 255.
    if (a < 0.0)
        return 255;
    if (a <= 195.0)
        return 255 - int(a);
    return 60;
}

QColor Airbrush_v2::currentColor(80, 227, 194, 255);
QColor Airbrush_v2::defaultColor(80, 227, 194, 255);
double Airbrush_v2::currentWidth = 5.0;
double Airbrush_v2::defaultWidth = 5.0;

Airbrush_v2::Airbrush_v2(const QColor *color_, const qreal *width_) : Airbrush(color_, width_)
{
    takeClassSettings(currentColor, currentWidth, color_, width_);
    version = qint16(AirbrushVersion::V2);
    // Overrides the 0.075 set by the Airbrush constructor.
    spacingRatio = 0.25;
}

int Airbrush_v2::computeAlpha(double z, bool penIn)
{
    const int c = color.alpha();
    if (!penIn || c <= 1)
        return c;
    // z = -2500 with alpha 255: b = 2500, fade 2000, result 255 - 127 = 128. From z = -500 upward
    // alpha is unchanged, and b above 4499 keeps fade at 4000, which the floor raises to 2.
    const double b = std::trunc(-z);
    int fade = 4000;
    if (b <= 500.0)
        fade = 0;
    else if (b <= 4499.0)
        fade = int(b) - 500;
    return std::max(2, c - (c * fade) / 4000);
}

} // namespace DrawingLib
