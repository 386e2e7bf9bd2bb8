// The on-screen renderer of the drawing view: places the sheet in the window, runs the queued
// draw requests layer by layer, composites the visible layers over the paper and draws the pen
// cursor last, every frame. Owned by the render manager; the drawing view (WindowGL) installs it
// as its window's event filter and calls initialize() once, then render() every frame.
//
// Coordinates: sheet coordinates run from -1 to 1 on both axes (pen samples, strokes); device
// units are the window's normalised device coordinates; window pixels are device-independent
// pixels, y down, as mouse events give them.
#pragma once

#include <QMatrix4x4>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTime>
#include <QVector2D>
#include <QVector3D>

#include "rendering/AbstractRenderer.h"

class Cursor;
class ImportImageWidget;
class QMouseEvent;
class QPushButton;
class QWheelEvent;
class QNativeGestureEvent;
class CircleCursor;
class Cursor3D;
class CursorDebug;
class ProjectionCircleCursor;
class RollerCursor;
class SimpleReticleCursor;
class SurroundedReticleCursor;

class SheetRenderer : public AbstractRenderer
{
    Q_OBJECT

public:
    // The state the show/hide button last learnt (it picks the button's picture).
    bool getToolbarsDisplayState() const { return toolbarsVisible; }
    explicit SheetRenderer(QObject *parent = nullptr);
    ~SheetRenderer() override;

    bool initialize() override;
    void render(QObject *surface) override;
    bool needsFrame(QObject *surface) override;

    QMatrix4x4 getProjectionMatrix() override;
    QMatrix4x4 getViewMatrix() override;
    QMatrix4x4 getModelMatrix() override;
    void useProjectionMatrix(bool use) override;
    void useViewMatrix(bool use) override;
    void useModelMatrix(bool use) override;

    // View operations. Distances are the camera's z (negative); pan in sheet-plane units.
    void panView(qreal dx, qreal dy);
    void zoom(qreal delta);
    double getZoomStep() const { return zoomStep; }
    void resetView();
    void updateViewInertia();
    void setOrientation(int value);
    // Camera distance and pan that show the whole sheet, centred, in the last viewport
    // (the default view when there is none yet).
    void fitSheetInView();

    // Pen and cursor state, stored until the next frame. Pen x, y in sheet coordinates.
    void setPenPosition(QVector3D position) { penPosition = position; }
    void setPenAngles(QVector2D angles) { penAngles = angles; }
    // Relative to the sheet extent (the brush width in sheet units).
    void setCursorSize(QSizeF size) { cursorSize = size; }
    void setCursorVisible(bool visible) { cursorVisible = visible; }
    void setPenIn(bool in) { penIn = in; }
    bool isPenIn() const { return penIn; }
    Cursor *getCursor() const { return m_cursorPtr; }
    int getCursorKind() const { return cursorKind; }
    void select3DCursor();
    void selectCircleCursor();
    void selectProjectionCircleCursor();
    void selectRollerCursor();
    void selectSimpleReticleCursor();
    void selectSurroundedReticleCursor();
    void setFocusPlane(int plane) { focusPlane = plane; }
    void setShow3DCartesianSystem(bool show) { show3DCartesianSystem = show; }
    // The cursor that a kind selects (1 3D pen ... 6 surrounded reticle); null before
    // initialize() or for another kind.
    Cursor *cursorOfKind(int kind) const;
    // The debug cursor, which no kind selects.
    CursorDebug *getDebugCursor() const { return cursorDebug; }
    void setNavigationMode(bool on) { navigationMode = on; }
    void setShowOverlays(bool show) { showOverlays = show; }
    void setCameraMode(int value) { cameraMode = value; }
    int getMode() const { return mode; }

    // Image import: the renderer owns the picture from this call on and shows the placing
    // overlay (mode 1) until the import is validated or cancelled. A null picture is refused.
    void importImage(QImage *image);
    ImportImageWidget *getImportImageWidget() const { return importWidget; }
    // Side of the square picture a validated import is scaled to: the power of two not below
    // the placed picture's larger side, capped at limit (the layer texture side).
    static int validatedImportSide(QRectF placed, int limit);

