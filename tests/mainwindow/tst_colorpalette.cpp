// Guards the colour palette against swatch styles that cannot be read back into their colour,
// swatches that do not persist (or that leak the hidden third line), picks that lose the
// opacity, eraser picks that change the brush, and a preview that shows the alpha.
#include "mainwindow/ColorGroup.h"
#include "mainwindow/ColorPalettePanel.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/PanelResources.h"

#include "FakePanelEngine.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"

#include <QApplication>
#include <QColorDialog>
#include <QMainWindow>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestColorPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initPanelResources(); }
    void init();
    void cleanup();

    void styleComposesAndParses_data();
    void styleComposesAndParses();
    void damagedStylesReadAsInvalid_data();
    void damagedStylesReadAsInvalid();
    void fourteenSwatchesComeFromAndGoToTheSettings();
    void clickGivesTheColourAtTheSliderOpacity();
    void eraserClickUnchecksAndLeavesTheBrush();
    void doubleClickStoresTheChosenColour();
    void cancelledDialogChangesNothing();
    void previewIgnoresAlpha();

private:
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<Ui_MainWindow> ui;
    std::unique_ptr<FakePanelEngine> engine;
    std::unique_ptr<QSlider> opacity;
    std::unique_ptr<ColorPalettePanel> palette;

    // Answers the colour dialog that the next modal loop opens.
    void answerColorDialog(const QColor &color, bool accept)
    {
        // The timer must be armed before the double-click, because the colour dialog runs a modal
        // loop that blocks until it is answered; after 50 ms the lambda runs inside that loop. If
        // no colour dialog is the active modal widget by then, it does nothing and the dialog
        // stays open. Colour and answer are captured by value because the lambda runs after this
        // method has returned.
        QTimer::singleShot(50, [color, accept]() {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->setCurrentColor(color);
            accept ? dialog->accept() : dialog->reject();
        });
    }
};

void TestColorPalette::init()
{
    // Each test gets a new window, fake engine, opacity slider and palette, so swatch checks and
    // brush state never carry over between tests. Stored swatch colours do carry over, so tests
    // that change one set it again at their end.
    window = std::make_unique<QMainWindow>();
    ui = std::make_unique<Ui_MainWindow>();
    ui->setupUi(window.get());
    engine = std::make_unique<FakePanelEngine>();
    opacity = std::make_unique<QSlider>();
    // The slider runs from 0 to 100 percent and starts at 50, the value that the click test
    // expects.
    opacity->setRange(0, 100);
    opacity->setValue(50);
    palette = std::make_unique<ColorPalettePanel>(ui.get(), engine.get(), opacity.get());
}

void TestColorPalette::cleanup()
{
    // The palette goes first because it was built from the form, the engine and the slider. The
    // form is reset last, after the window that owns its widgets.
    palette.reset();
    opacity.reset();
    engine.reset();
    window.reset();
    ui.reset();
}

void TestColorPalette::styleComposesAndParses_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("red") << QColor(255, 83, 83);
    QTest::newRow("three digits each") << QColor(178, 113, 187);
    // The alpha of 40 is dropped: the parsed colour is compared with alpha 255.
    QTest::newRow("alpha is not written") << QColor(10, 20, 30, 40);
}

void TestColorPalette::styleComposesAndParses()
{
    QFETCH(QColor, color);
    const QString style = ColorGroup::swatchStyleSheet(color);
    // Channels are written in decimal with a comma and one blank between them, so the expected
    // text is built the same way.
    QVERIFY(style.contains(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue())));
    QVERIFY(style.contains(QStringLiteral("selected_color_background) 0 0 0 0 stretch stretch;")));
    const QColor back = ColorGroup::parseStyleSheetColor(style);
    QCOMPARE(back, QColor(color.red(), color.green(), color.blue(), 255));

    // The form's own swatch styles read back too (blanks after the commas, other rules around).
    QCOMPARE(ColorGroup::parseStyleSheetColor(QStringLiteral("QRadioButton{ background-color: rgb( 74 ,144, 226 ); }")),
             QColor(74, 144, 226));
}

void TestColorPalette::damagedStylesReadAsInvalid_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("empty") << "";
    QTest::newRow("no rgb") << "QRadioButton{ background-color: red; }";
    QTest::newRow("unclosed") << "background-color: rgb(1, 2, 3";
    QTest::newRow("two numbers") << "background-color: rgb(1, 2);";
    QTest::newRow("not numbers") << "background-color: rgb(a, b, c);";
    // 256 is one past the largest channel value, so this row must be refused like the malformed
    // ones.
    QTest::newRow("out of range") << "background-color: rgb(1, 256, 3);";
}

void TestColorPalette::damagedStylesReadAsInvalid()
{
    QFETCH(QString, style);
    QVERIFY(!ColorGroup::parseStyleSheetColor(style).isValid());
}

