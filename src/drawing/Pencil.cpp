/*
 * Builds pencils whose width range, spacing and grey come from one of five grades. Process-wide
 * class settings make the next pencil start from the last chosen grade, colour and width. The
 * constructor picks a grade, lets setHardness load that grade's values into the class settings,
 * and stores any given colour or width as that grade's memory. It then copies the class settings
 * into the new brush.
 */
#include "drawing/Pencil.h"

#include <QDebug>

namespace DrawingLib {

namespace {

// One grade: width range, grey as RGB, default width, and the spacing ratio that setHardness
// copies.
struct PencilGrade {
    double minWidth;
    double maxWidth;
    int grey[3];
    double defaultWidth;
    double spacingRatio;
};

// Indexed by grade 0 to 4. gradeGrey does not check its index, so callers test isGrade first.
const PencilGrade kGrades[5] = {
    {0.2, 0.4, {188, 183, 178}, 0.3, 0.3},
    {0.2, 0.6, {163, 158, 153}, 0.4, 0.3},
    {0.3, 0.9, {86, 81, 76}, 0.5, 0.3},
    {0.5, 1.1, {61, 56, 51}, 0.7, 0.2},
    {0.7, 1.3, {35, 30, 25}, 0.9, 0.1},
};

QColor gradeGrey(int grade)
{
    // Always opaque.
    return QColor(kGrades[grade].grey[0], kGrades[grade].grey[1], kGrades[grade].grey[2], 255);
}

bool isGrade(int grade)
{
    return grade >= 0 && grade <= 4;
}

} // namespace

Pencil::Pencil(const QColor *color_, const qreal *width_) : Brush(BrushID::Pencil, color_, width_), name("Pencil") {}

qint16 Pencil::getVersion() const { return version; }
QString Pencil::getName() const { return name; }
PencilHardness Pencil::getHardness() const { return hardness; }

void Pencil::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                             bool)
{
    prepareInkVertices(dots, segmentStarts, out, AtlasTile, color);
}

QColor Pencil_v1::currentColor(86, 81, 76, 255);
QColor Pencil_v1::defaultColor(86, 81, 76, 255);
double Pencil_v1::currentWidth = 0.5;
double Pencil_v1::defaultWidth = 0.5;
PencilHardness Pencil_v1::currentHardness = PencilGrade2;
RateSensitivity Pencil_v1::currentRateSensitivity = RateMedium;
RateSensitivity Pencil_v1::defaultRateSensitivity = RateMedium;
// Filled during static initialisation from kGrades, which is a constant table defined above in
// this file and so is ready first.
QColor Pencil_v1::gradeColors[5] = {gradeGrey(0), gradeGrey(1), gradeGrey(2), gradeGrey(3), gradeGrey(4)};
double Pencil_v1::gradeWidths[5] = {0.3, 0.4, 0.5, 0.7, 0.9};

Pencil_v1::Pencil_v1(const QColor *color_, const qreal *width_, const PencilHardness *hardness_,
                     const RateSensitivity *sensitivity)
    : Pencil(color_, width_)
{
    // A given grade also becomes the class's current grade. Without one, the last grade chosen is
    // used.
    PencilHardness grade = currentHardness;
    if (hardness_) {
        grade = *hardness_;
        currentHardness = grade;
    }
    setHardness(grade);
    if (!hardness_) {
        // A pencil made without a grade stores what it was given as the current grade's memory.
        if (isGrade(currentHardness)) {
            if (color_)
                gradeColors[currentHardness] = *color_;
            if (width_)
                gradeWidths[currentHardness] = *width_;
            // Example: with grade 2 current and width 0.6 given, gradeWidths[2] and currentWidth
            // both become 0.6, and the brush takes that width below.
            currentColor = gradeColors[currentHardness];
            currentWidth = gradeWidths[currentHardness];
        } else {
            qWarning("[Pencil_v1::setHardness()] Undefined hardness: %d", int(currentHardness));
        }
    }
    if (sensitivity)
        currentRateSensitivity = *sensitivity;

    // The brush always ends with the class's current colour and width. When a grade was given,
    // these come from that grade's memory.
    color = currentColor;
    width = currentWidth;
    version = qint16(PencilVersion::V1);
    taperStartDots = 50;
    taperEndDots = 50;
    hardness = currentHardness;
    rateSensitivity = currentRateSensitivity;
    widthOptions = {2, 4};
}

void Pencil_v1::setHardness(PencilHardness grade)
{
    // An unknown grade changes nothing and keeps the previous grade's settings.
    if (!isGrade(grade)) {
        qWarning("[Pencil_v1::setHardness()] Undefined hardness: %d", int(grade));
        return;
    }
    const PencilGrade &g = kGrades[grade];
    minWidth = g.minWidth;
    maxWidth = g.maxWidth;
    spacingRatio = g.spacingRatio;
    // defaultColor and defaultWidth are the grade's table values. gradeColors and gradeWidths
    // start equal to them and then follow what pencils of that grade were given.
    defaultColor = gradeGrey(grade);
    defaultWidth = g.defaultWidth;
    currentColor = gradeColors[grade];
    currentWidth = gradeWidths[grade];
}

} // namespace DrawingLib
