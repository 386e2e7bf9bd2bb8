// lumetra_brushpreviews: the brush panel's stroke previews, drawn by the render manager on an
// offscreen OpenGL context with each brush kind's defaults, and written as the panel's pictures.
#include "SheetDouble.h"

#include "drawing/BrushPreviewStroke.h"
#include "drawing/BrushTypes.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "rendering/RenderManager.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QTextStream>

using DrawingLib::BrushID;

namespace {

// Prints the message to stderr with the tool's prefix and returns 1, which main passes back as the
// exit status.
int fail(const QString &message)
{
    QTextStream(stderr) << "brushpreviews: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: lumetra_brushpreviews <resources folder>"));
    const QDir resources(QString::fromLocal8Bit(argv[1]));

    // The offscreen surface and context must be current before OpenGLInfo, the texture loader and
    // the sheet touch OpenGL.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return fail(QStringLiteral("no OpenGL context (run under a display)"));
    if (OpenGLInfo::instance()->initialize() != 0)
        return fail(QStringLiteral("OpenGL context below the renderer's minimum"));
    // The texture size is set to the preview layer side before the sheet and renderer are created.
    LumetraTextureLoader::instance()->setTextureSize(DrawingLib::BrushPreviewStroke::LayerSide);

    auto *sheet = new SheetDouble;
    // Needs the context made current above.
    sheet->initializeOpenGLFunctions();
    if (!sheet->initialize())
        return fail(QStringLiteral("renderer initialisation failed"));
    RenderManager manager(nullptr, sheet);
    // One render view layer is added and rendered once, so layer 0 exists before any stroke is
    // drawn.
    sheet->requestAddRenderViewLayer();
    sheet->render(nullptr);

    // Target paths do not all share one folder. No folder is created here, so each one must
    // already exist under the resources folder.
    const struct {
        BrushID kind;
        const char *file;
    } previews[] = {
        {BrushID::Pencil, "panels/BrushPreview/preview_pencil.png"},
        {BrushID::Ballpoint_Pen, "icons/BrushPreview/preview_ballpoint.png"},
        {BrushID::Marker, "panels/BrushPreview/preview_calame.png"},
        {BrushID::Chalk, "panels/BrushPreview/preview_chalk.png"},
        {BrushID::Felt, "panels/BrushPreview/preview_felt.png"},
        {BrushID::Airbrush, "panels/BrushPreview/preview_airbrush.png"},
    };
    for (const auto &preview : previews) {
        // Each brush starts on a fresh page that is rendered, so the previous brush's stroke does
        // not show in the next picture.
        manager.newPage();
        sheet->render(nullptr);
        manager.setBrush(preview.kind, 1);
        // feedWave calls the lambda once per sample of the fixed preview stroke. contact is passed
        // on as 1 or 0.
        DrawingLib::BrushPreviewStroke::feedWave([&](QVector3D position, QVector2D angles, bool contact,
                                                     float timestamp) {
            manager.addSample(position, angles, contact ? 1 : 0, timestamp);
        });
        sheet->render(nullptr);
        // Layer 0 is captured as a LayerSide × LayerSide square and handed to previewPicture for
        // the panel's framing.
        const QImage layer = sheet->captureLayerPreview(0, DrawingLib::BrushPreviewStroke::LayerSide,
                                                        DrawingLib::BrushPreviewStroke::LayerSide,
                                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage picture = DrawingLib::BrushPreviewStroke::previewPicture(layer);
        const QString path = resources.filePath(QLatin1String(preview.file));
        // The first write failure ends the run with status 1. Pictures already written stay in
        // place.
        if (!picture.save(path, "png"))
            return fail(QStringLiteral("cannot write ") + path);
    }
    return 0;
}
