// Guards the renderer core on a real GL context, by pixels read back: strokes landing in the
// wrong layer or surviving a clear, layers missing their framebuffers, screenshots of the
// wrong size, orientation or content, keyframes that do not round-trip, pictures drawn
// outside their quad, unsafe pixel files, and a frame lock that deadlocks its receivers.
#include "FrameRenderer.h"
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "core/AppServices.h"
#include "drawing/ImageBrush.h"
#include "rendering/DrawImageRequest.h"
#include "rendering/QuadBuilder.h"
#include "rendering/RenderPreview.h"
#include "rendering/UndoRequest.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"
#include "gl/OpenGLResources.h"

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QSignalSpy>

#include <memory>

using TestSupport::GlTestContext;

namespace {

constexpr int Side = 64; // layer texture side used by these tests

struct Px {
    int r, g, b, a;
};

// Premultiplied 8-bit channels of one pixel, whatever the image's format.
Px px(const QImage &image, int x, int y)
{
    const QRgb p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, y);
    return Px{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
}

bool isColour(const Px &p, int r, int g, int b, int a, int tolerance = 3)
{
    return qAbs(p.r - r) <= tolerance && qAbs(p.g - g) <= tolerance && qAbs(p.b - b) <= tolerance
        && qAbs(p.a - a) <= tolerance;
}

// A quad in sheet coordinates; the caller frees it.
DrawingLib::Vertex *quad(float x, float y, float hw, float hh, const QColor &colour = Qt::red)
{
    return makeQuad(x, y, 0, colour, hw, hh);
}

// Queues an ordinary (textured-style-0) draw of a quad into a layer, freeing the vertices
// straight away as callers may.
void drawQuad(AbstractRenderer &r, int layer, DrawingLib::Vertex *v, bool resetMatrices = false,
              bool readback = false)
{
    r.addVertices(resetMatrices, readback, v, 6, layer, TEXTURE_BALLPOINT_PEN, 0, GL_FUNC_ADD, GL_FUNC_ADD,
                  GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    delete[] v;
}

class SplashRecorder : public AppServices
{
public:
    void UpdateContainerGL() override {}
    void stopContainerGLUpdate() override {}
    void startContainerGLUpdate() override {}
    bool ContainerGLIsBusy() override { return false; }
    void updateSplashScreenProgress(const QString &title, int progress, int total) override
    {
        steps << QStringLiteral("%1 %2/%3").arg(title).arg(progress).arg(total);
    }
    void updateSplashScreenMaximumProgress(int) override {}
    void incrementSplashScreenProgress() override { steps << QStringLiteral("+"); }
    QStringList steps;
};

} // namespace

class TestRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void initialisationBuildsProgramsFramebuffersAndReportsProgress();
    void layersGetFramebuffersAtTheNextFrame();
    void requestsDrawIntoTheirOwnLayer_data();
    void requestsDrawIntoTheirOwnLayer();
    void clearAndDeleteDropPendingDraws();
    void replacedLayersReuseTheFramebuffersEmptied_data();
    void replacedLayersReuseTheFramebuffersEmptied();
    void visibilityAndOpacityChangeTheComposition();
    void screenshotSizeFollowsOrientation_data();
    void screenshotSizeFollowsOrientation();
    void markLandsWhereTheSheetSaysInScreenshotsAndPreviews_data();
    void markLandsWhereTheSheetSaysInScreenshotsAndPreviews();
    void livePreviewShowsOnlyOnAVisibleSelectedLayer();
    void layerWithoutFramebufferGivesThePlaceholder();
    void keyframeReadbackRoundTripsThroughAnUndoRequest_data();
    void keyframeReadbackRoundTripsThroughAnUndoRequest();
    void imageRequestDrawsThePictureWhereTheQuadSays();
    void imageRequestSkipsUnusablePixelFilesAndGoneLayers();
    void screenshotReceiversCallingBackDoNotDeadlock();
    void matrixResetRestoresTheFlags();
    void planeLevelsNeverReadPastTheArray();
    void selectionOutsideTheListDeselectsAll();
    void previewRendererKeepsIdentityMatricesAndLeavesQueues();
    void quadBuildersGiveTheDocumentedCorners();

private:
    std::unique_ptr<GlTestContext> gl;
    std::unique_ptr<FrameRenderer> renderer;
    bool multisampleAvailable = false;

    void frame() { renderer->render(nullptr); }
    QImage preview(int layer) { return renderer->captureLayerPreview(layer, Side, Side, Qt::IgnoreAspectRatio, Qt::FastTransformation); }
    QImage screenshot() { return renderer->renderScreenshot(false); }
};

