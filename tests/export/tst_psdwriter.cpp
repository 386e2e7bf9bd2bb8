// Guards the PSD writer's bytes: the PackBits rows, the opacity byte, the padded names, the
// header and resources, the refusals of save(), a full disk that keeps the old file, and a
// written document that psd-tools and ImageMagick read back with its layers' names, opacities,
// visibility and pixels.
#include "ExportFixture.h"
#include "RefusingFolder.h"
#include "TestEnvironment.h"

#include "export/PSD.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Builds a byte array from small integers, each cut to one char, so 0xFF becomes the byte 255 and
// the expected encodings can be written as numbers.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Standard PackBits decoding, written from the format's definition.
QByteArray unpackBits(const QByteArray &in)
{
    QByteArray out;
    int i = 0;
    while (i < in.size()) {
        // The header is read as a signed byte. For 0..127, the next header+1 bytes are copied as
        // they are. For -1..-127, the next byte is repeated 1-header times. For -128, nothing
        // happens. For example, 0xB9 is -71 and gives 72 copies.
        const int header = qint8(in.at(i++));
        if (header >= 0) {
            out.append(in.mid(i, header + 1));
            i += header + 1;
        } else if (header != -128) {
            // 1 - header turns -1 into a run of 2 and -127 into a run of 128, the longest run one
            // header can hold.
            out.append(QByteArray(1 - header, in.at(i++)));
        }
    }
    return out;
}

// ARGB32 gives every layer four channels, which addLayer requires (see the refused RGB888 case
// below).
QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Reads a big-endian 32-bit value. Each byte goes through quint8 first so a byte of 0x80 or more
// is not sign-extended into the higher bits.
quint32 be32(const QByteArray &data, int at)
{
    return (quint32(quint8(data[at])) << 24) | (quint32(quint8(data[at + 1])) << 16)
        | (quint32(quint8(data[at + 2])) << 8) | quint32(quint8(data[at + 3]));
}

} // namespace

class TestPSDWriter : public QObject
{
    Q_OBJECT
private slots:
    void packBits_data();
    void packBits();
    void packBitsRoundTrip();
    void opacityByte_data();
    void opacityByte();
    void layerName_data();
    void layerName();
    void headerAndResources();
    void saveRefusesAndKeepsOldFile();
    void saveToAFullDiskKeepsOldFile();
    void readersSeeLayers();
};

void TestPSDWriter::packBits_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QByteArray>("encoded");

    // 200 equal bytes split into a run of 128 (0x81 = -127) and a run of 72 (0xB9 = -71), because
    // 128 + 72 = 200.
    QTest::newRow("200 equal") << QByteArray(200, 'x') << (bytes({0x81, 'x'}) + bytes({0xB9, 'x'}));
    QByteArray distinct;
    for (int i = 0; i < 300; ++i)
        distinct.append(char(i));
    // 300 distinct bytes split into literals of 127, 127 and 46 bytes. The headers are 126, 126
    // and 45, one less than each count, so the writer's literals stop at 127 bytes.
    QByteArray expected = bytes({126}) + distinct.mid(0, 127) + bytes({126}) + distinct.mid(127, 127)
        + bytes({45}) + distinct.mid(254);
    QTest::newRow("300 distinct") << distinct << expected;
    // Even two equal bytes become a run: 0xFF is -1, which repeats the byte twice.
    QTest::newRow("pairs") << bytes({1, 1, 2, 2}) << bytes({0xFF, 1, 0xFF, 2});
    // A single byte is a literal with header 0.
    QTest::newRow("one pixel") << bytes({7}) << bytes({0, 7});
    // Header 1 copies the two bytes 1, 2. Then 0xFE (-2) repeats 3 three times.
    QTest::newRow("literal then run") << bytes({1, 2, 3, 3, 3}) << bytes({1, 1, 2, 0xFE, 3});
    // 0xFF gives two 5s, then header 1 copies 6 and 7 as a literal.
    QTest::newRow("run then literal") << bytes({5, 5, 6, 7}) << bytes({0xFF, 5, 1, 6, 7});
}

void TestPSDWriter::packBits()
{
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, encoded);
    const QByteArray out = PSD::packBitsRow(reinterpret_cast<const uchar *>(row.constData()), row.size());
    // The comparison uses hex with spaces so a failure shows which byte differs.
    QCOMPARE(out.toHex(' '), encoded.toHex(' '));
    // Decoding with the independent unpackBits also checks that the writer's output means the row.
    QCOMPARE(unpackBits(out), row);
}

