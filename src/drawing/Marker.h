// The marker kind and its saved record version 1. A flat nib: each dot's quad joins the nib line at
// the previous dot to the nib line at this dot, turned by the pen's angle theta.
#pragma once

#include "drawing/Brush.h"

#include <QVector2D>
#include <QVector3D>

namespace DrawingLib {

class Marker : public Brush
{
public:
    Marker(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    void resetStrokeState() override;
    void allocateVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                          ComputedVertices *out) override;
    void saveDotState() override;
    void computeVertices(Vertex *out, qint32 index, VerticesConstruction construction, const QColor *color,
                         qreal width) override;
    virtual void computeNibAxes();
    // The nib's unit direction turned off the travel from the previous dot when nearly along it.
    QVector2D awayFromTravel(const QVector2D &nib) const;

    // Thickness of the chisel nib over its length.
    static constexpr float MinNibSine = 0.4f;

    qint16 version = 0;
    QString name;
    // Nib ends in sheet units, z 0; x and y -1 mean "none yet".
    QVector3D previousNibA, previousNibB;
    QVector3D currentNibA, currentNibB;
    QVector3D savedNibA, savedNibB;
};

class Marker_v1 : public Marker
{
public:
    Marker_v1(const QColor *color, const qreal *width);
    Marker_v1(const Marker_v1 &other) = default;

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
};

} // namespace DrawingLib