void TestRenderer::initTestCase()
{
    gl = std::make_unique<GlTestContext>();
    QVERIFY2(gl->isValid(), qPrintable(gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    multisampleAvailable = OpenGLInfo::instance()->isAntialiasingSupported();
    LumetraTextureLoader::instance()->setTextureSize(Side);
}

void TestRenderer::cleanupTestCase()
{
    gl.reset();
}

void TestRenderer::init()
{
    gl->makeCurrent();
    renderer = std::make_unique<FrameRenderer>();
    renderer->initializeOpenGLFunctions();
    QVERIFY(renderer->initialize());
}

void TestRenderer::cleanup()
{
    gl->makeCurrent();
    renderer.reset();
}

void TestRenderer::initialisationBuildsProgramsFramebuffersAndReportsProgress()
{
    // A second renderer in a fresh registry, with the splash services present.
    renderer.reset();
    SplashRecorder splash;
    AppServices::setInstance(&splash);
    renderer = std::make_unique<FrameRenderer>();
    renderer->initializeOpenGLFunctions();
    const bool ok = renderer->initialize();
    AppServices::setInstance(nullptr);
    QVERIFY(ok);

    QCOMPARE(splash.steps, QStringList({"Loading shaders... 0/2", "+", "Generating FBO... 0/2", "+", "+",
                                        "Generating textures... 0/27", "+"}));
    QCOMPARE(renderer->getLayerTextureSize(), QSize(Side, Side));
    QCOMPARE(renderer->getMultisampleSize(), QSize(Side, Side));
    QVERIFY(renderer->getScreenshotFBO() && renderer->getScreenshotFBO()->isValid());
    QVERIFY(renderer->getPreviewFBO() && renderer->getPreviewFBO()->isValid());
    QVERIFY(renderer->getCacheAbove() && renderer->getCacheBelow());
    QCOMPARE(renderer->isAntialiasing(), multisampleAvailable);
    QCOMPARE(renderer->getUndoFBO() != nullptr, multisampleAvailable);

    // The cursor programs are real: linked, with the names the cursors look up.
    auto cursor = OpenGLResources::instance()->getProgram("CURSOR_PROGRAM");
    auto pen = OpenGLResources::instance()->getProgram("CURSOR3D_PROGRAM");
    QVERIFY(cursor && cursor->isLinked());
    QVERIFY(pen && pen->isLinked());
    for (const char *name : {"textureStyle", "M", "V", "P"})
        QVERIFY2(cursor->uniformLocation(name) != -1, name);
    for (const char *name : {"Position", "SourceColor", "TextureCoord"})
        QVERIFY2(cursor->attributeLocation(name) != -1, name);
    for (const char *name : {"M", "V", "P", "HasTexture", "HasLight", "PenTipColor", "Texture",
                             "numberOfDirectionalLight", "directionalLight[0].direction",
                             "directionalLight[1].ambient", "directionalLight[1].diffuse",
                             "directionalLight[1].specular"})
        QVERIFY2(pen->uniformLocation(name) != -1, name);
    for (const char *name : {"Position", "SourceColor", "TextureCoord", "Normal"})
        QVERIFY2(pen->attributeLocation(name) != -1, name);

    // A registry already holding the main program makes initialisation fail with its message.
    auto second = std::make_unique<FrameRenderer>();
    second->initializeOpenGLFunctions();
    QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] Failed to add ORVO_PROGRAM.");
    QVERIFY(!second->initialize());
    // Its destructor empties the registry that the first one uses: the first goes before it.
    renderer.reset();
    second.reset();
}

void TestRenderer::layersGetFramebuffersAtTheNextFrame()
{
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    QCOMPARE(renderer->getLayerCount(), 2);
    QPointer<RenderViewLayer> layer = renderer->getLayers().at(1);
    QVERIFY(!layer->getFramebuffer());
    QVERIFY(layer->isVisible());
    QVERIFY(!layer->isSelected());
    QCOMPARE(layer->getAlpha(), 100.0);
    QCOMPARE(layer->getPlaneLevel(), 0);
    QCOMPARE(renderer->getPlaneLayers().values(0).size(), 2);

    frame();
    QVERIFY(layer->getFramebuffer() && layer->getFramebuffer()->isValid());
    QCOMPARE(layer->getFramebuffer()->size(), QSize(Side, Side));
    QVERIFY(layer->getFramebuffer()->format().mipmap());
    if (multisampleAvailable) {
        QVERIFY(layer->getMultisampleFramebuffer() && layer->getMultisampleFramebuffer()->isValid());
        QCOMPARE(layer->getMultisampleFramebuffer()->format().samples(), 4);
    } else {
        QVERIFY(!layer->getMultisampleFramebuffer());
    }
    // Made clear: a fresh layer is fully transparent.
    QVERIFY(isColour(px(preview(1), Side / 2, Side / 2), 0, 0, 0, 0, 0));

    // Without antialiasing no multisample framebuffer is made.
    renderer->setAntialiasing(false);
    renderer->requestAddRenderViewLayer();
    frame();
    QVERIFY(renderer->getLayers().at(2)->getFramebuffer());
    QVERIFY(!renderer->getLayers().at(2)->getMultisampleFramebuffer());
}

void TestRenderer::requestsDrawIntoTheirOwnLayer_data()
{
    QTest::addColumn<bool>("antialiasing");
    QTest::newRow("multisampled") << true;
    QTest::newRow("single-sampled") << false;
}

void TestRenderer::requestsDrawIntoTheirOwnLayer()
{
    QFETCH(bool, antialiasing);
    if (antialiasing && !multisampleAvailable)
        QSKIP("no multisample framebuffers on this driver");
    renderer->setAntialiasing(antialiasing);
    for (int i = 0; i < 3; ++i)
        renderer->requestAddRenderViewLayer();
    frame();

    drawQuad(*renderer, 1, quad(0, 0, 1, 1, Qt::red), true);
    drawQuad(*renderer, 2, quad(0, 0, 1, 1, Qt::blue), true);
    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::addVertices] Bad layer index, out of range : [index = 3] [fbos size = 3]");
    drawQuad(*renderer, 3, quad(0, 0, 1, 1, Qt::green), true);
    QCOMPARE(renderer->queuedDrawRequests(), 2);
    frame();
    QCOMPARE(renderer->queuedDrawRequests(), 0);

    QVERIFY(isColour(px(preview(0), 32, 32), 0, 0, 0, 0, 0));
    QVERIFY(isColour(px(preview(1), 32, 32), 255, 0, 0, 255));
    QVERIFY(isColour(px(preview(2), 32, 32), 0, 0, 255, 255));
}