void TestPSDWriter::packBitsRoundTrip()
{
    // Runs and literals of every length around the 127/128 limits decode back exactly.
    quint32 seed = 12345;
    for (int trial = 0; trial < 200; ++trial) {
        QByteArray row;
        // The remainder binds before the addition, so lengths run from 1 to 900.
        const int length = 1 + trial * 7 % 900;
        while (row.size() < length) {
            // A linear congruential step on unsigned 32 bits. It wraps on overflow, which is
            // defined, and the fixed seed makes every run of the test the same.
            seed = seed * 1103515245u + 12345u;
            // Run lengths of 1 to 140 cross the 127-byte literal and 128-byte run limits.
            const int run = 1 + int(seed >> 16) % 140;
            row.append(QByteArray(run, char(seed >> 8)));
        }
        // The last run can overshoot, so the row is cut back to exactly the chosen length.
        row.truncate(length);
        QCOMPARE(unpackBits(PSD::packBitsRow(reinterpret_cast<const uchar *>(row.constData()), row.size())), row);
    }
}

void TestPSDWriter::opacityByte_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("byte");
    // The expected bytes follow truncation, not rounding: 99.5 % gives 253 and 50 % gives 127.
    QTest::newRow("100") << 100.0 << 255;
    QTest::newRow("99.5") << 99.5 << 253;
    QTest::newRow("50") << 50.0 << 127;
    QTest::newRow("20") << 20.0 << 50;
    QTest::newRow("0") << 0.0 << 0;
}

void TestPSDWriter::opacityByte()
{
    QFETCH(double, opacity);
    QFETCH(int, byte);
    QCOMPARE(int(PSD::opacityByte(opacity)), byte);
}

void TestPSDWriter::layerName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded");
    // A name is a length byte plus its bytes, padded with zeros so the total is a multiple of 4.
    // "Paper" takes 1 + 5 = 6 bytes, padded to 8.
    QTest::newRow("Paper") << QStringLiteral("Paper") << bytes({5, 'P', 'a', 'p', 'e', 'r', 0, 0});
    // 1 + 3 = 4 is already aligned, so no padding is added.
    QTest::newRow("three") << QStringLiteral("abc") << bytes({3, 'a', 'b', 'c'});
    QTest::newRow("four") << QStringLiteral("abcd") << bytes({4, 'a', 'b', 'c', 'd', 0, 0, 0});
    // An empty name is just the zero length byte, padded to 4.
    QTest::newRow("empty") << QString() << bytes({0, 0, 0, 0});
    // The length is capped at 255 bytes. 1 + 255 = 256 is already a multiple of 4.
    QTest::newRow("300 letters") << QString(300, QLatin1Char('n'))
                                 << (bytes({255}) + QByteArray(255, 'n'));
    // 2-byte characters: 127 of them make 254 bytes; the 128th would pass 255.
    const QString accented(200, QChar(0xE9));
    // The cut falls on a whole UTF-8 character: 127 two-byte characters make 254 bytes, and 1 +
    // 254 = 255 is padded by one zero to 256.
    QTest::newRow("cut at a character") << accented
                                        << (bytes({254}) + accented.left(127).toUtf8() + bytes({0}));
}

void TestPSDWriter::layerName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    const QByteArray out = PSD::layerName(name);
    QCOMPARE(out.toHex(' '), encoded.toHex(' '));
    // These checks hold for any name: the size is aligned to 4, and the length byte never claims
    // more bytes than were written.
    QCOMPARE(out.size() % 4, 0);
    QVERIFY(out.size() >= quint8(out.at(0)) + 1);
}

