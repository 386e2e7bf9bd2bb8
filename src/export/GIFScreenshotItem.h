// The thumbnail of one collected screenshot in the GIF bar; it also holds the full-size
// picture that the GIF writer encodes. Owned by the GIF writer's list.
#pragma once

#include <QImage>
#include <QWidget>

class Ui_GIFScreenshotItem;

class GIFScreenshotItem : public QWidget
{
    Q_OBJECT
public:
    GIFScreenshotItem(QImage image, QWidget *parent = nullptr);
    ~GIFScreenshotItem() override;

    QImage getImage() const { return image; }
    // Every screenshot is encoded: there is no way to hide one.
    bool isScreenVisible() const { return true; }
    bool getIsSelected() const { return isSelected; }
    // Shows or hides the dark veil and its delete button.
    void select();
    void unselect();

signals:
    void onItemDeleteClicked();

private slots:
    void on_DeleteElementButton_clicked();
    void on_IsVisibleButton_clicked();

private:
    Ui_GIFScreenshotItem *ui;
    QImage image;
    bool isSelected = false;
};
