// Guards the controller's tray notifier: a tray icon created in a session without a tray
// (or without widgets), or messages lost by the stand-in that replaces it.
#include "SystemTrayIcon.h"
#include "TestEnvironment.h"
#include "device/TrayNotifier.h"

#include <QSystemTrayIcon>

class TestTrayNotifier : public QObject
{
    Q_OBJECT
private slots:
    void followsTheSession()
    {
        SystemTrayIcon::install();
        TrayNotifier notifier;
        QCOMPARE(notifier.isAvailable(), QSystemTrayIcon::isSystemTrayAvailable());
        notifier.setToolTip(QStringLiteral("Lumetra notifier"));
        notifier.show();
        QVERIFY(notifier.isShown());
        notifier.showMessage(QStringLiteral("Lumetra"), QStringLiteral("Desk is connected"), 500);
        QCOMPARE(notifier.messageCount(), 1);
        QCOMPARE(notifier.lastTitle(), QStringLiteral("Lumetra"));
        QCOMPARE(notifier.lastText(), QStringLiteral("Desk is connected"));
        notifier.hide();
        QVERIFY(!notifier.isShown());
    }
};

LUMETRA_TEST_MAIN(TestTrayNotifier)
#include "tst_traynotifier.moc"