void TestPSDWriter::headerAndResources()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two.psd");
    // There are two 6x4 layers: the second is at 50 % and hidden, and target layer 1 must show up
    // in the resources.
    PSD psd(path);
    psd.addLayer(filled(6, 4, Qt::white), QStringLiteral("Paper"), 100, true, true);
    psd.addLayer(filled(6, 4, QColor(255, 0, 0, 128)), QStringLiteral("abc"), 50, false, false);
    psd.setTargetLayer(1);
    QVERIFY(psd.save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();

    // The header is the signature, version 1, six reserved zero bytes, 3 channels, height 4, width
    // 6, 8 bits per channel and colour mode 3 (RGB). That totals 26 bytes.
    const QByteArray header = QByteArray("8BPS") + bytes({0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 6, 0, 8, 0, 3});
    QCOMPARE(data.left(26).toHex(' '), header.toHex(' '));
    // An empty colour-mode block is followed by 42 bytes of resources. The first is resolution
    // info 0x03ED with 16 bytes of data (72 in 16.16 fixed point, twice). The second is 0x0400
    // with 2 bytes holding the target layer index 1. Each resource's 12-byte head plus its data
    // gives 28 + 14 = 42.
    const QByteArray resources = bytes({0, 0, 0, 0, 0, 0, 0, 42}) + "8BIM" + bytes({0x03, 0xED, 0, 0, 0, 0, 0, 16})
        + bytes({0, 0x48, 0, 0, 0, 1, 0, 1, 0, 0x48, 0, 0, 0, 1, 0, 1}) + "8BIM"
        + bytes({0x04, 0x00, 0, 0, 0, 0, 0, 2, 0, 1});
    QCOMPARE(data.mid(26, 50).toHex(' '), resources.toHex(' '));

    // Section length = L + 4 and L counts exactly what follows it; no composite was added.
    const quint32 section = be32(data, 76), info = be32(data, 80);
    QCOMPARE(section, info + 4);
    // The file ends right after the layer info, so nothing follows it, not even composite image
    // data.
    QCOMPARE(qint64(84 + info), qint64(data.size()));
    // The 16-bit layer count comes after the layer-info length.
    QCOMPARE(quint8(data[84]) << 8 | quint8(data[85]), 2);
    // First record: rectangle, 4 channels (-1, 0, 1, 2), blend, opacity 255, flags 1.
    const QByteArray first = data.mid(86);
    QCOMPARE(be32(first, 8), 4u);
    QCOMPARE(be32(first, 12), 6u);
    QCOMPARE(first.mid(16, 2).toHex(), QByteArray("0004"));
    QCOMPARE(first.mid(18, 2).toHex(), QByteArray("ffff"));
    // 18 + 4 × 6 = 42, so the blend signature and mode start at offset 42.
    QCOMPARE(first.mid(42, 8), QByteArray("8BIMnorm"));
    QCOMPARE(first.mid(50, 4).toHex(' '), bytes({255, 0, 1, 0}).toHex(' '));
    // The extra-data length is 16: two empty 4-byte length fields plus the 8-byte padded "Paper".
    // 54 + 4 + 16 = 74 is where the next record starts.
    QCOMPARE(be32(first, 54), 8u + 8u);
    // Second record: opacity 50 % gives 127, hidden gives flags 2.
    const QByteArray second = first.mid(74);
    QCOMPARE(second.mid(42, 8), QByteArray("8BIMnorm"));
    QCOMPARE(second.mid(50, 4).toHex(' '), bytes({127, 0, 2, 0}).toHex(' '));
}

void TestPSDWriter::saveRefusesAndKeepsOldFile()
{
    QTemporaryDir dir;
    const QString lonely = dir.filePath("one.psd");
    PSD one(lonely);
    one.addLayer(filled(4, 4, Qt::white), QStringLiteral("Paper"), 100, true, true);
    // With fewer than two layers, save() logs this message and writes nothing.
    QTest::ignoreMessage(QtCriticalMsg, "[PSD::save] Error: Layers list is empty or less than 2");
    QVERIFY(!one.save());
    QVERIFY(!QFile::exists(lonely));

    // A picture without 4 channels is refused and keeps the lists aligned.
    PSD refused(dir.filePath("refused.psd"));
    // RGB888 has three channels, so addLayer refuses it and adds no entry to any list.
    QTest::ignoreMessage(QtCriticalMsg, "[PSD::addLayer] Error: Unexpected layer channel count = 3 (only support 4)");
    refused.addLayer(QImage(4, 4, QImage::Format_RGB888), QStringLiteral("x"), 100, false, true);
    QCOMPARE(refused.layerCount(), 0);

    // A composite of another size would corrupt the document.
    const QString old = dir.filePath("old.psd");
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    // old.psd already holds "previous". A 5x5 thumbnail against 4x4 layers must be refused without
    // touching it.
    PSD mismatched(old);
    mismatched.addLayer(filled(4, 4, Qt::white), QStringLiteral("Paper"), 100, true, true);
    mismatched.addLayer(filled(4, 4, Qt::red), QStringLiteral("a"), 100, false, true);
    mismatched.addThumbnail(QImage(5, 5, QImage::Format_RGB888));
    QVERIFY(!mismatched.save());

    // A folder that does not exist: false, nothing created.
    PSD nowhere(dir.filePath("missing/x.psd"));
    nowhere.addLayer(filled(4, 4, Qt::white), QStringLiteral("Paper"), 100, true, true);
    nowhere.addLayer(filled(4, 4, Qt::red), QStringLiteral("a"), 100, false, true);
    QVERIFY(!nowhere.save());

    // None of the refusals above may have touched the existing file.
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));
}

