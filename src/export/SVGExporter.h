// Exporter of the drawing as an SVG document: a white background, then one group per visible
// layer holding one polyline per stroke along the stroke's resampled dots, with the stroke's
// colour, width and opacity. Works from the drawing model and finishes inside
// startExportDrawing; brush and paper textures are not exported. Layer and stroke names are
// made valid, unique ids; the names as they read are kept in "data-name".
#pragma once

#include "AbstractExporter.h"
#include "SVGDocument.h"

class SVGExporter : public AbstractExporter
{
    Q_OBJECT
public:
    SVGExporter(RenderManager *renderManager, QString filePath);

    // Builds the document and writes it in UTF-8; false, with the previous file untouched,
    // when the path is not an .svg path or the file cannot be written.
    bool exportDrawing();

public slots:
    void startExportDrawing() override;

private:
    svg::Color backgroundColor{255, 255, 255};
    QString filePath;
};
