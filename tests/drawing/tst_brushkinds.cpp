// Guards the brush kinds: pencil grades and their memory, ballpoint inks, felt and airbrush alphas,
// the marker's nib turn limit, the eraser's white ink, and each class's constants.
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/BrushFactory.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace DrawingLib;

// Several slots below construct brushes that write static current, default and grade-memory
// members. Some tests restore those statics at their end, so adding a test means checking what the
// earlier slots left behind.
class TestBrushKinds : public QObject
{
    Q_OBJECT
private slots:
    void kindConstants_data();
    void kindConstants();
    void pencilGrades_data();
    void pencilGrades();
    void pencilWithoutGradeFeedsTheGradeMemory();
    void pencilUnknownGrade();
    void ballpointInks();
    void feltDotAlpha();
    void airbrushAlpha_data();
    void airbrushAlpha();
    void airbrushDotGrowsWithHeight();
    void markerNibTurnsHalfADegreePerDot();
    void markerRefusesOtherConstructions();
    void eraserDrawsWhiteWithTheBrushAlpha();
};

// Each row is one kind and version pair that createBrush builds. Version 2 changes only the
// spacing for eraser (0.1 to 0.05) and airbrush (0.075 to 0.25); the image brush's two versions
// share every constant. Airbrush is the only row with forcedContact 1.
void TestBrushKinds::kindConstants_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minWidth");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("forcedContact");
    QTest::addColumn<int>("taperStart");
    QTest::addColumn<int>("taperEnd");
    QTest::newRow("eraser v1") << 0 << 1 << "Eraser" << 0.5 << 15.5 << 0.1 << 0 << 0 << 0;
    QTest::newRow("eraser v2") << 0 << 2 << "Eraser" << 0.5 << 15.5 << 0.05 << 0 << 0 << 0;
    QTest::newRow("felt") << 1 << 1 << "Felt" << 0.5 << 15.5 << 0.1 << 0 << 50 << 100;
    QTest::newRow("marker") << 2 << 1 << "Marker" << 1.0 << 6.0 << 0.1 << 0 << 0 << 0;
    QTest::newRow("ballpoint") << 3 << 1 << "Ballpoint pen" << 0.3 << 0.8 << 0.3 << 0 << 80 << 80;
    QTest::newRow("chalk") << 5 << 1 << "Chalk" << 3.0 << 15.0 << 0.05 << 0 << 0 << 0;
    QTest::newRow("airbrush v1") << 6 << 1 << "Airbrush" << 0.5 << 15.5 << 0.075 << 1 << 0 << 0;
    QTest::newRow("airbrush v2") << 6 << 2 << "Airbrush" << 0.5 << 15.5 << 0.25 << 1 << 0 << 0;
    QTest::newRow("image v1") << 8 << 1 << "ImageBrush" << 1.0 << 5.0 << 0.1 << 0 << 0 << 0;
    QTest::newRow("image v2") << 8 << 2 << "ImageBrush" << 1.0 << 5.0 << 0.1 << 0 << 0 << 0;
}

void TestBrushKinds::kindConstants()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, name);
    // createBrush returns a heap brush that the unique_ptr owns, or null for a pair it does not
    // build.
    std::unique_ptr<Brush> brush(createBrush(BrushID(kind), qint16(version)));
    QVERIFY(brush);
    QCOMPARE(int(brush->kind), kind);
    QCOMPARE(int(brush->getVersion()), version);
    QCOMPARE(brush->getName(), name);
    QTEST(brush->getMinWidth(), "minWidth");
    QTEST(brush->getMaxWidth(), "maxWidth");
    QTEST(brush->spacingRatio, "spacing");
    QTEST(int(brush->forcedContact), "forcedContact");
    QTEST(brush->taperStartDots, "taperStart");
    QTEST(brush->taperEndDots, "taperEnd");
    // Version 3 is refused for every kind listed, so the factory does not fall back to a known
    // version.
    QVERIFY(!createBrush(BrushID(kind), 3));
}

void TestBrushKinds::pencilGrades_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<double>("minWidth");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("width");
    QTest::newRow("0") << 0 << 0.2 << 0.4 << 0.3 << QColor(188, 183, 178) << 0.3;
    QTest::newRow("1") << 1 << 0.2 << 0.6 << 0.3 << QColor(163, 158, 153) << 0.4;
    QTest::newRow("2") << 2 << 0.3 << 0.9 << 0.3 << QColor(86, 81, 76) << 0.5;
    QTest::newRow("3") << 3 << 0.5 << 1.1 << 0.2 << QColor(61, 56, 51) << 0.7;
    QTest::newRow("4") << 4 << 0.7 << 1.3 << 0.1 << QColor(35, 30, 25) << 0.9;
}

