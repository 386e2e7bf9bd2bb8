// A live preview: vertices redrawn every frame into whatever framebuffer is bound (the
// renderer's preview framebuffer) until the renderer drops them.
#pragma once

#include "rendering/DefaultRenderRequest.h"

class TemporaryRenderRequest : public DefaultRenderRequest
{
public:
    explicit TemporaryRenderRequest(AbstractRenderer *renderer);
    void execute() override;
};
