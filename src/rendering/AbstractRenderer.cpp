/*
 * A GL renderer base that owns a list of layer framebuffers and several queues of deferred work.
 * GUI-thread calls such as addVertices, clear, removeLayer and the screenshot and layer requests
 * only fill queues and fix up layer slots. The queue steps (executeRequest,
 * runDeleteLayerRequests, runAddLayerRequests, runScreenshotRequests) then run the requests with
 * the context current. initialize must run first with a current context: it builds three shader
 * programs, looks up every attribute and uniform of the main one, sizes the layer textures and
 * makes the shared framebuffers. keepLayerFramebuffers parks a layer's framebuffers as spares;
 * createLayerFramebuffers reuses matching spares, and runAddLayerRequests frees the rest.
 * Composition draws paper, then the layers, then the live preview with the main program.
 */
#include "rendering/AbstractRenderer.h"

#include <QDebug>
#include <QFont>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QVector4D>

#include <cstring>

#include "core/AppServices.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "rendering/AddRenderViewLayerRequest.h"
#include "rendering/ClearLayerRequest.h"
#include "rendering/DefaultRenderRequest.h"
#include "rendering/DeleteRenderViewLayerRequest.h"
#include "rendering/TakeRenderViewLayerScreenshotRenderRequest.h"
#include "rendering/TakeScreenshotRenderRequest.h"
#include "rendering/TemporaryRenderRequest.h"
#include "rendering/UndoRequest.h"
#include "gl/GlResources.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "gl/OpenGLResources.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
// Standard GL enum values, defined here only when the headers in use lack them.
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
#ifndef GL_TEXTURE_BASE_LEVEL
#define GL_TEXTURE_BASE_LEVEL 0x813C
#endif
#ifndef GL_TEXTURE_MAX_LEVEL
#define GL_TEXTURE_MAX_LEVEL 0x813D
#endif

static void initRendererResourcesOnce()
{
    Q_INIT_RESOURCE(renderer_shaders);
}

// Registers the resource file that holds the ":/GLSL/..." shader sources read in initialize; later
// calls return at once.
void initRendererResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initRendererResourcesOnce();
}

namespace {

// Splash updates are skipped when no application services exist, so the renderer can also
// initialise without them.
void splashProgress(const QString &title, int progress, int total)
{
    if (AppServices *services = AppServices::instance())
        services->updateSplashScreenProgress(title, progress, total);
}

void splashStep()
{
    if (AppServices *services = AppServices::instance())
        services->incrementSplashScreenProgress();
}

// Asks the current context, not the stored one; with no context current, it reports false.
bool hasAnisotropicFiltering()
{
    QOpenGLContext *current = QOpenGLContext::currentContext();
    return current && current->hasExtension(QByteArrayLiteral("GL_EXT_texture_filter_anisotropic"));
}

// Log texts for each failing step of buildProgram, one set per program.
struct ProgramMessages {
    const char *add;
    const char *get;
    const char *open;
    const char *vertex;
    const char *fragment;
    const char *link;
};

const ProgramMessages mainMessages = {
    "[OpenGL] Failed to add ORVO_PROGRAM.", "[OpenGL] Failed to get ORVO_PROGRAM.",
    "[OpenGL] Failed opening main vertex shader.", "[OpenGL] Failed loading main vertex shader.",
    "[OpenGL] Failed loading main fragment shader.", "[OpenGL] Failed to link ORVO_PROGRAM."};
const ProgramMessages cursorMessages = {
    "[OpenGL] Failed to add CURSOR_PROGRAM.", "[OpenGL] Failed to get CURSOR_PROGRAM.",
    "[OpenGL] Failed opening cursor shader.", "[OpenGL] Failed loading cursor vertex shader.",
    "[OpenGL] Failed loading cursor fragment shader.", "[OpenGL] Failed to link CURSOR_PROGRAM."};
// "CURSOR3D__PROGRAM" is the text the log has always carried.
const ProgramMessages cursor3DMessages = {
    "[OpenGL] Failed to add CURSOR3D_PROGRAM.", "[OpenGL] Failed to get CURSOR3D__PROGRAM.",
    "[OpenGL] Failed opening 3D cursor shader.", "[OpenGL] Failed loading 3D cursor vertex shader.",
    "[OpenGL] Failed loading 3D cursor fragment shader.", "[OpenGL] Failed linking the shader program."};

// Any name other than the two cursor programs gets the main program's texts.
const ProgramMessages &messagesFor(const QString &name)
{
    if (name == QLatin1String("CURSOR_PROGRAM"))
        return cursorMessages;
    if (name == QLatin1String("CURSOR3D_PROGRAM"))
        return cursor3DMessages;
    return mainMessages;
}

} // namespace

// Each vertex holds x, y, z = 0, w = 1, then colour white with alpha 1, then u and v. For example,
// the first corner (1, 1) samples u = 1, v = 0.
AbstractRenderer::AbstractRenderer(QObject *parent) : QObject(parent)
{
    // Two triangles over the whole target; v runs top (0) to bottom (1).
    const float corners[6][4] = {{1, 1, 1, 0},   {1, -1, 1, 1}, {-1, 1, 0, 0},
                                 {-1, 1, 0, 0},  {1, -1, 1, 1}, {-1, -1, 0, 1}};
    for (int i = 0; i < 6; ++i)
        renderQuad[i] = {corners[i][0], corners[i][1], 0, 1, 1, 1, 1, 1, corners[i][2], corners[i][3]};
}

// The order matters. The registry goes first, then the queued draws and previews, then the pending
// delete-layer requests run, then the spares are freed (including any those requests leave), then
// the layers still listed and the shared framebuffers.
AbstractRenderer::~AbstractRenderer()
{
    OpenGLResources::instance()->clear();
    qDeleteAll(drawRequests);
    qDeleteAll(livePreviews);
    // Pending delete-layer requests hold the only pointer to layers already taken out of
    // the list (after clear()): run them so those layers go too.
    runDeleteLayerRequests();
    releaseSpareFramebuffers();
    // Layers are held through QPointer, so a layer already deleted elsewhere reads as null, and
    // deleting null does nothing.
    for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
        delete layer.data();
    delete cacheAbove;
    delete cacheBelow;
    delete m_undoFBO;
    delete m_ScreenshotFBO;
    delete m_previewFBO;
}

