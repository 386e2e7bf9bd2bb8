// Guards the tool tree's panels against a papers grid that marks or announces the wrong paper
// (or echoes the engine's own changes back), a replay strip whose look and signals disagree or
// whose progress bar can be moved by hand, and a tool tree whose categories swallow clicks,
// light up wrongly or do not grow with the layers list.
#include "mainwindow/LayersList2D.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/PanelResources.h"
#include "mainwindow/PapersList.h"
#include "mainwindow/RadioPictureWidget.h"
#include "mainwindow/ReplayWidget.h"
#include "mainwindow/ToolTree.h"
#include "mainwindow/ToolTreeCategory.h"

#include "FakePanelEngine.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

// Lets LumetraTexture sit in a QVariant, which the spies' value<LumetraTexture>() calls need.
Q_DECLARE_METATYPE(LumetraTexture)

// Stands for the render manager's paper slot and signal.
class PaperEngine : public QObject
{
    Q_OBJECT
public:
    // Every paper the slot received, as an int, in the order received.
    QList<int> selected;
signals:
    void onPaperChanged(LumetraTexture paper);
public slots:
    void catchNewPaperSelected(LumetraTexture paper) { selected << int(paper); }
};

// The panels are built against FakePanelEngine and PaperEngine instead of a render manager. Each
// test builds its own widgets on the stack, so no selection or mark carries over.
class TestToolPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initPanelResources();
        qRegisterMetaType<LumetraTexture>("LumetraTexture");
    }

    void namedPicturesExist_data();
    void namedPicturesExist();
    void paperCells_data();
    void paperCells();
    void paperChangesFromTheEngineAreNotEchoed();
    void unknownPaperLeavesNoMark();
    void clickOnTheMarkedPaperAnnouncesItAgain();
    void replayToggleOrderAndStates();
    void replayProgressCannotBeMovedByHand();
    void toolTreeCategoriesAndRows();
    void categoryHoverAndClicksFallThrough();
    void layersRowGrowsWithTheList();
};

void TestToolPanels::namedPicturesExist_data()
{
    QTest::addColumn<QString>("path");
    const char *names[] = {"BrushPreview/preview_pencil", "BrushPreview/preview_ballpoint", "BrushPreview/preview_calame",
                           "BrushPreview/preview_chalk", "BrushPreview/preview_felt", "BrushPreview/preview_airbrush",
                           "ToolBar/ico_replay", "ToolBar/ico_layers", "ToolBar/ico_papers", "ToolBar/ico_import",
                           "ToolBar/ico_pause", "ToolBar/ico_stop", "ToolBar/ico_layer_visible", "ToolBar/ico_layer_hide",
                           "ToolBar/ico_layer_add", "ToolBar/layer_preview_background_hor",
                           "ToolBar/layer_preview_background_ver", "ToolBar/Papers/ico_texture_active",
                           "ToolBar3D/circle_off", "ToolBar3D/circle_on", "General/ico_close"};
    // One row per image name under :/Assets/Images/.
    for (const char *name : names)
        QTest::newRow(name) << QStringLiteral(":/Assets/Images/") + QLatin1String(name);
}

