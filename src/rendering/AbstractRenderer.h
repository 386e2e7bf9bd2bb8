// Base of every OpenGL renderer: the layer framebuffers, the queues of deferred GL work
// (render requests), screenshots and the main shader program. Callers only queue work;
// the concrete renderer's frame runs it with the context current, on the GUI thread.
#pragma once

#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QMovie>
#include <QMultiMap>
#include <QMutex>
#include <QObject>
#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "drawing/Vertex.h"
#include "rendering/RenderViewLayer.h"
#include "gl/LumetraTexture.h"
#include "gl/LightUniformLocations.h"

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class AbstractRenderRequest;
class DefaultRenderRequest;

// Registers the renderer's own shader resources (cursor and 3D pen programs); safe to
// call more than once. AbstractRenderer::initialize calls it itself.
void initRendererResources();

class AbstractRenderer : public QObject, public QOpenGLFunctions
{
    Q_OBJECT

    friend class DefaultRenderRequest;
    friend class TemporaryRenderRequest;
    friend class UndoRequest;
    friend class DrawImageRequest;

public:
    explicit AbstractRenderer(QObject *parent = nullptr);
    ~AbstractRenderer() override;

    virtual QMatrix4x4 getProjectionMatrix();
    virtual QMatrix4x4 getViewMatrix();
    virtual QMatrix4x4 getModelMatrix();
    virtual void useProjectionMatrix(bool use) = 0;
    virtual void useViewMatrix(bool use) = 0;
    virtual void useModelMatrix(bool use) = 0;
    virtual void render(QObject *surface) = 0;
    // Whether a frame on the view's tick would show anything new on this surface. The view
    // skips the ticks that would not, so an idle window costs nothing; frames asked for
    // directly are always drawn. A renderer that cannot tell answers true.
    virtual bool needsFrame(QObject *surface) { Q_UNUSED(surface) return true; }
    virtual void initializeOpenGLFunctions();
    virtual bool initialize();

    // Queueing: no GL work, no lock taken.
    void addVertices(bool resetMatrices, bool keyFrameReadback, DrawingLib::Vertex *vertices, qint32 count,
                     qint32 layerIndex, LumetraTexture texture, qint32 textureStyle, GLenum modeRGB,
                     GLenum modeAlpha, GLenum srcRGB, GLenum dstRGB, GLenum srcAlpha, GLenum dstAlpha);
    // Takes the request when it is queued; a refused request stays the caller's.
    bool addRenderRequest(DefaultRenderRequest *request, bool resetMatrices, bool keyFrameReadback,
                          DrawingLib::Vertex *vertices, qint32 count, qint32 layerIndex, LumetraTexture texture,
                          qint32 textureStyle, GLenum modeRGB, GLenum modeAlpha, GLenum srcRGB,
                          GLenum dstRGB, GLenum srcAlpha, GLenum dstAlpha);
    void addLivePreview(DrawingLib::Vertex *vertices, qint32 count, LumetraTexture texture);
    void dropLivePreviews();
    void addClearLayerRequest(qint32 layerIndex);
    void addDeleteLayerRequest(RenderViewLayer *layer);
    void requestFrameDoneReport();
    void deleteAllRequests();
    bool areQueuesEmpty() const;
    // Whether work waits for a frame that must not wait for the window to be seen: queued
    // requests, a layer selection, a readback, a frame report. Live previews are no such
    // work: they are drawn again in every frame until dropped.
    bool hasPendingWork() const;

    // Layer state: immediate, no GL work.
    void hideLayer(qint32 layerIndex);
    void showLayer(qint32 layerIndex);
    void changeLayerAlpha(qint32 layerIndex, qreal alpha);
    void removeLayer(qint32 layerIndex);
    void moveLayer(qint32 from, qint32 to);
    bool selectRenderViewLayer(int layerIndex);
    void setPlaneLevels(qint32 count, const qint32 *levels);
    qint32 getPlaneLevel(qint32 slot) const;
    void setPlaneLevel(QPointer<RenderViewLayer> layer, qint32 level);
    bool startMovie(QPointer<QMovie> movie, float x, float y, float z, double width, double height);