// The document's last bytes went to disk unchecked: on a full disk an empty file took the old
// one's place and the save said it was done.
void TestPSDWriter::saveToAFullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    // This test runs on a small mounted folder that can be filled. The macro skips the test when
    // the mount is not possible.
    RefusingFolder disk(dir.filePath("disk"));
    LUMETRA_MOUNT_OR_SKIP(disk);
    const QString old = disk.path() + "/old.psd";
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    // The disk is filled only after the old file is written, so the save is the part that runs out
    // of space.
    QVERIFY(disk.fill());
    PSD psd(old);
    psd.addLayer(filled(4, 4, Qt::white), QStringLiteral("Paper"), 100, true, true);
    psd.addLayer(filled(4, 4, Qt::red), QStringLiteral("a"), 100, false, true);
    // The logged message names the path and the cause the folder reports.
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("[PSD::save] Error: Unable to open/write in %1 (%2)")
                                        .arg(old, RefusingFolder::cause())));
    QVERIFY(!psd.save());
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A failed write must leave the old contents in place, not an empty or partial file.
    QCOMPARE(f.readAll(), QByteArray("previous"));
}

void TestPSDWriter::readersSeeLayers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layers.psd");
    PSD psd(path);
    psd.addLayer(filled(40, 30, Qt::white), QStringLiteral("Paper"), 100, true, true);
    // The ink layer is transparent except for an opaque blue row at y = 10.
    QImage ink = filled(40, 30, Qt::transparent);
    for (int x = 0; x < 40; ++x)
        ink.setPixelColor(x, 10, QColor(0, 0, 255));
    psd.addLayer(ink, QStringLiteral("Ink layer"), 100, false, true);
    // A green layer at 20 % opacity, hidden, so opacity and visibility are read back for a layer
    // that is not shown.
    psd.addLayer(filled(40, 30, QColor(0, 200, 0, 255)), QStringLiteral("Hidden"), 20, false, false);
    // The composite is RGB888, white with the same blue row, so it matches what the visible layers
    // show.
    QImage composite = filled(40, 30, Qt::white).convertToFormat(QImage::Format_RGB888);
    for (int x = 0; x < 40; ++x)
        composite.setPixelColor(x, 10, QColor(0, 0, 255));
    psd.addThumbnail(composite);
    psd.setTargetLayer(1);
    QVERIFY(psd.save());

    // ImageMagick must identify the format and the 40x30 size.
    QCOMPARE(ExportTest::identify(path), QStringLiteral("PSD 40x30"));
    QString errors;
    // The probe script reports the size, the layers and the composite. It samples pixels at
    // (5,10), which is on the blue row, and at (5,20), which is off it.
    const QByteArray json = ExportTest::runTool(QStringLiteral("/usr/bin/python3"),
                                                {QFINDTESTDATA("psd_probe.py"), path, "5,10", "5,20"}, &errors);
    QVERIFY2(!json.isNull(), qPrintable(errors));
    const QJsonObject doc = QJsonDocument::fromJson(json).object();
    QCOMPARE(doc["size"].toArray(), QJsonArray({40, 30}));
    const QJsonArray layers = doc["layers"].toArray();
    QCOMPARE(layers.size(), 3);
    QCOMPARE(layers[0]["name"].toString(), QStringLiteral("Paper"));
    QCOMPARE(layers[1]["name"].toString(), QStringLiteral("Ink layer"));
    QCOMPARE(layers[2]["name"].toString(), QStringLiteral("Hidden"));
    QCOMPARE(layers[0]["opacity"].toInt(), 255);
    // 20 % gives the byte 50, as in the opacityByte table.
    QCOMPARE(layers[2]["opacity"].toInt(), 50);
    QVERIFY(layers[1]["visible"].toBool());
    QVERIFY(!layers[2]["visible"].toBool());
    QCOMPARE(layers[1]["pixels"][0].toArray(), QJsonArray({0, 0, 255, 255}));
    // Off the blue row the ink layer stays fully transparent.
    QCOMPARE(layers[1]["pixels"][1].toArray()[3].toInt(), 0);
    // A hidden layer still keeps its pixels.
    QCOMPARE(layers[2]["pixels"][1].toArray(), QJsonArray({0, 200, 0, 255}));
    QCOMPARE(doc["composite"][0].toArray(), QJsonArray({0, 0, 255}));
    QCOMPARE(doc["composite"][1].toArray(), QJsonArray({255, 255, 255}));
}

LUMETRA_TEST_MAIN_WITH_MOUNTS(QApplication, TestPSDWriter)
#include "tst_psdwriter.moc"
