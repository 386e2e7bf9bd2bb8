/*
 * Keeps a layer's strokes, gives each new stroke an id, and writes or reads the layer's record in
 * a drawing file. serialize writes the header (visible, name, opacity, stroke count), every stroke
 * except an optional left-out one, then the plane level. Reading is split to match the file
 * formats: the file reader calls deserialize_v8 for the header and strokes, then, for format 9 and
 * later, deserializeTrailer for the plane level.
 */
#include "drawing/Layer.h"

#include "drawing/LoadingProgress.h"
#include "drawing/Stroke.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QtEndian>

namespace DrawingLib {

Layer::Layer(bool visible_, const QString &name_, QObject *parent) : QObject(parent), visible(visible_), name(name_)
{
}

Layer::~Layer()
{
    // The layer owns every stroke in the list. currentStroke is not deleted on its own.
    qDeleteAll(strokes);
}

void Layer::addStroke(Stroke *stroke)
{
    // Pre-increment, so the stroke gets the counter's value after the bump.
    stroke->id = ++strokeIdCounter;
    strokes.append(stroke);
    currentStroke = stroke;
}

Stroke *Layer::getCurrentStroke()
{
    // Made on first use, so callers always get a stroke. addStroke also makes it current.
    if (!currentStroke)
        addStroke(new Stroke(QPointer<Layer>(this), nullptr, false));
    return currentStroke;
}

void Layer::setCurrentStroke(Stroke *stroke)
{
    currentStroke = stroke;
}

bool Layer::serialize(QIODevice *file, bool quiet, const Stroke *leftOut)
{
    // The count excludes leftOut only when this layer holds it, so it agrees with the skip in the
    // loop below. Example: with 5 strokes and leftOut among them the count is 4; if leftOut
    // belongs to another layer the count stays 5.
    const int count = strokes.size() - int(leftOut && strokes.contains(const_cast<Stroke *>(leftOut)));
    {
        // Scoped so this stream is gone before each stroke writes through the device itself. A
        // fresh stream writes the trailer afterwards.
        QDataStream out(file);
        out.setVersion(QDataStream::Qt_5_9);
        out << visible << name << opacity << qint32(count);
        if (out.status() != QDataStream::Ok)
            return false;
    }
    if (!quiet)
        qInfo().nospace() << "[DrawingSheet] Serializing strokes: " << count;
    for (int i = 0; i < strokes.size(); ++i) {
        if (strokes.at(i) == leftOut)
            continue;
        if (!strokes.at(i)->serialize(file)) {
            qWarning() << "[Layer::serialize] Failed to serialize stroke " << i;
            return false;
        }
    }
    QDataStream out(file);
    out.setVersion(QDataStream::Qt_5_9);
    // The trailer that deserializeTrailer reads back.
    out << planeLevel;
    return out.status() == QDataStream::Ok;
}

bool Layer::deserialize_v8(QIODevice *file, const QList<Brush *> *brushes, int *leftOut)
{
    qint32 strokeCount = 0;
    {
        QDataStream in(file);
        in.setVersion(QDataStream::Qt_5_9);
        bool readVisible = false;
        in >> readVisible;
        // A name is a byte length then UTF-16; a length beyond the file's end means damage, and
        // is refused before the string is grown.
        const QByteArray lengthBytes = file->peek(4);
        // peek does not move the position. If fewer than 4 bytes remain, the stream read below
        // fails and reports the truncation.
        if (lengthBytes.size() == 4) {
            const quint32 length = qFromBigEndian<quint32>(lengthBytes.constData());
            // QDataStream uses 0xFFFFFFFF for a null string, so it passes. Example: with 100 bytes
            // after the length word, a length of 200 is refused before any allocation.
            if (length != 0xFFFFFFFFu && qint64(length) > file->size() - file->pos() - 4) {
                qWarning() << "[Layer::deserialize_v8] Layer name longer than the file (file may be corrupted)";
                return false;
            }
        }
        QString readName;
        double readOpacity = 0.0;
        in >> readName >> readOpacity >> strokeCount;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "[Layer::deserialize_v8] Layer record is truncated (file may be corrupted)";
            return false;
        }
        // Fields are set only after the whole header has read cleanly.
        visible = readVisible;
        name = readName;
        opacity = readOpacity;
    }
    const qint64 left = file->size() - file->pos();
    // The product is taken in qint64 so a huge count cannot wrap. Example: 1000 strokes against
    // fewer than 1000 × HeaderSize bytes left is refused.
    if (strokeCount < 0 || qint64(strokeCount) * Stroke::HeaderSize > left) {
        qWarning() << "[Layer::deserialize_v8] Stroke count" << strokeCount << "does not fit in the" << left
                   << "bytes left (file may be corrupted)";
        return false;
    }
    qInfo().nospace() << "[DrawingSheet] Loading strokes: " << strokeCount;
    // Sets the splash maximum to this layer's stroke count; each stroke read adds one.
    LoadingProgress::setMaximum(strokeCount);

    for (qint32 i = 0; i < strokeCount; ++i) {
        Stroke *stroke = new Stroke(QPointer<Layer>(this), nullptr, true);
        switch (stroke->deserialize(file, brushes)) {
        case Stroke::ReadResult::Ok:
            // Appended directly: the stroke keeps the id it was saved with.
            strokes.append(stroke);
            LoadingProgress::increment();
            break;
        // A skipped stroke is dropped and counted, and reading goes on with the next one.
        case Stroke::ReadResult::Skipped:
            qWarning() << "[Layer::deserialize_v8] Error occurs during stokes deserialization";
            delete stroke;
            if (leftOut)
                ++*leftOut;
            break;
        // Strokes already appended stay owned by the layer, so the caller's delete frees them.
        case Stroke::ReadResult::Failed:
            qWarning() << "[Layer::deserialize_v8] Error occurs during stokes deserialization";
            delete stroke;
            return false;
        }
    }
    qInfo() << "[DrawingSheet] Strokes loaded";
    return true;
}

bool Layer::deserializeTrailer(QIODevice *file)
{
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 level = 0;
    in >> level;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "[Layer::deserializeTrailer] Plane level is missing (file may be corrupted)";
        return false;
    }
    // Set only when the read succeeded.
    planeLevel = level;
    return true;
}

} // namespace DrawingLib
