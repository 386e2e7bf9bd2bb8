// The top bar's window buttons (minimise, maximise/restore, close), set in the menu bar's
// top-right corner by the main window, which owns it.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;

class Ui_CloseWidget
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pbHide = nullptr;
    QPushButton *pbResize = nullptr;
    QPushButton *pbClose = nullptr;

    void setupUi(QWidget *CloseWidget);
    void retranslateUi(QWidget *CloseWidget);
};

class CloseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CloseWidget(QWidget *parent = nullptr);
    ~CloseWidget() override;

    bool isMaximized() const { return maximized; }
    QPushButton *resizeButton() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void closeWindow();
    void maximizeWindow(bool checked);
    void minimizeWindow();

public slots:
    void on_pbClose_clicked();
    void on_pbHide_clicked();
    // Also called by the main window: a double click or a drag on the menu bar toggles
    // maximised and restored through here so the icon stays in step.
    void on_pbResize_clicked();

private:
    Ui_CloseWidget *ui;
    bool maximized = false;
};
