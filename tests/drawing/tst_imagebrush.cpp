// Guards the image brush: quad corners of both record versions, the picture kept in its temporary
// file and rebuilt when saved, and hostile input (short pixel file, oversized or broken picture,
// a polygon without six points or with a huge point count).
#include "drawing/BrushFactory.h"
#include "drawing/ImageBrush.h"

#include "TestEnvironment.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

using namespace DrawingLib;

namespace {

// Bitwise CRC-32 as PNG chunks use it: start from all ones, fold in each byte low bit first, and
// complement the result. With it, a decoder accepts the altered header and gets as far as the
// size.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header claims another size (with a valid header checksum).
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::white);
    QByteArray png = pngBytes(pixel);
    // Signature (8), length (4), "IHDR" at 12, data at 16.
    QByteArray chunk = png.mid(12, 17);
    // The 17 bytes are the IHDR type and its 13 data bytes, the span its checksum covers. Width
    // sits at chunk offset 4 and height at 8, both big-endian, so i = 0 stores the top byte (shift
    // 24).
    for (int i = 0; i < 4; ++i) {
        chunk[4 + i] = char(width >> (24 - 8 * i));
        chunk[8 + i] = char(height >> (24 - 8 * i));
    }
    // The checksum covers the patched chunk and goes at 29 = 12 + 17, right after the data, most
    // significant byte first.
    const quint32 crc = crc32(chunk);
    png.replace(12, 17, chunk);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// Builds a version 2 body in the layout readV2 feeds to deserialize: listIndex, the
// picture-present flag, the picture bytes with no length before them, the declared point count,
// then the trailing fields. Only min(points, 6) points are written whatever count is declared.
QByteArray v2Record(const QByteArray &picture, quint32 points)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinned stream version, so the byte layout does not depend on the Qt version running the
    // test.
    out.setVersion(QDataStream::Qt_5_9);
    out << qint32(7) << qint32(1); // listIndex, picture present
    out.writeRawData(picture.constData(), picture.size());
    out << points;
    for (quint32 i = 0; i < std::min(points, 6u); ++i)
        out << double(i) << double(-i);
    out << 1.0 << 1.0 << qint8(0);
    return bytes;
}

// The body has no leading version field; the round-trip tests seek past those two bytes to reach
// the same point.
bool readV2(ImageBrush_v2 &brush, const QByteArray &body)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    return brush.deserialize(&buffer);
}

