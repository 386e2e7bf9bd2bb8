// Guards that every brush draws the same line in every direction, and the line its panel preview
// shows: each kind is drawn horizontally, vertically and diagonally through the render manager
// and its width, darkness and continuity are read back from the layer's pixels and compared with
// those of the preview stroke, drawn through the same road. The airbrush's soft dots must also
// blend into an even spray along the line, not a string of beads, whichever way the line runs.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Pen.h"
#include "drawing/BrushPreviewStroke.h"

#include <QtMath>

#include <functional>

using DrawingLib::BrushID;

namespace {

constexpr int Side = DrawingLib::BrushPreviewStroke::LayerSide; // layer texture side for these tests

// The screen shows the square layer stretched to the sheet's 148 by 210 mm: lines are measured
// on the layer stretched the same way, so that widths are those the user sees.
constexpr double Stretch = 210.0 / 148.0;

QPointF toPixel(QPointF sheet)
{
    return QPointF((sheet.x() + 1.0) * 0.5 * Side, (sheet.y() + 1.0) * 0.5 * Side * Stretch);
}

QImage asOnScreen(const QImage &layer)
{
    return layer.scaled(Side, qRound(Side * Stretch), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What a stroke looks like once laid over white paper.
struct LineLook {
    double width = 0;  // median visible width across the line, pixels
    double ink = 0;    // median ink across the line: the sum of (255 - grey) over a cross-section
    int darkest = 255; // darkest grey (0 to 255) of any pixel of the line
    double inked = 0;  // share of the line's middle length whose cross-section holds ink
};

int greyOverWhite(QRgb premultiplied)
{
    // Premultiplied over white: c + (255 - a).
    const int a = qAlpha(premultiplied);
    const int r = qRed(premultiplied) + 255 - a, g = qGreen(premultiplied) + 255 - a,
              b = qBlue(premultiplied) + 255 - a;
    return (r * 11 + g * 16 + b * 5) / 32;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Looks at the stroke from a to b (sheet coordinates) across its middle 80 %.
LineLook look(const QImage &image, QPointF a, QPointF b)
{
    const QPointF pa = toPixel(a), pb = toPixel(b);
    const double length = std::hypot(pb.x() - pa.x(), pb.y() - pa.y());
    const QPointF along = (pb - pa) / length;
    const QPointF across(-along.y(), along.x());
    LineLook result;
    QVector<double> widths, inks;
    int inkedSteps = 0, steps = 0;
    for (double s = 0.1 * length; s <= 0.9 * length; s += 1.0) {
        ++steps;
        int first = 1000, last = -1000;
        double ink = 0;
        for (int t = -60; t <= 60; ++t) {
            const QPointF p = pa + along * s + across * t;
            const int x = qRound(p.x()), y = qRound(p.y());
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            const int grey = greyOverWhite(image.pixel(x, y));
            result.darkest = qMin(result.darkest, grey);
            ink += 255 - grey;
            if (grey < 235) {
                first = qMin(first, t);
                last = qMax(last, t);
            }
        }
        inks << ink;
        if (last >= first)
            ++inkedSteps;
        widths << (last >= first ? double(last - first + 1) : 0.0);
    }
    result.width = median(widths);
    result.ink = median(inks);
    result.inked = steps ? double(inkedSteps) / steps : 0;
    return result;
}

// Lightest and darkest grey along the centre line of the stroke from a to b, over its middle 80 %.
struct CentreLine {
    int lightest = 0;
    int darkest = 255;
};

CentreLine centreLine(const QImage &image, QPointF a, QPointF b)
{
    const QPointF pa = toPixel(a), pb = toPixel(b);
    CentreLine result;
    for (double f = 0.1; f <= 0.9; f += 0.25 / std::hypot(pb.x() - pa.x(), pb.y() - pa.y())) {
        const QPointF p = pa + (pb - pa) * f;
        const int grey = greyOverWhite(image.pixel(qRound(p.x()), qRound(p.y())));
        result.lightest = qMax(result.lightest, grey);
        result.darkest = qMin(result.darkest, grey);
    }
    return result;
}

} // namespace

class TestBrushDirections : public QObject, private RenderManagerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void strokeLooksLikeThePreviewInEveryDirection_data();
    void strokeLooksLikeThePreviewInEveryDirection();
    void airbrushSprayIsEvenAlongTheLine_data();
    void airbrushSprayIsEvenAlongTheLine();

private:
    QImage draw(BrushID kind, const std::function<void(const DrawingLib::BrushPreviewStroke::Sink &)> &feed)
    {
        rm->newPage();
        frame();
        rm->setBrush(kind, 1);
        feed([this](QVector3D position, QVector2D angles, bool contact, float timestamp) {
            rm->addSample(position, angles, contact ? 1 : 0, timestamp);
        });
        frame();
        return asOnScreen(layerImage());
    }
};

void TestBrushDirections::initTestCase()
{
    const QString failure = setUpContext(Side);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestBrushDirections::init()
{
    QVERIFY(setUpManager());
}

void TestBrushDirections::cleanup()
{
    tearDownManager();
}

void TestBrushDirections::strokeLooksLikeThePreviewInEveryDirection_data()
{
    QTest::addColumn<int>("kind");
    // Visible width of a line over the brush's width, least and most: the marker's chisel nib
    // leaves from its thickness (0.4 of its length) to its length depending on the direction, the
    // airbrush's spray fades out before the edge of its dot.
    QTest::addColumn<double>("leastWidth");
    QTest::addColumn<double>("mostWidth");
    // Share of the line's length that must hold ink: the pencil's and the chalk's grain leave
    // the paper's tooth bare here and there.
    QTest::addColumn<double>("leastInked");
    // Largest ratio between the ink across two directions' lines.
    QTest::addColumn<double>("inkSpread");
    QTest::newRow("felt-tip pen") << int(BrushID::Felt) << 0.6 << 1.5 << 0.97 << 1.5;
    QTest::newRow("marker") << int(BrushID::Marker) << 0.35 << 1.1 << 0.97 << 2.8;
    QTest::newRow("ballpoint pen") << int(BrushID::Ballpoint_Pen) << 0.5 << 2.0 << 0.97 << 1.5;
    QTest::newRow("pencil") << int(BrushID::Pencil) << 0.3 << 2.5 << 0.75 << 1.8;
    QTest::newRow("chalk") << int(BrushID::Chalk) << 0.6 << 1.5 << 0.97 << 1.5;
    QTest::newRow("airbrush") << int(BrushID::Airbrush) << 0.4 << 1.2 << 0.97 << 1.5;
}

void TestBrushDirections::strokeLooksLikeThePreviewInEveryDirection()
{
    QFETCH(int, kind);
    QFETCH(double, leastWidth);
    QFETCH(double, mostWidth);
    QFETCH(double, leastInked);
    QFETCH(double, inkSpread);

    // The preview: the panel's wave through the same road; its darkest pixel is the darkness
    // every line must reach, and its picture must show it.
    const QImage wave = draw(BrushID(kind), [](const DrawingLib::BrushPreviewStroke::Sink &sink) {
        DrawingLib::BrushPreviewStroke::feedWave(sink);
    });
    int previewDarkest = 255;
    for (int y = 0; y < wave.height(); ++y)
        for (int x = 0; x < wave.width(); ++x)
            previewDarkest = qMin(previewDarkest, greyOverWhite(wave.pixel(x, y)));
    QVERIFY2(previewDarkest < 235, "the preview stroke left no mark");
    const double brushWidth = rm->getBrushWidth() * Side / 148.0; // pixels

    const struct {
        const char *name;
        QPointF from, to;
    } directions[] = {{"horizontal", QPointF(-0.5, 0.0), QPointF(0.5, 0.0)},
                      {"vertical", QPointF(0.0, -0.5), QPointF(0.0, 0.5)},
                      {"diagonal", QPointF(-0.4, -0.4), QPointF(0.4, 0.4)},
                      {"other diagonal", QPointF(0.4, -0.4), QPointF(-0.4, 0.4)}};
    double leastInk = 1e9, mostInk = 0;
    for (const auto &d : directions) {
        const QImage image = draw(BrushID(kind), [&](const DrawingLib::BrushPreviewStroke::Sink &sink) {
            DrawingLib::BrushPreviewStroke::feed(sink, d.from, d.to);
        });
        // LUMETRA_DUMP_STROKES names the folder the pictures go to.
        const QString dump = qEnvironmentVariable("LUMETRA_DUMP_STROKES");
        if (!dump.isEmpty())
            image.save(dump + QString("/brushdir-%1-%2.png").arg(QTest::currentDataTag(), d.name).replace(' ', '_'));
        const LineLook line = look(image, d.from, d.to);
        const QString what = QString("%1: width %2 px for a %3 px brush, darkest %4 (preview %5), inked %6, ink %7")
                                 .arg(d.name).arg(line.width).arg(brushWidth, 0, 'f', 1).arg(line.darkest)
                                 .arg(previewDarkest).arg(line.inked, 0, 'f', 2).arg(line.ink);
        if (qEnvironmentVariableIsSet("LUMETRA_DUMP_STROKES"))
            qInfo("%s", qPrintable(what));
        QVERIFY2(line.inked >= leastInked, qPrintable("broken line, " + what));
        QVERIFY2(line.width >= leastWidth * brushWidth && line.width <= mostWidth * brushWidth + 1.0,
                 qPrintable("width, " + what));
        // Thin lines spread over two rows or columns of pixels when they lie between them.
        QVERIFY2(qAbs(line.darkest - previewDarkest) <= 70, qPrintable("darkness, " + what));
        leastInk = qMin(leastInk, line.ink);
        mostInk = qMax(mostInk, line.ink);
    }
    QVERIFY2(mostInk <= inkSpread * leastInk,
             qPrintable(QString("ink across the lines from %1 to %2").arg(leastInk).arg(mostInk)));
}

void TestBrushDirections::airbrushSprayIsEvenAlongTheLine_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // Samples of the stroke and the device ticks between them: the pen's steady hand, or the
    // mouse's many samples that all carry time stamp 0.
    QTest::addColumn<int>("samples");
    QTest::addColumn<float>("ticks");
    const struct {
        const char *name;
        QPointF from, to;
    } directions[] = {{"vertical", QPointF(0.0, -0.5), QPointF(0.0, 0.5)},
                      {"diagonal", QPointF(-0.4, -0.4), QPointF(0.4, 0.4)},
                      {"other diagonal", QPointF(0.4, -0.4), QPointF(-0.4, 0.4)}};
    for (const auto &d : directions) {
        QTest::addRow("%s, pen", d.name) << d.from << d.to << 40 << 4.0f;
        QTest::addRow("%s, mouse", d.name) << d.from << d.to << 300 << 0.0f;
    }
}

// The sheet is taller than wide while its coordinates run from -1 to 1 both ways: a spacing that
// took no account of it left the dots of a vertical line farther apart than a horizontal one's,
// and the airbrush's soft dots then showed as beads there, not in the preview, which runs
// across the sheet. Every line must be as even as the horizontal one drawn the same way.
void TestBrushDirections::airbrushSprayIsEvenAlongTheLine()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, samples);
    QFETCH(float, ticks);
    auto sprayed = [&](QPointF a, QPointF b) {
        const QImage image = draw(BrushID::Airbrush, [&](const DrawingLib::BrushPreviewStroke::Sink &sink) {
            DrawingLib::BrushPreviewStroke::feed(sink, a, b, samples, ticks);
        });
        return centreLine(image, a, b);
    };
    const CentreLine across = sprayed(QPointF(-0.5, 0.0), QPointF(0.5, 0.0));
    const CentreLine line = sprayed(from, to);
    const QString what = QString("centre line from grey %1 to %2, horizontal line's from %3 to %4")
                             .arg(line.darkest).arg(line.lightest).arg(across.darkest).arg(across.lightest);
    if (qEnvironmentVariableIsSet("LUMETRA_DUMP_STROKES"))
        qInfo("%s", qPrintable(what));
    QVERIFY2(line.darkest < 200, qPrintable("no spray, " + what));
    QVERIFY2(line.lightest <= across.lightest + 4, qPrintable("beads, " + what));
    QVERIFY2(qAbs(line.darkest - across.darkest) <= 4, qPrintable("darkness, " + what));
}

LUMETRA_TEST_MAIN(TestBrushDirections)
#include "tst_brushdirections.moc"
