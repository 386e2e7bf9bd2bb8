// Guards the pen sample type: its 50-byte file form, the unset marker and the blend operators the
// curve helpers build on.
#include "drawing/Dot3D.h"

#include "TestEnvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

using DrawingLib::Dot3D;

class TestDot3D : public QObject
{
    Q_OBJECT
private slots:
    void streamFormIsFiftyBigEndianBytes();
    void roundTripIsBitExact_data();
    void roundTripIsBitExact();
    void unsetNeedsAllSixDoubles();
    void blendsDropTheTexture();
    void narrowingToFloat();
};

// Each sample is written as six 8-byte doubles followed by a 2-byte texture, so 6 × 8 + 2 = 50
// bytes. The checks read the first, second, third and sixth doubles at offsets 0, 8, 16 and 40,
// and the texture from the last two bytes.
void TestDot3D::streamFormIsFiftyBigEndianBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that the checked layout does not depend on the running Qt's
    // default.
    out.setVersion(QDataStream::Qt_5_9);
    out << Dot3D(1.0, -1.0, 0.5, 2.0, 0.0, 65535.0, 3);
    QCOMPARE(bytes.size(), 50);
    QCOMPARE(bytes.left(8).toHex(), QByteArray("3ff0000000000000"));
    QCOMPARE(bytes.mid(8, 8).toHex(), QByteArray("bff0000000000000"));
    QCOMPARE(bytes.mid(16, 8).toHex(), QByteArray("3fe0000000000000"));
    QCOMPARE(bytes.mid(40, 8).toHex(), QByteArray("40efffe000000000"));
    QCOMPARE(bytes.right(2).toHex(), QByteArray("0003"));
}

void TestDot3D::roundTripIsBitExact_data()
{
    QTest::addColumn<Dot3D>("dot");
    QTest::newRow("plain") << Dot3D(0.1, -0.2, 0.3, 45.5, -12.25, 1234.0, 2);
    // The -0.0 and the texture of -1 check that the sign of zero and a negative short survive the
    // trip. The value 7/3 has no short binary form.
    QTest::newRow("tiny and negative texture") << Dot3D(1e-300, -0.0, 7.0 / 3.0, 0, 0, 0, -1);
}

void TestDot3D::roundTripIsBitExact()
{
    QFETCH(Dot3D, dot);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_9);
    stream << dot;
    buffer.seek(0);
    // The target starts from other values, so every compared field must have come from the stream.
    Dot3D back(0.0);
    stream >> back;
    QCOMPARE(stream.status(), QDataStream::Ok);
    // x and y are compared as bytes because a numeric compare treats -0.0 and 0.0 as equal and
    // would miss a lost sign.
    QCOMPARE(memcmp(&back.x, &dot.x, sizeof(double)), 0);
    QCOMPARE(memcmp(&back.y, &dot.y, sizeof(double)), 0);
    QCOMPARE(back.z, dot.z);
    QCOMPARE(back.phi, dot.phi);
    QCOMPARE(back.theta, dot.theta);
    QCOMPARE(back.timestamp, dot.timestamp);
    QCOMPARE(back.texture, dot.texture);
}

void TestDot3D::unsetNeedsAllSixDoubles()
{
    // The one-argument constructor with -1.0 gives the unset marker with texture 0. Changing any
    // one of the six doubles clears it, even to NaN, which is equal to nothing.
    const Dot3D unset(-1.0);
    QVERIFY(unset.isUnset());
    QCOMPARE(unset.texture, qint16(0));
    Dot3D almost(-1.0);
    almost.timestamp = 5;
    QVERIFY(!almost.isUnset());
    Dot3D nan(-1.0);
    nan.z = qQNaN();
    QVERIFY(!nan.isUnset());
    // The 2D form is a position only.
    const Dot3D flat(QVector2D(0.5f, -0.5f));
    QCOMPARE(flat.texture, qint16(-1));
    QCOMPARE(flat.timestamp, 0.0);
}

void TestDot3D::blendsDropTheTexture()
{
    const Dot3D a(1, 2, 3, 4, 5, 65000, 3);
    const Dot3D b(10, 20, 30, 40, 50, 1000, 4);
    // Blending two samples sets the texture to -1 instead of combining 3 and 4. Their timestamps
    // simply add, 65000 + 1000.
    const Dot3D sum = a + b;
    QCOMPARE(sum.texture, qint16(-1));
    QCOMPARE(sum.timestamp, 66000.0); // not wrapped here
    const Dot3D product = a * 0.5;
    QCOMPARE(product.texture, qint16(-1));
    // Scaling multiplies each double: theta 5 × 0.5 = 2.5.
    QCOMPARE(product.theta, 2.5);
}

void TestDot3D::narrowingToFloat()
{
    const Dot3D d(0.1, 0.2, 0.3, 0, 0, 0, 0);
    // Narrowing gives the nearest floats, so the expected vectors are built from float literals.
    QCOMPARE(d.toVector3D(), QVector3D(0.1f, 0.2f, 0.3f));
    QCOMPARE(d.toVector2D(), QVector2D(0.1f, 0.2f));
    Dot3D moved(d);
    // setPosition replaces x, y and z from the float vector and leaves the angles as they were.
    // 2.0f is exact, so z reads back as 2.0.
    moved.setPosition(QVector3D(0.5f, 0.25f, 2.0f));
    QCOMPARE(moved.z, 2.0);
    QCOMPARE(moved.phi, 0.0);
}

LUMETRA_TEST_GUILESS_MAIN(TestDot3D)
#include "tst_dot3d.moc"
