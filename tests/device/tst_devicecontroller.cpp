// Guards the device controller: the opening sequence sent out of order or not at all,
// pen samples not relayed, drawing-zone entries and exits missed, repeated or off by one at
// the zone's edges, a disconnection reported twice or a replugged device not taken again,
// firmware bytes read from a released device, the empty stream mask not sent on shut-down,
// a lost answer of the opening never asked again, a tablet that never describes itself left
// dead without a word, a port busy at first never taken once freed, what the tablet streams
// before it has described itself lost, passed on before its zone is known, or held without bound.
#include "HeldSerialPort.h"
#include "LogCapture.h"
#include "LoopEngine.h"
#include "MemoryCardKanvo.h"
#include "PtyPort.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/Kanvo_p.h"
#include "device/LUMETRAController.h"
#include "device/TrayNotifier.h"

#include <QSignalSpy>
#include <QtEndian>
#include <memory>

namespace {

struct PluggedDevice
{
    PluggedDevice()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        QObject::connect(&device, &SimulatedKanvo::blocReceived, &device, [this](int type, const QByteArray &p) {
            if (type == DATABLOC_STREAM_MASK)
                sequence << QStringLiteral("mask %1").arg(qFromLittleEndian<quint16>(p.constData()), 0, 16);
            else if (type == DATABLOC_REQUEST)
                sequence << QStringLiteral("request %1").arg(uchar(p.at(0)));
        });
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    PtyPort pty;
    MemoryCardKanvo device;
    QStringList sequence;
};

QByteArray infoPayload(qint16 x, qint16 y, qint16 w, qint16 h, const QByteArray &name = "Desk")
{
    QByteArray p(36, '\0');
    qToLittleEndian<qint16>(w, p.data() + 4);
    qToLittleEndian<qint16>(h, p.data() + 6);
    qToLittleEndian<qint16>(x, p.data() + 8);
    qToLittleEndian<qint16>(y, p.data() + 10);
    p.replace(12, name.size(), name);
    p[32] = 3;
    p[33] = 1;
    p[34] = 2;
    p[35] = 7;
    return p;
}

QVector<PenSample> outInOut()
{
    QVector<PenSample> script;
    auto add = [&script](qint16 x, int n) {
        for (int i = 0; i < n; ++i) {
            PenSample s;
            s.x = x;
            s.y = 8000;
            s.height = 100;
            s.timestamp = quint16(script.size() * 2);
            script.append(s);
        }
    };
    add(100, 10);   // left of the zone (it starts at 1700)
    add(5000, 30);  // inside
    add(100, 10);   // out again
    return script;
}

} // namespace

