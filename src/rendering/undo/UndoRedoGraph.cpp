/*
 * A debugging view of the render manager's undo stack: a QGraphicsView above a read-only text box.
 * updateGraphic rebuilds the scene from scratch: one column of rectangles for swap commands, then
 * one column per layer holding that layer's add-layer, add-stroke and remove-layer commands.
 * UndoRedoGraphScene turns a double-click on a rectangle into the doubleClick signal.
 * catchDoubleClick reads the rectangle's fill colour to tell which command type it wraps, then
 * writes that command's details into the text box. The colours act as type tags: red for swap,
 * green for add layer, blue for stroke and light gray for remove layer.
 */
#include "rendering/undo/UndoRedoGraph.h"

#include "rendering/RenderManager.h"
#include "rendering/RenderViewLayer.h"
#include "drawing/Brush.h"
#include "drawing/BrushTypes.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/undo/AddStrokeCommand.h"
#include "rendering/undo/LayerCommands.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
// Address in hex, zero-padded to at least 8 digits; for example, 0x1a2b gives "0x00001a2b".
QString pointerText(const void *p)
{
    return QStringLiteral("0x%1").arg(quintptr(p), 8, 16, QLatin1Char('0'));
}

QString layerName(const DrawingLib::Layer *layer)
{
    // A layer that no longer exists has no name to show.
    return layer ? layer->name : QStringLiteral("(deleted layer)");
}
} // namespace

UndoRedoGraphScene::UndoRedoGraphScene(const QRectF &rect, QGraphicsView *view_, QObject *parent)
    : QGraphicsScene(rect, parent), view(view_)
{
}

void UndoRedoGraphScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Topmost items come first, and the view transform is passed for items that ignore
    // transformations. The first rectangle item wins, so text labels and highlight ellipses on top
    // are passed over.
    const QList<QGraphicsItem *> found =
        items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, view ? view->transform() : QTransform());
    for (QGraphicsItem *item : found) {
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            emit doubleClick(rect);
            return;
        }
    }
}

// Keeps each command's position in the stack, which is the "#n" shown; dynamic_cast drops commands
// of other types.
template <typename T>
QVector<QPair<int, const T *>> UndoRedoGraph::collectCommands(const QUndoStack *stack)
{
    QVector<QPair<int, const T *>> entries;
    for (int i = 0; i < stack->count(); ++i)
        if (const auto *command = dynamic_cast<const T *>(stack->command(i)))
            entries.append({i, command});
    return entries;
}

UndoRedoGraph::UndoRedoGraph(RenderManager *renderManager_, QWidget *parent)
    : QWidget(parent), renderManager(renderManager_)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UndoRedoGraph"));
    resize(600, 400);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Undo/Redo Graph"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    graphicsView = new QGraphicsView(this);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    // The NoBrush style means no background fill is painted, despite the white colour.
    graphicsView->setBackgroundBrush(QBrush(QColor(255, 255, 255), Qt::NoBrush));
    graphicsView->setSceneRect(QRectF(0, 0, 0, 0));
    graphicsView->setRenderHints(QPainter::TextAntialiasing);
    graphicsView->setResizeAnchor(QGraphicsView::NoAnchor);
    verticalLayout->addWidget(graphicsView);
    plainTextEdit = new QPlainTextEdit(this);
    plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    plainTextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Equal minimum and maximum heights fix the text box at 100 pixels while its width can grow.
    plainTextEdit->setMinimumSize(0, 100);
    plainTextEdit->setMaximumSize(16777215, 100);
    plainTextEdit->setReadOnly(true);
    verticalLayout->addWidget(plainTextEdit);
    QMetaObject::connectSlotsByName(this);

    highlightPen.setWidth(3);
    // Sized to the view as it stands at construction; updateSceneRect resizes the scene later.
    graphScene = new UndoRedoGraphScene(QRectF(0, 0, graphicsView->width(), graphicsView->height()), graphicsView, this);
    graphicsView->setScene(graphScene);
    contentWidth = 0;
    contentHeight = 0;
    connect(graphScene, &UndoRedoGraphScene::doubleClick, this, &UndoRedoGraph::catchDoubleClick);
}

