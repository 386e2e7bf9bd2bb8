/*
 * Drives FFmpeg's GIF muxer and encoder. open allocates the output context, stream, PAL8 codec
 * context and one reusable frame and packet, opens the file and writes the header. newFrame fills
 * that frame with palette indices and the shared palette, sends it and drains packets to the
 * muxer. close flushes the encoder and writes the trailer. release frees everything and is reached
 * from each failure path, from discard and from the destructor. isOpen depends on formatContext
 * alone, so release must set it back to null.
 */
#include "GIFEncoder.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

namespace {

QString avError(int code)
{
    // The buffer is zero-filled so the text stays terminated even if av_strerror writes nothing.
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

GIFEncoder::~GIFEncoder()
{
    release();
}

bool GIFEncoder::open(const QString &fileName, int frameWidth, int frameHeight, int fps)
{
    // Releasing first drops any earlier file without a trailer, so open can be called again.
    release();
    // The format's sizes are 16-bit.
    if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > 65535 || frameHeight > 65535 || fps <= 0) {
        qCritical("[GIFEncoder::open] Bad frame size %d x %d or rate %d", frameWidth, frameHeight, fps);
        return false;
    }
    // The palette is reset, so setPalette must come after open and before the first frame.
    palette = GIFPalette();
    width = frameWidth;
    height = frameHeight;
    // One pts tick per frame in a 1/fps time base: at 8 fps, frame 3 shows at 0.375 s.
    nextPts = 0;
    const QByteArray name = fileName.toUtf8();
    int result = avformat_alloc_output_context2(&formatContext, nullptr, "gif", name.constData());
    if (result < 0 || !formatContext) {
        qCritical().noquote() << "[GIFEncoder::open] Could not initialize format context:" << avError(result);
        release();
        return false;
    }
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
    // Each step depends on the previous one, so a single null check on codecContext covers all
    // three.
    stream = codec ? avformat_new_stream(formatContext, nullptr) : nullptr;
    codecContext = stream ? avcodec_alloc_context3(codec) : nullptr;
    if (!codecContext) {
        qCritical() << "[GIFEncoder::open] No GIF encoder";
        release();
        return false;
    }
    codecContext->width = width;
    codecContext->height = height;
    codecContext->time_base = AVRational{1, fps};
    codecContext->framerate = AVRational{fps, 1};
    // PAL8 keeps one index byte per pixel in data[0] and the colour table in data[1].
    codecContext->pix_fmt = AV_PIX_FMT_PAL8;
    stream->time_base = codecContext->time_base;
    if (formatContext->oformat->flags & AVFMT_GLOBALHEADER)
        codecContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(codecContext, codec, nullptr);
    if (result >= 0)
        result = avcodec_parameters_from_context(stream->codecpar, codecContext);
    if (result < 0) {
        qCritical().noquote() << "[GIFEncoder::open] Could not open the encoder:" << avError(result);
        release();
        return false;
    }
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet) {
        release();
        return false;
    }
    frame->format = AV_PIX_FMT_PAL8;
    frame->width = width;
    frame->height = height;
    // For PAL8, av_frame_get_buffer allocates both the index plane and the palette plane;
    // alignment 0 lets FFmpeg choose it.
    result = av_frame_get_buffer(frame, 0);
    if (result < 0) {
        qCritical().noquote() << "[GIFEncoder::open] Could not allocate a frame:" << avError(result);
        release();
        return false;
    }
    // The file is opened only once the encoder is ready; release closes it on the later failure
    // paths.
    result = avio_open(&formatContext->pb, name.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        qCritical().noquote() << "[GIFEncoder::open] Could not open:" << fileName << avError(result);
        release();
        return false;
    }
    result = avformat_write_header(formatContext, nullptr);
    if (result < 0) {
        qCritical().noquote() << "[GIFEncoder::open] Could not write the header:" << avError(result);
        release();
        return false;
    }
    // headerWritten decides whether close may write a trailer.
    headerWritten = true;
    return true;
}

bool GIFEncoder::newFrame(const QImage &image)
{
    if (!isOpen() || !frame) {
        qCritical() << "[GIFEncoder::newFrame] No file open";
        return false;
    }
    if (image.width() != width || image.height() != height) {
        qCritical("[GIFEncoder::newFrame] Frame of %d x %d, %d x %d expected", image.width(), image.height(),
                  width, height);
        return false;
    }
    // The encoder may still reference the buffer from the previous frame, so it is made writable
    // first.
    int result = av_frame_make_writable(frame);
    if (result < 0)
        return false;
    const std::vector<uchar> indices = palette.map(image);
    for (int y = 0; y < height; ++y)
        std::copy_n(indices.data() + size_t(y) * size_t(width), width, frame->data[0] + y * frame->linesize[0]);
    // Every frame gets the same palette as 32-bit entries in data[1].
    std::copy(palette.colours().cbegin(), palette.colours().cend(), reinterpret_cast<quint32 *>(frame->data[1]));
    frame->pts = nextPts++;
    result = avcodec_send_frame(codecContext, frame);
    if (result < 0) {
        qCritical().noquote() << "[GIFEncoder::newFrame] Error encoding frame:" << avError(result);
        return false;
    }
    return drain(false);
}

bool GIFEncoder::drain(bool flushing)
{
    for (;;) {
        int result = avcodec_receive_packet(codecContext, packet);
        // EAGAIN means the encoder needs more input, which is success while encoding and failure
        // while flushing; EOF always ends with success.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return !(flushing && result == AVERROR(EAGAIN));
        if (result < 0) {
            qCritical().noquote() << "[GIFEncoder] Error receiving a packet:" << avError(result);
            return false;
        }
        // The muxer may adjust the stream time base while writing the header, so timestamps are
        // converted from the encoder's base.
        av_packet_rescale_ts(packet, codecContext->time_base, stream->time_base);
        packet->stream_index = stream->index;
        result = av_interleaved_write_frame(formatContext, packet);
        av_packet_unref(packet);
        if (result < 0) {
            qCritical().noquote() << "[GIFEncoder] Error writing a frame:" << avError(result);
            return false;
        }
    }
}

bool GIFEncoder::close()
{
    if (!isOpen())
        return true;
    bool ok = headerWritten;
    if (ok) {
        // A null frame puts the encoder in flush mode, so drain(true) collects the last packets.
        const int flushed = avcodec_send_frame(codecContext, nullptr);
        ok = flushed >= 0 && drain(true);
        const int trailer = av_write_trailer(formatContext);
        ok = ok && trailer >= 0;
    }
    if (formatContext->pb) {
        avio_flush(formatContext->pb);
        ok = ok && formatContext->pb->error >= 0;
        // avio_closep is called before checking ok, so the file is closed even after an earlier
        // failure.
        ok = avio_closep(&formatContext->pb) >= 0 && ok;
    }
    release();
    return ok;
}

void GIFEncoder::discard()
{
    release();
}

void GIFEncoder::release()
{
    // Closing pb here without a trailer leaves an incomplete file, as discard intends.
    if (formatContext && formatContext->pb)
        avio_closep(&formatContext->pb);
    avcodec_free_context(&codecContext);
    av_frame_free(&frame);
    av_packet_free(&packet);
    if (formatContext)
        avformat_free_context(formatContext);
    formatContext = nullptr;
    stream = nullptr;
    headerWritten = false;
}
