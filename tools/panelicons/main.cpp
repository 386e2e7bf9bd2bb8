// Draws the pictures of the side panels, so that the project ships no artwork it did not
// make. Paper thumbnails and brush previews are cut and stamped from the textures that the
// texture generator wrote (they show what the renderer will draw); the icons are drawn here.
// Argument: the resources folder; reads textures/, writes panels/.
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

// Accent colour for the active-paper frame and the filled plane ring.
const QColor kAccent(204, 150, 96);
const QColor kWhite(255, 255, 255);

// g_in is the resources folder and g_out its panels subfolder. g_written counts saved pictures.
// g_ok turns false after any failed read or write, which sets the exit code while the remaining
// pictures are still drawn.
QString g_in;
QString g_out;
int g_written = 0;
bool g_ok = true;

bool write(const QString &relPath, const QImage &img)
{
    const QString path = g_out + QLatin1Char('/') + relPath;
    // Parent folders are created first, so a path such as "Papers/x.png" can be written into an
    // empty tree.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_ok = false;
        return false;
    }
    ++g_written;
    return true;
}

void draw(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &paint)
{
    // A transparent, premultiplied canvas keeps everything outside the drawn shapes transparent in
    // the PNG.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    }
    write(relPath, img);
}

QImage texture(const QString &relPath)
{
    QImage img(g_in + QLatin1Char('/') + relPath);
    // A missing texture is reported and recorded as a failure, and the null image is still
    // returned to the caller.
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(relPath));
        g_ok = false;
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

using ArtKit::roundPen;

// A crop of the paper's centre, scaled down to the papers grid cell (85 x 60).
void paperThumbnail(const char *name, const char *textureName)
{
    QImage thumb(85, 60, QImage::Format_ARGB32_Premultiplied);
    if (textureName) {
        const QImage paper = texture(QStringLiteral("textures/papers/%1.jpg").arg(QLatin1String(textureName)));
        // The crop is a third of the paper's width, with a height that keeps the 85:60 ratio,
        // centred on the paper. For example, a 1024-pixel-wide paper gives 341 x 240 (341 * 60 /
        // 85 truncated), which is then scaled to 85 x 60.
        const int cropW = paper.width() / 3, cropH = cropW * 60 / 85;
        thumb = paper.copy((paper.width() - cropW) / 2, (paper.height() - cropH) / 2, cropW, cropH)
                    .scaled(85, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // No paper: the sheet is drawn in its plain colour; a checker says "transparent".
        QPainter p(&thumb);
        // Ten-pixel squares; the last column is clipped at 85 pixels, so the checker covers the
        // whole image.
        for (int y = 0; y < 60; y += 10)
            for (int x = 0; x < 85; x += 10)
                p.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? QColor(200, 200, 200) : QColor(240, 240, 240));
    }
    {
        QPainter p(&thumb);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        // Half-pixel coordinates put the 1-pixel line on the outermost row and column of pixels.
        p.drawRect(QRectF(0.5, 0.5, 84, 59));
    }
    write(QStringLiteral("Papers/ico_texture_%1.png").arg(QLatin1String(name)), thumb);
}

