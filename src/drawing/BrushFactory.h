// Makes a brush of a saved kind and record version with the class's current settings, as the
// drawing file reader needs before the brush reads the rest of its record.
#pragma once

#include "drawing/BrushTypes.h"

namespace DrawingLib {

class Brush;

// A new brush (owned by the caller) of the versioned class, or null when the kind has no class of
// that version. Logs nothing: the reader reports the failure in its own words.
Brush *createBrush(BrushID kind, qint16 version);

} // namespace DrawingLib