    // Work done inside the frame, with the context current.
    void executeRequest(AbstractRenderRequest *request);
    void createLayerFramebuffers(QPointer<RenderViewLayer> layer);
    // Takes a layer's framebuffers as spares, before the layer is deleted.
    void keepLayerFramebuffers(RenderViewLayer *layer);
    void clearLayer(qint32 layerIndex);
    void beginDrawing();
    void endDrawing();
    void drawPaper(const DrawingLib::Vertex *quad, LumetraTexture paper);
    void drawLayer(QPointer<RenderViewLayer> layer, const DrawingLib::Vertex *quad);
    void drawLivePreview();
    void resolveLayer(QPointer<RenderViewLayer> layer);
    QImage renderScreenshot(bool haveToRescale);
    QImage captureLayerPreview(qint32 layerIndex, qint32 width, qint32 height,
                               Qt::AspectRatioMode aspectMode,
                               Qt::TransformationMode transformationMode);
    void projectVertices(DrawingLib::Vertex *vertices, int count);

    // Getters for the rest of the engine.
    bool isAntialiasing() const { return antialiasing; }
    int getTextureStyleLocation() const { return textureStyleLocation; }
    int getAlphaLocation() const { return alphaLocation; }
    int getTextureLocation() const { return textureLocation; }
    QOpenGLBuffer &getVertexBuffer() { return vertexBuffer; }
    std::shared_ptr<QOpenGLShaderProgram> getProgram() const { return program; }
    QOpenGLFramebufferObject *getUndoFBO() const { return m_undoFBO; }
    QSize getLayerTextureSize() const { return layerTextureSize; }
    QSize getMultisampleSize() const { return multisampleSize; }
    QOpenGLFramebufferObject *getCacheAbove() const { return cacheAbove; }
    QOpenGLFramebufferObject *getCacheBelow() const { return cacheBelow; }
    void setCacheAbove(QOpenGLFramebufferObject *fbo) { cacheAbove = fbo; }
    void setCacheBelow(QOpenGLFramebufferObject *fbo) { cacheBelow = fbo; }
    const QMultiMap<qint32, QPointer<RenderViewLayer>> &getPlaneLayers() const { return planeLayers; }
    bool isCacheEnabled() const { return cacheEnabled; }
    bool isCacheValid() const { return cacheValid; }
    void setCacheValid(bool valid) { cacheValid = valid; }
    bool isViewMoving() const { return viewMoving; }
    void setViewMoving(bool moving) { viewMoving = moving; }
    const QVector<QPointer<RenderViewLayer>> &getLayers() const { return layers; }
    int getLayerCount() const { return layers.size(); }
    QMutex &getFrameMutex() { return frameMutex; }
    qint32 getOrientation() const { return orientation; }
    void setOrientation(qint32 value) { orientation = value; }
    LumetraTexture getPaper() const { return paper; }
    void setPaper(LumetraTexture value) { paper = value; }
    void setContext(QOpenGLContext *value) { context = value; }
    QOpenGLContext *getContext() const { return context; }
    // Written by the drawing view before every frame: window size in device-independent pixels.
    void setViewport(double ratio, int width, int height) { devicePixelRatio = ratio; viewportWidth = width; viewportHeight = height; }
    void setPenPresent(bool present) { penPresent = present; }
    bool isPenPresent() const { return penPresent; }
    void setRecordReadback(bool value) { recordReadback = value; }
    QOpenGLFramebufferObject *getScreenshotFBO() const { return m_ScreenshotFBO; }
    QOpenGLFramebufferObject *getPreviewFBO() const { return m_previewFBO; }
    const DrawingLib::Vertex *getRenderQuad() const { return renderQuad; }

signals:
    // The screenshot and keyframe signals are emitted from inside the frame, with the
    // (non-recursive) frame mutex held: a receiver that calls back into the renderer
    // (clear(), the render manager's layer selection, ...) is to be connected with
    // Qt::QueuedConnection. clear() called from inside a frame postpones itself.
    void screenshotLayerTaken(int layerIndex, QImage image);
    void screenshotTaken(QImage image);
    void imageKeyFrameForRecord(QImage screenshot);
    void imageKeyFrameForUndoRedo(int layerIndex, QImage screenshot);
    void layerContentChanged(int layerIndex);
    void initComplete();
    void frameDone(int layerIndex);

public slots:
    void requestLayerScreenshot(int layerIndex, int scaleWidth = -1, int scaleHeight = -1,
                                Qt::AspectRatioMode aspectMode = Qt::IgnoreAspectRatio,
                                Qt::TransformationMode transformationMode = Qt::SmoothTransformation);
    void requestScreenshot(bool haveToRescale);
    void requestAddRenderViewLayer();
    void setSelectedRenderViewLayerIndex(int layerIndex);
    void clear();

protected:
    void dropQueuedDraws(qint32 layerIndex, bool layerRemoved);
    // Queue steps of a frame, in the order the frame runs them: delete-layer requests in
    // queue order; add-layer requests last queued first; screenshots last queued first.
    void runDeleteLayerRequests();
    void runAddLayerRequests();
    void runScreenshotRequests();
    void drawTextureQuad(GLuint texture, const DrawingLib::Vertex *quad, float alpha);
    bool buildProgram(const QString &name, const QString &vertexPath, const QString &fragmentPath,
                      std::shared_ptr<QOpenGLShaderProgram> &built);
    QOpenGLFramebufferObject *makeLayerTextureFramebuffer(const QSize &size);
    void releaseSpareFramebuffers();
    bool isOpenGLES() const;