QMatrix4x4 AbstractRenderer::getProjectionMatrix() { return projectionMatrix; }
QMatrix4x4 AbstractRenderer::getViewMatrix() { return viewMatrix; }
QMatrix4x4 AbstractRenderer::getModelMatrix() { return modelMatrix; }

void AbstractRenderer::initializeOpenGLFunctions()
{
    QOpenGLFunctions::initializeOpenGLFunctions();
}

// Falls back to the current context before initialize has stored one; returns false when there is
// none at all.
bool AbstractRenderer::isOpenGLES() const
{
    QOpenGLContext *ctx = context ? context : QOpenGLContext::currentContext();
    return ctx && ctx->isOpenGLES();
}

// Registers an empty program under the name, fetches it back into built, then compiles both
// shaders and links. Each failing step logs its own text and returns false, with built left as far
// as it got.
bool AbstractRenderer::buildProgram(const QString &name, const QString &vertexPath,
                                    const QString &fragmentPath,
                                    std::shared_ptr<QOpenGLShaderProgram> &built)
{
    const ProgramMessages &messages = messagesFor(name);
    OpenGLResources *registry = OpenGLResources::instance();
    if (!registry->addProgram(name, std::make_shared<QOpenGLShaderProgram>())) {
        qCritical() << messages.add;
        return false;
    }
    built = registry->getProgram(name);
    if (!built) {
        qCritical() << messages.get;
        return false;
    }
    QByteArray vertexSource;
    QByteArray fragmentSource;
    if (!OpenGLInfo::instance()->getShaderSourceCode(vertexPath, fragmentPath, vertexSource, fragmentSource)) {
        qCritical() << messages.open;
        return false;
    }
    if (!built->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource)) {
        qCritical() << messages.vertex;
        return false;
    }
    if (!built->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource)) {
        qCritical() << messages.fragment;
        return false;
    }
    if (!built->link()) {
        qCritical() << messages.link;
        return false;
    }
    return true;
}

// Makes one layer texture target: no depth or stencil, mipmapped, in the loader's internal format,
// with linear magnification, trilinear minification, and the highest anisotropy the driver allows
// when the extension is present.
QOpenGLFramebufferObject *AbstractRenderer::makeLayerTextureFramebuffer(const QSize &size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setSamples(0);
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    format.setTextureTarget(GL_TEXTURE_2D);
    format.setMipmap(true);
    format.setInternalTextureFormat(LumetraTextureLoader::instance()->getTextureInternalFormat());
    auto *fbo = new QOpenGLFramebufferObject(size, format);
    glBindTexture(GL_TEXTURE_2D, fbo->texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (hasAnisotropicFiltering()) {
        GLfloat maximum = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maximum);
    }
    // Desktop GL only: sampling uses mip levels 0 to 3 at most.
    if (!isOpenGLES()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    }
    // Returns with the texture still bound to GL_TEXTURE_2D; initialize unbinds it after making
    // the two caches.
    return fbo;
}

