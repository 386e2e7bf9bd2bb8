// The felt-tip pen kind and its saved record version 1; its dots are drawn with a reduced alpha so
// that overlapping dots build up to the chosen one.
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

class Felt : public Brush
{
public:
    Felt(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    // Alpha of one dot: a / (9 - 8a) for the brush alpha a.
    QColor dotColor() const;

    qint16 version = 0;
    QString name;
};

class Felt_v1 : public Felt
{
public:
    Felt_v1(const QColor *color, const qreal *width, const RateSensitivity *sensitivity);
    Felt_v1(const Felt_v1 &other) = default;

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
    static RateSensitivity currentRateSensitivity;
    static RateSensitivity defaultRateSensitivity;
};

} // namespace DrawingLib
