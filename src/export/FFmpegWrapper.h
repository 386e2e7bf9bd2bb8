// Writes a sequence of images into one video or animated-GIF file: the container is chosen from
// the file name, one video stream is encoded at the record's size and rate. Owned as a plain
// member by the video export and the GIF writer, used for one file at a time on the GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include "export/ExportParameters.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavcodec/codec_id.h>
}

struct AVCodec;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVOutputFormat;
struct AVPacket;
struct AVStream;
struct SwsContext;

class QImage;

// The one video stream of the file being written.
struct OutputStream
{
    AVStream *stream = nullptr;
    AVCodecContext *encoderContext = nullptr; // owned
    qint64 nextPts = 0;                       // in frames: the encoder's time base is one frame
    AVFrame *frame = nullptr;                 // encoder format and size; what the encoder receives
    AVFrame *tempFrame = nullptr;             // BGRA at the encoder's size; holds the last image
    AVFrame *yuvFrame = nullptr;              // YUV 4:2:0, the middle step of the GIF conversion
    SwsContext *scaleContext = nullptr;       // BGRA to the encoder's format (to YUV for GIF)
    SwsContext *yuvScaleContext = nullptr;    // GIF only: YUV 4:2:0 to the palette format
};

class FFmpegWrapper : public QObject
{
    Q_OBJECT
public:
    explicit FFmpegWrapper(QObject *parent = nullptr);
    // Finishes and releases a file still open.
    ~FFmpegWrapper() override;

    bool openMediaFile(ExportParameters parameters, const QString &fileName);
    // image: 32 bits a pixel, bytes blue, green, red, alpha (QImage::Format_RGB32 or ARGB32),
    // exactly the record's width × height; anything else is refused. Virtual so that a test
    // encoder can fail where a full disk or an encoder error would.
    virtual bool newFrame(const QImage &image);
    // Encodes the last image again count times.
    bool duplicatePreviousFrame(int count);
    // Drains the encoder, writes the trailer and releases everything. False when any of these
    // failed; the objects are released either way.
    bool closeMediaFile();

    bool isMediaFileOpen() const { return isOpen; }
    qint32 getWrittenFrames() const { return writtenFrames; }

private:
    void setParameters(const ExportParameters &parameters);
    bool addStream(OutputStream *output, const AVCodec *codec, AVCodecID codecId) const;
    bool openVideo(OutputStream *output, const AVCodec *codec);
    AVFrame *allocPicture(qint32 pictureWidth, qint32 pictureHeight, AVPixelFormat format);
    AVFrame *getVideoFrame(OutputStream *output, qint32 sourceWidth, qint32 sourceHeight);
    bool writeVideoFrame(OutputStream *output, qint32 sourceWidth, qint32 sourceHeight);
    // Hands the frame (null: the end of the stream) to the encoder and writes every packet it
    // returns; draining goes on until the encoder says it has no more.
    bool encode(OutputStream *output, AVFrame *frame, bool draining);
    bool writeFrame(OutputStream *output, AVPacket *packet, bool delayed);
    bool writingDelayedFrames();
    void closeStream(OutputStream *output);
    // Frees the stream, the container and its file, whatever exists of them.
    bool releaseAll();

    OutputStream videoStream;
    AVFormatContext *formatContext = nullptr;
    const AVOutputFormat *outputFormat = nullptr;
    AVDictionary *options = nullptr; // stays empty; handed to the header writer
    AVPacket *packet = nullptr;
    int scaleFlags;
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    AVPixelFormat sourcePixelFormat = AV_PIX_FMT_BGRA;
    qint32 duration = 0;
    qint32 fps = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 lastWidth = 0;
    qint32 lastHeight = 0;
    MediaType mediaType = MediaType(0xFF);
    qint32 writtenFrames = 0;
    qint32 expectedFrames = 0;
    qint32 delayedFrames = 0;
    bool isOpen = false;
};
