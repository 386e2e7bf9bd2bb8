// Guards the save question against work lost without a word: every change that the drawing
// file keeps (layer names, visibility, order, opacity, added and deleted layers, the paper, the
// orientation, undo and redo) marks the drawing modified, so that New asks first; while
// building the window, opening, saving, choosing a layer, a brush or the view, and replaying
// change nothing and ask nothing.
#include "DocumentTestSupport.h"
#include "NextModalAnswer.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "mainwindow/LayerBar2D.h"
#include "mainwindow/LayersList2D.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/ListWidget.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/PapersList.h"
#include "mainwindow/ToolTree.h"
#include "rendering/ReplayManager.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using DocumentTest::mouseStroke;
using DocumentTest::snapshot;

class TestUnsavedEdits : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir files;
    int saved = 0;

    RenderManager *engine() const { return window->getRenderManager(); }
    DrawingLib::DrawingSheet *sheet() const { return engine()->getDrawingSheet(); }
    LayersList2D *layersPanel() const { return window->getToolTree()->getLayersList2D(); }

    // The panel's row of the sheet's layer at index.
    LayerBar2D *row(int layerIndex) const
    {
        for (LayerBar *bar : layersPanel()->getLayerBars())
            if (bar && bar->getLayerIndex() == layerIndex)
                return static_cast<LayerBar2D *>(bar);
        return nullptr;
    }

    // A drawing of two layers with a stroke each, just saved under a name of its own.
    void savedDrawing()
    {
        window->setDrawingSheetAccesToReadWrite();
        window->forceNewPage();
        *dialogs = ScriptedDialogs();
        mouseStroke(window, QVector2D(-0.5f, -0.3f), QVector2D(0.4f, 0.2f));
        window->newLayer();
        mouseStroke(window, QVector2D(-0.4f, 0.3f), QVector2D(0.5f, -0.2f));
        dialogs->saveNames << files.filePath(QStringLiteral("drawing%1.lmtr").arg(++saved));
        window->saveAs();
        QVERIFY(!engine()->modified);
        QCOMPARE(sheet()->layers->size(), 2);
        QVERIFY(row(0) && row(1));
        *dialogs = ScriptedDialogs();
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changesAskBeforeNew_data();
    void changesAskBeforeNew();
    void lookingAndSavingChangeNothing_data();
    void lookingAndSavingChangeNothing();
};

void TestUnsavedEdits::initTestCase()
{
    QVERIFY(files.isValid());
    // The first-launch tutorial is modal and comes up on a timer, 2 s after the window is
    // built: on a slow machine that was inside the layer-delete question, over it.
    UserInfo::setFirstLaunchFunnel(false);
    window = DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) {
        w->getCrashRestoreTimer()->stop();
    });
    QVERIFY(window->isGLSceneReady());
    // Building the window (first layer, paper, orientation of the view) is no change.
    QVERIFY(!engine()->modified);
    window->newPage();
    QVERIFY(dialogs->asked.isEmpty());
}

