// Guards the layers panel against reorders that leave the sheet, the renderer and the lists
// disagreeing (or that drop and repeat layers), new layers named with a number already taken,
// hidden layers whose thumbnails are not darkened, deletions without confirmation or that
// unlock a sheet somebody else locked, layer indexes from callers used unchecked, and rows
// that look selected beside the selected one after a drag.
#include "mainwindow/LayerBar2D.h"
#include "mainwindow/LayerBar3D.h"
#include "mainwindow/LayersList2D.h"
#include "mainwindow/LayersList3D.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/ListWidget.h"
#include "mainwindow/PanelResources.h"
#include "mainwindow/TextEditingFlag.h"

#include "../rendering/FrameRenderer.h"
#include "FakePanelEngine.h"
#include "NextModalAnswer.h"
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestSupport::GlTestContext;

namespace {
// Texture side handed to the texture loader once, in initTestCase, before any test creates a
// renderer or layers.
constexpr int Side = 64;
} // namespace

// Test fixture. The GL context lives for the whole run. Each test gets a fresh renderer, fake
// engine, list manager and host widget carrying two 2D lists side by side, so every check can
// compare the sheet, the renderer and both lists.
class TestLayersPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void reorderByDrop_data();
    void reorderByDrop();
    void onlyTheDraggedRowLooksSelectedAfterAMouseDrag_data();
    void onlyTheDraggedRowLooksSelectedAfterAMouseDrag();
    void focusedCurrentRowIsNotFramed();
    void dropOfForeignDataIsRefused();
    void reorderMapThatIsNoPermutationIsRefused();
    void newLayerTakesTheFirstFreeNumber_data();
    void newLayerTakesTheFirstFreeNumber();
    void layerLimitWarnsAndAddsNothing();
    void hiddenLayerThumbnailIsDarkened();
    void unrequestedThumbnailIsIgnored();
    void deleteAsksFirstAndSelectsAnotherLayer();
    void deleteAnsweredNoChangesNothing();
    void deleteKeepsALockedSheetLocked();
    void indexesFromCallersAreChecked();
    void managerWithoutListsStillAnnouncesSizeChanges();
    void nameEditEndingEmptyGivesTheOldNameBack();
    void opacityFieldShowsWholePercentsAndEditsOnDoubleClick();
    void deleteButtonShowsUnderThePointerWithTwoRows();
    void threeDimensionalListFollowsAndSetsPlanes();
    void orientationTurnsThumbnailsWithoutAskingAgain();

private:
    // Created once in initTestCase and reset in cleanupTestCase. It is made current before each
    // renderer is created and before it is destroyed.
    std::unique_ptr<GlTestContext> gl;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<FakePanelEngine> engine;
    std::unique_ptr<LayersListManager> manager;
    // Parent of the lists. cleanup resets it first, so the lists go while the manager and engine
    // they were built with still exist.
    std::unique_ptr<QWidget> host;
    // Owned by host, not by this array; the pointers are valid only between init and cleanup.
    LayersList2D *lists[2] = {};

    // Renders one frame with the test context current. Tests call it and then wait for the lists'
    // pending previews to empty, so thumbnail requests are answered across this call.
    void frame()
    {
        gl->makeCurrent();
        renderer->render(nullptr);
    }
    // Layers named bottom first; the sheet's first layer is renamed.
    void makeLayers(const QStringList &bottomFirst);
    // Sheet layer names, bottom first; a QPointer that has gone null shows as "<dead>", so a lost
    // layer fails a comparison instead of crashing it.
    QStringList sheetNames() const;
    static QStringList viewNames(LayersList *list); // top row first
    // Finds the name field by object name and dereferences it unchecked, so a row without that
    // child would crash here.
    static QString rowName(LayerBar *row)
    {
        return row->findChild<QLineEdit *>(QStringLiteral("l_layerName"))->text();
    }
    // Returns -1 when no row shows that name, as QStringList::indexOf does.
    int viewRowOf(LayersList *list, const QString &name);
    void drop(LayersList *list, const QPoint &viewportPos, const QByteArray &format = ListWidget::MimeType);
    // Shows the lists with every row in view and gives the first list's window the keyboard
    // focus, as a user's press on a row does.
    void showForMouse();
    // Names of the rows that do not paint the plain list background, each with the colour it
    // shows; a selected row must be black.
    static QString paintedRows(ListWidget *view);
};

