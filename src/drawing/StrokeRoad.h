// The road of a stroke's dots to its brush's vertices: the smoothing filter, the two dot
// algorithms (one chosen per stroke from the brush's taper), the atlas tile of every dot and the
// brush's vertex preparation. Knows no renderer: it takes dots and hands back vertices, which the
// caller queues. Owned by the render manager, which feeds it one stroke at a time.
// Sheet coordinates run from -1 to 1 on both axes, so on paper a unit of y is longer than a unit of
// x by the sheet's height over its width. The road hands the dot algorithm y rescaled to x's unit
// and scales its dots back: the spacing is then the same on paper in every direction, as the dots'
// quads are (the brush's quadScaleY).
#pragma once

#include "drawing/DotAlgorithm.h"
#include "drawing/SmoothingFilter.h"
#include "drawing/Vertex.h"

#include <QVector>

namespace DrawingLib {

class Brush;

class StrokeRoad
{
public:
    StrokeRoad();
    StrokeRoad(const StrokeRoad &) = delete;
    StrokeRoad &operator=(const StrokeRoad &) = delete;

    SmoothingFilter &filter() { return smoothingFilter; }
    const SmoothingFilter &filter() const { return smoothingFilter; }
    // The algorithm of the current stroke, null before the first stroke.
    DotAlgorithm *algorithm() const { return dotAlgorithm; }

    // Opens a stroke drawn with brush: chooses its dot algorithm, restarts the tile sequence, sets
    // the filter to the stroke's window when it differs, resets the brush's stroke state and feeds
    // the first dot. sheetRatio is the sheet's width over its height, kept for the whole stroke.
    void begin(const Dot3D &first, Brush *brush, int smoothingWindow, double sheetRatio);
    // A stroke's next dot, through the filter.
    void addFiltered(const Dot3D &dot);
    // Dots that skip the filter (already averaged).
    void addUnfiltered(const Dot3D &dot);
    // The dot the stroke's curve ends on, exactly: where the pen lifted. Taken by the final
    // vertices call.
    void endAt(const Dot3D &lift);
    // The vertices of the stroke's dots settled so far (final: every dot left, the algorithm reset
    // afterwards). sheetRatio is the sheet's width over its height; penIn is the stroke's pen-in
    // mark. The caller releases the arrays (ComputedVertices::release).
    ComputedVertices vertices(Brush *brush, bool final, double sheetRatio, bool penIn);
    // Empties the filter's window at the end of a stroke; returns the means it still held, which
    // lead from the last mean drawn towards the newest sample.
    QVector<Dot3D> flushFilter();
    // Drops whatever the filter and the algorithm hold.
    void reset();

    // Dots of one stored sample for an exporter (phase 0 first, 2 middle, 1 last), with the spacing
    // of brush and the stroke's window; the last sample ends the curve exactly on it, as on the
    // sheet. sheetRatio as for begin, taken at phase 0. The caller owns the dots.
    QVector<Dot3D *> sampleDots(const Brush *brush, int smoothingWindow, const Dot3D &dot, qint8 phase,
                                double sheetRatio);

    // A tile for a new sample of brush, never the previous one when there is a choice.
    qint16 randomTile(const Brush *brush);
    // The next tile of row's sequence of brush; a bad row gives -1 (and still advances).
    qint16 sequenceTile(const Brush *brush, qint16 row);
    void restartTileSequence() { tileCounter = 0; }

private:
    void setSheetRatio(double ratio);
    // A dot on its way into the dot algorithm, and the algorithm's dots on their way out.
    Dot3D toEvenScale(Dot3D dot) const;
    void toSheetScale(const QVector<Dot3D *> &dots) const;

    SmoothingFilter smoothingFilter;
    DotAlgorithm *dotAlgorithm = nullptr;
    DirectDotAlgorithm directDotAlgorithm;
    PreviewDotAlgorithm previewDotAlgorithm;
    Dot3D liftDot;
    bool hasLiftDot = false;
    qint16 lastTile = -1;
    qint16 tileCounter = 0;
    double yPerEvenY = 1.0; // sheet y per y handed to the dot algorithm: the sheet's width over height
};

} // namespace DrawingLib
