// Draws every icon and small picture of the dialogs and the main window frame, so that
// the project ships no artwork it did not make. Output: PNG files below the folder given
// as the only argument (resources/icons), in the folder layout of the resource paths.
#include "ArtKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// The accent fills selected brushes, the mark's nib, the feedback button and the warning disc;
// kDark is the inner line of the swatch ring.
const QColor kAccent(204, 150, 96);
const QColor kDark(33, 33, 33);
const QColor kPanel(52, 52, 52);

// Absolute destination folder set in main; save resolves every relative path against it.
QString g_root;
// Number of pictures written, passed to savePicture by address and printed at the end.
int g_written = 0;

bool save(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &draw)
{
    return ArtKit::savePicture(g_root, relPath, w, h, draw, &g_written);
}

using ArtKit::roundPen;

// Notification kinds: a coloured disc with its sign, 50 x 50.
void notificationIcon(const QString &name, const QColor &disc, const std::function<void(QPainter &)> &sign)
{
    // The disc spans 3 to 47, centred on (25, 25), and the sign callbacks are laid out around that
    // point. disc and sign are captured by reference, so they must stay alive while save runs.
    save(QStringLiteral("Notification/%1.png").arg(name), 50, 50, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(3, 3, 44, 44));
        sign(p);
    });
}

// Draws an X whose arms reach size from the centre on each axis; for 35 x 20 and size 4 the centre
// is (17.5, 10) and one arm runs from (13.5, 6) to (21.5, 14). The background is filled only when
// bg is not fully transparent, which the default is.
void crossIcon(const QString &path, int w, int h, qreal size, const QColor &c, const QColor &bg = Qt::transparent)
{
    save(path, w, h, [&](QPainter &p) {
        if (bg.alpha())
            p.fillRect(QRect(0, 0, w, h), bg);
        p.setPen(roundPen(c, 1.6));
        const QPointF m(w / 2.0, h / 2.0);
        p.drawLine(m + QPointF(-size, -size), m + QPointF(size, size));
        p.drawLine(m + QPointF(size, -size), m + QPointF(-size, size));
    });
}

