/*
 * Holds the drawing machinery shared by brushes: each dot's width from speed and tapers, and the
 * six vertices of each dot's textured quad. prepareDotVertices drives one call. allocateVertices
 * splits the dots between a committed and a provisional buffer and restores the state saved at the
 * last committed dot. A subclass callback then sets each dot's width and colour, computeVertices
 * writes the quad, and saveDotState records the state after the last committed dot for the next
 * call. This stroke state persists across calls until resetStrokeState clears it for a new stroke.
 */
#include "drawing/Brush.h"

#include <QDebug>
#include <QtMath>

#include <algorithm>
#include <cstring>

namespace DrawingLib {

namespace {

// Atlas tile sequences handed out to the dots of a stroke; the render manager picks the row.
const qint16 kTileSequences[Brush::TileSequenceCount][Brush::MaxTileSequenceLength] = {
    {0, 2, 3, 2, 1, 0, 1, 0, 1, 3, 0, 2, 1, 3, 2, 0, 3, 0, 2, 1, 2, 3, 2, 0, 2, 3, 0, 1, 2, 1},
    {1, 2, 1, 0, 3, 2, 1, 2, 0, 2, 0, 2, 3, 0, 1, 3, 0, 3, 2, 1, 0, 1, 0, 1, 3, 0, 2, 1, 3, 2},
    {3, 2, 0, 3, 0, 2, 1, 2, 1, 2, 3, 2, 0, 2, 3, 0, 1, 2, 1, 0, 3, 2, 1, 2, 0, 2, 0, 3, 0, 1},
    {0, 2, 1, 2, 0, 2, 3, 2, 1, 0, 1, 3, 0, 2, 1, 3, 2, 0, 3, 0, 2, 1, 2, 1, 2, 3, 2, 0, 2, 3},
};

// The speed grid: the sheet as 14800 x 21000 steps of 0.01 mm.
constexpr double kGridX = 14800.0;
constexpr double kGridY = 21000.0;
// One device timestamp tick is 1/280 s.
constexpr double kTickSeconds = 1.0 / 280.0;

// Maps sheet coordinates from -1..1 to grid steps: x = 0 lands on 7400, y = 1 on 21000.
QVector2D toSpeedGrid(const Dot3D &dot)
{
    return QVector2D(float((dot.x + 1.0) * 0.5 * kGridX), float((dot.y + 1.0) * 0.5 * kGridY));
}

// Seconds between two device timestamps. A wrap is unwrapped with 65535, not 65536: drawings and
// widths were tuned with this rule (65530 -> 4 is 9 ticks).
double tickDelta(double previous, double current)
{
    if (previous > current)
        return (current + (65535.0 - previous)) * kTickSeconds;
    return (current - previous) * kTickSeconds;
}

} // namespace

// Null colour or width pointers leave the member defaults; each brush gets its own copy of the
// tile sequences.
Brush::Brush(BrushID kind_, const QColor *color_, const qreal *width_)
    : kind(kind_), currentDot(-1.0, 0, 0, 0, 0, 0, -1), previousDot(currentDot), savedDot(currentDot)
{
    if (color_)
        color = *color_;
    if (width_)
        width = *width_;
    std::memcpy(tileSequences, kTileSequences, sizeof(tileSequences));
}

Brush::~Brush() = default;

double Brush::getMinWidth() const { return minWidth; }
double Brush::getMaxWidth() const { return maxWidth; }
double Brush::getWidth() const { return width; }

double Brush::getSpacing() const
{
    // Spacing in millimetres is width times spacingRatio, for example 5 x 0.075 = 0.375 mm for the
    // first airbrush record, before conversion to sheet units.
    return BrushTools::mmToSheetUnits(width * spacingRatio);
}

void Brush::resetStrokeState()
{
    // -1 marks each value as not yet known; a previousWidth of -1 turns off the step limit in
    // computeWidth.
    strokeStart = true;
    currentDot = Dot3D(-1.0);
    previousDot = Dot3D(-1.0);
    savedDot = Dot3D(-1.0);
    speed = previousSpeed = savedSpeed = -1.0;
    dotWidth = previousWidth = savedWidth = -1.0;
}

void Brush::saveDotState()
{
    savedDot = currentDot;
    savedSpeed = speed;
    savedWidth = dotWidth;
}

void Brush::allocateVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out)
{
    allocVertices(dots, segmentStarts, out);
    // Right after resetStrokeState, the saved values restored here are its -1 marks.
    previousDot = savedDot;
    previousSpeed = savedSpeed;
    previousWidth = savedWidth;
}

