// Draws the pictures of the magnetic-environment window (verdict icons, disturber tiles,
// the tablet seen from above, the "do not show again" box) and synthesises its two-note
// notification chime as 16-bit mono WAV. Output below the folder given as the only
// argument (resources/).
#include "ArtKit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Output root, set once by main from argv[1] before any drawing; save and chime both prepend it to
// every relative path.
QString g_root;
// Count of files written, printed by main at the end; chime raises it only after a complete write,
// and save hands its address to ArtKit::savePicture.
int g_written = 0;

// Each picture goes through here: the draw callback paints a w x h canvas that lands at relPath
// below g_root; every caller here ignores the returned result.
bool save(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &draw)
{
    return ArtKit::savePicture(g_root, relPath, w, h, draw, &g_written);
}

using ArtKit::roundPen;

// Light grey shared by all four disturber tiles so they read as one set.
const QColor kTile(208, 208, 208);

// Verdict icons, 24 x 24 like the favourable one of the top bar.
void verdictIcons()
{
    save(QStringLiteral("icons/PerturbationWidget/icon_environment_unfavorable.png"), 24, 24, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 98, 40));
        QPainterPath tri;
        tri.moveTo(12, 3);
        tri.lineTo(22, 20.5);
        tri.lineTo(2, 20.5);
        tri.closeSubpath();
        p.drawPath(tri);
        p.setPen(roundPen(Qt::white, 2));
        p.drawLine(QPointF(12, 9), QPointF(12, 14));
        p.drawPoint(QPointF(12, 17.5));
    });
    save(QStringLiteral("icons/PerturbationWidget/icon_environment_critical.png"), 24, 24, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 81, 81));
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setPen(roundPen(Qt::white, 2));
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    });
    // A power symbol crossed out: the device was switched on in a disturbed place.
    save(QStringLiteral("icons/PerturbationWidget/icon_initialisation_failed.png"), 48, 48, [](QPainter &p) {
        p.setPen(roundPen(QColor(236, 81, 81), 3.5));
        p.setBrush(Qt::NoBrush);
        // Qt arcs are in sixteenths of a degree: starting at 120° and sweeping 300° leaves a 60°
        // gap centred on the top, where the vertical stroke drawn next passes.
        p.drawArc(QRectF(10, 10, 28, 28), 120 * 16, 300 * 16);
        p.drawLine(QPointF(24, 6), QPointF(24, 22));
        p.setPen(roundPen(QColor(236, 81, 81), 3));
        // The slash is thinner than the symbol so the two stay distinct; it runs corner to corner,
        // bottom-left to top-right.
        p.drawLine(QPointF(6, 42), QPointF(42, 6));
    });
}