// Must run with a GL context current. Returns false at the first program that fails to build, or
// the first listed attribute or uniform the main program lacks, leaving the splash mid-way.
// Framebuffer creation never fails the call; an invalid framebuffer is only logged.
bool AbstractRenderer::initialize()
{
    initGlResources();
    initRendererResources();
    // A context set beforehand is kept; otherwise the current one is stored for later use by
    // isOpenGLES.
    if (!context)
        context = QOpenGLContext::currentContext();

    LumetraTextureLoader *loader = LumetraTextureLoader::instance();
    loader->initializeCapabilities();
    antialiasing = OpenGLInfo::instance()->isAntialiasingSupported();

    qInfo() << "[OpenGL] Loading shader...";
    splashProgress(tr_(49), 0, 2);

    std::shared_ptr<QOpenGLShaderProgram> built;
    if (!buildProgram(QStringLiteral("ORVO_PROGRAM"), QStringLiteral(":/GLSL/Vshader.glsl"),
                      QStringLiteral(":/GLSL/Fshader.glsl"), built))
        return false;
    // Only the main program is kept in a member; the two cursor programs stay in the registry
    // under their names.
    program = built;
    if (!buildProgram(QStringLiteral("CURSOR_PROGRAM"), QStringLiteral(":/GLSL/cursorVShader.glsl"),
                      QStringLiteral(":/GLSL/cursorFShader.glsl"), built))
        return false;
    if (!buildProgram(QStringLiteral("CURSOR3D_PROGRAM"), QStringLiteral(":/GLSL/phongVShader.glsl"),
                      QStringLiteral(":/GLSL/phongFShader.glsl"), built))
        return false;
    splashStep();

    // Locations are looked up on the main program only. The table pairs each GLSL name with the
    // text logged on failure; the two differ only for the ambient coefficient.
    program->bind();
    struct Lookup {
        const char *name;
        const char *logName;
        int *location;
        bool attribute;
    };
    const Lookup lookups[] = {
        {"Position", "Position", &positionLocation, true},
        {"SourceColor", "SourceColor", &sourceColorLocation, true},
        {"TextureCoord", "TextureCoord", &textureCoordLocation, true},
        {"M", "M", &modelLocation, false},
        {"V", "V", &viewLocation, false},
        {"P", "P", &projectionLocation, false},
        {"Texture", "Texture", &textureLocation, false},
        {"textureStyle", "textureStyle", &textureStyleLocation, false},
        {"alpha", "alpha", &alphaLocation, false},
        {"NormalMap", "NormalMap", &normalMapLocation, false},
        {"useLight", "useLight", &useLightLocation, false},
        {"LightPosition", "LightPosition", &lightUniforms.lightPosition, false},
        {"LightIntensities", "LightIntensities", &lightUniforms.lightIntensities, false},
        {"LightAmbientCoefficient", "ambientCoefficient", &lightUniforms.lightAmbientCoefficient, false},
        {"useDepthBlur", "useDepthBlur", &useDepthBlurLocation, false},
        {"depthBlur", "depthBlur", &depthBlurLocation, false},
    };
    for (const Lookup &lookup : lookups) {
        *lookup.location = lookup.attribute ? program->attributeLocation(lookup.name)
                                            : program->uniformLocation(lookup.name);
        // A variable the shader compiler dropped as unused also gives -1, so every listed name
        // must be used by the shaders.
        if (*lookup.location == -1) {
            qCritical().noquote() << QStringLiteral("[OpenGL] Uniform location for %1 is not valid")
                                         .arg(QLatin1String(lookup.logName));
            program->release();
            return false;
        }
    }
    program->release();

    // The vertex array stays bound through the framebuffer set-up and is released just before
    // returning.
    if (!vertexArray.isCreated())
        vertexArray.create();
    vertexArray.bind();

    splashProgress(tr_(50), 0, 2);
    qInfo() << "[OpenGL] Detect max texture size supported...";
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    // Example: a loader size of 4096 on a driver reporting 2048 gives 2048 x 2048 layers, while a
    // reported 0 keeps the loader's size.
    const int size = loader->getTextureSize();
    if (maxTextureSize > 0 && size > maxTextureSize) {
        layerTextureSize = QSize(maxTextureSize, maxTextureSize);
        qCritical().noquote() << QStringLiteral("[OpenGL] ERROR: Lumetra texture size %1 unsupported, fall back to = %2")
                                     .arg(size)
                                     .arg(maxTextureSize);
    } else {
        layerTextureSize = QSize(size, size);
        qInfo().noquote() << QStringLiteral("[OpenGL] Lumetra texture size OK = %1").arg(size);
    }
    // The multisample targets have the layer textures' size, so resolveLayer's blit copies pixel
    // for pixel.
    multisampleSize = layerTextureSize;

    qInfo() << "[OpenGL] Creating format screenshot FBO...";
    {
        QOpenGLFramebufferObjectFormat format;
        format.setSamples(0);
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        format.setMipmap(false);
        m_ScreenshotFBO = new QOpenGLFramebufferObject(layerTextureSize, format);
        if (!m_ScreenshotFBO->isValid())
            qWarning().noquote() << QStringLiteral("[OpenGL] FAILED TO CREATE m_ScreenshotFBO with FBO internal texture format : %1")
                                        .arg(format.internalTextureFormat());
    }
    qInfo() << "[OpenGL] Creating preview FBO...";
    {
        QOpenGLFramebufferObjectFormat format;
        format.setSamples(0);
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        format.setTextureTarget(GL_TEXTURE_2D);
        format.setMipmap(false);
        m_previewFBO = new QOpenGLFramebufferObject(layerTextureSize, format);
        if (!m_previewFBO->isValid())
            qWarning().noquote() << QStringLiteral("[OpenGL] FAILED TO CREATE m_previewFBO with FBO internal texture format : %1")
                                        .arg(format.internalTextureFormat());
    }
    // The cache framebuffers are made only when caching is on and neither exists yet.
    if (cacheEnabled && !cacheAbove && !cacheBelow) {
        cacheAbove = makeLayerTextureFramebuffer(layerTextureSize);
        cacheBelow = makeLayerTextureFramebuffer(layerTextureSize);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    splashStep();

    qInfo() << "[OpenGL] Creating undo/redo FBO...";
    // The undo framebuffer is made only when antialiasing is supported.
    if (antialiasing) {
        qInfo() << "[OpenGL] Creating undo/redo FBO for anti-alising...";
        QOpenGLFramebufferObjectFormat format;
        format.setSamples(0);
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        format.setTextureTarget(GL_TEXTURE_2D);
        format.setMipmap(false);
        m_undoFBO = new QOpenGLFramebufferObject(layerTextureSize, format);
        if (!m_undoFBO->isValid())
            qWarning().noquote() << QStringLiteral("[OpenGL] FAILED TO CREATE m_undoFBO with FBO internal texture format : %1")
                                        .arg(format.internalTextureFormat());
    }
    splashStep();

    if (!vertexBuffer.isCreated())
        vertexBuffer.create();
    glClearColor(0, 0, 0, 0);

    // Restarts the splash bar at 0 of 27 for texture loading.
    splashProgress(tr_(51), 0, 27);
    qInfo() << "[OpenGL] Loading textures...";
    loader->initTextureTable(OpenGLInfo::instance()->isNPOTTextureSupported());
    splashStep();

    vertexArray.release();
    return true;
}

// ---- queueing ----

void AbstractRenderer::addVertices(bool resetMatrices, bool keyFrameReadback, DrawingLib::Vertex *vertices,
                                   qint32 count, qint32 layerIndex, LumetraTexture texture,
                                   qint32 textureStyle, GLenum modeRGB, GLenum modeAlpha, GLenum srcRGB,
                                   GLenum dstRGB, GLenum srcAlpha, GLenum dstAlpha)
{
    // A texture value of 25 picks an UndoRequest and any other value a DefaultRenderRequest. A
    // request that cannot be queued is deleted here, so the caller never owns it.
    DefaultRenderRequest *request = texture == LumetraTexture(25) ? new UndoRequest(this)
                                                                  : new DefaultRenderRequest(this);
    if (!addRenderRequest(request, resetMatrices, keyFrameReadback, vertices, count, layerIndex, texture,
                          textureStyle, modeRGB, modeAlpha, srcRGB, dstRGB, srcAlpha, dstAlpha))
        delete request;
}

// Checks the layer slot against the current list, fills every drawing field and appends. On a null
// request or a bad slot nothing is queued and false is returned, leaving the request with the
// caller.
bool AbstractRenderer::addRenderRequest(DefaultRenderRequest *request, bool resetMatrices,
                                        bool keyFrameReadback, DrawingLib::Vertex *vertices, qint32 count,
                                        qint32 layerIndex, LumetraTexture texture, qint32 textureStyle,
                                        GLenum modeRGB, GLenum modeAlpha, GLenum srcRGB, GLenum dstRGB,
                                        GLenum srcAlpha, GLenum dstAlpha)
{
    if (!request)
        return false;
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical().noquote() << QStringLiteral("[AbstractRender::addVertices] Bad layer index, out of range : [index = %1] [fbos size = %2]")
                                     .arg(layerIndex)
                                     .arg(layers.size());
        return false;
    }
    request->resetMatrices = resetMatrices;
    request->keyFrameReadback = keyFrameReadback;
    request->setVertices(vertices, count);
    request->setLayerIndex(layerIndex);
    request->texture = texture;
    request->textureStyle = textureStyle;
    request->blendEquationRGB = modeRGB;
    request->blendEquationAlpha = modeAlpha;
    request->blendSrcRGB = srcRGB;
    request->blendDstRGB = dstRGB;
    request->blendSrcAlpha = srcAlpha;
    request->blendDstAlpha = dstAlpha;
    drawRequests.append(request);
    return true;
}

