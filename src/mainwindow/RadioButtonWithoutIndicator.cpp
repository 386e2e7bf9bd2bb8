#include "RadioButtonWithoutIndicator.h"

#include <QStyleOptionButton>
#include <QStylePainter>

RadioButtonWithoutIndicator::RadioButtonWithoutIndicator(QWidget *parent) : QRadioButton(parent) {}

void RadioButtonWithoutIndicator::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The radio's own state (checked, hover, text) drawn as a push button: no indicator.
    if (isChecked())
        option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButton, option);
}
