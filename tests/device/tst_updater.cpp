// Guards the firmware updater against a loopback update server and the simulated device
// over a serial link: a wrong version verdict (a non-numeric or empty answer taken for
// "up to date"), blocs sent past the window or lost between server and device, a second
// server message in one read dropped, a hostile length field trusted, an error that never
// comes or comes with the wrong code, a pointer kept to an unplugged device, a relay that
// waits for ever on a server that went silent or away, a version answer read without bound.
#include "LoopEngine.h"
#include "LoopbackServers.h"
#include "SerialCardLink.h"
#include "TestEnvironment.h"
#include "device/Kanvo_p.h"
#include "device/Updater.h"

#include <QtEndian>

namespace {

// Builds a relay message: an 18-byte header of zeros with the type at byte 1 and the data length
// as a little-endian 64-bit count at bytes 10..17, followed by the data. Type 3 with 100 bytes of
// data gives 118 bytes.
QByteArray serverMessage(uchar type, const QByteArray &data)
{
    QByteArray m(18, '\0');
    m[1] = char(type);
    qToLittleEndian<quint64>(quint64(data.size()), m.data() + 10);
    return m + data;
}

// The update server's side of an update: answers the device's hello with the firmware,
// checks the device's checksum of it, then ends the update.
struct RelayScript
{
    // Normal answers the hello with the firmware and ends the update once the checksum matches.
    // Refuse answers the hello with type 254 and nothing more. TwoInOneWrite sends the firmware
    // and the 0xF0 end message in a single write without waiting for a checksum. Quiet records
    // messages but never answers.
    enum Ending { Normal, Refuse, TwoInOneWrite, Quiet };

    RelayScript(LoopbackTcpPeer &peer, const QByteArray &firmware, Ending ending) : peer(peer), firmware(firmware), ending(ending)
    {
        QObject::connect(&peer, &LoopbackTcpPeer::bytesReceived, &peer, [this] { onBytes(); });
    }

    // Cuts complete messages off the front of received, so each of several messages in one read
    // gets answered, while a partial message stays buffered. For example, 118 bytes of one message
    // plus 10 of the next leave those 10 bytes, and the loop stops because fewer than 18 remain.
    void onBytes()
    {
        while (peer.received.size() >= 18) {
            const quint64 n = qFromLittleEndian<quint64>(peer.received.constData() + 10);
            // The header is whole but its data is not; wait for the next bytesReceived.
            if (quint64(peer.received.size()) < 18 + n)
                return;
            const QByteArray m = peer.received.left(int(18 + n));
            peer.received.remove(0, int(18 + n));
            messages << m;
            answer(m);
        }
    }

    void answer(const QByteArray &m)
    {
        const uchar type = uchar(m.at(1));
        // In Quiet mode onBytes still records every message, so a test can see the hello that went
        // unanswered.
        if (ending == Quiet)
            return;
        if (type == 2) { // the device's hello
            if (ending == Refuse)
                peer.send(serverMessage(254, QByteArray()));
            else if (ending == TwoInOneWrite)
                peer.send(serverMessage(3, firmware) + serverMessage(0xF0, QByteArray(1, 'E')));
            else
                peer.send(serverMessage(3, firmware));
        } else if (type == 4 && ending == Normal) { // the device's checksum of the firmware
            // The checksum is read from the first two data bytes, little-endian, and compared with
            // crc16 over the whole firmware. Only a match gets the end message, so a relay that
            // corrupts the firmware leaves the update without its ending.
            const quint16 crc = crc16(reinterpret_cast<const uchar *>(firmware.constData()), firmware.size());
            if (qFromLittleEndian<quint16>(m.constData() + 18) == crc)
                peer.send(serverMessage(0xF0, QByteArray(1, 'E')));
        }
    }

