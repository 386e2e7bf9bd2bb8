/*
 * Wraps another style and drops only focus rectangles; every other primitive goes to the base
 * style unchanged.
 */
#include "NoFocusProxyStyle.h"

NoFocusProxyStyle::NoFocusProxyStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void NoFocusProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element == QStyle::PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
