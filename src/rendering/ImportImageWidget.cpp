/*
 * Keeps a rotatable quadrilateral, frame, that stands for the placed picture; its corners are
 * top-left, top-right, bottom-right and bottom-left before any turn. Hit polygons are rebuilt from
 * it after every change. A press picks a zone by zoneAt and stores it in dragZone. Motion then
 * moves the frame by the global pointer delta, turns it about its centre, or resizes it by
 * shifting the corners on the dragged side. Release clears the drag and fires cancel or valid when
 * press and release hit the same button. The picture is painted into a pixmap that paintEvent maps
 * onto the frame.
 */
#include "ImportImageWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>
#include <QtMath>

#include <cmath>

namespace {

// Gives the zero vector for a zero length, so there is no division by zero.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// Components are rounded to -1, 0 or 1: (0, -1) stays (0, -1), and the 45-degree direction (0.71,
// 0.71) becomes (1, 1).
QPointF roundedUnit(QPointF v)
{
    const QPointF u = unit(v);
    return QPointF(qRound(u.x()), qRound(u.y()));
}

double lengthOf(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

} // namespace

ImportImageWidget::ImportImageWidget(QImage *image, QSize fitSize, QSize viewSize, QWidget *parent)
    : QWidget(parent)
    , picture(image)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImportImageWidget"));
    resize(276, 391);
    setMinimumSize(111, 100);
    QFont font;
    font.setStyleStrategy(QFont::PreferAntialias);
    setFont(font);
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 9, 0, 0);
    frameWidget = new QWidget(this);
    frameWidget->setObjectName(QStringLiteral("frame"));
    frameWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameWidget->setStyleSheet(QStringLiteral(
        "QWidget#frame{\nborder-style: dashed;\n    border-width: 2px;\n    border-color: red;\n}"));
    verticalLayout->addWidget(frameWidget);
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    rotateCursor = QCursor(QPixmap(QStringLiteral(":/Assets/Images/ImportImage/cursor_rotate")), 8, 8);
    validPicture = QImage(QStringLiteral(":/Assets/Images/ImportImage/valid"));
    cancelPicture = QImage(QStringLiteral(":/Assets/Images/ImportImage/cancel"));
    frameWidget->hide();

    const QSize source = picture ? picture->size() : QSize();
    // A picture is fitted inside fitSize keeping its ratio, so 800 x 400 into 300 x 300 gives 300
    // x 150. Without one, fitSize is used as given.
    const QSize fit = source.isEmpty() ? fitSize : source.scaled(fitSize, Qt::KeepAspectRatio);
    resize(viewSize);
    // frameMinimum is still the default 111 x 100 here. It is not yet the ratio-kept minimum set
    // below, which is 200 x 100 for a 300 x 150 fit.
    setImageSize(fit);
    refresh();
    referenceSaved = false;
    frameMinimum = fit.scaled(QSize(111, 100), Qt::KeepAspectRatioByExpanding);
}

ImportImageWidget::~ImportImageWidget() = default;

// The minimum is applied last, so it wins over the maximum when the two conflict.
void ImportImageWidget::setImageSize(QSize value)
{
    placedSize = value.boundedTo(maximumSize()).expandedTo(frameMinimum);
}

// Builds an unrotated frame of placedSize centred on the widget. A 200 x 100 frame in 600 x 400
// gets (200,150), (400,150), (400,250), (200,250). updateZones, dragTo's tables and imageCorners
// all rely on this top-left, top-right, bottom-right, bottom-left order.
void ImportImageWidget::resetFrame()
{
    const double w = placedSize.width();
    const double h = placedSize.height();
    const QRectF rect(-w / 2, -h / 2, w, h);
    const QPointF shift((width() - w) / 2 + w / 2, (height() - h) / 2 + h / 2);
    frame = QPolygonF() << rect.topLeft() + shift << rect.topRight() + shift << rect.bottomRight() + shift
                        << rect.bottomLeft() + shift;
}

void ImportImageWidget::refresh()
{
    paintImage();
    // Only an empty frame is rebuilt, so refreshes after a resize or turn keep the frame the user
    // shaped.
    if (frame.isEmpty())
        resetFrame();
    updateZones();
}