// Releases the previous buffers on every call and allocates new ones, so out must not be null and
// earlier vertex pointers are invalid afterwards.
void Brush::allocVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out)
{
    const int count = dots.size();
    pendingSegments.clear();
    delete[] out->provisional;
    delete[] out->committed;
    out->provisional = nullptr;
    out->committed = nullptr;

    int committedDots = 0;
    const bool tapered = widthOptions.contains(3) || widthOptions.contains(4);
    // Without a taper option, every dot is committed at once and the segment starts are taken as
    // they are.
    if (!tapered) {
        committedDots = count;
        if (!segmentStarts.isEmpty())
            out->committedSegments = segmentStarts;
    } else if (!segmentStarts.isEmpty()) {
        // The open end stays provisional (at least taperEndDots dots) so the end taper can follow
        // the pen; the start taper is committed in one piece.
        const int last = segmentStarts.last();
        // Example with 80 taper dots at both ends and starts {0, 50, 120, 300} at the stroke's
        // start: last = 300 is at least 160, and the first start from 80 on is 120. Since 300 -
        // 120 = 180 leaves at least 80 dots open, 120 dots are committed.
        const int lead = strokeStart ? taperStartDots : taperEndDots;
        const bool enough = strokeStart ? last >= taperStartDots + taperEndDots : last > taperEndDots;
        if (enough) {
            int d = -1;
            for (int start : segmentStarts) {
                if (start >= lead) {
                    d = start;
                    break;
                }
            }
            if (d >= 0 && last - d >= taperEndDots)
                committedDots = std::min(d, count);
        }
        // One entry of 1 goes in for each segment start below committedDots, plus one more; starts
        // 0 and 50 below 120 give {1, 1, 1}.
        if (committedDots > 0) {
            for (int j = 0; j < committedDots; ++j) {
                for (int start : segmentStarts) {
                    if (start == j)
                        out->committedSegments.append(1);
                }
            }
            out->committedSegments.append(1);
        }
    }

    out->committedCount = int(verticesPerDot) * committedDots;
    out->provisionalCount = int(verticesPerDot) * (count - committedDots);
    // Buffers are made only for nonzero counts; an empty part keeps a null pointer.
    if (out->committedCount > 0)
        out->committed = new Vertex[out->committedCount];
    if (out->provisionalCount > 0)
        out->provisional = new Vertex[out->provisionalCount];
}

void Brush::updateStrokeStart(const QVector<Dot3D *> &, const QVector<int> &, ComputedVertices *out)
{
    // Once something has been committed, the start taper is over, and later calls keep
    // taperEndDots dots open instead.
    if (!out->committedSegments.isEmpty() && strokeStart)
        strokeStart = false;
}

// The speed at which the width reaches its minimum; with RateInsensitive's 99.9, a speed of 1
// gives a ratio of only 0.01.
double Brush::speedThreshold(RateSensitivity sensitivity)
{
    switch (sensitivity) {
    case RateLow: return 0.8;
    case RateMedium: return 0.5;
    case RateHigh: return 0.2;
    case RateInsensitive: return 99.9;
    }
    qWarning("Undefined velocity: %d", int(sensitivity));
    return 99.9;
}

void Brush::updateRawSpeed()
{
    const float d = planarDistance(toSpeedGrid(previousDot), toSpeedGrid(currentDot));
    const double dt = tickDelta(previousDot.timestamp, currentDot.timestamp);
    // Grid steps are 0.01 mm, so dividing by 1000 gives centimetres and the speed is in cm/s: 100
    // steps over one tick gives 0.1 x 280 = 28.
    speed = double(d) / 1000.0 / dt;
    if (speed < 0.0)
        speed = 0.0;
}

void Brush::updateSmoothedSpeed()
{
    const float d = planarDistance(toSpeedGrid(previousDot), toSpeedGrid(currentDot));
    const double dt = tickDelta(previousDot.timestamp, currentDot.timestamp);
    const double alpha = dt / 0.001;
    // The new sample, in metres per second, is weighted by dt / 1 ms. Over one tick (about 3.57
    // ms), 100 steps give a sample of 0.28, and starting from rest the speed becomes 3.57 x 0.28 =
    // 1.0.
    speed = previousSpeed * (1.0 - alpha) + alpha * (double(d) / 100000.0) / dt;
    if (speed < 0.0)
        speed = 0.0;
}

