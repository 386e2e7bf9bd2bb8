/*
 * Links the form's swatch grid, a ColorGroup and the brush engine. Building the panel adds the 14
 * swatches and gives each its saved colour before any slot is connected. A click reads the
 * swatch's colour, applies the opacity slider's alpha, passes it to the engine and the preview,
 * and emits it. A double-click lets the user change and store the swatch's colour.
 */
#include "ColorPalettePanel.h"

#include "MainWindowForm.h"
#include "PanelEngine.h"

#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"

#include <QColorDialog>
#include <QRadioButton>
#include <QSlider>

ColorPalettePanel::ColorPalettePanel(Ui_MainWindow *form, PanelEngine *e, QSlider *slider, QObject *parent)
    : QObject(parent), ui(form), engine(e), opacitySlider(slider)
{
    initColorPalette();
}

void ColorPalettePanel::initColorPalette()
{
    for (int line = 0; line < 2; ++line)
        for (int column = 0; column < 7; ++column)
            colorGroup.addButton(ui->color[line][column]);
    for (int column = 0; column < 7; ++column)
        ui->color[2][column]->hide();
    // Writes every colour back to the settings too, before any slot listens.
    for (int line = 0; line < 2; ++line)
        for (int column = 0; column < 7; ++column)
            colorGroup.setButtonColor(ui->color[line][column], UserInfo::getColorFromGrid(line, column));

    // This connection uses the string-based form, so a wrong signature only fails at run time.
    connect(&colorGroup, SIGNAL(buttonClicked(QAbstractButton *)), this,
            SLOT(catchColorButtonClicked(QAbstractButton *)));
    connect(&colorGroup, &ColorGroup::doubleClickOnButton, this, &ColorPalettePanel::catchColorDoubleClick);
}

void ColorPalettePanel::uncheckAll()
{
    if (QAbstractButton *checked = colorGroup.checkedButton()) {
        // An exclusive group does not let its checked button become unchecked, so exclusivity is
        // switched off for the change.
        colorGroup.setExclusive(false);
        checked->setChecked(false);
        colorGroup.setExclusive(true);
    }
}

void ColorPalettePanel::checkSwatchOf(const QColor &color)
{
    for (QAbstractButton *b : colorGroup.buttons()) {
        if (ColorGroup::getButtonColor(b).rgb() == color.rgb()) {
            b->setChecked(true);
            return;
        }
    }
}

void ColorPalettePanel::catchColorButtonClicked(QAbstractButton *button)
{
    // With the eraser, no swatch stays checked and the brush colour is left as it is.
    if (engine->getBrushID() == DrawingLib::BrushID::Eraser) {
        uncheckAll();
        return;
    }
    QColor color = ColorGroup::getButtonColor(button);
    if (!color.isValid())
        return;
    // A slider value of 40 gives alpha 0.4. Without a slider the colour is fully opaque, and
    // out-of-range values are clamped to 0..1.
    color.setAlphaF(qBound(0.0, (opacitySlider ? opacitySlider->value() : 100) / 100.0, 1.0));
    engine->setBrushColor(color);
    changeColorPreview(color);
    emit brushColorPicked(color);
}

void ColorPalettePanel::catchColorDoubleClick(QAbstractButton *button)
{
    QWidget *parent = ui->colors ? ui->colors->window() : nullptr;
    const QColor chosen = QColorDialog::getColor(ColorGroup::getButtonColor(button), parent, tr_(4));
    // A cancelled dialog returns an invalid colour, which setButtonColor ignores.
    colorGroup.setButtonColor(button, chosen);
}

QString ColorPalettePanel::previewStyleSheet(const QColor &color)
{
    return QStringLiteral("background-color: rgb(%1,%2,%3);\n border-style: solid;\n border-width: 2px;\n "
                          "border-color: rgb(33, 33, 33);")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

void ColorPalettePanel::changeColorPreview(QColor color)
{
    ui->colorPreview->setStyleSheet(previewStyleSheet(color));
}