// The panel resources come first, then a valid GL context, before OpenGLInfo is initialised. The
// texture size is set before init builds any renderer.
void TestLayersPanel::initTestCase()
{
    initPanelResources();
    gl = std::make_unique<GlTestContext>();
    QVERIFY2(gl->isValid(), qPrintable(gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    LumetraTextureLoader::instance()->setTextureSize(Side);
}

void TestLayersPanel::cleanupTestCase()
{
    gl.reset();
}

// The context must be current before the renderer is built and initialised.
void TestLayersPanel::init()
{
    gl->makeCurrent();
    renderer = std::make_unique<FrameRenderer>();
    renderer->initializeOpenGLFunctions();
    QVERIFY(renderer->initialize());
    // The sheet starts with one layer, so the renderer gets one matching render layer. Sheet index
    // i and renderer index i then name the same layer, which reorderByDrop relies on.
    renderer->requestAddRenderViewLayer(); // for the sheet's first layer
    engine = std::make_unique<FakePanelEngine>(renderer.get());
    manager = std::make_unique<LayersListManager>(engine.get());
    host = std::make_unique<QWidget>();
    host->resize(500, 500);
    // 240 px apart in a 500 px host, so both lists are visible side by side. Each list is
    // registered with the manager, which then fills both of them with a row for the first layer.
    for (int i = 0; i < 2; ++i) {
        lists[i] = new LayersList2D(engine.get(), manager.get(), host.get());
        lists[i]->move(240 * i, 0);
        manager->addLayerList(lists[i]);
    }
    manager->rebuildAllLayerList(false);
}

// Teardown runs in reverse dependency order: host with its lists, then manager, engine, and last
// the renderer, with the context current as it was at creation.
void TestLayersPanel::cleanup()
{
    host.reset();
    manager.reset();
    engine.reset();
    gl->makeCurrent();
    renderer.reset();
}

// The sheet already has one layer, so the first name renames it rather than adding one. Each
// further name goes to the engine and then to the manager. Example: {"D","C","B","A"} gives the
// sheet D,C,B,A bottom first and each view A,B,C,D top first.
void TestLayersPanel::makeLayers(const QStringList &bottomFirst)
{
    engine->sheet->layers->first()->name = bottomFirst.first();
    manager->rebuildAllLayerList(false);
    for (int i = 1; i < bottomFirst.size(); ++i) {
        engine->newLayer(bottomFirst.at(i));
        manager->addLayer(engine->sheet->layers->last());
    }
    frame();
    QCoreApplication::processEvents();
}

QStringList TestLayersPanel::sheetNames() const
{
    QStringList names;
    for (const QPointer<DrawingLib::Layer> &layer : qAsConst(*engine->sheet->layers))
        names << (layer ? layer->name : QStringLiteral("<dead>"));
    return names;
}

QStringList TestLayersPanel::viewNames(LayersList *list)
{
    QStringList names;
    ListWidget *view = list->getListWidget();
    for (int r = 0; r < view->count(); ++r) {
        auto *row = qobject_cast<LayerBar *>(view->itemWidget(view->item(r)));
        names << (row ? rowName(row) : QStringLiteral("<none>"));
    }
    return names;
}

int TestLayersPanel::viewRowOf(LayersList *list, const QString &name)
{
    return viewNames(list).indexOf(name);
}

// Delivers an enter and then a drop to the view's viewport at the same point; nothing is sent
// between them.
void TestLayersPanel::drop(LayersList *list, const QPoint &pos, const QByteArray &format)
{
    // The application hands a drop to the widget that accepted the drag's entry, as a real drag
    // would have it enter first.
    QMimeData ours;
    // The entry always carries the list's own format, so it is accepted whatever format the drop
    // carries. That lets dropOfForeignDataIsRefused test refusal at the drop itself.
    ours.setData(QLatin1String(ListWidget::MimeType), QByteArray());
    QDragEnterEvent enter(pos, Qt::MoveAction, &ours, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->getListWidget()->viewport(), &enter);
    QMimeData data;
    // Only the format is set; the payload is empty.
    data.setData(QLatin1String(format), QByteArray());
    QDropEvent event(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->getListWidget()->viewport(), &event);
}

void TestLayersPanel::showForMouse()
{
    // 225 x 400 shows every row of these tests and leaves room below the last one for drops there.
    for (LayersList *list : lists)
        list->setFixedSize(225, 400);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // Other tests may share the display and take the activation away: ask again until it holds.
    QTRY_VERIFY_WITH_TIMEOUT((host->activateWindow(), host->isActiveWindow()), TestSupport::patience(20000));
}

// Grabs the viewport once and probes two points per row, 100 px in and 2 px and 44 px down. A row
// is reported at its first probe that differs from the plain background (52, 52, 52). The result
// looks like "B (0, 0, 0) selected", with rows joined by "; "; it is empty when every probe is
// plain.
QString TestLayersPanel::paintedRows(ListWidget *view)
{
    const QImage image = view->viewport()->grab().toImage();
    QStringList painted;
    for (int r = 0; r < view->count(); ++r) {
        const QRect rect = view->visualItemRect(view->item(r));
        auto *row = qobject_cast<LayerBar *>(view->itemWidget(view->item(r)));
        // Below the name and beside the thumbnail no child widget covers the row's background.
        for (const QPoint &at :
             {QPoint(rect.left() + 100, rect.top() + 2), QPoint(rect.left() + 100, rect.top() + 44)}) {
            const QColor c = image.pixelColor(at);
            if (c != QColor(52, 52, 52)) {
                painted << QStringLiteral("%1 (%2, %3, %4)%5")
                               .arg(row ? rowName(row) : QStringLiteral("?"))
                               .arg(c.red())
                               .arg(c.green())
                               .arg(c.blue())
                               .arg(view->item(r)->isSelected() ? QStringLiteral(" selected") : QString());
                break;
            }
        }
    }
    return painted.join(QStringLiteral("; "));
}

// Start order is A,B,C,D top first with A selected. The dragged row takes the target's place and
// the rows in between shift. For example, "A onto C" gives B,C,A,D and "D onto B" gives A,D,B,C.
// Letting go outside leaves the order unchanged.
void TestLayersPanel::onlyTheDraggedRowLooksSelectedAfterAMouseDrag_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // empty: below the last row
    QTest::addColumn<bool>("outside"); // let go outside the list: no drop
    QTest::addColumn<QStringList>("topFirst");

    // A is the selected row before the drag; the press selects any other.
    QTest::newRow("A onto C") << "A" << "C" << false << QStringList{"B", "C", "A", "D"};
    QTest::newRow("D onto B") << "D" << "B" << false << QStringList{"A", "D", "B", "C"};
    QTest::newRow("C onto A") << "C" << "A" << false << QStringList{"C", "A", "B", "D"};
    QTest::newRow("B onto itself") << "B" << "B" << false << QStringList{"A", "B", "C", "D"};
    QTest::newRow("A below the last row") << "A" << "" << false << QStringList{"B", "C", "D", "A"};
    QTest::newRow("A over C, let go outside") << "A" << "C" << true << QStringList{"A", "B", "C", "D"};
    QTest::newRow("C over A, let go outside") << "C" << "A" << true << QStringList{"A", "B", "C", "D"};
}

// Starts from the same four layers as reorderByDrop and checks both the painted look and the
// selection state of both lists.
void TestLayersPanel::onlyTheDraggedRowLooksSelectedAfterAMouseDrag()
{
    // The row dragged by the mouse ends selected and black; every other row keeps the plain
    // background. Here the press, the pointer moves that start the drag and the release come
    // as the mouse sends them; the platform's drag loop is replaced by the events it delivers.
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, outside);
    QFETCH(QStringList, topFirst);

    makeLayers({"D", "C", "B", "A"});
    showForMouse();
    ListWidget *view = lists[0]->getListWidget();
    QWidget *port = view->viewport();
    // 20 px right and 25 px down from the row's top-left corner, inside the dragged row.
    const QPoint from = view->visualItemRect(view->item(viewRowOf(lists[0], dragged))).topLeft() + QPoint(20, 25);
    // With no target, the point is 20 px below the last row's bottom edge; otherwise it is the
    // target row's centre.
    const QPoint to = target.isEmpty()
                          ? QPoint(20, view->visualItemRect(view->item(view->count() - 1)).bottom() + 20)
                          : view->visualItemRect(view->item(viewRowOf(lists[0], target))).center();
    bool ran = false;
    // The view calls this instead of running the platform drag loop. It replays entry at the press
    // point and a move to the target. It then either leaves, returning IgnoreAction, or drops and
    // returns the drop's action only if the view accepted it.
    view->setDragRunner([&](QDrag *drag) {
        ran = true;
        QDragEnterEvent enter(from, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &enter);
        QDragMoveEvent move(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &move);
        if (outside) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(port, &leave);
            return Qt::IgnoreAction;
        }
        QDropEvent drop(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &drop);
        // Once the loop is over, the view gets the button's release that the loop held back and,
        // as the pointer grab ends, the pointer entering where it was let go.
        QCoreApplication::postEvent(port, new QMouseEvent(QEvent::MouseButtonRelease, to, port->mapToGlobal(to),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // Posted rather than sent, so they arrive only after the runner returns, at the
        // processEvents below.
        QCoreApplication::postEvent(port, new QHoverEvent(QEvent::HoverEnter, to, QPoint(-1, -1)));
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    });

    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(view->hasFocus()); // the press gave the view the focus, as it does for a user
    // The first move, 2 px, stays within the drag distance. The second goes past startDragDistance
    // by 6 px, so the view begins the drag there; ran confirms the runner was called.
    for (const QPoint &step : {QPoint(0, 2), QPoint(0, QApplication::startDragDistance() + 6)}) {
        QMouseEvent move(QEvent::MouseMove, from + step, port->mapToGlobal(from + step), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &move);
    }
    QVERIFY(ran);
    QCoreApplication::processEvents();

    // The stray look showed only on a view with the keyboard focus: take it back if another
    // window on the display took it during the drag.
    QTRY_VERIFY_WITH_TIMEOUT((host->activateWindow(), view->setFocus(), view->hasFocus()),
                             TestSupport::patience(20000));
    // The same string is expected from both lists: only the dragged row is painted, black and
    // selected. The second list, untouched by the mouse, must mirror the first.
    const QString black = QStringLiteral("%1 (0, 0, 0) selected").arg(dragged);
    QCOMPARE(paintedRows(view), black);
    QCOMPARE(paintedRows(lists[1]->getListWidget()), black);

    // The sheet's current layer follows the dragged row even when the drop was abandoned outside.
    QCOMPARE(engine->sheet->currentLayer->name, dragged);
    for (LayersList *list : lists) {
        ListWidget *v = list->getListWidget();
        QCOMPARE(viewNames(list), topFirst);
        const QList<QListWidgetItem *> selected = v->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(rowName(qobject_cast<LayerBar *>(v->itemWidget(selected.first()))), dragged);
        // Keys and the next focus start from the current row: it is the selected one.
        QCOMPARE(v->currentItem(), selected.first());
    }
}

// Here no drag happens: the current row is moved away from the selected one directly.
void TestLayersPanel::focusedCurrentRowIsNotFramed()
{
    // The current row can part from the selected one by other ways than a drag (the keyboard,
    // a focus that picks the first row): it must still not look selected.
    makeLayers({"D", "C", "B", "A"});
    showForMouse();
    ListWidget *view = lists[0]->getListWidget();
    lists[0]->updateLayerSelection(view->item(viewRowOf(lists[0], "B")));
    // NoUpdate moves the current index to C without touching the selection, which stays on B.
    view->selectionModel()->setCurrentIndex(view->model()->index(viewRowOf(lists[0], "C"), 0),
                                            QItemSelectionModel::NoUpdate);
    QTRY_VERIFY_WITH_TIMEOUT((host->activateWindow(), view->setFocus(), view->hasFocus()),
                             TestSupport::patience(20000));
    QCOMPARE(paintedRows(view), QStringLiteral("B (0, 0, 0) selected"));
}

// Same start and same rule as the mouse variant. "A onto D" moves A to the bottom row, giving
// B,C,D,A. A drop below the last row also moves the dragged row to the bottom: "C below the last
// row" gives A,B,D,C.
void TestLayersPanel::reorderByDrop_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // empty: below the last row
    QTest::addColumn<QStringList>("topFirst");

    QTest::newRow("A onto C") << "A" << "C" << QStringList{"B", "C", "A", "D"};
    QTest::newRow("D onto B") << "D" << "B" << QStringList{"A", "D", "B", "C"};
    QTest::newRow("B onto itself") << "B" << "B" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("A onto D") << "A" << "D" << QStringList{"B", "C", "D", "A"};
    QTest::newRow("C below the last row") << "C" << "" << QStringList{"A", "B", "D", "C"};
}

