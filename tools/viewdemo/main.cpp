// Opens the drawing view and draws a scripted felt-tip stroke into one layer, sample by sample:
// smoothing filter, dot algorithm, brush quads, draw requests; the reticle follows the pen,
// magenta while it draws and grey once it lifts. With --screenshot the view is saved as a
// PNG after the stroke and the program ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QFile>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <memory>

#include "cursors/Cursor.h"
#include "drawing/DotAlgorithm.h"
#include "drawing/Felt.h"
#include "drawing/SmoothingFilter.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

using namespace DrawingLib;

namespace {

// The scripted pen: a loop-de-loop across the sheet, 240 samples, device ticks of 1/280 s.
Dot3D sampleAt(int i)
{
    const double t = i / 239.0;
    const double x = -0.75 + 1.5 * t + 0.12 * std::sin(t * 6 * 2 * M_PI);
    const double y = 0.35 * std::sin(t * 2 * M_PI) - 0.12 * std::cos(t * 6 * 2 * M_PI);
    return Dot3D(x, y, 0, 10, 20, std::fmod(3.0 * i, 65536.0), qint16(i % 4));
}

class StrokeScript : public QObject
{
public:
    StrokeScript(SheetRenderer *renderer, WindowGL *window) : renderer(renderer), window(window)
    {
        const QColor colour(30, 70, 200);
        const qreal width = 3.0;
        const RateSensitivity sensitivity = RateInsensitive;
        brush = std::make_unique<Felt_v1>(&colour, &width, &sensitivity);
        brush->quadScaleY = 148.0 / 210.0;
        brush->resetStrokeState();
        filter.setWindowSize(3);
        // The script runs on the clock, not on the frame rate: a slow view (software
        // rendering) sees the same stroke, drawn in fewer, larger pieces.
        clock.start();
        connect(&timer, &QTimer::timeout, this, [this]() {
            // Wait for the view's first frame: the cursor exists from then on.
            if (!this->renderer->getCursor()) {
                clock.restart();
                return;
            }
            const int target = int(clock.elapsed() / 10);
            while (!done && index <= target)
                step();
        });
        timer.start(10);
    }

