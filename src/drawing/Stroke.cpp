/*
 * Holds one drawn line as owned Dot3D pointers plus the brush it is drawn with, and reads and
 * writes it as one record of a drawing file. A record is a QDataStream header (brush list index,
 * airbrush flag, penIn, reserved, smoothing window, id, dot count) followed by the dots in a fixed
 * big-endian layout of six doubles and a qint16, moved a chunk at a time. deserialize borrows its
 * brush from the list already read and raises the shared id counter.
 */
#include "drawing/Stroke.h"

#include "drawing/BallpointPen.h"
#include "drawing/Brush.h"
#include "drawing/Dot3D.h"
#include "drawing/Layer.h"
#include "drawing/LoadingProgress.h"

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace DrawingLib {

// Highest stroke id seen so far; deserialize raises it to each id it reads and never lowers it.
qint64 strokeIdCounter = 0;

namespace {

// Dots move through a buffer of this many at a time, so that neither direction holds a second
// copy of a long stroke in memory.
constexpr int DotsPerChunk = 16384;

inline void putDouble(uchar *p, double v)
{
    // memcpy moves the double's bit pattern into an integer so it can be byte-swapped without type
    // punning; getDouble reverses the same steps.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToBigEndian(bits, p);
}

inline double getDouble(const uchar *p)
{
    const quint64 bits = qFromBigEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

Stroke::Stroke(QPointer<Layer> layer_, Brush *brush_, bool ownDefaultBrush) : layer(layer_)
{
    // ownDefaultBrush ignores brush_ and gives the stroke its own ballpoint pen, deleted with the
    // stroke; a brush passed in is only borrowed.
    if (ownDefaultBrush) {
        m_ownedBrush = new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr);
        brush = m_ownedBrush;
    } else if (!brush_) {
        qCritical() << "[Stroke::Stroke] New stroke created without brush! Loading BallpointPen_v1 by default...";
        m_ownedBrush = new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr);
        brush = m_ownedBrush;
        isAirbrush = false;
        return;
    } else {
        brush = brush_;
    }
    isAirbrush = brush->kind == BrushID::Airbrush;
}

Stroke::~Stroke()
{
    qDeleteAll(dots);
    delete m_ownedBrush;
}

void Stroke::addDot(double x, double y, double z, double phi, double theta, double timestamp, qint16 texture)
{
    dots.append(new Dot3D(x, y, z, phi, theta, timestamp, texture));
}

QPointer<Layer> Stroke::getLayer() const
{
    return layer;
}

void Stroke::setBrush(Brush *newBrush)
{
    brush = newBrush;
    // Only an owned brush is freed, and not when that same brush is passed in again.
    if (m_ownedBrush && m_ownedBrush != newBrush) {
        delete m_ownedBrush;
        m_ownedBrush = nullptr;
    }
}

bool Stroke::serialize(QIODevice *file)
{
    if (!brush) {
        qWarning() << "[Stroke::serialize] Null brush detected";
        return false;
    }
    {
        // The header stream is confined to this block; the dots after it bypass QDataStream and
        // are written straight to the device.
        QDataStream out(file);
        out.setVersion(QDataStream::Qt_5_9);
        out << qint32(brush->listIndex) << isAirbrush << penIn << reserved << smoothingWindow << id
            << qint32(dots.size());
        if (out.status() != QDataStream::Ok)
            return false;
    }

    // The dots are the bulk of every drawing: they are laid out here exactly as the data stream
    // would write them (six big-endian doubles, a big-endian qint16) but a chunk at a time.
    QByteArray buffer;
    const int total = dots.size();
    // An empty stroke writes only its header; 40000 dots go out as chunks of 16384, 16384 and
    // 7232.
    for (int first = 0; first < total; first += DotsPerChunk) {
        const int count = qMin(DotsPerChunk, total - first);
        buffer.resize(int(count * DotSize));
        uchar *p = reinterpret_cast<uchar *>(buffer.data());
        for (int i = 0; i < count; ++i, p += DotSize) {
            const Dot3D *dot = dots.at(first + i);
            putDouble(p, dot->x);
            putDouble(p + 8, dot->y);
            putDouble(p + 16, dot->z);
            putDouble(p + 24, dot->phi);
            putDouble(p + 32, dot->theta);
            putDouble(p + 40, dot->timestamp);
            qToBigEndian(dot->texture, p + 48);
        }
        // A short write fails the whole stroke; bytes already written stay in the device.
        if (file->write(buffer) != buffer.size())
            return false;
    }
    return true;
}

Stroke::ReadResult Stroke::deserialize(QIODevice *file, const QList<Brush *> *brushes)
{
    LoadingProgress::pumpEvents();

    qint32 brushIndex = 0;
    qint32 dotCount = 0;
    qint64 readId = 0;
    {
        QDataStream in(file);
        in.setVersion(QDataStream::Qt_5_9);
        in >> brushIndex >> isAirbrush >> penIn >> reserved >> smoothingWindow >> readId >> dotCount;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "[Stroke::deserialize] Stroke record is truncated (file may be corrupted)";
            return ReadResult::Failed;
        }
    }
    // Checking the count against the bytes left, in 64-bit arithmetic, keeps a damaged count from
    // reserving or reading far past the file: a count of 1000 needs 1000 * DotSize bytes still
    // unread.
    const qint64 left = file->size() - file->pos();
    if (dotCount < 0 || qint64(dotCount) * DotSize > left) {
        qWarning() << "[Stroke::deserialize] Dot count" << dotCount << "does not fit in the" << left
                   << "bytes left (file may be corrupted)";
        return ReadResult::Failed;
    }
    const qint64 dotBytes = qint64(dotCount) * DotSize;

    // A null brush list counts as empty, so every record is then skipped.
    const int n = brushes ? brushes->size() : 0;
    if (brushIndex < 0 || brushIndex >= n) {
        qCritical() << "[Stroke::deserialize] Brush index is out of range (file may be corrupted)!";
        // The record's size is known, so the next record still starts where it should.
        if (!file->seek(file->pos() + dotBytes))
            return ReadResult::Failed;
        return ReadResult::Skipped;
    }
    setBrush(brushes->at(brushIndex));

    // Dots are appended after any the stroke already holds.
    dots.reserve(dots.size() + dotCount);
    QByteArray buffer;
    for (qint32 first = 0; first < dotCount; first += DotsPerChunk) {
        const int count = qMin<qint32>(DotsPerChunk, dotCount - first);
        buffer.resize(int(count * DotSize));
        // A failed read leaves the dots of earlier chunks in the stroke and the id unchanged.
        if (file->read(buffer.data(), buffer.size()) != buffer.size()) {
            qWarning() << "[Stroke::deserialize] Dots are truncated (file may be corrupted)";
            return ReadResult::Failed;
        }
        const uchar *p = reinterpret_cast<const uchar *>(buffer.constData());
        for (int i = 0; i < count; ++i, p += DotSize) {
            dots.append(new Dot3D(getDouble(p), getDouble(p + 8), getDouble(p + 16), getDouble(p + 24),
                                  getDouble(p + 32), getDouble(p + 40), qFromBigEndian<qint16>(p + 48)));
        }
    }

    // The id is set only after every dot was read.
    id = readId;
    if (id > strokeIdCounter)
        strokeIdCounter = id;
    return ReadResult::Ok;
}

// Orders strokes by ascending id, for use as a sort comparator.
bool strokeIdLessThan(const Stroke *a, const Stroke *b)
{
    return a->id < b->id;
}

} // namespace DrawingLib
