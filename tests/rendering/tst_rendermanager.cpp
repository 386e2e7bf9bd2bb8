// Guards the road from pen sample to layer pixels on a real GL context: strokes that leave no
// ink or ink in the wrong place, an eraser that does not erase, tapered strokes committed before
// the pen lifts, repeated atlas tiles, 3D samples that draw, airbrush strokes without the
// forced-contact key, and reloads or samples during a reload that draw something else than the
// live strokes did.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QAction>
#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using DrawingLib::BrushID;

namespace {

constexpr int Side = 256; // layer texture side for these tests

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Largest alpha in a vertical band of rows around row, at column x.
int bandAlpha(const QImage &image, int x, int row, int half)
{
    int best = 0;
    for (int y = qMax(0, row - half); y <= qMin(image.height() - 1, row + half); ++y)
        best = qMax(best, alphaAt(image, x, y));
    return best;
}

int inkedPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (alphaAt(image, x, y) > 0)
                ++n;
    return n;
}

// Sheet coordinates (-1 to 1) to the pixel of a layer preview (x right, y down).
int toPixel(double v)
{
    return qBound(0, int((v + 1.0) * 0.5 * Side), Side - 1);
}

} // namespace

class TestRenderManager : public QObject, private RenderManagerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void strokeLeavesInkAlongItsPath_data();
    void strokeLeavesInkAlongItsPath();
    void eraserTakesInkAway();
    void taperedStrokeStaysALivePreviewUntilThePenLifts_data();
    void taperedStrokeStaysALivePreviewUntilThePenLifts();
    void consecutiveSamplesNeverShareATile();
    void samplesIn3DModeRecordAndNeverDraw();
    void airbrushDrawsOnlyWhileTheForcedContactKeyIsHeld();
    void reloadOfASavedDrawingGivesTheLivePixels();
    void samplesDuringAReloadAreNotDrawnIntoIt();
    void layerOperationsKeepOneLayerAndTheRendererInStep();
    void importedImageIsDrawnUndoneAndRedone();

private:
    void stroke(QPointF from, QPointF to, int samples = 40, bool lift = true)
    {
        RenderManagerFixture::stroke(from, to, samples, lift);
    }
    void useBrush(BrushID kind)
    {
        rm->setBrush(kind, 1);
        rm->setBrushWidthPercent(100);
    }
};

void TestRenderManager::initTestCase()
{
    const QString failure = setUpContext(Side);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qRegisterMetaType<LumetraTexture>("LumetraTexture");
}

void TestRenderManager::init()
{
    QVERIFY(setUpManager());
}

void TestRenderManager::cleanup()
{
    tearDownManager();
}

void TestRenderManager::strokeLeavesInkAlongItsPath_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("felt-tip pen") << int(BrushID::Felt);
    QTest::newRow("marker") << int(BrushID::Marker);
    QTest::newRow("ballpoint pen") << int(BrushID::Ballpoint_Pen);
    QTest::newRow("pencil") << int(BrushID::Pencil);
    QTest::newRow("chalk") << int(BrushID::Chalk);
    QTest::newRow("airbrush") << int(BrushID::Airbrush);
}

