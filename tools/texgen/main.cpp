// Texture generator: brush stamps (white, the shape and grain in the alpha channel, since
// strokes take their colour from the vertices), the marker cursor and the nine papers.
// Every random choice comes from a seeded generator, so the files are reproducible.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// SplitMix64: small, fast and the same everywhere.
class Random
{
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t m_state;
};

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }
double smoothstep(double e0, double e1, double x) { return smooth(clamp01((x - e0) / (e1 - e0))); }

// Tileable value noise on a lattice of cells x cells random values.
class ValueNoise
{
public:
    ValueNoise(int cells, uint64_t seed) : m_cells(cells), m_values(cells * cells)
    {
        Random random(seed);
        for (double &v : m_values)
            v = random.uniform();
    }
    // u, v in [0, 1): one period over the unit square.
    double at(double u, double v) const
    {
        const double x = u * m_cells;
        const double y = v * m_cells;
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double a = cell(x0, y0), b = cell(x0 + 1, y0), c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }

private:
    double cell(int x, int y) const
    {
        x = ((x % m_cells) + m_cells) % m_cells;
        y = ((y % m_cells) + m_cells) % m_cells;
        return m_values[y * m_cells + x];
    }
    int m_cells;
    QVector<double> m_values;
};

// Sum of octaves, normalised to [0, 1].
class Fbm
{
public:
    Fbm(int baseCells, int octaves, uint64_t seed, double gain = 0.5)
    {
        double amplitude = 1.0;
        for (int i = 0; i < octaves; ++i) {
            m_layers.append(ValueNoise(baseCells << i, seed + 7919u * uint64_t(i)));
            m_amplitudes.append(amplitude);
            m_total += amplitude;
            amplitude *= gain;
        }
    }
    double at(double u, double v) const
    {
        double sum = 0.0;
        for (int i = 0; i < m_layers.size(); ++i)
            sum += m_layers[i].at(u, v) * m_amplitudes[i];
        return sum / m_total;
    }

private:
    QVector<ValueNoise> m_layers;
    QVector<double> m_amplitudes;
    double m_total = 0.0;
};

// A white stamp whose alpha is alphaAt(x, y) with x, y in -1..1 at pixel centres.
QImage stamp(int size, const std::function<double(double, double)> &alphaAt)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int py = 0; py < size; ++py) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) / size * 2.0 - 1.0;
            const double y = (py + 0.5) / size * 2.0 - 1.0;
            const int a = int(std::lround(clamp01(alphaAt(x, y)) * 255.0));
            line[px] = qRgba(255, 255, 255, a);
        }
    }
    return image;
}

// Disk of radius r with an edge of the given softness (both in -1..1 units).
double disk(double x, double y, double r, double soft)
{
    const double d = std::sqrt(x * x + y * y);
    return 1.0 - smoothstep(r - soft, r, d);
}

QImage airbrush()
{
    Fbm speckle(64, 2, 101);
    return stamp(512, [&](double x, double y) {
        const double r2 = x * x + y * y;
        const double spray = std::exp(-r2 / (2.0 * 0.32 * 0.32));
        // Fades to nothing before the border so the square never shows.
        const double fade = 1.0 - smoothstep(0.7, 0.98, std::sqrt(r2));
        return spray * fade * (0.82 + 0.18 * speckle.at((x + 1) / 2, (y + 1) / 2));
    });
}

QImage ballpoint()
{
    Fbm ink(8, 2, 202);
    return stamp(128, [&](double x, double y) {
        return disk(x, y, 0.86, 0.06) * (0.9 + 0.1 * ink.at((x + 1) / 2, (y + 1) / 2));
    });
}

