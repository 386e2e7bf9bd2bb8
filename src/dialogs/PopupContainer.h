// An invisible frameless window laid exactly over the main window that hosts small popups.
// Column mode: a column of self-closing banners stacked from the bottom up; the container
// stays. Single-widget mode: one widget (a tip bubble) at a point; the first mouse-button
// release inside the container's area closes and deletes it with its widget.
// Transparent parts let the mouse through to the window beneath (an input mask that covers
// the hosted widgets only); without a compositing window system the mask also follows the
// painted shape of a single widget, whose transparent pixels would otherwise show black.
#pragma once

#include <QDialog>
#include <QPointer>

class PopupContainer : public QDialog
{
    Q_OBJECT
public:
    // Column mode; geometry in screen coordinates.
    PopupContainer(QRect geometry, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    // Single-widget mode: takes content as its child, its left edge at x, centred on y.
    PopupContainer(QRect geometry, int x, int y, QWidget *content, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = {});
    ~PopupContainer() override;

    // Switches to column mode with a new empty column whose top-left is position.
    void initColumn(QPoint position);
    // Appends widget at the bottom of the column and sets the column's height (x is unused).
    // Ignored, with a warning, before initColumn or without a widget.
    void addToColumn(int x, int height, QWidget *widget);

    int mode() const { return currentMode; }
    QWidget *column() const { return columnWidget; }
    QWidget *background() const { return backgroundWidget; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void updateInputMask();
    // The part of the container a hosted widget covers, in container coordinates.
    static QRegion contentShape(QWidget *content);

    QWidget *backgroundWidget = nullptr;
    QPointer<QWidget> columnWidget;
    int currentMode = 0; // 0 column, 1 single widget
    QPointer<QWidget> singleContent;
    bool updatingMask = false;
};
