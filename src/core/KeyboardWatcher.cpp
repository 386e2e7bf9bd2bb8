#include "KeyboardWatcher.h"

#include <QKeyEvent>

KeyboardWatcher *KeyboardWatcher::instance()
{
    // Deliberately leaked: the application keeps it installed as a filter until exit.
    static KeyboardWatcher *watcher = new KeyboardWatcher(nullptr);
    return watcher;
}

KeyboardWatcher::KeyboardWatcher(QObject *parent)
    : QObject(parent)
{
}

KeyboardWatcher::~KeyboardWatcher() = default;

bool KeyboardWatcher::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    // An application-wide filter sees one key event once per receiver it propagates to;
    // the set makes the repeats harmless and only the first delivery emits.
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = dynamic_cast<QKeyEvent *>(event);
        if (!keyEvent)
            return false;
        const auto key = static_cast<Qt::Key>(keyEvent->key());
        if (m_keyPressed.contains(key))
            return false;
        m_keyPressed.insert(key);
        emit keyboardStateChange(m_keyPressed);
    } else if (event->type() == QEvent::KeyRelease) {
        auto *keyEvent = dynamic_cast<QKeyEvent *>(event);
        if (!keyEvent)
            return false;
        const auto key = static_cast<Qt::Key>(keyEvent->key());
        if (!m_keyPressed.remove(key))
            return false;
        emit keyboardStateChange(m_keyPressed);
    }
    return false;
}
