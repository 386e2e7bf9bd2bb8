// Geometry helpers: worked numbers, so that a change of float/double rounding or of the
// plane rule (unsigned distance) shows up before the 3D cursor and the SVG export drift.
#include "TestEnvironment.h"
#include "core/GeometryHelpers.h"

#include <cmath>

class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    // Smallest power of two not below the value, in 32 bits: 5 gives 8, 1025 gives 2048; 0 and
    // anything above 2^31 have no such value and come out as 0.
    void nextPowerOfTwo_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("0 wraps to 0") << 0u << 0u;
        QTest::newRow("1") << 1u << 1u;
        QTest::newRow("3") << 3u << 4u;
        QTest::newRow("4") << 4u << 4u;
        QTest::newRow("5") << 5u << 8u;
        QTest::newRow("1024") << 1024u << 1024u;
        QTest::newRow("1025") << 1025u << 2048u;
        QTest::newRow("2^31") << 2147483648u << 2147483648u;
        QTest::newRow("above 2^31 wraps") << 2147483649u << 0u;
        QTest::newRow("max") << 4294967295u << 0u;
    }
    void nextPowerOfTwo()
    {
        QFETCH(quint32, value);
        QFETCH(quint32, expected);
        // The :: prefix calls the free function rather than this slot of the same name.
        QCOMPARE(::nextPowerOfTwo(value), expected);
    }

    void rotatePoint_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("cx");
        QTest::addColumn<float>("cy");
        QTest::addColumn<float>("angle");
        QTest::addColumn<float>("ex");
        QTest::addColumn<float>("ey");
        // Angles are in degrees and turn counter-clockwise about (cx, cy).
        QTest::newRow("quarter turn counter-clockwise") << 1.f << 0.f << 0.f << 0.f << 90.f << 0.f << 1.f;
        QTest::newRow("zero angle") << 3.5f << -2.f << 1.f << 1.f << 0.f << 3.5f << -2.f;
        // (3,1) lies at (2,0) from the centre (1,1); half a turn gives (-2,0), so the result is
        // (-1,1).
        QTest::newRow("half turn about a centre") << 3.f << 1.f << 1.f << 1.f << 180.f << -1.f << 1.f;
        QTest::newRow("negative angle") << 0.f << 2.f << 0.f << 0.f << -90.f << 2.f << 0.f;
    }
    void rotatePoint()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, cx);
        QFETCH(float, cy);
        QFETCH(float, angle);
        QFETCH(float, ex);
        QFETCH(float, ey);
        const QPair<float, float> r = ::rotatePoint(x, y, cx, cy, angle);
        // A tolerance is needed because the cosine of 90 degrees in floating point is a tiny
        // nonzero number, not 0.
        QVERIFY2(std::fabs(r.first - ex) < 1e-6f && std::fabs(r.second - ey) < 1e-6f,
                 qPrintable(QStringLiteral("%1, %2").arg(r.first).arg(r.second)));
    }

    // Bit-exact: callers compare these floats.
    void rotatePointRoundsLikeStoredFiles()
    {
        const QPair<float, float> r = ::rotatePoint(1.f, 0.f, 0.f, 0.f, 90.f);
        // The expected values repeat the same steps: the float factor widened to double, times 90,
        // cosine and sine in double, then rounded to float.
        const double theta = 90.0 * double(0.0174532924f);
        QCOMPARE(r.first, float(std::cos(theta)));
        QCOMPARE(r.second, float(std::sin(theta)));
    }

    void intersectLineWithPlaneZ_data()
    {
        QTest::addColumn<QVector3D>("p");
        QTest::addColumn<QVector3D>("q");
        QTest::addColumn<double>("level");
        QTest::addColumn<QVector3D>("expected");
        // The rows fit t = |level − p.z| / (q.z − p.z) along the line from p through q; here t =
        // 1/1 = 1, giving (0,1,0).
        QTest::newRow("rising line meets the plane")
            << QVector3D(0, 0, -1) << QVector3D(0, 1, 0) << 0.0 << QVector3D(0, 1, 0);
        // Here t = 2 / (1 − 2) = −2, so z = 2 + (−2)(−1) = 4: the point on the far side, not the
        // plane's z = 0.
        QTest::newRow("plane behind p is mirrored")
            << QVector3D(0, 0, 2) << QVector3D(0, 0, 1) << 0.0 << QVector3D(0, 0, 4);
        QTest::newRow("level above p, line going down")
            << QVector3D(1, 2, 5) << QVector3D(1, 2, 3) << 7.0 << QVector3D(1, 2, 7);
        // t = 3/1 = 3, so the point is (3,0,3).
        QTest::newRow("oblique") << QVector3D(0, 0, 0) << QVector3D(1, 0, 1) << 3.0 << QVector3D(3, 0, 3);
    }
    void intersectLineWithPlaneZ()
    {
        QFETCH(QVector3D, p);
        QFETCH(QVector3D, q);
        QFETCH(double, level);
        QFETCH(QVector3D, expected);
        const QVector3D r = ::intersectLineWithPlaneZ(p, q, level);
        QVERIFY2((r - expected).length() < 1e-5f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(r.x()).arg(r.y()).arg(r.z())));
    }

    void parallelLineGivesNonFinite()
    {
        // With equal z the step is 0: t = 1/0 = +inf, so x = 0 + inf·1 = inf while y and z get
        // inf·0 = NaN.
        const QVector3D r = ::intersectLineWithPlaneZ(QVector3D(0, 0, 1), QVector3D(1, 0, 1), 0.0);
        QVERIFY(std::isinf(r.x()));
        QVERIFY(std::isnan(r.y()));
        QVERIFY(std::isnan(r.z()));
        // Identical points: every coordinate is a finite value plus inf·0, so all three are NaN.
        const QVector3D same = ::intersectLineWithPlaneZ(QVector3D(1, 2, 3), QVector3D(1, 2, 3), 0.0);
        QVERIFY(std::isnan(same.x()) && std::isnan(same.y()) && std::isnan(same.z()));
    }

    void otherAxes()
    {
        // The same rule on y: t = 1/1 = 1 gives (1,0,0); on x the second case has t = 2/1 = 2 and
        // gives (0,0,2).
        QVERIFY((::intersectLineWithPlaneY(QVector3D(0, -1, 0), QVector3D(1, 0, 0), 0.0) - QVector3D(1, 0, 0))
                    .length() < 1e-5f);
        QVERIFY(
            (::intersectLineWithPlaneX(QVector3D(-2, 0, 0), QVector3D(-1, 0, 1), 0.0) - QVector3D(0, 0, 2))
                .length() < 1e-5f);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