// Live previews blend source-over with texture style 2 and go into the separate live-preview list
// under its mutex. Each addition bumps livePreviewGeneration.
void AbstractRenderer::addLivePreview(DrawingLib::Vertex *vertices, qint32 count, LumetraTexture texture)
{
    auto *request = new TemporaryRenderRequest(this);
    request->setVertices(vertices, count);
    request->texture = texture;
    request->blendEquationRGB = GL_FUNC_ADD;
    request->blendEquationAlpha = GL_FUNC_ADD;
    request->blendSrcRGB = GL_SRC_ALPHA;
    request->blendDstRGB = GL_ONE_MINUS_SRC_ALPHA;
    request->blendSrcAlpha = GL_ONE;
    request->blendDstAlpha = GL_ONE_MINUS_SRC_ALPHA;
    request->textureStyle = 2;
    std::lock_guard<std::mutex> lock(livePreviewLock);
    livePreviews.append(request);
    ++livePreviewGeneration;
}

// The generation is bumped only when there was something to drop, so repeated calls on an empty
// list change nothing.
void AbstractRenderer::dropLivePreviews()
{
    std::lock_guard<std::mutex> lock(livePreviewLock);
    if (!livePreviews.isEmpty())
        ++livePreviewGeneration;
    while (!livePreviews.isEmpty())
        delete livePreviews.takeLast();
}

// QVector::value gives null for an index outside the list, so such an index reads as not selected.
static bool isSelectedSlot(const QVector<QPointer<RenderViewLayer>> &layers, qint32 index)
{
    RenderViewLayer *layer = layers.value(index);
    return layer && layer->isSelected();
}

// Drops the queued draws of one layer (and its live previews when it is the selected one).
// With layerRemoved, the draws of the layers above move down one slot with their layer,
// so none lands in a neighbour.
void AbstractRenderer::dropQueuedDraws(qint32 layerIndex, bool layerRemoved)
{
    // Example with layerRemoved: removing slot 1 deletes the draws for slot 1, moves those for
    // slots 2 and 3 to slots 1 and 2, and leaves slot 0's draws alone.
    for (auto it = drawRequests.begin(); it != drawRequests.end();) {
        if (*it && (*it)->getLayerIndex() == layerIndex) {
            delete *it;
            it = drawRequests.erase(it);
        } else {
            if (layerRemoved && *it && (*it)->getLayerIndex() > layerIndex)
                (*it)->setLayerIndex((*it)->getLayerIndex() - 1);
            ++it;
        }
    }
    // Runs before removeLayer takes the layer out, so the selection test still sees the layer
    // being dropped.
    if (isSelectedSlot(layers, layerIndex))
        dropLivePreviews();
}

// Earlier draws for the layer are dropped because the clear wipes them anyway. Draws queued after
// this call still run, after the clear.
void AbstractRenderer::addClearLayerRequest(qint32 layerIndex)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::addClearLayerRequest] Bad layer index, out of range";
        return;
    }
    dropQueuedDraws(layerIndex, false);
    drawRequests.append(new ClearLayerRequest(this, layerIndex));
}

// The request only holds the layer pointer; nothing is checked until runDeleteLayerRequests runs
// it.
void AbstractRenderer::addDeleteLayerRequest(RenderViewLayer *layer)
{
    deleteLayerRequests.append(new DeleteRenderViewLayerRequest(layer, this));
}

// The layer is appended to the list at once with plane level 0, so slot numbers in later calls
// already count it. The GL work for it waits in addLayerRequests.
void AbstractRenderer::requestAddRenderViewLayer()
{
    auto *layer = new RenderViewLayer(nullptr);
    layer->setPlaneLevel(0);
    planeLayers.insert(0, layer);
    layers.append(layer);
    addLayerRequests.push_back(std::make_shared<AddRenderViewLayerRequest>(this, layer));
}

void AbstractRenderer::requestScreenshot(bool haveToRescale)
{
    screenshotRequests.push_back(std::make_shared<TakeScreenshotRenderRequest>(this, haveToRescale));
}

void AbstractRenderer::requestLayerScreenshot(int layerIndex, int scaleWidth, int scaleHeight,
                                              Qt::AspectRatioMode aspectMode,
                                              Qt::TransformationMode transformationMode)
{
    screenshotRequests.push_back(std::make_shared<TakeRenderViewLayerScreenshotRenderRequest>(
        this, layerIndex, scaleWidth, scaleHeight, aspectMode, transformationMode));
}

// Only recorded; if several calls come before the pending flag is taken, the last index wins.
void AbstractRenderer::setSelectedRenderViewLayerIndex(int layerIndex)
{
    selectionPending = true;
    pendingSelectedIndex = layerIndex;
}

