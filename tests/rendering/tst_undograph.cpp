// Guards the undo graph developer window: commands drawn in the wrong column or count, the
// ring on the wrong command (or still drawn when nothing is left to undo), a scene that does
// not fit its view, and details that name the wrong command.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/Layer.h"
#include "rendering/undo/AddStrokeCommand.h"
#include "rendering/undo/UndoRedoGraph.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QUndoStack>

// Each test opens the manager's undo graph and inspects its scene items directly: a rectangle per
// command, an ellipse as the ring and text items for labels.
class TestUndoGraph : public QObject, private RenderManagerFixture
{
    Q_OBJECT

    void stroke(double y)
    {
        // Eight samples with 1 from x -0.5 to 0.2, then one with 0 at 0.3; timestamp keeps
        // counting across calls, 4 apart, so a later stroke never reuses an earlier time, and each
        // call adds one command, as the count of 3 after three calls shows.
        for (int i = 0; i < 8; ++i) {
            rm->addSample(QVector3D(float(-0.5 + i * 0.1), float(y), 0), QVector2D(0, 0), 1, float(timestamp));
            timestamp += 4;
        }
        rm->addSample(QVector3D(0.3f, float(y), 0), QVector2D(0, 0), 0, float(timestamp));
        timestamp += 4;
        frame();
    }

    // Collects scene items of one type by dynamic_cast, in ascending stacking order.
    template <typename Item>
    QList<Item *> itemsOf(UndoRedoGraph *graph)
    {
        QList<Item *> found;
        for (QGraphicsItem *i : graph->scene()->items(Qt::AscendingOrder))
            if (auto *item = dynamic_cast<Item *>(i))
                found << item;
        return found;
    }

    QStringList texts(UndoRedoGraph *graph)
    {
        QStringList t;
        for (auto *item : itemsOf<QGraphicsSimpleTextItem>(graph))
            t << item->text();
        return t;
    }

    // The command index whose rectangle the ring surrounds, or -1.
    int ringedIndex(UndoRedoGraph *graph)
    {
        const auto rings = itemsOf<QGraphicsEllipseItem>(graph);
        if (rings.isEmpty())
            return -1;
        // The ring encloses its command's rectangle; -2 means a ring was drawn around no command,
        // which matches no expected index.
        for (auto *item : itemsOf<UndoRedoGraphItem<const AddStrokeCommand *>>(graph))
            if (rings.first()->rect().contains(item->rect()))
                return item->index;
        return -2;
    }

private slots:
    // Unlike the layer tests, a context that cannot be made skips the case rather than failing it.
    void initTestCase()
    {
        const QString failure = setUpContext(128);
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
    }
    void init() { QVERIFY(setUpManager()); }
    void cleanup() { tearDownManager(); }

    void drawsTheStackAndFollowsUndo()
    {
        rm->openUndoGraph();
        UndoRedoGraph *graph = rm->getUndoGraph();
        QVERIFY(graph);
        QVERIFY(!graph->isVisible());
        // The graph window must not keep the application running when it is the last window
        // closed.
        QVERIFY(!graph->testAttribute(Qt::WA_QuitOnClose));
        graph->show();
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        graph->updateGraphic();
        // An empty stack draws only the one list label.
        QCOMPARE(texts(graph), QStringList{QStringLiteral("Swap list")});
        const QSize view = graph->view()->size();
        // The scene is 5 pixels narrower and 2 lower than its view: a 400 by 300 view gives a 395
        // by 298 scene.
        QCOMPARE(graph->scene()->sceneRect(), QRectF(0, 0, view.width() - 5, view.height() - 2));

        for (int i = 0; i < 3; ++i)
            stroke(-0.5 + 0.3 * i);
        QCOMPARE(rm->getUndoStack()->count(), 3);
        const auto strokes = itemsOf<UndoRedoGraphItem<const AddStrokeCommand *>>(graph);
        QCOMPARE(strokes.size(), 3);
        for (auto *item : strokes)
            QCOMPARE(item->brush().color(), QColor(Qt::blue));
        QVERIFY(texts(graph).contains(strokes.first()->command->layer->name));
        // The ring marks the last command done, index 2 of 0 to 2; each undo moves it back one, no
        // ring is drawn once nothing is left to undo (-1), and a redo brings back command 0.
        QCOMPARE(ringedIndex(graph), 2);

        rm->getUndoStack()->undo();
        QCOMPARE(ringedIndex(graph), 1);
        rm->getUndoStack()->undo();
        rm->getUndoStack()->undo();
        QCOMPARE(ringedIndex(graph), -1);
        rm->getUndoStack()->redo();
        QCOMPARE(ringedIndex(graph), 0);

    }

    void doubleClickShowsTheCommand()
    {
        rm->openUndoGraph();
        UndoRedoGraph *graph = rm->getUndoGraph();
        stroke(0.0);
        const auto strokes = itemsOf<UndoRedoGraphItem<const AddStrokeCommand *>>(graph);
        QCOMPARE(strokes.size(), 1);
        // Called directly with the item, without any mouse event.
        graph->catchDoubleClick(strokes.first());
        const QString text = graph->details()->toPlainText();
        const DrawingLib::Layer *layer = strokes.first()->command->layer.data();
        // Only the prefix is fixed: name, index, layer name and the start of a hex pointer whose
        // value differs between runs.
        QVERIFY2(text.startsWith(QStringLiteral("Add Stroke : \nUndo action index : 0\nLayer drawingsheet name : ")
                                 + layer->name + QStringLiteral("\nLayer drawingsheet ptr : 0x")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nStroke Brush ID : ")));

        // A rectangle of no command colour changes nothing.
        QGraphicsRectItem foreign(0, 0, 1, 1);
        foreign.setBrush(Qt::yellow);
        graph->catchDoubleClick(&foreign);
        QCOMPARE(graph->details()->toPlainText(), text);
    }
};

LUMETRA_TEST_MAIN(TestUndoGraph)
#include "tst_undograph.moc"
