// The held-key set must follow presses and releases exactly once each, however many
// widgets a key event propagates through, and must never swallow a key.
#include "TestEnvironment.h"
#include "core/KeyboardWatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

// Lets QVariant carry QSet<Qt::Key>, so signalSet can pull the signal's argument back out with
// value<>().
Q_DECLARE_METATYPE(QSet<Qt::Key>)

class TestKeyboardWatcher : public QObject
{
    Q_OBJECT
private:
    static QSet<Qt::Key> setOf(std::initializer_list<Qt::Key> keys) { return QSet<Qt::Key>(keys); }
    // First argument of the i-th recorded emission, which is the whole held-key set after that
    // change.
    static QSet<Qt::Key> signalSet(const QSignalSpy &spy, int i) { return spy.at(i).at(0).value<QSet<Qt::Key>>(); }

private slots:
    // QSignalSpy can only record arguments of a type registered at run time, so this must run
    // before any spy is built.
    void initTestCase() { qRegisterMetaType<QSet<Qt::Key>>(); }

    void pressAPressBReleaseA()
    {
        // A watcher of its own, fed by calling eventFilter directly with the test object as the
        // watched object, so no application filter is involved.
        KeyboardWatcher watcher;
        QSignalSpy spy(&watcher, &KeyboardWatcher::keyboardStateChange);
        QKeyEvent pressA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QKeyEvent pressB(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
        QKeyEvent releaseA(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        // A false return means the event is passed on, never consumed.
        QVERIFY(!watcher.eventFilter(this, &pressA));
        QVERIFY(!watcher.eventFilter(this, &pressB));
        QVERIFY(!watcher.eventFilter(this, &releaseA));
        // One emission per real change, each carrying the full set rather than the key that
        // changed: {A}, {A,B}, then {B}.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(signalSet(spy, 0), setOf({Qt::Key_A}));
        QCOMPARE(signalSet(spy, 1), setOf({Qt::Key_A, Qt::Key_B}));
        QCOMPARE(signalSet(spy, 2), setOf({Qt::Key_B}));
        QCOMPARE(watcher.heldKeys(), setOf({Qt::Key_B}));
    }

    void autoRepeatAndStrayReleaseAreSilent()
    {
        KeyboardWatcher watcher;
        QSignalSpy spy(&watcher, &KeyboardWatcher::keyboardStateChange);
        // The last argument marks the press as auto-repeat.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QKeyEvent stray(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        for (int i = 0; i < 5; ++i)
            watcher.eventFilter(this, &press);
        watcher.eventFilter(this, &stray);
        watcher.eventFilter(this, &release);
        // Only Space joining and Space leaving are signalled: the repeats of a key already held
        // and the release of Escape, never pressed, add none.
        QCOMPARE(spy.count(), 2);
        QVERIFY(watcher.heldKeys().isEmpty());
    }

    void installedOnApplicationSeesPropagatedKeysOnceAndPassesThem()
    {
        QWidget parent;
        auto *edit = new QLineEdit(&parent);
        parent.show();
        // Key events only reach the line edit once its window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        edit->setFocus();
        QSignalSpy spy(KeyboardWatcher::instance(), &KeyboardWatcher::keyboardStateChange);
        // As an application filter the watcher sees an event at each object it is delivered to,
        // yet the count below must still be one per press and release.
        qApp->installEventFilter(KeyboardWatcher::instance());
        QTest::keyClicks(edit, QStringLiteral("hi"));
        // Removed before the checks so a failing one cannot leave the singleton filtering later
        // tests.
        qApp->removeEventFilter(KeyboardWatcher::instance());
        // The typed text arriving intact shows the filter swallowed no key.
        QCOMPARE(edit->text(), QStringLiteral("hi"));
        QCOMPARE(spy.count(), 4); // press and release of each letter
        QVERIFY(KeyboardWatcher::instance()->heldKeys().isEmpty());
        // instance() must hand back the same object on every call.
        QCOMPARE(KeyboardWatcher::instance(), KeyboardWatcher::instance());
    }
};

LUMETRA_TEST_MAIN(TestKeyboardWatcher)
#include "tst_keyboardwatcher.moc"
