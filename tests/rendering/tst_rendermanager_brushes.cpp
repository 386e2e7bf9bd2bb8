// Guards the render manager's brush side and its hand-off to the sheet renderer: the texture and
// tile chosen for a stroke, brush settings that make new brushes (or, for an unchanged pencil
// grade, do not), the thumbnail refresh counting releases, the cursor chosen per brush, and the
// switch to and from the 3D view on the real sheet renderer.
#include "GlTestContext.h"
#include "SheetDouble.h"
#include "TestEnvironment.h"

#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Eraser.h"
#include "drawing/Layer.h"
#include "drawing/Pen.h"
#include "drawing/Pencil.h"
#include "drawing/Stroke.h"
#include "rendering/RenderManager.h"
#include "rendering/SheetRenderer.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

using DrawingLib::BrushID;

class TestRenderManagerBrushes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void strokeTextureFollowsKindVersionAndGrade_data();
    void strokeTextureFollowsKindVersionAndGrade();
    void tileSequenceWalksItsRowAndRestarts();
    void brushSettingsMakeNewBrushesOnlyWhenSomethingChanges();
    void eleventhReleaseRefreshesTheChangedThumbnails();
    void cursorFollowsTheBrush();
    void realSheetRendererTakesTheModeAndCursorCalls();

private:
    RenderManager *rm = nullptr;
    SheetDouble *sheet = nullptr;
    // Sample time shared by stroke() and the direct addSample calls. It only grows, so samples
    // never repeat a time, even across strokes of one test.
    double timestamp = 0;

    // Feeds one complete stroke: six pressed samples at x = -0.5, -0.3, …, 0.5 (i = 5 gives -0.5 +
    // 1.0), then a release at x = 0.5 with the third argument 0. Each sample adds 4 to the shared
    // timestamp, so one call advances it by 28.
    void stroke(double y)
    {
        for (int i = 0; i < 6; ++i)
            rm->addSample(QVector3D(float(-0.5 + 0.2 * i), float(y), 0), QVector2D(0, 0), 1, float(timestamp += 4));
        rm->addSample(QVector3D(0.5f, float(y), 0), QVector2D(0, 0), 0, float(timestamp += 4));
    }
};

// No GL here: the render manager only queues work; nothing runs a frame.
void TestRenderManagerBrushes::init()
{
    // The tests read the document's currentLayer, so the double is asked for a render-view layer
    // right after the manager is built on it.
    sheet = new SheetDouble;
    rm = new RenderManager(nullptr, sheet);
    sheet->requestAddRenderViewLayer();
}

void TestRenderManagerBrushes::cleanup()
{
    // A fresh manager per test keeps the undo stack, the brushes and the release count from
    // carrying over into the next test.
    delete rm;
    rm = nullptr;
}

void TestRenderManagerBrushes::strokeTextureFollowsKindVersionAndGrade_data()
{
    // kind is the integer BrushID and texture the integer the manager returns. A non-empty warning
    // is the exact message the row must produce.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("grade"); // pencil grade or eraser hardness set as the class setting
    QTest::addColumn<int>("texture");
    QTest::addColumn<QString>("warning");
    QTest::newRow("eraser v2 soft") << 0 << 2 << 1 << 4 << "";
    QTest::newRow("eraser v2 hard") << 0 << 2 << 0 << 6 << "";
    QTest::newRow("eraser v1 soft") << 0 << 1 << 1 << 6 << "";
    // Hardness 5 is neither of the hardnesses in the other eraser rows. It still yields the same
    // texture as the hard v2 row, after the quoted warning.
    QTest::newRow("eraser v2 hardness 5") << 0 << 2 << 5 << 6 << "[RenderManager::getEraserTexture] Unknown hardness:  5";
    QTest::newRow("pencil grade 0") << 4 << 1 << 0 << 13 << "";
    QTest::newRow("pencil grade 1") << 4 << 1 << 1 << 10 << "";
    QTest::newRow("pencil grade 4") << 4 << 1 << 4 << 15 << "";
    // Version 2 of the pencil warns and returns its own texture.
    QTest::newRow("pencil v2") << 4 << 2 << 1 << 9 << "Bad Pencil Version";
    QTest::newRow("felt") << 1 << 1 << 0 << 7 << "";
    QTest::newRow("marker") << 2 << 1 << 0 << 3 << "";
    QTest::newRow("ballpoint") << 3 << 1 << 0 << 2 << "";
    QTest::newRow("chalk") << 5 << 1 << 0 << 8 << "";
    QTest::newRow("airbrush v2") << 6 << 2 << 0 << 1 << "";
    // Kind 8 warns and returns the same texture as the ballpoint row.
    QTest::newRow("image brush") << 8 << 1 << 0 << 2 << "Bad Brush ID";
}

