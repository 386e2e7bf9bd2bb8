/*
 * Builds a debugging cross of six coloured half-axes at the pen's position and draws it through a
 * CursorPass. cross() rebuilds its transform from position, scale and rotation on every call, so
 * it always reflects the current state. draw() opens the pass, sends the twelve line vertices with
 * texture style 0 and closes the pass. When begin() fails, nothing is drawn and no GL state is
 * left bound.
 */
#include "cursors/CursorDebug.h"

#include <QColor>

using DrawingLib::Vertex;

namespace {

// Shared with the 3D pen: the pen height in device units over this is the scene height.
constexpr float HeightDivisor = 10500.0f;

} // namespace

CursorDebug::CursorDebug() = default;

CursorDebug::~CursorDebug() = default;

bool CursorDebug::initialize()
{
    if (!Cursor::initialize())
        return false;
    return pass.initialize("CursorDebug", false);
}

QVector<Vertex> CursorDebug::cross()
{
    // Only the height is rescaled, from device units to scene units: a z of 5250 lifts the centre
    // to 0.5, while x and y pass through unchanged.
    translation = QVector3D(position.x(), position.y(), position.z() / HeightDivisor);
    // Qt appends each call on the right, so points are turned first (about y by rotation.x, then
    // about z by rotation.y), then moved, then scaled; the translation is therefore scaled too,
    // which has no effect at the default scale of 1.
    QMatrix4x4 t;
    t.scale(scale);
    t.translate(translation);
    t.rotate(rotation.y(), 0, 0, 1);
    t.rotate(rotation.x(), 0, 1, 0);

    struct Axis {
        QVector3D end;
        QColor colour;
    };
    static const Axis axes[6] = {
        {QVector3D(0, 0, 0.25f), QColor(255, 0, 0, 255)},     {QVector3D(0, 0, -0.25f), QColor(255, 165, 0, 255)},
        {QVector3D(0.25f, 0, 0), QColor(0, 0, 255, 255)},     {QVector3D(-0.25f, 0, 0), QColor(121, 248, 248, 255)},
        {QVector3D(0, 0.25f, 0), QColor(34, 120, 15, 255)},   {QVector3D(0, -0.25f, 0), QColor(58, 242, 75, 255)},
    };
    QVector<Vertex> vertices;
    vertices.reserve(12);
    // The mapped origin is the scaled translation; each axis adds an end-then-centre pair, so six
    // axes give the twelve vertices reserved above.
    const QVector3D centre = t.map(QVector3D(0, 0, 0));
    for (const Axis &axis : axes) {
        const QVector3D end = t.map(axis.end);
        vertices << CursorPass::vertex(end.x(), end.y(), axis.colour, 0, 0, end.z())
                 << CursorPass::vertex(centre.x(), centre.y(), axis.colour, 0, 0, centre.z());
    }
    return vertices;
}

void CursorDebug::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    if (!pass.begin(projection, view))
        return;
    // Kept equal to the size of the array that cross() returns.
    vertexCount = 12;
    const QVector<Vertex> vertices = cross();
    pass.setTextureStyle(0);
    pass.drawArray(GL_LINES, vertices);
    pass.end();
}