void TestLayersPanel::reorderByDrop()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QStringList, topFirst);

    makeLayers({"D", "C", "B", "A"});
    for (LayersList *list : lists) {
        list->setFixedSize(225, 400); // every row and some room below them in view
        QCOMPARE(viewNames(list), QStringList({"A", "B", "C", "D"}));
    }
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // Records which render layer belongs to each name before the drop. This works because sheet
    // index i and renderer index i match after makeLayers.
    QMap<QString, QPointer<RenderViewLayer>> gpuOf;
    for (int i = 0; i < 4; ++i)
        gpuOf.insert(sheetNames().at(i), renderer->getLayers().at(i));

    ListWidget *view = lists[0]->getListWidget();
    QListWidgetItem *item = view->item(viewRowOf(lists[0], dragged));
    lists[0]->updateLayerSelection(item); // the press selects the row the drag starts from
    // beginDrag marks the dragged item in every list, not only in the one that was pressed, as the
    // second comparison checks.
    manager->beginDrag();
    QCOMPARE(view->getDraggedItem(), item);
    QCOMPARE(lists[1]->getListWidget()->getDraggedItem(), lists[1]->getListWidget()->item(viewRowOf(lists[1], dragged)));
    const QPoint at = target.isEmpty()
                          ? QPoint(20, view->visualItemRect(view->item(view->count() - 1)).bottom() + 20)
                          : view->visualItemRect(view->item(viewRowOf(lists[0], target))).center();
    drop(lists[0], at);
    manager->endDrag();

    // The sheet is bottom first, so the expected top-first rows are reversed. Example: B,C,A,D
    // becomes D,A,C,B.
    QStringList bottomFirst = topFirst;
    std::reverse(bottomFirst.begin(), bottomFirst.end());
    QCOMPARE(sheetNames(), bottomFirst);
    QCOMPARE(renderer->getLayerCount(), 4);
    // Each renderer slot must hold the same render layer object that belonged to the name now at
    // that sheet index. Render layers move with their sheet layers; they are not recreated.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(renderer->getLayers().at(i), gpuOf.value(bottomFirst.at(i)));
    for (LayersList *list : lists) {
        QCOMPARE(viewNames(list), topFirst);
        QCOMPARE(list->getLayerBars().size(), 4);
        // getLayerBars is ordered by sheet index, bottom first, and each bar's stored index must
        // equal its position after the move.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(list->getLayerBars().at(i)->getLayerIndex(), i);
            QCOMPARE(rowName(list->getLayerBars().at(i)), bottomFirst.at(i));
        }
        // The dragged layer stays the selected one, in the sheet and in the view.
        const QList<QListWidgetItem *> selected = list->getListWidget()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(rowName(qobject_cast<LayerBar *>(list->getListWidget()->itemWidget(selected.first()))), dragged);
    }
    QCOMPARE(engine->sheet->currentLayer->name, dragged);
    QVERIFY(engine->sheet->currentLayer->selected);
    // The engine's layer commands reach the lists through the view's link.
    QCOMPARE(static_cast<LayerRowsLink *>(view)->getLayersListManager(), static_cast<LayersListLink *>(manager.get()));
}

