// Reads one layer back and answers with AbstractRenderer::screenshotLayerTaken.
#pragma once

#include <Qt>

#include "rendering/AbstractRenderRequest.h"

class AbstractRenderer;

// A request bound to one layer index, which it hands to the base; all its work happens in
// execute().
class TakeRenderViewLayerScreenshotRenderRequest : public AbstractRenderRequest
{
public:
    TakeRenderViewLayerScreenshotRenderRequest(AbstractRenderer *renderer, qint32 layerIndex,
                                               qint32 scaleWidth, qint32 scaleHeight,
                                               Qt::AspectRatioMode aspectMode,
                                               Qt::TransformationMode transformationMode);
    void execute() override;

private:
    // Not owned; it is only dereferenced in execute(), so it must still be alive when the queue
    // runs the request.
    AbstractRenderer *renderer;
    // Target size and the two scaling modes are stored as given and passed unchanged to
    // captureLayerPreview.
    qint32 scaleWidth;
    qint32 scaleHeight;
    Qt::AspectRatioMode aspectMode;
    Qt::TransformationMode transformationMode;
};
