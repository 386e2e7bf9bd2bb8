// The live road of a pen stroke: each sample through the smoothing filter, the dot algorithm and the
// brush's vertex preparation, as the render manager drives it. Reports samples/s, vertices/s and the
// median and 99th-percentile cost of one sample.
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/DotAlgorithm.h"
#include "drawing/Pencil.h"
#include "drawing/SmoothingFilter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using namespace DrawingLib;

namespace {

// Samples per stroke. Every iteration feeds all of them, but only the 999 after the first are
// timed one by one, so perSample grows by 999 each iteration.
constexpr int kSamples = 1000;

// A handwriting-like wave across the sheet: about 50 mm/s at 280 samples per second.
QVector<Dot3D> makeStroke()
{
    QVector<Dot3D> raw;
    raw.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        // x steps 0.0024 per sample, from -0.8 at i = 0 to about 1.598 at i = 999. y adds a slow
        // sine and a fast one, so its size never exceeds 0.12.
        const double x = -0.8 + 0.0024 * i;
        const double y = 0.1 * std::sin(i * 0.05) + 0.02 * std::sin(i * 0.31);
        // The sixth value counts up from 60000, and fmod keeps it below 65536; 1000 samples end at
        // 60999. The last value cycles 0, 1, 2, 3.
        raw.append(Dot3D(x, y, 0, 5, 30 + 0.01 * i, std::fmod(60000.0 + i, 65536.0), qint16(i % 4)));
    }
    return raw;
}

// vertices sums the committed and provisional counts over every draw of every iteration and is
// never reset, so runRoad divides it by all samples fed.
struct Road {
    std::unique_ptr<Brush> brush;
    std::unique_ptr<DotAlgorithm> algorithm;
    SmoothingFilter filter;
    long long vertices = 0;

    // A live draw takes what the algorithm has ready through process and reports the committed
    // segment count back through cleanup. A final draw calls the static computeDots with {} as its
    // second argument and skips cleanup. Either way, the returned dots are deleted here once their
    // vertices are prepared.
    void draw(bool final)
    {
        QVector<int> starts;
        QVector<int> textures;
        const double spacing = brush->getSpacing();
        QVector<Dot3D *> dots = final ? DotAlgorithm::computeDots(algorithm.get(), {}, spacing, &starts, &textures)
                                      : algorithm->process(spacing, &starts, &textures);
        int row = 0;
        int counter = 0;
        int next = 0;
        // next moves to the first segment start at or after i. When a segment starts at i, its
        // texture row (clamped to 0..3) takes over and the tile counter restarts. With starts {0,
        // 4} and textures {1, 7}, dots 0 to 3 take row 1, tiles 0 to 3, and dot 4 starts row 3 at
        // tile 0. Dots before any start keep row 0.
        for (int i = 0; i < dots.size(); ++i) {
            while (next < starts.size() && starts[next] < i)
                ++next;
            if (next < starts.size() && starts[next] == i && next < textures.size()) {
                row = qBound(0, textures[next], 3);
                counter = 0;
            }
            dots[i]->texture = brush->tileSequences[row][counter++ % brush->tileSequenceLength];
        }
        ComputedVertices out;
        brush->prepareVertices(dots, starts, &out, false);
        vertices += out.committedCount + out.provisionalCount;
        if (!final)
            algorithm->cleanup(out.committedSegments.size());
        out.release();
        qDeleteAll(dots);
    }
};

// Each iteration is one stroke. The stroke state is reset and the first sample is added without a
// draw. Each later sample is then filtered, added and drawn inside its own timing. Last come the
// filter flush and a final draw, which fall outside the per-sample timings.
void runRoad(benchmark::State &state, Road &road)
{
    const QVector<Dot3D> raw = makeStroke();
    road.filter.setWindowSize(3);
    std::vector<double> perSample;
    perSample.reserve(size_t(kSamples) * 64);
    for (auto _ : state) {
        road.brush->resetStrokeState();
        road.algorithm->addDot(road.filter.movingFilter(new Dot3D(raw.first())), false);
        for (int i = 1; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            road.algorithm->addDot(road.filter.movingFilter(new Dot3D(raw.at(i))), false);
            road.draw(false);
            const auto end = std::chrono::steady_clock::now();
            perSample.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        road.filter.flushMovingFilter();
        road.draw(true);
    }
    // Sorting gives the percentiles by index. One iteration's 999 timings put the median at index
    // 499 and the 99th percentile at index 989.
    std::sort(perSample.begin(), perSample.end());
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.counters["samples/s"] = benchmark::Counter(double(state.iterations()) * kSamples, benchmark::Counter::kIsRate);
    state.counters["vertices/s"] = benchmark::Counter(double(road.vertices), benchmark::Counter::kIsRate);
    // The total includes the vertices of each final draw, while the divisor counts every sample
    // fed.
    state.counters["vertices/sample"] = double(road.vertices) / (double(state.iterations()) * kSamples);
    if (!perSample.empty()) {
        state.counters["median_us/sample"] = perSample[perSample.size() / 2];
        state.counters["p99_us/sample"] = perSample[perSample.size() * 99 / 100];
    }
}

// Each call builds a fresh Road, so the counters come from that run alone.
void BM_BallpointStroke(benchmark::State &state)
{
    Road road;
    const qreal width = 0.4;
    road.brush.reset(new BallpointPen_v1(nullptr, &width, nullptr, nullptr));
    road.algorithm.reset(new PreviewDotAlgorithm); // tapered brushes are drawn with the preview kind
    runRoad(state, road);
}

void BM_TaperedPencilStroke(benchmark::State &state)
{
    Road road;
    const PencilHardness grade = PencilGrade2;
    road.brush.reset(new Pencil_v1(nullptr, nullptr, &grade, nullptr));
    road.algorithm.reset(new PreviewDotAlgorithm);
    runRoad(state, road);
}

void BM_ChalkStrokeDirect(benchmark::State &state)
{
    Road road;
    road.brush.reset(new Chalk_v1(nullptr, nullptr));
    road.algorithm.reset(new DirectDotAlgorithm);
    runRoad(state, road);
}

} // namespace

BENCHMARK(BM_BallpointStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaperedPencilStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChalkStrokeDirect)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
