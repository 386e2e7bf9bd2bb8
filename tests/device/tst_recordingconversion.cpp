// Guards the conversion of a recording from the device's memory card into a drawing file,
// read back with the drawing file reader: contact runs split or joined wrongly, a pen in/out
// record that ends a stroke, layer events past the layer limit, a grain tile repeated on
// consecutive dots (or a one-tile grid that never ends), a record read past the end of the
// recording, an unknown record taken for data, a zone without area, a failed save reported
// as written.
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "device/Converter.h"
#include "device/DataBloc.h"
#include "device/RecordingReader.h"
#include "drawing/Brush.h"
#include "drawing/Dot3D.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

namespace {

// The device rectangle every conversion is prepared with; strokeStartsMapped shows its first
// corner lands at (-1, -1) on the sheet and its opposite corner at (1, 1).
const QRect Zone(QPoint(1700, 2630), QPoint(16499, 23629));

// A recording built record by record: "p" pen samples with a contact, "e" events, "i" pen in/out.
struct Recording
{
    // Every recording starts with this four-byte header, so records appended by the helpers below
    // begin at offset 4.
    QByteArray bytes = QByteArray("KNV\x01", 4);
    // Appends one 10-byte pen record: type 4 at byte 0, x and y as little-endian 16-bit values at
    // bytes 1 and 3, two fixed 16-bit values at bytes 5 and 7, and the contact at byte 9.
    // Returning *this lets records be chained.
    Recording &pen(qint16 x, qint16 y, char contact)
    {
        QByteArray r(10, '\0');
        r[0] = 4;
        qToLittleEndian<qint16>(x, r.data() + 1);
        qToLittleEndian<qint16>(y, r.data() + 3);
        qToLittleEndian<qint16>(1500, r.data() + 5);
        qToLittleEndian<qint16>(-2000, r.data() + 7);
        r[9] = contact;
        bytes += r;
        return *this;
    }
    // One pen record per character of run, contact 0 or 1, stepping 50 in x and 30 in y; the test
    // data shows the grouping, "1101110" reads back as strokes of 2 and 3 dots, "01110" as one
    // stroke of 3.
    Recording &contacts(const QByteArray &run)
    {
        for (int i = 0; i < run.size(); ++i)
            pen(qint16(4000 + i * 50), qint16(9000 + i * 30), char(run.at(i) - '0'));
        return *this;
    }
    // An event record is two bytes, type 8 then the code; a lone 8 at the end is refused as cut
    // short.
    Recording &event(quint8 code)
    {
        bytes.append(char(8)).append(char(code));
        return *this;
    }
    // A pen in/out record is three bytes: type 3 followed by 1 and 0.
    Recording &penInOut()
    {
        bytes.append(char(3)).append(char(1)).append(char(0));
        return *this;
    }
};

// Fields keep their defaults for every step not reached, so saved is false and sheet null when
// preparation or reading failed.
struct Converted
{
    RecordingReadResult read;
    bool saved = false;
    std::unique_ptr<DrawingLib::DrawingSheet> sheet; // read back from the file
};

// Prepares for path and Zone, feeds the recording through readRecording, saves only when the read
// succeeded and reads the file back only when the save did; a damaged recording therefore never
// launches serialization and leaves no file.
Converted convert(const QByteArray &recording, const QString &path, int maxLayers = 10)
{
    Converted out;
    Converter converter;
    if (!converter.prepareSerialization(path, Zone))
        return out;
    out.read = readRecording(recording, converter, maxLayers);
    if (out.read.ok)
        out.saved = converter.launchSerialization();
    if (out.saved) {
        DrawingLib::SerializationManager reader;
        // The unique_ptr takes ownership of the sheet the reader returns; a null result leaves
        // sheet empty, which callers check.
        out.sheet.reset(reader.deserialize(path));
    }
    return out;
}

// A layer whose QPointer has gone null counts as -1, so a vanished layer fails the comparison
// instead of being dereferenced.
QVector<int> strokesPerLayer(const DrawingLib::DrawingSheet &sheet)
{
    QVector<int> n;
    for (const QPointer<DrawingLib::Layer> &layer : *sheet.layers)
        n << (layer ? layer->strokes.size() : -1);
    return n;
}

} // namespace

class TestRecordingConversion : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // All slots share the one folder held by dir, so a name reused across rows overwrites the
    // earlier file.
    QString file(const char *name) const { return dir.filePath(QLatin1String(name)); }

