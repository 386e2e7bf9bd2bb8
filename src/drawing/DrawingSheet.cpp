/*
 * Builds and edits a drawing sheet's contents. The constructor allocates the owned lists and plane
 * levels, then init fills them with nine default brushes, four pens that point into that brush
 * list, and one visible layer. Every brush operation goes through adoptBrush, which appends the
 * brush, stamps its list position into listIndex and records that position in the current pen's
 * index for the brush's kind, so brushes only accumulate. Pens are found by id and layers by
 * position. clear deletes the contents of all three lists and is also the first step of the
 * destructor.
 */
#include "drawing/DrawingSheet.h"

#include "core/InterfaceTexts.h"

#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Layer.h"
#include "drawing/Marker.h"
#include "drawing/Pen.h"
#include "drawing/Pencil.h"
#include "drawing/Stroke.h"

#include <QColor>
#include <QDebug>

namespace DrawingLib {

namespace {

// Numbered interface text 56, "Layer %1": the default name of a layer.
QString defaultLayerName(int number)
{
    return tr_(56).arg(number);
}

// Builds a ballpoint from the class's default colour, width and rate sensitivity rather than its
// current ones. Locals are needed because the constructor takes pointers, and the third argument
// stays null, so that setting takes the class's current value.
Brush *ballpointFromStoredDefaults()
{
    QColor color = BallpointPen_v1::defaultColor;
    qreal width = BallpointPen_v1::defaultWidth;
    RateSensitivity sensitivity = BallpointPen_v1::defaultRateSensitivity;
    return new BallpointPen_v1(&color, &width, nullptr, &sensitivity);
}

} // namespace

// Every owned container is allocated before init runs, because init appends to brushes, pens and
// layers. The three plane levels 2, 1, 0 match planeCount 3.
DrawingSheet::DrawingSheet()
    : backgroundColor(new QColor(255, 255, 255, 255)),
      layers(new QList<QPointer<Layer>>()),
      brushes(new QList<Brush *>()),
      pens(new QList<Pen *>()),
      planeLevels(new qint32[3]{2, 1, 0})
{
    strokeIdCounter = 0;
    init();
}

DrawingSheet::~DrawingSheet()
{
    // clear must run first: it walks the lists to delete their contents, so the lists themselves
    // can only be deleted afterwards.
    clear();
    delete brushes;
    delete layers;
    delete pens;
    delete backgroundColor;
    // delete[] matches the new[] in the constructor's initializer list.
    delete[] planeLevels;
}

// Appends to the lists rather than replacing them, so on a fresh sheet the brushes get indices 0
// to 8 in the order listed below.
void DrawingSheet::init()
{
    // Passed as the third constructor argument of the first two ballpoints; brushes 0 and 1 differ
    // from brush 3 only in that argument.
    const qint16 blueInk = 0;
    const qint16 blackInk = 1;
    const QList<Brush *> defaults = {
        new BallpointPen_v1(nullptr, nullptr, &blueInk, nullptr),
        new BallpointPen_v1(nullptr, nullptr, &blackInk, nullptr),
        new Pencil_v1(nullptr, nullptr, nullptr, nullptr),
        new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr),
        new Marker_v1(nullptr, nullptr),
        new Chalk_v1(nullptr, nullptr),
        new Felt_v1(nullptr, nullptr, nullptr),
        new Airbrush_v2(nullptr, nullptr),
        new Eraser_v2(nullptr, nullptr, nullptr),
    };
    // listIndex is read before the append, so each brush's index equals its position: the pencil
    // is 2, the marker 4 and the eraser 8.
    for (Brush *brush : defaults) {
        brush->listIndex = brushes->size();
        brushes->append(brush);
    }