// Each grade overrides the red colour and 5.0 width passed in. The construction also leaves
// currentHardness, defaultColor and defaultWidth set to that grade's values, so after the last row
// the statics hold grade 4.
void TestBrushKinds::pencilGrades()
{
    QFETCH(int, grade);
    const PencilHardness hardness = PencilHardness(grade);
    const QColor red(Qt::red);
    const double thick = 5.0;
    // An explicit grade takes the grade's memory whatever colour and width are passed.
    Pencil_v1 pencil(&red, &thick, &hardness, nullptr);
    QTEST(pencil.minWidth, "minWidth");
    QTEST(pencil.maxWidth, "maxWidth");
    QTEST(pencil.spacingRatio, "spacing");
    QTEST(pencil.color, "color");
    QTEST(pencil.width, "width");
    QCOMPARE(int(pencil.getHardness()), grade);
    QCOMPARE(int(Pencil_v1::currentHardness), grade);
    QTEST(Pencil_v1::defaultColor, "color");
    QTEST(Pencil_v1::defaultWidth, "width");
    // The width options and both taper lengths are the same for every grade.
    QCOMPARE(pencil.widthOptions, QVector<qint16>({2, 4}));
    QCOMPARE(pencil.taperStartDots, 50);
    QCOMPARE(pencil.taperEndDots, 50);
}

// Grade 1's memory slot is saved first because this test writes into it. With no hardness given,
// the constructor uses currentHardness, so the red colour and 0.55 width go into slot 1. A later
// pencil built with grade 1 and no colour or width reads them back.
void TestBrushKinds::pencilWithoutGradeFeedsTheGradeMemory()
{
    const QColor savedColor = Pencil_v1::gradeColors[1];
    const double savedWidth = Pencil_v1::gradeWidths[1];
    Pencil_v1::currentHardness = PencilGrade1;
    const QColor red(Qt::red);
    const double w = 0.55;
    const RateSensitivity high = RateHigh;
    Pencil_v1 first(&red, &w, nullptr, &high);
    QCOMPARE(first.color, red);
    QCOMPARE(first.width, 0.55);
    QCOMPARE(first.rateSensitivity, RateHigh);
    QCOMPARE(Pencil_v1::gradeColors[1], red);
    const PencilHardness one = PencilGrade1;
    Pencil_v1 again(nullptr, nullptr, &one, nullptr);
    QCOMPARE(again.color, red);
    QCOMPARE(again.width, 0.55);
    Pencil_v1::gradeColors[1] = savedColor;
    Pencil_v1::gradeWidths[1] = savedWidth;
    // Puts the static rate sensitivity back to RateMedium after the RateHigh construction above.
    Pencil_v1::currentRateSensitivity = RateMedium;
}

// The widths 1.0 and 5.0 match no grade row, so they show that an undefined hardness leaves the
// widths untouched. ignoreMessage also makes the test fail if the warning is not emitted.
void TestBrushKinds::pencilUnknownGrade()
{
    Pencil_v1 pencil(nullptr, nullptr, nullptr, nullptr);
    pencil.minWidth = 1.0;
    pencil.maxWidth = 5.0;
    QTest::ignoreMessage(QtWarningMsg, "[Pencil_v1::setHardness()] Undefined hardness: 7");
    pencil.setHardness(PencilHardness(7));
    QCOMPARE(pencil.minWidth, 1.0);
    QCOMPARE(pencil.maxWidth, 5.0);
}

// Ink 1 overrides the red colour passed in, and it also sets both currentColor and defaultColor.
// setInk with 5 leaves currentColor as it was. Ink 0 with no colour gives the blue shown, with
// width 0.4 and RateMedium.
void TestBrushKinds::ballpointInks()
{
    const QColor red(Qt::red);
    const qint16 black = 1;
    BallpointPen_v1 pen(&red, nullptr, &black, nullptr);
    QCOMPARE(pen.color, QColor(23, 15, 19));
    QCOMPARE(BallpointPen_v1::currentColor, QColor(23, 15, 19));
    QCOMPARE(BallpointPen_v1::defaultColor, QColor(23, 15, 19));
    BallpointPen_v1::setInk(5); // unknown ink: nothing changes
    QCOMPARE(BallpointPen_v1::currentColor, QColor(23, 15, 19));
    const qint16 blue = 0;
    BallpointPen_v1 bluePen(nullptr, nullptr, &blue, nullptr);
    QCOMPARE(bluePen.color, QColor(0, 12, 122));
    QCOMPARE(bluePen.width, 0.4);
    QCOMPARE(bluePen.rateSensitivity, RateMedium);
}

