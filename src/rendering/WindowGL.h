// The native OpenGL window of the drawing view and the clock of all drawing: a frame timer
// renders one frame of its renderer after another, a 1000 ms timer turns the frames counted
// into a frame rate. Owned by the main window; the renderer is not owned.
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

public slots:
    void update();
    void updateFPS();
    void renderNow();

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
};
