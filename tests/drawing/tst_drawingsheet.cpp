// Guards the drawing document's own rules: the default content every new drawing starts from, the
// brush list that only grows, pen choice and reset, layer deletion keeping a valid current layer,
// stroke ids and stroke brush ownership.
#include "TestEnvironment.h"

#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Marker.h"
#include "drawing/Pen.h"
#include "drawing/Stroke.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>

using namespace DrawingLib;

class TestDrawingSheet : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentHasDefaultContent();
    void strokeIdsRestartWithEveryDocument();
    void brushChoicesAppendAndNeverReplace();
    void unknownBrushKindsFallBackToBallpoint();
    void selectAndResetPen();
    void deleteLayer_data();
    void deleteLayer();
    void deleteLayerReleasesItsStrokes();
    void clearLeavesNoCurrentPenOrLayer();
    void isEmptyLooksAtVisibleLayersOnly();
    void strokeBrushes();
    void currentStrokeIsMadeOnDemand();
    void replayOrderIsStableById();
};

void TestDrawingSheet::newDocumentHasDefaultContent()
{
    DrawingSheet sheet;
    const QList<BrushID> kinds = {BrushID::Ballpoint_Pen, BrushID::Ballpoint_Pen, BrushID::Pencil,
                                  BrushID::Ballpoint_Pen, BrushID::Marker,        BrushID::Chalk,
                                  BrushID::Felt,          BrushID::Airbrush,      BrushID::Eraser};
    QCOMPARE(sheet.brushes->size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(sheet.brushes->at(i)->kind, kinds.at(i));
        QCOMPARE(sheet.brushes->at(i)->listIndex, i);
    }
    QCOMPARE(sheet.brushes->at(7)->getVersion(), qint16(2)); // Airbrush_v2
    QCOMPARE(sheet.brushes->at(8)->getVersion(), qint16(2)); // Eraser_v2
    // Ink 0 is the blue ink, ink 1 the black one.
    QCOMPARE(sheet.brushes->at(0)->color, QColor(0, 12, 122));
    QCOMPARE(sheet.brushes->at(1)->color, QColor(23, 15, 19));

    QCOMPARE(sheet.pens->size(), 4);
    const int ballpoint[4] = {3, 0, 3, 1};
    for (int i = 0; i < 4; ++i) {
        const Pen *pen = sheet.pens->at(i);
        QCOMPARE(pen->id, i + 1);
        QCOMPARE(pen->listIndex, i);
        QCOMPARE(pen->currentBrush, sheet.brushes->at(ballpoint[i]));
        QCOMPARE(pen->defaultBrush, sheet.brushes->at(ballpoint[i]));
        QCOMPARE(pen->ballpointIndex, ballpoint[i]);
        QCOMPARE(pen->pencilIndex, 2);
        QCOMPARE(pen->markerIndex, 4);
        QCOMPARE(pen->chalkIndex, 5);
        QCOMPARE(pen->feltIndex, 6);
        QCOMPARE(pen->airbrushIndex, 7);
        QCOMPARE(pen->eraserIndex, 8);
        QCOMPARE(pen->imageIndex, 0);
    }
    QCOMPARE(sheet.currentPen, sheet.pens->first());
    QCOMPARE(sheet.currentPen->currentBrush->listIndex, 3);

    QCOMPARE(sheet.layers->size(), 1);
    QCOMPARE(sheet.currentLayer, sheet.layers->first().data());
    QVERIFY(sheet.currentLayer->visible);
    QCOMPARE(sheet.currentLayer->name, QStringLiteral("Layer 1"));
    QCOMPARE(sheet.currentLayer->opacity, 100.0);
    QCOMPARE(sheet.currentLayer->planeLevel, 0);

    QCOMPARE(sheet.paper, 0);
    QCOMPARE(*sheet.backgroundColor, QColor(255, 255, 255, 255));
    QCOMPARE(sheet.planeCount, 3);
    QCOMPARE(sheet.planeLevels[0], 2);
    QCOMPARE(sheet.planeLevels[1], 1);
    QCOMPARE(sheet.planeLevels[2], 0);
    QCOMPARE(sheet.orientation, qint8(3));
    QCOMPARE(sheet.getAccess(), 1);
    QVERIFY(sheet.isEmpty());
}

