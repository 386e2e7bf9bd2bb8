// The native OpenGL window of the drawing view and the clock of all drawing: a frame timer
// renders a frame of its renderer at each tick where something changed (the renderer says
// so, the window was exposed or resized, a loading drawing's frames are yet to be shown) or,
// while the window is not exposed, only where queued work waits; a 1000 ms timer turns the
// frames counted into a frame rate. Owned by the main window; the renderer is not owned.
#pragma once

#include <QTimer>
#include <QWindow>

class AbstractRenderer;
class QOffscreenSurface;

class WindowGL : public QWindow
{
    Q_OBJECT

public:
    static constexpr int DefaultFrameInterval = 16; // milliseconds

    explicit WindowGL(AbstractRenderer *renderer, QWindow *parent = nullptr);
    ~WindowGL() override;

    void startRendering();
    void stopRendering();
    // True only while update() runs a frame.
    bool isRendering() const { return busy; }
    double getFPS() const { return fps; }

    // Frame timer interval; the application keeps 16 ms, tests shorten or lengthen it.
    void setFrameInterval(int milliseconds);
    int getFrameInterval() const { return renderTimer.interval(); }
    // Frames counted since the last frame-rate tick.
    int getFrameCount() const { return frameCount; }
    // Frames rendered and frames shown (swapped) since construction.
    quint64 getFramesRendered() const { return framesRendered; }
    quint64 getSwapCount() const { return swapCount; }
    // Ticks of the frame timer that found nothing to draw.
    quint64 getIdleTicks() const { return idleTicks; }

signals:
    // A frame reached the window: its buffers were swapped while the window was exposed.
    void frameSwapped();

public slots:
    // One frame, drawn whether or not anything changed.
    void update();
    void updateFPS();
    void renderNow();

protected:
    void exposeEvent(QExposeEvent *event) override;

private slots:
    // The frame timer's tick.
    void tick();

private:
    QTimer renderTimer;
    bool busy = false;
    AbstractRenderer *renderer = nullptr;
    int frameCount = 0;
    double fps = 0.0;
    QTimer fpsTimer;
    QOffscreenSurface *offscreenSurface = nullptr;
    quint64 framesRendered = 0;
    quint64 swapCount = 0;
    quint64 idleTicks = 0;
    // Set when the window system may have lost what was shown, or a frame stayed unshown.
    bool frameWanted = true;
    bool lastFrameShown = false;
    QSize lastFrameSize;
    qreal lastFrameRatio = 0;
};
