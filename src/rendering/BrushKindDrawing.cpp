/*
 * Fills the per-kind drawing table and the texture rules behind it. of() scans the kinds array and
 * returns a pointer into it; the array is a namespace-scope constant, so the pointer stays valid
 * for the program's whole run. blendOf() falls back to drawing over for any kind missing from the
 * table. Each texture function reads its brush class's current static settings, such as eraser or
 * pencil hardness, at the moment it is called. For a version it does not know, it logs a warning
 * but still returns a texture, so drawing goes on.
 */
#include "rendering/BrushKindDrawing.h"

#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"

#include <QDebug>

using DrawingLib::BrushID;
using DrawingLib::RateSensitivity;

namespace {

// The eraser takes coverage away in proportion to its dots' alpha; the rest draw over.
constexpr BrushKindDrawing::Blend EraseBlend{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
// Colour is scaled by the source alpha, while alpha uses GL_ONE, so coverage adds up: a source
// alpha of 0.5 over a destination alpha of 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
constexpr BrushKindDrawing::Blend OverBlend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

// Shows the same cursor whether or not the pen is in the tracking zone, and never depends on the
// 3D pen setting.
constexpr BrushKindDrawing::CursorRule always(SheetControls::CursorKind kind)
{
    return {true, kind, kind, false};
}
constexpr BrushKindDrawing::CursorRule NoCursorChange{false, SheetControls::CursorSurroundedReticle,
                                                      SheetControls::CursorSurroundedReticle, false};

// Shared by every row without a speed sensitivity, so each of them reports -1.
RateSensitivity noSensitivity()
{
    return RateSensitivity(-1);
}

// Captureless lambdas convert to the plain function pointers the struct holds. They wrap the
// one-argument texture rules to fit the two-argument signature and drop the tilt flag. Only the
// pencil row points straight at its function, since only it uses the tilt.
const BrushKindDrawing kinds[] = {
    {BrushID::Eraser, [](qint16 v, bool) { return BrushKindDrawing::eraserTexture(v); }, EraseBlend,
     always(SheetControls::CursorSurroundedReticle), [] { return DrawingLib::Eraser_v2::currentColor.alphaF(); },
     noSensitivity},
    {BrushID::Felt, [](qint16 v, bool) { return BrushKindDrawing::feltTexture(v); }, OverBlend,
     always(SheetControls::CursorSurroundedReticle), [] { return DrawingLib::Felt_v1::currentColor.alphaF(); },
     [] { return DrawingLib::Felt_v1::currentRateSensitivity; }},
    {BrushID::Marker, [](qint16 v, bool) { return BrushKindDrawing::markerTexture(v); }, OverBlend,
     always(SheetControls::CursorRoller), [] { return DrawingLib::Marker_v1::currentColor.alphaF(); },
     noSensitivity},
    {BrushID::Ballpoint_Pen, [](qint16 v, bool) { return BrushKindDrawing::ballpointTexture(v); }, OverBlend,
     {true, SheetControls::Cursor3DPen, SheetControls::CursorSurroundedReticle, true},
     [] { return DrawingLib::BallpointPen_v1::currentColor.alphaF(); },
     [] { return DrawingLib::BallpointPen_v1::currentRateSensitivity; }},
    {BrushID::Pencil, &BrushKindDrawing::pencilTexture, OverBlend, always(SheetControls::CursorSurroundedReticle),
     [] { return DrawingLib::Pencil_v1::currentColor.alphaF(); },
     [] { return DrawingLib::Pencil_v1::currentRateSensitivity; }},
    {BrushID::Chalk, [](qint16 v, bool) { return BrushKindDrawing::chalkTexture(v); }, OverBlend,
     always(SheetControls::CursorSurroundedReticle), [] { return DrawingLib::Chalk_v1::currentColor.alphaF(); },
     noSensitivity},
    {BrushID::Airbrush, [](qint16 v, bool) { return BrushKindDrawing::airbrushTexture(v); }, OverBlend,
     {true, SheetControls::CursorProjectionCircle, SheetControls::CursorSurroundedReticle, false},
     [] { return DrawingLib::Airbrush_v2::currentColor.alphaF(); }, noSensitivity},
    // Reserved kind: no brush draws it.
    {BrushID::Watercolor, nullptr, OverBlend, NoCursorChange, nullptr, noSensitivity},
    // Images are drawn by their own request, with their own texture.
    {BrushID::Image, nullptr, OverBlend, NoCursorChange, nullptr, noSensitivity},
};

} // namespace

// The first row whose kind matches wins, so a later row with the same kind would never be
// returned.
const BrushKindDrawing *BrushKindDrawing::of(BrushID kind)
{
    for (const BrushKindDrawing &row : kinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

BrushKindDrawing::Blend BrushKindDrawing::blendOf(BrushID kind)
{
    const BrushKindDrawing *row = of(kind);
    // A kind with no row draws with OverBlend.
    return row ? row->blend : OverBlend;
}

LumetraTexture BrushKindDrawing::eraserTexture(qint16 version)
{
    // Version 1 ignores the hardness setting. Version 2 picks the texture by the current hardness.
    if (version == 1)
        return LumetraTexture(6);
    if (version == 2) {
        // Hardness 0 is the hard eraser, 1 the soft one.
        if (DrawingLib::Eraser_v2::currentHardness == 0)
            return LumetraTexture(6);
        if (DrawingLib::Eraser_v2::currentHardness == 1)
            return LumetraTexture(4);
        // An unknown hardness, like an unknown version below, falls back to the hard eraser's
        // texture.
        qWarning() << "[RenderManager::getEraserTexture] Unknown hardness: " << DrawingLib::Eraser_v2::currentHardness;
        return LumetraTexture(6);
    }
    qWarning() << "[RenderManager::getEraserTexture] Bad eraser version: " << version;
    return LumetraTexture(6);
}

LumetraTexture BrushKindDrawing::feltTexture(qint16 version)
{
    // Warns on an unknown version but still returns the felt texture, so the stroke is drawn
    // anyway. The marker, ballpoint and chalk rules work the same way.
    if (version != 1)
        qWarning() << "Bad Felt Version";
    return LumetraTexture(7);
}

LumetraTexture BrushKindDrawing::markerTexture(qint16 version)
{
    if (version != 1)
        qWarning() << "Bad Marker Version";
    return LumetraTexture(3);
}

LumetraTexture BrushKindDrawing::ballpointTexture(qint16 version)
{
    if (version != 1)
        qWarning() << "Bad BallPoint Version";
    return LumetraTexture(2);
}

LumetraTexture BrushKindDrawing::pencilTexture(qint16 version, bool tilted)
{
    // By grade: the upright lead, then the tilted one.
    static const int textures[5][2] = {{13, 14}, {10, 10}, {17, 18}, {11, 12}, {15, 16}};
    // The grade picks the table row and the tilt picks the column: grade 3 with tilted true gives
    // textures[3][1], which is 12. The range check runs before indexing, so the table is never
    // read out of bounds.
    const int grade = DrawingLib::Pencil_v1::currentHardness;
    if (version == 1 && grade >= 0 && grade <= 4)
        return LumetraTexture(textures[grade][tilted ? 1 : 0]);
    // A version other than 1, or a grade outside 0 to 4, gets texture 9.
    qWarning() << "Bad Pencil Version";
    return LumetraTexture(9);
}

LumetraTexture BrushKindDrawing::chalkTexture(qint16 version)
{
    if (version != 1)
        qWarning() << "Bad Chalk Version";
    return LumetraTexture(8);
}

LumetraTexture BrushKindDrawing::airbrushTexture(qint16 version)
{
    // Versions 1 and 2 share one texture; only other versions warn.
    if (version != 1 && version != 2)
        qWarning() << "Bad Airbrush Version";
    return LumetraTexture(1);
}
