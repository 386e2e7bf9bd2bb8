// The application's only top-level window: frameless, with its own top bar in the menu
// bar's corners and the three-panel container below the tool bar. Owned by the
// application object. This class holds the form and the window frame; the drawing
// engine, the view and the device are wired into it by the start-up code.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include "CloseWidget.h"
#include "IconWidget.h"

class FrameLess;
class Ui_MainWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QString startupFile = QString(), QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow *form() const { return ui; }
    CloseWidget *topBarButtons() { return &closeWidget; }
    IconWidget *topBarIcon() { return &iconWidget; }
    FrameLess *frameHandler() const { return frameLess; }

    // Presses on the menu bar start a window drag only right of this x (the menus sit
    // left of it) and left of the window buttons.
    int getMenuDragStartX() const { return menuDragStartX; }
    void setMenuDragStartX(int x) { menuDragStartX = x; }
    bool isDragging() const { return dragging; }
    QSize getRestoreSize() const { return restoreSize; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void catchMinimizeWindow();
    void catchMaximizeWindow(bool checked);
    void catchCloseWindow();

protected:
    void changeEvent(QEvent *event) override;

private:
    void initFrameLessWindow();

    Ui_MainWindow *ui;
    CloseWidget closeWidget;
    IconWidget iconWidget;
    QString startupFile;

    FrameLess *frameLess = nullptr;
    int menuDragStartX = 304;
    bool dragging = false;
    QPoint dragOffset;          // cursor minus window position at the start of a drag
    QPoint dragCursor;          // cursor (global) at the last press or move of a drag
    QSize restoreSize{-1, -1};  // size before the last maximise
};
