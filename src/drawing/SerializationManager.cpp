/*
 * Writes a drawing sheet to a file and reads a file back into a new sheet. Before writing,
 * unwritableReason checks that every brush, pen, layer and stroke reference resolves; the header,
 * brushes, pens, layers and sheet settings then go into a QSaveFile. Reading takes the first word
 * as the format version and runs deserialize_v8, deserialize_v9 and deserialize_v10 in turn on the
 * same device, each going on where the last stopped. Each brush record's end is found with a
 * Peeker before the brush reads it, and every count is checked against the bytes left.
 */
#include "drawing/SerializationManager.h"

#include "core/InterfaceTexts.h"
#include "core/SaveFiles.h"

#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Layer.h"
#include "drawing/LoadingProgress.h"
#include "drawing/Marker.h"
#include "drawing/Pen.h"
#include "drawing/Pencil.h"
#include "drawing/Stroke.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

namespace DrawingLib {

namespace {

// Numbered interface texts of the splash screen while a drawing loads.
enum LoadingText { LoadingBrushes = 41, LoadingPens = 42, LoadingLayer = 43 };

// The count checks divide this by a smallest record size.
qint64 bytesLeft(QIODevice *file)
{
    return file->size() - file->pos();
}

// The highest first word still taken for a drawing of a later version of the format.
constexpr qint16 MaxLaterDrawingLibVersion = 0xFF;

// Smallest possible records, used to refuse counts the rest of the file cannot hold.
constexpr qint64 MinBrushEntrySize = 2 + 2 + 4 + 8 + 11; // kind, version, index, width, colour
// Adds up to 17 bytes; MinBrushEntrySize above adds up to 27. Example: with 100 bytes left, at
// most 100 / 27 = 3 brushes are accepted.
constexpr qint64 MinLayerRecordSize = 1 + 4 + 8 + 4;     // visible, empty name, opacity, no strokes

// Sizes of the parts of a brush record.
constexpr qint64 ColorSize = 11;
// The two doubles QDataStream writes for a QSizeF.
constexpr qint64 SizeFSize = 16;

// Reads bytes at an absolute offset without moving the reading position for good.
class Peeker
{
public:
    // Position and size are taken once, and every read is checked against that size.
    explicit Peeker(QIODevice *file) : m_file(file), m_start(file->pos()), m_size(file->size()) {}
    // Seeks back to the starting position, so brushRecordEnd leaves the position where it found it
    // however many reads it made.
    ~Peeker() { m_file->seek(m_start); }

