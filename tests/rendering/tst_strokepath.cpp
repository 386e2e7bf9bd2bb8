// Guards that the drawn stroke follows the hand: straight, V, zigzag and circle paths fed through
// the render manager at several speeds and smoothing levels must leave ink along the whole path
// and up to the point where the pen lifted, live and after a reload, and no ink away from it.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"

#include <QtMath>

namespace {

constexpr int Side = 256; // layer texture side for these tests

// Sheet coordinates (-1 to 1) to layer picture pixels (x right, y down).
QPointF toPixel(QPointF sheet)
{
    return QPointF((sheet.x() + 1.0) * 0.5 * Side, (sheet.y() + 1.0) * 0.5 * Side);
}

QVector<QPointF> pathPoints(const QString &shape, int samples)
{
    QVector<QPointF> points;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / (samples - 1);
        if (shape == "straight") {
            points << QPointF(-0.7 + 1.4 * t, 0.0);
        } else if (shape == "V") {
            // Down to the bottom at the middle sample, up again.
            const double u = t < 0.5 ? t * 2 : (1.0 - t) * 2;
            points << QPointF(-0.6 + 1.2 * t, 0.5 - 1.0 * u);
        } else if (shape == "zigzag") {
            // Four legs.
            const double leg = t * 4;
            const double frac = leg - std::floor(leg);
            const bool up = int(leg) % 2 == 1;
            const double y = up ? 0.4 - 0.8 * frac : -0.4 + 0.8 * frac;
            points << QPointF(-0.7 + 1.4 * t, t >= 1.0 ? -0.4 : y);
        } else { // circle, closed
            points << QPointF(0.5 * std::cos(2 * M_PI * t), 0.5 * std::sin(2 * M_PI * t));
        }
    }
    return points;
}

// The path's corners, where smoothing may round the drawn line away from it.
QVector<QPointF> corners(const QString &shape)
{
    if (shape == "V")
        return {QPointF(0.0, -0.5)};
    if (shape == "zigzag")
        return {QPointF(-0.35, 0.4), QPointF(0.0, -0.4), QPointF(0.35, 0.4)};
    return {};
}

// Distance in pixels from p to the nearest pixel with alpha of at least 16, searched up to limit.
double distanceToInk(const QImage &image, QPointF p, int limit)
{
    double best = limit + 1;
    const int cx = qRound(p.x()), cy = qRound(p.y());
    for (int y = qMax(0, cy - limit); y <= qMin(image.height() - 1, cy + limit); ++y)
        for (int x = qMax(0, cx - limit); x <= qMin(image.width() - 1, cx + limit); ++x)
            if (qAlpha(image.pixel(x, y)) >= 16)
                best = qMin(best, std::hypot(x - p.x(), y - p.y()));
    return best;
}

double distanceToPolyline(QPointF p, const QVector<QPointF> &line)
{
    double best = 1e9;
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line.at(i - 1), b = line.at(i), ab = b - a;
        const double len2 = QPointF::dotProduct(ab, ab);
        const double t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / len2, 1.0) : 0.0;
        const QPointF q = a + t * ab;
        best = qMin(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

} // namespace

class TestStrokePath : public QObject, private RenderManagerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void strokeFollowsThePathToThePenLift_data();
    void strokeFollowsThePathToThePenLift();

private:
    // Checks image against the path (in sheet coordinates); the reason of a failure, or empty.
    QString compareWithPath(const QImage &image, const QVector<QPointF> &path, const QString &shape, double offPath,
                            double cornerAllowance);
};

void TestStrokePath::initTestCase()
{
    const QString failure = setUpContext(Side);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestStrokePath::init()
{
    QVERIFY(setUpManager());
}

void TestStrokePath::cleanup()
{
    tearDownManager();
}

void TestStrokePath::strokeFollowsThePathToThePenLift_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("ticks"); // device ticks between samples; 0: all at once
    QTest::addColumn<int>("smoothing");

    const struct {
        const char *name;
        int samples;
        double ticks;
    } speeds[] = {{"slow", 61, 4.0}, {"fast", 13, 2.0}, {"all at once", 13, 0.0}};
    for (const char *shape : {"straight", "V", "zigzag", "circle"})
        for (const auto &speed : speeds)
            for (int level = 0; level < 3; ++level)
                QTest::addRow("%s %s smoothing %d", shape, speed.name, level)
                    << QString(shape) << (QString(shape) == "zigzag" || QString(shape) == "circle" ? speed.samples + 8 : speed.samples)
                    << speed.ticks << level;
}

