/*
 * Asks the renderer for a composed screenshot when the request runs and emits it on
 * screenshotTaken.
 */
#include "rendering/TakeScreenshotRenderRequest.h"

#include "rendering/AbstractRenderer.h"

TakeScreenshotRenderRequest::TakeScreenshotRenderRequest(AbstractRenderer *renderer, bool haveToRescale)
    : AbstractRenderRequest(-1), renderer(renderer), haveToRescale(haveToRescale)
{
}

void TakeScreenshotRenderRequest::execute()
{
    const QImage image = renderer->renderScreenshot(haveToRescale);
    emit renderer->screenshotTaken(image);
}
