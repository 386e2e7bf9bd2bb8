// The drawing document: one sheet of paper with its layers of strokes, every brush created while
// drawing on it, its pens, the layer and pen in use, and the sheet's paper, 3D plane levels and
// orientation. Owned by the render manager (or by whoever loads or converts a drawing); it owns its
// layers, brushes, pens, background colour and plane-level array.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "drawing/BrushTypes.h"

class QColor;

namespace DrawingLib {

class Brush;
class Layer;
class Pen;

class DrawingSheet
{
public:
    // Default content (nine brushes, four pens, one layer); resets the stroke id counter to 0.
    DrawingSheet();
    ~DrawingSheet();
    DrawingSheet(const DrawingSheet &) = delete;
    DrawingSheet &operator=(const DrawingSheet &) = delete;

    void init();

    int getAccess() const;
    void setAccess(const int &value);

    // Each brush operation appends a new brush (the list only grows), makes it the current pen's
    // brush and records it as that pen's brush of its kind. Null arguments take the class's
    // current settings.
    void newBrush(BrushID kind, QColor *color, qreal *width);
    void resetBrush(BrushID kind);
    void newPencilHardness(PencilHardness grade);
    void newEraserHardness(qint16 hardness);
    void newBrushRateSensitivity(BrushID kind, RateSensitivity sensitivity);

    bool selectPen(qint32 id);
    bool resetPen(qint32 id);
    void resetAllPens();

    void newLayer(bool visible, QString name);
    void deleteLayer(qint32 index);
    // True when no visible layer holds a single dot.
    bool isEmpty() const;
    // Deletes every layer, brush and pen. Paper, plane levels, orientation and access stay.
    void clear();

    qint32 paper = 0;            // LumetraTexture of the paper
    QColor *backgroundColor;     // owned; not saved
    QList<QPointer<Layer>> *layers; // owned, as are the layers; bottom first
    QList<Brush *> *brushes;     // owned; entry i has listIndex i
    QList<Pen *> *pens;          // owned
    Layer *currentLayer = nullptr; // not owned
    Pen *currentPen = nullptr;     // not owned; null only after clear until pens are added
    qint32 planeCount = 3;         // the renderer indexes exactly three planes
    qint32 *planeLevels;           // owned, planeCount entries, each 0 (farthest) to 7
    qint8 orientation = 3;         // 1 landscape, 2 portrait, 3 not set

private:
    // Appends the brush, makes it the current pen's brush and that pen's brush of the kind.
    void adoptBrush(Brush *brush);
    // Points the pen's per-kind index for the brush's kind at index; false for a kind without one.
    static bool setKindIndex(Pen *pen, BrushID kind, int index);

    int access = 1; // 1 read-write, 0 read-only
};

} // namespace DrawingLib
