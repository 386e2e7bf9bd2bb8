/*
 * Helpers that give the device dialogs a shared appearance. They drop the window frame and help
 * button, make the dialog translucent and shade its inner panel, and build a style sheet for the
 * progress windows keyed to each dialog's object name.
 */
#include "DeviceDialogsLook.h"

#include "core/ui/DialogLook.h"

namespace DeviceDialogsLook {

QGraphicsDropShadowEffect *applyShadow(QWidget *panel)
{
    return DialogLook::applyShadow(panel, panel);
}

QGraphicsDropShadowEffect *applyFramelessLook(QDialog *dialog, QWidget *panel)
{
    // Clears only the context-help hint and adds the frameless hint, so every other flag the
    // dialog already has is kept.
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    return applyShadow(panel);
}

QString progressWindowStyle(const QString &objectName)
{
    // The %1 selector limits the transparent background to the dialog with this object name, so
    // the dialog's own area stays see-through while the panel named Window is painted dark grey.
    return QStringLiteral("QDialog#%1 { background: transparent; }"
                          "QWidget#Window { background-color: rgb(52,52,52); }"
                          "QLabel { color: white; background: transparent; }"
                          "QPushButton#btnClose { background: transparent; border: none; }"
                          "QProgressBar { background-color: rgb(33,33,33); border: none; color: white; text-align: center; }"
                          "QProgressBar::chunk { background-color: rgb(204,150,96); }")
        .arg(objectName);
}

} // namespace DeviceDialogsLook
