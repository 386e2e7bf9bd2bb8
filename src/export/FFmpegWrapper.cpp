/*
 * Encodes QImages into the one video stream of a file whose container FFmpeg picks from the file
 * name. openMediaFile resets the per-file state through setParameters, builds the container,
 * stream and encoder through addStream and openVideo, opens the file and writes the header; it
 * must succeed before any frame is sent. newFrame copies each image into the BGRA temporary frame,
 * getVideoFrame converts it into the encoder's format, and encode hands it over and writes every
 * packet that comes back through writeFrame. closeMediaFile drains the encoder, writes the trailer
 * and calls releaseAll, which the failing paths of openMediaFile also use; one reused packet and
 * the frame counters are shared by all these steps.
 */
#include "export/FFmpegWrapper.h"

#include <QDebug>
#include <QFile>
#include <QImage>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Turns a negative FFmpeg return code into readable text for the log messages.
QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Whole-number percentage for the progress logs, 0 when whole is not positive (for instance
// expectedFrames 0 after a duration of 0); 37 of 120 gives 3700 / 120 = 30.
qint32 percentOf(qint32 part, qint32 whole)
{
    return whole > 0 ? part * 100 / whole : 0;
}

} // namespace

// Bicubic scaling is passed to every conversion context created later in getVideoFrame.
FFmpegWrapper::FFmpegWrapper(QObject *parent) : QObject(parent), scaleFlags(SWS_BICUBIC)
{
}

// An open file is finished properly (drain and trailer); otherwise whatever a failed open left
// behind is freed. The packet serves every file and is freed only here.
FFmpegWrapper::~FFmpegWrapper()
{
    if (isOpen)
        closeMediaFile();
    else
        releaseAll();
    av_packet_free(&packet);
}

// Resets the per-file state from the record. The stream struct is replaced by an empty one, so its
// pointers must already be freed, which releaseAll does before this call. The packet is allocated
// once and afterwards only emptied.
void FFmpegWrapper::setParameters(const ExportParameters &parameters)
{
    videoStream = OutputStream();
    if (!packet)
        packet = av_packet_alloc();
    else
        av_packet_unref(packet);
    width = parameters.width;
    height = parameters.height;
    duration = parameters.duration;
    fps = parameters.fps;
    mediaType = parameters.type;
    // Only used for the progress logs: 30 fps for 4 seconds gives 120 expected frames.
    expectedFrames = fps * duration;
    lastWidth = 0;
    lastHeight = 0;
    // The GIF encoder takes 8-bit palette RGB, the video containers YUV 4:2:0; a type outside
    // these cases keeps the pixelFormat already set.
    switch (mediaType) {
    case GIF:
        pixelFormat = AV_PIX_FMT_RGB8;
        break;
    case AVI:
    case MP4:
    case MPEG:
    case MOV:
        pixelFormat = AV_PIX_FMT_YUV420P;
        break;
    }
    delayedFrames = 0;
    writtenFrames = 0;
}

