// Pieces the device dialogs' forms share: a named child at a place, the frameless look,
// the progress windows' style.
#pragma once

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QRect>
#include <QString>

namespace DeviceDialogsLook {

template <typename W> W *make(QWidget *parent, const char *name, QRect geometry)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// A drop shadow (offset 0, 0; blur 10; black at alpha 102) set on panel, which owns it.
QGraphicsDropShadowEffect *applyShadow(QWidget *panel);
// Frameless, translucent, no help button, the shadow on the inner panel.
QGraphicsDropShadowEffect *applyFramelessLook(QDialog *dialog, QWidget *panel);

// Style of the loading and deleting windows.
QString progressWindowStyle(const QString &objectName);

} // namespace DeviceDialogsLook
