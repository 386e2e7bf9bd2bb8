// Guards the drawing file (.lmtr): byte-exact layout of what is written, exact round trips of
// every field and brush kind, the older versions still read, damaged or hostile files refused
// quickly without crash or large allocation, and saves that never destroy the previous file.
#include "PngHeader.h"
#include "TestEnvironment.h"

#include "core/AppServices.h"
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Brush.h"
#include "drawing/Chalk.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Layer.h"
#include "drawing/Marker.h"
#include "drawing/Pen.h"
#include "drawing/Pencil.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set when building with AddressSanitizer: detected by __has_feature where it exists, or by GCC's
// __SANITIZE_ADDRESS__.
#define LUMETRA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMETRA_ASAN 1
#endif
#if defined(Q_OS_LINUX) && !defined(LUMETRA_ASAN)
#include <sys/resource.h>
#endif

using namespace DrawingLib;

namespace {

QByteArray fromHex(const char *spaced)
{
    // Spaces are removed so the expected bytes can be written in readable groups.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable path gives an empty array, which the byte comparisons then reject.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void appendBrush(DrawingSheet &sheet, Brush *brush)
{
    // listIndex must match the brush's place in the list, because files refer to brushes by that
    // index.
    brush->listIndex = sheet.brushes->size();
    sheet.brushes->append(brush);
}

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 13, (x ^ y) & 0xFF, 64 + (x + y) % 192));
    return image;
}

// Writes drawing files field by field, independently of the writer under test, and remembers
// where the fields a damage case alters lie.
class FileBuilder
{
public:
    // The qint16 version is written first, so the field marked brushCount starts at byte 2.
    explicit FileBuilder(qint16 version) : m_version(version)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_out.setDevice(&m_buffer);
        m_out.setVersion(QDataStream::Qt_5_9);
        m_out << version;
    }

    // Writes the count, then each brush's kind as qint16 followed by the brush's own record. Each
    // record is written straight into the same buffer, so the marks stay true positions.
    void brushes(const QList<Brush *> &list)
    {
        mark("brushCount");
        m_out << qint32(list.size());
        for (int i = 0; i < list.size(); ++i) {
            mark(QStringLiteral("brushKind%1").arg(i));
            m_out << qint16(list.at(i)->kind);
            mark(QStringLiteral("brushVersion%1").arg(i));
            QVERIFY(list.at(i)->serialize(&m_buffer));
        }
    }
    // Each pen record is written as given, as a run of qint32. The tests give ten per pen.
    void pens(const QList<QVector<qint32>> &records)
    {
        mark("penCount");
        m_out << qint32(records.size());
        for (int i = 0; i < records.size(); ++i) {
            mark(QStringLiteral("pen%1").arg(i));
            for (qint32 v : records.at(i))
                m_out << v;
        }
    }
    void layerCount(qint32 count)
    {
        mark("layerCount");
        m_out << count;
    }
    // Marks the visible flag, the name (a QString: a 4-byte byte length then UTF-16) and the
    // stroke count, so damage cases can patch each one.
    void layerHead(const QString &tag, bool visible, const QString &name, double opacity, qint32 strokes)
    {
        mark(tag);
        m_out << visible;
        mark(tag + "name");
        m_out << name << opacity;
        mark(tag + "strokeCount");
        m_out << strokes;
    }
    void stroke(const QString &tag, qint32 brushIndex, qint64 id, const QList<QVector<double>> &dots)
    {
        mark(tag);
        // The stroke head is the brush index, two bools, a qint16, a qint32 and the 64-bit id, in
        // that order.
        m_out << brushIndex << false << true << qint16(0) << qint32(3) << id;
        mark(tag + "dotCount");
        m_out << qint32(dots.size());
        for (const QVector<double> &d : dots)
            m_out << d[0] << d[1] << d[2] << d[3] << d[4] << d[5] << qint16(d[6]);
    }
    // Written after each layer's strokes, but only for files of version 9 or later, as validFile
    // does.
    void planeLevel(qint32 level) { m_out << level; }
    // Version 8 ends at the paper, version 9 adds the plane table, and version 10 adds the
    // orientation byte.
    void tail(qint32 paper, const QVector<qint32> &planes, qint8 orientation)
    {
        m_out << paper;
        if (m_version >= 9) {
            mark("planeCount");
            m_out << qint32(planes.size());
            for (qint32 p : planes)
                m_out << p;
        }
        if (m_version >= 10)
            m_out << orientation;
    }
    QByteArray bytes() const { return m_buffer.data(); }
    // An unknown tag gives -1, which the damage helper turns into a fatal error instead of
    // patching a wrong place.
    qint64 at(const QString &tag) const { return m_marks.value(tag, -1); }

private:
    // Records the buffer position just before the next field is written.
    void mark(const QString &tag) { m_marks.insert(tag, m_buffer.pos()); }

    qint16 m_version;
    QBuffer m_buffer;
    QDataStream m_out;
    QHash<QString, qint64> m_marks;
};

// The columns are x, y, z, phi, theta, timestamp and texture. They include the largest 16-bit
// timestamp and a texture of -1.
const QList<QVector<double>> kDots = {
    {0.5, -0.25, 0, 10, 20, 12345, 3}, {0.25, 0.75, -3.5, 1, 2, 65535, -1}, {-1, 1, 800, -45, 90, 7, 0}};

// Splash-screen calls of one load, as the application object would receive them.
class RecordingServices : public AppServices
{
public:
    // The drawing hooks do nothing. Only the splash-screen calls are recorded, each as "title
    // progress/total", plus a count of increments.
    void UpdateContainerGL() override {}
    void stopContainerGLUpdate() override {}
    void startContainerGLUpdate() override {}
    bool ContainerGLIsBusy() override { return false; }
    void updateSplashScreenProgress(const QString &title, int progress, int total) override
    {
        calls << QStringLiteral("%1 %2/%3").arg(title).arg(progress).arg(total);
    }
    void updateSplashScreenMaximumProgress(int total) override { calls << QStringLiteral("max %1").arg(total); }
    void incrementSplashScreenProgress() override { ++increments; }

    QStringList calls;
    int increments = 0;
};

} // namespace

class TestDrawingFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void workedBytes();
    void newDocumentRoundTrip();
    void everyFieldAndBrushKindRoundTrips();
    void olderVersionsAreRead_data();
    void olderVersionsAreRead();

    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyTruncationIsRefused();
    void refusedStrokeSkipsExactlyItsDots();
    void leftOutStrokesAreCountedPerRead();
    void unreadableFilesGiveNull();
    void refusalsNameTheirCause_data();
    void refusalsNameTheirCause();

    void failedSaveKeepsPreviousFile();
    void loadReportsProgressAndPumpsEvents();
    void copyBrushCopiesAllButImages();
    void picturesOverTheDrawingBudgetAreRefused();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    FileBuilder *validFile(qint16 version);

    QTemporaryDir m_dir;
};

void TestDrawingFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
#if defined(Q_OS_LINUX) && !defined(LUMETRA_ASAN)
    // Any allocation sized by a hostile count would need far more than this and fail the run.
    QFile status("/proc/self/statm");
    QVERIFY(status.open(QIODevice::ReadOnly));
    // The first field of statm is the total program size in pages, read assuming 4096-byte pages.
    const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
    // The address-space cap is the current size plus 768 MiB. A count of 0x7FFFFFFF turned
    // straight into an allocation would exceed it and fail.
    const rlim_t limit = rlim_t(pages) * 4096 + (rlim_t(768) << 20);
    rlimit rl{limit, limit};
    QCOMPARE(setrlimit(RLIMIT_AS, &rl), 0);
#endif
}

