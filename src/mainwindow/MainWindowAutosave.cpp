// The autosave: a copy of the drawing written every few seconds after it changed, and the offer
// to take it back when a run ended without saving or discarding it.
#include "MainWindow.h"

#include "DocumentDialogs.h"
#include "DocumentFiles.h"

#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

void MainWindow::saveTempFile()
{
    autosaveAfterStroke = false;
    // Until the offer is answered the copy is the drawing offered back, not this one's; and a
    // program that kept it for a later start and found no other name has no copy.
    if (restoreOfferPending || tempFilePath.isEmpty())
        return;
    if (!UserInfo::getEnableTempSave()) {
        removeAutosaveCopy();
        return;
    }
    DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    AutosaveBookkeeping::Drawing now;
    now.sheet = sheet;
    now.revision = renderManager.changeRevision();
    now.modified = renderManager.modified;
    // A reload pumps events between strokes; the flag may still be the replaced drawing's.
    now.busy = renderManager.isStrokeInProgress() || renderManager.isDrawingSheetLoading();
    switch (autosave.pending(now)) {
    case AutosaveBookkeeping::Step::None:
        return;
    case AutosaveBookkeeping::Step::AfterStroke: {
        // With short lifts the next tick would likely fall in a stroke again, and the strokes
        // finished meanwhile would wait for minutes: the end of this one writes them all, and
        // it whole.
        autosaveAfterStroke = true;
        // A pen that stays on the paper must not keep the rest out of the copy either: what was
        // finished before the stroke is written now, without it. Not recorded as done, since the
        // copy lacks the stroke.
        const DrawingLib::Stroke *open = renderManager.strokeBeingDrawn();
        if (open && !renderManager.isDrawingSheetLoading() && AutosaveBookkeeping::holdsDrawing(*sheet, open)
            && !DocumentFiles::writeDrawing(sheet, tempFilePath, true, open))
            qWarning().noquote() << "[MainWindow::saveTempFile] Failed to write the autosave copy " + tempFilePath;
        return;
    }
    case AutosaveBookkeeping::Step::Remove:
        // Every stroke was undone or went with its layer: an old copy would bring them back.
        if (QFile::remove(tempFilePath) || !QFile::exists(tempFilePath))
            autosave.recordDone(now.revision);
        return;
    case AutosaveBookkeeping::Step::Write:
        // Written through a temporary file and a rename: a crash in the middle leaves the
        // previous copy whole. The bookkeeping moves only when the copy is really on disk, so a
        // failed write is tried again at the next tick.
        if (DocumentFiles::writeDrawing(sheet, tempFilePath, true))
            autosave.recordDone(now.revision);
        else
            qWarning().noquote() << "[MainWindow::saveTempFile] Failed to write the autosave copy " + tempFilePath;
        return;
    }
}

void MainWindow::catchDrawingSettled()
{
    if (autosaveAfterStroke)
        saveTempFile();
}

bool MainWindow::removeAutosaveCopy()
{
    autosave.forgetCopy();
    return QFile::remove(tempFilePath);
}

bool MainWindow::restoreAfterCrash()
{
    // The drawing view sets up its first layer when OpenGL is ready; a drawing loaded before
    // that would end up with one renderer layer too many. Ask again a little later.
    if (!glSceneReady) {
        crashRestoreTimer.start(crashRestoreDelay);
        return false;
    }
    qInfo() << "[System] Lumetra crashed: restoring last drawing...";
    crashRestoreTimer.stop();

    const int answer = dialogs->ask(this, NotificationType::Info, tr_(104),
                                    NotificationButton::Yes | NotificationButton::No, NotificationButton::Yes);
    restoreOfferPending = false;
    if (answer == NotificationButton::Yes) {
        if (!loadFile(tempFilePath, false)) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to load the file " + tempFilePath;
            return false;
        }
        renderManager.markModified();
        // The copy holds what was just read from it.
        autosave.recordDone(renderManager.changeRevision());
        qInfo() << "[System] Last drawing restored";
        return true;
    }
    if (answer == NotificationButton::No) {
        if (!removeAutosaveCopy()) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to remove temporary file " + tempFilePath;
            return false;
        }
        qInfo() << "[System] Last drawing restored";
        return true;
    }
    // Closed without an answer: neither taken back nor given up. The copy stays as it is for a
    // later start, and this program writes a copy of its own from now on.
    const QString kept = tempFilePath;
    autosave.forgetCopy();
    autosaveSlot.leaveForLaterStart();
    tempFilePath = autosaveSlot.copyPath();
    if (tempFilePath.isEmpty())
        qWarning() << "[Autosave] No autosave copy of its own could be taken: this drawing is not autosaved";
    qInfo().noquote() << "[System] Last drawing kept for a later start: " + QFileInfo(kept).fileName();
    return true;
}
