// Guards the dot algorithms (direct and preview) and the whole road of a stroke: raw samples through
// the smoothing filter and a dot algorithm into a brush's quads, with dots evenly spaced along the pen.
#include "drawing/Chalk.h"
#include "drawing/DotAlgorithm.h"
#include "drawing/Pencil.h"
#include "drawing/SmoothingFilter.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace DrawingLib;

namespace {

// Every sample has z 0, phi 10 and theta 20, so tests vary only the position, timestamp and
// texture.
Dot3D sampleAt(double x, double y, double timestamp = 0, qint16 texture = 0)
{
    return Dot3D(x, y, 0, 10, 20, timestamp, texture);
}

// Holds one entry per dot drawn, in order: committed quads after each draw, and at the end the
// provisional ones too.
struct RoadResult {
    QVector<QVector2D> dots;     // every dot drawn for good, in order
    int vertices = 0;            // vertices drawn for good
    QVector<QVector2D> centres;  // centres of the quads drawn for good
};

// A dot's quad is six vertices. The midpoint of the first and the last is what strokeRoad expects
// to fall on the dot.
QVector2D quadCentre(const Vertex *quad)
{
    return QVector2D((quad[0].x + quad[5].x) * 0.5f, (quad[0].y + quad[5].y) * 0.5f);
}

// The render manager's road for one stroke: filter, dot algorithm, tiles, brush, release.
RoadResult drawStroke(const QVector<Dot3D> &raw, int window, Brush &brush, DotAlgorithm &algorithm)
{
    RoadResult result;
    SmoothingFilter filter;
    filter.setWindowSize(window);
    brush.resetStrokeState();
    // The first sample is only added. Each later sample is added through the filter and then
    // drawn.
    algorithm.addDot(filter.movingFilter(new Dot3D(raw.first())), false);

    auto draw = [&](bool final) {
        QVector<int> starts;
        QVector<int> textures;
        const double spacing = brush.getSpacing();
        // While the stroke is open, process hands out what is ready. The final draw calls
        // computeDots with an empty list, so it works on the samples already held by the
        // algorithm.
        QVector<Dot3D *> dots = final ? DotAlgorithm::computeDots(&algorithm, {}, spacing, &starts, &textures)
                                      : algorithm.process(spacing, &starts, &textures);
        int row = 0;
        int counter = 0;
        // At each index that opens a segment, that segment's texture, clamped to rows 0 to 3,
        // picks a tile row and restarts the counter, so the segment's dots cycle through that row.
        // A texture of 5 would use row 3. The textures list can be longer than the starts list, as
        // oneDotStroke shows, hence the size check.
        for (int i = 0; i < dots.size(); ++i) {
            const int j = starts.indexOf(i);
            if (j >= 0 && j < textures.size()) {
                row = qBound(0, textures[j], 3);
                counter = 0;
            }
            dots[i]->texture = brush.tileSequences[row][counter++ % brush.tileSequenceLength];
        }
        ComputedVertices out;
        // Vertices come six per dot. Committed ones are final, while provisional ones can still
        // change on a later draw.
        brush.prepareVertices(dots, starts, &out, false);
        for (int k = 0; k < out.committedCount; k += 6) {
            result.centres.append(quadCentre(out.committed + k));
            // Committed quads come first and in dot order, so quad k/6 belongs to dot k/6.
            result.dots.append(dots[k / 6]->toVector2D());
        }
        result.vertices += out.committedCount;
        if (final) {
            for (int k = 0; k < out.provisionalCount; k += 6) {
                result.centres.append(quadCentre(out.provisional + k));
                // Provisional quads follow the committed ones, so their dot index is offset by the
                // number of committed dots.
                result.dots.append(dots[out.committedCount / 6 + k / 6]->toVector2D());
            }
            result.vertices += out.provisionalCount;
        } else {
            // Releasing the segments whose quads were committed stops the next process call from
            // handing out their dots again.
            algorithm.cleanup(out.committedSegments.size());
        }
        // The vertex buffers are released here. The dots belong to this caller and are deleted
        // after each draw.
        out.release();
        qDeleteAll(dots);
    };

    for (int i = 1; i < raw.size(); ++i) {
        algorithm.addDot(filter.movingFilter(new Dot3D(raw.at(i))), false);
        draw(false);
    }
    filter.flushMovingFilter(); // discarded: the stroke ends at the last mean drawn while the pen was down
    draw(true);
    return result;
}

QVector<Dot3D> quarterCircle(int count)
{
    QVector<Dot3D> raw;
    for (int i = 0; i < count; ++i) {
        // The angle runs from 0 to π/2 in count − 1 steps on a circle of radius 0.5. Timestamps
        // start at 65500 and rise by 3, wrapping at 65536, so sample 12 gives 65536 → 0. Textures
        // cycle through 0 to 3.
        const double a = M_PI_2 * i / (count - 1);
        raw.append(sampleAt(0.5 * std::cos(a), 0.5 * std::sin(a), std::fmod(65500.0 + 3 * i, 65536.0), qint16(i % 4)));
    }
    return raw;
}

} // namespace