void TestRenderManager::strokeLeavesInkAlongItsPath()
{
    QFETCH(int, kind);
    useBrush(BrushID(kind));
    // Horizontal, in the upper half of the sheet (y = -0.5 is a quarter down the picture).
    stroke(QPointF(-0.6, -0.5), QPointF(0.6, -0.5));
    frame();
    const QImage image = layerImage();
    const int row = toPixel(-0.5);
    // Every tenth of the path's middle holds ink (textures leave gaps within a tenth).
    for (int part = 0; part < 10; ++part) {
        const int x0 = toPixel(-0.45 + 0.09 * part), x1 = toPixel(-0.45 + 0.09 * (part + 1));
        int best = 0;
        for (int x = x0; x < x1; ++x)
            best = qMax(best, bandAlpha(image, x, row, 6));
        QVERIFY2(best > 0, qPrintable(QString("no ink between columns %1 and %2").arg(x0).arg(x1)));
    }
    // Nothing in the lower half, nothing beyond the ends.
    for (int y = toPixel(0.0); y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            QVERIFY2(alphaAt(image, x, y) == 0, qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
    QCOMPARE(bandAlpha(image, toPixel(-0.9), row, 6), 0);
    QCOMPARE(bandAlpha(image, toPixel(0.9), row, 6), 0);

    QCOMPARE(rm->getDrawingSheet()->currentLayer->strokes.size(), 1);
    QVERIFY(!rm->isPenDown());
    QVERIFY(rm->modified);
    QCOMPARE(rm->getUndoStack()->count(), 1);
    QVERIFY(rm->getUndoAction()->isEnabled());
}

void TestRenderManager::eraserTakesInkAway()
{
    useBrush(BrushID::Marker);
    stroke(QPointF(-0.6, 0), QPointF(0.6, 0));
    frame();
    const QImage before = layerImage();
    const int row = toPixel(0), crossing = toPixel(0), aside = toPixel(-0.4);
    QVERIFY(bandAlpha(before, crossing, row, 2) > 100);
    QVERIFY(bandAlpha(before, aside, row, 2) > 100);

    useBrush(BrushID::Eraser);
    stroke(QPointF(0, -0.6), QPointF(0, 0.6));
    frame();
    const QImage after = layerImage();
    QVERIFY2(bandAlpha(after, crossing, row, 2) < 10, qPrintable(QString::number(bandAlpha(after, crossing, row, 2))));
    QCOMPARE(bandAlpha(after, aside, row, 2), bandAlpha(before, aside, row, 2));
    // The eraser leaves nothing of its own where there was no ink.
    QCOMPARE(bandAlpha(after, crossing, toPixel(-0.4), 4), 0);
}

void TestRenderManager::taperedStrokeStaysALivePreviewUntilThePenLifts_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ballpoint pen") << int(BrushID::Ballpoint_Pen);
    QTest::newRow("felt-tip pen") << int(BrushID::Felt);
    QTest::newRow("pencil") << int(BrushID::Pencil);
}

void TestRenderManager::taperedStrokeStaysALivePreviewUntilThePenLifts()
{
    QFETCH(int, kind);
    useBrush(BrushID(kind));
    // Short enough that no dot is past both tapers yet.
    stroke(QPointF(-0.1, 0.2), QPointF(0.1, 0.2), 10, false);
    frame();
    QVERIFY(rm->isPenDown());
    QCOMPARE(inkedPixels(layerImage()), 0);
    QCOMPARE(sheet->queuedLivePreviews(), 1);
    const QImage preview = sheet->getPreviewFBO()->toImage();
    QVERIFY(inkedPixels(preview) > 0);
    QVERIFY(!rm->getUndoAction()->isEnabled());

    rm->addSample(QVector3D(0.1f, 0.2f, 0), QVector2D(0, 0), 0, float(timestamp));
    QCOMPARE(sheet->queuedLivePreviews(), 0);
    frame();
    QVERIFY(inkedPixels(layerImage()) > 0);
    QVERIFY(rm->getUndoAction()->isEnabled());
}

void TestRenderManager::consecutiveSamplesNeverShareATile()
{
    useBrush(BrushID::Chalk);
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0.3), 200);
    const DrawingLib::Stroke *drawn = rm->getDrawingSheet()->currentLayer->strokes.last();
    QCOMPARE(drawn->dots.size(), 200);
    QSet<int> seen;
    for (int i = 0; i < drawn->dots.size(); ++i) {
        const int tile = drawn->dots.at(i)->texture;
        QVERIFY(tile >= 0 && tile < 4);
        seen.insert(tile);
        if (i > 0)
            QVERIFY2(tile != drawn->dots.at(i - 1)->texture, qPrintable(QString("samples %1 and %2").arg(i - 1).arg(i)));
    }
    QCOMPARE(seen.size(), 4);
}

