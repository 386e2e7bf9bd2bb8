// Guards the curve helpers: the B-spline segment through the last samples, resampling at a fixed
// spacing across pieces, and the unwrap of the device's 16-bit timestamps in every blend.
#include "drawing/CurveHelpers.h"

#include "TestEnvironment.h"

#include <QtTest>

using namespace DrawingLib;

namespace {

// z, phi and theta are derived from x and y so every attribute differs between dots; for example,
// dot(0.1, 0.05) has z 1, phi 0.5 and theta 0.15.
Dot3D dot(double x, double y, double timestamp = 0, qint16 texture = 0)
{
    return Dot3D(x, y, x * 10, y * 10, x + y, timestamp, texture);
}

// The timestamp tolerance is scaled by 1e5 because timestamps run into the tens of thousands.
// Texture is not compared.
bool sameDot(const Dot3D &a, const Dot3D &b, double tolerance = 1e-12)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance
        && std::abs(a.phi - b.phi) <= tolerance && std::abs(a.theta - b.theta) <= tolerance
        && std::abs(a.timestamp - b.timestamp) <= tolerance * 1e5;
}

QVector<double> xsOf(const QVector<Dot3D *> &dots)
{
    QVector<double> values;
    for (const Dot3D *d : dots)
        values.append(d->x);
    return values;
}

} // namespace

class TestCurveHelpers : public QObject
{
    Q_OBJECT
private slots:
    void smoothSegmentShape();
    void smoothSegmentWithFewDots();
    void consecutiveSegmentsJoin();
    void controlPointTimestamps_data();
    void controlPointTimestamps();
    void bezierUnwrapsTimestamps();
    void resampleAtFixedSpacing();
    void resampleShortPiece();
    void resampleRefusesBadSpacing();
    void interpolateAcrossTheWrap();
    void blendOfExactly65536Stays();
    void helpersWithoutCallers();
};

// Arguments run newest first, with d0 having the latest timestamp. The open segment gives 5
// samples, starting at the join point of d3, d2 and d1, marked with texture -1. Closing adds 6
// more samples: sample 5 is the next join point, and the last sample is d0 itself.
void TestCurveHelpers::smoothSegmentShape()
{
    const Dot3D d3 = dot(0, 0, 10), d2 = dot(0.1, 0.05, 20), d1 = dot(0.2, 0.2, 30), d0 = dot(0.25, 0.4, 40);
    const QVector<Dot3D> open = smoothSegment(&d0, &d1, &d2, &d3, false);
    QCOMPARE(open.size(), 5);
    QVERIFY(sameDot(open.first(), bsplineJoinPoint(d3, d2, d1)));
    QCOMPARE(open.first().texture, qint16(-1));
    const QVector<Dot3D> closed = smoothSegment(&d0, &d1, &d2, &d3, true);
    QCOMPARE(closed.size(), 11);
    QVERIFY(sameDot(closed.last(), d0));
    QVERIFY(sameDot(closed.at(5), bsplineJoinPoint(d2, d1, d0)));
    // Without d3 the curve starts exactly on d2.
    const QVector<Dot3D> first = smoothSegment(&d0, &d1, &d2, nullptr, false);
    QVERIFY(sameDot(first.first(), d2));
}

// Outcomes by input: d1 alone gives 0; d0 alone gives 0 open and 1 closed; d0 and d1 give 0 open
// and 2 closed. The closed pair comes out oldest first, with x 0 then 1.
void TestCurveHelpers::smoothSegmentWithFewDots()
{
    const Dot3D d1 = dot(0, 0), d0 = dot(1, 0);
    QCOMPARE(smoothSegment(nullptr, &d1, nullptr, nullptr, true).size(), 0);
    QCOMPARE(smoothSegment(&d0, nullptr, nullptr, nullptr, false).size(), 0);
    QCOMPARE(smoothSegment(&d0, nullptr, nullptr, nullptr, true).size(), 1);
    QCOMPARE(smoothSegment(&d0, &d1, nullptr, nullptr, false).size(), 0);
    const QVector<Dot3D> two = smoothSegment(&d0, &d1, nullptr, nullptr, true);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.at(0).x, 0.0);
    QCOMPARE(two.at(1).x, 1.0);
}

// Segment b starts on the join point that open segment a stops short of, and that closed a reaches
// at sample 5. For five dots, closed smoothPolyline gives two open segments plus one closed: 5 + 5
// + 11 = 21. A single dot gives nothing.
void TestCurveHelpers::consecutiveSegmentsJoin()
{
    const QVector<Dot3D> dots = {dot(0, 0, 1), dot(0.1, 0.1, 2), dot(0.3, 0.1, 3), dot(0.4, 0.3, 4), dot(0.6, 0.3, 5)};
    const QVector<Dot3D> a = smoothSegment(&dots[3], &dots[2], &dots[1], &dots[0], false);
    const QVector<Dot3D> b = smoothSegment(&dots[4], &dots[3], &dots[2], &dots[1], false);
    // The end of one (not sampled) is the start of the next; the last sample of a lies short of it.
    const Dot3D join = bsplineJoinPoint(dots[1], dots[2], dots[3]);
    QVERIFY(sameDot(b.first(), join));
    QVERIFY(sameDot(smoothSegment(&dots[3], &dots[2], &dots[1], &dots[0], true).at(5), join));
    QVERIFY(a.last().toVector2D().distanceToPoint(join.toVector2D()) > 0.0f);
    QCOMPARE(smoothPolyline(dots, true).size(), 5 + 5 + 11);
    QCOMPARE(smoothPolyline({dots[0]}, true).size(), 0);
}

