// Guards the brush records of the drawing file: exact bytes of each record, what loading changes
// (pencil grade memory, version 1 eraser hardness), and that a truncated record is reported.
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/BrushFactory.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"

#include "TestEnvironment.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using namespace DrawingLib;

namespace {

// On a failed serialize it returns the text "failed", so size and hex checks fail visibly instead
// of comparing an empty array.
QByteArray recordOf(Brush &brush)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!brush.serialize(&buffer))
        return QByteArray("failed");
    return buffer.data();
}

// Reads a record as the file reader does: the version first, then the brush reads the rest.
std::unique_ptr<Brush> readRecord(BrushID kind, const QByteArray &bytes, bool *ok = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    // Pinning the stream version keeps the read of the leading qint16 version independent of the
    // Qt default.
    in.setVersion(QDataStream::Qt_5_9);
    qint16 version = 0;
    in >> version;
    // The class is picked by kind and by the version read from the record, so a version 2 record
    // builds a _v2 brush and an unknown version yields null.
    std::unique_ptr<Brush> brush(createBrush(kind, version));
    if (!brush)
        return brush;
    const bool read = brush->deserialize(&buffer);
    // ok holds only if deserialize succeeded and used up every byte, so leftover bytes also count
    // as a failure.
    if (ok)
        *ok = read && buffer.atEnd();
    return brush;
}

} // namespace

// Loading pencil records writes Pencil_v1's static grade memory and current values, which the
// pencil test saves and restores in part.
class TestBrushRecords : public QObject
{
    Q_OBJECT
private slots:
    void pencilRecordBytes();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void recordOnARealFile();
    void eraserV1LoadsSoft();
    void pencilRecordFeedsTheSelectedGradeMemory();
    void truncatedRecordIsReported();
    void nullPictureRecord();
};

// The full hex pins the field order and each field's width. Any change to the pencil record's
// layout fails here before the round trip tests run.
void TestBrushRecords::pencilRecordBytes()
{
    const PencilHardness grade = PencilGrade3;
    Pencil_v1 pencil(nullptr, nullptr, &grade, nullptr);
    pencil.color = QColor(61, 56, 51);
    pencil.width = 0.7;
    pencil.listIndex = 2;
    pencil.rateSensitivity = RateMedium;
    const QByteArray bytes = recordOf(pencil);
    QCOMPARE(bytes.size(), 29);
    QCOMPARE(bytes.toHex(), QByteArray("0001"
                                       "00000002"
                                       "3fe6666666666666"
                                       "01ffff3d3d383833330000"
                                       "0003"
                                       "0001"));
}

// Expected record sizes: 29 for pencil, 27 for ballpoint, felt and eraser v2, and 25 for the other
// kinds listed.
void TestBrushRecords::recordsRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("size");
    QTest::newRow("pencil") << 4 << 1 << 29;
    QTest::newRow("ballpoint") << 3 << 1 << 27;
    QTest::newRow("felt") << 1 << 1 << 27;
    QTest::newRow("marker") << 2 << 1 << 25;
    QTest::newRow("chalk") << 5 << 1 << 25;
    QTest::newRow("airbrush v1") << 6 << 1 << 25;
    QTest::newRow("airbrush v2") << 6 << 2 << 25;
    QTest::newRow("eraser v2") << 0 << 2 << 27;
}

void TestBrushRecords::recordsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    std::unique_ptr<Brush> original(createBrush(BrushID(kind), qint16(version)));
    QVERIFY(original);
    // Non-default values in each shared field make a reader that skipped a field fail. Colour
    // alpha 4 checks that alpha is stored too.
    original->listIndex = 41;
    original->width = 2.25;
    original->color = QColor(1, 2, 3, 4);
    original->rateSensitivity = RateHigh;
    if (auto *eraser = dynamic_cast<Eraser *>(original.get()))
        eraser->hardness = 2;
    const QByteArray bytes = recordOf(*original);
    QTEST(int(bytes.size()), "size");
    // The first two bytes are the version as four hex digits, so version 2 gives "0002".
    QCOMPARE(bytes.left(2).toHex(), QByteArray::number(version, 16).rightJustified(4, '0'));

    bool ok = false;
    std::unique_ptr<Brush> back = readRecord(BrushID(kind), bytes, &ok);
    QVERIFY(back);
    QVERIFY(ok);
    QCOMPARE(back->listIndex, 41);
    QCOMPARE(back->width, 2.25);
    QCOMPARE(back->color, QColor(1, 2, 3, 4));
    QCOMPARE(back->getVersion(), qint16(version));
    // Rate sensitivity is checked only for pencil, ballpoint and felt (kinds 4, 3 and 1), and
    // hardness only for the eraser (kind 0).
    if (kind == 4 || kind == 3 || kind == 1)
        QCOMPARE(back->rateSensitivity, RateHigh);
    if (kind == 0)
        QCOMPARE(static_cast<Eraser *>(back.get())->hardness, qint16(2));
    // The same record again, byte for byte.
    QCOMPARE(recordOf(*back), bytes);
}