void Brush::updateRawSpeedIfTimeAdvanced()
{
    // Equal timestamps would make dt zero, so the previous speed is reused.
    if (previousDot.timestamp == currentDot.timestamp)
        speed = previousSpeed;
    else
        updateRawSpeed();
}

void Brush::updateSmoothedSpeedIfTimeAdvanced()
{
    if (previousDot.timestamp == currentDot.timestamp)
        speed = previousSpeed;
    else
        updateSmoothedSpeed();
}

void Brush::computeVelocityWidth(qreal w, bool smoothed)
{
    // An unknown sensitivity (a damaged file) is reported once per brush, not for every dot.
    const bool known = rateSensitivity >= RateInsensitive && rateSensitivity <= RateHigh;
    const double threshold = known || !unknownSensitivityReported ? speedThreshold(rateSensitivity) : 99.9;
    if (!known)
        unknownSensitivityReported = true;
    // With no previous dot there is nothing to measure against: the dot gets full width, and later
    // smoothing starts from rest.
    if (previousDot.isUnset()) {
        speed = 0.0;
        speedRatio = 0.0;
        speedWidth = w;
        previousSpeed = 0.0;
        return;
    }
    if (smoothed)
        updateSmoothedSpeedIfTimeAdvanced();
    else
        updateRawSpeedIfTimeAdvanced();
    // m is the narrowest speed width; with r = 0.25 the width is m + 0.75 x (w - m), and any r of
    // 1 or more gives m.
    const double r = speed / threshold;
    speedRatio = std::min(r, 1.0);
    const double m = speedMinFactor * w;
    speedWidth = m + (r < 1.0 ? 1.0 - r : 0.0) * (w - m);
    previousSpeed = speed;
}

void Brush::computeTaperWidth(qint32 count, qint32 index, qreal w, bool withSpeed)
{
    int ls = std::min(taperStartDots, count);
    int le = std::min(taperEndDots, count);
    double f = taperMinFactor;
    if (withSpeed) {
        // With speed, the taper follows the speed ratio: at ratio 0 both lengths become 0 and no
        // taper is drawn, and at ratio 1 the tip narrows to 0 over the full length.
        f = 1.0 - speedRatio;
        ls = int(ls * speedRatio);
        le = int(le * speedRatio);
    }
    const double tip = f * w;
    if (strokeStart && ls > 0 && index <= ls)
        startTaperWidth = tip + (double(index) / ls) * (w - tip);
    // With 200 dots, a taper of 80 and index 150 (at least 120), the width is tip + 49 / 80 x (w -
    // tip).
    if (le > 0 && index >= count - le)
        endTaperWidth = tip + (double(count - 1 - index) / le) * (w - tip);
}

void Brush::computeWidth(qint32 count, qint32 index, qreal w)
{
    // Without options, the width is used as it is, outside the step limit and without updating
    // previousWidth.
    if (widthOptions.isEmpty()) {
        dotWidth = w;
        return;
    }
    // Each part starts at w, so an option that does not apply to this dot has no effect on the
    // minimum below. Options run in list order, and option 4 reads the speedRatio left by a speed
    // option earlier in the list.
    speedWidth = startTaperWidth = endTaperWidth = w;
    for (qint16 code : qAsConst(widthOptions)) {
        switch (code) {
        case 1: computeVelocityWidth(w, false); break;
        case 2: computeVelocityWidth(w, true); break;
        case 3: computeTaperWidth(count, index, w, false); break;
        case 4: computeTaperWidth(count, index, w, true); break;
        default: qWarning("Undefined option: %d", int(code)); break;
        }
    }
    double result = std::min({speedWidth, startTaperWidth, endTaperWidth});
    // The change per dot is held to maxWidthStep in either direction, even when a taper or the
    // speed jumps.
    if (previousWidth != -1.0) {
        if (result - previousWidth > maxWidthStep)
            result = previousWidth + maxWidthStep;
        if (result - previousWidth < -maxWidthStep)
            result = previousWidth - maxWidthStep;
    }
    dotWidth = result;
    previousWidth = result;
}

QPair<int, int> Brush::tileCoordinates(qint16 tile) const
{
    // For the 2 x 2 atlas, tile 3 is column 1, row 1, and tile 2 is column 0, row 1.
    const int column = tile % atlasColumns;
    const int row = qFloor(double(tile) / atlasRows);
    return qMakePair(column, row);
}

