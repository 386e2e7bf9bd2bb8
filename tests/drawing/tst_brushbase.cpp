// Guards the brush base: speed and taper widths, the width step limit, the device timestamp wrap,
// atlas tiles and quads, and which dots are committed for good versus recomputed at the next sample.
#include "drawing/Brush.h"
#include "drawing/Chalk.h"

#include "TestEnvironment.h"

#include <QtTest>

using namespace DrawingLib;

namespace {

// The smallest concrete brush: the base behaviour with the common ink preparation.
class PlainBrush : public Brush
{
public:
    // Hands the base class the address of w as the width.
    explicit PlainBrush(double w = 2.0) : Brush(BrushID::Chalk, nullptr, &w) {}
    qint16 getVersion() const override { return 1; }
    QString getName() const override { return "Plain"; }
    // Builds vertices through the shared ink preparation, one atlas tile per dot in the brush
    // colour; the trailing flag is ignored.
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &starts, ComputedVertices *out,
                         bool) override
    {
        prepareInkVertices(dots, starts, out, AtlasTile, color);
    }
    // The serialization stubs always report success.
    bool serialize(QIODevice *) override { return true; }
    bool deserialize(QIODevice *) override { return true; }
};

// Sets only position, timestamp and tile index; the other fields are zero.
Dot3D at(double x, double y, double timestamp, qint16 texture = 0)
{
    return Dot3D(x, y, 0, 0, 0, timestamp, texture);
}

// Absolute tolerance, for values that go through floating-point arithmetic.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestBrushBase : public QObject
{
    Q_OBJECT
private slots:
    void brushIdTexts();
    void speedThresholds();
    void speedWidth_data();
    void speedWidth();
    void firstDotHasFullWidthAndNoSpeed();
    void equalTimestampsReuseTheSpeed();
    void timestampWrapUses65535();
    void widthStepIsLimited();
    void taperWidth_data();
    void taperWidth();
    void unknownWidthOptionIsSkipped();
    void atlasTiles_data();
    void atlasTiles();
    void tileSequencesAndSpacing();
    void quadCorners();
    void untaperedBrushCommitsEveryDot();
    void taperedCommitSplit_data();
    void taperedCommitSplit();
    void preparationRestartsFromLastCommittedDot();
    void penDirection_data();
    void penDirection();
};

void TestBrushBase::brushIdTexts()
{
    QCOMPARE(brushIDToString(BrushID::Eraser), QString("BrushID::Eraser"));
    QCOMPARE(brushIDToString(BrushID::Ballpoint_Pen), QString("BrushID::Ballpoint_Pen"));
    QCOMPARE(brushIDToString(BrushID::Watercolor), QString("BrushID::Watercolor"));
    QCOMPARE(brushIDToString(BrushID::Image), QString("BrushID::Image"));
    // 9 is not a BrushID, so the text falls back to the error message.
    QCOMPARE(brushIDToString(BrushID(9)), QString("Error with enum value"));
}

void TestBrushBase::speedThresholds()
{
    QCOMPARE(Brush::speedThreshold(RateLow), 0.8);
    QCOMPARE(Brush::speedThreshold(RateMedium), 0.5);
    QCOMPARE(Brush::speedThreshold(RateHigh), 0.2);
    // Insensitive uses 99.9, which is also the fallback for an undefined value such as 5, after a
    // warning.
    QCOMPARE(Brush::speedThreshold(RateInsensitive), 99.9);
    QTest::ignoreMessage(QtWarningMsg, "Undefined velocity: 5");
    QCOMPARE(Brush::speedThreshold(RateSensitivity(5)), 99.9);
    // Width computation reports a damaged sensitivity once, not at every dot.
    PlainBrush brush;
    brush.rateSensitivity = RateSensitivity(5);
    // The dots are one tick and 0.005 sheet units apart.
    brush.previousDot = at(0, 0, 1);
    brush.currentDot = at(0.005, 0, 2);
    QTest::ignoreMessage(QtWarningMsg, "Undefined velocity: 5");
    // The first width computation with the bad value gives the single expected warning.
    brush.computeVelocityWidth(1.0, false);
    // A static counter, because a lambda used as a QtMessageHandler cannot capture.
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { ++warnings; });
    // Any message on this second call would raise the count.
    brush.computeVelocityWidth(1.0, false);
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, 0);
    // The ratio is measured against the 99.9 fallback; the comparison takes no min, so no cap
    // applies at this speed.
    QCOMPARE(brush.speedRatio, brush.speed / 99.9);
}