    bool finished() const { return done; }
    // Samples handed to the view so far (240 while drawing, up to 300 once lifted).
    int samples() const { return index; }

private:
    void queue(bool final)
    {
        QVector<int> starts;
        QVector<int> textures;
        const double spacing = brush->getSpacing();
        QVector<Dot3D *> dots = final ? DotAlgorithm::computeDots(&algorithm, {}, spacing, &starts, &textures)
                                      : algorithm.process(spacing, &starts, &textures);
        int row = 0;
        int counter = 0;
        for (int i = 0; i < dots.size(); ++i) {
            const int j = starts.indexOf(i);
            if (j >= 0 && j < textures.size()) {
                row = qBound(0, textures[j], 3);
                counter = 0;
            }
            dots[i]->texture = brush->tileSequences[row][counter++ % brush->tileSequenceLength];
        }
        ComputedVertices out;
        brush->prepareVertices(dots, starts, &out, true);
        // The open end of the stroke is a live preview, redrawn at every sample, until the
        // stroke ends and it is drawn for good like the committed dots.
        renderer->dropLivePreviews();
        if (final)
            renderer->addVertices(false, false, out.provisional, out.provisionalCount, 0, TEXTURE_FELT, 2,
                                  GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
        else
            renderer->addLivePreview(out.provisional, out.provisionalCount, TEXTURE_FELT);
        renderer->addVertices(false, false, out.committed, out.committedCount, 0, TEXTURE_FELT, 2, GL_FUNC_ADD,
                              GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (!final)
            algorithm.cleanup(out.committedSegments.size());
        out.release();
        qDeleteAll(dots);
    }

    void showPen(const Dot3D &dot, bool contact, float height)
    {
        const QVector3D position(float(dot.x), float(dot.y), height);
        const QSizeF size(brush->width / 74.0, brush->width / 74.0);
        renderer->setPenPosition(position);
        renderer->setCursorSize(size);
        if (Cursor *cursor = renderer->getCursor()) {
            cursor->setState(position, QVector2D(10, 20), contact, size, Qt::black, 1.0);
            cursor->setColor(brush->color);
        }
    }

    void step()
    {
        if (index == 0) {
            const Dot3D first = sampleAt(0);
            algorithm.addDot(filter.movingFilter(new Dot3D(first)), false);
            showPen(first, true, 0);
        } else if (index < 240) {
            const Dot3D sample = sampleAt(index);
            algorithm.addDot(filter.movingFilter(new Dot3D(sample)), false);
            queue(false);
            showPen(sample, true, 0);
        } else if (index == 240) {
            filter.flushMovingFilter(); // the stroke ends at the last mean drawn while the pen was down
            queue(true);
        } else if (index < 300) {
            // The pen lifts: the ring widens with the height.
            showPen(sampleAt(239), false, float(index - 240) * 600.0f);
        } else {
            timer.stop();
            done = true;
        }
        ++index;
    }

    SheetRenderer *renderer;
    WindowGL *window;
    std::unique_ptr<Brush> brush;
    SmoothingFilter filter;
    PreviewDotAlgorithm algorithm;
    QTimer timer;
    QElapsedTimer clock;
    int index = 0;
    bool done = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The view records the GPU in the settings: keep that away from the user's own file.
    QTemporaryDir settingsHome;
    if (settingsHome.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome.path()));

    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setSwapInterval(1);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption paperOption("paper", "Paper texture identifier (26 to 35).", "id", "30");
    QCommandLineOption portraitOption("portrait", "Show the sheet upright.");
    QCommandLineOption screenshotOption("screenshot", "Save the view to this PNG after the stroke, then quit.", "file");
    QCommandLineOption atOption("at", "Take the screenshot once this many samples are drawn (1 to 300).", "samples",
                                "300");
    parser.addOptions({paperOption, portraitOption, screenshotOption, atOption});
    parser.process(app);

    SheetRenderer renderer;
    renderer.setPaper(LumetraTexture(qBound(26, parser.value(paperOption).toInt(), 35)));
    renderer.requestAddRenderViewLayer();
    renderer.setSelectedRenderViewLayerIndex(0);
    renderer.selectSurroundedReticleCursor();
    renderer.setCursorVisible(true);
    renderer.setPenIn(true);
    if (parser.isSet(portraitOption))
        QObject::connect(&renderer, &AbstractRenderer::initComplete, &renderer, [&renderer]() {
            QTimer::singleShot(0, &renderer, [&renderer]() { renderer.orientationChanged(); });
        });

    WindowGL window(&renderer);
    window.setTitle(QStringLiteral("Lumetra drawing view"));
    window.resize(1000, 760);
    app.setProperty("LoadingInProgress", false);
    window.show();

    StrokeScript script(&renderer, &window);

    QTimer fps;
    QObject::connect(&fps, &QTimer::timeout, [&window]() { qInfo().noquote() << "fps" << window.getFPS(); });
    fps.start(1000);

    const QString screenshot = parser.value(screenshotOption);
    if (!screenshot.isEmpty()) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&]() {
            if (!script.finished() && script.samples() < parser.value(atOption).toInt())
                return;
            // Frames before the window is mapped go to the offscreen surface.
            if (!window.isExposed() || window.getSwapCount() == 0)
                return;
            poll.stop();
            window.update();
            const QImage image = window.screen()->grabWindow(window.winId()).toImage();
            const bool saved = image.save(screenshot);
            qInfo().noquote() << (saved ? "saved" : "could not save") << screenshot;
            app.exit(saved ? 0 : 1);
        });
        poll.start(50);
        return app.exec();
    }
    return app.exec();
}
