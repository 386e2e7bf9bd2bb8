// The eraser kind and its saved records versions 1 and 2. It draws white; only the alpha of its
// colour matters. Version 1 records lose their hardness on loading (always 0).
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

class Eraser : public Brush
{
public:
    Eraser(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    qint16 getHardness() const;

    qint16 version = 0;
    QString name;
    qint16 hardness = 0;
};

class Eraser_v1 : public Eraser
{
public:
    Eraser_v1(const QColor *color, const qreal *width, const qint16 *hardness);
    Eraser_v1(const Eraser_v1 &other) = default;

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
    static qint16 currentHardness;
    static qint16 defaultHardness;
};

class Eraser_v2 : public Eraser
{
public:
    Eraser_v2(const QColor *color, const qreal *width, const qint16 *hardness);
    Eraser_v2(const Eraser_v2 &other) = default;

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
    static qint16 currentHardness;
    static qint16 defaultHardness;
};

} // namespace DrawingLib
