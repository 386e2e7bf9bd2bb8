// The strokes a brush preview shows, as pen samples: a hand-paced line between two points, or the
// wave of the brush panel's preview picture, fed to whatever draws them (the render manager, for
// the panel's pictures, for the sheet and in tests), and the cut of a drawn layer that makes the
// panel's picture. Units as in PenSample: sheet coordinates, degrees, device ticks.
#pragma once

#include <QImage>
#include <QPointF>
#include <QVector2D>
#include <QVector3D>

#include <functional>

namespace DrawingLib {

class BrushPreviewStroke
{
public:
    using Sink = std::function<void(QVector3D position, QVector2D angles, bool contact, float timestamp)>;

    // Layer side, in pixels, the preview pictures are drawn at.
    enum { LayerSide = 1024 };
    // Size of the panel's preview picture, in pixels.
    enum { PictureWidth = 168, PictureHeight = 88 };

    // Samples of a stroke from one point to the other, the last one a lift at the end point: a
    // steady hand, a sample every ticks, no tilt, the tip on the paper.
    static void feed(const Sink &sink, QPointF from, QPointF to, int samples = 40, float ticks = 4.0f);
    // The wave of the panel's preview picture, centred on the sheet.
    static void feedWave(const Sink &sink);
    // The panel's picture of a layer drawn LayerSide pixels square: the sheet as the screen shows
    // it (taller than the layer by the sheet's height over its width), cut around the wave.
    static QImage previewPicture(const QImage &layer);
    // Sheet coordinates of a point of the preview picture.
    static QPointF sheetPoint(QPointF picturePoint);
};

} // namespace DrawingLib
