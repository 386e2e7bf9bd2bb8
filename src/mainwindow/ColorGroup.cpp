/*
 * Adds buttons to a Qt button group and watches each one for double-clicks. Each swatch's colour
 * is stored as an "rgb(r, g, b)" fragment in its style sheet. That fragment is written by
 * swatchStyleSheet and read back by parseStyleSheetColor. Setting a colour also saves it to the
 * user grid and clicks again through the group when the swatch is checked.
 */
#include "ColorGroup.h"

#include "core/UserInfo.h"

#include <QAbstractButton>
#include <QEvent>
#include <QVariant>

ColorGroup::ColorGroup(QObject *parent) : QButtonGroup(parent) {}

ColorGroup::~ColorGroup() = default;

// This hides QButtonGroup::addButton rather than overriding it, so buttons added through a
// base-class pointer get no double-click filter.
void ColorGroup::addButton(QAbstractButton *button, int id)
{
    QButtonGroup::addButton(button, id);
    button->installEventFilter(this);
}

QString ColorGroup::swatchStyleSheet(const QColor &color)
{
    return QStringLiteral("QRadioButton::indicator {\n    width: 25px;\n    height: 25px;\n\tbackground-color: rgba(255, 255, 255, 0);\n}\n\n"
                          "QRadioButton{\nbackground-color: rgb(")
           + QString::number(color.red()) + QStringLiteral(", ") + QString::number(color.green())
           + QStringLiteral(", ") + QString::number(color.blue())
           + QStringLiteral(");\n}\n\nQRadioButton::checked {\nborder-image: url(:/Assets/Images/ColorPalette/"
                            "selected_color_background) 0 0 0 0 stretch stretch;\n}");
}

QColor ColorGroup::parseStyleSheetColor(const QString &styleSheet)
{
    // The first "rgb(" is the swatch background, because the indicator's earlier "rgba(" does not
    // match.
    const int open = styleSheet.indexOf(QLatin1String("rgb("));
    if (open < 0)
        return QColor();
    const int start = open + 4;
    const int close = styleSheet.indexOf(QLatin1Char(')'), start);
    if (close < 0)
        return QColor();
    const QString inner = styleSheet.mid(start, close - start);
    const int first = inner.indexOf(QLatin1Char(','));
    const int last = inner.lastIndexOf(QLatin1Char(','));
    // The text needs two distinct commas. "rgb(1,2,3,4)" fails, because its middle part "2,3" is
    // not a number.
    if (first < 0 || last <= first)
        return QColor();
    bool okR = false, okG = false, okB = false;
    const int r = inner.left(first).trimmed().toInt(&okR);
    const int g = inner.mid(first + 1, last - first - 1).trimmed().toInt(&okG);
    const int b = inner.mid(last + 1).trimmed().toInt(&okB);
    if (!okR || !okG || !okB || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
        return QColor();
    return QColor(r, g, b, 255);
}

QColor ColorGroup::getButtonColor(QAbstractButton *button)
{
    return button ? parseStyleSheetColor(button->styleSheet()) : QColor();
}

void ColorGroup::setButtonColor(QAbstractButton *button, const QColor &color)
{
    // An invalid colour, such as the one a cancelled colour dialog returns, leaves the swatch and
    // the settings unchanged.
    if (!button || !color.isValid())
        return;
    // Missing "Line" or "Column" properties read as 0, which is cell (0, 0).
    UserInfo::setColorToGrid(button->property("Line").toInt(), button->property("Column").toInt(), color);
    button->setStyleSheet(swatchStyleSheet(color));
    // Re-emitting for a checked swatch sends its new colour to the brush straight away.
    if (button->isChecked())
        emit buttonClicked(button);
}

bool ColorGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            emit doubleClickOnButton(button);
    }
    // Returning false lets the button handle the double-click as well.
    return false;
}
