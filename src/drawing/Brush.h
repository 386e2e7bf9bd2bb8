// Abstract base of every drawing tool: its parameters, the working state of the stroke being drawn,
// and the conversion of a stroke's dots into textured quads. Brushes are owned by the document.
// Units: widths in millimetres, positions in sheet coordinates (-1 to 1), one sheet unit is 74 mm.
#pragma once

#include "drawing/BrushTools.h"
#include "drawing/BrushTypes.h"
#include "drawing/Dot3D.h"
#include "drawing/Vertex.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class QIODevice;

namespace DrawingLib {

class Brush
{
public:
    enum { TileSequenceCount = 4, MaxTileSequenceLength = 30 };

    Brush(BrushID kind, const QColor *color, const qreal *width);
    Brush(const Brush &other) = default;
    Brush &operator=(const Brush &other) = delete;
    virtual ~Brush();

    virtual double getMinWidth() const;
    virtual double getMaxWidth() const;
    virtual double getWidth() const;
    virtual qint16 getVersion() const = 0;
    virtual QString getName() const = 0;
    // Turns the dots not yet committed into quads (6 vertices per dot) in out, whose arrays the
    // caller releases. segmentStarts is the dot algorithm's list of run positions.
    virtual void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                                 ComputedVertices *out, bool penIn) = 0;
    virtual void resetStrokeState();
    // Brush record in the drawing file; the caller writes the qint16 kind before it, and reads the
    // kind and the version before calling deserialize. A device accepts the QFile of the drawing.
    virtual bool serialize(QIODevice *file) = 0;
    virtual bool deserialize(QIODevice *file) = 0;
    virtual void allocateVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                                  ComputedVertices *out);
    virtual void saveDotState();
    virtual void updateStrokeStart(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                                   ComputedVertices *out);
    virtual void computeVertices(Vertex *out, qint32 index, VerticesConstruction construction,
                                 const QColor *color, qreal width);
    virtual void computeWidth(qint32 count, qint32 index, qreal width);

    // Dot spacing in sheet units from the nominal width.
    double getSpacing() const;
    void computeVelocityWidth(qreal width, bool smoothed);
    void computeTaperWidth(qint32 count, qint32 index, qreal width, bool withSpeed);
    void allocVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out);
    // (column, row) of an atlas tile.
    QPair<int, int> tileCoordinates(qint16 tile) const;
    void updateRawSpeed();
    void updateSmoothedSpeed();
    void updateRawSpeedIfTimeAdvanced();
    void updateSmoothedSpeedIfTimeAdvanced();
    bool hasWidthOption(qint16 code) const;
    static bool containsValue(const QVector<int> &list, int value);
    void flushPendingSegments(ComputedVertices *out, int count, bool keep);
    // Speed threshold of a sensitivity; an unknown one logs a warning and gives 99.9.
    static double speedThreshold(RateSensitivity sensitivity);

    BrushID kind;
    QColor color;
    double width = 0.0; // nominal width, mm
    qint32 listIndex = 0; // position in the document's brush list; saved
    double quadScaleX = 1.0;
    double quadScaleY = 1.0; // set from the sheet's aspect before each preparation
    qint16 forcedContact = 0; // 1: the forced-contact key stands in for the paper contact
    int atlasColumns = 2;
    int atlasRows = 2;
    int tileSequenceLength = 30;
    qint16 tileSequences[TileSequenceCount][MaxTileSequenceLength];
    QVector<qint16> widthOptions; // 1 raw speed, 2 smoothed speed, 3 taper, 4 taper scaled by speed
    QVector<int> pendingSegments;
    RateSensitivity rateSensitivity = RateInsensitive;

    // Per-stroke working state, never saved.
    Dot3D currentDot;
    Dot3D previousDot;
    Dot3D savedDot; // last committed dot
    double speed = -1.0;
    double previousSpeed = -1.0;
    double savedSpeed = -1.0;
    double dotWidth = -1.0;
    double previousWidth = -1.0; // -1: none yet, no step limit
    double savedWidth = -1.0;
    double speedRatio = -1.0; // speed / threshold, at most 1
    double speedWidth = 0.0;
    double startTaperWidth = 0.0;
    double endTaperWidth = 0.0;
    bool strokeStart = true;
    bool unknownSensitivityReported = false;

    quint16 verticesPerDot = 6;
    double minWidth = 1.0;
    double maxWidth = 5.0;
    int taperStartDots = 0; // dots
    int taperEndDots = 0;
    double spacingRatio = 0.1; // spacing as a fraction of the width
    double speedMinFactor = 0.4;
    double taperMinFactor = 0.0;
    double maxWidthStep = 0.025; // mm per dot
    double maxAngleStep = 0.5;   // degrees per dot, marker nib

protected:
    // A brush made with a colour or width makes them its class's current ones; every new
    // brush then starts from its class's current colour and width.
    void takeClassSettings(QColor &classColor, double &classWidth, const QColor *givenColor,
                           const qreal *givenWidth)
    {
        if (givenColor)
            classColor = *givenColor;
        if (givenWidth)
            classWidth = *givenWidth;
        color = classColor;
        width = classWidth;
    }

    // Skeleton shared by the per-dot kinds: each dot becomes currentDot, setupDot sets its width
    // (and whatever else the kind needs) and gives its colour, its quad goes to the committed or the
    // provisional vertices, then dotDone (when given) runs before the next dot.
    using DotSetup = std::function<QColor(qint32 count, qint32 index)>;
    void prepareDotVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                            ComputedVertices *out, VerticesConstruction construction, const DotSetup &setupDot,
                            const std::function<void()> &dotDone = nullptr);
    // The ink kinds: one colour and half the brush width for every dot.
    void prepareInkVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts,
                            ComputedVertices *out, VerticesConstruction construction, const QColor &dotColor);
};

} // namespace DrawingLib
