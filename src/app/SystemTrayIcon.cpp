/*
 * Adapts a QSystemTrayIcon to the TrayIcon interface. install() registers a factory with
 * TrayNotifier, and each object it makes owns one QSystemTrayIcon and forwards every call to it.
 */
#include "SystemTrayIcon.h"

#include "device/TrayNotifier.h"

#include <QApplication>
#include <QSystemTrayIcon>

void SystemTrayIcon::install()
{
    TrayNotifier::setIconFactory([]() -> TrayIcon * {
        // The cast fails for a QGuiApplication or a bare QCoreApplication, so the factory gives
        // null there as well as in sessions without a tray.
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable())
            return new SystemTrayIcon;
        return nullptr;
    });
}

SystemTrayIcon::SystemTrayIcon() : icon(new QSystemTrayIcon) {}

SystemTrayIcon::~SystemTrayIcon()
{
    delete icon;
}

void SystemTrayIcon::setToolTip(const QString &text)
{
    icon->setToolTip(text);
}

void SystemTrayIcon::setIcon(const QIcon &image)
{
    icon->setIcon(image);
}

void SystemTrayIcon::show()
{
    icon->show();
}

void SystemTrayIcon::hide()
{
    icon->hide();
}

void SystemTrayIcon::showMessage(const QString &title, const QString &text, int msecs)
{
    // NoIcon shows the balloon without any of the standard information or warning symbols.
    icon->showMessage(title, text, QSystemTrayIcon::NoIcon, msecs);
}
