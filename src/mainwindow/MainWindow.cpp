#include "MainWindow.h"

#include "FrameLess.h"
#include "MainWidgetContainer.h"
#include "MainWindowForm.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMenuBar>
#include <QMouseEvent>

MainWindow::MainWindow(QString startupFile, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , closeWidget(nullptr)
    , iconWidget(nullptr)
{
    qInfo() << "[MainWindow] Constructor settings";
    ui->setupUi(this);

    dragging = false;
    restoreSize = QSize(-1, -1);
    initFrameLessWindow();

    this->startupFile = startupFile;

    ui->MainWidget->setLeftWidget(ui->BrushesWidgetsRoot);
    ui->MainWidget->setCentralWidget(ui->GLWidgetsRoot);
    ui->MainWidget->setRightWidget(ui->ToolsWidgetRoot);
}

MainWindow::~MainWindow()
{
    delete frameLess;
    frameLess = nullptr;
    delete ui;
}

void MainWindow::initFrameLessWindow()
{
    frameLess = new FrameLess(this);
    ui->menubar->installEventFilter(this);
    ui->menubar->setCornerWidget(&closeWidget, Qt::TopRightCorner);
    ui->menubar->setCornerWidget(&iconWidget, Qt::TopLeftCorner);
    connect(&closeWidget, &CloseWidget::closeWindow, this, &MainWindow::catchCloseWindow);
    connect(&closeWidget, &CloseWidget::minimizeWindow, this, &MainWindow::catchMinimizeWindow);
    connect(&closeWidget, &CloseWidget::maximizeWindow, this, &MainWindow::catchMaximizeWindow);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->menubar)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            closeWidget.on_pbResize_clicked();
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        const int x = qRound(e->localPos().x());
        if (e->button() == Qt::LeftButton && menuDragStartX < x && x < width() - closeWidget.width()) {
            dragCursor = e->globalPos();
            dragOffset = dragCursor - pos();
            dragging = true;
            frameLess->mousePress(e);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging = false;
        frameLess->mouseRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove: {
        if (!dragging)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        dragCursor = e->globalPos();
        if (!closeWidget.isMaximized()) {
            move(dragCursor - dragOffset);
            // Dragged against the top of the screen: maximise, as window managers do.
            if (y() < 0) {
                dragging = false;
                frameLess->setPressed(false);
                closeWidget.on_pbResize_clicked();
            }
            frameLess->mouseMove(e);
            return true;
        }
        // Dragging a maximised window restores it under the cursor (see changeEvent).
        closeWidget.on_pbResize_clicked();
        frameLess->setPressed(false);
        frameLess->mouseMove(e);
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Only a state change can be the restore that a drag just caused; other change events
    // (activation, title, style) during an ordinary drag must not move the window.
    if (event->type() == QEvent::WindowStateChange && !isMaximized() && dragging && restoreSize.isValid()) {
        // The restore happens inside the handling of a drag move, so the cursor is where
        // that move put it.
        setGeometry(dragCursor.x() - restoreSize.width() / 2, dragCursor.y(), restoreSize.width(),
                    restoreSize.height());
        dragOffset = dragCursor - pos();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::catchMaximizeWindow(bool checked)
{
    if (checked) {
        restoreSize = size();
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
    }
}

void MainWindow::catchMinimizeWindow()
{
    setWindowState(windowState() ^ Qt::WindowMinimized);
}

void MainWindow::catchCloseWindow()
{
    // Quits straight away while no document can be open; the question about unsaved
    // work belongs in front of this once documents exist.
    QCoreApplication::quit();
}
