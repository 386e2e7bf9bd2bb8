// The autosave: a copy of the drawing written every few seconds while it grows, and the offer to
// take it back when a run ended without saving or discarding it.
#include "MainWindow.h"

#include "DocumentDialogs.h"
#include "DocumentFiles.h"

#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"

#include <QDebug>
#include <QFile>

void MainWindow::saveTempFile()
{
    if (!UserInfo::getEnableTempSave()) {
        QFile::remove(tempFilePath);
        return;
    }
    DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    if (!sheet)
        return;
    const AutosaveBookkeeping::Reason reason = autosave.pending(*sheet);
    if (reason == AutosaveBookkeeping::Reason::None)
        return;
    // Written through a temporary file and a rename: a crash in the middle leaves the previous
    // copy whole. The bookkeeping moves only when the copy is really on disk.
    if (DocumentFiles::writeDrawing(sheet, tempFilePath, true))
        autosave.recordWrite(*sheet, reason);
    else
        qWarning().noquote() << "[MainWindow::saveTempFile] Failed to write the autosave copy " + tempFilePath;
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
    if (answer == NotificationButton::Yes) {
        if (!loadFile(tempFilePath, false)) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to load the file " + tempFilePath;
            return false;
        }
        renderManager.modified = true;
        qInfo() << "[System] Last drawing restored";
        return true;
    }
    if (answer == NotificationButton::No) {
        if (!QFile::remove(tempFilePath)) {
            qInfo().noquote() << "[MainWindow::restoreAfterCrash] Failed to remove temporary file " + tempFilePath;
            return false;
        }
        qInfo() << "[System] Last drawing restored";
        return true;
    }
    qInfo() << "[System] Last drawing restored";
    return true;
}
