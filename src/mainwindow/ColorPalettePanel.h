// The colour palette of the left panel: the form's 14 swatches of lines 0 and 1 (line 2 is
// hidden) and the colour preview. A click gives the brush the swatch's colour at the opacity
// slider's value; a double-click opens the colour dialog and stores the swatch's new colour.
// Owned by the main window.
#pragma once

#include <QColor>
#include <QObject>

#include "ColorGroup.h"

class PanelEngine;
class QAbstractButton;
class QSlider;
class Ui_MainWindow;

class ColorPalettePanel : public QObject
{
    Q_OBJECT
public:
    // opacitySlider: the brush panel's opacity row, whose value gives a picked colour's alpha.
    ColorPalettePanel(Ui_MainWindow *ui, PanelEngine *engine, QSlider *opacitySlider, QObject *parent = nullptr);

    ColorGroup *getColorGroup() { return &colorGroup; }
    // Leaves no swatch checked.
    void uncheckAll();
    // Checks the first swatch, in group order, with the colour's RGB (alpha ignored).
    void checkSwatchOf(const QColor &color);

    // The preview's style for a colour (its alpha is not shown).
    static QString previewStyleSheet(const QColor &color);

signals:
    // A swatch gave the brush a new colour.
    void brushColorPicked(QColor color);

public slots:
    void catchColorButtonClicked(QAbstractButton *button);
    void catchColorDoubleClick(QAbstractButton *button);
    void changeColorPreview(QColor color);

private:
    void initColorPalette();

    Ui_MainWindow *ui;
    PanelEngine *engine;
    QSlider *opacitySlider;
    ColorGroup colorGroup;
};
