// The airbrush kind and its saved records versions 1 and 2. It draws while the pen hovers (forced
// contact); the dot width grows and the alpha falls with the pen's height z.
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

class Airbrush : public Brush
{
public:
    Airbrush(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    // Alpha 0 to 255 of a dot at height z.
    virtual int computeAlpha(double z, bool penIn) = 0;
    // Width grown by the height factor abs(z / 800), kept within 1 to 5.
    double heightWidth(double z) const;
    static double heightFactor(double z);

    qint16 version = 0;
    QString name;
};

class Airbrush_v1 : public Airbrush
{
public:
    Airbrush_v1(const QColor *color, const qreal *width);
    Airbrush_v1(const Airbrush_v1 &other) = default;

    int computeAlpha(double z, bool penIn) override;
    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
};

class Airbrush_v2 : public Airbrush
{
public:
    Airbrush_v2(const QColor *color, const qreal *width);
    Airbrush_v2(const Airbrush_v2 &other) = default;

    int computeAlpha(double z, bool penIn) override;
    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
};

} // namespace DrawingLib
