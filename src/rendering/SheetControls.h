// What the render manager asks of the on-screen sheet renderer beyond the renderer base: the
// working mode, the pen-in zone, the overlays and the pen cursor. SheetRendererControls implements
// it over the sheet renderer; tests give the render manager a double of their own. The render
// manager holds it without owning it (except the adapter it makes for a sheet renderer of its
// own), and reaches the renderer's mode, pen-in zone and cursor only through it.
#pragma once

#include <QColor>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>

class SheetControls
{
public:
    // The sheet renderer's cursor kinds, by their numbers.
    enum CursorKind {
        Cursor3DPen = 1,
        CursorCircle = 2,
        CursorProjectionCircle = 3,
        CursorRoller = 4,
        CursorSimpleReticle = 5,
        CursorSurroundedReticle = 6,
    };

    virtual ~SheetControls() = default;

    // Mode 2 of the sheet renderer: pen samples feed the 3D track, nothing is drawn.
    virtual bool is3DMode() const = 0;
    virtual void to3DMode() = 0;
    virtual void toStandardMode() = 0;
    virtual void setShowOverlays(bool show) = 0;

    virtual bool isPenIn() const = 0;
    virtual void setPenIn(bool in) = 0;
    virtual void setCursorVisible(bool visible) = 0;
    // Pen state in sheet coordinates (-1 to 1), z the pen height; angles in degrees.
    virtual void setPenPosition(const QVector3D &position) = 0;
    virtual void setPenAngles(const QVector2D &angles) = 0;
    // Cursor half extent in sheet units.
    virtual void setCursorSize(const QSizeF &size) = 0;
    // Width over height of the sheet (148/210); brushes scale their quads by it.
    virtual double getSheetRatio() const = 0;

    virtual void selectCursor(CursorKind kind) = 0;
    // False while the renderer has no current cursor (before its initialisation).
    virtual bool hasCursor() const = 0;
    virtual void setCursorState(const QVector3D &position, const QVector2D &rotation, bool contact,
                                const QSizeF &size, const QColor &colour, qreal value) = 0;
    virtual void setCursorColor(const QColor &colour) = 0;
};
