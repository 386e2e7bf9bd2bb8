/*
 * Passes QuadCursor the name "CircleCursor", the TEXTURE_CURSOR_NONE_2 entry and false; adds
 * nothing more.
 */
#include "cursors/CircleCursor.h"

CircleCursor::CircleCursor()
    : QuadCursor("CircleCursor", TEXTURE_CURSOR_NONE_2, false)
{
}

CircleCursor::~CircleCursor() = default;