// Checks refusal at both stages: an entry carrying only text, and a drop of text/plain after a
// proper entry and beginDrag.
void TestLayersPanel::dropOfForeignDataIsRefused()
{
    makeLayers({"D", "C", "B", "A"});
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    ListWidget *view = lists[0]->getListWidget();
    QMimeData text;
    text.setText(QStringLiteral("layer"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared before sending, so isAccepted afterwards reflects only what the view did.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(!enter.isAccepted());

    QMimeData ours;
    ours.setData(QLatin1String(ListWidget::MimeType), QByteArray());
    QDragEnterEvent enterOurs(QPoint(10, 10), Qt::MoveAction, &ours, Qt::LeftButton, Qt::NoModifier);
    enterOurs.setAccepted(false);
    QCoreApplication::sendEvent(view->viewport(), &enterOurs);
    QVERIFY(enterOurs.isAccepted());

    // Gives the view a current row before beginDrag.
    view->setCurrentRow(0);
    manager->beginDrag();
    drop(lists[0], view->visualItemRect(view->item(2)).center(), "text/plain");
    QCOMPARE(view->count(), 4);
    QCOMPARE(sheetNames(), QStringList({"D", "C", "B", "A"}));
}

// Each map offers pairs of indexes for the four layers, and none of them is accepted. The first
// uses target 1 twice. The second covers only three layers. The third names index 9, past the
// fourth layer. Each refusal logs the critical message and leaves the sheet and the renderer order
// as they were.
void TestLayersPanel::reorderMapThatIsNoPermutationIsRefused()
{
    makeLayers({"D", "C", "B", "A"});
    const QVector<QPointer<RenderViewLayer>> before = renderer->getLayers();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Layer order refused"));
    QVERIFY(!lists[0]->getListWidget()->moveDrawingSheetLayers({{0, 1}, {1, 1}, {2, 2}, {3, 3}}));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Layer order refused"));
    QVERIFY(!lists[0]->getListWidget()->moveDrawingSheetLayers({{0, 0}, {1, 1}, {2, 2}}));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Layer order refused"));
    QVERIFY(!lists[0]->getListWidget()->moveDrawingSheetLayers({{0, 0}, {1, 1}, {2, 2}, {3, 9}}));
    QCOMPARE(sheetNames(), QStringList({"D", "C", "B", "A"}));
    QCOMPARE(renderer->getLayers(), before);
}

// The expected number is the lowest one that no existing name uses in the tr_(56) pattern.
// Example: names for 1 and 3 give 2; names for 2 and 1 give 3. A lower-cased copy of the first
// name takes no number, so matching is case-sensitive.
void TestLayersPanel::newLayerTakesTheFirstFreeNumber_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("gap at 2") << QStringList{tr_(56).arg(1), tr_(56).arg(3)} << 2;
    QTest::newRow("1 and 2 taken") << QStringList{tr_(56).arg(1), tr_(56).arg(2)} << 3;
    QTest::newRow("order does not matter") << QStringList{tr_(56).arg(2), tr_(56).arg(1)} << 3;
    QTest::newRow("none taken") << QStringList{QStringLiteral("Sky")} << 1;
    QTest::newRow("case counts") << QStringList{tr_(56).arg(1).toLower()} << 1;
}

void TestLayersPanel::newLayerTakesTheFirstFreeNumber()
{
    QFETCH(QStringList, existing);
    QFETCH(int, expected);
    // makeLayers renames the first layer, so the sheet holds exactly the listed names and nothing
    // else.
    makeLayers(existing);
    const int height = lists[0]->height();
    QSignalSpy sizeChanged(manager.get(), &LayersListManager::layerListSizeChanged);

    lists[0]->addLayerButton()->click();

    const QString name = tr_(56).arg(expected);
    QCOMPARE(sheetNames().last(), name);
    QCOMPARE(renderer->getLayerCount(), existing.size() + 1);
    QCOMPARE(engine->sheet->currentLayer->name, name);
    QVERIFY(engine->sheet->currentLayer->selected);
    QCOMPARE(sizeChanged.count(), 1);
    for (LayersList *list : lists) {
        QCOMPARE(viewNames(list).first(), name);
        QCOMPARE(list->getListWidget()->selectedItems().size(), 1);
        QCOMPARE(list->getListWidget()->row(list->getListWidget()->selectedItems().first()), 0);
        // A thumbnail is asked of the new layer.
        QVERIFY(list->getPendingPreviews().count(existing.size()));
    }
    // Rows up to the third make the list taller; the fourth does not.
    QCOMPARE(lists[0]->height(), existing.size() + 1 <= 3 ? height + 65 : height);
}

void TestLayersPanel::layerLimitWarnsAndAddsNothing()
{
    QStringList names;
    // Fills the sheet to the loader's maximum layer count, so the click has to refuse.
    for (int i = 0; i < LumetraTextureLoader::instance()->getMaxLayerCount(); ++i)
        names << QStringLiteral("L%1").arg(i);
    makeLayers(names);
    // Armed before the click that opens the dialog; seen() afterwards tells whether that dialog
    // came and was answered OK.
    TestSupport::NextModalAnswer ok(tr_(86), "OkButton");
    // Any warning is tolerated here; the check is only that the sheet and the second list keep
    // their size.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    lists[0]->addLayerButton()->click();
    QVERIFY(ok.seen());
    QCOMPARE(sheetNames(), names);
    QCOMPARE(lists[1]->getLayerBars().size(), names.size());
}

void TestLayersPanel::hiddenLayerThumbnailIsDarkened()
{
    makeLayers({"D", "C"});
    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty() && lists[1]->getPendingPreviews().empty());
    // Bar 1 is layer C, at sheet index 1. (20, 20) lies inside the sheet area of the thumbnail.
    auto *row0 = static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(1));
    // An empty layer shows the background's sheet area (portrait: 6..34 across).
    const QColor visible = row0->getLayerPreview().toImage().pixelColor(20, 20);

    // A checked eye button means hidden. Its name and opacity text turn gray in both lists, and
    // the layer is hidden in the sheet and in the renderer.
    row0->form()->l_layerEyesButton->click();
    QVERIFY(!engine->sheet->layers->at(1)->visible);
    QVERIFY(!renderer->getLayers().at(1)->isVisible());
    for (LayersList *list : lists) {
        auto *row = static_cast<LayerBar2D *>(list->getLayerBars().at(1));
        QVERIFY(row->form()->l_layerEyesButton->isChecked());
        QCOMPARE(row->form()->l_layerName->styleSheet(), QStringLiteral("color: gray;"));
        QCOMPARE(row->form()->l_layerOpacity->styleSheet(), QStringLiteral("color: gray;"));
        const QColor dark = row->getLayerPreview().toImage().pixelColor(20, 20);
        // Darkened means at least 80 more alpha than the visible thumbnail and a value under 80.
        // The failure message prints both colours.
        QVERIFY2(dark.alpha() > visible.alpha() + 80 && dark.value() < 80,
                 qPrintable(QStringLiteral("%1 vs %2").arg(dark.name(QColor::HexArgb), visible.name(QColor::HexArgb))));
        QCOMPARE(int(list->getPendingPreviews().size()), 1); // a fresh one is asked for
    }
    // The fresh thumbnail arrives darkened as well; outside the sheet area nothing is shaded.
    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty());
    const QImage fresh = lists[0]->getLayerBars().at(1)->getLayerPreview().toImage();
    QVERIFY(fresh.pixelColor(20, 20).alpha() > visible.alpha() + 80);
    // Column 2 lies outside the sheet area and stays fully transparent even when hidden.
    QCOMPARE(fresh.pixelColor(2, 20).alpha(), 0);
    // Built from an empty pixmap: transparent at row 2 and alpha 130 at row 10.
    QCOMPARE(LayerBar::makeHiddenPreview(true, QPixmap()).toImage().pixelColor(20, 2).alpha(), 0);
    QCOMPARE(LayerBar::makeHiddenPreview(true, QPixmap()).toImage().pixelColor(20, 10).alpha(), 130);

    // Showing it again turns the texts white; the next thumbnail is a plain one.
    lists[1]->getLayerBars().at(1)->findChild<QPushButton *>(QStringLiteral("l_layerEyesButton"))->click();
    QVERIFY(engine->sheet->layers->at(1)->visible);
    QCOMPARE(row0->form()->l_layerName->styleSheet(), QStringLiteral("color: white;"));
    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty());
    // The refreshed thumbnail must equal the original visible colour exactly, with no shading left
    // over.
    QCOMPARE(row0->getLayerPreview().toImage().pixelColor(20, 20), visible);
}

