// The calls the render manager makes up into the main window's layers panel manager. The main
// window implements it and stores it in RenderManager::layersListManager; may stay unset.
#pragma once

#include <QPointer>

namespace DrawingLib {
class Layer;
}

class LayersListLink
{
public:
    virtual ~LayersListLink() = default;

    // Rebuilds every registered layer list from the document's layers; with refreshPreview the
    // thumbnails are requested again.
    virtual void rebuildAllLayerList(bool refreshPreview) = 0;
    // Marks that layer's row as selected in every registered layer list.
    virtual void updateLayerSelection(QPointer<DrawingLib::Layer> layer) = 0;
};
