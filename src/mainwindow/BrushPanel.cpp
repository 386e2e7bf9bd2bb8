/*
 * Links the form's seven brush buttons and the parameter rows to the engine, and shows the
 * engine's current brush back in the panel. The constructor builds a table of brushes and the
 * parameter rows. It then connects each radio button's toggled signal to a slot that passes the
 * table entry at a fixed index to brushToggled. Checking a brush sets it in the engine, shows its
 * rows, name and preview, and updateParamWithBrushChange copies opacity, width, speed sensitivity
 * and smoothing back into the widgets. Button ids and option indexes convert through abs(id + 2)
 * in both directions. The colour palette is optional, and each method that uses it first checks it
 * is set.
 */
#include "BrushPanel.h"

#include "BrushParamUIManager.h"
#include "ColorPalettePanel.h"
#include "MainWindowForm.h"
#include "PanelEngine.h"

#include "core/InterfaceTexts.h"

#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>

#include <cstdlib>

using DrawingLib::BrushID;

BrushPanel::BrushPanel(Ui_MainWindow *form, PanelEngine *e, QObject *parent)
    : QObject(parent), ui(form), engine(e)
{
    // The order of this table is fixed: the on_..._toggled slots read it by index 0 to 6, so
    // moving an entry sends a button's toggle to the wrong brush. The eraser's empty preview path
    // makes showBrushPreview clear the label.
    brushes = {
        {ui->paperPenRadioButton, BrushID::Pencil, 34, ":/Assets/Images/BrushBar/pencil_selected",
         ":/Assets/Images/BrushPreview/preview_pencil"},
        {ui->ballpointRadioButton, BrushID::Ballpoint_Pen, 35, ":/Assets/Images/BrushBar/ballpoint_selected",
         ":/Assets/Images/BrushPreview/preview_ballpoint"},
        {ui->calameRadioButton, BrushID::Marker, 36, ":/Assets/Images/BrushBar/marker_selected",
         ":/Assets/Images/BrushPreview/preview_calame"},
        {ui->paintingbrushRadioButton, BrushID::Chalk, 37, ":/Assets/Images/BrushBar/chalk_selected",
         ":/Assets/Images/BrushPreview/preview_chalk"},
        {ui->feltRadioButton, BrushID::Felt, 38, ":/Assets/Images/BrushBar/felt_selected",
         ":/Assets/Images/BrushPreview/preview_felt"},
        {ui->aerobrushRadioButton, BrushID::Airbrush, 39, ":/Assets/Images/BrushBar/airbrush_selected",
         ":/Assets/Images/BrushPreview/preview_airbrush"},
        {ui->eraserRadioButton, BrushID::Eraser, 40, ":/Assets/Images/BrushBar/eraser_selected", ""},
    };
    // This runs before any radio button is connected, because brushToggled uses
    // brushParamUIManager and the rows it returns.
    initBrushParamWidgets();

    connect(ui->paperPenRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_paperPenRadioButton_toggled);
    connect(ui->ballpointRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_ballpointRadioButton_toggled);
    connect(ui->calameRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_calameRadioButton_toggled);
    connect(ui->paintingbrushRadioButton, &QRadioButton::toggled, this,
            &BrushPanel::on_paintingbrushRadioButton_toggled);
    connect(ui->feltRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_feltRadioButton_toggled);
    connect(ui->aerobrushRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_aerobrushRadioButton_toggled);
    connect(ui->eraserRadioButton, &QRadioButton::toggled, this, &BrushPanel::on_eraserRadioButton_toggled);
    connect(ui->brushDefaultButton, &QPushButton::clicked, this, &BrushPanel::on_brushDefaultButton_clicked);
}

// If the rows' container has already deleted the tips buttons, the QPointers hold null and these
// deletes do nothing.
BrushPanel::~BrushPanel()
{
    delete showSmoothingFilterTips.data();
    delete showSpeedSensibilityTips.data();
    delete brushParamUIManager;
}

