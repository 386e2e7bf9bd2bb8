/*
 * Writes the render manager's drawing sheet to filePath with the drawing serializer, and reports
 * through exportDone either the path or, on failure, an empty string.
 */
#include "LMTRExporter.h"

#include "drawing/SerializationManager.h"
#include "rendering/RenderManager.h"

#include <QDebug>

LMTRExporter::LMTRExporter(RenderManager *renderManager, QString filePath)
    : AbstractExporter(renderManager)
    , filePath(filePath)
{
}

void LMTRExporter::startExportDrawing()
{
    // Runs synchronously, so exportDone is emitted before this slot returns.
    emit exportDone(exportDrawing() ? filePath : QString());
}

bool LMTRExporter::exportDrawing()
{
    if (!renderManager) {
        qWarning() << "[Save] Can't not save drawing";
        return false;
    }
    renderManager->finishDrawingCurrentStroke(true);
    qInfo() << "[Save] Saving drawing...";
    DrawingLib::SerializationManager writer;
    if (writer.serialize(renderManager->getDrawingSheet(), filePath, false)) {
        qInfo() << "[Save] Drawing saved";
        return true;
    }
    qWarning() << "[Save] Can't not save drawing";
    return false;
}
