/*
 * Draws the standard push button first, then covers its whole rectangle with a white rounded
 * rectangle of 3 px corner radius and writes "Cinescope" centred on it in black, in the
 * application font at weight 75.
 */
#include "CineScopeButton.h"

#include <QApplication>
#include <QPainter>

CineScopeButton::CineScopeButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CineScopeButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), 3, 3, Qt::AbsoluteSize);
    QFont font = QApplication::font();
    font.setWeight(75);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Cinescope"));
}
