// A small object model that produces the text of an SVG 1.1 document: a document, groups,
// polygons and polylines with their fill, stroke and colours. Every object turns itself into
// text in three pieces (opening, content, closing); containers gather the text of their
// children in `content`. Coordinates are written unchanged; only stroke widths are multiplied
// by the viewport's scale. Builds text only: no file, no encoding.
#pragma once

#include <QPointF>
#include <QSet>
#include <QString>
#include <QVector>

namespace svg {

struct Viewport
{
    double width = 400;
    double height = 300;
    double scale = 1;
};

// name="value<unit>" followed by one space; the value is XML-escaped, and characters that XML
// cannot hold at all (most controls below U+0020, U+FFFE, U+FFFF) are left out.
QString makeAttribute(const QString &name, const QString &value, const QString &unit = QString());
// A tab, "<" and the element name, then a space.
QString openElement(const QString &name);
// Numbers as the document writes them: at most 6 significant digits.
QString number(double value);

// The ids of one document. Ids came from layer and brush names, which may hold spaces, repeat,
// or start with a digit; an XML id may do none of these.
class IdSet
{
public:
    // name as a valid XML id: a character an id cannot hold becomes "_", and one that may not
    // start an id gets "_" before it; a repeat of an id already given gets "-2", "-3", ...
    QString claim(const QString &name);

private:
    QSet<QString> taken;
};

class Serializeable
{
public:
    virtual ~Serializeable();
    virtual QString toString(const Viewport &viewport) const = 0;
    virtual QString contentString(const Viewport &viewport) const = 0;
    virtual QString closingString(const Viewport &viewport) const = 0;

    QString content;
    QString id;
    bool hasId = false;
    // The readable name (a layer's as the user typed it), written as "data-name" beside the id
    // by groups and shapes when not empty.
    QString label;
    Viewport viewport;
};

// The whole text of an object: its three pieces with that viewport.
QString serialize(const Serializeable &object, const Viewport &viewport);

class Color : public Serializeable
{
public:
    Color(); // transparent
    Color(int red, int green, int blue);
    QString toString(const Viewport &viewport) const override;
    QString contentString(const Viewport &) const override { return QString(); }
    QString closingString(const Viewport &) const override { return QString(); }

    bool transparent = true;
    int red = 0;
    int green = 0;
    int blue = 0;
};

class Fill : public Serializeable
{
public:
    Fill() = default;
    Fill(const Color &color, double opacity);
    explicit Fill(const QString &rawValue);
    QString toString(const Viewport &viewport) const override;
    QString contentString(const Viewport &) const override { return QString(); }
    QString closingString(const Viewport &) const override { return QString(); }

    Color color;
    double opacity = 1;
    bool useRawValue = false;
    QString rawValue;
};

class Stroke : public Serializeable
{
public:
    Stroke() = default;
    // width in user units before the viewport's scale; a negative width writes nothing.
    Stroke(double width, const Color &color, double opacity);
    QString toString(const Viewport &viewport) const override;
    QString contentString(const Viewport &) const override { return QString(); }
    QString closingString(const Viewport &) const override { return QString(); }

    double width = -1;
    Color color;
    double opacity = 1;
};

class Group : public Serializeable
{
public:
    Group(const QString &id, bool hasId, const Viewport &viewport = Viewport());
    QString toString(const Viewport &viewport) const override;
    QString contentString(const Viewport &viewport) const override;
    QString closingString(const Viewport &viewport) const override;
};

class Document : public Serializeable
{
public:
    Document(const QString &fileName, const Viewport &viewport);
    // The XML declaration, the SVG 1.1 document type and the opening <svg> element sized by
    // the document's own viewport.
    QString toString(const Viewport &viewport) const override;
    QString contentString(const Viewport &viewport) const override;
    QString closingString(const Viewport &viewport) const override;

    QString fileName;
};

class Shape : public Serializeable
{
public:
    Shape(const Fill &fill, const Stroke &stroke, const QString &id, bool hasId);
    QString contentString(const Viewport &) const override { return QString(); }
    QString closingString(const Viewport &) const override { return QString(); }
    virtual void moveBy(double dx, double dy) = 0;

    Fill fill;
    Stroke stroke;

protected:
    QString shapeElement(const QString &name, const QVector<QPointF> &points, const Viewport &viewport) const;
};

class Polygon : public Shape
{
public:
    using Shape::Shape;
    QString toString(const Viewport &viewport) const override;
    void moveBy(double dx, double dy) override;

    QVector<QPointF> points;
};

class Polyline : public Shape
{
public:
    using Shape::Shape;
    QString toString(const Viewport &viewport) const override;
    void moveBy(double dx, double dy) override;

    QVector<QPointF> points;
};

} // namespace svg