// strokeIdCounter is set to 41 first, so the test shows that building a DrawingSheet resets the
// shared counter. The first stroke gets id 1, not 42, and ids keep rising across layers of the
// same document: b, on the second layer, gets 2.
void TestDrawingSheet::strokeIdsRestartWithEveryDocument()
{
    strokeIdCounter = 41;
    DrawingSheet sheet;
    Layer *first = sheet.currentLayer;
    sheet.newLayer(true, "second");
    Stroke *a = new Stroke(first, sheet.currentPen->currentBrush, false);
    first->addStroke(a);
    Stroke *b = new Stroke(sheet.currentLayer, sheet.currentPen->currentBrush, false);
    sheet.currentLayer->addStroke(b);
    QCOMPARE(a->id, qint64(1));
    QCOMPARE(b->id, qint64(2));
    QCOMPARE(first->currentStroke, a);

    // A second document restarts the numbering at 1, even though the first sheet is still alive.
    DrawingSheet other;
    Stroke *c = new Stroke(other.currentLayer, other.currentPen->currentBrush, false);
    other.currentLayer->addStroke(c);
    QCOMPARE(c->id, qint64(1));
}

// Every brush change appends a new brush and points the current pen at it. Existing entries are
// never overwritten, so pointer 2 stays the same after two Marker additions and the list grows
// from 9 to 11. Each later call takes the next free index: pencil hardness 11, eraser 12, felt
// rate 13, Marker reset 14, Image 15, for 16 in all.
void TestDrawingSheet::brushChoicesAppendAndNeverReplace()
{
    DrawingSheet sheet;
    Brush *const before = sheet.brushes->at(2);
    QColor red(255, 0, 0);
    qreal width = 2.5;
    sheet.newBrush(BrushID::Marker, &red, &width);
    sheet.newBrush(BrushID::Marker, nullptr, nullptr);
    QCOMPARE(sheet.brushes->size(), 11);
    QCOMPARE(sheet.brushes->at(2), before);
    QCOMPARE(sheet.brushes->at(9)->color, red);
    QCOMPARE(sheet.brushes->at(9)->width, 2.5);
    // A null colour and width take the class's current setting: the last choice.
    QCOMPARE(sheet.brushes->at(10)->color, red);
    QCOMPARE(sheet.brushes->at(10)->listIndex, 10);
    QCOMPARE(sheet.currentPen->currentBrush, sheet.brushes->at(10));
    QCOMPARE(sheet.currentPen->markerIndex, 10);
    // The pen's defaultBrush stays at brush 3 whatever newBrush does. Only currentBrush and the
    // per-kind index move.
    QCOMPARE(sheet.currentPen->defaultBrush, sheet.brushes->at(3));

    sheet.newPencilHardness(PencilGrade4);
    QCOMPARE(sheet.currentPen->pencilIndex, 11);
    sheet.newEraserHardness(2);
    QCOMPARE(sheet.currentPen->eraserIndex, 12);
    sheet.newBrushRateSensitivity(BrushID::Felt, RateHigh);
    QCOMPARE(sheet.currentPen->feltIndex, 13);
    QCOMPARE(sheet.brushes->at(13)->rateSensitivity, RateHigh);
    // resetBrush does not revert index 4. It appends a fresh Marker carrying the class default
    // colour.
    sheet.resetBrush(BrushID::Marker);
    QCOMPARE(sheet.brushes->at(14)->color, Marker_v1::defaultColor);
    sheet.newBrush(BrushID::Image, nullptr, nullptr);
    QCOMPARE(sheet.brushes->at(15)->kind, BrushID::Image);
    QCOMPARE(sheet.currentPen->imageIndex, 15);
    QCOMPARE(sheet.brushes->size(), 16);
}

