/*
 * Felt brushes draw each dot with an alpha reduced from the brush's own. The version 1 constructor
 * stores a given rate sensitivity as the class's current one, takes the class colour and width
 * settings, and then fixes width options 2 and 4 and tapers of 50 dots at the start and 100 at the
 * end.
 */
#include "drawing/Felt.h"

namespace DrawingLib {

Felt::Felt(const QColor *color_, const qreal *width_) : Brush(BrushID::Felt, color_, width_), name("Felt")
{
    minWidth = 0.5;
    maxWidth = 15.5;
}

qint16 Felt::getVersion() const { return version; }
QString Felt::getName() const { return name; }

QColor Felt::dotColor() const
{
    QColor c = color;
    const double a = color.alphaF();
    // With alpha 0.5 each dot gets 0.5 / 5 = 0.1, alpha 1 stays 1 and alpha 0 stays 0. For any
    // alpha the divisor lies between 1 and 9, so it is never zero.
    c.setAlphaF(a / (9.0 - 8.0 * a));
    return c;
}

void Felt::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                           bool)
{
    prepareInkVertices(dots, segmentStarts, out, WholeTexture, dotColor());
}

QColor Felt_v1::currentColor(255, 83, 83, 255);
QColor Felt_v1::defaultColor(255, 83, 83, 255);
double Felt_v1::currentWidth = 1.25;
double Felt_v1::defaultWidth = 1.25;
RateSensitivity Felt_v1::currentRateSensitivity = RateMedium;
RateSensitivity Felt_v1::defaultRateSensitivity = RateMedium;

Felt_v1::Felt_v1(const QColor *color_, const qreal *width_, const RateSensitivity *sensitivity)
    : Felt(color_, width_)
{
    if (sensitivity)
        currentRateSensitivity = *sensitivity;
    takeClassSettings(currentColor, currentWidth, color_, width_);
    version = qint16(FeltVersion::V1);
    widthOptions = {2, 4};
    taperStartDots = 50;
    taperEndDots = 100;
    rateSensitivity = currentRateSensitivity;
}

} // namespace DrawingLib