// Blends weigh the later dot by 1/3 and the earlier by 2/3. Plain row: 30 / 3 + 0 = 10. Wrapped
// row: 65540 / 3 + 65530 * 2 / 3 is about 65533.33 and stays. The two-thirds blend is about
// 65536.67, which is above 65536, so it wraps to about 0.67.
void TestCurveHelpers::controlPointTimestamps_data()
{
    QTest::addColumn<double>("later");
    QTest::addColumn<double>("earlier");
    QTest::addColumn<double>("oneThird");
    QTest::addColumn<double>("twoThirds");
    QTest::newRow("plain") << 30.0 << 0.0 << 10.0 << 20.0;
    // The later dot wrapped: 4 counts as 65540.
    QTest::newRow("wrapped") << 4.0 << 65530.0 << (65540.0 / 3 + 65530.0 * 2 / 3)
                             << (65540.0 * 2 / 3 + 65530.0 / 3 - 65536.0);
}

void TestCurveHelpers::controlPointTimestamps()
{
    QFETCH(double, later);
    QFETCH(double, earlier);
    const Dot3D a = dot(0, 0, later), b = dot(3, 0, earlier);
    QFETCH(double, oneThird);
    QFETCH(double, twoThirds);
    QVERIFY(std::abs(oneThirdPoint(a, b).timestamp - oneThird) < 1e-6);
    QVERIFY(std::abs(twoThirdsPoint(a, b).timestamp - twoThirds) < 1e-6);
    QCOMPARE(oneThirdPoint(a, b).x, 2.0);
    // The x of 2.0 lies a third of the way from b (x 3) back to a (x 0).
    QCOMPARE(bsplineJoinPoint(a, b, a).timestamp, earlier); // the middle dot's, not blended
}

// Timestamps cross the wrap: 65530, 65534, then 2 and 6. Values of 65000 and up are shifted down
// by 65536, so the samples must rise from -6. previous starts at -7, just below that.
void TestCurveHelpers::bezierUnwrapsTimestamps()
{
    const Dot3D p3 = dot(0, 0, 65530), p2 = dot(1, 0, 65534), p1 = dot(2, 0, 2), p0 = dot(3, 0, 6);
    const QVector<Dot3D> samples = sampleBezier(p0, p1, p2, p3, 5);
    QCOMPARE(samples.size(), 5);
    QVERIFY(sameDot(samples.first(), p3));
    double previous = 65530 - 65536 - 1;
    for (const Dot3D &s : samples) {
        QVERIFY(s.timestamp <= 65536.0);
        double t = s.timestamp >= 65000 ? s.timestamp - 65536 : s.timestamp;
        QVERIFY2(t > previous, qPrintable(QString::number(s.timestamp)));
        previous = t;
        QCOMPARE(s.texture, qint16(-1));
    }
}

// A piece of length 1 at spacing 0.25 gives 0, 0.25, 0.5 and 0.75, with b itself left out. The
// timestamp goes by index: 3 / 4 of the way from 0 to 100 is 75. The caller owns the returned
// dots.
void TestCurveHelpers::resampleAtFixedSpacing()
{
    const Dot3D a = dot(0, 0, 0, 7), b = dot(1, 0, 100), c = dot(2, 0, 200);
    QVector<Dot3D *> first = resampleSegment(&a, &b, nullptr, 0.25);
    QCOMPARE(xsOf(first), QVector<double>({0, 0.25, 0.5, 0.75}));
    QCOMPARE(first.last()->texture, qint16(7)); // copies of a
    QCOMPARE(first.last()->timestamp, 75.0);   // by index: 3 / 4 of the way
    // Continuing from 0.75 puts the next dot at exactly 1.0, one spacing later.
    QVector<Dot3D *> second = resampleSegment(&b, &c, first.last(), 0.25);
    QCOMPARE(second.first()->x, 1.0);
    QCOMPARE(xsOf(second), QVector<double>({1.0, 1.25, 1.5, 1.75}));
    qDeleteAll(first);
    qDeleteAll(second);
    // A bend: the first dot lands at exactly spacing from last, on the new piece.
    const Dot3D corner = dot(1, 0), up = dot(1, 1);
    const Dot3D last = dot(0.9, 0);
    // From last at (0.9, 0), the first point on the upward piece at distance 0.25 has x 1 and y of
    // sqrt(0.0625 - 0.01), about 0.229.
    QVector<Dot3D *> bent = resampleSegment(&corner, &up, &last, 0.25);
    QVERIFY(!bent.isEmpty());
    QVERIFY(std::abs(bent.first()->toVector2D().distanceToPoint(last.toVector2D()) - 0.25f) < 1e-6f);
    QCOMPARE(bent.first()->x, 1.0);
    qDeleteAll(bent);
}