// The application mark: a pen nib in a ring; the channel variants add a corner tag.
void appMark(QPainter &p, qreal s, const QColor &tag)
{
    // Every length is a fraction of s, so the mark can be drawn at any size; at s = 20 the pen is
    // 2 wide and the ring spans 1.6 to 18.4, its stroke staying inside 0.6 to 19.4.
    p.setPen(roundPen(Qt::white, s / 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    // A four-point diamond from 0.22 s to 0.78 s down the middle, filled with the accent and drawn
    // without an outline.
    QPainterPath nib;
    nib.moveTo(s * 0.5, s * 0.22);
    nib.lineTo(s * 0.68, s * 0.62);
    nib.lineTo(s * 0.5, s * 0.78);
    nib.lineTo(s * 0.32, s * 0.62);
    nib.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(nib);
    // An invalid QColor, as passed for the plain mark, draws no tag; otherwise an outline-free
    // disc fills the bottom-right corner from 0.62 s to 0.98 s.
    if (tag.isValid()) {
        p.setBrush(tag);
        p.drawEllipse(QRectF(s * 0.62, s * 0.62, s * 0.36, s * 0.36));
    }
}

// Brush pictograms for the brush bar, drawn in a square of side s.
void brushGlyph(QPainter &p, const QString &brush, qreal s, const QColor &c)
{
    // Glyph coordinates are on a 24 x 24 grid, and scaling by s / 24 fits them to any size, e.g. s
    // = 48 doubles them. The save and restore keep the scale, pen and brush from leaking into the
    // caller.
    p.save();
    p.scale(s / 24.0, s / 24.0);
    p.setPen(roundPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    // An unknown name falls through every branch and draws nothing.
    if (brush == QLatin1String("pencil")) {
        QPolygonF body({{5, 19}, {7, 14}, {17, 4}, {20, 7}, {10, 17}});
        p.drawPolygon(body);
        p.drawLine(QPointF(7, 14), QPointF(10, 17));
    } else if (brush == QLatin1String("ballpoint")) {
        p.drawLine(QPointF(6, 18), QPointF(18, 6));
        p.drawLine(QPointF(8, 20), QPointF(20, 8));
        p.drawLine(QPointF(4, 20), QPointF(6, 18));
        // The fill switches to c only for the tip, after the outlines that need NoBrush.
        p.setBrush(c);
        p.drawEllipse(QPointF(4.5, 19.5), 1.2, 1.2);
    } else if (brush == QLatin1String("marker")) {
        p.drawRoundedRect(QRectF(9, 3, 7, 12), 1.5, 1.5);
        QPolygonF tip({{9, 15}, {16, 15}, {14, 21}, {11, 21}});
        p.setBrush(c);
        p.drawPolygon(tip);
    } else if (brush == QLatin1String("chalk")) {
        p.drawRoundedRect(QRectF(5, 9, 14, 6), 2, 2);
        p.setPen(roundPen(c, 1));
        for (int i = 0; i < 4; ++i)
            p.drawPoint(QPointF(6 + i * 4, 19));
    } else if (brush == QLatin1String("felt")) {
        p.drawLine(QPointF(7, 17), QPointF(17, 7));
        p.drawLine(QPointF(10, 20), QPointF(20, 10));
        p.drawLine(QPointF(17, 7), QPointF(20, 10));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{7, 17}, {10, 20}, {4, 21}, {3, 20}}));
    } else if (brush == QLatin1String("airbrush")) {
        p.drawRoundedRect(QRectF(10, 8, 10, 6), 2, 2);
        p.drawLine(QPointF(13, 14), QPointF(13, 20));
        p.setPen(roundPen(c, 1.2));
        for (int i = 0; i < 3; ++i)
            p.drawPoint(QPointF(4 + i * 1.5, 9 + i * 2));
        p.drawPoint(QPointF(6, 7));
        p.drawPoint(QPointF(3, 13));
    } else if (brush == QLatin1String("eraser")) {
        // A nested save so the translate and rotate apply to the eraser alone, turning it -40
        // degrees about the grid's centre (12, 12).
        p.save();
        p.translate(12, 12);
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-8, -4, 16, 8), 1.5, 1.5);
        p.drawLine(QPointF(-2, -4), QPointF(-2, 4));
        p.restore();
    }
    p.restore();
}

