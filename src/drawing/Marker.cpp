#include "drawing/Marker.h"

#include <QDebug>

#include <cmath>

namespace DrawingLib {

Marker::Marker(const QColor *color_, const qreal *width_) : Brush(BrushID::Marker, color_, width_), name("Marker")
{
    minWidth = 1.0;
    maxWidth = 6.0;
}

qint16 Marker::getVersion() const { return version; }
QString Marker::getName() const { return name; }

void Marker::resetStrokeState()
{
    Brush::resetStrokeState();
    for (QVector3D *nib : {&previousNibA, &previousNibB, &savedNibA, &savedNibB}) {
        nib->setX(-1.0f);
        nib->setY(-1.0f);
    }
}

void Marker::allocateVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out)
{
    Brush::allocateVertices(dots, segmentStarts, out);
    previousNibA = savedNibA;
    previousNibB = savedNibB;
}

void Marker::saveDotState()
{
    Brush::saveDotState();
    savedNibA = currentNibA;
    savedNibB = currentNibB;
}

QVector2D Marker::awayFromTravel(const QVector2D &nib) const
{
    // A chisel nib is not a line: drawn along its length it still leaves its thickness, about
    // MinNibSine of its length. Each quad joins the nib's line at two dots, so a nib parallel to
    // the travel would join two lines into nothing: the nib is turned off the travel to at least
    // the angle of that sine, keeping its side. Without tilt (the mouse) the nib is fixed, and
    // strokes along it would otherwise leave no mark.
    if (previousDot.isUnset())
        return nib;
    QVector2D travel(float(currentDot.x - previousDot.x), float(currentDot.y - previousDot.y));
    // The sine of the angle times the travel's length, compared squared, so that the usual case (the
    // nib well across the travel) costs no square root.
    const float cross = travel.x() * nib.y() - travel.y() * nib.x();
    const float lengthSquared = travel.x() * travel.x() + travel.y() * travel.y();
    if (lengthSquared <= 0.0f || cross * cross >= MinNibSine * MinNibSine * lengthSquared)
        return nib;
    travel /= std::sqrt(lengthSquared);
    const float cosine = QVector2D::dotProduct(travel, nib);
    const float s = cross < 0.0f ? -MinNibSine : MinNibSine;
    const float c = (cosine < 0.0f ? -1.0f : 1.0f) * std::sqrt(1.0f - MinNibSine * MinNibSine);
    return travel * c + QVector2D(-travel.y(), travel.x()) * s;
}

void Marker::computeNibAxes()
{
    const double halfNib = BrushTools::mmToSheetUnits(dotWidth);
    const float px = float(currentDot.x);
    const float py = float(currentDot.y);
    // The nib turns at most maxAngleStep per dot, so a jump of the tracked angle does not flip it.
    if (currentDot.theta != -1.0 && previousDot.theta != -1.0) {
        const float d = float(currentDot.theta - previousDot.theta);
        if (d < -maxAngleStep)
            currentDot.theta = previousDot.theta - maxAngleStep;
        if (d > maxAngleStep)
            currentDot.theta = previousDot.theta + maxAngleStep;
    }
    const QVector3D dir = BrushTools::directionFromAngles(currentDot.phi, currentDot.theta);
    const QVector3D n = BrushTools::rotateVector(dir.toVector2D(), 1.5707963267948966);
    const QVector2D nib = awayFromTravel(QVector2D(n.x(), n.y()));
    const float ex = float(halfNib * nib.x() * quadScaleX);
    const float ey = float(halfNib * nib.y() * quadScaleY);
    if (previousNibA.x() == -1.0f && previousNibA.y() == -1.0f)
        previousNibA = QVector3D(px + ex, py + ey, 0.0f);
    if (previousNibB.x() == -1.0f && previousNibB.y() == -1.0f)
        previousNibB = QVector3D(px - ex, py - ey, 0.0f);
    currentNibA = QVector3D(px + ex, py + ey, 0.0f);
    currentNibB = QVector3D(px - ex, py - ey, 0.0f);
}

void Marker::computeVertices(Vertex *out, qint32 index, VerticesConstruction construction, const QColor *dotColor,
                             qreal)
{
    if (construction != OwnQuad) {
        qWarning("[Marker::computeVertices] Undefined VerticesConstruction: %d", int(construction));
        return;
    }
    const QColor &c = dotColor ? *dotColor : color;
    const float r = float(c.redF()), g = float(c.greenF()), b = float(c.blueF()), a = float(c.alphaF());
    Vertex *v = out + index * verticesPerDot;
    auto at = [&](const QVector3D &p, float u, float tv) { return Vertex{p.x(), p.y(), 0.0f, 1.0f, r, g, b, a, u, tv}; };
    v[0] = at(previousNibA, 1.0f, 0.0f);
    v[1] = at(previousNibB, 0.0f, 0.0f);
    v[2] = at(currentNibA, 1.0f, 1.0f);
    v[3] = at(currentNibA, 1.0f, 1.0f);
    v[4] = at(previousNibB, 0.0f, 0.0f);
    v[5] = at(currentNibB, 0.0f, 1.0f);
}

void Marker::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                             bool)
{
    prepareDotVertices(
        dots, segmentStarts, out, OwnQuad,
        [this](qint32 count, qint32 index) {
            computeWidth(count, index, width * 0.5);
            computeNibAxes();
            return color;
        },
        [this] {
            previousNibA = currentNibA;
            previousNibB = currentNibB;
        });
}

QColor Marker_v1::currentColor(12, 12, 12, 204);
QColor Marker_v1::defaultColor(12, 12, 12, 204);
double Marker_v1::currentWidth = 3.0;
double Marker_v1::defaultWidth = 3.0;

Marker_v1::Marker_v1(const QColor *color_, const qreal *width_) : Marker(color_, width_)
{
    takeClassSettings(currentColor, currentWidth, color_, width_);
    version = qint16(MarkerVersion::V1);
}

} // namespace DrawingLib
