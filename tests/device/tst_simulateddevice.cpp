// Guards the whole receive road over a real serial link: the simulated device on a
// pseudo-terminal, the engine reading it through QSerialPort. Samples lost, reordered or
// altered between the device and Transform::pen3D, requests left unanswered, a silent
// link not reported.
#include "PtyPort.h"
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"
#include "device/Transform.h"

#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>

namespace {

// A serial transport for the test: opens the port, pushes what it reads into its FIFO and
// parses it, as the application's USB transport does.
class SerialEngine : public Kanvo_p
{
public:
    // Builds the engine around a single FIFO registered in fifos; each readyRead pushes everything
    // the port holds into it, and parseStream runs only after the new bytes are in.
    explicit SerialEngine(const QString &portName)
    {
        comType = KanvoComType_USB;
        fifo = new Fifo;
        fifos << fifo;
        port.setPortName(portName);
        QObject::connect(&port, &QSerialPort::readyRead, this, [this] {
            fifo->push(port.readAll());
            parseStream(fifo);
        });
    }

    // A failed open returns false and leaves the state untouched; on success connectionState is 1
    // before deviceIsConnected is emitted, so its slots see the link connected.
    bool open() override
    {
        if (!port.open(QIODevice::ReadWrite))
            return false;
        connectionState = 1;
        emit handle->deviceIsConnected();
        return true;
    }

    // Always returns true; markDisconnected runs after the port is closed.
    bool close() override
    {
        port.close();
        markDisconnected();
        return true;
    }

    QString getPortName() override { return port.portName(); }

    // Data sent while the port is closed is dropped without error.
    void sendData(QByteArray data) override
    {
        if (port.isOpen())
            port.write(data);
    }

    QSerialPort port;
    Fifo *fifo = nullptr;
};

// One pen3D emission; contact is kept as an int so comparisons print a number, not a character.
struct Received
{
    QVector3D pos;
    QVector3D angle;
    int contact;
    float timestamp;
};

} // namespace