class TestDotAlgorithms : public QObject
{
    Q_OBJECT
private slots:
    void oneDotStroke();
    void twoDotStroke();
    void wholeStrokeEndsOnItsLastDot();
    void directHandsEachSegmentOutOnce();
    void previewRepeatsUntilCleanup();
    void previewCleanupReleasesSegments();
    void strokeRoad_data();
    void strokeRoad();
};

void TestDotAlgorithms::oneDotStroke()
{
    // With one sample, the direct kind gives that sample as its dot, one start at 0 and the
    // texture 3 listed twice. The preview kind gives the same dot with one texture and no start.
    DirectDotAlgorithm direct;
    direct.addDot(sampleAt(0.1, 0.2, 0, 3), false);
    QVector<int> starts, textures;
    QVector<Dot3D *> dots = DotAlgorithm::computeDots(&direct, {}, 0.01, &starts, &textures);
    QCOMPARE(dots.size(), 1);
    QCOMPARE(dots.first()->x, 0.1);
    QCOMPARE(textures, QVector<int>({3, 3}));
    QCOMPARE(starts, QVector<int>({0}));
    qDeleteAll(dots);

    PreviewDotAlgorithm preview;
    preview.addDot(sampleAt(0.1, 0.2, 0, 3), false);
    starts.clear();
    textures.clear();
    dots = DotAlgorithm::computeDots(&preview, {}, 0.01, &starts, &textures);
    QCOMPARE(dots.size(), 1);
    QCOMPARE(textures, QVector<int>({3}));
    QVERIFY(starts.isEmpty());
    qDeleteAll(dots);
}

void TestDotAlgorithms::twoDotStroke()
{
    // Fed one by one: the only segment has no curve while the stroke is open.
    for (bool usePreview : {false, true}) {
        // Both kinds are run through the same steps by way of the base pointer.
        std::unique_ptr<DotAlgorithm> algorithm(usePreview ? static_cast<DotAlgorithm *>(new PreviewDotAlgorithm)
                                                           : new DirectDotAlgorithm);
        algorithm->addDot(sampleAt(0, 0), false);
        algorithm->addDot(sampleAt(0.1, 0), false);
        QCOMPARE(DotAlgorithm::computeDots(algorithm.get(), {}, 0.01, nullptr, nullptr).size(), 0);
        QCOMPARE(algorithm->segmentCount(), 0);
    }
    // Given as a whole stroke: the direct kind never hands out the first segment, the preview does.
    DirectDotAlgorithm direct;
    QCOMPARE(DotAlgorithm::computeDots(&direct, {sampleAt(0, 0), sampleAt(0.1, 0)}, 0.01, nullptr, nullptr).size(), 0);
    PreviewDotAlgorithm preview;
    // The stroke is 0.1 long, and with spacing 0.025 that makes four intervals. The dots land at
    // 0, 0.025, 0.05 and 0.075, and the end point itself is not one of them.
    QVector<Dot3D *> dots = DotAlgorithm::computeDots(&preview, {sampleAt(0, 0), sampleAt(0.1, 0)}, 0.025, nullptr, nullptr);
    QCOMPARE(dots.size(), 4); // 0, 0.025, 0.05, 0.075: the next would sit at spacing from the end
    QVERIFY(std::abs(dots.last()->x - 0.075) < 1e-6);
    qDeleteAll(dots);
}

void TestDotAlgorithms::wholeStrokeEndsOnItsLastDot()
{
    PreviewDotAlgorithm preview;
    const QVector<Dot3D> stroke = {sampleAt(0, 0), sampleAt(0.1, 0.02), sampleAt(0.2, 0.0), sampleAt(0.3, 0.03)};
    // With spacing 0.004, the first dot sits exactly on the first sample and the last lies within
    // one spacing, plus float slack, of the last sample.
    QVector<Dot3D *> dots = DotAlgorithm::computeDots(&preview, stroke, 0.004, nullptr, nullptr);
    QVERIFY(!dots.isEmpty());
    QCOMPARE(dots.first()->x, 0.0);
    QVERIFY(dots.last()->toVector2D().distanceToPoint(QVector2D(0.3f, 0.03f)) <= 0.004f + 1e-6f);
    qDeleteAll(dots);
}

void TestDotAlgorithms::directHandsEachSegmentOutOnce()
{
    DirectDotAlgorithm direct;
    QVector<Dot3D *> all;
    // Each call hands out the dots of at most one segment. starts opens at 0 and has one entry per
    // texture.
    for (int i = 0; i < 6; ++i) {
        direct.addDot(sampleAt(0.05 * i, 0.01 * (i % 2)), false);
        QVector<int> starts, textures;
        all += direct.process(0.002, &starts, &textures);
        QVERIFY(direct.segmentCount() <= 1);
        QCOMPARE(starts.first(), 0);
        QCOMPARE(starts.size(), textures.size());
    }
    QVERIFY(!all.isEmpty());
    // Once every sample is consumed, a further call yields nothing.
    QVERIFY(direct.process(0.002, nullptr, nullptr).isEmpty());
    // The gaps equal the spacing across calls, so the distance left at the end of one segment
    // carries into the next.
    for (int i = 1; i < all.size(); ++i)
        QVERIFY(std::abs(all[i]->toVector2D().distanceToPoint(all[i - 1]->toVector2D()) - 0.002f) < 1e-6f);
    qDeleteAll(all);
}

