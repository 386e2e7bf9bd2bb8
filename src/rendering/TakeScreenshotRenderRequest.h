// Composes the whole drawing and answers with AbstractRenderer::screenshotTaken.
#pragma once

#include "rendering/AbstractRenderRequest.h"

class AbstractRenderer;

class TakeScreenshotRenderRequest : public AbstractRenderRequest
{
public:
    TakeScreenshotRenderRequest(AbstractRenderer *renderer, bool haveToRescale);
    void execute() override;

private:
    AbstractRenderer *renderer;
    bool haveToRescale;
};
