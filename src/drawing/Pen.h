// One drawing tool of a document: the brush it draws with now, the brush a reset returns to, and
// the last brush chosen for each kind. Owned by the DrawingSheet; owns nothing (brushes belong to
// the document).
#pragma once

#include <QList>
#include <QtGlobal>

class QIODevice;

namespace DrawingLib {

class Brush;

class Pen
{
public:
    // Every index 0; default and current brush both the given brush.
    Pen(qint32 id, Brush *brush);
    // Every field zero or null, for the file reader to fill.
    Pen();
    ~Pen() = default;

    // Ten big-endian qint32: id, current brush, default brush, then the per-kind indices in the
    // order airbrush, ballpoint, marker, eraser, felt, chalk, pencil. 40 bytes, always written
    // whole; false only when the device refuses the bytes.
    bool serialize(QIODevice *file);
    // Reads one pen record and resolves every index against the brush list; false (with a
    // warning) when the record runs short or any index lies outside the list.
    bool deserialize(QIODevice *file, const QList<Brush *> *brushes);

    static constexpr int RecordSize = 40;

    qint32 id = 0;
    Brush *defaultBrush = nullptr; // not owned
    Brush *currentBrush = nullptr; // not owned
    int listIndex = 0;             // position in the document's pen list; not saved
    // Brush-list indices of the last brush of each kind chosen with this pen.
    int pencilIndex = 0;
    int ballpointIndex = 0;
    int markerIndex = 0;
    int chalkIndex = 0;
    int feltIndex = 0;
    int airbrushIndex = 0;
    int eraserIndex = 0;
    int imageIndex = 0; // not saved
};

} // namespace DrawingLib