void TestToolPanels::namedPicturesExist()
{
    QFETCH(QString, path);
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    // The stylesheet check repeats on every row; it needs a rule for the checked state of the
    // radios.
    QFile css(QStringLiteral(":/CSS/BrushParamAlgoRadio"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    QVERIFY(css.readAll().contains("QRadioButton:checked"));
}

void TestToolPanels::paperCells_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("thumbnail");
    const struct
    {
        int id, row, column;
        const char *name;
    } cells[] = {{26, 0, 0, "none"},       {33, 0, 1, "rice_grey"},   {34, 1, 0, "rice_sepia"}, {35, 1, 1, "rice_dark"},
                 {32, 2, 0, "line_sepia"}, {31, 2, 1, "line_square"}, {30, 3, 0, "line_white"}, {27, 3, 1, "blank"},
                 {28, 4, 0, "pink"},       {29, 4, 1, "dark"}};
    for (const auto &c : cells)
        QTest::addRow("%d %s", c.id, c.name) << c.id << c.row << c.column << QString::fromLatin1(c.name);
}

void TestToolPanels::paperCells()
{
    QFETCH(int, paper);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, thumbnail);

    PapersList list;
    QCOMPARE(list.getTree()->topLevelItemCount(), 5);
    RadioPictureWidget *cell = list.findCell(LumetraTexture(paper));
    QVERIFY(cell);
    // The cell found by paper id must be the very widget placed at that row and column.
    QCOMPARE(list.getTree()->itemWidget(list.getTree()->topLevelItem(row), column), static_cast<QWidget *>(cell));
    QCOMPARE(cell->size(), QSize(85, 60));
    const QString path = QStringLiteral(":/Assets/Images/ToolBar/Papers/ico_texture_") + thumbnail;
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    // The thumbnail reaches the cell only through its background stylesheet, so the image path
    // must appear in it.
    QVERIFY(cell->findChild<QWidget *>(QStringLiteral("BackgroundWidget"))->styleSheet().contains(path));

    // Paper 26 starts marked; a click elsewhere moves the mark and asks for that paper.
    QCOMPARE(list.getMarkedCell(), list.findCell(TEXTURE_PAPER_TRANSPARENT));
    QSignalSpy asked(&list, &PapersList::onNewPaperSelected);
    // Calls the click slot directly with the cell's model index. It must emit exactly once with
    // that cell's paper.
    list.on_treeWidget_clicked(list.getTree()->model()->index(row, column));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().value<LumetraTexture>(), LumetraTexture(paper));
    QCOMPARE(list.getMarkedCell(), cell);
    QVERIFY(!cell->isForegroundHidden());
    // Counts cells whose mark is shown; exactly one may be.
    int marks = 0;
    for (RadioPictureWidget *c : list.findChildren<RadioPictureWidget *>())
        marks += c->isForegroundHidden() ? 0 : 1;
    QCOMPARE(marks, 1);
}

void TestToolPanels::paperChangesFromTheEngineAreNotEchoed()
{
    PapersList list;
    PaperEngine engine;
    connect(&list, SIGNAL(onNewPaperSelected(LumetraTexture)), &engine, SLOT(catchNewPaperSelected(LumetraTexture)));
    connect(&engine, SIGNAL(onPaperChanged(LumetraTexture)), &list, SLOT(catchPaperChanged(LumetraTexture)));
    // A change coming from the engine moves the mark but sends no selection back, so the engine's
    // selected list stays empty.
    emit engine.onPaperChanged(TEXTURE_PAPER_DARK);
    QVERIFY(engine.selected.isEmpty());
    QCOMPARE(list.getMarkedCell(), list.findCell(TEXTURE_PAPER_DARK));
    QVERIFY(list.findCell(TEXTURE_PAPER_TRANSPARENT)->isForegroundHidden());

    // setDefaultPaper, unlike an engine change, does announce the paper: 28, the pink cell.
    list.setDefaultPaper(TEXTURE_PAPER_PINK);
    QCOMPARE(engine.selected, QList<int>{28});
}

void TestToolPanels::unknownPaperLeavesNoMark()
{
    PapersList list;
    QSignalSpy asked(&list, &PapersList::onNewPaperSelected);
    // ignoreMessage must come before the call and match the warning text exactly, or the warning
    // fails the run.
    QTest::ignoreMessage(QtWarningMsg, "[PapersList::setDefaultPaper] Unknown paper : 25");
    list.setDefaultPaper(LumetraTexture(25));
    QTest::ignoreMessage(QtWarningMsg, "[PapersList::catchPaperChanged] Unknown paper : 99");
    list.catchPaperChanged(LumetraTexture(99));
    QCOMPARE(asked.count(), 0);
    // An unknown paper clears the old mark without placing a new one.
    for (RadioPictureWidget *c : list.findChildren<RadioPictureWidget *>())
        QVERIFY(c->isForegroundHidden());
    // The next selection still works from there.
    list.catchPaperChanged(TEXTURE_PAPER_BLANK);
    QVERIFY(!list.findCell(TEXTURE_PAPER_BLANK)->isForegroundHidden());
}

void TestToolPanels::clickOnTheMarkedPaperAnnouncesItAgain()
{
    PapersList list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy asked(&list, &PapersList::onNewPaperSelected);
    QTreeWidget *tree = list.getTree();
    const QRect first = tree->visualItemRect(tree->topLevelItem(0));
    // The point 20 px into the first row falls in column 0, the cell of paper 26. The second
    // click, on the already marked cell, must still announce it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(first.left() + 20, first.center().y()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(first.left() + 20, first.center().y()));
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.at(1).first().value<LumetraTexture>(), TEXTURE_PAPER_TRANSPARENT);
}