    bool read(qint64 at, char *buffer, qint64 length)
    {
        // Compares at with size minus length rather than adding, so a huge length cannot overflow.
        // Example: size 100, at 96, length 8 gives 96 > 92, which is refused.
        if (at < 0 || length < 0 || at > m_size - length)
            return false;
        return m_file->seek(at) && m_file->read(buffer, length) == length;
    }
    qint64 size() const { return m_size; }

private:
    QIODevice *m_file;
    qint64 m_start;
    qint64 m_size;
};

// The end of an embedded picture (a qint32 marker, then a whole PNG file unless the marker is 0)
// that starts at `at`, found by walking the PNG chunks; -1 when the picture is cut short or is not
// a PNG. The picture's size is the image brush's own check, made before it decodes any pixel.
qint64 pictureEnd(Peeker &peek, qint64 at, QString *error)
{
    // The marker is a big-endian qint32, as QDataStream writes one.
    char marker[4];
    if (!peek.read(at, marker, 4)) {
        *error = QStringLiteral("picture marker is missing");
        return -1;
    }
    at += 4;
    // A zero marker means no picture, and the record goes on right after it.
    if (qFromBigEndian<qint32>(marker) == 0)
        return at;

    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char head[8];
    // The eight-byte signature every PNG file starts with.
    if (!peek.read(at, head, 8) || memcmp(head, signature, 8) != 0) {
        *error = QStringLiteral("picture is not a PNG");
        return -1;
    }
    at += 8;
    // Each PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it spans 12
    // plus length bytes.
    for (;;) {
        char chunk[8];
        if (!peek.read(at, chunk, 8)) {
            *error = QStringLiteral("picture is cut short");
            return -1;
        }
        const quint32 length = qFromBigEndian<quint32>(chunk);
        // PNG limits a chunk to 2^31 − 1 bytes, so anything larger counts as damage. The
        // subtraction avoids overflow. Example: a 13-byte chunk at offset 100 needs a file of at
        // least 125 bytes.
        if (length > 0x7FFFFFFFu || qint64(length) + 12 > peek.size() - at) {
            *error = QStringLiteral("picture chunk runs past the end of the file");
            return -1;
        }
        at += 12 + qint64(length);
        // Tested after advancing, so the returned end includes IEND's CRC.
        if (memcmp(chunk + 4, "IEND", 4) == 0)
            return at;
    }
}

// Where the brush record that starts at the current position (just after its class version)
// ends, checked against the file's size before the brush reads it; -1 with a reason otherwise.
qint64 brushRecordEnd(QIODevice *file, BrushID kind, qint16 version, QString *error)
{
    // The Peeker's destructor puts the position back, so brush->deserialize starts right after the
    // class version.
    Peeker peek(file);
    // Every kind's record starts with a 4-byte list index.
    qint64 at = file->pos() + 4; // listIndex
    switch (kind) {
    // The other kinds have fixed-size tails. Example: a pencil record read from position 50 ends
    // at 50 + 4 + 8 + 11 + 2 + 2 = 77.
    case BrushID::Pencil: at += 8 + ColorSize + 2 + 2; break;
    case BrushID::Ballpoint_Pen:
    case BrushID::Felt: at += 8 + ColorSize + 2; break;
    case BrushID::Marker:
    case BrushID::Chalk:
    case BrushID::Airbrush: at += 8 + ColorSize; break;
    case BrushID::Eraser: at += 8 + ColorSize + 2; break;
    case BrushID::Image: {
        // Only the PNG chunks tell how long the picture is, so it is walked first.
        at = pictureEnd(peek, at, error);
        if (at < 0)
            return -1;
        if (version == 1) {
            at += SizeFSize + 8 + 8 + 8 + 1; // size, angle, scales, orientation
        } else {
            char count[4];
            if (!peek.read(at, count, 4)) {
                *error = QStringLiteral("polygon is missing");
                return -1;
            }
            const quint32 points = qFromBigEndian<quint32>(count);
            // Computed in 64 bits, so even the largest unsigned count cannot wrap. Example: 10
            // points need 160 bytes after the count word.
            if (qint64(points) * 16 > peek.size() - at - 4) {
                *error = QStringLiteral("polygon of %1 points runs past the end of the file").arg(points);
                return -1;
            }
            at += 4 + qint64(points) * 16 + 8 + 8 + 1;
        }
        break;
    }
    case BrushID::Watercolor: *error = QStringLiteral("no such brush"); return -1;
    }
    // Fixed tails must also end inside the file.
    if (at > peek.size()) {
        *error = QStringLiteral("record is cut short");
        return -1;
    }
    return at;
}

template <typename T> bool readValue(QIODevice *file, T *value)
{
    // A fresh stream for each value. QDataStream reads from the device itself, so the next call
    // goes on from the new position.
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_5_9);
    in >> *value;
    // False when the device ran short.
    return in.status() == QDataStream::Ok;
}

qint16 readClassVersion(QIODevice *file, bool *ok)
{
    // The class version, from which each factory below picks the subclass to build.
    qint16 version = 0;
    *ok = readValue(file, &version);
    if (!*ok)
        qWarning() << "[SerializationManager] Brush record version is missing (file may be corrupted)";
    return version;
}

// Why the sheet cannot be written as it stands, or an empty text. Every reference the file holds
// is a brush-list position, so each must name the brush meant, and the reader must accept it.
QString unwritableReason(const DrawingSheet *sheet)
{
    // planeLevels may be null only when there are no planes. The plane count is still checked
    // against PlaneCount at the end.
    if (!sheet->brushes || !sheet->pens || !sheet->layers || (!sheet->planeLevels && sheet->planeCount > 0))
        return QStringLiteral("the document is incomplete");
    const int brushCount = sheet->brushes->size();
    for (int i = 0; i < brushCount; ++i) {
        const Brush *brush = sheet->brushes->at(i);
        if (!brush)
            return QStringLiteral("brush %1 is null").arg(i);
        // Pens and strokes are written by listIndex, and the reader sets listIndex to the list
        // position. A mismatch would point them at another brush after a reload.
        if (brush->listIndex != i)
            return QStringLiteral("brush %1 holds list index %2").arg(i).arg(brush->listIndex);
        // The cast to quint16 also refuses negative kinds: −1 becomes 65535, above Image.
        if (brush->kind == BrushID::Watercolor || quint16(brush->kind) > quint16(BrushID::Image))
            return QStringLiteral("brush %1 is of unknown kind %2").arg(i).arg(int(brush->kind));
    }
    // A null brush, or one whose index falls outside this list, does not count.
    auto inList = [brushCount](const Brush *brush) {
        return brush && brush->listIndex >= 0 && brush->listIndex < brushCount;
    };
    // The reader refuses a file with no pen or no layer, so such a sheet is not written.
    if (sheet->pens->isEmpty())
        return QStringLiteral("the document has no pen");
    for (int i = 0; i < sheet->pens->size(); ++i) {
        const Pen *pen = sheet->pens->at(i);
        if (!pen || !inList(pen->currentBrush) || !inList(pen->defaultBrush))
            return QStringLiteral("pen %1 names no brush of the document").arg(i);
        // The same seven indices that Pen::deserialize checks.
        for (int index : {pen->airbrushIndex, pen->ballpointIndex, pen->markerIndex, pen->eraserIndex,
                          pen->feltIndex, pen->chalkIndex, pen->pencilIndex}) {
            if (index < 0 || index >= brushCount)
                return QStringLiteral("pen %1 names brush %2 of %3").arg(i).arg(index).arg(brushCount);
        }
    }
    if (sheet->layers->isEmpty())
        return QStringLiteral("the document has no layer");
    for (int i = 0; i < sheet->layers->size(); ++i) {
        // Layers are held through QPointer, so a deleted layer reads as null here.
        const Layer *layer = sheet->layers->at(i).data();
        if (!layer)
            return QStringLiteral("layer %1 no longer exists").arg(i);
        for (const Stroke *stroke : layer->strokes) {
            // A stroke without a brush is reported by the stroke itself while writing.
            if (stroke->brush && !inList(stroke->brush))
                return QStringLiteral("a stroke of layer %1 names brush %2 of %3")
                    .arg(i)
                    .arg(stroke->brush->listIndex)
                    .arg(brushCount);
        }
    }
    // The reader accepts only PlaneCount planes.
    if (sheet->planeCount != SerializationManager::PlaneCount)
        return QStringLiteral("the document has %1 planes").arg(sheet->planeCount);
    return QString();
}

} // namespace

