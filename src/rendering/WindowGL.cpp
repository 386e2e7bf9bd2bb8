#include "rendering/WindowGL.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QVariant>

#include "core/UserInfo.h"
#include "rendering/AbstractRenderer.h"
#include "gl/OpenGLInfo.h"

WindowGL::WindowGL(AbstractRenderer *renderer, QWindow *parent) : QWindow(parent), renderer(renderer)
{
    setSurfaceType(QSurface::OpenGLSurface);
    if (renderer)
        installEventFilter(renderer);
    connect(&renderTimer, &QTimer::timeout, this, &WindowGL::tick);
    renderTimer.setInterval(DefaultFrameInterval);
    renderTimer.start();
    connect(&fpsTimer, &QTimer::timeout, this, &WindowGL::updateFPS);
    fpsTimer.setInterval(1000);
    fpsTimer.start();
}

WindowGL::~WindowGL()
{
    renderTimer.stop();
    fpsTimer.stop();
    // The context is our child and goes with us: the renderer must not keep it.
    if (renderer && renderer->getContext() && renderer->getContext()->parent() == this)
        renderer->setContext(nullptr);
    // No context may stay current on the fallback surface once it is gone.
    if (QOpenGLContext *current = QOpenGLContext::currentContext(); current && current->surface() == offscreenSurface)
        current->doneCurrent();
    delete offscreenSurface;
}

void WindowGL::startRendering()
{
    renderTimer.start();
}

void WindowGL::stopRendering()
{
    renderTimer.stop();
}

void WindowGL::setFrameInterval(int milliseconds)
{
    renderTimer.setInterval(qMax(0, milliseconds));
}

void WindowGL::exposeEvent(QExposeEvent *event)
{
    frameWanted = true;
    QWindow::exposeEvent(event);
}

// The 16 ms clock: a frame only when it would show something new. Compositing the sheet
// again for nothing kept a software-rendered machine's cores busy with an idle window.
void WindowGL::tick()
{
    if (!renderer || busy)
        return;
    // A window that is not seen (not yet mapped, minimised) draws only for work that must
    // not wait; its picture comes when it is exposed. A frame drawn unseen just after the
    // window showed held its first visible frame back by that frame's time.
    if (renderer->getContext() && !isExposed()) {
        if (renderer->hasPendingWork())
            update();
        else
            ++idleTicks;
        return;
    }
    const bool shown = qApp->property("LoadingInProgress") == QVariant(false);
    const bool wanted = frameWanted || !renderer->getContext() || (shown && !lastFrameShown)
        || size() != lastFrameSize || devicePixelRatio() != lastFrameRatio || renderer->needsFrame(this);
    if (!wanted) {
        ++idleTicks;
        return;
    }
    update();
}

void WindowGL::update()
{
    // A frame asked for from inside a frame (an event pump reached from its signals) is
    // dropped: the outer frame is not finished and its buffers are not to be swapped twice.
    if (!renderer || busy)
        return;
    const QRect g = geometry();
    renderer->setViewport(devicePixelRatio(), g.right() - g.left() + 1, g.bottom() - g.top() + 1);
    busy = true;
    frameWanted = false;
    lastFrameSize = size();
    lastFrameRatio = devicePixelRatio();
    renderNow();
    busy = false;
    ++frameCount;
    ++framesRendered;
}

void WindowGL::updateFPS()
{
    fps = double(frameCount);
    frameCount = 0;
}

void WindowGL::renderNow()
{
    if (!renderer)
        return;
    bool firstFrame = false;
    if (!renderer->getContext()) {
        // Kept for the life of the view: the context may fall back to it whenever the
        // window is not exposed.
        if (!offscreenSurface) {
            offscreenSurface = new QOffscreenSurface(QGuiApplication::primaryScreen());
            offscreenSurface->create();
        }
        auto *context = new QOpenGLContext(this);
        context->setFormat(QSurfaceFormat::defaultFormat());
        renderer->setContext(context);
        context->create();
        firstFrame = true;
    }
    QOpenGLContext *context = renderer->getContext();
    QSurface *target = isExposed() ? static_cast<QSurface *>(this) : static_cast<QSurface *>(offscreenSurface);
    context->makeCurrent(target);

    if (firstFrame) {
        renderer->initializeOpenGLFunctions();
        OpenGLInfo *info = OpenGLInfo::instance();
        const int code = info->initialize();
        UserInfo::setGpuModel(info->getGLRenderer());
        UserInfo::setOpenGLVersion(info->getOpenGLVersion());
        info->printInfo();
        switch (code) {
        case OpenGLInfo::Ready:
            if (!renderer->initialize())
                qFatal("[OpenGL] Renderer initialization failed.");
            break;
        case OpenGLInfo::NoContext:
            qFatal("[OpenGL] No OpenGL Context available.");
            break;
        case OpenGLInfo::ContextNotValid:
            qFatal("[OpenGL] Invalid OpenGL Context");
            break;
        case OpenGLInfo::VersionTooOld:
            qFatal("[OpenGL] Minimum required OpenGL 3.0 / ES 2.0 not found!");
            break;
        default:
            renderTimer.stop();
            renderer->setContext(nullptr);
            qFatal("Minimum required OpenGL 3.0 / ES 2.0 not found!");
            break;
        }
    }

    renderer->render(this);

    // Frames rendered while a drawing loads stay off the screen; an unset property counts
    // as loading, as the main window clears it once it is built.
    lastFrameShown = qApp->property("LoadingInProgress") == QVariant(false);
    if (lastFrameShown) {
        context->swapBuffers(target);
        ++swapCount;
        if (target == this)
            emit frameSwapped();
    }
}