void TestRenderer::clearAndDeleteDropPendingDraws()
{
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    frame();
    drawQuad(*renderer, 0, quad(0, 0, 1, 1), true);
    frame();
    QVERIFY(isColour(px(preview(0), 32, 32), 255, 0, 0, 255));

    // A clear queued after draws deletes them before they are drawn, and empties the layer.
    drawQuad(*renderer, 0, quad(0, 0, 1, 1, Qt::blue), true);
    drawQuad(*renderer, 1, quad(0, 0, 1, 1, Qt::green), true);
    renderer->addClearLayerRequest(0);
    QCOMPARE(renderer->queuedDrawRequests(), 2); // layer 1's draw and the clear
    frame();
    QVERIFY(isColour(px(preview(0), 32, 32), 0, 0, 0, 0, 0));
    QVERIFY(isColour(px(preview(1), 32, 32), 0, 255, 0, 255));

    // clear() drops pending draws and live previews and deletes every layer at the next frame.
    QPointer<RenderViewLayer> first = renderer->getLayers().at(0);
    drawQuad(*renderer, 1, quad(0, 0, 1, 1), true);
    std::unique_ptr<DrawingLib::Vertex[]> dropped(quad(0, 0, 1, 1)); // the renderer copies it
    renderer->addLivePreview(dropped.get(), 6, TEXTURE_BALLPOINT_PEN);
    renderer->requestScreenshot(false);
    renderer->clear();
    QCOMPARE(renderer->queuedDrawRequests(), 0);
    QCOMPARE(renderer->queuedLivePreviews(), 0);
    QCOMPARE(renderer->getLayerCount(), 0);
    QVERIFY(first); // still alive until the frame
    QSignalSpy shots(renderer.get(), &AbstractRenderer::screenshotTaken);
    frame();
    QVERIFY(!first);
    QCOMPARE(shots.count(), 1); // queued screenshots survive a clear

    // A layer added and cleared away before any frame is deleted without framebuffers.
    renderer->requestAddRenderViewLayer();
    QPointer<RenderViewLayer> early = renderer->getLayers().at(0);
    renderer->clear();
    frame();
    QVERIFY(!early);

    // A delete-layer request with no layer does nothing.
    renderer->addDeleteLayerRequest(nullptr);
    frame();
    QCOMPARE(renderer->queuedDeleteRequests(), 0);
}

void TestRenderer::replacedLayersReuseTheFramebuffersEmptied_data()
{
    QTest::addColumn<bool>("antialiasing");
    QTest::newRow("multisampled") << true;
    QTest::newRow("single-sampled") << false;
}