    bool viewMoving = false;
    std::mutex livePreviewLock;
    // Counts the changes of the live previews, which are drawn again every frame.
    std::atomic<quint32> livePreviewGeneration{0};
    QVector<QPointer<RenderViewLayer>> layers;
    QSet<int> changedLayers;
    double sheetRatio = double(148.0f / 210.0f);
    double inverseSheetRatio = double(210.0f / 148.0f);
    double devicePixelRatio = 1.0;
    int viewportWidth = -1;
    int viewportHeight = -1;
    bool recordReadback = false;
    QMutex frameMutex;
    bool penPresent = false;
    QOpenGLContext *context = nullptr;
    int pendingSelectedIndex = -1;
    bool selectionPending = false;
    int positionLocation = -1;
    int sourceColorLocation = -1;
    int textureCoordLocation = -1;
    int modelLocation = -1;
    int viewLocation = -1;
    int projectionLocation = -1;
    int textureLocation = -1;
    int normalMapLocation = -1;
    int textureStyleLocation = -1;
    int alphaLocation = -1;
    int useLightLocation = -1;
    LightUniformLocations lightUniforms;
    int useDepthBlurLocation = -1;
    int depthBlurLocation = -1;
    QMatrix4x4 modelMatrix;
    QMatrix4x4 viewMatrix;
    QMatrix4x4 projectionMatrix;
    bool antialiasing = false;
    bool depthBlurEnabled = true;
    bool lightEnabled = false;
    std::shared_ptr<QOpenGLShaderProgram> program;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLVertexArrayObject vertexArray;
    QOpenGLFramebufferObject *m_undoFBO = nullptr;
    QOpenGLFramebufferObject *m_ScreenshotFBO = nullptr;
    QOpenGLFramebufferObject *m_previewFBO = nullptr;
    bool cacheEnabled = true;
    bool cacheValid = false;
    int cachedSelectedIndex = 0;
    QOpenGLFramebufferObject *cacheAbove = nullptr;
    QOpenGLFramebufferObject *cacheBelow = nullptr;
    QList<AbstractRenderRequest *> drawRequests;
    QList<AbstractRenderRequest *> deleteLayerRequests;
    // Framebuffers of the layers deleted in this frame, cleared and handed to the layers added
    // in it: New and Open replace every layer, and making a layer's framebuffers anew takes
    // most of a second on software OpenGL, all of it with the old picture on the screen. The
    // spares left once the frame's layers are added are deleted. Owned here.
    struct SpareFramebuffers
    {
        std::unique_ptr<QOpenGLFramebufferObject> texture;
        std::unique_ptr<QOpenGLFramebufferObject> multisample;
    };
    std::vector<SpareFramebuffers> spareFramebuffers;
    std::vector<std::shared_ptr<AbstractRenderRequest>> screenshotRequests;
    std::vector<std::shared_ptr<AbstractRenderRequest>> addLayerRequests;
    QList<AbstractRenderRequest *> livePreviews;
    QSize layerTextureSize{-1, -1};
    QSize multisampleSize{-1, -1};
    qint32 orientation = 2; // Qt::Orientation: 1 landscape, 2 portrait
    double sheetWidth = 0;
    double sheetHeight = 0;
    QMultiMap<qint32, QPointer<RenderViewLayer>> planeLayers;
    // Plane level of layer slots 0, 1 and 2; replaced by the document's array.
    QVector<qint32> planeLevels{2, 1, 0};
    bool useProjection = false;
    bool useView = false;
    bool useModel = false;
    LumetraTexture paper = LumetraTexture(26);
    DrawingLib::Vertex renderQuad[6];
    QPointer<QMovie> movie;
    float movieX = 0;
    float movieY = 0;
    float movieZ = 0;
    double movieWidth = -1.0;
    double movieHeight = -1.0;
    bool reportFrameDone = false;
};
