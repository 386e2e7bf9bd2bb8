// A developer window that draws the render manager's undo stack: one column for layer
// swaps and one per layer, a rectangle per command, a ring around the command the next undo
// reverts, and a command's details in a text box on a double click. Made by
// RenderManager::openUndoGraph without a parent; redrawn whenever the stack moves.
#pragma once

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QVector>
#include <QWidget>

class AddLayerCommand;
class AddStrokeCommand;
class QGraphicsView;
class QPlainTextEdit;
class QUndoStack;
class QVBoxLayout;
class RemoveLayerCommand;
class RenderManager;
class SwapLayerCommand;

class UndoRedoGraphScene : public QGraphicsScene
{
    Q_OBJECT
public:
    UndoRedoGraphScene(const QRectF &rect, QGraphicsView *view, QObject *parent = nullptr);

signals:
    void doubleClick(QGraphicsRectItem *item);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsView *view;
};

// One command's rectangle, remembering its entry (index in the stack, command).
template <typename T>
class UndoRedoGraphItem : public QGraphicsRectItem
{
public:
    UndoRedoGraphItem(const QRectF &rect, int index, T command)
        : QGraphicsRectItem(rect), index(index), command(command)
    {
    }
    ~UndoRedoGraphItem() override = default;
    int index;
    T command;
};

class UndoRedoGraph : public QWidget
{
    Q_OBJECT
public:
    explicit UndoRedoGraph(RenderManager *renderManager, QWidget *parent = nullptr);
    ~UndoRedoGraph() override;

    QGraphicsScene *scene() const;
    QGraphicsView *view() const { return graphicsView; }
    QPlainTextEdit *details() const { return plainTextEdit; }

    template <typename T>
    static QVector<QPair<int, const T *>> collectCommands(const QUndoStack *stack);

public slots:
    void updateGraphic();
    void catchDoubleClick(QGraphicsRectItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateSceneRect();
    QUndoStack *stack() const;
    void addEntry(qreal x, qreal y, qreal width, qreal height, int index, QGraphicsRectItem *item,
                  const QColor &colour);

    int contentWidth = -1;
    int contentHeight = -1;
    QVBoxLayout *verticalLayout = nullptr;
    QGraphicsView *graphicsView = nullptr;
    QPlainTextEdit *plainTextEdit = nullptr;
    RenderManager *renderManager;
    UndoRedoGraphScene *graphScene = nullptr;
    QPen highlightPen{Qt::black, 3};
    int x = 0, y = 0, largestY = 0;
};
