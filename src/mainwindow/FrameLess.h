// Move-and-resize handler of the frameless main window: installed as the window's event
// filter, it turns presses and drags within 5 px of the window's edges into resizes and
// shows the matching resize cursor. Created and owned by the main window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QWidget;

class FrameLess : public QObject
{
    Q_OBJECT
public:
    enum Edge {
        None = 0,
        Left = 1,
        Top = 2,
        Right = 3,
        Bottom = 4,
        TopLeft = 5,
        TopRight = 6,
        BottomLeft = 7,
        BottomRight = 8,
    };

    explicit FrameLess(QWidget *target);

    bool eventFilter(QObject *watched, QEvent *event) override;

    void setBorderWidth(qint16 width) { borderWidth = width; }
    qint16 getBorderWidth() const { return borderWidth; }

    // The steps of the filter, also fed by the main window's menu-bar drag.
    void mousePress(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void setPressed(bool pressed) { mousePressed = pressed; }
    bool isPressed() const { return mousePressed; }
    Edge pressedEdge() const { return pressEdge; }

    // Edge of `frame` (global coordinates) under `pos`; the first matching test wins, so
    // the sides take the corners' overlap with the outer band on the left.
    static Edge edgeAt(const QRect &frame, const QPoint &pos, int border);
    // Frame after dragging the edges of `edge` to `pos` (global coordinates); an edge
    // that would make the window narrower or lower than `minimum` is not moved.
    static QRect resizedGeometry(const QRect &frame, Edge edge, const QPoint &pos, const QSize &minimum);

private:
    void updateCursorShape(const QPoint &globalPos);

    QWidget *target;
    bool mousePressed = false;
    Edge pressEdge = None;
    Edge cursorEdge = None;
    bool cursorChanged = false;
    qint16 borderWidth = 5;
};