void topBarIcons()
{
    const QString dir = QStringLiteral("TopBar/");
    const QColor idle(200, 200, 200);
    // Window buttons, 35 x 20: reduce, maximise, restore ("minimize"), close.
    auto reduce = [&](const QColor &fg, const QColor &bg) {
        // The inner lambda copies fg and bg by value, so it stays valid after the factory returns;
        // each pair of pictures differs only in these two colours.
        return [=](QPainter &p) {
            if (bg.alpha())
                p.fillRect(QRect(0, 0, 35, 20), bg);
            p.setPen(roundPen(fg, 1.2));
            // A half-pixel y puts the line's centre on a pixel row.
            p.drawLine(QPointF(13, 10.5), QPointF(22, 10.5));
        };
    };
    auto maximize = [&](const QColor &fg, const QColor &bg) {
        return [=](QPainter &p) {
            if (bg.alpha())
                p.fillRect(QRect(0, 0, 35, 20), bg);
            p.setPen(roundPen(fg, 1.2));
            p.drawRect(QRectF(13.5, 5.5, 8, 8));
        };
    };
    auto restore = [&](const QColor &fg, const QColor &bg) {
        return [=](QPainter &p) {
            if (bg.alpha())
                p.fillRect(QRect(0, 0, 35, 20), bg);
            p.setPen(roundPen(fg, 1.2));
            p.drawRect(QRectF(13.5, 7.5, 7, 7));
            // A second square shows behind the first: the polyline leaves the front square's top
            // edge, goes up, across and down, then stops where the front square's right edge
            // covers it.
            p.drawPolyline(QPolygonF({{15.5, 7.5}, {15.5, 5.5}, {22.5, 5.5}, {22.5, 12.5}, {20.5, 12.5}}));
        };
    };
    // White at about 16% opacity (40 of 255), laid over whatever is behind the hovered button.
    const QColor hoverBg(255, 255, 255, 40);
    save(dir + "icon_reduce.png", 35, 20, reduce(idle, Qt::transparent));
    save(dir + "icon_reduce_hover.png", 35, 20, reduce(Qt::white, hoverBg));
    save(dir + "icon_maximize.png", 35, 20, maximize(idle, Qt::transparent));
    save(dir + "icon_maximize_hover.png", 35, 20, maximize(Qt::white, hoverBg));
    save(dir + "icon_minimize.png", 35, 20, restore(idle, Qt::transparent));
    save(dir + "icon_minimize_hover.png", 35, 20, restore(Qt::white, hoverBg));
    crossIcon(dir + "icon_close.png", 35, 20, 4, idle);
    // Close hover is the only window button picture with an opaque background.
    crossIcon(dir + "icon_close_hover.png", 35, 20, 4, Qt::white, QColor(200, 40, 40));

    // The plain, beta and dev marks differ only in the corner tag: none, blue or red.
    save(dir + "icon_topbar_lumetra.png", 20, 20, [](QPainter &p) { appMark(p, 20, QColor()); });
    save(dir + "icon_topbar_lumetra_beta.png", 20, 20, [](QPainter &p) { appMark(p, 20, QColor(74, 144, 226)); });
    save(dir + "icon_topbar_lumetra_dev.png", 20, 20, [](QPainter &p) { appMark(p, 20, QColor(255, 83, 83)); });

    // Feedback: a speech bubble with three dots inside a rounded outline, 80 x 24.
    save(dir + "button_feedback.png", 80, 24, [&](QPainter &p) {
        p.setPen(roundPen(kAccent, 1.5));
        p.setBrush(Qt::NoBrush);
        // Corner radius 11 is half the height of 22, so both ends are full half-circles; the dots
        // at x 30, 40 and 50 centre on 40, the middle of 80.
        p.drawRoundedRect(QRectF(1, 1, 78, 22), 11, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(30 + i * 10, 12), 2.5, 2.5);
    });
    // Import from the device: a tray with an arrow, 24 x 24.
    save(dir + "icon_import_inactive.png", 24, 24, [&](QPainter &p) {
        p.setPen(roundPen(idle, 1.6));
        p.drawLine(QPointF(12, 3), QPointF(12, 15));
        // The arrowhead points down at the shaft's end (12, 15), the top of the open tray.
        p.drawPolyline(QPolygonF({{7, 10}, {12, 15}, {17, 10}}));
        p.drawPolyline(QPolygonF({{4, 15}, {4, 20}, {20, 20}, {20, 15}}));
    });
    // Support: a question mark in a ring, 24 x 24.
    save(dir + "icon_support_inactive.png", 24, 24, [&](QPainter &p) {
        p.setPen(roundPen(idle, 1.6));
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QPainterPath q;
        // The hook is two cubic curves from (9.5, 9.5), over the top and down to (12, 14); the dot
        // stands apart at (12, 17).
        q.moveTo(9.5, 9.5);
        q.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
        q.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
        p.drawPath(q);
        p.drawPoint(QPointF(12, 17));
    });
}

