// The ballpoint pen kind and its saved record version 1 (two inks, speed-dependent width, tapered).
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

class BallpointPen : public Brush
{
public:
    BallpointPen(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;

    qint16 version = 0;
    QString name;
};

class BallpointPen_v1 : public BallpointPen
{
public:
    BallpointPen_v1(const QColor *color, const qreal *width, const qint16 *ink, const RateSensitivity *sensitivity);
    BallpointPen_v1(const BallpointPen_v1 &other) = default;

    // 0 blue ink, 1 black ink: sets the class's default and current colour; other values do nothing.
    static void setInk(qint16 ink);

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
