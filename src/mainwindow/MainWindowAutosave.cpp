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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

QString MainWindow::autosaveOutageText(bool unwritable, const QString &folder, const QString &cause,
                                       bool keptCopy)
{
    QString text =
        unwritable ? tr("Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 "
                        "(%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as "
                        "the folder can be written again.")
                         .arg(QDir::toNativeSeparators(folder), cause.isEmpty() ? tr("cause unknown") : cause)
                   : tr("Your drawing is not being saved automatically: every autosave copy is held by "
                        "another running Lumetra. Save your drawing to keep it.");
    if (keptCopy)
        text +=
            QStringLiteral("\n\n") +
            tr("The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be "
               "offered back at a later start.");
    return text;
}

void MainWindow::saveTempFile()
{
    autosaveAfterStroke = false;
    if (!UserInfo::getEnableTempSave()) {
        removeAutosaveCopy();
        return;
    }
    // Only a copy held under this program's lock is ever written: any other may be a running
    // program's, or one left behind that a later start must find as it is. The one offered
    // back is not this program's either until it is taken back.
    if (!claimAutosaveCopy())
        return;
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
        if (open && !renderManager.isDrawingSheetLoading() &&
            AutosaveBookkeeping::holdsDrawing(*sheet, open)) {
            if (DocumentFiles::writeDrawing(sheet, tempFilePath, true, open)) {
                autosaveWorksAgain();
            } else {
                qWarning().noquote() << "[MainWindow::saveTempFile] Failed to write the autosave copy " +
                                            tempFilePath;
                autosaveOutage(true);
            }
        }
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
        if (DocumentFiles::writeDrawing(sheet, tempFilePath, true)) {
            autosave.recordDone(now.revision);
            autosaveWorksAgain();
        } else {
            qWarning().noquote() << "[MainWindow::saveTempFile] Failed to write the autosave copy " + tempFilePath;
            autosaveOutage(true);
        }
        return;
    }
}

bool MainWindow::claimAutosaveCopy()
{
    if (!tempFilePath.isEmpty())
        return true;
    if (autosaveSlot.claimFree(DocumentFiles::autosaveFolder())) {
        tempFilePath = autosaveSlot.copyPath();
        return true;
    }
    autosaveOutage(false);
    return false;
}

void MainWindow::claimAutosaveCopySoon()
{
    QTimer::singleShot(0, this, [this] {
        if (UserInfo::getEnableTempSave())
            claimAutosaveCopy();
    });
}

void MainWindow::autosaveOutage(bool writeFailed)
{
    // Told over the window once it shows, and only after the restore question: its answer may
    // give this program the copy it lacks.
    const bool tell = !autosaveOutageTold && glSceneReady && !autosaveSlot.foundLeftBehind();
    if (autosaveFailing && !tell)
        return;
    const QString folder = DocumentFiles::autosaveFolder();
    const bool unwritable = writeFailed || autosaveSlot.lockUnwritable();
    const QString cause = writeFailed ? AutosaveSlot::writeFailure(folder) : autosaveSlot.unwritableCause();
    if (!autosaveFailing) {
        autosaveFailing = true;
        qWarning().noquote()
            << (unwritable ? QStringLiteral("[Autosave] The drawing is not being autosaved: nothing "
                                            "can be written in %1 (%2)")
                                 .arg(folder, cause.isEmpty() ? QStringLiteral("cause unknown") : cause)
                           : QStringLiteral("[Autosave] The drawing is not being autosaved: every "
                                            "autosave copy is held by a running program"));
    }
    if (!tell)
        return;
    autosaveOutageTold = true;
    dialogs->tell(this, NotificationType::Warning,
                  autosaveOutageText(unwritable, folder, cause, !autosaveSlot.keptCopies().isEmpty()));
}

void MainWindow::autosaveWorksAgain()
{
    if (!autosaveFailing)
        return;
    autosaveFailing = false;
    autosaveOutageTold = false;
    qInfo().noquote() << "[Autosave] Autosave works again: " + tempFilePath;
}

void MainWindow::catchDrawingSettled()
{
    if (autosaveAfterStroke)
        saveTempFile();
}

bool MainWindow::removeAutosaveCopy()
{
    autosave.forgetCopy();
    // Without a copy of its own the program removes nothing: a copy there is another's.
    return !tempFilePath.isEmpty() && QFile::remove(tempFilePath);
}

bool MainWindow::restoreAfterCrash()
{
    // The drawing view sets up its first layer when OpenGL is ready; a drawing loaded before
    // that would end up with one renderer layer too many. Ask again a little later.
    if (!glSceneReady) {
        crashRestoreTimer.start(crashRestoreDelay);
        return false;
    }
    crashRestoreTimer.stop();
    // The slot holds the offered copy until the answer is carried out.
    if (!autosaveSlot.foundLeftBehind())
        return false;
    qInfo() << "[System] Lumetra crashed: restoring last drawing...";
    const QString offered = autosaveSlot.offeredPath();

    // The tablet draws on while the question waits; what it draws goes to this program's own
    // copy, never to the one offered.
    const int answer = dialogs->ask(this, NotificationType::Info, tr_(104),
                                    NotificationButton::Yes | NotificationButton::No, NotificationButton::Yes);
    // A program that found no name of its own kept quiet about it until now: the answer may
    // have given it one. Looked at once the answer is carried out.
    if (tempFilePath.isEmpty())
        claimAutosaveCopySoon();
    if (answer == NotificationButton::Yes) {
        // Taking the copy back replaces what was drawn since the start: asked as before any
        // open. Cancelled, or the load failed: nothing is replaced and the copy waits for a
        // later start.
        if (!askToSaveDrawing()) {
            keepOfferForLaterStart(offered);
            return false;
        }
        if (!loadFile(offered, false)) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to load the file " + offered;
            keepOfferForLaterStart(offered);
            return false;
        }
        // What was drawn since the start is saved or given up: the offered copy becomes this
        // program's, and it holds what was just read from it.
        removeAutosaveCopy();
        autosaveSlot.takeOffered();
        tempFilePath = autosaveSlot.copyPath();
        renderManager.markModified();
        autosave.recordDone(renderManager.changeRevision());
        qInfo() << "[System] Last drawing restored";
        return true;
    }
    if (answer == NotificationButton::No) {
        const bool removed = QFile::remove(offered);
        autosaveSlot.letOfferGo();
        tempFilePath = autosaveSlot.copyPath();
        if (!removed) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to remove temporary file " + offered;
            return false;
        }
        qInfo() << "[System] Last drawing discarded";
        return true;
    }
    // Closed without an answer: neither taken back nor given up.
    keepOfferForLaterStart(offered);
    return true;
}

void MainWindow::keepOfferForLaterStart(const QString &offered)
{
    autosaveSlot.letOfferGo();
    qInfo().noquote() << "[System] Last drawing kept for a later start: " + QFileInfo(offered).fileName();
}
