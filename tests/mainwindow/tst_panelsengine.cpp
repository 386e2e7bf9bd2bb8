// Guards the side panels against losing their choices on the way to the real render manager:
// a brush, colour and opacity picked in the panels must be what a stroke is drawn with (read
// back from the layer's own screenshot), the panels must show what the engine holds, and the
// layers panel must keep the engine's sheet and renderer in step with its rows.
#include "mainwindow/BrushPanel.h"
#include "mainwindow/ColorPalettePanel.h"
#include "mainwindow/LayerBar.h"
#include "mainwindow/LayersList2D.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/ListWidget.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/PanelResources.h"
#include "mainwindow/RenderManagerPanelEngine.h"

#include "../rendering/SheetDouble.h"
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/RenderManager.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLInfo.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

using DrawingLib::BrushID;
using TestSupport::GlTestContext;

namespace {
// Width and height in pixels of both the loaded textures and the layer screenshot, so toPixel
// lands inside the shot.
constexpr int Side = 128;

int toPixel(double sheet)
{
    return int((sheet + 1.0) / 2.0 * Side);
}
} // namespace

// Each test gets a fresh sheet, render manager, panel engine, form and panels in init, and loses
// them in cleanup, so no slider or radio state carries over. Only the GL context lives for the
// whole run.
class TestPanelsEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void redFeltAtHalfOpacityDrawsHalfTransparentRed();
    void brushChoiceReadsBackFromTheEngine_data();
    void brushChoiceReadsBackFromTheEngine();
    void optionRowsReachTheEngine();
    void layersPanelKeepsTheEngineInStep();

private:
    // Made current before every GL step, including the destruction of the render manager in
    // cleanup.
    std::unique_ptr<GlTestContext> gl;
    SheetDouble *sheet = nullptr; // owned by the render manager
    std::unique_ptr<RenderManager> rm;
    // Wraps the render manager; both panels read and write brush state only through it.
    std::unique_ptr<RenderManagerPanelEngine> engine;
    std::unique_ptr<QMainWindow> window;
    // Filled by setupUi on the window; the panels and the tests reach the form's widgets, such as
    // the colour buttons, through it.
    std::unique_ptr<Ui_MainWindow> ui;
    std::unique_ptr<BrushPanel> panel;
    std::unique_ptr<ColorPalettePanel> palette;
    // Sample time shared by successive strokes in one test and reset in init; every sample
    // advances it by 4.
    double timestamp = 0;

    // Request calls on the sheet, such as adding a view layer or a screenshot, are carried out by
    // the render done here. The tests therefore call frame after each request before looking at
    // the result.
    void frame()
    {
        gl->makeCurrent();
        sheet->render(nullptr);
    }
    // Feeds samples evenly spaced points at pressure 1, including both ends because the step
    // divides by samples - 1; with 40 samples, i = 39 lands exactly on to. A last sample at to
    // with pressure 0 follows. The count must be at least 2, since 1 gives 0/0.
    void stroke(QPointF from, QPointF to, int samples = 40)
    {
        for (int i = 0; i < samples; ++i) {
            const QPointF p = from + (to - from) * (double(i) / (samples - 1));
            rm->addSample(QVector3D(float(p.x()), float(p.y()), 0), QVector2D(0, 0), 1, float(timestamp));
            timestamp += 4;
        }
        rm->addSample(QVector3D(float(to.x()), float(to.y()), 0), QVector2D(0, 0), 0, float(timestamp));
        timestamp += 4;
    }
    // Looks the radio button up by object name anywhere in the window; callers dereference the
    // result at once, so the name must exist in the form.
    QRadioButton *radio(const char *name) { return window->findChild<QRadioButton *>(QLatin1String(name)); }
};

