// Builds the brush parameter rows (sliders and option rows) into their container and keeps
// the heights of the container and of its parent in step with the rows shown, so that the
// panel's scroll area covers exactly the visible rows. Kept by the brush panel.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QSlider;
class QVBoxLayout;
class QWidget;

class BrushParamUIManager : public QObject
{
    Q_OBJECT
public:
    explicit BrushParamUIManager(QWidget *container);
    ~BrushParamUIManager() override;

    // A slider row of positions min..max; the slider's "MIN" and "MAX" properties give the real
    // value shown at positions 0 and 100 ("UseReal": two decimals, else a whole number).
    QSlider *addSliderParam(QString name, int min, int max, int value, double realMin, double realMax);
    // A row of mutually exclusive options; an empty text is a blank, disabled cell. extra, when
    // given, is placed at the right end of the new row.
    QList<QAbstractButton *> addRadioParam(QWidget *extra, QString name, QStringList texts, int checkedIndex,
                                           QStringList checkedImages, int checkedWidth, int checkedHeight,
                                           QStringList uncheckedImages, int uncheckedWidth, int uncheckedHeight);

    void showParams(QList<QAbstractButton *> buttons);
    void hideParams(QList<QAbstractButton *> buttons);
    void showSliderParam(QSlider *slider);
    void hideSliderParam(QSlider *slider);

    int getTotalHeight() const { return totalHeight; }
    QLabel *valueLabelOf(QObject *slider) const;

public slots:
    void updateSliderValueLabel(QObject *slider, int value);

private slots:
    void catchSliderValueChanged(int value);

private:
    struct RadioRow
    {
        QVBoxLayout *layout = nullptr;
        QLabel *name = nullptr;
        QHBoxLayout *buttons = nullptr;
    };
    struct SliderRow
    {
        QLabel *name = nullptr;
        QLabel *value = nullptr;
        QSlider *slider = nullptr;
    };

    int layoutSpacing() const;
    void resizeContainer();
    void growParent(int delta);

    QWidget *container;
    int totalHeight = 0;
    bool sliderAdded = false;
    int radioRowMinWidth = 162;
    int radioRowHeight = 46;
    int sliderRowMinWidth = 190;
    int sliderRowHeight = 33;
    QList<RadioRow> radioRows;
    QList<SliderRow> sliderRows;
    QString styleSheet;
};
