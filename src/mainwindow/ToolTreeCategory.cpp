/*
 * Lays out a fixed 225 by 44 category header: a 32-pixel band with icon and title, then an empty
 * widget filling the remaining 12 pixels. The band's colour comes from a style sheet rebuilt on
 * each Enter and Leave. event() reports mouse and hover events as unhandled, so the tree under the
 * header receives them.
 */
#include "ToolTreeCategory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ToolTreeCategory::ToolTreeCategory(const QPixmap &iconPixmap, const QString &title, const QColor &bg,
                                   const QColor &hover, QWidget *parent)
    : QWidget(parent), backgroundColor(bg), hoverColor(hover)
{
    setObjectName(QStringLiteral("ToolTreeCategory"));
    resize(225, 44);
    setMinimumSize(150, 44);
    setMaximumSize(225, 44);
    setStyleSheet(QStringLiteral("QWidget#widget, QLabel#icon, QLabel#text {\n\tbackground-color: transparent;\n}"));

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(225, 32);
    horizontalLayout_2 = new QHBoxLayout(background);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    horizontalLayout_2->setContentsMargins(15, 0, 0, 0);
    icon = new QLabel(background);
    icon->setObjectName(QStringLiteral("icon"));
    text = new QLabel(background);
    text->setObjectName(QStringLiteral("text"));
    text->setText(QStringLiteral("TextLabel"));
    horizontalLayout_2->addWidget(icon);
    horizontalLayout_2->addWidget(text);
    verticalLayout->addWidget(background);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout->addWidget(widget);

    icon->setPixmap(iconPixmap);
    // Pinning both sizes makes the icon label exactly as large as its pixmap, so the layout
    // neither stretches nor clips it.
    icon->setMinimumSize(iconPixmap.size());
    icon->setMaximumSize(iconPixmap.size());
    text->setText(title);
    background->setStyleSheet(bandStyleSheet(backgroundColor));
}

// For example, QColor(255, 255, 255, 25) gives "background-color: rgba(255,255,255,25);", with
// alpha written on its 0 to 255 scale.
QString ToolTreeCategory::bandStyleSheet(const QColor &c)
{
    return QStringLiteral("background-color: rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Reads the title label's geometry at call time and places the widget 10 pixels past its right
// edge, 4 pixels down, at 25 by 25.
void ToolTreeCategory::addTitleWidget(QWidget *w)
{
    w->setParent(this);
    w->setGeometry(text->geometry().right() + 10, 4, 25, 25);
}

bool ToolTreeCategory::event(QEvent *e)
{
    if (e->type() == QEvent::Enter)
        background->setStyleSheet(bandStyleSheet(hoverColor));
    else if (e->type() == QEvent::Leave)
        background->setStyleSheet(bandStyleSheet(backgroundColor));
    // Mouse presses and releases are left to the tree beneath.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        // Returning false marks these events as not handled, which lets Qt pass mouse events up to
        // the parent.
        return false;
    default:
        return QWidget::event(e);
    }
}
