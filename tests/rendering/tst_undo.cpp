// Guards undo and redo of strokes with per-layer keyframes on a real GL context: an undone layer
// whose pixels differ from the state it returns to, a redo that does not restore, keyframes
// requested on the wrong strokes or filed under the wrong count, a full stack that forgets the
// wrong stroke, an undo during an open stroke that re-enters the stack, and commands that free a
// stroke twice or keep it dangling once its layer is gone.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Pen.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "rendering/undo/AddStrokeCommand.h"
#include "rendering/undo/UndoRedoManager.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

using DrawingLib::BrushID;

namespace {

constexpr int Side = 128;
// A keyframe is an 8-bit picture of a deeper layer framebuffer: drawn back, a channel may be
// one step off.
constexpr int KeyframeTolerance = 1;

bool isEmptyImage(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestUndo : public QObject, private RenderManagerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void undoReturnsTheLayerToItsEarlierPixelsAndRedoRestores_data();
    void undoReturnsTheLayerToItsEarlierPixelsAndRedoRestores();
    void keyframesAreTakenOnEveryTenthStrokeOfALayer();
    void theHundredAndFirstCommandDropsTheOldest();
    void undoDuringAnOpenStrokeEndsItOutsideTheStack();
    void commandsOutliveTheirLayerWithoutDoubleFree();
    void strayKeyframeImagesAreDropped();
    void undoneKeyframeRequestsAreNotPairedWithLaterPictures();
    void keyframeCountsFollowTheStack();

private:
    void stroke(QPointF from, QPointF to, int samples = 12, bool lift = true)
    {
        RenderManagerFixture::stroke(from, to, samples, lift);
    }
    // Stroke i of a varied drawing: kinds in turn, an eraser now and then, all over the sheet.
    void variedStroke(int i)
    {
        static const BrushID kinds[] = {BrushID::Marker, BrushID::Ballpoint_Pen, BrushID::Chalk, BrushID::Felt,
                                        BrushID::Pencil, BrushID::Airbrush, BrushID::Eraser};
        const BrushID kind = kinds[i % 7];
        if (rm->getBrushID() != kind) {
            rm->setBrush(kind, 1);
            rm->setBrushWidthPercent(80);
        }
        const double y = -0.8 + 0.05 * (i % 32);
        stroke(QPointF(-0.8 + 0.02 * i, y), QPointF(0.7, y + 0.3 - 0.02 * i));
    }
    QPointer<DrawingLib::Layer> currentLayer() { return rm->getDrawingSheet()->currentLayer; }
};

void TestUndo::initTestCase()
{
    const QString failure = setUpContext(Side);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestUndo::init()
{
    QVERIFY(setUpManager());
}

void TestUndo::cleanup()
{
    tearDownManager();
}

void TestUndo::undoReturnsTheLayerToItsEarlierPixelsAndRedoRestores_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("undos");
    QTest::newRow("one of 25") << 25 << 1;
    QTest::newRow("back across a keyframe") << 25 << 6;
    QTest::newRow("back across two keyframes") << 25 << 16;
    QTest::newRow("all of 25") << 25 << 25;
    QTest::newRow("3 of 9, no keyframe") << 9 << 3;
}

void TestUndo::undoReturnsTheLayerToItsEarlierPixelsAndRedoRestores()
{
    QFETCH(int, strokes);
    QFETCH(int, undos);
    QVector<QImage> states{layerImage()};
    for (int i = 0; i < strokes; ++i) {
        variedStroke(i);
        frame();
        states << layerImage();
    }
    QVERIFY(maxDifference(states.last(), states.first()) > 0);
    QSignalSpy done(rm, &RenderManager::undoRedoDone);
    for (int j = 1; j <= undos; ++j) {
        rm->getUndoAction()->trigger();
        frame();
        QCOMPARE(currentLayer()->strokes.size(), strokes - j);
        const int difference = maxDifference(layerImage(), states.at(strokes - j));
        QVERIFY2(difference <= KeyframeTolerance, qPrintable(QString("after %1 undos: %2").arg(j).arg(difference)));
    }
    QCOMPARE(done.count(), undos);
    if (undos == strokes)
        QVERIFY(isEmptyImage(layerImage()));
    // The layer stays selected, the panel's brush kind is back.
    QVERIFY(currentLayer()->selected);
    QCOMPARE(rm->getDrawingSheet()->currentPen->currentBrush->kind, rm->getBrushID());

    for (int j = undos - 1; j >= 0; --j) {
        rm->getRedoAction()->trigger();
        frame();
        const int difference = maxDifference(layerImage(), states.at(strokes - j));
        QVERIFY2(difference <= KeyframeTolerance, qPrintable(QString("redo to %1 strokes: %2").arg(strokes - j).arg(difference)));
    }
    QCOMPARE(currentLayer()->strokes.size(), strokes);
    QCOMPARE(rm->getUndoRedoManager()->getLayerStrokeCount(currentLayer()), strokes);
}

void TestUndo::keyframesAreTakenOnEveryTenthStrokeOfALayer()
{
    QSignalSpy images(sheet, &AbstractRenderer::imageKeyFrameForUndoRedo);
    QList<int> keyed;
    rm->setBrush(BrushID::Marker, 1);
    for (int i = 1; i <= 30; ++i) {
        const int before = images.count();
        stroke(QPointF(-0.5, -0.8 + 0.05 * i), QPointF(0.5, -0.8 + 0.05 * i), 6);
        frame();
        if (images.count() != before)
            keyed << i;
    }
    QCOMPARE(keyed, QList<int>({10, 20, 30}));
    QCOMPARE(rm->getUndoRedoManager()->keyFrameCounts(currentLayer()), QList<qint32>({10, 20, 30}));
    QCOMPARE(rm->getUndoRedoManager()->keyFrame(currentLayer(), 20).strokeIndex, 19);
    QVERIFY(!rm->getUndoRedoManager()->keyFrame(currentLayer(), 20).image.isNull());

    // Ten strokes alternating between two layers count five on each: no keyframe.
    rm->newPage();
    rm->newLayer("two");
    frame();
    const int before = images.count();
    QPointer<DrawingLib::Layer> a = rm->getDrawingSheet()->layers->at(0), b = rm->getDrawingSheet()->layers->at(1);
    for (int i = 0; i < 10; ++i) {
        rm->setSelectedLayer(i % 2 ? b : a, true);
        stroke(QPointF(-0.5, 0), QPointF(0.5, 0.1 * i), 6);
        frame();
    }
    QCOMPARE(images.count(), before);
    QCOMPARE(rm->getUndoRedoManager()->getLayerStrokeCount(a), 5);
    QCOMPARE(rm->getUndoRedoManager()->getLayerStrokeCount(b), 5);
}

void TestUndo::theHundredAndFirstCommandDropsTheOldest()
{
    rm->setBrush(BrushID::Chalk, 1);
    QImage hundred;
    for (int i = 1; i <= 101; ++i) {
        stroke(QPointF(-0.9 + 0.017 * i, -0.8), QPointF(-0.9 + 0.017 * i, 0.8), 4);
        frame();
        if (i == 100)
            hundred = layerImage();
    }
    QPointer<DrawingLib::Stroke> first = currentLayer()->strokes.first();
    QCOMPARE(rm->getUndoStack()->count(), 100);
    QVERIFY(first);
    QCOMPARE(currentLayer()->strokes.size(), 101);
    UndoRedoManager *manager = rm->getUndoRedoManager();
    QCOMPARE(manager->getLayerStrokeCount(currentLayer()), 100);
    QList<qint32> expected;
    for (int c = 9; c <= 99; c += 10)
        expected << c;
    QCOMPARE(manager->keyFrameCounts(currentLayer()), expected);
    // The oldest command's stroke is not undoable any more, the newest one is.
    QCOMPARE(static_cast<const AddStrokeCommand *>(rm->getUndoStack()->command(0))->stroke.data(),
             currentLayer()->strokes.at(1));
    rm->getUndoAction()->trigger();
    frame();
    QVERIFY(maxDifference(layerImage(), hundred) <= KeyframeTolerance);

    // A full stack with an undone command loses that one to the next push, not its oldest: the
    // counts and keyframes stay where they are.
    stroke(QPointF(0.9, -0.8), QPointF(0.9, 0.8), 4);
    frame();
    QCOMPARE(rm->getUndoStack()->count(), 100);
    QCOMPARE(static_cast<const AddStrokeCommand *>(rm->getUndoStack()->command(0))->stroke.data(),
             currentLayer()->strokes.at(1));
    QCOMPARE(manager->getLayerStrokeCount(currentLayer()), 100);
    QCOMPARE(manager->keyFrameCounts(currentLayer()), expected);
}

void TestUndo::undoDuringAnOpenStrokeEndsItOutsideTheStack()
{
    rm->setBrush(BrushID::Marker, 1);
    stroke(QPointF(-0.5, -0.5), QPointF(0.5, -0.5));
    frame();
    const QImage one = layerImage();
    // The actions are off while the pen is down; a shortcut or menu reaching the slot anyway
    // ends the open stroke, pushes it, and then undoes it.
    stroke(QPointF(-0.5, 0.5), QPointF(0.5, 0.5), 12, false);
    QVERIFY(rm->isPenDown());
    QVERIFY(!rm->getUndoAction()->isEnabled());
    rm->triggerUndo();
    QVERIFY(!rm->isPenDown());
    QCOMPARE(rm->getUndoStack()->count(), 2);
    QCOMPARE(rm->getUndoStack()->index(), 1);
    QCOMPARE(currentLayer()->strokes.size(), 1);
    frame();
    QCOMPARE(maxDifference(layerImage(), one), 0);

    // Straight through the stack (no trigger): the open stroke is ended without a command and
    // the stack moves as asked.
    stroke(QPointF(-0.5, 0.2), QPointF(0.5, 0.2), 12, false);
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::finishDrawingCurrentStroke] Stroke ended during undo/redo, no undo command pushed");
    rm->getUndoStack()->undo();
    QCOMPARE(rm->getUndoStack()->count(), 2);
    QCOMPARE(rm->getUndoStack()->index(), 0);
    QCOMPARE(currentLayer()->strokes.size(), 1); // the ended stroke stays, the first one went
    QVERIFY(!rm->isStrokeInProgress());
}