void TestBrushBase::speedWidth_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<bool>("smoothed");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("widthFactor");
    // 0.1 s between the dots; 0.01 sheet units across is 74 steps of the speed grid.
    QTest::newRow("raw slow") << 0.005 << false << 0.37 << 0.4 + 0.26 * 0.6;
    // 0.74 exceeds 0.5, so the ratio caps at 1 and the factor drops to its minimum of 0.4.
    QTest::newRow("raw at threshold caps at min factor") << 0.01 << false << 0.74 << 0.4;
    // Smoothed: previousSpeed 0, alpha = dt / 0.001 = 100.
    QTest::newRow("smoothed") << 0.005 << true << 100 * (37.0 / 100000.0) / 0.1 << 0.4 + 0.26 * 0.6;
}

void TestBrushBase::speedWidth()
{
    QFETCH(double, dx);
    QFETCH(bool, smoothed);
    QFETCH(double, speed);
    QFETCH(double, widthFactor);
    PlainBrush brush;
    brush.rateSensitivity = RateMedium;
    brush.previousSpeed = 0.0;
    // Timestamps 100 and 128 are 28 ticks apart, the 0.1 s of the rows.
    brush.previousDot = at(0, 0, 100);
    brush.currentDot = at(dx, 0, 128);
    brush.computeVelocityWidth(1.0, smoothed);
    QVERIFY2(near(brush.speed, speed, 1e-4), qPrintable(QString::number(brush.speed)));
    QVERIFY(near(brush.speedWidth, widthFactor, 1e-4));
    // The ratio is the speed over the medium threshold of 0.5, capped at 1.
    QCOMPARE(brush.speedRatio, std::min(brush.speed / 0.5, 1.0));
    // The speed is kept as previousSpeed for the next smoothed step.
    QCOMPARE(brush.previousSpeed, brush.speed);
}

void TestBrushBase::firstDotHasFullWidthAndNoSpeed()
{
    PlainBrush brush;
    brush.widthOptions = {2};
    // After resetStrokeState the first dot has no speed and takes the given width of 1.5
    // unchanged, both as its width and as previousWidth.
    brush.resetStrokeState();
    brush.currentDot = at(0.5, 0.5, 10);
    brush.computeWidth(1, 0, 1.5);
    QCOMPARE(brush.speed, 0.0);
    QCOMPARE(brush.speedRatio, 0.0);
    QCOMPARE(brush.dotWidth, 1.5);
    QCOMPARE(brush.previousWidth, 1.5);
}

void TestBrushBase::equalTimestampsReuseTheSpeed()
{
    PlainBrush brush;
    brush.rateSensitivity = RateMedium;
    brush.previousSpeed = 0.3;
    brush.previousDot = at(0, 0, 500);
    // Equal timestamps leave no elapsed time to divide by, so the previous speed of 0.3 is reused
    // and the width stays finite.
    brush.currentDot = at(0.5, 0, 500);
    brush.computeVelocityWidth(1.0, false);
    QCOMPARE(brush.speed, 0.3);
    QVERIFY(qIsFinite(brush.speedWidth));
}

void TestBrushBase::timestampWrapUses65535()
{
    // 65530 -> 4 counts 9 ticks (4 + 65535 - 65530), the rule widths were tuned with.
    PlainBrush brush;
    brush.rateSensitivity = RateMedium;
    brush.previousDot = at(0, 0, 65530);
    // 4 after 65530 means the counter has wrapped.
    brush.currentDot = at(0.005, 0, 4);
    brush.updateRawSpeed();
    // 9 ticks at 280 per second, matching the 28 ticks for 0.1 s used above.
    QVERIFY(near(brush.speed, 0.037 / (9.0 / 280.0), 1e-5));
}

void TestBrushBase::widthStepIsLimited()
{
    PlainBrush brush;
    brush.widthOptions = {2};
    brush.resetStrokeState();
    brush.previousWidth = 3.0;
    brush.currentDot = at(0, 0, 1);
    // The target is 1.0 from 3.0, but each dot moves at most 0.025: 3.0 -> 2.975 -> 2.95.
    brush.computeWidth(10, 0, 1.0);
    QCOMPARE(brush.dotWidth, 2.975);
    brush.computeWidth(10, 1, 1.0);
    QVERIFY(near(brush.dotWidth, 2.95, 1e-12));
    brush.computeWidth(10, 2, 5.0); // growing is limited the same way
    QVERIFY(near(brush.dotWidth, 2.975, 1e-12));
}

