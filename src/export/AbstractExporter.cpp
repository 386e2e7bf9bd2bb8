/*
 * Turns target checks into exporter failures and records only the first failure an export meets.
 */
#include "AbstractExporter.h"


AbstractExporter::AbstractExporter(RenderManager *renderManager)
    : QObject(nullptr)
    , renderManager(renderManager)
{
}

AbstractExporter::~AbstractExporter() = default;

AbstractExporter::Failure AbstractExporter::failureOf(FileLocations::TargetProblem problem)
{
    switch (problem) {
    case FileLocations::TargetProblem::None: return NoFailure;
    case FileLocations::TargetProblem::FolderMissing: return FolderMissing;
    case FileLocations::TargetProblem::FolderNotWritable: return FolderNotWritable;
    case FileLocations::TargetProblem::FileNotWritable: return WriteFailed;
    }
    // A problem value outside the listed ones counts as a write failure.
    return WriteFailed;
}

bool AbstractExporter::targetWritable(const QString &path)
{
    const Failure problem = failureOf(FileLocations::checkTarget(path));
    if (problem == NoFailure)
        return true;
    setFailure(problem);
    return false;
}

void AbstractExporter::setFailure(Failure reason)
{
    // A later reason is ignored: WriteFailed after FolderMissing leaves FolderMissing.
    if (failure == NoFailure)
        failure = reason;
}
