#include "device/TrayNotifier.h"

#include <QApplication>
#include <QSystemTrayIcon>

TrayNotifier::TrayNotifier(QObject *parent) : QObject(parent)
{
    // A tray icon needs a widgets application and a tray in the session (many Linux
    // desktops and every headless session have none).
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable())
        icon = new QSystemTrayIcon(this);
}

void TrayNotifier::setToolTip(const QString &t)
{
    if (icon)
        icon->setToolTip(t);
}

void TrayNotifier::setIcon(const QIcon &image)
{
    if (icon)
        icon->setIcon(image);
}

void TrayNotifier::show()
{
    shown = true;
    if (icon)
        icon->show();
}

void TrayNotifier::hide()
{
    shown = false;
    if (icon)
        icon->hide();
}

void TrayNotifier::showMessage(const QString &t, const QString &body, int msecs)
{
    ++messages;
    title = t;
    text = body;
    if (icon)
        icon->showMessage(t, body, QSystemTrayIcon::NoIcon, msecs);
}