// New and Open delete every layer and add new ones in one frame. Making the new layers'
// framebuffers anew kept the old picture on the screen for most of a second on software
// OpenGL: they take the deleted layers' framebuffers, which must then hold nothing of the
// old strokes, neither in the texture nor in the multisampled buffer strokes go through.
void TestRenderer::replacedLayersReuseTheFramebuffersEmptied()
{
    QFETCH(bool, antialiasing);
    if (antialiasing && !multisampleAvailable)
        QSKIP("no multisample framebuffers on this driver");
    renderer->setAntialiasing(antialiasing);
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    frame();
    drawQuad(*renderer, 0, quad(0, 0, 1, 1, Qt::red), true);
    drawQuad(*renderer, 1, quad(0, 0, 1, 1, Qt::red), true);
    frame();
    QSet<QOpenGLFramebufferObject *> textures;
    QSet<QOpenGLFramebufferObject *> multisampled;
    for (const QPointer<RenderViewLayer> &layer : renderer->getLayers()) {
        textures << layer->getFramebuffer();
        multisampled << layer->getMultisampleFramebuffer();
    }

    renderer->clear();
    renderer->requestAddRenderViewLayer();
    frame();
    QCOMPARE(renderer->getLayerCount(), 1);
    RenderViewLayer *fresh = renderer->getLayers().at(0);
    QVERIFY(textures.contains(fresh->getFramebuffer()));
    if (antialiasing)
        QVERIFY(multisampled.contains(fresh->getMultisampleFramebuffer()));
    else
        QVERIFY(!fresh->getMultisampleFramebuffer());
    QCOMPARE(renderer->spareFramebufferCount(), 0); // the one not taken went with the frame
    QVERIFY(isColour(px(preview(0), 32, 32), 0, 0, 0, 0, 0));

    // A stroke over half the layer resolves without any of the old red beside it.
    drawQuad(*renderer, 0, quad(0.5, 0, 0.5, 1, Qt::blue), true);
    frame();
    const QImage shot = preview(0);
    int blue = 0;
    int clear = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const Px p = px(shot, x, y);
            QVERIFY2(p.r == 0, qPrintable(QStringLiteral("red left at %1,%2").arg(x).arg(y)));
            blue += isColour(p, 0, 0, 255, 255) ? 1 : 0;
            clear += isColour(p, 0, 0, 0, 0, 0) ? 1 : 0;
        }
    }
    QVERIFY(blue > shot.width() * shot.height() / 3);
    QVERIFY(clear > shot.width() * shot.height() / 3);
}

void TestRenderer::visibilityAndOpacityChangeTheComposition()
{
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    frame();
    drawQuad(*renderer, 0, quad(0, 0, 1, 1, Qt::red), true);
    drawQuad(*renderer, 1, quad(0.5, 0, 0.5, 1, Qt::blue), true); // one half of the sheet
    frame();

    QImage shot = screenshot();
    const int blueX = 8;  // the flipped model puts layer x > 0 on the screenshot's left
    const int redX = 56;
    QVERIFY(isColour(px(shot, blueX, 32), 0, 0, 255, 255));
    QVERIFY(isColour(px(shot, redX, 32), 255, 0, 0, 255));

    renderer->hideLayer(1);
    shot = screenshot();
    QVERIFY(isColour(px(shot, blueX, 32), 255, 0, 0, 255));

    renderer->showLayer(1);
    renderer->changeLayerAlpha(1, 50);
    shot = screenshot();
    QVERIFY(isColour(px(shot, blueX, 32), 128, 0, 127, 255, 4));

    renderer->hideLayer(0);
    renderer->hideLayer(1);
    shot = screenshot();
    QVERIFY(isColour(px(shot, redX, 32), 255, 255, 255, 255)); // the white of the plain paper

    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::hideLayer] Bad layer index, out of range");
    renderer->hideLayer(2);
    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::changeLayerAlpha] Bad layer index, out of range");
    renderer->changeLayerAlpha(-1, 10);
}

void TestRenderer::screenshotSizeFollowsOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("rescale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("landscape, export size") << int(Qt::Horizontal) << true << QSize(2480, 1748);
    QTest::newRow("portrait, export size") << int(Qt::Vertical) << true << QSize(1748, 2480);
    QTest::newRow("landscape, layer size") << int(Qt::Horizontal) << false << QSize(Side, Side);
}

