/*
 * Draws a pen cursor ring that grows with the pen's distance from the sheet. heightFactor turns
 * that distance into a factor of 1 to 5, ringRadii scales the brush size by it, and geometry
 * builds three vertex arrays from position, size, level, contact and orientation without touching
 * GL. draw then sends the striped background ring, the arc and the textured label in that order
 * through one CursorPass. The label picture is painted once, at the end of a successful
 * initialize.
 */
#include "cursors/ProjectionCircleCursor.h"

#include <QFont>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "core/InterfaceTexts.h"
#include "gl/LumetraTextureLoader.h"

using DrawingLib::Vertex;

namespace {

// 59 segments of 6.2 degrees span 365.8 degrees, a little more than one full turn.
constexpr double SegmentDegrees = 6.2;
constexpr int BackgroundSegments = 59;

} // namespace

ProjectionCircleCursor::ProjectionCircleCursor()
    : label(256, 256, QImage::Format_RGBA8888)
{
}

ProjectionCircleCursor::~ProjectionCircleCursor() = default;

bool ProjectionCircleCursor::initialize()
{
    if (!Cursor::initialize())
        return false;
    if (!pass.initialize("ProjectionCircleCursor", true))
        return false;
    paintLabel();
    return true;
}

void ProjectionCircleCursor::paintLabel()
{
    // A newly made QImage holds uninitialised pixels, so clearing it to transparent keeps
    // everything outside the glyphs at alpha 0.
    label.fill(Qt::transparent);
    QPainter painter(&label);
    // Antialiasing is the Qt 5.15 name of the high-quality hint.
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    const QColor ink(127, 127, 127, 255);
    painter.setPen(ink);
    painter.setBrush(QBrush(ink, Qt::SolidPattern));
    QFont font(QStringLiteral("Lato"));
    font.setPointSize(30);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, label.width(), label.height()), tr_(95), QTextOption(Qt::AlignHCenter | Qt::AlignTop));
    painter.end();
}

double ProjectionCircleCursor::heightFactor() const
{
    // Examples: z of -2000 gives 2.5, z of 400 gives 0.5, which is raised to 1, and z of 6000
    // gives 7.5, which is cut to 5.
    return std::min(5.0, std::max(1.0, std::abs(double(position.z()) / 800.0)));
}

QSizeF ProjectionCircleCursor::ringRadii() const
{
    const double f = heightFactor();
    // Example: size 40 by 40, ratio 1 by 1 and factor 2.5 give radii of 50 and 50.
    return QSizeF(0.5 * size.width() * ratio.width() * f, 0.5 * size.height() * ratio.height() * f);
}

ProjectionCircleCursor::Geometry ProjectionCircleCursor::geometry() const
{
    Geometry g;
    const double x = position.x();
    const double y = position.y();
    const QSizeF r = ringRadii();
    const auto at = [&](double degrees, const QColor &c) {
        const double a = qDegreesToRadians(degrees);
        return CursorPass::vertex(x + r.width() * std::cos(a), y + r.height() * std::sin(a), c);
    };

    // Level 0.5 gives 186 degrees in 30 segments; level 1 gives 372 degrees in 60.
    const int deg = arcDegrees(level);
    const int segs = arcSegments(level);
    // qRound(level * 60) stays at 59 or below while level is under about 0.9917, so the striped
    // background shows until the arc is full.
    if (segs <= BackgroundSegments) {
        const QColor even(255, 255, 255, 102);
        const QColor odd(102, 102, 102, 204);
        for (int i = 0; i < BackgroundSegments; ++i) {
            const QColor &c = (i % 2 == 0) ? even : odd;
            g.background << at(i * SegmentDegrees, c) << at((i + 1) * SegmentDegrees, c);
        }
    }
    if (segs >= 1) {
        const QColor c = contact ? contactColor() : hoverColor();
        // The step is negative, so the arc runs from 0 degrees toward negative angles; at level
        // 0.5 the step is -6.2 and the 29 segments emitted reach -179.8 degrees.
        const double step = -double(deg) / segs;
        for (int k = 0; k < segs - 1; ++k)
            g.arc << at(k * step, c) << at((k + 1) * step, c);
    }
    if (!contact) {
        const double W = size.width();
        const double H = size.height();
        const bool vertical = orientation == Qt::Vertical;
        // Both cases move the label centre by 0.8 of the y radius, along -y when vertical and
        // along +x otherwise; the quad around it is 4 W wide and 4 H high.
        const double cx = vertical ? x : x + 0.8 * r.height();
        const double cy = vertical ? y - 0.8 * r.height() : y;
        const double left = cx - 2 * W, right = cx + 2 * W, bottom = cy - 2 * H, top = cy + 2 * H;
        // Horizontal sheets show the label a quarter turn against the vertical case.
        static const float uvVertical[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
        static const float uvHorizontal[6][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 0}};
        const auto &uv = vertical ? uvVertical : uvHorizontal;
        // Drawn as a triangle strip, the repeated vertices make the middle two triangles
        // degenerate, leaving the two halves of the rectangle.
        const double corners[6][2] = {{left, bottom}, {right, bottom}, {left, top},
                                      {left, top},    {right, bottom}, {right, top}};
        for (int i = 0; i < 6; ++i)
            g.label << CursorPass::vertex(corners[i][0], corners[i][1], Qt::transparent, uv[i][0], uv[i][1]);
    }
    return g;
}

void ProjectionCircleCursor::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    // Nothing is drawn when the pass cannot begin.
    if (!pass.begin(projection, view, GL_ONE))
        return;
    QOpenGLFunctions *gl = pass.functions();
    const Geometry g = geometry();
    gl->glLineWidth(2.0f);
    pass.setTextureStyle(0);
    if (!g.background.isEmpty()) {
        // vertexCount ends as the size of the last array drawn.
        vertexCount = g.background.size();
        pass.drawArray(GL_LINES, g.background);
    }
    if (!g.arc.isEmpty()) {
        vertexCount = g.arc.size();
        pass.drawArray(GL_LINES, g.arc);
    }
    if (!g.label.isEmpty()) {
        const GLuint texture = LumetraTextureLoader::instance()->loadTexture(TEXTURE_CURSOR_PROJECTION, label, false);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, texture);
        // Source colour is added unscaled and the destination is kept by one minus source alpha,
        // for colour and alpha alike.
        gl->glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl->glGenerateMipmap(GL_TEXTURE_2D);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The lines use texture style 0; only the label switches to 1, after its texture is bound
        // to unit 0.
        pass.setTextureStyle(1);
        pass.drawArray(GL_TRIANGLE_STRIP, g.label);
    }
    pass.end();
}
