/*
 * Keeps a window of the three newest stroke samples and, as each new sample arrives, builds one
 * curve segment from it and that window. The two process kinds then place dots on those segments
 * at the brush spacing. The direct kind carries its last emitted dot across calls and then drops
 * all but the newest segment. The preview kind caches each segment's dots and fixes its starting
 * dot, so repeated calls reproduce the same dots until cleanup removes segments.
 */
#include "drawing/DotAlgorithm.h"

#include "drawing/CurveHelpers.h"

namespace DrawingLib {

DotAlgorithm::DotAlgorithm() = default;

DotAlgorithm::~DotAlgorithm()
{
    clear();
}

void DotAlgorithm::addDot(const Dot3D &dot, bool last)
{
    // The first sample only fills the window. Each later sample makes a segment, whose curve stays
    // empty while fewer than three samples exist unless the stroke ends.
    if (lastAdded) {
        auto *segment = new CurveSegment;
        segment->dot0 = dot;
        segments.append(segment);
        const QVector<Dot3D> curve = smoothSegment(&dot, lastAdded, beforeLast, thirdLast, last);
        segment->pairs.reserve(curve.size());
        // Join the previous segment's last piece to this curve so the pieces leave no gap.
        if (segments.size() > 1 && !curve.isEmpty()) {
            const CurveSegment *previous = segments.at(segments.size() - 2);
            // No join pair is added when the previous segment had no curve, as with the stroke's
            // second sample.
            if (!previous->pairs.isEmpty())
                segment->pairs.append(DotPair{previous->pairs.last().second, curve.first()});
        }
        for (int j = 1; j < curve.size(); ++j)
            segment->pairs.append(DotPair{curve.at(j - 1), curve.at(j)});
    }
    // Shift the window, reusing the oldest slot.
    Dot3D *slot = thirdLast;
    thirdLast = beforeLast;
    beforeLast = lastAdded;
    // Each shift allocates until three samples exist. From then on, the object of the dot that
    // drops out is overwritten and becomes lastAdded.
    if (slot)
        *slot = dot;
    else
        slot = new Dot3D(dot);
    lastAdded = slot;
}

void DotAlgorithm::removeFirstSegment()
{
    // Needs at least one segment.
    delete segments.takeFirst();
}

void DotAlgorithm::clear()
{
    qDeleteAll(segments);
    segments.clear();
    delete lastEmitted;
    delete lastAdded;
    delete beforeLast;
    delete thirdLast;
    lastEmitted = lastAdded = beforeLast = thirdLast = nullptr;
}

QVector<Dot3D *> DotAlgorithm::computeDots(DotAlgorithm *algorithm, const QVector<Dot3D> &dots, double spacing,
                                           QVector<int> *segmentStarts, QVector<int> *textures)
{
    for (int i = 0; i < dots.size(); ++i)
        algorithm->addDot(dots.at(i), i == dots.size() - 1);
    QVector<Dot3D *> result = algorithm->process(spacing, segmentStarts, textures);
    // A stroke of one dot still leaves that dot.
    if (algorithm->lastAdded && !algorithm->beforeLast && result.isEmpty()) {
        result.append(new Dot3D(*algorithm->lastAdded));
        if (textures)
            textures->append(algorithm->lastAdded->texture);
    }
    algorithm->clear();
    return result;
}

QVector<Dot3D *> DirectDotAlgorithm::process(double spacing, QVector<int> *segmentStarts, QVector<int> *textures)
{
    QVector<int> ignoredStarts;
    QVector<int> ignoredTextures;
    if (!segmentStarts)
        segmentStarts = &ignoredStarts;
    if (!textures)
        textures = &ignoredTextures;

    QVector<Dot3D *> result;
    segmentStarts->append(0);
    if (!segments.isEmpty())
        textures->append(segments.first()->dot0.texture);
    else
        textures->append(lastAdded ? lastAdded->texture : -1);

    // The first stored segment was handed out by the previous call (or is the stroke's first one,
    // without a curve while the stroke goes on).
    for (int s = 1; s < segments.size(); ++s) {
        const CurveSegment *segment = segments.at(s);
        for (const DotPair &pair : segment->pairs) {
            // lastEmitted carries the last placed dot across pairs, segments and calls, so the
            // spacing continues without a restart. Its object is reused once it exists.
            if (resampleSegmentInto(&pair.first, &pair.second, lastEmitted, spacing, result) > 0) {
                if (lastEmitted)
                    *lastEmitted = *result.last();
                else
                    lastEmitted = new Dot3D(*result.last());
            }
        }
        // A start is recorded only for segments that added dots, so the entries strictly increase
        // and empty segments leave none.
        if (segmentStarts->last() < result.size()) {
            segmentStarts->append(result.size());
            textures->append(segment->dot0.texture);
        }
    }
    cleanup(segments.size());
    return result;
}

void DirectDotAlgorithm::cleanup(int count)
{
    // With 4 segments, cleanup(4) removes 3. The last remaining segment is never removed.
    for (int i = 0; i < count - 1; ++i) {
        if (segments.size() > 1)
            removeFirstSegment();
    }
}

QVector<Dot3D *> PreviewDotAlgorithm::process(double spacing, QVector<int> *segmentStarts, QVector<int> *textures)
{
    QVector<Dot3D *> result;
    for (int s = 0; s < segments.size(); ++s) {
        CurveSegment *segment = segments.at(s);
        const Dot3D *last = segment->hasStartDot ? &segment->startDot : nullptr;
        // The cache is used only when startDot's presence and the exact spacing match those the
        // stored dots were placed with.
        if (segment->placed && segment->placedWithStartDot == segment->hasStartDot
            && segment->placedSpacing == spacing) {
            for (const Dot3D &dot : qAsConst(segment->placedDots))
                result.append(new Dot3D(dot));
        } else {
            const int first = result.size();
            for (const DotPair &pair : qAsConst(segment->pairs))
                resampleSegmentInto(&pair.first, &pair.second, result.size() > first ? result.last() : last,
                                    spacing, result);
            segment->placedDots.clear();
            segment->placedDots.reserve(result.size() - first);
            for (int i = first; i < result.size(); ++i)
                segment->placedDots.append(*result.at(i));
            segment->placed = true;
            segment->placedWithStartDot = segment->hasStartDot;
            segment->placedSpacing = spacing;
        }
        if (!segment->placedDots.isEmpty())
            last = result.last();
        // Fixing where the next segment starts makes handing the same segments out again yield the
        // same dots.
        if (last && s + 1 < segments.size() && !segments.at(s + 1)->hasStartDot) {
            segments.at(s + 1)->startDot = *last;
            segments.at(s + 1)->hasStartDot = true;
        }
        // Each entry here is the result size after a segment, one per segment even when the
        // segment yielded no dots.
        if (segmentStarts)
            segmentStarts->append(result.size());
        if (textures)
            textures->append(segment->dot0.texture);
    }
    return result;
}

void PreviewDotAlgorithm::cleanup(int count)
{
    // Removes up to count of the oldest segments, or all of them if count reaches their number.
    for (int i = 0; i < count && !segments.isEmpty(); ++i)
        removeFirstSegment();
}

} // namespace DrawingLib
