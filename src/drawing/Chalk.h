// The chalk kind and its saved record version 1 (atlas-textured dots, fixed width).
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

// Fixes BrushID::Chalk and a width range of 3 to 15. version stays 0 here and is set by each
// record class.
class Chalk : public Brush
{
public:
    Chalk(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;

    qint16 version = 0;
    QString name;
};

class Chalk_v1 : public Chalk
{
public:
    Chalk_v1(const QColor *color, const qreal *width);
    Chalk_v1(const Chalk_v1 &other) = default;

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    // Shared by all Chalk_v1 objects and passed to takeClassSettings by the constructor. Current
    // and default start with the same color and a width of 6.
    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
};

} // namespace DrawingLib
