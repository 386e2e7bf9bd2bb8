#include "rendering/undo/AddStrokeCommand.h"

#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/RenderManager.h"

AddStrokeCommand::AddStrokeCommand(DrawingLib::Stroke *stroke_, QPointer<DrawingLib::Layer> layer_,
                                   RenderManager *renderManager_, QUndoCommand *parent)
    : QUndoCommand(parent), stroke(stroke_), layer(layer_), renderManager(renderManager_)
{
}

AddStrokeCommand::~AddStrokeCommand()
{
    // A stroke in its layer is the layer's; one taken out by an undo is ours, also when its layer
    // has gone since (the layer only deletes the strokes it still lists).
    if (stroke && (!layer || !layer->strokes.contains(stroke.data())))
        delete stroke.data();
}

void AddStrokeCommand::undo()
{
    if (layer && stroke && renderManager)
        renderManager->undo(stroke.data(), layer);
}

void AddStrokeCommand::redo()
{
    if (!redoArmed) {
        redoArmed = true;
        return;
    }
    if (layer && stroke && renderManager)
        renderManager->redo(stroke.data(), layer);
}
