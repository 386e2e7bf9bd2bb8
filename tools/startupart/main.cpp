// Draws the pictures of the splash screen, the update offer and the waiting window, so
// that the project ships no artwork it did not make. Output below the folder given as
// the only argument (resources/images), in the folder layout of the resource paths.
#include "ArtKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Used by every picture, and as one end of the GIF palette with kPanel as the other.
const QColor kAccent(204, 150, 96);
// Background of each GIF frame and palette index 0.
const QColor kPanel(52, 52, 52);
QString g_root;

// Paints on a transparent premultiplied ARGB canvas with antialiasing; the result is ignored by
// every caller.
bool save(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p);
    }
    const QString path = g_root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

using ArtKit::roundPen;

// A flowing pen stroke: a cubic curve drawn as many short segments of varying width,
// like a line drawn with pressure.
void penStroke(QPainter &p, QPointF a, QPointF c1, QPointF c2, QPointF b, qreal width, const QColor &colour)
{
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    const int steps = 120;
    // pointAtPercent measures along the curve's length, so the 120 points are evenly spaced on it.
    QPointF prev = path.pointAtPercent(0);
    for (int i = 1; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF pt = path.pointAtPercent(t);
        // sin(tπ) runs 0 to 1 to 0, so the width goes from 0.2 of width at the ends to full at the
        // middle: width 9 gives 1.8 px ends and 9 px at t = 0.5.
        const qreal pressure = qSin(t * M_PI) * 0.8 + 0.2;
        p.setPen(roundPen(colour, width * pressure));
        p.drawLine(prev, pt);
        prev = pt;
    }
}

void splashPicture()
{
    save(QStringLiteral("SplashScreen/splashscreen_pc.png"), 600, 350, [](QPainter &p) {
        QLinearGradient sky(0, 0, 600, 350);
        sky.setColorAt(0.0, QColor(250, 244, 236));
        sky.setColorAt(0.6, QColor(238, 222, 204));
        sky.setColorAt(1.0, QColor(214, 186, 156));
        p.fillRect(QRect(0, 0, 600, 350), sky);

        // Faint sheet lines, as on a sketch pad.
        p.setPen(QPen(QColor(180, 160, 140, 60), 1));
        // Lines start at y 120, leaving the top plain: 120, 142, ... 340, eleven in all.
        for (int y = 120; y < 350; y += 22)
            p.drawLine(0, y, 600, y);

        penStroke(p, {40, 300}, {160, 120}, {300, 330}, {560, 150}, 9, kAccent);
        penStroke(p, {70, 250}, {200, 180}, {340, 260}, {520, 110}, 5, QColor(120, 86, 60));
        penStroke(p, {120, 330}, {260, 250}, {420, 340}, {590, 260}, 4, QColor(90, 120, 150));

        // The gradient's radius equals the ellipse's, so alpha reaches 0 exactly at the rim and
        // the disc shows no edge.
        QRadialGradient glow(470, 210, 90);
        glow.setColorAt(0, QColor(255, 255, 255, 120));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(470, 210), 90, 90);
    });
}

void appIcon()
{
    save(QStringLiteral("SplashScreen/lumetra_app_icon.png"), 59, 59, [](QPainter &p) {
        QLinearGradient g(0, 0, 59, 59);
        g.setColorAt(0, kAccent.lighter(115));
        g.setColorAt(1, kAccent.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2, 2, 55, 55), 12, 12);
        // A stylised "L" drawn as one pen stroke with a flick at its end.
        QPainterPath l(QPointF(20, 13));
        l.lineTo(20, 42);
        l.quadTo(20, 46, 25, 46);
        l.lineTo(42, 46);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(Qt::white, 6));
        p.drawPath(l);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(42, 20), 4, 4);
    });
}

void updatePicture()
{
    save(QStringLiteral("General/img_maj.png"), 150, 320, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 320);
        g.setColorAt(0, kAccent.lighter(110));
        g.setColorAt(1, kAccent.darker(160));
        p.fillRect(QRect(0, 0, 150, 320), g);
        // An upward arrow inside a ring: "a newer version".
        p.setPen(roundPen(QColor(255, 255, 255, 230), 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(75, 150), 45, 45);
        // The arrowhead arms meet at y 122, 3 px above the shaft's top end.
        p.drawLine(QPointF(75, 175), QPointF(75, 125));
        p.drawLine(QPointF(75, 122), QPointF(58, 140));
        p.drawLine(QPointF(75, 122), QPointF(92, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 160));
        for (const QPointF &c : {QPointF(30, 60), QPointF(118, 88), QPointF(40, 250), QPointF(112, 270)})
            p.drawEllipse(c, 3, 3);
    });
}

void closeIcon()
{
    save(QStringLiteral("General/ico_close.png"), 16, 15, [](QPainter &p) {
        p.setPen(roundPen(Qt::white, 2));
        p.drawLine(QPointF(3.5, 3), QPointF(12.5, 12));
        p.drawLine(QPointF(12.5, 3), QPointF(3.5, 12));
    });
}

// ---- Animated GIF ---------------------------------------------------------------------
// Palette: index 0 is the dialog's panel colour, 1..126 blend it toward the accent colour,
// 127 is white. Pixels are written as "uncompressed" LZW: one code per pixel with a clear
// code often enough that the code width never grows past 8 bits.

constexpr int kPaletteSize = 128;