void BrushPanel::initBrushParamWidgets()
{
    showSmoothingFilterTips = new QPushButton();
    showSpeedSensibilityTips = new QPushButton();
    // The same small indicator as the window's other tips buttons, not a bare button.
    for (QPushButton *tips : {showSmoothingFilterTips.data(), showSpeedSensibilityTips.data()}) {
        tips->setFlat(true);
        tips->setStyleSheet(QStringLiteral(
            "QPushButton { border: none; background: transparent; image: url(:/Assets/Images/Tips/tips_indicator_inactive); }"));
    }

    brushParamUIManager = new BrushParamUIManager(ui->BrushParams);
    // Both sliders run from 0 to 100 as percentages; opacity starts at 50 and size at 30.
    brushOpacitySlider = brushParamUIManager->addSliderParam(tr_(7), 0, 100, 50, 0.0, 100.0);
    brushSizeSlider = brushParamUIManager->addSliderParam(tr_(8), 0, 100, 30, 1.0, 5.0);
    // Each row has its own level texts: a language whose adjectives agree with the row's name
    // ("Lissage" and "Sensibilité" differ in gender) words them differently.
    const QStringList smoothingLevels{tr("Low", "Stroke smoothing level"), tr("Average", "Stroke smoothing level"),
                                      tr("High", "Stroke smoothing level")};
    const QStringList speedLevels{tr("Low", "Speed sensitivity level"), tr("Average", "Speed sensitivity level"),
                                  tr("High", "Speed sensitivity level")};
    smoothingButtons =
        brushParamUIManager->addRadioParam(showSmoothingFilterTips, tr_(9), smoothingLevels, 0, {}, 0, 0, {}, 0, 0);
    // The property is set after the slider is made, so the label is refreshed at once to follow
    // it.
    brushOpacitySlider->setProperty("UseReal", false);
    brushParamUIManager->updateSliderValueLabel(brushOpacitySlider, brushOpacitySlider->value());
    eraserHardnessButtons = brushParamUIManager->addRadioParam(nullptr, tr_(10), {tr_(98), tr_(97), QString()}, 0,
                                                               {}, 0, 0, {}, 0, 0);
    speedSensibilityButtons =
        brushParamUIManager->addRadioParam(showSpeedSensibilityTips, tr_(11), speedLevels, 0, {}, 0, 0, {}, 0, 0);
    pencilHardnessButtons = brushParamUIManager->addRadioParam(
        nullptr, tr_(10), {QStringLiteral("4H"), QStringLiteral("2H"), QStringLiteral("HB"), QStringLiteral("4B"),
                           QStringLiteral("6B")},
        0, {}, 0, 0, {}, 0, 0);
    for (const QList<QAbstractButton *> *row :
         {&smoothingButtons, &eraserHardnessButtons, &speedSensibilityButtons, &pencilHardnessButtons})
        for (QAbstractButton *b : *row)
            b->setCursor(Qt::PointingHandCursor);

    // At start only the opacity, size and smoothing rows show; brushToggled shows the other rows
    // for the brushes that use them.
    brushParamUIManager->hideParams(eraserHardnessButtons);
    brushParamUIManager->hideParams(speedSensibilityButtons);
    brushParamUIManager->hideParams(pencilHardnessButtons);

    // Automatic ids -2, -3, ... in row order: option index = abs(id + 2).
    for (QAbstractButton *b : qAsConst(smoothingButtons))
        smoothingGroup.addButton(b);
    for (QAbstractButton *b : qAsConst(pencilHardnessButtons))
        pencilHardnessGroup.addButton(b);
    for (QAbstractButton *b : qAsConst(eraserHardnessButtons))
        eraserHardnessGroup.addButton(b);
    for (QAbstractButton *b : qAsConst(speedSensibilityButtons))
        speedSensibilityGroup.addButton(b);

    // These connections use signal and slot strings, so a misspelled signature is reported only at
    // run time, as a warning, and the slot is never called.
    connect(brushOpacitySlider, SIGNAL(valueChanged(int)), this, SLOT(catchBrushOpacityValueChange(int)));
    connect(brushSizeSlider, SIGNAL(valueChanged(int)), this, SLOT(catchBrushSizeValueChange(int)));
    connect(&smoothingGroup, SIGNAL(buttonClicked(int)), this, SLOT(catchSmoothingButtonClicked(int)));
    connect(&eraserHardnessGroup, SIGNAL(buttonClicked(int)), this, SLOT(catchEraserHardnessButtonClicked(int)));
    connect(&pencilHardnessGroup, SIGNAL(buttonClicked(int)), this, SLOT(catchPencilHardnessButtonClicked(int)));
    connect(&speedSensibilityGroup, SIGNAL(buttonClicked(int)), this,
            SLOT(catchBrushSpeedSensibilityButtonClicked(int)));
}