void AbstractRenderer::requestFrameDoneReport()
{
    reportFrameDone = true;
}

// Drops all queued draws and previews, queues a delete request for every layer, and empties the
// layer lists right away. The layers themselves go only when runDeleteLayerRequests runs.
void AbstractRenderer::clear()
{
    // Everything runs on the GUI thread, so a frame mutex that is already taken means a
    // frame further up this very stack (a signal receiver of the frame called us):
    // waiting would never end, so the clear runs once the frame is over.
    if (!frameMutex.tryLock()) {
        qWarning() << "[AbstractRender::clear] Called during a frame, postponed until it ends";
        // Queued by name, so clear must stay invokable through the meta-object system.
        QMetaObject::invokeMethod(this, "clear", Qt::QueuedConnection);
        return;
    }
    // dropLivePreviews frees the previews and bumps the generation under the lock, so the deletion
    // just below finds the list empty.
    dropLivePreviews();
    qDeleteAll(drawRequests);
    drawRequests.clear();
    qDeleteAll(livePreviews);
    livePreviews.clear();
    // A layer already deleted reads as null here and gets a request holding a null pointer.
    for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
        addDeleteLayerRequest(layer.data());
    layers.clear();
    planeLayers.clear();
    changedLayers.clear();
    recordReadback = false;
    frameMutex.unlock();
}

// Unlike clear, this leaves the layers and the add and screenshot queues alone, and frees the
// delete-layer requests without running them.
void AbstractRenderer::deleteAllRequests()
{
    qDeleteAll(drawRequests);
    drawRequests.clear();
    {
        std::lock_guard<std::mutex> lock(livePreviewLock);
        qDeleteAll(livePreviews);
        livePreviews.clear();
        ++livePreviewGeneration;
    }
    qDeleteAll(deleteLayerRequests);
    deleteLayerRequests.clear();
}

// Counts the live previews, which hasPendingWork leaves out; hasPendingWork instead also counts
// the selection, readback and frame-done flags.
bool AbstractRenderer::areQueuesEmpty() const
{
    return livePreviews.isEmpty() && drawRequests.isEmpty() && deleteLayerRequests.isEmpty()
        && screenshotRequests.empty() && addLayerRequests.empty();
}

bool AbstractRenderer::hasPendingWork() const
{
    return !drawRequests.isEmpty() || !deleteLayerRequests.isEmpty() || !addLayerRequests.empty()
        || !screenshotRequests.empty() || selectionPending || recordReadback || reportFrameDone;
}

// ---- layer state ----

void AbstractRenderer::hideLayer(qint32 layerIndex)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::hideLayer] Bad layer index, out of range";
        return;
    }
    if (layers[layerIndex])
        layers[layerIndex]->setVisible(false);
    // Any visibility or alpha change marks the cached composition invalid.
    cacheValid = false;
}

void AbstractRenderer::showLayer(qint32 layerIndex)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::showLayer] Bad layer index, out of range";
        return;
    }
    if (layers[layerIndex])
        layers[layerIndex]->setVisible(true);
    cacheValid = false;
}

void AbstractRenderer::changeLayerAlpha(qint32 layerIndex, qreal alpha)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::changeLayerAlpha] Bad layer index, out of range";
        return;
    }
    // Alpha is stored as given; drawLayer divides it by 100, so a value of 50 draws at half
    // opacity.
    if (layers[layerIndex])
        layers[layerIndex]->setAlpha(alpha);
    cacheValid = false;
}

// Unlike clear, this removes at once. Queued draws are dropped or shifted first, then the layer
// leaves every plane-level entry and is deleted, then its slot closes so the later layers move
// down one.
void AbstractRenderer::removeLayer(qint32 layerIndex)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::removeLayer] Bad layer index, out of range";
        return;
    }
    dropQueuedDraws(layerIndex, true);
    QPointer<RenderViewLayer> layer = layers[layerIndex];
    if (layer) {
        for (auto it = planeLayers.begin(); it != planeLayers.end();) {
            if (it.value() == layer)
                it = planeLayers.erase(it);
            else
                ++it;
        }
        delete layer.data(); // takes its two framebuffers with it
    }
    layers.remove(layerIndex);
    cacheValid = false;
}

// Swaps the two slots rather than shifting the ones between them: moving 0 to 3 in [A, B, C, D]
// gives [D, B, C, A].
void AbstractRenderer::moveLayer(qint32 from, qint32 to)
{
    if (from < 0 || from >= layers.size()) {
        qCritical() << "[AbstractRender::moveLayer] Bad source layer index, out of range";
        return;
    }
    if (to < 0 || to >= layers.size()) {
        qCritical() << "[AbstractRender::moveLayer] Bad destination layer index, out of range";
        return;
    }
    std::swap(layers[from], layers[to]);
    // Queued draws follow their layer to its new slot.
    for (AbstractRenderRequest *request : qAsConst(drawRequests)) {
        if (!request)
            continue;
        if (request->getLayerIndex() == from)
            request->setLayerIndex(to);
        else if (request->getLayerIndex() == to)
            request->setLayerIndex(from);
    }
    qDebug() << "move layer ?";
    cacheValid = false;
}

// Every layer is deselected first, so a bad or null index leaves no layer selected and returns
// false.
bool AbstractRenderer::selectRenderViewLayer(int layerIndex)
{
    for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
        if (layer)
            layer->setSelected(false);
    if (layerIndex < 0 || layerIndex >= layers.size())
        return false;
    if (!layers[layerIndex]) {
        qWarning() << "[RenderManager::setSelectedLayer] Selected sheet renderer layer is null";
        return false;
    }
    layers[layerIndex]->setSelected(true);
    return true;
}

// Copies count values, and a count of 0 empties the list. A negative count, or a positive count
// with no array, leaves the list unchanged.
void AbstractRenderer::setPlaneLevels(qint32 count, const qint32 *levels)
{
    if (count < 0 || (count > 0 && !levels)) {
        qCritical() << "[AbstractRender::setPlaneLevels] Bad plane level array";
        return;
    }
    planeLevels = QVector<qint32>(levels, levels + count);
}

