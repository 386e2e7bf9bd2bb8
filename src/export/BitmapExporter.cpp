#include "BitmapExporter.h"

#include "core/SaveFiles.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"

#include <QDebug>
#include <QImageWriter>
#include <QSaveFile>

BitmapExporter::BitmapExporter(RenderManager *renderManager, qint32 imageType, QString filePath)
    : AbstractExporter(renderManager)
    , imageType(imageType)
    , filePath(std::move(filePath))
{
}

const char *BitmapExporter::formatName(qint32 imageType)
{
    switch (imageType) {
    case 0: return "JPG";
    case 1: return "PNG";
    case 2: return "BMP";
    case 3: return "PPM";
    default: return nullptr;
    }
}

void BitmapExporter::startExportDrawing()
{
    AbstractRenderer *renderer = renderManager ? renderManager->getRenderer() : nullptr;
    if (!renderer) {
        setFailure(NotMade);
        emit exportDone(QString());
        return;
    }
    if (!targetWritable(filePath)) {
        emit exportDone(QString());
        return;
    }
    // Direct: the renderer emits on the GUI thread, and this slot does not call back into it.
    // Whoever hears exportDone hears it from inside the frame too, and answers after it.
    connect(renderer, &AbstractRenderer::screenshotTaken, this, &BitmapExporter::screenshotTaken,
            Qt::DirectConnection);
    renderer->requestScreenshot(true);
}

void BitmapExporter::screenshotTaken(QImage image)
{
    if (AbstractRenderer *renderer = renderManager ? renderManager->getRenderer() : nullptr)
        disconnect(renderer, &AbstractRenderer::screenshotTaken, this, &BitmapExporter::screenshotTaken);

    if (image.isNull()) {
        // Reported, not left waiting: no later screenshot would be this export's.
        qWarning() << "[WidgetGL] Image is null !";
        setFailure(NotMade);
        emit exportDone(QString());
        return;
    }
    const char *format = formatName(imageType);
    if (!format) {
        qWarning() << "image type not handled by BitmapExporter...";
        setFailure(NotMade);
        emit exportDone(QString());
        return;
    }
    // Written beside the target and moved over it only when complete: a failed export leaves
    // the previous file as it was.
    QSaveFile file(filePath);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter writer(&file, format);
        // The finest JPEG. For PNG the same number means "no compression" (a drawing of a few
        // strokes took 17 MB for 130 KB of compressed pixels); PNG is lossless whatever its
        // compression, so it keeps the writer's usual one.
        if (imageType == 0)
            writer.setQuality(100);
        ok = writer.write(image);
        if (!ok)
            qWarning().noquote() << QStringLiteral("[BitmapExporter::screenshotTaken] Cannot write %1: %2")
                                        .arg(filePath, writer.errorString());
    } else {
        qWarning().noquote() << QStringLiteral("[BitmapExporter::screenshotTaken] Cannot open %1: %2")
                                    .arg(filePath, file.errorString());
    }
    if (ok && !SaveFiles::commit(file)) {
        qWarning().noquote() << QStringLiteral("[BitmapExporter::screenshotTaken] Cannot replace %1: %2")
                                    .arg(filePath, file.errorString());
        ok = false;
    }
    if (!ok) {
        file.cancelWriting();
        setFailure(WriteFailed);
    }
    emit exportDone(ok ? filePath : QString());
}
