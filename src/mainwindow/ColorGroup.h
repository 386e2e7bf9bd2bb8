// The exclusive group of palette swatches. A swatch keeps its colour only in its own style
// sheet; the group reads it back from there, writes it there and into the settings (under the
// swatch's "Line" and "Column" properties), and reports double-clicks on a swatch.
#pragma once

#include <QButtonGroup>
#include <QColor>

class ColorGroup : public QButtonGroup
{
    Q_OBJECT
public:
    explicit ColorGroup(QObject *parent = nullptr);
    ~ColorGroup() override;

    void addButton(QAbstractButton *button, int id = -1);
    static QColor getButtonColor(QAbstractButton *button);
    void setButtonColor(QAbstractButton *button, const QColor &color);

    // The swatch style for a colour; its "rgb(...)" part is what getButtonColor reads.
    static QString swatchStyleSheet(const QColor &color);
    // The colour of a swatch style sheet; invalid when the text holds no readable "rgb(r, g, b)".
    static QColor parseStyleSheetColor(const QString &styleSheet);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void doubleClickOnButton(QAbstractButton *button);
};
