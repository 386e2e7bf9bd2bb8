// Guards the brush panel against value labels that misread a slider (truncation turning 29 %
// into 28), parameter rows shown for the wrong brush or leaking height when brushes change,
// brush choices and options that do not reach the engine or are not read back, and against
// the small buttons (indicator-less options, the press animation) losing their behaviour, and
// against a stroke preview that ignores the colour the strokes are drawn in.
#include "mainwindow/AnimatedButton.h"
#include "mainwindow/BrushPanel.h"
#include "mainwindow/BrushParamUIManager.h"
#include "mainwindow/ColorPalettePanel.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/PanelResources.h"
#include "mainwindow/RadioButtonWithoutIndicator.h"

#include "FakePanelEngine.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"

#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

using DrawingLib::BrushID;

// Qt Test case for the brush panel; each slot runs against a freshly built main window, fake
// engine, brush panel and colour palette, so no state carries from one test to the next.
class TestBrushPanel : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test, so the panel resources are in place before the first init()
    // builds a window.
    void initTestCase() { initPanelResources(); }
    // Each test gets a new window and engine from init() and loses them in cleanup().
    void init();
    void cleanup();

    void valueLabels_data();
    void valueLabels();
    void labelOfAForeignSliderIsLeftAlone();
    void rowsFollowTheBrush_data();
    void rowsFollowTheBrush();
    void rowHeightsReturnAfterEveryBrush();
    void brushChoiceReachesTheEngineAndReadsBack();
    void optionsGiveTheirIndex_data();
    void optionsGiveTheirIndex();
    void eraserIsWhiteAtItsOpacityWithNoSwatch();
    void previewShowsTheChosenColour_data();
    void previewShowsTheChosenColour();
    void defaultButtonRechecksThePencilGrade();
    void refreshWithTheCurrentBrushSelectsNothingAgain();
    void unknownBrushIsReported();
    void indicatorlessOptionDrawsNoIndicator();
    void shakeAnimationEndsWhereItStarted();

private:
    // The window owns the widgets that ui points to, and ui is what both panels are built on.
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<Ui_MainWindow> ui;
    // The fake engine records each call it receives as a string in calls, which the tests compare
    // against.
    std::unique_ptr<FakePanelEngine> engine;
    std::unique_ptr<BrushPanel> panel;
    std::unique_ptr<ColorPalettePanel> palette;

    // Finds the radio button by its object name anywhere under the window; it returns null if no
    // such name exists.
    QRadioButton *radioOf(const QString &name) { return window->findChild<QRadioButton *>(name); }
    // A row counts as visible when the parent of its first button is not hidden, so the row must
    // hold at least one button.
    static bool rowVisible(const QList<QAbstractButton *> &row) { return !row.first()->parentWidget()->isHidden(); }
};

// The panel is created before the palette because the palette is handed the panel's opacity
// slider.
void TestBrushPanel::init()
{
    window = std::make_unique<QMainWindow>();
    ui = std::make_unique<Ui_MainWindow>();
    ui->setupUi(window.get());
    engine = std::make_unique<FakePanelEngine>();
    panel = std::make_unique<BrushPanel>(ui.get(), engine.get());
    palette = std::make_unique<ColorPalettePanel>(ui.get(), engine.get(), panel->getBrushOpacitySlider());
    panel->setColorPalette(palette.get());
    // Brings the panel in line with the engine's current brush before any test runs; the calls it
    // makes are then cleared so each test sees only its own.
    panel->updateBrushParam();
    engine->calls.clear();
}

// Tears down in reverse dependency order: the palette and panel hold pointers into the engine and
// the ui, so they go first, and the window deletes the widgets ui points to.
void TestBrushPanel::cleanup()
{
    palette.reset();
    panel.reset();
    engine.reset();
    window.reset();
    ui.reset();
}

