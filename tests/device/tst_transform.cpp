// Guards the mapping of pen samples onto the sheet: corners landing in the wrong place for
// an orientation, tilt turned into the wrong polar angle or azimuth, values altered that
// must pass through.
#include "TestEnvironment.h"
#include "device/Transform.h"

#include <QSignalSpy>

// QTest::addColumn<QVector3D> and the value<QVector3D>() reads from QSignalSpy below both pass
// QVector3D through QVariant, so it has to be known to the meta-type system.
Q_DECLARE_METATYPE(QVector3D)

namespace {

// The tolerance is absolute and the bound is inclusive. With the default 1e-3, 0.8660 passes for
// an expected 0.866 but 0.868 does not.
bool near(float a, float b, float eps = 1e-3f)
{
    return std::abs(a - b) <= eps;
}

// Each axis is checked on its own, with no distance taken. A vector that is just under eps off on
// all three axes still passes.
bool near(const QVector3D &a, const QVector3D &b, float eps = 1e-3f)
{
    return near(a.x(), b.x(), eps) && near(a.y(), b.y(), eps) && near(a.z(), b.z(), eps);
}

// Holds the first four arguments of one pen3D emission. The fields stay zero if getPen3D emits
// nothing.
struct Mapped
{
    QVector3D pos;
    // Polar angle in degrees, as the angle rows show: an input x of 3000 gives 30.
    float phy = 0;
    float theta = 0;
    // Unit direction built from phy and theta. For example, phy 30 with theta 90 gives (0, 0.5,
    // 0.866).
    QVector3D mom;
};

// Reads the result through a lambda that writes into the local Mapped. This only works if pen3D is
// emitted directly inside getPen3D; otherwise the returned Mapped is all zeros.
Mapped mapPen(Transform &t, const QVector3D &pos, const QVector3D &angle)
{
    Mapped m;
    QObject::connect(&t, &Transform::pen3D, &t,
                     [&m](QVector3D p, float phy, float theta, QVector3D mom, char, float) {
                         m.pos = p;
                         m.phy = phy;
                         m.theta = theta;
                         m.mom = mom;
                     });
    t.getPen3D(pos, angle, 1, 0);
    // Drops every pen3D connection whose receiver is t, the lambda included. A second mapPen on
    // the same Transform, as in mainWindowDeviceRectangle, then does not also write into the first
    // call's Mapped.
    QObject::disconnect(&t, &Transform::pen3D, &t, nullptr);
    return m;
}

} // namespace

