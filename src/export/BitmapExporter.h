// Exporter of the drawing as one picture (JPEG, PNG, BMP or PPM) at the picture export size,
// from a screenshot of the paper and the visible layers that the renderer takes at its next
// frame.
#pragma once

#include "AbstractExporter.h"

#include <QImage>

class BitmapExporter : public AbstractExporter
{
    Q_OBJECT
public:
    // imageType: 0 JPEG, 1 PNG, 2 BMP, 3 PPM. filePath already carries its suffix.
    BitmapExporter(RenderManager *renderManager, qint32 imageType, QString filePath);

    // The format name handed to the image writer; null for a type outside 0 to 3.
    static const char *formatName(qint32 imageType);

public slots:
    void startExportDrawing() override;
    // The renderer's answer; any later screenshot no longer reaches this exporter.
    void screenshotTaken(QImage image);

private:
    qint32 imageType;
    QString filePath;
};
