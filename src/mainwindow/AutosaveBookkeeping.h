// What the autosave knows of its copy on disk, and what the next tick does with it: the copy
// follows every change the drawing file keeps (the render manager's change revision), written
// only between strokes. Owned by the main window.
#pragma once

#include <QtGlobal>

namespace DrawingLib {
class DrawingSheet;
class Stroke;
}

class AutosaveBookkeeping
{
public:
    enum class Step {
        None,   // the copy already holds the drawing, or nothing is unsaved
        Write,  // the drawing changed since the copy was written
        Remove, // the drawing changed and holds no dot at all: nothing is left to offer back
        // The drawing changed, but a stroke is open or a reload runs: the layers hold it only in
        // part. Asked again as soon as it ends, so that finished work never waits for a tick
        // that happens to fall between two strokes.
        AfterStroke,
    };

    // What the drawing looks like at a tick.
    struct Drawing
    {
        const DrawingLib::DrawingSheet *sheet = nullptr;
        quint64 revision = 0; // RenderManager::changeRevision
        bool modified = false;
        // A stroke is being drawn or the document is being reloaded: the layers hold part of it.
        bool busy = false;
    };

    Step pending(const Drawing &now) const;
    // To be called once the step has succeeded, so that a failed write is tried again at the
    // next tick.
    void recordDone(quint64 revision);
    // The copy went (saved, discarded, autosave turned off): the next change writes it again.
    void forgetCopy() { known = false; }

    // Holds a dot on some layer, shown or hidden, in another stroke than except.
    static bool holdsDrawing(const DrawingLib::DrawingSheet &sheet, const DrawingLib::Stroke *except = nullptr);

private:
    bool known = false;   // revision below says what the copy holds (or that it was removed)
    quint64 revision = 0; // change revision of the drawing when the copy was last written
};