void TestUndo::commandsOutliveTheirLayerWithoutDoubleFree()
{
    rm->newLayer("two");
    frame();
    rm->setBrush(BrushID::Marker, 1);
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0));
    stroke(QPointF(-0.5, 0.3), QPointF(0.5, 0.3));
    frame();
    QPointer<DrawingLib::Layer> two = currentLayer();
    QPointer<DrawingLib::Stroke> shown = two->strokes.at(0), undone = two->strokes.at(1);
    rm->getUndoAction()->trigger();
    frame();
    QVERIFY(undone);
    QVERIFY(!two->strokes.contains(undone.data()));

    rm->removeLayer(two);
    QVERIFY(!two);
    QVERIFY(!shown);  // went with its layer
    QVERIFY(undone);  // the command holds it
    rm->getRedoAction()->trigger();
    rm->getUndoStack()->undo();
    rm->getUndoStack()->redo();
    QVERIFY(undone);
    QCOMPARE(rm->getDrawingSheet()->layers->size(), 1);
    QCOMPARE(rm->getDrawingSheet()->layers->first()->strokes.size(), 0);
    rm->clearUndoStack();
    QVERIFY(!undone);

    // A command discarded by a new push deletes its undone stroke; one kept by its layer stays.
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0));
    stroke(QPointF(-0.5, 0.3), QPointF(0.5, 0.3));
    QPointer<DrawingLib::Stroke> kept = currentLayer()->strokes.at(0), dropped = currentLayer()->strokes.at(1);
    rm->getUndoAction()->trigger();
    stroke(QPointF(-0.5, -0.3), QPointF(0.5, -0.3));
    QVERIFY(!dropped);
    QVERIFY(kept);
    QCOMPARE(currentLayer()->strokes.size(), 2);
    QCOMPARE(currentLayer()->currentStroke, currentLayer()->strokes.last());
}

