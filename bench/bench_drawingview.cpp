// What the drawing view's 16 ms clock costs, in a real shown window (run under xvfb-run for
// Mesa): the process CPU time over ten idle seconds with the clock as it runs (a frame only
// when something changed) against a frame at every tick, and the cost of one tick while
// drawing (a stroke queued and the pen moved before each tick) against a frame forced
// without asking whether anything changed.
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include "rendering/QuadBuilder.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"
#include "gl/LumetraTextureLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct View
{
    SheetRenderer renderer;
    std::unique_ptr<WindowGL> window;

    View()
    {
        LumetraTextureLoader::instance()->setTextureSize(-1);
        qApp->setProperty("LoadingInProgress", false);
        window = std::make_unique<WindowGL>(&renderer);
        window->stopRendering();
        window->resize(1280, 800);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("drawing view not exposed");
        renderer.requestAddRenderViewLayer();
        renderer.setSelectedRenderViewLayerIndex(0);
        window->update();
        window->update();
    }

    void tick() { QMetaObject::invokeMethod(window.get(), "tick", Qt::DirectConnection); }
};

std::vector<DrawingLib::Vertex> strokeOf50Dots()
{
    std::vector<DrawingLib::Vertex> stroke;
    for (int d = 0; d < 50; ++d) {
        std::unique_ptr<DrawingLib::Vertex[]> q(makeQuad(-0.8f + d * 0.03f, 0.1f * (d % 7), 0, Qt::darkBlue, 0.02, 0.02));
        stroke.insert(stroke.end(), q.get(), q.get() + 6);
    }
    return stroke;
}

// Arg 0: the clock as it runs; arg 1: a frame at every 16 ms tick, as the clock once did.
void BM_IdleTenSeconds(benchmark::State &state)
{
    const bool everyTick = state.range(0) == 1;
    View view;
    QTimer forced;
    QObject::connect(&forced, &QTimer::timeout, view.window.get(), &WindowGL::update);
    for (auto _ : state) {
        const quint64 framesBefore = view.window->getFramesRendered();
        const double cpuBefore = processCpuSeconds();
        if (everyTick)
            forced.start(WindowGL::DefaultFrameInterval);
        else
            view.window->startRendering();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        forced.stop();
        view.window->stopRendering();
        state.counters["cpu_s_per_10s"] = processCpuSeconds() - cpuBefore;
        state.counters["frames"] = double(view.window->getFramesRendered() - framesBefore);
    }
}
BENCHMARK(BM_IdleTenSeconds)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Arg 0: a tick that asks whether anything changed; arg 1: a frame forced without asking.
void BM_DrawingFrame(benchmark::State &state)
{
    const bool forced = state.range(0) == 1;
    View view;
    const std::vector<DrawingLib::Vertex> stroke = strokeOf50Dots();
    float x = -0.9f;
    const quint64 framesBefore = view.window->getFramesRendered();
    for (auto _ : state) {
        std::vector<DrawingLib::Vertex> copy = stroke;
        view.renderer.addVertices(false, false, copy.data(), int(copy.size()), 0, TEXTURE_BALLPOINT_PEN, 2,
                                  GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
        x = x > 0.9f ? -0.9f : x + 0.01f;
        view.renderer.setPenPosition(QVector3D(x, 0.0f, 0.0f));
        if (forced)
            view.window->update();
        else
            view.tick();
        view.renderer.glFinish();
    }
    state.counters["frames_per_iteration"] =
        double(view.window->getFramesRendered() - framesBefore) / double(state.iterations());
}
BENCHMARK(BM_DrawingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchGl::runBenchmarks(argc, argv);
}
