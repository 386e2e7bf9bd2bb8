// Writes an animated GIF through FFmpeg's GIF encoder and muxer: frames of palette indices
// that all share one palette (a global colour table), shown at a fixed frame rate. One file
// at a time: open, frames, close. Owned by the GIF writer; GUI thread.
#pragma once

#include "GIFPalette.h"

#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class GIFEncoder
{
public:
    GIFEncoder() = default;
    ~GIFEncoder();
    GIFEncoder(const GIFEncoder &) = delete;
    GIFEncoder &operator=(const GIFEncoder &) = delete;

    // Creates fileName (a .gif) for frames of width x height at fps; false, with everything
    // released, on failure.
    bool open(const QString &fileName, int width, int height, int fps);
    // The palette of every following frame; set it once, before the first frame.
    void setPalette(const GIFPalette &colours) { palette = colours; }
    // Encodes one frame (any size: it is expected at the opened size; other sizes are refused).
    bool newFrame(const QImage &image);
    // Flushes, writes the trailer and releases everything; false when the file is not complete.
    // Safe to call when nothing is open.
    bool close();
    // Releases everything without completing the file (its content is to be thrown away).
    void discard();
    bool isOpen() const { return formatContext != nullptr; }

private:
    bool drain(bool flushing);
    void release();

    GIFPalette palette;
    AVFormatContext *formatContext = nullptr;
    AVCodecContext *codecContext = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    bool headerWritten = false;
    qint64 nextPts = 0;
    int width = 0;
    int height = 0;
};
