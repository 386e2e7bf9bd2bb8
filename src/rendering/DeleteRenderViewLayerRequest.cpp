/*
 * Runs as a render request: a keeper, when given, takes the layer's framebuffers, then the layer
 * is deleted and the pointer cleared, so a second run deletes nothing.
 */
#include "rendering/DeleteRenderViewLayerRequest.h"

#include "rendering/AbstractRenderer.h"
#include "rendering/RenderViewLayer.h"

DeleteRenderViewLayerRequest::DeleteRenderViewLayerRequest(RenderViewLayer *layer, AbstractRenderer *keeper)
    : AbstractRenderRequest(-1), layer(layer), keeper(keeper)
{
}

void DeleteRenderViewLayerRequest::execute()
{
    if (keeper && layer)
        keeper->keepLayerFramebuffers(layer);
    delete layer;
    layer = nullptr;
}