void icon(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &paint)
{
    draw(relPath, w, h, paint);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The application is created before the argument check; a usage error exits with 2, while a
    // read or write failure exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumetra_panelicons <resources folder>\n");
        return 2;
    }
    g_in = QString::fromLocal8Bit(argv[1]);
    g_out = g_in + QStringLiteral("/panels");

    // A null texture name selects the checker thumbnail.
    paperThumbnail("none", nullptr);
    paperThumbnail("blank", "texture_blank");
    paperThumbnail("pink", "texture_pink");
    paperThumbnail("dark", "texture_dark");
    paperThumbnail("line_white", "texture_line_white");
    paperThumbnail("line_square", "texture_line_square");
    paperThumbnail("line_sepia", "texture_line_sepia");
    paperThumbnail("rice_grey", "texture_rice_grey");
    paperThumbnail("rice_sepia", "texture_rice_sepia");
    paperThumbnail("rice_dark", "texture_rice_dark");
    // An overlay for the selected paper: a 3-pixel accent frame and a white tick in a filled
    // accent disc at the top right.
    icon(QStringLiteral("Papers/ico_texture_active.png"), 85, 60, [](QPainter &p) {
        p.setPen(QPen(kAccent, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 82, 57));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(64, 6, 15, 15));
        p.setPen(roundPen(kWhite, 2));
        p.drawPolyline(QPolygonF({QPointF(67.5, 13.5), QPointF(70.5, 16.5), QPointF(75.5, 10)}));
    });

    // The brush previews are drawn by lumetra_brushpreviews, through the render manager.

    // Tool tree category icons, 16 x 16, white.
    icon(QStringLiteral("ToolBar/ico_replay.png"), 16, 16, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(14, 8), QPointF(3, 14)}));
    });
    icon(QStringLiteral("ToolBar/ico_layers.png"), 16, 16, [](QPainter &p) {
        p.setPen(roundPen(kWhite, 1.4));
        p.setBrush(Qt::NoBrush);
        // Three rhombuses, each 3.5 pixels below the last, overlap like stacked sheets.
        for (int i = 0; i < 3; ++i)
            p.drawPolygon(QPolygonF({QPointF(8, 2 + 3.5 * i), QPointF(14.5, 5 + 3.5 * i), QPointF(8, 8 + 3.5 * i),
                                     QPointF(1.5, 5 + 3.5 * i)}));
    });
    icon(QStringLiteral("ToolBar/ico_papers.png"), 16, 16, [](QPainter &p) {
        p.setPen(roundPen(kWhite, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 1.5, 10, 13));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(5.5, 5 + 3 * i), QPointF(10.5, 5 + 3 * i));
    });
    icon(QStringLiteral("ToolBar/ico_import.png"), 16, 16, [](QPainter &p) {
        p.setPen(roundPen(kWhite, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 3, 13, 11));
        // A picture frame with a mountain line and a small sun.
        p.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(6, 8), QPointF(9, 11), QPointF(11, 9), QPointF(14, 13)}));
        p.drawEllipse(QPointF(11, 6), 1.2, 1.2);
    });

    // Replay strip.
    icon(QStringLiteral("ToolBar/ico_pause.png"), 10, 12, [](QPainter &p) {
        p.fillRect(QRectF(1, 0, 3, 12), kWhite);
        p.fillRect(QRectF(6, 0, 3, 12), kWhite);
    });
    icon(QStringLiteral("ToolBar/ico_stop.png"), 11, 11, [](QPainter &p) { p.fillRect(QRectF(0.5, 0.5, 10, 10), kWhite); });

    // Layer rows.
    auto eye = [](QPainter &p) {
        QPainterPath lid;
        lid.moveTo(2, 10);
        lid.quadTo(10, 2, 18, 10);
        lid.quadTo(10, 18, 2, 10);
        p.setPen(roundPen(kWhite, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
    };
    icon(QStringLiteral("ToolBar/ico_layer_visible.png"), 20, 20, eye);
    icon(QStringLiteral("ToolBar/ico_layer_hide.png"), 20, 20, [&](QPainter &p) {
        p.setOpacity(0.5);
        eye(p);
        // Opacity is restored before the slash, so the slash is drawn fully opaque.
        p.setOpacity(1);
        p.setPen(roundPen(kWhite, 1.6));
        p.drawLine(QPointF(3, 17), QPointF(17, 3));
    });
    // The icon spans the full 235-pixel row, with the plus centred at 117.5.
    icon(QStringLiteral("ToolBar/ico_layer_add.png"), 235, 20, [](QPainter &p) {
        p.setPen(roundPen(kWhite, 1.8));
        p.drawLine(QPointF(117.5, 4), QPointF(117.5, 16));
        p.drawLine(QPointF(111.5, 10), QPointF(123.5, 10));
    });
    // Empty thumbnail backgrounds: the sheet's outline, landscape (40 x 28) or portrait.
    icon(QStringLiteral("ToolBar/layer_preview_background_hor.png"), 40, 40, [](QPainter &p) {
        // The 40 x 28 sheet sits 6 pixels from the top and bottom of its square; the portrait
        // version below swaps the axes.
        p.fillRect(QRectF(0, 6, 40, 28), QColor(255, 255, 255, 40));
    });
    icon(QStringLiteral("ToolBar/layer_preview_background_ver.png"), 40, 40, [](QPainter &p) {
        p.fillRect(QRectF(6, 0, 28, 40), QColor(255, 255, 255, 40));
    });

    // Plane buttons of the 3D layer rows: an empty and a filled ring, 26 x 26.
    icon(QStringLiteral("ToolBar3D/circle_off.png"), 26, 26, [](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 6, 6);
    });
    icon(QStringLiteral("ToolBar3D/circle_on.png"), 26, 26, [](QPainter &p) {
        p.setPen(QPen(kAccent, 1.5));
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(13, 13), 6, 6);
    });

    // Pictures are counted only when saved, so a failed write shows up as a lower total here and
    // as exit code 1.
    std::printf("%d pictures written to %s\n", g_written, qPrintable(g_out));
    return g_ok ? 0 : 1;
}