    LoopbackTcpPeer &peer;
    QByteArray firmware;
    Ending ending;
    // Every complete message from the updater, in arrival order; the first one is the hello.
    QList<QByteArray> messages;
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh opened device link, updater and pair of loopback servers. The third
    // time-out is the version check's: versionCheck lowers it to 300 ms and
    // versionCheckRefusesEndlessAnswers raises it to 600000 ms.
    void init()
    {
        link.reset(new SerialCardLink);
        QVERIFY(link->kanvo()->open());
        updater.reset(new Updater(0));
        updater->setTimeouts(1500, 150, 1500);
        // A client-form hello carries the 7, 2 and 535 given here at bytes 6, 7 and 8..9. The last
        // argument picks the header form.
        updater->setKanvo(link->kanvo(), 7, 2, 535, 0);
        httpServer.reset(new LoopbackHttpServer);
        relayServer.reset(new LoopbackTcpPeer);
        QVERIFY(httpServer->listen());
        QVERIFY(relayServer->listen());
        updater->setVersionCheckServer(QStringLiteral("127.0.0.1"), httpServer->port());
        updater->setServer(QStringLiteral("127.0.0.1"), relayServer->port());
    }

    void cleanup()
    {
        // The updater goes before the link because it was handed the link's device.
        updater.reset();
        link.reset();
        relayServer.reset();
        httpServer.reset();
    }

    void versionCheck_data()
    {
        // Packs one version part per byte: (2 << 24) + (12 << 8) + 3 = 33554432 + 3072 + 3 =
        // 33557507. The server query and getDeviceVersion must both show this number.
        const quint32 device = (2u << 24) | (0u << 16) | (12u << 8) | 3u; // the simulator's 2.0.12.3
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("expected");
        // Only a 200 answer holding a number of bounded size gives a verdict. Equal or lower means
        // up to date, with a trailing newline allowed; higher means an update is needed. Empty or
        // non-numeric bodies, error or redirect statuses, silence and an over-long body all fail
        // the check.
        QTest::newRow("same version") << 200 << QByteArray::number(device) << false << int(UpdaterNotification_Up_To_Date);
        QTest::newRow("newer on server") << 200 << QByteArray::number(device + 1) << false
                                         << int(UpdaterNotification_Update_Needed);
        QTest::newRow("older on server") << 200 << QByteArray::number(device - 1) + "\n" << false
                                         << int(UpdaterNotification_Up_To_Date);
        QTest::newRow("not a number") << 200 << QByteArray("maintenance") << false << int(UpdaterNotification_Check_Failed);
        QTest::newRow("empty") << 200 << QByteArray() << false << int(UpdaterNotification_Check_Failed);
        QTest::newRow("server error") << 500 << QByteArray("33557507") << false << int(UpdaterNotification_Check_Failed);
        QTest::newRow("no answer") << 200 << QByteArray() << true << int(UpdaterNotification_Check_Failed);
        QTest::newRow("redirect carrying a number") << 301 << QByteArray::number(device + 1) << false
                                                    << int(UpdaterNotification_Check_Failed);
        QTest::newRow("number in an oversized body") << 200 << QByteArray::number(device + 1) + QByteArray(8192, ' ')
                                                     << false << int(UpdaterNotification_Check_Failed);
    }

    // sendRequest(2) on the device starts the check. The updater takes the device version from the
    // reply and sends it to the server as the product parameter.
    void versionCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(int, expected);
        httpServer->status = status;
        httpServer->body = body;
        httpServer->silent = silent;
        // Shortens the check time-out so the silent row ends quickly. Only that row must also
        // raise httpRequestTimoutSignal.
        updater->setTimeouts(1500, 150, 300);
        QSignalSpy verdict(updater.get(), &Updater::updateIsNeededSignal);
        QSignalSpy unanswered(updater.get(), &Updater::httpRequestTimoutSignal);
        QSignalSpy product(link->engine.get(), &Kanvo_p::ictInfoReady);
        link->kanvo()->sendRequest(2);
        QTRY_COMPARE(verdict.count(), 1);
        QCOMPARE(verdict.at(0).at(0).value<UpdaterNotification>(), UpdaterNotification(expected));
        QCOMPARE(unanswered.count(), silent ? 1 : 0);
        // Exactly one request was made, carrying the packed version in the query.
        QCOMPARE(httpServer->targets, QStringList{QStringLiteral("/firmware/index.php?product=33557507")});
        QTRY_COMPARE(product.count(), 1); // the product information was asked too
        QCOMPARE(updater->getDeviceVersion(), 33557507u);
    }

