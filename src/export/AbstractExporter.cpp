#include "AbstractExporter.h"

AbstractExporter::AbstractExporter(RenderManager *renderManager)
    : QObject(nullptr)
    , renderManager(renderManager)
{
}

AbstractExporter::~AbstractExporter() = default;
