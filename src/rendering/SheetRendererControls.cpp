/*
 * Forwards each SheetControls call to the wrapped sheet renderer, one call per method, without
 * ever checking the pointer. The renderer therefore has to stay alive as long as this object does.
 * The cursor state and colour calls go to whichever cursor the renderer has selected at that
 * moment. While no cursor is selected, those calls do nothing.
 */
#include "rendering/SheetRendererControls.h"

#include "cursors/Cursor.h"
#include "rendering/SheetRenderer.h"

SheetRendererControls::SheetRendererControls(SheetRenderer *renderer)
    : sheet(renderer)
{
}

bool SheetRendererControls::is3DMode() const
{
    // Mode 2 is the 3D view; standard drawing (0) and image import (1) both report false.
    return sheet->getMode() == 2;
}

void SheetRendererControls::to3DMode()
{
    sheet->to3DMode();
}

void SheetRendererControls::toStandardMode()
{
    sheet->toStandardMode();
}

void SheetRendererControls::setShowOverlays(bool show)
{
    sheet->setShowOverlays(show);
}

bool SheetRendererControls::isPenIn() const
{
    return sheet->isPenIn();
}

void SheetRendererControls::setPenIn(bool in)
{
    sheet->setPenIn(in);
}

void SheetRendererControls::setCursorVisible(bool visible)
{
    sheet->setCursorVisible(visible);
}

void SheetRendererControls::setPenPosition(const QVector3D &position)
{
    sheet->setPenPosition(position);
}

void SheetRendererControls::setPenAngles(const QVector2D &angles)
{
    sheet->setPenAngles(angles);
}

void SheetRendererControls::setCursorSize(const QSizeF &size)
{
    sheet->setCursorSize(size);
}

// The value is fixed, whatever the orientation or sheet pixel size; 148/210 is about 0.7048,
// divided in float and then widened, so it carries only float precision.
double SheetRendererControls::getSheetRatio() const
{
    // The sheet keeps the A-series proportions in both orientations.
    return double(148.0f / 210.0f);
}

// A kind outside these six leaves the current cursor selection unchanged, as there is no default
// case.
void SheetRendererControls::selectCursor(CursorKind kind)
{
    switch (kind) {
    case Cursor3DPen: sheet->select3DCursor(); break;
    case CursorCircle: sheet->selectCircleCursor(); break;
    case CursorProjectionCircle: sheet->selectProjectionCircleCursor(); break;
    case CursorRoller: sheet->selectRollerCursor(); break;
    case CursorSimpleReticle: sheet->selectSimpleReticleCursor(); break;
    case CursorSurroundedReticle: sheet->selectSurroundedReticleCursor(); break;
    }
}

bool SheetRendererControls::hasCursor() const
{
    return sheet->getCursor() != nullptr;
}

void SheetRendererControls::setCursorState(const QVector3D &position, const QVector2D &rotation, bool contact,
                                           const QSizeF &size, const QColor &colour, qreal value)
{
    // getCursor() stays null until a cursor kind is selected, for example before initialize();
    // state sent then is dropped, not kept for later.
    if (Cursor *cursor = sheet->getCursor())
        cursor->setState(position, rotation, contact, size, colour, value);
}

void SheetRendererControls::setCursorColor(const QColor &colour)
{
    if (Cursor *cursor = sheet->getCursor())
        cursor->setColor(colour);
}