    // A reply larger than a version number is aborted as it arrives, long before the check's
    // time-out: an endless body, or one announced at 10 GB.
    void versionCheckRefusesEndlessAnswers_data()
    {
        QTest::addColumn<qint64>("declared");
        QTest::newRow("endless, no length") << qint64(-2);
        QTest::newRow("announced 10 GB") << qint64(10) * 1000 * 1000 * 1000;
    }

    // The server repeats a 64 KiB body of '7' digits without end. With a 600000 ms time-out, only
    // the size limit can end the check within QTRY_COMPARE's wait.
    void versionCheckRefusesEndlessAnswers()
    {
        QFETCH(qint64, declared);
        httpServer->body = QByteArray(65536, '7');
        httpServer->endless = true;
        httpServer->declaredLength = declared;
        updater->setTimeouts(1500, 150, 600000);
        QSignalSpy verdict(updater.get(), &Updater::updateIsNeededSignal);
        QSignalSpy unanswered(updater.get(), &Updater::httpRequestTimoutSignal);
        link->kanvo()->sendRequest(2);
        QTRY_COMPARE(verdict.count(), 1);
        QCOMPARE(verdict.at(0).at(0).value<UpdaterNotification>(), UpdaterNotification_Check_Failed);
        QCOMPARE(unanswered.count(), 0);
        // What the server got out before the abort is what the sockets hold, not the body.
        QVERIFY2(httpServer->bytesSent < 64 << 20, qPrintable(QString::number(httpServer->bytesSent)));
    }

