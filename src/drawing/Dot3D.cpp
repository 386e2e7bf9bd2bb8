/*
 * Backs Dot3D with a per-thread allocator, arithmetic and stream forms. Freed dots are pushed onto
 * a thread-local singly linked list threaded through the freed blocks themselves. New dots are
 * popped from that list before falling back to the global allocator. The arithmetic operators act
 * on all six doubles so the curve helpers can blend whole dots, which leaves timestamp wrapping to
 * their callers.
 */
#include "drawing/Dot3D.h"

#include <QDataStream>
#include <QDebug>

namespace DrawingLib {

namespace {

// Plain pointers only (no destructor runs at thread exit); the pooled blocks stay reachable from the
// thread's storage and at most kMaxPooledDots of them are kept.
thread_local void *tFreeDots = nullptr;
thread_local int tFreeDotCount = 0;
constexpr int kMaxPooledDots = 8192;

} // namespace

void *Dot3D::operator new(std::size_t size)
{
    // Only blocks of exactly sizeof(Dot3D) are reused. A free block's first word holds the address
    // of the next free block, so popping reads the link stored inside it.
    if (size == sizeof(Dot3D) && tFreeDots) {
        void *block = tFreeDots;
        tFreeDots = *static_cast<void **>(block);
        --tFreeDotCount;
        return block;
    }
    return ::operator new(size);
}

void Dot3D::operator delete(void *block, std::size_t size)
{
    if (!block)
        return;
    // A dot freed on a different thread from the one that made it goes to the freeing thread's
    // list. Once 8192 blocks are pooled, further blocks go back to the global allocator.
    if (size == sizeof(Dot3D) && tFreeDotCount < kMaxPooledDots) {
        *static_cast<void **>(block) = tFreeDots;
        tFreeDots = block;
        ++tFreeDotCount;
        return;
    }
    ::operator delete(block);
}

Dot3D::Dot3D(double x_, double y_, double z_, double phi_, double theta_, double timestamp_, qint16 texture_)
    : x(x_), y(y_), z(z_), phi(phi_), theta(theta_), timestamp(timestamp_), texture(texture_)
{
}

Dot3D::Dot3D(double v) : x(v), y(v), z(v), phi(v), theta(v), timestamp(v), texture(0) {}

Dot3D::Dot3D(const QVector2D &position)
    : x(position.x()), y(position.y()), z(0.0), phi(0.0), theta(0.0), timestamp(0.0), texture(-1)
{
}

Dot3D &Dot3D::setPosition(const QVector2D &position)
{
    x = position.x();
    y = position.y();
    return *this;
}

Dot3D &Dot3D::setPosition(const QVector3D &position)
{
    x = position.x();
    y = position.y();
    z = position.z();
    return *this;
}

QVector2D Dot3D::toVector2D() const
{
    return QVector2D(float(x), float(y));
}

QVector3D Dot3D::toVector3D() const
{
    return QVector3D(float(x), float(y), float(z));
}

bool Dot3D::isUnset() const
{
    return x == -1.0 && y == -1.0 && z == -1.0 && phi == -1.0 && theta == -1.0 && timestamp == -1.0;
}

Dot3D operator*(const Dot3D &d, double k)
{
    // Lets helpers write weighted sums of whole dots as d * k + e * m. Texture -1 marks the result
    // as having no atlas tile.
    return Dot3D(d.x * k, d.y * k, d.z * k, d.phi * k, d.theta * k, d.timestamp * k, -1);
}

Dot3D operator+(const Dot3D &a, const Dot3D &b)
{
    return Dot3D(a.x + b.x, a.y + b.y, a.z + b.z, a.phi + b.phi, a.theta + b.theta, a.timestamp + b.timestamp, -1);
}

QDataStream &operator<<(QDataStream &out, const Dot3D &dot)
{
    // The read operator must take the fields in this same order.
    out << dot.x << dot.y << dot.z << dot.phi << dot.theta << dot.timestamp << dot.texture;
    return out;
}

QDataStream &operator>>(QDataStream &in, Dot3D &dot)
{
    in >> dot.x >> dot.y >> dot.z >> dot.phi >> dot.theta >> dot.timestamp >> dot.texture;
    return in;
}

QDebug operator<<(QDebug debug, const Dot3D &dot)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Pos : {" << dot.x << ", " << dot.y << ", " << dot.z << "} "
                    << "Rot : {" << dot.phi << ", " << dot.theta << "} "
                    << "Timestamp : " << dot.timestamp << " Texture : " << dot.texture;
    return debug;
}

} // namespace DrawingLib
