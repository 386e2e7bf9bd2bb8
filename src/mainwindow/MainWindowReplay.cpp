// The replay commands of the main window: the Replay category of the tool tree, Tools > Replay
// and the end of a replay, with the sheet read-only while a replay runs.
#include "MainWindow.h"

#include "ToolTree.h"

#include "rendering/AbstractRenderer.h"
#include "rendering/ReplayManager.h"
#include "rendering/SheetControls.h"

#include <QDebug>
#include <QTreeWidgetItem>

ReplayManager *MainWindow::getReplayManager() const
{
    return toolTree ? toolTree->getReplayManager() : nullptr;
}

void MainWindow::toggleReplayCategory()
{
    ReplayManager *replay = getReplayManager();
    QTreeWidgetItem *item = toolTree ? toolTree->replayToolItem : nullptr;
    if (!replay || !item)
        return;
    if (item->isExpanded()) {
        item->setExpanded(false);
        replay->catchStopEvent();
        catchEndOfReplay();
    } else {
        item->setExpanded(true);
        replay->replay(5000, false);
    }
}

void MainWindow::on_actionReplay_triggered()
{
    ReplayManager *replay = getReplayManager();
    if (!replay)
        return;
    if (toolTree->replayToolItem && toolTree->replayToolItem->isExpanded())
        replay->replay(5000, false);
    else
        toggleReplayCategory();
}

void MainWindow::catchEndOfReplay()
{
    qInfo() << "[Replay] Replay ended";
    if (mediaCreator.getMediaExportInProgress()) {
        qInfo() << "WidgetGL::catchEndOfReplay() : Disconnect the screenshot request";
        mediaCreator.disconnectFrameSource();
        // The sheet stays read-only until the export has ended.
        mediaCreator.endOfReplay();
    } else {
        setDrawingSheetAccesToReadWrite();
    }
    if (!penIn)
        if (SheetControls *sheet = renderManager.getSheetControls())
            sheet->setPenIn(false);
}
