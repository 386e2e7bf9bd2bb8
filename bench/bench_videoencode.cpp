// Encoding speed of a replay video: 240 frames of 1240 × 874 (10 s at 24 fps, the standard size)
// to MP4 with the video export's encoder settings, beside the ffmpeg command line encoding the
// same frames, fed raw through a pipe, with the same encoder settings. Reported as seconds per
// video and frames per second; the ratio is ours over the command line's.
#include "export/FFmpegWrapper.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/log.h>
}

namespace {

constexpr int kWidth = 1240;
constexpr int kHeight = 874;
constexpr int kFps = 24;
constexpr int kFrames = 240;

// A replay's frames: paper with a drawing growing stroke by stroke.
const QVector<QImage> &frames()
{
    static QVector<QImage> all;
    if (!all.isEmpty())
        return all;
    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    canvas.fill(QColor(250, 248, 240));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kFrames; ++i) {
        painter.setPen(QPen(QColor::fromHsv((i * 7) % 360, 200, 120), 2 + i % 5, Qt::SolidLine, Qt::RoundCap));
        const double t = i / double(kFrames);
        painter.drawLine(QPointF(100 + 900 * t, 120 + 500 * (i % 11) / 11.0),
                         QPointF(180 + 900 * t, 200 + 500 * (i % 7) / 7.0));
        all.append(canvas.copy());
    }
    return all;
}

ExportParameters record()
{
    ExportParameters parameters;
    parameters.width = kWidth;
    parameters.height = kHeight;
    parameters.fps = kFps;
    parameters.duration = kFrames / kFps;
    parameters.type = MP4;
    parameters.resolution = 0;
    parameters.useDuration = true;
    return parameters;
}

void BM_EncodeWithVideoExport(benchmark::State &state)
{
    const QVector<QImage> &images = frames();
    QTemporaryDir dir;
    for (auto _ : state) {
        FFmpegWrapper encoder;
        if (!encoder.openMediaFile(record(), dir.filePath("ours.mp4"))) {
            state.SkipWithError("encoder did not open");
            return;
        }
        for (const QImage &image : images)
            encoder.newFrame(image);
        encoder.closeMediaFile();
    }
    state.counters["fps"] = benchmark::Counter(double(kFrames) * state.iterations(), benchmark::Counter::kIsRate);
}

// The H.264 encoder picks its thread count itself on both sides (its own default).
void BM_EncodeWithCommandLine(benchmark::State &state)
{
    const QVector<QImage> &images = frames();
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s",
                      QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-r", QString::number(kFps), "-i", "-",
                      "-c:v", "libx264", "-preset", "slow", "-b:v", "2500k", "-g", "12", "-bf", "1", "-pix_fmt",
                      "yuv420p", "-sws_flags", "bicubic", "-x264-params",
                      "lookahead_threads=0", dir.filePath("cli.mp4")});
        if (!ffmpeg.waitForStarted()) {
            state.SkipWithError("ffmpeg did not start");
            return;
        }
        for (const QImage &image : images) {
            ffmpeg.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            while (ffmpeg.bytesToWrite() > 0)
                ffmpeg.waitForBytesWritten(-1);
        }
        ffmpeg.closeWriteChannel();
        ffmpeg.waitForFinished(-1);
        if (ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    state.counters["fps"] = benchmark::Counter(double(kFrames) * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_EncodeWithVideoExport)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_EncodeWithCommandLine)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The encoder's progress lines go to the log file in the application; here they would only
    // time the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    av_log_set_level(AV_LOG_ERROR);
    frames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