// Disturber tiles: a light line drawing centred in 40 x 40 (the tile is 85 x 95).
void tileIcons()
{
    save(QStringLiteral("icons/PerturbationWidget/icon_pen.png"), 40, 40, [](QPainter &p) {
        p.setPen(roundPen(kTile, 2));
        p.setBrush(Qt::NoBrush);
        QPolygonF pen({{28, 6}, {34, 12}, {14, 32}, {6, 34}, {8, 26}});
        p.drawPolygon(pen);
        p.drawLine(QPointF(24, 10), QPointF(30, 16));
        p.setBrush(kTile);
        p.drawEllipse(QPointF(31, 31), 4, 4); // the magnetic ring
    });
    save(QStringLiteral("icons/PerturbationWidget/icon_phone.png"), 40, 40, [](QPainter &p) {
        p.setPen(roundPen(kTile, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(12, 4, 16, 32), 3, 3);
        p.drawLine(QPointF(18, 8), QPointF(22, 8));
        p.drawPoint(QPointF(20, 32));
    });
    save(QStringLiteral("icons/PerturbationWidget/icon_headphone.png"), 40, 40, [](QPainter &p) {
        p.setPen(roundPen(kTile, 2.2));
        p.setBrush(Qt::NoBrush);
        // Start 0 with span 180*16 gives only the upper half circle, the headband; the brush set
        // after it fills the two cups.
        p.drawArc(QRectF(7, 7, 26, 26), 0, 180 * 16);
        p.setBrush(kTile);
        p.drawRoundedRect(QRectF(5, 20, 6, 12), 2, 2);
        p.drawRoundedRect(QRectF(29, 20, 6, 12), 2, 2);
    });
    save(QStringLiteral("icons/PerturbationWidget/icon_metallic_objects.png"), 40, 40, [](QPainter &p) {
        p.setPen(roundPen(kTile, 2));
        p.setBrush(Qt::NoBrush);
        // A screw: head and threaded shank.
        p.drawRoundedRect(QRectF(12, 5, 16, 6), 2, 2);
        p.drawLine(QPointF(17, 11), QPointF(17, 31));
        p.drawLine(QPointF(23, 11), QPointF(23, 31));
        p.drawLine(QPointF(17, 31), QPointF(20, 36));
        p.drawLine(QPointF(23, 31), QPointF(20, 36));
        // y takes 14, 18, 22 and 26, so four threads, each rising from (17, y+2) to (23, y).
        for (int y = 14; y <= 28; y += 4)
            p.drawLine(QPointF(17, y + 2), QPointF(23, y));
    });
}

// The tablet from above, 270 x 180: its drawing zone is where the window lays the field
// image (210 x 160 at (50, 11) of the picture).
void background()
{
    save(QStringLiteral("icons/PerturbationWidget/perturbation_background.png"), 270, 180, [](QPainter &p) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(QColor(60, 60, 60));
        // The body starts at x 36, leaving a transparent left margin; the status light at x 43
        // sits on the body between its edge and the drawing zone.
        p.drawRoundedRect(QRectF(36, 3, 231, 174), 10, 10);
        p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
        p.setBrush(QColor(48, 48, 48));
        // Moving this rectangle would separate the dashed outline from where the field image is
        // laid, so both must change together.
        p.drawRect(QRectF(50, 11, 210, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 150, 96));
        p.drawEllipse(QPointF(43, 90), 2.5, 2.5); // status light
    });
}

void checkBoxes()
{
    save(QStringLiteral("icons/PerturbationWidget/checkbox_active.png"), 16, 16, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 150, 96));
        p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        p.setPen(roundPen(Qt::white, 1.8));
        p.drawPolyline(QPolygonF({{4.5, 8}, {7, 10.5}, {11.5, 5.5}}));
    });
    save(QStringLiteral("icons/PerturbationWidget/checkbox_inactive.png"), 16, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(153, 153, 153), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    });
}

// Two short decaying notes (E6 then A6), 0.35 s, 22050 Hz mono 16-bit.
bool chime()
{
    const int rate = 22050;
    // 22050 * 35 / 100 = 7717 samples in integer arithmetic, two bytes each.
    const int n = rate * 35 / 100;
    QByteArray pcm(n * 2, '\0');
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const bool second = t >= 0.12;
        // local restarts at 0.12 s so the second note gets its own attack and decay.
        const double local = second ? t - 0.12 : t;
        const double f = second ? 1760.0 : 1318.5;
        // The attack ramp local*400 reaches 1 after 2.5 ms (about 55 samples), then exp(-14 local)
        // decays: at the switch (local 0.12) the first note is down to about 0.19.
        const double env = qExp(-local * 14.0) * qMin(1.0, local * 400.0);
        // The phase uses absolute t, so the second note starts mid-cycle; its own attack ramp from
        // 0 hides the jump. 0.45 keeps the peak well below full scale.
        const double s = 0.45 * env * qSin(2 * M_PI * f * t);
        // Clamped to ±32767 and stored little-endian, the byte order WAV requires.
        qToLittleEndian<qint16>(qint16(qBound(-32767.0, s * 32767.0, 32767.0)), pcm.data() + 2 * i);
    }
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    // fmt chunk: size 16, PCM format 1, one channel, sample rate, byte rate rate*2, block align 2,
    // 16 bits per sample.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    wav.append(pcm);
    const QString path = g_root + QStringLiteral("/sounds/notification.wav");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as failure, and g_written is then left unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
        return false;
    ++g_written;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // QT_QPA_PLATFORM is not forced here, so the environment's default platform plugin must be
    // able to start.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        // Only the usage error gives a non-zero exit; a failed file shows only on stderr and in
        // the printed count.
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    verdictIcons();
    tileIcons();
    background();
    checkBoxes();
    if (!chime())
        std::fprintf(stderr, "cannot write the chime\n");
    std::printf("%d files written\n", g_written);
    return 0;
}
