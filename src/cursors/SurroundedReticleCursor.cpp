/*
 * Builds and draws a three-part reticle from the cursor's state: four ticks at the disc's edge, a
 * disc filled as 60 triangles at half the colour's opacity, and a 60-segment ring dashed in two
 * colours. geometry does all the arithmetic without GL, using discRadii for the disc, tickSize for
 * how far the ticks reach, and ringRadii, which equals the disc in contact and otherwise grows
 * with the pen's height.
 */
#include "cursors/SurroundedReticleCursor.h"

#include <QOpenGLFunctions>

#include <cmath>

#include "cursors/CursorPass.h"

using DrawingLib::Vertex;

namespace {

constexpr int Segments = 60;
constexpr double TickBox = 0.0125;

Vertex vertexAt(double x, double y, const QColor &c)
{
    return CursorPass::vertex(x, y, c);
}

} // namespace

SurroundedReticleCursor::SurroundedReticleCursor() = default;

SurroundedReticleCursor::~SurroundedReticleCursor() = default;

QColor SurroundedReticleCursor::contactAccent()
{
    QColor c;
    c.setRgbF(1, 0, 1, 1);
    return c;
}

QColor SurroundedReticleCursor::hoverAccent()
{
    QColor c;
    c.setRgbF(0.5, 0.5, 0.5, 1);
    return c;
}

QColor SurroundedReticleCursor::dashColor()
{
    QColor c;
    // 0.9 as the single-precision value the colour has always been given.
    c.setRgbF(double(0.9f), double(0.9f), double(0.9f), 1);
    return c;
}

QSizeF SurroundedReticleCursor::discRadii() const
{
    return QSizeF(0.5 * size.width() * ratio.width(), 0.5 * size.height() * ratio.height());
}

QSizeF SurroundedReticleCursor::tickSize() const
{
    // KeepAspectRatio fits the disc's shape inside a 0.0125 square, so radii of 40 by 20 give
    // 0.0125 by 0.00625.
    return discRadii().scaled(QSizeF(TickBox, TickBox), Qt::KeepAspectRatio);
}

QSizeF SurroundedReticleCursor::ringRadii() const
{
    const QSizeF h = discRadii();
    if (contact)
        return h;
    // Hovering at z 2000 gives k = 0.02; the disc's radii are kept whenever the disc's x radius
    // already exceeds the scaled box's.
    const double k = std::abs(position.z() / 4000.0) * 0.04;
    const QSizeF s = h.scaled(QSizeF(k, k), Qt::KeepAspectRatio);
    return h.width() > s.width() ? h : s;
}

SurroundedReticleCursor::Geometry SurroundedReticleCursor::geometry() const
{
    Geometry g;
    const double x = position.x();
    const double y = position.y();
    const QSizeF h = discRadii();
    const QSizeF t = tickSize();
    const QSizeF r = ringRadii();
    // ringScale stretches the ticks' reach and the ring's radii, but never the disc.
    const double a = ringScale;
    const QColor accent = contact ? contactAccent() : hoverAccent();
    const QColor dash = dashColor();

    g.ticks = {vertexAt(x - h.width() - a * t.width(), y, accent), vertexAt(x - h.width(), y, accent),
               vertexAt(x, y - h.height() - a * t.height(), accent), vertexAt(x, y - h.height(), accent),
               vertexAt(x + h.width() + a * t.width(), y, accent), vertexAt(x + h.width(), y, accent),
               vertexAt(x, y + h.height() + a * t.height(), accent), vertexAt(x, y + h.height(), accent)};

    const double step = 2.0 * M_PI / Segments;
    g.ring.reserve(2 * Segments);
    for (int i = 0; i < Segments; ++i) {
        // Alternating colours every 6 degrees make the dashes; x uses sine and y uses cosine, so
        // the ring starts on +y.
        const QColor &c = (i % 2 == 0) ? dash : accent;
        const int next = (i + 1) % Segments;
        g.ring.append(vertexAt(x + a * r.width() * std::sin(i * step), y + a * r.height() * std::cos(i * step), c));
        g.ring.append(vertexAt(x + a * r.width() * std::sin(next * step),
                               y + a * r.height() * std::cos(next * step), c));
    }

    QColor discColor = color;
    // Half the brush colour's opacity, so alpha 0.8 becomes 0.4.
    discColor.setAlphaF(color.alphaF() * 0.5);
    g.disc.reserve(3 * Segments);
    for (int i = 0; i < Segments; ++i) {
        // The modulo wraps the last triangle back to the first rim point, closing the disc.
        const int next = (i + 1) % Segments;
        g.disc.append(vertexAt(x + h.width() * std::sin(i * step), y + h.height() * std::cos(i * step), discColor));
        g.disc.append(vertexAt(x, y, discColor));
        g.disc.append(vertexAt(x + h.width() * std::sin(next * step), y + h.height() * std::cos(next * step),
                               discColor));
    }
    return g;
}

bool SurroundedReticleCursor::initialize()
{
    // The pass is set up only after the base initialisation succeeds.
    return Cursor::initialize() && pass.initialize("SurroundedReticleCursor", false);
}

void SurroundedReticleCursor::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    // A cursor whose initialisation failed has nothing to draw with.
    if (!pass.begin(projection, view))
        return;
    QOpenGLFunctions *gl = pass.functions();
    // Set to the ring's 120 vertices, not the total of all three arrays.
    vertexCount = 2 * Segments;
    const Geometry g = geometry();
    gl->glLineWidth(2.0f);
    pass.setTextureStyle(0);
    // Ticks, then disc, then ring, so the ring lies over the disc.
    pass.drawArray(GL_LINES, g.ticks);
    pass.drawArray(GL_TRIANGLES, g.disc);
    pass.drawArray(GL_LINES, g.ring);
    // The line width goes back to 1 so that later drawing starts from that width.
    gl->glLineWidth(1.0f);
    pass.end();
}