void TestRenderManager::samplesIn3DModeRecordAndNeverDraw()
{
    useBrush(BrushID::Marker);
    rm->catchTo3D();
    QVERIFY(sheet->mode3D);
    QVERIFY(!sheet->overlays);
    QVERIFY(!rm->getUndoAction()->isEnabled());

    // Without a recorder the samples go nowhere, said once.
    QTest::ignoreMessage(QtInfoMsg, "[RenderManager::addSample] No 3D track recorder attached, 3D samples are not recorded");
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 10);

    RecorderDouble recorder;
    rm->setTrackRecorder(&recorder);
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 10);
    QCOMPARE(recorder.frames.size(), 11);
    QCOMPARE(recorder.frames.first(), QVector3D(-0.5f, 0, 0));

    // A replay being played or filmed takes no frames.
    recorder.replaying = true;
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 10);
    QCOMPARE(recorder.frames.size(), 11);

    frame();
    QCOMPARE(inkedPixels(layerImage()), 0);
    QCOMPARE(rm->getDrawingSheet()->currentLayer->strokes.size(), 0);
    QCOMPARE(rm->getUndoStack()->count(), 0);
    QVERIFY(sheet->cursorVisible);

    rm->catchTo2D();
    QVERIFY(!sheet->mode3D);
    QVERIFY(sheet->overlays);
    QVERIFY(rm->getUndoAction()->isEnabled());
    rm->setTrackRecorder(nullptr);
}

void TestRenderManager::airbrushDrawsOnlyWhileTheForcedContactKeyIsHeld()
{
    useBrush(BrushID::Airbrush);
    sheet->penIn = true;
    // Paper contact means nothing for the airbrush over the zone: without the key, no stroke.
    stroke(QPointF(-0.5, -0.5), QPointF(0.5, -0.5), 20);
    QCOMPARE(rm->getDrawingSheet()->currentLayer->strokes.size(), 0);

    rm->forcedContactHeld = true;
    for (int i = 0; i < 20; ++i)
        rm->addSample(QVector3D(-0.5f + i * 0.05f, 0.5f, 0), QVector2D(0, 0), 0, float(timestamp += 4));
    QVERIFY(rm->isPenDown());
    rm->forcedContactHeld = false;
    rm->addSample(QVector3D(0.5f, 0.5f, 0), QVector2D(0, 0), 0, float(timestamp += 4));
    QVERIFY(!rm->isPenDown());
    QCOMPARE(rm->getDrawingSheet()->currentLayer->strokes.size(), 1);
    QCOMPARE(rm->getUndoStack()->count(), 1);
    frame();
    const QImage image = layerImage();
    QVERIFY(bandAlpha(image, toPixel(0), toPixel(0.5), 8) > 0);
    QCOMPARE(bandAlpha(image, toPixel(0), toPixel(-0.5), 8), 0);
}

