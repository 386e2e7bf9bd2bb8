// The option button of the brush parameter rows: a radio button drawn as a push button, so
// that a row of options reads as one segmented control. Its checked and unchecked looks come
// from the style sheet of the row that owns it.
#pragma once

#include <QRadioButton>

class RadioButtonWithoutIndicator : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButtonWithoutIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
