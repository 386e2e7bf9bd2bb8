// Keeps the set of keys held down anywhere in the application and announces each
// change. Installed as the application-wide event filter; one instance, never deleted.
#pragma once

#include <QObject>
#include <QSet>

class KeyboardWatcher : public QObject
{
    Q_OBJECT
public:
    static KeyboardWatcher *instance();

    explicit KeyboardWatcher(QObject *parent = nullptr);
    ~KeyboardWatcher() override;

    QSet<Qt::Key> heldKeys() const { return m_keyPressed; }

    // Never consumes an event: every key still reaches its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The whole set after a change. Modifier keys count as keys of their own.
    void keyboardStateChange(QSet<Qt::Key> keyPressed);

private:
    QSet<Qt::Key> m_keyPressed;
};
