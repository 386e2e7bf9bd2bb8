#include "AutosaveBookkeeping.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"

namespace {
int currentStrokeCount(const DrawingLib::DrawingSheet &sheet)
{
    return sheet.currentLayer ? sheet.currentLayer->strokes.size() : 0;
}

QString currentLayerName(const DrawingLib::DrawingSheet &sheet)
{
    return sheet.currentLayer ? sheet.currentLayer->name : QString();
}
} // namespace

AutosaveBookkeeping::Reason AutosaveBookkeeping::pending(const DrawingLib::DrawingSheet &sheet) const
{
    if (sheet.isEmpty())
        return Reason::None;
    if (sheet.layers->size() > savedLayerCount)
        return Reason::LayerCountUp;
    if (savedStrokeCount < currentStrokeCount(sheet))
        return Reason::StrokeCountUp;
    if (currentLayerName(sheet) != savedLayerName)
        return Reason::LayerNameChanged;
    return Reason::None;
}

void AutosaveBookkeeping::recordWrite(const DrawingLib::DrawingSheet &sheet, Reason reason)
{
    switch (reason) {
    case Reason::None:
        return;
    case Reason::LayerCountUp:
        savedLayerCount = sheet.layers->size();
        savedLayerName = currentLayerName(sheet);
        savedStrokeCount = 0;
        return;
    case Reason::StrokeCountUp:
    case Reason::LayerNameChanged:
        savedLayerName = currentLayerName(sheet);
        savedStrokeCount = currentStrokeCount(sheet);
        return;
    }
}
