// Draws the pictures of the device windows (update wizard, tablet-mode announcement,
// drawings browser), the import button's active state and the tray icons of the three
// release channels. Output: files below the folder given as the only argument
// (resources/icons), in the folder layout of the resource paths.
#include "ArtKit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Shared colours: the accent of marks and active states, and the dark panel behind the tray mark.
const QColor kAccent(204, 150, 96);
const QColor kPanel(52, 52, 52);

// Set to an absolute path in main before any save. Every output path is relative to it.
QString g_root;
int g_written = 0;

// Works like ArtKit::savePicture but with a format and an opaque option. Opaque images are RGB32
// filled with white, so JPEG output has no alpha to drop.
bool save(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &draw, const char *format = "PNG",
          bool opaque = false)
{
    QImage img(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        // The painter lives in its own scope so painting has ended before the image is saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p);
    }
    const QString path = g_root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, format, 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    // Counts successful files only. Failures just print a line.
    ++g_written;
    return true;
}

using ArtKit::roundPen;

// The application's mark on a dark rounded square, with the channel's colour in a corner.
void trayMark(QPainter &p, qreal s, const QColor &tag)
{
    // Every size scales with the side s. At 64 the corner radius is 11.52 and the ring pen is
    // about 5.3 px wide.
    p.setPen(Qt::NoPen);
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    p.setPen(roundPen(Qt::white, s / 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72));
    QPainterPath nib;
    nib.moveTo(s * 0.5, s * 0.24);
    nib.lineTo(s * 0.66, s * 0.6);
    nib.lineTo(s * 0.5, s * 0.76);
    nib.lineTo(s * 0.34, s * 0.6);
    nib.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(nib);
    // A default QColor is invalid, so the release icon (main passes QColor()) gets no corner dot.
    if (tag.isValid()) {
        p.setBrush(tag);
        // The panel-coloured outline keeps the dot apart from the ring where they overlap.
        p.setPen(QPen(kPanel, s / 24));
        p.drawEllipse(QRectF(s * 0.6, s * 0.6, s * 0.38, s * 0.38));
    }
}

void selectBox(const QString &path, bool active)
{
    // Inactive is a grey outline only. Active fills the box with the accent and adds a white tick.
    save(path, 18, 18, [active](QPainter &p) {
        p.setPen(roundPen(active ? kAccent : QColor(204, 204, 204), 1.4));
        p.setBrush(active ? kAccent : Qt::transparent);
        p.drawRoundedRect(QRectF(2, 2, 14, 14), 2, 2);
        if (active) {
            p.setPen(roundPen(Qt::white, 2));
            p.drawPolyline(QPolygonF({{5, 9.5}, {8, 12.5}, {13, 6}}));
        }
    });
}

// The disc is inset by 5% of s: at 20 px it spans 1 to 19.
void tick(QPainter &p, qreal s, const QColor &disc)
{
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    p.setPen(roundPen(Qt::white, s / 10));
    p.drawPolyline(QPolygonF({{s * 0.28, s * 0.52}, {s * 0.44, s * 0.68}, {s * 0.72, s * 0.36}}));
}

// The tablet-mode announcement: a tablet with a drawn curve and a pen, and a screen.
void whatsNew(QPainter &p)
{
    // Coordinates are fixed for the 500 × 340 image saved below. The gradient fills the whole
    // picture.
    QLinearGradient sky(0, 0, 0, 340);
    sky.setColorAt(0, QColor(72, 72, 72));
    sky.setColorAt(1, QColor(36, 36, 36));
    p.fillRect(QRect(0, 0, 500, 340), sky);
    // Screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(270, 40, 200, 130), 8, 8);
    p.setBrush(QColor(245, 242, 236));
    p.drawRect(QRectF(280, 50, 180, 110));
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(360, 170, 20, 22));
    p.drawRoundedRect(QRectF(330, 190, 80, 8), 3, 3);
    QPainterPath onScreen;
    onScreen.moveTo(295, 130);
    onScreen.cubicTo(330, 60, 370, 150, 445, 80);
    p.setPen(roundPen(kAccent, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(onScreen);
    // Tablet in perspective.
    QPolygonF tablet({{40, 300}, {120, 160}, {330, 160}, {300, 300}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 24));
    // A dark copy 8 px lower, drawn first, shows as the tablet's edge under the lighter top.
    p.drawPolygon(tablet.translated(0, 8));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(tablet);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF({{70, 285}, {132, 172}, {312, 172}, {287, 285}}));
    QPainterPath onPaper;
    onPaper.moveTo(110, 260);
    onPaper.cubicTo(150, 180, 200, 280, 270, 195);
    p.setPen(roundPen(QColor(30, 30, 30), 3));
    p.drawPath(onPaper);
    // Pen.
    p.save();
    // The pen is drawn about a point next to the end of the paper curve at (270, 195), so its tip
    // rests on the drawn line.
    p.translate(272, 192);
    p.rotate(-35);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(-6, -120, 12, 110), 5, 5);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({{-6, -10}, {6, -10}, {0, 4}}));
    p.restore();
}