void TestBrushPanel::valueLabels_data()
{
    // Slider rows map positions 0..100 onto min..max; useReal selects a two-decimal label,
    // otherwise a whole number is shown.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("useReal");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");

    // 1.0 + 30/100 × (5.0 − 1.0) = 2.2, shown with two decimals as "2.20".
    QTest::newRow("size 1.0-5.0 at 30") << 1.0 << 5.0 << true << 30 << "2.20";
    QTest::newRow("size 1.0-5.0 at 0") << 1.0 << 5.0 << true << 0 << "1.00";
    QTest::newRow("size 1.0-5.0 at 100") << 1.0 << 5.0 << true << 100 << "5.00";
    // 0.5 + 0.33 × 2.0 = 1.16.
    QTest::newRow("size 0.5-2.5 at 33") << 0.5 << 2.5 << true << 33 << "1.16";
    QTest::newRow("opacity at 50") << 0.0 << 100.0 << false << 50 << "50";
    // 29/100 × 100 can come out just below 29 in floating point, and plain truncation would then
    // show 28.
    QTest::newRow("opacity at 29, not 28") << 0.0 << 100.0 << false << 29 << "29";
    QTest::newRow("opacity at 57, not 56") << 0.0 << 100.0 << false << 57 << "57";
    QTest::newRow("opacity at 0") << 0.0 << 100.0 << false << 0 << "0";
    // 0.97 × 10 = 9.7, and whole-number labels truncate it to "9", not round it to 10.
    QTest::newRow("whole number truncated") << 0.0 << 10.0 << false << 97 << "9";
}

void TestBrushPanel::valueLabels()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, useReal);
    QFETCH(int, position);
    QFETCH(QString, label);

    // The manager is given an inner widget that has a parent, so its rows have somewhere to live.
    QWidget container;
    QWidget *inner = new QWidget(&container);
    BrushParamUIManager manager(inner);
    // The new slider starts at 50 on a 0..100 range, with the real range min..max.
    QSlider *slider = manager.addSliderParam(QStringLiteral("row"), 0, 100, 50, min, max);
    slider->setProperty("UseReal", useReal);
    // setValue only signals a real change, so the slider is first moved off the target; otherwise
    // position 50 would never update the label.
    slider->setValue(position == 50 ? 49 : 50);
    slider->setValue(position);
    QCOMPARE(manager.valueLabelOf(slider)->text(), label);

    // The panel's own rows, as built for the window.
    if (min == 1.0 && max == 5.0 && useReal) {
        QSlider *size = panel->getBrushSizeSlider();
        size->setProperty("MIN", min);
        size->setProperty("MAX", max);
        panel->getBrushParamUIManager()->updateSliderValueLabel(size, position);
        QCOMPARE(panel->getBrushParamUIManager()->valueLabelOf(size)->text(), label);
    }
    // The opacity rows go through the panel's real opacity slider, whose change must update its
    // label by itself.
    if (!useReal && max == 100.0) {
        panel->getBrushOpacitySlider()->setValue(position);
        QCOMPARE(panel->getBrushParamUIManager()->valueLabelOf(panel->getBrushOpacitySlider())->text(), label);
    }
}

// A slider the manager never created must not make it rewrite any label it owns.
void TestBrushPanel::labelOfAForeignSliderIsLeftAlone()
{
    BrushParamUIManager *manager = panel->getBrushParamUIManager();
    QLabel *opacity = manager->valueLabelOf(panel->getBrushOpacitySlider());
    QLabel *size = manager->valueLabelOf(panel->getBrushSizeSlider());
    // Both labels are captured first so that any change made by the foreign update shows up.
    const QString before[2] = {opacity->text(), size->text()};
    QSlider foreign;
    foreign.setProperty("MIN", 0.0);
    foreign.setProperty("MAX", 1.0);
    manager->updateSliderValueLabel(&foreign, 77);
    QCOMPARE(opacity->text(), before[0]);
    QCOMPARE(size->text(), before[1]);
}

void TestBrushPanel::rowsFollowTheBrush_data()
{
    // Columns: the radio's object name, the engine's numeric brush id, the text index of the brush
    // name, which optional rows should be visible, and whether a stroke preview is shown.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nameText");
    QTest::addColumn<bool>("pencilHardness");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("eraserHardness");
    QTest::addColumn<bool>("preview");

    // Only the pencil shows the pencil-hardness row, and only the eraser shows the eraser-hardness
    // row while having no preview.
    QTest::newRow("pencil") << "paperPenRadioButton" << 4 << 34 << true << true << false << true;
    QTest::newRow("ballpoint") << "ballpointRadioButton" << 3 << 35 << false << true << false << true;
    QTest::newRow("marker") << "calameRadioButton" << 2 << 36 << false << false << false << true;
    QTest::newRow("chalk") << "paintingbrushRadioButton" << 5 << 37 << false << false << false << true;
    QTest::newRow("felt") << "feltRadioButton" << 1 << 38 << false << true << false << true;
    QTest::newRow("airbrush") << "aerobrushRadioButton" << 6 << 39 << false << false << false << true;
    QTest::newRow("eraser") << "eraserRadioButton" << 0 << 40 << false << false << true << false;
}

