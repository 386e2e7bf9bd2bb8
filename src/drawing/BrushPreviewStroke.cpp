/*
 * Generates the preview strokes and maps between the panel's picture and sheet coordinates. feed
 * and feedWave send contact samples to the sink, advancing the timestamp after each one, then send
 * a single lift. sheetPoint undoes the zoom and stretch that previewPicture applies to a drawn
 * layer, so wave control points given in picture pixels land on the sheet where the cut picture
 * shows them.
 */
#include "drawing/BrushPreviewStroke.h"

#include <QtMath>

namespace DrawingLib {

namespace {

// The sheet is 148 mm wide and 210 mm tall; its layer is square, so the screen stretches it.
constexpr double Stretch = 210.0 / 148.0;
// The picture shows the sheet at about the size a full-height window shows it: 0.6 of the
// layer's pixels.
constexpr double Zoom = 0.6;

QPointF cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1.0 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

void BrushPreviewStroke::feed(const Sink &sink, QPointF from, QPointF to, int samples, float ticks)
{
    float timestamp = 0.0f;
    for (int i = 0; i < samples; ++i) {
        // i/(samples-1) runs from 0 at the first sample to exactly 1 at the last, so the contact
        // samples end on to before the lift repeats that point.
        const QPointF p = from + (to - from) * (double(i) / (samples - 1));
        sink(QVector3D(float(p.x()), float(p.y()), 0.0f), QVector2D(0, 0), true, timestamp);
        timestamp += ticks;
    }
    sink(QVector3D(float(to.x()), float(to.y()), 0.0f), QVector2D(0, 0), false, timestamp);
}

QPointF BrushPreviewStroke::sheetPoint(QPointF picturePoint)
{
    const double half = LayerSide / 2.0;
    const double lx = half + (picturePoint.x() - PictureWidth / 2.0) / Zoom;
    // The picture centre (84, 44) gives lx = ly = 512, which is sheet (0, 0). The y offset is
    // added in stretched screen pixels and then divided by Stretch to return to layer rows.
    const double ly = (half * Stretch + (picturePoint.y() - PictureHeight / 2.0) / Zoom) / Stretch;
    return QPointF(lx / half - 1.0, ly / half - 1.0);
}

void BrushPreviewStroke::feedWave(const Sink &sink)
{
    const int samples = 60;
    float timestamp = 0.0f;
    QPointF last;
    for (int i = 0; i < samples; ++i) {
        last = sheetPoint(cubic(QPointF(22, 60), QPointF(55, 8), QPointF(100, 92), QPointF(146, 30),
                                double(i) / (samples - 1)));
        sink(QVector3D(float(last.x()), float(last.y()), 0.0f), QVector2D(0, 0), true, timestamp);
        timestamp += 4.0f;
    }
    sink(QVector3D(float(last.x()), float(last.y()), 0.0f), QVector2D(0, 0), false, timestamp);
}

QImage BrushPreviewStroke::previewPicture(const QImage &layer)
{
    const int wide = qRound(layer.width() * Zoom);
    const int tall = qRound(layer.height() * Stretch * Zoom);
    const QImage screen = layer.scaled(wide, tall, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return screen.copy((wide - PictureWidth) / 2, (tall - PictureHeight) / 2, PictureWidth, PictureHeight)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace DrawingLib
