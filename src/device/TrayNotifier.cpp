/*
 * Forwards each call to a tray icon made by the factory given to setIconFactory, and records the
 * shown flag, message count, last title, last text and picture whether or not an icon exists.
 */
#include "device/TrayNotifier.h"
#include "device/TrayIcon.h"

namespace {
TrayNotifier::IconFactory &iconFactory()
{
    static TrayNotifier::IconFactory factory;
    return factory;
}
} // namespace

void TrayNotifier::setIconFactory(IconFactory factory)
{
    iconFactory() = std::move(factory);
}

TrayNotifier::TrayNotifier(QObject *parent) : QObject(parent)
{
    // Only a notifier built after the factory was installed gets an icon; a factory that returns
    // nullptr leaves the notifier silent.
    if (iconFactory())
        icon.reset(iconFactory()());
}

TrayNotifier::~TrayNotifier() = default;

void TrayNotifier::setToolTip(const QString &t)
{
    if (icon)
        icon->setToolTip(t);
}

void TrayNotifier::setIcon(const QIcon &image)
{
    iconImage = image;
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
        icon->showMessage(t, body, msecs);
}