void TestStrokePath::strokeFollowsThePathToThePenLift()
{
    QFETCH(QString, shape);
    QFETCH(int, samples);
    QFETCH(double, ticks);
    QFETCH(int, smoothing);

    // The felt without speed sensitivity: one width, so every part of the path leaves the same line.
    rm->setBrush(DrawingLib::BrushID::Felt, 1);
    rm->setBrushRateSensitivity(DrawingLib::RateInsensitive);
    rm->setBrushWidth(3.0);
    rm->setSmoothingLevel(smoothing);
    const QVector<QPointF> path = pathPoints(shape, samples);
    for (const QPointF &p : path) {
        rm->addSample(QVector3D(float(p.x()), float(p.y()), 0), QVector2D(0, 0), 1, float(timestamp));
        timestamp += ticks;
    }
    rm->addSample(QVector3D(float(path.last().x()), float(path.last().y()), 0), QVector2D(0, 0), 0, float(timestamp));
    frame();

    // Half the stroke's width in pixels (the sheet is 148 mm across Side pixels), and how far a
    // smoothed corner may pull the line off the path: half the filter's window of sample steps.
    const double pixelsPerMm = Side / 148.0;
    const double halfWidth = 1.5 * pixelsPerMm;
    const int window = rm->getSmoothingFilter().getWindowSize();
    const double step = std::hypot(toPixel(path.at(1)).x() - toPixel(path.at(0)).x(),
                                   toPixel(path.at(1)).y() - toPixel(path.at(0)).y());
    const double cornerAllowance = step * (window + 1) / 2.0 + halfWidth;
    // On a curve the averaged samples and the spline through them lie inside the path.
    double offPath = halfWidth + 1.0;
    if (shape == "circle") {
        const double theta = 2 * M_PI / (samples - 1);
        double re = 0, im = 0;
        for (int k = 0; k < window; ++k) {
            re += std::cos(k * theta);
            im += std::sin(k * theta);
        }
        const double shrink = std::hypot(re, im) / window * (4 + 2 * std::cos(theta)) / 6;
        offPath += 0.5 * Side * 0.5 * (1 - shrink);
    }

    const QImage live = layerImage();
    QString failure = compareWithPath(live, path, shape, offPath, cornerAllowance);
    QVERIFY2(failure.isEmpty(), qPrintable("live: " + failure));

    rm->reloadDrawingSheet(false, false, false);
    frame();
    const QImage reloaded = layerImage();
    failure = compareWithPath(reloaded, path, shape, offPath, cornerAllowance);
    QVERIFY2(failure.isEmpty(), qPrintable("after a reload: " + failure));
}

QString TestStrokePath::compareWithPath(const QImage &image, const QVector<QPointF> &path, const QString &shape,
                                        double offPath, double cornerAllowance)
{
    if (qEnvironmentVariableIsSet("LUMETRA_DUMP_STROKES"))
        image.save(QString("/tmp/strokepath-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVector<QPointF> pixels;
    for (const QPointF &p : path)
        pixels << toPixel(p);
    QVector<QPointF> cornerPixels;
    for (const QPointF &c : corners(shape))
        cornerPixels << toPixel(c);
    const double spacing = 0.3 * Side / 148.0; // the felt's dot spacing: a tenth of 3 mm

    // Ink along the whole path, one pixel apart; near a corner the rounded line may lie off it.
    for (int i = 1; i < pixels.size(); ++i) {
        const QPointF a = pixels.at(i - 1), b = pixels.at(i);
        const int steps = qMax(1, int(std::hypot(b.x() - a.x(), b.y() - a.y())));
        for (int s = 0; s <= steps; ++s) {
            const QPointF p = a + (b - a) * (double(s) / steps);
            double nearCorner = 1e9;
            for (const QPointF &c : cornerPixels)
                nearCorner = qMin(nearCorner, std::hypot(p.x() - c.x(), p.y() - c.y()));
            const double allowed = nearCorner < cornerAllowance ? cornerAllowance : offPath;
            const double d = distanceToInk(image, p, int(allowed) + 2);
            if (d > allowed)
                return QString("no ink within %1 px of (%2, %3) (path sample %4 of %5)")
                    .arg(allowed, 0, 'f', 1).arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1).arg(i).arg(pixels.size());
        }
    }
    // The stroke reaches the lift: ink within one dot spacing of where the pen lifted.
    const double atLift = distanceToInk(image, pixels.last(), int(offPath) + 4);
    if (atLift > spacing + 1.0)
        return QString("the stroke ends %1 px before the lift").arg(atLift, 0, 'f', 1);
    // No ink away from the path.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 16
                && distanceToPolyline(QPointF(x + 0.5, y + 0.5), pixels) > qMax(cornerAllowance, offPath) + 2.0)
                return QString("ink away from the path at (%1, %2)").arg(x).arg(y);
    return QString();
}

LUMETRA_TEST_MAIN(TestStrokePath)
#include "tst_strokepath.moc"
