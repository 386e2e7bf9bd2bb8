// Undo commands of the layer list: a new layer, a deleted layer and a reordering. Nothing pushes
// them yet (layer operations act directly); they are complete for the day they are. A command
// keeps its layer and render layer through QPointer and deletes them only once they have left
// the document and the renderer for good. Owned by the undo stack.
#pragma once

#include <QMap>
#include <QPointer>
#include <QUndoCommand>

class LayerRowsLink;
class LayersListLink;
class RenderManager;
class RenderViewLayer;

namespace DrawingLib {
class Layer;
}

class AddLayerCommand : public QUndoCommand
{
public:
    enum { Id = 2 };

    AddLayerCommand(LayersListLink *layersList, RenderManager *renderManager, QPointer<RenderViewLayer> renderViewLayer,
                    QPointer<DrawingLib::Layer> layer, QUndoCommand *parent = nullptr);
    ~AddLayerCommand() override;
    void undo() override;
    void redo() override;
    int id() const override { return Id; }

    bool redoArmed = false;
    LayersListLink *layersList;
    RenderManager *renderManager;
    QPointer<RenderViewLayer> renderViewLayer;
    QPointer<DrawingLib::Layer> layer;
};

class RemoveLayerCommand : public QUndoCommand
{
public:
    enum { Id = 3 };

    RemoveLayerCommand(LayersListLink *layersList, RenderManager *renderManager,
                       QPointer<RenderViewLayer> renderViewLayer, QPointer<DrawingLib::Layer> layer,
                       QUndoCommand *parent = nullptr);
    ~RemoveLayerCommand() override;
    void undo() override;
    // Also the push's own call: it removes the layer.
    void redo() override;
    int id() const override { return Id; }

    LayersListLink *layersList;
    RenderManager *renderManager;
    QPointer<RenderViewLayer> renderViewLayer;
    QPointer<DrawingLib::Layer> layer;
};

class SwapLayerCommand : public QUndoCommand
{
public:
    enum { Id = 4 };

    // moveToIndex: for each row index after the move (key), the row index it had before.
    SwapLayerCommand(LayerRowsLink *listWidget, QMap<qint32, qint32> moveToIndex, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    int id() const override { return Id; }

    // The map that takes the rows back: value -> key for every entry, in key order.
    static QMap<qint32, qint32> inverse(const QMap<qint32, qint32> &moveToIndex);

    LayerRowsLink *listWidget;
    QMap<qint32, qint32> moveToIndex;
    bool redoArmed = false;
};