void TestRenderManagerBrushes::strokeTextureFollowsKindVersionAndGrade()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, grade);
    QFETCH(int, texture);
    QFETCH(QString, warning);
    // Both class settings get the row's grade, because grade means pencil grade for kind 4 and
    // eraser hardness for kind 0. The texture choice for each kind reads only its own setting.
    DrawingLib::Pencil_v1::currentHardness = DrawingLib::PencilHardness(grade);
    DrawingLib::Eraser_v2::currentHardness = qint16(grade);
    // The expectation must be registered before the call that logs it. QTest fails the row if an
    // expected message never arrives.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(int(rm->getBrushTexture(BrushID(kind), qint16(version), false)), texture);
}

void TestRenderManagerBrushes::tileSequenceWalksItsRowAndRestarts()
{
    // One full stroke leaves a finished stroke and its brush on the current layer for
    // getTextureIndex to read.
    stroke(0);
    DrawingLib::Stroke *drawn = rm->getDrawingSheet()->currentLayer->strokes.last();
    const DrawingLib::Brush *brush = drawn->brush;
    // A stroke's first sample starts the sequence and draws nothing.
    rm->addSample(QVector3D(0, 0, 0), QVector2D(0, 0), 1, float(timestamp += 4));
    // 31 dots of one segment on row 2: the row in order, then its start again.
    const qint16 first = rm->getTextureIndex(drawn, 2);
    QCOMPARE(first, brush->tileSequences[2][0]);
    // Calls 2 to 30 return elements 1 to 29. The 31st call gives element 0 again, so this brush's
    // row 2 wraps after 30 entries.
    for (int i = 1; i < 30; ++i)
        QCOMPARE(rm->getTextureIndex(drawn, 2), brush->tileSequences[2][i]);
    QCOMPARE(rm->getTextureIndex(drawn, 2), brush->tileSequences[2][0]);
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::getTextureIndex] Tab index not found!");
    // Row 4 does not exist for this brush, so the call warns and returns -1.
    QCOMPARE(rm->getTextureIndex(drawn, 4), qint16(-1));
    // The call returns element 2, not 1, because one position is shared across rows. After the
    // wrap to 0, the failed row-4 call consumed position 1.
    QCOMPARE(rm->getTextureIndex(drawn, 2), brush->tileSequences[2][2]); // the bad row still advanced
}

void TestRenderManagerBrushes::brushSettingsMakeNewBrushesOnlyWhenSomethingChanges()
{
    DrawingLib::DrawingSheet *document = rm->getDrawingSheet();
    rm->setBrush(BrushID::Pencil, 1);
    rm->setPencilHardness(DrawingLib::PencilGrade2);
    // Baseline brush count, taken once the pencil and grade 2 are already set.
    const int brushes = document->brushes->size();
    // An unchanged grade changes nothing, not even an open stroke.
    rm->addSample(QVector3D(0, 0, 0), QVector2D(0, 0), 1, 0);
    rm->setPencilHardness(DrawingLib::PencilGrade2);
    QCOMPARE(document->brushes->size(), brushes);
    QVERIFY(rm->isPenDown());
    // Any other setting ends the stroke (pushing it) and makes a brush.
    rm->setBrushWidthPercent(50);
    QVERIFY(!rm->isPenDown());
    QCOMPARE(rm->getUndoStack()->count(), 1);
    QCOMPARE(document->brushes->size(), brushes + 1);
    QCOMPARE(rm->getBrushWidthPercent(), 50);
    rm->setBrushOpacity(40);
    QCOMPARE(rm->getBrushOpacityPercent(), 40);
    QCOMPARE(rm->getBrushID(), BrushID::Pencil);
    QCOMPARE(document->currentPen->currentBrush->kind, BrushID::Pencil);

    rm->setSmoothingLevel(2);
    QCOMPARE(rm->getSmoothingLevel(), 2);
    // Level 3 is refused, and the level stays at 2.
    rm->setSmoothingLevel(3);
    QCOMPARE(rm->getSmoothingLevel(), 2);
    stroke(0.2);
    // With smoothing level 2, the next stroke records a smoothing window of 5.
    QCOMPARE(document->currentLayer->strokes.last()->smoothingWindow, 5);

    // Drawing a stroke sets the class grade the texture choice reads from the stroke's own brush.
    rm->setPencilHardness(DrawingLib::PencilGrade4);
    stroke(0.4);
    // The class grade is overwritten with grade 0. The check below can then pass only if reloading
    // the stroke puts grade 4 back from the stroke's brush.
    DrawingLib::Pencil_v1::currentHardness = DrawingLib::PencilGrade0;
    rm->reloadStroke(document->currentLayer->strokes.last(), 0, false);
    QCOMPARE(rm->getPencilHardness(), DrawingLib::PencilGrade4);
}

void TestRenderManagerBrushes::eleventhReleaseRefreshesTheChangedThumbnails()
{
    // Thumbnail refreshes show up as layerContentChanged from the sheet double.
    QSignalSpy thumbnails(sheet, &AbstractRenderer::layerContentChanged);
    for (int i = 0; i < 10; ++i)
        stroke(-0.5 + 0.1 * i);
    // Ten complete strokes trigger no refresh.
    QCOMPARE(thumbnails.count(), 0);
    stroke(0.6);
    QCOMPARE(thumbnails.count(), 1);
    // The eleventh triggers exactly one refresh, with argument 0.
    QCOMPARE(thumbnails.first().first().toInt(), 0);
    // A release without a stroke counts nothing.
    for (int i = 0; i < 20; ++i)
        rm->addSample(QVector3D(0, 0, 0), QVector2D(0, 0), 0, float(timestamp += 4));
    // Ten further strokes after the refresh bring no second one. The count restarted at the
    // refresh, and the twenty bare releases added nothing.
    for (int i = 0; i < 10; ++i)
        stroke(-0.5 + 0.1 * i);
    QCOMPARE(thumbnails.count(), 1);
}

