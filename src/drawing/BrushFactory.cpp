/*
 * Creates a new brush of the versioned class matching a saved kind and record version, passing
 * null for every constructor argument where the class takes any. Kinds with two record versions
 * test version 1 first, then version 2.
 */
#include "drawing/BrushFactory.h"

#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"

namespace DrawingLib {

Brush *createBrush(BrushID kind, qint16 version)
{
    // Any other version gives null, as does Watercolor, which breaks out to the final return. For
    // example, (Airbrush, 3) returns null.
    switch (kind) {
    case BrushID::Pencil:
        return version == 1 ? new Pencil_v1(nullptr, nullptr, nullptr, nullptr) : nullptr;
    case BrushID::Ballpoint_Pen:
        return version == 1 ? new BallpointPen_v1(nullptr, nullptr, nullptr, nullptr) : nullptr;
    case BrushID::Marker:
        return version == 1 ? new Marker_v1(nullptr, nullptr) : nullptr;
    case BrushID::Chalk:
        return version == 1 ? new Chalk_v1(nullptr, nullptr) : nullptr;
    case BrushID::Felt:
        return version == 1 ? new Felt_v1(nullptr, nullptr, nullptr) : nullptr;
    case BrushID::Airbrush:
        if (version == 1)
            return new Airbrush_v1(nullptr, nullptr);
        return version == 2 ? new Airbrush_v2(nullptr, nullptr) : nullptr;
    case BrushID::Eraser:
        if (version == 1)
            return new Eraser_v1(nullptr, nullptr, nullptr);
        return version == 2 ? new Eraser_v2(nullptr, nullptr, nullptr) : nullptr;
    case BrushID::Image:
        if (version == 1)
            return new ImageBrush_v1();
        return version == 2 ? new ImageBrush_v2() : nullptr;
    case BrushID::Watercolor:
        break;
    }
    // Reached for Watercolor and for any kind value outside the listed cases.
    return nullptr;
}

} // namespace DrawingLib
