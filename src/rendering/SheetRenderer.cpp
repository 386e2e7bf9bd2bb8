/*
 * Draws the document sheet on screen and handles its view and input. Each frame places the sheet
 * quad in the viewport and runs the queued layer requests into the layers' framebuffers. It then
 * composites the layers, through cached textures of the layers below and above the selected one
 * when caching is on outside mode 2, with a live preview over the selected layer. Overlay buttons,
 * a movie, axes and the pen cursor are added last. The camera's pan and distance follow drags,
 * wheels, gestures and a decaying inertia, or in mode 2 the pen's position and angles; mode 1
 * places an imported picture through an overlay widget. An event filter on the surface routes
 * input by mode, and needsFrame compares a key of every drawn input with the last frame's key so
 * that unchanged frames can be skipped.
 */
#include "rendering/SheetRenderer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPushButton>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/UserInfo.h"
#include "cursors/CircleCursor.h"
#include "cursors/Cursor3D.h"
#include "cursors/CursorDebug.h"
#include "cursors/ProjectionCircleCursor.h"
#include "cursors/RollerCursor.h"
#include "cursors/SimpleReticleCursor.h"
#include "core/GeometryHelpers.h"
#include "rendering/ImportImageWidget.h"
#include "cursors/SurroundedReticleCursor.h"
#include "rendering/AbstractRenderRequest.h"
#include "rendering/QuadBuilder.h"
#include "gl/LumetraTextureLoader.h"

#ifndef GL_ALPHA_TEST
// Enum values for headers that leave out these desktop names. They are used only on desktop
// contexts.
#define GL_ALPHA_TEST 0x0BC0
#endif
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_FRONT
#define GL_FRONT 0x0404
#endif

using DrawingLib::Vertex;

// The overlay buttons' pictures live in this static library.
static void initSheetRendererOverlays()
{
    // Resource registration runs once per process; later renderers skip it.
    static bool done = false;
    if (!done) {
        done = true;
        Q_INIT_RESOURCE(SheetRendererOverlays);
        Q_INIT_RESOURCE(ImportImageArt);
    }
}

namespace {

// Overlay button pictures: identifiers of the texture table kept for them.
constexpr LumetraTexture RotateTexture = LumetraTexture(36);
constexpr LumetraTexture RotateHoveredTexture = LumetraTexture(37);
constexpr LumetraTexture HideToolbarsTexture = LumetraTexture(38);
constexpr LumetraTexture ShowToolbarsTexture = LumetraTexture(39);
constexpr LumetraTexture MovieTexture = LumetraTexture(43);
constexpr LumetraTexture ImportOverlayTexture = LumetraTexture(40);
// Side of the validated picture when the layer texture size is not known yet.
constexpr int FallbackImportSide = 4096;

// Fixed-function calls of legacy desktop contexts, absent from the ES 2 function set.
bool isLegacyDesktop(QOpenGLContext *context)
{
    // A desktop context counts as legacy when it is older than 3.0 or not a core profile. Only
    // such contexts get glEnable(GL_TEXTURE_2D) and the alpha test in prepareFrame.
    return context && !context->isOpenGLES()
        && (context->format().profile() != QSurfaceFormat::CoreProfile || context->format().majorVersion() < 3);
}

void setSurfaceCursor(QObject *surface, const QCursor &shape)
{
    // Objects that are neither a window nor a widget are left alone.
    if (auto *window = qobject_cast<QWindow *>(surface))
        window->setCursor(shape);
    else if (auto *widget = qobject_cast<QWidget *>(surface))
        widget->setCursor(shape);
}

QSize surfaceSize(QObject *surface)
{
    if (auto *window = qobject_cast<QWindow *>(surface))
        return window->size();
    if (auto *widget = qobject_cast<QWidget *>(surface))
        return widget->geometry().size();
    // Any other object gives an invalid size. Callers check for a width or height of 0 or below
    // and then do nothing.
    return QSize();
}

} // namespace

// lastMoveTime starts at construction, so the first frame of a drag already has a time to measure
// from.
SheetRenderer::SheetRenderer(QObject *parent) : AbstractRenderer(parent), lastMoveTime(QTime::currentTime())
{
    initSheetRendererOverlays();
    rotateStyle = QStringLiteral(
        "QPushButton {background-color : transparent;background-image : url(:/Assets/Images/General/ico_rotate);}");
    // The hovered style equals the plain one, so hovering the rotate button changes only its
    // texture, not its stylesheet.
    rotateHoveredStyle = rotateStyle;
    hideToolbarsStyle = QStringLiteral(
        "QPushButton {background-color : transparent;background-image : url(:/Assets/Images/General/hide_toolbars);}");
    showToolbarsStyle = QStringLiteral(
        "QPushButton {background-color : transparent;background-image : url(:/Assets/Images/General/show_toolbars);}");

    // The buttons get no parent and are deleted by the destructor. The renderer draws them as
    // textured quads and relays mouse events to them.
    auto makeButton = [](const QString &style) {
        auto *button = new QPushButton();
        button->resize(20, 20);
        button->setFlat(true);
        button->setText(QString());
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(style);
        return button;
    };
    rotateButton = makeButton(rotateStyle);
    toolbarsButton = makeButton(hideToolbarsStyle);
    connect(rotateButton, &QPushButton::clicked, this, &SheetRenderer::orientationChanged);
    connect(toolbarsButton, &QPushButton::clicked, this, &SheetRenderer::onToolbarsDisplayAsked);
}

SheetRenderer::~SheetRenderer()
{
    // Cleared first because it points at one of the cursors deleted below.
    m_cursorPtr = nullptr;
    delete cursorDebug;
    delete circleCursor;
    delete projectionCircleCursor;
    delete rollerCursor;
    delete simpleReticleCursor;
    delete importWidget;
    delete importedPicture;
    delete surroundedReticleCursor;
    delete cursor3D;
    delete rotateButton;
    delete toolbarsButton;
    // The three vertex arrays are new[] allocations, so they are freed with delete[].
    delete[] sheetQuad;
    delete[] projectedSheetQuad;
    delete[] cacheQuad;
}

// ---- matrices ----

QMatrix4x4 SheetRenderer::getProjectionMatrix()
{
    QMatrix4x4 matrix;
    // A perspective projection with the field of view, aspect ratio and clip planes held by the
    // renderer.
    matrix.perspective(float(FieldOfView), float(aspect), float(nearPlane), float(farPlane));
    return matrix;
}

QMatrix4x4 SheetRenderer::getViewMatrix()
{
    QMatrix4x4 matrix;
    const bool landscape = orientation == Qt::Horizontal;
    // In mode 2 with the pen present, the camera follows the pen. The pen height is scaled down
    // and capped at -0.05, so a height of 0 puts the eye at -0.05 and a height of -1050 puts it at
    // -0.1.
    if (mode == 2 && penPresent) {
        const float z = std::min(penPosition.z() / 10500.0f, -0.05f);
        // In landscape the pen's axes are turned a quarter: its y becomes the camera's negated x
        // and its x the camera's y, to match the -90 degree turn applied at the end.
        const QVector3D t = landscape ? QVector3D(-penPosition.y(), penPosition.x(), z)
                                      : QVector3D(-penPosition.x(), -penPosition.y(), z);
        QMatrix4x4 translation;
        translation.translate(t);
        QVector3D eye;
        QVector3D centre;
        // Camera mode 0 looks straight down at the point under the eye, and mode 1 aims at the
        // sheet centre. Any other mode looks along the pen's tilt, toward a point one unit along
        // the rotated z axis.
        if (cameraMode == 0) {
            eye = translation * QVector3D(0, 0, 0);
            centre = QVector3D(eye.x(), eye.y(), 0);
        } else if (cameraMode == 1) {
            eye = translation * QVector3D(0, 0, 0);
            centre = QVector3D(0, 0, 0);
        } else {
            QMatrix4x4 r = translation;
            if (landscape)
                r.rotate(90, 0, 0, 1);
            r.rotate(penAngles.y(), 0, 0, 1);
            r.rotate(landscape ? penAngles.x() : -penAngles.x(), 0, 1, 0);
            eye = r * QVector3D(0, 0, 0);
            centre = r * QVector3D(0, 0, 1);
        }
        matrix.lookAt(eye, centre, QVector3D(0, 1, 0));
    } else {
        // Outside the pen view the camera sits cameraDistance above the pan point and looks
        // straight at it.
        matrix.lookAt(QVector3D(float(panX), float(panY), float(cameraDistance)),
                      QVector3D(float(panX), float(panY), 0), QVector3D(0, 1, 0));
    }
    // The landscape quarter turn applies to every view, the pen view included.
    if (landscape)
        matrix.rotate(-90, 0, 0, 1);
    return matrix;
}

