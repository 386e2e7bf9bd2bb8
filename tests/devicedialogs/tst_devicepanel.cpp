// Guards the device panel against the simulated device: details missing or misformatted
// (memory, firmware, battery), a rename not sent or not followed by the information
// requests, the name limit notice shown too early, the memory cleared without "Yes", an
// updater error answered twice after the panel was reopened, controls left enabled once
// the device is gone, a forced update without an update server blamed on the network.
#include "DeviceWindowsFixture.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "devicedialogs/KanvoWindow.h"

#include <QAbstractAnimation>
#include <QLineEdit>
#include <QProgressBar>
#include <QTcpServer>

class TestDevicePanel : public QObject
{
    Q_OBJECT
    std::unique_ptr<PluggedCard> card;
    std::unique_ptr<LUMETRAController> controller;
    std::unique_ptr<KanvoWindow> panel;

    template <typename W> W *child(const char *name) const { return panel->findChild<W *>(QLatin1String(name)); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }

private slots:
    void init()
    {
        card.reset(new PluggedCard);
        card->device.addFile(MemoryCardKanvo::recordedDrawing({}), MemoryCardKanvo::thumbnailImage(8, 8, 1));
        card->device.addFile(MemoryCardKanvo::recordedDrawing({}), MemoryCardKanvo::thumbnailImage(8, 8, 2));
        controller = openedController();
        panel.reset(new KanvoWindow(nullptr, controller.get()));
        panel->setDetailsDelay(10);
        panel->show();
        QTRY_COMPARE_WITH_TIMEOUT(text("lblKanvoVersion"), QStringLiteral("2.0.12.3"), 5000);
    }

    void cleanup()
    {
        panel.reset();
        controller.reset();
        card.reset();
    }

    void memoryText_data()
    {
        QTest::addColumn<int>("kilobytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << 0 << "0.00 Mo";
        QTest::newRow("rounded up") << 999 << "1.00 Mo";
        QTest::newRow("large") << 1234567 << "1234.57 Mo";
    }

    void memoryText()
    {
        QFETCH(int, kilobytes);
        QFETCH(QString, expected);
        QCOMPARE(KanvoWindow::memoryText(kilobytes), expected);
    }

    void detailsOfTheConnectedDevice()
    {
        // Names are limited to eight characters when the user renames, not when shown.
        QCOMPARE(child<QLineEdit>("letKanvoName")->text(), QStringLiteral("Kanvo Sim"));
        // The card's figures may follow the details: the disk status answer rewrites them.
        QTRY_COMPARE(text("lblMemoryLeft"), QStringLiteral("1048.58 Mo"));
        QTRY_COMPARE(text("lblDrawingsNumber"), QStringLiteral("2"));
        QTRY_COMPARE(text("lblBatteryLevel"), QStringLiteral("87 %"));
        QCOMPARE(child<QPushButton>("btnConnect")->text(), tr_(64));
        QVERIFY(child<QPushButton>("btnClearMemo")->isEnabled());
        QVERIFY(child<QPushButton>("btnImportDrawings")->isEnabled());
        keepScreenshot(panel.get(), QStringLiteral("device_panel"));

        // Unplugged: the panel falls back to its empty state.
        card.reset();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("letKanvoName")->text(), tr_(70), 5000);
        QCOMPARE(child<QPushButton>("btnConnect")->text(), tr_(63));
        QVERIFY(child<QPushButton>("btnConnect")->isEnabled());
        QVERIFY(!child<QPushButton>("btnClearMemo")->isEnabled());
        QVERIFY(!child<QPushButton>("btnUpdate")->isEnabled());
        QVERIFY(!child<QPushButton>("btnImportDrawings")->isEnabled());
        QVERIFY(text("lblMemoryLeft").isEmpty());
        keepScreenshot(panel.get(), QStringLiteral("device_panel_disconnected"));
        panel->on_btnClearMemo_clicked(); // no device: no question, nothing sent
    }

