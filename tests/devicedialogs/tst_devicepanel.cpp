// Guards the device panel against the simulated device: details missing or misformatted
// (memory, firmware, battery, a memory unit that stays French), a rename not sent or not
// followed by the information requests, a name written in one encoding and read back in
// another, a name the device cannot store sent anyway, a name cut or sent without the user
// typing, the name limit told too early or in a box that takes the focus, the memory
// cleared without "Yes", an updater error answered twice after the panel was reopened,
// controls left enabled once the device is gone, a firmware update started from the panel
// that does not reach "Updated", a forced update without an update server blamed on the
// network, a port freed by another program that Connect does not try again at once, a port
// held by another program told as an unplugged tablet, a lock file in the port's way told as
// another program, an open of the port that never came back freezing the panel for good.
#include "DeviceWindowsFixture.h"
#include "HeldSerialPort.h"
#include "LoopbackServers.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "device/LocalServeur.h"
#include "device/SerialLink.h"
#include "devicedialogs/KanvoWindow.h"

#include <QAbstractAnimation>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QtEndian>
#include <QLineEdit>
#include <QProgressBar>
#include <QTranslator>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Text typed as an input method commits it: the way accented and non-Latin letters arrive.
void typeText(QLineEdit *field, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

QString panelText(const char *source)
{
    return QCoreApplication::translate("KanvoWindow", source);
}

// An update-server message: type at byte 1, little-endian data length at bytes 10 to 17.
QByteArray serverMessage(uchar type, const QByteArray &data)
{
    QByteArray m(LocalServeur::HeaderSize, '\0');
    m[1] = char(type);
    qToLittleEndian<quint64>(quint64(data.size()), m.data() + 10);
    return m + data;
}
} // namespace
#include <QTcpServer>

class TestDevicePanel : public QObject
{
    Q_OBJECT
    std::unique_ptr<PluggedCard> card;
    std::unique_ptr<LUMETRAController> controller;
    std::unique_ptr<KanvoWindow> panel;

    template <typename W> W *child(const char *name) const { return panel->findChild<W *>(QLatin1String(name)); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }

    // Double-clicks the name field; the field is then the panel's focus. (The panel is asked
    // to become the active window, but a busy display may not grant it in time: the focus
    // checks hold within the panel either way.)
    QLineEdit *startRenaming()
    {
        panel->activateWindow();
        (void)QTest::qWaitForWindowActive(panel.get(), 1000);
        QLineEdit *name = child<QLineEdit>("letKanvoName");
        QTest::mouseDClick(name, Qt::LeftButton);
        return name;
    }

