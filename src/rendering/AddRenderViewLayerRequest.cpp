/*
 * Runs a queued add-layer step inside the frame: asks the renderer to make the layer's
 * framebuffers, unless the weakly held layer is already gone.
 */
#include "rendering/AddRenderViewLayerRequest.h"

#include <QDebug>

#include "rendering/AbstractRenderer.h"

AddRenderViewLayerRequest::AddRenderViewLayerRequest(AbstractRenderer *renderer,
                                                     QPointer<RenderViewLayer> layer)
    : AbstractRenderRequest(-1), renderer(renderer), layer(layer)
{
}

void AddRenderViewLayerRequest::execute()
{
    // The QPointer turns null once the layer is deleted.
    if (!layer) {
        qInfo() << "[AddRenderViewLayerRequest::execute] Layer deleted before its framebuffers were made, nothing to do";
        return;
    }
    renderer->createLayerFramebuffers(layer);
}