    void versionCheckWithoutServer()
    {
        // Nothing listens on this port; the refused connection must still yield exactly one
        // Check_Failed verdict.
        updater->setVersionCheckServer(QStringLiteral("127.0.0.1"), unusedLoopbackPort());
        QSignalSpy verdict(updater.get(), &Updater::updateIsNeededSignal);
        link->kanvo()->sendRequest(2);
        QTRY_COMPARE(verdict.count(), 1);
        QCOMPARE(verdict.at(0).at(0).value<UpdaterNotification>(), UpdaterNotification_Check_Failed);

        // A second updater on the same device, given an empty host, must fail as well. Only this
        // updater's verdict is checked after the shared request.
        Updater unconfigured(0);
        unconfigured.setKanvo(link->kanvo(), 7, 2, 535, 0);
        unconfigured.setVersionCheckServer(QString(), 8000);
        QSignalSpy failed(&unconfigured, &Updater::updateIsNeededSignal);
        link->kanvo()->sendRequest(2);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<UpdaterNotification>(), UpdaterNotification_Check_Failed);
    }

    void scriptedUpdate_data()
    {
        QTest::addColumn<int>("firmwareSize");
        QTest::addColumn<int>("headerMode");
        QTest::addColumn<bool>("twoInOneWrite");
        QTest::newRow("100 bytes, serial header") << 100 << 0 << false;
        QTest::newRow("1000 bytes, client header") << 1000 << 1 << false;
        QTest::newRow("two messages in one write") << 500 << 0 << true;
    }

    // Each firmware byte is (i * 31 + 7) & 0xFF, so bytes 0, 1 and 9 are 7, 38 and 30. A bloc that
    // is dropped, repeated or swapped changes the content the device sees.
    void scriptedUpdate()
    {
        QFETCH(int, firmwareSize);
        QFETCH(int, headerMode);
        QFETCH(bool, twoInOneWrite);
        QByteArray firmware(firmwareSize, '\0');
        for (int i = 0; i < firmwareSize; ++i)
            firmware[i] = char((i * 31 + 7) & 0xFF);
        // Waits for the device's answer to request 20 first, because a serial-form hello must
        // carry the device's serial number at bytes 2..9.
        QSignalSpy serial(link->engine.get(), &Kanvo_p::ictInfoReady);
        link->kanvo()->sendRequest(20);
        QTRY_COMPARE(serial.count(), 1);
        // Rebinds the device with the row's header form. The header version set next appears at
        // bytes 2..5 of a client-form hello.
        updater->setKanvo(link->kanvo(), 7, 2, 535, headerMode);
        updater->setHeaderVersion(0x01020304);
        RelayScript server(*relayServer, firmware, twoInOneWrite ? RelayScript::TwoInOneWrite : RelayScript::Normal);

        // Never more than the window of 5 firmware blocs beyond the last acknowledged one.
        int outstanding = 0, maxOutstanding = 0;
        connect(link->engine.get(), &Kanvo_p::DataToBeSent, this, [&](const QByteArray &frame) {
            // Byte 3 of a frame sent to the device holds the bloc type. Each firmware bloc raises
            // the count of blocs sent since the last device response.
            if (uchar(frame.at(3)) == DATABLOC_FIRMWARE)
                maxOutstanding = qMax(maxOutstanding, ++outstanding);
        });
        // The count restarts at every operation response from the device. maxOutstanding is
        // therefore the longest run of firmware blocs sent between two responses.
        connect(link->kanvo(), &Kanvo::fileOperation, this, [&](OpResponseStatus, uint64_t) { outstanding = 0; });

        QSignalSpy begun(updater.get(), &Updater::beginUpdate);
        QSignalSpy progress(updater.get(), &Updater::updateStatus);
        QSignalSpy ended(updater.get(), &Updater::endUpdate);
        QSignalSpy failed(updater.get(), &Updater::updaterError);
        updater->launchUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, TestSupport::patience(8000));
        QCOMPARE(begun.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(maxOutstanding <= Updater::UsbWindow);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 100.0f);

        const auto &got = link->device.firmwareMessages;
        // The device must see exactly three messages: the start message (type 1), the firmware
        // (type 3) with the very bytes served, and the end message (0xF0). In the TwoInOneWrite
        // row the end arrived in the same write as the firmware, so losing it would leave only
        // two.
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.at(0).first, 1);
        QCOMPARE(got.at(1).first, 3);
        QCOMPARE(got.at(1).second, firmware);
        QCOMPARE(got.at(2).first, 0xF0);
        // A bloc carries up to 48 data bytes, and every message takes at least one bloc: 1 for the
        // empty start message, ceil(size / 48) for the firmware, 1 for the one-byte end message.
        // That gives 1 + 3 + 1 = 5 blocs for 100 bytes and 1 + 21 + 1 = 23 for 1000.
        QCOMPARE(link->device.firmwareBlocsReceived, 1 + (firmwareSize + 47) / 48 + 1);
        QVERIFY(link->device.hostAcknowledgements >= 1);

        // The device's hello reached the server with the header of the chosen form.
        QVERIFY(!server.messages.isEmpty());
        const QByteArray hello = server.messages.first();
        // Hello layout: byte 0 is the header form and byte 1 is type 2. Bytes 2..9 hold the serial
        // number in form 0, or the header version, 7, 2 and 535 in form 1. Bytes 10..17 hold the
        // data length, then the data follows.
        QCOMPARE(uchar(hello.at(0)), uchar(headerMode));
        QCOMPARE(uchar(hello.at(1)), uchar(2));
        if (headerMode == 0) {
            QCOMPARE(qFromLittleEndian<quint64>(hello.constData() + 2), quint64(link->device.serialNumber));
        } else {
            QCOMPARE(qFromLittleEndian<quint32>(hello.constData() + 2), 0x01020304u);
            QCOMPARE(uchar(hello.at(6)), uchar(7));
            QCOMPARE(uchar(hello.at(7)), uchar(2));
            QCOMPARE(qFromLittleEndian<quint16>(hello.constData() + 8), quint16(535));
        }
        // The length field must equal the number of bytes after the 18-byte header.
        QCOMPARE(qFromLittleEndian<quint64>(hello.constData() + 10), quint64(hello.size() - 18));
        QVERIFY(hello.mid(18).startsWith("KANVO-FW-HELLO"));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("code");
        QTest::newRow("device time-out") << "silent device" << int(UpdaterError_Device_Time_Out);
        QTest::newRow("refused twice") << "refusals" << int(UpdaterError_Update_cancelled);
        QTest::newRow("server not found") << "no server" << int(UpdaterError_Server_Not_Found);
        QTest::newRow("server refusal") << "server KO" << int(UpdaterError_Update_error);
        QTest::newRow("device unplugged") << "unplugged" << int(UpdaterError_Update_error);
        QTest::newRow("no serial number") << "no serial" << int(UpdaterError_Device_Has_No_Serial_Number);
    }

    // Every cause must make launchUpdate end in an error. The checks below match the first error's
    // code and make sure only the signal that belongs to that code fires.
    void errors()
    {
        QFETCH(QString, cause);
        QFETCH(int, code);
        // Only the server KO row gets a refusing server; the other rows get a normal one, so their
        // failure comes from the cause alone.
        RelayScript server(*relayServer, QByteArray(100, 'f'), cause == "server KO" ? RelayScript::Refuse : RelayScript::Normal);
        std::unique_ptr<Updater> strict;
        Updater *u = updater.get();
        if (cause == "silent device") {
            // The device ignores every firmware bloc, so the updater resends until its retries run
            // out: 1 + DeviceRetries blocs in all.
            link->device.firmwareSilentBlocs = 1000;
        } else if (cause == "refusals") {
            // The device answers its first blocs from this script instead of acknowledging them.
            link->device.firmwareAckScript = {0, 3, 3};
        } else if (cause == "no server") {
            // With nothing listening and a first time-out of 200 ms, the failure must come as
            // Server_Not_Found together with one socketTimeout.
            updater->setServer(QStringLiteral("127.0.0.1"), unusedLoopbackPort());
            updater->setTimeouts(200, 150, 1500);
        } else if (cause == "unplugged") {
            // One bloc goes unanswered, so the update is still waiting on the device when the
            // device is closed.
            link->device.firmwareSilentBlocs = 1;
        } else if (cause == "no serial") {
            // This updater is built with 1 instead of 0. No information request was sent to the
            // device in this test, so there is no serial number to send.
            strict.reset(new Updater(1));
            strict->setKanvo(link->kanvo(), 7, 2, 535, 0);
            u = strict.get();
        }
        QSignalSpy failed(u, &Updater::updaterError);
        QSignalSpy texts(u, &Updater::error);
        QSignalSpy deviceTimedOut(u, &Updater::deviceTimeout);
        QSignalSpy socketTimedOut(u, &Updater::socketTimeout);
        QSignalSpy serverError(u, &Updater::serverError);
        QSignalSpy begun(u, &Updater::beginUpdate);
        u->launchUpdate();
        if (cause == "unplugged") {
            QTRY_COMPARE(begun.count(), 1);
            link->kanvo()->close();
            // Closing the device must clear the updater's pointer immediately, without going
            // through the event loop.
            QCOMPARE(u->getKanvo(), static_cast<Kanvo *>(nullptr));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), TestSupport::patience(5000));
        QCOMPARE(failed.first().at(0).value<UpdaterError>(), UpdaterError(code));
        QCOMPARE(deviceTimedOut.count(), code == UpdaterError_Device_Time_Out ? 1 : 0);
        QCOMPARE(socketTimedOut.count(), code == UpdaterError_Server_Not_Found ? 1 : 0);
        QCOMPARE(serverError.count(), cause == "server KO" ? 1 : 0);
        if (cause == "silent device")
            QCOMPARE(link->device.firmwareBlocsReceived, 1 + Updater::DeviceRetries);
        const QMap<QString, QString> text{{"silent device", "Device timeout"},
                                          {"refusals", "Kanvo KO !"},
                                          {"no server", "Serveur introuvable"},
                                          {"server KO", QStringLiteral("Mise à jour annulée")},
                                          {"no serial", QStringLiteral("Pas de numéro de série")}};
        // Rows without an entry, such as unplugged, check only the error code.
        if (text.contains(cause))
            QCOMPARE(texts.first().at(0).toString(), text.value(cause));
    }

    // Whatever the server does once connected, the update ends with one error within the
    // relay's time-out: silence, a close or a reset, a message cut short, a length no message
    // can have, bytes without frames, more messages than the device can take, refusals.
    void relayFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("afterHello");
        // Six rows come from three connection faults, each placed either right at connection or
        // after the device's hello. Seven message faults follow; they only make sense once the
        // hello is in.
        const QStringList faults{"silent", "close", "reset"};
        for (const QString &f : faults) {
            QTest::newRow(qPrintable(f + " at once")) << f << false;
            QTest::newRow(qPrintable(f + " after the hello")) << f << true;
        }
        QTest::newRow("header cut short") << "short header" << true;
        QTest::newRow("header cut short, then close") << "short header, close" << true;
        QTest::newRow("body cut short") << "short body" << true;
        QTest::newRow("length 2^64 - 1") << "huge length" << true;
        QTest::newRow("unframed megabytes") << "unframed" << true;
        QTest::newRow("flood of messages") << "flood" << true;
        QTest::newRow("stream of refusals") << "refusals" << true;
    }

    void relayFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, afterHello);
        // Each row must fail through this 300 ms relay time-out or through a refusal, well within
        // the wait below.
        updater->setRelayTimeout(300);
        // As in scriptedUpdate, the device's serial number is fetched before the launch.
        QSignalSpy serial(link->engine.get(), &Kanvo_p::ictInfoReady);
        link->kanvo()->sendRequest(20);
        QTRY_COMPARE(serial.count(), 1);

        LoopbackTcpPeer &peer = *relayServer;
        // Captures fault by value and peer by reference, since the connections below call act
        // after this function has moved on.
        auto act = [&peer, fault] {
            if (fault == "close") {
                peer.closeClient();
            } else if (fault == "reset") {
                peer.resetClient();
            } else if (fault.startsWith("short header")) {
                // Only 10 of the 58 bytes are sent, so not even the header is whole; only the
                // relay time-out or the close can end the wait.
                peer.send(serverMessage(3, QByteArray(40, 'h')).left(10));
                if (fault.endsWith("close"))
                    peer.closeClient();
            } else if (fault == "short body") {
                // Sends the 18-byte header and only 50 of its 100 data bytes.
                peer.send(serverMessage(3, QByteArray(100, 'b')).left(68));
            } else if (fault == "huge length") {
                QByteArray header(18, '\0');
                header[1] = 3;
                // Every length byte is 0xFF. 18 plus this length does not fit in 64 bits, and no
                // message of that size can ever complete.
                qToLittleEndian<quint64>(~quint64(0), header.data() + 10);
                peer.send(header + QByteArray(64, 'x'));
            } else if (fault == "unframed") {
                // Sends 4 << 20 bytes, which is 4 MiB of 'x'. The first 18 bytes read as a header
                // whose length field is eight 'x' bytes, far more than ever arrives.
                peer.send(QByteArray(4 << 20, 'x'));
            } else if (fault == "flood") {
                QByteArray many;
                // Sends 100000 messages of 19 bytes each, 1.9 MB in one write, far more than the
                // device's window of blocs can take in.
                for (int i = 0; i < 100000; ++i)
                    many += serverMessage(9, QByteArray(1, char(i)));
                peer.send(many);
            } else if (fault == "refusals") {
                QByteArray many;
                // A thousand refusals must still produce only one serverError and one
                // updaterError.
                for (int i = 0; i < 1000; ++i)
                    many += serverMessage(Updater::RefusalType, QByteArray());
                peer.send(many);
            }
        };
        if (afterHello) {
            // The device's hello: type 2, sent once the device took the start bloc.
            connect(&peer, &LoopbackTcpPeer::bytesReceived, this, [&peer, act] {
                if (peer.received.size() >= 18 && uchar(peer.received.at(1)) == 2) {
                    // Clearing the buffer keeps the same hello from triggering act again when the
                    // next bytes arrive.
                    peer.received.clear();
                    act();
                }
            });
        } else {
            connect(&peer, &LoopbackTcpPeer::clientConnected, this, act);
        }

        QSignalSpy failed(updater.get(), &Updater::updaterError);
        QSignalSpy refused(updater.get(), &Updater::serverError);
        QSignalSpy ended(updater.get(), &Updater::endUpdate);
        QSignalSpy begun(updater.get(), &Updater::beginUpdate);
        updater->launchUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestSupport::patience(10000));
        // A reset can reach the socket before it reports the connection made: no server, then.
        const bool connectedFirst = fault != "reset" || afterHello || begun.count() == 1;
        // A failure after connecting reports Update_error; a failure before it reports
        // Server_Not_Found.
        QCOMPARE(begun.count(), connectedFirst ? 1 : 0);
        QCOMPARE(failed.first().at(0).value<UpdaterError>(),
                 connectedFirst ? UpdaterError_Update_error : UpdaterError_Server_Not_Found);
        QCOMPARE(refused.count(), fault == "refusals" ? 1 : 0);
        // An update that failed must never also report its end.
        QCOMPARE(ended.count(), 0);
        // Nothing of the update is left running that could report again.
        QVERIFY(!updater->isRelaying());
        QCOMPARE(updater->pendingBlocs(), 0);
        QCOMPARE(failed.count(), 1);
        // The device's later answers are not taken for the update's.
        updater->onOperationDone(OpResponseStatus_Failure, 0);
        updater->onOperationDone(OpResponseStatus_Failure, 0);
        QCOMPARE(failed.count(), 1);
    }

    // Two valid messages that arrive together and together pass the receive buffer's limit
    // are both relayed, in order.
    void twoMessagesOverTheLimitInOneRead()
    {
        // The device here is a LoopEngine; acknowledgements are given by hand through
        // onOperationDone.
        LoopEngine engine;
        QVERIFY(engine.getHandle()->open());
        updater->setKanvo(engine.getHandle(), 7, 2, 535, 0);
        QSignalSpy begun(updater.get(), &Updater::beginUpdate);
        QSignalSpy received(updater.get(), &Updater::dataReceivedFromServer);
        QSignalSpy failed(updater.get(), &Updater::updaterError);
        updater->launchUpdate();
        QTRY_COMPARE(begun.count(), 1);
        updater->onOperationDone(OpResponseStatus_Success, 0); // the start bloc taken

        const int size = 200000;
        // 2 × (18 + 200000) = 400036 bytes. The assert makes sure the two messages together pass
        // ReceiveBufferLimit within one read.
        QVERIFY(2 * (18 + size) > Updater::ReceiveBufferLimit);
        relayServer->send(serverMessage(3, QByteArray(size, 'a')) + serverMessage(4, QByteArray(size, 'b')));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toByteArray(), serverMessage(3, QByteArray(size, 'a')));
        // The first message's 200000 bytes make ceil(200000 / 48) = 4167 blocs; the second message
        // is held back until those blocs are acknowledged.
        QCOMPARE(updater->pendingBlocs(), (size + 47) / 48);
        // Acknowledging the last bloc, index 4166, lets the updater relay the held second message.
        updater->onOperationDone(OpResponseStatus_Success, quint64((size + 47) / 48 - 1));
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(1).at(0).toByteArray(), serverMessage(4, QByteArray(size, 'b')));
        QCOMPARE(failed.count(), 0);
        updater->stopUpdate();
    }

    void deviceMessageBound_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("fills the buffer") << Updater::MaxMessageData << true;
        QTest::newRow("one byte more") << Updater::MaxMessageData + 1 << false;
    }

    void deviceMessageBound()
    {
        QFETCH(int, size);
        QFETCH(bool, sent);
        LoopEngine engine;
        QVERIFY(engine.getHandle()->open());
        updater->setKanvo(engine.getHandle(), 7, 2, 535, 0);
        // The device message is built as ceil(size / 48) blocs with id 2, all full except the
        // last, each filled with its own index. The notice for the last bloc then hands them all
        // to the updater.
        const int count = (size + 47) / 48;
        for (int i = 0; i < count; ++i) {
            DataBloc b;
            b.buildFirmware(2, quint32(i), quint32(count), QByteArray(qMin(48, size - 48 * i), char(i)));
            engine.firmwareFragments.append(b);
        }
        QSignalSpy toServer(updater.get(), &Updater::dataSendedToServer);
        updater->onFWFragmentReceived(2, count - 1, count);
        // A message of exactly MaxMessageData goes to the server as one SendBufferSize chunk; one
        // byte more sends nothing.
        QCOMPARE(toServer.count(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(toServer.at(0).at(0).toByteArray().size(), Updater::SendBufferSize);
        // The queued fragments are consumed whether the message was sent or not.
        QVERIFY(engine.firmwareFragments.isEmpty());
        // Every device fragment is acknowledged straight away.
        QCOMPARE(engine.written.last(), SimulatedKanvo::frame(DATABLOC_OPERATION_RESPONSE, QByteArray(9, '\0')));
    }

    void windowArithmetic()
    {
        // A 100-byte message is three blocs of 48, 48 and 4 bytes; five go out at once over USB.
        QList<QByteArray> sent;
        // From byte 4 a frame holds the bloc: byte 0 is the message id, bytes 1..4 the index,
        // bytes 5..8 the count (both little-endian), byte 9 the data length, then up to 48 data
        // bytes, 58 bytes in all.
        connect(link->engine.get(), &Kanvo_p::DataToBeSent, this, [&sent](const QByteArray &f) {
            if (uchar(f.at(3)) == DATABLOC_FIRMWARE)
                sent << f.mid(4, 58);
        });
        // The silent blocs keep the simulated device from acknowledging, so only the
        // acknowledgements given by hand move the window.
        link->device.firmwareSilentBlocs = 1000;
        QSignalSpy begun(updater.get(), &Updater::beginUpdate);
        updater->launchUpdate();
        QTRY_COMPARE(begun.count(), 1);
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(uchar(sent.at(0).at(0)), uchar(1)); // the start bloc: id 1, index 0, count 1, no data
        QCOMPARE(qFromLittleEndian<quint32>(sent.at(0).constData() + 5), 1u);
        QCOMPARE(uchar(sent.at(0).at(9)), uchar(0));
        // Acknowledged by hand, then a 100-byte message.
        updater->onOperationDone(OpResponseStatus_Success, 0);
        relayServer->send(serverMessage(9, QByteArray(100, 'z')));
        QTRY_COMPARE(sent.size(), 4);
        QCOMPARE(uchar(sent.at(1).at(9)), uchar(48));
        QCOMPARE(uchar(sent.at(2).at(9)), uchar(48));
        QCOMPARE(uchar(sent.at(3).at(9)), uchar(4));
        // The last bloc is index 2 of a count of 3.
        QCOMPARE(qFromLittleEndian<quint32>(sent.at(3).constData() + 1), 2u);
        QCOMPARE(qFromLittleEndian<quint32>(sent.at(3).constData() + 5), 3u);
        // A refusal of the next bloc counts it as taken and goes on from the one after.
        updater->onOperationDone(OpResponseStatus_Failure, 0);
        QCOMPARE(updater->getLastAck(), 0);
        QSignalSpy cancelled(updater.get(), &Updater::updaterError);
        // A second refusal, this time for bloc 1, cancels the update with Update_cancelled.
        updater->onOperationDone(OpResponseStatus_Failure, 1);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.at(0).at(0).value<UpdaterError>(), UpdaterError_Update_cancelled);
        updater->stopUpdate();
    }

private:
    // These are rebuilt in init and torn down in cleanup for every test.
    std::unique_ptr<SerialCardLink> link;
    std::unique_ptr<Updater> updater;
    std::unique_ptr<LoopbackHttpServer> httpServer;
    std::unique_ptr<LoopbackTcpPeer> relayServer;
};

LUMETRA_TEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
