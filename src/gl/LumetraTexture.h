// Identifiers of every texture the renderer binds. The values are stored in drawing
// files (the paper) and passed in draw requests, so they never change.
#pragma once

#include <QtGlobal>

enum LumetraTexture : qint32 {
    // Brush textures (kind 1).
    TEXTURE_AIRBRUSH = 1,
    TEXTURE_BALLPOINT_PEN = 2,
    TEXTURE_MARKER = 3,
    TEXTURE_ERASER_SOFT = 4,
    TEXTURE_ERASER_MID = 5,  // no image is shipped for it
    TEXTURE_ERASER_HARD = 6,
    TEXTURE_FELT = 7,
    TEXTURE_CHALK = 8,
    TEXTURE_PENCIL_2H = 9,
    TEXTURE_PENCIL_TILTED_2H = 10,
    TEXTURE_PENCIL_4B = 11,
    TEXTURE_PENCIL_TILTED_4B = 12,
    TEXTURE_PENCIL_4H = 13,
    TEXTURE_PENCIL_TILTED_4H = 14,
    TEXTURE_PENCIL_6B = 15,
    TEXTURE_PENCIL_TILTED_6B = 16,
    TEXTURE_PENCIL_HB = 17,
    TEXTURE_PENCIL_TILTED_HB = 18,

    // Uploaded at run time through loadTexture(id, image, reload).
    TEXTURE_IMAGE = 19,                  // imported image drawn into a layer
    TEXTURE_CURSOR_PROJECTION = 21,      // projection-circle cursor label

    // Cursor textures (kind 2).
    TEXTURE_CURSOR_MARKER = 22,
    TEXTURE_CURSOR_NONE_1 = 23,          // no image: texture name 0
    TEXTURE_CURSOR_NONE_2 = 24,          // no image: texture name 0

    TEXTURE_UNDO_KEYFRAME = 25,          // run time
    TEXTURE_PAPER_TRANSPARENT = 26,      // drawn as colour only, not in the table

    // Papers (kind 3), 2048 x 2048.
    TEXTURE_PAPER_BLANK = 27,
    TEXTURE_PAPER_PINK = 28,
    TEXTURE_PAPER_DARK = 29,
    TEXTURE_PAPER_LINE_WHITE = 30,
    TEXTURE_PAPER_LINE_SQUARE = 31,
    TEXTURE_PAPER_LINE_SEPIA = 32,
    TEXTURE_PAPER_RICE_GREY = 33,
    TEXTURE_PAPER_RICE_SEPIA = 34,
    TEXTURE_PAPER_RICE_DARK = 35,

    // Run time, uploaded by the sheet renderer, the cursors and the 3D pen.
    TEXTURE_OVERLAY_1 = 36,
    TEXTURE_OVERLAY_2 = 37,
    TEXTURE_OVERLAY_WIDGET = 40,
    TEXTURE_PAPER_NORMAL_MAP = 42,
    TEXTURE_COUNTDOWN_FRAME = 43,
    TEXTURE_PEN3D_ALBEDO = 44,

    // The lined papers as a landscape sheet shows them (kind 3), never chosen by themselves:
    // the renderer takes them in place of their paper while the sheet lies in landscape.
    TEXTURE_PAPER_LINE_WHITE_LANDSCAPE = 45,
    TEXTURE_PAPER_LINE_SEPIA_LANDSCAPE = 46,
};