void TestDrawingFile::workedBytes()
{
    DrawingSheet sheet;

    QBuffer pen;
    pen.open(QIODevice::WriteOnly);
    // The first default pen record is checked byte for byte. It is ten big-endian qint32s.
    QVERIFY(sheet.pens->first()->serialize(&pen));
    QCOMPARE(pen.data(), fromHex("00 00 00 01 00 00 00 03 00 00 00 03 00 00 00 07 00 00 00 03 00 00 00 04 "
                                 "00 00 00 08 00 00 00 06 00 00 00 05 00 00 00 02"));

    // Current brush before the default one.
    Pen swapped(2, sheet.brushes->at(0));
    swapped.currentBrush = sheet.brushes->at(5);
    QBuffer swappedBytes;
    swappedBytes.open(QIODevice::WriteOnly);
    QVERIFY(swapped.serialize(&swappedBytes));
    // Bytes 4 to 11 hold the current brush index, then the default one, so swapping them shows the
    // order.
    QCOMPARE(swappedBytes.data().mid(4, 8), fromHex("00 00 00 05 00 00 00 00"));

    Layer layer(true, "Unknown");
    QBuffer layerBytes;
    layerBytes.open(QIODevice::WriteOnly);
    QVERIFY(layer.serialize(&layerBytes, true));
    // 01 is the visible flag and 0E is 14 bytes for the seven UTF-16 characters of the name,
    // followed by the opacity double and two zero qint32s.
    QCOMPARE(layerBytes.data(), fromHex("01 00 00 00 0E 00 55 00 6E 00 6B 00 6E 00 6F 00 77 00 6E "
                                        "40 59 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));

    Stroke stroke(&layer, sheet.brushes->at(4), false);
    // Each stroke field gets a distinct value so that a swapped or misplaced field would show in
    // the bytes.
    stroke.id = 0x0102030405060708;
    stroke.penIn = true;
    stroke.reserved = -2;
    stroke.smoothingWindow = 5;
    stroke.addDot(0.5, -0.25, 0, 10, 20, 12345, 3);
    QBuffer strokeBytes;
    strokeBytes.open(QIODevice::WriteOnly);
    QVERIFY(stroke.serialize(&strokeBytes));
    const QByteArray dot = fromHex("3F E0 00 00 00 00 00 00 BF D0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                   "40 24 00 00 00 00 00 00 40 34 00 00 00 00 00 00 40 C8 1C 80 00 00 00 00 00 03");
    // The head is the brush index, the two flags, a reserved value of -2, window 5, the id's eight
    // bytes and a dot count of 1, then the dot.
    QCOMPARE(strokeBytes.data(), fromHex("00 00 00 04 00 01 FF FE 00 00 00 05 01 02 03 04 05 06 07 08 00 00 00 01")
                                     + dot);
    // The dot loop lays bytes out by hand; the data stream's own form must agree.
    QByteArray streamed;
    QDataStream ds(&streamed, QIODevice::WriteOnly);
    ds.setVersion(QDataStream::Qt_5_9);
    ds << *stroke.dots.first();
    QCOMPARE(streamed, dot);

    // A whole new document: 00 0A first, then fixed sizes everywhere but the brush records.
    const QString file = path("worked.lmtr");
    SerializationManager manager;
    QVERIFY(manager.serialize(&sheet, file, true));
    const QByteArray bytes = fileBytes(file);
    QCOMPARE(bytes.left(2), fromHex("00 0A"));
    // The new document's brush count follows the version.
    QCOMPARE(bytes.mid(2, 4), fromHex("00 00 00 09"));
    // The tail is the paper, the plane count, three plane levels and the orientation: 4 + 4 + 12 +
    // 1 = 21 bytes.
    const QByteArray tail = fromHex("00 00 00 00 00 00 00 03 00 00 00 02 00 00 00 01 00 00 00 00 03");
    QVERIFY(bytes.endsWith(tail));
    // The layer is the flag, the length plus seven UTF-16 characters, the opacity, a stroke count
    // of 0 and its plane level.
    const int layerSize = 1 + (4 + 2 * 7) + 8 + 4 + 4; // "Layer 1"
    // Counting back from the end over the tail, the layer, the layer count, the four pen records
    // and the pen count lands on the pen count.
    const int penStart = bytes.size() - tail.size() - layerSize - 4 - 4 * Pen::RecordSize - 4;
    QCOMPARE(bytes.mid(penStart, 4), fromHex("00 00 00 04"));
    QCOMPARE(bytes.mid(penStart + 4, Pen::RecordSize), pen.data());
}

void TestDrawingFile::newDocumentRoundTrip()
{
    DrawingSheet sheet;
    SerializationManager manager;
    const QString first = path("new1.lmtr");
    const QString second = path("new2.lmtr");
    // The third argument does not change the bytes: both files must match.
    QVERIFY(manager.serialize(&sheet, first, false));
    QVERIFY(manager.serialize(&sheet, second, true));
    QCOMPARE(fileBytes(first), fileBytes(second));

    std::unique_ptr<DrawingSheet> loaded(manager.deserialize(first));
    QVERIFY(loaded);
    // A new document holds nine brushes, and each must come back with its kind, version and list
    // position.
    QCOMPARE(loaded->brushes->size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(loaded->brushes->at(i)->kind, sheet.brushes->at(i)->kind);
        QCOMPARE(loaded->brushes->at(i)->getVersion(), sheet.brushes->at(i)->getVersion());
        QCOMPARE(loaded->brushes->at(i)->listIndex, i);
    }
    QCOMPARE(loaded->layers->size(), 1);
    QCOMPARE(loaded->currentLayer->name, QStringLiteral("Layer 1"));
    QCOMPARE(loaded->currentPen, loaded->pens->last());
    // These plane levels and orientation 3 are what a new document is saved with.
    QCOMPARE(loaded->planeLevels[0], 2);
    QCOMPARE(loaded->planeLevels[2], 0);
    QCOMPARE(loaded->orientation, qint8(3));
    QCOMPARE(loaded->getAccess(), 1);

    const QString again = path("new3.lmtr");
    QVERIFY(manager.serialize(loaded.get(), again, true));
    // Saving what was loaded must reproduce the file exactly.
    QCOMPARE(fileBytes(again), fileBytes(first));
}

void TestDrawingFile::everyFieldAndBrushKindRoundTrips()
{
    DrawingSheet sheet;
    QColor teal(10, 200, 150, 90);
    qreal width = 3.25;
    // These six brushes follow the nine defaults, taking indices 9 to 14.
    appendBrush(sheet, new Airbrush_v1(&teal, &width));
    qint16 hard = 2;
    appendBrush(sheet, new Eraser_v2(nullptr, &width, &hard));
    PencilHardness grade = PencilGrade3;
    RateSensitivity high = RateHigh;
    appendBrush(sheet, new Pencil_v1(nullptr, nullptr, &grade, &high));
    const QImage picture = testPicture(20, 10);
    // The first image brush gets non-default quad scales and orientation so that they show in the
    // round trip.
    appendBrush(sheet, new ImageBrush_v1(&picture, QSizeF(0.1, 0.05), 33.0, 1));
    sheet.brushes->last()->quadScaleX = 1.5;
    sheet.brushes->last()->quadScaleY = 0.75;
    const QPolygonF quad({{-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}});
    appendBrush(sheet, new ImageBrush_v2(&picture, 0, &quad));
    appendBrush(sheet, new ImageBrush_v2()); // no picture
    const int brushCount = sheet.brushes->size();

    Pen *pen = sheet.pens->at(1);
    // Pen 1 points at the first image brush and gets changed kind indices.
    pen->currentBrush = sheet.brushes->at(12);
    pen->pencilIndex = 11;
    pen->eraserIndex = 10;
    pen->airbrushIndex = 9;
    sheet.selectPen(2);

    // The name has non-ASCII characters to check the UTF-16 form of the name.
    sheet.currentLayer->name = QStringLiteral("Fond \u00e9t\u00e9 \u2713");
    sheet.currentLayer->opacity = 37.5;
    sheet.currentLayer->planeLevel = 2;
    sheet.newLayer(false, QString());
    sheet.currentLayer->planeLevel = 1;
    sheet.newLayer(true, "top");
    qint64 id = 57;
    for (const QPointer<Layer> &layer : *sheet.layers) {
        // Brush indices 0, 3, 6, 9 and 12 give five strokes per layer with 0, 3, 6, 9 and 12 dots,
        // so an empty stroke is included. Ids fall by 5 from 57.
        for (int b = 0; b < brushCount; b += 3) {
            Stroke *stroke = new Stroke(layer.data(), sheet.brushes->at(b), false);
            stroke->id = id;
            id -= 5;
            stroke->penIn = b % 2;
            stroke->reserved = qint16(b * 100 - 7);
            stroke->smoothingWindow = b;
            for (int d = 0; d < b; ++d)
                stroke->addDot(d * 0.01, -d * 0.02, d, 45.0 - d, d * 1e-9, 65535.0 - d, qint16(d - 1));
            layer->strokes.append(stroke);
        }
    }
    sheet.paper = 26;
    sheet.planeLevels[0] = 7;
    sheet.planeLevels[1] = 0;
    sheet.planeLevels[2] = 3;
    sheet.orientation = 2;

    SerializationManager manager;
    const QString file = path("full.lmtr");
    QVERIFY(manager.serialize(&sheet, file, true));
    // The counter is cleared before loading. Afterwards it reads 57, the first and largest id in
    // the file, since later ids only fall.
    strokeIdCounter = 0;
    std::unique_ptr<DrawingSheet> loaded(manager.deserialize(file));
    QVERIFY(loaded);
    QCOMPARE(strokeIdCounter, qint64(57));

    QCOMPARE(loaded->brushes->size(), brushCount);
    for (int i = 0; i < brushCount; ++i) {
        const Brush *a = sheet.brushes->at(i);
        const Brush *b = loaded->brushes->at(i);
        QCOMPARE(b->kind, a->kind);
        QCOMPARE(b->getVersion(), a->getVersion());
        QCOMPARE(b->getName(), a->getName());
        QCOMPARE(b->listIndex, i);
        // Only brushes other than image brushes are compared on colour, width and rate
        // sensitivity.
        if (a->kind != BrushID::Image) {
            QCOMPARE(b->color, a->color);
            QCOMPARE(b->width, a->width);
            QCOMPARE(b->rateSensitivity, a->rateSensitivity);
        }
    }
    QCOMPARE(static_cast<Eraser *>(loaded->brushes->at(10))->getHardness(), qint16(2));
    QCOMPARE(static_cast<Pencil *>(loaded->brushes->at(11))->getHardness(), PencilGrade3);
    auto *image1 = static_cast<ImageBrush_v1 *>(loaded->brushes->at(12));
    // Converting to ARGB32 compares pixels, not the stored format.
    QCOMPARE(image1->restoreImage().convertToFormat(QImage::Format_ARGB32), picture);
    QCOMPARE(image1->size, QSizeF(0.1, 0.05));
    QCOMPARE(image1->angle, 33.0);
    QCOMPARE(image1->quadScaleX, 1.5);
    QCOMPARE(image1->quadScaleY, 0.75);
    QCOMPARE(image1->textureOrientation, 1);
    auto *image2 = static_cast<ImageBrush_v2 *>(loaded->brushes->at(13));
    QCOMPARE(image2->restoreImage().convertToFormat(QImage::Format_ARGB32), picture);
    QCOMPARE(image2->polygon, quad);
    // The last image brush was saved with no picture and comes back with none.
    QVERIFY(static_cast<ImageBrush_v2 *>(loaded->brushes->at(14))->restoreImage().isNull());

    QCOMPARE(loaded->pens->size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Pen *a = sheet.pens->at(i);
        const Pen *b = loaded->pens->at(i);
        QCOMPARE(b->id, a->id);
        QCOMPARE(b->listIndex, i);
        QCOMPARE(b->currentBrush->listIndex, a->currentBrush->listIndex);
        QCOMPARE(b->defaultBrush->listIndex, a->defaultBrush->listIndex);
        // Pointers must lead to brushes of the loaded list, not merely to equal indices.
        QCOMPARE(b->currentBrush, loaded->brushes->at(a->currentBrush->listIndex));
        QCOMPARE(QVector<int>({b->pencilIndex, b->ballpointIndex, b->markerIndex, b->chalkIndex, b->feltIndex,
                               b->airbrushIndex, b->eraserIndex}),
                 QVector<int>({a->pencilIndex, a->ballpointIndex, a->markerIndex, a->chalkIndex, a->feltIndex,
                               a->airbrushIndex, a->eraserIndex}));
    }
    QCOMPARE(loaded->currentPen, loaded->pens->last());

    QCOMPARE(loaded->layers->size(), 3);
    QCOMPARE(loaded->currentLayer, loaded->layers->last().data());
    for (int l = 0; l < 3; ++l) {
        const Layer *a = sheet.layers->at(l);
        const Layer *b = loaded->layers->at(l);
        QCOMPARE(b->visible, a->visible);
        QCOMPARE(b->name, a->name);
        QCOMPARE(b->opacity, a->opacity);
        QCOMPARE(b->planeLevel, a->planeLevel);
        QCOMPARE(b->strokes.size(), a->strokes.size());
        // A loaded layer has no stroke in progress.
        QCOMPARE(b->currentStroke, nullptr);
        for (int s = 0; s < a->strokes.size(); ++s) {
            const Stroke *x = a->strokes.at(s);
            const Stroke *y = b->strokes.at(s);
            QCOMPARE(y->id, x->id);
            QCOMPARE(y->isAirbrush, x->isAirbrush);
            QCOMPARE(y->penIn, x->penIn);
            QCOMPARE(y->reserved, x->reserved);
            QCOMPARE(y->smoothingWindow, x->smoothingWindow);
            QCOMPARE(y->brush, loaded->brushes->at(x->brush->listIndex));
            QCOMPARE(y->getLayer().data(), b);
            QCOMPARE(y->dots.size(), x->dots.size());
            for (int d = 0; d < x->dots.size(); ++d)
                QVERIFY(std::memcmp(y->dots.at(d), x->dots.at(d), 6 * sizeof(double)) == 0
                        && y->dots.at(d)->texture == x->dots.at(d)->texture);
        }
    }
    QCOMPARE(loaded->paper, 26);
    // Three planes are read back, as written.
    QCOMPARE(loaded->planeCount, 3);
    QCOMPARE(QVector<qint32>(loaded->planeLevels, loaded->planeLevels + 3), QVector<qint32>({7, 0, 3}));
    QCOMPARE(loaded->orientation, qint8(2));

    // Nothing is lost or reordered: saving what was read gives the same bytes.
    const QString again = path("full2.lmtr");
    QVERIFY(manager.serialize(loaded.get(), again, true));
    QCOMPARE(fileBytes(again), fileBytes(file));
}

FileBuilder *TestDrawingFile::validFile(qint16 version)
{
    // The builder is returned on the heap, and each caller owns it through a unique_ptr.
    auto *b = new FileBuilder(version);
    QColor red(200, 10, 10);
    BallpointPen_v1 ink(&red, nullptr, nullptr, nullptr);
    ink.listIndex = 0;
    const QImage picture = testPicture(4, 3);
    const QPolygonF quad({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    ImageBrush_v2 image(&picture, 0, &quad);
    image.listIndex = 1;
    // The ballpoint is brush 0 and the image brush is brush 1. Their records are written while the
    // locals are still alive.
    b->brushes({&ink, &image});
    // Each pen is ten values: the id, the current brush, the default brush, then the kind indices.
    // Pen 2 starts on brush 1 with brush 0 as default.
    b->pens({{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 1, 0, 0, 0, 0, 1, 0}});
    b->layerCount(2);
    for (int l = 0; l < 2; ++l) {
        const QString tag = QStringLiteral("layer%1").arg(l);
        // Layer 1 is visible with opacity 80. Layer 2 is hidden with opacity 81. Each has two
        // strokes.
        b->layerHead(tag, l == 0, QStringLiteral("Layer %1").arg(l + 1), 80.0 + l, 2);
        // Stroke ids are 1 and 2 in the first layer and 11 and 12 in the second. The first stroke
        // of each layer uses brush 0 with three dots, the second brush 1 with two.
        b->stroke(tag + "stroke0", 0, 10 * l + 1, kDots);
        b->stroke(tag + "stroke1", 1, 10 * l + 2, kDots.mid(0, 2));
        if (version >= 9)
            b->planeLevel(l + 1);
    }
    // The tail is paper 4, plane levels 5, 6 and 7, and orientation 1. Older versions drop the
    // parts they lack.
    b->tail(4, {5, 6, 7}, 1);
    return b;
}

void TestDrawingFile::olderVersionsAreRead_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("8") << 8;
    QTest::newRow("9") << 9;
    QTest::newRow("10") << 10;
}

void TestDrawingFile::olderVersionsAreRead()
{
    QFETCH(int, version);
    std::unique_ptr<FileBuilder> builder(validFile(qint16(version)));
    const QString file = path(QStringLiteral("v%1.lmtr").arg(version));
    QVERIFY(writeBytes(file, builder->bytes()));

    SerializationManager manager;
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
    QVERIFY(sheet);
    QCOMPARE(sheet->brushes->size(), 2);
    QCOMPARE(sheet->brushes->at(0)->color, QColor(200, 10, 10));
    QCOMPARE(sheet->pens->size(), 2);
    QCOMPARE(sheet->currentPen->id, 2);
    QCOMPARE(sheet->currentPen->currentBrush, sheet->brushes->at(1));
    QCOMPARE(sheet->currentPen->defaultBrush, sheet->brushes->at(0));
    QCOMPARE(sheet->layers->size(), 2);
    QCOMPARE(sheet->currentLayer->name, QStringLiteral("Layer 2"));
    QCOMPARE(sheet->layers->at(0)->visible, true);
    QCOMPARE(sheet->layers->at(1)->visible, false);
    QCOMPARE(sheet->layers->at(1)->opacity, 81.0);
    QCOMPARE(sheet->layers->at(1)->strokes.size(), 2);
    QCOMPARE(sheet->layers->at(1)->strokes.at(0)->dots.size(), 3);
    QCOMPARE(sheet->layers->at(1)->strokes.at(0)->dots.at(1)->timestamp, 65535.0);
    QCOMPARE(sheet->layers->at(1)->strokes.at(1)->id, qint64(12));
    QCOMPARE(sheet->paper, 4);

    const QVector<qint32> planes(sheet->planeLevels, sheet->planeLevels + sheet->planeCount);
    // Version 8 files have no plane table, so the defaults 2, 1 and 0 are read, along with plane
    // level 0 for each layer and orientation 3.
    QCOMPARE(planes, version >= 9 ? QVector<qint32>({5, 6, 7}) : QVector<qint32>({2, 1, 0}));
    QCOMPARE(sheet->layers->at(1)->planeLevel, version >= 9 ? 2 : 0);
    QCOMPARE(sheet->orientation, qint8(version >= 10 ? 1 : 3));
}

void TestDrawingFile::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    std::unique_ptr<FileBuilder> b(validFile(10));
    const QByteArray valid = b->bytes();

    // Copies the valid file with the bytes at a marked field plus an offset replaced. An unknown
    // mark stops the run instead of corrupting a wrong place.
    auto patched = [&](const QString &tag, qint64 offset, const QByteArray &with) {
        const qint64 at = b->at(tag);
        if (at < 0)
            qFatal("no mark %s", qPrintable(tag));
        QByteArray bytes = valid;
        bytes.replace(int(at + offset), with.size(), with);
        return bytes;
    };
    auto i32 = [](qint32 v) {
        QByteArray out(4, 0);
        qToBigEndian(v, out.data());
        return out;
    };
    auto i16 = [](qint16 v) {
        QByteArray out(2, 0);
        qToBigEndian(v, out.data());
        return out;
    };

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("version only") << valid.left(2);
    // An offset of -2 from the brush count is the version field at the start of the file. Only
    // versions 8 to 10 load.
    QTest::newRow("version 5") << patched("brushCount", -2, i16(5));
    QTest::newRow("version 7") << patched("brushCount", -2, i16(7));
    QTest::newRow("version 1") << patched("brushCount", -2, i16(1));
    QTest::newRow("version 0") << patched("brushCount", -2, i16(0));
    QTest::newRow("version 11") << patched("brushCount", -2, i16(11));
    QTest::newRow("version -1") << patched("brushCount", -2, i16(-1));
    QTest::newRow("huge brush count") << patched("brushCount", 0, i32(0x7FFFFFFF));
    QTest::newRow("negative brush count") << patched("brushCount", 0, i32(-1));
    QTest::newRow("brush kind 7") << patched("brushKind0", 0, i16(7));
    QTest::newRow("brush kind 9") << patched("brushKind1", 0, i16(9));
    QTest::newRow("brush kind of another record") << patched("brushKind0", 0, i16(8));
    QTest::newRow("ballpoint version 3") << patched("brushVersion0", 0, i16(3));
    QTest::newRow("image version 0") << patched("brushVersion1", 0, i16(0));
    // Overwrites two qint32s at a fixed depth inside the image brush record.
    QTest::newRow("huge picture") << patched("brushVersion1", 2 + 4 + 4 + 8 + 4 + 4, i32(100000) + i32(100000));
    QTest::newRow("picture not a PNG") << patched("brushVersion1", 2 + 4 + 4 + 1, "XYZ");
    // Patches the field that lies 6 × 16 + 4 + 17 bytes before the pen count.
    QTest::newRow("huge polygon") << patched("penCount", -(6 * 16 + 4 + 17), i32(0x10000000));
    QTest::newRow("huge pen count") << patched("penCount", 0, i32(0x7FFFFFFF));
    QTest::newRow("no pens") << patched("penCount", 0, i32(0));
    // The value 2 equals the brush count, one past the last valid index.
    QTest::newRow("pen current index = brush count") << patched("pen0", 4, i32(2));
    QTest::newRow("pen default index negative") << patched("pen1", 8, i32(-1));
    // Offset 36 is the tenth value of the second pen record.
    QTest::newRow("pen kind index out of range") << patched("pen1", 36, i32(99));
    QTest::newRow("huge layer count") << patched("layerCount", 0, i32(0x7FFFFFFF));
    QTest::newRow("no layers") << patched("layerCount", 0, i32(0));
    QTest::newRow("huge name") << patched("layer0name", 0, i32(0x7FFFFFFE));
    // 15 is odd and so cannot be a whole number of UTF-16 code units.
    QTest::newRow("odd name length") << patched("layer0name", 0, i32(15));
    QTest::newRow("huge stroke count") << patched("layer1strokeCount", 0, i32(0x7FFFFFFF));
    QTest::newRow("negative stroke count") << patched("layer1strokeCount", 0, i32(-5));
    QTest::newRow("huge dot count") << patched("layer0stroke1dotCount", 0, i32(0x7FFFFFFF));
    QTest::newRow("negative dot count") << patched("layer0stroke0dotCount", 0, i32(-1));
    // Claims three dots where two follow, so every later field is read from the wrong place.
    QTest::newRow("dot count one too many") << patched("layer1stroke1dotCount", 0, i32(3));
    QTest::newRow("huge plane count") << patched("planeCount", 0, i32(1000000000));
    QTest::newRow("negative plane count") << patched("planeCount", 0, i32(-3));
    // A plane count other than three is refused. With four, one extra qint32 is appended so the
    // file is still complete, which shows the count itself is refused and not a short read.
    QTest::newRow("two planes") << patched("planeCount", 0, i32(2));
    QTest::newRow("four planes") << patched("planeCount", 0, i32(4)) + i32(0);
}

void TestDrawingFile::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    const QString file = path("damaged.lmtr");
    QVERIFY(writeBytes(file, bytes));
    QElapsedTimer timer;
    timer.start();
    SerializationManager manager;
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
    QVERIFY(!sheet);
    // A refusal must come quickly, so no hostile count may drive a long loop.
    QVERIFY2(timer.elapsed() < TestSupport::patience(2000), qPrintable(QString::number(timer.elapsed())));
}

void TestDrawingFile::everyTruncationIsRefused()
{
    // Thousands of loads: keep their log lines out of the test output.
    QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false\n*.critical=false");
    std::unique_ptr<FileBuilder> b(validFile(10));
    const QByteArray valid = b->bytes();
    const QString file = path("short.lmtr");
    SerializationManager manager;
    QElapsedTimer timer;
    timer.start();
    int accepted = -1;
    // Tries every prefix shorter than the whole file and stops at the first one accepted, to
    // report its size.
    for (int size = 0; size < valid.size() && accepted < 0; ++size) {
        if (!writeBytes(file, valid.left(size)))
            break;
        std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
        if (sheet)
            accepted = size;
    }
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(accepted, -1);
    QVERIFY(writeBytes(file, valid));
    // The whole file still loads, so the refusals above came from truncation and not from a bad
    // file.
    QVERIFY(std::unique_ptr<DrawingSheet>(manager.deserialize(file)));
    QVERIFY2(timer.elapsed() < TestSupport::patience(15000), qPrintable(QString::number(timer.elapsed())));
}

void TestDrawingFile::refusedStrokeSkipsExactlyItsDots()
{
    std::unique_ptr<FileBuilder> b(validFile(10));
    QByteArray bytes = b->bytes();
    QByteArray bad(4, 0);
    qToBigEndian<qint32>(2, bad.data()); // as many as there are brushes
    // The first stroke of the first layer now names brush index 2.
    bytes.replace(int(b->at("layer0stroke0")), 4, bad);
    const QString file = path("skip.lmtr");
    QVERIFY(writeBytes(file, bytes));

    SerializationManager manager;
    QTest::ignoreMessage(QtCriticalMsg, "[Stroke::deserialize] Brush index is out of range (file may be corrupted)!");
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
    QVERIFY(sheet);
    const Layer *layer = sheet->layers->at(0);
    QCOMPARE(layer->strokes.size(), 1);
    const Stroke *kept = layer->strokes.first();
    // The dropped stroke's three dots are skipped exactly, so the next stroke still reads as id 2
    // on brush 1 with kDots' first two dots.
    QCOMPARE(kept->id, qint64(2));
    QCOMPARE(kept->brush, sheet->brushes->at(1));
    QCOMPARE(kept->dots.size(), 2);
    QCOMPARE(kept->dots.at(1)->x, 0.25);
    QCOMPARE(sheet->layers->at(1)->strokes.size(), 2);
    // The caller learns that the drawing is not the whole file.
    QCOMPARE(manager.leftOutStrokeCount(), 1);
}

// The count covers every layer, and belongs to the last read only: a whole file or a refused
// one after a damaged one reports none.
void TestDrawingFile::leftOutStrokesAreCountedPerRead()
{
    std::unique_ptr<FileBuilder> b(validFile(10));
    const QByteArray valid = b->bytes();
    QByteArray bytes = valid;
    QByteArray bad(4, 0);
    qToBigEndian<qint32>(-1, bad.data());
    // Brush index -1 on one stroke of the first layer and 0x40000000 on one stroke of the second.
    // Each layer keeps its other stroke.
    bytes.replace(int(b->at("layer0stroke1")), 4, bad);
    qToBigEndian<qint32>(0x40000000, bad.data());
    bytes.replace(int(b->at("layer1stroke0")), 4, bad);
    const QString damaged = path("two-left-out.lmtr");
    const QString whole = path("whole.lmtr");
    const QString refused = path("refused.lmtr");
    QVERIFY(writeBytes(damaged, bytes));
    QVERIFY(writeBytes(whole, valid));
    QVERIFY(writeBytes(refused, valid.left(valid.size() - 3)));

    SerializationManager manager;
    QLoggingCategory::setFilterRules("*.warning=false\n*.critical=false");
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(damaged));
    QVERIFY(sheet);
    QCOMPARE(sheet->layers->at(0)->strokes.size(), 1);
    QCOMPARE(sheet->layers->at(1)->strokes.size(), 1);
    QCOMPARE(manager.leftOutStrokeCount(), 2);
    // Leaving strokes out does not count as a read error.
    QCOMPARE(manager.lastReadError(), SerializationManager::NoReadError);

    sheet.reset(manager.deserialize(whole));
    QVERIFY(sheet);
    QCOMPARE(manager.leftOutStrokeCount(), 0);

    sheet.reset(manager.deserialize(damaged));
    QCOMPARE(manager.leftOutStrokeCount(), 2);
    // The file is three bytes short. It is refused, and the count from the read before is not
    // kept.
    sheet.reset(manager.deserialize(refused));
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!sheet);
    QCOMPARE(manager.leftOutStrokeCount(), 0);
}