void TestToolPanels::replayToggleOrderAndStates()
{
    ReplayWidget strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QVERIFY(!strip.isPlaying());
    QVERIFY(strip.playButton()->isVisible());
    QVERIFY(!strip.pauseButton()->isVisible());

    // Each signal is observed together with the look at the moment it is sent.
    QStringList seen;
    // Records each signal together with whether the strip looked like it was playing at the moment
    // of sending.
    auto look = [&](const char *signal) {
        seen << QStringLiteral("%1 %2").arg(QLatin1String(signal), strip.isPlaying() ? "playing" : "paused");
    };
    connect(&strip, &ReplayWidget::resumeEvent, [&] { look("resume"); });
    connect(&strip, &ReplayWidget::pauseEvent, [&] { look("pause"); });
    connect(&strip, &ReplayWidget::stopEvent, [&] { look("stop"); });

    // Trace: the play click changes the look, then sends resume ("resume playing"). The pause
    // click sends first ("pause playing"). on_pause_clicked while paused sends resume before the
    // look changes ("resume paused"). on_play_clicked while playing changes the look first ("pause
    // paused"). Stop sends after the look is paused ("stop paused").
    strip.playButton()->click();  // look first, then the signal
    QVERIFY(strip.isPlaying());
    QVERIFY(strip.pauseButton()->isVisible());
    strip.pauseButton()->click(); // the signal first, then the look
    QVERIFY(!strip.isPlaying());
    strip.on_pause_clicked();     // paused: resumes
    strip.on_play_clicked();      // playing: pauses, look first
    strip.setPlayingState();
    strip.stopButton()->click();
    QCOMPARE(seen, QStringList({"resume playing", "pause playing", "resume paused", "pause paused", "stop paused"}));
    QVERIFY(strip.playButton()->isVisible());

    strip.progress()->setMaximum(100);
    strip.progress()->setValue(40);
    strip.time()->setText(QStringLiteral("01:07"));
    strip.setPlayingState();
    // resetReplayDisplay returns the strip to paused, progress 0 and 00:00, whatever state it was
    // in.
    strip.resetReplayDisplay();
    QVERIFY(!strip.isPlaying());
    QCOMPARE(strip.progress()->value(), 0);
    QCOMPARE(strip.time()->text(), QStringLiteral("00:00"));
}

void TestToolPanels::replayProgressCannotBeMovedByHand()
{
    ReplayWidget strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSlider *bar = strip.progress();
    bar->setRange(0, 100);
    bar->setValue(10);
    // A click and a double click near the right end, and then the Right and End keys, must all
    // leave the value at 10.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, bar->height() / 2));
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, bar->height() / 2));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 10);
    bar->setValue(55); // the replay manager still writes it
    QCOMPARE(bar->value(), 55);
}

