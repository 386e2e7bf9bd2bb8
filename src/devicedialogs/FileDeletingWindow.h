// Progress of a deletion of device drawings, driven by the drawings browser; closing it
// cancels the file manager's running operation. A child of the drawings browser.
#pragma once

#include <QDialog>
#include <QGraphicsDropShadowEffect>

class FileManager;
class QLabel;
class QProgressBar;
class QPushButton;

class FileDeletingWindow : public QDialog
{
    Q_OBJECT
public:
    FileDeletingWindow(QWidget *parent, FileManager *fileManager);
    ~FileDeletingWindow() override;

    void setDeletedCount(int index, int total);
    void updateProgress(int index, int total);
    void setProgress(int value);
    void showDone();

public slots:
    void on_btn_Cancel_clicked();
    void on_btnClose_clicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FileManager *fileManager;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    QWidget *Window;
    QLabel *lblWindowTitle;
    QPushButton *btnClose;
    QPushButton *btn_Cancel;
    QProgressBar *progressBar;
    QLabel *lblCurrentFile;
    QLabel *lblOk;
    QLabel *lblOprationSucceeded;
};