void TestDrawingFile::unreadableFilesGiveNull()
{
    SerializationManager manager;
    QTest::ignoreMessage(QtCriticalMsg, "[SerializationManager::deserialize] Filename is empty: \"\"");
    QVERIFY(!manager.deserialize(QString()));
    QVERIFY(!manager.deserialize(path("missing.lmtr")));
    // The name is a folder, not a file.
    QVERIFY(!manager.deserialize(m_dir.path()));
}

// The reader says why it refused a file, so that the user is told the cause: every refusal
// used to read as "made by another version".
void TestDrawingFile::refusalsNameTheirCause_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cause");
    std::unique_ptr<FileBuilder> b(validFile(10));
    const QByteArray valid = b->bytes();
    auto withVersion = [&valid](qint16 version) {
        QByteArray bytes = valid;
        qToBigEndian(version, bytes.data());
        return bytes;
    };
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        picture.save(&buffer, "PNG");
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage(40, 30, QImage::Format_RGB32).save(&buffer, "BMP");
    }
    QByteArray hugePicture = valid;
    // Declares a 20000 × 20000 PNG inside the image brush, which is over the per-picture cap.
    if (!TestSupport::declarePngSize(hugePicture, 20000, 20000))
        qFatal("the valid file holds no picture");

    QTest::newRow("whole drawing") << valid << "a.lmtr" << int(SerializationManager::NoReadError);
    QTest::newRow("empty file") << QByteArray() << "a.lmtr" << int(SerializationManager::NotADrawing);
    QTest::newRow("cut in half") << valid.left(valid.size() / 2) << "a.lmtr" << int(SerializationManager::NotADrawing);
    // Bytes 2 to 5 are the brush count, here set to 0x7F7F7F7F.
    QTest::newRow("damaged count") << valid.left(2) + QByteArray(4, '\x7f') + valid.mid(6) << "a.lmtr"
                                   << int(SerializationManager::NotADrawing);
    QTest::newRow("PNG renamed") << png << "a.lmtr" << int(SerializationManager::NotADrawing);
    QTest::newRow("BMP renamed") << bmp << "a.lmtr" << int(SerializationManager::NotADrawing);
    // Version 7 is below the oldest version read, so it counts as not a drawing, while versions
    // above 10 are reported as newer.
    QTest::newRow("retired version 7") << withVersion(7) << "a.lmtr" << int(SerializationManager::NotADrawing);
    QTest::newRow("version 11") << withVersion(11) << "a.lmtr" << int(SerializationManager::NewerVersion);
    QTest::newRow("version 200") << withVersion(200) << "a.lmtr" << int(SerializationManager::NewerVersion);
    QTest::newRow("picture over the cap") << hugePicture << "a.lmtr" << int(SerializationManager::TooLarge);
    QTest::newRow("missing file") << QByteArray() << "" << int(SerializationManager::FileUnreadable);
    QTest::newRow("under a regular file") << QByteArray() << "plain/a.lmtr" << int(SerializationManager::FileUnreadable);
}

