// Guards the layer undo commands: removing a layer that is not in the drawing (index -1) or the
// drawing's last layer, a put-back layer that comes back empty or unselected, layers freed twice
// or leaked when the commands go, and a reordering that does not take itself back.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/LayersListLink.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "rendering/undo/LayerCommands.h"
#include "rendering/undo/LayerRowsLink.h"
#include "rendering/undo/UndoRedoManager.h"

#include <QApplication>
#include <QUndoStack>

#include <memory>

using DrawingLib::BrushID;

namespace {

// Size handed to setUpContext once for the whole test case.
constexpr int Side = 128;

// Records what the undo commands ask of the layer panel and draws nothing: each
// rebuildAllLayerList argument lands in rebuilds and each moveLayerBars map in moves, so tests can
// compare the exact sequence. getLayersListManager returns this, so a command that reaches the
// list manager through the rows link ends up at the same recorder.
class PanelDouble : public LayersListLink, public LayerRowsLink
{
public:
    void rebuildAllLayerList(bool refreshPreview) override { rebuilds << refreshPreview; }
    void updateLayerSelection(QPointer<DrawingLib::Layer>) override {}
    void moveLayerBars(QMap<qint32, qint32> moveToIndex) override { moves << moveToIndex; }
    LayersListLink *getLayersListManager() override { return this; }
    QList<bool> rebuilds;
    QList<QMap<qint32, qint32>> moves;
};


} // namespace

class TestUndoLayers : public QObject, private RenderManagerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void removedLayerComesBackAtTheEndWithItsStrokes();
    void lastLayerAndForeignLayersAreNeverRemoved();
    void undoneNewLayerIsFreedWithItsCommand();
    void reorderingUndoesWithTheInverseMap();

private:
    // One recorder shared by every test; init empties both lists so each test sees only its own
    // calls.
    PanelDouble panel;

    // Feeds a horizontal stroke at height y: twelve samples with 1 as third argument from x -0.6
    // to 0.5 in steps of 0.1 at times 0 to 44, then a last sample with 0 at x 0.5 and time 60.
    void stroke(double y)
    {
        for (int i = 0; i < 12; ++i)
            rm->addSample(QVector3D(float(-0.6 + 0.1 * i), float(y), 0), QVector2D(0, 0), 1, float(4 * i));
        rm->addSample(QVector3D(0.5f, float(y), 0), QVector2D(0, 0), 0, 60.0f);
    }
    // Returns a copy of the sheet's layer list as it is at call time; its QPointer entries turn
    // null once a layer is deleted, which later checks rely on.
    QList<QPointer<DrawingLib::Layer>> layers() const { return *rm->getDrawingSheet()->layers; }
};