// Marker, chalk and airbrush have no extra rows, so switching to them only hides the rows of the
// brush left behind. Pencil shows two rows.
QList<QList<QAbstractButton *>> BrushPanel::rowsOf(BrushID kind) const
{
    switch (kind) {
    case BrushID::Pencil:
        return {pencilHardnessButtons, speedSensibilityButtons};
    case BrushID::Ballpoint_Pen:
    case BrushID::Felt:
        return {speedSensibilityButtons};
    case BrushID::Eraser:
        return {eraserHardnessButtons};
    default:
        return {};
    }
}

// Index 0 selects id -2 and index 2 selects id -4. An index with no matching button gives null,
// and the current choice stays checked.
void BrushPanel::checkById(QButtonGroup &group, int index)
{
    if (QAbstractButton *b = group.button(-index - 2))
        b->setChecked(true);
}

// When a brush is unchecked, only its rows are hidden; the engine keeps its settings until another
// brush is checked.
void BrushPanel::brushToggled(const BrushEntry &entry, bool checked)
{
    if (!checked) {
        for (const QList<QAbstractButton *> &row : rowsOf(entry.kind))
            brushParamUIManager->hideParams(row);
        return;
    }
    engine->setBrush(entry.kind, 1);
    ui->SelectedBrushWidget->setStyleSheet(QStringLiteral("image: url(") + QLatin1String(entry.selectedImage) +
                                           QStringLiteral(");\nbackground-color:transparent;"));
    for (const QList<QAbstractButton *> &row : rowsOf(entry.kind))
        brushParamUIManager->showParams(row);
    ui->brushNameLabel->setText(tr_(entry.nameText));
    shownPreview = entry.previewImage;
    // The pencil's hardness is read back from the engine. The eraser paints white with the current
    // opacity as alpha: 50 percent gives an alpha of 0.5.
    if (entry.kind == BrushID::Pencil) {
        checkById(pencilHardnessGroup, engine->getPencilHardness());
    } else if (entry.kind == BrushID::Eraser) {
        QColor white(255, 255, 255);
        white.setAlphaF(qBound(0.0, engine->getBrushOpacityPercent() / 100.0, 1.0));
        engine->setBrushColor(white);
    }
    updateParamWithBrushChange();
}

void BrushPanel::setColorPalette(ColorPalettePanel *palette)
{
    if (colorPalette)
        disconnect(colorPalette, nullptr, this, nullptr);
    colorPalette = palette;
    if (colorPalette)
        connect(colorPalette, &ColorPalettePanel::brushColorPicked, this, &BrushPanel::showBrushPreview);
}

// In non-premultiplied ARGB32 the alpha and the colour channels are independent, so only the RGB
// bits are replaced. Example: pixel 0x80112233 with red (255,0,0) gives 0x80ff0000.
QImage BrushPanel::previewInColour(const QImage &picture, const QColor &colour)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgb = colour.rgb() & 0x00ffffffu;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = (line[x] & 0xff000000u) | rgb;
    }
    return out;
}

void BrushPanel::showBrushPreview()
{
    // An empty path, used for the eraser, clears the label instead of loading a picture.
    if (!*shownPreview) {
        ui->label->setPixmap(QPixmap());
        return;
    }
    // The picture is loaded again on every call, so it always shows the brush colour as the engine
    // has it now.
    const QImage picture{QString::fromLatin1(shownPreview)};
    ui->label->setPixmap(QPixmap::fromImage(previewInColour(picture, engine->getBrushColor())));
}

void BrushPanel::on_paperPenRadioButton_toggled(bool checked) { brushToggled(brushes.at(0), checked); }
void BrushPanel::on_ballpointRadioButton_toggled(bool checked) { brushToggled(brushes.at(1), checked); }
void BrushPanel::on_calameRadioButton_toggled(bool checked) { brushToggled(brushes.at(2), checked); }
void BrushPanel::on_paintingbrushRadioButton_toggled(bool checked) { brushToggled(brushes.at(3), checked); }
void BrushPanel::on_feltRadioButton_toggled(bool checked) { brushToggled(brushes.at(4), checked); }
void BrushPanel::on_aerobrushRadioButton_toggled(bool checked) { brushToggled(brushes.at(5), checked); }
void BrushPanel::on_eraserRadioButton_toggled(bool checked) { brushToggled(brushes.at(6), checked); }