    void renameSendsNameThenRequests()
    {
        QLineEdit *name = child<QLineEdit>("letKanvoName");
        QVERIFY(!name->isEnabled());
        QTest::mouseDClick(name, Qt::LeftButton);
        QVERIFY(name->isEnabled());
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Atelier8"));
        QVERIFY(!panel->nameLimitNotice()->isVisible()); // the eighth character is allowed
        QTest::keyClick(name, Qt::Key_A);
        QVERIFY(panel->nameLimitNotice()->isVisible()); // one more is not
        panel->nameLimitNotice()->hide();
        QCOMPARE(name->text(), QStringLiteral("Atelier8"));

        QSignalSpy received(&card->device, &SimulatedKanvo::nameReceived);
        card->requests.clear();
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().at(0).toByteArray(), QByteArray("Atelier8"));
        QTRY_VERIFY(card->requests.size() >= 3);
        QCOMPARE(card->requests.mid(0, 3), (QVector<int>{2, 9, 1}));
        QVERIFY(!name->isEnabled());
        QTRY_COMPARE(card->device.streamMask(), quint16(LUMETRAController::Pen3DMask));
    }

    void clearMemoryOnlyAfterYes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("formatted");
        QTest::newRow("no") << "NoButton" << false;
        QTest::newRow("closed") << "CloseButton" << false;
        QTest::newRow("yes") << "YesButton" << true;
    }

    void clearMemoryOnlyAfterYes()
    {
        QFETCH(QString, answer);
        QFETCH(bool, formatted);
        ModalAnswerer answerer(qPrintable(answer));
        card->device.fileRequests.clear();
        child<QPushButton>("btnClearMemo")->click();
        QCOMPARE(answerer.texts, QStringList{tr_(74)});
        if (formatted) {
            QTRY_VERIFY(card->device.fileRequests.contains(4));
            QTRY_VERIFY(card->device.files.isEmpty());
        } else {
            QTest::qWait(50);
            QVERIFY(!card->device.fileRequests.contains(4));
            QCOMPARE(card->device.files.size(), 2);
        }
    }

    void updaterErrorsAfterReopening_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("device time-out") << int(UpdaterError_Device_Time_Out) << QStringList{tr_(75)};
        QTest::newRow("server not found") << int(UpdaterError_Server_Not_Found) << QStringList{tr_(76)};
        QTest::newRow("no serial number") << int(UpdaterError_Device_Has_No_Serial_Number) << QStringList{};
    }

    void updaterErrorsAfterReopening()
    {
        QFETCH(int, error);
        QFETCH(QStringList, boxes);
        panel->close();
        panel->show();
        panel->close();
        panel->show();
        emit controller->updateIsNeededSignal(UpdaterNotification_Update_Needed);
        QPushButton *update = child<QPushButton>("btnUpdate");
        QVERIFY(update->isEnabled());
        ModalAnswerer answerer;
        emit controller->updateStatusSignal(99.9f);
        QCOMPARE(child<QProgressBar>("progressBar")->value(), 99);
        emit controller->updaterErrorSignal(UpdaterError(error));
        QCOMPARE(answerer.texts, boxes);
        QCOMPARE(update->text(), tr_(71));
        QVERIFY(!child<QProgressBar>("progressBar")->isVisible());
        QVERIFY(!panel->isUpdating());
    }

    void forcedUpdateSaysWhyItCannotStart_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("box");
        QTest::newRow("no server configured")
            << false << KanvoWindow::tr("No update server is configured, so the Kanvo cannot be updated.");
        QTest::newRow("server configured, not answering") << true << tr_(76);
    }

    void forcedUpdateSaysWhyItCannotStart()
    {
        QFETCH(bool, configured);
        QFETCH(QString, box);
        Updater *updater = controller->getUpdater();
        QVERIFY(updater);
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        updater->setServer(configured ? QStringLiteral("127.0.0.1") : QString(), closedPort);
        QSignalSpy started(updater, &Updater::beginUpdate);
        ModalAnswerer answerer;
        QTest::keyClick(panel.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{box}, 15000);
        QCOMPARE(started.count(), 0);
        QVERIFY(!panel->isUpdating());
        QVERIFY(!updater->isRelaying());
        QVERIFY(!child<QProgressBar>("progressBar")->isVisible());
    }

    void closingGivesTheSheetBackOnce()
    {
        QSignalSpy activate(panel.get(), &KanvoWindow::activateDrawingSheet);
        QTest::keyClick(panel.get(), Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QCOMPARE(activate.count(), 1);
        panel->show();
        auto *fade = panel->findChild<QAbstractAnimation *>();
        QVERIFY(fade);
        child<QPushButton>("btnClose")->click(); // ignored while the window fades in
        QTRY_COMPARE(fade->state(), QAbstractAnimation::Stopped);
        QVERIFY(panel->isVisible());
        child<QPushButton>("btnClose")->click();
        child<QPushButton>("btnClose")->click(); // a second press during the fade-out changes nothing
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(activate.count(), 2);
    }
};

LUMETRA_TEST_MAIN(TestDevicePanel)
#include "tst_devicepanel.moc"