void TestBrushBase::taperWidth_data()
{
    QTest::addColumn<bool>("withSpeed");
    QTest::addColumn<bool>("strokeStart");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    // 20 dots, taper 4 at both ends, width 1.
    QTest::newRow("start tip") << false << true << 0 << 0.0;
    QTest::newRow("start half") << false << true << 2 << 0.5;
    QTest::newRow("start done") << false << true << 4 << 1.0;
    QTest::newRow("middle") << false << true << 10 << 1.0;
    QTest::newRow("no start taper after the start") << false << false << 2 << 1.0;
    QTest::newRow("end three quarters") << false << false << 16 << 0.75;
    QTest::newRow("end tip") << false << false << 19 << 0.0;
    // speedRatio 0.5: tip at half width, taper length 2.
    QTest::newRow("speed start") << true << true << 1 << 0.75;
    QTest::newRow("speed start done") << true << true << 2 << 1.0;
    QTest::newRow("speed end") << true << false << 18 << 0.75;
}

void TestBrushBase::taperWidth()
{
    QFETCH(bool, withSpeed);
    QFETCH(bool, strokeStart);
    QFETCH(int, index);
    QFETCH(double, expected);
    PlainBrush brush;
    // Option 4 tapers with speed and option 3 without, as the rows show.
    brush.widthOptions = {qint16(withSpeed ? 4 : 3)};
    brush.taperStartDots = 4;
    brush.taperEndDots = 4;
    brush.strokeStart = strokeStart;
    brush.speedRatio = 0.5;
    brush.previousWidth = -1;
    brush.computeWidth(20, index, 1.0);
    QVERIFY2(near(brush.dotWidth, expected, 1e-12), qPrintable(QString::number(brush.dotWidth)));
}

void TestBrushBase::unknownWidthOptionIsSkipped()
{
    PlainBrush brush;
    brush.widthOptions = {7};
    QTest::ignoreMessage(QtWarningMsg, "Undefined option: 7");
    // Option 7 warns and leaves the base width of 0.8 untouched.
    brush.computeWidth(1, 0, 0.8);
    QCOMPARE(brush.dotWidth, 0.8);
}

void TestBrushBase::atlasTiles_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<float>("uLo");
    QTest::addColumn<float>("uHi");
    QTest::addColumn<float>("vLo");
    QTest::addColumn<float>("vHi");
    // Tiles 0 and 1 take the upper half of v and tiles 2 and 3 the lower; even tiles take the left
    // half of u and odd tiles the right.
    QTest::newRow("0") << 0 << 0.0f << 0.5f << 0.5f << 1.0f;
    QTest::newRow("1") << 1 << 0.5f << 1.0f << 0.5f << 1.0f;
    QTest::newRow("2") << 2 << 0.0f << 0.5f << 0.0f << 0.5f;
    QTest::newRow("3") << 3 << 0.5f << 1.0f << 0.0f << 0.5f;
}

void TestBrushBase::atlasTiles()
{
    QFETCH(int, tile);
    QFETCH(float, uLo);
    QFETCH(float, uHi);
    QFETCH(float, vLo);
    QFETCH(float, vHi);
    PlainBrush brush;
    brush.currentDot = Dot3D(0, 0, 0, 0, 0, 0, qint16(tile));
    Vertex v[6];
    // Corner order as checked: v[0] has high u and v, v[5] low u and v, v[1] high u with low v,
    // and v[2] low u with high v.
    brush.computeVertices(v, 0, AtlasTile, nullptr, 1.0);
    QCOMPARE(v[0].u, uHi);
    QCOMPARE(v[0].v, vHi);
    QCOMPARE(v[5].u, uLo);
    QCOMPARE(v[5].v, vLo);
    QCOMPARE(v[1].u, uHi);
    QCOMPARE(v[1].v, vLo);
    QCOMPARE(v[2].u, uLo);
    QCOMPARE(v[2].v, vHi);
}