bool FFmpegWrapper::openMediaFile(ExportParameters parameters, const QString &fileName)
{
    // Cleared first so that a failure on any path below leaves the wrapper reported as closed.
    isOpen = false;
    qInfo() << "[FFmpeg] Openning media file...";
    // A file left open by an earlier use is finished first: its objects would be lost otherwise.
    releaseAll();
    setParameters(parameters);
    if (!packet) {
        qCritical() << "[FFmpegWrapper::openMediaFile] Could not allocate packet!";
        return false;
    }
    // An encoder cannot be opened on a frame of no pixels, nor time stamps built on 0 fps.
    if (width <= 0 || height <= 0 || fps <= 0) {
        qCritical() << "[FFmpegWrapper::openMediaFile] Invalid size or frame rate:" << width << "x" << height
                    << "at" << fps << "fps";
        return false;
    }

    // FFmpeg opens files by their name in the file system's encoding.
    const QByteArray nativeName = QFile::encodeName(fileName);
    qInfo() << "[FFmpeg] Allocating AVFormatContext with" << fileName;
    // With no format given, FFmpeg guesses the container from the file name's extension, such as
    // .mp4 or .gif; an extension it does not know leaves formatContext null.
    avformat_alloc_output_context2(&formatContext, nullptr, nullptr, nativeName.constData());
    if (!formatContext) {
        qCritical() << "[FFmpegWrapper::openMediaFile] Could not initialize format context!";
        return false;
    }

    qInfo() << "[FFmpeg] Adding video streams...";
    // The container's default video codec decides the encoder, so the extension also chooses the
    // codec.
    outputFormat = formatContext->oformat;
    if (outputFormat->video_codec == AV_CODEC_ID_NONE) {
        qCritical() << "[FFmpegWrapper::openMediaFile] The container has no video codec:" << fileName;
        releaseAll();
        return false;
    }
    // The encoder is looked up by codec id inside addStream.
    if (!addStream(&videoStream, nullptr, outputFormat->video_codec)) {
        releaseAll();
        return false;
    }

    qInfo() << "[FFmpeg] Opening video...";
    if (!openVideo(&videoStream, nullptr)) {
        releaseAll();
        return false;
    }

    // Logs the layout of the output (the last argument 1 marks it as an output).
    av_dump_format(formatContext, 0, nativeName.constData(), 1);

    // Formats flagged AVFMT_NOFILE do their own I/O, so no file is opened for them; releaseAll
    // tests the same flag before closing.
    if (!(outputFormat->flags & AVFMT_NOFILE)) {
        qInfo() << "[FFmpeg] Opening the output file...";
        if (avio_open(&formatContext->pb, nativeName.constData(), AVIO_FLAG_WRITE) < 0) {
            qCritical() << "[FFmpegWrapper::openMediaFile] Could not open: " << fileName;
            releaseAll();
            return false;
        }
    }

    qInfo() << "[FFmpeg] Writing the stream header...";
    // The header writer may leave unused entries in options, which releaseAll frees.
    if (avformat_write_header(formatContext, &options) < 0) {
        qCritical() << "[FFmpegWrapper::openMediaFile] Error occurred when opening output file!";
        releaseAll();
        return false;
    }

    qInfo() << "[FFmpeg] Media file successfully opened";
    isOpen = true;
    return true;
}