// The marker's ribbon: the marker draws each step of a stroke as one quad from the nib's line at
// the previous dot to its line at the current dot, the texture's x across the nib and its y along
// the step. So the picture is the nib's profile across x with soft ends and faint ink streaks,
// and the same in every row: the quads of a stroke then join without a seam.
QImage marker()
{
    Fbm streaks(4, 3, 303);
    QImage alpha = stamp(512, [&](double x, double) {
        const double edge = 1.0 - smoothstep(0.86, 0.99, std::fabs(x));
        const double streak = streaks.at((x + 1) * 0.5, 0.5);
        return edge * (0.82 + 0.18 * streak);
    });
    // Stored with a palette: 256 levels of white at rising opacity.
    QImage indexed(alpha.size(), QImage::Format_Indexed8);
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgba(255, 255, 255, i);
    indexed.setColorTable(table);
    for (int y = 0; y < alpha.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(alpha.constScanLine(y));
        uchar *dst = indexed.scanLine(y);
        for (int x = 0; x < alpha.width(); ++x)
            dst[x] = uchar(qAlpha(src[x]));
    }
    return indexed;
}

QImage eraserSoft()
{
    return stamp(256, [](double x, double y) {
        const double d = std::sqrt(x * x + y * y);
        return d >= 0.95 ? 0.0 : 0.5 + 0.5 * std::cos(M_PI * d / 0.95);
    });
}

QImage eraserHard()
{
    return stamp(256, [](double x, double y) { return disk(x, y, 0.92, 0.02); });
}

QImage felt()
{
    Fbm fibres(8, 2, 404);
    return stamp(64, [&](double x, double y) {
        return disk(x, y, 0.85, 0.18) * (0.8 + 0.2 * fibres.at((x + 1) / 2, (y + 1) / 2));
    });
}

// Chalk leaves the paper's hollows bare: a ragged blob with holes in it.
QImage chalk()
{
    Fbm edge(6, 3, 505);
    Fbm grain(44, 2, 506, 0.6);
    return stamp(128, [&](double x, double y) {
        const double angle = std::atan2(y, x);
        const double ragged = 0.72 + 0.18 * edge.at(0.5 + 0.35 * std::cos(angle), 0.5 + 0.35 * std::sin(angle));
        const double shape = disk(x, y, ragged, 0.12);
        const double holes = smoothstep(0.38, 0.58, grain.at((x + 1) / 2, (y + 1) / 2));
        return shape * holes;
    });
}

struct PencilGrade
{
    const char *name;
    double darkness;   // peak opacity of the graphite
    double coverage;   // share of the paper tooth it fills, 0..1
    uint64_t seed;
};

// Graphite catches on the paper's tooth: the harder the lead, the fainter and sparser
// the grain. Tilted, the lead's side lays a long soft ellipse with stretched grain.
QImage pencil(const PencilGrade &grade, bool tilted)
{
    Fbm tooth(tilted ? 24 : 42, 2, grade.seed + (tilted ? 1 : 0), 0.6);
    const double threshold = 0.62 - 0.28 * grade.coverage;
    return stamp(128, [&](double x, double y) {
        double shape;
        double gu = (x + 1) / 2, gv = (y + 1) / 2;
        if (tilted) {
            const double c = std::cos(0.5), s = std::sin(0.5);
            const double u = (x * c + y * s) / 0.95;
            const double v = (-x * s + y * c) / 0.42;
            shape = 1.0 - smoothstep(0.55, 1.0, std::sqrt(u * u + v * v));
            gu = (u + 1) * 0.25;
            gv = (v + 1) * 0.5;
        } else {
            shape = disk(x, y, 0.8, 0.3);
        }
        const double g = smoothstep(threshold - 0.12, threshold + 0.12, tooth.at(gu, gv));
        return shape * g * grade.darkness;
    });
}

// The marker's cursor picture, pixel for pixel: a 2-pixel line (columns 31 and 32) from the
// top row down to row 57 and the 2-pixel outline of the nib's rectangle, columns 16 to 47 and
// rows 53 to 62, opaque #333333 on transparent; row 63 stays empty. The roller draws the
// bottom of the picture at the pen, the line trailing behind.
QImage cursorMarker()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb ink = qRgba(0x33, 0x33, 0x33, 0xFF);
    for (int y = 0; y <= 57; ++y)
        for (int x = 31; x <= 32; ++x)
            image.setPixel(x, y, ink);
    for (int y = 53; y <= 62; ++y)
        for (int x = 16; x <= 47; ++x)
            if (y <= 54 || y >= 61 || x <= 17 || x >= 46)
                image.setPixel(x, y, ink);
    return image;
}