void TestUndo::strayKeyframeImagesAreDropped()
{
    UndoRedoManager *manager = rm->getUndoRedoManager();
    QImage picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    manager->catchImageKeyFrame(5, picture);
    manager->catchImageKeyFrame(-1, picture);
    manager->catchImageKeyFrame(0, picture); // no request pending
    QVERIFY(manager->keyFrameCounts(currentLayer()).isEmpty());

    // A request dropped by a clear between the draw and the read-back.
    for (int i = 0; i < 10; ++i)
        stroke(QPointF(-0.5, 0.1 * i - 0.5), QPointF(0.5, 0.1 * i - 0.5), 4);
    QCOMPARE(manager->pendingRequests(currentLayer()).size(), 1);
    manager->clear();
    frame();
    QVERIFY(manager->keyFrameCounts(currentLayer()).isEmpty());
}

void TestUndo::undoneKeyframeRequestsAreNotPairedWithLaterPictures()
{
    rm->setBrush(BrushID::Marker, 1);
    for (int i = 1; i <= 10; ++i)
        stroke(QPointF(-0.5, -0.9 + 0.08 * i), QPointF(0.5, -0.9 + 0.08 * i), 4);
    // Undone before any frame ran its read-back: the clear drops the read-back with the draw.
    rm->getUndoAction()->trigger();
    UndoRedoManager *manager = rm->getUndoRedoManager();
    QVERIFY(manager->pendingRequests(currentLayer()).isEmpty());
    frame();
    for (int i = 10; i <= 20; ++i)
        stroke(QPointF(-0.5, -0.9 + 0.08 * i), QPointF(0.5, -0.9 + 0.08 * i), 4);
    frame();
    QCOMPARE(manager->getLayerStrokeCount(currentLayer()), 20);
    // Stroke 10 (again) and stroke 20 each left their own picture.
    QCOMPARE(manager->keyFrameCounts(currentLayer()), QList<qint32>({10, 20}));
    QCOMPARE(manager->keyFrame(currentLayer(), 20).strokeIndex, 19);
    const QImage twenty = layerImage();
    rm->getUndoAction()->trigger();
    rm->getRedoAction()->trigger();
    frame();
    QVERIFY(maxDifference(layerImage(), twenty) <= KeyframeTolerance);
}

