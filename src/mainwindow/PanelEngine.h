// What the side panels (brushes, palette, layers) ask of the drawing engine. The main window
// hands the panels an implementation that forwards to its RenderManager; the panels never
// hold the render manager itself, so they can be driven by a stand-in engine in tests.
// Method names and meanings are the render manager's own.
#pragma once

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>

#include "drawing/BrushTypes.h"

class AbstractRenderer;
class RenderViewLayer;

namespace DrawingLib {
class DrawingSheet;
class Layer;
} // namespace DrawingLib

class PanelEngine
{
public:
    virtual ~PanelEngine() = default;

    // Brush: each setter ends the stroke in progress; the panel always selects version 1.
    virtual void setBrush(DrawingLib::BrushID kind, qint16 version) = 0;
    virtual void setBrushColor(QColor color) = 0;        // alpha included
    virtual void setBrushWidthPercent(int percent) = 0;  // of the brush's width range
    virtual void setSmoothingLevel(int level) = 0;       // 0, 1, 2
    virtual void setPencilHardness(qint16 hardness) = 0; // 0 (4H) .. 4 (6B)
    virtual void setEraserHardness(qint16 hardness) = 0; // 0 hard, 1 soft
    virtual void setBrushRateSensitivity(qint16 level) = 0; // 0 .. 2
    virtual void resetBrush() = 0;

    virtual DrawingLib::BrushID getBrushID() = 0;
    virtual QColor getBrushColor() = 0;
    virtual int getBrushOpacityPercent() = 0; // 0 .. 100
    virtual double getBrushMinWidth() = 0;    // millimetres
    virtual double getBrushMaxWidth() = 0;    // millimetres
    virtual int getBrushWidthPercent() = 0;
    virtual int getBrushRateSensitivity() = 0; // -1 for brushes without one
    virtual int getPencilHardness() = 0;
    virtual int getSmoothingWindowSize() = 0;  // samples: 1, 3 or 5

    // Layers. The sheet and the renderer stay the engine's; a layer is named by its index in
    // the sheet's layer list, which the renderer's layer list follows.
    virtual DrawingLib::DrawingSheet *getDrawingSheet() = 0;
    virtual AbstractRenderer *getRenderer() = 0;
    virtual void setSelectedLayer(QPointer<DrawingLib::Layer> layer, bool finishStroke) = 0;
    virtual void newLayer(QString name) = 0;
    virtual void setLayerName(QPointer<DrawingLib::Layer> layer, QString name) = 0;
    virtual void setLayerOpacity(QPointer<DrawingLib::Layer> layer, qreal opacity) = 0;
    virtual void setLayerVisibility(QPointer<DrawingLib::Layer> layer, bool visible) = 0;
    // Hands the sheet back the access it had before a panel's question held it read-only.
    virtual void restoreSheetAccess(int access) = 0;
    // Removes the layer from the sheet, the renderer and undo, selecting another one first when
    // it was the current layer; the last layer stays.
    virtual void removeLayer(QPointer<DrawingLib::Layer> layer) = 0;
    // moveToIndex: for each index after the move (key), the index it had before. False, with
    // nothing moved, when it is not an order of all the layers.
    virtual bool moveLayers(const QMap<qint32, qint32> &moveToIndex) = 0;
};
