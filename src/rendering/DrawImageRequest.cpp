/*
 * Loads a picture into the request's texture and then draws it like any vertex request. The
 * picture is either read from the image brush's pixel file each time the request runs, or wraps an
 * image from the caller. execute checks the picture and the target layer before uploading
 * anything, and skips the draw when either fails.
 */
#include "rendering/DrawImageRequest.h"

#include <QDebug>

#include "drawing/ImageBrush.h"
#include "rendering/AbstractRenderer.h"
#include "gl/LumetraTextureLoader.h"

// Larger than any texture a driver takes; keeps a corrupt size from sizing the read.
static constexpr int MaximumImageSide = 16384;

DrawImageRequest::DrawImageRequest(AbstractRenderer *renderer, DrawingLib::ImageBrush *imageBrush)
    : DefaultRenderRequest(renderer), imageBrush(imageBrush)
{
}

DrawImageRequest::DrawImageRequest(AbstractRenderer *renderer, const QImage &source)
    : DefaultRenderRequest(renderer),
      image(source.constBits(), source.width(), source.height(), source.bytesPerLine(), source.format())
{
}

QImage DrawImageRequest::readBrushImage(DrawingLib::ImageBrush *imageBrush)
{
    if (!imageBrush)
        return QImage();
    const int width = imageBrush->imageWidth;
    const int height = imageBrush->imageHeight;
    const QImage::Format format = imageBrush->imageFormat;
    // Every check comes before any allocation: a 0 x 10 size, a side of 20000 or an out-of-range
    // format all end here.
    if (width <= 0 || height <= 0 || width > MaximumImageSide || height > MaximumImageSide
        || format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
        qWarning().noquote() << QStringLiteral("[DrawImageRequest::execute] Unusable picture %1 x %2, format %3, request skipped")
                                    .arg(width)
                                    .arg(height)
                                    .arg(int(format));
        return QImage();
    }
    // The file holds the rows exactly as QImage lays them out (each padded to 4 bytes).
    QImage layout(width, height, format);
    if (layout.isNull()) {
        qWarning() << "[DrawImageRequest::execute] Cannot hold the picture, request skipped";
        return QImage();
    }
    // The read size comes from QImage's own stride. A 10-pixel-wide 24-bit picture has 30-byte
    // rows padded to 32, so 5 rows need 160 bytes.
    const qint64 needed = qint64(layout.bytesPerLine()) * height;
    QFile file(imageBrush->pixelFile.fileName());
    if (imageBrush->pixelFile.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "[DrawImageRequest::execute] Cannot open the picture's pixel file, request skipped";
        return QImage();
    }
    // A longer file is accepted; only the first needed bytes are read.
    if (file.size() < needed) {
        qWarning().noquote() << QStringLiteral("[DrawImageRequest::execute] Pixel file holds %1 bytes, the picture needs %2, request skipped")
                                    .arg(file.size())
                                    .arg(needed);
        return QImage();
    }
    const qint64 read = file.read(reinterpret_cast<char *>(layout.bits()), needed);
    file.close();
    if (read != needed) {
        qWarning() << "[DrawImageRequest::execute] Short read of the pixel file, request skipped";
        return QImage();
    }
    return layout;
}

void DrawImageRequest::execute()
{
    // The brush path rereads the file at every run. A null result from it was already logged
    // there, so only a missing caller image logs here.
    QImage picture = imageBrush ? readBrushImage(imageBrush) : image;
    if (picture.isNull()) {
        if (!imageBrush)
            qWarning() << "[DrawImageRequest::execute] No picture to draw, request skipped";
        return;
    }
    // The layer slot is checked before the texture upload, so a request for a deleted layer costs
    // no upload.
    if (!renderer->layers.value(layerIndex)) {
        qWarning().noquote() << QStringLiteral("[DrawImageRequest::execute] Layer %1 no longer exists, request skipped").arg(layerIndex);
        return;
    }
    LumetraTextureLoader::instance()->loadTexture(texture, picture, true);
    DefaultRenderRequest::execute();
}
