// What the render manager needs to know of each brush kind to draw it: the texture its strokes are
// drawn with, the blending of its draw requests, the pen cursor it shows, the opacity and speed
// sensitivity of its class's current settings. One row per kind; adding a kind adds a row.
#pragma once

#include "drawing/BrushTypes.h"
#include "rendering/SheetControls.h"
#include "gl/LumetraTexture.h"

#include <QtGui/qopengl.h>

struct BrushKindDrawing {
    // Blend factors of the kind's draw requests (the equations are always GL_FUNC_ADD).
    struct Blend {
        GLenum srcRGB, dstRGB, srcAlpha, dstAlpha;
    };
    // The cursor shown for the kind: one kind while the pen is in the tracking zone, another
    // otherwise; the ballpoint pen's 3D pen only while the "Show3DPen" setting is on.
    struct CursorRule {
        bool changesCursor;
        SheetControls::CursorKind penIn;
        SheetControls::CursorKind otherwise;
        bool penInNeedsShow3DPen;
    };

    DrawingLib::BrushID kind;
    // Texture of a stroke of this kind and record version (tilted: the pencil's tilted lead);
    // null for the kinds that draw no textured stroke.
    LumetraTexture (*texture)(qint16 version, bool tilted);
    Blend blend;
    CursorRule cursor;
    // Alpha (0 to 1) of the kind's current colour; null: unknown.
    qreal (*opacity)();
    // The kind's current speed sensitivity; -1 for the kinds without one.
    DrawingLib::RateSensitivity (*rateSensitivity)();

    // The row of kind, or null for a kind this program does not know.
    static const BrushKindDrawing *of(DrawingLib::BrushID kind);
    // The blending of kind's draw requests; an unknown kind draws over.
    static Blend blendOf(DrawingLib::BrushID kind);

    // The texture rules of the kinds, with their warnings.
    static LumetraTexture eraserTexture(qint16 version);
    static LumetraTexture feltTexture(qint16 version);
    static LumetraTexture markerTexture(qint16 version);
    static LumetraTexture ballpointTexture(qint16 version);
    static LumetraTexture pencilTexture(qint16 version, bool tilted);
    static LumetraTexture chalkTexture(qint16 version);
    static LumetraTexture airbrushTexture(qint16 version);
};
