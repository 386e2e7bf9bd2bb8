// The browser of the drawings the device recorded on its memory card: downloads and shows
// their 1-bit thumbnails, imports the selected drawings into drawing files of a folder,
// deletes them from the device. Kept by the main window for the whole run; listens to the
// file manager only while it is open.
#pragma once

#include "device/Kanvo.h" // FileManager.h needs the whole device class
#include "device/FileManager.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QVector>

#include <functional>

class FileDeletingWindow;
class FileLoadingWindow;
class LUMETRAController;
class QAbstractAnimation;
class QPushButton;
class Ui_StandaloneWindow;

class StandaloneWindow : public QDialog
{
    Q_OBJECT
public:
    StandaloneWindow(QWidget *parent, LUMETRAController *controller);
    ~StandaloneWindow() override;

    FileLoadingWindow *getFileLoadingWindow() const { return loadingWindow; }
    FileDeletingWindow *getFileDeletingWindow() const { return deletingWindow; }
    const QVector<int> &getSelectedFiles() const { return selectedFiles; }
    const QVector<QPushButton *> &getVignetteButtons() const { return vignetteButtons; }
    // Names of the drawing files the last import wrote, in download order.
    const QStringList &getConvertedFiles() const { return convertedFiles; }

    // Tests answer the folder question without a dialog; null restores the dialog.
    void setFolderChooser(std::function<QString(QWidget *, QString)> chooser) { chooseFolder = std::move(chooser); }
    // At most this many layers in a converted drawing; 0 asks the texture loader.
    void setMaxLayerCount(int count) { maxLayerCount = count; }

    // A device thumbnail (code 16, height, width, then 1-bit pixels in column order, least
    // significant bit first, a set bit ink) as an image; a null image when it is not one.
    static QImage decodeVignette(const QByteArray &vignette);

    bool convert2PS2LMTR(int index);
    void replayLoadedFile();
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void activateDrawingSheet();
    void playStandaloneFile();

public slots:
    void catchAllFiles2PSAreLoaded();
    void catchFile2PSisLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void catchFileNotLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void catchVignettesAreLoaded();
    void catchVignetteNotLoaded(int fileID);
    void vignetteImportProgress(int fileID, float fileImportPercentage, float fullImportPercentage);
    void catchDeleteFileResponse(bool ok, int fileID, int fileIndex, int nbFilesToDelete);
    void catchFormatDiskResponse(bool ok);
    void catchDiskStatusChanged();
    void catchCloseStandAloneWindow();
    void catchAllFilesDeleted();
    void catchOperationTimeout(ActiveOperation activeOperation);
    void on_pbImport_clicked();
    void on_pbDelete_clicked();
    void on_btnClose_clicked();
    void on_pbSelectAll_clicked(bool checked);
    void catchKanvoIsDisconneted();
    void catchOperationCanceled(ActiveOperation activeOperation);
    void on_pbReplay_clicked();
    void catchAnimTransitionIsFinished();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FileManager *fileManager() const;
    bool deviceConnected() const;
    void showInfo(const QString &text, bool withProgress);
    void loadVignettes();
    void reload();
    void resetWindow();
    void clearVignettes();
    void setVignetteSelected(QPushButton *button, bool selected);
    void convertVignette(int index);
    void addVignette(int index, const QImage &image);
    void vignetteClicked(QPushButton *button, int index);
    void updateCounts();
    void connectFileManager();
    void disconnectFileManager();
    int layerLimit() const;

    LUMETRAController *controller;
    FileLoadingWindow *loadingWindow = nullptr;
    FileDeletingWindow *deletingWindow = nullptr;
    QVector<int> selectedFiles;
    QVector<bool> selectionFlags;
    QVector<QPushButton *> vignetteButtons;
    QVector<int> corruptedFiles;
    QStringList convertedFiles;
    QStringList failedFiles;
    QVector<int> downloadedIds; // device numbers of the downloaded files, in download order
    int columns = 4;
    bool replayMode = false;
    bool closing = false;
    int maxLayerCount = 0;
    QAbstractAnimation *fadeAnimation = nullptr;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    Ui_StandaloneWindow *form;
    QList<QMetaObject::Connection> fileManagerConnections;
    std::function<QString(QWidget *, QString)> chooseFolder;
};
