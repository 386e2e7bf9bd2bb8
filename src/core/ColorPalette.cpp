/*
 * Turns colour names into QColor values before storing them.
 */
#include "ColorPalette.h"

void ColorPalette::append(const QString &name)
{
    QColor color;
    // An unrecognised name leaves the colour invalid, and it is stored as such.
    color.setNamedColor(name);
    m_colors.append(color);
}

void ColorPalette::set(const int &index, const QString &name)
{
    QColor color;
    color.setNamedColor(name);
    m_colors[index] = color;
}
