// The marker's cursor: the marker-tip picture on a rectangle whose near edge is centred on
// the pen, turned with the direction of the pen's tilt and reaching back twice the brush
// size. Owned by the sheet renderer.
#pragma once

#include "cursors/QuadCursor.h"

class RollerCursor : public QuadCursor
{
public:
    RollerCursor();
    ~RollerCursor() override;

    QVector<DrawingLib::Vertex> quad() const override;
};
