// Progress of an import of device drawings: follows the file manager's downloads, then
// shows how many files were imported and how many were corrupted; "Open now" closes the
// browser and asks the main window to open a drawing. A child of the drawings browser.
#pragma once

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QStringList>

class FileManager;
class QLabel;
class QProgressBar;
class QPushButton;

class FileLoadingWindow : public QDialog
{
    Q_OBJECT
public:
    FileLoadingWindow(QWidget *parent, FileManager *fileManager);
    ~FileLoadingWindow() override;

    void setFilesToLoad(int n);
    void setImportedCount(int done, int total);
    void setCorruptedCount(int count);
    // The drawings that failed, named beside the corrupted count.
    void setFailedNames(const QStringList &names);
    void disconnectFileManager();
    bool isLoading() const { return loading; }

signals:
    void loadImportedFile();
    void closeStandAloneWindow();

public slots:
    void catchFileImportProgress(int fileID, float fileImportPercentage, float fullImportPercentage);
    void catchFileIsLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void catchFileNotLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void catchFilesAreLoaded();
    void on_pbOK_clicked();
    void on_btnClose_clicked();
    void on_pbOpenFolder_clicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hideResults();
    // The failed count's words, agreeing with it, then the names of the failed drawings.
    void showFailed();

    FileManager *fileManager;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    int filesToLoad = 0;
    int corruptedCount = 0;
    QStringList failedNames;
    bool loading = true;
    QWidget *Window;
    QLabel *lblWindowTitle;
    QPushButton *btnClose;
    QProgressBar *progressBar;
    QLabel *lblCurrentFile;
    QLabel *lblOk;
    QLabel *lblNbImportedFiles;
    QLabel *lblOprationSucceeded;
    QLabel *lblNbCorruptedFiles;
    QLabel *lblOprationFailed;
    QPushButton *pbOK;
    QPushButton *pbOpenFolder;
};