// 100 x 50 pixels of 4 bytes give the 20000 bytes expected in the pixel file. Red 2x and green 5y
// stay below 256, so no two pixels are alike, and alpha is 200 rather than opaque.
QImage testPicture()
{
    QImage image(100, 50, QImage::Format_ARGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixel(x, y, qRgba(x * 2, y * 5, (x + y) % 256, 200));
    return image;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows its namesake
// reads with QFETCH.
class TestImageBrush : public QObject
{
    Q_OBJECT
private slots:
    void v1Quad_data();
    void v1Quad();
    void v1TurnsAboutItsOwnCentre();
    void v1ManyDotsWarnsAndDrawsAll();
    void v2QuadUsesThePolygon();
    void v2PolygonWithoutSixPointsDrawsNothing();
    void pictureKeptInTheTemporaryFile();
    void pictureSurvivesARecordRoundTrip();
    void shortPixelFileFailsCleanly();
    void oversizedPictureRefused();
    void brokenPictureReported();
    void hugePolygonCountRefused();
};

// Orientation 1 changes only the texture: both rows expect the same positions, while uv of corner
// 0 goes from (1, 1) to (1, 0).
void TestImageBrush::v1Quad_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPointF>("uv0");
    QTest::addColumn<QPointF>("uv5");
    QTest::newRow("plain") << 0 << QPointF(1, 1) << QPointF(0, 0);
    QTest::newRow("turned texture") << 1 << QPointF(1, 0) << QPointF(0, 1);
}

void TestImageBrush::v1Quad()
{
    QFETCH(int, orientation);
    QFETCH(QPointF, uv0);
    QFETCH(QPointF, uv5);
    // The size acts as a half extent: the dot at the origin gets corners at (+0.1, +0.05) and
    // (-0.1, -0.05). Positions are floats, hence the float literals.
    ImageBrush_v1 brush(nullptr, QSizeF(0.1, 0.05), 0.0, orientation);
    Dot3D dot(0, 0, 0, 0, 0, 0, 0);
    ComputedVertices out;
    brush.prepareVertices({&dot}, {}, &out, false);
    QCOMPARE(out.committedCount, 6);
    QCOMPARE(out.provisionalCount, 0);
    const Vertex *v = out.committed;
    QCOMPARE(QPointF(v[0].x, v[0].y), QPointF(0.1f, 0.05f));
    QCOMPARE(QPointF(v[5].x, v[5].y), QPointF(-0.1f, -0.05f));
    QCOMPARE(QPointF(v[0].u, v[0].v), uv0);
    QCOMPARE(QPointF(v[5].u, v[5].v), uv5);
    QCOMPARE(v[0].a, 0.0f);
    QCOMPARE(v[0].w, 1.0f);
    out.release();
}

void TestImageBrush::v1TurnsAboutItsOwnCentre()
{
    ImageBrush_v1 brush(nullptr, QSizeF(0.1, 0.05), 90.0, 0);
    // quadScaleY scales only the turned offset, not the centre: y = 0.5 + 2 * 0.1 = 0.7, not 2 *
    // 0.6. The tolerance absorbs float rounding of the turn.
    brush.quadScaleY = 2.0;
    Dot3D dot(0.5, 0.5, 0, 0, 0, 0, 0);
    ComputedVertices out;
    brush.prepareVertices({&dot}, {}, &out, false);
    // Corner (+0.1, +0.05) from the centre turns to (-0.05, +0.1), then y doubles.
    QVERIFY(std::abs(out.committed[0].x - 0.45f) < 1e-6f);
    QVERIFY(std::abs(out.committed[0].y - 0.7f) < 1e-6f);
    out.release();
}

void TestImageBrush::v1ManyDotsWarnsAndDrawsAll()
{
    ImageBrush_v1 brush(nullptr, QSizeF(0.1, 0.1), 0.0, 0);
    Dot3D a(0, 0, 0, 0, 0, 0, 0), b(0.5, 0, 0, 0, 0, 0, 0), c(-0.5, 0, 0, 0, 0, 0, 0);
    ComputedVertices out;
    // QtTest fails the test if this exact warning never arrives, so the warning is checked too.
    QTest::ignoreMessage(QtWarningMsg, "ImageBrush::prepareVertices with 3 dot");
    brush.prepareVertices({&a, &b, &c}, {}, &out, false);
    QCOMPARE(out.committedCount, 18);
    // Six vertices per dot put the third dot, at x = -0.5, at index 12; its first corner is -0.5 +
    // 0.1 = -0.4.
    QCOMPARE(out.committed[12].x, -0.4f);
    out.release();
}

void TestImageBrush::v2QuadUsesThePolygon()
{
    // Points 3 and 4 repeat 2 and 1, so the six points are the two triangles of the unit square.
    const QPolygonF quad({{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}});
    ImageBrush_v2 brush(nullptr, 0, &quad);
    Dot3D dot(0.7, 0.7, 0, 0, 0, 0, 0);
    ComputedVertices out;
    brush.prepareVertices({&dot}, {}, &out, false);
    QCOMPARE(out.committedCount, 6);
    const float uv[6][2] = {{1, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 1}};
    for (int k = 0; k < 6; ++k) {
        // Vertices equal the polygon's points though the dot sits at (0.7, 0.7): the version 2
        // quad is placed as given, not around the dot.
        QCOMPARE(QPointF(out.committed[k].x, out.committed[k].y), quad.at(k));
        QCOMPARE(out.committed[k].u, uv[k][0]);
        QCOMPARE(out.committed[k].v, uv[k][1]);
    }
    out.release();
}

void TestImageBrush::v2PolygonWithoutSixPointsDrawsNothing()
{
    const QPolygonF shortQuad({{0, 0}, {1, 0}, {0, 1}});
    ImageBrush_v2 brush(nullptr, 0, &shortQuad);
    Dot3D dot(0, 0, 0, 0, 0, 0, 0);
    ComputedVertices out;
    QTest::ignoreMessage(QtWarningMsg,
                         "[ImageBrush_v2::prepareVertices] The picture's quad has 3 points instead of 6: nothing drawn");
    brush.prepareVertices({&dot}, {}, &out, false);
    QCOMPARE(out.committedCount, 0);
    QCOMPARE(out.provisionalCount, 0);
    QVERIFY(!out.committed);
}

void TestImageBrush::pictureKeptInTheTemporaryFile()
{
    const QImage picture = testPicture();
    ImageBrush_v1 brush(&picture, QSizeF(0.1, 0.05), 0.0, 0);
    // 100 * 50 * 4 raw ARGB32 bytes, with width, height and format kept beside them to rebuild the
    // image.
    QCOMPARE(brush.pixelFile.size(), qint64(20000));
    QCOMPARE(brush.imageWidth, 100);
    QCOMPARE(brush.imageHeight, 50);
    QCOMPARE(brush.imageFormat, QImage::Format_ARGB32);
    QCOMPARE(brush.restoreImage(), picture);
}

void TestImageBrush::pictureSurvivesARecordRoundTrip()
{
    const QImage picture = testPicture();
    const QPolygonF quad({{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}});
    ImageBrush_v2 brush(&picture, 1, &quad);
    brush.listIndex = 9;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QVERIFY(brush.serialize(&buffer));
    buffer.seek(2); // the file reader reads the version
    ImageBrush_v2 back;
    QVERIFY(back.deserialize(&buffer));
    QVERIFY(buffer.atEnd());
    QCOMPARE(back.listIndex, 9);
    QCOMPARE(back.polygon, quad);
    QCOMPARE(back.textureOrientation, 1);
    QCOMPARE(back.restoreImage(), picture);
    // Version 1 carries size and angle instead of the polygon.
    ImageBrush_v1 first(&picture, QSizeF(0.25, 0.125), 30.0, 0);
    QBuffer buffer1;
    buffer1.open(QIODevice::ReadWrite);
    QVERIFY(first.serialize(&buffer1));
    buffer1.seek(2);
    ImageBrush_v1 back1;
    QVERIFY(back1.deserialize(&buffer1));
    QCOMPARE(back1.size, QSizeF(0.25, 0.125));
    QCOMPARE(back1.angle, 30.0);
    QCOMPARE(back1.restoreImage(), picture);
}

void TestImageBrush::shortPixelFileFailsCleanly()
{
    const QImage picture = testPicture();
    ImageBrush_v2 brush(&picture, 0, nullptr);
    QVERIFY(brush.pixelFile.open());
    // One byte short of the 20000 the picture needs.
    brush.pixelFile.resize(19999);
    brush.pixelFile.close();
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush] Pixel file holds 19999 bytes, the picture needs 20000");
    QCOMPARE(brush.restoreImage(), QImage());
    // Saving writes a null picture so the record stays readable, and says it failed.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush] Pixel file holds 19999 bytes, the picture needs 20000");
    QVERIFY(!brush.serialize(&buffer));
    // Bytes 6 to 9 follow the 2-byte version and the 4-byte listIndex: the picture-present flag,
    // zero here.
    QCOMPARE(buffer.data().mid(6, 4).toHex(), QByteArray("00000000"));
    buffer.seek(2);
    ImageBrush_v2 back;
    QVERIFY(back.deserialize(&buffer));
    QVERIFY(buffer.atEnd());
}