SerializationManager::SerializationManager() : QObject(nullptr) {}

bool SerializationManager::serialize(DrawingSheet *sheet, QString fileName, bool quiet)
{
    if (!quiet)
        qInfo() << "[DrawingSheet] Starting serialisation...";
    if (fileName.isEmpty()) {
        qCritical().nospace() << "[SerializationManager::serialize] Filename is empty: " << fileName;
        return false;
    }
    if (!sheet) {
        qCritical() << "[SerializationManager::serialize] No drawing to save";
        return false;
    }
    // Runs first, so every brush, pen, layer and stroke brush used below is present and in range.
    const QString reason = unwritableReason(sheet);
    if (!reason.isEmpty()) {
        qCritical().noquote() << "[SerializationManager::serialize] Drawing cannot be saved:" << reason;
        return false;
    }

    // The drawing goes to a temporary file beside the target, which replaces the target only once
    // everything has been written: a failure never leaves a truncated drawing behind.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical().nospace() << "[SerializationManager::serialize] Failed to open file: " << fileName;
        return false;
    }
    // cancelWriting throws the temporary away, so the target stays as it was. Returning false lets
    // each call site write return fail(...).
    auto fail = [&file, &fileName](const char *what) {
        qCritical().nospace() << "[SerializationManager::serialize] Failed to write " << what << " to " << fileName
                              << ": " << file.errorString();
        file.cancelWriting();
        return false;
    };

    const QList<Brush *> &brushes = *sheet->brushes;
    {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        // The version word that getFileDrawingLibVersion reads back, then the brush count.
        out << qint16(CurrentDrawingLibVersion) << qint32(brushes.size());
        if (out.status() != QDataStream::Ok)
            return fail("the header");
    }
    if (!quiet)
        qInfo().nospace() << "[DrawingSheet] Serializing brushes: " << brushes.size();
    for (Brush *brush : brushes) {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        // The kind comes first, because the reader switches on it before the class version is
        // read.
        out << qint16(brush->kind);
        // The brush writes its own record through the device between the two status checks.
        if (out.status() != QDataStream::Ok || !brush->serialize(&file) || out.status() != QDataStream::Ok)
            return fail("a brush");
    }

    const QList<Pen *> &pens = *sheet->pens;
    {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        out << qint32(pens.size());
        if (out.status() != QDataStream::Ok)
            return fail("the pens");
    }
    if (!quiet)
        qInfo().nospace() << "[DrawingSheet] Serializing pens: " << pens.size();
    for (Pen *pen : pens) {
        if (!pen->serialize(&file))
            return fail("a pen");
    }

    const QList<QPointer<Layer>> &layers = *sheet->layers;
    {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        out << qint32(layers.size());
        if (out.status() != QDataStream::Ok)
            return fail("the layers");
    }
    if (!quiet)
        qInfo().nospace() << "[DrawingSheet] Serializing layers: " << layers.size();
    for (int i = 0; i < layers.size(); ++i) {
        // leftOut goes to every layer; only the layer holding that stroke leaves it out. Layer
        // failures are logged by the layer.
        if (!layers.at(i)->serialize(&file, quiet, leftOut)) {
            qCritical().nospace() << "[SerializationManager::serialize] Failed to serialize layer " << i;
            file.cancelWriting();
            return false;
        }
    }

    {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        // Read back in three parts: paper at the end of deserialize_v8, count and levels in
        // deserialize_v9, orientation in deserialize_v10.
        out << sheet->paper << sheet->planeCount;
        if (!quiet)
            qInfo().nospace() << "[DrawingSheet] Serializing planes: " << sheet->planeCount;
        for (qint32 i = 0; i < sheet->planeCount; ++i)
            out << sheet->planeLevels[i];
        out << sheet->orientation;
        if (out.status() != QDataStream::Ok)
            return fail("the sheet settings");
    }
    // Only a successful commit replaces the target with the temporary.
    if (!SaveFiles::commit(file)) {
        qCritical().nospace() << "[SerializationManager::serialize] Failed to write file: " << fileName << ": "
                              << file.errorString();
        return false;
    }
    if (!quiet)
        qInfo() << "[DrawingSheet] File successfully serialized";
    return true;
}