UndoRedoGraph::~UndoRedoGraph() = default;

QGraphicsScene *UndoRedoGraph::scene() const
{
    return graphScene;
}

QUndoStack *UndoRedoGraph::stack() const
{
    return renderManager ? renderManager->getUndoStack() : nullptr;
}

void UndoRedoGraph::addEntry(qreal ex, qreal ey, qreal width, qreal height, int index, QGraphicsRectItem *item,
                             const QColor &colour)
{
    // QUndoStack::index is the next command to redo, so index - 1 is the last command applied. For
    // example, with stack index 3, entry #2 is circled by an ellipse 8 pixels wider and 28 high.
    if (index + 1 == stack()->index())
        graphScene->addEllipse(QRectF(ex - 4, ey - 4, width + 8, 28), highlightPen, QBrush(Qt::transparent));
    item->setPen(QPen(colour));
    item->setBrush(QBrush(colour));
    graphScene->addItem(item);
    auto *label = graphScene->addSimpleText(QStringLiteral("#%1").arg(index));
    label->setPos(ex, ey);
    Q_UNUSED(height)
}

void UndoRedoGraph::updateGraphic()
{
    // clear deletes every item, including the UndoRedoGraphItems, so nothing from the previous
    // drawing survives.
    graphScene->clear();
    x = 10;
    y = 0;
    largestY = 0;
    QUndoStack *undo = stack();
    if (!undo)
        return;

    auto *swapTitle = graphScene->addSimpleText(QStringLiteral("Swap list"));
    swapTitle->setPos(x, 0);
    const QRectF swapBox = swapTitle->boundingRect();
    // Entries start 10 pixels below the title and are stacked 30 pixels apart.
    y = int(y + swapBox.height() + 10);
    for (const auto &entry : collectCommands<SwapLayerCommand>(undo)) {
        auto *item = new UndoRedoGraphItem<const SwapLayerCommand *>(QRectF(x, y, swapBox.width(), 20), entry.first,
                                                                     entry.second);
        addEntry(x, y, swapBox.width(), 20, entry.first, item, Qt::red);
        y += 30;
    }
    largestY = qMax(largestY, y);
    // The next column starts 30 pixels right of this column's title width.
    x = int(x + swapBox.width() + 30);
    y = 0;

    const auto adds = collectCommands<AddLayerCommand>(undo);
    const auto strokes = collectCommands<AddStrokeCommand>(undo);
    const auto removes = collectCommands<RemoveLayerCommand>(undo);
    // Distinct layers in order of first appearance across adds, strokes and removes. Every deleted
    // layer reads as null, so they share one column titled "(deleted layer)".
    QVector<const DrawingLib::Layer *> layers;
    auto note = [&layers](const DrawingLib::Layer *l) {
        if (!layers.contains(l))
            layers.append(l);
    };
    for (const auto &e : adds)
        note(e.second->layer.data());
    for (const auto &e : strokes)
        note(e.second->layer.data());
    for (const auto &e : removes)
        note(e.second->layer.data());

    for (const DrawingLib::Layer *layer : qAsConst(layers)) {
        auto *title = graphScene->addSimpleText(layerName(layer));
        title->setPos(x, 0);
        const QRectF box = title->boundingRect();
        // Before each entry, y steps by the title height plus 10, and after it by another 10. With
        // a 15-pixel title, the first rectangle sits at y=25 and the next at y=60.
        auto column = [&](const auto &entries, const QColor &colour) {
            for (const auto &e : entries) {
                if (e.second->layer.data() != layer)
                    continue;
                y = int(y + box.height() + 10);
                using Command = std::remove_cv_t<std::remove_pointer_t<decltype(e.second)>>;
                auto *item = new UndoRedoGraphItem<const Command *>(QRectF(x, y, box.width(), 20), e.first, e.second);
                addEntry(x, y, box.width(), 20, e.first, item, colour);
                y += 10;
            }
        };
        // Within a column, all adds come first, then strokes, then removes, not stack order; the
        // "#n" labels give the stack order.
        column(adds, Qt::green);
        column(strokes, Qt::blue);
        column(removes, Qt::lightGray);
        largestY = qMax(largestY, y);
        x = int(x + box.width() + 30);
        y = 0;
    }
    contentWidth = x;
    contentHeight = largestY;
    updateSceneRect();
}

