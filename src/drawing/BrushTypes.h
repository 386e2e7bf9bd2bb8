// The 16-bit enumerations of the brush engine (kinds, record versions, speed sensitivity, pencil grades)
// and their file form: every one of them is written as a big-endian qint16.
#pragma once

#include <QDataStream>
#include <QDebug>
#include <QString>

namespace DrawingLib {

// Scoped: the kind names are also the brush class names.
enum class BrushID : qint16 {
    Eraser = 0,
    Felt = 1,
    Marker = 2,
    Ballpoint_Pen = 3,
    Pencil = 4,
    Chalk = 5,
    Airbrush = 6,
    Watercolor = 7, // reserved: no brush class draws it
    Image = 8,
};

// Speed sensitivity: picks the speed threshold of the speed-dependent width.
enum RateSensitivity : qint16 {
    RateInsensitive = -1, // threshold 99.9: speed has practically no effect
    RateLow = 0,          // 0.8
    RateMedium = 1,       // 0.5
    RateHigh = 2,         // 0.2
};

// How a dot's quad is textured: 0 and 1 the whole texture, 2 one tile of the atlas.
enum VerticesConstruction : qint16 {
    WholeTexture = 0,
    OwnQuad = 1,
    AtlasTile = 2,
};

// Pencil grade 0 (lightest) to 4 (darkest).
enum PencilHardness : qint16 {
    PencilGrade0 = 0,
    PencilGrade1 = 1,
    PencilGrade2 = 2,
    PencilGrade3 = 3,
    PencilGrade4 = 4,
};

// Record versions of the brush classes (Pencil_v1 writes PencilVersion::V1, ...).
enum class PencilVersion : qint16 { V1 = 1 };
enum class BallpointPenVersion : qint16 { V1 = 1 };
enum class MarkerVersion : qint16 { V1 = 1 };
enum class ChalkVersion : qint16 { V1 = 1 };
enum class FeltVersion : qint16 { V1 = 1 };
enum class AirbrushVersion : qint16 { V1 = 1, V2 = 2 };
enum class EraserVersion : qint16 { V1 = 1, V2 = 2 };
enum class ImageBrushVersion : qint16 { V1 = 1, V2 = 2 };

// "BrushID::Pencil" etc.; "Error with enum value" for anything else.
QString brushIDToString(BrushID kind);
QDebug operator<<(QDebug debug, BrushID kind);

QDataStream &operator<<(QDataStream &out, BrushID value);
QDataStream &operator>>(QDataStream &in, BrushID &value);
QDataStream &operator<<(QDataStream &out, RateSensitivity value);
QDataStream &operator>>(QDataStream &in, RateSensitivity &value);
QDataStream &operator<<(QDataStream &out, PencilHardness value);
QDataStream &operator>>(QDataStream &in, PencilHardness &value);

} // namespace DrawingLib
