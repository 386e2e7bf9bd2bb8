// One layer of a drawing: its strokes in drawing order and how it is shown. Owned by the
// DrawingSheet; held elsewhere through QPointer so that holders see it go.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QIODevice;

namespace DrawingLib {

class Brush;
class Stroke;

class Layer : public QObject
{
    Q_OBJECT
public:
    Layer(bool visible, const QString &name, QObject *parent = nullptr);
    ~Layer() override;

    // Gives the stroke the next process-wide id, appends it and makes it the current stroke.
    void addStroke(Stroke *stroke);
    // The current stroke; when there is none a stroke without a brush is made (it logs and draws
    // with a default ballpoint pen) and added.
    Stroke *getCurrentStroke();
    void setCurrentStroke(Stroke *stroke);

    // The layer record: visible, name, opacity, stroke count, the strokes, plane level. leftOut,
    // when the layer holds it, is written as if it did not.
    bool serialize(QIODevice *file, bool quiet, const Stroke *leftOut = nullptr);
    // The layer record up to and including its strokes (format 8 has no plane level). A stroke
    // naming no brush of the file is dropped and counted in leftOut (when given); a record that
    // runs short fails the whole layer.
    bool deserialize_v8(QIODevice *file, const QList<Brush *> *brushes, int *leftOut = nullptr);
    // The plane level that format 9 and later append to each layer record.
    bool deserializeTrailer(QIODevice *file);

    bool visible;
    bool selected = false; // not saved
    QString name;
    double opacity = 100.0; // percent
    QList<Stroke *> strokes; // owned
    qint32 planeLevel = 0;
    Stroke *currentStroke = nullptr; // not owned
};

} // namespace DrawingLib