void TestRenderManager::reloadOfASavedDrawingGivesTheLivePixels()
{
    // Two layers, several kinds, an eraser across the first layer's ink.
    useBrush(BrushID::Marker);
    stroke(QPointF(-0.6, -0.4), QPointF(0.6, -0.3));
    useBrush(BrushID::Ballpoint_Pen);
    stroke(QPointF(-0.6, 0.1), QPointF(0.5, 0.5), 60);
    rm->setPencilHardness(DrawingLib::PencilGrade3);
    useBrush(BrushID::Pencil);
    stroke(QPointF(0.5, -0.7), QPointF(-0.2, 0.7), 50);
    useBrush(BrushID::Eraser);
    stroke(QPointF(0, -0.8), QPointF(0, 0.8));
    rm->newLayer("second");
    frame();
    useBrush(BrushID::Chalk);
    stroke(QPointF(-0.7, 0.6), QPointF(0.7, 0.6));
    useBrush(BrushID::Felt);
    stroke(QPointF(-0.2, -0.8), QPointF(-0.1, 0.8), 30);
    frame();
    const QImage live0 = layerImage(0), live1 = layerImage(1);
    QVERIFY(inkedPixels(live0) > 100);
    QVERIFY(inkedPixels(live1) > 100);

    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.lmtr");
    DrawingLib::SerializationManager writer;
    QVERIFY(writer.serialize(rm->getDrawingSheet(), path, true));
    DrawingLib::SerializationManager reader;
    DrawingLib::DrawingSheet *loaded = reader.deserialize(path);
    QVERIFY(loaded);
    QCOMPARE(loaded->layers->size(), 2);

    // Other brushes in use meanwhile must not leak into the rebuild.
    useBrush(BrushID::Airbrush);
    rm->setPencilHardness(DrawingLib::PencilGrade0);
    rm->setDrawingSheet(loaded);
    QCOMPARE(rm->getUndoStack()->count(), 0);
    rm->reloadDrawingSheet(true, false, false);
    QVERIFY(!rm->isDrawingSheetLoading());
    frame();
    QCOMPARE(maxDifference(layerImage(0), live0), 0);
    QCOMPARE(maxDifference(layerImage(1), live1), 0);
    // With pushUndo every reloaded stroke is undoable.
    QCOMPARE(rm->getUndoStack()->count(), 6);
}

void TestRenderManager::samplesDuringAReloadAreNotDrawnIntoIt()
{
    useBrush(BrushID::Marker);
    for (int i = 0; i < 4; ++i)
        stroke(QPointF(-0.6, -0.6 + 0.3 * i), QPointF(0.6, -0.6 + 0.3 * i), 20);
    frame();
    const QImage expected = layerImage();

    // The reload pumps events between strokes: a timer delivers pen samples meanwhile.
    int delivered = 0;
    QTimer pen;
    pen.setInterval(0);
    connect(&pen, &QTimer::timeout, this, [&]() {
        ++delivered;
        rm->addSample(QVector3D(0.1f * (delivered % 5), 0.8f, 0), QVector2D(0, 0), 1, float(timestamp += 4));
    });
    pen.start();
    rm->reloadDrawingSheet(false, false, false);
    pen.stop();
    QVERIFY(delivered > 0);
    QCOMPARE(rm->getDrawingSheet()->currentLayer->strokes.size(), 4);
    QVERIFY(!rm->isPenDown());
    frame();
    QCOMPARE(maxDifference(layerImage(), expected), 0);

    // A second rebuild while one runs is refused.
    bool refused = false;
    QTimer::singleShot(0, this, [&]() {
        QTest::ignoreMessage(QtWarningMsg, "[RenderManager::reloadDrawingSheet] Drawingsheet is already reloading!");
        rm->reloadDrawingSheet(false, false, false);
        refused = rm->isDrawingSheetLoading();
    });
    rm->reloadDrawingSheet(false, false, false);
    QVERIFY(refused);
}