void TestUnsavedEdits::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// Each row is one change, made the way the window makes it; it answers whether it took place.
void TestUnsavedEdits::changesAskBeforeNew_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"rename a layer", "hide a layer", "reorder the layers", "add a layer", "delete a layer",
                               "layer opacity", "paper", "orientation", "undo", "redo"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestUnsavedEdits::changesAskBeforeNew()
{
    QFETCH(QString, change);
    savedDrawing();
    const QString path = window->getCurrentFilePath();
    const DocumentTest::Snapshot before = snapshot(window);

    const QHash<QString, std::function<bool()>> changes{
        {"rename a layer",
         [&] {
             QLineEdit *name = row(0)->form()->l_layerName;
             name->setText(QStringLiteral("Sky"));
             emit name->textEdited(name->text());
             return sheet()->layers->at(0)->name == QStringLiteral("Sky");
         }},
        {"hide a layer",
         [&] {
             row(1)->form()->l_layerEyesButton->click();
             return !sheet()->layers->at(1)->visible;
         }},
        {"reorder the layers",
         [&] {
             // What a drop of one row over the other does.
             const QMap<qint32, qint32> swap{{0, 1}, {1, 0}};
             if (!layersPanel()->getListWidget()->moveDrawingSheetLayers(swap))
                 return false;
             window->getLayersListManager()->moveLayers(swap);
             return snapshot(window).layers.first() == before.layers.last();
         }},
        {"add a layer",
         [&] {
             layersPanel()->addLayerButton()->click();
             return sheet()->layers->size() == 3;
         }},
        {"delete a layer",
         [&] {
             TestSupport::NextModalAnswer yes(tr_(58), "YesButton");
             row(1)->form()->l_deleteLayer->click();
             return yes.seen() && sheet()->layers->size() == 1;
         }},
        {"layer opacity",
         [&] {
             row(1)->form()->l_layerOpacity->setValue(40);
             return sheet()->layers->at(1)->opacity == 40;
         }},
        {"paper",
         [&] {
             const qint32 was = sheet()->paper;
             QTreeWidget *papers = window->getToolTree()->getPapersList()->findChild<QTreeWidget *>();
             papers->clicked(papers->model()->index(1, 1));
             return sheet()->paper != was;
         }},
        {"orientation",
         [&] {
             const qint8 was = sheet()->orientation;
             window->form()->actionSwitch_sketch_orientation->trigger();
             return sheet()->orientation != was && (sheet()->orientation == 1 || sheet()->orientation == 2);
         }},
        {"undo",
         [&] {
             engine()->getUndoAction()->trigger();
             return snapshot(window).strokeCount() == 1;
         }},
        {"redo",
         [&] {
             engine()->getUndoAction()->trigger();
             window->on_actionSave_triggered();
             if (engine()->modified || snapshot(window).strokeCount() != 1)
                 return false;
             engine()->getRedoAction()->trigger();
             return snapshot(window).strokeCount() == 2;
         }},
    };
    QVERIFY(changes.contains(change));
    QVERIFY2(changes.value(change)(), "the change did not take place");
    QVERIFY(engine()->modified);

    // New asks first; Cancel keeps the drawing.
    dialogs->answers << NotificationButton::Cancel;
    window->newPage();
    QCOMPARE(dialogs->asked.size(), 1);
    QCOMPARE(dialogs->asked.first().second, tr_(26));
    QCOMPARE(window->getCurrentFilePath(), path);
    QVERIFY(engine()->modified);

    // Saving takes the change to the file and clears the mark: then New asks nothing.
    window->on_actionSave_triggered();
    QVERIFY(!engine()->modified);
    window->newPage();
    QCOMPARE(dialogs->asked.size(), 1);
    QVERIFY(window->getCurrentFilePath().isEmpty());
}

void TestUnsavedEdits::lookingAndSavingChangeNothing_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : {"nothing", "select a layer", "choose a brush and a colour", "zoom", "replay",
                               "rebuild the layer rows", "save again", "open the drawing"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void TestUnsavedEdits::lookingAndSavingChangeNothing()
{
    QFETCH(QString, action);
    savedDrawing();
    const QString path = window->getCurrentFilePath();
    const DocumentTest::Snapshot before = snapshot(window);

    if (action == "select a layer") {
        ListWidget *list = layersPanel()->getListWidget();
        QListWidgetItem *other = nullptr;
        for (int r = 0; r < list->count(); ++r)
            if (auto *bar = qobject_cast<LayerBar *>(list->itemWidget(list->item(r))))
                if (bar->getLayerIndex() == 0)
                    other = list->item(r);
        QVERIFY(other);
        emit list->itemClicked(other);
        QCOMPARE(sheet()->currentLayer, sheet()->layers->at(0).data());
    } else if (action == "choose a brush and a colour") {
        window->form()->feltRadioButton->click();
        QColor green(0, 160, 0);
        engine()->setBrushColor(&green);
    } else if (action == "zoom") {
        window->form()->actionZoom_In->trigger();
        window->form()->actionZoom_Out->trigger();
    } else if (action == "replay") {
        ReplayManager *replay = window->getReplayManager();
        QSignalSpy ended(replay, &ReplayManager::endOfReplay);
        window->form()->actionReplay->trigger();
        QVERIFY2(TestSupport::waitWhileAdvancing([&] { return !ended.isEmpty(); },
                                                 [replay] { return replay->getTickCount(); }, "the replay"),
                 "the replay stopped before its end");
        window->getToolTree()->replayToolItem->setExpanded(false);
    } else if (action == "rebuild the layer rows") {
        window->getLayersListManager()->rebuildAllLayerList(true);
    } else if (action == "save again") {
        window->on_actionSave_triggered();
    } else if (action == "open the drawing") {
        QVERIFY(window->loadFile(path, false));
    }
    QVERIFY(!engine()->modified);
    QCOMPARE(snapshot(window), before);

    window->newPage();
    QVERIFY(dialogs->asked.isEmpty());
    QVERIFY(window->getCurrentFilePath().isEmpty());
}

LUMETRA_TEST_MAIN(TestUnsavedEdits)
#include "tst_unsavededits.moc"
