// A solid rectangle of the brush colour centred on the pen (its table entry has no picture).
// Created and initialised by the sheet renderer; no brush selects it.
#pragma once

#include "cursors/QuadCursor.h"

class CircleCursor : public QuadCursor
{
public:
    CircleCursor();
    ~CircleCursor() override;

    QVector<DrawingLib::Vertex> quad() const override { return centredQuad(); }
};