void TestToolPanels::toolTreeCategoriesAndRows()
{
    QTreeWidget tree;
    FakePanelEngine engine;
    LayersListManager manager(&engine);
    PaperEngine paper;
    ToolTree toolTree(&tree, &engine, &manager, &paper);

    // Four categories in a fixed order, with titles tr_(22) to tr_(25). Each has one child row,
    // and the child rows of the first three are not enabled.
    QCOMPARE(tree.topLevelItemCount(), 4);
    const QTreeWidgetItem *items[] = {toolTree.replayToolItem, toolTree.layersToolItem, toolTree.papersToolItem,
                                      toolTree.importToolItem};
    const int titles[] = {22, 23, 24, 25};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tree.topLevelItem(i), items[i]);
        QCOMPARE(items[i]->childCount(), 1);
        auto *category = qobject_cast<ToolTreeCategory *>(tree.itemWidget(const_cast<QTreeWidgetItem *>(items[i]), 0));
        QVERIFY(category);
        QCOMPARE(category->titleLabel()->text(), tr_(titles[i]));
        QVERIFY(!category->findChild<QLabel *>(QStringLiteral("icon"))->pixmap(Qt::ReturnByValue).isNull());
        if (i < 3)
            QVERIFY(!(items[i]->child(0)->flags() & Qt::ItemIsEnabled));
    }
    QCOMPARE(tree.itemWidget(toolTree.replayToolItem->child(0), 0), static_cast<QWidget *>(toolTree.getReplayWidget()));
    QCOMPARE(toolTree.getReplayWidget()->minimumSize(), QSize(225, 78));
    QCOMPARE(tree.itemWidget(toolTree.layersToolItem->child(0), 0), static_cast<QWidget *>(toolTree.getLayersList2D()));
    QCOMPARE(tree.itemWidget(toolTree.papersToolItem->child(0), 0), static_cast<QWidget *>(toolTree.getPapersList()));
    // The import category's child row has no widget.
    QVERIFY(!tree.itemWidget(toolTree.importToolItem->child(0), 0));
    QCOMPARE(manager.getLists().size(), 1);
    // Building the tool tree registers its layers list with the manager, and it is the manager's
    // only list.
    QCOMPARE(static_cast<LayersList *>(toolTree.getLayersList2D()), manager.getLists().first());

    // Papers start on 26 and are wired both ways with the engine.
    QCOMPARE(paper.selected, QList<int>{26});
    emit paper.onPaperChanged(TEXTURE_PAPER_LINE_WHITE);
    QCOMPARE(toolTree.getPapersList()->getMarkedCell(), toolTree.getPapersList()->findCell(TEXTURE_PAPER_LINE_WHITE));
    QCOMPARE(paper.selected, QList<int>{26});
}

void TestToolPanels::categoryHoverAndClicksFallThrough()
{
    QTreeWidget tree;
    tree.resize(240, 400);
    FakePanelEngine engine;
    LayersListManager manager(&engine);
    ToolTree toolTree(&tree, &engine, &manager, nullptr);
    QList<QTreeWidgetItem *> clicked;
    connect(&tree, &QTreeWidget::itemClicked, [&](QTreeWidgetItem *item, int) { clicked << item; });
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    auto *layers = qobject_cast<ToolTreeCategory *>(tree.itemWidget(toolTree.layersToolItem, 0));
    auto *replay = qobject_cast<ToolTreeCategory *>(tree.itemWidget(toolTree.replayToolItem, 0));
    // The layers category's background alpha goes from 25 at rest to 89 under hover and back. The
    // replay category takes a different hover colour.
    const QString normal = QStringLiteral("background-color: rgba(255,255,255,25);");
    QCOMPARE(layers->backgroundWidget()->styleSheet(), normal);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(layers, &enter);
    QCOMPARE(layers->backgroundWidget()->styleSheet(), QStringLiteral("background-color: rgba(255,255,255,89);"));
    QCoreApplication::sendEvent(layers, &leave);
    QCOMPARE(layers->backgroundWidget()->styleSheet(), normal);
    QCoreApplication::sendEvent(replay, &enter);
    QCOMPARE(replay->backgroundWidget()->styleSheet(), QStringLiteral("background-color: rgba(204,150,96,255);"));

    // A click on the title reaches the tree as a click on the category's item.
    QLabel *title = layers->titleLabel();
    // A real click on the title label must come out as one itemClicked for the layers item.
    QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), toolTree.layersToolItem);
}

void TestToolPanels::layersRowGrowsWithTheList()
{
    QTreeWidget tree;
    tree.resize(240, 600);
    FakePanelEngine engine;
    LayersListManager manager(&engine);
    ToolTree toolTree(&tree, &engine, &manager, nullptr);
    tree.expandAll();
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // The list is filled after the tree is shown, so the row height measured next reflects one
    // layer.
    manager.rebuildAllLayerList(false);
    QCoreApplication::processEvents();
    QTreeWidgetItem *row = toolTree.layersToolItem->child(0);
    const int before = tree.visualItemRect(row).height();
    engine.newLayer(QStringLiteral("two"));
    // Hands the manager the layer the fake engine just appended, which is last in its sheet.
    manager.addLayer(engine.sheet->layers->last());
    // The row must grow by 65 pixels for the added layer; QTRY_COMPARE keeps running the event
    // loop until the height matches or the wait times out.
    QTRY_COMPARE(tree.visualItemRect(row).height(), before + 65);
}

LUMETRA_TEST_MAIN(TestToolPanels)
#include "tst_toolpanels.moc"