// Nothing is pending when the red 28 x 40 image arrives for index 0, so the row's preview must
// stay as it was.
void TestLayersPanel::unrequestedThumbnailIsIgnored()
{
    makeLayers({"D", "C"});
    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty());
    const QImage before = lists[0]->getLayerBars().at(0)->getLayerPreview().toImage();
    QImage red(28, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    emit renderer->screenshotLayerTaken(0, red);
    QCoreApplication::processEvents();
    QCOMPARE(lists[0]->getLayerBars().at(0)->getLayerPreview().toImage(), before);
}

void TestLayersPanel::deleteAsksFirstAndSelectsAnotherLayer()
{
    // B, the last layer added, is current. gpuOfB watches its render layer, which must be gone
    // once B is deleted.
    makeLayers({"D", "C", "B"});
    QCOMPARE(engine->sheet->currentLayer->name, QStringLiteral("B"));
    QPointer<RenderViewLayer> gpuOfB = renderer->getLayers().at(2);
    {
        TestSupport::NextModalAnswer yes(tr_(58), "YesButton");
        // Deleted from the second list's row to show that either list can ask. The answer is Yes.
        static_cast<LayerBar2D *>(lists[1]->getLayerBars().at(2))->form()->l_deleteLayer->click();
        QVERIFY(yes.seen());
    }
    QCoreApplication::processEvents();

    QCOMPARE(sheetNames(), QStringList({"D", "C"}));
    QCOMPARE(renderer->getLayerCount(), 2);
    QVERIFY(!gpuOfB);
    // After B goes, D becomes current. D is the second row top first, so the selected row index is
    // 1 in both lists.
    QCOMPARE(engine->sheet->currentLayer->name, QStringLiteral("D"));
    // The engine's call log shows the deletion went through the engine.
    QVERIFY(engine->calls.contains(QStringLiteral("removeLayer B")));
    // The sheet's access value is back at 1 after the deletion.
    QCOMPARE(engine->sheet->getAccess(), 1);
    for (LayersList *list : lists) {
        QCOMPARE(viewNames(list), QStringList({"C", "D"}));
        QCOMPARE(list->getListWidget()->row(list->getListWidget()->selectedItems().value(0)), 1);
    }

    // With one layer left nothing is asked and nothing goes.
    {
        TestSupport::NextModalAnswer yes(tr_(58), "YesButton");
        // Bar 0 is D, so C is left alone on the sheet.
        static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0))->form()->l_deleteLayer->click();
        QVERIFY(yes.seen());
        QCoreApplication::processEvents();
    }
    QCOMPARE(sheetNames(), QStringList({"C"}));
    TestSupport::NextModalAnswer yes(tr_(58), "YesButton");
    // With one layer left the button asks nothing: after 100 ms no dialog has been seen and C
    // remains.
    static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0))->form()->l_deleteLayer->click();
    QTest::qWait(100);
    QVERIFY(!yes.seen());
    QCOMPARE(sheetNames(), QStringList({"C"}));
}

