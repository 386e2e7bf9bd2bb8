// The undo command of one finished stroke (or imported image). The stroke belongs to its layer
// while it is shown and to this command while it is undone; both are held through QPointer so a
// layer deleted elsewhere leaves the command harmless. Owned by the render manager's undo stack.
#pragma once

#include <QPointer>
#include <QUndoCommand>

namespace DrawingLib {
class Layer;
class Stroke;
}

class RenderManager;

class AddStrokeCommand : public QUndoCommand
{
public:
    enum { Id = 1 };

    AddStrokeCommand(DrawingLib::Stroke *stroke, QPointer<DrawingLib::Layer> layer, RenderManager *renderManager,
                     QUndoCommand *parent = nullptr);
    ~AddStrokeCommand() override;

    void undo() override;
    // The push's own call only arms the command: the stroke is already drawn.
    void redo() override;
    int id() const override { return Id; }

    QPointer<DrawingLib::Stroke> stroke;
    QPointer<DrawingLib::Layer> layer;
    RenderManager *renderManager;
    bool redoArmed = false;
};