void TestBrushPanel::rowsFollowTheBrush()
{
    QFETCH(QString, radio);
    QFETCH(int, kind);
    QFETCH(int, nameText);
    QFETCH(bool, pencilHardness);
    QFETCH(bool, speed);
    QFETCH(bool, eraserHardness);
    QFETCH(bool, preview);

    // From the pencil (the start brush), which shows two rows of its own.
    radioOf(QStringLiteral("ballpointRadioButton"))->setChecked(true);
    radioOf(QStringLiteral("paperPenRadioButton"))->setChecked(true);
    engine->calls.clear();
    radioOf(radio)->setChecked(true);

    // Re-checking the already checked pencil emits nothing, so no setBrush call is expected for
    // that row.
    if (radio != QLatin1String("paperPenRadioButton"))
        QVERIFY(engine->calls.contains(QStringLiteral("setBrush %1 1").arg(kind)));
    QCOMPARE(int(engine->getBrushID()), kind);
    QCOMPARE(rowVisible(panel->getPencilHardnessButtons()), pencilHardness);
    QCOMPARE(rowVisible(panel->getSpeedSensibilityButtons()), speed);
    QCOMPARE(rowVisible(panel->getEraserHardnessButtons()), eraserHardness);
    // Smoothing, opacity and size are shown for every brush.
    QVERIFY(rowVisible(panel->getSmoothingButtons()));
    QVERIFY(!panel->getBrushOpacitySlider()->parentWidget()->isHidden());
    QVERIFY(!panel->getBrushSizeSlider()->parentWidget()->isHidden());
    QCOMPARE(ui->brushNameLabel->text(), tr_(nameText));
    // A non-null preview pixmap is expected exactly when the row says the brush has a preview.
    QCOMPARE(!ui->label->pixmap(Qt::ReturnByValue).isNull(), preview);
    QVERIFY(ui->SelectedBrushWidget->styleSheet().startsWith(QStringLiteral("image: url(:/Assets/Images/BrushBar/")));
}

// The marker shows no optional rows beyond the always-shown ones, so its height is the bare
// height.
void TestBrushPanel::rowHeightsReturnAfterEveryBrush()
{
    BrushParamUIManager *manager = panel->getBrushParamUIManager();
    radioOf(QStringLiteral("calameRadioButton"))->setChecked(true);
    const int bare = manager->getTotalHeight();
    const int parentBare = ui->scrollAreaWidgetContents->height();
    // The BrushParams widget must be resized to the total height the manager reports.
    QCOMPARE(ui->BrushParams->height(), bare);

    // Every brush is visited, the pencil twice, ending back on the marker; any height left over
    // from a hidden row would show up as a difference.
    const char *order[] = {"paperPenRadioButton", "eraserRadioButton", "feltRadioButton", "aerobrushRadioButton",
                           "ballpointRadioButton", "paperPenRadioButton", "paintingbrushRadioButton",
                           "calameRadioButton"};
    for (const char *name : order)
        radioOf(QLatin1String(name))->setChecked(true);
    QCOMPARE(manager->getTotalHeight(), bare);
    QCOMPARE(ui->scrollAreaWidgetContents->height(), parentBare);

    // Each shown option row adds its height (46) and the layout's spacing (20).
    radioOf(QStringLiteral("paperPenRadioButton"))->setChecked(true);
    const int optionRow = 46 + 20;
    // The pencil shows two extra rows (pencil hardness and speed), so 66 × 2 = 132 above bare.
    QCOMPARE(manager->getTotalHeight(), bare + 2 * optionRow);
}

