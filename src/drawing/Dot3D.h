// One pen sample or stroke dot: the value every stage of the brush engine passes along.
// Copied freely; strokes hold their dots as owned pointers.
#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <QVector2D>
#include <QVector3D>

#include <cmath>
#include <cstddef>

class QDataStream;
class QDebug;

namespace DrawingLib {

class Dot3D
{
public:
    Dot3D(double x, double y, double z, double phi, double theta, double timestamp, qint16 texture);
    // All six doubles set to v, texture 0; Dot3D(-1) is the "unset" slot value.
    explicit Dot3D(double v = 0.0);
    explicit Dot3D(const QVector2D &position);
    Dot3D(const Dot3D &other) = default;
    // Heap dots come from a per-thread free list: strokes are resampled and redrawn for every pen
    // sample, and the dots handed out are released right after, so blocks are reused, not reallocated.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size);
    static void *operator new(std::size_t, void *where) noexcept { return where; }
    static void operator delete(void *, void *) noexcept {}
    Dot3D &operator=(const Dot3D &other) = default;
    ~Dot3D() = default;

    Dot3D &setPosition(const QVector2D &position);
    Dot3D &setPosition(const QVector3D &position);
    QVector2D toVector2D() const;
    QVector3D toVector3D() const;
    // True when all six doubles equal -1 (a NaN anywhere gives false).
    bool isUnset() const;

    double x;         // sheet coordinates, -1 to 1
    double y;         // sheet coordinates, -1 to 1
    double z;         // height of the tip above the sheet
    double phi;       // first tilt angle, degrees
    double theta;     // second tilt angle, degrees
    double timestamp; // device ticks of 1/280 s, 16-bit counter held as a double, wrapping
    qint16 texture;   // atlas tile of the dot, -1 when none
};

// Distance between two points as QVector2D::distanceToPoint works it out (float difference, double
// sum of squares), inline: it runs for every dot placed and every speed measured.
inline float planarDistance(const QVector2D &a, const QVector2D &b)
{
    const float dx = a.x() - b.x();
    const float dy = a.y() - b.y();
    return float(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
}

// QVector2D::normalized as Qt 5.15 works it out (double length), inline.
inline QVector2D unitDirection(const QVector2D &v)
{
    const double len = double(v.x()) * double(v.x()) + double(v.y()) * double(v.y());
    if (qFuzzyIsNull(len - 1.0f))
        return v;
    if (qFuzzyIsNull(len))
        return QVector2D();
    const double root = std::sqrt(len);
    return QVector2D(float(double(v.x()) / root), float(double(v.y()) / root));
}

// Both act on the six doubles only; the result has texture -1 and its timestamp is not wrapped.
Dot3D operator*(const Dot3D &d, double k);
Dot3D operator+(const Dot3D &a, const Dot3D &b);

// File form: six big-endian doubles then a qint16, 50 bytes.
QDataStream &operator<<(QDataStream &out, const Dot3D &dot);
QDataStream &operator>>(QDataStream &in, Dot3D &dot);
QDebug operator<<(QDebug debug, const Dot3D &dot);

} // namespace DrawingLib

Q_DECLARE_METATYPE(DrawingLib::Dot3D)