// Creates the single stream and its encoder context and sets them up. On failure the partly built
// objects stay in output and formatContext for releaseAll to free.
bool FFmpegWrapper::addStream(OutputStream *output, const AVCodec *, AVCodecID codecId) const
{
    qInfo() << "[FFmpeg] Finding a registered encoder...";
    const AVCodec *encoder = avcodec_find_encoder(codecId);
    if (!encoder) {
        qCritical("[FFmpegWrapper::addStream] Could not find encoder for '%s'", avcodec_get_name(codecId));
        return false;
    }

    qInfo() << "[FFmpeg] Adding a new stream to a media file...";
    output->stream = avformat_new_stream(formatContext, encoder);
    if (!output->stream) {
        qCritical() << "[FFmpegWrapper::addStream] Could not allocate stream!";
        return false;
    }
    // The id is the index of the stream just added, which is 0 since only one stream is ever
    // added.
    output->stream->id = int(formatContext->nb_streams) - 1;

    qInfo() << "[FFmpeg] Allocating encoding context...";
    output->encoderContext = avcodec_alloc_context3(encoder);
    if (!output->encoderContext) {
        qCritical() << "[FFmpegWrapper::addStream] Could not alloc an encoding context!";
        return false;
    }
    AVCodecContext *context = output->encoderContext;

    if (encoder->type == AVMEDIA_TYPE_VIDEO) {
        qInfo() << "[FFmpeg] Initializing video context...";
        context->bit_rate = 2500000;
        context->codec_id = codecId;
        context->width = width;
        context->height = height;
        // A time base of 1/fps makes one tick per frame, so pts counts frames: at 25 fps the frame
        // with pts 50 is shown at 2 seconds.
        output->stream->time_base = AVRational{1, fps};
        context->time_base = output->stream->time_base;
        context->framerate = AVRational{fps, 1};
        // A keyframe comes at least every 12 frames.
        context->gop_size = 12;
        context->max_b_frames = 1;
        context->pix_fmt = pixelFormat;
        switch (codecId) {
        case AV_CODEC_ID_MPEG1VIDEO:
            qInfo() << "[FFmpeg] AV_CODEC_ID_MPEG1VIDEO selected";
            context->mb_decision = 2;
            break;
        case AV_CODEC_ID_MPEG2VIDEO:
            qInfo() << "[FFmpeg] AV_CODEC_ID_MPEG2VIDEO selected";
            context->max_b_frames = 2;
            break;
        case AV_CODEC_ID_MPEG4:
            qInfo() << "[FFmpeg] AV_CODEC_ID_MPEG4 selected";
            context->delay = 0;
            // With no B-frames the MPEG-4 encoder does not reorder frames.
            context->max_b_frames = 0;
            context->refs = 0;
            context->thread_count = 0;
            break;
        case AV_CODEC_ID_H264:
            qInfo() << "[FFmpeg] AV_CODEC_ID_H264 selected";
            // Encoder-specific options such as the H.264 preset live in priv_data, not in the
            // generic context.
            av_opt_set(context->priv_data, "preset", "slow", 0);
            break;
        default:
            qInfo() << "[FFmpeg] What codec id is it ? " << int(codecId);
            break;
        }
    } else if (encoder->type != AVMEDIA_TYPE_AUDIO) {
        qWarning() << "Undefined media!";
        return false;
    }

    // Containers with this flag want the codec headers once in the file header instead of repeated
    // in the stream.
    if (formatContext->oformat->flags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    qInfo().noquote() << "[FFmpeg] Stream created with codec(" + QString::fromLatin1(encoder->name)
                             + "), pixel format(" + QString::fromLatin1(av_get_pix_fmt_name(context->pix_fmt)) + ")";
    return true;
}

// Opens the encoder, allocates the three frames and copies the final encoder settings into the
// stream. It must run before avformat_write_header, which reads the stream's codec parameters.
bool FFmpegWrapper::openVideo(OutputStream *output, const AVCodec *codec)
{
    AVCodecContext *context = output->encoderContext;
    AVDictionary *codecOptions = nullptr;
    // Only the last value of the key reaches the H.264 encoder; other encoders ignore the key.
    if (av_dict_set(&codecOptions, "x264-params", "lookahead_threads=0", 0) < 0)
        qInfo() << "[FFMPEG] openVideo options failed";

    qInfo() << "[FFmpeg] OpenVideo : Delay: " << context->delay;
    qInfo() << "[FFmpeg] OpenVideo : Max B Frames: " << context->max_b_frames;
    qInfo() << "[FFmpeg] OpenVideo : Number of refs: " << context->refs;
    qInfo() << "[FFmpeg] OpenVideo : Thread count: " << context->thread_count;

    qInfo() << "[FFmpeg] Opening the codec...";
    // The codec argument is null from openMediaFile, so the encoder stored in the context by
    // avcodec_alloc_context3 is used.
    const int opened = avcodec_open2(context, codec ? codec : context->codec, &codecOptions);
    // Options the encoder did not take are freed right after the open, whether it succeeded or
    // not.
    av_dict_free(&codecOptions);
    if (opened < 0) {
        qCritical().noquote() << "[FFmpegWrapper::openVideo] Error code " + QString::number(opened)
                                     + ", could not open video codec: "
                                     + QString::fromLatin1(avcodec_get_name(context->codec_id));
        return false;
    }

    qInfo() << "[FFmpeg] Allocating and initializing a re-usable frame...";
    output->frame = allocPicture(context->width, context->height, context->pix_fmt);
    qInfo() << "[FFmpeg] Allocating and initializing temporary frame...";
    // The BGRA frame is at the encoder's size because newFrame only accepts images of exactly the
    // record's width and height.
    output->tempFrame = allocPicture(context->width, context->height, sourcePixelFormat);
    if (!output->frame || !output->tempFrame) {
        qCritical() << "[FFmpegWrapper::openVideo] Could not allocate frame!";
        return false;
    }
    qInfo() << "[FFmpeg] Allocating and initializing yuv frame...";
    // Allocated for every media type but read only on the GIF path of getVideoFrame.
    output->yuvFrame = allocPicture(context->width, context->height, AV_PIX_FMT_YUV420P);
    if (!output->yuvFrame) {
        qCritical() << "[FFmpegWrapper::openVideo] Could not allocate yuv frame!";
        return false;
    }

    qInfo() << "[FFmpeg] Copying the stream parameters to the muxer...";
    // Copied after avcodec_open2 so that the stream receives what the encoder settled on while
    // opening, such as the global header data.
    if (avcodec_parameters_from_context(output->stream->codecpar, context) < 0) {
        qCritical() << "[FFmpegWrapper::openVideo] Could not copy the stream parameters";
        return false;
    }
    return true;
}

// Returns a frame owning its buffers, with rows aligned to 32 bytes, so linesize can exceed width
// times bytes per pixel; on failure nothing is leaked and null is returned.
AVFrame *FFmpegWrapper::allocPicture(qint32 pictureWidth, qint32 pictureHeight, AVPixelFormat format)
{
    AVFrame *picture = av_frame_alloc();
    if (!picture) {
        qWarning() << "Unable to alloc frame!";
        return nullptr;
    }
    picture->format = format;
    picture->width = pictureWidth;
    picture->height = pictureHeight;
    if (av_frame_get_buffer(picture, 32) < 0) {
        qWarning() << "Could not allocate frame data.";
        av_frame_free(&picture);
        return nullptr;
    }
    return picture;
}

bool FFmpegWrapper::newFrame(const QImage &image)
{
    if (!videoStream.tempFrame) {
        qCritical() << "[FFmpegWrapper::newFrame] NULL temporary frame detected!";
        return false;
    }
    // The copy below fills exactly width × height pixels of 4 bytes in BGRA order.
    const bool bgra = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                      || image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!bgra || image.width() != width || image.height() != height) {
        qCritical() << "[FFmpegWrapper::newFrame] Image refused:" << image.size() << image.format()
                    << "for a stream of" << width << "x" << height << "in 32-bit BGRA";
        return false;
    }
    if (av_frame_make_writable(videoStream.tempFrame) < 0) {
        qCritical() << "[FFmpegWrapper::newFrame] Could not make a writable frame!";
        return false;
    }
    // Copied row by row because the QImage and the frame pad their rows differently: at width 1920
    // each row copies 7680 bytes, while linesize may be larger.
    const int rowBytes = 4 * width;
    uint8_t *plane = videoStream.tempFrame->data[0];
    const int lineSize = videoStream.tempFrame->linesize[0];
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + qint64(y) * lineSize, image.constScanLine(y), size_t(rowBytes));
    // A non-zero size marks that tempFrame holds an image, which duplicatePreviousFrame requires.
    lastWidth = image.width();
    lastHeight = image.height();

    if (!writeVideoFrame(&videoStream, image.width(), image.height())) {
        qInfo() << "[FFmpeg] Failed writing video frames!";
        return false;
    }
    return true;
}