// Example: with levels {3, 5} given, slot 2 logs an error and returns 0.
qint32 AbstractRenderer::getPlaneLevel(qint32 slot) const
{
    // Slots 0 to 2 as the document knows them, and never past the array it gave us.
    if (slot < 0 || slot > 2 || slot >= planeLevels.size()) {
        qCritical() << "[AbstractRender::getPlaneLevel] AbstractRender::getPlaneLevel with bad index";
        return 0;
    }
    return planeLevels[slot];
}

// A layer is filed under one level at a time: every existing entry for it is removed before the
// new one is inserted.
void AbstractRenderer::setPlaneLevel(QPointer<RenderViewLayer> layer, qint32 level)
{
    if (!layer)
        return;
    for (auto it = planeLayers.begin(); it != planeLayers.end();) {
        if (it.value() == layer)
            it = planeLayers.erase(it);
        else
            ++it;
    }
    layer->setPlaneLevel(level);
    planeLayers.insert(level, layer);
}

// A null movie, or one with no frames, is refused and the current movie is kept. Otherwise the
// movie is started, rewound to frame 0, set to 150 percent speed and stored with its place and
// size.
bool AbstractRenderer::startMovie(QPointer<QMovie> newMovie, float x, float y, float z, double width,
                                  double height)
{
    if (!newMovie || newMovie->frameCount() == 0)
        return false;
    newMovie->start();
    newMovie->jumpToFrame(0);
    newMovie->setSpeed(150);
    movie = newMovie;
    movieX = x;
    movieY = y;
    movieZ = z;
    movieWidth = width;
    movieHeight = height;
    return true;
}

// ---- frame work ----

void AbstractRenderer::executeRequest(AbstractRenderRequest *request)
{
    if (!request)
        return;
    request->execute();
    changedLayers.insert(request->getLayerIndex());
}

// Gives a layer a cleared, mipmapped texture framebuffer and, with antialiasing, a cleared
// 4-sample one.
void AbstractRenderer::createLayerFramebuffers(QPointer<RenderViewLayer> layer)
{
    if (!layer)
        return;
    // A deleted layer's framebuffers, when there are any, are only cleared: making them
    // is what costs.
    QOpenGLFramebufferObject *fbo = nullptr;
    QOpenGLFramebufferObject *multisample = nullptr;
    // Spares are taken from the back. A spare with a different texture size is discarded and freed
    // as it goes out of scope; a matching one supplies the texture, and also its multisample
    // buffer when that size matches too.
    while (!fbo && !spareFramebuffers.empty()) {
        SpareFramebuffers spare = std::move(spareFramebuffers.back());
        spareFramebuffers.pop_back();
        if (!spare.texture || spare.texture->size() != layerTextureSize)
            continue;
        fbo = spare.texture.release();
        // A multisample buffer that is not taken is freed with the spare at the end of this
        // iteration.
        if (antialiasing && spare.multisample && spare.multisample->size() == multisampleSize)
            multisample = spare.multisample.release();
    }
    if (!fbo)
        fbo = makeLayerTextureFramebuffer(layerTextureSize);
    fbo->bind();
    glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    fbo->release();
    // The mipmaps are rebuilt so every level matches the cleared base level.
    glBindTexture(GL_TEXTURE_2D, fbo->texture());
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);

    if (antialiasing) {
        if (!multisample) {
            QOpenGLFramebufferObjectFormat format;
            format.setSamples(4);
            format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
            format.setTextureTarget(GL_TEXTURE_2D);
            format.setInternalTextureFormat(LumetraTextureLoader::instance()->getTextureInternalFormat());
            multisample = new QOpenGLFramebufferObject(multisampleSize, format);
        }
        // Cleared like the texture, there is nothing to copy from one to the other.
        glViewport(0, 0, multisampleSize.width(), multisampleSize.height());
        multisample->bind();
        glClear(GL_COLOR_BUFFER_BIT);
        multisample->release();
    }
    layer->setFramebuffer(fbo);
    layer->setMultisampleFramebuffer(multisample);
    cacheValid = false;
}

// Moves a layer's framebuffers into the spare list and leaves the layer without them; a layer with
// no texture framebuffer adds nothing.
void AbstractRenderer::keepLayerFramebuffers(RenderViewLayer *layer)
{
    if (!layer || !layer->getFramebuffer())
        return;
    SpareFramebuffers spare;
    spare.texture.reset(layer->takeFramebuffer());
    spare.multisample.reset(layer->takeMultisampleFramebuffer());
    spareFramebuffers.push_back(std::move(spare));
}

void AbstractRenderer::releaseSpareFramebuffers()
{
    spareFramebuffers.clear();
}

// Clears the texture framebuffer, rebuilds its mipmaps and, with antialiasing, clears the
// multisample one too; the texture is left bound afterwards.
void AbstractRenderer::clearLayer(qint32 layerIndex)
{
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical() << "[AbstractRender::clearLayer] Bad layer index, out of range";
        return;
    }
    RenderViewLayer *layer = layers[layerIndex];
    if (!layer || !layer->getFramebuffer()) {
        qWarning() << "[AbstractRender::clearLayer] Layer has no framebuffer, nothing to clear";
        return;
    }
    glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
    glClearColor(0, 0, 0, 0);
    layer->getFramebuffer()->bind();
    glClear(GL_COLOR_BUFFER_BIT);
    layer->getFramebuffer()->release();
    glBindTexture(GL_TEXTURE_2D, layer->getFramebuffer()->texture());
    glGenerateMipmap(GL_TEXTURE_2D);
    cacheValid = false;
    if (antialiasing && layer->getMultisampleFramebuffer()) {
        layer->getMultisampleFramebuffer()->bind();
        glClear(GL_COLOR_BUFFER_BIT);
        layer->getMultisampleFramebuffer()->release();
    }
}