void TestBrushBase::tileSequencesAndSpacing()
{
    PlainBrush brush(2.0);
    // Indexed first by sequence, then by position; each sequence holds 30 entries.
    QCOMPARE(brush.tileSequences[0][2], qint16(3));
    QCOMPARE(brush.tileSequences[1][0], qint16(1));
    QCOMPARE(brush.tileSequences[3][29], qint16(3));
    QCOMPARE(brush.tileSequenceLength, 30);
    // Tile 3 sits at column 1, row 1; a negative tile gives (-1, -1).
    QCOMPARE(brush.tileCoordinates(3), qMakePair(1, 1));
    QCOMPARE(brush.tileCoordinates(-1), qMakePair(-1, -1));
    // The spacing is 0.2 mm in sheet units, since 74 mm make one sheet unit.
    QCOMPARE(brush.getSpacing(), 0.2 / 74.0);
    QCOMPARE(BrushTools::mmToSheetUnits(74.0), 1.0);
    QTest::ignoreMessage(QtWarningMsg, "Undefined VerticesConstruction: 5");
    Vertex v[6] = {};
    // An undefined construction warns and writes nothing, so the zero-initialised vertex stays
    // zero.
    brush.computeVertices(v, 0, VerticesConstruction(5), nullptr, 1.0);
    QCOMPARE(v[0].w, 0.0f); // nothing written
}

void TestBrushBase::quadCorners()
{
    PlainBrush brush;
    brush.color = QColor(255, 0, 51, 102);
    brush.quadScaleY = 2.0;
    brush.currentDot = Dot3D(0.1, 0.2, 0, 0, 0, 0, 0);
    Vertex v[12];
    // Index 1 writes the second quad, v[6] to v[11]; a width of 7.4 mm is 0.1 sheet units.
    brush.computeVertices(v, 1, WholeTexture, nullptr, 7.4); // 0.1 sheet units
    const Vertex *q = v + 6;
    QCOMPARE(q[0].x, float(0.1f + 0.1));
    // quadScaleY of 2 doubles the vertical offset to 0.2, against 0.1 horizontally.
    QCOMPARE(q[0].y, float(0.2f + 0.2));
    QCOMPARE(q[5].x, float(0.1f - 0.1));
    QCOMPARE(q[5].y, float(0.2f - 0.2));
    QCOMPARE(q[3].x, q[2].x);
    QCOMPARE(q[4].y, q[1].y);
    QCOMPARE(q[0].z, 0.0f);
    QCOMPARE(q[0].w, 1.0f);
    // Colour channels are scaled to 0..1: 255 -> 1, 51 -> 0.2, 102 -> 0.4.
    QCOMPARE(q[0].r, 1.0f);
    QCOMPARE(q[0].b, 0.2f);
    QCOMPARE(q[0].a, 0.4f);
    QCOMPARE(q[0].u, 1.0f);
    QCOMPARE(q[5].v, 0.0f);
}

void TestBrushBase::untaperedBrushCommitsEveryDot()
{
    Chalk_v1 chalk(nullptr, nullptr);
    chalk.resetStrokeState();
    Dot3D a = at(0, 0, 1, 0), b = at(0.01, 0, 2, 1), c = at(0.02, 0, 3, 3);
    ComputedVertices out;
    // Three dots in runs starting at 0 and 2; all are committed at 6 vertices each, 18 in all, and
    // none stay provisional.
    chalk.prepareVertices({&a, &b, &c}, {0, 2}, &out, true);
    QCOMPARE(out.committedCount, 18);
    QCOMPARE(out.provisionalCount, 0);
    QVERIFY(!out.provisional);
    QCOMPARE(out.committedSegments, QVector<int>({0, 2}));
    // The last committed dot is saved, and the stroke is no longer at its start.
    QCOMPARE(chalk.savedDot.x, 0.02);
    QVERIFY(!chalk.strokeStart);
    // Tile of each dot: tile 3 -> u 0.5..1, v 0..0.5.
    QCOMPARE(out.committed[12].u, 1.0f);
    QCOMPARE(out.committed[12].v, 0.5f);
    QCOMPARE(out.committed[17].u, 0.5f);
    QCOMPARE(out.committed[17].v, 0.0f);
    // Quad side is the width converted to sheet units.
    QCOMPARE(out.committed[0].x - out.committed[5].x, float(BrushTools::mmToSheetUnits(chalk.width)));
    out.release();
}

