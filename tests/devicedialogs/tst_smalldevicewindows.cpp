// Guards the tablet-mode announcement and the device list: the "Do not show again" choice
// not stored (or stored inverted), a double press on close closing twice, a device list
// that does not follow the discovery, a connection warning shown after the device opened.
#include "DeviceWindowsFixture.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "devicedialogs/HIDWindow.h"
#include "devicedialogs/KanvosListWindow.h"

#include <QAbstractAnimation>
#include <QListWidget>

class TestSmallDeviceWindows : public QObject
{
    Q_OBJECT

private slots:
    void tabletModeChoiceStored()
    {
        HIDWindow window(nullptr);
        QSignalSpy finished(window.findChild<QAbstractAnimation *>(), &QAbstractAnimation::finished);
        window.show();
        QTRY_COMPARE(finished.count(), 1); // faded in
        keepScreenshot(&window, QStringLiteral("tablet_mode"));
        auto *hide = window.findChild<QPushButton *>(QStringLiteral("pbHidePopUp"));
        QVERIFY(UserInfo::isHIDWindowVisible());
        hide->click();
        QVERIFY(!UserInfo::isHIDWindowVisible());
        hide->click();
        QVERIFY(UserInfo::isHIDWindowVisible());
        hide->click();
        QVERIFY(!UserInfo::isHIDWindowVisible());

        QSignalSpy closed(&window, &QDialog::finished);
        auto *close = window.findChild<QPushButton *>(QStringLiteral("pbClose"));
        close->click();
        close->click(); // during the fade-out: ignored
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(finished.count(), 2);
        QVERIFY(hide->isChecked()); // the choice stays; only the picture goes back
        QVERIFY(!UserInfo::isHIDWindowVisible());
    }

    void deviceListFollowsDiscovery()
    {
        auto controller = openedController();
        KanvosListWindow list(nullptr, controller.get());
        list.setConnectionTimeout(60000);
        list.show();
        auto *names = list.findChild<QListWidget *>(QStringLiteral("lstKanvos"));
        auto *connectButton = list.findChild<QPushButton *>(QStringLiteral("btnConnect"));
        QCOMPARE(names->count(), 0);
        QVERIFY(!connectButton->isEnabled());

        {
            // Nothing selected: the list is refilled and a warning shown; the wait starts.
            ModalAnswerer answerer;
            names->addItem(QStringLiteral("ghost"));
            names->itemClicked(names->item(0));
            QVERIFY(connectButton->isEnabled());
            connectButton->click();
            QCOMPARE(answerer.texts, QStringList{tr_(69)});
            QVERIFY(list.connectionTimerForTests().isActive());
            QVERIFY(!connectButton->isEnabled());
        }

        PluggedCard card;
        QTRY_COMPARE_WITH_TIMEOUT(names->count(), 1, TestSupport::patience(5000));
        keepScreenshot(&list, QStringLiteral("device_list"));
        // The device opened meanwhile: the wait is over and no warning will follow.
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() && controller->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(5000));
        QVERIFY(!list.connectionTimerForTests().isActive());
        // The list shows the names known at the last discovery event; the next one (as a new
        // scan would send) brings the device's own name.
        QTRY_COMPARE(controller->getKanvo()->getName(), QStringLiteral("Kanvo Sim"));
        emit controller->kanvoIsDiscoveredSignal(controller->getKanvo());
        QCOMPARE(names->item(0)->text(), QStringLiteral("Kanvo Sim"));
        names->itemClicked(names->item(0));
        QCOMPARE(list.selectedPosition(), 0);
        connectButton->click();
        QVERIFY(!list.isVisible());
        QVERIFY(!list.connectionTimerForTests().isActive());
    }
};

LUMETRA_TEST_MAIN(TestSmallDeviceWindows)
#include "tst_smalldevicewindows.moc"
