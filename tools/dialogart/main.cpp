// Draws the dialogs' artwork: tip bubbles and tip animations, the About icons of the three
// release channels, the tutorial's pictures and its six animations (English and French
// captions), the banner icon, the check-box and tick pictures and the searching indicator.
// Output below the folder given as the only argument (the source tree's resources/).
#include "ArtKit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Palette shared by all sections: accent, panel, alert red, ink for strokes, device body, paper,
// and the tutorial videos' background.
const QColor kAccent(204, 150, 96);
const QColor kPanel(52, 52, 52);
const QColor kRed(255, 83, 83);
const QColor kInk(40, 40, 48);
const QColor kDevice(70, 72, 80);
const QColor kPaper(246, 244, 238);
const QColor kVideoBg(52, 52, 58);

// Used as given, so a relative folder is resolved against the working directory.
QString g_root;
int g_written = 0;
// Any failed file sets this. The rest are still written, and main then exits with 1.
bool g_failed = false;

using Draw = std::function<void(QPainter &)>;
using FrameDraw = std::function<void(QPainter &, qreal t)>; // t in [0, 1)

// The fill defaults to transparent. saveGif passes its opaque background so GIF frames have no
// alpha.
QImage render(int w, int h, const Draw &draw, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    draw(p);
    return img;
}

// Makes the folder, then saves. A failure is printed and flagged instead of counted.
void savePng(const QString &relPath, int w, int h, const Draw &draw)
{
    const QString path = g_root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!render(w, h, draw).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_failed = true;
        return;
    }
    ++g_written;
}

// Frames on an opaque background, 10 frames per second, looping for ever.
void saveGif(const QString &relPath, int w, int h, int frames, const QColor &background, const FrameDraw &draw)
{
    // Frames go to a temporary folder as zero-padded PNGs and are listed to convert in frame
    // order. -loop 0 repeats the GIF forever, and -layers Optimize with -colors 64 keep it small.
    QTemporaryDir tmp;
    QStringList args{QStringLiteral("-delay"), QStringLiteral("12"), QStringLiteral("-loop"), QStringLiteral("0")};
    for (int i = 0; i < frames; ++i) {
        // t = i/frames never reaches 1: with 16 frames it runs 0, 0.0625 … 0.9375, so the loop
        // wraps without repeating its first frame.
        const qreal t = qreal(i) / frames;
        const QString frame = tmp.filePath(QStringLiteral("f%1.png").arg(i, 3, 10, QLatin1Char('0')));
        render(w, h, [&](QPainter &p) { draw(p, t); }, background).save(frame, "PNG");
        args << frame;
    }
    const QString path = g_root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    args << QStringLiteral("-layers") << QStringLiteral("Optimize") << QStringLiteral("-colors")
         << QStringLiteral("64") << path;
    // QProcess::execute returns the exit code, or a negative value when convert cannot start or
    // crashes. Anything but 0 counts as failure.
    if (QProcess::execute(QStringLiteral("convert"), args) != 0) {
        std::fprintf(stderr, "convert failed for %s\n", qPrintable(path));
        g_failed = true;
        return;
    }
    ++g_written;
}

using ArtKit::roundPen;

// A cosine ease: 0 → 0, 0.5 → 0.5, 1 → 1, slow at both ends.
qreal ease(qreal t)
{
    return 0.5 - 0.5 * qCos(M_PI * t);
}

// ---- Tips ----

