/*
 * Builds the import progress dialog in code, inside the same frameless 510×215 shell as the
 * deleting window, and follows the file manager's import signals. Progress signals fill the bar,
 * and each loaded file advances the "n/total" count. filesAreLoaded swaps the bar for the result
 * lines, turns pbOK into a close button and enables opening the folder. A loading flag, set on
 * Show and cleared on completion, decides whether pbOK cancels the manager's operation. The Close
 * event clears counts, failed names and labels, so the next Show starts empty.
 */
#include "FileLoadingWindow.h"

#include "DeviceDialogsLook.h"
#include "DeviceDialogsResources.h"
#include "core/InterfaceTexts.h"
#include "device/Kanvo.h" // FileManager.h needs the whole device class
#include "device/FileManager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using DeviceDialogsLook::make;

FileLoadingWindow::FileLoadingWindow(QWidget *parent, FileManager *fileManager) : QDialog(parent), fileManager(fileManager)
{
    initDeviceDialogsResources();
    setObjectName(QStringLiteral("FileLoadingWindow"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(510, 215);
    setStyleSheet(DeviceDialogsLook::progressWindowStyle(objectName()));
    auto t = [](const char *s) { return QCoreApplication::translate("FileLoadingWindow", s); };
    Window = make<QWidget>(this, "Window", QRect(50, 50, 410, 115));
    Window->setMaximumSize(410, 115);
    Window->setAttribute(Qt::WA_StyledBackground, true);
    lblWindowTitle = make<QLabel>(Window, "lblWindowTitle", QRect(15, 8, 200, 22));
    lblWindowTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    btnClose = make<QPushButton>(Window, "btnClose", QRect(374, 6, 30, 30));
    btnClose->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    btnClose->setIconSize(QSize(26, 26));
    btnClose->setAutoDefault(false);
    progressBar = make<QProgressBar>(Window, "progressBar", QRect(15, 45, 380, 10));
    progressBar->setTextVisible(false);
    lblCurrentFile = make<QLabel>(Window, "lblCurrentFile", QRect(15, 60, 250, 20));
    lblOk = make<QLabel>(Window, "lblOk", QRect(15, 36, 20, 20));
    lblOk->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/General/ico_checked")));
    lblOk->setScaledContents(true);
    lblNbImportedFiles = make<QLabel>(Window, "lblNbImportedFiles", QRect(42, 36, 30, 20));
    lblOprationSucceeded = make<QLabel>(Window, "lblOprationSucceeded", QRect(75, 36, 300, 20));
    lblNbCorruptedFiles = make<QLabel>(Window, "lblNbCorruptedFiles", QRect(42, 56, 30, 20));
    lblNbCorruptedFiles->setStyleSheet(QStringLiteral("color: rgb(200, 60, 60);"));
    lblOprationFailed = make<QLabel>(Window, "lblOprationFailed", QRect(75, 56, 320, 20));
    lblOprationFailed->setStyleSheet(QStringLiteral("color: rgb(200, 60, 60);"));
    pbOK = make<QPushButton>(Window, "pbOK", QRect(290, 82, 105, 26));
    pbOK->setCursor(Qt::PointingHandCursor);
    pbOK->setAutoDefault(false);
    pbOpenFolder = make<QPushButton>(Window, "pbOpenFolder", QRect(175, 82, 105, 26));
    pbOpenFolder->setCursor(Qt::PointingHandCursor);
    pbOpenFolder->setAutoDefault(false);
    lblWindowTitle->setText(t("Loading files"));
    lblCurrentFile->setText(t("currentFile"));
    // Placeholder that setImportedCount overwrites once counts arrive.
    lblNbImportedFiles->setText(t("1"));
    // The last argument picks the plural form; setImportedCount translates this again with the
    // real count.
    lblOprationSucceeded->setText(QCoreApplication::translate("FileLoadingWindow", "successfully imported", nullptr, 1));
    lblNbCorruptedFiles->setText(t("0"));
    // Builds the failure line from the current corruptedCount and failedNames.
    showFailed();
    pbOK->setText(t("Cancel"));
    pbOpenFolder->setText(t("Open now"));
    QMetaObject::connectSlotsByName(this);

    shadow = DeviceDialogsLook::applyFramelessLook(this, Window);
    lblCurrentFile->clear();
    progressBar->setValue(0);
    hideResults();
    // Stays disabled until catchFilesAreLoaded enables it, and is disabled again on Close.
    pbOpenFolder->setEnabled(false);
    // A null file manager leaves the window unconnected; the cancel paths check for it separately.
    if (fileManager) {
        connect(fileManager, &FileManager::fileImportProgress, this, &FileLoadingWindow::catchFileImportProgress);
        connect(fileManager, &FileManager::fileIsLoaded, this, &FileLoadingWindow::catchFileIsLoaded);
        connect(fileManager, &FileManager::fileNotLoaded, this, &FileLoadingWindow::catchFileNotLoaded);
        connect(fileManager, &FileManager::filesAreLoaded, this, &FileLoadingWindow::catchFilesAreLoaded);
    }
}

FileLoadingWindow::~FileLoadingWindow()
{
}

void FileLoadingWindow::hideResults()
{
    lblOk->hide();
    lblOprationSucceeded->hide();
    lblNbImportedFiles->hide();
    lblOprationFailed->hide();
    lblNbCorruptedFiles->hide();
}

void FileLoadingWindow::setFilesToLoad(int n)
{
    filesToLoad = n;
    // Before any file has finished the count already reads 1: setFilesToLoad(3) shows "1/3".
    setImportedCount(1, n);
}

void FileLoadingWindow::setImportedCount(int done, int total)
{
    lblCurrentFile->setText(QString::number(done) + QStringLiteral("/") + QString::number(total) + tr_(62));
    // The count and the following words are updated together, so the plural always matches the
    // number shown.
    lblNbImportedFiles->setText(QString::number(done));
    // The words after the count agree with it ("1 importé", "2 importés").
    //: Follows the number of drawings imported
    lblOprationSucceeded->setText(QCoreApplication::translate("FileLoadingWindow", "successfully imported", nullptr, done));
}

void FileLoadingWindow::setCorruptedCount(int count)
{
    corruptedCount = count;
    lblNbCorruptedFiles->setText(QString::number(count));
    // Rebuilds the failure line so its plural follows the new count. It also shows both failure
    // labels, which hideResults hides again on Show and Close.
    showFailed();
    lblNbCorruptedFiles->show();
    lblOprationFailed->show();
}

void FileLoadingWindow::setFailedNames(const QStringList &names)
{
    failedNames = names;
    showFailed();
}

void FileLoadingWindow::showFailed()
{
    //: Follows the number of drawings not imported, before their names
    lblOprationFailed->setText(QCoreApplication::translate("FileLoadingWindow", "corrupted files ", nullptr, corruptedCount)
                               + failedNames.join(QStringLiteral(", ")));
    // The tooltip repeats the names in full, since the 320-pixel label can cut them off.
    lblOprationFailed->setToolTip(failedNames.join(QStringLiteral(", ")));
}

void FileLoadingWindow::disconnectFileManager()
{
    if (!fileManager)
        return;
    // Only the progress and not-loaded connections are dropped; fileIsLoaded and filesAreLoaded
    // still reach the window, so the final count and the completion view still appear.
    disconnect(fileManager, &FileManager::fileNotLoaded, this, &FileLoadingWindow::catchFileNotLoaded);
    disconnect(fileManager, &FileManager::fileImportProgress, this, &FileLoadingWindow::catchFileImportProgress);
}

void FileLoadingWindow::catchFileImportProgress(int, float fileImportPercentage, float fullImportPercentage)
{
    progressBar->show();
    // With one file the bar follows that file's own percentage, otherwise the whole import's. The
    // int conversion truncates, so 99.7 shows 99.
    progressBar->setValue(int(filesToLoad == 1 ? fileImportPercentage : fullImportPercentage));
    // Paints at once instead of waiting for the event loop, so the bar moves even if signals
    // arrive in a burst.
    progressBar->repaint();
}

void FileLoadingWindow::catchFileIsLoaded(int, int fileIndex, int nbFilesToLoad)
{
    // fileIndex is zero-based: fileIndex 0 of 4 shows "1/4".
    setImportedCount(fileIndex + 1, nbFilesToLoad);
}

void FileLoadingWindow::catchFileNotLoaded(int, int, int) {}

void FileLoadingWindow::catchFilesAreLoaded()
{
    progressBar->hide();
    lblOk->show();
    lblOprationSucceeded->show();
    lblNbImportedFiles->show();
    lblCurrentFile->hide();
    // From here pbOK only closes the window and no longer cancels the operation.
    loading = false;
    pbOK->setText(tr_(59));
    pbOpenFolder->setEnabled(true);
}

void FileLoadingWindow::on_pbOK_clicked()
{
    // Cancels only while loading. The close button and Escape cancel in every state.
    if (loading && fileManager)
        fileManager->cancelOperation();
    close();
}

void FileLoadingWindow::on_btnClose_clicked()
{
    if (fileManager)
        fileManager->cancelOperation();
    close();
}

void FileLoadingWindow::on_pbOpenFolder_clicked()
{
    // Closes first, then emits closeStandAloneWindow and then loadImportedFile, in that order.
    close();
    emit closeStandAloneWindow();
    emit loadImportedFile();
}

bool FileLoadingWindow::event(QEvent *e)
{
    if (e->type() == QEvent::Show) {
        // Each showing starts with an empty bar and hidden results, with loading set so pbOK
        // cancels.
        progressBar->show();
        progressBar->setValue(0);
        hideResults();
        pbOK->setText(tr_(60));
        loading = true;
    } else if (e->type() == QEvent::Close) {
        // Clears the count, the results and the failure data, then rebuilds the failure line with
        // a zero count and no names. Open folder is disabled again until the next completion.
        pbOpenFolder->setEnabled(false);
        lblCurrentFile->clear();
        lblCurrentFile->show();
        progressBar->setValue(0);
        hideResults();
        pbOK->setText(tr_(60));
        corruptedCount = 0;
        failedNames.clear();
        showFailed();
    }
    return QDialog::event(e);
}

void FileLoadingWindow::keyPressEvent(QKeyEvent *e)
{
    // Escape acts like the close button. Other keys are not passed to QDialog, so they do nothing
    // here.
    if (e->key() == Qt::Key_Escape) {
        if (fileManager)
            fileManager->cancelOperation();
        close();
    }
}
