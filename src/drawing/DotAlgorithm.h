// Dot algorithms: turn the averaged pen samples of a stroke into dots at the brush's spacing along a
// smooth curve. The direct kind hands each settled piece of curve out once; the preview kind keeps
// the pieces until cleanup and hands them all out again, so the open end of a stroke can be redrawn.
// Owned by the render manager (one of each kind), fed one stroke at a time.
#pragma once

#include "drawing/Dot3D.h"

#include <QVector>

namespace DrawingLib {

// One straight piece of the curve.
struct DotPair {
    Dot3D first;
    Dot3D second;
};

// The piece of curve made when a dot arrives, from that dot and up to three before it.
struct CurveSegment {
    Dot3D dot0;             // the dot whose arrival made the segment (its texture tile)
    Dot3D startDot;         // preview kind: the last dot placed before this segment, when hasStartDot
    bool hasStartDot = false;
    QVector<DotPair> pairs; // in curve order
    // Preview kind: the dots this segment yielded, kept because its pairs and (once set) its
    // startDot never change, so handing it out again needs no new resampling.
    QVector<Dot3D> placedDots;
    bool placed = false;
    bool placedWithStartDot = false;
    double placedSpacing = 0.0;
};

class DotAlgorithm
{
public:
    DotAlgorithm();
    DotAlgorithm(const DotAlgorithm &) = delete;
    DotAlgorithm &operator=(const DotAlgorithm &) = delete;
    virtual ~DotAlgorithm();

    // last ends the stroke: the curve then runs exactly to this dot.
    void addDot(const Dot3D &dot, bool last);
    // Dots placed at spacing (sheet units) on the pieces to hand out, new objects owned by the caller.
    // Appends to segmentStarts the position in the result where each run of a segment starts, and to
    // textures that segment's atlas tile. Either list may be null.
    virtual QVector<Dot3D *> process(double spacing, QVector<int> *segmentStarts, QVector<int> *textures) = 0;
    // Releases the pieces the caller has drawn for good.
    virtual void cleanup(int count) = 0;
    // Feeds dots (the last one ends the stroke), hands out what is left and resets the algorithm.
    static QVector<Dot3D *> computeDots(DotAlgorithm *algorithm, const QVector<Dot3D> &dots, double spacing,
                                        QVector<int> *segmentStarts, QVector<int> *textures);
    void clear();

    int segmentCount() const { return segments.size(); }
    const QVector<CurveSegment *> &curveSegments() const { return segments; }

protected:
    void removeFirstSegment();

    QVector<CurveSegment *> segments; // oldest first, owned
    Dot3D *thirdLast = nullptr;
    Dot3D *beforeLast = nullptr;
    Dot3D *lastAdded = nullptr;
    Dot3D *lastEmitted = nullptr; // direct kind: copy of the last dot handed out
};

class DirectDotAlgorithm : public DotAlgorithm
{
public:
    QVector<Dot3D *> process(double spacing, QVector<int> *segmentStarts, QVector<int> *textures) override;
    // Keeps the newest segment: the next segment's joining pair starts from it.
    void cleanup(int count) override;
};

class PreviewDotAlgorithm : public DotAlgorithm
{
public:
    QVector<Dot3D *> process(double spacing, QVector<int> *segmentStarts, QVector<int> *textures) override;
    void cleanup(int count) override;
};

} // namespace DrawingLib
