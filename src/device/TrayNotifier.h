// The controller's system-tray notifier: a tray icon when the application has installed a
// way to make one and the session has a tray, otherwise a silent stand-in that keeps the same
// calls. Child of its owner (LUMETRAController); owns its icon.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TrayIcon;

class TrayNotifier : public QObject
{
    Q_OBJECT
public:
    // Makes the session's tray icon, or returns nullptr when the session has no tray.
    using IconFactory = std::function<TrayIcon *()>;
    // Installed once by the application before the controller is built; notifiers made
    // before it stay silent.
    static void setIconFactory(IconFactory factory);

    explicit TrayNotifier(QObject *parent = nullptr);
    ~TrayNotifier() override;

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
    // The picture last given by setIcon (kept also without a tray).
    QIcon currentIcon() const { return iconImage; }

private:
    std::unique_ptr<TrayIcon> icon;
    bool shown = false;
    int messages = 0;
    QString title;
    QString text;
    QIcon iconImage;
};
