// Base of the exporters: one object writes the current drawing to one file in one format, is
// started once and reports once. Created by the main window for a single export, without a Qt
// parent, and released when it reports.
#pragma once

#include <QObject>
#include <QString>

class RenderManager;

class AbstractExporter : public QObject
{
    Q_OBJECT
public:
    // The render manager is not owned; through it the exporter reaches the renderer and the
    // drawing document.
    explicit AbstractExporter(RenderManager *renderManager);
    ~AbstractExporter() override;

public slots:
    // Begins the export; called exactly once.
    virtual void startExportDrawing() = 0;

signals:
    // The export is over: url is the written file, empty when nothing was written. Emitted at
    // most once.
    void exportDone(QString url);

protected:
    RenderManager *renderManager;
};