    // Pen id and the brush it starts with (also its ballpoint brush).
    const int penBrushes[4][2] = {{1, 3}, {2, 0}, {3, 3}, {4, 1}};
    // Pens 1 and 3 both start on brush 3, pen 2 on brush 0 and pen 4 on brush 1. The pens share
    // these brush objects, which only the brush list deletes; every other kind index points at the
    // single default brush of that kind.
    for (const auto &entry : penBrushes) {
        Pen *pen = new Pen(entry[0], brushes->at(entry[1]));
        pen->listIndex = pens->size();
        pen->pencilIndex = 2;
        pen->ballpointIndex = entry[1];
        pen->markerIndex = 4;
        pen->chalkIndex = 5;
        pen->feltIndex = 6;
        pen->airbrushIndex = 7;
        pen->eraserIndex = 8;
        pen->imageIndex = 0;
        pens->append(pen);
    }
    // Pen id 1, the first one appended, is in use after init; newLayer then makes a layer named
    // with number 1 the current layer.
    currentPen = pens->first();

    newLayer(true, defaultLayerName(1));
    qDebug() << "DrawingSheet::init ...";
}

int DrawingSheet::getAccess() const
{
    return access;
}

void DrawingSheet::setAccess(const int &value)
{
    access = value;
}

// Covers each BrushID that has a per-pen index. Watercolor has none, so the false result tells the
// caller that nothing was recorded.
bool DrawingSheet::setKindIndex(Pen *pen, BrushID kind, int index)
{
    switch (kind) {
    case BrushID::Eraser: pen->eraserIndex = index; return true;
    case BrushID::Felt: pen->feltIndex = index; return true;
    case BrushID::Marker: pen->markerIndex = index; return true;
    case BrushID::Ballpoint_Pen: pen->ballpointIndex = index; return true;
    case BrushID::Pencil: pen->pencilIndex = index; return true;
    case BrushID::Chalk: pen->chalkIndex = index; return true;
    case BrushID::Airbrush: pen->airbrushIndex = index; return true;
    case BrushID::Image: pen->imageIndex = index; return true;
    case BrushID::Watercolor: break;
    }
    return false;
}

// listIndex takes the size before the append, so it equals the brush's final position. The kind
// index is chosen by brush->kind: a Chalk brush moves chalkIndex and leaves every other kind index
// alone.
void DrawingSheet::adoptBrush(Brush *brush)
{
    brush->listIndex = brushes->size();
    // Without a pen, as after clear, the brush is still appended and owned by the list, only not
    // selected.
    if (currentPen) {
        currentPen->currentBrush = brush;
        setKindIndex(currentPen, brush->kind, brush->listIndex);
    } else {
        qWarning() << "[DrawingSheet] No current pen: the new brush is kept but not chosen";
    }
    brushes->append(brush);
}

// color and width pass straight to the constructor, where null means the class's current setting;
// the Image case ignores both.
void DrawingSheet::newBrush(BrushID kind, QColor *color, qreal *width)
{
    Brush *brush = nullptr;
    switch (kind) {
    case BrushID::Eraser: brush = new Eraser_v2(color, width, nullptr); break;
    case BrushID::Felt: brush = new Felt_v1(color, width, nullptr); break;
    case BrushID::Marker: brush = new Marker_v1(color, width); break;
    case BrushID::Ballpoint_Pen: brush = new BallpointPen_v1(color, width, nullptr, nullptr); break;
    case BrushID::Pencil: brush = new Pencil_v1(color, width, nullptr, nullptr); break;
    case BrushID::Chalk: brush = new Chalk_v1(color, width); break;
    case BrushID::Airbrush: brush = new Airbrush_v2(color, width); break;
    case BrushID::Image: brush = new ImageBrush_v2(); break;
    case BrushID::Watercolor: break;
    }
    // Watercolor has no class here, so it falls back to a ballpoint with the same colour and
    // width; a brush is adopted in every case.
    if (!brush) {
        qCritical("[DrawingSheet::newBrush] Brush creation failed, unknown type: %d", int(kind));
        brush = new BallpointPen_v1(color, width, nullptr, nullptr);
    }
    adoptBrush(brush);
}