// The colour's alpha is 0.5, but the dot alpha is 0.1. resetStrokeState is called before
// prepareVertices, and one dot yields six vertices. With the last flag false they may sit in the
// provisional buffer, so the test reads whichever buffer is filled.
void TestBrushKinds::feltDotAlpha()
{
    QColor half(255, 83, 83);
    half.setAlphaF(0.5);
    Felt_v1 felt(&half, nullptr, nullptr);
    QVERIFY(std::abs(felt.dotColor().alphaF() - 0.1) < 1e-3);
    felt.resetStrokeState();
    Dot3D dot(0, 0, 0, 0, 0, 0, 0);
    ComputedVertices out;
    felt.prepareVertices({&dot}, {0}, &out, false);
    QCOMPARE(out.provisionalCount + out.committedCount, 6);
    const Vertex *v = out.committed ? out.committed : out.provisional;
    QVERIFY(std::abs(v[0].a - 0.1f) < 1e-3f);
    QCOMPARE(v[0].u, 1.0f); // whole texture
    out.release();
    // Constructing with a colour changed Felt_v1::currentColor, so it is reset here for later
    // tests.
    Felt_v1::currentColor = Felt_v1::defaultColor;
}

// Worked case for the v2 z -1000 row: in integer arithmetic 255 * 500 / 4000 is 127500 / 4000,
// which is 31, so the expected alpha is 224. The v2 far row shows alpha never drops below 2. The
// v2 alpha 1 row shows that this floor does not lift a colour alpha of 1. The v1 huge height row
// shows 1e300 gives the same 60 as 2786.
void TestBrushKinds::airbrushAlpha_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("colorAlpha");
    QTest::addColumn<double>("z");
    QTest::addColumn<bool>("penIn");
    QTest::addColumn<int>("alpha");
    QTest::newRow("v1 z 1000") << 1 << 127 << 1000.0 << true << 185;
    QTest::newRow("v1 below the sheet") << 1 << 127 << -100.0 << true << 255;
    QTest::newRow("v1 at 195") << 1 << 127 << 2786.0 << false << 60;
    QTest::newRow("v1 high") << 1 << 127 << 1500.0 << false << 150;
    QTest::newRow("v1 huge height") << 1 << 127 << 1e300 << false << 60;
    QTest::newRow("v2 pen out") << 2 << 255 << -3000.0 << false << 255;
    QTest::newRow("v2 near") << 2 << 255 << -400.0 << true << 255;
    QTest::newRow("v2 z -1000") << 2 << 255 << -1000.0 << true << 255 - 255 * 500 / 4000;
    QTest::newRow("v2 far floors at 2") << 2 << 255 << -10000.0 << true << 2;
    QTest::newRow("v2 alpha 1") << 2 << 1 << -1000.0 << true << 1;
}

// Both versions are driven through the Airbrush base, so computeAlpha is reached through that
// shared type. The two static colours changed by the coloured constructions are reset afterwards.
void TestBrushKinds::airbrushAlpha()
{
    QFETCH(int, version);
    QFETCH(int, colorAlpha);
    QFETCH(double, z);
    QFETCH(bool, penIn);
    QColor color(80, 227, 194, colorAlpha);
    std::unique_ptr<Airbrush> brush;
    if (version == 1)
        brush.reset(new Airbrush_v1(&color, nullptr));
    else
        brush.reset(new Airbrush_v2(&color, nullptr));
    QTEST(brush->computeAlpha(z, penIn), "alpha");
    Airbrush_v1::currentColor = Airbrush_v1::defaultColor;
    Airbrush_v2::currentColor = Airbrush_v2::defaultColor;
}

void TestBrushKinds::airbrushDotGrowsWithHeight()
{
    Airbrush_v1 brush(nullptr, nullptr);
    brush.resetStrokeState();
    QCOMPARE(Airbrush::heightFactor(1000), 1.25);
    QCOMPARE(Airbrush::heightFactor(-100), 1.0);
    QCOMPARE(Airbrush::heightFactor(1e9), 5.0);
    QCOMPARE(brush.heightWidth(1000), 6.25);
    Dot3D high(0, 0, 1000, 0, 0, 0, 0);
    Dot3D low(0.1, 0, -100, 0, 0, 1, 0);
    ComputedVertices out;
    // With the last flag true, both dots are committed, six vertices each, so 12 in all.
    brush.prepareVertices({&high, &low}, {0}, &out, true);
    QCOMPARE(out.committedCount, 12);
    // Half the scaled width: 5.0 * 1.25 * 0.5 = 3.125 mm, converted to sheet units. The high dot's
    // alpha 185 / 255 and the low dot's full alpha match the v1 airbrushAlpha rows for z 1000 and
    // below the sheet.
    const float halfHigh = float(BrushTools::mmToSheetUnits(5.0 * 1.25 * 0.5));
    QVERIFY(std::abs(out.committed[0].x - halfHigh) < 1e-6f);
    QVERIFY(std::abs(out.committed[0].a - 185 / 255.0f) < 1e-6f);
    QVERIFY(std::abs(out.committed[6].a - 1.0f) < 1e-6f);
    out.release();
}

