// Draws the icons of the export windows (the GIF bar's buttons, the thumbnails' trash, the
// dialogs' radio indicators and speed slider). Output: PNG files below the folder given as the
// only argument (resources/icons), in the folder layout of the resource paths.
#include "ArtKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Light grey draws the outlines and signs; the warm accent appears only in the export arrow, the
// selected radio and the slider handle.
const QColor kLight(230, 230, 230);
const QColor kAccent(204, 150, 96);
// Destination folder, set from the argument in main before any picture is drawn; every path given
// to save is relative to it.
QString g_root;
// Handed to savePicture by address; main checks its final value against the eight pictures it asks
// for.
int g_written = 0;

// Callers here ignore the returned flag; main judges the run by g_written alone.
bool save(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &draw)
{
    return ArtKit::savePicture(g_root, relPath, w, h, draw, &g_written);
}

using ArtKit::roundPen;

// The GIF buttons: a small film frame with a sign, 64 x 40 (shown at 32 x 20).
void gifButton(const QString &name, const std::function<void(QPainter &)> &sign)
{
    // The frame spans x 14 to 50 and y 4 to 36, so its centre is (32, 20), and every sign below is
    // laid out around that point. sign is captured by reference, so the drawing callback is only
    // valid while gifButton is running.
    save(QStringLiteral("GIF/%1.png").arg(name), 64, 40, [&](QPainter &p) {
        p.setPen(roundPen(kLight, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 4, 36, 32), 4, 4);
        sign(p);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumetra_exporticons <resources/icons>\n");
        // Usage errors exit with 2, kept apart from the 1 returned for a short count.
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);

    gifButton(QStringLiteral("ico_play_gif"), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        // The triangle runs from x 27 to 40 and y 12 to 28, so its vertical centre is 20, the
        // frame's.
        p.drawPolygon(QPolygonF({QPointF(27, 12), QPointF(27, 28), QPointF(40, 20)}));
    });
    gifButton(QStringLiteral("ico_remove_all_gif"), [](QPainter &p) {
        // Two diagonals of the square from (25, 13) to (39, 27), crossing at the frame's centre
        // (32, 20).
        p.setPen(roundPen(kLight, 3));
        p.drawLine(QPointF(25, 13), QPointF(39, 27));
        p.drawLine(QPointF(39, 13), QPointF(25, 27));
    });
    gifButton(QStringLiteral("ico_export_gif"), [](QPainter &p) {
        // An upward arrow: a shaft from y 28 to 12 on the frame's centre line, with two barbs
        // meeting at its tip.
        p.setPen(roundPen(kAccent, 3));
        p.drawLine(QPointF(32, 28), QPointF(32, 12));
        p.drawLine(QPointF(26, 18), QPointF(32, 12));
        p.drawLine(QPointF(38, 18), QPointF(32, 12));
    });
    save(QStringLiteral("General/ico_trash.png"), 30, 32, [](QPainter &p) {
        p.setPen(roundPen(Qt::white, 2.5));
        p.setBrush(Qt::NoBrush);
        // The lid line sits at y 7, and the handle rises to y 3 between x 11 and 19.
        p.drawLine(QPointF(4, 7), QPointF(26, 7));
        p.drawLine(QPointF(11, 7), QPointF(12, 3));
        p.drawLine(QPointF(12, 3), QPointF(18, 3));
        p.drawLine(QPointF(18, 3), QPointF(19, 7));
        // An open path: the can's sides and bottom are drawn, and its top edge is left to the lid
        // line.
        QPainterPath can;
        can.moveTo(7, 10);
        can.lineTo(9, 29);
        can.lineTo(21, 29);
        can.lineTo(23, 10);
        p.drawPath(can);
        p.drawLine(QPointF(13, 13), QPointF(13, 25));
        p.drawLine(QPointF(17, 13), QPointF(17, 25));
    });
    save(QStringLiteral("General/ico_radio_unselected.png"), 14, 14, [](QPainter &p) {
        p.setPen(QPen(kLight, 1.5));
        p.setBrush(Qt::NoBrush);
        // A 1.5 pen spreads 0.75 on each side of the 11-wide circle, so the stroke covers 0.75 to
        // 13.25 and fits the 14-pixel image.
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    });
    save(QStringLiteral("General/ico_radio_selected.png"), 14, 14, [](QPainter &p) {
        p.setPen(QPen(kAccent, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // A 6-wide dot from 4 to 10, centred on 7 like the ring.
        p.drawEllipse(QRectF(4, 4, 6, 6));
    });
    // The speed slider: a groove with four graduations, and a round handle.
    save(QStringLiteral("General/slider_graduation.png"), 200, 5, [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 200, 5), QColor(82, 82, 82));
        p.setPen(QPen(kLight, 2));
        for (int i = 0; i < 4; ++i) {
            // Spreads four lines evenly from x 1 to 199: i = 0, 1, 2, 3 gives 1, 67, 133, 199, so
            // the 2-wide pen stays inside the 200-wide groove at both ends.
            const qreal x = 1 + i * 198.0 / 3;
            p.drawLine(QPointF(x, 0), QPointF(x, 5));
        }
    });
    save(QStringLiteral("General/ico_slider_cursor.png"), 40, 40, [](QPainter &p) {
        p.setPen(QPen(QColor(33, 33, 33), 2));
        p.setBrush(kAccent);
        // A 16-wide disc centred in the 40 x 40 picture, with transparent margin around it.
        p.drawEllipse(QRectF(12, 12, 16, 16));
    });
    std::printf("%d pictures written\n", g_written);
    // Exit code 1 unless all eight pictures asked for above were counted: three GIF buttons, the
    // trash, two radios, the groove and the handle.
    return g_written == 8 ? 0 : 1;
}