void TestBrushRecords::recordOnARealFile()
{
    // The writer hands the drawing's QFile; records follow one another on it.
    QTemporaryFile file;
    QVERIFY(file.open());
    Chalk_v1 chalk(nullptr, nullptr);
    chalk.listIndex = 5;
    Marker_v1 marker(nullptr, nullptr);
    marker.listIndex = 6;
    QVERIFY(chalk.serialize(&file));
    QVERIFY(marker.serialize(&file));
    // Two 25-byte records written one after the other make 50 bytes.
    QCOMPARE(file.size(), qint64(50));
    file.seek(0);
    QDataStream in(&file);
    // As in readRecord, the caller reads the version and deserialize reads the rest. The
    // QDataStream and the brushes share the file's position.
    qint16 version = 0;
    in >> version;
    Chalk_v1 chalkBack(nullptr, nullptr);
    QVERIFY(chalkBack.deserialize(&file));
    in >> version;
    Marker_v1 markerBack(nullptr, nullptr);
    QVERIFY(markerBack.deserialize(&file));
    QCOMPARE(chalkBack.listIndex, 5);
    QCOMPARE(markerBack.listIndex, 6);
    // Being at the end proves that each deserialize consumed exactly its own record.
    QVERIFY(file.atEnd());
}

void TestBrushRecords::eraserV1LoadsSoft()
{
    Eraser_v1 eraser(nullptr, nullptr, nullptr);
    eraser.hardness = 2;
    const QByteArray bytes = recordOf(eraser);
    // The v1 record does hold hardness 2 in its last two bytes, yet loading it gives hardness 0.
    QCOMPARE(bytes.right(2).toHex(), QByteArray("0002"));
    std::unique_ptr<Brush> back = readRecord(BrushID::Eraser, bytes);
    QCOMPARE(static_cast<Eraser *>(back.get())->getHardness(), qint16(0));
}

// A grade-0 record is loaded while grade 2 is selected. The loaded brush takes grade 0's widths,
// but its colour and width go into slot 2 and the current values, and currentHardness stays 2.
// Slot 2 is saved beforehand and restored afterwards.
void TestBrushRecords::pencilRecordFeedsTheSelectedGradeMemory()
{
    const QColor keptColor = Pencil_v1::gradeColors[2];
    const double keptWidth = Pencil_v1::gradeWidths[2];
    const PencilHardness zero = PencilGrade0;
    Pencil_v1 pencil(nullptr, nullptr, &zero, nullptr);
    pencil.color = QColor(1, 2, 3);
    pencil.width = 0.35;
    const QByteArray bytes = recordOf(pencil);

    Pencil_v1::currentHardness = PencilGrade2;
    std::unique_ptr<Brush> back = readRecord(BrushID::Pencil, bytes);
    auto *loaded = static_cast<Pencil_v1 *>(back.get());
    QCOMPARE(int(loaded->getHardness()), 0);
    QCOMPARE(loaded->minWidth, 0.2); // the grade read sets the widths
    QCOMPARE(loaded->maxWidth, 0.4);
    QCOMPARE(Pencil_v1::gradeColors[2], QColor(1, 2, 3));
    QCOMPARE(Pencil_v1::gradeWidths[2], 0.35);
    QCOMPARE(Pencil_v1::currentColor, QColor(1, 2, 3));
    QCOMPARE(Pencil_v1::currentWidth, 0.35);
    QCOMPARE(int(Pencil_v1::currentHardness), 2);
    Pencil_v1::gradeColors[2] = keptColor;
    Pencil_v1::gradeWidths[2] = keptWidth;
}

void TestBrushRecords::truncatedRecordIsReported()
{
    Felt_v1 felt(nullptr, nullptr, nullptr);
    const QByteArray bytes = recordOf(felt);
    QTest::ignoreMessage(QtWarningMsg, "[Felt_v1::deserialize] Brush record is truncated or corrupted");
    bool ok = true;
    // A 10-byte prefix of the felt record still yields a brush, with the warning and ok false.
    std::unique_ptr<Brush> back = readRecord(BrushID::Felt, bytes.left(10), &ok);
    QVERIFY(back);
    QVERIFY(!ok);
}

void TestBrushRecords::nullPictureRecord()
{
    // A default ImageBrush_v2 has no picture, so its record carries the zero marker and
    // restoreImage returns a null QImage.
    ImageBrush_v2 image;
    image.listIndex = 3;
    const QByteArray bytes = recordOf(image);
    // version, listIndex, picture marker 0 alone, empty polygon, two scales, orientation.
    QCOMPARE(bytes.toHex(), QByteArray("0002"
                                       "00000003"
                                       "00000000"
                                       "00000000"
                                       "3ff0000000000000"
                                       "3ff0000000000000"
                                       "00"));
    bool ok = false;
    std::unique_ptr<Brush> back = readRecord(BrushID::Image, bytes, &ok);
    QVERIFY(ok);
    QCOMPARE(static_cast<ImageBrush *>(back.get())->restoreImage(), QImage());
}

LUMETRA_TEST_GUILESS_MAIN(TestBrushRecords)
#include "tst_brushrecords.moc"
