// Deletes a layer object at the next frame, while the context is current. Its framebuffers
// go with it, or to the renderer given, which hands them to a layer added in the same frame.
#pragma once

#include "rendering/AbstractRenderRequest.h"

class AbstractRenderer;
class RenderViewLayer;

class DeleteRenderViewLayerRequest : public AbstractRenderRequest
{
public:
    explicit DeleteRenderViewLayerRequest(RenderViewLayer *layer, AbstractRenderer *keeper = nullptr);
    void execute() override;

private:
    RenderViewLayer *layer;
    AbstractRenderer *keeper;
};