// Palette is linear in RGB from kPanel at 0 to kAccent at 126, then white at 127; index 63 is the
// midpoint.
QColor paletteColour(int i)
{
    if (i == kPaletteSize - 1)
        return Qt::white;
    const qreal t = qreal(i) / (kPaletteSize - 2);
    return QColor::fromRgbF(kPanel.redF() + (kAccent.redF() - kPanel.redF()) * t,
                            kPanel.greenF() + (kAccent.greenF() - kPanel.greenF()) * t,
                            kPanel.blueF() + (kAccent.blueF() - kPanel.blueF()) * t);
}

// Packs codes least-significant bit first, as GIF LZW requires: each code goes above the bits
// held, and whole bytes leave from the bottom.
class BitWriter
{
public:
    void put(int code, int bits)
    {
        // m_count stays below 8 between calls, so codes up to 24 bits fit the 32-bit accumulator.
        m_acc |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is written with zero high bits.
        if (m_count > 0)
            m_bytes.append(char(m_acc & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_count = 0;
};

void le16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

QByteArray gifFrame(const QImage &frame, int delayCs)
{
    QByteArray out;
    out.append("\x21\xF9\x04", 3);
    // 0x04 sets disposal method 1 (leave the frame in place) with the transparency bit clear; the
    // delay follows in hundredths of a second.
    out.append(char(0x04)); // dispose: do not dispose; no transparency
    le16(out, delayCs);
    out.append(char(0));
    out.append(char(0));
    out.append(char(0x2C));
    le16(out, 0);
    le16(out, 0);
    le16(out, frame.width());
    le16(out, frame.height());
    // Packed byte 0: no local colour table and not interlaced, so the global table applies.
    out.append(char(0));
    // Code size 7 matches the 128-entry palette: clear is 128, end is 129, and codes start at 8
    // bits.
    const int minCodeSize = 7;
    out.append(char(minCodeSize));
    const int clear = 1 << minCodeSize, eoi = clear + 1;
    BitWriter bits;
    int sinceClear = 0;
    bits.put(clear, 8);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // After a clear the decoder adds one table entry per code from the second on, so 100
            // pixel codes reach entry 228 at most, below 256 where codes would widen to 9 bits.
            if (sinceClear == 100) {
                bits.put(clear, 8);
                sinceClear = 0;
            }
            const QColor c = frame.pixelColor(x, y);
            int index;
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
                index = kPaletteSize - 1;
            } else {
                // The index is recovered from red alone, since every drawn colour lies on the
                // panel-to-accent line: red runs 52 to 204, so red 128 gives t = 0.5 and index 63.
                const qreal t = qBound(0.0, (c.redF() - kPanel.redF()) / (kAccent.redF() - kPanel.redF()), 1.0);
                index = qRound(t * (kPaletteSize - 2));
            }
            bits.put(index, 8);
            ++sinceClear;
        }
    }
    bits.put(eoi, 8);
    const QByteArray data = bits.finish();
    // Sub-blocks of at most 255 bytes, each preceded by its length; the zero byte after them ends
    // the image data.
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

void loadingAnimation()
{
    // As many dots as frames, so each frame moves the leading dot on by one position.
    const int size = 120, frames = 12;
    QByteArray gif("GIF89a");
    le16(gif, size);
    le16(gif, size);
    // 0x80 marks a global table, 0x70 an 8-bit colour resolution, 0x06 a size of 2^(6+1) = 128
    // entries, which is kPaletteSize.
    gif.append(char(0x80 | 0x70 | 0x06)); // global table, 8-bit colour, 2^(6+1) entries
    // Background index 0, the panel colour, and no aspect ratio.
    gif.append(char(0));
    gif.append(char(0));
    for (int i = 0; i < kPaletteSize; ++i) {
        const QColor c = paletteColour(i);
        gif.append(char(c.red()));
        gif.append(char(c.green()));
        gif.append(char(c.blue()));
    }
    // Netscape application extension with loop count 0: the animation repeats without end.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frames; ++f) {
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(kPanel);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int d = 0; d < frames; ++d) {
            // Subtracting π/2 puts dot 0 at the top; with y growing downward the dots run
            // clockwise.
            const qreal angle = 2 * M_PI * d / frames - M_PI / 2;
            // Adding frames keeps the modulo non-negative: f = 0, d = 1 gives age 11 and strength
            // 1/12.
            const int age = (f - d + frames) % frames; // 0: the leading dot
            const qreal strength = 1.0 - qreal(age) / frames;
            QColor c = kPanel;
            c.setRgbF(kPanel.redF() + (kAccent.redF() - kPanel.redF()) * strength,
                      kPanel.greenF() + (kAccent.greenF() - kPanel.greenF()) * strength,
                      kPanel.blueF() + (kAccent.blueF() - kPanel.blueF()) * strength);
            p.setBrush(c);
            p.drawEllipse(QPointF(60 + 38 * qCos(angle), 60 + 38 * qSin(angle)), 7, 7);
        }
        // The painter is ended before the frame is read for encoding.
        p.end();
        // Delay of 8 hundredths: twelve frames make one turn in 0.96 s.
        gif.append(gifFrame(img, 8));
    }
    gif.append(char(0x3B));
    const QString path = g_root + QStringLiteral("/General/loading.gif");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/images folder>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    splashPicture();
    appIcon();
    updatePicture();
    closeIcon();
    loadingAnimation();
    // Returns 0 even when a file failed; failures appear only on stderr.
    return 0;
}