// Builds the kind from its class defaults rather than its current settings. For the eraser, the
// constructor also copies the given values into the class's current settings, so later eraser
// brushes made with null arguments start from the defaults again.
void DrawingSheet::resetBrush(BrushID kind)
{
    Brush *brush = nullptr;
    switch (kind) {
    case BrushID::Eraser: {
        QColor color = Eraser_v2::defaultColor;
        qreal width = Eraser_v2::defaultWidth;
        qint16 hardness = Eraser_v2::defaultHardness;
        brush = new Eraser_v2(&color, &width, &hardness);
        break;
    }
    case BrushID::Felt: {
        QColor color = Felt_v1::defaultColor;
        qreal width = Felt_v1::defaultWidth;
        RateSensitivity sensitivity = Felt_v1::defaultRateSensitivity;
        brush = new Felt_v1(&color, &width, &sensitivity);
        break;
    }
    case BrushID::Marker: {
        QColor color = Marker_v1::defaultColor;
        qreal width = Marker_v1::defaultWidth;
        brush = new Marker_v1(&color, &width);
        break;
    }
    case BrushID::Ballpoint_Pen: brush = ballpointFromStoredDefaults(); break;
    case BrushID::Pencil: {
        QColor color = Pencil_v1::defaultColor;
        qreal width = Pencil_v1::defaultWidth;
        RateSensitivity sensitivity = Pencil_v1::defaultRateSensitivity;
        brush = new Pencil_v1(&color, &width, nullptr, &sensitivity);
        break;
    }
    case BrushID::Chalk: {
        QColor color = Chalk_v1::defaultColor;
        qreal width = Chalk_v1::defaultWidth;
        brush = new Chalk_v1(&color, &width);
        break;
    }
    case BrushID::Airbrush: {
        QColor color = Airbrush_v2::defaultColor;
        qreal width = Airbrush_v2::defaultWidth;
        brush = new Airbrush_v2(&color, &width);
        break;
    }
    // Neither kind has stored defaults. Both fall through to a default ballpoint, which is adopted
    // as a ballpoint, so ballpointIndex moves, not imageIndex.
    case BrushID::Watercolor:
    case BrushID::Image: break;
    }
    if (!brush) {
        qCritical("[DrawingSheet::resetBrush] Brush creation failed, unknown type: %d", int(kind));
        brush = ballpointFromStoredDefaults();
    }
    adoptBrush(brush);
}

// The grade is the pencil's third constructor argument; colour, width and sensitivity come from
// the class's current settings.
void DrawingSheet::newPencilHardness(PencilHardness grade)
{
    adoptBrush(new Pencil_v1(nullptr, nullptr, &grade, nullptr));
}

void DrawingSheet::newEraserHardness(qint16 hardness)
{
    adoptBrush(new Eraser_v2(nullptr, nullptr, &hardness));
}

// Only ballpoint, pencil and felt take a rate sensitivity. Any other kind gets a ballpoint with
// that sensitivity instead.
void DrawingSheet::newBrushRateSensitivity(BrushID kind, RateSensitivity sensitivity)
{
    Brush *brush = nullptr;
    switch (kind) {
    case BrushID::Ballpoint_Pen: brush = new BallpointPen_v1(nullptr, nullptr, nullptr, &sensitivity); break;
    case BrushID::Pencil: brush = new Pencil_v1(nullptr, nullptr, nullptr, &sensitivity); break;
    case BrushID::Felt: brush = new Felt_v1(nullptr, nullptr, &sensitivity); break;
    default: break;
    }
    if (!brush) {
        qCritical("[DrawingSheet::newBrushRateSensitivity] Brush creation failed, unknown type: %d", int(kind));
        brush = new BallpointPen_v1(nullptr, nullptr, nullptr, &sensitivity);
    }
    adoptBrush(brush);
}

