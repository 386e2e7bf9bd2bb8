// Draws a picture (an imported image stroke) into a layer through texture 19. The picture
// comes from the image brush's pixel file, read when the request runs, or from an image
// given by the caller.
#pragma once

#include <QImage>

#include "rendering/DefaultRenderRequest.h"

namespace DrawingLib {
class ImageBrush;
}

class DrawImageRequest : public DefaultRenderRequest
{
public:
    DrawImageRequest(AbstractRenderer *renderer, DrawingLib::ImageBrush *imageBrush);
    // Wraps the image's pixels without copying: the caller keeps the image alive and
    // unchanged until the request has run.
    DrawImageRequest(AbstractRenderer *renderer, const QImage &image);
    void execute() override;

    // The brush's pixel file as a picture; a null image, with a log line, when the file
    // cannot be opened, is shorter than the picture needs or the picture's size or format
    // is not usable.
    static QImage readBrushImage(DrawingLib::ImageBrush *imageBrush);

private:
    QImage image;
    DrawingLib::ImageBrush *imageBrush = nullptr; // not owned
};
