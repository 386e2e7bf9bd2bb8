/*
 * A QPropertyAnimation on the window's opacity, running 150 ms from 0.0 to 1.0; nothing here
 * starts it or gives it a parent.
 */
#include "FadeInAnimation.h"

#include <QPropertyAnimation>
#include <QWidget>

QAbstractAnimation *fadeInAnimation(QWidget *window)
{
    auto *animation = new QPropertyAnimation(window, "windowOpacity");
    animation->setDuration(150);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    return animation;
}