void tipsArt()
{
    savePng(QStringLiteral("images/Tips/tips_bubble.png"), 323, 142, [](QPainter &p) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(12, 2, 308, 138), 14, 14);
        QPainterPath tail;
        tail.moveTo(13, 56);
        tail.lineTo(0, 71);
        tail.lineTo(13, 86);
        // The tail is united into the bubble, so one outline is drawn with no seam where they
        // join.
        bubble = bubble.united(tail);
        p.setPen(QPen(QColor(0, 0, 0, 40), 2));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(bubble);
    });
    // The open tip's indicator: the idle bulb, lit.
    savePng(QStringLiteral("images/Tips/tips_indicator_active.png"), 24, 24, [](QPainter &p) {
        QRadialGradient glow(QPointF(12, 10), 12);
        glow.setColorAt(0, QColor(204, 150, 96, 150));
        glow.setColorAt(1, QColor(204, 150, 96, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(0, 0, 24, 24));
        p.setBrush(kAccent);
        p.setPen(roundPen(QColor(255, 230, 200), 1.5));
        p.drawEllipse(QRectF(6.5, 3.5, 11, 11));
        p.setPen(roundPen(QColor(255, 230, 200), 2));
        p.drawLine(QPointF(9.5, 17.5), QPointF(14.5, 17.5));
        p.drawLine(QPointF(10, 20.5), QPointF(14, 20.5));
    });

    const int W = 350, H = 257, N = 16;
    const QColor bg(255, 255, 255);
    // Eraser: a stroke, and an eraser that wipes it away from left to right.
    saveGif(QStringLiteral("images/Tips/tips_eraser.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        // t × 1.25 reaches 1 at t = 0.8, so the last frames hold the eraser at x = 310. t = 0.4
        // gives ease(0.5) = 0.5, so x = 175.
        const qreal x = 40 + 270 * ease(qMin(1.0, t * 1.25));
        p.setPen(roundPen(kInk, 10));
        QPainterPath wave;
        wave.moveTo(40, 140);
        // 28 points 10 px apart, from x = 40 to 310, on a sine of 30 px amplitude.
        for (int i = 0; i <= 27; ++i)
            wave.lineTo(40 + i * 10, 140 + 30 * qSin(i * 0.5));
        p.save();
        // Only the part of the stroke right of the eraser is drawn, so everything left of it looks
        // wiped.
        p.setClipRect(QRectF(x, 0, W, H));
        p.drawPath(wave);
        p.restore();
        // The eraser is drawn last in translated and rotated coordinates, so no restore is needed.
        p.translate(x, 130);
        p.rotate(-30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 120, 140));
        p.drawRoundedRect(QRectF(-18, -60, 36, 50), 6, 6);
        p.setBrush(QColor(80, 110, 200));
        p.drawRoundedRect(QRectF(-18, -95, 36, 40), 4, 4);
    });
    // Airbrush: a soft spray that grows under the nozzle.
    saveGif(QStringLiteral("images/Tips/tips_airbrush.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        // The seed is reset every frame, so each frame repeats the same dots in the same order and
        // only adds more. The spray grows without earlier dots jumping.
        quint32 seed = 12345;
        const auto rnd = [&seed]() {
            seed = seed * 1664525u + 1013904223u;
            // Keeps the top 24 bits of the linear congruential step and divides by 2^24, giving a
            // value in [0, 1).
            return (seed >> 8) / 16777216.0;
        };
        // 20 dots at t = 0, rising to 395 at t = 0.9375 with 16 frames.
        const int dots = int(400 * t) + 20;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < dots; ++i) {
            // The square root spreads dots evenly over the disc instead of crowding the centre.
            // The y offset is squashed by 0.7 into an ellipse.
            const qreal a = rnd() * 2 * M_PI, r = 55 * qSqrt(rnd());
            p.setBrush(QColor(220, 60, 90, 150));
            p.drawEllipse(QPointF(190 + r * qCos(a), 170 + r * qSin(a) * 0.7), 2.2, 2.2);
        }
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(120, 30, 150, 34), 10, 10);
        p.drawRect(QRectF(175, 60, 30, 40));
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(QPointF(190, 100), 8, 8);
        p.setBrush(QColor(255, 255, 255));
        p.setPen(roundPen(kInk, 3));
        p.drawRoundedRect(QRectF(250, 20, 40, 40), 8, 8);
        QFont f;
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(250, 20, 40, 40), Qt::AlignCenter, QStringLiteral("S"));
    });
    // Smoothing: a shaky line that calms down into a smooth curve.
    saveGif(QStringLiteral("images/Tips/tips_lissage.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        // calm rises from 0 to 1 at t = 0.5 and falls back, so the shake returns at the loop's end
        // and the GIF wraps smoothly.
        const qreal calm = ease(t < 0.5 ? t * 2 : 2 - t * 2);
        QPainterPath path;
        for (int i = 0; i <= 60; ++i) {
            const qreal x = 30 + i * 4.9;
            const qreal smooth = 128 + 60 * qSin(i * 0.11);
            // Fixed offsets from (i·7919) mod 23 − 11 fall in −11…11. Times 1.6 that is up to
            // ±17.6 px at calm 0, and nothing at calm 1.
            const qreal shake = ((i * 7919) % 23 - 11) * 1.6 * (1 - calm);
            if (i == 0)
                path.moveTo(x, smooth + shake);
            else
                path.lineTo(x, smooth + shake);
        }
        p.setPen(roundPen(kInk, 7));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 220, 225));
        p.drawRoundedRect(QRectF(60, 215, 230, 10), 5, 5);
        p.setBrush(kAccent);
        // The slider knob moves with calm, from x = 60 to 290.
        p.drawEllipse(QPointF(60 + 230 * calm, 220), 11, 11);
    });
    // Speed: the same stroke drawn slowly (thick) and fast (thin).
    saveGif(QStringLiteral("images/Tips/tips_vitesse.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        // The slow stroke grows over the first half. The fast one starts at t = 0.5 and reaches
        // full length by the end.
        const qreal slow = qMin(1.0, t * 2), fast = qBound(0.0, t * 2 - 1, 1.0);
        p.setPen(roundPen(kInk, 14));
        p.drawLine(QPointF(40, 90), QPointF(40 + 270 * slow, 90));
        if (fast > 0) {
            p.setPen(roundPen(kInk, 3));
            p.drawLine(QPointF(40, 180), QPointF(40 + 270 * ease(fast), 180));
        }
        p.setPen(roundPen(kAccent, 4));
        // Three speed lines trail the fast stroke's progress.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(20 - i * 6 + 290 * fast, 200 + i * 8), QPointF(5 - i * 6 + 290 * fast, 200 + i * 8));
    });
    // Layers: three sheets; the back one is dragged to the front.
    saveGif(QStringLiteral("images/Tips/tips_layers.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        const QColor colours[] = {QColor(110, 170, 230), QColor(240, 190, 90), QColor(230, 110, 120)};
        // m stays 0 until t = 0.125 and reaches 1 at t = 0.75: t·1.6 − 0.2 crosses 0 and 1 there.
        const qreal m = ease(qBound(0.0, t * 1.6 - 0.2, 1.0));
        // Sheet 0 moves from y = 60 down to 160 while sheets 1 and 2 each rise by 50.
        const qreal ys[] = {60 + 100 * m, 110 - 50 * m, 160 - 50 * m};
        // Sheet 0 is painted last, so it stays above the other two while it moves.
        const int order[] = {1, 2, 0};
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        for (int k = 0; k < 3; ++k) {
            const int i = order[k];
            // A sideways bulge of 30·sin(πm), zero at both ends and 30 px at m = 0.5.
            const qreal shift = i == 0 ? 30 * qSin(M_PI * m) : 0;
            p.setBrush(colours[i]);
            p.drawRoundedRect(QRectF(70 + shift, ys[i], 210, 44), 6, 6);
        }
        p.setBrush(Qt::white);
        QPainterPath arrow;
        // The cursor follows sheet 0 with the same bulge.
        const QPointF c(250 + 30 * qSin(M_PI * m), ys[0] + 30);
        arrow.moveTo(c);
        arrow.lineTo(c + QPointF(0, 26));
        arrow.lineTo(c + QPointF(7, 20));
        arrow.lineTo(c + QPointF(13, 30));
        arrow.lineTo(c + QPointF(17, 28));
        arrow.lineTo(c + QPointF(12, 18));
        arrow.lineTo(c + QPointF(20, 18));
        arrow.closeSubpath();
        p.setPen(QPen(kInk, 2));
        p.drawPath(arrow);
    });
    // Colour picker: a double click on the swatch opens the colour wheel.
    saveGif(QStringLiteral("images/Tips/tips_colorpicker.gif"), W, H, N, bg, [](QPainter &p, qreal t) {
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        p.setBrush(QColor(60, 140, 220));
        p.drawRoundedRect(QRectF(40, 100, 60, 60), 8, 8);
        // Two short windows, 0.20–0.27 and 0.33–0.40, show the double click's rings.
        const bool click1 = t > 0.2 && t < 0.27, click2 = t > 0.33 && t < 0.4;
        if (click1 || click2) {
            p.setPen(roundPen(kAccent, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(80, 135), 22, 22);
        }
        if (t >= 0.45) {
            // The wheel opens over the quarter of t after 0.45 and is full from t = 0.7.
            const qreal open = ease(qMin(1.0, (t - 0.45) * 4));
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 12; ++i) {
                p.setBrush(QColor::fromHsv(i * 30, 200, 240));
                // Twelve slices of 480 sixteenths of a degree each (30°) make the full circle. The
                // shift keeps the centre at x = 160 + 75(1 − open) + 75·open = 235 while the wheel
                // grows.
                p.drawPie(QRectF(160, 50, 150 * open, 150 * open).translated(75 * (1 - open), 75 * (1 - open)),
                          i * 480, 480);
            }
            p.setBrush(Qt::white);
            // A white hub of radius 30·open covers the wheel's centre.
            p.drawEllipse(QPointF(235, 125), 30 * open, 30 * open);
        }
        QPainterPath arrow;
        const QPointF c(80, 135);
        arrow.moveTo(c);
        arrow.lineTo(c + QPointF(0, 26));
        arrow.lineTo(c + QPointF(7, 20));
        arrow.lineTo(c + QPointF(13, 30));
        arrow.lineTo(c + QPointF(17, 28));
        arrow.lineTo(c + QPointF(12, 18));
        arrow.lineTo(c + QPointF(20, 18));
        arrow.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(QPen(kInk, 2));
        p.drawPath(arrow);
    });
}

