/*
 * Resizes a frameless window by its edges. The constructor drops the window frame, turns on mouse
 * tracking and hover events, and installs the object as the target's filter. eventFilter sends
 * presses, releases and moves to the three mouse steps, and hover moves to the cursor update. A
 * left press records the edge under the pointer, moves with the button held drag that edge, and a
 * release ends the drag; between presses, moves only change the cursor. edgeAt and resizedGeometry
 * are pure geometry on global coordinates.
 */
#include "FrameLess.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>

FrameLess::FrameLess(QWidget *target)
    : QObject(nullptr)
    , target(target)
{
    target->setAttribute(Qt::WA_MouseTracking);
    target->setWindowFlags(Qt::FramelessWindowHint);
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);
}

FrameLess::Edge FrameLess::edgeAt(const QRect &frame, const QPoint &pos, int b)
{
    const int x = pos.x();
    const int y = pos.y();
    const int L = frame.x();
    const int T = frame.y();
    // R and B lie one past QRect's right() and bottom(). With frame (100, 100, 200 x 100) and b 5,
    // the Left band is x 95..105 and reaches outside the frame, while Right is x 295..300; all
    // bounds are inclusive, so (300, 105) passes the Right test before TopRight is tried.
    const int R = L + frame.width();
    const int B = T + frame.height();
    auto in = [](int v, int lo, int hi) { return lo <= v && v <= hi; };

    if (in(x, L - b, L + b) && in(y, T + b, B - b))
        return Left;
    if (in(x, R - b, R) && in(y, T + b, B - b))
        return Right;
    if (in(x, L + b, R - b) && in(y, B - b, B))
        return Bottom;
    if (in(x, L + b, R - b) && in(y, T, T + b))
        return Top;
    if (in(x, L, L + b) && in(y, B - b, B))
        return BottomLeft;
    if (in(x, R - b, R) && in(y, B - b, B))
        return BottomRight;
    if (in(x, R - b, R) && in(y, T, T + b))
        return TopRight;
    if (in(x, L, L + b) && in(y, T, T + b))
        return TopLeft;
    return None;
}

QRect FrameLess::resizedGeometry(const QRect &frame, Edge edge, const QPoint &pos, const QSize &minimum)
{
    // Only the dragged edges move; the opposite ones keep their place. Dragging Left from 100 to
    // 200 on a frame whose right() is 299 leaves a width of 100, and with a minimum width of 150
    // the left edge goes back to 100.
    QRect r = frame;
    switch (edge) {
    case Left:
        r.setLeft(pos.x());
        break;
    case Top:
        r.setTop(pos.y());
        break;
    case Right:
        r.setRight(pos.x());
        break;
    case Bottom:
        r.setBottom(pos.y());
        break;
    case TopLeft:
        r.setTop(pos.y());
        r.setLeft(pos.x());
        break;
    case TopRight:
        r.setRight(pos.x());
        r.setTop(pos.y());
        break;
    case BottomLeft:
        r.setBottom(pos.y());
        r.setLeft(pos.x());
        break;
    case BottomRight:
        r.setBottom(pos.y());
        r.setRight(pos.x());
        break;
    case None:
        break;
    }
    // Width and height are checked independently: a corner dragged past both limits
    // must keep both the left and the top edge, or the window would slide instead of
    // stopping at its minimum size.
    if (r.right() - r.left() + 1 < minimum.width())
        r.setLeft(frame.left());
    if (r.bottom() - r.top() + 1 < minimum.height())
        r.setTop(frame.top());
    return r;
}

void FrameLess::updateCursorShape(const QPoint &globalPos)
{
    if (target->isFullScreen() || target->isMaximized()) {
        if (cursorChanged) {
            target->unsetCursor();
            cursorChanged = false;
        }
        return;
    }
    // While the button is held, the cursor keeps the shape it had at the press, even when a drag
    // leaves the border band.
    if (mousePressed)
        return;

    cursorEdge = edgeAt(target->frameGeometry(), globalPos, borderWidth);
    switch (cursorEdge) {
    case Top:
    case Bottom:
        target->setCursor(Qt::SizeVerCursor);
        cursorChanged = true;
        break;
    case Left:
    case Right:
        target->setCursor(Qt::SizeHorCursor);
        cursorChanged = true;
        break;
    case TopLeft:
    case BottomRight:
        target->setCursor(Qt::SizeFDiagCursor);
        cursorChanged = true;
        break;
    case TopRight:
    case BottomLeft:
        target->setCursor(Qt::SizeBDiagCursor);
        cursorChanged = true;
        break;
    // cursorChanged limits unsetCursor to the moments after this handler has set a resize cursor.
    case None:
        if (cursorChanged) {
            target->unsetCursor();
            cursorChanged = false;
        }
        break;
    }
}

void FrameLess::mousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mousePressed = true;
    // Global screen position, in the same coordinates as frameGeometry().
    pressEdge = edgeAt(target->frameGeometry(), event->screenPos().toPoint(), borderWidth);
}

void FrameLess::mouseRelease(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        mousePressed = false;
}

void FrameLess::mouseMove(QMouseEvent *event)
{
    const QPoint pos = event->screenPos().toPoint();
    // A press whose release never reached the window (it went to a popup) ends here.
    if (mousePressed && !(event->buttons() & Qt::LeftButton))
        mousePressed = false;
    if (!mousePressed) {
        updateCursorShape(pos);
        return;
    }
    if (pressEdge == None)
        return; // nothing to resize: leave the geometry (and any drag in progress) alone
    // The frame is read again on each move, so each step drags the edge from where the last one
    // left it.
    target->setGeometry(resizedGeometry(target->frameGeometry(), pressEdge, pos, target->minimumSize()));
}

bool FrameLess::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePress(static_cast<QMouseEvent *>(event));
        // Returning true keeps presses, releases and moves from the target's own handlers.
        return true;
    case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::HoverMove:
        // Hover positions are target-local; they are mapped to global coordinates for edgeAt.
        updateCursorShape(target->mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
        return true;
    case QEvent::Leave:
        if (!mousePressed)
            target->unsetCursor();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