// The texture size is set before init creates any sheet, and the context is checked valid before
// OpenGLInfo is initialised.
void TestPanelsEngine::initTestCase()
{
    TestSupport::skipSoftwareAnisotropicFiltering();
    initPanelResources();
    gl = std::make_unique<GlTestContext>();
    QVERIFY2(gl->isValid(), qPrintable(gl->errorString()));
    QCOMPARE(OpenGLInfo::instance()->initialize(), 0);
    LumetraTextureLoader::instance()->setTextureSize(Side);
    // Registered so LumetraTexture can be carried in QVariant and in queued signal arguments.
    qRegisterMetaType<LumetraTexture>("LumetraTexture");
}

void TestPanelsEngine::cleanupTestCase()
{
    gl.reset();
}

// Order matters: the context is made current before the sheet creates GL objects, and the sheet is
// initialised before the render manager takes it. One view layer is requested and realised by a
// frame before any stroke. The panels are built only after setupUi has created their widgets.
void TestPanelsEngine::init()
{
    gl->makeCurrent();
    sheet = new SheetDouble;
    sheet->initializeOpenGLFunctions();
    QVERIFY(sheet->initialize());
    rm = std::make_unique<RenderManager>(nullptr, sheet);
    sheet->requestAddRenderViewLayer();
    frame();
    timestamp = 0;
    engine = std::make_unique<RenderManagerPanelEngine>(rm.get());
    window = std::make_unique<QMainWindow>();
    ui = std::make_unique<Ui_MainWindow>();
    ui->setupUi(window.get());
    panel = std::make_unique<BrushPanel>(ui.get(), engine.get());
    // The palette is handed the panel's own opacity slider, so both act on the same widget.
    palette = std::make_unique<ColorPalettePanel>(ui.get(), engine.get(), panel->getBrushOpacitySlider());
    panel->setColorPalette(palette.get());
    // Pulls the engine's current brush state into the widgets, so the sliders start out matching
    // the engine.
    panel->updateBrushParam();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Teardown runs in reverse of init. The panels go before the window and form whose widgets they
// use, and the engine before the render manager it wraps. The context is made current because the
// render manager frees the sheet and its GL objects.
void TestPanelsEngine::cleanup()
{
    palette.reset();
    panel.reset();
    window.reset();
    ui.reset();
    engine.reset();
    gl->makeCurrent();
    rm.reset();
    sheet = nullptr;
}

void TestPanelsEngine::redFeltAtHalfOpacityDrawsHalfTransparentRed()
{
    // A pure red swatch, picked for the felt-tip pen with the opacity slider at 50.
    palette->getColorGroup()->setButtonColor(ui->color[1][0], QColor(255, 0, 0));
    radio("feltRadioButton")->setChecked(true);
    panel->getBrushSizeSlider()->setValue(100);
    panel->getBrushOpacitySlider()->setValue(50);
    ui->color[1][0]->click();
    QCOMPARE(rm->getBrushID(), BrushID::Felt);
    QCOMPARE(rm->getBrushColor().rgb(), QColor(255, 0, 0).rgb());
    QCOMPARE(rm->getBrushOpacityPercent(), 50);

    stroke(QPointF(-0.6, 0.0), QPointF(0.6, 0.0));
    frame();
    // The spy is attached before the request, because the signal is sent during the next frame.
    QSignalSpy taken(sheet, &AbstractRenderer::screenshotLayerTaken);
    sheet->requestLayerScreenshot(0, Side, Side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    frame();
    QCOMPARE(taken.count(), 1);
    // Argument 1 of the signal is the image. Converting it to straight-alpha ARGB32 lets colour
    // and alpha be checked apart.
    const QImage shot = taken.first().at(1).value<QImage>().convertToFormat(QImage::Format_ARGB32);

    // Along the middle of the stroke: pure red at half alpha, never darker nor more opaque.
    int inked = 0, strongest = 0;
    // The window spans x 38..89 and y 58..70 (64 ± 6), which is 52 by 13 pixels across the middle
    // of the stroke.
    for (int x = toPixel(-0.4); x <= toPixel(0.4); ++x) {
        for (int y = toPixel(0.0) - 6; y <= toPixel(0.0) + 6; ++y) {
            const QColor c = shot.pixelColor(x, y);
            // Pixels below alpha 16 count as uninked, so faint edge pixels are not colour-checked.
            if (c.alpha() < 16)
                continue;
            ++inked;
            strongest = qMax(strongest, c.alpha());
            QVERIFY2(c.red() > 200 && c.green() < 40 && c.blue() < 40,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name(QColor::HexArgb)).arg(x).arg(y)));
        }
    }
    // At least 21 inked pixels, so an empty or nearly empty shot cannot pass.
    QVERIFY(inked > 20);
    // Half of 255 is about 127; the 100..150 band allows for the brush's own spread around that
    // value.
    QVERIFY2(strongest >= 100 && strongest <= 150, qPrintable(QString::number(strongest)));
    // Nothing away from the stroke.
    QCOMPARE(shot.pixelColor(toPixel(0.0), toPixel(0.7)).alpha(), 0);
}