// Converts and encodes tempFrame again, each copy with the next pts: after a frame with pts 9,
// count 3 writes pts 10, 11 and 12. A count of 0 or less writes nothing and returns true; false
// comes when no image was given since the open, or a write fails.
bool FFmpegWrapper::duplicatePreviousFrame(int count)
{
    if (lastWidth == 0 || lastHeight == 0) {
        qInfo() << "[FFmpeg] There is no previous frame to duplicate !";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!writeVideoFrame(&videoStream, lastWidth, lastHeight)) {
            qInfo() << "[FFmpeg] Failed writing video frames!";
            return false;
        }
    }
    return true;
}

// Converts tempFrame into the frame handed to the encoder. Conversion contexts are built on the
// first frame of a file from that frame's size and reused until closeStream frees them.
AVFrame *FFmpegWrapper::getVideoFrame(OutputStream *output, qint32 sourceWidth, qint32 sourceHeight)
{
    AVCodecContext *context = output->encoderContext;
    if (av_compare_ts(output->nextPts, context->time_base, duration, AVRational{1, 1}) >= 0)
        qWarning() << "Unable to compare time base!";

    // GIF goes BGRA to YUV 4:2:0 to palette RGB, in two conversions. Both target frames are
    // allocated anew for each frame, so the frame held by the encoder from the previous call is
    // never written over.
    if (context->codec_id == AV_CODEC_ID_GIF) {
        av_frame_free(&output->frame);
        output->frame = allocPicture(context->width, context->height, context->pix_fmt);
        if (!output->frame) {
            qCritical() << "[FFmpegWrapper::getVideoFrame] Could not allocate frame!";
            return nullptr;
        }
        av_frame_free(&output->yuvFrame);
        output->yuvFrame = allocPicture(context->width, context->height, AV_PIX_FMT_YUV420P);
        if (!output->yuvFrame) {
            qCritical() << "[FFmpegWrapper::getVideoFrame] Could not allocate yuv frame!";
            return nullptr;
        }
        if (!output->scaleContext) {
            qInfo() << "[FFmpeg] Getting scaling context...";
            output->scaleContext = sws_getContext(sourceWidth, sourceHeight, sourcePixelFormat, sourceWidth,
                                                  sourceHeight, AV_PIX_FMT_YUV420P, scaleFlags, nullptr, nullptr,
                                                  nullptr);
        }
        if (!output->yuvScaleContext) {
            qInfo() << "[FFmpeg] Getting scaling context...";
            output->yuvScaleContext = sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_YUV420P, context->width,
                                                     context->height, context->pix_fmt, scaleFlags, nullptr,
                                                     nullptr, nullptr);
        }
        if (!output->scaleContext || !output->yuvScaleContext) {
            qCritical() << "[FFmpegWrapper::getVideoFrame] Could not initialize the conversion context!";
            return nullptr;
        }
        sws_scale(output->scaleContext, output->tempFrame->data, output->tempFrame->linesize, 0, context->height,
                  output->yuvFrame->data, output->yuvFrame->linesize);
        sws_scale(output->yuvScaleContext, output->yuvFrame->data, output->yuvFrame->linesize, 0, context->height,
                  output->frame->data, output->frame->linesize);
        return output->frame;
    }

    // Other codecs convert BGRA straight into the encoder's format and size with one context.
    if (!output->scaleContext) {
        qInfo() << "[FFmpeg] Getting scaling context...";
        output->scaleContext = sws_getContext(sourceWidth, sourceHeight, sourcePixelFormat, context->width,
                                              context->height, context->pix_fmt, scaleFlags, nullptr, nullptr,
                                              nullptr);
        if (!output->scaleContext) {
            qCritical() << "[FFmpegWrapper::getVideoFrame] Could not initialize the conversion context!";
            return nullptr;
        }
    }
    // The encoder may still hold the buffers of the frame it was given last.
    if (av_frame_make_writable(output->frame) < 0) {
        qCritical() << "[FFmpegWrapper::getVideoFrame] Could not make a writable frame!";
        return nullptr;
    }
    sws_scale(output->scaleContext, output->tempFrame->data, output->tempFrame->linesize, 0, sourceHeight,
              output->frame->data, output->frame->linesize);
    return output->frame;
}