void ImportImageWidget::paintImage()
{
    rendered = QPixmap(placedSize);
    rendered.fill(Qt::transparent);
    // The 3 px margin keeps the 6 x 6 handle squares, centred on the picture's border, inside the
    // pixmap.
    pictureRect = QRectF(3, 3, placedSize.width() - 6, placedSize.height() - 6);
    QPainter painter(&rendered);
    if (picture && !picture->isNull())
        painter.drawImage(pictureRect, *picture);
    const QPen previous = painter.pen();
    painter.setPen(QPen(QColor(151, 151, 151), 1, Qt::DashLine));
    painter.drawRect(pictureRect);
    const QPointF centres[8] = {pictureRect.topLeft(),
                                pictureRect.topRight(),
                                pictureRect.bottomLeft(),
                                pictureRect.bottomRight(),
                                QPointF(pictureRect.left(), pictureRect.center().y()),
                                QPointF(pictureRect.right(), pictureRect.center().y()),
                                QPointF(pictureRect.center().x(), pictureRect.top()),
                                QPointF(pictureRect.center().x(), pictureRect.bottom())};
    QPen outline(QColor(151, 151, 151));
    outline.setWidth(0);
    painter.setPen(outline);
    painter.setBrush(QColor(216, 216, 216));
    for (const QPointF &centre : centres)
        painter.drawRect(QRectF(centre.x() - 3, centre.y() - 3, 6, 6));
    painter.setPen(previous);
}

// u and w are the frame's axes at rotationDegrees. R(a, b) steps a along u and b along w, so each
// box is a rectangle in frame axes anchored at a point. Corner handles are 7 x 7 inside each
// corner; edge handles are 7 x 7 centred on each side's midpoint.
void ImportImageWidget::updateZones()
{
    const double r = qDegreesToRadians(rotationDegrees);
    const QPointF u(std::cos(r), std::sin(r));
    const QPointF w(-std::sin(r), std::cos(r));
    auto R = [&](double a, double b) { return a * u + b * w; };
    auto box = [&](QPointF at, double x0, double x1, double y0, double y1) {
        return QPolygonF() << at + R(x0, y0) << at + R(x1, y0) << at + R(x1, y1) << at + R(x0, y1) << at + R(x0, y0);
    };
    const QPointF p0 = frame[0], p1 = frame[1], p2 = frame[2], p3 = frame[3];
    auto mid = [](QPointF a, QPointF b) { return (a + b) / 2; };

    topLeftHandle = box(p0, 0, 7, 0, 7);
    topRightHandle = box(p1, -7, 0, 0, 7);
    bottomRightHandle = box(p2, -7, 0, -7, 0);
    bottomLeftHandle = box(p3, 0, 7, -7, 0);
    leftHandle = box(mid(p0, p3), 0, 7, -3.5, 3.5);
    rightHandle = box(mid(p1, p2), -7, 0, -3.5, 3.5);
    topHandle = box(mid(p0, p1), -3.5, 3.5, 0, 7);
    bottomHandle = box(mid(p3, p2), -3.5, 3.5, -7, 0);

    // Each strip runs the length of its side, from 10 px outside the frame to 7 px inside, so a
    // side can be grabbed between its handles.
    const QPointF a = unit(p0 - p1);
    leftStrip = QPolygonF() << p0 + 10 * a << p0 + R(7, 0) << p3 + R(7, 0) << p3 + 10 * a;
    const QPointF b = unit(p1 - p0);
    rightStrip = QPolygonF() << p1 + R(-7, 0) << p1 + 10 * b << p2 + 10 * b << p2 + R(-7, 0);
    const QPointF c = roundedUnit(p1 - p2);
    topStrip = QPolygonF() << p0 + 10 * c << p1 + 10 * c << p1 + R(0, 7) << p0 + R(0, 7);
    const QPointF d = roundedUnit(p2 - p1);
    bottomStrip = QPolygonF() << p3 + R(0, -7) << p2 + R(0, -7) << p2 + 10 * d << p3 + 10 * d;

    // The buttons are 25 x 25 squares in frame axes, from 9 px above the top edge to 16 px below
    // it. Cancel spans 44 to 19 px left of the top-right corner; valid spans 74 to 49 px.
    auto button = [&](QPointF origin) {
        return QPolygonF() << origin << origin + 25 * u << origin + 25 * u + 25 * w << origin + 25 * w;
    };
    cancelSquare = button(p1 - 44 * u - 9 * w);
    validSquare = button(p1 - 74 * u - 9 * w);
}