void TestRenderer::screenshotSizeFollowsOrientation()
{
    QFETCH(int, orientation);
    QFETCH(bool, rescale);
    QFETCH(QSize, size);
    renderer->setOrientation(orientation);
    renderer->requestAddRenderViewLayer();
    frame();
    QSignalSpy shots(renderer.get(), &AbstractRenderer::screenshotTaken);
    QSignalSpy layerShots(renderer.get(), &AbstractRenderer::screenshotLayerTaken);
    renderer->requestScreenshot(rescale);
    renderer->requestLayerScreenshot(0);
    frame();
    QCOMPARE(shots.count(), 1);
    QCOMPARE(shots.at(0).at(0).value<QImage>().size(), size);
    QCOMPARE(layerShots.count(), 1);
    QCOMPARE(layerShots.at(0).at(0).toInt(), 0);
    // A layer picture with every default has the export size of the orientation.
    const QSize exportSize = orientation == Qt::Horizontal ? QSize(2480, 1748) : QSize(1748, 2480);
    QCOMPARE(layerShots.at(0).at(1).value<QImage>().size(), exportSize);
}

void TestRenderer::markLandsWhereTheSheetSaysInScreenshotsAndPreviews_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QList<QPoint>>("outside");
    // A bar along the top of the sheet's left half: x -0.9..-0.1, y -0.9..-0.6 (y grows
    // downwards on the sheet), i.e. columns 3..29, rows 3..13 of a 64-pixel picture.
    QTest::newRow("portrait") << int(Qt::Vertical) << QPoint(16, 8)
                              << QList<QPoint>{{48, 8}, {16, 56}, {8, 40}, {56, 56}};
    // Landscape turns the picture a quarter turn counter-clockwise: the bar runs down the
    // left edge in the lower half (a mirror would leave it horizontal).
    QTest::newRow("landscape") << int(Qt::Horizontal) << QPoint(8, 47)
                               << QList<QPoint>{{16, 8}, {55, 16}, {8, 16}, {47, 56}};
}

void TestRenderer::markLandsWhereTheSheetSaysInScreenshotsAndPreviews()
{
    QFETCH(int, orientation);
    QFETCH(QPoint, inside);
    QFETCH(QList<QPoint>, outside);
    renderer->setOrientation(orientation);
    renderer->requestAddRenderViewLayer();
    frame();
    drawQuad(*renderer, 0, quad(-0.5f, -0.75f, 0.4f, 0.15f)); // through the sheet's model matrix
    frame();

    const QImage shot = screenshot();
    const QImage layer = preview(0);
    QVERIFY(isColour(px(shot, inside.x(), inside.y()), 255, 0, 0, 255));
    QVERIFY(isColour(px(layer, inside.x(), inside.y()), 255, 0, 0, 255));
    for (const QPoint &p : outside) {
        QVERIFY2(isColour(px(shot, p.x(), p.y()), 255, 255, 255, 255), qPrintable(QString("screenshot %1,%2").arg(p.x()).arg(p.y())));
        QVERIFY2(isColour(px(layer, p.x(), p.y()), 0, 0, 0, 0), qPrintable(QString("layer %1,%2").arg(p.x()).arg(p.y())));
    }
}

void TestRenderer::livePreviewShowsOnlyOnAVisibleSelectedLayer()
{
    renderer->requestAddRenderViewLayer();
    renderer->setSelectedRenderViewLayerIndex(0);
    frame();
    QVERIFY(renderer->getLayers().at(0)->isSelected());
    // Live previews draw as strokes do (style 2: the brush texture gives the coverage), so
    // the check is that the centre is no longer paper white.
    std::unique_ptr<DrawingLib::Vertex[]> live(quad(0, 0, 1, 1, Qt::blue)); // the renderer copies it
    renderer->addLivePreview(live.get(), 6, TEXTURE_BALLPOINT_PEN);
    frame();
    QImage shot = screenshot();
    const Px centre = px(shot, 32, 32);
    QVERIFY2(centre.r < 250 || centre.g < 250, "the live preview should tint the paper");
    QCOMPARE(renderer->queuedLivePreviews(), 1); // redrawn every frame until dropped

    renderer->hideLayer(0);
    shot = screenshot();
    QVERIFY(isColour(px(shot, 32, 32), 255, 255, 255, 255));

    renderer->showLayer(0);
    renderer->addClearLayerRequest(0); // clearing the selected layer drops its previews
    QCOMPARE(renderer->queuedLivePreviews(), 0);
}

void TestRenderer::layerWithoutFramebufferGivesThePlaceholder()
{
    renderer->requestAddRenderViewLayer();
    QSignalSpy layerShots(renderer.get(), &AbstractRenderer::screenshotLayerTaken);
    QTest::ignoreMessage(QtInfoMsg, "[AbstractRender::captureLayerPreview] The fbo of the layer is still a nullptr, it is not ready for use");
    const QImage placeholder = renderer->captureLayerPreview(0, 200, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(placeholder.size(), QSize(200, 100));
    QVERIFY(isColour(px(placeholder, 0, 0), 255, 255, 255, 255, 0)); // white, opaque
    // The diagonal text leaves dark pixels somewhere.
    bool dark = false;
    for (int y = 0; y < 100 && !dark; ++y)
        for (int x = 0; x < 200 && !dark; ++x)
            dark = qGray(placeholder.pixel(x, y)) < 128;
    QVERIFY(dark);

    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::captureLayerPreview] Index out of range, array size : 1 index : 4");
    QCOMPARE(renderer->captureLayerPreview(4, 20, 10, Qt::IgnoreAspectRatio, Qt::FastTransformation).size(), QSize(20, 10));
}

