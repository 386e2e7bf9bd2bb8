/*
 * Reads back a scaled preview of one layer when the request runs and emits it on the same
 * renderer's screenshotLayerTaken signal.
 */
#include "rendering/TakeRenderViewLayerScreenshotRenderRequest.h"

#include "rendering/AbstractRenderer.h"

TakeRenderViewLayerScreenshotRenderRequest::TakeRenderViewLayerScreenshotRenderRequest(
    AbstractRenderer *renderer, qint32 layerIndex, qint32 scaleWidth, qint32 scaleHeight,
    Qt::AspectRatioMode aspectMode, Qt::TransformationMode transformationMode)
    : AbstractRenderRequest(layerIndex), renderer(renderer), scaleWidth(scaleWidth),
      scaleHeight(scaleHeight), aspectMode(aspectMode), transformationMode(transformationMode)
{
}

void TakeRenderViewLayerScreenshotRenderRequest::execute()
{
    const QImage image = renderer->captureLayerPreview(layerIndex, scaleWidth, scaleHeight,
                                                       aspectMode, transformationMode);
    // The layer index goes out with the image, so a receiver waiting on several layers can match
    // each answer.
    emit renderer->screenshotLayerTaken(layerIndex, image);
}
