// The pencil kind and its saved record version 1. Grades 0 to 4 fix the width range, the spacing and
// the grey; the class remembers a colour and a width per grade for the next pencil of that grade.
#pragma once

#include "drawing/Brush.h"

namespace DrawingLib {

class Pencil : public Brush
{
public:
    Pencil(const QColor *color, const qreal *width);
    qint16 getVersion() const override;
    QString getName() const override;
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    PencilHardness getHardness() const;

    qint16 version = 0;
    QString name;
    PencilHardness hardness = PencilGrade0;
};

class Pencil_v1 : public Pencil
{
public:
    Pencil_v1(const QColor *color, const qreal *width, const PencilHardness *hardness,
              const RateSensitivity *sensitivity);
    Pencil_v1(const Pencil_v1 &other) = default;

    // Width range, spacing and the class's colour and width of a grade; the brush's own colour and
    // width stay.
    void setHardness(PencilHardness grade);

    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    // Process-wide settings of the class: what the next pencil gets.
    static QColor currentColor;
    static QColor defaultColor;
    static double currentWidth;
    static double defaultWidth;
    static PencilHardness currentHardness;
    static RateSensitivity currentRateSensitivity;
    static RateSensitivity defaultRateSensitivity;
    static QColor gradeColors[5];
    static double gradeWidths[5];
};

} // namespace DrawingLib