void TestRenderer::keyframeReadbackRoundTripsThroughAnUndoRequest_data()
{
    requestsDrawIntoTheirOwnLayer_data();
}

void TestRenderer::keyframeReadbackRoundTripsThroughAnUndoRequest()
{
    QFETCH(bool, antialiasing);
    if (antialiasing && !multisampleAvailable)
        QSKIP("no multisample framebuffers on this driver");
    renderer->setAntialiasing(antialiasing);
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    frame();
    QSignalSpy keyframes(renderer.get(), &AbstractRenderer::imageKeyFrameForUndoRedo);
    drawQuad(*renderer, 1, quad(-0.5f, -0.75f, 0.4f, 0.15f), false, true);
    frame();
    QCOMPARE(keyframes.count(), 1);
    QCOMPARE(keyframes.at(0).at(0).toInt(), 1);
    const QImage keyframe = keyframes.at(0).at(1).value<QImage>();
    QCOMPARE(keyframe.size(), QSize(Side, Side));
    // Rows in GL order (bottom first): the mark, at layer x 0.1..0.9, y 0.6..0.9 after the
    // sheet's flip, is in the keyframe's upper rows by index.
    QVERIFY(isColour(px(keyframe, 48, 56), 255, 0, 0, 255));
    QVERIFY(isColour(px(keyframe, 48, 8), 0, 0, 0, 0, 0));
    const QImage before = preview(1);

    // Undo as the undo manager does it: clear, then draw the keyframe back over the whole
    // layer through the sheet's matrices, with u and v both running from x = 1, y = 1.
    renderer->addClearLayerRequest(1);
    DrawingLib::Vertex *full = makeMirroredQuad(0, 0, 0, Qt::transparent, 1, 1, true, true);
    auto *undo = new UndoRequest(renderer.get(), keyframe);
    QVERIFY(renderer->addRenderRequest(undo, false, false, full, 6, 1, TEXTURE_UNDO_KEYFRAME, 2, GL_FUNC_ADD,
                                       GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                       GL_ONE_MINUS_SRC_ALPHA));
    delete[] full;
    frame();
    const QImage after = preview(1);
    for (const QPoint &p : {QPoint(16, 8), QPoint(48, 8), QPoint(16, 56), QPoint(6, 5), QPoint(26, 11), QPoint(3, 3), QPoint(28, 13)}) {
        const Px a = px(before, p.x(), p.y());
        const Px b = px(after, p.x(), p.y());
        QVERIFY2(isColour(b, a.r, a.g, a.b, a.a), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
    QCOMPARE(keyframes.count(), 1); // the undo request reads nothing back
}

void TestRenderer::imageRequestDrawsThePictureWhereTheQuadSays()
{
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    frame();
    // Four quadrants, upper half red | green, lower half blue | yellow.
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, y < 16 ? (x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                          : (x < 16 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));

    DrawingLib::ImageBrush_v2 brush;
    QVERIFY(brush.storeImage(picture));
    // The quad covers the upper right quarter of the layer in GL coordinates.
    DrawingLib::Vertex *v = makeQuad(0.5f, 0.5f, 0, Qt::white, 0.5, 0.5);
    QVERIFY(renderer->addRenderRequest(new DrawImageRequest(renderer.get(), &brush), true, false, v, 6, 1,
                                       TEXTURE_IMAGE, 4, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
    // The same picture from memory into layer 0.
    QVERIFY(renderer->addRenderRequest(new DrawImageRequest(renderer.get(), picture), true, false, v, 6, 0,
                                       TEXTURE_IMAGE, 4, GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
    delete[] v;
    frame();

    for (int layer : {0, 1}) {
        // Read straight from the layer's framebuffer: top row first, GL x to the right.
        const QImage fb = renderer->getLayers().at(layer)->getFramebuffer()->toImage();
        // v = 0 (the quad's bottom edge) samples the picture's first scan lines.
        QVERIFY(isColour(px(fb, 40, 24), 255, 0, 0, 255));   // quad bottom left
        QVERIFY(isColour(px(fb, 56, 24), 0, 255, 0, 255));   // quad bottom right
        QVERIFY(isColour(px(fb, 40, 8), 0, 0, 255, 255));    // quad top left
        QVERIFY(isColour(px(fb, 56, 8), 255, 255, 0, 255));  // quad top right
        for (const QPoint &p : {QPoint(16, 16), QPoint(16, 48), QPoint(48, 48)})
            QVERIFY(isColour(px(fb, p.x(), p.y()), 0, 0, 0, 0, 0));
    }
}

void TestRenderer::imageRequestSkipsUnusablePixelFilesAndGoneLayers()
{
    renderer->requestAddRenderViewLayer();
    frame();
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    DrawingLib::Vertex *v = makeQuad(0, 0, 0, Qt::white, 1, 1);
    auto queue = [&](DrawImageRequest *request, int layer = 0) {
        return renderer->addRenderRequest(request, true, false, v, 6, layer, TEXTURE_IMAGE, 4, GL_FUNC_ADD,
                                          GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                          GL_ONE_MINUS_SRC_ALPHA);
    };

    // A pixel file shorter than the picture's rows.
    DrawingLib::ImageBrush_v2 shortBrush;
    QVERIFY(shortBrush.storeImage(picture));
    QVERIFY(shortBrush.pixelFile.resize(100));
    QVERIFY(queue(new DrawImageRequest(renderer.get(), &shortBrush)));
    QTest::ignoreMessage(QtWarningMsg, "[DrawImageRequest::execute] Pixel file holds 100 bytes, the picture needs 256, request skipped");
    frame();

    // A pixel file that was never written (cannot be opened).
    DrawingLib::ImageBrush_v2 noFile;
    noFile.imageWidth = 8;
    noFile.imageHeight = 8;
    noFile.imageFormat = QImage::Format_ARGB32;
    QVERIFY(queue(new DrawImageRequest(renderer.get(), &noFile)));
    QTest::ignoreMessage(QtWarningMsg, "[DrawImageRequest::execute] Cannot open the picture's pixel file, request skipped");
    frame();

    // A size no picture has: refused before anything is read or allocated.
    DrawingLib::ImageBrush_v2 huge;
    QVERIFY(huge.storeImage(picture));
    huge.imageWidth = 1 << 30;
    QVERIFY(queue(new DrawImageRequest(renderer.get(), &huge)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unusable picture 1073741824 x 8"));
    frame();
    QVERIFY(isColour(px(preview(0), 32, 32), 0, 0, 0, 0, 0));

    // The layer slot emptied before the frame (the layer deleted behind the renderer's back).
    DrawingLib::ImageBrush_v2 good;
    QVERIFY(good.storeImage(picture));
    QVERIFY(queue(new DrawImageRequest(renderer.get(), &good)));
    delete renderer->getLayers().at(0).data();
    QTest::ignoreMessage(QtWarningMsg, "[DrawImageRequest::execute] Layer 0 no longer exists, request skipped");
    frame();
    delete[] v;
}

void TestRenderer::screenshotReceiversCallingBackDoNotDeadlock()
{
    renderer->requestAddRenderViewLayer();
    frame();

    // A direct receiver asking for another screenshot: answered at the next frame, not in a
    // loop inside this one.
    int received = 0;
    auto again = connect(renderer.get(), &AbstractRenderer::screenshotTaken, renderer.get(), [&](QImage) {
        if (++received == 1)
            renderer->requestScreenshot(false);
    });
    renderer->requestScreenshot(false);
    frame();
    QCOMPARE(received, 1);
    frame();
    QCOMPARE(received, 2);
    disconnect(again);

    // A direct receiver that clears the renderer while the frame holds its lock: the clear
    // is postponed to the event loop instead of waiting for ever.
    auto clearing = connect(renderer.get(), &AbstractRenderer::screenshotTaken, renderer.get(),
                            [&](QImage) { renderer->clear(); });
    renderer->requestScreenshot(false);
    QTest::ignoreMessage(QtWarningMsg, "[AbstractRender::clear] Called during a frame, postponed until it ends");
    frame();
    QCOMPARE(renderer->getLayerCount(), 1);
    QTRY_COMPARE(renderer->getLayerCount(), 0);
    disconnect(clearing);

    // The advised wiring: a queued receiver that asks again.
    renderer->requestAddRenderViewLayer();
    received = 0;
    connect(renderer.get(), &AbstractRenderer::screenshotTaken, renderer.get(), [&](QImage) {
        if (++received == 1)
            renderer->requestScreenshot(false);
    }, Qt::QueuedConnection);
    renderer->requestScreenshot(false);
    frame();
    QTRY_COMPARE(received, 1);
    frame();
    QTRY_COMPARE(received, 2);
}

void TestRenderer::matrixResetRestoresTheFlags()
{
    renderer->setAntialiasing(false); // straight into the texture read back below
    renderer->requestAddRenderViewLayer();
    frame();
    // As inside a frame: model matrix on, view and projection off.
    renderer->beginDrawing();
    renderer->getLayers().at(0)->getFramebuffer()->bind();
    DefaultRenderRequest request(renderer.get());
    std::unique_ptr<DrawingLib::Vertex[]> v(quad(0, 0, 1, 1));
    request.setVertices(v.get(), 6);
    request.texture = TEXTURE_BALLPOINT_PEN;
    request.textureStyle = 0;
    request.resetMatrices = true;
    request.execute();
    QVERIFY(renderer->useModelFlag());
    QVERIFY(!renderer->useViewFlag());
    QVERIFY(!renderer->useProjectionFlag());
    renderer->endDrawing();
    QOpenGLFramebufferObject::bindDefault();
    QVERIFY(isColour(px(preview(0), 32, 32), 255, 0, 0, 255));
}

void TestRenderer::planeLevelsNeverReadPastTheArray()
{
    QCOMPARE(renderer->getPlaneLevel(0), 2);
    QCOMPARE(renderer->getPlaneLevel(2), 0);
    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::getPlaneLevel] AbstractRender::getPlaneLevel with bad index");
    QCOMPARE(renderer->getPlaneLevel(-1), 0);
    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::getPlaneLevel] AbstractRender::getPlaneLevel with bad index");
    QCOMPARE(renderer->getPlaneLevel(3), 0);
    // A document array of two entries: slot 2 is refused instead of read past the end.
    const qint32 two[2] = {5, 7};
    renderer->setPlaneLevels(2, two);
    QCOMPARE(renderer->getPlaneLevel(1), 7);
    QTest::ignoreMessage(QtCriticalMsg, "[AbstractRender::getPlaneLevel] AbstractRender::getPlaneLevel with bad index");
    QCOMPARE(renderer->getPlaneLevel(2), 0);

    renderer->requestAddRenderViewLayer();
    QPointer<RenderViewLayer> layer = renderer->getLayers().at(0);
    renderer->setPlaneLevel(layer, 2);
    QCOMPARE(layer->getPlaneLevel(), 2);
    QCOMPARE(renderer->getPlaneLayers().count(), 1);
    QCOMPARE(renderer->getPlaneLayers().value(2), layer);
}

void TestRenderer::selectionOutsideTheListDeselectsAll()
{
    renderer->requestAddRenderViewLayer();
    renderer->requestAddRenderViewLayer();
    QVERIFY(renderer->selectRenderViewLayer(1));
    QVERIFY(renderer->getLayers().at(1)->isSelected());
    QVERIFY(!renderer->selectRenderViewLayer(5));
    QVERIFY(!renderer->getLayers().at(0)->isSelected());
    QVERIFY(!renderer->getLayers().at(1)->isSelected());
}

void TestRenderer::previewRendererKeepsIdentityMatricesAndLeavesQueues()
{
    RenderPreview preview;
    preview.useViewMatrix(true);
    preview.useModelMatrix(true);
    QCOMPARE(preview.getModelMatrix(), QMatrix4x4());
    QCOMPARE(preview.getViewMatrix(), QMatrix4x4());
    preview.requestAddRenderViewLayer();
    preview.requestScreenshot(true);
    preview.render(nullptr);
    QVERIFY(!preview.areQueuesEmpty());
    QVERIFY(!preview.getLayers().at(0)->getFramebuffer());
}

void TestRenderer::quadBuildersGiveTheDocumentedCorners()
{
    std::unique_ptr<DrawingLib::Vertex[]> q(makeQuad(0, 0, 0, Qt::white, 1, 1));
    const float xy[6][4] = {{1, 1, 1, 1}, {1, -1, 1, 0}, {-1, 1, 0, 1}, {-1, 1, 0, 1}, {1, -1, 1, 0}, {-1, -1, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(q[i].x, xy[i][0]);
        QCOMPARE(q[i].y, xy[i][1]);
        QCOMPARE(q[i].u, xy[i][2]);
        QCOMPARE(q[i].v, xy[i][3]);
        QCOMPARE(q[i].z, 0.0f);
        QCOMPARE(q[i].w, 1.0f);
        QCOMPARE(q[i].a, 1.0f);
    }
    std::unique_ptr<DrawingLib::Vertex[]> m(makeMirroredQuad(0, 0, 0, Qt::white, 1, 1, true, true));
    const float uv[6][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(m[i].u, uv[i][0]);
        QCOMPARE(m[i].v, uv[i][1]);
    }
}

LUMETRA_TEST_MAIN(TestRenderer)
#include "tst_renderer.moc"
