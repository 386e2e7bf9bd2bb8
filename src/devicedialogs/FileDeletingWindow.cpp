/*
 * Builds the deletion progress dialog entirely in code. The dialog is a frameless, translucent
 * 510×215 window; an inner 410×115 panel at 50,50 holds the title, a close button, a cancel
 * button, a progress bar, a count label and a success check that starts hidden. The caller feeds
 * setDeletedCount and updateProgress while files go, then calls showDone. The cancel button, the
 * close button and Escape all cancel the file manager's operation and close the window. The Close
 * event resets the labels for the next showing.
 */
#include "FileDeletingWindow.h"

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

FileDeletingWindow::FileDeletingWindow(QWidget *parent, FileManager *fileManager) : QDialog(parent), fileManager(fileManager)
{
    initDeviceDialogsResources();
    setObjectName(QStringLiteral("FileDeletingWindow"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(510, 215);
    setStyleSheet(DeviceDialogsLook::progressWindowStyle(objectName()));
    auto t = [](const char *s) { return QCoreApplication::translate("FileDeletingWindow", s); };
    Window = make<QWidget>(this, "Window", QRect(50, 50, 410, 115));
    Window->setAttribute(Qt::WA_StyledBackground, true);
    lblWindowTitle = make<QLabel>(Window, "lblWindowTitle", QRect(15, 8, 200, 22));
    lblWindowTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    btnClose = make<QPushButton>(Window, "btnClose", QRect(374, 6, 30, 30));
    btnClose->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    btnClose->setIconSize(QSize(26, 26));
    btnClose->setAutoDefault(false);
    btn_Cancel = make<QPushButton>(Window, "btn_Cancel", QRect(290, 80, 105, 28));
    btn_Cancel->setAutoDefault(false);
    progressBar = make<QProgressBar>(Window, "progressBar", QRect(15, 45, 380, 10));
    progressBar->setTextVisible(false);
    lblCurrentFile = make<QLabel>(Window, "lblCurrentFile", QRect(15, 60, 250, 20));
    lblOk = make<QLabel>(Window, "lblOk", QRect(15, 40, 20, 20));
    lblOk->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/General/ico_checked")));
    lblOk->setScaledContents(true);
    lblOprationSucceeded = make<QLabel>(Window, "lblOprationSucceeded", QRect(42, 40, 200, 20));
    lblWindowTitle->setText(t("Deleting files"));
    btn_Cancel->setText(t("Cancel"));
    lblCurrentFile->setText(t("Current File"));
    lblOprationSucceeded->setText(t("successfully deleted"));
    // Connects on_btn_Cancel_clicked and on_btnClose_clicked through the object names given by
    // make. It must run after those names are set, and renaming a widget silently breaks its
    // connection.
    QMetaObject::connectSlotsByName(this);

    shadow = DeviceDialogsLook::applyFramelessLook(this, Window);
    // Placeholder shown until the first setDeletedCount call.
    lblCurrentFile->setText(QStringLiteral("0/0"));
    lblOk->hide();
    lblOprationSucceeded->hide();
}

FileDeletingWindow::~FileDeletingWindow()
{
}

void FileDeletingWindow::setDeletedCount(int index, int total)
{
    // index is zero-based: index 2 of 5 shows "3/5" followed by interface text 61.
    lblCurrentFile->setText(QString::number(index + 1) + QStringLiteral("/") + QString::number(total) + tr_(61));
}

void FileDeletingWindow::updateProgress(int index, int total)
{
    // Skips a zero total, which would divide by zero. Integer division truncates: index 0 of 3
    // gives 100/3 = 33, and index 1 of 4 gives 200/4 = 50.
    if (total > 0)
        setProgress((index + 1) * 100 / total);
}

void FileDeletingWindow::setProgress(int value)
{
    progressBar->setValue(value);
}

void FileDeletingWindow::showDone()
{
    progressBar->hide();
    lblOk->show();
    lblOprationSucceeded->show();
    // The button keeps its slot, so pressing it after completion still calls cancelOperation
    // before closing.
    btn_Cancel->setText(tr_(59));
}

void FileDeletingWindow::on_btn_Cancel_clicked()
{
    // With no file manager the window only closes.
    if (fileManager)
        fileManager->cancelOperation();
    close();
}

void FileDeletingWindow::on_btnClose_clicked()
{
    on_btn_Cancel_clicked();
}

bool FileDeletingWindow::event(QEvent *e)
{
    if (e->type() == QEvent::Show) {
        // Brings back the progress bar that showDone hid.
        progressBar->show();
    } else if (e->type() == QEvent::Close) {
        // Returns the window to its first state, so a reopened window shows no old count or
        // success line.
        lblCurrentFile->clear();
        progressBar->setValue(0);
        lblOk->hide();
        lblOprationSucceeded->hide();
        btn_Cancel->setText(tr_(60));
    }
    return QDialog::event(e);
}

void FileDeletingWindow::keyPressEvent(QKeyEvent *e)
{
    // Escape takes the cancel path rather than QDialog's default. Other keys are not forwarded to
    // QDialog, so they do nothing here.
    if (e->key() == Qt::Key_Escape)
        on_btn_Cancel_clicked();
}