QMatrix4x4 SheetRenderer::getModelMatrix()
{
    QMatrix4x4 matrix;
    // Together, the mirrored ortho (left 1, right -1) and the half turn about x flip both x and y
    // and leave z as it was: (0.5, 0.5, 0.2) ends at (-0.5, -0.5, 0.2).
    matrix.ortho(1, -1, -1, 1, -1, 1);
    matrix.rotate(180, 1, 0, 0);
    return matrix;
}

void SheetRenderer::uploadMatrix(int location, bool use, const QMatrix4x4 &matrix)
{
    // The flag is not needed here: callers hand over the identity when a matrix is switched off.
    // The upload is skipped without a program or when the uniform location is -1.
    Q_UNUSED(use)
    if (program && location >= 0)
        program->setUniformValue(location, matrix);
}

void SheetRenderer::useProjectionMatrix(bool use)
{
    // Reset first, so switching a matrix off uploads the identity rather than the last matrix.
    projectionMatrix.setToIdentity();
    useProjection = use;
    if (use)
        projectionMatrix = getProjectionMatrix();
    uploadMatrix(projectionLocation, use, projectionMatrix);
}

void SheetRenderer::useViewMatrix(bool use)
{
    viewMatrix.setToIdentity();
    useView = use;
    if (use)
        viewMatrix = getViewMatrix();
    uploadMatrix(viewLocation, use, viewMatrix);
}

void SheetRenderer::useModelMatrix(bool use)
{
    modelMatrix.setToIdentity();
    useModel = use;
    if (use)
        modelMatrix = getModelMatrix();
    uploadMatrix(modelLocation, use, modelMatrix);
}

// ---- view ----

void SheetRenderer::clampPan()
{
    // Keeps the pan inside a box of plus or minus the pan bounds on each axis.
    panX = qBound(-panBoundX, panX, panBoundX);
    panY = qBound(-panBoundY, panY, panBoundY);
}

void SheetRenderer::panView(qreal dx, qreal dy)
{
    panX += dx;
    panY += dy;
    clampPan();
}

void SheetRenderer::zoom(qreal delta)
{
    // The delta is added to the camera distance, so positive deltas move the camera away from the
    // sheet and shrink it on screen.
    cameraDistance = qBound(cameraDistanceMin, cameraDistance + delta, cameraDistanceMax);
}

void SheetRenderer::resetView()
{
    cameraDistance = DefaultCameraDistance;
    panX = defaultPanX;
    panY = defaultPanY;
}

void SheetRenderer::updateViewInertia()
{
    // Each frame the pan glides by the velocity, which then shrinks by a factor of 1.1. A velocity
    // of 1.0 is about 0.91 after one frame and 0.62 after five.
    panX -= velocityX;
    panY -= velocityY;
    velocityX /= 1.1;
    velocityY /= 1.1;
    // Past a bound, the velocity reverses at 30 percent of its size before the pan is clamped, so
    // the next frames pull the view back off the edge.
    if (panX < -panBoundX || panX > panBoundX)
        velocityX *= -0.3;
    if (panY < -panBoundY || panY > panBoundY)
        velocityY *= -0.3;
    clampPan();
}

void SheetRenderer::setOrientation(int value)
{
    orientation = value;
    // Unlike orientationChanged, this neither swaps the sheet's pixel size nor refits the view.
    emit onOrientationChanged();
}

void SheetRenderer::setSheetPixelSize(int width, int height)
{
    sheetPixelWidth = width;
    sheetPixelHeight = height;
}

void SheetRenderer::setPanPosition(QPointF value)
{
    panX = value.x();
    panY = value.y();
}

void SheetRenderer::setViewVelocity(QPointF value)
{
    velocityX = value.x();
    velocityY = value.y();
}

void SheetRenderer::toStandardMode()
{
    mode = 0;
    // Leaving mode 1 this way also removes the import overlay and its picture.
    dropImportWidget();
}

void SheetRenderer::dropImportWidget()
{
    if (importWidget) {
        // This can run from the overlay's own cancel signal, so the widget is deleted later rather
        // than inside its emission.
        importWidget->deleteLater();
        importWidget = nullptr;
    }
    // The overlay's cancel button may have deleted the picture already; it then forgets it.
    delete importedPicture;
    importedPicture = nullptr;
}

void SheetRenderer::importImage(QImage *image)
{
    // The renderer takes the image: a null image is deleted here and not kept.
    if (!image || image->isNull()) {
        qWarning() << "[ImportImage] Refused a null image";
        delete image;
        return;
    }
    qInfo() << "[ImportImage] Importing new image: " << image->size();
    // A new import replaces any overlay and picture still pending.
    if (importWidget) {
        delete importWidget;
        importWidget = nullptr;
    }
    delete importedPicture;
    importedPicture = image;
    // importedPicture keeps the full-size original, which finishImportImage scales to a square
    // when the overlay is validated.
    importWidget = new ImportImageWidget(image, QSize(256, 256), QSize(viewportWidth, viewportHeight), nullptr);
    connect(importWidget, &ImportImageWidget::valid, this, &SheetRenderer::finishImportImage);
    connect(importWidget, &ImportImageWidget::cancel, this, [this] {
        // The overlay has deleted its picture already.
        importedPicture = nullptr;
        toStandardMode();
    });
    // Mode 1 routes mouse events to the overlay and draws it each frame.
    mode = 1;
}

void SheetRenderer::validImportImage()
{
    if (!importWidget)
        return;
    qInfo() << "[ImportImage] Validated with ENTER key";
    finishImportImage();
}

void SheetRenderer::cancelImportImage()
{
    if (!importWidget)
        return;
    qInfo() << "[ImportImage] Canceled with ESC. key";
    mode = 0;
    dropImportWidget();
}

int SheetRenderer::validatedImportSide(QRectF placed, int limit)
{
    // The larger side of the placed rectangle, at least 1, is rounded by nextPowerOfTwo and then
    // capped by the limit, itself at least 1. With a limit of 256, any placement gives at most
    // 256.
    const int larger = std::max(1, std::max(qRound(placed.width()), qRound(placed.height())));
    // The picture ends up in a layer texture: a side beyond it (or beyond what OpenGL takes)
    // would only cost memory and fail the upload.
    return std::min(int(nextPowerOfTwo(quint32(larger))), std::max(1, limit));
}

