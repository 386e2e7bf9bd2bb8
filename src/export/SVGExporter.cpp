/*
 * Builds the SVG text from the drawing model in one synchronous call and writes it through a
 * QSaveFile. Ids come from one IdSet in claiming order: "Drawing", "Background", then each visible
 * layer and each stroke that has points, so a layer named "Background" gets "Background-2". Every
 * stroke's dots pass through the render manager's resampling, which is why a stroke in progress is
 * finished before any stroke is read.
 */
#include "SVGExporter.h"

#include "core/GeometryHelpers.h"
#include "core/SaveFiles.h"
#include "core/UserInfo.h"
#include "drawing/Brush.h"
#include "drawing/Dot3D.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderManager.h"

#include <QDebug>
#include <QSaveFile>

namespace {

// Millimetres of brush width to pixels of the picture export size.
const double StrokeWidthFactor = 11.811;

// Dots lie in -1 to 1 and are mapped to 0 to w and 0 to h: with w 1000, x = 0 gives 500. A sheet
// not in Qt::Vertical first sends the shifted point through rotatePoint with 1, 1 and 270.
QPointF exportPoint(const DrawingLib::Dot3D &dot, int orientation, int w, int h)
{
    if (orientation == Qt::Vertical)
        return QPointF(float((dot.x + 1) * 0.5 * w), float((dot.y + 1) * 0.5 * h));
    const QPair<float, float> turned = rotatePoint(float(dot.x + 1), float(dot.y + 1), 1, 1, 270);
    return QPointF(float(turned.first * 0.5 * w), float(turned.second * 0.5 * h));
}

} // namespace

SVGExporter::SVGExporter(RenderManager *renderManager, QString filePath)
    : AbstractExporter(renderManager)
    , filePath(std::move(filePath))
{
}

void SVGExporter::startExportDrawing()
{
    emit exportDone(exportDrawing() ? filePath : QString());
}

bool SVGExporter::exportDrawing()
{
    // The extension test is case-sensitive, so "drawing.SVG" is refused with NotMade.
    if (filePath.isEmpty() || !filePath.endsWith(QLatin1String(".svg"))) {
        qWarning().noquote() << QStringLiteral("Invalid svg file path: '%1'").arg(filePath);
        setFailure(NotMade);
        return false;
    }
    AbstractRenderer *renderer = renderManager ? renderManager->getRenderer() : nullptr;
    DrawingLib::DrawingSheet *sheet = renderManager ? renderManager->getDrawingSheet() : nullptr;
    if (!renderer || !sheet) {
        setFailure(NotMade);
        return false;
    }
    if (!targetWritable(filePath))
        return false;
    // The resampling below runs the render manager's own filter and dot algorithm: a stroke
    // being drawn is ended first so that both are free.
    renderManager->finishDrawingCurrentStroke(true);

    const int orientation = renderer->getOrientation();
    const int w = UserInfo::getPictureExportWidth(Qt::Orientation(orientation));
    const int h = UserInfo::getPictureExportHeight(Qt::Orientation(orientation));
    const svg::Viewport size{double(w), double(h), 1};

    svg::Document document(filePath, size);
    svg::IdSet ids;
    svg::Group drawing(ids.claim(QStringLiteral("Drawing")), true, size);
    qInfo().noquote() << QString::asprintf("[Export:SVG] Creating SVG (%d x %d) to '", w, h) + filePath + "'";

    svg::Polygon background(svg::Fill(backgroundColor, 1), svg::Stroke(0, svg::Color(), 1),
                            ids.claim(QStringLiteral("Background")), true);
    background.points = {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
    drawing.content += svg::serialize(background, drawing.viewport);

    // Layers are written in the sheet's list order, and SVG paints later elements above earlier
    // ones. Hidden layers and layers already gone are left out.
    for (const QPointer<DrawingLib::Layer> &layer : qAsConst(*sheet->layers)) {
        if (!layer || !layer->visible)
            continue;
        svg::Group group(ids.claim(layer->name), true, size);
        group.label = layer->name;
        for (int n = 0; n < layer->strokes.size(); ++n) {
            DrawingLib::Stroke *stroke = layer->strokes.at(n);
            // Strokes without a brush and image strokes are skipped, but n still counts them, so a
            // stroke's name keeps its index in the layer.
            if (!stroke || !stroke->brush || stroke->brush->kind == DrawingLib::BrushID::Image)
                continue;
            const DrawingLib::Brush *brush = stroke->brush;
            const QColor colour = brush->color;
            // An eraser stroke is painted in the background colour instead of removing anything
            // below it.
            const svg::Color strokeColour = brush->kind == DrawingLib::BrushID::Eraser
                ? backgroundColor
                : svg::Color(colour.red(), colour.green(), colour.blue());
            // Colour alpha times the layer's opacity percentage: alpha 255 on a layer at 50 gives
            // 0.5.
            const float opacity = float(colour.alpha() / 255.0 * (0.01 * layer->opacity));
            const QString name = QStringLiteral("Stroke_%1_%2").arg(n).arg(brush->getName());
            // A transparent fill at opacity 0 keeps the open polyline unfilled. The id stays empty
            // until the stroke has points, so empty strokes use up no id.
            svg::Polyline line(svg::Fill(svg::Color(), 0),
                               svg::Stroke(brush->width * StrokeWidthFactor, strokeColour, double(opacity)),
                               QString(), true);
            const int dots = stroke->dots.size();
            for (int k = 0; k < dots; ++k) {
                // Phase 0 goes to the first dot, 1 to the last and 2 to those between. A one-dot
                // stroke gets only phase 0, because k == 0 is tested first.
                const qint8 phase = k == 0 ? 0 : (k == dots - 1 ? 1 : 2);
                const QVector<DrawingLib::Dot3D *> resampled =
                    renderManager->computeStrokeDots(stroke, stroke->dots.at(k), phase);
                // The resampled dots are deleted here after copying, so this loop owns each call's
                // result.
                for (DrawingLib::Dot3D *dot : resampled) {
                    line.points.append(exportPoint(*dot, orientation, w, h));
                    delete dot;
                }
            }
            if (!line.points.isEmpty()) {
                line.id = ids.claim(name);
                line.label = name;
                group.content += svg::serialize(line, group.viewport);
            }
        }
        drawing.content += svg::serialize(group, drawing.viewport);
    }
    document.content += svg::serialize(drawing, document.viewport);

    // Every child is already text inside the document's content, and Document::toString reads its
    // own viewport, so a default viewport is enough here.
    const QByteArray text = svg::serialize(document, svg::Viewport()).toUtf8();
    QSaveFile file(filePath);
    // All bytes must be written and committed. Otherwise the pending write is cancelled and
    // WriteFailed is recorded.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !SaveFiles::commit(file)) {
        qWarning().noquote() << QStringLiteral("[SVGExporter::exportDrawing] Cannot write '%1': %2")
                                    .arg(filePath, file.errorString());
        file.cancelWriting();
        setFailure(WriteFailed);
        return false;
    }
    return true;
}
