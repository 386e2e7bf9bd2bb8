// Road of one pen sample through the render manager: addSample to the stroke's vertices queued on
// the renderer (smoothing, resampling, tiles, brush vertices, live preview and committed request),
// per sample, with 0 and 2000 strokes already on the sheet, for a direct-algorithm brush (marker)
// and a tapered one (ballpoint pen). Then one undo on a layer whose newest keyframe is 9 strokes
// back (clear, keyframe, 9 strokes redrawn), with 0 and 2000 strokes on another layer: the call
// alone, and the call with the frame that runs what it queued. Run under xvfb-run.
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include "../tests/rendering/SheetDouble.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/Stroke.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QUndoStack>

#include <cstdio>
#include <memory>

using DrawingLib::BrushID;

namespace {

double g_timestamp = 0;

constexpr int SamplesPerStroke = 60;

void strokeSamples(RenderManager &rm, double y, int samples, bool lift)
{
    for (int i = 0; i < samples; ++i) {
        const double x = -0.8 + 1.6 * i / (samples - 1);
        rm.addSample(QVector3D(float(x), float(y), 0), QVector2D(10, 20), 1, float(g_timestamp));
        g_timestamp += 4;
    }
    if (lift)
        rm.addSample(QVector3D(0.8f, float(y), 0), QVector2D(10, 20), 0, float(g_timestamp += 4));
}

// Strokes already in the document (never drawn): what a long session leaves on the sheet.
void fillLayer(DrawingLib::Layer *layer, DrawingLib::Brush *brush, int strokes)
{
    for (int s = 0; s < strokes; ++s) {
        auto *stroke = new DrawingLib::Stroke(layer, brush, false);
        layer->addStroke(stroke);
        for (int i = 0; i < SamplesPerStroke; ++i)
            stroke->addDot(-0.8 + 1.6 * i / SamplesPerStroke, 0.001 * s - 0.9, 0, 0, 0, 4.0 * i, qint16(i % 4));
    }
}

void BM_SampleToQueuedVertices(benchmark::State &state)
{
    const BrushID kind = BrushID(state.range(0));
    // No frame runs here: the renderer only queues, so no GL work is measured.
    auto *sheet = new SheetDouble;
    RenderManager rm(nullptr, sheet);
    sheet->requestAddRenderViewLayer();
    rm.setBrush(kind, 1);
    fillLayer(rm.getDrawingSheet()->currentLayer, rm.getDrawingSheet()->currentPen->currentBrush,
              int(state.range(1)));
    int inStroke = 0;
    double y = -0.5;
    for (auto _ : state) {
        const double x = -0.8 + 1.6 * inStroke / SamplesPerStroke;
        rm.addSample(QVector3D(float(x), float(y), 0), QVector2D(10, 20), 1, float(g_timestamp += 4));
        if (++inStroke == SamplesPerStroke) {
            state.PauseTiming();
            rm.addSample(QVector3D(float(x), float(y), 0), QVector2D(10, 20), 0, float(g_timestamp += 4));
            sheet->deleteAllRequests();
            inStroke = 0;
            y = y > 0.5 ? -0.5 : y + 0.01;
            state.ResumeTiming();
        }
    }
    sheet->deleteAllRequests();
    state.SetLabel(kind == BrushID::Marker ? "marker" : "ballpoint pen");
}
BENCHMARK(BM_SampleToQueuedVertices)
    ->Args({int(BrushID::Marker), 0})
    ->Args({int(BrushID::Marker), 2000})
    ->Args({int(BrushID::Ballpoint_Pen), 0})
    ->Args({int(BrushID::Ballpoint_Pen), 2000})
    ->ArgNames({"kind", "strokesOnSheet"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UndoNineStrokesAfterKeyframe(benchmark::State &state)
{
    const bool withFrame = state.range(1) != 0;
    BenchGl::makeCurrent();
    LumetraTextureLoader::instance()->setTextureSize(1024);
    auto *sheet = new SheetDouble;
    sheet->initializeOpenGLFunctions();
    if (!sheet->initialize()) {
        state.SkipWithError("renderer initialisation failed");
        delete sheet;
        return;
    }
    {
        RenderManager rm(nullptr, sheet);
        sheet->requestAddRenderViewLayer();
        rm.newLayer(QStringLiteral("busy"));
        sheet->render(nullptr);
        fillLayer(rm.getDrawingSheet()->layers->at(1), rm.getDrawingSheet()->currentPen->currentBrush,
                  int(state.range(0)));
        rm.setSelectedLayer(rm.getDrawingSheet()->layers->at(0), true);
        rm.setBrush(BrushID::Ballpoint_Pen, 1);
        // Keyframes after strokes 10 and 20: undoing the 20th draws the 10th's and redraws 9.
        for (int s = 1; s <= 20; ++s) {
            strokeSamples(rm, -0.9 + 0.08 * s, SamplesPerStroke, true);
            sheet->render(nullptr);
        }
        for (auto _ : state) {
            rm.triggerUndo();
            if (withFrame)
                sheet->render(nullptr);
            state.PauseTiming();
            if (!withFrame)
                sheet->render(nullptr);
            rm.triggerRedo();
            sheet->render(nullptr);
            state.ResumeTiming();
        }
    }
    state.SetLabel(withFrame ? "undo and its frame" : "undo call");
}
BENCHMARK(BM_UndoNineStrokesAfterKeyframe)
    ->Args({0, 0})
    ->Args({2000, 0})
    ->Args({0, 1})
    ->Args({2000, 1})
    ->ArgNames({"strokesOnOtherLayer", "frame"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Software GL's anisotropic filtering costs seconds per stroke and is not what is measured.
    qputenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_texture_filter_anisotropic -GL_ARB_texture_filter_anisotropic");
    // The render manager logs every undo; the log is not part of what is measured.
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false;*.warning=false");
    return BenchGl::runBenchmarks(argc, argv);
}
