// The brush side of the left panel: the seven brush buttons of the main window form, the
// selected brush's picture, name and stroke preview, the "Default" button and the parameter
// rows (opacity, size, smoothing, eraser hardness, speed sensitivity, pencil hardness). Every
// change goes straight to the engine, which owns the current brush; after a change of brush,
// hardness or defaults the panel reads the brush back and shows it. Owned by the main window;
// the form's widgets stay the form's.
#pragma once

#include <QButtonGroup>
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "drawing/BrushTypes.h"

class BrushParamUIManager;
class ColorPalettePanel;
class PanelEngine;
class QAbstractButton;
class QRadioButton;
class QSlider;
class Ui_MainWindow;

class BrushPanel : public QObject
{
    Q_OBJECT
public:
    BrushPanel(Ui_MainWindow *ui, PanelEngine *engine, QObject *parent = nullptr);
    ~BrushPanel() override;

    // The palette whose preview and swatches follow the brush; may stay unset. A colour picked
    // there repaints the stroke preview.
    void setColorPalette(ColorPalettePanel *palette);

    BrushParamUIManager *getBrushParamUIManager() const { return brushParamUIManager; }
    QSlider *getBrushOpacitySlider() const { return brushOpacitySlider; }
    QSlider *getBrushSizeSlider() const { return brushSizeSlider; }
    const QList<QAbstractButton *> &getSmoothingButtons() const { return smoothingButtons; }
    const QList<QAbstractButton *> &getEraserHardnessButtons() const { return eraserHardnessButtons; }
    const QList<QAbstractButton *> &getSpeedSensibilityButtons() const { return speedSensibilityButtons; }
    const QList<QAbstractButton *> &getPencilHardnessButtons() const { return pencilHardnessButtons; }
    QButtonGroup *getSmoothingGroup() { return &smoothingGroup; }
    QButtonGroup *getPencilHardnessGroup() { return &pencilHardnessGroup; }
    QButtonGroup *getEraserHardnessGroup() { return &eraserHardnessGroup; }
    QButtonGroup *getSpeedSensibilityGroup() { return &speedSensibilityGroup; }
    QPushButton *getShowSmoothingFilterTips() const { return showSmoothingFilterTips; }
    QPushButton *getShowSpeedSensibilityTips() const { return showSpeedSensibilityTips; }

    // A stroke picture painted in colour (its red, green and blue), keeping the picture's
    // alpha, which carries the stroke's shape and texture.
    static QImage previewInColour(const QImage &picture, const QColor &colour);

public slots:
    void on_paperPenRadioButton_toggled(bool checked);
    void on_ballpointRadioButton_toggled(bool checked);
    void on_calameRadioButton_toggled(bool checked);
    void on_paintingbrushRadioButton_toggled(bool checked);
    void on_feltRadioButton_toggled(bool checked);
    void on_aerobrushRadioButton_toggled(bool checked);
    void on_eraserRadioButton_toggled(bool checked);
    void on_brushDefaultButton_clicked();

    void updateBrushParam();
    void updateParamWithBrushChange();
    void updateSelectedColor();
    // The selected brush's stroke preview, in the brush's current colour.
    void showBrushPreview();

    void catchBrushOpacityValueChange(int value);
    void catchBrushSizeValueChange(int value);
    void catchSmoothingButtonClicked(int id);
    void catchPencilHardnessButtonClicked(int id);
    void catchEraserHardnessButtonClicked(int id);
    void catchBrushSpeedSensibilityButtonClicked(int id);

private:
    struct BrushEntry
    {
        QRadioButton *radio;
        DrawingLib::BrushID kind;
        int nameText;              // tr_ row
        const char *selectedImage;
        const char *previewImage;  // empty: no preview
    };

    void initBrushParamWidgets();
    void brushToggled(const BrushEntry &entry, bool checked);
    QList<QList<QAbstractButton *>> rowsOf(DrawingLib::BrushID kind) const;
    static void checkById(QButtonGroup &group, int index);

    Ui_MainWindow *ui;
    PanelEngine *engine;
    ColorPalettePanel *colorPalette = nullptr;
    QList<BrushEntry> brushes;
    const char *shownPreview = ""; // the preview picture of the selected brush

    BrushParamUIManager *brushParamUIManager = nullptr;
    QSlider *brushOpacitySlider = nullptr;
    QSlider *brushSizeSlider = nullptr;
    QList<QAbstractButton *> smoothingButtons;
    QList<QAbstractButton *> eraserHardnessButtons;
    QList<QAbstractButton *> speedSensibilityButtons;
    QList<QAbstractButton *> pencilHardnessButtons;
    QButtonGroup smoothingGroup;
    QButtonGroup pencilHardnessGroup;
    QButtonGroup eraserHardnessGroup;
    QButtonGroup speedSensibilityGroup;
    // Placed on their rows, so owned by the rows' container; guarded for the panel's destructor.
    QPointer<QPushButton> showSmoothingFilterTips;
    QPointer<QPushButton> showSpeedSensibilityTips;
};
