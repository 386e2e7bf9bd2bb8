/*
 * Gives the brush enumerations their debug text and their stream form. Every enumeration goes
 * through one pair of templates: writing casts it to qint16, and reading casts whatever qint16 the
 * stream held back to the enumeration. Values outside the named ones therefore come back exactly
 * as they were written.
 */
#include "drawing/BrushTypes.h"

namespace DrawingLib {

QString brushIDToString(BrushID kind)
{
    // Each named kind returns its own string. Any other number, such as one read from a stream,
    // falls through to the error text.
    switch (kind) {
    case BrushID::Eraser: return QStringLiteral("BrushID::Eraser");
    case BrushID::Felt: return QStringLiteral("BrushID::Felt");
    case BrushID::Marker: return QStringLiteral("BrushID::Marker");
    case BrushID::Ballpoint_Pen: return QStringLiteral("BrushID::Ballpoint_Pen");
    case BrushID::Pencil: return QStringLiteral("BrushID::Pencil");
    case BrushID::Chalk: return QStringLiteral("BrushID::Chalk");
    case BrushID::Airbrush: return QStringLiteral("BrushID::Airbrush");
    case BrushID::Watercolor: return QStringLiteral("BrushID::Watercolor");
    case BrushID::Image: return QStringLiteral("BrushID::Image");
    }
    return QStringLiteral("Error with enum value");
}

QDebug operator<<(QDebug debug, BrushID kind)
{
    // The saver restores the stream's quoting after noquote, so later output on the same QDebug is
    // unaffected.
    QDebugStateSaver saver(debug);
    debug.noquote() << brushIDToString(kind);
    return debug;
}

namespace {
template <typename E> QDataStream &writeEnum(QDataStream &out, E value)
{
    return out << qint16(value);
}
template <typename E> QDataStream &readEnum(QDataStream &in, E &value)
{
    // Starts at 0, so a read that does not fill it yields the enumeration's 0 value (Eraser,
    // RateLow or PencilGrade0).
    qint16 raw = 0;
    in >> raw;
    value = E(raw);
    return in;
}
} // namespace

QDataStream &operator<<(QDataStream &out, BrushID value) { return writeEnum(out, value); }
QDataStream &operator>>(QDataStream &in, BrushID &value) { return readEnum(in, value); }
QDataStream &operator<<(QDataStream &out, RateSensitivity value) { return writeEnum(out, value); }
QDataStream &operator>>(QDataStream &in, RateSensitivity &value) { return readEnum(in, value); }
QDataStream &operator<<(QDataStream &out, PencilHardness value) { return writeEnum(out, value); }
QDataStream &operator>>(QDataStream &in, PencilHardness &value) { return readEnum(in, value); }

} // namespace DrawingLib
