// What the autosave remembers of its last write, and whether the drawing has grown since. The
// counts are compared, not the content: erasing, deleting a layer or undoing does not by itself
// cause a write. Owned by the main window.
#pragma once

#include <QString>

namespace DrawingLib {
class DrawingSheet;
}

class AutosaveBookkeeping
{
public:
    enum class Reason {
        None,
        LayerCountUp,      // more layers than at any earlier write
        StrokeCountUp,     // the current layer holds more strokes than at the last write
        LayerNameChanged,  // another layer became current, or the current one was renamed
    };

    // Why the drawing should be written now; None for an empty sheet (nothing drawn on a
    // visible layer) or when nothing grew.
    Reason pending(const DrawingLib::DrawingSheet &sheet) const;
    // To be called only once the write for that reason has succeeded, so that a failed write is
    // tried again at the next tick.
    void recordWrite(const DrawingLib::DrawingSheet &sheet, Reason reason);
    // A new page starts counting strokes again.
    void resetStrokeCount() { savedStrokeCount = 0; }

    int savedLayerCount = 0;  // never lowered
    int savedStrokeCount = 0; // strokes of the current layer at the last write
    QString savedLayerName;   // name of the current layer at the last write
};