class TestTransform : public QObject
{
    Q_OBJECT
private slots:
    // The device rectangle 0..99 spans 100 units. At orientation 0, sheet x = device x / 50 - 1,
    // so 25 gives -0.5 and 75 gives 0.5, while z passes unchanged.
    void positions_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QVector3D>("device");
        QTest::addColumn<QVector3D>("sheet");
        QTest::newRow("origin") << 0 << QVector3D(0, 0, 0) << QVector3D(-1, -1, 0);
        QTest::newRow("centre") << 0 << QVector3D(50, 50, 0) << QVector3D(0, 0, 0);
        QTest::newRow("far corner") << 0 << QVector3D(100, 100, 0) << QVector3D(1, 1, 0);
        QTest::newRow("negative z passes") << 0 << QVector3D(25, 75, -42) << QVector3D(-0.5f, 0.5f, -42);
        // Orientations 1, 2 and 3 each send the device origin to a different sheet corner. An
        // unknown value such as 7 falls back to orientation 0's corner.
        QTest::newRow("orientation 2") << 2 << QVector3D(0, 0, 0) << QVector3D(-1, 1, 0);
        QTest::newRow("orientation 3") << 3 << QVector3D(0, 0, 0) << QVector3D(1, 1, 0);
        QTest::newRow("orientation 1") << 1 << QVector3D(0, 0, 0) << QVector3D(1, -1, 0);
        QTest::newRow("unknown orientation acts as 0") << 7 << QVector3D(0, 0, 0) << QVector3D(-1, -1, 0);
        // Here moving along device x changes sheet y: (50, 0) gives (-1, 0) while (0, 0) gives
        // (-1, 1). So orientation 2 is a quarter turn, not a mirror of y.
        QTest::newRow("orientation 2, x axis") << 2 << QVector3D(50, 0, 5) << QVector3D(-1, 0, 5);
    }

    void positions()
    {
        QFETCH(int, orientation);
        QFETCH(QVector3D, device);
        QFETCH(QVector3D, sheet);
        Transform t(0, 0, 99, 99, -1, -1, 0, 0, orientation, 0);
        // The zero angle keeps tilt out of the position check.
        const Mapped m = mapPen(t, device, QVector3D(0, 0, 0));
        QVERIFY2(near(m.pos, sheet), qPrintable(QStringLiteral("(%1, %2, %3)").arg(m.pos.x()).arg(m.pos.y()).arg(m.pos.z())));
    }

    // The far corner lies one unit past the given maximum: 16500 for 16499 and 23630 for 23629,
    // just as 100 maps for 99 in positions.
    void mainWindowDeviceRectangle()
    {
        Transform t(1700, 2630, 16499, 23629, -1, -1, 0, 0, 0, 0);
        QVERIFY(near(mapPen(t, QVector3D(1700, 2630, 0), {}).pos, QVector3D(-1, -1, 0)));
        QVERIFY(near(mapPen(t, QVector3D(16500, 23630, 0), {}).pos, QVector3D(1, 1, 0)));
        // setAreas replaces the rectangle and orientation on the same object, so the origin now
        // lands on orientation 3's corner (1, 1).
        t.setAreas(0, 0, 99, 99, -1, -1, 0, 0, 3, 0);
        QVERIFY(near(mapPen(t, QVector3D(0, 0, 0), {}).pos, QVector3D(1, 1, 0)));
    }

    // The rows pair an x of 3000 with phy 30 and a y of 9000 with theta 90. The moment is then
    // (sin 30 cos 90, sin 30 sin 90, cos 30) = (0, 0.5, 0.866). A negative x keeps phy positive
    // and turns theta by 180.
    void angles_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QVector3D>("angle");
        QTest::addColumn<float>("phy");
        QTest::addColumn<float>("theta");
        QTest::addColumn<QVector3D>("mom");
        QTest::newRow("upright") << 0 << QVector3D(0, 0, 0) << 0.0f << 0.0f << QVector3D(0, 0, 1);
        QTest::newRow("30 degrees toward +y") << 0 << QVector3D(3000, 9000, 0) << 30.0f << 90.0f
                                              << QVector3D(0, 0.5f, 0.866f);
        QTest::newRow("negative inclination") << 0 << QVector3D(-3000, 0, 0) << 30.0f << 180.0f
                                              << QVector3D(-0.5f, 0, 0.866f);
        // Orientation 2 takes 90 off the azimuth: theta 90 becomes 0 and the moment moves from y
        // onto x.
        QTest::newRow("orientation 2 turns azimuth") << 2 << QVector3D(3000, 9000, 0) << 30.0f << 0.0f
                                                     << QVector3D(0.5f, 0, 0.866f);
        // Past 90 degrees the moment points down and is flipped up.
        QTest::newRow("below the horizon flipped") << 0 << QVector3D(12000, 0, 0) << 60.0f << 180.0f
                                                   << QVector3D(-0.866f, 0, 0.5f);
    }

    void angles()
    {
        QFETCH(int, orientation);
        QFETCH(QVector3D, angle);
        QFETCH(float, phy);
        QFETCH(float, theta);
        QFETCH(QVector3D, mom);
        Transform t(0, 0, 99, 99, -1, -1, 0, 0, orientation, 0);
        const Mapped m = mapPen(t, QVector3D(10, 10, 0), angle);
        // Angles are compared within 1e-2 degrees; the moment uses the tighter default.
        QVERIFY2(near(m.phy, phy, 1e-2f), qPrintable(QString::number(m.phy)));
        QVERIFY2(near(m.theta, theta, 1e-2f), qPrintable(QString::number(m.theta)));
        QVERIFY(near(m.mom, mom));
    }

    // obj3D maps the position the same way pen3D does, turning (50, 50, 7) into (0, 0, 7), and
    // derives the same phy of 30 from the angle. pen2D and mag3D hand both vectors on untouched.
    void objectAndPassThrough()
    {
        Transform t(0, 0, 99, 99, -1, -1, 0, 0, 0, 0);
        QSignalSpy obj(&t, &Transform::obj3D);
        t.getObj3D(QVector3D(50, 50, 7), QVector3D(3000, 9000, 0));
        QCOMPARE(obj.count(), 1);
        QVERIFY(near(obj.at(0).at(0).value<QVector3D>(), QVector3D(0, 0, 7)));
        QVERIFY(near(obj.at(0).at(1).toFloat(), 30.0f, 1e-2f));

        QSignalSpy pen2D(&t, &Transform::pen2D);
        t.getPen2D(QVector3D(123, 456, 0), QVector3D(7, 8, 0), 1);
        QCOMPARE(pen2D.at(0).at(0).value<QVector3D>(), QVector3D(123, 456, 0));
        QCOMPARE(pen2D.at(0).at(1).value<QVector3D>(), QVector3D(7, 8, 0));

        QSignalSpy mag(&t, &Transform::mag3D);
        t.getMag3D(QVector3D(1, 2, 3), QVector3D(-4, 5, -6));
        QCOMPARE(mag.at(0).at(0).value<QVector3D>(), QVector3D(1, 2, 3));
        QCOMPARE(mag.at(0).at(1).value<QVector3D>(), QVector3D(-4, 5, -6));

        QSignalSpy pen(&t, &Transform::pen3D);
        t.getPen3D(QVector3D(0, 0, 0), QVector3D(0, 0, 0), 1, 4242);
        // The last two pen3D arguments, 1 and 4242, must come out unchanged. The char is widened
        // to int so that QCOMPARE prints a number.
        QCOMPARE(int(pen.at(0).at(4).value<char>()), 1);
        QCOMPARE(pen.at(0).at(5).toFloat(), 4242.0f);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestTransform)
#include "tst_transform.moc"
