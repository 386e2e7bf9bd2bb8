// The options dialog shown before the collected screenshots are written as a GIF: frame size,
// speed, file name and folder. Built once by the main window and opened with exec() for every
// GIF export, so the entries stay between openings; the name and size are stored on OK.
#pragma once

#include "ExportDialogForm.h"
#include "ExportParameters.h"

#include <QDialog>

class QGraphicsDropShadowEffect;
class Ui_GIFCreatorWindow;

class GIFCreatorWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GIFCreatorWindow(QWidget *parent = nullptr);
    ~GIFCreatorWindow() override;

    // The record of the current choices; the size is swapped for a vertical sheet.
    ExportParameters getGIFExportParameters(Qt::Orientation orientation);
    // Folder, "/", the name as typed and ".gif".
    QString getFilePath();
    // The frames per second of a speed slider value: 1 to 4 give 2, 4, 8, 16; others 2.
    static qint32 framesPerSecond(int sliderValue);
    void setFolderChooser(ExportDialogs::FolderChooser chooser) { folderChooser = std::move(chooser); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_BrowseLocationButton_clicked();
    void on_CloseButton_clicked();
    void on_CancelButton_clicked();
    void on_OkButton_clicked();

private:
    int checkedResolution() const;

    Ui_GIFCreatorWindow *ui;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it is set on
    ExportDialogs::FolderChooser folderChooser = ExportDialogs::chooseFolder;
};