void TestRenderManager::layerOperationsKeepOneLayerAndTheRendererInStep()
{
    QPointer<DrawingLib::Layer> first = rm->getDrawingSheet()->layers->first();
    // The only layer stays.
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::removeLayer] Layer not removed: unknown, last or document reloading");
    rm->removeLayer(first);
    QVERIFY(first);
    QCOMPARE(sheet->getLayerCount(), 1);

    rm->newLayer("two");
    frame();
    QCOMPARE(sheet->getLayerCount(), 2);
    useBrush(BrushID::Marker);
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 20);
    frame();
    QPointer<DrawingLib::Layer> second = rm->getDrawingSheet()->currentLayer;
    QVERIFY(second != first);
    QVERIFY(inkedPixels(layerImage(1)) > 0);
    QCOMPARE(inkedPixels(layerImage(0)), 0);

    // Removing the current layer selects another first; the renderer loses the same slot.
    rm->removeLayer(second);
    QVERIFY(!second);
    QCOMPARE(sheet->getLayerCount(), 1);
    QCOMPARE(rm->getDrawingSheet()->layers->size(), 1);
    QCOMPARE(rm->getDrawingSheet()->currentLayer, first.data());
    // A layer that is not in the document is refused.
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::removeLayer] Layer not removed: unknown, last or document reloading");
    rm->removeLayer(QPointer<DrawingLib::Layer>());

    rm->setLayerOpacity(first, 40);
    QCOMPARE(sheet->getLayers().first()->getAlpha(), 40.0);
    QSignalSpy visibility(rm, &RenderManager::layerVisibilityChanged);
    rm->setLayerVisibility(first, false);
    QVERIFY(!sheet->getLayers().first()->isVisible());
    QCOMPARE(visibility.count(), 1);
    QSignalSpy paper(rm, &RenderManager::onPaperChanged);
    rm->setPaper(LumetraTexture(29));
    QCOMPARE(rm->getPaper(), LumetraTexture(29));
    QCOMPARE(rm->getDrawingSheet()->paper, 29);
    QCOMPARE(paper.count(), 1);

    // A new page keeps the brush kind and colour, and gives the renderer one fresh layer.
    QColor green(Qt::green);
    rm->setBrushColor(&green);
    rm->newPage();
    frame();
    QCOMPARE(sheet->getLayerCount(), 1);
    QCOMPARE(rm->getBrushID(), BrushID::Marker);
    QCOMPARE(rm->getBrushColor(), green);
    QCOMPARE(rm->getUndoStack()->count(), 0);
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 20);
    frame();
    QVERIFY(inkedPixels(layerImage(0)) > 0);
}

void TestRenderManager::importedImageIsDrawnUndoneAndRedone()
{
    useBrush(BrushID::Marker);
    auto *picture = new QImage(16, 16, QImage::Format_ARGB32);
    picture->fill(QColor(255, 0, 0));
    // Two triangles over the square (-0.5, -0.5) to (0, 0).
    const QPolygonF polygon({QPointF(-0.5, -0.5), QPointF(0, -0.5), QPointF(-0.5, 0), QPointF(-0.5, 0),
                             QPointF(0, -0.5), QPointF(0, 0)});
    rm->importImage(rm->getDrawingSheet()->currentLayer, picture, polygon);
    frame();
    QImage image = layerImage();
    const QRgb inside = image.pixel(toPixel(-0.25), toPixel(-0.25));
    QVERIFY2(qRed(inside) > 200 && qGreen(inside) < 50 && qAlpha(inside) > 200, qPrintable(QString::number(inside, 16)));
    QCOMPARE(alphaAt(image, toPixel(0.5), toPixel(0.5)), 0);
    // The previous brush kind is back; the image stroke is one undo command.
    QCOMPARE(rm->getBrushID(), BrushID::Marker);
    QCOMPARE(rm->getDrawingSheet()->currentPen->currentBrush->kind, BrushID::Marker);
    QCOMPARE(rm->getUndoStack()->count(), 1);
    QVERIFY(rm->modified);

    rm->triggerUndo();
    frame();
    QCOMPARE(inkedPixels(layerImage()), 0);
    rm->triggerRedo();
    frame();
    QCOMPARE(maxDifference(layerImage(), image), 0);

    // No picture, or no layer: nothing happens and nothing leaks.
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::importImage] No image or no layer to import onto");
    rm->importImage(QPointer<DrawingLib::Layer>(), new QImage(4, 4, QImage::Format_ARGB32), polygon);
    QCOMPARE(rm->getUndoStack()->count(), 1);
    // A picture that would take the drawing's pictures past the reader's budget: the saved
    // drawing could not be opened again, so it is not imported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Picture not imported")));
    rm->importImage(rm->getDrawingSheet()->currentLayer, new QImage(8192, 8192, QImage::Format_Mono), polygon);
    QCOMPARE(rm->getUndoStack()->count(), 1);
}

LUMETRA_TEST_MAIN(TestRenderManager)
#include "tst_rendermanager.moc"
