// The 3D tool bar's pictures and its countdown movie. The countdown is a 256 x 256 animated
// GIF of 62 frames: a white 3, 2 and 1 in turn inside a black disc with a thin white outline,
// each digit held a third of a second and then faded, ending on the empty disc (3.11 s,
// played once). GIF needs LZW, which Qt does not write: the encoder below does it.
#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <functional>

namespace {

// Draws the callback's picture into a transparent w × h premultiplied ARGB image with
// antialiasing, then saves it as a PNG under out. It first creates any subfolder that the name
// contains, and returns false if either the folder or the save fails.
bool icon(const QDir &out, const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // The painter must be ended before the image is saved so that all drawing has reached the
    // image.
    p.end();
    const QString path = out.filePath(name);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "png");
}

// ---- GIF ----

// Variable-length LZW codes packed little-endian into 255-byte sub-blocks.
class LzwWriter
{
public:
    explicit LzwWriter(QByteArray &out) : out(out) {}
    // Adds the low width bits of code above the bits still pending, then moves each whole byte
    // into the current sub-block. For example, put(256, 9) on an empty writer emits byte 0x00 and
    // leaves bits = 1, count = 1. Codes are at most 12 bits and at most 7 bits stay pending, so 32
    // bits always hold them.
    void put(int code, int width)
    {
        bits |= uint32_t(code) << count;
        count += width;
        while (count >= 8) {
            block.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
            if (block.size() == 255)
                flushBlock();
        }
    }
    // Pads the last partial byte with zero bits, flushes the sub-block and writes the zero-length
    // block that ends the image data, so it must come after the end code.
    void finish()
    {
        if (count > 0)
            block.append(char(bits & 0xFF));
        bits = 0;
        count = 0;
        flushBlock();
        out.append(char(0)); // block terminator
    }

private:
    void flushBlock()
    {
        // An empty sub-block would write a zero length byte, which reads as the terminator and
        // would end the data early.
        if (block.isEmpty())
            return;
        out.append(char(block.size()));
        out.append(block);
        block.clear();
    }
    QByteArray &out;
    QByteArray block;
    uint32_t bits = 0;
    int count = 0;
};

// Greedy LZW over byte indices: literals 0 to 255, clear 256, end 257, new codes from 258. Each
// dictionary key packs the current string's code with the following byte, so one lookup extends
// the longest match.
void lzw(QByteArray &out, const QVector<uint8_t> &indices)
{
    constexpr int MinCodeSize = 8;
    const int clear = 1 << MinCodeSize, end = clear + 1;
    out.append(char(MinCodeSize));
    LzwWriter writer(out);
    QHash<quint32, int> table; // (prefix code << 8 | byte) -> code
    int next = end + 1;
    int width = MinCodeSize + 1;
    writer.put(clear, width);
    // A value of -1 means no string is pending. Empty input therefore writes only the clear and
    // end codes.
    int prefix = -1;
    for (uint8_t byte : indices) {
        if (prefix < 0) {
            prefix = byte;
            continue;
        }
        const quint32 key = (quint32(prefix) << 8) | byte;
        auto it = table.constFind(key);
        if (it != table.constEnd()) {
            prefix = *it;
            continue;
        }
        writer.put(prefix, width);
        // While fewer than 4096 codes exist, each unmatched string gets a new code. Width grows
        // when the code just assigned equals 1 << width. For example, assigning 512 at width 9
        // makes the following codes 10 bits wide.
        if (next < 4096) {
            table.insert(key, next);
            if (next == (1 << width) && width < 12)
                ++width;
            ++next;
        } else {
            // With the table full, a clear code is sent at width 12 and coding restarts at code
            // 258 with 9-bit codes. The current byte then begins a new string.
            writer.put(clear, width);
            table.clear();
            next = end + 1;
            width = MinCodeSize + 1;
        }
        prefix = byte;
    }
    // The last pending string and the end code use the width reached so far.
    if (prefix >= 0)
        writer.put(prefix, width);
    writer.put(end, width);
    writer.finish();
}