void TestDrawingFile::refusalsNameTheirCause()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, cause);
    // An empty name leaves this path unwritten, so the file is missing.
    QString file = path(QStringLiteral("missing.lmtr"));
    if (name.startsWith(QLatin1String("plain/"))) {
        // A regular file named plain makes any path beneath it impossible to open.
        QVERIFY(writeBytes(path(QStringLiteral("plain")), "a file, not a folder"));
        file = path(name);
    } else if (!name.isEmpty()) {
        file = path(name);
        QVERIFY(writeBytes(file, bytes));
    }
    SerializationManager manager;
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
    // Only a whole drawing yields a sheet. Every other row must return null with its own cause.
    QCOMPARE(bool(sheet), cause == SerializationManager::NoReadError);
    QCOMPARE(int(manager.lastReadError()), cause);
}

void TestDrawingFile::failedSaveKeepsPreviousFile()
{
    SerializationManager manager;
    QTest::ignoreMessage(QtCriticalMsg, "[SerializationManager::serialize] Filename is empty: \"\"");
    DrawingSheet sheet;
    QVERIFY(!manager.serialize(&sheet, QString(), true));

    const QString file = path("keep.lmtr");
    QVERIFY(manager.serialize(&sheet, file, true));
    const QByteArray before = fileBytes(file);
    QVERIFY(!before.isEmpty());
    // The folder's file list is kept to show later that no extra file stays behind after a failed
    // save.
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);

    // A stroke without a brush fails its layer half-way through the drawing.
    Stroke *broken = new Stroke(sheet.currentLayer, sheet.brushes->at(0), false);
    // The stroke gets 5000 dots, and a later layer is added so that the failure comes partway
    // through the drawing.
    for (int i = 0; i < 5000; ++i)
        broken->addDot(i, i, i, i, i, i, 0);
    sheet.currentLayer->strokes.append(broken);
    sheet.newLayer(true, "later");
    broken->brush = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "[Stroke::serialize] Null brush detected");
    QVERIFY(!manager.serialize(&sheet, file, true));
    // The failed save leaves the previous file byte for byte.
    QCOMPARE(fileBytes(file), before);

    // A brush outside the document's list would be read back as another brush.
    QColor blue(0, 0, 255);
    BallpointPen_v1 stray(&blue, nullptr, nullptr, nullptr);
    // Index 42 is beyond the document's list of brushes.
    stray.listIndex = 42;
    broken->brush = &stray;
    QVERIFY(!manager.serialize(&sheet, file, true));
    QCOMPARE(fileBytes(file), before);
    broken->brush = sheet.brushes->at(0);

    // A null brush in the list.
    Brush *saved = sheet.brushes->at(4);
    (*sheet.brushes)[4] = nullptr;
    QVERIFY(!manager.serialize(&sheet, file, true));
    (*sheet.brushes)[4] = saved;
    QCOMPARE(fileBytes(file), before);

    // A folder that does not exist, and a target that is a folder.
    QVERIFY(!manager.serialize(&sheet, path("no/such/folder/x.lmtr"), true));
    QVERIFY(!manager.serialize(&sheet, m_dir.path(), true));

    // Nothing was left behind beside the drawing.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), filesBefore);

    // And the drawing, mended, saves over it.
    QVERIFY(manager.serialize(&sheet, file, true));
    // The mended drawing, now with an extra stroke and layer, replaces the old bytes.
    QVERIFY(fileBytes(file) != before);
}