// The test order settles overlaps: buttons first, then corner handles (each also lies inside two
// edge strips), then edges, then the interior. Anything else is Outside, so a press anywhere else
// turns the frame.
int ImportImageWidget::zoneAt(QPoint position) const
{
    const QPointF p(position);
    auto in = [&p](const QPolygonF &polygon) { return polygon.containsPoint(p, Qt::WindingFill); };
    if (in(cancelSquare) || in(validSquare))
        return ButtonZone;
    if (in(topLeftHandle))
        return TopLeftCorner;
    if (in(topRightHandle))
        return TopRightCorner;
    if (in(bottomLeftHandle))
        return BottomLeftCorner;
    if (in(bottomRightHandle))
        return BottomRightCorner;
    if (in(leftHandle) || in(leftStrip))
        return LeftEdge;
    if (in(rightHandle) || in(rightStrip))
        return RightEdge;
    if (in(topHandle) || in(topStrip))
        return TopEdge;
    if (in(bottomHandle) || in(bottomStrip))
        return BottomEdge;
    if (in(frame))
        return Inside;
    return Outside;
}

// Sets the hover cursor by zone bits: 0x3 for the side edges, 0xC for top and bottom, 0x90 for
// top-left and bottom-right, 0x60 for the other corners, 0xF00 for Outside and 0x1000 for Inside.
// During a drag the cursor stays as it was, except that a move shows a closed hand.
QCursor ImportImageWidget::cursorAt(QPoint position)
{
    const int zone = zoneAt(position);
    if (dragZone == Inside && grabbing) {
        setCursor(Qt::ClosedHandCursor);
    } else if (dragZone == 0) {
        if (zone & 0x3)
            setCursor(Qt::SizeHorCursor);
        else if (zone & 0xC)
            setCursor(Qt::SizeVerCursor);
        else if (zone & 0x90)
            setCursor(Qt::SizeFDiagCursor);
        else if (zone & 0x60)
            setCursor(Qt::SizeBDiagCursor);
        else if (zone & 0xF00)
            setCursor(rotateCursor);
        else if (zone & 0x1000)
            setCursor(Qt::OpenHandCursor);
        else
            setCursor(Qt::ArrowCursor);
    }
    return cursor();
}

// A button press only marks that button. It acts on a release over the same button and never
// starts a drag.
bool ImportImageWidget::pressEvent(QMouseEvent *event)
{
    dragZone = 0;
    const QPoint p = event->pos();
    if (cancelSquare.containsPoint(QPointF(p), Qt::WindingFill)) {
        cancelPressed = true;
        update();
        return true;
    }
    if (validSquare.containsPoint(QPointF(p), Qt::WindingFill)) {
        validPressed = true;
        update();
        return true;
    }
    dragZone = zoneAt(p);
    if (dragZone == 0)
        return false;
    if (dragZone == Inside)
        grabbing = true;
    const QPointF centre = frame.boundingRect().center();
    previousVector[0] = float(p.x() - centre.x());
    previousVector[1] = float(p.y() - centre.y());
    previousGlobal = event->globalPos();
    currentGlobal = event->globalPos();
    return true;
}

bool ImportImageWidget::motionEvent(QMouseEvent *event)
{
    if (dragZone == 0)
        return false;
    currentGlobal = event->globalPos();
    dragTo(event->pos());
    return true;
}

QPolygonF ImportImageWidget::handleOf(int zone) const
{
    switch (zone) {
    case LeftEdge: return leftHandle;
    case RightEdge: return rightHandle;
    case TopEdge: return topHandle;
    case BottomEdge: return bottomHandle;
    case TopLeftCorner: return topLeftHandle;
    case TopRightCorner: return topRightHandle;
    case BottomLeftCorner: return bottomLeftHandle;
    case BottomRightCorner: return bottomRightHandle;
    default: return QPolygonF();
    }
}

