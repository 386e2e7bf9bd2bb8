// The options dialog shown before a video of the drawing is recorded: container, frame size,
// duration, file name and folder. Serves the drawing's replay (standard size, typed duration)
// and the 3D pen track (custom size, read-only duration). Built once by the main window and
// opened with exec() for every video export; the choices are stored on OK. Fades in when
// shown and out when its close button is used.
#pragma once

#include "ExportDialogForm.h"
#include "ExportParameters.h"

#include <QDialog>

class QAbstractAnimation;
class QGraphicsDropShadowEffect;
class QRegExpValidator;
class Ui_MediaCreatorWindow;

class MediaCreatorWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MediaCreatorWindow(QWidget *parent = nullptr);
    ~MediaCreatorWindow() override;

    // Shows the standard size as the sheet's orientation gives it (874 x 1240 for a vertical
    // sheet), in place of a custom one, and checks the stored choice.
    void toStandardResolution(Qt::Orientation orientation);
    void setCustomResolution(qint32 width, qint32 height);
    // seconds, shown with one decimal, held within 1 to 999
    void setDuration(double seconds);
    void resetDurationPrecision();
    void lockDuration();
    void unlockDuration();
    // The record of the current choices; the standard size is swapped for a vertical sheet.
    ExportParameters getMediaExportParameters(Qt::Orientation orientation);
    // Folder, "/", the name as typed and the selected extension.
    QString getFilePath();
    // ".avi", ".mp4", or empty (with a warning) when no format is checked.
    QString getSelectedFormat();
    void setFolderChooser(ExportDialogs::FolderChooser chooser) { folderChooser = std::move(chooser); }
    bool getIsClosing() const { return isClosing; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_BrowseLocationButton_clicked();
    void on_ResolutionHigthButton_clicked();
    void on_OkButton_clicked();
    void catchAnimTransitionIsFinished();
    void catchCloseEvent();

private:
    int checkedFormat() const;
    int checkedResolution() const;

    QRegExpValidator *nameValidator;
    Ui_MediaCreatorWindow *ui;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it is set on
    qint32 customWidth = 0;
    qint32 customHeight = 0;
    QAbstractAnimation *fadeAnimation = nullptr;
    bool isClosing = false;
    ExportDialogs::FolderChooser folderChooser = ExportDialogs::chooseFolder;
};
