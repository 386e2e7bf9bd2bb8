/*
 * Shows a layer list's LayerBar rows as item widgets and reorders them by an internal drag that
 * every view follows through the manager. startDrag selects the pressed row and has every view
 * remember it (beginDrag). On drop, every view inserts a new item at the drop point carrying the
 * same row widget (copyDrag), and this view reads the new order of layer indices from its rows.
 * Only if the engine accepts that order are the lists told to move. After a move, every view
 * deletes the old item (endDrag) and reselects the sheet's selected layer; rows is the owner's
 * LayerBar list, which moveLayerBars reorders.
 */
#include "ListWidget.h"

#include "LayerBar.h"
#include "LayersList.h"
#include "LayersListManager.h"
#include "NoFocusProxyStyle.h"
#include "PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"

#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

const char *const ListWidget::MimeType = "Lumetra/layerbar_p";

ListWidget::ListWidget(PanelEngine *e, QList<LayerBar *> *r, LayersList *owner)
    : QListWidget(nullptr), layersList(owner), rows(r), engine(e)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral(
        "QWidget {\n\toutline: none;\n\tbackground-color: rgb(52, 52, 52);\n}\n\n"
        "QListView::item:selected {\n\tbackground-color: rgb(0, 0, 0);\n}\n\n"
        "QListView::item:!selected:hover {\n\tbackground-color: rgba(82, 82, 82, 102);\n}\n\n"
        "QScrollBar:vertical {\n\tbackground: #525252;\n\twidth: 5px;\n\tmargin: 0px;\n}\n\n"
        "QScrollBar::handle:vertical {\n\tbackground: rgb(168, 168, 168);\n\tmin-height: 0px;\n}\n\n"
        "QScrollBar::add-line:vertical {\n\tbackground: rgb(168, 168, 168);\n\tsubcontrol-position: bottom;\n"
        "\tsubcontrol-origin: margin;\n}\n\n"
        "QScrollBar::sub-line:vertical {\n\tbackground: rgb(168, 168, 168);\n\theight: 0px;\n"
        "\tsubcontrol-position: top;\n\tsubcontrol-origin: margin;\n}\n\n"
        "QScrollBar::sub-page:vertical, QScrollBar::add-page:vertical {\n\tbackground: none;\n}"));
    // The sheet's "outline: none" does not reach the rows: a row the style paints itself (one
    // neither selected nor under the pointer) gets the style's focus frame when it is the
    // current row, a tinted fill that reads as a second selection.
    auto *style = new NoFocusProxyStyle();
    // setStyle does not take ownership of the style, so parenting it to the view deletes it with
    // the view.
    style->setParent(this);
    setStyle(style);
}

void ListWidget::mousePressEvent(QMouseEvent *event)
{
    // startDrag maps this point into the row widget as the drag's hot spot, so the row picture
    // stays under the cursor where it was pressed.
    pressPosition = event->localPos().toPoint();
    QListWidget::mousePressEvent(event);
}

void ListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags carrying this type are accepted; any other drag is left unaccepted and cannot
    // drop here.
    if (event->mimeData() && event->mimeData()->hasFormat(QLatin1String(MimeType)))
        event->accept();
}

void ListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QLatin1String(MimeType))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void ListWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void ListWidget::dropEvent(QDropEvent *event)
{
    // A drop is refused when no dragged item was remembered, for example because no row was
    // selected when the drag began.
    if (!event->mimeData() || !event->mimeData()->hasFormat(QLatin1String(MimeType)) || !draggedItem) {
        event->ignore();
        return;
    }
    QListWidgetItem *target = itemAt(event->pos());
    // Dropping below the last row appends.
    const int dropRow = target ? row(target) : count();
    const int draggedRow = row(draggedItem);
    LayersListManager *manager = layersList->getLayersListManager();
    // Dragging down puts the copy after the target row and dragging up puts it before: row 0
    // dropped on row 2 gives index 3, while row 2 dropped on row 0 gives index 0. The original
    // still takes up its place until endDrag.
    manager->copyDrag(dropRow > draggedRow ? dropRow + 1 : dropRow);

    QMap<qint32, qint32> moveToIndex;
    // The row is read again, because a copy inserted above the original pushes it down by one.
    const int draggedNow = row(draggedItem);
    int n = 0;
    // Rows are shown top first and layers are indexed bottom first, so the walk runs bottom-up.
    // Each key is a new layer index and its value is the old one. For rows showing layers 2, 1, 0
    // with the top row dropped on the bottom, the map is {0:2, 1:0, 2:1}.
    for (int r = count() - 1; r >= 0; --r) {
        if (r == draggedNow)
            continue;
        auto *bar = qobject_cast<LayerBar *>(itemWidget(item(r)));
        moveToIndex.insert(n++, bar ? bar->getLayerIndex() : 0);
    }
    // The lists move their rows only when the sheet has taken the new order.
    if (moveDrawingSheetLayers(moveToIndex))
        manager->moveLayers(moveToIndex);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ListWidget::startDrag(Qt::DropActions)
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // With no selected row there is nothing to drag.
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    // The pressed row becomes the selected layer first, because every view's beginDrag picks up
    // its first selected item; if this view finds none, draggedWidget stays null and no drag
    // starts.
    layersList->updateLayerSelection(item);
    layersList->getLayersListManager()->beginDrag();
    if (!draggedWidget)
        return;

    auto *data = new QMimeData;
    data->setData(QLatin1String(MimeType), QByteArray());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setHotSpot(draggedWidget->mapFrom(this, pressPosition));
    drag->setPixmap(draggedWidget->grab(QRect(QPoint(0, 0), draggedWidget->size())));
    // A runner set through setDragRunner replaces the platform's drag loop.
    const Qt::DropAction action = dragRunner ? dragRunner(drag) : drag->exec(Qt::MoveAction);
    // Only a drop that moved ends the drag in every view.
    if (action == Qt::MoveAction)
        layersList->getLayersListManager()->endDrag();
}