bool FFmpegWrapper::writeVideoFrame(OutputStream *output, qint32 sourceWidth, qint32 sourceHeight)
{
    AVFrame *frame = getVideoFrame(output, sourceWidth, sourceHeight);
    if (!frame) {
        qCritical() << "[FFmpegWrapper::writeVideoFrame] Unable to get video frame!";
        return false;
    }
    // Every frame, new or duplicated, takes the next pts, one tick of the 1/fps time base.
    frame->pts = output->nextPts++;
    return encode(output, frame, false);
}

// A send may give back no packet (the encoder holds frames back for reordering or look-ahead) or
// several, so packets are received until EAGAIN, meaning more input is needed, or EOF, meaning
// fully drained. While draining, EOF from the send only means the end was already signalled, and
// it is accepted.
bool FFmpegWrapper::encode(OutputStream *output, AVFrame *frame, bool draining)
{
    const int sent = avcodec_send_frame(output->encoderContext, frame);
    if (sent < 0 && !(draining && sent == AVERROR_EOF)) {
        if (draining)
            qCritical().noquote() << "[FFmpegWrapper::writingDelayedFrames] Error when encoding frame: "
                                         + errorText(sent);
        else
            qCritical().noquote() << "[FFmpegWrapper::writeVideoFrame] Error encoding video frame: "
                                         + errorText(sent);
        return false;
    }
    // Example: three frames sent and one packet out leaves delayedFrames at 2, which the drain at
    // closing pays back.
    if (!draining)
        ++delayedFrames; // taken by the encoder; each packet that comes out pays one back
    bool gotPacket = false;
    for (;;) {
        const int received = avcodec_receive_packet(output->encoderContext, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            break;
        if (received < 0) {
            qCritical().noquote() << "[FFmpegWrapper::writeVideoFrame] Error encoding video frame: "
                                         + errorText(received);
            return false;
        }
        gotPacket = true;
        if (!writeFrame(output, packet, draining))
            return false;
    }
    // Logged when the encoder kept the frame and returned nothing yet.
    if (!draining && !gotPacket)
        qInfo("[FFmpeg] New delayed frames: %d, size(%d)", delayedFrames, 0);
    return true;
}

// Stamps, rescales and writes one packet, then updates the counters and logs progress.
bool FFmpegWrapper::writeFrame(OutputStream *output, AVPacket *encoded, bool delayed)
{
    // Every frame lasts one tick of the encoder's time base; without it the container cuts the
    // last frame short.
    if (encoded->duration <= 0)
        encoded->duration = 1;
    // The muxer may set its own stream time base when the header is written, so packet times are
    // converted: from 1/25 to 1/12800, pts 2 becomes 1024.
    av_packet_rescale_ts(encoded, output->encoderContext->time_base, output->stream->time_base);
    encoded->stream_index = output->stream->index;
    const int written = av_interleaved_write_frame(formatContext, encoded);
    // The packet is emptied so that the next avcodec_receive_packet starts from a blank one.
    av_packet_unref(encoded);
    if (written < 0) {
        qCritical().noquote() << "[FFmpegWrapper::writeFrame] Error when writing frame: " + errorText(written);
        return false;
    }
    ++writtenFrames;
    --delayedFrames;
    if (delayed)
        qInfo("[FFmpeg] Writing delayed frame (%d left): %d/%d => %d%%", delayedFrames, writtenFrames,
              expectedFrames, percentOf(writtenFrames, expectedFrames));
    else
        qInfo("[FFmpeg] Writing frame: %d/%d => %d%%", writtenFrames, expectedFrames,
              percentOf(writtenFrames, expectedFrames));
    return true;
}

bool FFmpegWrapper::writingDelayedFrames()
{
    // A null frame tells the encoder the stream has ended, so it gives up every packet it still
    // holds.
    return encode(&videoStream, nullptr, true);
}

// The stream itself is owned by the format context and freed with it, so only the pointer is
// cleared here.
void FFmpegWrapper::closeStream(OutputStream *output)
{
    avcodec_free_context(&output->encoderContext);
    av_frame_free(&output->frame);
    av_frame_free(&output->tempFrame);
    av_frame_free(&output->yuvFrame);
    sws_freeContext(output->scaleContext);
    // sws_freeContext does not clear the pointer, unlike the av_*_free calls above, so it is
    // nulled by hand.
    output->scaleContext = nullptr;
    sws_freeContext(output->yuvScaleContext);
    output->yuvScaleContext = nullptr;
    output->stream = nullptr;
}

// Closes the file before freeing the context that holds its handle. Every pointer it frees is
// nulled, so it may run again on already released state; false only when closing the file failed.
bool FFmpegWrapper::releaseAll()
{
    bool ok = true;
    closeStream(&videoStream);
    if (formatContext) {
        if (!(formatContext->oformat->flags & AVFMT_NOFILE) && formatContext->pb) {
            if (avio_closep(&formatContext->pb) < 0) {
                qCritical() << "[FFmpegWrapper::closeMediaFile] Could not close the output file!";
                ok = false;
            }
        }
        avformat_free_context(formatContext);
        formatContext = nullptr;
    }
    outputFormat = nullptr;
    av_dict_free(&options);
    return ok;
}

// The drain and the trailer run only when the header was written (isOpen); the trailer comes after
// the drain so that the last packets are inside the file.
bool FFmpegWrapper::closeMediaFile()
{
    qInfo() << "[FFmpeg] Closing media file...";
    bool ok = true;
    if (isOpen) {
        qInfo() << "[FFmpeg] Retrieving delayed frames...";
        if (!writingDelayedFrames()) {
            qCritical() << "[FFmpegWrapper::closeMediaFile] Could not write the delayed frames!";
            ok = false;
        }
        qInfo() << "[FFmpeg] Writing the trailer...";
        const int trailer = av_write_trailer(formatContext);
        if (trailer < 0) {
            qCritical().noquote() << "[FFmpegWrapper::closeMediaFile] Could not write the trailer: "
                                         + errorText(trailer);
            ok = false;
        }
    }
    qInfo() << "[FFmpeg] Closing stream and dependencies...";
    if (!releaseAll())
        ok = false;
    qInfo() << "[FFmpeg] Freeing context...";
    qInfo() << (ok ? "[FFmpeg] Media file successfully closed" : "[FFmpeg] Media file closed with errors");
    isOpen = false;
    // Cleared so that duplicatePreviousFrame refuses until an image of the next file arrives.
    lastWidth = 0;
    lastHeight = 0;
    return ok;
}