void TestRenderManagerBrushes::cursorFollowsTheBrush()
{
    // Expected cursor kind for each brush set at version 1. The airbrush is checked separately
    // because it needs penIn.
    const QList<QPair<BrushID, SheetControls::CursorKind>> table = {
        {BrushID::Eraser, SheetControls::CursorSurroundedReticle},
        {BrushID::Marker, SheetControls::CursorRoller},
        {BrushID::Felt, SheetControls::CursorSurroundedReticle},
        {BrushID::Ballpoint_Pen, SheetControls::CursorSurroundedReticle},
        {BrushID::Chalk, SheetControls::CursorSurroundedReticle},
    };
    for (const auto &row : table) {
        rm->setBrush(row.first, 1);
        rm->updateCursor(QVector3D(0.1f, 0.2f, 3), QVector2D(5, 6), true, 1.0);
        QCOMPARE(sheet->cursorKind, row.second);
    }
    // With penIn set, the airbrush gets the projection circle.
    rm->setBrush(BrushID::Airbrush, 1);
    sheet->penIn = true;
    rm->updateCursor(QVector3D(0.1f, 0.2f, 3), QVector2D(5, 6), true, 1.0);
    QCOMPARE(sheet->cursorKind, SheetControls::CursorProjectionCircle);
    // updateCursor also passes on the position, the contact flag (the third argument), the current
    // brush colour and a non-zero size.
    QCOMPARE(sheet->penPosition, QVector3D(0.1f, 0.2f, 3));
    QVERIFY(sheet->cursorContact);
    QCOMPARE(sheet->cursorColour, rm->getBrushColor());
    QVERIFY(sheet->cursorSize.width() > 0);

    // With no cursor on the sheet, the manager only warns, as the expected message shows.
    sheet->cursorPresent = false;
    QTest::ignoreMessage(QtWarningMsg, "[RenderManager::updateCursor : cursorPtr is null]");
    rm->updateCursor(QVector3D(0, 0, 0), QVector2D(0, 0), false, 1.0);
}

void TestRenderManagerBrushes::realSheetRendererTakesTheModeAndCursorCalls()
{
    TestSupport::skipSoftwareAnisotropicFiltering();
    TestSupport::GlTestContext gl;
    // Everything below needs a current GL context, and the test fails with the context's own error
    // if there is none.
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    LumetraTextureLoader::instance()->setTextureSize(64);
    {
        // With a null renderer argument the manager makes its own renderer, and the cast checks
        // that it is a SheetRenderer. The inner block ends the manager's life before gl is
        // destroyed.
        RenderManager application(nullptr);
        auto *renderer = qobject_cast<SheetRenderer *>(application.getRenderer());
        QVERIFY(renderer);
        QVERIFY(application.getSheetControls());
        // Before its initialisation the renderer has no cursor.
        QTest::ignoreMessage(QtWarningMsg, "[RenderManager::updateCursor : cursorPtr is null]");
        application.updateCursor(QVector3D(0, 0, 0), QVector2D(0, 0), false, 1.0);

        application.catchTo3D();
        // catchTo3D puts the renderer in mode 2 and disables the undo action.
        QCOMPARE(renderer->getMode(), 2);
        QVERIFY(!application.getUndoAction()->isEnabled());
        RecorderDouble recorder;
        application.setTrackRecorder(&recorder);
        application.addSample(QVector3D(0.1f, 0.1f, 0), QVector2D(0, 0), 1, 0);
        QCOMPARE(recorder.frames.size(), 1);
        // In 3D mode a pressed sample goes to the recorder as one frame, and no stroke is added to
        // the layer.
        QCOMPARE(application.getDrawingSheet()->currentLayer->strokes.size(), 0);
        application.catchTo2D();
        QCOMPARE(renderer->getMode(), 0);

        renderer->initializeOpenGLFunctions();
        // initialize() can fail, so the cursor kind is checked only on a renderer that
        // initialised.
        if (renderer->initialize()) {
            application.setBrush(BrushID::Marker, 1);
            application.updateCursor(QVector3D(0, 0, 0), QVector2D(0, 0), false, 1.0);
            QCOMPARE(renderer->getCursorKind(), int(SheetControls::CursorRoller));
        }
        // The recorder was declared after the manager and is destroyed first. Detaching it first
        // keeps the manager from holding a pointer to it.
        application.setTrackRecorder(nullptr);
    }
}

LUMETRA_TEST_MAIN(TestRenderManagerBrushes)
#include "tst_rendermanager_brushes.moc"