void ListWidget::beginDrag()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    draggedItem = selected.isEmpty() ? nullptr : selected.first();
    draggedWidget = draggedItem ? itemWidget(draggedItem) : nullptr;
}

void ListWidget::copyDrag(int index)
{
    if (!draggedItem || !draggedWidget)
        return;
    auto *copy = new QListWidgetItem();
    copy->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    copy->setSizeHint(draggedWidget->size());
    // qBound clamps the index to 0 through count(), so any index past the end appends.
    insertItem(qBound(0, index, count()), copy);
    // The row widget moves to the new item; the old item stays where it was until endDrag deletes
    // it.
    setItemWidget(copy, draggedWidget);
}

void ListWidget::endDrag()
{
    if (draggedItem) {
        delete takeItem(row(draggedItem));
        draggedItem = nullptr;
        draggedWidget = nullptr;
    }
    // The sheet's selection is reapplied even when no drag was remembered.
    selectCurrentLayerRow();
}

LayersListLink *ListWidget::getLayersListManager()
{
    return layersList ? layersList->getLayersListManager() : nullptr;
}

void ListWidget::moveLayerBars(QMap<qint32, qint32> moveToIndex)
{
    const QList<LayerBar *> old = *rows;
    QList<LayerBar *> moved;
    // Each position i in rows takes the bar that was at moveToIndex[i]. With {0:2, 1:0, 2:1}, rows
    // [a, b, c] become [c, a, b] with layer indices 0, 1, 2. A key missing from the map reads as
    // 0.
    for (int i = 0; i < old.size(); ++i) {
        const int from = moveToIndex.value(i);
        LayerBar *row = (from >= 0 && from < old.size()) ? old.at(from) : nullptr;
        if (!row)
            continue;
        // The new index of the layer that was at "from".
        qint32 newIndex = 0;
        // This looks for the first key mapping to from; in a permutation that key is i itself.
        for (auto it = moveToIndex.constBegin(); it != moveToIndex.constEnd(); ++it) {
            if (it.value() == from) {
                newIndex = it.key();
                break;
            }
        }
        row->setLayerIndex(newIndex);
        moved.append(row);
    }
    *rows = moved;
}

bool ListWidget::moveDrawingSheetLayers(QMap<qint32, qint32> moveToIndex)
{
    // With no engine the move is refused.
    return engine && engine->moveLayers(moveToIndex);
}

void ListWidget::selectCurrentLayerRow()
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    if (!sheet)
        return;
    // The lowest selected layer wins; with none selected, the view's selection is left as it is.
    int selectedIndex = -1;
    for (int i = 0; i < sheet->layers->size(); ++i) {
        const QPointer<DrawingLib::Layer> &layer = sheet->layers->at(i);
        if (layer && layer->selected) {
            selectedIndex = i;
            break;
        }
    }
    if (selectedIndex < 0)
        return;
    // The row is matched by the bar's layer index, not by its position in the view.
    for (int r = 0; r < count(); ++r) {
        auto *bar = qobject_cast<LayerBar *>(itemWidget(item(r)));
        if (bar && bar->getLayerIndex() == selectedIndex) {
            selectRow(item(r));
            return;
        }
    }
}

void ListWidget::selectRow(QListWidgetItem *row)
{
    // Taking the dragged item out at the end of a drag hands the current row to a neighbour,
    // and a selection made from code leaves it where it was.
    if (row)
        setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
}