void TestLayersPanel::deleteAnsweredNoChangesNothing()
{
    makeLayers({"D", "C"});
    // Answering No leaves the sheet, the renderer and the access value unchanged, and the engine
    // logs no call at all.
    TestSupport::NextModalAnswer no(tr_(58), "NoButton");
    static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0))->form()->l_deleteLayer->click();
    QVERIFY(no.seen());
    QCOMPARE(sheetNames(), QStringList({"D", "C"}));
    QCOMPARE(renderer->getLayerCount(), 2);
    QCOMPARE(engine->sheet->getAccess(), 1);
    QVERIFY(engine->calls.isEmpty());
}

void TestLayersPanel::deleteKeepsALockedSheetLocked()
{
    makeLayers({"D", "C"});
    // The access value is 0 before the dialog; neither answer may change it. A Yes still deletes
    // the layer.
    engine->sheet->setAccess(0); // a replay or an export holds the sheet
    {
        TestSupport::NextModalAnswer no(tr_(58), "NoButton");
        static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(1))->form()->l_deleteLayer->click();
        QVERIFY(no.seen());
    }
    QCOMPARE(engine->sheet->getAccess(), 0);
    TestSupport::NextModalAnswer yes(tr_(58), "YesButton");
    static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(1))->form()->l_deleteLayer->click();
    QVERIFY(yes.seen());
    QCoreApplication::processEvents();
    QCOMPARE(sheetNames(), QStringList({"D"}));
    QCOMPARE(engine->sheet->getAccess(), 0);
}

