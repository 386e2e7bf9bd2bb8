/*
 * Implements the ballpoint pen, whose dots take one atlas tile each and are sized by the shared
 * width options. Version 1 keeps its colour, width and rate sensitivity in class-wide statics.
 * Each constructor updates those statics from its non-null arguments and then copies them into the
 * new pen.
 */
#include "drawing/BallpointPen.h"

namespace DrawingLib {

BallpointPen::BallpointPen(const QColor *color_, const qreal *width_)
    : Brush(BrushID::Ballpoint_Pen, color_, width_), name("Ballpoint pen")
{
    minWidth = 0.3;
    maxWidth = 0.8;
    spacingRatio = 0.3;
}

qint16 BallpointPen::getVersion() const { return version; }
QString BallpointPen::getName() const { return name; }

void BallpointPen::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                                   ComputedVertices *out, bool)
{
    prepareInkVertices(dots, segmentStarts, out, AtlasTile, color);
}

QColor BallpointPen_v1::currentColor(0, 12, 122, 255);
QColor BallpointPen_v1::defaultColor(0, 12, 122, 255);
double BallpointPen_v1::currentWidth = 0.4;
double BallpointPen_v1::defaultWidth = 0.4;
RateSensitivity BallpointPen_v1::currentRateSensitivity = RateMedium;
RateSensitivity BallpointPen_v1::defaultRateSensitivity = RateMedium;

BallpointPen_v1::BallpointPen_v1(const QColor *color_, const qreal *width_, const qint16 *ink,
                                 const RateSensitivity *sensitivity)
    : BallpointPen(color_, width_)
{
    if (color_)
        currentColor = *color_;
    if (width_)
        currentWidth = *width_;
    if (sensitivity)
        currentRateSensitivity = *sensitivity;
    // Runs after the colour argument, so an ink of 0 or 1 replaces any colour given.
    if (ink)
        setInk(*ink);
    color = currentColor;
    width = currentWidth;
    version = qint16(BallpointPenVersion::V1);
    // Option 2 (smoothed speed width) runs before option 4 (speed-scaled taper), which reads the
    // speed ratio that option 2 sets.
    widthOptions = {2, 4};
    taperStartDots = 80;
    taperEndDots = 80;
    rateSensitivity = currentRateSensitivity;
}

void BallpointPen_v1::setInk(qint16 ink)
{
    if (ink == 0)
        defaultColor = currentColor = QColor(0, 12, 122, 255);
    else if (ink == 1)
        defaultColor = currentColor = QColor(23, 15, 19, 255);
}

} // namespace DrawingLib
