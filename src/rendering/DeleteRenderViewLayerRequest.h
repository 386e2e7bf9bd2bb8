// Deletes a layer object (and with it its framebuffers) at the next frame, while the
// context is current.
#pragma once

#include "rendering/AbstractRenderRequest.h"

class RenderViewLayer;

class DeleteRenderViewLayerRequest : public AbstractRenderRequest
{
public:
    explicit DeleteRenderViewLayerRequest(RenderViewLayer *layer);
    void execute() override;

private:
    RenderViewLayer *layer;
};