// Prepares the main program for drawing: useModelMatrix(true) and the other two false, no
// lighting, texture unit 0, and the three attributes read from the bound vertex buffer.
void AbstractRenderer::beginDrawing()
{
    program->bind();
    vertexBuffer.bind();
    useProjectionMatrix(false);
    useViewMatrix(false);
    useModelMatrix(true);
    program->setUniformValue(useLightLocation, GLint(0));
    program->enableAttributeArray(positionLocation);
    program->enableAttributeArray(sourceColorLocation);
    program->enableAttributeArray(textureCoordLocation);
    program->setUniformValue(textureLocation, GLint(0));
    const GLsizei stride = GLsizei(sizeof(DrawingLib::Vertex));
    // The offsets follow each Vertex: four position floats at byte 0, four colour floats at 16 and
    // two texture coordinates at 32. The normalise flag has no effect on float data.
    glVertexAttribPointer(GLuint(positionLocation), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(0));
    glVertexAttribPointer(GLuint(sourceColorLocation), 4, GL_FLOAT, GL_TRUE, stride, reinterpret_cast<const void *>(16));
    glVertexAttribPointer(GLuint(textureCoordLocation), 2, GL_FLOAT, GL_TRUE, stride, reinterpret_cast<const void *>(32));
}

// Undoes beginDrawing; the two must pair up around any drawing.
void AbstractRenderer::endDrawing()
{
    useProjectionMatrix(false);
    useViewMatrix(false);
    useModelMatrix(false);
    program->disableAttributeArray(positionLocation);
    program->disableAttributeArray(sourceColorLocation);
    program->disableAttributeArray(textureCoordLocation);
    vertexBuffer.release();
    program->release();
}

