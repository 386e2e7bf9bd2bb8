// The side panels' engine as the main window gives it to them: every call forwarded to the
// main window's RenderManager (not owned).
#pragma once

#include "PanelEngine.h"

#include <functional>

class RenderManager;

class RenderManagerPanelEngine : public PanelEngine
{
public:
    explicit RenderManagerPanelEngine(RenderManager *renderManager);

    RenderManager *getRenderManager() const { return renderManager; }

    void setBrush(DrawingLib::BrushID kind, qint16 version) override;
    void setBrushColor(QColor color) override;
    void setBrushWidthPercent(int percent) override;
    void setSmoothingLevel(int level) override;
    void setPencilHardness(qint16 hardness) override;
    void setEraserHardness(qint16 hardness) override;
    void setBrushRateSensitivity(qint16 level) override;
    void resetBrush() override;

    DrawingLib::BrushID getBrushID() override;
    QColor getBrushColor() override;
    int getBrushOpacityPercent() override;
    double getBrushMinWidth() override;
    double getBrushMaxWidth() override;
    int getBrushWidthPercent() override;
    int getBrushRateSensitivity() override;
    int getPencilHardness() override;
    int getSmoothingWindowSize() override;

    DrawingLib::DrawingSheet *getDrawingSheet() override;
    AbstractRenderer *getRenderer() override;
    void setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool finishStroke) override;
    void newLayer(QString name) override;
    void setLayerName(QPointer<DrawingLib::Layer> layer, QString name) override;
    void setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity) override;
    void setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible) override;
    void restoreSheetAccess(int access) override;

    // Called whenever a panel hands the sheet back read-write: what the main window followed
    // while it was read-only (the pen leaving, say) is applied then.
    void setSheetWritableHook(std::function<void()> hook) { sheetWritable = std::move(hook); }
    void removeLayer(QPointer<DrawingLib::Layer> layer) override;
    bool moveLayers(const QMap<qint32, qint32> &moveToIndex) override;

private:
    RenderManager *renderManager;
    std::function<void()> sheetWritable;
};
