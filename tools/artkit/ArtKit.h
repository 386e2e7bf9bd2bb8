// What the picture generators under tools/ share: writing one painted picture below an output
// folder, and the round-capped pen their line drawings use. Header only.
#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <cstdio>
#include <functional>

namespace ArtKit {

// Paints a transparent w × h picture with antialiasing and saves it as root/relPath (folders
// made as needed); counts it in *written. False, with a line on stderr, when it cannot be saved.
inline bool savePicture(const QString &root, const QString &relPath, int w, int h,
                        const std::function<void(QPainter &)> &draw, int *written)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p);
    }
    const QString path = root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (written)
        ++*written;
    return true;
}

inline QPen roundPen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace ArtKit