// ---- About ----

void aboutArt()
{
    // Returns a drawing lambda that holds band and badge by value, so it outlives this call. An
    // empty badge draws no band, so the band colour is then unused.
    const auto icon = [](const QColor &band, const QString &badge) {
        return [band, badge](QPainter &p) {
            QLinearGradient g(0, 0, 140, 140);
            g.setColorAt(0, QColor(70, 70, 78));
            g.setColorAt(1, QColor(34, 34, 40));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(QRectF(6, 6, 128, 128), 28, 28);
            // A stroke over a sheet: the application's mark.
            p.setBrush(kPaper);
            p.drawRoundedRect(QRectF(30, 34, 80, 72), 6, 6);
            QPainterPath s;
            s.moveTo(40, 90);
            s.cubicTo(55, 40, 80, 110, 100, 50);
            p.setPen(roundPen(kAccent, 8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            if (!badge.isEmpty()) {
                p.setPen(Qt::NoPen);
                p.setBrush(band);
                p.drawRoundedRect(QRectF(20, 108, 100, 22), 11, 11);
                QFont f;
                f.setPixelSize(14);
                f.setBold(true);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QRectF(20, 108, 100, 22), Qt::AlignCenter, badge);
            }
        };
    };
    // The release icon has no badge, so kAccent only fills the argument.
    savePng(QStringLiteral("images/AboutWindow/ico_about.png"), 140, 140, icon(kAccent, QString()));
    savePng(QStringLiteral("images/AboutWindow/ico_about_beta.png"), 140, 140, icon(QColor(70, 130, 220), QStringLiteral("BETA")));
    savePng(QStringLiteral("images/AboutWindow/ico_about_dev.png"), 140, 140, icon(kRed, QStringLiteral("DEV")));
}

// ---- Tutorial ----

void drawDevice(QPainter &p, QPointF centre, qreal scale, const QColor &led)
{
    // save/restore leaves the caller's transform and pen as they were. The shadow is the body
    // offset by (2, 4).
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(QRectF(-118, -36, 240, 80), 20, 20);
    p.setBrush(kDevice);
    p.drawRoundedRect(QRectF(-120, -40, 240, 80), 20, 20);
    p.setBrush(QColor(95, 98, 108));
    p.drawRoundedRect(QRectF(-100, -28, 200, 20), 8, 8);
    p.setBrush(led);
    p.drawEllipse(QPointF(0, 18), 7, 7);
    p.setBrush(QColor(140, 140, 150));
    p.drawEllipse(QPointF(95, -30), 6, 6);
    p.restore();
}

// Bold 26 px text centred in r.
void caption(QPainter &p, const QRectF &r, const QString &text, const QColor &c = Qt::white)
{
    QFont f;
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void tutorialArt()
{
    // Gradient background with a sheet, a stroke and the device below it.
    savePng(QStringLiteral("images/TutorialsWindow/welcome_win.png"), 615, 349, [](QPainter &p) {
        QLinearGradient g(0, 0, 615, 349);
        g.setColorAt(0, QColor(64, 60, 70));
        g.setColorAt(1, QColor(40, 40, 46));
        p.fillRect(QRectF(0, 0, 615, 349), g);
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(170, 40, 275, 190), 6, 6);
        QPainterPath s;
        s.moveTo(200, 190);
        s.cubicTo(260, 60, 330, 230, 410, 80);
        p.setPen(roundPen(kAccent, 10));
        p.drawPath(s);
        drawDevice(p, QPointF(307, 285), 0.9, Qt::white);
    });
    savePng(QStringLiteral("images/TutorialsWindow/tutorial_finish.png"), 615, 560, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 560);
        g.setColorAt(0, QColor(64, 60, 70));
        g.setColorAt(1, QColor(40, 40, 46));
        p.fillRect(QRectF(0, 0, 615, 560), g);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(307, 190), 90, 90);
        p.setPen(roundPen(Qt::white, 18));
        // A white tick over the accent disc centred at (307, 190).
        p.drawPolyline(QPolygonF({QPointF(262, 192), QPointF(295, 226), QPointF(355, 160)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 30));
        // Faint dots along a sine across the lower part of the picture.
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(40 + i * 41, 340 + 20 * qSin(i)), 4, 4);
    });
    savePng(QStringLiteral("images/TutorialsWindow/button_qsg.png"), 350, 100, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(2, 10, 346, 80), 40, 40);
    });
    // The factory returns a lambda holding the direction by value.
    const auto arrow = [](bool next) {
        return [next](QPainter &p) {
            p.setPen(roundPen(QColor(255, 255, 255, 220), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 2, 22, 22));
            const qreal d = next ? 1 : -1;
            // next gives the points (10, 8), (16, 13), (10, 18), a chevron pointing right.
            // previous mirrors it around x = 13.
            p.drawPolyline(QPolygonF({QPointF(13 - 3 * d, 8), QPointF(13 + 3 * d, 13), QPointF(13 - 3 * d, 18)}));
        };
    };
    savePng(QStringLiteral("images/TutorialsWindow/ico_next_arrow.png"), 26, 26, arrow(true));
    savePng(QStringLiteral("images/TutorialsWindow/ico_previous_arrow.png"), 26, 26, arrow(false));

    // All tutorial videos share 700 × 394, 12 frames and the video background.
    const int W = 700, H = 394, N = 12;
    const QColor bg = kVideoBg;
    // en and fr are the captions drawn over the frames. An empty string draws none.
    struct Video {
        const char *name;
        const char *en;
        const char *fr;
        FrameDraw draw;
    };
    const QList<Video> videos = {
        {"tuto01_Magnetic_Objects", "20 cm", "20 cm",
         [](QPainter &p, qreal t) {
             drawDevice(p, QPointF(230, 220), 1.0, Qt::white);
             // The magnet moves from x = 420 to 560 over the first 60% of the loop, then holds.
             const qreal x = 420 + 140 * ease(t < 0.6 ? t / 0.6 : 1);
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawRect(QRectF(x, 170, 26, 70));
             p.drawRect(QRectF(x + 54, 170, 26, 70));
             p.drawPie(QRectF(x, 130, 80, 80), 0, 180 * 16);
             p.setBrush(kVideoBg);
             // The inner cut-out is painted in the video background, so it only looks hollow while
             // the frame background is kVideoBg.
             p.drawPie(QRectF(x + 26, 156, 28, 28), 0, 180 * 16);
             p.drawRect(QRectF(x + 26, 170, 28, 70));
             p.setBrush(QColor(220, 220, 220));
             p.drawRect(QRectF(x, 225, 26, 15));
             p.drawRect(QRectF(x + 54, 225, 26, 15));
             p.setPen(QPen(QColor(255, 255, 255, 160), 3, Qt::DashLine));
             p.drawLine(QPointF(360, 300), QPointF(x + 40, 300));
         }},
        // No caption: the tutorial lays its translated "ON / OFF" over this animation.
        {"tuto02_turnOn_your_kanvo", "", "",
         [](QPainter &p, qreal t) {
             const QColor leds[] = {Qt::white, QColor(70, 140, 255), QColor(80, 220, 120)};
             // int(t·3) % 3 cycles the LED white, blue, green, one colour per third of the loop.
             drawDevice(p, QPointF(350, 200), 1.5, leds[int(t * 3) % 3]);
             p.setPen(roundPen(kAccent, 4));
             p.setBrush(Qt::NoBrush);
             // The ring's radius pulses 16 ± 8 px. sin(6πt) completes three cycles per loop, in
             // step with the LED changes.
             p.drawEllipse(QPointF(492, 155), 16 + 8 * qSin(t * 6 * M_PI), 16 + 8 * qSin(t * 6 * M_PI));
         }},
        {"tuto03_connect_your_kanvo", "USB", "USB",
         [](QPainter &p, qreal t) {
             // The LED stays dark until the plug arrives at t = 0.7. The plug moves from x = 600
             // to 430.
             drawDevice(p, QPointF(260, 210), 1.2, t > 0.7 ? Qt::white : QColor(90, 90, 90));
             const qreal x = 600 - 170 * ease(qMin(1.0, t / 0.7));
             p.setPen(roundPen(QColor(30, 30, 30), 10));
             // The cable runs past the right edge, to W + 10, so its end never shows.
             p.drawLine(QPointF(x + 40, 210), QPointF(W + 10, 210));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(180, 180, 190));
             p.drawRoundedRect(QRectF(x, 196, 44, 28), 4, 4);
             p.setBrush(QColor(120, 120, 130));
             p.drawRect(QRectF(x - 14, 202, 16, 16));
         }},
        {"tuto04_paper_clips", "", "",
         [](QPainter &p, qreal t) {
             drawDevice(p, QPointF(350, 330), 1.0, Qt::white);
             p.setPen(roundPen(kAccent, 4));
             const QRectF area(200, 40, 300, 230);
             // Corner brackets: sx and sy point each bracket's arms into the area.
             for (const QPointF &c : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
                 const qreal sx = c.x() < 350 ? 1 : -1, sy = c.y() < 150 ? 1 : -1;
                 p.drawPolyline(QPolygonF({c + QPointF(0, 20 * sy), c, c + QPointF(20 * sx, 0)}));
             }
             // The sheet slides from y = −240 to 40 over the first 60%. The clips appear after t =
             // 0.7.
             const qreal y = -240 + 280 * ease(qMin(1.0, t / 0.6));
             p.setPen(Qt::NoPen);
             p.setBrush(kPaper);
             p.drawRect(QRectF(205, y, 290, 220));
             if (t > 0.7) {
                 p.setBrush(QColor(60, 60, 66));
                 p.drawRoundedRect(QRectF(220, 32, 40, 18), 4, 4);
                 p.drawRoundedRect(QRectF(440, 32, 40, 18), 4, 4);
             }
         }},
        {"tuto05_pen_detection", "", "",
         [](QPainter &p, qreal t) {
             const qreal down = ease(qMin(1.0, t / 0.5));
             const bool touch = t > 0.6;
             // The LED is grey until t = 0.3, then white, then purple once the pen touches after t
             // = 0.6.
             drawDevice(p, QPointF(350, 330), 1.0, t > 0.3 ? (touch ? QColor(170, 80, 230) : Qt::white) : QColor(90, 90, 90));
             p.setPen(Qt::NoPen);
             p.setBrush(kPaper);
             p.drawRect(QRectF(210, 220, 280, 60));
             p.save();
             // The pen lowers 120 px by t = 0.5 and 8 px more while touching.
             p.translate(380, 90 + 120 * down + (touch ? 8 : 0));
             p.rotate(25);
             p.setBrush(QColor(230, 230, 235));
             p.drawRoundedRect(QRectF(-10, -120, 20, 120), 6, 6);
             p.setBrush(QColor(40, 40, 40));
             QPolygonF tip({QPointF(-10, 0), QPointF(10, 0), QPointF(0, 22)});
             p.drawPolygon(tip);
             p.restore();
         }},
        {"tuto06_how_to_use_the_ring", "", "",
         [](QPainter &p, qreal t) {
             p.save();
             p.translate(350, 200);
             p.rotate(-20);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(240, 200, 80));
             p.drawRect(QRectF(-160, -12, 300, 24));
             p.setBrush(QColor(240, 190, 150));
             p.drawPolygon(QPolygonF({QPointF(140, -12), QPointF(140, 12), QPointF(190, 0)}));
             // The ring slides along the pencil from x = −140 to 30 by t = 0.7, then holds.
             const qreal x = -140 + 170 * ease(qMin(1.0, t / 0.7));
             p.setBrush(kAccent);
             p.drawRoundedRect(QRectF(x, -26, 34, 52), 8, 8);
             p.setBrush(QColor(40, 40, 40));
             p.drawRect(QRectF(x + 10, -38, 14, 12));
             p.restore();
         }},
    };
    for (const Video &v : videos) {
        // Each video is written twice, with suffix _en and _fr. The frames are the same and only
        // the caption differs.
        for (const char *lang : {"en", "fr"}) {
            const QString text = QString::fromUtf8(QByteArray(lang) == "fr" ? v.fr : v.en);
            // saveGif renders every frame before it returns, while v and text are still in scope
            // for the reference captures.
            saveGif(QStringLiteral("videos/Tutorials/%1_%2.gif").arg(QLatin1String(v.name), QLatin1String(lang)), W, H,
                    N, bg, [&](QPainter &p, qreal t) {
                        v.draw(p, t);
                        // Videos with empty captions get no text, leaving room for the tutorial's
                        // own overlay.
                        if (!text.isEmpty())
                            caption(p, QRectF(0, 20, W, 40), text);
                    });
        }
    }
}

