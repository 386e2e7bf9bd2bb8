// Makes a new layer's framebuffers at the next frame. Holds the layer weakly: a layer
// deleted before the request runs (renderer cleared in between) is left alone.
#pragma once

#include <QPointer>

#include "rendering/AbstractRenderRequest.h"
#include "rendering/RenderViewLayer.h"

class AbstractRenderer;

class AddRenderViewLayerRequest : public AbstractRenderRequest
{
public:
    AddRenderViewLayerRequest(AbstractRenderer *renderer, QPointer<RenderViewLayer> layer);
    void execute() override;

private:
    AbstractRenderer *renderer;
    QPointer<RenderViewLayer> layer;
};
