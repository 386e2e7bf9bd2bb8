// Drawings built in code for the document tests: deterministic, so that a child process builds
// byte-for-byte the same document as the test that started it.
#pragma once

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"

#include <QPointer>
#include <QString>

namespace DocumentSheets {

// Appends one stroke of dotCount dots to the sheet's current layer, drawn with its first brush.
inline DrawingLib::Stroke *addStroke(DrawingLib::DrawingSheet &sheet, int dotCount, double offset = 0.0)
{
    DrawingLib::Layer *layer = sheet.currentLayer;
    auto *stroke = new DrawingLib::Stroke(QPointer<DrawingLib::Layer>(layer), sheet.brushes->at(0), false);
    for (int d = 0; d < dotCount; ++d)
        stroke->addDot(-0.9 + d * 0.01 + offset, 0.5 - offset, 0.0, 0.0, 0.0, d * 3.0, qint16(d % 4));
    layer->addStroke(stroke);
    return stroke;
}

// layers x strokes x dots: the bigger, the longer a save takes.
inline void fill(DrawingLib::DrawingSheet &sheet, int layers, int strokes, int dots)
{
    for (int l = 0; l < layers; ++l) {
        if (l > 0)
            sheet.newLayer(true, QStringLiteral("Layer %1").arg(l + 1));
        for (int s = 0; s < strokes; ++s)
            addStroke(sheet, dots, s * 0.001);
    }
}

} // namespace DocumentSheets