class TestDeviceController : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }

    void plugDrawUnplugReplug()
    {
        auto *dev = new PluggedDevice;
        dev->device.setScript(outInOut());
        dev->device.setSampleInterval(4);
        // The zone follows the positions alone here: no pen announcements in between.
        dev->device.setAnnouncesPen(false);
        auto *c = new LUMETRAController;
        c->getKanvoManager()->usbManager()->setPollInterval(15);
        QSignalSpy connected(c, &LUMETRAController::kanvoIsConnectedSignal);
        QSignalSpy infos(c, &LUMETRAController::kanvoInfosAreAvailableSignal);
        QSignalSpy battery(c, &LUMETRAController::batteryLevelChangedSignal);
        QSignalSpy disk(c, &LUMETRAController::diskStatusReceivedSignal);
        QSignalSpy product(c, &LUMETRAController::productInfosAreAvailableSignal);
        QSignalSpy disconnected(c, &LUMETRAController::kanvoIsDisconnectedSignal);
        QSignalSpy pen(c, &LUMETRAController::pen3DSignal);
        QStringList zone;
        connect(c, &LUMETRAController::penInClientZoneSignal, this, [&zone] { zone << "in"; });
        connect(c, &LUMETRAController::penOutClientZoneSignal, this, [&zone] { zone << "out"; });

        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, TestSupport::patience(5000));
        QVERIFY(c->getKanvo());
        QCOMPARE(c->getFileManager()->getKanvo(), c->getKanvo());
        QTRY_COMPARE(infos.count(), 1);
        QTRY_COMPARE(battery.count(), 1);
        QTRY_COMPARE(disk.count(), 1);
        QTRY_COMPARE(product.count(), 1);
        QCOMPARE(dev->sequence.mid(0, 6), (QStringList{"mask 0", "mask cb", "request 2", "request 1", "request 9",
                                                      "request 20"}));
        QCOMPARE(c->getSerialNumber(), quint64(dev->device.serialNumber));
        QCOMPARE(c->getTrayNotifier()->lastText(), QStringLiteral("Kanvo Sim ") + tr_(87));

        QTRY_VERIFY_WITH_TIMEOUT(pen.count() >= 50, TestSupport::patience(5000));
        QTRY_COMPARE(zone, (QStringList{"in", "out"}));
        const QList<QVariant> first = pen.first();
        QCOMPARE(first.at(0).value<QVector3D>(), QVector3D(100, 8000, -100));

        // Unplugged: one disconnection; the firmware bytes stay readable.
        delete dev;
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, TestSupport::patience(5000));
        qunsetenv(SerialPortEnumerator::ExtraPortsVariable);
        QCOMPARE(c->getKanvo(), static_cast<Kanvo *>(nullptr));
        QTest::qWait(150);
        QCOMPARE(disconnected.count(), 1);
        const uchar *fw = c->getFirmwareVersion();
        QVERIFY(fw);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fw), 4), QByteArray("\x02\x00\x0c\x03", 4));
        QCOMPARE(c->getTrayNotifier()->lastText(), QStringLiteral("Kanvo Sim ") + tr_(88));

        // Plugged again: opened afresh.
        PluggedDevice again;
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, TestSupport::patience(5000));
        QTRY_COMPARE(again.device.streamMask(), quint16(0xCB));
        // Shut-down: the empty stream mask reaches the device.
        delete c;
        QTRY_COMPARE(again.device.streamMask(), quint16(0));
        QCOMPARE(again.sequence.last(), QStringLiteral("mask 0"));
    }

    // The answers a connection waits for are asked again when one is lost on the link. The
    // device information above all: without it the tablet stayed connected and streaming, and
    // nothing it sent was drawn.
    void lostAnswerAskedAgain_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("lost");
        QTest::newRow("first information request unanswered") << 2 << 1;
        QTest::newRow("first two information requests unanswered") << 2 << 2;
        QTest::newRow("first battery request unanswered") << 1 << 1;
        QTest::newRow("first memory status request unanswered") << 9 << 1;
        QTest::newRow("first product information request unanswered") << 20 << 1;
    }

    void lostAnswerAskedAgain()
    {
        QFETCH(int, request);
        QFETCH(int, lost);
        PluggedDevice dev;
        dev.device.setScript(outInOut());
        dev.device.setSampleInterval(4);
        dev.device.setAnnouncesPen(false);
        dev.device.unansweredRequests[quint8(request)] = lost;
        LUMETRAController c;
        c.getKanvoManager()->usbManager()->setPollInterval(15);
        const int attempts = 5;
        c.setRequestRetry(TestSupport::patience(250), attempts);
        QSignalSpy infos(&c, &LUMETRAController::kanvoInfosAreAvailableSignal);
        QSignalSpy battery(&c, &LUMETRAController::batteryLevelChangedSignal);
        QSignalSpy disk(&c, &LUMETRAController::diskStatusReceivedSignal);
        QSignalSpy product(&c, &LUMETRAController::productInfosAreAvailableSignal);
        QSignalSpy disconnected(&c, &LUMETRAController::kanvoIsDisconnectedSignal);

        const int patience = TestSupport::patience(10000);
        QTRY_VERIFY_WITH_TIMEOUT(infos.count() >= 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(battery.count() >= 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(disk.count() >= 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(product.count() >= 1, patience);
        // Asked again once per lost answer (a slow answer may cost one more), never endlessly.
        QVERIFY2(dev.device.requestsReceived(quint8(request)) >= lost + 1,
                 qPrintable(QString::number(dev.device.requestsReceived(quint8(request)))));
        QVERIFY(dev.device.requestsReceived(quint8(request)) <= attempts);
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(c.getTrayNotifier()->lastText(), QStringLiteral("Kanvo Sim ") + tr_(87));

        // Usable: the pen is followed over the drawing zone the information described (the
        // drawing played again from its start, left of the zone, into it and out).
        QStringList zone;
        connect(&c, &LUMETRAController::penInClientZoneSignal, this, [&zone] { zone << "in"; });
        connect(&c, &LUMETRAController::penOutClientZoneSignal, this, [&zone] { zone << "out"; });
        dev.device.setScript(outInOut());
        QTRY_VERIFY2_WITH_TIMEOUT(zone.contains("in") && zone.last() == "out", qPrintable(zone.join(' ')), patience);
        QCOMPARE(c.getKanvo()->getConnectionState(), 1);
    }

    // A tablet that streams but never describes itself is a failed connection, told to the
    // user once; it is dropped and looked for again, like a silent one, until it answers.
    void tabletNeverDescribedFailsAndIsTriedAgain()
    {
        PluggedDevice dev;
        dev.device.setScript(outInOut());
        dev.device.setSampleInterval(4);
        const int attempts = 3;
        dev.device.unansweredRequests[2] = attempts; // all of the first connection's
        LogCapture log;
        LUMETRAController c;
        c.getKanvoManager()->usbManager()->setPollInterval(15);
        c.setRequestRetry(TestSupport::patience(200), attempts);
        QSignalSpy connected(&c, &LUMETRAController::kanvoIsConnectedSignal);
        QSignalSpy disconnected(&c, &LUMETRAController::kanvoIsDisconnectedSignal);
        QSignalSpy gone(&c, &LUMETRAController::kanvoIsDisappearedSignal);
        QSignalSpy infos(&c, &LUMETRAController::kanvoInfosAreAvailableSignal);
        const int patience = TestSupport::patience(10000);

        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, patience);
        QCOMPARE(infos.count(), 0);
        QCOMPARE(dev.device.requestsReceived(2), attempts);
        QCOMPARE(c.getKanvo(), static_cast<Kanvo *>(nullptr));
        // Told as a failed connection, not as the disconnection of a device never shown.
        QCOMPARE(c.getTrayNotifier()->lastText(), tr_(69));
        QCOMPARE(c.getTrayNotifier()->messageCount(), 1);
        QVERIFY(log.lines(QtWarningMsg).filter(QStringLiteral("connection failed")).size() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, patience);

        // Found again; this time the answer comes.
        QTRY_COMPARE_WITH_TIMEOUT(infos.count(), 1, patience);
        QCOMPARE(connected.count(), 2);
        QVERIFY(dev.device.requestsReceived(2) >= attempts + 1);
        QCOMPARE(c.getKanvo()->getName(), QStringLiteral("Kanvo Sim"));
        QCOMPARE(c.getTrayNotifier()->lastText(), QStringLiteral("Kanvo Sim ") + tr_(87));
    }

    // The pen stream starts with the connection, the drawing zone comes with the device's
    // information: the first information request unanswered, every sample streamed meanwhile
    // was lost (a pen over the tablet was never taken as in, the zone being unknown; an
    // announced one was drawn through a mapping the device had not given). They wait for the
    // information and go on after it, in order, each once, with the pen in.
    void samplesBeforeTheDescriptionGoOnAfterIt_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("pen announced") << true;
        QTest::newRow("pen already over the tablet") << false;
    }

    void samplesBeforeTheDescriptionGoOnAfterIt()
    {
        QFETCH(bool, announced);
        PluggedDevice dev;
        const QVector<PenSample> script = PenScript::strokes(3, 25);
        dev.device.setScript(script);
        dev.device.setSampleInterval(3);
        dev.device.setAnnouncesPen(announced);
        dev.device.unansweredRequests[2] = 1;
        LUMETRAController c;
        c.getKanvoManager()->usbManager()->setPollInterval(15);
        // Asked again by hand once the drawing is over, so its answer follows every sample.
        c.setRequestRetry(TestSupport::patience(60000), 2);
        QStringList events;
        connect(&c, &LUMETRAController::kanvoInfosAreAvailableSignal, this, [&events] { events << "info"; });
        connect(&c, &LUMETRAController::objectInSignal, this, [&events] { events << "in"; });
        connect(&c, &LUMETRAController::objectOutSignal, this, [&events] { events << "out"; });
        connect(&c, &LUMETRAController::penStreamGapSignal, this, [&events] { events << "gap"; });
        QVector<PenSample> relayed;
        bool penIn = false;
        int contactWithoutPen = 0;
        connect(&c, &LUMETRAController::objectInSignal, this, [&penIn] { penIn = true; });
        connect(&c, &LUMETRAController::objectOutSignal, this, [&penIn] { penIn = false; });
        connect(&c, &LUMETRAController::pen3DSignal, this,
                [&](QVector3D position, QVector3D, char contact, float timestamp) {
                    if (events.isEmpty() || events.last() != QLatin1String("sample"))
                        events << "sample";
                    PenSample s;
                    s.x = qint16(position.x());
                    s.timestamp = quint16(timestamp);
                    s.contact = quint8(contact);
                    relayed << s;
                    if (contact && !penIn)
                        ++contactWithoutPen;
                });
        const int patience = TestSupport::patience(10000);
        QTRY_VERIFY_WITH_TIMEOUT(c.getKanvo() && dev.device.requestsReceived(2) == 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(dev.device.scriptFinished(), patience);
        QCOMPARE(c.getKanvo()->sendRequest(2), int(Kanvo::Sent));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("info") && relayed.size() >= script.size(), patience);

        QCOMPARE(events.first(), QStringLiteral("info"));
        QVERIFY(!events.contains("gap"));
        for (int i = 0; i < script.size(); ++i) {
            QCOMPARE(relayed.at(i).timestamp, script.at(i).timestamp);
            QCOMPARE(relayed.at(i).x, script.at(i).x);
            QCOMPARE(relayed.at(i).contact, script.at(i).contact);
        }
        QCOMPARE(contactWithoutPen, 0);
        QVERIFY(events.contains("in"));
    }

    // Held samples of a connection that ends before the device has described itself are
    // dropped, said once in the log, never relayed.
    void heldSamplesDroppedWhenTheConnectionEnds_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("never described") << false;
        QTest::newRow("unplugged before the description") << true;
    }

    void heldSamplesDroppedWhenTheConnectionEnds()
    {
        QFETCH(bool, unplugged);
        std::unique_ptr<PluggedDevice> dev(new PluggedDevice);
        dev->device.setScript(PenScript::strokes(2, 25));
        dev->device.setSampleInterval(3);
        const int attempts = 3;
        dev->device.unansweredRequests[2] = attempts;
        LogCapture log;
        LUMETRAController c;
        c.getKanvoManager()->usbManager()->setPollInterval(15);
        c.setRequestRetry(unplugged ? TestSupport::patience(60000) : TestSupport::patience(300), attempts);
        QSignalSpy pen(&c, &LUMETRAController::pen3DSignal);
        QSignalSpy in(&c, &LUMETRAController::objectInSignal);
        int penAtTheEnd = -1, inAtTheEnd = -1;
        connect(&c, &LUMETRAController::kanvoIsDisconnectedSignal, this, [&] {
            if (penAtTheEnd < 0) {
                penAtTheEnd = pen.count();
                inAtTheEnd = in.count();
            }
        });
        const int patience = TestSupport::patience(10000);
        QTRY_VERIFY_WITH_TIMEOUT(c.getKanvo(), patience);
        QSignalSpy blocs(c.getKanvo()->getEngine(), &Kanvo_p::newBlocReceived_raw);
        QTRY_VERIFY_WITH_TIMEOUT(blocs.count() >= 20, patience);
        if (unplugged)
            dev.reset();
        QTRY_VERIFY_WITH_TIMEOUT(penAtTheEnd >= 0, patience);
        QCOMPARE(penAtTheEnd, 0);
        QCOMPARE(inAtTheEnd, 0);
        const QStringList dropped = log.lines(QtWarningMsg).filter(QStringLiteral("events held until the Kanvo described itself are dropped"));
        QCOMPARE(dropped.size(), 1);
        QVERIFY2(dropped.first().endsWith(unplugged ? QStringLiteral(": the Kanvo was lost") : QStringLiteral(": it never did")),
                 qPrintable(dropped.first()));
    }

    // A flood before the description: the first MaxHeldEvents wait, the rest are dropped with
    // one log line, and the stroke ends where they were lost, so no line is drawn across.
    void heldEventsBounded()
    {
        LogCapture log;
        LUMETRAController c;
        LoopEngine engine;
        c.openDiscoveredKanvo(engine.getHandle());
        QStringList events;
        int samples = 0;
        connect(&c, &LUMETRAController::objectInSignal, this, [&events] { events << "in"; });
        connect(&c, &LUMETRAController::penStreamGapSignal, this, [&events] { events << "gap"; });
        connect(&c, &LUMETRAController::kanvoInfosAreAvailableSignal, this, [&events] { events << "info"; });
        connect(&c, &LUMETRAController::pen3DSignal, this, [&](QVector3D, QVector3D, char, float timestamp) {
            events << QStringLiteral("sample %1").arg(timestamp);
            ++samples;
        });
        quint16 counter = 0;
        auto sample = [&engine, &counter] {
            QByteArray p(13, '\0');
            qToLittleEndian<qint16>(500, p.data());
            qToLittleEndian<qint16>(500, p.data() + 2);
            qToLittleEndian<quint16>(counter, p.data() + 6);
            p[12] = 1;
            engine.feed(DATABLOC_PEN_3D, p);
            counter = quint16(counter + 2);
        };
        const int lost = 300;
        engine.feed(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x01", 2));
        for (int i = 0; i < LUMETRAController::MaxHeldEvents - 1 + lost; ++i)
            sample();
        QVERIFY(events.isEmpty());
        engine.feed(DATABLOC_INFO, infoPayload(0, 0, 1000, 1000));
        sample(); // live
        QCOMPARE(samples, LUMETRAController::MaxHeldEvents);
        QCOMPARE(events.size(), 1 + 1 + LUMETRAController::MaxHeldEvents + 1);
        QCOMPARE(events.mid(0, 3), (QStringList{"info", "in", "sample 0"}));
        const int kept = LUMETRAController::MaxHeldEvents - 1;
        QCOMPARE(events.at(events.size() - 3), QStringLiteral("sample %1").arg(2 * (kept - 1)));
        QCOMPARE(events.at(events.size() - 2), QStringLiteral("gap"));
        QCOMPARE(events.last(), QStringLiteral("sample %1").arg(2 * (kept + lost)));
        QCOMPARE(log.lines(QtWarningMsg).filter(QStringLiteral("the next ones are dropped")).size(), 1);
    }

    // With a second copy of the program holding the port, the first open failed and the port
    // was kept as dealt with: the tablet never came back once the port was freed.
    void busyPortTakenOnceFreed()
    {
        PluggedDevice dev;
        HeldSerialPort otherProgram(dev.pty.slaveName());
        QVERIFY(otherProgram.hold());
        LogCapture log;
        LUMETRAController c;
        c.getKanvoManager()->usbManager()->setPollInterval(15);
        QSignalSpy gone(&c, &LUMETRAController::kanvoIsDisappearedSignal);
        QSignalSpy infos(&c, &LUMETRAController::kanvoInfosAreAvailableSignal);
        const int patience = TestSupport::patience(10000);

        // Tried, refused, given back: more than once while the port stays busy.
        QTRY_VERIFY_WITH_TIMEOUT(gone.count() >= 2, patience);
        QCOMPARE(c.getKanvo(), static_cast<Kanvo *>(nullptr));
        QVERIFY(log.contains(QtDebugMsg, QStringLiteral("Port is already opened : A Kanvo is probably connected !  ")));
        // The port's own error says why.
        const QString cause = QStringLiteral("[KanvoUSB] %1 not opened: busy (").arg(dev.pty.slaveName());
        QVERIFY2(!log.lines(QtDebugMsg).filter(cause).isEmpty(), qPrintable(log.lines().join('\n')));

        otherProgram.release();
        QTRY_COMPARE_WITH_TIMEOUT(infos.count(), 1, patience);
        QCOMPARE(c.getKanvo()->getPortName(), dev.pty.slaveName());
        QCOMPARE(c.getKanvo()->getName(), QStringLiteral("Kanvo Sim"));
    }

    void drawingZone_data()
    {
        QTest::addColumn<QRect>("zoneRect");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QStringList>("events");
        const QRect z(100, 50, 200, 150);
        QTest::newRow("last column and row inside") << z << QList<QPointF>{{299.9, 199.9}} << QStringList{"in"};
        QTest::newRow("right edge outside") << z << QList<QPointF>{{250, 100}, {300, 120}} << QStringList{"in", "out"};
        QTest::newRow("left truncation outside") << z << QList<QPointF>{{99.5, 120}} << QStringList{};
        QTest::newRow("negative truncates to zero") << QRect(0, 0, 10, 10) << QList<QPointF>{{-0.7, -0.7}}
                                                    << QStringList{"in"};
        QTest::newRow("zone without size") << QRect(0, 0, 0, 0) << QList<QPointF>{{0, 0}, {5, 5}} << QStringList{};
        QTest::newRow("two inside, one entry") << z << QList<QPointF>{{150, 100}, {160, 100}, {170, 100}}
                                               << QStringList{"in"};
    }

    void drawingZone()
    {
        QFETCH(QRect, zoneRect);
        QFETCH(QList<QPointF>, points);
        QFETCH(QStringList, events);
        LUMETRAController c;
        LoopEngine engine;
        c.openDiscoveredKanvo(engine.getHandle());
        engine.feed(DATABLOC_INFO, infoPayload(qint16(zoneRect.x()), qint16(zoneRect.y()), qint16(zoneRect.width()),
                                               qint16(zoneRect.height())));
        QStringList got;
        connect(&c, &LUMETRAController::penInClientZoneSignal, this, [&got] { got << "in"; });
        connect(&c, &LUMETRAController::penOutClientZoneSignal, this, [&got] { got << "out"; });
        for (const QPointF &p : points)
            emit engine.getHandle()->pen3D(QVector3D(float(p.x()), float(p.y()), 0), QVector3D(), 1, 0);
        QCOMPARE(got, events);
    }

    // No request tells whether the pen is in: after each connection, until the device says
    // anything of the pen, a sample over the drawing zone is taken as the pen coming in.
    void penPresenceLearnedAfterEachConnection()
    {
        LUMETRAController c;
        QSignalSpy in(&c, &LUMETRAController::objectInSignal);
        QStringList order;
        connect(&c, &LUMETRAController::objectInSignal, this, [&order] { order << "in"; });
        connect(&c, &LUMETRAController::pen3DSignal, this, [&order] { order << "sample"; });
        auto sample = [](LoopEngine &engine, qint16 x, qint16 y) {
            QByteArray p(13, '\0');
            qToLittleEndian<qint16>(x, p.data());
            qToLittleEndian<qint16>(y, p.data() + 2);
            engine.feed(DATABLOC_PEN_3D, p);
        };
        // Each connection is a new device object, as the discovery makes after an unplug.
        LoopEngine first, second, third;
        auto open = [&c](LoopEngine &engine) {
            c.openDiscoveredKanvo(engine.getHandle());
            engine.feed(DATABLOC_INFO, infoPayload(100, 100, 1000, 1000));
        };
        open(first);
        sample(first, 50, 50); // outside the zone: says nothing
        QCOMPARE(in.count(), 0);
        sample(first, 500, 500);
        sample(first, 600, 500);
        QCOMPARE(order, (QStringList{"sample", "in", "sample", "sample"}));
        first.close();

        // Reconnected with the pen over it: learnt again.
        open(second);
        sample(second, 500, 500);
        QCOMPARE(in.count(), 2);
        second.close();

        // A device that speaks of the pen is believed: its word stands.
        open(third);
        third.feed(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x02", 2));
        sample(third, 500, 500);
        QCOMPARE(in.count(), 2);
        QCOMPARE(order.count(QStringLiteral("sample")), 5);
    }

    void openingAndRelays()
    {
        LUMETRAController c;
        QCOMPARE(c.checkFirmwareVersion(), 3);
        LoopEngine engine;
        QSignalSpy discovered(&c, &LUMETRAController::kanvoIsDiscoveredSignal);
        c.catchKanvoDiscovered(engine.getHandle());
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(c.getKanvo(), engine.getHandle());
        QCOMPARE(engine.written.size(), 3);
        QCOMPARE(engine.written.at(0), SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray(2, '\0')));
        QCOMPARE(engine.written.at(1), SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray("\xCB\x00", 2)));
        QCOMPARE(engine.written.at(2), SimulatedKanvo::frame(DATABLOC_REQUEST, QByteArray(1, 2)));

        // A second device while one is open: announced, not opened.
        LoopEngine other;
        c.catchKanvoDiscovered(other.getHandle());
        QCOMPARE(discovered.count(), 2);
        QCOMPARE(other.opens, 0);
        QCOMPARE(c.getKanvo(), engine.getHandle());

        // The object-3D mode is what the next subscription sends.
        c.setObj3DSubscribeCmd();
        QCOMPARE(c.getSubscriptionMode(), 1);
        c.sendSubscribeCmd();
        QCOMPARE(engine.written.last(), SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray("\xD3\x00", 2)));
        c.setPen3DSubscribeCmd();

        // Described: the device's events go on as they come.
        engine.feed(DATABLOC_INFO, infoPayload(0, 0, 100, 100));
        QSignalSpy handshake(&c, &LUMETRAController::handshakeSignal);
        QSignalSpy objectIn(&c, &LUMETRAController::objectInSignal);
        QSignalSpy zoneIn(&c, &LUMETRAController::penInClientZoneSignal);
        engine.feed(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x03", 2));
        engine.feed(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x01", 2));
        engine.feed(DATABLOC_OBJECT_EVENT, QByteArray("\x01\x01", 2));
        QCOMPARE(handshake.count(), 1);
        QCOMPARE(objectIn.count(), 2);
        QCOMPARE(zoneIn.count(), 2); // object-in events do not look at the flag

        QTest::ignoreMessage(QtWarningMsg, "[LUMETRAController::catchErrorBloc] background: 0x1a2b errorCode: 0x10 (16)");
        engine.feed(DATABLOC_ERROR, QByteArray("\x10\x2b\x1a\x00\x00", 5));
        QTest::ignoreMessage(QtWarningMsg, "[LUMETRAController::catchErrorBloc] background: 0x0 errorCode: 0xff (255)");
        engine.feed(DATABLOC_ERROR, QByteArray("\xff\x00\x00\x00\x00", 5));

        // Firmware bytes are the controller's own copy.
        const uchar *fw = c.getFirmwareVersion();
        QVERIFY(fw);
        QVERIFY(fw != engine.firmware);
        QCOMPARE(int(fw[0]), 3);
        QCOMPARE(int(fw[3]), 7);
        QByteArray product(64, '\0');
        char serial[4];
        qToLittleEndian<quint32>(987654u, serial);
        product.append(serial, 4);
        engine.feed(DATABLOC_PRODUCT_INFO, product);
        QCOMPARE(c.getSerialNumber(), quint64(987654));

        // Lost: firmware and serial stay; infos without a device still reach the listeners,
        // product information does not.
        QSignalSpy disconnected(&c, &LUMETRAController::kanvoIsDisconnectedSignal);
        engine.close();
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(c.getKanvo(), static_cast<Kanvo *>(nullptr));
        QCOMPARE(int(c.getFirmwareVersion()[1]), 1);
        QCOMPARE(c.getSerialNumber(), quint64(987654));
        QSignalSpy infos(&c, &LUMETRAController::kanvoInfosAreAvailableSignal);
        QSignalSpy products(&c, &LUMETRAController::productInfosAreAvailableSignal);
        c.catchKanvoInfos();
        c.catchProductInfos();
        QCOMPARE(infos.count(), 1);
        QCOMPARE(products.count(), 0);
    }

    void emptyMaskOnDestruction()
    {
        LoopEngine engine;
        {
            LUMETRAController c;
            c.openDiscoveredKanvo(engine.getHandle());
            engine.written.clear();
        }
        QCOMPARE(engine.written.size(), 1);
        QCOMPARE(engine.written.first(), SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray(2, '\0')));
        // Not the controller's to delete: the handle is still its engine's.
        QCOMPARE(engine.getHandle()->getEngine(), static_cast<Kanvo_p *>(&engine));
    }

    void failedOpenForgotten()
    {
        LUMETRAController c;
        LoopEngine engine;
        engine.openSucceeds = false;
        c.openDiscoveredKanvo(engine.getHandle());
        QCOMPARE(c.getKanvo(), static_cast<Kanvo *>(nullptr));
        QTest::ignoreMessage(QtWarningMsg, "[LUMETRAController::openDiscoveredKanvo] null Kanvo detected!");
        c.openDiscoveredKanvo(nullptr);
    }

    void windowsVersionCodes_data()
    {
        QTest::addColumn<int>("qtValue");
        QTest::addColumn<int>("code");
        QTest::newRow("XP") << 0x0030 << 2;
        QTest::newRow("2003") << 0x0040 << 1;
        QTest::newRow("Vista") << 0x0080 << 3;
        QTest::newRow("7") << 0x0090 << 4;
        QTest::newRow("8") << 0x00A0 << 5;
        QTest::newRow("8.1") << 0x00B0 << 6;
        QTest::newRow("10") << 0x00C0 << 7;
    }

    void windowsVersionCodes()
    {
        QFETCH(int, qtValue);
        QFETCH(int, code);
        QCOMPARE(LUMETRAController::windowsVersionCode(qtValue), code);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"
