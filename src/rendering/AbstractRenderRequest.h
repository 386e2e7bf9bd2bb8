// One deferred piece of GL work (draw into a layer, clear, add or delete a layer's
// framebuffers, take a screenshot). Made at any time on the GUI thread; run once by the
// renderer's frame with the context current.
#pragma once

#include <QtGlobal>

class AbstractRenderRequest
{
public:
    explicit AbstractRenderRequest(qint32 layerIndex = -1) : layerIndex(layerIndex) {}
    virtual ~AbstractRenderRequest() = default;
    virtual void execute() = 0;

    qint32 getLayerIndex() const { return layerIndex; }
    void setLayerIndex(qint32 index) { layerIndex = index; }

protected:
    // The layer slot the request works on, or -1.
    qint32 layerIndex;
};
