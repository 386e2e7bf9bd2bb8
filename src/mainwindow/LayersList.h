// A list of the drawing's layers, one row per layer, shown top row = sheet's last layer. Lets
// the user select a layer and reorder layers by dragging rows; registered with the layers list
// manager, which calls the operations below for every list at once. The rows (layerBars) are
// children of the list view's viewport; layerBars holds the row of layer i at position i.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <set>

class LayerBar;
class LayersListManager;
class ListWidget;
class PanelEngine;
class QListWidgetItem;

namespace DrawingLib {
class Layer;
}

class LayersList : public QWidget
{
    Q_OBJECT
public:
    LayersList(PanelEngine *engine, LayersListManager *manager, QWidget *parent = nullptr);

    // Puts the layer's row (made by the subclass) on top of the list and grows the list by
    // one row, up to three rows.
    void addLayer(QPointer<DrawingLib::Layer> layer, bool selected);

    LayersListManager *getLayersListManager() const { return layersListManager; }
    PanelEngine *getEngine() const { return engine; }
    ListWidget *getListWidget() const { return listWidget; }
    const QList<LayerBar *> &getLayerBars() const { return layerBars; }
    QList<LayerBar *> &layerBarsRef() { return layerBars; }
    const std::set<int> &getPendingPreviews() const { return pendingPreviews; }

public slots:
    void rebuildLayerList();
    void updateLayerPreview(QPointer<DrawingLib::Layer> layer);
    void catchScreenshotTaken(int layerIndex, QImage preview);
    void updateLayerScreenOrientation();
    void updateLayerName(qint32 layerIndex, QString name);
    void updateLayerOpacity(qint32 layerIndex, qreal opacity);
    void updateLayerVisibility(int ds_index, bool hidden);
    void updateLayerSelection(QListWidgetItem *item);
    void updateLayerSelection(int indexItem);
    void updateLayerSelection(QPointer<DrawingLib::Layer> layer);
    void moveLayers(QMap<qint32, qint32> moveToIndex);
    void beginDrag();
    void copyDrag(int index);
    void endDrag();

protected:
    // The row of the sheet's layer at index, parented to the list view.
    virtual LayerBar *createRow(const DrawingLib::Layer &layer, qint32 index) = 0;

    bool isLandscape() const;
    int sheetLayerCount() const;

    PanelEngine *engine;
    LayersListManager *layersListManager;
    ListWidget *listWidget = nullptr;
    int baseWidth = -1;
    int baseHeight = -1;
    int previewLongSide = 40;
    int previewShortSide = 28;
    int previewOffset = 6;
    std::set<int> pendingPreviews;
    QList<LayerBar *> layerBars;
};
