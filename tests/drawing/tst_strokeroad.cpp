// Guards the stroke road on its own (no renderer): a finished stroke's vertices reach the sample
// where the pen lifted, whatever the smoothing and whichever dot algorithm the brush takes, and
// the road is ready for the next stroke afterwards; its dots lie as far apart on paper whichever
// way the stroke runs across the sheet, which is longer than wide.
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Felt.h"
#include "drawing/StrokeRoad.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace DrawingLib;

namespace {

// Centre of the quad of dot index in an array of 6 vertices per dot.
QPointF quadCentre(const Vertex *vertices, int index)
{
    double x = 0, y = 0;
    for (int k = 0; k < 6; ++k) {
        x += vertices[index * 6 + k].x;
        y += vertices[index * 6 + k].y;
    }
    return QPointF(x / 6, y / 6);
}

// Every quad centre of a road's vertices, committed then provisional.
QVector<QPointF> centres(const ComputedVertices &v)
{
    QVector<QPointF> all;
    for (int i = 0; i < v.committedCount / 6; ++i)
        all << quadCentre(v.committed, i);
    for (int i = 0; i < v.provisionalCount / 6; ++i)
        all << quadCentre(v.provisional, i);
    return all;
}

} // namespace

class TestStrokeRoad : public QObject
{
    Q_OBJECT

private slots:
    void finishedStrokeReachesTheLift_data();
    void finishedStrokeReachesTheLift();
    void dotsAreEvenlySpacedOnPaper_data();
    void dotsAreEvenlySpacedOnPaper();
};

void TestStrokeRoad::finishedStrokeReachesTheLift_data()
{
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<int>("window");
    for (int window : {1, 3, 5}) {
        QTest::addRow("direct, window %d", window) << false << window;
        QTest::addRow("preview, window %d", window) << true << window;
    }
}

void TestStrokeRoad::finishedStrokeReachesTheLift()
{
    QFETCH(bool, tapered);
    QFETCH(int, window);
    // The ballpoint pen tapers (the preview algorithm), the felt without sensitivity does not.
    const RateSensitivity insensitive = RateInsensitive;
    std::unique_ptr<Brush> brush(tapered ? static_cast<Brush *>(new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr))
                                         : new Felt_v1(nullptr, nullptr, &insensitive));
    StrokeRoad road;

    // Ten samples 0.1 apart along x, then the lift at the last one.
    const int samples = 10;
    QVector<QPointF> drawn;
    for (int round = 0; round < 2; ++round) {
        drawn.clear();
        road.begin(Dot3D(-0.5, 0, 0, 0, 0, 0, 0), brush.get(), window, 1.0);
        for (int i = 1; i < samples; ++i) {
            road.addFiltered(Dot3D(-0.5 + 0.1 * i, 0, 0, 0, 0, 4.0 * i, qint16(i % 4)));
            ComputedVertices v = road.vertices(brush.get(), false, 1.0, false);
            for (int d = 0; d < v.committedCount / 6; ++d)
                drawn << quadCentre(v.committed, d);
            v.release();
        }
        for (const Dot3D &mean : road.flushFilter())
            road.addUnfiltered(mean);
        const Dot3D lift(-0.5 + 0.1 * (samples - 1), 0, 0, 0, 0, 4.0 * (samples - 1), 1);
        road.endAt(lift);
        ComputedVertices v = road.vertices(brush.get(), true, 1.0, false);
        drawn += centres(v);
        v.release();

        QVERIFY(!drawn.isEmpty());
        // The last dot lies on the lift, within one dot spacing; no stretch of the line is missing.
        const double spacing = brush->getSpacing();
        QVERIFY2(std::abs(drawn.last().x() - lift.x) <= spacing + 1e-6,
                 qPrintable(QString("round %1: ends at %2, lift at %3").arg(round).arg(drawn.last().x()).arg(lift.x)));
        std::sort(drawn.begin(), drawn.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        for (int i = 1; i < drawn.size(); ++i)
            QVERIFY2(drawn.at(i).x() - drawn.at(i - 1).x() <= 2 * spacing,
                     qPrintable(QString("round %1: gap after x = %2").arg(round).arg(drawn.at(i - 1).x())));
        QVERIFY2(drawn.first().x() <= -0.5 + 2 * spacing, qPrintable(QString("starts at %1").arg(drawn.first().x())));
    }
}

void TestStrokeRoad::dotsAreEvenlySpacedOnPaper_data()
{
    QTest::addColumn<QPointF>("direction");
    QTest::newRow("across") << QPointF(1, 0);
    QTest::newRow("along") << QPointF(0, 1);
    QTest::newRow("diagonal") << QPointF(M_SQRT1_2, M_SQRT1_2);
}

void TestStrokeRoad::dotsAreEvenlySpacedOnPaper()
{
    QFETCH(QPointF, direction);
    // Sheet coordinates run from -1 to 1 both ways on a sheet 148 mm wide and 210 mm tall.
    const double ratio = 148.0 / 210.0;
    Airbrush_v2 brush(nullptr, nullptr);
    StrokeRoad road;
    const QPointF start(-0.4, -0.4);
    road.begin(Dot3D(start.x(), start.y(), 0, 0, 0, 0, 0), &brush, 1, ratio);
    for (int i = 1; i <= 20; ++i) {
        const QPointF p = start + direction * (0.04 * i);
        road.addFiltered(Dot3D(p.x(), p.y(), 0, 0, 0, 0, 0));
    }
    road.endAt(Dot3D(start.x() + direction.x() * 0.8, start.y() + direction.y() * 0.8, 0, 0, 0, 0, 0));
    ComputedVertices v = road.vertices(&brush, true, ratio, false);
    const QVector<QPointF> dots = centres(v);
    v.release();
    QVERIFY(dots.size() > 10);

    // Distances on paper in sheet units of x: a unit of y is 1 / ratio of them.
    QVector<double> gaps;
    for (int i = 1; i < dots.size(); ++i) {
        const QPointF d = dots.at(i) - dots.at(i - 1);
        gaps << std::hypot(d.x(), d.y() / ratio);
    }
    std::sort(gaps.begin(), gaps.end());
    const double spacing = brush.getSpacing();
    QVERIFY2(std::abs(gaps.at(gaps.size() / 2) - spacing) <= 0.02 * spacing,
             qPrintable(QString("dots %1 apart on paper, spacing %2").arg(gaps.at(gaps.size() / 2)).arg(spacing)));
    QVERIFY2(gaps.last() <= 1.02 * spacing, qPrintable(QString("a gap of %1").arg(gaps.last())));
}

LUMETRA_TEST_GUILESS_MAIN(TestStrokeRoad)
#include "tst_strokeroad.moc"