void TestBrushPanel::brushChoiceReachesTheEngineAndReadsBack()
{
    // An alpha of 153 out of 255 gives the opacity slider 60.
    engine->defaultColor = QColor(10, 120, 200, 153); // 60 %
    engine->smoothingWindow = 5;
    radioOf(QStringLiteral("feltRadioButton"))->setChecked(true);

    QCOMPARE(engine->getBrushID(), BrushID::Felt);
    QCOMPARE(panel->getBrushOpacitySlider()->value(), 60);
    QSlider *size = panel->getBrushSizeSlider();
    QCOMPARE(size->property("MIN").toDouble(), 1.0);
    QCOMPARE(size->property("MAX").toDouble(), 5.0);
    // A width of 30 % on the felt's 1.0–5.0 range reads 1.0 + 0.3 × 4.0 = 2.2.
    QCOMPARE(size->value(), 30);
    QCOMPARE(panel->getBrushParamUIManager()->valueLabelOf(size)->text(), QStringLiteral("2.20"));
    QCOMPARE(panel->getBrushParamUIManager()->valueLabelOf(panel->getBrushOpacitySlider())->text(),
             QStringLiteral("60"));
    // QButtonGroup gives its buttons automatic ids from −2 downward, so −3 is the second button
    // and −4 the third.
    QCOMPARE(panel->getSpeedSensibilityGroup()->checkedId(), -3); // level 1
    QCOMPARE(panel->getSmoothingGroup()->checkedId(), -4);        // window 5: "Hight"
    // The colour preview uses the brush colour without its alpha.
    QCOMPARE(ui->colorPreview->styleSheet(), ColorPalettePanel::previewStyleSheet(QColor(10, 120, 200)));

    // Slider moves go straight to the engine.
    engine->calls.clear();
    size->setValue(75);
    panel->getBrushOpacitySlider()->setValue(40);
    // Opacity 40 % gives an alpha of 0.4 × 255 = 102 (0x66), sent with the unchanged RGB as
    // #660a78c8.
    QCOMPARE(engine->calls, QStringList({QStringLiteral("setBrushWidthPercent 75"),
                                         QStringLiteral("setBrushColor #660a78c8")}));
    QCOMPARE(engine->getBrushColor(), QColor(10, 120, 200, 102));
}

void TestBrushPanel::optionsGiveTheirIndex_data()
{
    // Each row names the brush to select, the option row, the option's index in that row, and the
    // engine call that clicking it should produce.
    QTest::addColumn<QString>("brush");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("call");

    QTest::newRow("smoothing Low") << "calameRadioButton" << "smoothing" << 0 << "setSmoothingLevel 0";
    QTest::newRow("smoothing Hight") << "calameRadioButton" << "smoothing" << 2 << "setSmoothingLevel 2";
    QTest::newRow("pencil 4H") << "paperPenRadioButton" << "pencil" << 0 << "setPencilHardness 0";
    QTest::newRow("pencil 6B") << "paperPenRadioButton" << "pencil" << 4 << "setPencilHardness 4";
    QTest::newRow("eraser Hard") << "eraserRadioButton" << "eraser" << 0 << "setEraserHardness 0";
    QTest::newRow("eraser Soft") << "eraserRadioButton" << "eraser" << 1 << "setEraserHardness 1";
    QTest::newRow("speed Average") << "ballpointRadioButton" << "speed" << 1 << "setBrushRateSensitivity 1";
    QTest::newRow("speed Hight") << "feltRadioButton" << "speed" << 2 << "setBrushRateSensitivity 2";
}

void TestBrushPanel::optionsGiveTheirIndex()
{
    QFETCH(QString, brush);
    QFETCH(QString, row);
    QFETCH(int, option);
    QFETCH(QString, call);

    radioOf(brush)->setChecked(true);
    // The window is shown and exposed before the options are clicked.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Any row name other than smoothing, pencil or eraser falls through to the speed row.
    const QList<QAbstractButton *> &buttons = row == QLatin1String("smoothing") ? panel->getSmoothingButtons()
                                              : row == QLatin1String("pencil") ? panel->getPencilHardnessButtons()
                                              : row == QLatin1String("eraser") ? panel->getEraserHardnessButtons()
                                                                                 : panel->getSpeedSensibilityButtons();
    // Option 0 starts checked: move away first so the click is a change.
    if (option == 0)
        buttons.at(1)->click();
    engine->calls.clear();
    buttons.at(option)->click();
    // On failure the message lists every recorded call.
    QVERIFY2(engine->calls.contains(call), qPrintable(engine->calls.join(QLatin1String(", "))));
    QVERIFY(buttons.at(option)->isChecked());
}