// previousGlobal is (-1, -1) after a release, so motion with no press does nothing. Moves follow
// the global delta; resizes and turns use the local position.
void ImportImageWidget::dragTo(QPoint position)
{
    if (previousGlobal == QPoint(-1, -1))
        return;
    if (dragZone == Inside) {
        frame.translate(QPointF(currentGlobal - previousGlobal));
    } else if (dragZone == Outside) {
        rotateTo(position);
    } else if (dragZone & 0xFF) {
        const QVector2D u(unit(rightHandle.boundingRect().center() - leftHandle.boundingRect().center()));
        const QVector2D w(unit(bottomHandle.boundingRect().center() - topHandle.boundingRect().center()));
        ImportImageResizeData data;
        bool keep = true;
        // Rows are {axisX, axisY, offset, orientation, cornerAlongX, cornerAlongY,
        // cornerAlongBoth}. The axes point away from the fixed side, orientation picks the
        // measuring axis, and the indices name the corners moved by the width change, the height
        // change, or both. Edges resize freely and corners keep the ratio; the left edge, for one,
        // moves corners 0 and 3 along -u.
        switch (dragZone) {
        case LeftEdge: data = {-u, w, {0, 0}, 1, 0, 2, 3}; keep = false; break;
        case RightEdge: data = {u, w, {0, 0}, 1, 1, 3, 2}; keep = false; break;
        case TopEdge: data = {u, -w, {0, 0}, 2, 2, 0, 1}; keep = false; break;
        case BottomEdge: data = {u, w, {0, 0}, 2, 1, 3, 2}; keep = false; break;
        case TopLeftCorner: data = {-u, -w, {0, 0}, 2, 3, 1, 0}; break;
        case TopRightCorner: data = {u, -w, {0, 0}, 2, 2, 0, 1}; break;
        case BottomLeftCorner: data = {-u, w, {0, 0}, 2, 0, 2, 3}; break;
        default: data = {u, w, {0, 0}, 2, 1, 3, 2}; break;
        }
        const QPointF centre = handleOf(dragZone).boundingRect().center();
        data.offset[0] = float(position.x() - centre.x());
        data.offset[1] = float(position.y() - centre.y());
        resizeWidgetShape(data, keep);
    }
    previousGlobal = currentGlobal;
    refresh();
    update();
}

// d is the pull projected on the measuring axis, added to the width or height. Keeping the ratio
// scales referenceSize to that target, expanding for an outward pull and fitting for an inward
// one, then clamps like setImageSize. Example: a 200 x 100 frame with its bottom-right handle
// pulled 10 px down gives d = 10 and a target of 200 x 110. That expands to 220 x 110, so dw = 20
// and dh = 10.
void ImportImageWidget::resizeWidgetShape(ImportImageResizeData data, bool keepAspectRatio)
{
    const int W = placedSize.width();
    const int H = placedSize.height();
    if (!referenceSaved) {
        referenceSize = placedSize;
        referenceSaved = true;
    }
    float d = 0;
    QSize target;
    if (data.orientation == 1) {
        d = data.offset[0] * data.axisX.x() + data.offset[1] * data.axisX.y();
        target = QSize(W + int(d), H);
    } else if (data.orientation == 2) {
        d = data.offset[0] * data.axisY.x() + data.offset[1] * data.axisY.y();
        target = QSize(W, H + int(d));
    } else {
        qWarning() << "[ImportImageWidget::resizeWidgetShape] Unknown orientation detected!";
        return;
    }
    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
    if (keepAspectRatio)
        mode = d > 0 ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QSize n = referenceSize.scaled(target, mode).boundedTo(maximumSize()).expandedTo(frameMinimum);
    // A free edge resize stores the size this step started from as the reference for later corner
    // drags.
    if (mode == Qt::IgnoreAspectRatio)
        referenceSize = QSize(W, H);
    // Corners move by the size accepted after clamping, which keeps the frame and placedSize
    // equal.
    moveCorners(data, n.width() - W, n.height() - H);
    setImageSize(n);
}

// With the bottom-right row, dw = 20 and dh = 10 move corner 1 by 20 along u, corner 3 by 10 along
// w, and corner 2 by both; corner 0 stays.
void ImportImageWidget::moveCorners(ImportImageResizeData data, int dw, int dh)
{
    const QPointF alongX = (dw * data.axisX).toPointF();
    const QPointF alongY = (dh * data.axisY).toPointF();
    frame[data.cornerAlongX] += alongX;
    frame[data.cornerAlongY] += alongY;
    frame[data.cornerAlongBoth] += alongX + alongY;
}

// Turns by the angle from the previous pointer offset to this one. delta (old angle minus new) is
// lifted into [0, 2 pi), and step is 360 minus it in degrees. Old 0, new 10 degrees: delta -10,
// lifted to 350, step 10. Old 10, new 0: step 350, a 10-degree turn back. rotationDegrees only
// accumulates and can pass 360.
void ImportImageWidget::rotateTo(QPoint position)
{
    const QPointF c = frame.boundingRect().center();
    const QPointF v = QPointF(position) - c;
    double delta = std::atan2(double(previousVector[1]), double(previousVector[0])) - std::atan2(v.y(), v.x());
    previousVector[0] = float(v.x());
    previousVector[1] = float(v.y());
    if (delta < 0)
        delta += 6.283185307179586;
    const double step = 360 - delta * 57.29577951308232;
    rotationDegrees += step;
    QTransform turn;
    turn.rotate(step);
    frame.translate(-c);
    frame = turn.map(frame);
    frame.translate(c);
}

