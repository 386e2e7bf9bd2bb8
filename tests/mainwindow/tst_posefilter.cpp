// Guards the 3D pose smoothing: an azimuth crossing +-180 degrees must not sweep the
// smoothed angle through 0, positions and angles blend with their exact weights, and the
// previous sample keeps its unwrapped theta.
#include "TestEnvironment.h"
#include "mainwindow/PoseFilter.h"

// Checks the smoothing functions directly on plain samples, with no window or GL context.
class TestPoseFilter : public QObject
{
    Q_OBJECT
private slots:
    // The previous angle is shifted by 360 only when the two angles sit past ±90 on opposite
    // sides. 170 and -170 give -190, but 90 is a boundary that is left alone, as are angles near 0
    // and angles on the same side.
    void unwrap_data()
    {
        QTest::addColumn<float>("previous");
        QTest::addColumn<float>("next");
        QTest::addColumn<float>("expected");
        QTest::newRow("crossing +180 downwards") << 170.0f << -170.0f << -190.0f;
        QTest::newRow("crossing -180 upwards") << -170.0f << 170.0f << 190.0f;
        QTest::newRow("near 0 untouched") << 10.0f << -10.0f << 10.0f;
        QTest::newRow("exactly 90 untouched") << 90.0f << -170.0f << 90.0f;
        QTest::newRow("same side untouched") << 170.0f << 100.0f << 170.0f;
    }
    void unwrap()
    {
        QFETCH(float, previous);
        QFETCH(float, next);
        QFETCH(float, expected);
        QCOMPARE(PoseFilter::unwrapPreviousTheta(previous, next), expected);
    }

    // smoothPen rewrites previous.theta to -190 before blending. That gives 0.9 × -190 + 0.1 ×
    // -170 = -188, below -180; blending 170 and -170 without the shift would give 136.
    void penThetaTakesTheShortWayRound()
    {
        PoseSample previous;
        previous.theta = 170.0f;
        const PoseSample out = PoseFilter::smoothPen(previous, QVector3D(), 0.0f, -170.0f);
        QCOMPARE(previous.theta, -190.0f);
        QCOMPARE(out.theta, float(0.9 * -190.0 + 0.1 * -170.0));
        QVERIFY(out.theta < -180.0f);
    }

    void weights_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<float>("weightNew");
        QTest::addColumn<double>("angleWeightNew");
        QTest::newRow("pen") << 0 << 0.1f << 0.1;
        QTest::newRow("object light") << 1 << 0.1f << 0.1;
        QTest::newRow("object strong") << 2 << 0.02f << 0.02;
    }
    void weights()
    {
        QFETCH(int, filter);
        QFETCH(float, weightNew);
        QFETCH(double, angleWeightNew);
        // Fields are x, y, z, phi, theta, as the checks below read them.
        PoseSample previous{0.5f, -0.25f, 100.0f, 30.0f, 45.0f};
        const QVector3D position(-0.5f, 0.75f, -200.0f);
        PoseSample out;
        if (filter == 0)
            out = PoseFilter::smoothPen(previous, position, 50.0f, 60.0f);
        else if (filter == 1)
            out = PoseFilter::smoothObjectLight(previous, position, 50.0f, 60.0f);
        else
            out = PoseFilter::smoothObjectStrong(previous, position, 50.0f, 60.0f);
        const float weightOld = filter == 2 ? 0.98f : 0.9f;
        const double angleWeightOld = filter == 2 ? 0.98 : 0.9;
        // The new position is weighted by weightNew and the old one by weightOld. For the pen, x =
        // 0.1 × -0.5 + 0.9 × 0.5 = 0.4.
        QCOMPARE(out.x, weightNew * -0.5f + weightOld * 0.5f);
        QCOMPARE(out.y, weightNew * 0.75f + weightOld * -0.25f);
        QCOMPARE(out.z, weightNew * -200.0f + weightOld * 100.0f);
        // Angles are blended in double and then cast; no shift occurs because 45 and 60 share a
        // sign. For the pen, theta = 0.9 × 45 + 0.1 × 60 = 46.5.
        QCOMPARE(out.phi, float(angleWeightOld * 30.0 + angleWeightNew * 50.0));
        QCOMPARE(out.theta, float(angleWeightOld * 45.0 + angleWeightNew * 60.0));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestPoseFilter)
#include "tst_posefilter.moc"
