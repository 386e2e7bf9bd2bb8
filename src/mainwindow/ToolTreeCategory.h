// The top-level row of one tool tree category: icon, title and a coloured band that lights up
// under the mouse. It answers no event itself, so presses fall through to the tree beneath
// and count as clicks on the category's item.
#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class ToolTreeCategory : public QWidget
{
    Q_OBJECT
public:
    ToolTreeCategory(const QPixmap &icon, const QString &title, const QColor &background, const QColor &hover,
                     QWidget *parent = nullptr);

    void addTitleWidget(QWidget *widget);
    QWidget *backgroundWidget() const { return background; }
    QLabel *titleLabel() const { return text; }

    static QString bandStyleSheet(const QColor &color);

protected:
    bool event(QEvent *e) override;

private:
    QVBoxLayout *verticalLayout;
    QWidget *background;
    QHBoxLayout *horizontalLayout_2;
    QLabel *icon;
    QLabel *text;
    QWidget *widget;
    QColor backgroundColor;
    QColor hoverColor;
};