// The pressed flags only check that the release is over the button that was pressed. Cancel
// deletes the picture, so image() is null afterwards. Every path returns false.
bool ImportImageWidget::releaseEvent(QMouseEvent *event)
{
    grabbing = false;
    previousGlobal = QPoint(-1, -1);
    currentGlobal = QPoint(-1, -1);
    dragZone = 0;
    const QPointF p(event->pos());
    if (cancelSquare.containsPoint(p, Qt::WindingFill) && cancelPressed) {
        qDebug() << "End of Import Image With pressCancelButton";
        delete picture;
        picture = nullptr;
        cancelPressed = false;
        validPressed = false;
        emit cancel();
        return false;
    }
    if (validSquare.containsPoint(p, Qt::WindingFill) && validPressed) {
        qDebug() << "Validation of Import Image With pressValidButton";
        cancelPressed = false;
        validPressed = false;
        emit valid();
        return false;
    }
    validPressed = false;
    cancelPressed = false;
    update();
    return false;
}

void ImportImageWidget::doubleClickEvent(QMouseEvent *event)
{
    // valid is emitted wherever the double click lands; the frame test only decides the log line.
    if (frame.containsPoint(QPointF(event->pos()), Qt::WindingFill))
        qInfo() << "[ImportImage] Validading image import by double clicking!";
    emit valid();
}

// The frame's corners, inset along its own axes by half the gap between pictureRect and the
// frame's sides. A 200 x 100 frame has a 194 x 94 pictureRect, so ix = iy = -3 and each corner
// moves 3 px inward on both axes, matching paintImage's margin.
QPolygonF ImportImageWidget::imageCorners() const
{
    const QPointF p0 = frame[0], p1 = frame[1], p2 = frame[2], p3 = frame[3];
    const QPointF a = unit(p0 - p1);
    const QPointF b = unit(p1 - p2);
    const double ix = (pictureRect.width() - lengthOf(p0 - p1)) / 2;
    const double iy = (pictureRect.height() - lengthOf(p1 - p2)) / 2;
    return QPolygonF() << p0 + ix * a + iy * b << p1 - ix * a + iy * b << p2 - ix * a - iy * b
                       << p3 + ix * a - iy * b;
}

// quadToQuad maps the pixmap's rectangle, centred on the origin, onto the frame, which carries
// position, size and rotation at once; when no such transform exists nothing is drawn. This
// painter is scoped so it ends before the button painters start.
void ImportImageWidget::paintEvent(QPaintEvent *)
{
    auto quadOf = [](const QRectF &rect) {
        return QPolygonF() << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
    };
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF source(-rendered.width() / 2.0, -rendered.height() / 2.0, rendered.width(), rendered.height());
        QTransform transform;
        if (QTransform::quadToQuad(quadOf(source), frame, transform)) {
            painter.setTransform(transform);
            painter.drawPixmap(source, rendered, QRectF(rendered.rect()));
        }
    }
    const QRectF button(-12.5, -12.5, 25, 25);
    const QPolygonF *squares[2] = {&cancelSquare, &validSquare};
    const QImage *pictures[2] = {&cancelPicture, &validPicture};
    const bool pressed[2] = {cancelPressed, validPressed};
    for (int i = 0; i < 2; ++i) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QTransform transform;
        if (!QTransform::quadToQuad(quadOf(button), *squares[i], transform))
            continue;
        painter.setTransform(transform);
        painter.drawImage(button, *pictures[i]);
        if (pressed[i]) {
            QPen none(Qt::transparent);
            none.setWidth(0);
            painter.setPen(none);
            painter.setBrush(QColor::fromRgbF(0.627451, 0.627451, 0.627451, 0.5));
            painter.drawEllipse(button);
        }
    }
}

// Fills the hit areas with the caller's painter and pen: strips red, handles green, buttons dark
// yellow.
void ImportImageWidget::drawZones(QPainter *painter)
{
    painter->setBrush(Qt::red);
    for (const QPolygonF *strip : {&leftStrip, &rightStrip, &topStrip, &bottomStrip})
        painter->drawPolygon(*strip);
    painter->setBrush(Qt::green);
    for (const QPolygonF *handle : {&topLeftHandle, &topRightHandle, &bottomLeftHandle, &bottomRightHandle,
                                    &leftHandle, &rightHandle, &topHandle, &bottomHandle})
        painter->drawPolygon(*handle);
    painter->setBrush(Qt::darkYellow);
    painter->drawPolygon(cancelSquare);
    painter->drawPolygon(validSquare);
}
