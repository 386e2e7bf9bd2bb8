/*
 * Turns the svg object model into text. makeAttribute escapes every value so that user-typed names
 * cannot break the markup, and IdSet turns any name into a distinct XML id using the XML name
 * character classes. Each object writes an opening, a content and a closing piece, and serialize
 * joins them. Children must be serialized into a parent's content before the parent itself is
 * serialized. Only stroke widths read the viewport's scale, and the document reads its own
 * viewport instead of the one passed in.
 */
#include "SVGDocument.h"

namespace svg {

// Precision 6 in 'g' form: 1234.5678 gives "1234.57", 0.5 gives "0.5", and 1234567 switches to
// "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

namespace {

// XML 1.0's Char production: a document holding anything else is not well-formed.
bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML 1.0 (fifth edition) NameStartChar without ":" (an id is a name without a colon).
bool isNameStartChar(uint c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(uint c)
{
    return isNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

QString makeAttribute(const QString &name, const QString &value, const QString &unit)
{
    // Names typed by the user reach these values: whatever they hold, the document stays
    // well-formed. Tabs and line breaks are written as references, which an attribute keeps
    // (typed as they are, a reader turns them into spaces).
    QString escaped;
    escaped.reserve(value.size());
    const QVector<uint> characters = value.toUcs4(); // a lone surrogate comes back as U+FFFD
    // Each code point is handled once. The five markup characters become entities, and any other
    // code point outside XML's Char set, such as U+0001, is dropped rather than written.
    for (uint c : characters) {
        switch (c) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\'': escaped += QLatin1String("&apos;"); break;
        case '\t': escaped += QLatin1String("&#9;"); break;
        case '\n': escaped += QLatin1String("&#10;"); break;
        case '\r': escaped += QLatin1String("&#13;"); break;
        default:
            if (isXmlChar(c))
                escaped += QString::fromUcs4(&c, 1);
            break;
        }
    }
    // The unit goes after the escaped value without escaping, and the trailing space lets
    // attributes be concatenated: ("stroke-width", "2", "px") gives stroke-width="2px" followed by
    // a space.
    return name + QLatin1String("=\"") + escaped + unit + QLatin1String("\" ");
}

QString IdSet::claim(const QString &name)
{
    QString base;
    const QVector<uint> characters = name.toUcs4();
    // Each character an id cannot hold becomes "_": "My layer" gives "My_layer".
    for (uint c : characters)
        base += isNameChar(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
    // A result that is empty, or that starts with a character that may not open a name, gets a
    // leading "_": "2 pens" gives "_2_pens" and an empty name gives "_". isEmpty is tested first,
    // so first() is never called on an empty list.
    if (base.isEmpty() || !isNameStartChar(base.toUcs4().first()))
        base.prepend(QLatin1Char('_'));
    QString id = base;
    // Suffixes count from 2 until an id is free. Claiming "a" three times gives "a", "a-2", "a-3";
    // if "a-2" was already claimed by a name reading "a-2", the second "a" becomes "a-3".
    for (int n = 2; taken.contains(id); ++n)
        id = base + QLatin1Char('-') + QString::number(n);
    taken.insert(id);
    return id;
}

QString openElement(const QString &name)
{
    return QLatin1String("\t<") + name + QLatin1Char(' ');
}

Serializeable::~Serializeable() = default;

QString serialize(const Serializeable &object, const Viewport &viewport)
{
    // An object whose content and closing pieces are empty, such as a shape, yields only its
    // opening piece.
    return object.toString(viewport) + object.contentString(viewport) + object.closingString(viewport);
}

Color::Color() = default;

Color::Color(int red, int green, int blue)
    : transparent(false)
    , red(red)
    , green(green)
    , blue(blue)
{
}

QString Color::toString(const Viewport &) const
{
    // A default Color is transparent and writes the keyword; otherwise the channels are written as
    // given, with no clamping to 0 to 255.
    if (transparent)
        return QStringLiteral("transparent");
    return QStringLiteral("rgb(%1,%2,%3)").arg(red).arg(green).arg(blue);
}

Fill::Fill(const Color &color, double opacity)
    : color(color)
    , opacity(opacity)
{
}

Fill::Fill(const QString &rawValue)
    : useRawValue(true)
    , rawValue(rawValue)
{
}

QString Fill::toString(const Viewport &viewport) const
{
    // A raw value becomes the whole fill attribute, and no fill-opacity is added.
    if (useRawValue)
        return makeAttribute(QStringLiteral("fill"), rawValue);
    return makeAttribute(QStringLiteral("fill"), color.toString(viewport))
        + makeAttribute(QStringLiteral("fill-opacity"), number(opacity));
}

Stroke::Stroke(double width, const Color &color, double opacity)
    : width(width)
    , color(color)
    , opacity(opacity)
{
}

QString Stroke::toString(const Viewport &viewport) const
{
    // The default width is -1, so a default Stroke writes no stroke attributes; a width of 0 still
    // writes all three.
    if (width < 0)
        return QString();
    // Only the width is scaled: width 2 with scale 1.5 gives stroke-width="3px".
    return makeAttribute(QStringLiteral("stroke-width"), number(width * viewport.scale), QStringLiteral("px"))
        + makeAttribute(QStringLiteral("stroke"), color.toString(viewport))
        + makeAttribute(QStringLiteral("stroke-opacity"), number(opacity));
}

// These fields belong to Serializeable, so they are assigned in the body; a derived constructor's
// initializer list cannot name base members.
Group::Group(const QString &groupId, bool groupHasId, const Viewport &groupViewport)
{
    id = groupId;
    hasId = groupHasId;
    viewport = groupViewport;
}

QString Group::toString(const Viewport &) const
{
    // A group always carries its id, whatever hasId says.
    QString text = openElement(QStringLiteral("g")) + makeAttribute(QStringLiteral("id"), id);
    if (!label.isEmpty())
        text += makeAttribute(QStringLiteral("data-name"), label);
    return text + QLatin1String(">\n");
}

QString Group::contentString(const Viewport &) const
{
    return content;
}

QString Group::closingString(const Viewport &) const
{
    return QStringLiteral("\t</g>\n");
}

Document::Document(const QString &name, const Viewport &documentViewport)
    : fileName(name)
{
    viewport = documentViewport;
}

// The passed viewport is ignored; width and height come from the document's own viewport, so 1920
// by 1080 gives width="1920px" height="1080px".
QString Document::toString(const Viewport &) const
{
    return QLatin1String("<?xml ") + makeAttribute(QStringLiteral("version"), QStringLiteral("1.0"))
        + makeAttribute(QStringLiteral("encoding"), QStringLiteral("UTF-8"))
        + makeAttribute(QStringLiteral("standalone"), QStringLiteral("no")) + QLatin1String("?>\n")
        + QLatin1String("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n")
        + QLatin1String("<svg ") + makeAttribute(QStringLiteral("width"), number(viewport.width), QStringLiteral("px"))
        + makeAttribute(QStringLiteral("height"), number(viewport.height), QStringLiteral("px"))
        + makeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"))
        + makeAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"))
        + makeAttribute(QStringLiteral("version"), QStringLiteral("1.1")) + QLatin1String(">\n");
}

QString Document::contentString(const Viewport &) const
{
    return content;
}

QString Document::closingString(const Viewport &) const
{
    return QStringLiteral("</svg>\n");
}

Shape::Shape(const Fill &shapeFill, const Stroke &shapeStroke, const QString &shapeId, bool shapeHasId)
    : fill(shapeFill)
    , stroke(shapeStroke)
{
    id = shapeId;
    hasId = shapeHasId;
}

QString Shape::shapeElement(const QString &name, const QVector<QPointF> &points, const Viewport &viewport) const
{
    QString text = openElement(name);
    // The id is written only when hasId is set, unlike Group, which always writes it.
    if (hasId)
        text += makeAttribute(QStringLiteral("id"), id);
    if (!label.isEmpty())
        text += makeAttribute(QStringLiteral("data-name"), label);
    text += QLatin1String("points=\"");
    // Each point is written as "x,y" plus a space, with 6 significant digits and no viewport
    // scaling, so the list ends with a space before the closing quote.
    for (const QPointF &p : points)
        text += number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(' ');
    text += QLatin1String("\" ");
    text += fill.toString(viewport) + stroke.toString(viewport);
    text += QLatin1String("/>\n");
    return text;
}

QString Polygon::toString(const Viewport &viewport) const
{
    return shapeElement(QStringLiteral("polygon"), points, viewport);
}

void Polygon::moveBy(double dx, double dy)
{
    for (QPointF &p : points)
        p += QPointF(dx, dy);
}

QString Polyline::toString(const Viewport &viewport) const
{
    return shapeElement(QStringLiteral("polyline"), points, viewport);
}

void Polyline::moveBy(double dx, double dy)
{
    for (QPointF &p : points)
        p += QPointF(dx, dy);
}

} // namespace svg
