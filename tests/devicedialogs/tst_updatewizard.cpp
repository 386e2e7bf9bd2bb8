// Guards the firmware update wizard against the simulated device and loopback update
// servers: a page that does not follow the update (success, failure, retry), a wait for the
// device that never ends or never resumes, an update stopped by the device's product
// information arriving again, controller signals doubled by showing the wizard again.
#include "DeviceWindowsFixture.h"
#include "LoopbackServers.h"
#include "TestEnvironment.h"
#include "UpdateRelay.h"
#include "devicedialogs/UpdateFirmWindow.h"

#include <QProgressBar>
#include <QStackedWidget>

class TestUpdateWizard : public QObject
{
    Q_OBJECT
    std::unique_ptr<LoopbackHttpServer> versions;
    // Loopback TCP end the updater connects to; the relay is built on a reference to this peer, so
    // it must be destroyed before the peer.
    std::unique_ptr<LoopbackTcpPeer> relayPeer;
    std::unique_ptr<UpdateRelay> relay;
    // Simulated device: null until plugAndOpen, and resetting it in the middle of a test acts as
    // unplugging it.
    std::unique_ptr<PluggedCard> card;
    std::unique_ptr<LUMETRAController> controller;
    std::unique_ptr<UpdateFirmWindow> wizard;

    // Returns null when no child has that name, and every caller dereferences the result directly.
    QPushButton *button(const char *name) const { return wizard->findChild<QPushButton *>(QLatin1String(name)); }

    void plugAndOpen()
    {
        // Plugs in a fresh simulated device; init builds the controller and the wizard without
        // one.
        card.reset(new PluggedCard);
    }

private slots:
    void init()
    {
        versions.reset(new LoopbackHttpServer);
        // 3 << 24 is 50331648, so the server answers with the decimal text 50331649: 3 in the top
        // byte and 1 in the low bits.
        versions->body = QByteArray::number((3u << 24) | 1u); // newer than the simulator's 2.0.12.3
        QVERIFY(versions->listen());
        relayPeer.reset(new LoopbackTcpPeer);
        QVERIFY(relayPeer->listen());
        // 700 bytes of a varying pattern (i = 0 gives 11, i = 1 gives 48, i = 7 gives 270 & 0xFF =
        // 14), so a block sent out of place changes what the device receives.
        QByteArray firmware(700, '\0');
        for (int i = 0; i < firmware.size(); ++i)
            firmware[i] = char((i * 37 + 11) & 0xFF);
        relay.reset(new UpdateRelay(*relayPeer, firmware));
        controller = openedController();
        Updater *updater = controller->getUpdater();
        // Both servers listen on loopback ports chosen by listen(), so the updater never reaches a
        // real host.
        updater->setVersionCheckServer(QStringLiteral("127.0.0.1"), versions->port());
        updater->setServer(QStringLiteral("127.0.0.1"), relayPeer->port());
        updater->setTimeouts(1500, 300, 1500);
        wizard.reset(new UpdateFirmWindow(nullptr, controller.get()));
    }

    void cleanup()
    {
        // Teardown runs against dependency order: the wizard holds a raw pointer to the
        // controller, and the relay holds a reference to relayPeer, so each goes before what it
        // uses.
        wizard.reset();
        controller.reset();
        card.reset();
        relay.reset();
        relayPeer.reset();
        versions.reset();
    }