void le16(QByteArray &out, int v)
{
    // GIF header and descriptor fields are 16-bit little-endian; values above 65535 lose their
    // high bits.
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Index 0 is transparent; 1 to 255 are grey levels from black to white.
QVector<uint8_t> greyIndices(const QImage &frame)
{
    // Pixels are read row by row from the top, which is the order a non-interlaced GIF expects.
    // Mostly transparent pixels become index 0. Otherwise grey 0 maps to 1, 128 to 128 and 255 to
    // 255.
    QVector<uint8_t> indices;
    indices.reserve(frame.width() * frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (qAlpha(p) < 128)
                indices.append(0);
            else
                indices.append(uint8_t(1 + qGray(p) * 254 / 255));
        }
    return indices;
}

// Writes the header, the 256-colour global palette, and for each frame a graphic control block, an
// image descriptor and LZW data, then the trailer. The frames list must not be empty, delaysCs
// needs one entry per frame in hundredths of a second, and every frame must match the first
// frame's size.
bool writeGif(const QString &path, const QVector<QImage> &frames, const QVector<int> &delaysCs)
{
    const int w = frames.first().width(), h = frames.first().height();
    QByteArray out("GIF89a");
    le16(out, w);
    le16(out, h);
    out.append(char(0xF7)); // global table of 256 colours, 8 bits of colour resolution
    out.append(char(0));    // background index
    out.append(char(0));    // no aspect ratio
    for (int i = 0; i < 256; ++i) {
        // This inverts greyIndices' mapping: index 1 gives 0, 128 gives 127 and 255 gives 255.
        // Index 0 is black in the palette but is transparent in every frame.
        const int grey = i == 0 ? 0 : (i - 1) * 255 / 254;
        out.append(char(grey));
        out.append(char(grey));
        out.append(char(grey));
    }
    for (int f = 0; f < frames.size(); ++f) {
        // Graphic control: restore to background, transparent index 0, the frame's delay.
        out.append("\x21\xF9\x04", 3);
        // 0x08 selects disposal 2 and 0x01 turns on the transparent-index flag.
        out.append(char(0x09));
        le16(out, delaysCs[f]);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        le16(out, 0);
        le16(out, 0);
        le16(out, w);
        le16(out, h);
        // Packed byte 0 means no local palette and no interlacing, so each frame uses the global
        // grey table.
        out.append(char(0));
        lzw(out, greyIndices(frames[f]));
    }
    out.append(char(0x3B));
    QFile file(path);
    // Success requires the whole buffer to be written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

// Draws a disc of radius 124 with a 3-pixel white rim, plus the digit's outline filled with grey
// round(255 × opacity). For example, opacity 0.5 gives level 128. An empty digit or zero opacity
// leaves only the disc.
QImage countdownFrame(const QString &digit, double opacity, double scale)
{
    constexpr int Side = 256;
    QImage image(Side, Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(Side / 2.0, Side / 2.0), Side / 2.0 - 4, Side / 2.0 - 4);
    if (!digit.isEmpty() && opacity > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(150);
        font.setBold(true);
        QPainterPath path;
        path.addText(0, 0, font, digit);
        const QRectF box = path.boundingRect();
        p.translate(Side / 2.0, Side / 2.0);
        p.scale(scale, scale);
        // addText puts the baseline at y 0, so the glyphs lie above the origin. Shifting the box
        // centre to the origin after the scale makes the digit grow about the disc centre.
        p.translate(-box.center());
        p.setPen(Qt::NoPen);
        // Faded over the black disc: the digit's grey falls towards black.
        const int level = int(std::round(255 * opacity));
        p.setBrush(QColor(level, level, level));
        p.drawPath(path);
    }
    p.end();
    return image;
}

// Each digit is held for 33 cs, then shown in 19 fade frames of 3 cs each (t = i/19, so the last
// frame has opacity 0 and scale 1.35). That is 3 × 20 frames and 270 cs, and the two empty frames
// add 41 cs.
bool countdown(const QString &path)
{
    QVector<QImage> frames;
    QVector<int> delays;
    for (const char *digit : {"3", "2", "1"}) {
        frames << countdownFrame(QLatin1String(digit), 1.0, 1.0);
        delays << 33;
        for (int i = 1; i <= 19; ++i) {
            const double t = i / 19.0;
            frames << countdownFrame(QLatin1String(digit), 1.0 - t, 1.0 + 0.35 * t);
            delays << 3;
        }
    }
    frames << countdownFrame(QString(), 0, 1) << countdownFrame(QString(), 0, 1);
    delays << 20 << 21;
    return writeGif(path, frames, delays);
}

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before fonts and text paths are used in the countdown.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: lumetra_toolbar3dart <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    const QColor inactive(110, 110, 110);
    // Because &= does not short-circuit, every file is still attempted after a failure.
    bool ok = true;
    ok &= icon(out, QStringLiteral("Rec3D.png"), 20, 20, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 48, 48));
        p.drawEllipse(QRectF(2, 2, 16, 16));
    });
    ok &= icon(out, QStringLiteral("ico_play_inactive.png"), 12, 15, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(inactive);
        p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(11, 7.5), QPointF(1, 14)}));
    });
    ok &= icon(out, QStringLiteral("ico_stop_inactive.png"), 9, 12, [&](QPainter &p) {
        p.fillRect(QRectF(0, 1.5, 9, 9), inactive);
    });
    ok &= icon(out, QStringLiteral("checkbox_background.png"), 15, 15, [](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2, 2);
    });
    ok &= icon(out, QStringLiteral("checkbox_checked.png"), 15, 15, [](QPainter &p) {
        p.setPen(QPen(QColor(204, 150, 96), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3.5, 7.5), QPointF(6.5, 10.5), QPointF(11.5, 4)}));
    });
    ok &= icon(out, QStringLiteral("planeLevelBackground3D.png"), 16, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.setBrush(QColor(204, 150, 96));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    });
    ok &= icon(out, QStringLiteral("camera3D.png"), 16, 9, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 220, 220));
        p.drawRoundedRect(QRectF(0, 1, 10, 7), 1.5, 1.5);
        p.drawPolygon(QPolygonF({QPointF(10, 4.5), QPointF(16, 1), QPointF(16, 8)}));
    });
    ok &= icon(out, QStringLiteral("FieldOfDepth3D.png"), 189, 16, [](QPainter &p) {
        // The row from the camera (level 7, left) to the sheet (level 0, right): a line with a
        // socket under each of the eight slots (x 16 + 20 k), narrowing with the distance.
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(4, 8), QPointF(185, 8));
        for (int k = 0; k < 8; ++k) {
            const double r = 6.5 - 0.35 * k;
            p.setPen(QPen(QColor(255, 255, 255, 90), 1));
            p.setBrush(QColor(40, 40, 40));
            // Socket centres sit 8 pixels into each slot, at x 24 to 164, with radii shrinking
            // from 6.5 to 4.05.
            p.drawEllipse(QPointF(16 + 20 * k + 8, 8), r, r);
        }
        p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
        p.drawLine(QPointF(184, 1), QPointF(184, 15)); // the sheet
    });
    ok &= countdown(out.filePath(QStringLiteral("stopHammerTime.gif")));
    if (!ok)
        QTextStream(stderr) << "lumetra_toolbar3dart: could not write every file\n";
    // Exit code 1 covers any failed write; 2 is kept for wrong usage.
    return ok ? 0 : 1;
}