// Written verbatim as the searching indicator. animateTransform turns the arc a full turn per
// second around the circle's centre.
const char *const kLoaderSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
  <circle cx="30" cy="30" r="22" fill="none" stroke="#505050" stroke-width="5"/>
  <path d="M30 8 A22 22 0 0 1 52 30" fill="none" stroke="#cc9660" stroke-width="5" stroke-linecap="round">
    <animateTransform attributeName="transform" type="rotate" from="0 30 30" to="360 30 30" dur="1s" repeatCount="indefinite"/>
  </path>
</svg>
)";

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is chosen, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit status 2 for wrong usage.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/icons folder>\n", argv[0]);
        return 2;
    }
    // The path is made absolute, so the final message names the full folder.
    g_root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    // The three channel icons share one mark. Only the corner dot differs, and the release icon
    // has none.
    save(QStringLiteral("Icons/windows_icon.png"), 64, 64, [](QPainter &p) { trayMark(p, 64, QColor()); });
    save(QStringLiteral("Icons/windows_beta_icon.png"), 64, 64, [](QPainter &p) { trayMark(p, 64, QColor(74, 144, 226)); });
    save(QStringLiteral("Icons/windows_dev_icon.png"), 64, 64, [](QPainter &p) { trayMark(p, 64, QColor(255, 83, 83)); });

    selectBox(QStringLiteral("General/ico_select_all_inactive.png"), false);
    selectBox(QStringLiteral("General/ico_select_all_active.png"), true);
    save(QStringLiteral("General/ico_checked.png"), 20, 20, [](QPainter &p) { tick(p, 20, QColor(80, 190, 120)); });
    // The same tick as ico_checked, drawn at 40 px.
    save(QStringLiteral("UpdateFirmWindow/icon_succeed.png"), 40, 40, [](QPainter &p) { tick(p, 40, QColor(80, 190, 120)); });
    // An exclamation mark: a short line with a round-capped point below it.
    save(QStringLiteral("UpdateFirmWindow/icon_error.png"), 30, 30, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(154, 67, 67));
        p.drawEllipse(QRectF(1.5, 1.5, 27, 27));
        p.setPen(roundPen(Qt::white, 3));
        p.drawLine(QPointF(15, 8), QPointF(15, 17));
        p.drawPoint(QPointF(15, 22));
    });
    save(QStringLiteral("TopBar/icon_import_active.png"), 24, 24, [](QPainter &p) {
        p.setPen(roundPen(kAccent, 1.6));
        p.drawLine(QPointF(12, 3), QPointF(12, 15));
        p.drawPolyline(QPolygonF({{7, 10}, {12, 15}, {17, 10}}));
        p.drawPolyline(QPolygonF({{4, 15}, {4, 20}, {20, 20}, {20, 15}}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 83, 83));
        // A red dot in the top-right corner marks the active state.
        p.drawEllipse(QRectF(16, 1, 7, 7));
    });
    // Saved as JPEG on an opaque white image.
    save(QStringLiteral("General/img_popup_whatsnew.jpg"), 500, 340, whatsNew, "JPG", true);

    // Earlier saves under General/ have already made this folder. An open failure is skipped
    // silently and not counted.
    QFile svg(g_root + QStringLiteral("/General/loader_searching.svg"));
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(kLoaderSvg);
        ++g_written;
    }
    // The count includes the SVG.
    std::printf("%d pictures written to %s\n", g_written, qPrintable(g_root));
    // Always 0. Write failures show only on stderr.
    return 0;
}