// Maps each radio's object name to the integer the engine must report through getBrushID; felt is
// 1, matching BrushID::Felt in the test above.
void TestPanelsEngine::brushChoiceReadsBackFromTheEngine_data()
{
    QTest::addColumn<QString>("radioName");
    QTest::addColumn<int>("kind");
    QTest::newRow("pencil") << "paperPenRadioButton" << 4;
    QTest::newRow("ballpoint") << "ballpointRadioButton" << 3;
    QTest::newRow("marker") << "calameRadioButton" << 2;
    QTest::newRow("chalk") << "paintingbrushRadioButton" << 5;
    QTest::newRow("felt") << "feltRadioButton" << 1;
    QTest::newRow("airbrush") << "aerobrushRadioButton" << 6;
    QTest::newRow("eraser") << "eraserRadioButton" << 0;
}

void TestPanelsEngine::brushChoiceReadsBackFromTheEngine()
{
    QFETCH(QString, radioName);
    QFETCH(int, kind);
    // Starts from a known brush, so each row's choice is made from the same state.
    radio("calameRadioButton")->setChecked(true);
    radio(qPrintable(radioName))->setChecked(true);
    QCOMPARE(int(rm->getBrushID()), kind);

    QSlider *size = panel->getBrushSizeSlider();
    // The slider's MIN and MAX properties must carry the engine's width range for the brush just
    // chosen.
    QCOMPARE(size->property("MIN").toDouble(), rm->getBrushMinWidth());
    QCOMPARE(size->property("MAX").toDouble(), rm->getBrushMaxWidth());
    QCOMPARE(size->value(), rm->getBrushWidthPercent());
    QCOMPARE(panel->getBrushOpacitySlider()->value(), rm->getBrushOpacityPercent());

    // A size picked on the slider is the engine's new width.
    size->setValue(size->value() == 80 ? 20 : 80);
    QCOMPARE(rm->getBrushWidthPercent(), size->value());

    // The engine's own state is read back into the panel.
    panel->updateBrushParam();
    QVERIFY(radio(qPrintable(radioName))->isChecked());
}

// Ids in these button groups follow the rule -index - 2 (button 0 is -2). Button 3 therefore gives
// id -5, and smoothing button 1 gives -3.
void TestPanelsEngine::optionRowsReachTheEngine()
{
    radio("paperPenRadioButton")->setChecked(true);
    panel->getPencilHardnessButtons().at(3)->click(); // "4B"
    QCOMPARE(int(rm->getPencilHardness()), 3);
    QCOMPARE(panel->getPencilHardnessGroup()->checkedId(), -5);
    // Speed button 2 must set rate sensitivity 2.
    panel->getSpeedSensibilityButtons().at(2)->click();
    QCOMPARE(int(rm->getBrushRateSensitivity()), 2);
    panel->getSmoothingButtons().at(1)->click();
    QCOMPARE(rm->getSmoothingFilter().getWindowSize(), 3);

    // Back on the pencil after another brush: the rows show what the engine holds.
    radio("feltRadioButton")->setChecked(true);
    radio("paperPenRadioButton")->setChecked(true);
    // Expected ids are computed from the engine's values, so the rows show what the engine holds
    // rather than what was last clicked.
    QCOMPARE(panel->getPencilHardnessGroup()->checkedId(), -int(rm->getPencilHardness()) - 2);
    QCOMPARE(panel->getSmoothingGroup()->checkedId(), -3);
}

