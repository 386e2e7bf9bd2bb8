/*
 * Turns pen samples into a smooth, evenly spaced trail. Four consecutive samples are taken as
 * uniform cubic B-spline controls and converted into a Bezier piece, which is sampled at fixed
 * parameter steps. resampleSegmentInto then places dots along each straight piece between two
 * samples, at a fixed distance from the last dot placed, so the spacing carries over from piece to
 * piece. Non-positional attributes are blended by dot index.
 */
#include "drawing/CurveHelpers.h"

#include <QDebug>
#include <QtMath>

#include <cmath>

namespace DrawingLib {

namespace {

constexpr double kWrap = 65536.0;
constexpr double kOneThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kOneSixth = 1.0 / 6.0;
// A piece never yields more dots than this: a tiny spacing (a width near 0 read from a file) would
// otherwise fill memory, and below float resolution the walk along the piece would never advance.
constexpr int kMaxDotsPerPiece = 100000;

double rewrap(double timestamp)
{
    return timestamp > kWrap ? timestamp - kWrap : timestamp;
}

// Example with oneThirdPoint, earlier 65530 and later 4: later is raised to 65540, and the blend
// gives 65540/3 + 65530*2/3 = 65533.33, which stays. With twoThirdsPoint the blend gives 65536.67,
// which is brought back to 0.67.
Dot3D thirdsBlend(const Dot3D &later, const Dot3D &earlier, double laterWeight, double earlierWeight)
{
    Dot3D a = later;
    if (earlier.timestamp > a.timestamp)
        a.timestamp += kWrap;
    Dot3D r = a * laterWeight + earlier * earlierWeight;
    r.timestamp = rewrap(r.timestamp);
    return r;
}

} // namespace

Dot3D oneThirdPoint(const Dot3D &a, const Dot3D &b)
{
    return thirdsBlend(a, b, kOneThird, kTwoThirds);
}

Dot3D twoThirdsPoint(const Dot3D &a, const Dot3D &b)
{
    return thirdsBlend(a, b, kTwoThirds, kOneThird);
}

Dot3D bsplineJoinPoint(const Dot3D &a, const Dot3D &b, const Dot3D &c)
{
    // Uniform B-spline join point (a + 4b + c) / 6. The timestamp is b's own rather than a blend,
    // so no unwrapping is needed.
    Dot3D r = (a * kOneSixth + b * kTwoThirds) + c * kOneSixth;
    r.timestamp = b.timestamp;
    return r;
}

QVector<Dot3D> sampleBezier(Dot3D p0, Dot3D p1, Dot3D p2, Dot3D p3, int steps)
{
    // Unwraps in time order from p3 (oldest) to p0 (newest). Each raise feeds into the next
    // comparison, so a wrap between any two control points lifts every later one.
    if (p3.timestamp > p2.timestamp)
        p2.timestamp += kWrap;
    if (p2.timestamp > p1.timestamp)
        p1.timestamp += kWrap;
    if (p1.timestamp > p0.timestamp)
        p0.timestamp += kWrap;
    QVector<Dot3D> samples;
    if (steps <= 0)
        return samples;
    samples.reserve(steps);
    const double step = 1.0 / steps;
    // u runs 0, 1/steps, ..., (steps-1)/steps; with 5 steps that is 0 to 0.8. The first sample is
    // exactly p3 and p0 is never reached, so the next piece, which starts at that same join point,
    // does not repeat it.
    for (int i = 0; i < steps; ++i) {
        const double u = i * step;
        const double v = 1.0 - u;
        Dot3D s = ((p0 * u * u * u + p1 * 3.0 * v * u * u) + p2 * 3.0 * v * v * u) + p3 * v * v * v;
        s.timestamp = rewrap(s.timestamp);
        samples.append(s);
    }
    return samples;
}

QVector<Dot3D> smoothSegment(const Dot3D *d0, const Dot3D *d1, const Dot3D *d2, const Dot3D *d3, bool last)
{
    QVector<Dot3D> curve;
    if (!d0)
        return curve;
    if (!d1) {
        if (last)
            curve.append(*d0);
        return curve;
    }
    if (!d2) {
        if (last) {
            curve.append(*d1);
            curve.append(*d0);
        }
        return curve;
    }
    // Without d3 the curve starts at d2 itself. end is the join point that the next segment uses
    // as its start.
    const Dot3D start = d3 ? bsplineJoinPoint(*d3, *d2, *d1) : *d2;
    const Dot3D end = bsplineJoinPoint(*d2, *d1, *d0);
    curve = sampleBezier(end, twoThirdsPoint(*d1, *d2), oneThirdPoint(*d1, *d2), start, 5);
    if (last) {
        // The closing piece runs from end towards d0. d0 is appended afterwards because
        // sampleBezier never yields its p0.
        curve += sampleBezier(*d0, twoThirdsPoint(*d0, *d1), oneThirdPoint(*d0, *d1), end, 5);
        curve.append(*d0);
    }
    return curve;
}

void interpolateDotAttributes(Dot3D *const *run, int count, const Dot3D &a, const Dot3D &b)
{
    double bTimestamp = b.timestamp;
    if (a.timestamp > bTimestamp)
        bTimestamp += kWrap;
    for (int i = 0; i < count; ++i) {
        // f runs 0, 1/count, ..., (count-1)/count, so the run starts at a's values and never
        // reaches b's. With count 4, f is 0, 0.25, 0.5 and 0.75.
        const double f = double(i) / count;
        Dot3D *dot = run[i];
        dot->z = a.z + f * (b.z - a.z);
        dot->phi = a.phi + f * (b.phi - a.phi);
        dot->theta = a.theta + f * (b.theta - a.theta);
        dot->timestamp = rewrap(a.timestamp + f * (bTimestamp - a.timestamp));
    }
}

void interpolateDotAttributes(QVector<Dot3D *> &run, const Dot3D &a, const Dot3D &b)
{
    interpolateDotAttributes(run.data(), run.size(), a, b);
}

int resampleSegmentInto(const Dot3D *a, const Dot3D *b, const Dot3D *last, double spacing, QVector<Dot3D *> &out)
{
    const int first = out.size();
    // When a stroke starts, a itself is the first dot and the distance is measured from it.
    if (!last) {
        out.append(new Dot3D(*a));
        last = a;
    }
    const float s = float(spacing);
    const QVector2D l = last->toVector2D();
    const QVector2D pa = a->toVector2D();
    const QVector2D pb = b->toVector2D();
    const QVector2D dir = unitDirection(pb - pa);

    auto place = [&](const QVector2D &p) {
        Dot3D *dot = new Dot3D(*a);
        dot->setPosition(p);
        out.append(dot);
    };

    // Ties go to placing a dot. Anything but a positive spacing places nothing more.
    if (s > 0.0f && !(planarDistance(l, pb) < s) && !(planarDistance(l, pa) > s)) {
        // The new dot lies where the circle of radius spacing around last crosses the line a-b on
        // b's side. t is last's projection along the piece, foot is its closest point on the line,
        // and d is the squared half chord; a negative d means the circle misses the line and no
        // dot is placed.
        const float t = QVector2D::dotProduct(dir, l - pa);
        const QVector2D foot = pa + t * dir;
        const QVector2D offset = foot - l;
        const float d = s * s - (offset.x() * offset.x() + offset.y() * offset.y());
        if (d >= 0.0f) {
            QVector2D p = foot + std::sqrt(d) * dir;
            place(p);
            int placed = 1;
            // Later dots step by spacing along the piece until at most one spacing is left before
            // b. The next piece then continues from the last of them.
            while (planarDistance(p, pb) > s) {
                if (++placed > kMaxDotsPerPiece) {
                    qWarning("[resampleSegment] Spacing %g too small for the piece: dots cut at %d", spacing,
                             kMaxDotsPerPiece);
                    break;
                }
                p += s * dir;
                place(p);
            }
        }
    }
    const int added = out.size() - first;
    // The attributes of every dot added here, including a leading copy of a, are blended by index
    // from a to b, not by position.
    if (added > 0)
        interpolateDotAttributes(out.data() + first, added, *a, *b);
    return added;
}

QVector<Dot3D *> resampleSegment(const Dot3D *a, const Dot3D *b, const Dot3D *last, double spacing)
{
    QVector<Dot3D *> dots;
    resampleSegmentInto(a, b, last, spacing, dots);
    return dots;
}

QVector<Dot3D> smoothPolyline(const QVector<Dot3D> &dots, bool last)
{
    QVector<Dot3D> curve;
    const int n = dots.size();
    // Each sample after the first makes one segment together with up to three samples before it. A
    // one-sample list yields nothing, and last applies only to the final segment.
    for (int i = 1; i < n; ++i) {
        const Dot3D *d2 = i >= 2 ? &dots[i - 2] : nullptr;
        const Dot3D *d3 = i >= 3 ? &dots[i - 3] : nullptr;
        curve += smoothSegment(&dots[i], &dots[i - 1], d2, d3, last && i == n - 1);
    }
    return curve;
}

QVector2D linearInterpolate(const QVector2D &p0, const QVector2D &p1, float tx, float ty)
{
    return QVector2D((1.0f - tx) * p0.x() + tx * p1.x(), (1.0f - ty) * p0.y() + ty * p1.y());
}

QVector2D cosineInterpolate(const QVector2D &p0, const QVector2D &p1, float tx, float ty)
{
    // Eases each factor: 0.25 becomes (1 - cos(pi/4)) / 2 = 0.146, while 0.5 stays 0.5.
    const float cx = float((1.0 - std::cos(M_PI * tx)) * 0.5);
    const float cy = float((1.0 - std::cos(M_PI * ty)) * 0.5);
    return linearInterpolate(p0, p1, cx, cy);
}

QVector<Dot3D *> straightResample(const Dot3D &a, const Dot3D &b, int count)
{
    QVector<Dot3D *> dots;
    // Places dots at i / count for i = 1 to count - 2; count 5 gives three dots at 0.2, 0.4 and
    // 0.6 of the way, and a count below 3 gives none. Only x and y are set; the other doubles are
    // 0 and texture is -1.
    for (int i = 1; i <= count - 2; ++i) {
        const float f = float(i) / float(count);
        Dot3D *dot = new Dot3D(0, 0, 0, 0, 0, 0, -1);
        dot->x = (1.0f - f) * a.x + f * b.x;
        dot->y = (1.0f - f) * a.y + f * b.y;
        dots.append(dot);
    }
    return dots;
}

} // namespace DrawingLib
