// Clears one layer's framebuffers at the next frame.
#pragma once

#include "rendering/AbstractRenderRequest.h"

class AbstractRenderer;

class ClearLayerRequest : public AbstractRenderRequest
{
public:
    ClearLayerRequest(AbstractRenderer *renderer, qint32 layerIndex);
    void execute() override;

private:
    AbstractRenderer *renderer;
};