// QTest::ignoreMessage both hides the expected critical message and makes the test fail if it is
// not emitted. Each failed creation still appends a Ballpoint_Pen brush and points the pen at it:
// ballpointIndex goes 9 then 10, and three failures take the list from 9 to 12.
void TestDrawingSheet::unknownBrushKindsFallBackToBallpoint()
{
    DrawingSheet sheet;
    QTest::ignoreMessage(QtCriticalMsg, "[DrawingSheet::newBrush] Brush creation failed, unknown type: 7");
    sheet.newBrush(BrushID::Watercolor, nullptr, nullptr);
    QCOMPARE(sheet.brushes->last()->kind, BrushID::Ballpoint_Pen);
    QCOMPARE(sheet.currentPen->ballpointIndex, 9);

    QTest::ignoreMessage(QtCriticalMsg, "[DrawingSheet::resetBrush] Brush creation failed, unknown type: 8");
    sheet.resetBrush(BrushID::Image);
    QCOMPARE(sheet.brushes->last()->kind, BrushID::Ballpoint_Pen);
    QCOMPARE(sheet.currentPen->ballpointIndex, 10);

    QTest::ignoreMessage(QtCriticalMsg,
                         "[DrawingSheet::newBrushRateSensitivity] Brush creation failed, unknown type: 2");
    // Marker is rejected here as an unknown kind. The fallback Ballpoint_Pen still takes the
    // requested rate sensitivity.
    sheet.newBrushRateSensitivity(BrushID::Marker, RateLow);
    QCOMPARE(sheet.brushes->last()->kind, BrushID::Ballpoint_Pen);
    QCOMPARE(sheet.brushes->last()->rateSensitivity, RateLow);
    QCOMPARE(sheet.brushes->size(), 12);
}

// Pen ids run from 1 to 4. selectPen(9) returns false and keeps pen 1 current; resetPen(5)
// likewise returns false.
void TestDrawingSheet::selectAndResetPen()
{
    DrawingSheet sheet;
    QVERIFY(!sheet.selectPen(9));
    QCOMPARE(sheet.currentPen->id, 1);
    QVERIFY(sheet.selectPen(4));
    QCOMPARE(sheet.currentPen->id, 4);

    sheet.newBrush(BrushID::Ballpoint_Pen, nullptr, nullptr);
    QCOMPARE(sheet.currentPen->ballpointIndex, 9);
    // Pen 4 is current with ballpointIndex 9. resetPen(4) returns it to its default brush 1, and
    // ballpointIndex goes back to 1 as well.
    QVERIFY(sheet.resetPen(4));
    QCOMPARE(sheet.currentPen->currentBrush, sheet.brushes->at(1));
    QCOMPARE(sheet.currentPen->ballpointIndex, 1);
    QVERIFY(!sheet.resetPen(5));

    sheet.selectPen(2);
    sheet.newBrush(BrushID::Chalk, nullptr, nullptr);
    // After pen 2 is moved to a Chalk brush, resetAllPens must leave every pen on its
    // defaultBrush.
    sheet.resetAllPens();
    for (const Pen *pen : *sheet.pens)
        QCOMPARE(pen->currentBrush, pen->defaultBrush);
}

// Rows list layer count, current index, the index to delete, the expected names and current layer
// afterwards, and the warning. An empty warning means none may be emitted. Valid indices are 0 to
// count−1, so both 3 and −1 are refused with 3 layers, and the last remaining layer is never
// deleted.
void TestDrawingSheet::deleteLayer_data()
{
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<QString>("warning");

    QTest::newRow("the only layer stays") << 1 << 0 << 0 << QStringList{"L0"} << "L0"
                                          << "Trying to delete layer index 0, but no layer left";
    QTest::newRow("index equal to the count") << 3 << 0 << 3 << QStringList{"L0", "L1", "L2"} << "L0"
                                              << "Trying to delete layer index 3! Out of range: 3";
    QTest::newRow("negative index") << 3 << 0 << -1 << QStringList{"L0", "L1", "L2"} << "L0"
                                    << "Trying to delete layer index -1! Out of range: 3";
    // Deleting current layer 0 of L0..L2 makes L1, the next layer, current. Deleting current layer
    // 2 moves to L1 below it. Deleting layer 0 while L2 is current keeps L2, which now sits at
    // index 1.
    QTest::newRow("current first: the next takes its place") << 3 << 0 << 0 << QStringList{"L1", "L2"} << "L1"
                                                             << QString();
    QTest::newRow("current last: the one below") << 3 << 2 << 2 << QStringList{"L0", "L1"} << "L1" << QString();
    QTest::newRow("another layer: current kept") << 3 << 2 << 0 << QStringList{"L1", "L2"} << "L2" << QString();
}