    // The name field holds the panel's focus and no other window came up to take it.
    bool nameKeepsTheFocus(QLineEdit *name) const
    {
        if (panel->focusWidget() != name || !name->isEnabled())
            return false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != panel.get() && w->isVisible())
                return false;
        return QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == panel.get();
    }

    // A click on the panel's background, away from the name field and the buttons.
    void clickAway() { QTest::mouseClick(child<QFrame>("frmMemo"), Qt::LeftButton, {}, QPoint(250, 95)); }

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
        QTRY_COMPARE_WITH_TIMEOUT(text("lblKanvoVersion"), QStringLiteral("2.0.12.3"),
                                  TestSupport::patience(5000));
    }

    void cleanup()
    {
        panel.reset();
        controller.reset();
        card.reset();
    }

    // The unit follows the interface language: "Mo" is French only, the others read "MB".
    void memoryText_data()
    {
        QTest::addColumn<int>("kilobytes");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << 0 << QString() << "0.00 MB";
        QTest::newRow("rounded up") << 999 << "en" << "1.00 MB";
        QTest::newRow("large, German") << 1234567 << "de" << "1234.57 MB";
        QTest::newRow("French unit") << 1234567 << "fr" << "1234.57 Mo";
    }

    void memoryText()
    {
        QFETCH(int, kilobytes);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        initCoreResources();
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
            QCoreApplication::installTranslator(&catalogue);
        }
        const QString shown = KanvoWindow::memoryText(kilobytes);
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(shown, expected);
    }

    void detailsOfTheConnectedDevice()
    {
        // Names are limited to eight characters when the user renames, not when shown.
        QCOMPARE(child<QLineEdit>("letKanvoName")->text(), QStringLiteral("Kanvo Sim"));
        // The card's figures may follow the details: the disk status answer rewrites them.
        QTRY_COMPARE(text("lblMemoryLeft"), QStringLiteral("1048.58 MB"));
        QTRY_COMPARE(text("lblDrawingsNumber"), QStringLiteral("2"));
        QTRY_COMPARE(text("lblBatteryLevel"), QStringLiteral("87 %"));
        QCOMPARE(child<QPushButton>("btnConnect")->text(), tr_(64));
        QVERIFY(child<QPushButton>("btnClearMemo")->isEnabled());
        QVERIFY(child<QPushButton>("btnImportDrawings")->isEnabled());
        keepScreenshot(panel.get(), QStringLiteral("device_panel"));

        // Unplugged: the panel falls back to its empty state.
        card.reset();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("letKanvoName")->text(), tr_(70),
                                  TestSupport::patience(5000));
        QCOMPARE(child<QPushButton>("btnConnect")->text(), tr_(63));
        QVERIFY(child<QPushButton>("btnConnect")->isEnabled());
        QVERIFY(!child<QPushButton>("btnClearMemo")->isEnabled());
        QVERIFY(!child<QPushButton>("btnUpdate")->isEnabled());
        QVERIFY(!child<QPushButton>("btnImportDrawings")->isEnabled());
        QVERIFY(text("lblMemoryLeft").isEmpty());
        keepScreenshot(panel.get(), QStringLiteral("device_panel_disconnected"));
        panel->on_btnClearMemo_clicked(); // no device: no question, nothing sent
    }

    // Another copy of the program held the port: once it let go, Connect showed "Connecting"
    // and ten seconds later the failure, as the port it could not open was kept as dealt with
    // and Connect only started the poll again. Here no poll comes by itself: Connect's alone.
    void connectTakesAFreedPortAtOnce()
    {
        panel.reset();
        controller.reset();
        card.reset(); // first: its going takes the port off the discovery's list
        card.reset(new PluggedCard);
        HeldSerialPort otherProgram(card->pty.slaveName());
        QVERIFY(otherProgram.hold());
        controller.reset(new LUMETRAController);
        KanvoManagerUSB *usb = controller->getKanvoManager()->usbManager();
        usb->setPollInterval(3600000);
        QSignalSpy tried(controller.get(), &LUMETRAController::kanvoIsDiscoveredSignal);
        for (int i = 0; i <= KanvoManagerUSB::DebouncePolls; ++i)
            usb->checkUSBDevices();
        QCOMPARE(tried.count(), 1);
        QVERIFY(!controller->getKanvo()); // the open was refused

        panel.reset(new KanvoWindow(nullptr, controller.get()));
        panel->setDetailsDelay(10);
        panel->setConnectionTimeout(TestSupport::patience(60000)); // its failure box would wait for a click
        panel->show();
        QPushButton *connectButton = child<QPushButton>("btnConnect");
        QCOMPARE(connectButton->text(), tr_(63));
        otherProgram.release();
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QCOMPARE(connectButton->text(), tr_(65));
        QTRY_COMPARE_WITH_TIMEOUT(text("lblKanvoVersion"), QStringLiteral("2.0.12.3"), TestSupport::patience(5000));
        QCOMPARE(connectButton->text(), tr_(64));
        QCOMPARE(text("lblConnectionState"), tr_(67));
        QCOMPARE(controller->getKanvo()->getPortName(), card->pty.slaveName());
    }

    // With the tablet's port held by another program, Connect showed "Connecting" and, from
    // the panel's own ten-second timer, the advice to plug the tablet in and turn it on: the
    // real cause was only in the log. The panel now ends "Connecting" when the controller gives
    // up and names the cause; a tablet that never describes itself ends it the same way. With
    // no tablet at all only the panel's bound ends the wait, with the advice as before. The
    // discovery's tries in the background show nothing while nobody pressed Connect.
    void connectSaysWhyItFailed_data()
    {
        QTest::addColumn<QString>("tablet"); // held, silent or none
        QTest::addColumn<int>("panelTimeoutMs");
        QTest::addColumn<QString>("expected");
        const int never = TestSupport::patience(60000);
        QTest::newRow("port held by another program")
            << "held" << never << KanvoWindow::connectionFailureText(KanvoConnectionFailure_Busy);
        QTest::newRow("tablet that never describes itself") << "silent" << never << tr_(69);
        QTest::newRow("no tablet plugged in") << "none" << 300 << tr_(69);
        // Said with the file's path, which the test knows once the port is made.
        QTest::newRow("a named pipe in the place of the port's lock") << "piped" << never << QString();
        // A named pipe put behind a stale lock after the look at the lock files, before the
        // serial library's own open, which then never returns: said with the lock folder.
        QTest::newRow("an open that does not come back") << "stuck" << never << QString();
    }

    void connectSaysWhyItFailed()
    {
        QFETCH(QString, tablet);
        QFETCH(int, panelTimeoutMs);
        QFETCH(QString, expected);
        panel.reset();
        controller.reset();
        card.reset();
        std::unique_ptr<HeldSerialPort> otherProgram;
        if (tablet != QLatin1String("none"))
            card.reset(new PluggedCard);
        QString pipe;
        struct Removed
        {
            QString *path;
            ~Removed()
            {
                if (!path->isEmpty())
                    ::unlink(QFile::encodeName(*path).constData());
            }
        } removed{&pipe};
        // The thread of an open left waiting on a named pipe reads an end of file and ends, and
        // the files go, whatever the test did.
        struct Unstuck
        {
            QString lock;
            ~Unstuck()
            {
                if (lock.isEmpty())
                    return;
                SerialLink::setBeforeLibraryOpenHook({});
                const QByteArray removal = QFile::encodeName(lock + QLatin1String(".rmlock"));
                const int writer = ::open(removal.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0)
                    ::close(writer);
                ::unlink(removal.constData());
                ::unlink(QFile::encodeName(lock).constData());
            }
        } unstuck;
        if (tablet == QLatin1String("held")) {
            otherProgram.reset(new HeldSerialPort(card->pty.slaveName()));
            QVERIFY(otherProgram->hold());
        } else if (tablet == QLatin1String("silent")) {
            card->device.unansweredRequests[2] = 1000000;
        } else if (tablet == QLatin1String("piped")) {
            for (const char *folder : {"/var/lock", "/run/lock"}) {
                const QFileInfo info{QString::fromLatin1(folder)};
                if (pipe.isEmpty() && info.isDir() && info.isWritable())
                    pipe = info.canonicalFilePath() + QLatin1String("/LCK..") +
                           card->pty.slaveName().mid(5).replace('/', '_');
            }
            if (pipe.isEmpty())
                QSKIP("no lock folder this test may write in");
            ::unlink(QFile::encodeName(pipe).constData()); // an earlier holder's lock of this number
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
            expected = KanvoWindow::connectionFailureText(KanvoConnectionFailure_LockFile, pipe);
            QVERIFY(expected.contains(pipe));
        } else if (tablet == QLatin1String("stuck")) {
            QString folder;
            for (const char *f : {"/var/lock", "/run/lock"}) {
                const QFileInfo info{QString::fromLatin1(f)};
                if (folder.isEmpty() && info.isDir() && info.isWritable())
                    folder = info.canonicalFilePath();
            }
            if (folder.isEmpty())
                QSKIP("no lock folder this test may write in");
            unstuck.lock = folder + QLatin1String("/LCK..") + card->pty.slaveName().mid(5).replace('/', '_');
            // A stale lock, which the serial library takes over: one naming a process that has ended.
            const pid_t ended = ::fork();
            if (ended == 0)
                ::_exit(0);
            QVERIFY(ended > 0);
            QCOMPARE(::waitpid(ended, nullptr, 0), ended);
            QFile stale(unstuck.lock);
            QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(stale.write(QByteArray::number(qint64(ended)).rightJustified(10, ' ') + '\n') == 11);
            stale.close();
            const QByteArray removal = QFile::encodeName(unstuck.lock + QLatin1String(".rmlock"));
            const QString port = card->pty.slaveName();
            auto made = std::make_shared<std::atomic<bool>>(false);
            SerialLink::setBeforeLibraryOpenHook([removal, port, made](const QString &name) {
                if (name == port && !made->exchange(true))
                    ::mkfifo(removal.constData(), 0644);
            });
            expected = KanvoWindow::connectionFailureText(KanvoConnectionFailure_OpenTimedOut, folder);
            QVERIFY(expected.contains(folder));
        }
        controller.reset(new LUMETRAController);
        controller->getKanvoManager()->usbManager()->setPollInterval(15);
        if (tablet == QLatin1String("stuck"))
            controller->getKanvoManager()->usbManager()->setDeviceLinkWaitBound(TestSupport::patience(300));
        controller->setRequestRetry(TestSupport::patience(100), 2);
        QSignalSpy failed(controller.get(), &LUMETRAController::connectionFailedSignal);
        ModalAnswerer answerer;
        panel.reset(new KanvoWindow(nullptr, controller.get()));
        panel->setConnectionTimeout(panelTimeoutMs);
        panel->show();
        QPushButton *connectButton = child<QPushButton>("btnConnect");
        if (tablet != QLatin1String("none")) {
            QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 2, TestSupport::patience(10000));
            QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('|')));
        }
        // Pressed while no device is open (an open one, still silent, would be disconnected).
        QTRY_VERIFY_WITH_TIMEOUT(!controller->getKanvo(), TestSupport::patience(5000));
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QCOMPARE(connectButton->text(), tr_(65));
        QVERIFY(panel->isConnecting());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{expected}, TestSupport::patience(5000));
        QVERIFY(!panel->isConnecting());
        QCOMPARE(connectButton->text(), tr_(63));
        QVERIFY(connectButton->isEnabled());
        // Told once: the discovery's next failures, in the background again, add nothing.
        if (tablet != QLatin1String("none")) {
            const int before = failed.count();
            QTRY_VERIFY_WITH_TIMEOUT(failed.count() > before, TestSupport::patience(10000));
            QCOMPARE(answerer.texts.size(), 1);
        }
    }

    void renameSendsNameThenRequests()
    {
        QLineEdit *name = child<QLineEdit>("letKanvoName");
        QLabel *hint = panel->nameHint();
        QVERIFY(!name->isEnabled());
        name = startRenaming();
        QVERIFY(name->isEnabled());
        QVERIFY(nameKeepsTheFocus(name));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Atelier8"));
        QVERIFY(!hint->isVisible()); // the eighth character is allowed
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_Up, Qt::Key_Home})
            QTest::keyClick(name, key); // keys that add no character say nothing
        QVERIFY(!hint->isVisible());
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, Qt::Key_A);
        // One more is not; the limit is told beside the field, which keeps the focus.
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), tr_(96));
        QVERIFY(nameKeepsTheFocus(name));
        QTest::keyClick(name, Qt::Key_B); // and typing goes on in the field
        QVERIFY(nameKeepsTheFocus(name));
        QCOMPARE(name->text(), QStringLiteral("Atelier8"));

        QSignalSpy received(&card->device, &SimulatedKanvo::nameReceived);
        card->requests.clear();
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().at(0).toByteArray(), QByteArray("Atelier8"));
        QTRY_VERIFY(card->requests.size() >= 3);
        QCOMPARE(card->requests.mid(0, 3), (QVector<int>{2, 9, 1}));
        QVERIFY(!name->isEnabled());
        QVERIFY(!hint->isVisible());
        QTRY_COMPARE(card->device.streamMask(), quint16(LUMETRAController::Pen3DMask));
        QTRY_COMPARE(name->text(), QStringLiteral("Atelier8")); // as the device reports it back
    }

    void renameKeepsTheDeviceEncoding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("Zoe with diaeresis") << QStringLiteral("Zo\u00eb") << QByteArray("Zo\xeb");
        QTest::newRow("eight Latin-1 letters") << QStringLiteral("\u00c6r\u00f8-B\u00fcro") << QByteArray("\xc6r\xf8-B\xfcro");
        QTest::newRow("ASCII") << QStringLiteral("Studio") << QByteArray("Studio");
    }

    // The device keeps its name as Latin-1 and reports it so: the name goes out the same way
    // and reads back as typed.
    void renameKeepsTheDeviceEncoding()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QLineEdit *name = startRenaming();
        name->selectAll();
        typeText(name, typed);
        QCOMPARE(name->text(), typed);
        QSignalSpy received(&card->device, &SimulatedKanvo::nameReceived);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(card->device.storedName(), stored);
        QVERIFY(!name->isEnabled());
        QTRY_COMPARE(controller->getKanvo()->getName(), typed);
        QTRY_COMPARE(name->text(), typed);
        QVERIFY(!panel->nameHint()->isVisible());
    }

    void nameTheDeviceCannotStoreIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::newRow("Polish") << QStringLiteral("\u0141\u00f3d\u017a") << QStringLiteral("\u0141\u017a");
        QTest::newRow("Chinese") << QStringLiteral("\u5c0f\u660e\u5c0f") << QStringLiteral("\u5c0f\u660e");
        QTest::newRow("emoji") << QStringLiteral("Pen\U0001F642") << QStringLiteral("\U0001F642");
    }

    // Enter keeps the field open with the reason beside it; a click away drops the name and
    // shows the device's own again. Nothing reaches the device either way.
    void nameTheDeviceCannotStoreIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QSignalSpy received(&card->device, &SimulatedKanvo::nameReceived);
        QLineEdit *name = startRenaming();
        name->selectAll();
        typeText(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        QLabel *hint = panel->nameHint();
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), panelText("Your Kanvo cannot store these characters: %1").arg(refused));
        QVERIFY(nameKeepsTheFocus(name));
        QCOMPARE(name->text(), typed);
        keepScreenshot(panel.get(), QStringLiteral("device_panel_rename_refused"));

        clickAway();
        QVERIFY(!name->isEnabled());
        QCOMPARE(name->text(), QStringLiteral("Kanvo Sim"));
        QVERIFY(hint->isVisible()); // still says why
        QTest::qWait(200);
        QCOMPARE(received.count(), 0);
        QVERIFY(card->device.storedName().isEmpty());
        QCOMPARE(controller->getKanvo()->setName(typed), false); // the device layer refuses it too
    }

    // The stored name "Kanvo Sim" is nine characters: starting a rename neither cuts it nor,
    // with a click away and nothing typed, sends anything. A name shortened by the user is sent.
    void aLongNameIsKeptUntilTheUserEditsIt()
    {
        QSignalSpy received(&card->device, &SimulatedKanvo::nameReceived);
        QLineEdit *name = startRenaming();
        QCOMPARE(name->text(), QStringLiteral("Kanvo Sim"));
        clickAway();
        QVERIFY(!name->isEnabled());
        QCOMPARE(name->text(), QStringLiteral("Kanvo Sim"));
        QTest::qWait(200);
        QCOMPARE(received.count(), 0);

        // Enter without typing sends nothing either.
        name = startRenaming();
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!name->isEnabled());
        QTest::qWait(200);
        QCOMPARE(received.count(), 0);

        name = startRenaming();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, Qt::Key_X); // a long name does not grow
        QCOMPARE(name->text(), QStringLiteral("Kanvo Sim"));
        QVERIFY(panel->nameHint()->isVisible());
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), QStringLiteral("Kanvo Si"));
        QVERIFY(!panel->nameHint()->isVisible());
        QTest::keyClick(name, Qt::Key_X); // now at the limit: no growth past eight
        QCOMPARE(name->text(), QStringLiteral("Kanvo Si"));
        clickAway();
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().at(0).toByteArray(), QByteArray("Kanvo Si"));
        QVERIFY(!name->isEnabled());
    }

    void renamingInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("zh_CN") << "zh_CN";
    }

    // The texts under the name field are translated and fit their line.
    void renamingInEachLanguage()
    {
        QFETCH(QString, language);
        initCoreResources();
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
        QCoreApplication::installTranslator(&catalogue);
        panel.reset(new KanvoWindow(nullptr, controller.get()));
        panel->setDetailsDelay(10);
        panel->show();
        emit controller->kanvoInfosAreAvailableSignal();
        QTRY_COMPARE_WITH_TIMEOUT(text("lblKanvoVersion"), QStringLiteral("2.0.12.3"),
                                  TestSupport::patience(5000));
        QLineEdit *name = startRenaming();
        QLabel *hint = panel->nameHint();
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Atelier8"));
        QTest::keyClick(name, Qt::Key_X);
        QVERIFY(hint->isVisible());
        const QString limit = hint->text();
        keepScreenshot(panel.get(), QStringLiteral("device_panel_rename_limit_") + language);
        QVERIFY2(hint->fontMetrics().horizontalAdvance(limit) <= hint->width(), qPrintable(limit));

        name->selectAll();
        typeText(name, QStringLiteral("\u0141\u00f3d\u017a"));
        QTest::keyClick(name, Qt::Key_Return);
        const QString refused = hint->text();
        keepScreenshot(panel.get(), QStringLiteral("device_panel_rename_refused_") + language);
        QVERIFY2(hint->fontMetrics().horizontalAdvance(refused) <= hint->width(), qPrintable(refused));
        const QString unit = KanvoWindow::memoryText(0);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(refused.contains(QStringLiteral("\u0141\u017a")));
        if (language != QLatin1String("en")) {
            QVERIFY(limit != tr_(96));
            QVERIFY(refused != panelText("Your Kanvo cannot store these characters: %1").arg(QStringLiteral("\u0141\u017a")));
        }
        QVERIFY(unit.endsWith(QStringLiteral(" MB")));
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
        // The error may come from inside the device's dispatch: its box opens afterwards.
        QVERIFY(answerer.texts.isEmpty());
        QTRY_COMPARE(answerer.texts, boxes);
        QCOMPARE(update->text(), tr_(71));
        QVERIFY(!child<QProgressBar>("progressBar")->isVisible());
        QVERIFY(!panel->isUpdating());
    }

    // A whole firmware update from the panel's button to "Updated": the version check and the
    // relay both on loopback, the server's side played by the local update replay server from
    // a recording, the device's side by the simulated device.
    void wholeUpdateFromThePanel()
    {
        panel.reset();
        controller.reset();
        card.reset();

        LoopbackHttpServer versions;
        versions.body = QByteArray::number((3u << 24) | 1u); // newer than the simulator's 2.0.12.3
        QVERIFY(versions.listen());
        QByteArray firmware(1000, '\0');
        for (int i = 0; i < firmware.size(); ++i)
            firmware[i] = char((i * 53 + 7) & 0xFF);
        QTemporaryDir recordings;
        {
            // The device introduces itself with a hello that is not of kind 2: recording B.
            QFile file(recordings.filePath(QStringLiteral("panelfwb.tmp")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QDataStream out(&file);
            out << QList<QByteArray>{serverMessage(3, firmware), serverMessage(0xF0, QByteArray(1, 'E'))};
        }

        controller = openedController();
        Updater *updater = controller->getUpdater();
        updater->setVersionCheckServer(QStringLiteral("127.0.0.1"), versions.port());
        updater->setTimeouts(5000, 2000, 5000);
        LocalServeur replay(updater, 1);
        replay.setFirmwareDirectory(recordings.path());
        QCOMPARE(updater->getServerHost(), QStringLiteral("127.0.0.1"));
        QCOMPARE(updater->getServerPort(), replay.serverPort());
        qRegisterMetaType<LocalServeur::serveurError>();
        QSignalSpy replayExhausted(&replay, &LocalServeur::error);
        panel.reset(new KanvoWindow(nullptr, controller.get()));
        panel->setDetailsDelay(10);
        panel->show();
        card.reset(new PluggedCard);

        QPushButton *update = child<QPushButton>("btnUpdate");
        QProgressBar *progress = child<QProgressBar>("progressBar");
        QTRY_VERIFY_WITH_TIMEOUT(update->isEnabled(),
                                 TestSupport::patience(10000)); // the check found a newer firmware
        QCOMPARE(update->text(), tr_(71));
        QTRY_VERIFY(controller->getSerialNumber() != 0);

        QList<int> shown;
        connect(progress, &QProgressBar::valueChanged, this, [&shown](int v) { shown << v; });
        QSignalSpy ended(controller.get(), &LUMETRAController::updateEndSignal);
        update->click();
        QVERIFY(panel->isUpdating());
        QCOMPARE(update->text(), tr_(72));
        QVERIFY(progress->isVisible());
        keepScreenshot(panel.get(), QStringLiteral("device_panel_updating"));

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, TestSupport::patience(20000));
        QCOMPARE(update->text(), tr_(73));
        QVERIFY(!update->isEnabled());
        QVERIFY(!progress->isVisible());
        QVERIFY(!panel->isUpdating());
        // The bar followed the firmware's relay (the updater reports each batch of blocs on
        // its own, so the short first batch already shows 100).
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [](int v) { return v > 0 && v < 100; }));
        QCOMPARE(shown.last(), 100);
        QCOMPARE(replayExhausted.count(), 0);
        // The device got the recorded firmware whole, then the end of the update.
        const auto &got = card->device.firmwareMessages;
        QVERIFY(std::any_of(got.cbegin(), got.cend(), [&](const QPair<int, QByteArray> &m) {
            return m.first == 3 && m.second == firmware;
        }));
        QCOMPARE(got.last().first, 0xF0);
        keepScreenshot(panel.get(), QStringLiteral("device_panel_updated"));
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
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{box}, TestSupport::patience(15000));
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
