#include "AbstractExporter.h"

#include "core/FileLocations.h"

AbstractExporter::AbstractExporter(RenderManager *renderManager)
    : QObject(nullptr)
    , renderManager(renderManager)
{
}

AbstractExporter::~AbstractExporter() = default;

bool AbstractExporter::targetWritable(const QString &path)
{
    switch (FileLocations::checkTarget(path)) {
    case FileLocations::TargetProblem::None:
        return true;
    case FileLocations::TargetProblem::FolderMissing:
        setFailure(FolderMissing);
        return false;
    case FileLocations::TargetProblem::FolderNotWritable:
        setFailure(FolderNotWritable);
        return false;
    case FileLocations::TargetProblem::FileNotWritable:
        setFailure(WriteFailed);
        return false;
    }
    return false;
}

void AbstractExporter::setFailure(Failure reason)
{
    if (failure == NoFailure)
        failure = reason;
}
