// One pen-down-to-pen-up movement: its dots, in drawing order, and the brush that draws them.
// Owned by its Layer; the dots belong to the stroke, the brush to the document.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QIODevice;

namespace DrawingLib {

class Brush;
class Dot3D;
class Layer;

// The last stroke id handed out, process-wide. Every new DrawingSheet sets it to 0, every stroke
// added to a layer takes the next value, every stroke read from a file raises it to its own id.
extern qint64 strokeIdCounter;

class Stroke : public QObject
{
    Q_OBJECT
public:
    // With ownDefaultBrush the stroke draws with a default ballpoint pen of its own (the file
    // reader then hands it the file's brush through setBrush). Without it the given brush is used;
    // a null brush is logged and replaced by a default ballpoint pen that the stroke owns.
    Stroke(QPointer<Layer> layer, Brush *brush, bool ownDefaultBrush);
    ~Stroke() override;

    void addDot(double x, double y, double z, double phi, double theta, double timestamp, qint16 texture);
    QPointer<Layer> getLayer() const;

    // Draws with a brush of the document from now on; a default brush the stroke made for itself
    // is released.
    void setBrush(Brush *newBrush);

    // Header (brush index, flags, reserved, smoothing window, id, dot count) then 50 bytes a dot.
    // False, with nothing written, when the stroke has no brush; false when the device fails.
    bool serialize(QIODevice *file);

    enum class ReadResult {
        Ok,      // the stroke and its dots were read
        Skipped, // the record was whole but names no brush of the file; its dots were stepped over
        Failed,  // the file is short or unreadable here; nothing after this point can be trusted
    };
    // Reads one stroke record from the current position. Every count is checked against the bytes
    // left in the file before anything is allocated.
    ReadResult deserialize(QIODevice *file, const QList<Brush *> *brushes);

    // Fixed part of a stroke record and of one dot, in bytes.
    static constexpr qint64 HeaderSize = 4 + 1 + 1 + 2 + 4 + 8 + 4;
    static constexpr qint64 DotSize = 50;

    QPointer<Layer> layer;
    qint64 id = 0;
    bool isAirbrush = false;
    bool penIn = false;      // the pen was in the sheet's zone when the stroke began
    Brush *brush = nullptr;  // not owned (see setBrush)
    qint16 reserved = 0;     // carried unchanged through files
    qint32 smoothingWindow = 0;
    QVector<Dot3D *> dots;   // owned

private:
    Brush *m_ownedBrush = nullptr; // the default brush made by the constructor, until replaced
};

// Replay order: by id, signed comparison.
bool strokeIdLessThan(const Stroke *a, const Stroke *b);

} // namespace DrawingLib
