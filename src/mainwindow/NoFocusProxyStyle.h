// A style that draws no focus rectangles; the tool tree uses it so that clicked rows do
// not keep a dotted outline.
#pragma once

#include <QProxyStyle>

class NoFocusProxyStyle : public QProxyStyle
{
public:
    explicit NoFocusProxyStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
