// The airbrush's cursor while the pen is in range: an elliptic ring around the pen that
// widens as the pen rises, magenta in contact and grey hovering, drawn as an arc whose
// length follows the level, with the "Press S to spray" label beside it while hovering.
// Owned by the sheet renderer.
#pragma once

#include <QImage>
#include <QVector>

#include "cursors/Cursor.h"
#include "cursors/CursorPass.h"

class ProjectionCircleCursor : public Cursor
{
public:
    // What one draw sends, in drawing order; scene units, z 0. An empty array is not drawn.
    struct Geometry {
        QVector<DrawingLib::Vertex> background; // GL_LINES, 118 when the arc is not full
        QVector<DrawingLib::Vertex> arc;        // GL_LINES, 2 * (segments - 1)
        QVector<DrawingLib::Vertex> label;      // GL_TRIANGLE_STRIP, 6 while hovering
    };

    ProjectionCircleCursor();
    ~ProjectionCircleCursor() override;

    void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) override;
    bool initialize() override;

    // From the current state; needs no GL context.
    Geometry geometry() const;
    // abs(z / 800), kept within 1 to 5.
    double heightFactor() const;
    // The ring's radii along x and y.
    QSizeF ringRadii() const;

    static int arcDegrees(qreal level) { return qRound(level * 372); }
    static int arcSegments(qreal level) { return qRound(level * 60); }
    static QColor contactColor() { return QColor(255, 0, 255, 255); }
    static QColor hoverColor() { return QColor(127, 127, 127, 255); }

    const QImage &labelImage() const { return label; }

private:
    void paintLabel();

    CursorPass pass;
    QImage label;
};
