// Export speed against the independent tools, side by side on the same pictures:
//  - PSD of a paper layer, 10 drawing layers at 2480 x 1748 and the composite: the PSD writer
//    against ImageMagick's convert writing the same layers (composite first) as a PSD;
//  - one 2480 x 1748 picture as PNG, JPEG and BMP: the picture exporter's writer against convert;
//  - 10 screenshots at 1240 x 874 made into an 8 fps GIF: the GIF writer (reading the PNG
//    files, one shared palette) against ffmpeg's palettegen then paletteuse on the same files.
// The tools read raw RGBA where they can, so that their time is spent writing. Each benchmark
// reports its output size in bytes as a counter; ratios are ours / theirs of the means.
#include "export/BitmapExporter.h"
#include "export/GIFCreator.h"
#include "export/PSD.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Shared inputs, built once by prepare before any benchmark runs. g_dir must exist before rawFile
// or any file path is used, and deleting it in main removes every file written.
constexpr int kLayers = 10;
const QSize kPicture(2480, 1748);
const QSize kScreenshot(1240, 874);

QTemporaryDir *g_dir = nullptr;
QVector<QImage> g_layers;   // transparent layers with strokes
QImage g_paper;
QImage g_composite;
QStringList g_screenshotFiles;

// Draws count random open paths of 9 points, each step moving between -100 and 99 px on both axes.
// The pen has a random hue, saturation 200, value 40 to 199, alpha 160 to 254 and width 2 to 31
// px, with round caps and joins.
void strokes(QPainter &p, QRandomGenerator &random, QSize size, int count)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < count; ++s) {
        QPainterPath path;
        QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        path.moveTo(at);
        for (int k = 0; k < 8; ++k) {
            at += QPointF(random.bounded(200) - 100, random.bounded(200) - 100);
            path.lineTo(at);
        }
        p.setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 40 + random.bounded(160), 160 + random.bounded(95)),
                      2 + random.bounded(30), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
}

// Writes bare RGBA8888 bytes with no header, so convert is told the size and depth 8 and the path
// is given the "rgba:" prefix. A 2480 x 1748 picture makes 17,340,160 bytes.
QString rawFile(const QImage &image, const QString &name)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const QString path = g_dir->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    return path;
}

