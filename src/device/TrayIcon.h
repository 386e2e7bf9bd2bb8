// What the controller's tray notifier needs of a system-tray icon. The device layer has no
// widgets: the application installs a factory that makes the real icon (see TrayNotifier).
#pragma once

#include <QIcon>
#include <QString>

class QObject;

class TrayIcon
{
public:
    virtual ~TrayIcon() = default;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setIcon(const QIcon &image) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void showMessage(const QString &title, const QString &text, int msecs) = 0;
};
