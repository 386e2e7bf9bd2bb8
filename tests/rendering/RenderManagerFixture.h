// A render manager on a real offscreen context, drawing through the frame-running test
// renderer: what the render manager and undo tests share. Layer pictures are read back at
// side × side pixels.
#pragma once

#include "GlTestContext.h"
#include "SheetDouble.h"

#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QImage>
#include <QPointF>
#include <QVector2D>
#include <QVector3D>

#include <memory>

// Largest difference of any channel between two pictures; 256 when their sizes differ.
inline int maxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                     qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)))));
        }
    return worst;
}

class RenderManagerFixture
{
protected:
    std::unique_ptr<TestSupport::GlTestContext> gl;
    RenderManager *rm = nullptr;
    SheetDouble *sheet = nullptr;
    double timestamp = 0;
    int side = 128;

    // Once per test case, before any context exists. Empty on success, else the reason.
    QString setUpContext(int layerSide)
    {
        side = layerSide;
        TestSupport::skipSoftwareAnisotropicFiltering();
        gl = std::make_unique<TestSupport::GlTestContext>();
        if (!gl->isValid())
            return gl->errorString();
        if (OpenGLInfo::instance()->initialize() != 0)
            return QStringLiteral("OpenGL probe refused the context");
        LumetraTextureLoader::instance()->setTextureSize(side);
        return QString();
    }

    // Per test: a fresh renderer and render manager with the document's first layer in place.
    bool setUpManager()
    {
        gl->makeCurrent();
        sheet = new SheetDouble;
        sheet->initializeOpenGLFunctions();
        if (!sheet->initialize())
            return false;
        rm = new RenderManager(nullptr, sheet);
        sheet->requestAddRenderViewLayer();
        frame();
        timestamp = 0;
        return true;
    }

    // The render manager owns the renderer.
    void tearDownManager()
    {
        gl->makeCurrent();
        delete rm;
        rm = nullptr;
        sheet = nullptr;
    }

    void frame() { sheet->render(nullptr); }

    QImage layerImage(int index = 0)
    {
        return sheet->captureLayerPreview(index, side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Contact samples from one point to another, then (with lift) a release sample.
    void stroke(QPointF from, QPointF to, int samples, bool lift = true)
    {
        for (int i = 0; i < samples; ++i) {
            const QPointF p = from + (to - from) * (double(i) / (samples - 1));
            rm->addSample(QVector3D(float(p.x()), float(p.y()), 0), QVector2D(0, 0), 1, float(timestamp));
            timestamp += 4;
        }
        if (lift) {
            rm->addSample(QVector3D(float(to.x()), float(to.y()), 0), QVector2D(0, 0), 0, float(timestamp));
            timestamp += 4;
        }
    }
};
