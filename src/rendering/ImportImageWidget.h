// The on-sheet frame with which the user places an imported picture: move (inside), resize
// (edges free, corners aspect-kept), rotate (outside), valid and cancel buttons. Created by the
// sheet renderer for each import; never shown as a window: the renderer feeds it the view's
// mouse events and draws its grab over the sheet. Coordinates are the drawing view's logical
// pixels, y down. The picture belongs to the renderer; only the cancel button deletes it here.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QVector2D>
#include <QWidget>

class QMouseEvent;
class QPainter;
class QVBoxLayout;

struct ImportImageResizeData
{
    QVector2D axisX;     // away from the fixed side, along the frame's own x axis
    QVector2D axisY;     // away from the fixed side, along the frame's own y axis
    float offset[2] = {0, 0}; // pointer minus the centre of the dragged handle
    int orientation = 0; // 1 measured along axisX, 2 along axisY
    int cornerAlongX = 0;
    int cornerAlongY = 0;
    int cornerAlongBoth = 0;
};

class ImportImageWidget : public QWidget
{
    Q_OBJECT
public:
    // Zone codes under a point.
    enum Zone {
        ButtonZone = 0,
        LeftEdge = 0x1,
        RightEdge = 0x2,
        TopEdge = 0x4,
        BottomEdge = 0x8,
        TopLeftCorner = 0x10,
        TopRightCorner = 0x20,
        BottomLeftCorner = 0x40,
        BottomRightCorner = 0x80,
        Outside = 0x100,
        Inside = 0x1000
    };

    ImportImageWidget(QImage *image, QSize fitSize, QSize viewSize, QWidget *parent = nullptr);
    ~ImportImageWidget() override;

    bool pressEvent(QMouseEvent *event);
    bool motionEvent(QMouseEvent *event);
    bool releaseEvent(QMouseEvent *event);
    void doubleClickEvent(QMouseEvent *event);
    QCursor cursorAt(QPoint position);

    QImage *image() const { return picture; }
    QRectF imageRect() const { return pictureRect; }
    QPolygonF imageCorners() const;
    QPolygonF frameCorners() const { return frame; }
    QSize frameSize() const { return placedSize; }
    // The smallest frame: the fitted picture's ratio, covering 111 x 100.
    QSize frameMinimumSize() const { return frameMinimum; }
    double rotation() const { return rotationDegrees; }
    bool isValidPressed() const { return validPressed; }
    QPolygonF validButton() const { return validSquare; }
    QPolygonF cancelButton() const { return cancelSquare; }

    void resizeWidgetShape(ImportImageResizeData data, bool keepAspectRatio);
    int zoneAt(QPoint position) const;
    void drawZones(QPainter *painter);

signals:
    void cancel();
    void valid();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setImageSize(QSize value);
    void resetFrame();
    void refresh();
    void paintImage();
    void updateZones();
    void moveCorners(ImportImageResizeData data, int dw, int dh);
    void rotateTo(QPoint position);
    void dragTo(QPoint position);
    QPolygonF handleOf(int zone) const;

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *frameWidget = nullptr;
    int dragZone = 0;
    QImage *picture = nullptr;
    QPixmap rendered;
    QRectF pictureRect;
    QPolygonF frame;
    QPolygonF topLeftHandle, topRightHandle, bottomLeftHandle, bottomRightHandle;
    QPolygonF leftHandle, rightHandle, topHandle, bottomHandle;
    QPolygonF cancelSquare, validSquare;
    QPolygonF leftStrip, rightStrip, topStrip, bottomStrip;
    bool referenceSaved = false;
    QSize referenceSize;
    QSize placedSize;
    // Kept apart from the widget's own minimum: the overlay is always the size of the view,
    // whatever the frame's limits.
    QSize frameMinimum{111, 100};
    QPoint previousGlobal{-1, -1};
    QPoint currentGlobal{-1, -1};
    bool grabbing = false;
    float previousVector[2] = {0, 0};
    double rotationDegrees = 0;
    bool validPressed = false;
    bool cancelPressed = false;
    QCursor rotateCursor;
    QImage validPicture;
    QImage cancelPicture;
};
