#include "SVGDocument.h"

namespace svg {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString makeAttribute(const QString &name, const QString &value, const QString &unit)
{
    // Ids come from layer and brush names, which may hold any character.
    QString escaped = value.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return name + QLatin1String("=\"") + escaped + unit + QLatin1String("\" ");
}

QString openElement(const QString &name)
{
    return QLatin1String("\t<") + name + QLatin1Char(' ');
}

Serializeable::~Serializeable() = default;

QString serialize(const Serializeable &object, const Viewport &viewport)
{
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
    if (width < 0)
        return QString();
    return makeAttribute(QStringLiteral("stroke-width"), number(width * viewport.scale), QStringLiteral("px"))
        + makeAttribute(QStringLiteral("stroke"), color.toString(viewport))
        + makeAttribute(QStringLiteral("stroke-opacity"), number(opacity));
}

Group::Group(const QString &groupId, bool groupHasId, const Viewport &groupViewport)
{
    id = groupId;
    hasId = groupHasId;
    viewport = groupViewport;
}

QString Group::toString(const Viewport &) const
{
    // A group always carries its id, whatever hasId says.
    return openElement(QStringLiteral("g")) + makeAttribute(QStringLiteral("id"), id) + QLatin1String(">\n");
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
    if (hasId)
        text += makeAttribute(QStringLiteral("id"), id);
    text += QLatin1String("points=\"");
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