void TestImageBrush::oversizedPictureRefused()
{
    ImageBrush_v2 brush;
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush::deserialize] Picture refused: size 20000x20000");
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush_v2::deserialize] Brush record is truncated or corrupted");
    // The header claims 20000 x 20000 over one real pixel and six points follow, so the refusal
    // comes from the size. The second warning shows the whole record fails.
    QVERIFY(!readV2(brush, v2Record(pngClaiming(20000, 20000), 6)));
    QCOMPARE(brush.restoreImage(), QImage());
}

void TestImageBrush::brokenPictureReported()
{
    QByteArray png = pngBytes(testPicture());
    png.truncate(png.size() / 2);
    ImageBrush_v2 brush;
    // Only the start of the message is fixed; whatever follows is not checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[ImageBrush::deserialize\\] Picture unreadable"));
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush_v2::deserialize] Brush record is truncated or corrupted");
    QVERIFY(!readV2(brush, v2Record(png, 0)));
}

void TestImageBrush::hugePolygonCountRefused()
{
    ImageBrush_v2 brush;
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // listIndex 1, no picture, then 0xfffffff0 points, printed as the unsigned 4294967280. No
    // point data follows, and the polygon must stay empty.
    out << qint32(1) << qint32(0) << quint32(0xfffffff0u);
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush_v2::deserialize] Polygon of 4294967280 points refused");
    QTest::ignoreMessage(QtWarningMsg, "[ImageBrush_v2::deserialize] Brush record is truncated or corrupted");
    QVERIFY(!readV2(brush, body));
    QVERIFY(brush.polygon.isEmpty());
}

LUMETRA_TEST_GUILESS_MAIN(TestImageBrush)
#include "tst_imagebrush.moc"