    // Queues an empty draw for the layer so that the next frame runs its update.
    void touchLayer(qint32 layerIndex);

    // Plain accessors.
    void setSheetPixelSize(int width, int height);
    QSize getSheetPixelSize() const { return QSize(sheetPixelWidth, sheetPixelHeight); }
    void setStartInLandscape(bool value) { startInLandscape = value; }
    void setDragging(bool value) { dragging = value; }
    bool isDragging() const { return dragging; }
    QPoint getLastDragPosition() const { return lastDragPosition; }
    void setLastDragPosition(QPoint value) { lastDragPosition = value; }
    QVector2D getPanBounds() const { return QVector2D(float(panBoundX), float(panBoundY)); }
    double getCameraDistance() const { return cameraDistance; }
    QPointF getPanPosition() const { return QPointF(panX, panY); }
    void setPanPosition(QPointF value);
    QPointF getViewVelocity() const { return QPointF(velocityX, velocityY); }
    void setViewVelocity(QPointF value);
    void setLastMoveTime(QTime value) { lastMoveTime = value; }
    double getSheetExtentWidth() const { return sheetWidth; }
    double getSheetExtentHeight() const { return sheetHeight; }

    // Sheet placement for the current viewport and orientation (no GL work): the
    // pixel-to-device and placement matrices, the sheet extent and the sheet quad, then the
    // projected sheet quad. The frame runs it; tests may run it alone.
    void placeSheet();
    void premutiplyRenderFBOVertices();
    QMatrix4x4 getPixelToDeviceMatrix() const { return pixelToDevice; }
    QMatrix4x4 getPlacementMatrix() const { return placement; }
    // Vertex 0 (+,+) and vertex 5 (-,-) of the sheet quad as last placed, device units.
    QPointF sheetQuadCorner(int vertex) const;
    QPointF projectedSheetQuadCorner(int vertex) const;

    // Window pixels -> sheet coordinates through the last projected sheet quad.
    QVector2D getGLPosFromMouseToRenderFBO(QPointF position);
    QVector2D getGLPosFromMouseToRenderFBO(QPoint position);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // -1 Qt's default framebuffer, 0 the context's default framebuffer object, else that id.
    void bindFramebuffer(int id);

    // Camera constants.
    static constexpr double FieldOfView = 55.0;
    static constexpr double DefaultCameraDistance = -1.9209821114842918;
    static constexpr double MinimumCameraDistance = -3.8419642229685835;
    static constexpr double MaximumCameraDistance = -0.19209821114842918;

public slots:
    void toStandardMode();
    void validImportImage();
    void cancelImportImage();
    void to3DMode();
    void orientationChanged();
    void toolbarsDisplayChanged(bool areVisible);

signals:
    // The placed picture, n x n pixels (the receiver owns it), and the placement polygon: six
    // points in sheet coordinates, triangles (c1, c0, c2) and (c2, c0, c3).
    void importImageValidated(QImage *image, QPolygonF glPositions);
    void onOrientationChanged();
    void onToolbarsDisplayAsked();
    void onScreenshotAsked();
    void rebuildAllLayerList(bool refreshPreview);
    void rebuildAllLayerList();
    void sendMouseEvent(QVector2D pos, bool contact);
    void sendMouseWheel(int step);

private:
    void prepareFrame();
    void beginScreenPass();
    void beginLayerPass();
    void updateLayers();
    void updateLayerCache(int selected);
    void compositeLayers(int selected);
    void readBackForRecord();
    void drawOverlays();
    void drawImportOverlay();
    void drawOverlayQuad(DrawingLib::Vertex *quad, GLuint name);
    void finishImportImage();
    void dropImportWidget();
    void routeToImportWidget(QObject *surface, QMouseEvent *event);
    void drawWidgetOverlay(QPushButton *button, int bottomMargin, int rightMargin, LumetraTexture texture,
                           const QString &style, bool alternate, LumetraTexture alternateTexture,
                           const QString &alternateStyle);
    void drawMovie();
    void finishDrawing();
    void updateCursorGeometry(QObject *surface);
    void drawCursor();
    void useCursor(int kind); // kind as in cursorKind
    // The 3D axes at the origin, drawn over the layers while setShow3DCartesianSystem is on.
    void drawCartesianSystem();
    void uploadMatrix(int location, bool use, const QMatrix4x4 &matrix);
    float planeDepth(int slot) const;
    QVector<double> frameKey(QObject *surface) const;