// ---- General ----

void generalArt()
{
    savePng(QStringLiteral("images/General/ico_tick.png"), 31, 27, [](QPainter &p) {
        p.setPen(roundPen(QColor(90, 210, 120), 5));
        p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(12, 22), QPointF(27, 5)}));
    });
    savePng(QStringLiteral("images/General/checkbox_unchecked.png"), 15, 15, [](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 1, 13, 13), 2.5, 2.5);
    });
    savePng(QStringLiteral("images/General/checkbox_checked.png"), 15, 15, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2.5, 2.5);
        p.setPen(roundPen(Qt::white, 2));
        p.drawPolyline(QPolygonF({QPointF(3.5, 7.5), QPointF(6.2, 10.2), QPointF(11.5, 4.5)}));
    });
    savePng(QStringLiteral("images/NotificationInApp/icon_notification_update.png"), 55, 55, [](QPainter &p) {
        p.setPen(roundPen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(12, 12, 31, 31));
        p.drawLine(QPointF(27.5, 19), QPointF(27.5, 35));
        p.drawPolyline(QPolygonF({QPointF(21, 29), QPointF(27.5, 35.5), QPointF(34, 29)}));
    });
    // The searching indicator: an SVG whose arc turns by itself.
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"50\" viewBox=\"0 0 50 50\">\n"
        "  <circle cx=\"25\" cy=\"25\" r=\"20\" fill=\"none\" stroke=\"#555555\" stroke-width=\"4\"/>\n"
        "  <path d=\"M25 5 A20 20 0 0 1 45 25\" fill=\"none\" stroke=\"#CC9660\" stroke-width=\"4\" stroke-linecap=\"round\">\n"
        "    <animateTransform attributeName=\"transform\" type=\"rotate\" from=\"0 25 25\" to=\"360 25 25\" dur=\"1s\" repeatCount=\"indefinite\"/>\n"
        "  </path>\n"
        "</svg>\n");
    // images/General was made by the savePng calls above. WriteOnly on a QFile truncates any
    // previous file.
    QFile f(g_root + QStringLiteral("/images/General/loader_searching.svg"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(svg.toUtf8());
        ++g_written;
    } else {
        g_failed = true;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    // Taken as given and not made absolute, so a relative path depends on the working directory.
    g_root = QString::fromLocal8Bit(argv[1]);
    // The sections run one after another. A failure in one does not stop the rest.
    tipsArt();
    aboutArt();
    tutorialArt();
    generalArt();
    std::printf("%d files written\n", g_written);
    // The count is printed either way. The exit status is 1 if any file failed.
    return g_failed ? 1 : 0;
}