DrawingSheet *SerializationManager::deserialize(QString fileName)
{
    qInfo() << "[DrawingSheet] Starting deserialization...";
    // readError goes from FileUnreadable to NotADrawing once the file has opened, and to
    // NoReadError only on success.
    readError = FileUnreadable;
    leftOutStrokes = 0;
    DrawingSheet *sheet = new DrawingSheet();
    sheet->clear();

    if (fileName.isEmpty()) {
        qCritical().nospace() << "[SerializationManager::deserialize] Filename is empty: " << fileName;
        delete sheet;
        return nullptr;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().nospace() << "[SerializationManager::deserialize] Failed to open file: " << fileName;
        delete sheet;
        return nullptr;
    }

    // Watches the whole read so that a picture refused for its size is told apart from damage.
    PictureBudget pictures;
    // A file shorter than two bytes gives version 0. That falls to the default case as unknown and
    // is not taken for a newer drawing.
    const DrawingLibVersion version = getFileDrawingLibVersion(&file);
    qInfo().nospace() << "[DrawingSheet] Drawing version: " << qint16(version);
    readError = NotADrawing;
    bool ok = false;
    // Versions 8 to 10 share the common reader. Each later stage reads what that version appends
    // after the paper.
    switch (qint16(version)) {
    case 8:
    case 9:
    case 10:
        ok = deserialize_v8(&file, sheet, version);
        if (!ok) {
            qCritical() << "[SerializationManager::deserialize] Failed to deserialize (v8)!";
            break;
        }
        if (version >= DrawingLibVersion9) {
            ok = deserialize_v9(&file, sheet, version);
            if (!ok) {
                qCritical() << "[SerializationManager::deserialize] Failed to deserialize (v9)!";
                break;
            }
        }
        if (version >= DrawingLibVersion10) {
            ok = deserialize_v10(&file, sheet, version);
            if (!ok)
                qCritical() << "[SerializationManager::deserialize] Failed to deserialize (v10)!";
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // These early drawings carried nothing this program can read; an empty document would be
        // taken for the drawing and overwrite it at the next save.
        qCritical().nospace() << "[SerializationManager::deserialize] Drawing lib version " << qint16(version)
                              << " is no longer supported: " << fileName;
        break;
    // Example: a first word just above CurrentDrawingLibVersion gives NewerVersion, while 300,
    // above 255, stays NotADrawing.
    default:
        qCritical().nospace() << "[SerializationManager::deserialize] Unknown drawing lib version: " << qint16(version);
        // Versions grow one by one; a first word far above the current one is another kind of
        // file (a picture renamed, a text) rather than a drawing of a later version.
        if (qint16(version) > CurrentDrawingLibVersion && qint16(version) <= MaxLaterDrawingLibVersion)
            readError = NewerVersion;
        break;
    }
    file.close();
    if (!ok) {
        // A picture refused for its size turns the failure into TooLarge.
        if (pictures.refusedAPicture())
            readError = TooLarge;
        // Reset so that a failed read reports no left-out strokes.
        leftOutStrokes = 0;
        delete sheet;
        return nullptr;
    }
    readError = NoReadError;
    if (leftOutStrokes > 0)
        qWarning().nospace() << "[SerializationManager::deserialize] " << leftOutStrokes
                             << " damaged stroke(s) left out of " << fileName;
    qInfo() << "[DrawingSheet] File successfully deserialized";
    return sheet;
}

DrawingLibVersion SerializationManager::getFileDrawingLibVersion(QIODevice *file)
{
    qint16 version = 0;
    if (!readValue(file, &version)) {
        qCritical() << "[SerializationManager::getFileDrawingLibVersion] File is too short to hold a version";
        return DrawingLibVersion(0);
    }
    // Still returned, so deserialize's switch reports it as unknown.
    if (version == 1)
        qCritical("[SerializationManager::getFileDrawingLibVersion] Unknown drawing lib version: %d", 1);
    return DrawingLibVersion(version);
}

bool SerializationManager::deserialize_v8(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion version)
{
    if (!sheet) {
        qCritical() << "[SerializationManager::deserialize_v8] Initialized DrawingSheet required!";
        return false;
    }

    qint32 brushCount = 0;
    // A negative count is refused too. Example: 270 bytes left allow at most 270 / 27 = 10
    // brushes.
    if (!readValue(file, &brushCount) || brushCount < 0 || brushCount > bytesLeft(file) / MinBrushEntrySize) {
        qWarning().nospace() << "[SerializationManager::deserialize_v8] Brush count " << brushCount
                             << " does not fit in the file (file may be corrupted)";
        return false;
    }
    qInfo().nospace() << "[DrawingSheet] Loading brushes: " << brushCount;
    // The pictures of all image brushes of this file share one pixel budget.
    PictureBudget pictures;
    LoadingProgress::setProgress(tr_(LoadingBrushes), 0, brushCount);
    for (qint32 i = 0; i < brushCount; ++i) {
        // Lets the splash screen repaint between brushes while a load is marked in progress.
        LoadingProgress::pumpEvents();
        qint16 kindValue = -1;
        if (!readValue(file, &kindValue)) {
            qWarning() << "[SerializationManager::deserialize_v8] Brush entry is truncated (file may be corrupted)";
            return false;
        }
        Brush *brush = nullptr;
        // Any kind value not listed gives no brush and fails the whole file.
        switch (kindValue) {
        case 0: brush = deserializeEraser(file); break;
        case 1: brush = deserializeFelt(file); break;
        case 2: brush = deserializeMarker(file); break;
        case 3: brush = deserializeBallpointPen(file); break;
        case 4: brush = deserializePencil(file); break;
        case 5: brush = deserializeChalk(file); break;
        case 6: brush = deserializeAirbrush(file); break;
        case 8: brush = deserializeImageBrush(file); break;
        default:
            qWarning().nospace() << "[SerializationManager::deserialize_v8] Unknown brush ID (file may be corrupted): "
                                 << kindValue;
            break;
        }
        if (!brush) {
            qWarning() << "[SerializationManager::deserialize_v8] Brush was not instantiated!";
            return false;
        }
        QString error;
        // Worked out from the position after the class version. getVersion returns the version the
        // factory chose from it.
        const qint64 end = brushRecordEnd(file, BrushID(kindValue), brush->getVersion(), &error);
        // The brush must stop exactly at the computed end. Reading fewer or more bytes means the
        // record does not match its kind, and the file is refused rather than read out of step.
        const bool read = end >= 0 && brush->deserialize(file) && file->pos() == end;
        if (!read) {
            if (error.isEmpty())
                error = QStringLiteral("record does not match its kind");
            qWarning().noquote().nospace() << "[SerializationManager::deserialize_v8] Brush " << i << " is damaged: "
                                           << error << " (file may be corrupted)";
            delete brush;
            return false;
        }
        // Strokes and pens name brushes by their position, whatever index the record carried.
        brush->listIndex = i;
        sheet->brushes->append(brush);
        LoadingProgress::increment();
    }
    qInfo() << "[DrawingSheet] Brushes loaded";

    qint32 penCount = 0;
    // Example: at 40 bytes per pen, 400 bytes left allow at most 10 pens.
    if (!readValue(file, &penCount) || penCount < 0 || penCount > bytesLeft(file) / Pen::RecordSize) {
        qWarning().nospace() << "[SerializationManager::deserialize_v8] Pen count " << penCount
                             << " does not fit in the file (file may be corrupted)";
        return false;
    }
    if (penCount == 0) {
        // Every drawing has pens; without one there would be no brush to draw with.
        qWarning() << "[SerializationManager::deserialize_v8] Drawing has no pen (file may be corrupted)";
        return false;
    }
    qInfo().nospace() << "[DrawingSheet] Loading pens: " << penCount;
    LoadingProgress::setProgress(tr_(LoadingPens), 0, penCount);
    for (qint32 i = 0; i < penCount; ++i) {
        Pen *pen = new Pen();
        LoadingProgress::pumpEvents();
        // Pens resolve their indices against the brushes loaded above, so brushes must come first.
        if (!pen->deserialize(file, sheet->brushes)) {
            qWarning().nospace() << "[SerializationManager::deserialize] Failed to deserialize pen " << i;
            delete pen;
            return false;
        }
        pen->listIndex = i;
        sheet->pens->append(pen);
        LoadingProgress::increment();
    }
    // The last pen becomes current; the check above guarantees there is one.
    sheet->currentPen = sheet->pens->last();
    qInfo() << "[DrawingSheet] Pens loaded";

    // A format 8 layer ends with its strokes, while later formats add a 4-byte plane level. The
    // smallest layer is therefore 17 or 21 bytes.
    const qint64 minLayer = MinLayerRecordSize + (version == DrawingLibVersion8 ? 0 : 4);
    qint32 layerCount = 0;
    if (!readValue(file, &layerCount) || layerCount < 0 || layerCount > bytesLeft(file) / minLayer) {
        qWarning().nospace() << "[SerializationManager::deserialize_v8] Layer count " << layerCount
                             << " does not fit in the file (file may be corrupted)";
        return false;
    }
    if (layerCount == 0) {
        qWarning() << "[SerializationManager::deserialize_v8] Drawing has no layer (file may be corrupted)";
        return false;
    }
    qInfo().nospace() << "[DrawingSheet] Loading layers: " << layerCount;
    // Counts from 1 for the "k/n" splash text.
    for (qint32 k = 1; k <= layerCount; ++k) {
        // The placeholder values are replaced by the record. The layer has no parent, so it is
        // deleted here when reading fails.
        Layer *layer = new Layer(true, QStringLiteral("Unknown"));
        // No total here; Layer::deserialize_v8 sets the maximum to its stroke count.
        LoadingProgress::setProgress(tr_(LoadingLayer) + QString::number(k) + QLatin1Char('/')
                                         + QString::number(layerCount),
                                     0, 0);
        LoadingProgress::pumpEvents();
        // Strokes dropped in any layer add up in leftOutStrokes.
        if (!layer->deserialize_v8(file, sheet->brushes, &leftOutStrokes)) {
            qWarning() << "[SerializationManager::deserialize] Failed to deserialize layers (v8)";
            delete layer;
            return false;
        }
        // From format 9 on, each layer's plane level follows its strokes directly.
        if (version != DrawingLibVersion8 && !layer->deserializeTrailer(file)) {
            qWarning() << "[SerializationManager::deserialize] Failed to deserialize layers (v9)";
            delete layer;
            return false;
        }
        sheet->layers->append(QPointer<Layer>(layer));
    }
    // The last layer becomes current; layerCount > 0 guarantees one.
    sheet->currentLayer = sheet->layers->last().data();
    qInfo() << "[DrawingSheet] Layers loaded";

    // The paper closes the part common to formats 8, 9 and 10.
    if (!readValue(file, &sheet->paper)) {
        qWarning() << "[SerializationManager::deserialize_v8] Paper is missing (file may be corrupted)";
        return false;
    }
    return true;
}

bool SerializationManager::deserialize_v9(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion)
{
    if (!sheet) {
        qCritical() << "[SerializationManager::deserialize_v9] Initialized DrawingSheet required!";
        return false;
    }
    qint32 count = 0;
    if (!readValue(file, &count)) {
        qWarning() << "[SerializationManager::deserialize_v9] Plane count is missing (file may be corrupted)";
        return false;
    }
    qInfo().nospace() << "[DrawingSheet] Loading plane levels: " << count;
    // The renderer and the 3D tool bar index exactly three planes.
    if (count != PlaneCount) {
        qWarning().nospace() << "[SerializationManager::deserialize_v9] Unsupported plane count " << count
                             << " (file may be corrupted)";
        return false;
    }
    // Read into a local array first, so a truncated file leaves the sheet's table as it was.
    qint32 levels[PlaneCount];
    {
        QDataStream in(file);
        in.setVersion(QDataStream::Qt_5_9);
        for (qint32 &level : levels)
            in >> level;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "[SerializationManager::deserialize_v9] Plane levels are truncated (file may be corrupted)";
            return false;
        }
    }
    // The new table replaces the old one only after every level has been read; the old one is
    // freed.
    qint32 *table = new qint32[PlaneCount];
    std::copy(levels, levels + PlaneCount, table);
    delete[] sheet->planeLevels;
    sheet->planeLevels = table;
    sheet->planeCount = count;
    qInfo() << "[DrawingSheet] Plane levels loaded";
    return true;
}