// After resetStrokeState, previousNibA.x is -1. The second dot asks for theta 10 but
// currentDot.theta becomes 0.5, so the nib turns at most half a degree between these two dots.
void TestBrushKinds::markerNibTurnsHalfADegreePerDot()
{
    Marker_v1 marker(nullptr, nullptr);
    marker.resetStrokeState();
    QCOMPARE(marker.previousNibA.x(), -1.0f);
    Dot3D first(0, 0, 0, 0, 0, 0, 0);
    Dot3D second(0.1, 0, 0, 0, 10, 1, 0);
    ComputedVertices out;
    marker.prepareVertices({&first, &second}, {0}, &out, false);
    QCOMPARE(out.committedCount, 12);
    QCOMPARE(marker.currentDot.theta, 0.5);
    // The nib at the second dot lies across the pen direction turned by 0.5 degrees only.
    const Vertex &nibA = out.committed[6 + 2];
    const double angle = qRadiansToDegrees(std::atan2(nibA.y - 0.0, nibA.x - 0.1));
    QVERIFY2(std::abs(angle - 90.5) < 1e-3, qPrintable(QString::number(angle)));
    const double halfNib = BrushTools::mmToSheetUnits(marker.width * 0.5);
    QVERIFY(std::abs(std::hypot(nibA.x - 0.1, nibA.y) - halfNib) < 1e-6);
    // The first dot's quad starts and ends on the same nib line.
    QCOMPARE(out.committed[0].x, out.committed[2].x);
    QCOMPARE(out.committed[0].y, out.committed[2].y);
    // The second quad joins the first dot's nib to the second's.
    QCOMPARE(out.committed[6].x, out.committed[2].x);
    QCOMPARE(out.committed[6].u, 1.0f);
    QCOMPARE(out.committed[11].v, 1.0f);
    // After the call, the saved nib equals the current one, so the next call starts from this nib.
    QCOMPARE(marker.savedNibA, marker.currentNibA);
    out.release();
}

void TestBrushKinds::markerRefusesOtherConstructions()
{
    Marker_v1 marker(nullptr, nullptr);
    // The vertices start zeroed, so w still 0 shows that computeVertices wrote nothing for the
    // unsupported construction (value 2).
    Vertex v[6] = {};
    QTest::ignoreMessage(QtWarningMsg, "[Marker::computeVertices] Undefined VerticesConstruction: 2");
    marker.computeVertices(v, 0, AtlasTile, nullptr, 1.0);
    QCOMPARE(v[0].w, 0.0f);
}

// The v2 eraser keeps the passed alpha 128 but draws pure white. Its vertex alpha is compared
// exactly with QColor's own alphaF for 128, as a float.
void TestBrushKinds::eraserDrawsWhiteWithTheBrushAlpha()
{
    const QColor tinted(10, 20, 30, 128);
    Eraser_v2 eraser(&tinted, nullptr, nullptr);
    QCOMPARE(eraser.color.alpha(), 128);
    eraser.resetStrokeState();
    Dot3D dot(0, 0, 0, 0, 0, 0, 0);
    ComputedVertices out;
    eraser.prepareVertices({&dot}, {0}, &out, false);
    QCOMPARE(out.committed[3].r, 1.0f);
    QCOMPARE(out.committed[3].g, 1.0f);
    QCOMPARE(out.committed[3].b, 1.0f);
    QCOMPARE(out.committed[3].a, float(QColor(0, 0, 0, 128).alphaF()));
    out.release();
    // Made without a colour, it still carries a valid colour so its alpha survives a save.
    Eraser_v2::currentColor = Eraser_v2::defaultColor;
    Eraser_v1 plain(nullptr, nullptr, nullptr);
    QVERIFY(plain.color.isValid());
    QCOMPARE(plain.color.alpha(), 255);
}

LUMETRA_TEST_GUILESS_MAIN(TestBrushKinds)
#include "tst_brushkinds.moc"