private slots:
    void recordingsReadBack_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<QVector<int>>("strokes");   // per layer, bottom first
        QTest::addColumn<QVector<int>>("dots");      // per stroke, in file order
        // Only a header, or fewer bytes than one, still reads successfully and yields one empty
        // layer.
        QTest::newRow("header only") << Recording().bytes << QVector<int>{0} << QVector<int>{};
        QTest::newRow("shorter than the header") << QByteArray("KN", 2) << QVector<int>{0} << QVector<int>{};
        QTest::newRow("down, move, up") << Recording().contacts("01110").bytes << QVector<int>{1} << QVector<int>{3};
        QTest::newRow("two strokes") << Recording().contacts("1101110").bytes << QVector<int>{2} << QVector<int>{2, 3};
        // The pen in/out record does not split the stroke: two samples before it and the contact-1
        // sample after form one stroke of 3 dots.
        QTest::newRow("pen in/out inside a stroke") << Recording().contacts("11").penInOut().contacts("10").bytes
                                                    << QVector<int>{1} << QVector<int>{3};
        // Event 3 opens a new layer, so the first two dots form a stroke on the bottom layer and
        // the next two a stroke on the second.
        QTest::newRow("layer event ends the stroke") << Recording().contacts("11").event(3).contacts("110").bytes
                                                     << QVector<int>{1, 1} << QVector<int>{2, 2};
        QTest::newRow("other events ignored") << Recording().contacts("11").event(1).event(7).contacts("10").bytes
                                              << QVector<int>{1} << QVector<int>{3};
        // Event 3 then a two-dot stroke, twelve times: events one to nine open layers 2 to 10, the
        // bottom layer stays empty, layers 2 to 9 get one stroke each, and layer 10 holds the
        // ninth stroke plus the three after the limit, 8 + 4 = 12.
        Recording twelve;
        for (int i = 0; i < 12; ++i)
            twelve.event(3).contacts("110");
        // Ten layers at most: the events after the ninth add nothing, their strokes stay on top.
        QTest::newRow("layer limit") << twelve.bytes << QVector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 4}
                                     << QVector<int>(12, 2);
    }

    void recordingsReadBack()
    {
        QFETCH(QByteArray, recording);
        QFETCH(QVector<int>, strokes);
        QFETCH(QVector<int>, dots);
        const Converted c = convert(recording, file("read_back.lmtr"));
        QVERIFY(c.read.ok);
        QVERIFY(c.saved);
        QVERIFY(c.sheet);
        QCOMPARE(strokesPerLayer(*c.sheet), strokes);
        QVector<int> gotDots;
        for (const QPointer<DrawingLib::Layer> &layer : *c.sheet->layers)
            for (const DrawingLib::Stroke *s : layer->strokes)
                gotDots << s->dots.size();
        QCOMPARE(gotDots, dots);
        // Every converted sheet also carries paper 26 and names its layers with tr_(56) filled
        // with their 1-based position, bottom first.
        QCOMPARE(c.sheet->paper, 26);
        for (int i = 0; i < c.sheet->layers->size(); ++i)
            QCOMPARE(c.sheet->layers->at(i)->name, tr_(56).arg(i + 1));
    }

    void strokeStartsMapped()
    {
        // The zone's first corner is the sheet's corner; the first dot opens the smoothing window.
        const Converted c = convert(Recording().pen(1700, 2630, 1).pen(16499, 23629, 1).bytes, file("mapped.lmtr"));
        QVERIFY(c.sheet);
        const DrawingLib::Stroke *s = c.sheet->layers->first()->strokes.first();
        QCOMPARE(s->smoothingWindow, 3);
        QCOMPARE(s->dots.size(), 2);
        // The 1e-3 tolerance absorbs floating-point mapping error.
        QVERIFY(qAbs(s->dots.at(0)->x + 1) < 1e-3 && qAbs(s->dots.at(0)->y + 1) < 1e-3);
        QVERIFY(qAbs(s->dots.at(1)->x - 1) < 1e-3 && qAbs(s->dots.at(1)->y - 1) < 1e-3);
    }

    void damagedRecordingsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<int>("badType");
        QTest::addColumn<bool>("cutShort");
        Recording many;
        for (int i = 0; i < 100; ++i)
            many.pen(qint16(5000 + i), 9000, 1);
        // The unknown type 0xC8 is padded with nine zeros to a sample's length, so only the type
        // is bad and the read must not be marked cut short.
        QTest::newRow("unknown type after 100 samples") << many.bytes + QByteArray(1, char(0xC8)) + QByteArray(9, '\0')
                                                        << 0xC8 << false;
        // Two samples take 4 + 10 + 10 = 24 bytes; keeping 20 leaves the header, the first sample
        // and six bytes of the second, so type 4 is reported cut short.
        QTest::newRow("last sample cut short") << Recording().contacts("11").bytes.left(4 + 10 + 6) << 4 << true;
        QTest::newRow("event without its code") << Recording().contacts("1").bytes + QByteArray(1, char(8)) << 8 << true;
    }

    void damagedRecordingsWriteNothing()
    {
        QFETCH(QByteArray, recording);
        QFETCH(int, badType);
        QFETCH(bool, cutShort);
        const QString path = file("damaged.lmtr");
        // Removing the file first makes the final existence check depend only on this row.
        QFile::remove(path);
        const Converted c = convert(recording, path);
        QVERIFY(!c.read.ok);
        QCOMPARE(c.read.badType, badType);
        QCOMPARE(c.read.cutShort, cutShort);
        QVERIFY(!QFile::exists(path));
    }

    void layerNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        // The new layer takes the lowest number no name uses: 2 after 1, 2 filling the gap between
        // 1 and 3, and 3 when 2 and 1 are taken in either order.
        QTest::newRow("after 1") << QStringList{tr_(56).arg(1)} << tr_(56).arg(2);
        QTest::newRow("gap at 2") << QStringList{tr_(56).arg(1), tr_(56).arg(3)} << tr_(56).arg(2);
        QTest::newRow("1 and 2 taken") << QStringList{tr_(56).arg(2), tr_(56).arg(1)} << tr_(56).arg(3);
    }

    void layerNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        Converter c;
        QVERIFY(c.prepareSerialization(file("names.lmtr"), Zone));
        DrawingLib::DrawingSheet *sheet = c.document();
        for (int i = 0; i < existing.size(); ++i) {
            if (i < sheet->layers->size())
                sheet->layers->at(i)->name = existing.at(i);
            else
                sheet->newLayer(true, existing.at(i));
        }
        c.newLayer();
        QCOMPARE(sheet->layers->last()->name, expected);
        QCOMPARE(sheet->currentLayer, sheet->layers->last().data());
    }

    void grainTiles()
    {
        Converter c;
        QVERIFY(c.prepareSerialization(file("grain.lmtr"), Zone));
        // Every fiftieth point has contact 0 and breaks the stroke; the test only requires more
        // than 300 dots from the 400 points.
        for (int i = 0; i < 400; ++i)
            c.newPoint(QVector3D(5000 + i, 9000, 0), QVector3D(), char(i % 50 == 49 ? 0 : 1), 0);
        QVector<qint16> tiles;
        for (const DrawingLib::Stroke *s : c.document()->layers->first()->strokes)
            for (const DrawingLib::Dot3D *d : s->dots)
                tiles << d->texture;
        QVERIFY(tiles.size() > 300);
        // Tiles must lie in 0 to 3 and differ from the dot before, checked across stroke
        // boundaries too since tiles is one flat list.
        for (int i = 0; i < tiles.size(); ++i) {
            QVERIFY(tiles.at(i) >= 0 && tiles.at(i) <= 3);
            if (i > 0)
                QVERIFY2(tiles.at(i) != tiles.at(i - 1), qPrintable(QString::number(i)));
        }
        // A brush of one tile has no other tile to choose: every dot takes it, nothing spins.
        c.document()->currentPen->currentBrush->atlasColumns = 1;
        c.document()->currentPen->currentBrush->atlasRows = 1;
        // Two points in a row, so the second meets a previous dot holding the only tile.
        c.newPoint(QVector3D(6000, 9000, 0), QVector3D(), 1, 0);
        c.newPoint(QVector3D(6001, 9000, 0), QVector3D(), 1, 0);
        QCOMPARE(c.document()->layers->first()->strokes.last()->dots.last()->texture, qint16(0));
    }

    void refusedZonesAndFailedSaves()
    {
        Converter c;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid device zone"));
        // Corners (100, 50) and (99, 199) give right less than left, a width of 0, so the zone is
        // refused with the warning ignored above.
        QVERIFY(!c.prepareSerialization(file("nozone.lmtr"), QRect(QPoint(100, 50), QPoint(99, 199))));
        QVERIFY(!c.document());
        // With no document prepared, newPoint is ignored and launchSerialization reports failure.
        c.newPoint(QVector3D(1, 1, 0), QVector3D(), 1, 0); // nothing prepared: ignored
        QVERIFY(!c.launchSerialization());

        // A folder that does not exist: the writer fails and the converter says so.
        QVERIFY(c.prepareSerialization(dir.filePath("missing/folder/out.lmtr"), Zone));
        // Preparation succeeded despite the missing folder; only the save fails, and
        // lastSaveSucceeded must agree.
        c.newPoint(QVector3D(5000, 9000, 0), QVector3D(), 1, 0);
        QVERIFY(!c.launchSerialization());
        QVERIFY(!c.lastSaveSucceeded());

        // A second preparation drops the first, unsaved document.
        QVERIFY(c.prepareSerialization(file("first.lmtr"), Zone));
        c.newPoint(QVector3D(5000, 9000, 0), QVector3D(), 1, 0);
        QVERIFY(c.prepareSerialization(file("second.lmtr"), Zone));
        // Only the second path is written; first.lmtr must never appear.
        QVERIFY(c.launchSerialization());
        QVERIFY(!QFile::exists(file("first.lmtr")));
        QVERIFY(QFile::exists(file("second.lmtr")));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestRecordingConversion)
#include "tst_recordingconversion.moc"