bool SerializationManager::deserialize_v10(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion)
{
    if (!sheet) {
        qWarning() << "[SerializationManager::deserialize_v10] Initialized DrawingSheet required!";
        return false;
    }
    // The last value of a format 10 file.
    if (!readValue(file, &sheet->orientation)) {
        qWarning() << "[SerializationManager::deserialize_v10] Orientation is missing (file may be corrupted)";
        return false;
    }
    return true;
}

Brush *SerializationManager::deserializePencil(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    // Built with null settings, so it starts from the class's current ones. The caller then reads
    // its record into it.
    if (version == 1)
        return new Pencil_v1(nullptr, nullptr, nullptr, nullptr);
    qCritical("[SerializationManager::deserializePencil] Unknown pencil version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeBallpointPen(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr);
    qCritical("[SerializationManager::deserializeBallpointPen] Unknown ballpoint pen version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeMarker(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new Marker_v1(nullptr, nullptr);
    qCritical("[SerializationManager::deserializeMarker] Unknown marker version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeChalk(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new Chalk_v1(nullptr, nullptr);
    qCritical("[SerializationManager::deserializeChalk] Unknown chalk version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeFelt(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new Felt_v1(nullptr, nullptr, nullptr);
    qCritical("[SerializationManager::deserializeFelt] Unknown felt version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeAirbrush(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new Airbrush_v1(nullptr, nullptr);
    if (version == 2)
        return new Airbrush_v2(nullptr, nullptr);
    qCritical("[SerializationManager::deserializeAirbrush] Unknown airbrush version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeEraser(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new Eraser_v1(nullptr, nullptr, nullptr);
    if (version == 2)
        return new Eraser_v2(nullptr, nullptr, nullptr);
    qCritical("[SerializationManager::deserializeEraser] Unknown eraser version: %d", version);
    return nullptr;
}

Brush *SerializationManager::deserializeImageBrush(QIODevice *file)
{
    bool ok = false;
    const qint16 version = readClassVersion(file, &ok);
    if (!ok)
        return nullptr;
    if (version == 1)
        return new ImageBrush_v1();
    if (version == 2)
        return new ImageBrush_v2();
    qCritical("[SerializationManager::deserializeImageBrush] Unknown image brush version: %d", version);
    return nullptr;
}

namespace {

template <typename T> Brush *copyAs(Brush *brush)
{
    // dynamic_cast gives null when the brush's real type is not T, so a kind and version that
    // disagree with the class give null.
    T *source = dynamic_cast<T *>(brush);
    // Uses the class's copy constructor, which is defaulted for Marker_v1 and Pencil_v1.
    return source ? new T(*source) : nullptr;
}

} // namespace

Brush *SerializationManager::copyBrush(Brush *brush)
{
    if (!brush) {
        qWarning() << "Null brush provided!";
        return nullptr;
    }
    const qint16 kind = qint16(brush->kind);
    // A kind outside 0 to 8 gives null without a log.
    if (kind < 0 || kind > 8)
        return nullptr;
    const qint16 version = brush->getVersion();
    switch (brush->kind) {
    case BrushID::Pencil:
        if (version == 1)
            return copyAs<Pencil_v1>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown pencil version: %d", version);
        return nullptr;
    case BrushID::Ballpoint_Pen:
        if (version == 1)
            return copyAs<BallpointPen_v1>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown ballpoint pen version: %d", version);
        return nullptr;
    case BrushID::Marker:
        if (version == 1)
            return copyAs<Marker_v1>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown marker version: %d", version);
        return nullptr;
    case BrushID::Chalk:
        if (version == 1)
            return copyAs<Chalk_v1>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown chalk version: %d", version);
        return nullptr;
    case BrushID::Felt:
        if (version == 1)
            return copyAs<Felt_v1>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown felt version: %d", version);
        return nullptr;
    case BrushID::Airbrush:
        if (version == 1)
            return copyAs<Airbrush_v1>(brush);
        if (version == 2)
            return copyAs<Airbrush_v2>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown airbrush version: %d", version);
        return nullptr;
    case BrushID::Eraser:
        if (version == 1)
            return copyAs<Eraser_v1>(brush);
        if (version == 2)
            return copyAs<Eraser_v2>(brush);
        qCritical("[SerializationManager::copyBrush] Unknown eraser version: %d", version);
        return nullptr;
    // Watercolor and Image leave the switch and reach the log below, which returns null.
    case BrushID::Watercolor:
    case BrushID::Image: break;
    }
    qCritical("[SerializationManager::copyBrush] Unknown image brush version: %d", version);
    return nullptr;
}

} // namespace DrawingLib