// The slider bounds are set before the values. Setting a slider's value emits valueChanged only
// when the value changes, and that sends the value back to the engine through the catch slots.
void BrushPanel::updateParamWithBrushChange()
{
    if (colorPalette)
        colorPalette->changeColorPreview(engine->getBrushColor());
    showBrushPreview();
    const int opacity = engine->getBrushOpacityPercent();
    brushOpacitySlider->setValue(opacity);
    brushSizeSlider->setProperty("MIN", engine->getBrushMinWidth());
    brushSizeSlider->setProperty("MAX", engine->getBrushMaxWidth());
    const int width = engine->getBrushWidthPercent();
    brushSizeSlider->setValue(width);
    const int rate = engine->getBrushRateSensitivity();
    // A rate of -1 leaves the speed sensitivity group as it is.
    if (rate != -1)
        checkById(speedSensibilityGroup, rate);
    // Smoothing window sizes 1, 3 and 5 check Low, Average and High. Any other size leaves the
    // current choice checked.
    switch (engine->getSmoothingWindowSize()) {
    case 1:
        checkById(smoothingGroup, 0);
        break;
    case 3:
        checkById(smoothingGroup, 1);
        break;
    case 5:
        checkById(smoothingGroup, 2);
        break;
    default:
        break;
    }
    // The labels are refreshed here explicitly, because setValue emits nothing when the value is
    // unchanged while the bounds may have changed.
    brushParamUIManager->updateSliderValueLabel(brushOpacitySlider, opacity);
    brushParamUIManager->updateSliderValueLabel(brushSizeSlider, width);
    updateSelectedColor();
}

// Checking the radio button goes through brushToggled only if it was not already checked, since
// toggled fires only on a change.
void BrushPanel::updateBrushParam()
{
    QRadioButton *radio = nullptr;
    for (const BrushEntry &entry : qAsConst(brushes))
        if (entry.kind == engine->getBrushID())
            radio = entry.radio;
    if (radio)
        radio->setChecked(true);
    else
        qWarning() << "Bad Brush ID";
    updateSelectedColor();
}

void BrushPanel::updateSelectedColor()
{
    if (!colorPalette)
        return;
    colorPalette->uncheckAll();
    // The eraser's white is not a palette choice, so no swatch stays checked.
    if (engine->getBrushID() == BrushID::Eraser)
        return;
    colorPalette->checkSwatchOf(engine->getBrushColor());
}

void BrushPanel::catchBrushOpacityValueChange(int value)
{
    // Only the alpha changes and the colour is kept: a slider value of 75 gives an alpha of 0.75.
    QColor color = engine->getBrushColor();
    color.setAlphaF(qBound(0.0, value / 100.0, 1.0));
    engine->setBrushColor(color);
}

void BrushPanel::catchBrushSizeValueChange(int value)
{
    engine->setBrushWidthPercent(value);
}

void BrushPanel::catchSmoothingButtonClicked(int id)
{
    // A button id of -3 gives abs(-1) = 1, the second level.
    engine->setSmoothingLevel(std::abs(id + 2));
}

void BrushPanel::catchBrushSpeedSensibilityButtonClicked(int id)
{
    engine->setBrushRateSensitivity(qint16(std::abs(id + 2)));
}

void BrushPanel::catchPencilHardnessButtonClicked(int id)
{
    engine->setPencilHardness(qint16(std::abs(id + 2)));
    // The whole brush is read back after a hardness change, so the sliders and groups follow
    // whatever the engine now holds.
    updateParamWithBrushChange();
    updateSelectedColor();
}

void BrushPanel::catchEraserHardnessButtonClicked(int id)
{
    engine->setEraserHardness(qint16(std::abs(id + 2)));
    updateParamWithBrushChange();
    updateSelectedColor();
}

void BrushPanel::on_brushDefaultButton_clicked()
{
    // After the reset the pencil's hardness is re-checked here, because updateParamWithBrushChange
    // does not touch the hardness groups.
    engine->resetBrush();
    updateParamWithBrushChange();
    if (engine->getBrushID() == BrushID::Pencil)
        checkById(pencilHardnessGroup, engine->getPencilHardness());
    updateSelectedColor();
}
