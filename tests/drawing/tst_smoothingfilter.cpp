// Guards the smoothing filter: the moving means over windows of 1, 3 and 5 samples, the flush at the
// end of a stroke (and that it leaves the window empty), and the texture carried from the oldest sample.
#include "drawing/SmoothingFilter.h"

#include "TestEnvironment.h"

#include <QtTest>

using namespace DrawingLib;

namespace {

// Each field is a different linear function of v, so the mean of two samples equals sample(mean v)
// field by field. Samples 1 and 3 give x 2, y 4, z -2, phi 3, theta 1 and timestamp 200.
Dot3D sample(double v, qint16 texture)
{
    return Dot3D(v, 2 * v, -v, v + 1, v * 0.5, 100 * v, texture);
}

QVector<double> xs(const QVector<Dot3D> &dots)
{
    QVector<double> values;
    for (const Dot3D &d : dots)
        values.append(d.x);
    return values;
}

// A 1e-12 tolerance, because means such as 7/3 are not exact in doubles.
bool sameValues(const QVector<double> &a, const QVector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-12)
            return false;
    return true;
}

} // namespace

class TestSmoothingFilter : public QObject
{
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void allSixDoublesAreAveraged();
    void sizeChangeDiscardsTheWindow();
};

void TestSmoothingFilter::windows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QVector<double>>("samples");
    QTest::addColumn<QVector<double>>("outputs");
    QTest::addColumn<QVector<int>>("textures");
    QTest::addColumn<QVector<double>>("flushed");
    // Samples a..d are 1, 2, 4, 8 with textures 0, 1, 2, 3.
    QTest::newRow("1: outputs equal samples, flush empty")
        << 1 << QVector<double>{1, 2, 4, 8} << QVector<double>{1, 2, 4, 8} << QVector<int>{0, 1, 2, 3}
        << QVector<double>{};
    // Window 3 fills with a, b, c, then drops the oldest: output 4 is (2+4+8)/3 = 14/3 with b's
    // texture, 1. The flush gives 14/3, then 20/3 = (4+8+8)/3.
    QTest::newRow("3: a, (a+b)/2, (a+b+c)/3, (b+c+d)/3; flush (b+c+d)/3, (c+2d)/3")
        << 3 << QVector<double>{1, 2, 4, 8} << QVector<double>{1, 1.5, 7.0 / 3, 14.0 / 3} << QVector<int>{0, 0, 0, 1}
        << QVector<double>{14.0 / 3, 20.0 / 3};
    QTest::newRow("5 with two samples: flush once") << 5 << QVector<double>{1, 2} << QVector<double>{1, 1.5}
                                                    << QVector<int>{0, 0} << QVector<double>{1.5};
}

void TestSmoothingFilter::windows()
{
    QFETCH(int, size);
    QFETCH(QVector<double>, samples);
    QFETCH(QVector<double>, outputs);
    QFETCH(QVector<int>, textures);
    QFETCH(QVector<double>, flushed);
    SmoothingFilter filter;
    filter.setWindowSize(size);
    QCOMPARE(filter.getWindowSize(), size);
    QVector<Dot3D> out;
    QVector<int> outTextures;
    for (int i = 0; i < samples.size(); ++i) {
        // Each sample carries texture i, so the expected textures show which sample was oldest in
        // the window.
        out.append(filter.movingFilter(new Dot3D(sample(samples[i], qint16(i)))));
        outTextures.append(out.last().texture);
    }
    // On failure, the last output is printed to show where the means went wrong.
    QVERIFY2(sameValues(xs(out), outputs), qPrintable(QString::number(out.last().x)));
    QCOMPARE(outTextures, textures);
    QVERIFY(sameValues(xs(filter.flushMovingFilter()), flushed));
    // Empty afterwards: the next stroke starts fresh.
    QCOMPARE(filter.flushMovingFilter().size(), 0);
    // A lone sample comes back unchanged, which shows the flush left no old samples behind.
    QCOMPARE(filter.movingFilter(new Dot3D(sample(16, 9))).x, 16.0);
}

void TestSmoothingFilter::allSixDoublesAreAveraged()
{
    SmoothingFilter filter;
    filter.setWindowSize(3);
    filter.movingFilter(new Dot3D(sample(1, 4)));
    const Dot3D mean = filter.movingFilter(new Dot3D(sample(3, 5)));
    QCOMPARE(mean.x, 2.0);
    QCOMPARE(mean.y, 4.0);
    QCOMPARE(mean.z, -2.0);
    QCOMPARE(mean.phi, 3.0);
    QCOMPARE(mean.theta, 1.0);
    QCOMPARE(mean.timestamp, 200.0);
    QCOMPARE(mean.texture, qint16(4)); // the oldest sample's
}

void TestSmoothingFilter::sizeChangeDiscardsTheWindow()
{
    SmoothingFilter filter;
    filter.setWindowSize(5);
    filter.movingFilter(new Dot3D(sample(1, 0)));
    filter.movingFilter(new Dot3D(sample(2, 0)));
    filter.setWindowSize(3);
    // 10 comes out alone: had samples 1 and 2 stayed, the mean would be 13/3.
    QCOMPARE(filter.movingFilter(new Dot3D(sample(10, 0))).x, 10.0);
    filter.clear();
    // clear empties the window but keeps its size.
    QCOMPARE(filter.getWindowSize(), 3);
    QCOMPARE(filter.flushMovingFilter().size(), 0);
    QTest::ignoreMessage(QtWarningMsg, "[SmoothingFilter::setWindowSize] Window size 0 refused, 1 used");
    // Zero is clamped to 1, so the next sample passes through unchanged.
    filter.setWindowSize(0);
    QCOMPARE(filter.getWindowSize(), 1);
    QCOMPARE(filter.movingFilter(new Dot3D(sample(3, 0))).x, 3.0);
}

LUMETRA_TEST_GUILESS_MAIN(TestSmoothingFilter)
#include "tst_smoothingfilter.moc"