void TestLayersPanel::indexesFromCallersAreChecked()
{
    makeLayers({"D", "C"});
    // One critical message per list, hence two expected. The same applies to opacity index -1.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtCriticalMsg, "[LayersList::updateLayerName] Error: layerIndex '2' out of ui size '2' or drawingsheet size '2'");
    manager->updateLayerName(2, QStringLiteral("X"));
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtCriticalMsg, "[LayersList::updateLayerOpacity] Error: layerIndex '-1' out of ui size '2' or drawingsheet size '2'");
    manager->updateLayerOpacity(-1, 50);
    QCOMPARE(sheetNames(), QStringList({"D", "C"}));

    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty());
    QTest::ignoreMessage(QtWarningMsg, "[LayersListManager::updateLayerPreview] Bad layer index:  5");
    manager->updateLayerPreview(5);
    // A layer that is not in the sheet maps to index -1, which logs the same warning as index 5.
    // Neither case queues a preview request.
    DrawingLib::Layer stranger(true, QStringLiteral("stranger"));
    QTest::ignoreMessage(QtWarningMsg, "[LayersListManager::updateLayerPreview] Bad layer index:  -1");
    manager->updateLayerPreview(QPointer<DrawingLib::Layer>(&stranger));
    QVERIFY(lists[0]->getPendingPreviews().empty());

    // In range: the name reaches the layer and every list's row.
    manager->updateLayerName(1, QStringLiteral("Sky"));
    QCOMPARE(sheetNames(), QStringList({"D", "Sky"}));
    QCOMPARE(viewNames(lists[1]).first(), QStringLiteral("Sky"));
    // 37.9 is stored as 37.0 in both the sheet and the renderer: the fraction is cut, not rounded.
    manager->updateLayerOpacity(0, 37.9);
    QCOMPARE(engine->sheet->layers->at(0)->opacity, 37.0);
    QCOMPARE(renderer->getLayers().at(0)->getAlpha(), 37.0);
}

// A manager with no lists still signals: one signal for the rebuild and one for the added layer,
// two in all.
void TestLayersPanel::managerWithoutListsStillAnnouncesSizeChanges()
{
    LayersListManager bare(engine.get());
    QSignalSpy sizeChanged(&bare, &LayersListManager::layerListSizeChanged);
    bare.rebuildAllLayerList(true);
    engine->newLayer(QStringLiteral("X"));
    bare.addLayer(engine->sheet->layers->last());
    QCOMPARE(sizeChanged.count(), 2);
}

void TestLayersPanel::nameEditEndingEmptyGivesTheOldNameBack()
{
    makeLayers({"D", "C"});
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    auto *row = static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(1));
    QLineEdit *name = row->form()->l_layerName;
    // The double-click starts editing: the field gets the focus, the text-editing flag is raised,
    // and the old name "C" is kept.
    QTest::mouseDClick(name, Qt::LeftButton);
    QVERIFY(name->hasFocus());
    QVERIFY(isTextEditingInProgress());
    QCOMPARE(row->getNameBeforeEdit(), QStringLiteral("C"));

    // Typing goes to the layer and to every list at each keystroke.
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(engine->sheet->layers->at(1)->name, QString());
    QCOMPARE(viewNames(lists[1]).first(), QString());
    // Ending with Return while the field is empty puts "C" back in the field, the sheet and every
    // list, and clears the editing flag.
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!name->hasFocus());
    QVERIFY(!isTextEditingInProgress());
    QCOMPARE(name->text(), QStringLiteral("C"));
    QCOMPARE(engine->sheet->layers->at(1)->name, QStringLiteral("C"));
    QCOMPARE(viewNames(lists[1]).first(), QStringLiteral("C"));

    // A new name stays.
    QTest::mouseDClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Sky"));
    // Escape does not undo a non-empty name: "Sky" stays in the sheet and in the second list.
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(engine->sheet->layers->at(1)->name, QStringLiteral("Sky"));
    QCOMPARE(viewNames(lists[1]).first(), QStringLiteral("Sky"));
}

void TestLayersPanel::opacityFieldShowsWholePercentsAndEditsOnDoubleClick()
{
    // Set straight on the layer before the rebuild, so the field is filled from 37.9.
    engine->sheet->layers->first()->opacity = 37.9;
    manager->rebuildAllLayerList(false);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    auto *row = static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0));
    QSpinBox *opacity = row->form()->l_layerOpacity;
    // Shows 37, the whole percent cut down. Read-only until double-clicked, and showing the value
    // does not write it back.
    QCOMPARE(opacity->value(), 37);
    QVERIFY(opacity->isReadOnly());
    QCOMPARE(engine->sheet->layers->first()->opacity, 37.9); // showing it changed nothing

    QTest::mouseDClick(opacity, Qt::LeftButton);
    QVERIFY(!opacity->isReadOnly());
    // An edit writes the value straight to the sheet and to the renderer's alpha.
    opacity->setValue(60);
    QCOMPARE(engine->sheet->layers->first()->opacity, 60.0);
    QCOMPARE(renderer->getLayers().first()->getAlpha(), 60.0);
    // Sent directly, so no real focus change is needed to end editing and make the field read-only
    // again.
    QEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(opacity, &focusOut);
    QVERIFY(opacity->isReadOnly());
}

