// Write and read speed of the drawing file on a large drawing: 10 layers holding 1,000,000 dots
// in all (100 strokes of 1000 dots per layer). Reported as bytes per second each way.
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace DrawingLib;

namespace {

// 10 layers × 100 strokes × 1000 dots gives 1,000,000 dots in all.
constexpr int kLayers = 10;
constexpr int kStrokesPerLayer = 100;
constexpr int kDotsPerStroke = 1000;

std::unique_ptr<DrawingSheet> makeDrawing()
{
    std::unique_ptr<DrawingSheet> sheet(new DrawingSheet());
    // Starting at 1 adds nine layers, named Layer 2 to Layer 10, and the loop below fills every
    // layer the sheet then lists.
    for (int l = 1; l < kLayers; ++l)
        sheet->newLayer(true, QStringLiteral("Layer %1").arg(l + 1));
    int brush = 0;
    for (const QPointer<Layer> &layer : *sheet->layers) {
        for (int s = 0; s < kStrokesPerLayer; ++s) {
            // Brushes are handed out round robin over the sheet's brush list, continuing across
            // layers.
            Stroke *stroke = new Stroke(layer.data(), sheet->brushes->at(brush++ % sheet->brushes->size()), false);
            layer->addStroke(stroke);
            stroke->dots.reserve(kDotsPerStroke);
            for (int d = 0; d < kDotsPerStroke; ++d) {
                const double t = d * 0.001;
                // x runs from -0.9 to 0.099 in steps of 0.001. The sixth value wraps at 65536,
                // e.g. stroke 65, dot 536 gives 0. The last value cycles 0 to 3.
                stroke->addDot(-0.9 + t, 0.5 - t * 0.3, 12.0 - d % 7, 30.0 + d % 11, -15.0 + d % 13,
                               double((s * kDotsPerStroke + d) % 65536), qint16(d % 4));
            }
        }
    }
    return sheet;
}

QString drawingPath(QTemporaryDir &dir)
{
    // Each benchmark writes into its own temporary directory, which is removed when that directory
    // object goes out of scope.
    return dir.filePath("bench.lmtr");
}

// Discards every Qt message. It is installed before the application object exists, so save and
// load logging stays out of the timings.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_WriteDrawing(benchmark::State &state)
{
    QTemporaryDir dir;
    auto sheet = makeDrawing();
    SerializationManager manager;
    const QString path = drawingPath(dir);
    for (auto _ : state) {
        if (!manager.serialize(sheet.get(), path, true))
            state.SkipWithError("save failed");
    }
    const qint64 size = QFileInfo(path).size();
    // Bytes per second is the file size times the iteration count over the elapsed time.
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MB"] = double(size) / 1e6;
}

void BM_ReadDrawing(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = drawingPath(dir);
    {
        auto sheet = makeDrawing();
        SerializationManager manager;
        if (!manager.serialize(sheet.get(), path, true)) {
            state.SkipWithError("save failed");
            return;
        }
    }
    const qint64 size = QFileInfo(path).size();
    SerializationManager manager;
    qint64 dots = 0;
    for (auto _ : state) {
        std::unique_ptr<DrawingSheet> sheet(manager.deserialize(path));
        if (!sheet) {
            state.SkipWithError("load failed");
            break;
        }
        // Only the last load's count survives; a complete round trip reports 1,000,000.
        dots = 0;
        for (const QPointer<Layer> &layer : *sheet->layers)
            for (const Stroke *stroke : layer->strokes)
                dots += stroke->dots.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["dots"] = double(dots);
}

BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(silence);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
