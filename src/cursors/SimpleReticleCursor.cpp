/*
 * Sets up a quad cursor on the TEXTURE_CURSOR_NONE_1 picture that leaves its texture bound after
 * drawing.
 */
#include "cursors/SimpleReticleCursor.h"

SimpleReticleCursor::SimpleReticleCursor()
    : QuadCursor("SimpleReticleCursor", TEXTURE_CURSOR_NONE_1, false)
{
}

SimpleReticleCursor::~SimpleReticleCursor() = default;
