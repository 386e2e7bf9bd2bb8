// A list of colours with value semantics (implicitly shared). The settings store keeps the
// colour grid of the brush panel as palette 0.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class ColorPalette
{
public:
    ColorPalette() = default;

    int size() const { return m_colors.size(); }
    // The caller keeps index in range.
    const QColor &at(const int &index) const { return m_colors.at(index); }
    QColor &operator[](const int &index) { return m_colors[index]; }

    void append(const QColor &color) { m_colors.append(color); }
    // Accepts "#rrggbb" and the colour names Qt knows (QColor::setNamedColor).
    void append(const QString &name);
    void set(const int &index, const QColor &color) { m_colors[index] = color; }
    void set(const int &index, const QString &name);

    const QVector<QColor> &colors() const { return m_colors; }

private:
    QVector<QColor> m_colors;
};
