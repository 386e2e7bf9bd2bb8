/*
 * Queued clear of one layer; when the frame runs it, it passes its layer index to the renderer's
 * clearLayer.
 */
#include "rendering/ClearLayerRequest.h"

#include "rendering/AbstractRenderer.h"

ClearLayerRequest::ClearLayerRequest(AbstractRenderer *renderer, qint32 layerIndex)
    : AbstractRenderRequest(layerIndex), renderer(renderer)
{
}

void ClearLayerRequest::execute()
{
    renderer->clearLayer(layerIndex);
}
