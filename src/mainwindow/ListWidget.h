// The list view of a layer list: carries the rows as item widgets and moves them by drag and
// drop. The drag carries only the MIME type "Lumetra/layerbar_p" (an empty byte array): the
// dragged row is the item every list's view remembered when the drag began, so a drag means
// something only inside one running application.
#pragma once

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPoint>

#include <functional>

#include "rendering/undo/LayerRowsLink.h"

class LayerBar;
class QDrag;
class LayersList;
class PanelEngine;

class ListWidget : public QListWidget, public LayerRowsLink
{
    Q_OBJECT
public:
    static const char *const MimeType;
    // Runs a drag the view started and returns the action the drop took; the default runs the
    // platform's drag loop (QDrag::exec with the move action).
    using DragRunner = std::function<Qt::DropAction(QDrag *)>;

    ListWidget(PanelEngine *engine, QList<LayerBar *> *rows, LayersList *layersList);

    LayersList *getLayersList() const { return layersList; }
    QWidget *getDraggedWidget() const { return draggedWidget; }
    QListWidgetItem *getDraggedItem() const { return draggedItem; }

    void beginDrag();
    void copyDrag(int index);
    void endDrag();
    void moveLayerBars(QMap<qint32, qint32> moveToIndex) override;
    // The manager of the owning list (the layer reordering command reaches the lists through it).
    LayersListLink *getLayersListManager() override;
    // Reorders the sheet's layers and the renderer's layers alike; refuses a map that is not a
    // permutation of the sheet's layer indices (it would drop some layers and repeat others).
    bool moveDrawingSheetLayers(QMap<qint32, qint32> moveToIndex);
    void selectCurrentLayerRow();
    // Makes the item the only selected row and the view's current row. Both must name the same
    // row: the current row of a focused view is painted with the style's focus frame otherwise.
    void selectRow(QListWidgetItem *item);
    void setDragRunner(DragRunner runner) { dragRunner = std::move(runner); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    LayersList *layersList;
    QList<LayerBar *> *rows; // the owner's layerBars
    QPoint pressPosition;
    QWidget *draggedWidget = nullptr;
    QListWidgetItem *draggedItem = nullptr;
    PanelEngine *engine;
    DragRunner dragRunner;
};