struct PaperStyle
{
    QColor base;
    QColor fibre;          // fibres are drawn in this colour at low opacity
    double grainAmount;    // fine tooth, in levels of 255
    double cloudAmount;    // slow mottling, in levels of 255
    int fibreCount;
    double fibreMinLength, fibreMaxLength;
    uint64_t seed;
};

QImage paperBase(int size, const PaperStyle &style)
{
    Fbm grain(256, 2, style.seed);
    Fbm cloud(4, 4, style.seed + 1);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double v = (y + 0.5) / size;
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double delta = (grain.at(u, v) - 0.5) * 2.0 * style.grainAmount
                                 + (cloud.at(u, v) - 0.5) * 2.0 * style.cloudAmount;
            auto ch = [&](int c) { return qBound(0, int(std::lround(c + delta)), 255); };
            line[x] = qRgb(ch(style.base.red()), ch(style.base.green()), ch(style.base.blue()));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random random(style.seed + 2);
    for (int i = 0; i < style.fibreCount; ++i) {
        const QPointF start(random.range(0, size), random.range(0, size));
        const double length = random.range(style.fibreMinLength, style.fibreMaxLength);
        const double angle = random.range(0, 2 * M_PI);
        const double bend = random.range(-0.9, 0.9);
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        QPainterPath path(start);
        path.cubicTo(start + dir * (length / 3) + normal * (bend * length / 4),
                     start + dir * (2 * length / 3) - normal * (bend * length / 5),
                     start + dir * length + normal * (bend * length / 8));
        QColor c = style.fibre;
        c.setAlphaF(random.range(0.08, 0.28));
        p.setPen(QPen(c, random.range(0.5, 1.6), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    p.end();
    return image;
}

void ruleLines(QImage &image, const QColor &line, const QColor &margin, bool squares)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int size = image.width();
    const double step = size / 32.0;  // 64 px on the 2048 px sheet
    // Three pixels wide: the paper is drawn minified with nearest filtering, and a
    // thinner line would drop out on some rows.
    QPen pen(line, 3.0);
    p.setPen(pen);
    for (double y = step * 2; y < size; y += step)
        p.drawLine(QPointF(0, y), QPointF(size, y));
    if (squares) {
        for (double x = step; x < size; x += step)
            p.drawLine(QPointF(x, 0), QPointF(x, size));
    } else if (margin.isValid()) {
        p.setPen(QPen(margin, 3.0));
        p.drawLine(QPointF(step * 3, 0), QPointF(step * 3, size));
    }
    p.end();
}

// The sheet shows a paper's texture through its frame: on a portrait sheet the picture's
// columns 0..W (W = 148/210 of its width) run from the sheet's right edge to its left, its rows
// from top to bottom; on a landscape sheet the same columns run from top to bottom and the rows
// from the right edge to the left. A paper drawn as it should look (x to the right, y down, the
// sheet's corner at the origin) is laid into the picture so that each sheet shows it that way.
QImage portraitLie(const QImage &drawn)
{
    const int visible = int(std::lround(drawn.width() * 148.0 / 210.0));
    QImage picture = drawn.copy();
    QPainter p(&picture);
    p.drawImage(0, 0, drawn.copy(0, 0, visible, drawn.height()).mirrored(true, false));
    p.end();
    return picture;
}

QImage landscapeLie(const QImage &drawn)
{
    return drawn.transformed(QTransform().rotate(-90));
}

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        QTextStream(stderr) << "texgen: cannot write " << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: lumetra_texgen <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"brushes", "cursors", "papers"})
        if (!out.mkpath(QLatin1String(sub)))
            return 1;
    auto brush = [&](const char *name) { return out.filePath(QStringLiteral("brushes/%1.png").arg(QLatin1String(name))); };

    bool ok = true;
    ok &= save(airbrush(), brush("texture_airbrush"), "png");
    ok &= save(ballpoint(), brush("texture_ballpoint_pen"), "png");
    ok &= save(marker(), brush("texture_marker"), "png");
    ok &= save(eraserSoft(), brush("texture_eraser_soft"), "png");
    ok &= save(eraserHard(), brush("texture_eraser_hard"), "png");
    ok &= save(felt(), brush("texture_felt"), "png");
    ok &= save(chalk(), brush("texture_chalk"), "png");

    const PencilGrade grades[] = {
        {"4H", 0.42, 0.15, 910}, {"2H", 0.55, 0.32, 920}, {"HB", 0.70, 0.5, 930},
        {"4B", 0.86, 0.72, 940}, {"6B", 0.97, 0.88, 950},
    };
    for (const PencilGrade &grade : grades) {
        ok &= save(pencil(grade, false), brush(qPrintable(QStringLiteral("texture_pencil_%1").arg(grade.name))), "png");
        ok &= save(pencil(grade, true), brush(qPrintable(QStringLiteral("texture_pencil_tilted_%1").arg(grade.name))), "png");
    }

    ok &= save(cursorMarker(), out.filePath(QStringLiteral("cursors/cursor_marker.png")), "png");

    const int size = 2048;
    const QColor warmFibre(120, 100, 80);
    const QColor lightFibre(235, 230, 220);
    auto paper = [&](const char *name, const QImage &image) {
        return save(image, out.filePath(QStringLiteral("papers/%1.jpg").arg(QLatin1String(name))), "jpeg", 88);
    };
    const PaperStyle white{QColor(250, 248, 243), warmFibre, 3.0, 2.0, 2600, 6, 26, 2701};
    const PaperStyle pink{QColor(248, 225, 228), QColor(170, 110, 120), 3.0, 2.5, 2600, 6, 26, 2801};
    const PaperStyle dark{QColor(50, 50, 54), lightFibre, 3.5, 3.0, 3000, 6, 26, 2901};
    const PaperStyle sepia{QColor(238, 224, 196), QColor(130, 100, 60), 3.5, 3.0, 2600, 6, 26, 3201};
    const PaperStyle riceGrey{QColor(216, 214, 208), QColor(120, 118, 112), 4.0, 6.0, 2200, 40, 180, 3301};
    const PaperStyle riceSepia{QColor(228, 208, 172), QColor(140, 105, 60), 4.0, 6.0, 2200, 40, 180, 3401};
    const PaperStyle riceDark{QColor(68, 64, 60), QColor(200, 192, 180), 4.0, 5.0, 2200, 40, 180, 3501};

    ok &= paper("texture_blank", paperBase(size, white));
    ok &= paper("texture_pink", paperBase(size, pink));
    ok &= paper("texture_dark", paperBase(size, dark));
    {
        QImage lines = paperBase(size, PaperStyle{white.base, warmFibre, 3.0, 2.0, 2600, 6, 26, 3001});
        ruleLines(lines, QColor(140, 175, 215), QColor(220, 120, 120), false);
        ok &= paper("texture_line_white", portraitLie(lines));
        ok &= paper("texture_line_white_landscape", landscapeLie(lines));
    }
    {
        QImage squares = paperBase(size, PaperStyle{white.base, warmFibre, 3.0, 2.0, 2600, 6, 26, 3101});
        ruleLines(squares, QColor(165, 190, 220), QColor(), true);
        ok &= paper("texture_line_square", squares);
    }
    {
        QImage lines = paperBase(size, sepia);
        ruleLines(lines, QColor(160, 125, 85), QColor(175, 90, 70), false);
        ok &= paper("texture_line_sepia", portraitLie(lines));
        ok &= paper("texture_line_sepia_landscape", landscapeLie(lines));
    }
    ok &= paper("texture_rice_grey", paperBase(size, riceGrey));
    ok &= paper("texture_rice_sepia", paperBase(size, riceSepia));
    ok &= paper("texture_rice_dark", paperBase(size, riceDark));

    return ok ? 0 : 1;
}