// The host is shown first, because isVisible is only true when every ancestor is shown. Hover
// events go straight to the row at (10, 10).
void TestLayersPanel::deleteButtonShowsUnderThePointerWithTwoRows()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    auto hover = [](QWidget *row, QEvent::Type type) {
        QHoverEvent e(type, QPointF(10, 10), QPointF(-1, -1));
        QCoreApplication::sendEvent(row, &e);
    };
    // With only one layer, hovering never shows the delete button, which matches the rule that the
    // last layer cannot be deleted.
    auto *only = static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0));
    hover(only, QEvent::HoverEnter);
    QVERIFY(!only->form()->l_deleteLayer->isVisible());

    makeLayers({"D", "C"});
    auto *row = static_cast<LayerBar2D *>(lists[0]->getLayerBars().at(0));
    QVERIFY(!row->form()->l_deleteLayer->isVisible());
    hover(row, QEvent::HoverEnter);
    QVERIFY(row->form()->l_deleteLayer->isVisible());
    hover(row, QEvent::HoverLeave);
    QVERIFY(!row->form()->l_deleteLayer->isVisible());
}

void TestLayersPanel::threeDimensionalListFollowsAndSetsPlanes()
{
    // The 3D list joins the same manager as the two 2D lists. A render layer and a sheet layer are
    // added directly, keeping indexes paired.
    auto *list3D = new LayersList3D(engine.get(), manager.get(), host.get());
    list3D->move(0, 420);
    manager->addLayerList(list3D);
    renderer->requestAddRenderViewLayer();
    engine->sheet->newLayer(true, QStringLiteral("C"));
    renderer->setPlaneLevel(renderer->getLayers().at(1), 1);
    manager->rebuildAllLayerList(false);
    QCOMPARE(viewNames(list3D).size(), 2);
    auto *row = static_cast<LayerBar3D *>(list3D->getLayerBars().at(1));
    // Plane buttons are numbered from one and levels from zero. Level 1 checks plane_2; the first
    // layer, not given a level here, shows plane_1.
    QVERIFY(row->form()->plane_2->isChecked());
    QVERIFY(static_cast<LayerBar3D *>(list3D->getLayerBars().at(0))->form()->plane_1->isChecked());

    // plane_3 sets level 2 in both the renderer and the sheet.
    row->form()->plane_3->click();
    QCOMPARE(renderer->getLayers().at(1)->getPlaneLevel(), 2);
    QCOMPARE(engine->sheet->layers->at(1)->planeLevel, 2);

    // Names and reorders reach it like any list.
    manager->updateLayerName(1, QStringLiteral("Sky"));
    QCOMPARE(row->form()->l_layerName->text(), QStringLiteral("Sky"));
    // The sheet swap goes through a 2D list's widget and the manager then moves every list's rows.
    // The 3D row object itself ends at position 0 with index 0: it is moved, not rebuilt.
    QVERIFY(lists[0]->getListWidget()->moveDrawingSheetLayers({{0, 1}, {1, 0}}));
    manager->moveLayers({{0, 1}, {1, 0}});
    QCOMPARE(list3D->getLayerBars().at(0), static_cast<LayerBar *>(row));
    QCOMPARE(row->getLayerIndex(), 0);
}

void TestLayersPanel::orientationTurnsThumbnailsWithoutAskingAgain()
{
    makeLayers({"D", "C"});
    frame();
    QTRY_VERIFY(lists[0]->getPendingPreviews().empty());
    // Portrait: the sheet area of a thumbnail is the middle columns 6..33, full height.
    const QImage before = lists[0]->getLayerBars().at(1)->getLayerPreview().toImage();
    // Portrait: content at the top of column 20 and transparency at column 2.
    QVERIFY(before.pixelColor(20, 2).alpha() > 0);
    QCOMPARE(before.pixelColor(2, 20).alpha(), 0);

    renderer->setOrientation(1);
    // The turn is announced more than once (the renderer and, at start-up, the main window):
    // the thumbnails turn once.
    for (int announced = 0; announced < 3; ++announced) {
        manager->updateLayerScreenOrientation();
        const QImage after = lists[1]->getLayerBars().at(1)->getLayerPreview().toImage();
        QCOMPARE(after.pixelColor(20, 2).alpha(), 0);
        QVERIFY(after.pixelColor(2, 20).alpha() > 0);
    }
    QVERIFY(lists[0]->getPendingPreviews().empty() && lists[1]->getPendingPreviews().empty());

    // Thumbnails asked from now on are landscape, 40 x 28.
    QSignalSpy taken(renderer.get(), &AbstractRenderer::screenshotLayerTaken);
    // A request after the turn goes to both lists, so the renderer delivers two images, each 40 x
    // 28, which is 28 x 40 turned.
    manager->updateLayerPreview(0);
    frame();
    QCOMPARE(taken.count(), 2); // one per list
    QCOMPARE(taken.first().at(1).value<QImage>().size(), QSize(40, 28));
}

LUMETRA_TEST_MAIN(TestLayersPanel)
#include "tst_layerspanel.moc"
