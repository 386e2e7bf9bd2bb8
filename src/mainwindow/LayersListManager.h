// Keeps every registered layer list in step with the drawing sheet's layers: the one entry
// point through which the main window, the engine and the rows announce layer changes, fanned
// out to every list in registration order. Holds no layer state and owns no widget; built by
// the main window with its engine and kept for the window's life; it is also the render
// manager's link up into the panel (RenderManager::layersListManager).
//
// A layer is named by its index in the sheet's layer list (bottom first); the renderer's
// layers and every list's rows follow that order.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "rendering/LayersListLink.h"

class LayersList;
class PanelEngine;

namespace DrawingLib {
class Layer;
}

class LayersListManager : public QObject, public LayersListLink
{
    Q_OBJECT
public:
    explicit LayersListManager(PanelEngine *engine, QObject *parent = nullptr);

    PanelEngine *getEngine() const { return engine; }
    const QVector<LayersList *> &getLists() const { return lists; }

signals:
    void layerListSizeChanged();

public slots:
    void addLayerList(LayersList *ll);
    void addLayer(QPointer<DrawingLib::Layer> layer);
    void rebuildAllLayerList(bool refreshPreview) override;
    void rebuildAllLayerList();
    void updateLayerScreenOrientation();
    void updateLayerPreview(int layerIndex);
    void updateLayerPreview(QPointer<DrawingLib::Layer> layer);
    void updateLayerName(int layerIndex, QString name);
    void updateLayerOpacity(int layerIndex, double opacity);
    void updateLayerSelection(int indexItem);
    void updateLayerSelection(QPointer<DrawingLib::Layer> layer) override;
    void updateLayerVisibility(int ds_index, bool visible);
    void beginDrag();
    void copyDrag(int index);
    void endDrag();
    void moveLayers(QMap<qint32, qint32> moveToIndex);

private:
    QVector<LayersList *> lists; // not owned; never unregistered
    PanelEngine *engine;
};
