/*
 * Implements PanelEngine by forwarding each call to the RenderManager given at construction, which
 * it does not own and which must be non-null and outlive it. Only three calls add logic of their
 * own. The pencil hardness and rate sensitivity setters drop out-of-range values before casting to
 * their enums. restoreSheetAccess also runs the optional writable hook.
 */
#include "RenderManagerPanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/SmoothingFilter.h"
#include "rendering/RenderManager.h"

RenderManagerPanelEngine::RenderManagerPanelEngine(RenderManager *rm) : renderManager(rm) {}

void RenderManagerPanelEngine::setBrush(DrawingLib::BrushID kind, qint16 version)
{
    // Kind and version are passed on unchanged; the panel's habit of choosing version 1 is not
    // checked here.
    renderManager->setBrush(kind, version);
}

void RenderManagerPanelEngine::setBrushColor(QColor color)
{
    // The pointer handed over refers to this by-value parameter and is valid only during the call.
    renderManager->setBrushColor(&color);
}

void RenderManagerPanelEngine::setBrushWidthPercent(int percent)
{
    renderManager->setBrushWidthPercent(percent);
}

void RenderManagerPanelEngine::setSmoothingLevel(int level)
{
    renderManager->setSmoothingLevel(level);
}

void RenderManagerPanelEngine::setPencilHardness(qint16 hardness)
{
    // Values outside the grade range are ignored without a message instead of being cast into the
    // enum.
    if (hardness < DrawingLib::PencilGrade0 || hardness > DrawingLib::PencilGrade4)
        return;
    renderManager->setPencilHardness(DrawingLib::PencilHardness(hardness));
}

void RenderManagerPanelEngine::setEraserHardness(qint16 hardness)
{
    // Unlike the pencil setter, this passes the eraser value through without a range check.
    renderManager->setEraserHardness(hardness);
}

void RenderManagerPanelEngine::setBrushRateSensitivity(qint16 level)
{
    // The same guard as for pencil hardness, against the low and high ends of the rate enum.
    if (level < DrawingLib::RateLow || level > DrawingLib::RateHigh)
        return;
    renderManager->setBrushRateSensitivity(DrawingLib::RateSensitivity(level));
}

void RenderManagerPanelEngine::resetBrush()
{
    renderManager->resetBrush();
}

DrawingLib::BrushID RenderManagerPanelEngine::getBrushID()
{
    return renderManager->getBrushID();
}

QColor RenderManagerPanelEngine::getBrushColor()
{
    return renderManager->getBrushColor();
}

int RenderManagerPanelEngine::getBrushOpacityPercent()
{
    return renderManager->getBrushOpacityPercent();
}

double RenderManagerPanelEngine::getBrushMinWidth()
{
    return renderManager->getBrushMinWidth();
}

double RenderManagerPanelEngine::getBrushMaxWidth()
{
    return renderManager->getBrushMaxWidth();
}

int RenderManagerPanelEngine::getBrushWidthPercent()
{
    return renderManager->getBrushWidthPercent();
}

int RenderManagerPanelEngine::getBrushRateSensitivity()
{
    return int(renderManager->getBrushRateSensitivity());
}

int RenderManagerPanelEngine::getPencilHardness()
{
    return int(renderManager->getPencilHardness());
}

int RenderManagerPanelEngine::getSmoothingWindowSize()
{
    // Reports the smoothing filter's window size, not the level that setSmoothingLevel received.
    return renderManager->getSmoothingFilter().getWindowSize();
}

DrawingLib::DrawingSheet *RenderManagerPanelEngine::getDrawingSheet()
{
    return renderManager->getDrawingSheet();
}

AbstractRenderer *RenderManagerPanelEngine::getRenderer()
{
    return renderManager->getRenderer();
}

void RenderManagerPanelEngine::setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool finishStroke)
{
    renderManager->setSelectedLayer(layer, finishStroke);
}

void RenderManagerPanelEngine::newLayer(QString name)
{
    renderManager->newLayer(name);
}

void RenderManagerPanelEngine::setLayerName(QPointer<DrawingLib::Layer> layer, QString name)
{
    renderManager->setLayerName(layer, name);
}

void RenderManagerPanelEngine::setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity)
{
    renderManager->setLayerOpacity(layer, opacity);
}

void RenderManagerPanelEngine::setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible)
{
    renderManager->setLayerVisibility(layer, visible);
}

void RenderManagerPanelEngine::removeLayer(QPointer<DrawingLib::Layer> layer)
{
    renderManager->removeLayer(layer);
}

bool RenderManagerPanelEngine::moveLayers(const QMap<qint32, qint32> &moveToIndex)
{
    // The render manager's result is returned as is; false means nothing moved.
    return renderManager->moveLayers(moveToIndex);
}

// With no sheet nothing happens, and the hook does not run either. The hook runs only for access
// 1, only when one was set, and only after setAccess.
void RenderManagerPanelEngine::restoreSheetAccess(int access)
{
    DrawingLib::DrawingSheet *sheet = renderManager->getDrawingSheet();
    if (!sheet)
        return;
    sheet->setAccess(access);
    if (access == 1 && sheetWritable)
        sheetWritable();
}