void TestColorPalette::fourteenSwatchesComeFromAndGoToTheSettings()
{
    QCOMPARE(palette->getColorGroup()->buttons().size(), 14);
    const QList<QAbstractButton *> buttons = palette->getColorGroup()->buttons();
    for (int i = 0; i < 14; ++i) {
        const int line = i / 7, column = i % 7;
        QCOMPARE(buttons.at(i), static_cast<QAbstractButton *>(ui->color[line][column]));
        // QButtonGroup gives buttons added without an id descending negative ids from -2, so i =
        // 10 gets -12, which also shows the buttons were added in this order.
        QCOMPARE(palette->getColorGroup()->id(buttons.at(i)), -2 - i);
        QCOMPARE(ColorGroup::getButtonColor(buttons.at(i)), UserInfo::getColorFromGrid(line, column));
    }
    // The third row of the form exists but is kept hidden.
    for (int column = 0; column < 7; ++column)
        QVERIFY(ui->color[2][column]->isHidden());
    QCOMPARE(ColorGroup::getButtonColor(ui->color[1][0]), QColor(255, 83, 83));

    // A new colour is stored under the swatch's own key, and a fresh palette shows it.
    palette->getColorGroup()->setButtonColor(ui->color[1][3], QColor(1, 2, 3));
    QSettings stored(UserInfo::settingsFileName(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Colors/1_3")).value<QColor>(), QColor(1, 2, 3));
    // Tearing down and rebuilding makes a new palette read the colour back from the settings file.
    cleanup();
    init();
    QCOMPARE(ColorGroup::getButtonColor(ui->color[1][3]), QColor(1, 2, 3));
    // Sets another colour on the same key, so 1, 2, 3 does not stay in the settings for later
    // runs.
    palette->getColorGroup()->setButtonColor(ui->color[1][3], QColor(184, 233, 134));
}

void TestColorPalette::clickGivesTheColourAtTheSliderOpacity()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    opacity->setValue(50);
    ui->color[1][0]->click();
    QCOMPARE(engine->getBrushColor().rgb(), QColor(255, 83, 83).rgb());
    // Slider 50 of 100 gives 0.5 × 255 = 127.5, which rounds to an alpha of 128.
    QCOMPARE(engine->getBrushColor().alpha(), 128);
    QCOMPARE(ui->colorPreview->styleSheet(), ColorPalettePanel::previewStyleSheet(QColor(255, 83, 83)));
    QVERIFY(ui->color[1][0]->isChecked());
}

void TestColorPalette::eraserClickUnchecksAndLeavesTheBrush()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // With the eraser selected, a swatch click must not touch the engine. The call log is cleared
    // first, so any call the click made would show up in it.
    engine->brushID = DrawingLib::BrushID::Eraser;
    engine->color = QColor(255, 255, 255, 200);
    engine->calls.clear();
    ui->color[0][3]->click();
    QVERIFY(!palette->getColorGroup()->checkedButton());
    QVERIFY(engine->calls.isEmpty());
    QCOMPARE(engine->getBrushColor(), QColor(255, 255, 255, 200));
}

void TestColorPalette::doubleClickStoresTheChosenColour()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The swatch is clicked first so that it is the checked one; only then does its new colour go
    // to the brush.
    ui->color[0][2]->click(); // checked swatch: its new colour goes to the brush
    opacity->setValue(30);
    answerColorDialog(QColor(12, 34, 56), true);
    QTest::mouseDClick(ui->color[0][2], Qt::LeftButton);
    QCOMPARE(ColorGroup::getButtonColor(ui->color[0][2]), QColor(12, 34, 56));
    // Reading from the grid checks that the chosen colour was stored as well as shown.
    QCOMPARE(UserInfo::getColorFromGrid(0, 2), QColor(12, 34, 56));
    QCOMPARE(engine->getBrushColor().rgb(), QColor(12, 34, 56).rgb());
    // Slider 30 gives 0.3 × 255 = 76.5, which rounds to an alpha of 77.
    QCOMPARE(engine->getBrushColor().alpha(), 77);
    palette->getColorGroup()->setButtonColor(ui->color[0][2], QColor(80, 80, 80));
}

void TestColorPalette::cancelledDialogChangesNothing()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QColor before = ColorGroup::getButtonColor(ui->color[1][5]);
    engine->calls.clear();
    answerColorDialog(QColor(1, 1, 1), false);
    QTest::mouseDClick(ui->color[1][5], Qt::LeftButton);
    QCOMPARE(ColorGroup::getButtonColor(ui->color[1][5]), before);
    QCOMPARE(UserInfo::getColorFromGrid(1, 5), before);
    // Passes when the engine got no calls, or when the last one did not set the brush to the
    // cancelled colour (1, 1, 1) at full alpha.
    QVERIFY(engine->calls.isEmpty() || !engine->calls.last().startsWith(QLatin1String("setBrushColor #ff010101")));
}

void TestColorPalette::previewIgnoresAlpha()
{
    // The preview is given half alpha, yet its style writes only the three channels, with no
    // blanks between them.
    palette->changeColorPreview(QColor(255, 0, 0, 128));
    QCOMPARE(ui->colorPreview->styleSheet(),
             QStringLiteral("background-color: rgb(255,0,0);\n border-style: solid;\n border-width: 2px;\n "
                            "border-color: rgb(33, 33, 33);"));
}

LUMETRA_TEST_MAIN(TestColorPalette)
#include "tst_colorpalette.moc"
