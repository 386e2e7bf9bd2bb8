// The strip below the drawing view that lists the collected screenshots as thumbnails, with
// the play, clear, export and close buttons. Built by the main window's form.
#pragma once

#include <QWidget>

class QListWidgetItem;
class GIFScreenshotItem;
class Ui_GIFConstructBar;

class GIFConstructBar : public QWidget
{
    Q_OBJECT
public:
    explicit GIFConstructBar(QWidget *parent = nullptr);
    ~GIFConstructBar() override;

signals:
    void onExportGIFButtonClicked();
    void onPlayGIFButtonClicked();
    void onClearBarButtonClicked();
    void onCloseBottomBarAsked();
    void onItemDeleteAsked(int index);

public slots:
    void catchNewItemAdded(GIFScreenshotItem *newItem);
    void catchItemDeleted(int index);
    void catchAllItemsDeleted();
    // At most one thumbnail shows its veil at a time; a second click hides it again.
    void catchItemClicked(QListWidgetItem *item);
    void catchItemDeleteClicked();

private slots:
    void on_ExportGIFButton_clicked();
    void on_PlayGIFButton_clicked();
    void on_ClearBarButton_clicked();
    void on_CloseButton_clicked();

private:
    Ui_GIFConstructBar *ui;
    QListWidgetItem *lastClickedItem = nullptr;
};