void SheetRenderer::finishImportImage()
{
    if (!importWidget)
        return;
    // Each overlay corner goes from window pixels to the sheet's -1 to 1 coordinates through the
    // last projected sheet quad.
    const QPolygonF corners = importWidget->imageCorners();
    QVector<QPointF> c;
    for (const QPointF &corner : corners) {
        const QVector2D mapped = getGLPosFromMouseToRenderFBO(corner);
        c << QPointF(double(mapped.x()), double(mapped.y()));
    }
    // Two triangles built from the four corners, in the order 1, 0, 2 and 2, 0, 3, sharing the
    // diagonal from corner 0 to corner 2.
    const QPolygonF placement = QPolygonF() << c[1] << c[0] << c[2] << c[2] << c[0] << c[3];
    // The limit is the layer texture width once it is known, and the fallback side before that.
    const int limit = layerTextureSize.width() > 0 ? layerTextureSize.width() : FallbackImportSide;
    const int side = validatedImportSide(importWidget->imageRect(), limit);
    QImage *validated = nullptr;
    // The picture is scaled to a square, ignoring its aspect, while the placement polygon carries
    // its shape on the sheet. The copy is made here because dropImportWidget below deletes the
    // original.
    if (importedPicture)
        validated = new QImage(importedPicture->scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    mode = 0;
    // The overlay goes before the signal, so its receivers find the renderer back in mode 0 with
    // no import pending.
    dropImportWidget();
    if (validated)
        emit importImageValidated(validated, placement);
}

void SheetRenderer::to3DMode()
{
    mode = 2;
}

void SheetRenderer::orientationChanged()
{
    // Turning the sheet swaps its pixel width and height and toggles between portrait and
    // landscape.
    std::swap(sheetPixelWidth, sheetPixelHeight);
    orientation = orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
    // Keeping the zoom and pan cut a turned sheet at the window's edges, or left it off
    // centre: the turned sheet is shown whole and centred.
    fitSheetInView();
    emit onOrientationChanged();
}

void SheetRenderer::fitSheetInView()
{
    velocityX = 0;
    velocityY = 0;
    // With no viewport size, the view falls back to the default distance and pan.
    if (viewportWidth <= 0 || viewportHeight <= 0) {
        resetView();
        return;
    }
    // The sheet's size on screen is its pixel size at the default distance, and shrinks in
    // proportion as the camera moves away.
    const double scale = std::max({1.0, double(sheetPixelWidth) / viewportWidth,
                                   double(sheetPixelHeight) / viewportHeight});
    // Example: a 2000 by 1000 pixel sheet in a 1000 by 800 window gives a scale of max(1, 2, 1.25)
    // = 2, so the camera moves to twice the default distance, within its bounds. A sheet smaller
    // than the window keeps the default distance.
    cameraDistance = qBound(cameraDistanceMin, DefaultCameraDistance * scale, cameraDistanceMax);

    // The sheet's centre in device units moves linearly with the pan: measured at three pans,
    // the pan that brings it to the window's centre follows.
    auto centreFor = [this](double x, double y) {
        panX = x;
        panY = y;
        placeSheet();
        premutiplyRenderFBOVertices();
        const QPointF a = projectedSheetQuadCorner(0);
        const QPointF b = projectedSheetQuadCorner(5);
        return (a + b) / 2;
    };
    // Each probe places the sheet at a trial pan and takes the midpoint of projected corners 0 and
    // 5, the quad's opposite corners, as its centre. The rates of change per unit of pan come from
    // probes 0.1 apart.
    const double step = 0.1;
    const QPointF c0 = centreFor(0, 0);
    const QPointF dx = (centreFor(step, 0) - c0) / step;
    const QPointF dy = (centreFor(0, step) - c0) / step;
    // Cramer's rule solves c0 + panX * dx + panY * dy = 0, the pan that puts the sheet centre at
    // device (0, 0). When the system is singular, the pan stays at 0.
    const double det = dx.x() * dy.y() - dy.x() * dx.y();
    panX = 0;
    panY = 0;
    if (std::abs(det) > 1e-12) {
        panX = (-c0.x() * dy.y() + dy.x() * c0.y()) / det;
        panY = (-dx.x() * c0.y() + c0.x() * dx.y()) / det;
    }
    // The solved pan can still be cut back by the pan bounds.
    clampPan();
    centreFor(panX, panY); // the mouse maps through the quad of the view now shown
    // The placed quad is freed because prepareFrame places the sheet again each frame. The
    // projected copy stays for the mouse mapping.
    delete[] sheetQuad;
    sheetQuad = nullptr;
}

void SheetRenderer::toolbarsDisplayChanged(bool areVisible)
{
    // Picks which of the toolbar button's two pictures is drawn.
    toolbarsVisible = areVisible;
}

// ---- cursors ----

Cursor *SheetRenderer::cursorOfKind(int kind) const
{
    // The numbers match SheetControls::CursorKind. The result is null for any other number and
    // before initialize creates the cursors.
    switch (kind) {
    case 1: return cursor3D;
    case 2: return circleCursor;
    case 3: return projectionCircleCursor;
    case 4: return rollerCursor;
    case 5: return simpleReticleCursor;
    case 6: return surroundedReticleCursor;
    default: return nullptr;
    }
}

// Before initialize() no cursor exists; the kind is kept so that initialize() selects it.
void SheetRenderer::useCursor(int kind)
{
    m_cursorPtr = cursorOfKind(kind);
    cursorKind = kind;
    // The pen reselects its cursor with every sample: only a cursor actually there re-arms the
    // missing-cursor warning, or it would be said again every frame until one exists.
    if (m_cursorPtr)
        nullCursorReported = false;
}

void SheetRenderer::select3DCursor()
{
    useCursor(1);
}

void SheetRenderer::selectCircleCursor()
{
    useCursor(2);
}

void SheetRenderer::selectProjectionCircleCursor()
{
    useCursor(3);
}

void SheetRenderer::selectRollerCursor()
{
    useCursor(4);
}

void SheetRenderer::selectSimpleReticleCursor()
{
    useCursor(5);
}

void SheetRenderer::selectSurroundedReticleCursor()
{
    useCursor(6);
}

void SheetRenderer::touchLayer(qint32 layerIndex)
{
    // Queues a request with no vertices for the layer, blending colour by source alpha and alpha
    // additively over the remainder.
    addVertices(false, false, nullptr, 0, layerIndex, LumetraTexture(2), 2, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// ---- placement and mouse mapping ----

void SheetRenderer::placeSheet()
{
    // The old quad is freed first, so a viewport of size 0 leaves no quad and callers skip their
    // drawing.
    delete[] sheetQuad;
    sheetQuad = nullptr;
    const double w = viewportWidth;
    const double h = viewportHeight;
    // No size handed over yet (a window never shown): nothing to place, nothing to draw on.
    if (w <= 0 || h <= 0)
        return;
    const bool landscape = orientation == Qt::Horizontal;
    const double sw = sheetPixelWidth;
    const double sh = sheetPixelHeight;

    // Maps window pixels to -1 to 1 device units: the point is scaled by 2 over the size, shifted
    // by -1, then turned a quarter in landscape. In an 800 pixel wide window, pixel 400 maps to 0.
    pixelToDevice.setToIdentity();
    if (landscape)
        pixelToDevice.rotate(-90, 0, 0, 1);
    pixelToDevice.translate(-1, -1);
    pixelToDevice.scale(float(2.0 / w), float(2.0 / h));

    double tx;
    double ty;
    // A sheet that fits is centred. A larger one starts at the window's origin in portrait, and in
    // landscape is shifted so that its far edge meets the window's far edge. With an 800 pixel
    // window, a 600 pixel sheet is offset by 100; a 1000 pixel sheet by 0 in portrait and by -200
    // in landscape.
    if (landscape) {
        tx = w > sw ? (w - sw) / 2 : w - sw;
        ty = h > sh ? (h - sh) / 2 : h - sh;
    } else {
        tx = w > sw ? (w - sw) / 2 : 0;
        ty = h > sh ? (h - sh) / 2 : 0;
    }
    placement = pixelToDevice;
    placement.translate(float(tx), float(ty));

    // The sheet's size in device units: 600 pixels of an 800 pixel window are 1.5 units.
    const QRectF r = placement.mapRect(QRectF(0, 0, sw, sh));
    sheetWidth = r.width();
    sheetHeight = r.height();
    // A quad centred on the placed rectangle, with half its width and height as extents.
    sheetQuad = makeMirroredQuad(float(r.x() + r.width() / 2), float(r.y() + r.height() / 2), 0, Qt::transparent,
                                 r.width() / 2, r.height() / 2, true, true);
}

void SheetRenderer::premutiplyRenderFBOVertices()
{
    if (!sheetQuad) {
        qWarning() << "[SheetRenderer::premutiplyRenderFBOVertices] Render FBO vertices are not ready yet";
        return;
    }
    // Six vertices every frame: the buffer is made once and refilled in place.
    if (!projectedSheetQuad)
        projectedSheetQuad = new Vertex[6];
    // The projected copy holds the corners after projectVertices. The mouse mapping and
    // fitSheetInView read this copy, not the placed quad.
    std::memcpy(projectedSheetQuad, sheetQuad, sizeof(Vertex) * 6);
    projectVertices(projectedSheetQuad, 6);
}

QPointF SheetRenderer::sheetQuadCorner(int vertex) const
{
    // An index outside the six vertices, or no quad yet, gives a null point.
    if (!sheetQuad || vertex < 0 || vertex > 5)
        return QPointF();
    return QPointF(sheetQuad[vertex].x, sheetQuad[vertex].y);
}

QPointF SheetRenderer::projectedSheetQuadCorner(int vertex) const
{
    if (!projectedSheetQuad || vertex < 0 || vertex > 5)
        return QPointF();
    return QPointF(projectedSheetQuad[vertex].x, projectedSheetQuad[vertex].y);
}

QVector2D SheetRenderer::getGLPosFromMouseToRenderFBO(QPointF position)
{
    if (!projectedSheetQuad) {
        qWarning() << "[SheetRenderer::getGLPosFromMouseToRenderFBO] FBO vertices are not ready yet.";
        return QVector2D(0, 0);
    }
    // The pointer goes to device units and is then spread linearly between the projected corners 0
    // and 5, the sheet's opposite edges, onto -1 to 1.
    const QPointF q = pixelToDevice.map(position);
    const double x0 = projectedSheetQuad[0].x;
    const double y0 = projectedSheetQuad[0].y;
    const double x5 = projectedSheetQuad[5].x;
    const double y5 = projectedSheetQuad[5].y;
    // A sheet squeezed to nothing has no inside to map to.
    if (x0 == x5 || y0 == y5)
        return QVector2D(0, 0);
    // In landscape the pointer's x is measured against the corners' y values and its y against
    // their x values, undoing the quarter turn.
    if (orientation == Qt::Horizontal)
        return QVector2D(float(2 * (q.x() + y5) / (y5 - y0) - 1), float(2 * (q.y() + x5) / (x5 - x0) - 1));
    // In portrait a pointer over corner 5's x gives -1 and one over corner 0's x gives 1.
    return QVector2D(float(2 * (q.x() - x5) / (x0 - x5) - 1), float(2 * (q.y() + y5) / (y5 - y0) - 1));
}

QVector2D SheetRenderer::getGLPosFromMouseToRenderFBO(QPoint position)
{
    return getGLPosFromMouseToRenderFBO(QPointF(position));
}

// ---- initialisation ----

bool SheetRenderer::initialize()
{
    if (!AbstractRenderer::initialize()) {
        qCritical() << "[OpenGL] AbstractRenderer initialization failed";
        return false;
    }
    // The cursors are created on the first initialize only. Later calls reuse them and initialise
    // them again below.
    if (!cursor3D) {
        cursorDebug = new CursorDebug();
        circleCursor = new CircleCursor();
        projectionCircleCursor = new ProjectionCircleCursor();
        rollerCursor = new RollerCursor();
        simpleReticleCursor = new SimpleReticleCursor();
        surroundedReticleCursor = new SurroundedReticleCursor();
        cursor3D = new Cursor3D();
        for (Cursor *cursor : std::initializer_list<Cursor *>{circleCursor, projectionCircleCursor, rollerCursor,
                                                              simpleReticleCursor, surroundedReticleCursor, cursor3D})
            cursor->setSheetRatio(sheetRatio);
    }

    // The matrices are uploaded with the program bound: model on, view off, projection on.
    program->bind();
    useModelMatrix(true);
    useViewMatrix(false);
    useProjectionMatrix(true);
    program->release();

    // A flat cursor that fails to initialise skips its draws; the 3D pen is required.
    cursorDebug->initialize();
    circleCursor->initialize();
    projectionCircleCursor->initialize();
    rollerCursor->initialize();
    simpleReticleCursor->initialize();
    surroundedReticleCursor->initialize();
    if (!cursor3D->initialize()) {
        qCritical() << "[OpenGL] Cursor 3D initialization failed";
        return false;
    }

    // Landscape is set before initComplete so its receivers already see it. The pixel size is
    // swapped only afterwards, and the turn is then announced.
    if (startInLandscape)
        orientation = Qt::Horizontal;
    emit initComplete();
    if (startInLandscape) {
        std::swap(sheetPixelWidth, sheetPixelHeight);
        orientation = Qt::Horizontal;
        emit onOrientationChanged();
    }

    // The cursor kind picked through useCursor before the cursors existed is applied now.
    m_cursorPtr = cursorOfKind(cursorKind);
    if (!m_cursorPtr)
        qWarning().noquote() << QStringLiteral("[SheetRenderer::initialize() : currentCursor is unknown ! : %1]")
                                    .arg(cursorKind);
    initialized = true;
    return true;
}

// ---- the frame ----

void SheetRenderer::render(QObject *surface)
{
    // viewMoving is reset each frame and set again below while the view still glides.
    if (viewMoving)
        viewMoving = false;
    // Everything runs on the GUI thread: a frame mutex already taken means a frame asked for
    // from inside a locked section further up this stack (an event pump, a signal receiver).
    // Waiting would never end, so that frame is simply not drawn.
    if (!frameMutex.tryLock())
        return;
    // The guard unlocks the frame mutex on every return below.
    struct Unlock {
        QMutex &mutex;
        ~Unlock() { mutex.unlock(); }
    } unlockAtTheEnd{frameMutex};

    // Visibility decides only whether the overlay buttons are drawn.
    bool surfaceVisible = false;
    if (auto *widget = qobject_cast<QWidget *>(surface))
        surfaceVisible = widget->isVisible();
    else if (auto *window = qobject_cast<QWindow *>(surface))
        surfaceVisible = window->isExposed();

    if (QVector2D(float(velocityX), float(velocityY)).lengthSquared() > velocityThreshold)
        viewMoving = true;
    // While dragging, the velocity is divided by the milliseconds since the last move plus one
    // each frame. After a 19 ms pause, a velocity of 0.02 drops to 0.001, so letting go after
    // holding still leaves almost no glide.
    if (dragging) {
        const double elapsed = double(lastMoveTime.msecsTo(QTime::currentTime())) + 1.0;
        velocityX /= elapsed;
        velocityY /= elapsed;
    } else {
        updateViewInertia();
    }

    glEnable(GL_BLEND);
    if (!vertexArray.isCreated())
        vertexArray.create();
    vertexArray.bind();

    // Layers are deleted and added before a pending selection is tried, so the selection can name
    // a layer added in this frame.
    runDeleteLayerRequests();
    runAddLayerRequests();
    // A selection that does not take yet is tried again every frame until it does.
    if (selectionPending && selectRenderViewLayer(pendingSelectedIndex))
        selectionPending = false;

    QOpenGLFramebufferObject::bindDefault();
    prepareFrame();
    updateCursorGeometry(surface);
    // Lighting is on only for the paper in mode 2 with the light enabled; updateLayers switches it
    // off again.
    program->setUniformValue(useLightLocation, GLint(mode == 2 && lightEnabled ? 1 : 0));
    if (sheetQuad)
        drawPaper(sheetQuad, paper);
    updateLayers();

    // If several layers are flagged as selected, the last one wins.
    int selected = -1;
    for (int i = 0; i < layers.size(); ++i)
        if (layers[i] && layers[i]->isSelected())
            selected = i;
    // The caches hold the layers around the selected one, so a new selection invalidates them.
    if (cacheEnabled && mode != 2) {
        if (selected != cachedSelectedIndex)
            cacheValid = false;
        beginLayerPass();
        updateLayerCache(selected);
    }
    QOpenGLFramebufferObject::bindDefault();
    // compositeLayers draws nothing while no layer is selected, when selected stays -1.
    compositeLayers(selected);
    QOpenGLFramebufferObject::bindDefault();

    // The recording readback runs after the layers but before the overlays, movie, axes and
    // cursor, so recorded frames hold none of these.
    if (recordReadback) {
        readBackForRecord();
        recordReadback = false;
    }
    if (surfaceVisible && showOverlays) {
        QOpenGLFramebufferObject::bindDefault();
        drawOverlays();
    }
    drawMovie();
    if (show3DCartesianSystem)
        drawCartesianSystem();
    finishDrawing();

    QOpenGLFramebufferObject::bindDefault();
    glViewport(0, 0, int(viewportWidth * devicePixelRatio), int(viewportHeight * devicePixelRatio));
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Multisampling is switched on only for desktop contexts, and only around the cursor.
    const bool multisample = antialiasing && !isOpenGLES();
    if (multisample)
        glEnable(GL_MULTISAMPLE);
    drawCursor();
    if (multisample)
        glDisable(GL_MULTISAMPLE);

    runScreenshotRequests();

    if (reportFrameDone) {
        // A copy is iterated so changes made by frameDone receivers do not disturb the loop; the
        // clear then drops those changes too.
        const QSet<int> changed = changedLayers;
        for (int index : changed)
            if (index != -1 && index < layers.size())
                emit frameDone(index);
        changedLayers.clear();
        reportFrameDone = false;
    }
    vertexArray.release();
    // Stored so that needsFrame can tell whether the next frame would look the same.
    lastFrameKey = frameKey(surface);
}

// Everything the picture of a frame depends on apart from the queued work: the window, the
// view, the paper, the layers' state, the cursor and the overlay buttons.
QVector<double> SheetRenderer::frameKey(QObject *surface) const
{
    // Every input becomes a double; object addresses are stored as numbers so that another object
    // gives another key.
    QVector<double> key;
    key.reserve(48 + 6 * layers.size());
    bool exposed = false;
    int cursorShape = -1;
    if (auto *window = qobject_cast<QWindow *>(surface)) {
        exposed = window->isExposed();
        cursorShape = window->cursor().shape();
    } else if (auto *widget = qobject_cast<QWidget *>(surface)) {
        exposed = widget->isVisible();
        cursorShape = widget->cursor().shape();
    }
    // Window and view state, modes and flags, overlay state and the movie's state and frame
    // number.
    key << (exposed ? 1 : 0) << cursorShape << devicePixelRatio << viewportWidth << viewportHeight << mode
        << orientation << double(paper) << sheetPixelWidth << sheetPixelHeight << cameraDistance << panX << panY
        << (antialiasing ? 1 : 0) << (lightEnabled ? 1 : 0) << (depthBlurEnabled ? 1 : 0) << focusPlane
        << (show3DCartesianSystem ? 1 : 0) << (showOverlays ? 1 : 0) << (rotateButtonHovered ? 1 : 0)
        << (toolbarsVisible ? 1 : 0) << (navigationMode ? 1 : 0)
        << (movie ? int(movie->state()) : -1) << (movie ? movie->currentFrameNumber() : -1);
    // The pen state and the chosen cursor. The cursor's address is included so that switching
    // cursors alone changes the key.
    key << penPosition.x() << penPosition.y() << penPosition.z() << penAngles.x() << penAngles.y()
        << cursorSize.width() << cursorSize.height() << (cursorVisible ? 1 : 0) << (penIn ? 1 : 0)
        << (mouseInside ? 1 : 0) << cursorKind << double(quintptr(m_cursorPtr));
    // The cursor's own drawn state: colour, rotation, contact, level, size and ratio.
    if (m_cursorPtr) {
        const QVector2D rotation = m_cursorPtr->getRotation();
        key << double(m_cursorPtr->getColor().rgba()) << rotation.x() << rotation.y()
            << (m_cursorPtr->isContact() ? 1 : 0) << m_cursorPtr->getLevel() << m_cursorPtr->getSize().width()
            << m_cursorPtr->getSize().height() << m_cursorPtr->getRatio().width();
    }
    // The live-preview generation counter, then each layer's identity, visibility, selection,
    // opacity, plane and blur.
    key << double(livePreviewGeneration.load()) << layers.size();
    for (const QPointer<RenderViewLayer> &layer : layers) {
        if (!layer) {
            key << -1;
            continue;
        }
        key << double(quintptr(layer.data())) << (layer->isVisible() ? 1 : 0) << (layer->isSelected() ? 1 : 0)
            << layer->getAlpha() << layer->getPlaneLevel() << layer->getDepthBlur();
    }
    return key;
}

bool SheetRenderer::needsFrame(QObject *surface)
{
    // Before the first frame, or before initialisation, a frame is always needed.
    if (!initialized || lastFrameKey.isEmpty())
        return true;
    // Queued work, a frame-bound request, a view still gliding, a running movie.
    if (hasPendingWork() || (cacheEnabled && !cacheValid && mode != 2) || dragging
        || QVector2D(float(velocityX), float(velocityY)).lengthSquared() > velocityThreshold
        || (movie && movie->state() == QMovie::Running))
        return true;
    // Otherwise a frame is drawn only when some drawn input differs from the last frame's key.
    return frameKey(surface) != lastFrameKey;
}

void SheetRenderer::prepareFrame()
{
    beginDrawing();
    program->setUniformValue(textureLocation, GLint(0));
    QOpenGLContext *current = QOpenGLContext::currentContext();
    // Legacy contexts get fixed-function texturing and an alpha test.
    const bool legacy = isLegacyDesktop(current);
    if (legacy)
        glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    // Mode 2 clears to white and the other modes to light grey.
    if (mode == 2)
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    else
        glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearDepthf(1.0f);
    if (legacy) {
        using AlphaFunc = void (*)(GLenum, GLfloat);
        // glAlphaFunc is looked up at run time because the ES 2 function set lacks it. If it is
        // found, fragments with alpha 0 are discarded; otherwise the alpha test stays off.
        if (auto alphaFunc = reinterpret_cast<AlphaFunc>(current->getProcAddress("glAlphaFunc"))) {
            alphaFunc(GL_GREATER, 0.0f);
            glEnable(GL_ALPHA_TEST);
        }
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    beginScreenPass();
    // The sheet is placed from the current viewport each frame, and its projected corners are
    // refreshed for the mouse mapping.
    placeSheet();
    if (sheetQuad)
        premutiplyRenderFBOVertices();

    // Depth blur applies only in mode 2.
    if (mode != 2) {
        program->setUniformValue(useDepthBlurLocation, GLint(0));
    } else {
        program->setUniformValue(useDepthBlurLocation, GLint(depthBlurEnabled ? 1 : 0));
        if (depthBlurEnabled) {
            bool anySelected = false;
            for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
                anySelected = anySelected || (layer && layer->isSelected());
            // The focus is the focus plane's depth when a layer is selected, and 0 when none is.
            // Each layer's blur is its distance from that focus times 10: with a focus of 0.125, a
            // layer at depth 0 gets 1.25.
            const float focus = anySelected ? planeDepth(focusPlane) : 0.0f;
            program->setUniformValue(depthBlurLocation, GLfloat(focus * 10.0f));
            for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
                if (layer)
                    layer->setDepthBlur(std::abs((focus - planeDepth(layer->getPlaneLevel())) * 10.0f));
        }
    }
}

float SheetRenderer::planeDepth(int slot) const
{
    // Each plane step is 0.0625 deep: a value of 2 lies at 0.125.
    return float(getPlaneLevel(slot)) * 0.5f * 0.125f;
}

void SheetRenderer::beginScreenPass()
{
    // Screen pass: camera view and perspective on, the viewport in device pixels, premultiplied
    // blending.
    useViewMatrix(true);
    useProjectionMatrix(true);
    glViewport(0, 0, int(viewportWidth * devicePixelRatio), int(viewportHeight * devicePixelRatio));
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SheetRenderer::beginLayerPass()
{
    // Layer pass: view and projection off, and the viewport set to the layer texture, so requests
    // draw in flat sheet space.
    useProjectionMatrix(false);
    useViewMatrix(false);
    glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
}

void SheetRenderer::updateLayers()
{
    // Layers are drawn flat: no light and no blur, whatever the frame set up for the paper.
    program->setUniformValue(useLightLocation, GLint(0));
    program->setUniformValue(useDepthBlurLocation, GLint(0));
    program->setUniformValue(depthBlurLocation, GLfloat(0.0f));
    // Most frames queue no draw: nothing to sort, nothing to allocate.
    if (drawRequests.isEmpty())
        return;

    // Requests are bucketed by layer. Null requests are skipped, and requests for a missing layer
    // index are deleted without being drawn.
    QVector<QList<AbstractRenderRequest *>> perLayer(layers.size());
    QVector<bool> done(layers.size(), false);
    // The queue is taken and emptied before running, so requests queued while running wait for the
    // next frame.
    const QList<AbstractRenderRequest *> pending = drawRequests;
    drawRequests.clear();
    for (AbstractRenderRequest *request : pending) {
        if (!request) {
            qWarning() << "[SheetRenderer::drawScene] Invalid render request layer detected!";
            continue;
        }
        const int index = request->getLayerIndex();
        if (index < 0 || index >= layers.size()) {
            qCritical() << "[SheetRenderer::drawScene] Bad index: " << index << "out of list length: "
                        << layers.size();
            delete request;
            continue;
        }
        perLayer[index].append(request);
    }

    for (int i = 0; i < layers.size(); ++i) {
        int chosen = i;
        // In mode 2 the layers are processed from the shallowest plane outward. The depth
        // threshold rises by 0.0625 over eight steps, and the first layer not yet done at or under
        // it is taken. When none is found, the loop index is used.
        if (mode == 2) {
            chosen = -1;
            float depth = 0.0f;
            for (int step = 0; step < 8 && chosen < 0; ++step, depth += 0.0625f) {
                for (int j = 0; j < layers.size(); ++j) {
                    if (!done[j] && layers[j] && planeDepth(layers[j]->getPlaneLevel()) <= depth) {
                        chosen = j;
                        done[j] = true;
                        break;
                    }
                }
            }
            if (chosen < 0)
                chosen = i;
        }
        QList<AbstractRenderRequest *> &list = perLayer[chosen];
        if (list.isEmpty())
            continue;
        QPointer<RenderViewLayer> layer = layers[chosen];
        beginLayerPass();
        if (layer) {
            // With antialiasing, requests draw into the multisampled framebuffer, and resolveLayer
            // then brings the result into the layer's texture framebuffer.
            QOpenGLFramebufferObject *target = antialiasing ? layer->getMultisampleFramebuffer()
                                                            : layer->getFramebuffer();
            if (target)
                target->bind();
        }
        while (!list.isEmpty()) {
            AbstractRenderRequest *request = list.takeFirst();
            executeRequest(request);
            // The renderer owns the requests and deletes each after running it.
            delete request;
        }
        resolveLayer(layer);
        // Drawing on a layer other than the selected one, or on a layer that is gone, invalidates
        // the caches, which hold only the layers other than the selected one.
        if (!layer || !layer->isSelected())
            cacheValid = false;
    }
}

void SheetRenderer::updateLayerCache(int selected)
{
    // Nothing is rebuilt while the caches are off or still valid.
    if (!cacheEnabled || cacheValid)
        return;
    cachedSelectedIndex = selected;
    if (!cacheQuad)
        cacheQuad = makeMirroredQuad(0, 0, 0, Qt::transparent, 1.0, 1.0, true, true);
    const int count = layers.size();
    // Each cache is cleared to transparent and the visible layers in its range are blended into it
    // in order.
    auto fill = [this](QOpenGLFramebufferObject *cache, int from, int to) {
        if (!cache)
            return;
        cache->bind();
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = from; i <= to; ++i)
            if (layers[i] && layers[i]->isVisible())
                drawLayer(layers[i], cacheQuad);
        cache->release();
    };
    // The below cache is filled only when two or more layers lie under the selected one, and the
    // above cache only when two or more lie over it. compositeLayers draws a single neighbour
    // directly.
    if (selected > 1)
        fill(cacheBelow, 0, selected - 1);
    if (selected < count - 2)
        fill(cacheAbove, selected + 1, count - 1);
    // Mipmaps are regenerated for both caches, whether or not they were filled this time.
    for (QOpenGLFramebufferObject *cache : {cacheBelow, cacheAbove}) {
        if (!cache)
            continue;
        glBindTexture(GL_TEXTURE_2D, cache->texture());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    cacheValid = true;
}

void SheetRenderer::compositeLayers(int selected)
{
    const int count = layers.size();
    // Without a placed sheet or a selected layer, nothing is composited.
    if (!sheetQuad || selected < 0 || selected >= count)
        return;
    beginScreenPass();
    auto visible = [this](int i) { return layers[i] && layers[i]->isVisible(); };
    // The live preview is drawn into its own framebuffer with a layer pass and then laid over the
    // sheet at the layer's opacity: an alpha of 50 gives 0.5.
    auto previewOver = [this](const QPointer<RenderViewLayer> &layer) {
        beginLayerPass();
        drawLivePreview();
        QOpenGLFramebufferObject::bindDefault();
        beginScreenPass();
        if (m_previewFBO)
            drawTextureQuad(m_previewFBO->texture(), sheetQuad, float(layer->getAlpha() / 100.0));
    };

    if (cacheEnabled && mode != 2) {
        // Below the selected layer: a lone layer 0 is drawn directly, two or more come from the
        // below cache, and the cache is skipped when all of them are hidden.
        if (selected == 1) {
            if (visible(0))
                drawLayer(layers[0], sheetQuad);
        } else if (selected >= 2 && cacheBelow) {
            bool any = false;
            for (int i = 0; i < selected; ++i)
                any = any || visible(i);
            if (any)
                drawTextureQuad(cacheBelow->texture(), sheetQuad, 1.0f);
        }
        if (visible(selected)) {
            drawLayer(layers[selected], sheetQuad);
            previewOver(layers[selected]);
        }
        beginScreenPass();
        // Above it: two or more layers come from the above cache; a single top layer is drawn
        // directly.
        if (selected < count - 2 && cacheAbove) {
            bool any = false;
            for (int i = selected + 1; i < count; ++i)
                any = any || visible(i);
            if (any)
                drawTextureQuad(cacheAbove->texture(), sheetQuad, 1.0f);
        } else if (count == selected + 2 && visible(count - 1)) {
            drawLayer(layers[count - 1], sheetQuad);
        }
        return;
    }

    // Uncached path, taken when caching is off or in mode 2: every visible layer is drawn in
    // order, with the preview over the selected one.
    for (int i = 0; i < count; ++i) {
        if (!visible(i))
            continue;
        QPointer<RenderViewLayer> layer = layers[i];
        if (mode == 2) {
            // In mode 2 each layer is pushed back to its plane depth, with its own blur and the
            // light. The uniforms are reset after the layer, so the preview and later draws are
            // flat.
            const float z = -planeDepth(layer->getPlaneLevel());
            for (int k = 0; k < 6; ++k)
                sheetQuad[k].z = z;
            program->setUniformValue(useDepthBlurLocation, GLint(depthBlurEnabled ? 1 : 0));
            program->setUniformValue(depthBlurLocation, GLfloat(layer->getDepthBlur()));
            program->setUniformValue(useLightLocation, GLint(lightEnabled ? 1 : 0));
        }
        drawLayer(layer, sheetQuad);
        if (mode == 2) {
            program->setUniformValue(useLightLocation, GLint(0));
            program->setUniformValue(useDepthBlurLocation, GLint(0));
            program->setUniformValue(depthBlurLocation, GLfloat(0.0f));
        }
        if (layer->isSelected())
            previewOver(layer);
    }
}

void SheetRenderer::readBackForRecord()
{
    // The readback covers the whole viewport in device pixels.
    const int w = int(viewportWidth * devicePixelRatio);
    const int h = int(viewportHeight * devicePixelRatio);
    if (w <= 0 || h <= 0)
        return;
    // On desktop the front buffer is read. glReadBuffer is looked up at run time because the ES 2
    // function set lacks it.
    if (!isOpenGLES()) {
        using ReadBuffer = void (*)(GLenum);
        if (QOpenGLContext *current = QOpenGLContext::currentContext())
            if (auto readBuffer = reinterpret_cast<ReadBuffer>(current->getProcAddress("glReadBuffer")))
                readBuffer(GL_FRONT);
    }
    auto *buffer = new uchar[size_t(w) * size_t(h) * 4];
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
    // The image adopts the buffer, and its cleanup function frees it when the last copy goes.
    QImage image(buffer, w, h, w * 4, QImage::Format_RGBA8888,
                 [](void *data) { delete[] static_cast<uchar *>(data); }, buffer);
    // Mirrored because GL rows start at the bottom.
    emit imageKeyFrameForRecord(image.mirrored());
}

void SheetRenderer::drawOverlays()
{
    // Overlays are drawn in model space only, fixed on the window whatever the camera does.
    useProjectionMatrix(false);
    useViewMatrix(false);
    useModelMatrix(true);
    if (mode == 1 && importWidget)
        drawImportOverlay();
    // Margins are counted from the right and bottom edges; a margin of -1 centres the button on
    // that axis.
    drawWidgetOverlay(rotateButton, 5, 5, RotateTexture, rotateStyle, rotateButtonHovered, RotateHoveredTexture,
                      rotateHoveredStyle);
    drawWidgetOverlay(toolbarsButton, 5, 35, HideToolbarsTexture, hideToolbarsStyle, toolbarsVisible,
                      ShowToolbarsTexture, showToolbarsStyle);
}

void SheetRenderer::drawWidgetOverlay(QPushButton *button, int bottomMargin, int rightMargin,
                                      LumetraTexture texture, const QString &style, bool alternate,
                                      LumetraTexture alternateTexture, const QString &alternateStyle)
{
    if (!button || viewportWidth <= 0 || viewportHeight <= 0)
        return;
    const double w = viewportWidth;
    const double h = viewportHeight;
    program->setUniformValue(textureStyleLocation, GLint(2));
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const int bw = button->width();
    const int bh = button->height();
    // Example: in an 800 by 600 viewport, the 20 by 20 toolbar button with right margin 35 and
    // bottom margin 5 lands at (745, 575).
    const int x = rightMargin == -1 ? int(w / 2 - bw / 2) : int(w - rightMargin - bw);
    const int y = bottomMargin == -1 ? int(h / 2 - bh / 2) : int(h - bottomMargin - bh);
    button->move(x, y);
    const QPointF centre = QRectF(button->geometry()).center();
    // The button's centre goes to device units with x negated: a centre at (755, 585) of 800 by
    // 600 gives (-0.8875, 0.95), and the half extents are 20/800 and 20/600.
    Vertex *quad = makeMirroredQuad(float(-(2 * centre.x() / w - 1)), float(2 * centre.y() / h - 1), 0,
                                    Qt::transparent, bw / w, bh / h, true, false);

    // The alternate stylesheet applies only when one is given; resetting the stylesheet happens
    // only when it differs, which avoids restyling the button every frame.
    const bool useAlternate = alternate && !alternateStyle.isEmpty();
    const QString &wanted = useAlternate ? alternateStyle : style;
    if (button->styleSheet() != wanted)
        button->setStyleSheet(wanted);
    const LumetraTexture used = (alternate && alternateTexture != LumetraTexture(0)) ? alternateTexture : texture;
    // A texture identifier keeps the first picture ever loaded into it, so the button is
    // only grabbed while its picture is still missing.
    LumetraTextureLoader *loader = LumetraTextureLoader::instance();
    GLuint name = 0;
    if (loader->record(used).name > 0) {
        name = GLuint(loader->record(used).name);
    } else {
        const QImage image = button->grab().toImage();
        name = loader->loadTexture(used, image, false);
    }

    drawOverlayQuad(quad, name);
}

// An overlay's six-vertex strip, textured at full opacity; frees the quad.
void SheetRenderer::drawOverlayQuad(Vertex *quad, GLuint name)
{
    vertexBuffer.bind();
    vertexBuffer.allocate(quad, int(sizeof(Vertex)) * 6);
    program->setUniformValue(textureStyleLocation, GLint(1));
    program->setUniformValue(alphaLocation, GLfloat(1.0f));
    // An invalid texture name draws the quad with no texture bound.
    glBindTexture(GL_TEXTURE_2D, name == LumetraTextureLoader::InvalidTexture ? 0 : name);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    glBindTexture(GL_TEXTURE_2D, 0);
    delete[] quad;
}

void SheetRenderer::drawImportOverlay()
{
    if (viewportWidth <= 0 || viewportHeight <= 0)
        return;
    // The overlay widget is rendered into a transparent image every frame and loaded into its
    // texture anew.
    QImage picture(importWidget->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    importWidget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Vertex *quad = makeMirroredQuad(0, 0, 0, Qt::transparent, 1.0, 1.0, true, false);
    const GLuint name = LumetraTextureLoader::instance()->loadTexture(ImportOverlayTexture, picture, true);
    drawOverlayQuad(quad, name);
}

void SheetRenderer::drawMovie()
{
    // A movie is drawn while it runs or is paused, not once it has stopped.
    if (!movie || movie->state() == QMovie::NotRunning)
        return;
    useProjectionMatrix(false);
    useViewMatrix(false);
    // The movie quad is drawn with view and projection off, like the overlays.
    Vertex *quad = makeMirroredQuad(movieX, movieY, movieZ, Qt::red, movieWidth, movieHeight, true, false);
    program->setUniformValue(textureStyleLocation, GLint(1));
    const GLuint name = LumetraTextureLoader::instance()->loadTexture(MovieTexture, movie->currentImage(), true);
    vertexBuffer.bind();
    vertexBuffer.allocate(quad, int(sizeof(Vertex)) * 6);
    glBindTexture(GL_TEXTURE_2D, name == LumetraTextureLoader::InvalidTexture ? 0 : name);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindTexture(GL_TEXTURE_2D, 0);
    delete[] quad;
}

void SheetRenderer::drawCartesianSystem()
{
    beginScreenPass();
    struct Axis {
        QVector3D end;
        QColor colour;
    };
    // Six half axes of length 0.25, each in its own colour.
    static const Axis axes[6] = {
        {QVector3D(0, 0, 0.25f), QColor(255, 0, 0, 255)},   {QVector3D(0, 0, -0.25f), QColor(255, 165, 0, 255)},
        {QVector3D(0.25f, 0, 0), QColor(0, 0, 255, 255)},   {QVector3D(-0.25f, 0, 0), QColor(121, 248, 248, 255)},
        {QVector3D(0, 0.25f, 0), QColor(34, 120, 15, 255)}, {QVector3D(0, -0.25f, 0), QColor(58, 242, 75, 255)},
    };
    // Every axis runs from the shifted origin outward, so the whole set sits 0.2 back along z.
    const QVector3D shift(0, 0, -0.2f);
    Vertex vertices[12];
    for (int i = 0; i < 6; ++i) {
        const QColor &c = axes[i].colour;
        const QVector3D from = axes[i].end + shift;
        vertices[2 * i] = Vertex{from.x(), from.y(), from.z(), 1, float(c.redF()), float(c.greenF()), float(c.blueF()),
                                 float(c.alphaF()), 0, 0};
        vertices[2 * i + 1] = Vertex{shift.x(), shift.y(), shift.z(), 1, float(c.redF()), float(c.greenF()),
                                     float(c.blueF()), float(c.alphaF()), 0, 0};
    }
    vertexBuffer.bind();
    vertexBuffer.allocate(vertices, int(sizeof(vertices)));
    program->setUniformValue(textureStyleLocation, GLint(0));
    glDrawArrays(GL_LINES, 0, 12);
}

void SheetRenderer::finishDrawing()
{
    // The placed quad lives for one frame only.
    delete[] sheetQuad;
    sheetQuad = nullptr;
    endDrawing();
}

void SheetRenderer::updateCursorGeometry(QObject *surface)
{
    if (!m_cursorPtr)
        return;
    // Before the sheet is placed the last projected quad still gives its corner.
    QPointF corner = sheetQuad ? QPointF(sheetQuad[5].x, sheetQuad[5].y) : QPointF();
    m_cursorPtr->setOrientation(orientation);
    // The pen's -1 to 1 position spreads over the sheet from corner 5: with a sheet 1.5 units wide
    // and corner 5 at x = -0.75, a pen x of 0 lands at 0.
    m_cursorPtr->setPosition(QVector3D(float((penPosition.x() + 1) * 0.5 * sheetWidth + corner.x()),
                                       float((penPosition.y() + 1) * 0.5 * sheetHeight + corner.y()),
                                       penPosition.z()));
    m_cursorPtr->setSheetRatio(sheetRatio);
    // The cursor's half extents are the sheet's half size times the cursor size.
    m_cursorPtr->setSize(QSizeF(0.5 * sheetWidth * cursorSize.width(), 0.5 * sheetHeight * cursorSize.height()));

    // A blank system cursor means the mouse is drawing, so the drawn cursor stands in for it.
    systemCursorBlank = false;
    if (auto *window = qobject_cast<QWindow *>(surface))
        systemCursorBlank = window->cursor().shape() == Qt::BlankCursor;
    else if (auto *widget = qobject_cast<QWidget *>(surface))
        systemCursorBlank = widget->cursor().shape() == Qt::BlankCursor;
}

void SheetRenderer::drawCursor()
{
    if (!m_cursorPtr) {
        // Said once, not every 16 ms, until a cursor is chosen.
        if (!nullCursorReported)
            qWarning() << "[SheetRenderer::drawCursor] : m_cursorPtr is null";
        nullCursorReported = true;
        return;
    }
    const bool mouseCursor = mouseInside && systemCursorBlank;
    // With the cursor visible, it is shown while the pen is in or the mouse draws. With it hidden,
    // only a drawing mouse shows it, and only while the pen is out.
    const bool show = (cursorVisible && (penIn || mouseCursor)) || (!cursorVisible && !penIn && mouseCursor);
    if (show)
        m_cursorPtr->draw(getProjectionMatrix(), getViewMatrix());
}

void SheetRenderer::bindFramebuffer(int id)
{
    // -1 binds the default framebuffer through Qt, 0 binds the context's own default framebuffer
    // object, and any other id is bound as given.
    if (id == -1)
        QOpenGLFramebufferObject::bindDefault();
    else if (id == 0)
        glBindFramebuffer(GL_FRAMEBUFFER, context ? context->defaultFramebufferObject() : 0);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(id));
}

// ---- events ----

bool SheetRenderer::offerToButton(QObject *surface, QPushButton *button, QMouseEvent *event)
{
    if (!button)
        return false;
    // A button under the pointer gets the event in its own coordinates, and the surface shows a
    // pointing hand.
    const QPoint position = event->localPos().toPoint();
    if (!button->geometry().contains(position))
        return false;
    setSurfaceCursor(surface, Qt::PointingHandCursor);
    QMouseEvent relayed(event->type(), QPointF(position - button->pos()), event->button(), event->buttons(),
                        event->modifiers());
    QCoreApplication::sendEvent(button, &relayed);
    return true;
}

bool SheetRenderer::offerToButtons(QObject *surface, QMouseEvent *event)
{
    // Both buttons are offered every event; the rotate button's hover state also picks its
    // picture.
    rotateButtonHovered = offerToButton(surface, rotateButton, event);
    const bool toolbars = offerToButton(surface, toolbarsButton, event);
    return rotateButtonHovered || toolbars;
}

void SheetRenderer::dragPan(QObject *surface, QPoint to)
{
    const QSize size = surfaceSize(surface);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // d is the previous position minus the current one.
    const QPoint d = lastDragPosition - to;
    lastDragPosition = to;
    // The window spans 2 |distance| tan(half field of view) sheet-plane units on each axis
    // (the projection is square): a drag moves the sheet exactly as far as the pointer.
    const double span = -2 * cameraDistance * std::tan(FieldOfView / 2 * M_PI / 180);
    // Example with a 45 degree field of view and a distance of 2: the span is 2 * 2 * 0.414 = 1.66
    // (negated), so a 100 pixel drag in an 800 pixel window pans by 0.207, and the sheet follows
    // the pointer.
    velocityX = span * d.x() / size.width();
    velocityY = span * d.y() / size.height();
    lastMoveTime = QTime::currentTime();
    panX -= velocityX;
    panY -= velocityY;
    clampPan();
}

void SheetRenderer::wheelPanOrZoom(QObject *surface, QWheelEvent *event)
{
    // Trackpad scrolls, which the system synthesises, pan in proportion to the camera distance;
    // mouse wheels zoom instead.
    if (event->source() == Qt::MouseEventSynthesizedBySystem) {
        const QSize size = surfaceSize(surface);
        if (size.width() <= 0 || size.height() <= 0)
            return;
        panX -= cameraDistance * event->pixelDelta().x() / size.width();
        panY -= cameraDistance * event->pixelDelta().y() / size.height();
        clampPan();
    } else {
        // One 120 unit wheel notch changes the distance by 1/6, and a positive delta moves the
        // camera away.
        zoom(event->angleDelta().y() / 720.0);
    }
}

void SheetRenderer::gestureZoom(QNativeGestureEvent *event)
{
    // A pinch zooms by its value; a smart-zoom gesture zooms the other way.
    if (event->gestureType() == Qt::ZoomNativeGesture)
        zoom(event->value());
    else if (event->gestureType() == Qt::SmartZoomNativeGesture)
        zoom(-event->value());
}

void SheetRenderer::routeToImportWidget(QObject *surface, QMouseEvent *event)
{
    // Positions are made relative to the overlay widget.
    const QPointF position = event->localPos() - QPointF(importWidget->pos());
    QMouseEvent relative(event->type(), position, event->windowPos(), event->screenPos(), event->button(),
                         event->buttons(), event->modifiers());
    setSurfaceCursor(surface, importWidget->cursorAt(position.toPoint()));
    if (event->type() == QEvent::MouseButtonPress)
        importWidget->pressEvent(&relative);
    else if (event->type() == QEvent::MouseMove)
        importWidget->motionEvent(&relative);
    else
        importWidget->releaseEvent(&relative);
}

bool SheetRenderer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The import overlay is resized with the surface, so it keeps covering it.
    if (type == QEvent::Resize) {
        if (importWidget)
            importWidget->resize(static_cast<QResizeEvent *>(event)->size());
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::Enter || type == QEvent::Leave) {
        // Enter and Leave only track whether the mouse is over the surface, and are consumed.
        mouseInside = type == QEvent::Enter;
        return true;
    }
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseMove;

    // Modes 0 and 1 may handle input themselves; mode 2 falls through to the default handling
    // below.
    if (mode == 0 || mode == 1) {
        // Navigation: a left drag outside the buttons pans the view, wheel and pinch zoom, and the
        // events still pass on to the surface.
        if (navigationMode) {
            if (type == QEvent::Wheel) {
                setSurfaceCursor(watched, Qt::ArrowCursor);
                wheelPanOrZoom(watched, static_cast<QWheelEvent *>(event));
            } else if (type == QEvent::NativeGesture) {
                setSurfaceCursor(watched, Qt::ArrowCursor);
                gestureZoom(static_cast<QNativeGestureEvent *>(event));
            } else if (isMouse) {
                auto *mouse = static_cast<QMouseEvent *>(event);
                const bool hit = offerToButtons(watched, mouse);
                const QPoint position = mouse->localPos().toPoint();
                if (type == QEvent::MouseButtonPress) {
                    if (!hit) {
                        setSurfaceCursor(watched, Qt::ClosedHandCursor);
                        lastDragPosition = position;
                        dragging = true;
                    }
                } else if (type == QEvent::MouseButtonRelease) {
                    if (!hit)
                        setSurfaceCursor(watched, Qt::ArrowCursor);
                    dragging = false;
                } else if (!hit) {
                    if (dragging) {
                        setSurfaceCursor(watched, Qt::ClosedHandCursor);
                        dragPan(watched, position);
                    } else {
                        setSurfaceCursor(watched, Qt::ArrowCursor);
                    }
                }
            } else {
                setSurfaceCursor(watched, Qt::ArrowCursor);
            }
            return QObject::eventFilter(watched, event);
        }
        // While importing, a release goes to the buttons and the overlay, so a drag begun on the
        // overlay always ends there. Presses and moves reach the overlay only when no button takes
        // them.
        if (mode == 1 && importWidget) {
            if (isMouse) {
                auto *mouse = static_cast<QMouseEvent *>(event);
                if (type == QEvent::MouseButtonRelease) {
                    offerToButtons(watched, mouse);
                    routeToImportWidget(watched, mouse);
                } else if (!offerToButtons(watched, mouse)) {
                    routeToImportWidget(watched, mouse);
                }
            } else if (type == QEvent::MouseButtonDblClick) {
                importWidget->doubleClickEvent(static_cast<QMouseEvent *>(event));
            }
            return QObject::eventFilter(watched, event);
        }
        // Mouse drawing applies only when the pen is out. The left button draws through
        // sendMouseEvent, the middle button drags the view, and these events are consumed.
        if (mode == 0 && UserInfo::getEnableMouseDraw() && !penIn) {
            if (isMouse) {
                auto *mouse = static_cast<QMouseEvent *>(event);
                if (offerToButtons(watched, mouse))
                    return QObject::eventFilter(watched, event);
                // The system cursor is hidden so that the drawn cursor stands in for it.
                setSurfaceCursor(watched, Qt::BlankCursor);
                const QPoint rounded = mouse->localPos().toPoint();
                const QVector2D position = getGLPosFromMouseToRenderFBO(rounded);
                if (type == QEvent::MouseButtonPress) {
                    if (mouse->button() == Qt::LeftButton) {
                        emit sendMouseEvent(position, true);
                    } else if (mouse->button() == Qt::MiddleButton) {
                        lastDragPosition = rounded;
                        dragging = true;
                    }
                } else if (type == QEvent::MouseButtonRelease) {
                    if (mouse->button() == Qt::LeftButton)
                        emit sendMouseEvent(position, false);
                    else if (mouse->button() == Qt::MiddleButton)
                        dragging = false;
                } else {
                    // A move reports drawing while the left button is held and hovering otherwise;
                    // with the middle button held, it pans instead.
                    if (mouse->buttons() & Qt::LeftButton)
                        emit sendMouseEvent(position, true);
                    else if (mouse->buttons() & Qt::MiddleButton)
                        dragPan(watched, rounded);
                    else
                        emit sendMouseEvent(position, false);
                }
                return true;
            }
            if (type == QEvent::Wheel) {
                wheelPanOrZoom(watched, static_cast<QWheelEvent *>(event));
                return true;
            }
            if (type == QEvent::NativeGesture) {
                gestureZoom(static_cast<QNativeGestureEvent *>(event));
                return true;
            }
            return QObject::eventFilter(watched, event);
        }
    }

    // Default handling: 3D view, mouse drawing off, pen in range.
    setSurfaceCursor(watched, Qt::ArrowCursor);
    // The buttons still take clicks here, and the wheel and pinch still move the view.
    if (isMouse) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool hit = offerToButtons(watched, mouse);
        if (type == QEvent::MouseButtonRelease && !hit)
            setSurfaceCursor(watched, Qt::ArrowCursor);
    } else if (type == QEvent::Wheel) {
        wheelPanOrZoom(watched, static_cast<QWheelEvent *>(event));
    } else if (type == QEvent::NativeGesture) {
        gestureZoom(static_cast<QNativeGestureEvent *>(event));
    }
    return QObject::eventFilter(watched, event);
}