void TestBrushBase::taperedCommitSplit_data()
{
    QTest::addColumn<bool>("strokeStart");
    QTest::addColumn<QVector<int>>("starts");
    QTest::addColumn<int>("committed");
    QTest::addColumn<int>("segments");
    // taper 2 at the start, 3 at the end, 8 dots.
    QTest::newRow("start commits up to the first run past the start taper") << true << QVector<int>{0, 2, 4, 7} << 2 << 2;
    QTest::newRow("start too short") << true << QVector<int>{0, 3} << 0 << 0;
    QTest::newRow("end would be cut") << true << QVector<int>{0, 5, 7} << 0 << 0;
    QTest::newRow("after start") << false << QVector<int>{0, 2, 4, 7} << 4 << 3;
    QTest::newRow("after start, end too short") << false << QVector<int>{0, 3} << 0 << 0;
    QTest::newRow("no runs") << false << QVector<int>{} << 0 << 0;
}

void TestBrushBase::taperedCommitSplit()
{
    QFETCH(bool, strokeStart);
    QFETCH(QVector<int>, starts);
    QFETCH(int, committed);
    QFETCH(int, segments);
    PlainBrush brush;
    brush.widthOptions = {3};
    brush.taperStartDots = 2;
    brush.taperEndDots = 3;
    brush.resetStrokeState();
    brush.strokeStart = strokeStart;
    // Eight identical dots, since only the counts are checked.
    QVector<Dot3D> store(8, at(0, 0, 0));
    QVector<Dot3D *> dots;
    for (Dot3D &d : store)
        dots.append(&d);
    ComputedVertices out;
    // Only allocVertices runs, so the test sees the committed and provisional split on its own.
    brush.allocVertices(dots, starts, &out);
    QCOMPARE(out.committedCount, 6 * committed);
    QCOMPARE(out.provisionalCount, 6 * (8 - committed));
    QCOMPARE(out.committedSegments.size(), segments);
    // When nothing is committed there is no committed buffer at all.
    QCOMPARE(out.committed != nullptr, committed > 0);
    out.release();
}

void TestBrushBase::preparationRestartsFromLastCommittedDot()
{
    PlainBrush brush;
    brush.widthOptions = {3};
    brush.taperStartDots = 1;
    brush.taperEndDots = 1;
    brush.resetStrokeState();
    QVector<Dot3D> store;
    for (int i = 0; i < 6; ++i)
        store.append(at(0.01 * i, 0, i, 0));
    QVector<Dot3D *> dots;
    for (Dot3D &d : store)
        dots.append(&d);
    ComputedVertices out;
    // Runs start at 0, 1, 3 and 5, with one taper dot at each end; the counts show that only dot 0
    // is committed.
    brush.prepareVertices(dots, {0, 1, 3, 5}, &out, false);
    QCOMPARE(out.committedCount, 6); // the start taper dot
    QVERIFY(!brush.strokeStart);
    QCOMPARE(brush.savedDot.x, 0.0);
    QCOMPARE(brush.savedWidth, 0.0); // the start taper's tip
    out.release();
    // Next time, the widths continue from the committed dot's width.
    brush.allocateVertices(dots, {0, 3}, &out);
    QCOMPARE(brush.previousWidth, 0.0);
    QCOMPARE(brush.previousDot.x, 0.0);
    out.release();
}

void TestBrushBase::penDirection_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("theta");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    // theta turns the direction within the sheet plane and phi 180 reverses it; z is 0 in every
    // row.
    QTest::newRow("theta 0") << 0.0 << 0.0 << 1.0f << 0.0f;
    QTest::newRow("theta 90") << 0.0 << 90.0 << 0.0f << 1.0f;
    QTest::newRow("phi 180 flips") << 180.0 << 0.0 << -1.0f << 0.0f;
}

void TestBrushBase::penDirection()
{
    QFETCH(double, phi);
    QFETCH(double, theta);
    QFETCH(float, x);
    QFETCH(float, y);
    const QVector3D d = BrushTools::directionFromAngles(phi, theta);
    QVERIFY(std::abs(d.x() - x) < 1e-6f);
    QVERIFY(std::abs(d.y() - y) < 1e-6f);
    QCOMPARE(d.z(), 0.0f);
    // Rotating (1,0) by pi/2 gives (0,1).
    const QVector3D n = BrushTools::rotateVector(QVector2D(1, 0), M_PI_2);
    QVERIFY(std::abs(n.x()) < 1e-6f && std::abs(n.y() - 1.0f) < 1e-6f);
}

LUMETRA_TEST_GUILESS_MAIN(TestBrushBase)
#include "tst_brushbase.moc"