// A piece of 0.1, shorter than the 0.25 spacing, yields only the copy of a. With last at -1, a
// circle of 0.25 around it never reaches the piece from 0 to 0.1.
void TestCurveHelpers::resampleShortPiece()
{
    const Dot3D a = dot(0, 0), b = dot(0.1, 0);
    QVector<Dot3D *> only = resampleSegment(&a, &b, nullptr, 0.25);
    QCOMPARE(only.size(), 1);
    QCOMPARE(only.first()->x, 0.0);
    qDeleteAll(only);
    // Continuing: last is too far behind a, nothing fits.
    const Dot3D far = dot(-1, 0);
    QCOMPARE(resampleSegment(&a, &b, &far, 0.25).size(), 0);
}

// Zero, negative and NaN spacing each return just the copy of a. A tiny spacing warns, and the
// count stays at or below 100001.
void TestCurveHelpers::resampleRefusesBadSpacing()
{
    const Dot3D a = dot(0, 0), b = dot(1, 0);
    for (double spacing : {0.0, -0.1, qQNaN()}) {
        QVector<Dot3D *> dots = resampleSegment(&a, &b, nullptr, spacing);
        QCOMPARE(dots.size(), 1); // the copy of a, and no endless walk
        qDeleteAll(dots);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[resampleSegment\\] Spacing .* too small"));
    QVector<Dot3D *> dots = resampleSegment(&a, &b, nullptr, 1e-9);
    QVERIFY(dots.size() <= 100001);
    qDeleteAll(dots);
}

// b's timestamp 20 counts as 65556, so each of the four steps adds (65556 - 65500) / 4 = 14. The
// last blend, 65542, wraps to 6. z at index 3 is 3 / 4 of b's 4, which is 3, and theta at index 2
// is half of 12, which is 6.
void TestCurveHelpers::interpolateAcrossTheWrap()
{
    const Dot3D a(0, 0, 0, 0, 0, 65500, 0), b(1, 0, 4, 8, 12, 20, 0);
    QVector<Dot3D> store(4, Dot3D(0.0));
    QVector<Dot3D *> run;
    for (Dot3D &d : store)
        run.append(&d);
    interpolateDotAttributes(run, a, b);
    QCOMPARE(store[0].timestamp, 65500.0);
    QCOMPARE(store[1].timestamp, 65514.0);
    QCOMPARE(store[2].timestamp, 65528.0);
    QCOMPARE(store[3].timestamp, 6.0);
    QCOMPARE(store[3].z, 3.0); // (n - 1) / n, never b's value
    QCOMPARE(store[2].theta, 6.0);
    QCOMPARE(store[1].x, 0.0); // positions untouched
}

// The blend 65530 + 12 / 2 lands on exactly 65536 and is kept there, so wrapping applies only
// above 65536.
void TestCurveHelpers::blendOfExactly65536Stays()
{
    const Dot3D a(0, 0, 0, 0, 0, 65530, 0), b(1, 0, 0, 0, 0, 6, 0);
    QVector<Dot3D> store(2, Dot3D(0.0));
    QVector<Dot3D *> run = {&store[0], &store[1]};
    interpolateDotAttributes(run, a, b);
    QCOMPARE(store[1].timestamp, 65536.0);
}

// linearInterpolate applies one factor per axis: 2 * 0.5 = 1 and 4 * 0.25 = 1. cosineInterpolate
// reaches the midpoint x at factor 0.5 and b's full y at factor 1.0. straightResample with 4
// yields only 0.25 and 0.5, and with 2 it yields none.
void TestCurveHelpers::helpersWithoutCallers()
{
    QCOMPARE(linearInterpolate(QVector2D(0, 0), QVector2D(2, 4), 0.5f, 0.25f), QVector2D(1, 1));
    QCOMPARE(cosineInterpolate(QVector2D(0, 0), QVector2D(2, 4), 0.5f, 1.0f), QVector2D(1, 4));
    QVector<Dot3D *> straight = straightResample(dot(0, 0), dot(1, 0), 4);
    QCOMPARE(xsOf(straight), QVector<double>({0.25, 0.5}));
    QCOMPARE(straight.first()->texture, qint16(-1));
    qDeleteAll(straight);
    QCOMPARE(straightResample(dot(0, 0), dot(1, 0), 2).size(), 0);
}

LUMETRA_TEST_GUILESS_MAIN(TestCurveHelpers)
#include "tst_curvehelpers.moc"