// Picks the first pen with the id; when none matches, currentPen stays as it was.
bool DrawingSheet::selectPen(qint32 id)
{
    for (Pen *pen : qAsConst(*pens)) {
        if (pen->id == id) {
            currentPen = pen;
            return true;
        }
    }
    return false;
}

// Restores the pen's default brush and points that kind's index at the default brush's list
// position. An image default brush is logged and its index is not set; Watercolor is logged
// through setKindIndex's false. Returns true once the id is found, whatever the brush.
bool DrawingSheet::resetPen(qint32 id)
{
    for (Pen *pen : qAsConst(*pens)) {
        if (pen->id != id)
            continue;
        pen->currentBrush = pen->defaultBrush;
        if (pen->defaultBrush) {
            const BrushID kind = pen->defaultBrush->kind;
            if (kind == BrushID::Image || !setKindIndex(pen, kind, pen->defaultBrush->listIndex))
                qCritical("[DrawingSheet::resetPen] Unknown brush type: %d\n", int(kind));
        }
        return true;
    }
    return false;
}

// Works like resetPen for every pen. A pen whose default brush is null is left with a null current
// brush and unchanged kind indexes.
void DrawingSheet::resetAllPens()
{
    for (Pen *pen : qAsConst(*pens)) {
        pen->currentBrush = pen->defaultBrush;
        if (!pen->defaultBrush)
            continue;
        const BrushID kind = pen->defaultBrush->kind;
        if (kind == BrushID::Image || !setKindIndex(pen, kind, pen->defaultBrush->listIndex))
            qCritical("[DrawingSheet::resetAllPens] Unknown brush type: %d\n", int(kind));
    }
}

// A new layer goes on top, at the end of the list, and becomes current at once.
void DrawingSheet::newLayer(bool visible, QString name)
{
    Layer *layer = new Layer(visible, name);
    layers->append(QPointer<Layer>(layer));
    currentLayer = layer;
}

// The one-layer check runs before the range check, so with one layer even an out-of-range index
// logs only the "no layer left" message.
void DrawingSheet::deleteLayer(qint32 index)
{
    const int n = layers->size();
    if (n == 1) {
        qWarning("Trying to delete layer index %d, but no layer left", index);
        return;
    }
    if (index < 0 || index >= n) {
        qWarning("Trying to delete layer index %d! Out of range: %d", index, n);
        return;
    }
    Layer *layer = layers->at(index).data();
    // Example: with three layers, deleting current index 2 leaves two, and index 2 is then past
    // the end, so layer 1 becomes current. Deleting current index 0 makes the former layer 1
    // current.
    const bool wasCurrent = layer == currentLayer;
    delete layer;
    layers->removeAt(index);
    if (wasCurrent) {
        // The layer that took its place, or the one below it when it was the top layer.
        currentLayer = index < layers->size() ? layers->at(index).data() : layers->last().data();
    }
}

// Hidden layers count as empty even when they hold dots, and null layer pointers are skipped.
// Strokes without dots never make the sheet non-empty.
bool DrawingSheet::isEmpty() const
{
    for (const QPointer<Layer> &layer : qAsConst(*layers)) {
        if (!layer || !layer->visible)
            continue;
        for (const Stroke *stroke : qAsConst(layer->strokes)) {
            if (!stroke->dots.isEmpty())
                return false;
        }
    }
    return true;
}

// Layers are deleted through their guarded pointers before the list is emptied, and brushes and
// pens by qDeleteAll. Both current pointers are then nulled, so adoptBrush keeps new brushes
// without choosing them.
void DrawingSheet::clear()
{
    for (const QPointer<Layer> &layer : qAsConst(*layers))
        delete layer.data();
    layers->clear();
    qDeleteAll(*brushes);
    brushes->clear();
    qDeleteAll(*pens);
    pens->clear();
    currentLayer = nullptr;
    currentPen = nullptr;
}

} // namespace DrawingLib