    void updateRunsToSuccess()
    {
        plugAndOpen();
        QSignalSpy offer(controller.get(), &LUMETRAController::updateIsNeededSignal);
        // Plugging the device in makes the controller offer an update, because the version server
        // answers with a newer number.
        QTRY_VERIFY_WITH_TIMEOUT(!offer.isEmpty(), TestSupport::patience(5000));
        QCOMPARE(offer.first().at(0).value<UpdaterNotification>(), UpdaterNotification_Update_Needed);
        // A non-zero serial number shows the device's product information was read before the
        // wizard opens.
        QTRY_VERIFY(controller->getSerialNumber() != 0);

        wizard->show();
        wizard->hide();
        wizard->show(); // shown again without closing: still one connection per signal
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::WelcomeView));
        keepScreenshot(wizard.get(), QStringLiteral("update_wizard_welcome"));
        QSignalSpy ended(controller.get(), &LUMETRAController::updateEndSignal);
        button("pbUpdate")->click();
        // The page switches during the click itself, with no wait on the event loop.
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::UpdateView));
        QVERIFY(wizard->isUpdating());

        // The device's information arrives again mid-update: the update goes on.
        emit controller->productInfosAreAvailableSignal();
        QVERIFY(wizard->isUpdating());
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::UpdateView));
        keepScreenshot(wizard.get(), QStringLiteral("update_wizard_progress"));

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, TestSupport::patience(10000));
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::SuccessView));
        QVERIFY(!wizard->isUpdating());
        QCOMPARE(card->device.firmwareMessages.last().first, 0xF0);
        keepScreenshot(wizard.get(), QStringLiteral("update_wizard_success"));

        // After success the wizard no longer listens.
        emit controller->updaterErrorSignal(UpdaterError_Update_error);
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::SuccessView));
        button("pbOk")->click();
        QVERIFY(!wizard->isVisible());
        QVERIFY(!wizard->isUpdateRequested());
    }

    void refusedThenRetried()
    {
        plugAndOpen();
        // Waits for both getKanvo() and the serial number, so the update starts against a fully
        // read device.
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() && controller->getSerialNumber() != 0,
                                 TestSupport::patience(5000));
        // The relay refuses the transfer, which the controller reports as exactly one
        // updaterErrorSignal.
        relay->ending = UpdateRelay::Refuse;
        wizard->show();
        QSignalSpy failed(controller.get(), &LUMETRAController::updaterErrorSignal);
        button("pbUpdate")->click();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestSupport::patience(8000));
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::FailView));
        QVERIFY(!wizard->isUpdating());
        keepScreenshot(wizard.get(), QStringLiteral("update_wizard_failure"));

        // Normal ending is restored before retrying, so the second attempt runs to success against
        // the same relay.
        relay->ending = UpdateRelay::Normal;
        QSignalSpy ended(controller.get(), &LUMETRAController::updateEndSignal);
        button("pbTryAgain")->click();
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::UpdateView));
        // The retry starts from an empty progress bar rather than where the failed attempt left
        // it.
        QCOMPARE(wizard->findChild<QProgressBar *>(QStringLiteral("UpdateProgressBar"))->value(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, TestSupport::patience(10000));
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::SuccessView));
    }

    void waitsForTheDevice()
    {
        // No device yet: the wizard waits, then fails when nobody comes.
        wizard->setWaitTimeout(150);
        wizard->show();
        button("pbUpdate")->click();
        // With no device the click lands on WaitingView, and after the 150 ms wait the page turns
        // to FailView by itself.
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::WaitingView));
        keepScreenshot(wizard.get(), QStringLiteral("update_wizard_waiting"));
        QTRY_COMPARE(wizard->currentPage(), int(UpdateFirmWindow::FailView));

        // "Try again", then the device is plugged in: the update starts by itself.
        wizard->setWaitTimeout(8000);
        button("pbTryAgain")->click();
        // Try again goes back to waiting rather than straight to the update, since there is still
        // no device.
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::WaitingView));
        QSignalSpy ended(controller.get(), &LUMETRAController::updateEndSignal);
        // Every page shown on the way: a short update may end between two looks at the wizard.
        auto *pages = wizard->findChild<QStackedWidget *>(QStringLiteral("Window"));
        QVERIFY(pages);
        QSignalSpy shown(pages, &QStackedWidget::currentChanged);
        plugAndOpen();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, TestSupport::patience(18000));
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::SuccessView));
        QVERIFY(!shown.isEmpty());
        // currentChanged carries the new index; its first emission after plugging must be
        // UpdateView, so the wizard went from waiting straight into the update.
        QCOMPARE(shown.first().first().toInt(), int(UpdateFirmWindow::UpdateView));
    }

    void unpluggedDuringTheUpdate()
    {
        plugAndOpen();
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() && controller->getSerialNumber() != 0,
                                 TestSupport::patience(5000));
        card->device.firmwareSilentBlocs = 1000; // the device stops answering mid-update
        wizard->show();
        button("pbUpdate")->click();
        QCOMPARE(wizard->currentPage(), int(UpdateFirmWindow::UpdateView));
        // Waits until blocks have reached the device, so the unplug below falls inside the
        // transfer.
        QTRY_VERIFY(card->device.firmwareBlocsReceived > 0);
        // Destroying the simulated card is the unplug; the wizard must then reach FailView within
        // the patience window.
        card.reset();
        QTRY_COMPARE_WITH_TIMEOUT(wizard->currentPage(), int(UpdateFirmWindow::FailView),
                                  TestSupport::patience(5000));
        QVERIFY(!wizard->isUpdating());
    }
};

LUMETRA_TEST_MAIN(TestUpdateWizard)
#include "tst_updatewizard.moc"