void TestDrawingFile::loadReportsProgressAndPumpsEvents()
{
    std::unique_ptr<FileBuilder> b(validFile(10));
    const QString file = path("progress.lmtr");
    QVERIFY(writeBytes(file, b->bytes()));

    RecordingServices services;
    // The recorder is installed for this one load and removed before any check, so no later test
    // reaches it.
    AppServices::setInstance(&services);
    bool timerRan = false;
    QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
    // With this property set, the loader runs pending events during the load. The zero-delay timer
    // shows that it did.
    QCoreApplication::instance()->setProperty("LoadingInProgress", true);
    SerializationManager manager;
    std::unique_ptr<DrawingSheet> sheet(manager.deserialize(file));
    QCoreApplication::instance()->setProperty("LoadingInProgress", false);
    AppServices::setInstance(nullptr);

    QVERIFY(sheet);
    QVERIFY(timerRan); // ran inside the load, before this test returned to the event loop
    // Brushes and pens report once each. Each layer reports its position, then "max 2" for its two
    // strokes.
    QCOMPARE(services.calls, QStringList({"Loading brushes... 0/2", "Loading pens... 0/2", "Loading layer 1/2 0/0",
                                          "max 2", "Loading layer 2/2 0/0", "max 2"}));
    // One increment per brush, pen and stroke: 2 + 2 + 4.
    QCOMPARE(services.increments, 2 + 2 + 4);

    // Without the property nothing runs in between.
    timerRan = false;
    QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
    sheet.reset(manager.deserialize(file));
    QVERIFY(sheet);
    QVERIFY(!timerRan);
    // Spinning the event loop shows the timer was only delayed, not lost.
    QTRY_VERIFY(timerRan);
}