// The context is made once for all tests; a non-empty failure string fails the case with that
// message.
void TestUndoLayers::initTestCase()
{
    const QString failure = setUpContext(Side);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestUndoLayers::init()
{
    QVERIFY(setUpManager());
    panel.rebuilds.clear();
    panel.moves.clear();
}

void TestUndoLayers::cleanup()
{
    tearDownManager();
}

void TestUndoLayers::removedLayerComesBackAtTheEndWithItsStrokes()
{
    rm->setBrush(BrushID::Marker, 1);
    stroke(-0.5);
    rm->newLayer("two");
    frame();
    stroke(0.3);
    rm->newLayer("three");
    frame();
    // Making layer 1 current is what lets the removal be checked for moving currentLayer off it,
    // and the undo for making it current again.
    rm->setSelectedLayer(layers().at(1), true);
    frame();
    // Captured before removal and compared pixel for pixel once the layer is back at index 2.
    const QImage two = layerImage(1);
    QPointer<DrawingLib::Layer> removed = layers().at(1);

    // QUndoStack::push runs redo at once, so the layer is taken away here and the panel gets one
    // rebuild with true.
    rm->getUndoStack()->push(new RemoveLayerCommand(&panel, rm, sheet->getLayers().at(1), removed));
    // Out of the drawing but not deleted: the command keeps the layer while it can still be
    // undone.
    QVERIFY(removed);
    QCOMPARE(layers().size(), 2);
    QCOMPARE(sheet->getLayerCount(), 2);
    QVERIFY(!layers().contains(removed));
    QVERIFY(rm->getDrawingSheet()->currentLayer != removed.data());
    QCOMPARE(panel.rebuilds, QList<bool>({true}));

    // Undo puts the layer back at the end rather than at its old index 1, and makes it current and
    // selected.
    rm->getUndoStack()->undo();
    frame();
    QCOMPARE(layers().size(), 3);
    QCOMPARE(layers().last(), removed);
    QCOMPARE(sheet->getLayerCount(), 3);
    QCOMPARE(rm->getDrawingSheet()->currentLayer, removed.data());
    QVERIFY(sheet->getLayers().last()->isSelected());
    QCOMPARE(maxDifference(layerImage(2), two), 0);

    // Redo removes it again; dropping the command then frees it, once.
    rm->getUndoStack()->redo();
    QCOMPARE(layers().size(), 2);
    // Clearing deletes the command in its redone state, with the layer out of the drawing, so the
    // command frees it; the null QPointer shows the deletion, and a second delete would crash the
    // test.
    rm->clearUndoStack();
    QVERIFY(!removed);
}

void TestUndoLayers::lastLayerAndForeignLayersAreNeverRemoved()
{
    QPointer<DrawingLib::Layer> only = layers().first();
    QTest::ignoreMessage(QtWarningMsg, "[Undo/Redo] Layer not in the drawing or its last layer, not taken away");
    // The sheet's only layer is also its last, so the push only warns and both lists keep one
    // entry.
    rm->getUndoStack()->push(new RemoveLayerCommand(nullptr, rm, sheet->getLayers().first(), only));
    QCOMPARE(layers().size(), 1);
    QCOMPARE(sheet->getLayerCount(), 1);
    QTest::ignoreMessage(QtWarningMsg, "[Undo/Redo] Layer gone or already in the drawing, not put back");
    // Undoing a removal that never happened finds the layer still in the drawing and only warns.
    rm->getUndoStack()->undo();
    QCOMPARE(layers().size(), 1);

    // A layer the drawing never held: index -1 everywhere.
    rm->newLayer("two");
    frame();
    QPointer<DrawingLib::Layer> foreign = new DrawingLib::Layer(true, "foreign");
    // A null render-view layer: the command has only the drawing layer to work with.
    auto *command = new AddLayerCommand(nullptr, rm, QPointer<RenderViewLayer>(), foreign);
    rm->getUndoStack()->push(command);
    QTest::ignoreMessage(QtWarningMsg, "[Undo/Redo] Layer not in the drawing or its last layer, not taken away");
    // Undo of an add tries to take the layer away; it was never in the drawing, so the command
    // warns and both counts stay at 2.
    rm->getUndoStack()->undo();
    QCOMPARE(layers().size(), 2);
    QCOMPARE(sheet->getLayerCount(), 2);
    rm->clearUndoStack(); // not in the drawing: the command frees it
    QVERIFY(!foreign);
}

void TestUndoLayers::undoneNewLayerIsFreedWithItsCommand()
{
    rm->newLayer("two");
    frame();
    QPointer<DrawingLib::Layer> added = layers().last();
    rm->setSelectedLayer(added, true);
    // The layer was already added and made current through newLayer, so the command only records
    // it.
    rm->getUndoStack()->push(new AddLayerCommand(&panel, rm, sheet->getLayers().last(), added));
    QCOMPARE(layers().size(), 2); // the push changes nothing
    // Undo takes the layer out, moves currentLayer to the remaining layer and asks for one rebuild
    // with false, but does not delete the layer.
    rm->getUndoStack()->undo();
    QCOMPARE(layers().size(), 1);
    QCOMPARE(rm->getDrawingSheet()->currentLayer, layers().first().data());
    QVERIFY(added);
    QCOMPARE(panel.rebuilds, QList<bool>({false}));
    rm->getUndoStack()->redo();
    QCOMPARE(layers().size(), 2);
    // Ending on undo leaves the layer outside the drawing, so clearing the stack deletes it with
    // the command and the sheet keeps one layer.
    rm->getUndoStack()->undo();
    rm->clearUndoStack();
    QVERIFY(!added);
    QCOMPARE(sheet->getLayerCount(), 1);
}

void TestUndoLayers::reorderingUndoesWithTheInverseMap()
{
    // Row 0 goes to 2, 1 to 0 and 2 to 1; inverse swaps keys and values, giving 2 to 0, 0 to 1 and
    // 1 to 2, which a QMap holds in key order as {0:1, 1:2, 2:0}.
    const QMap<qint32, qint32> move{{0, 2}, {1, 0}, {2, 1}};
    QCOMPARE(SwapLayerCommand::inverse(move), (QMap<qint32, qint32>{{2, 0}, {0, 1}, {1, 2}}));
    auto *command = new SwapLayerCommand(&panel, move);
    // QUndoStack tries mergeWith only between consecutive commands with the same id, and never
    // when the id is -1.
    QCOMPARE(command->id(), 4);
    rm->getUndoStack()->push(command);
    // The redo run by push leaves the bars alone; only the undo and the redo after it reach the
    // panel.
    QVERIFY(panel.moves.isEmpty());
    rm->getUndoStack()->undo();
    rm->getUndoStack()->redo();
    QCOMPARE(panel.moves.size(), 2);
    // Undo passes the inverse map and redo the original one, each with a rebuild of false.
    QCOMPARE(panel.moves.at(0), (QMap<qint32, qint32>{{0, 1}, {1, 2}, {2, 0}}));
    QCOMPARE(panel.moves.at(1), move);
    QCOMPARE(panel.rebuilds, QList<bool>({false, false}));
}

LUMETRA_TEST_MAIN(TestUndoLayers)
#include "tst_undo_layers.moc"