    // Event routing.
    bool offerToButtons(QObject *surface, QMouseEvent *event);
    bool offerToButton(QObject *surface, QPushButton *button, QMouseEvent *event);
    void dragPan(QObject *surface, QPoint to);
    void wheelPanOrZoom(QObject *surface, QWheelEvent *event);
    void gestureZoom(QNativeGestureEvent *event);
    void clampPan();

    int mode = 0; // 0 standard drawing, 1 image import, 2 3D view
    int sheetPixelWidth = 592;
    int sheetPixelHeight = 840;
    bool startInLandscape = true;
    double aspect = 1.0;
    double nearPlane = 0.01;
    double farPlane = 100.0;
    double cameraDistance = DefaultCameraDistance;
    double cameraDistanceMin = MinimumCameraDistance;
    double cameraDistanceMax = MaximumCameraDistance;
    double zoomStep = 0.1824933005910077;
    double defaultPanX = 0;
    double defaultPanY = 0;
    double panX = 0;
    double panY = 0;
    double panBoundX = 1.0;
    double panBoundY = 1.0;
    double velocityX = 0;
    double velocityY = 0;
    QPoint lastDragPosition;
    bool dragging = false;
    QTime lastMoveTime;
    float velocityThreshold = 1.1920929e-07f;
    int cameraMode = 2;
    QVector3D penPosition;
    QVector2D penAngles;
    QSizeF cursorSize{double(0.02f), double(0.02f)};
    bool cursorVisible = false;
    bool penIn = false;
    bool mouseInside = false;
    bool systemCursorBlank = false;
    int focusPlane = 0;
    bool show3DCartesianSystem = false;
    bool navigationMode = false;

    // The seven cursors, made by initialize(); m_cursorPtr is the one the kind selects.
    Cursor *m_cursorPtr = nullptr;
    CursorDebug *cursorDebug = nullptr;
    CircleCursor *circleCursor = nullptr;
    ProjectionCircleCursor *projectionCircleCursor = nullptr;
    RollerCursor *rollerCursor = nullptr;
    SimpleReticleCursor *simpleReticleCursor = nullptr;
    SurroundedReticleCursor *surroundedReticleCursor = nullptr;
    Cursor3D *cursor3D = nullptr;
    int cursorKind = 0; // 1 3D pen, 2 circle, 3 projection circle, 4 roller, 5 simple reticle, 6 surrounded reticle
    bool initialized = false;
    bool nullCursorReported = false;

    ImportImageWidget *importWidget = nullptr; // mode 1 only
    QImage *importedPicture = nullptr;         // owned while the overlay shows it

    QPushButton *rotateButton = nullptr;
    QPushButton *toolbarsButton = nullptr;
    bool rotateButtonHovered = false;
    bool toolbarsVisible = false;
    bool showOverlays = true;
    QString rotateStyle;
    QString rotateHoveredStyle;
    QString hideToolbarsStyle;
    QString showToolbarsStyle;

    DrawingLib::Vertex *sheetQuad = nullptr;          // device units, lives within one frame
    DrawingLib::Vertex *projectedSheetQuad = nullptr; // kept until the next frame (mouse mapping)
    DrawingLib::Vertex *cacheQuad = nullptr;
    QMatrix4x4 pixelToDevice;
    QMatrix4x4 placement;
    // frameKey() of the last frame drawn; empty before the first one.
    QVector<double> lastFrameKey;
};
