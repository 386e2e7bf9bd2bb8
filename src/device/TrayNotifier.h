// The controller's system-tray notifier: a QSystemTrayIcon when the session has a tray and
// the application has widgets, otherwise a silent stand-in that keeps the same calls.
// Child of its owner (LUMETRAController).
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

class TrayNotifier : public QObject
{
    Q_OBJECT
public:
    explicit TrayNotifier(QObject *parent = nullptr);

    // True when messages really reach a system tray.
    bool isAvailable() const { return icon != nullptr; }
    void setToolTip(const QString &text);
    void setIcon(const QIcon &image);
    void show();
    void hide();
    void showMessage(const QString &title, const QString &text, int msecs);

    bool isShown() const { return shown; }
    int messageCount() const { return messages; }
    QString lastTitle() const { return title; }
    QString lastText() const { return text; }

private:
    QSystemTrayIcon *icon = nullptr;
    bool shown = false;
    int messages = 0;
    QString title;
    QString text;
};
