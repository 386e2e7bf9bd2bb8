// The session's system-tray icon behind the device layer's TrayIcon interface.
// install() makes every tray notifier built afterwards use it.
#pragma once

#include "device/TrayIcon.h"

class QSystemTrayIcon;

class SystemTrayIcon : public TrayIcon
{
public:
    // Installs the factory; the icon is made only in a widgets application whose session
    // has a tray (many Linux desktops and every headless session have none).
    static void install();

    SystemTrayIcon();
    ~SystemTrayIcon() override;

    void setToolTip(const QString &text) override;
    void setIcon(const QIcon &image) override;
    void show() override;
    void hide() override;
    void showMessage(const QString &title, const QString &text, int msecs) override;

private:
    QSystemTrayIcon *icon;
};
