/*
 * Eraser brushes. The base sets the width range 0.5 to 15.5 and draws every dot in white, taking
 * only the alpha from the brush colour. The version 1 and version 2 constructors copy any given
 * value into that version's class-wide current setting, and the new brush then takes all the
 * current settings. So a brush made with a width changes the width of later brushes of that
 * version made with null arguments. Version 2 also sets a spacing ratio of 0.05.
 */
#include "drawing/Eraser.h"

namespace DrawingLib {

namespace {

// The eraser draws white; only the alpha of the class colour reaches the brush. Starting from opaque
// black when no colour was given keeps the colour valid, so its alpha survives the file.
QColor eraserColor(const QColor &given, const QColor &classColor)
{
    // Example: an invalid given colour with a class colour of alpha 128 gives black at alpha 128;
    // only that alpha reaches the drawn white.
    QColor c = given.isValid() ? given : QColor(0, 0, 0, 255);
    c.setAlpha(classColor.alpha());
    return c;
}

} // namespace

Eraser::Eraser(const QColor *color_, const qreal *width_) : Brush(BrushID::Eraser, color_, width_), name("Eraser")
{
    minWidth = 0.5;
    maxWidth = 15.5;
}

qint16 Eraser::getVersion() const { return version; }
QString Eraser::getName() const { return name; }
qint16 Eraser::getHardness() const { return hardness; }

void Eraser::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                             bool)
{
    prepareInkVertices(dots, segmentStarts, out, WholeTexture, QColor(255, 255, 255, color.alpha()));
}

QColor Eraser_v1::currentColor(0, 0, 0, 255);
QColor Eraser_v1::defaultColor(0, 0, 0, 255);
double Eraser_v1::currentWidth = 5.0;
double Eraser_v1::defaultWidth = 5.0;
qint16 Eraser_v1::currentHardness = 0;
qint16 Eraser_v1::defaultHardness = 0;

Eraser_v1::Eraser_v1(const QColor *color_, const qreal *width_, const qint16 *hardness_) : Eraser(color_, width_)
{
    // Null arguments leave the class's current settings alone. Version 1 brushes share these
    // statics, which are separate from version 2's.
    if (color_)
        currentColor = *color_;
    if (width_)
        currentWidth = *width_;
    if (hardness_)
        currentHardness = *hardness_;
    width = currentWidth;
    // color is what the Brush constructor set from color_. Its alpha is replaced by the class's
    // current alpha, which a given colour has just set.
    color = eraserColor(color, currentColor);
    version = qint16(EraserVersion::V1);
    hardness = currentHardness;
}

QColor Eraser_v2::currentColor(0, 0, 0, 255);
QColor Eraser_v2::defaultColor(0, 0, 0, 255);
double Eraser_v2::currentWidth = 5.0;
double Eraser_v2::defaultWidth = 5.0;
qint16 Eraser_v2::currentHardness = 0;
qint16 Eraser_v2::defaultHardness = 0;

Eraser_v2::Eraser_v2(const QColor *color_, const qreal *width_, const qint16 *hardness_) : Eraser(color_, width_)
{
    if (color_)
        currentColor = *color_;
    if (width_)
        currentWidth = *width_;
    if (hardness_)
        currentHardness = *hardness_;
    width = currentWidth;
    color = eraserColor(color, currentColor);
    version = qint16(EraserVersion::V2);
    hardness = currentHardness;
    spacingRatio = 0.05;
}

} // namespace DrawingLib
