#include "AutosaveBookkeeping.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"

bool AutosaveBookkeeping::holdsDrawing(const DrawingLib::DrawingSheet &sheet, const DrawingLib::Stroke *except)
{
    // Hidden layers count: hiding every layer is a change the copy must keep, not an empty page.
    for (const QPointer<DrawingLib::Layer> &layer : qAsConst(*sheet.layers)) {
        if (!layer)
            continue;
        for (const DrawingLib::Stroke *stroke : qAsConst(layer->strokes)) {
            if (stroke && stroke != except && !stroke->dots.isEmpty())
                return true;
        }
    }
    return false;
}

AutosaveBookkeeping::Step AutosaveBookkeeping::pending(const Drawing &now) const
{
    if (!now.sheet)
        return Step::None;
    // Saved, discarded, opened or new: nothing of it would be lost.
    if (!now.modified)
        return Step::None;
    if (known && now.revision == revision)
        return Step::None;
    // A stroke half drawn would come back cut short: it is written whole once it ends.
    if (now.busy)
        return Step::AfterStroke;
    return holdsDrawing(*now.sheet) ? Step::Write : Step::Remove;
}

void AutosaveBookkeeping::recordDone(quint64 changeRevision)
{
    known = true;
    revision = changeRevision;
}