void Brush::computeVertices(Vertex *out, qint32 index, VerticesConstruction construction, const QColor *dotColor,
                            qreal w)
{
    float uLo = 0.0f, uHi = 1.0f, vLo = 0.0f, vHi = 1.0f;
    if (construction == AtlasTile) {
        const QPair<int, int> tile = tileCoordinates(currentDot.texture);
        // r flips the row, so with two rows, row 0 takes v from 0.5 to 1.
        const int r = std::abs(tile.second - atlasRows + 1);
        // Columns divide by the row count and rows by the column count; the same for the 2 x 2 atlas.
        uLo = float(tile.first) / atlasRows;
        uHi = float(tile.first + 1) / atlasRows;
        vLo = float(r) / atlasColumns;
        vHi = float(r + 1) / atlasColumns;
    } else if (construction != WholeTexture && construction != OwnQuad) {
        qWarning("Undefined VerticesConstruction: %d", int(construction));
        return;
    }
    const QColor &c = dotColor ? *dotColor : color;
    const float r = float(c.redF()), g = float(c.greenF()), b = float(c.blueF()), a = float(c.alphaF());
    // w is a half width: the quad spans the dot's centre plus and minus h, scaled separately on
    // each axis.
    const double h = BrushTools::mmToSheetUnits(w);
    const double hx = h * quadScaleX;
    const double hy = h * quadScaleY;
    const float cx = float(currentDot.x);
    const float cy = float(currentDot.y);
    const float xHi = float(cx + hx), xLo = float(cx - hx), yHi = float(cy + hy), yLo = float(cy - hy);

    // Six vertices per dot form two triangles that share the diagonal from (xHi, yLo) to (xLo,
    // yHi).
    Vertex *v = out + index * verticesPerDot;
    v[0] = {xHi, yHi, 0.0f, 1.0f, r, g, b, a, uHi, vHi};
    v[1] = {xHi, yLo, 0.0f, 1.0f, r, g, b, a, uHi, vLo};
    v[2] = {xLo, yHi, 0.0f, 1.0f, r, g, b, a, uLo, vHi};
    v[3] = {xLo, yHi, 0.0f, 1.0f, r, g, b, a, uLo, vHi};
    v[4] = {xHi, yLo, 0.0f, 1.0f, r, g, b, a, uHi, vLo};
    v[5] = {xLo, yLo, 0.0f, 1.0f, r, g, b, a, uLo, vLo};
}

bool Brush::hasWidthOption(qint16 code) const
{
    return widthOptions.contains(code);
}

bool Brush::containsValue(const QVector<int> &list, int value)
{
    return list.contains(value);
}

void Brush::flushPendingSegments(ComputedVertices *out, int count, bool keep)
{
    // With keep, count is added to the pending list; otherwise the pending entries first move to
    // committedSegments.
    if (!keep) {
        out->committedSegments += pendingSegments;
        pendingSegments.clear();
    }
    pendingSegments.append(count);
}

void Brush::prepareDotVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                               VerticesConstruction construction, const DotSetup &setupDot,
                               const std::function<void()> &dotDone)
{
    allocateVertices(dots, segmentStarts, out);
    const int count = dots.size();
    // The first toCommit dots go into the committed buffer and the rest into the provisional one.
    int toCommit = out->committedCount / verticesPerDot;
    int c = 0;
    int p = 0;
    for (int i = 0; i < count; ++i) {
        currentDot = *dots[i];
        // The callback must set dotWidth, which computeVertices reads next; it runs after
        // currentDot is set, so it can read the dot.
        const QColor dotColor = setupDot(count, i);
        if (toCommit > 0) {
            computeVertices(out->committed, c, construction, &dotColor, dotWidth);
            if (toCommit == 1)
                saveDotState();
            ++c;
            --toCommit;
        } else {
            computeVertices(out->provisional, p, construction, &dotColor, dotWidth);
            ++p;
        }
        // Speed always compares consecutive dots, starting from the saved dot that
        // allocateVertices restored.
        previousDot = currentDot;
        if (dotDone)
            dotDone();
    }
    updateStrokeStart(dots, segmentStarts, out);
}

void Brush::prepareInkVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                               VerticesConstruction construction, const QColor &dotColor)
{
    // Half width, since computeVertices extends the quad by w on each side of the centre.
    const qreal halfWidth = width * 0.5;
    prepareDotVertices(dots, segmentStarts, out, construction, [&](qint32 count, qint32 index) {
        computeWidth(count, index, halfWidth);
        return dotColor;
    });
}

} // namespace DrawingLib
