#include "DeviceDialogsLook.h"

namespace DeviceDialogsLook {

QGraphicsDropShadowEffect *applyShadow(QWidget *panel)
{
    auto *shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 102));
    panel->setGraphicsEffect(shadow);
    return shadow;
}

QGraphicsDropShadowEffect *applyFramelessLook(QDialog *dialog, QWidget *panel)
{
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    return applyShadow(panel);
}

QString progressWindowStyle(const QString &objectName)
{
    return QStringLiteral("QDialog#%1 { background: transparent; }"
                          "QWidget#Window { background-color: rgb(52,52,52); }"
                          "QLabel { color: white; background: transparent; }"
                          "QPushButton#btnClose { background: transparent; border: none; }"
                          "QProgressBar { background-color: rgb(33,33,33); border: none; color: white; text-align: center; }"
                          "QProgressBar::chunk { background-color: rgb(204,150,96); }")
        .arg(objectName);
}

} // namespace DeviceDialogsLook
