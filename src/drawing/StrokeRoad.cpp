/*
 * Carries one stroke's dots from the smoothing filter through the chosen dot algorithm into the
 * brush's vertex preparation. On the way in, y is divided by the sheet ratio; on the way out it is
 * multiplied back. begin must come before addFiltered, addUnfiltered, endAt and vertices for each
 * stroke, because those use dotAlgorithm without a null check and begin is what sets it.
 * sampleDots falls back to the direct algorithm on its own. tileCounter is shared by vertices and
 * sequenceTile: each segment start restarts it and each dot advances it.
 */
#include "drawing/StrokeRoad.h"

#include "drawing/Brush.h"

#include <QDebug>
#include <QRandomGenerator>

#include <cmath>

namespace DrawingLib {

StrokeRoad::StrokeRoad()
{
    // The window used until a stroke or a sample sets its own.
    smoothingFilter.setWindowSize(3);
}

void StrokeRoad::setSheetRatio(double ratio)
{
    // NaN, infinite, zero or negative ratios fall back to 1, so toEvenScale never divides by zero.
    // Example: ratio 1.5 turns a sheet y of 0.9 into 0.6 for the algorithm.
    yPerEvenY = std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

Dot3D StrokeRoad::toEvenScale(Dot3D dot) const
{
    dot.y /= yPerEvenY;
    return dot;
}

void StrokeRoad::toSheetScale(const QVector<Dot3D *> &dots) const
{
    for (Dot3D *dot : dots)
        dot->y *= yPerEvenY;
}

void StrokeRoad::begin(const Dot3D &first, Brush *brush, int smoothingWindow, double sheetRatio)
{
    setSheetRatio(sheetRatio);
    // A taper at either end selects the preview algorithm; a null brush, or both tapers at 0,
    // selects the direct one.
    dotAlgorithm = (brush && (brush->taperStartDots != 0 || brush->taperEndDots != 0))
        ? static_cast<DotAlgorithm *>(&previewDotAlgorithm)
        : static_cast<DotAlgorithm *>(&directDotAlgorithm);
    tileCounter = 0;
    hasLiftDot = false;
    if (smoothingFilter.getWindowSize() != smoothingWindow)
        smoothingFilter.setWindowSize(smoothingWindow);
    if (brush)
        brush->resetStrokeState();
    addFiltered(first);
}

void StrokeRoad::addFiltered(const Dot3D &dot)
{
    // The filter's mean, not the raw dot, is what gets rescaled and handed on.
    dotAlgorithm->addDot(toEvenScale(smoothingFilter.movingFilter(new Dot3D(dot))), false);
}

void StrokeRoad::addUnfiltered(const Dot3D &dot)
{
    dotAlgorithm->addDot(toEvenScale(dot), false);
}

void StrokeRoad::endAt(const Dot3D &lift)
{
    // Stored already rescaled, so computeDots receives it in the same unit as every other dot.
    liftDot = toEvenScale(lift);
    hasLiftDot = true;
}

ComputedVertices StrokeRoad::vertices(Brush *brush, bool final, double sheetRatio, bool penIn)
{
    ComputedVertices computed;
    const double spacing = brush->getSpacing();
    QVector<int> segmentStarts;
    QVector<int> textures;
    QVector<Dot3D> ending;
    // The lift dot serves one final call only; a final call clears the mark even when there was no
    // lift dot, while non-final calls leave it waiting.
    if (final && hasLiftDot)
        ending.append(liftDot);
    if (final)
        hasLiftDot = false;
    // Final: computeDots drains the algorithm and ends on the lift dot when there is one (ending
    // is empty otherwise). Not final: process returns only the dots settled so far.
    QVector<Dot3D *> dots = final
        ? DotAlgorithm::computeDots(dotAlgorithm, ending, spacing, &segmentStarts, &textures)
        : dotAlgorithm->process(spacing, &segmentStarts, &textures);
    toSheetScale(dots);

    // segmentStarts ascend: walk them alongside the dots.
    qint16 row = 0;
    int next = 0;
    for (int i = 0; i < dots.size(); ++i) {
        while (next < segmentStarts.size() && segmentStarts.at(next) < i)
            ++next;
        // Duplicate starts take the texture of the first entry. Example: starts {0,0,3} and
        // textures {2,5,1}: dots 0 to 2 use row 2 with tile counter 0,1,2, then dot 3 switches to
        // row 1 at counter 0.
        if (next < segmentStarts.size() && segmentStarts.at(next) == i) {
            const int j = next;
            while (next < segmentStarts.size() && segmentStarts.at(next) == i)
                ++next;
            if (j < textures.size()) {
                row = qint16(textures.at(j));
                tileCounter = 0;
            } else {
                qCritical() << "[RenderManager::drawKeyDot] Access to textureList out of range: " << j;
                // This dot keeps the texture the algorithm gave it, and row and counter stay
                // unchanged.
                continue;
            }
        }
        dots[i]->texture = sequenceTile(brush, row);
    }

    brush->quadScaleY = sheetRatio;
    // The brush reads the quad scale set just above.
    brush->prepareVertices(dots, segmentStarts, &computed, penIn);
    dotAlgorithm->cleanup(computed.committedSegments.size());
    // The dots are released here, after the brush has read them.
    qDeleteAll(dots);
    return computed;
}

QVector<Dot3D> StrokeRoad::flushFilter()
{
    return smoothingFilter.flushMovingFilter();
}

void StrokeRoad::reset()
{
    hasLiftDot = false;
    // The means still held in the window are thrown away.
    smoothingFilter.flushMovingFilter();
    if (dotAlgorithm)
        dotAlgorithm->clear();
}

QVector<Dot3D *> StrokeRoad::sampleDots(const Brush *brush, int smoothingWindow, const Dot3D &dot, qint8 phase,
                                        double sheetRatio)
{
    // Samples can be exported before any stroke has begun.
    if (!dotAlgorithm)
        dotAlgorithm = &directDotAlgorithm;
    const double spacing = brush->getSpacing();
    QVector<int> segments;
    QVector<int> textures;
    QVector<Dot3D *> result;
    // Any phase other than 0 or 2 is treated as the last sample.
    if (phase == 0 || phase == 2) {
        if (phase == 0)
            setSheetRatio(sheetRatio);
        if (phase == 0 && smoothingFilter.getWindowSize() != smoothingWindow)
            smoothingFilter.setWindowSize(smoothingWindow);
        addFiltered(dot);
        result = dotAlgorithm->process(spacing, &segments, &textures);
    } else {
        // The filter's last means lead to the sample, and the curve ends exactly on it.
        for (const Dot3D &mean : smoothingFilter.flushMovingFilter())
            dotAlgorithm->addDot(toEvenScale(mean), false);
        result = DotAlgorithm::computeDots(dotAlgorithm, QVector<Dot3D>{toEvenScale(dot)}, spacing, &segments,
                                           &textures);
    }
    toSheetScale(result);
    dotAlgorithm->cleanup(1);
    return result;
}

qint16 StrokeRoad::randomTile(const Brush *brush)
{
    // Without a brush, 4 tiles are assumed.
    const int n = brush ? brush->atlasColumns * brush->atlasRows : 4;
    // With fewer than two tiles there is no other tile to change to.
    if (n < 2) {
        lastTile = 0;
        return 0;
    }
    qint16 t;
    // Redraws until the tile differs from the last one; lastTile starts at -1, so the first draw
    // is always accepted.
    do {
        t = qint16(QRandomGenerator::global()->bounded(n));
    } while (t == lastTile);
    lastTile = t;
    return t;
}

qint16 StrokeRoad::sequenceTile(const Brush *brush, qint16 row)
{
    // The length is clamped to 1..MaxTileSequenceLength; a null brush uses the maximum.
    const int length = brush ? qBound(1, brush->tileSequenceLength, int(Brush::MaxTileSequenceLength))
                             : int(Brush::MaxTileSequenceLength);
    // A counter left past the end (for example by a shorter sequence) wraps to 0. Example: length
    // 3 gives counters 0,1,2,0.
    if (tileCounter >= length || tileCounter < 0)
        tileCounter = 0;
    qint16 tile = -1;
    if (row >= 0 && row < Brush::TileSequenceCount && brush)
        tile = brush->tileSequences[row][tileCounter];
    else
        qWarning() << "[RenderManager::getTextureIndex] Tab index not found!";
    ++tileCounter;
    return tile;
}

} // namespace DrawingLib
