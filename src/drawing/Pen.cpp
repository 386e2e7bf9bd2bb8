#include "drawing/Pen.h"

#include "drawing/Brush.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>

namespace DrawingLib {

Pen::Pen(qint32 id_, Brush *brush) : id(id_), defaultBrush(brush), currentBrush(brush) {}

Pen::Pen() = default;

bool Pen::serialize(QIODevice *file)
{
    QDataStream out(file);
    out.setVersion(QDataStream::Qt_5_9);
    const qint32 current = currentBrush ? currentBrush->listIndex : -1;
    const qint32 deflt = defaultBrush ? defaultBrush->listIndex : -1;
    out << id << current << deflt << qint32(airbrushIndex) << qint32(ballpointIndex) << qint32(markerIndex)
        << qint32(eraserIndex) << qint32(feltIndex) << qint32(chalkIndex) << qint32(pencilIndex);
    return out.status() == QDataStream::Ok;
}

bool Pen::deserialize(QIODevice *file, const QList<Brush *> *brushes)
{
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 values[10];
    for (qint32 &v : values)
        in >> v;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "[Pen::deserialize] Pen record is truncated (file may be corrupted)";
        return false;
    }
    const int n = brushes ? brushes->size() : 0;
    id = values[0];

    // The record holds the current brush before the default one; both are read back in that
    // order so that a saved pen comes back exactly as it was.
    const qint32 current = values[1];
    if (current < 0 || current >= n) {
        qWarning().nospace() << "[Pen::deserialize] Brush index is out of range " << current << "/" << n
                             << " (file may be corrupted)";
        return false;
    }
    const qint32 deflt = values[2];
    if (deflt < 0 || deflt >= n) {
        qWarning().nospace() << "[Pen::deserialize] Default brush index is out of range " << deflt << "/" << n
                             << " (file may be corrupted)";
        return false;
    }
    // The per-kind indices later pick the brush a kind choice returns to; one outside the list
    // would be dereferenced then, so the file is refused now.
    for (int i = 3; i < 10; ++i) {
        if (values[i] < 0 || values[i] >= n) {
            qWarning().nospace() << "[Pen::deserialize] Brush kind index is out of range " << values[i] << "/" << n
                                 << " (file may be corrupted)";
            return false;
        }
    }
    currentBrush = brushes->at(current);
    defaultBrush = brushes->at(deflt);
    airbrushIndex = values[3];
    ballpointIndex = values[4];
    markerIndex = values[5];
    eraserIndex = values[6];
    feltIndex = values[7];
    chalkIndex = values[8];
    pencilIndex = values[9];
    return true;
}

} // namespace DrawingLib
