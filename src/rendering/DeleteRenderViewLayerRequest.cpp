#include "rendering/DeleteRenderViewLayerRequest.h"

#include "rendering/RenderViewLayer.h"

DeleteRenderViewLayerRequest::DeleteRenderViewLayerRequest(RenderViewLayer *layer)
    : AbstractRenderRequest(-1), layer(layer)
{
}

void DeleteRenderViewLayerRequest::execute()
{
    delete layer;
    layer = nullptr;
}
