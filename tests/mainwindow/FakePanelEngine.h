// A stand-in drawing engine for the side panels' tests: a real drawing sheet (and, when given,
// a real renderer) with brush state kept the way the render manager keeps it, and a log of the
// calls the panels make.
#pragma once

#include "mainwindow/PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"

#include <QMap>
#include <QStringList>

#include <cmath>
#include <memory>

// Tests read and set every field directly; the brush setters and removeLayer append a line to
// calls, while the other layer methods leave the log untouched.
class FakePanelEngine : public PanelEngine
{
public:
    // The renderer may be null, in which case the layer methods change only the sheet. A brush
    // missing from widthRange would give 0 for both its minimum and maximum width, because
    // QMap::value returns a default-constructed pair.
    explicit FakePanelEngine(AbstractRenderer *r = nullptr) : sheet(std::make_unique<DrawingLib::DrawingSheet>()), renderer(r)
    {
        widthRange[DrawingLib::BrushID::Pencil] = {0.5, 2.5};
        widthRange[DrawingLib::BrushID::Ballpoint_Pen] = {0.5, 1.5};
        widthRange[DrawingLib::BrushID::Felt] = {1.0, 5.0};
        widthRange[DrawingLib::BrushID::Marker] = {2.0, 10.0};
        widthRange[DrawingLib::BrushID::Chalk] = {2.0, 8.0};
        widthRange[DrawingLib::BrushID::Airbrush] = {5.0, 30.0};
        widthRange[DrawingLib::BrushID::Eraser] = {2.0, 20.0};
    }

    // Choosing a brush resets its colour and width as for a fresh brush, and version is only
    // logged. The rate becomes 1 for Pencil, Ballpoint_Pen and Felt, and -1 for every other brush.
    // That -1 makes setBrushRateSensitivity ignore later calls.
    void setBrush(DrawingLib::BrushID kind, qint16 version) override
    {
        calls << QStringLiteral("setBrush %1 %2").arg(int(kind)).arg(version);
        brushID = kind;
        color = defaultColor;
        widthPercent = 30;
        rate = (kind == DrawingLib::BrushID::Pencil || kind == DrawingLib::BrushID::Ballpoint_Pen
                || kind == DrawingLib::BrushID::Felt)
                   ? 1
                   : -1;
    }
    void setBrushColor(QColor c) override
    {
        calls << QStringLiteral("setBrushColor %1").arg(c.name(QColor::HexArgb));
        color = c;
    }
    void setBrushWidthPercent(int percent) override
    {
        calls << QStringLiteral("setBrushWidthPercent %1").arg(percent);
        widthPercent = percent;
    }
    // Levels 0, 1 and 2 map to windows of 1, 3 and 5; for example, level 2 gives 1 + 2*2 = 5. An
    // out-of-range level is still logged but leaves the window as it was.
    void setSmoothingLevel(int level) override
    {
        calls << QStringLiteral("setSmoothingLevel %1").arg(level);
        if (level >= 0 && level <= 2)
            smoothingWindow = 1 + 2 * level;
    }
    void setPencilHardness(qint16 hardness) override
    {
        calls << QStringLiteral("setPencilHardness %1").arg(hardness);
        pencilHardness = hardness;
    }
    void setEraserHardness(qint16 hardness) override
    {
        calls << QStringLiteral("setEraserHardness %1").arg(hardness);
        eraserHardness = hardness;
    }
    void setBrushRateSensitivity(qint16 level) override
    {
        calls << QStringLiteral("setBrushRateSensitivity %1").arg(level);
        if (rate != -1)
            rate = level;
    }
    // A reset keeps the brush kind and its rate. Pencil hardness returns to 2 only while the
    // pencil is the current brush.
    void resetBrush() override
    {
        calls << QStringLiteral("resetBrush");
        color = defaultColor;
        widthPercent = 30;
        if (brushID == DrawingLib::BrushID::Pencil)
            pencilHardness = 2;
    }

