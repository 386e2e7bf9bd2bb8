// Base of the exporters: one object writes the current drawing to one file in one format, is
// started once and reports once. Created by the main window for a single export, without a Qt
// parent, and released when it reports.
#pragma once

#include "core/FileLocations.h"

#include <QObject>
#include <QString>

class RenderManager;

class AbstractExporter : public QObject
{
    Q_OBJECT
public:
    // Why an export wrote nothing; NoFailure while it runs and after a success.
    enum Failure {
        NoFailure,
        FolderMissing,     // the chosen folder does not exist
        FolderNotWritable, // no file can be made in the chosen folder
        WriteFailed,       // the file could not be written or replaced (disk full, read-only file)
        NotMade,           // no usable picture or document came out (a null screenshot, the
                           // drawing changed or the sheet turned meanwhile, an unknown format)
    };

    // The render manager is not owned; through it the exporter reaches the renderer and the
    // drawing document.
    explicit AbstractExporter(RenderManager *renderManager);
    ~AbstractExporter() override;

    Failure getFailure() const { return failure; }
    // The failure an export meets at a target with this problem (NoFailure for none).
    static Failure failureOf(FileLocations::TargetProblem problem);

public slots:
    // Begins the export; called exactly once.
    virtual void startExportDrawing() = 0;

signals:
    // The export is over: url is the written file, empty when nothing was written (getFailure
    // says why). Emitted at most once.
    void exportDone(QString url);

protected:
    // Whether a file can be written at path, asked before any work is spent on the export;
    // when it cannot, the reason is kept as the failure.
    bool targetWritable(const QString &path);
    // Keeps the first reason given: a later one is only its consequence.
    void setFailure(Failure reason);

    RenderManager *renderManager;

private:
    Failure failure = NoFailure;
};