void TestUndo::keyframeCountsFollowTheStack()
{
    UndoRedoManager *manager = rm->getUndoRedoManager();
    QPointer<DrawingLib::Layer> layer = currentLayer();
    for (int i = 0; i < 3; ++i)
        layer->strokes.append(new DrawingLib::Stroke(layer, nullptr, true));
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);

    // 9th, 11th and 19th push nothing; the 10th and 20th do.
    QList<int> asked;
    for (int c = 1; c <= 20; ++c)
        if (manager->requestKeyFrame(layer, c - 1)) {
            asked << c;
            manager->catchImageKeyFrame(0, picture);
        }
    QCOMPARE(asked, QList<int>({10, 20}));
    // Three undos from 20, then three strokes: 20 again, and 10 is outside 11..20.
    for (int i = 0; i < 3; ++i)
        manager->updateLayerStrokeCount(layer, -1);
    QVERIFY(!manager->requestKeyFrame(layer, 17));
    QCOMPARE(manager->keyFrameCounts(layer), QList<qint32>({10}));
    QVERIFY(!manager->requestKeyFrame(layer, 18));
    QVERIFY(manager->requestKeyFrame(layer, 19));
    QCOMPARE(manager->pendingRequests(layer).first().strokeCount, 20);
    manager->catchImageKeyFrame(0, picture);

    // The stack forgetting its oldest stroke moves every keyframe down.
    manager->forgetOldestStroke(layer);
    QCOMPARE(manager->keyFrameCounts(layer), QList<qint32>({9, 19}));
    QCOMPARE(manager->getLayerStrokeCount(layer), 19);

    // A forced request is filed under -1 with the last stroke's index, and walks down to -9,
    // where a keyframe reaching 0 removes it.
    manager->clear();
    manager->setForceKeyFrame(true);
    QVERIFY(manager->requestKeyFrame(layer, 0));
    QVERIFY(!manager->getForceKeyFrame());
    QCOMPARE(manager->pendingRequests(layer).first().strokeCount, -1);
    QCOMPARE(manager->pendingRequests(layer).first().strokeIndex, layer->strokes.size() - 1);
    manager->catchImageKeyFrame(0, picture);
    for (int i = 0; i < 8; ++i)
        manager->forgetOldestStroke(layer);
    QCOMPARE(manager->keyFrameCounts(layer), QList<qint32>({-9}));
    manager->updateLayerStrokeCount(layer, 20);
    manager->setForceKeyFrame(false);
    for (int c = manager->getLayerStrokeCount(layer) + 1; c <= 20; ++c)
        if (manager->requestKeyFrame(layer, 0))
            manager->catchImageKeyFrame(0, picture);
    QVERIFY(manager->keyFrameCounts(layer).contains(-9));
    // Build -9 and 1, then forget: one keyframe, under 0.
    manager->clear();
    manager->setForceKeyFrame(true);
    manager->requestKeyFrame(layer, 0);
    manager->catchImageKeyFrame(0, picture);
    for (int i = 0; i < 8; ++i)
        manager->forgetOldestStroke(layer); // -1 .. -9
    manager->updateLayerStrokeCount(layer, 10 - manager->getLayerStrokeCount(layer) - 1);
    QVERIFY(manager->requestKeyFrame(layer, 0)); // count 10
    manager->catchImageKeyFrame(0, picture);
    for (int i = 0; i < 9; ++i)
        manager->forgetOldestStroke(layer); // 10 -> 1, -9 stays
    QCOMPARE(manager->keyFrameCounts(layer), QList<qint32>({-9, 1}));
    manager->forgetOldestStroke(layer);
    QCOMPARE(manager->keyFrameCounts(layer), QList<qint32>({0}));
}

LUMETRA_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