// The manager and list are locals, so the render manager's pointer to the manager is set only for
// this test and cleared before they are destroyed.
void TestPanelsEngine::layersPanelKeepsTheEngineInStep()
{
    LayersListManager manager(engine.get());
    LayersList2D list(engine.get(), &manager);
    manager.addLayerList(&list);
    rm->layersListManager = &manager;
    // Builds the rows from the sheet's single existing layer.
    manager.rebuildAllLayerList(false);
    list.setFixedSize(225, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    list.addLayerButton()->click();
    list.addLayerButton()->click();
    frame();
    DrawingLib::DrawingSheet *doc = rm->getDrawingSheet();
    // Two add clicks give three layers in both the document and the renderer once a frame has run.
    QCOMPARE(doc->layers->size(), 3);
    QCOMPARE(sheet->getLayerCount(), 3);
    // The first layer of a new sheet takes number 1.
    QCOMPARE(doc->layers->at(1)->name, tr_(56).arg(doc->layers->at(0)->name == tr_(56).arg(1) ? 2 : 1));
    QCOMPARE(doc->layers->at(2)->name, tr_(56).arg(doc->layers->at(0)->name == tr_(56).arg(1) ? 3 : 2));
    // The layer added last becomes current.
    QCOMPARE(doc->currentLayer, doc->layers->at(2).data());

    // Drag the top row onto the bottom one: the sheet and the renderer follow the rows.
    const QVector<QPointer<RenderViewLayer>> gpu = sheet->getLayers();
    const QList<QPointer<DrawingLib::Layer>> layers = *doc->layers;
    ListWidget *view = list.getListWidget();
    // Row 0 shows the document's last layer, index 2, so rows run in reverse of document order.
    list.updateLayerSelection(view->item(0));
    manager.beginDrag();
    QMimeData data;
    // The payload is empty; only the ListWidget mime type is needed to make it a row drag.
    data.setData(QLatin1String(ListWidget::MimeType), QByteArray());
    const QPoint at = view->visualItemRect(view->item(2)).center();
    // A drag enter is sent before the drop, as in a real drag, so the view takes the drop.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDropEvent dropEvent(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &dropEvent);
    manager.endDrag();
    // Row 0 (document index 2) dropped on the bottom row moves to document index 0, giving [2, 0,
    // 1]. The renderer's layers must follow in the same order.
    QCOMPARE(*doc->layers, QList<QPointer<DrawingLib::Layer>>({layers.at(2), layers.at(0), layers.at(1)}));
    QCOMPARE(sheet->getLayers(), QVector<QPointer<RenderViewLayer>>({gpu.at(2), gpu.at(0), gpu.at(1)}));
    // Every bar is renumbered to its new row.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(list.getLayerBars().at(i)->getLayerIndex(), i);

    // A stroke lands in the selected (moved) layer, now layer 0, and its thumbnail follows.
    radio("calameRadioButton")->setChecked(true);
    stroke(QPointF(-0.5, 0.2), QPointF(0.5, 0.2));
    frame();
    // The moved layer is still the selected one, so the stroke lands in it at index 0.
    QCOMPARE(doc->layers->at(0)->strokes.size(), 1);
    rm->refreshLayerPreview();
    frame();
    // Waits in the event loop until every requested thumbnail has come back.
    QTRY_VERIFY(list.getPendingPreviews().empty());
    rm->layersListManager = nullptr;
}

LUMETRA_TEST_MAIN(TestPanelsEngine)
#include "tst_panelsengine.moc"