void TestBrushPanel::eraserIsWhiteAtItsOpacityWithNoSwatch()
{
    // An alpha of 128 is 128/255 ≈ 50.2 %, which reads as 50.
    engine->defaultColor = QColor(255, 83, 83, 128);
    radioOf(QStringLiteral("feltRadioButton"))->setChecked(true);
    QVERIFY(palette->getColorGroup()->checkedButton()); // the red swatch of line 1
    radioOf(QStringLiteral("eraserRadioButton"))->setChecked(true);

    // Only RGB is compared, since the alpha now carries the opacity.
    QCOMPARE(engine->getBrushColor().rgb(), QColor(255, 255, 255).rgb());
    // The eraser keeps the opacity the previous brush had.
    QCOMPARE(engine->getBrushOpacityPercent(), 50);
    // White is not a palette swatch, so no swatch may remain checked.
    QVERIFY(!palette->getColorGroup()->checkedButton());

    // The third eraser option is a blank that cannot be chosen.
    QAbstractButton *blank = panel->getEraserHardnessButtons().at(2);
    QVERIFY(!blank->isEnabled());
    QVERIFY(!blank->isCheckable());
    QVERIFY(blank->text().isEmpty());
    QCOMPARE(panel->getEraserHardnessButtons().at(0)->text(), tr_(98));
    QCOMPARE(panel->getEraserHardnessButtons().at(1)->text(), tr_(97));
}

void TestBrushPanel::previewShowsTheChosenColour_data()
{
    QTest::addColumn<QString>("radio");
    QTest::newRow("marker") << QStringLiteral("calameRadioButton");
    QTest::newRow("chalk") << QStringLiteral("paintingbrushRadioButton");
    QTest::newRow("airbrush") << QStringLiteral("aerobrushRadioButton");
    QTest::newRow("pencil") << QStringLiteral("paperPenRadioButton");
    QTest::newRow("ballpoint pen") << QStringLiteral("ballpointRadioButton");
    QTest::newRow("felt") << QStringLiteral("feltRadioButton");
}

namespace {

// How many of the picture's visible pixels (alpha 64 and more) are not in the colour, and
// how many are visible at all.
QPair<int, int> offColourPixels(const QImage &picture, const QColor &colour)
{
    // Converting to ARGB32 gives pixel() one fixed layout, whatever format the pixmap was in.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int off = 0, visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels with alpha below 64 are not counted, so faint edge pixels do not count as
            // off-colour.
            if (qAlpha(p) < 64)
                continue;
            ++visible;
            // Each channel may differ by up to 2; alpha is not compared.
            if (qAbs(qRed(p) - colour.red()) > 2 || qAbs(qGreen(p) - colour.green()) > 2
                || qAbs(qBlue(p) - colour.blue()) > 2)
                ++off;
        }
    return {off, visible};
}

} // namespace

void TestBrushPanel::previewShowsTheChosenColour()
{
    // The strokes take the chosen colour: the preview of the stroke must show it too.
    QFETCH(QString, radio);
    radioOf(radio)->setChecked(true);
    // Each point gives the two indices into ui->color: the first into the outer array, the second
    // into the inner one.
    for (const QPoint swatch : {QPoint(0, 2), QPoint(1, 5)}) {
        QAbstractButton *button = ui->color[swatch.x()][swatch.y()];
        const QColor chosen = ColorGroup::getButtonColor(button);
        QVERIFY(chosen.isValid());
        button->click();
        QCOMPARE(engine->getBrushColor().rgb(), chosen.rgb());
        const QPair<int, int> pixels = offColourPixels(ui->label->pixmap(Qt::ReturnByValue).toImage(), chosen);
        // More than 100 visible pixels are required, so a blank preview cannot pass by having
        // nothing off-colour.
        QVERIFY2(pixels.second > 100, qPrintable(QString::number(pixels.second)));
        QVERIFY2(pixels.first == 0, qPrintable(QStringLiteral("%1 of %2 pixels not in %3")
                                                  .arg(pixels.first).arg(pixels.second).arg(chosen.name())));
    }
    // Another brush and back: the preview shows the colour the brush comes back with.
    radioOf(QStringLiteral("eraserRadioButton"))->setChecked(true);
    radioOf(radio)->setChecked(true);
    const QPair<int, int> pixels =
        offColourPixels(ui->label->pixmap(Qt::ReturnByValue).toImage(), engine->getBrushColor());
    QVERIFY(pixels.second > 100);
    QCOMPARE(pixels.first, 0);
}