void TestDrawingFile::copyBrushCopiesAllButImages()
{
    QColor violet(120, 30, 200, 77);
    qreal width = 7.5;
    Airbrush_v2 airbrush(&violet, &width);
    airbrush.listIndex = 6;
    airbrush.quadScaleY = 0.7;
    // The copy keeps the concrete class, colour, width, list index, quad scale and contact
    // setting.
    std::unique_ptr<Brush> copy(SerializationManager::copyBrush(&airbrush));
    QVERIFY(dynamic_cast<Airbrush_v2 *>(copy.get()));
    QCOMPARE(copy->color, violet);
    QCOMPARE(copy->width, 7.5);
    QCOMPARE(copy->listIndex, 6);
    QCOMPARE(copy->quadScaleY, 0.7);
    QCOMPARE(copy->forcedContact, airbrush.forcedContact);

    PencilHardness grade = PencilGrade1;
    Pencil_v1 pencil(nullptr, nullptr, &grade, nullptr);
    copy.reset(SerializationManager::copyBrush(&pencil));
    QVERIFY(dynamic_cast<Pencil_v1 *>(copy.get()));
    QCOMPARE(static_cast<Pencil *>(copy.get())->getHardness(), PencilGrade1);
    QCOMPARE(copy->maxWidth, pencil.maxWidth);

    ImageBrush_v2 image;
    QTest::ignoreMessage(QtCriticalMsg, "[SerializationManager::copyBrush] Unknown image brush version: 2");
    // Image brushes are not copied. The call logs the version and returns null.
    QVERIFY(!SerializationManager::copyBrush(&image));
    QTest::ignoreMessage(QtWarningMsg, "Null brush provided!");
    QVERIFY(!SerializationManager::copyBrush(nullptr));
}