// Copies the six corners, makes them white and opaque, and scales u by sheetRatio; for example,
// with sheetRatio 0.7 the right edge samples u = 0.7.
void AbstractRenderer::drawPaper(const DrawingLib::Vertex *quad, LumetraTexture paperTexture)
{
    DrawingLib::Vertex vertices[6];
    std::memcpy(vertices, quad, sizeof(vertices));
    for (DrawingLib::Vertex &v : vertices) {
        v.r = v.g = v.b = v.a = 1.0f;
        v.u = float(v.u * sheetRatio);
    }
    // Value 26 draws plain, untextured paper. Values 27 to 35 bind the loader's picture for that
    // value and the orientation, or 0 when it did not load. Any other value uses style 0 and
    // whatever texture is bound.
    if (paperTexture == LumetraTexture(26)) {
        program->setUniformValue(textureStyleLocation, GLint(0));
        program->setUniformValue(useDepthBlurLocation, GLint(0));
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (paperTexture >= LumetraTexture(27) && paperTexture <= LumetraTexture(35)) {
        program->setUniformValue(textureStyleLocation, GLint(1));
        program->setUniformValue(alphaLocation, GLfloat(1.0f));
        GLuint name = LumetraTextureLoader::instance()->getTexture(
            LumetraTextureLoader::paperPicture(paperTexture, orientation == Qt::Horizontal));
        glBindTexture(GL_TEXTURE_2D, name == LumetraTextureLoader::InvalidTexture ? 0 : name);
    } else {
        program->setUniformValue(textureStyleLocation, GLint(0));
    }
    vertexBuffer.bind();
    vertexBuffer.allocate(vertices, int(sizeof(vertices)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Uploads six vertices and draws them with the given texture and alpha; the texture stays bound
// afterwards.
void AbstractRenderer::drawTextureQuad(GLuint texture, const DrawingLib::Vertex *quad, float alpha)
{
    program->setUniformValue(alphaLocation, GLfloat(alpha));
    program->setUniformValue(textureStyleLocation, GLint(1));
    vertexBuffer.bind();
    vertexBuffer.allocate(quad, int(sizeof(DrawingLib::Vertex)) * 6);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
}

void AbstractRenderer::drawLayer(QPointer<RenderViewLayer> layer, const DrawingLib::Vertex *quad)
{
    if (!layer || !layer->getFramebuffer())
        return;
    drawTextureQuad(layer->getFramebuffer()->texture(), quad, float(layer->getAlpha() / 100.0));
}

// Redraws every live preview into the preview framebuffer from a cleared state, then rebuilds its
// mipmaps. The mutex is held so no preview is added or dropped meanwhile.
void AbstractRenderer::drawLivePreview()
{
    if (!m_previewFBO)
        return;
    m_previewFBO->bind();
    glBindTexture(GL_TEXTURE_2D, m_previewFBO->texture());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        std::lock_guard<std::mutex> lock(livePreviewLock);
        for (AbstractRenderRequest *request : qAsConst(livePreviews))
            if (request)
                request->execute();
    }
    glBindTexture(GL_TEXTURE_2D, m_previewFBO->texture());
    glGenerateMipmap(GL_TEXTURE_2D);
    m_previewFBO->release();
}

// Copies the multisample buffer into the layer texture when both exist, then sets the mip range on
// desktop GL and rebuilds the mipmaps. The texture then shows what was drawn into either buffer.
void AbstractRenderer::resolveLayer(QPointer<RenderViewLayer> layer)
{
    if (!layer || !layer->getFramebuffer())
        return;
    QOpenGLFramebufferObject *fbo = layer->getFramebuffer();
    if (antialiasing && layer->getMultisampleFramebuffer()) {
        QOpenGLFramebufferObject::blitFramebuffer(fbo, QRect(QPoint(0, 0), layerTextureSize),
                                                  layer->getMultisampleFramebuffer(),
                                                  QRect(QPoint(0, 0), multisampleSize), GL_COLOR_BUFFER_BIT,
                                                  GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, fbo->texture());
    if (!isOpenGLES()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Composes the paper, then every visible layer in list order with the live preview over the
// selected one, into the screenshot framebuffer. It reads the result back, turns it by -90 degrees
// for horizontal orientation, and optionally scales it to the export size.
QImage AbstractRenderer::renderScreenshot(bool haveToRescale)
{
    const auto qtOrientation = Qt::Orientation(orientation);
    const QSize target(UserInfo::getPictureExportWidth(qtOrientation),
                       UserInfo::getPictureExportHeight(qtOrientation));
    if (!m_ScreenshotFBO) {
        qWarning() << "[AbstractRender::renderScreenshot] Renderer not initialised, no screenshot";
        return QImage();
    }

    if (!vertexArray.isCreated())
        vertexArray.create();
    vertexArray.bind();
    beginDrawing();
    m_ScreenshotFBO->bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
    glBlendEquation(GL_FUNC_ADD);
    // A source factor of GL_ONE expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    drawPaper(renderQuad, paper);
    for (const QPointer<RenderViewLayer> &layer : qAsConst(layers)) {
        if (!layer || !layer->isVisible())
            continue;
        drawLayer(layer, renderQuad);
        // The preview is drawn at full opacity right after the selected layer, so the layers above
        // it cover it.
        if (layer->isSelected() && m_previewFBO)
            drawTextureQuad(m_previewFBO->texture(), renderQuad, 1.0f);
    }

    QImage image = m_ScreenshotFBO->toImage();
    if (orientation == Qt::Horizontal)
        image = image.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    // The aspect ratio is ignored: the image is stretched to exactly the export width and height.
    if (haveToRescale)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    endDrawing();
    m_ScreenshotFBO->release();
    vertexArray.release();
    return image;
}

// Reads one layer's texture back and fits it to width x height, where -1 means the export size. A
// non-positive size gives a null image. A bad index, a layer without a framebuffer or an invalid
// framebuffer gives a white placeholder with a diagonal notice.
QImage AbstractRenderer::captureLayerPreview(qint32 layerIndex, qint32 width, qint32 height,
                                             Qt::AspectRatioMode aspectMode,
                                             Qt::TransformationMode transformationMode)
{
    const auto qtOrientation = Qt::Orientation(orientation);
    if (width == -1)
        width = UserInfo::getPictureExportWidth(qtOrientation);
    if (height == -1)
        height = UserInfo::getPictureExportHeight(qtOrientation);

    auto placeholder = [width, height]() {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QStringLiteral("Lato"));
        font.setPointSize(120);
        font.setWeight(50);
        painter.setFont(font);
        painter.translate(0.4 * width, -0.4 * height);
        painter.rotate(45);
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Preview not updated"));
        painter.end();
        return image;
    };

    if (width <= 0 || height <= 0) {
        qCritical().noquote() << QStringLiteral("[AbstractRender::captureLayerPreview] Bad preview size %1 x %2")
                                     .arg(width)
                                     .arg(height);
        return QImage();
    }
    if (layerIndex < 0 || layerIndex >= layers.size()) {
        qCritical().noquote() << QStringLiteral("[AbstractRender::captureLayerPreview] Index out of range, array size : %1 index : %2")
                                     .arg(layers.size())
                                     .arg(layerIndex);
        return placeholder();
    }
    RenderViewLayer *layer = layers[layerIndex];
    if (!layer || !layer->getFramebuffer()) {
        qInfo() << "[AbstractRender::captureLayerPreview] The fbo of the layer is still a nullptr, it is not ready for use";
        return placeholder();
    }
    if (!layer->getFramebuffer()->isValid()) {
        qCritical() << "[AbstractRender::captureLayerPreview] Invalid texture";
        return placeholder();
    }
    // The read-back image is flipped left to right before the optional -90 degree turn and the
    // scaling.
    QImage image = layer->getFramebuffer()->toImage().mirrored(true, false);
    if (orientation == Qt::Horizontal)
        image = image.transformed(QTransform().rotate(-90), transformationMode);
    return image.scaled(width, height, aspectMode, transformationMode);
}

// Replaces each vertex's x, y and z with projection × view × model applied to (x, y, z, 1),
// divided by w, where a w of 0 counts as 1. For example, a result of (2, 4, 0, 2) gives (1, 2, 0).
void AbstractRenderer::projectVertices(DrawingLib::Vertex *vertices, int count)
{
    if (!vertices || count <= 0)
        return;
    const QMatrix4x4 transform = getProjectionMatrix() * getViewMatrix() * getModelMatrix();
    for (int i = 0; i < count; ++i) {
        const QVector4D p = transform * QVector4D(vertices[i].x, vertices[i].y, vertices[i].z, 1.0f);
        const float w = p.w() != 0.0f ? p.w() : 1.0f;
        vertices[i].x = p.x() / w;
        vertices[i].y = p.y() / w;
        vertices[i].z = p.z() / w;
    }
}

// ---- queue steps of a frame ----

void AbstractRenderer::runDeleteLayerRequests()
{
    // Takes from the front until the list is empty, so a request queued while this runs is run in
    // the same loop; each request is deleted after it runs.
    while (!deleteLayerRequests.isEmpty()) {
        AbstractRenderRequest *request = deleteLayerRequests.takeFirst();
        if (request)
            request->execute();
        delete request;
    }
}

namespace {

// Taken out first: a request queued by a slot the run reaches waits for the next frame
// instead of keeping this loop going. Runs newest first.
void runTakenRequests(std::vector<std::shared_ptr<AbstractRenderRequest>> &queue)
{
    std::vector<std::shared_ptr<AbstractRenderRequest>> pending;
    pending.swap(queue);
    while (!pending.empty()) {
        // The local shared pointer keeps the request alive while it runs, even if nothing else
        // holds it.
        std::shared_ptr<AbstractRenderRequest> request = pending.back();
        pending.pop_back();
        if (request)
            request->execute();
    }
}

} // namespace

// Spares still unused once every add request has run are freed, so they live only from a deletion
// to the next add-layer step.
void AbstractRenderer::runAddLayerRequests()
{
    runTakenRequests(addLayerRequests);
    releaseSpareFramebuffers();
}

void AbstractRenderer::runScreenshotRequests()
{
    runTakenRequests(screenshotRequests);
}