void UndoRedoGraph::updateSceneRect()
{
    const int vw = graphicsView->width();
    const int vh = graphicsView->height();
    // The scene is at least the view size less a small margin, and larger content gets 20 pixels
    // of padding. For example, in a 600-wide view, content 700 wide gives 720, and content 400
    // wide gives 595.
    const int width = contentWidth > vw - 5 ? contentWidth + 20 : vw - 5;
    const int height = contentHeight > vh - 2 ? contentHeight + 20 : vh - 2;
    graphScene->setSceneRect(0, 0, width, height);
}

void UndoRedoGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The constructor resizes the widget before the scene exists.
    if (graphScene)
        updateSceneRect();
}

void UndoRedoGraph::catchDoubleClick(QGraphicsRectItem *item)
{
    if (!item)
        return;
    // The static_casts below are valid only because updateGraphic gives each command type its own
    // fill colour.
    const QColor colour = item->brush().color();
    QString text;
    if (colour == QColor(Qt::red)) {
        auto *entry = static_cast<UndoRedoGraphItem<const SwapLayerCommand *> *>(item);
        QStringList moves;
        const QMap<qint32, qint32> &map = entry->command->moveToIndex;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            moves << QStringLiteral("{%1,%2}").arg(it.key()).arg(it.value());
        text = QStringLiteral("Swap layer : \nUndo action index : %1\nMove index : %2").arg(entry->index).arg(moves.join(", "));
    } else if (colour == QColor(Qt::green) || colour == QColor(Qt::lightGray)) {
        const bool add = colour == QColor(Qt::green);
        const DrawingLib::Layer *layer;
        const RenderViewLayer *glLayer;
        int index;
        if (add) {
            auto *entry = static_cast<UndoRedoGraphItem<const AddLayerCommand *> *>(item);
            layer = entry->command->layer.data();
            glLayer = entry->command->renderViewLayer.data();
            index = entry->index;
        } else {
            auto *entry = static_cast<UndoRedoGraphItem<const RemoveLayerCommand *> *>(item);
            layer = entry->command->layer.data();
            glLayer = entry->command->renderViewLayer.data();
            index = entry->index;
        }
        text = QStringLiteral("%1 layer : \nUndo action index : %2\nLayer drawingsheet name : %3\nLayer drawingsheet ptr : "
                              "%4\nLayer GL ptr : %5")
                   .arg(add ? QStringLiteral("Add") : QStringLiteral("Remove"))
                   .arg(index)
                   .arg(layerName(layer), pointerText(layer), pointerText(glLayer));
    } else if (colour == QColor(Qt::blue)) {
        auto *entry = static_cast<UndoRedoGraphItem<const AddStrokeCommand *> *>(item);
        const DrawingLib::Layer *layer = entry->command->layer.data();
        const DrawingLib::Stroke *stroke = entry->command->stroke.data();
        // The brush text is empty when the stroke or its brush is gone.
        const QString brush =
            stroke && stroke->brush ? DrawingLib::brushIDToString(stroke->brush->kind) : QString();
        text = QStringLiteral("Add Stroke : \nUndo action index : %1\nLayer drawingsheet name : %2\nLayer drawingsheet "
                              "ptr : %3\nStroke Brush ID : %4")
                   .arg(entry->index)
                   .arg(layerName(layer), pointerText(layer), brush);
    } else {
        // A rectangle of any other colour leaves the text box unchanged.
        return;
    }
    plainTextEdit->clear();
    plainTextEdit->appendPlainText(text);
}