void TestDotAlgorithms::previewRepeatsUntilCleanup()
{
    PreviewDotAlgorithm preview;
    for (int i = 0; i < 6; ++i)
        preview.addDot(sampleAt(0.05 * i, 0.01 * (i % 2)), false);
    QVector<int> startsA, startsB;
    // Without cleanup, a second call returns equal dots as new objects (both sets are deleted) and
    // one start per segment.
    QVector<Dot3D *> a = preview.process(0.003, &startsA, nullptr);
    QVector<Dot3D *> b = preview.process(0.003, &startsB, nullptr);
    QCOMPARE(a.size(), b.size());
    QCOMPARE(startsA, startsB);
    QCOMPARE(startsA.size(), preview.segmentCount());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i]->x, b[i]->x);
        QCOMPARE(a[i]->y, b[i]->y);
    }
    qDeleteAll(a);
    qDeleteAll(b);
}

void TestDotAlgorithms::previewCleanupReleasesSegments()
{
    PreviewDotAlgorithm preview;
    for (int i = 0; i < 6; ++i)
        preview.addDot(sampleAt(0.05 * i, 0), false);
    // Six samples make five segments.
    QCOMPARE(preview.segmentCount(), 5);
    QVector<int> starts;
    QVector<Dot3D *> all = preview.process(0.01, &starts, nullptr);
    // Releasing the first two segments leaves the later ones starting where they did.
    preview.cleanup(2);
    QCOMPARE(preview.segmentCount(), 3);
    QVector<Dot3D *> rest = preview.process(0.01, nullptr, nullptr);
    // After two segments are released, what comes back equals the tail of the first result from
    // index starts[1] on.
    QCOMPARE(rest.size(), all.size() - starts.at(1));
    QCOMPARE(rest.first()->x, all.at(starts.at(1))->x);
    // Asking to release more segments than remain empties the list.
    preview.cleanup(10);
    QCOMPARE(preview.segmentCount(), 0);
    qDeleteAll(all);
    qDeleteAll(rest);
}

void TestDotAlgorithms::strokeRoad_data()
{
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<int>("window");
    // Chalk goes with the direct kind and pencil with the preview kind. The window sizes differ
    // per row.
    QTest::newRow("chalk, direct, window 3") << false << 3;
    QTest::newRow("chalk, direct, window 1") << false << 1;
    QTest::newRow("pencil, preview, window 5") << true << 5;
}

void TestDotAlgorithms::strokeRoad()
{
    QFETCH(bool, tapered);
    QFETCH(int, window);
    std::unique_ptr<Brush> brush;
    std::unique_ptr<DotAlgorithm> algorithm;
    if (tapered) {
        const PencilHardness grade = PencilGrade2;
        // The pencil takes its grade by address, and the local lives until the constructor
        // returns.
        brush.reset(new Pencil_v1(nullptr, nullptr, &grade, nullptr));
        algorithm.reset(new PreviewDotAlgorithm);
    } else {
        brush.reset(new Chalk_v1(nullptr, nullptr));
        algorithm.reset(new DirectDotAlgorithm);
    }
    // Sixty samples on the quarter arc, with timestamps that wrap partway through.
    const QVector<Dot3D> raw = quarterCircle(60);
    const RoadResult road = drawStroke(raw, window, *brush, *algorithm);
    const float spacing = float(brush->getSpacing());

    QVERIFY(road.dots.size() > 100);
    // Exactly six vertices per dot, counting both committed and provisional quads.
    QCOMPARE(road.vertices, 6 * road.dots.size());
    QCOMPARE(road.dots.first(), raw.first().toVector2D()); // starts exactly on the first sample
    for (int i = 0; i < road.dots.size(); ++i) {
        const QVector2D p = road.dots.at(i);
        // Each dot must stay within 1e-3 of radius 0.5, whatever the smoothing window.
        QVERIFY2(std::abs(p.length() - 0.5f) < 1e-3f, qPrintable(QString("dot %1 off the arc").arg(i)));
        QVERIFY(road.centres.at(i).distanceToPoint(p) < 1e-6f);
        if (i > 0) {
            const float step = p.distanceToPoint(road.dots.at(i - 1));
            // The step equals the brush spacing everywhere, including the seams between process
            // calls and the final computeDots.
            QVERIFY2(std::abs(step - spacing) < 1e-5f,
                     qPrintable(QString("dot %1: step %2, spacing %3").arg(i).arg(step).arg(spacing)));
        }
    }
    // The stroke ends at the last mean drawn while the pen was down, close to the last sample.
    QVERIFY(road.dots.last().distanceToPoint(raw.last().toVector2D()) < 0.06f);
    // After the final draw the algorithm holds no segments.
    QCOMPARE(algorithm->segmentCount(), 0);
}

LUMETRA_TEST_GUILESS_MAIN(TestDotAlgorithms)
#include "tst_dotalgorithms.moc"
