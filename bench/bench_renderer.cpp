// Cost of one composited frame with 1, 5 and 10 layers at the default layer texture size
// (2048), on whatever OpenGL the machine gives (run under xvfb-run for Mesa): one stroke
// request into the selected layer, the queue run with its resolve and live preview, then
// paper and every layer composited into a 1280 x 800 view. Counters give the GPU memory the
// layers hold (computed from their formats) and the process memory growth while they were made.
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include "../tests/rendering/FrameRenderer.h"

#include "rendering/QuadBuilder.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace {


double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

int bytesPerPixel(GLenum format)
{
    switch (format) {
    case 0x805B: // GL_RGBA16
    case 0x881A: // GL_RGBA16F
        return 8;
    default:
        return 4;
    }
}

class BenchRenderer : public FrameRenderer
{
public:
    // The view part of a frame: paper, then every visible layer, into the window target.
    void composite(QOpenGLFramebufferObject *view)
    {
        QMutexLocker lock(&frameMutex);
        vertexArray.bind();
        beginDrawing();
        view->bind();
        glViewport(0, 0, view->width(), view->height());
        glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawPaper(renderQuad, paper);
        for (const QPointer<RenderViewLayer> &layer : qAsConst(layers))
            if (layer && layer->isVisible())
                drawLayer(layer, renderQuad);
        endDrawing();
        view->release();
        vertexArray.release();
    }
};

void BM_CompositedFrame(benchmark::State &state)
{
    const int layerCount = int(state.range(0));
    BenchGl::makeCurrent();
    LumetraTextureLoader::instance()->setTextureSize(-1); // the default, 2048

    auto renderer = std::make_unique<BenchRenderer>();
    renderer->initializeOpenGLFunctions();
    if (!renderer->initialize()) {
        state.SkipWithError("renderer initialisation failed");
        return;
    }
    const double before = residentMiB();
    for (int i = 0; i < layerCount; ++i)
        renderer->requestAddRenderViewLayer();
    renderer->setSelectedRenderViewLayerIndex(layerCount - 1);
    renderer->render(nullptr);
    renderer->glFinish();
    const double after = residentMiB();

    QOpenGLFramebufferObject view(1280, 800);
    // A stroke of 50 dots (300 vertices) per frame, as the pen delivers at a brisk pace.
    std::vector<DrawingLib::Vertex> stroke;
    for (int d = 0; d < 50; ++d) {
        std::unique_ptr<DrawingLib::Vertex[]> q(makeQuad(-0.8f + d * 0.03f, 0.1f * (d % 7), 0, Qt::darkBlue, 0.02, 0.02));
        stroke.insert(stroke.end(), q.get(), q.get() + 6);
    }
    for (auto _ : state) {
        renderer->addVertices(false, false, stroke.data(), int(stroke.size()), layerCount - 1,
                              TEXTURE_BALLPOINT_PEN, 2, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                              GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        renderer->render(nullptr);
        renderer->composite(&view);
        renderer->glFinish();
    }

    const QSize side = renderer->getLayerTextureSize();
    const double pixels = double(side.width()) * side.height();
    const double bpp = bytesPerPixel(LumetraTextureLoader::instance()->getTextureInternalFormat());
    const bool multisampled = renderer->isAntialiasing();
    // Texture with its mipmap chain (about a third more), plus four samples when multisampled.
    const double perLayer = pixels * bpp * (4.0 / 3.0) + (multisampled ? pixels * bpp * 4.0 : 0.0);
    state.counters["layer_side"] = side.width();
    state.counters["bytes_per_pixel"] = bpp;
    state.counters["multisampled"] = multisampled ? 1 : 0;
    state.counters["layers_MiB"] = perLayer * layerCount / (1024.0 * 1024.0);
    state.counters["rss_growth_MiB"] = after - before;
    renderer.reset();
}

BENCHMARK(BM_CompositedFrame)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchGl::runBenchmarks(argc, argv);
}
