// Exporter of the drawing in the program's own drawing file format (.lmtr), through the same
// drawing file writer as the main window's save. Finishes inside startExportDrawing.
#pragma once

#include "AbstractExporter.h"

class LMTRExporter : public AbstractExporter
{
    Q_OBJECT
public:
    LMTRExporter(RenderManager *renderManager, QString filePath);

    // Ends a stroke in progress so that it is part of the file, then writes the file. The
    // previous file at that path is replaced only by a complete new one.
    bool exportDrawing();

public slots:
    void startExportDrawing() override;

private:
    QString filePath;
};