    DrawingLib::BrushID getBrushID() override { return brushID; }
    QColor getBrushColor() override { return color; }
    // Opacity is the colour's alpha rounded to a percent; for example, alpha 128 gives 128/255 ≈
    // 0.502, which rounds to 50.
    int getBrushOpacityPercent() override { return int(std::lround(color.alphaF() * 100)); }
    double getBrushMinWidth() override { return widthRange.value(brushID).first; }
    double getBrushMaxWidth() override { return widthRange.value(brushID).second; }
    int getBrushWidthPercent() override { return widthPercent; }
    int getBrushRateSensitivity() override { return rate; }
    int getPencilHardness() override { return pencilHardness; }
    int getSmoothingWindowSize() override { return smoothingWindow; }

    DrawingLib::DrawingSheet *getDrawingSheet() override { return sheet.get(); }
    AbstractRenderer *getRenderer() override { return renderer; }
    // A null layer changes nothing. Otherwise every live layer is first unselected, so only the
    // given layer ends up selected. The renderer is then given that layer's position in the
    // sheet's list.
    void setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool) override
    {
        if (!layer)
            return;
        for (const QPointer<DrawingLib::Layer> &l : qAsConst(*sheet->layers))
            if (l)
                l->selected = false;
        layer->selected = true;
        sheet->currentLayer = layer;
        if (renderer)
            renderer->setSelectedRenderViewLayerIndex(sheet->layers->indexOf(layer));
    }
    void newLayer(QString name) override
    {
        sheet->newLayer(true, name);
        if (renderer)
            renderer->requestAddRenderViewLayer();
    }
    void setLayerName(QPointer<DrawingLib::Layer> layer, QString name) override
    {
        if (layer)
            layer->name = name;
    }
    void setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity) override
    {
        if (!layer)
            return;
        layer->opacity = opacity;
        if (renderer)
            renderer->changeLayerAlpha(sheet->layers->indexOf(layer), opacity);
    }
    void setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible) override
    {
        if (!layer)
            return;
        layer->visible = visible;
        if (renderer) {
            const int i = sheet->layers->indexOf(layer);
            visible ? renderer->showLayer(i) : renderer->hideLayer(i);
        }
    }
    // The call is logged before any check, so refused removals also appear in calls. A null layer,
    // a layer not in the sheet, or the only remaining layer is refused.
    void removeLayer(QPointer<DrawingLib::Layer> layer) override
    {
        calls << QStringLiteral("removeLayer %1").arg(layer ? layer->name : QStringLiteral("null"));
        const int index = layer ? sheet->layers->indexOf(layer) : -1;
        if (index < 0 || sheet->layers->size() < 2)
            return;
        // Removing the current layer first selects the first other live layer, which also informs
        // the renderer.
        if (layer.data() == sheet->currentLayer)
            for (const QPointer<DrawingLib::Layer> &other : qAsConst(*sheet->layers))
                if (other && other != layer) {
                    setSelectedLayer(other, true);
                    break;
                }
        // The current layer is saved and restored around deleteLayer, so the sheet keeps the
        // selection made above. The renderer's index is then read from the shortened list, so it
        // matches the shifted positions.
        DrawingLib::Layer *current = sheet->currentLayer;
        sheet->deleteLayer(index);
        sheet->currentLayer = current;
        if (renderer) {
            renderer->removeLayer(index);
            renderer->setSelectedRenderViewLayerIndex(sheet->layers->indexOf(current));
        }
    }
    // Reordering goes through RenderManager's own reorderLayers with this sheet and renderer, so
    // tests see the real reordering and its result.
    bool moveLayers(const QMap<qint32, qint32> &moveToIndex) override
    {
        return RenderManager::reorderLayers(sheet.get(), renderer, moveToIndex);
    }

    void restoreSheetAccess(int access) override { sheet->setAccess(access); }

    std::unique_ptr<DrawingLib::DrawingSheet> sheet;
    AbstractRenderer *renderer;
    QStringList calls;
    // Both setBrush and resetBrush take the brush colour from here; tests can change it to tell a
    // reset apart from an unchanged colour.
    QColor defaultColor = QColor(0, 0, 0, 255);
    DrawingLib::BrushID brushID = DrawingLib::BrushID::Pencil;
    QColor color = QColor(0, 0, 0, 255);
    int widthPercent = 30;
    int rate = 1;
    int pencilHardness = 2;
    int eraserHardness = 0;
    int smoothingWindow = 1;
    QMap<DrawingLib::BrushID, QPair<double, double>> widthRange;
};