void TestBrushPanel::defaultButtonRechecksThePencilGrade()
{
    radioOf(QStringLiteral("paperPenRadioButton"))->setChecked(true);
    panel->getPencilHardnessButtons().at(4)->click();
    // Automatic ids count down from −2, so the fifth button (index 4) is −6.
    QCOMPARE(panel->getPencilHardnessGroup()->checkedId(), -6);
    engine->calls.clear();
    // The reset must be the first call the engine sees, and the pencil row must then show the
    // grade the reset leaves.
    ui->brushDefaultButton->click();
    QCOMPARE(engine->calls.first(), QStringLiteral("resetBrush"));
    QCOMPARE(panel->getPencilHardnessGroup()->checkedId(), -4); // grade 2, "HB"
}

void TestBrushPanel::refreshWithTheCurrentBrushSelectsNothingAgain()
{
    engine->calls.clear();
    // Refreshing while the engine still reports the checked brush must not send any setBrush call.
    panel->updateBrushParam();
    for (const QString &call : qAsConst(engine->calls))
        QVERIFY2(!call.startsWith(QLatin1String("setBrush ")), qPrintable(call));
    QVERIFY(radioOf(QStringLiteral("paperPenRadioButton"))->isChecked());

    // A brush changed behind the panel's back is checked and selected again.
    engine->brushID = BrushID::Chalk;
    panel->updateBrushParam();
    QVERIFY(radioOf(QStringLiteral("paintingbrushRadioButton"))->isChecked());
    // The chalk's id is 5, as in the rows table.
    QVERIFY(engine->calls.contains(QStringLiteral("setBrush 5 1")));
}

void TestBrushPanel::unknownBrushIsReported()
{
    // Image has no radio button in the panel, so the refresh must warn and leave the pencil
    // checked.
    engine->brushID = BrushID::Image;
    // If the warning is never printed, Qt Test fails the test.
    QTest::ignoreMessage(QtWarningMsg, "Bad Brush ID");
    panel->updateBrushParam();
    QVERIFY(radioOf(QStringLiteral("paperPenRadioButton"))->isChecked());
}

void TestBrushPanel::indicatorlessOptionDrawsNoIndicator()
{
    // The same option with and without an indicator: only the plain radio draws its circle, so
    // the two differ exactly where the indicator sits, and the indicator-less one stays
    // uniform there when checked.
    RadioButtonWithoutIndicator option;
    // With no text, only the background and any indicator are drawn.
    option.setText(QString());
    option.setStyleSheet(QStringLiteral("QRadioButton { background-color: rgb(0, 0, 0); border: none; }"
                                        "QRadioButton:checked { background-color: rgb(255, 0, 0); }"));
    // At 59 × 19, pixel (5, 9) sits at the left, where a radio indicator would be drawn, and (29,
    // 9) sits in the middle.
    option.resize(59, 19);
    option.setChecked(false);
    const QImage off = option.grab().toImage();
    option.setChecked(true);
    const QImage on = option.grab().toImage();
    QCOMPARE(QColor(off.pixel(5, 9)).rgb(), QColor(0, 0, 0).rgb());
    // Checked, the left pixel must be plain red, so no indicator covers it.
    QCOMPARE(QColor(on.pixel(5, 9)).rgb(), QColor(255, 0, 0).rgb());
    QCOMPARE(QColor(on.pixel(29, 9)).rgb(), QColor(255, 0, 0).rgb());
}

void TestBrushPanel::shakeAnimationEndsWhereItStarted()
{
    QWidget host;
    host.resize(200, 100);
    // The button is given a parent and placed at a known spot so its final geometry can be
    // compared with where it started.
    AnimatedButton button(&host);
    button.setGeometry(50, 30, 60, 24);
    button.setAnimationType(2);
    // The spy is made before the click so that the finished signal cannot be missed.
    QSignalSpy finished(&button, &AnimatedButton::animationFinished);
    host.show();
    button.click();
    // The button must move away from x = 50 at some point, which proves the animation ran.
    QTRY_VERIFY_WITH_TIMEOUT(button.geometry().x() != 50, TestSupport::patience(400));
    QVERIFY(finished.wait(TestSupport::patience(2000)));
    // The animation must finish exactly once per click and leave the geometry where it began.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(button.geometry(), QRect(50, 30, 60, 24));

    // The alpha is written into the button's stylesheet as the last value of a colour.
    button.setAlpha(120);
    QCOMPARE(button.alpha(), 120);
    QVERIFY(button.styleSheet().endsWith(QStringLiteral(",120);")));
}

LUMETRA_TEST_MAIN(TestBrushPanel)
#include "tst_brushpanel.moc"
