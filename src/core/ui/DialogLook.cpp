#include "DialogLook.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

QGraphicsDropShadowEffect *DialogLook::applyShadow(QWidget *owner, QWidget *frame)
{
    auto *shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 102));
    frame->setGraphicsEffect(shadow);
    return shadow;
}
