// Draws an undo keyframe (an earlier picture of a layer) back into its layer through
// texture 25. With antialiasing the keyframe replaces the layer's content (blit); without,
// it is blended onto the (just cleared) layer.
#pragma once

#include <QImage>

#include "rendering/DefaultRenderRequest.h"

class RenderViewLayer;

class UndoRequest : public DefaultRenderRequest
{
public:
    explicit UndoRequest(AbstractRenderer *renderer);
    UndoRequest(AbstractRenderer *renderer, const QImage &keyframe);
    void execute() override;

private:
    void drawKeyFrame(RenderViewLayer *layer);

    bool hasImage = false;
    QImage keyframe;
};
