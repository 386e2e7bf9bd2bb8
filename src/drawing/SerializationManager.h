// Writer and reader of the drawing file (.lmtr): the whole document in one big-endian stream at
// data-stream version 17, brushes first, then pens, layers with their strokes and dots, paper,
// plane levels and orientation. Callers make one for a single save or load and drop it after.
#pragma once

#include <QObject>
#include <QString>

class QIODevice;

namespace DrawingLib {

class Brush;
class DrawingSheet;
class Stroke;

// The qint16 at the start of every drawing file. Files are written as version 10; 8 and 9 are
// still read.
enum DrawingLibVersion : qint16 {
    DrawingLibVersion8 = 8,
    DrawingLibVersion9 = 9,
    DrawingLibVersion10 = 10,
    CurrentDrawingLibVersion = DrawingLibVersion10,
};

class SerializationManager : public QObject
{
    Q_OBJECT
public:
    SerializationManager();

    // Writes the sheet as format 10. The file is replaced only once the whole drawing has been
    // written: on any failure the previous file stays as it was and the result is false. quiet
    // leaves out the progress lines (the autosave).
    bool serialize(DrawingSheet *sheet, QString fileName, bool quiet);
    // A stroke the next serialize leaves out, as if its layer did not hold it: the autosave's
    // stroke still being drawn, which a copy must never hold cut short.
    void setLeftOut(const Stroke *stroke) { leftOut = stroke; }

    // A new document read from the file (owned by the caller), or null with a log line when the
    // file is missing, of an unsupported version, damaged or short; lastReadError says which.
    DrawingSheet *deserialize(QString fileName);

    // Why the last deserialize gave no document.
    enum ReadError {
        NoReadError,
        FileUnreadable, // missing, or the file or its folder may not be opened
        NotADrawing,    // damaged, cut short, empty, another kind of file, or a retired version
        NewerVersion,   // a drawing file version above the one this program writes
        TooLarge,       // its pictures exceed what one drawing may decode
    };
    ReadError lastReadError() const { return readError; }
    // How many damaged strokes the last deserialize left out of the document it gave: the rest
    // of the drawing was read, but it is not the whole file.
    int leftOutStrokeCount() const { return leftOutStrokes; }

    // The leading qint16; 0 when the file is shorter than that.
    static DrawingLibVersion getFileDrawingLibVersion(QIODevice *file);
    // Brushes, pens, layers (with their plane level from format 9 on) and paper.
    bool deserialize_v8(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion version);
    // Plane count and plane levels.
    bool deserialize_v9(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion version);
    // Orientation.
    bool deserialize_v10(QIODevice *file, DrawingSheet *sheet, DrawingLibVersion version);

    // Each reads a brush record's class version and makes a default brush of that class, ready
    // to read the rest of its record; null (with a log line) for a version the kind does not have.
    static Brush *deserializePencil(QIODevice *file);
    static Brush *deserializeBallpointPen(QIODevice *file);
    static Brush *deserializeMarker(QIODevice *file);
    static Brush *deserializeChalk(QIODevice *file);
    static Brush *deserializeFelt(QIODevice *file);
    static Brush *deserializeAirbrush(QIODevice *file);
    static Brush *deserializeEraser(QIODevice *file);
    static Brush *deserializeImageBrush(QIODevice *file);

    // A new brush of the same class with equal fields, or null (image brushes are not copied).
    static Brush *copyBrush(Brush *brush);

    // The renderer keeps exactly this many 3D planes.
    static constexpr qint32 PlaneCount = 3;

private:
    ReadError readError = NoReadError;
    int leftOutStrokes = 0;
    const Stroke *leftOut = nullptr; // not owned
};

} // namespace DrawingLib