LUMETRA_TEST_GUILESS_MAIN(TestDrawingFile)
// Every picture of a file is within the per-picture cap, but together they are too many pixels:
// the file is refused before the one past the budget is decoded, and the pixel files of the
// pictures already read go with the refused document.
void TestDrawingFile::picturesOverTheDrawingBudgetAreRefused()
{
    // Counts this process's open descriptors on Linux.
    auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
    FileBuilder b(10);
    QColor red(200, 10, 10);
    BallpointPen_v1 ink(&red, nullptr, nullptr, nullptr);
    // Each picture is 600 × 600 = 360,000 pixels, and four of them make 1,440,000.
    const QImage picture(600, 600, QImage::Format_ARGB32_Premultiplied);
    const QPolygonF quad({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    QList<Brush *> brushes{&ink};
    std::vector<std::unique_ptr<ImageBrush_v2>> images;
    for (int i = 0; i < 4; ++i) {
        images.emplace_back(new ImageBrush_v2(&picture, 0, &quad));
        brushes << images.back().get();
    }
    b.brushes(brushes);
    b.pens({{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}});
    b.layerCount(1);
    b.layerHead(QStringLiteral("layer0"), true, QStringLiteral("Layer 1"), 100.0, 0);
    b.planeLevel(1);
    b.tail(4, {5, 6, 7}, 1);
    // The image brushes are destroyed once their bytes are in the builder. The load works from the
    // file alone.
    images.clear();
    const QString file = path(QStringLiteral("pictures.lmtr"));
    QVERIFY(writeBytes(file, b.bytes()));

    const int before = openFiles();
    SerializationManager manager;
    {
        // Four pictures of 360,000 pixels: room for three and a half.
        PictureBudget budget(1300000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exceed .* pixels together")));
        std::unique_ptr<DrawingSheet> refused(manager.deserialize(file));
        // 3 × 360,000 = 1,080,000 fits in 1,300,000, but the fourth picture would bring the total
        // to 1,440,000, so the file is refused as too large.
        QVERIFY(!refused);
        QCOMPARE(manager.lastReadError(), SerializationManager::TooLarge);
    }
    // The pictures read before the refusal leave no descriptor open.
    QCOMPARE(openFiles(), before);
    {
        // A budget of exactly 1,440,000 admits all four pictures, so a total equal to the budget
        // is accepted.
        PictureBudget budget(1440000);
        std::unique_ptr<DrawingSheet> loaded(manager.deserialize(file));
        QVERIFY(loaded);
        QCOMPARE(loaded->brushes->size(), 5);
        QCOMPARE(static_cast<ImageBrush_v2 *>(loaded->brushes->at(4))->restoreImage().size(), QSize(600, 600));
    }
    QCOMPARE(openFiles(), before);
    // The reader's own budget holds the pictures of any sensible drawing and no more than a
    // few of the largest.
    QCOMPARE(PictureBudget::DrawingPixels, 64LL * 1024 * 1024);
}

#include "tst_drawingfile.moc"