void prepare()
{
    g_dir = new QTemporaryDir;
    // A fixed seed makes every run paint the same pictures. Layers consume the generator first, so
    // changing kLayers or the stroke counts also changes the screenshots.
    QRandomGenerator random(2026);
    g_paper = QImage(kPicture, QImage::Format_ARGB32);
    g_paper.fill(QColor(250, 248, 240));
    g_composite = g_paper.copy();
    for (int l = 0; l < kLayers; ++l) {
        // Each layer is painted premultiplied and composited over the paper copy in that form, but
        // stored converted to straight ARGB32 for the writers.
        QImage layer(kPicture, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter p(&layer);
        strokes(p, random, kPicture, 40);
        p.end();
        g_layers << layer.convertToFormat(QImage::Format_ARGB32);
        QPainter c(&g_composite);
        c.drawImage(0, 0, layer);
    }
    // The GIF's screenshots: one drawing growing stroke by stroke.
    QImage shot(kScreenshot, QImage::Format_RGB32);
    shot.fill(Qt::white);
    for (int i = 0; i < 10; ++i) {
        QPainter p(&shot);
        strokes(p, random, kScreenshot, 6);
        p.end();
        // Two-digit names shot00 to shot09 match the shot%02d.png pattern given to ffmpeg.
        const QString path = g_dir->filePath(QStringLiteral("shot%1.png").arg(i, 2, 10, QLatin1Char('0')));
        shot.save(path);
        g_screenshotFiles << path;
    }
}

// Succeeds only if the process finishes within 300000 ms (five minutes), exits normally and
// returns 0. A program that fails to start also yields false, since waitForFinished then returns
// false.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_PSD_Writer(benchmark::State &state)
{
    const QString path = g_dir->filePath("ours.psd");
    for (auto _ : state) {
        // The paper goes in first, then the 10 layers, with the composite as thumbnail. The bytes
        // counter reads the file left by the last iteration.
        PSD psd(path);
        psd.addLayer(g_paper, QStringLiteral("Paper"), 100, true, true);
        for (int l = 0; l < kLayers; ++l)
            psd.addLayer(g_layers[l], QStringLiteral("Layer %1").arg(l + 1), 100, false, true);
        psd.addThumbnail(g_composite);
        psd.setTargetLayer(1);
        if (!psd.save())
            state.SkipWithError("PSD::save failed");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_PSD_ImageMagick(benchmark::State &state)
{
    const QString size = QStringLiteral("%1x%2").arg(kPicture.width()).arg(kPicture.height());
    // Raw inputs are written once, before the loop, so only convert's run is timed. Input order is
    // composite, paper, then the layers, with RLE compression.
    QStringList arguments{"-size", size, "-depth", "8", rawFile(g_composite, "composite.rgba").prepend("rgba:"),
                          rawFile(g_paper, "paper.rgba").prepend("rgba:")};
    for (int l = 0; l < kLayers; ++l)
        arguments << rawFile(g_layers[l], QStringLiteral("layer%1.rgba").arg(l)).prepend("rgba:");
    const QString path = g_dir->filePath("theirs.psd");
    arguments << "-compress" << "RLE" << path;
    for (auto _ : state)
        if (!run(QStringLiteral("/usr/bin/convert"), arguments))
            state.SkipWithError("convert failed");
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// Indexed by the picture exporter's image type.
const char *kFormats[] = {"jpg", "png", "bmp"};

void BM_Picture_Writer(benchmark::State &state)
{
    const int type = int(state.range(0));
    const QString path = g_dir->filePath(QStringLiteral("ours.%1").arg(kFormats[type]));
    // The renderer hands over a premultiplied screenshot; the exporter writes it as it comes.
    const QImage screenshot = g_composite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QImageWriter writer(&file, BitmapExporter::formatName(type));
        // Quality 100 is also passed to convert, so both sides encode at the same setting.
        writer.setQuality(100);
        if (!writer.write(screenshot))
            state.SkipWithError("write failed");
    }
    state.SetLabel(kFormats[type]);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_Picture_ImageMagick(benchmark::State &state)
{
    const int type = int(state.range(0));
    const QString input = rawFile(g_composite, "picture.rgba").prepend("rgba:");
    const QString path = g_dir->filePath(QStringLiteral("theirs.%1").arg(kFormats[type]));
    const QStringList arguments{"-size", QStringLiteral("%1x%2").arg(kPicture.width()).arg(kPicture.height()),
                                "-depth", "8", input, "-quality", "100", path};
    for (auto _ : state)
        if (!run(QStringLiteral("/usr/bin/convert"), arguments))
            state.SkipWithError("convert failed");
    state.SetLabel(kFormats[type]);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_GIF_Writer(benchmark::State &state)
{
    const QString path = g_dir->filePath("ours.gif");
    // Screenshots are decoded from their PNG files inside the loop, as the other tools must also
    // do.
    for (auto _ : state) {
        GIFCreator creator;
        creator.setTemporaryFolder(g_dir->path());
        for (const QString &file : qAsConst(g_screenshotFiles))
            creator.addScreen(QImage(file));
        ExportParameters parameters;
        parameters.filePath = path;
        parameters.width = kScreenshot.width();
        parameters.height = kScreenshot.height();
        parameters.fps = 8;
        parameters.resolution = 1;
        bool ok = false;
        // ok is read right after catchGIFExportStarted returns, so only a finishing signal emitted
        // during that call, reporting both flags true, counts as success.
        QObject::connect(&creator, &GIFCreator::onFinishingGIFExport, [&ok](bool all, bool closed) { ok = all && closed; });
        if (!creator.prepareGIFExport(parameters))
            state.SkipWithError("prepare failed");
        creator.catchGIFExportStarted();
        if (!ok)
            state.SkipWithError("GIF export failed");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_GIF_FFmpeg(benchmark::State &state)
{
    const QString path = g_dir->filePath("theirs.gif");
    // split feeds the input twice: palettegen builds one palette from all frames and paletteuse
    // maps every frame to it. -y overwrites the previous output and -v error keeps the tool quiet.
    const QStringList arguments{"-v", "error", "-y", "-framerate", "8", "-i", g_dir->filePath("shot%02d.png"),
                                "-vf", "split[a][b];[a]palettegen[p];[b][p]paletteuse", path};
    for (auto _ : state)
        if (!run(QStringLiteral("/usr/bin/ffmpeg"), arguments))
            state.SkipWithError("ffmpeg failed");
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

// Real time with a fixed 5 iterations: the external tools run in child processes, whose CPU time
// this process does not count.
BENCHMARK(BM_PSD_Writer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PSD_ImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Picture_Writer)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Picture_ImageMagick)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_GIF_Writer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_GIF_FFmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    // Without a platform set, the offscreen one lets QApplication start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false\n*.warning=false"));
    prepare();
    benchmark::Initialize(&argc, argv);
    // Unknown command-line flags end the run with exit code 1, after prepare has already built the
    // inputs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    delete g_dir;
    return 0;
}