void brushBarIcons()
{
    // Seven brushes with two pictures each: 14 files under BrushBar.
    const char *brushes[] = {"pencil", "ballpoint", "marker", "chalk", "felt", "airbrush", "eraser"};
    for (const char *b : brushes) {
        const QString brush = QLatin1String(b);
        // brush is captured by reference from the loop body, so each callback is only valid during
        // its own save.
        save(QStringLiteral("BrushBar/%1_unselected.png").arg(brush), 24, 24,
             [&](QPainter &p) { brushGlyph(p, brush, 24, QColor(150, 150, 150)); });
        // The selected picture doubles as the big icon of the brush panel: draw it large
        // so that it stays sharp there, and let the 24 x 24 indicator scale it down.
        save(QStringLiteral("BrushBar/%1_selected.png").arg(brush), 70, 70, [&](QPainter &p) {
            // The disc spans 1 to 69; translating by 11 before a 48-wide glyph puts the glyph at
            // 11 to 59, centred on 35 like the disc.
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(QRectF(1, 1, 68, 68));
            p.translate(11, 11);
            brushGlyph(p, brush, 48, Qt::white);
        });
    }
    // A thin ring around the checked colour swatch.
    auto ring = [](QPainter &p, int s) {
        // A 2-pixel white square with a 1-pixel dark square just inside it; at s = 20 they sit on
        // 1 to 19 and 2.5 to 17.5, and the half-pixel edges keep the thin line on one pixel row.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, s - 2, s - 2));
        p.setPen(QPen(kDark, 1));
        p.drawRect(QRectF(2.5, 2.5, s - 5, s - 5));
    };
    // The same ring is written to two resource paths.
    save(QStringLiteral("ColorPalette/selected_color_background.png"), 20, 20, [&](QPainter &p) { ring(p, 20); });
    save(QStringLiteral("BrushBar/Resources/Images/brushbar/selected_color_background.png"), 20, 20,
         [&](QPainter &p) { ring(p, 20); });

    // The ballpoint pen's stroke preview is drawn by lumetra_brushpreviews.
}

void miscIcons()
{
    // Tip indicator: a small light bulb outline, 24 x 24.
    save(QStringLiteral("Tips/tips_indicator_inactive.png"), 24, 24, [](QPainter &p) {
        p.setPen(roundPen(QColor(160, 160, 160), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(7, 4, 10, 10));
        p.drawLine(QPointF(10, 16), QPointF(14, 16));
        p.drawLine(QPointF(10.5, 19), QPointF(13.5, 19));
    });
    // Magnetic environment good: a green disc with a tick, 24 x 24.
    save(QStringLiteral("PerturbationWidget/icon_environment_favorable.png"), 24, 24, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 190, 120));
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setPen(roundPen(Qt::white, 2));
        p.drawPolyline(QPolygonF({{8, 12}, {11, 15}, {16, 9}}));
    });
    // At 26 x 26 with arms of 5, the X runs from 8 to 18 on both axes around the centre 13.
    crossIcon(QStringLiteral("General/ico_close.png"), 26, 26, 5, QColor(220, 220, 220));

    notificationIcon(QStringLiteral("ico_notification_error"), QColor(220, 70, 70), [](QPainter &p) {
        // The arms run from 18 to 32 on both axes, centred on the disc's 25.
        p.setPen(roundPen(Qt::white, 4));
        p.drawLine(QPointF(18, 18), QPointF(32, 32));
        p.drawLine(QPointF(32, 18), QPointF(18, 32));
    });
    notificationIcon(QStringLiteral("ico_notification_warning"), kAccent, [](QPainter &p) {
        p.setPen(roundPen(Qt::white, 4));
        // An exclamation mark, with a bar from 13 to 29 and the dot at 37; the info sign below
        // turns it over, with its dot on top.
        p.drawLine(QPointF(25, 13), QPointF(25, 29));
        p.drawPoint(QPointF(25, 37));
    });
    notificationIcon(QStringLiteral("ico_notification_info"), QColor(74, 144, 226), [](QPainter &p) {
        p.setPen(roundPen(Qt::white, 4));
        p.drawPoint(QPointF(25, 14));
        p.drawLine(QPointF(25, 22), QPointF(25, 37));
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QGuiApplication is built; offscreen lets the tool run
    // without a display, and a value already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/icons folder>\n", argv[0]);
        return 2;
    }
    // Made absolute so that the folder printed at the end is unambiguous.
    g_root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    topBarIcons();
    brushBarIcons();
    miscIcons();
    std::printf("%d pictures written to %s\n", g_written, qPrintable(g_root));
    // The exit code is 0 whatever the count; only a wrong argument count gives 2.
    return 0;
}