void TestDrawingSheet::deleteLayer()
{
    QFETCH(int, layerCount);
    QFETCH(int, current);
    QFETCH(int, index);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, currentAfter);
    QFETCH(QString, warning);

    // The default layer is renamed L0. Each newLayer call appends after it, which gives the order
    // L0, L1, ... that namesAfter expects.
    DrawingSheet sheet;
    sheet.currentLayer->name = "L0";
    for (int i = 1; i < layerCount; ++i)
        sheet.newLayer(true, QStringLiteral("L%1").arg(i));
    sheet.currentLayer = sheet.layers->at(current);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    sheet.deleteLayer(index);

    QStringList names;
    for (const QPointer<Layer> &layer : *sheet.layers)
        names << layer->name;
    QCOMPARE(names, namesAfter);
    // Whatever the row, refused deletions included, a current layer must still exist.
    QVERIFY(sheet.currentLayer);
    QCOMPARE(sheet.currentLayer->name, currentAfter);
}

// newLayer(true, ...) makes "doomed" current at index 1, so deleting index 1 removes it. The null
// QPointers prove that the layer and its stroke were destroyed. The brush count stays 9 because
// the stroke's brush lives in the document's list.
void TestDrawingSheet::deleteLayerReleasesItsStrokes()
{
    DrawingSheet sheet;
    sheet.newLayer(true, "doomed");
    Stroke *stroke = new Stroke(sheet.currentLayer, sheet.currentPen->currentBrush, false);
    sheet.currentLayer->addStroke(stroke);
    stroke->addDot(0.1, 0.2, 0, 0, 0, 1, 0);
    QPointer<Layer> layer = sheet.currentLayer;
    QPointer<Stroke> guarded = stroke;
    sheet.deleteLayer(1);
    QVERIFY(layer.isNull());
    QVERIFY(guarded.isNull());
    QCOMPARE(sheet.brushes->size(), 9); // the brush belongs to the document
}

// clear empties the layer, brush and pen lists and nulls both current pointers. Paper, orientation
// and plane levels keep their values. A sheet with no layers counts as empty.
void TestDrawingSheet::clearLeavesNoCurrentPenOrLayer()
{
    DrawingSheet sheet;
    sheet.paper = 12;
    sheet.orientation = 1;
    sheet.clear();
    QVERIFY(sheet.layers->isEmpty());
    QVERIFY(sheet.brushes->isEmpty());
    QVERIFY(sheet.pens->isEmpty());
    QVERIFY(!sheet.currentLayer);
    QVERIFY(!sheet.currentPen);
    QCOMPARE(sheet.paper, 12);
    QCOMPARE(sheet.orientation, qint8(1));
    QCOMPARE(sheet.planeLevels[0], 2);
    QVERIFY(sheet.isEmpty());
}

// A stroke without dots does not make the sheet non-empty. A dot on a hidden layer does not count
// either. newLayer(false, ...) still makes the hidden layer current, so setting its visible flag
// is what changes the result.
void TestDrawingSheet::isEmptyLooksAtVisibleLayersOnly()
{
    DrawingSheet sheet;
    Stroke *empty = new Stroke(sheet.currentLayer, sheet.currentPen->currentBrush, false);
    sheet.currentLayer->addStroke(empty);
    QVERIFY(sheet.isEmpty());

    sheet.newLayer(false, "hidden");
    Stroke *hidden = new Stroke(sheet.currentLayer, sheet.currentPen->currentBrush, false);
    sheet.currentLayer->addStroke(hidden);
    hidden->addDot(0, 0, 0, 0, 0, 0, 0);
    QVERIFY(sheet.isEmpty());

    sheet.currentLayer->visible = true;
    QVERIFY(!sheet.isEmpty());
}