class TestSimulatedDevice : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh pseudo-terminal and device: terminal bytes go to the device and its
    // replies are written back, so a test can cut replies alone by dropping the second connection.
    void init()
    {
        pty = new PtyPort;
        QVERIFY2(pty->open(), qPrintable(pty->errorString()));
        device = new SimulatedKanvo;
        connect(pty, &PtyPort::bytesReceived, device, &SimulatedKanvo::receive);
        connect(device, &SimulatedKanvo::bytesToHost, pty, &PtyPort::write);
    }

    void cleanup()
    {
        delete device;
        delete pty;
    }

    void penStreamArrivesIntact()
    {
        const QVector<PenSample> script = PenScript::strokes(3, 60, 65000); // timestamps wrap
        device->setScript(script);
        device->setSampleInterval(2);
        SerialEngine engine(pty->slaveName());
        Kanvo *kanvo = engine.getHandle();
        QVERIFY(kanvo->open());

        QList<Received> got;
        // Samples are counted both raw here and after Transform through the spy, so a loss in
        // either stage shows as a mismatch.
        connect(kanvo, &Kanvo::pen3D, this, [&got](QVector3D p, QVector3D a, char c, float t) {
            got.append({p, a, int(c), t});
        });
        Transform transform(1700, 2630, 16499, 23629, -1, -1, 0, 0, 0, 0);
        connect(kanvo, &Kanvo::pen3D, &transform, &Transform::getPen3D);
        QSignalSpy mapped(&transform, &Transform::pen3D);

        QCOMPARE(kanvo->subscribe(0x0008), 0);
        // Every scripted sample must arrive, and the device must hold exactly the subscribed mask.
        QTRY_COMPARE_WITH_TIMEOUT(got.size(), script.size(), TestSupport::patience(15000));
        QCOMPARE(device->streamMask(), quint16(0x0008));
        for (int i = 0; i < script.size(); ++i) {
            const PenSample &s = script.at(i);
            const Received &r = got.at(i);
            // Height arrives negated as z and angles as (inclination, azimuth, 0); comparing
            // sample by sample in order also catches reordering.
            QCOMPARE(r.pos, QVector3D(s.x, s.y, -s.height));
            QCOMPARE(r.angle, QVector3D(s.inclination, s.azimuth, 0));
            QCOMPARE(r.contact, int(s.contact));
            QCOMPARE(r.timestamp, float(s.timestamp));
        }
        QCOMPARE(mapped.count(), script.size());
        QCOMPARE(device->badFrames(), 0);

        // Afterwards the device's mask must drop to 0 and the FIFO must hold no leftover bytes.
        QCOMPARE(kanvo->unsubscribeAll(true), 0);
        QTRY_COMPARE(device->streamMask(), quint16(0));
        QCOMPARE(engine.fifo->count, 0);
    }

    void requestsAnswered()
    {
        // Set before the engine opens, so every answer checked below reflects these values.
        device->name = "Studio";
        device->batteryLevel = 64;
        device->cardPresent = false;
        device->fileCount = 4;
        SerialEngine engine(pty->slaveName());
        Kanvo *kanvo = engine.getHandle();
        QVERIFY(kanvo->open());
        QSignalSpy info(kanvo, &Kanvo::deviceInfoReady);
        QSignalSpy battery(kanvo, &Kanvo::percentBatteryLevel);
        QSignalSpy disk(kanvo, &Kanvo::diskStatusReceived);
        QSignalSpy card(kanvo, &Kanvo::SDCardEvent);
        QSignalSpy uid(&engine, &Kanvo_p::hashUID);
        QCOMPARE(kanvo->sendRequest(2), 0);
        QCOMPARE(kanvo->sendRequest(1), 0);
        QCOMPARE(kanvo->sendRequest(9), 0);
        // getHUID answers at once with an empty value and ok false; the hashed UID arrives later
        // through hashUID.
        bool ok = true;
        QVERIFY(engine.getHUID(&ok).isEmpty());
        QVERIFY(!ok);
        QTRY_COMPARE(uid.count(), 1);
        QCOMPARE(info.count(), 1);
        QCOMPARE(kanvo->getName(), QStringLiteral("Studio"));
        QCOMPARE(kanvo->getClientZoneX(), 1700.0f);
        QCOMPARE(battery.at(0).at(0).toInt(), 64);
        QCOMPARE(disk.count(), 1);
        QCOMPARE(card.at(0).at(0).value<SDCardEventState>(), SDCardEventState_Off);
        QCOMPARE(kanvo->getFilesNumber(), 4);
        QCOMPARE(uid.at(0).at(0).toByteArray(), device->hashedUid);

        // The name is stored as the device reports it, Latin-1, and so reads back unchanged.
        QSignalSpy named(device, &SimulatedKanvo::nameReceived);
        QVERIFY(kanvo->setName(QStringLiteral("B\u00fcro-Tablet")));
        QTRY_COMPARE(named.count(), 1);
        QCOMPARE(device->storedName(), QByteArray("B\xfcro-Tablet"));
        QSignalSpy renamed(kanvo, &Kanvo::deviceInfoReady);
        kanvo->sendRequest(2);
        QTRY_VERIFY(renamed.count() >= 1);
        QCOMPARE(kanvo->getName(), QStringLiteral("B\u00fcro-Tablet"));
        // Characters outside Latin-1 make setName return false; the 100 ms wait gives any bytes
        // sent anyway time to arrive, so nameReceived must stay at 1.
        QVERIFY(!kanvo->setName(QStringLiteral("\u0141\u00f3d\u017a"))); // not storable: not sent
        QTest::qWait(100);
        QCOMPARE(named.count(), 1);

        QSignalSpy dated(device, &SimulatedKanvo::dateTimeReceived);
        kanvo->setDateTime();
        QTRY_COMPARE(dated.count(), 1);
        // The device keeps the date as numbers, year at index 3 and month at index 1.
        const QVector<quint16> &dt = device->lastDateTime();
        QCOMPARE(int(dt.at(3)), QDate::currentDate().year());
        QCOMPARE(int(dt.at(1)), QDate::currentDate().month());
    }

    void silentLinkReportedDisconnected()
    {
        const QVector<PenSample> script = PenScript::strokes(1, 10);
        device->setScript(script);
        device->setSampleInterval(5);
        SerialEngine engine(pty->slaveName());
        // A 300 ms interval keeps the test short; the one-second wait below spans several
        // intervals.
        engine.setWatchdogInterval(300);
        Kanvo *kanvo = engine.getHandle();
        QVERIFY(kanvo->open());
        QSignalSpy disconnected(kanvo, &Kanvo::deviceIsDisconnected);
        QSignalSpy notified(&engine, &Kanvo_p::sendDisconnectionNotification);
        QSignalSpy pen(kanvo, &Kanvo::pen3D);
        QCOMPARE(kanvo->enableSubscription(0x00CB, true), 0);
        // The continuous stream keeps the link alive past the end of the drawing.
        QTest::qWait(1000);
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(pen.count() > script.size());
        // The device goes silent: the watchdog reports it.
        disconnect(device, &SimulatedKanvo::bytesToHost, pty, &PtyPort::write);
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, TestSupport::patience(3000));
        // Reported exactly once, with the state back to 0.
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(kanvo->getConnectionState(), 0);
    }

    // The drawings browser switches the pen stream off and the device goes quiet; it still
    // answers, so it must stay connected as long as it does.
    void pausedPenStreamKeepsAnAnsweringDevice()
    {
        device->setScript(PenScript::strokes(1, 10));
        device->setSampleInterval(5);
        SerialEngine engine(pty->slaveName());
        engine.setWatchdogInterval(200);
        // Short silences, but the device's answer gets the time a busy machine may take to
        // carry it both ways over the port.
        engine.setProbeWait(1000);
        Kanvo *kanvo = engine.getHandle();
        QVERIFY(kanvo->open());
        QSignalSpy notified(&engine, &Kanvo_p::sendDisconnectionNotification);
        QSignalSpy pen(kanvo, &Kanvo::pen3D);
        QCOMPARE(kanvo->enableSubscription(0x00CB, true), 0);
        QTRY_VERIFY(pen.count() > 10);
        // Removing 0x08 from 0x00CB leaves 0x00C3: the other bits stay subscribed but pen samples
        // stop.
        QCOMPARE(kanvo->unsubscribe(0x08, true), 0);
        QTRY_COMPARE(device->streamMask(), quint16(0x00C3));
        QTest::qWait(1500); // seven watchdog intervals without a sample
        // The device still answers within the probe wait, so nothing is reported, the state stays
        // 1 and the watchdog keeps running.
        QCOMPARE(notified.count(), 0);
        QCOMPARE(kanvo->getConnectionState(), 1);
        QVERIFY(engine.isWatchdogActive());
        // Gone quiet for good: reported.
        disconnect(device, &SimulatedKanvo::bytesToHost, pty, &PtyPort::write);
        // Replies are cut, the probe goes unanswered and the disconnection is reported; the longer
        // timeout covers the 1000 ms probe wait.
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, TestSupport::patience(5000));
        QCOMPARE(kanvo->getConnectionState(), 0);
    }

    void simulatorProgramPrintsItsPort()
    {
        // Looked for two levels above the test's folder; the test is skipped when absent.
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../tools/kanvosim/kanvosim");
        if (!QFileInfo::exists(program))
            QSKIP("kanvosim not built");
        QProcess sim;
        sim.start(program, {QStringLiteral("--name"), QStringLiteral("Proc Sim")});
        QVERIFY(sim.waitForStarted(TestSupport::patience(5000)));
        QTRY_VERIFY(sim.canReadLine());
        // The program's first output line is the port name and must be a device path.
        const QString portName = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY(portName.startsWith(QStringLiteral("/dev/")));
        {
            // The engine lives in its own scope, so its port closes before the process is killed.
            SerialEngine engine(portName);
            QVERIFY(engine.getHandle()->open());
            QSignalSpy info(engine.getHandle(), &Kanvo::deviceInfoReady);
            engine.getHandle()->sendRequest(2);
            QTRY_COMPARE(info.count(), 1);
            QCOMPARE(engine.getHandle()->getName(), QStringLiteral("Proc Sim"));
        }
        // Kill plus a bounded wait ends the simulator without hanging the test.
        sim.kill();
        sim.waitForFinished(3000);
    }

private:
    PtyPort *pty = nullptr;
    SimulatedKanvo *device = nullptr;
};

LUMETRA_TEST_GUILESS_MAIN(TestSimulatedDevice)
#include "tst_simulateddevice.moc"