// Brush 7 of the default list is the Airbrush, so the stroke reports isAirbrush.
void TestDrawingSheet::strokeBrushes()
{
    DrawingSheet sheet;
    Stroke airbrush(sheet.currentLayer, sheet.brushes->at(7), false);
    QVERIFY(airbrush.isAirbrush);
    QCOMPARE(airbrush.brush, sheet.brushes->at(7));
    QCOMPARE(airbrush.getLayer().data(), sheet.currentLayer);

    QTest::ignoreMessage(QtCriticalMsg,
                         "[Stroke::Stroke] New stroke created without brush! Loading BallpointPen_v1 by default...");
    // A null brush logs a critical message and gives the stroke a Ballpoint_Pen brush, which is
    // not an airbrush.
    Stroke orphan(sheet.currentLayer, nullptr, false);
    QVERIFY(orphan.brush);
    QCOMPARE(orphan.brush->kind, BrushID::Ballpoint_Pen);
    QVERIFY(!orphan.isAirbrush);

    // The reader's form: a default brush of its own, then the document's brush. The default one is
    // released at once (LeakSanitizer builds of this test catch a leak here).
    Stroke loaded(sheet.currentLayer, nullptr, true);
    QVERIFY(loaded.brush);
    QCOMPARE(loaded.brush->kind, BrushID::Ballpoint_Pen);
    // setBrush swaps in a document brush without adding anything to the document's list, which
    // stays at 9.
    loaded.setBrush(sheet.brushes->at(5));
    QCOMPARE(loaded.brush, sheet.brushes->at(5));
    QCOMPARE(sheet.brushes->size(), 9);

    // The sixth and seventh arguments are stored unchanged as the dot's timestamp and texture.
    loaded.addDot(0.5, -0.25, 1, 10, 20, 12345, 3);
    QCOMPARE(loaded.dots.size(), 1);
    QCOMPARE(loaded.dots.first()->timestamp, 12345.0);
    QCOMPARE(loaded.dots.first()->texture, qint16(3));
}

// getCurrentStroke on a layer with no current stroke makes one without a brush, which triggers the
// expected critical message. It appends that stroke to the layer, and the stroke takes id 1. A
// second call returns the same stroke rather than making another one.
void TestDrawingSheet::currentStrokeIsMadeOnDemand()
{
    DrawingSheet sheet;
    Layer *layer = sheet.currentLayer;
    QTest::ignoreMessage(QtCriticalMsg,
                         "[Stroke::Stroke] New stroke created without brush! Loading BallpointPen_v1 by default...");
    Stroke *stroke = layer->getCurrentStroke();
    QVERIFY(stroke);
    QCOMPARE(layer->strokes, QList<Stroke *>{stroke});
    QCOMPARE(stroke->id, qint64(1));
    QCOMPARE(layer->getCurrentStroke(), stroke);
    // setCurrentStroke(nullptr) clears the pointer, so the next getCurrentStroke call would make a
    // new stroke.
    layer->setCurrentStroke(nullptr);
    QCOMPARE(layer->currentStroke, nullptr);
}

// The strokes are appended straight to the list and their ids overwritten, which allows duplicates
// and a negative id. Sorted ascending, the ids become −3, 2, 5, 5, 5. std::stable_sort keeps the
// three 5s in their original order 0, 2, 4, which works only if strokeIdLessThan is a strict
// less-than on ids.
void TestDrawingSheet::replayOrderIsStableById()
{
    DrawingSheet sheet;
    QList<Stroke *> strokes;
    const qint64 ids[] = {5, -3, 5, 2, 5};
    for (qint64 id : ids) {
        Stroke *stroke = new Stroke(sheet.currentLayer, sheet.currentPen->currentBrush, false);
        sheet.currentLayer->strokes.append(stroke);
        stroke->id = id;
        strokes << stroke;
    }
    QList<Stroke *> sorted = strokes;
    std::stable_sort(sorted.begin(), sorted.end(), strokeIdLessThan);
    QCOMPARE(sorted, (QList<Stroke *>{strokes[1], strokes[3], strokes[0], strokes[2], strokes[4]}));
}

LUMETRA_TEST_GUILESS_MAIN(TestDrawingSheet)
#include "tst_drawingsheet.moc"
