// Guards the local-network transport: foreign, short or repeated announcements that create
// devices, a device list that grows without bound, a device reached at the wrong port, the
// protocol not running over TCP, and a lost connection reported twice or not at all.
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"
#include "device/Kanvo.h"
#include "device/KanvoLAN.h"
#include "device/KanvoManagerLan.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {
// Builds a datagram of size bytes: the kind at offset 3, a 12-byte id at offsets 8 to 19 and the
// TCP port little-endian at offsets 24 and 25. Fields that would not fit in a shorter size are
// left out, so the bytes stay zero. Example: port 5000 (0x1388) gives byte 24 = 0x88 and byte 25 =
// 0x13.
QByteArray announcement(quint16 tcpPort, const QByteArray &id = QByteArray("KANVO-LAN-01", 12), int size = 26,
                        char kind = 1)
{
    QByteArray d(size, '\0');
    if (size > 3)
        d[3] = kind;
    // The id is written only when all 20 bytes fit, so the 7-byte row carries no id.
    if (size >= 20)
        d.replace(8, 12, id);
    // A 25-byte datagram stops one byte short of the port, and the table expects it to make no
    // device.
    if (size >= 26) {
        d[24] = char(tcpPort & 0xff);
        d[25] = char(tcpPort >> 8);
    }
    return d;
}

// The device side: a TCP server whose first connection talks to a simulated device.
class TcpDevice : public QObject
{
public:
    TcpDevice()
    {
        // Port 0 lets the system pick a free port, which the tests read back through serverPort()
        // when announcing.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // Each new connection replaces socket. Bytes from the host go to the simulated device,
            // and its replies go back over that same socket.
            socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this] { device.receive(socket->readAll()); });
            connect(&device, &SimulatedKanvo::bytesToHost, socket, [this](const QByteArray &b) { socket->write(b); });
        });
    }
    QTcpServer server;
    QTcpSocket *socket = nullptr;
    SimulatedKanvo device;
};
} // namespace

class TestLanTransport : public QObject
{
    Q_OBJECT

    std::unique_ptr<KanvoManagerLan> startManager()
    {
        auto manager = std::make_unique<KanvoManagerLan>(false, 0);
        // Discovery port 0 binds any free port, so runs do not clash, and announce() targets
        // boundPort() instead.
        manager->setDiscoveryPort(0);
        manager->startDiscovery();
        return manager;
    }

    // A QVERIFY failure inside this void helper returns only from the helper, so the calling test
    // goes on and fails at its own checks.
    static void announce(quint16 managerPort, const QByteArray &datagram, const QHostAddress &from = QHostAddress::LocalHost)
    {
        QUdpSocket sender;
        QVERIFY(sender.bind(from, 0));
        QVERIFY(sender.writeDatagram(datagram, QHostAddress::LocalHost, managerPort) == datagram.size());
    }

private slots:
    void onlyValidAnnouncementsMakeDevices_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("created");
        // Only the full 26-byte announcement of kind 1 should make a device. One byte short,
        // another kind, or a 7-byte runt make none.
        QTest::newRow("device") << announcement(5000) << 1;
        QTest::newRow("25 bytes") << announcement(5000, QByteArray("KANVO-LAN-01", 12), 25) << 0;
        QTest::newRow("another kind of device") << announcement(5000, QByteArray("KANVO-LAN-01", 12), 26, 2) << 0;
        QTest::newRow("7 bytes") << QByteArray(7, '\1') << 0;
    }
    void onlyValidAnnouncementsMakeDevices()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, created);
        auto manager = startManager();
        QSignalSpy discovered(manager.get(), &KanvoManager_p::kanvoDiscovered);
        announce(manager->boundPort(), datagram);
        // A valid announcement sent after it marks the end of the first one's handling.
        announce(manager->boundPort(), announcement(6000, QByteArray("KANVO-LAN-99", 12)), QHostAddress("127.0.0.2"));
        // The second sender always adds a device, so waiting for created + 1 shows the first
        // datagram was handled, whether or not it made a device.
        QTRY_COMPARE(manager->createdDevices().size(), created + 1);
        QCOMPARE(discovered.count(), created + 1);
        if (created) {
            Kanvo *k = discovered.first().first().value<Kanvo *>();
            // The port name joins the sender address with the TCP port read from bytes 24 and 25,
            // here 5000.
            QCOMPARE(k->getPortName(), QStringLiteral("127.0.0.1/5000"));
            QCOMPARE(k->getEngine()->huid, QByteArray("KANVO-LAN-01", 12));
            QCOMPARE(k->getComType(), int(KanvoComType_LAN));
        }
    }

    void oneDevicePerSenderWithinTheCap()
    {
        auto manager = startManager();
        announce(manager->boundPort(), announcement(5000));
        announce(manager->boundPort(), announcement(5000));
        announce(manager->boundPort(), announcement(5001));
        for (int i = 2; i < KanvoManagerLan::MaxDevices + 10; ++i)
            announce(manager->boundPort(), announcement(5000), QHostAddress(QStringLiteral("127.0.0.%1").arg(i)));
        QTRY_COMPARE(manager->createdDevices().size(), KanvoManagerLan::MaxDevices);
        // The queue drained: nothing more arrives beyond the cap.
        announce(manager->boundPort(), announcement(5000), QHostAddress("127.0.1.1"));
        // A fixed wait, since no signal marks a datagram that was dropped.
        QTest::qWait(100);
        QCOMPARE(manager->createdDevices().size(), KanvoManagerLan::MaxDevices);
        QCOMPARE(manager->availableKanvos().size(), KanvoManagerLan::MaxDevices);
    }

    void speaksTheProtocolOverTcp()
    {
        TcpDevice device;
        auto manager = startManager();
        QSignalSpy discovered(manager.get(), &KanvoManager_p::kanvoDiscovered);
        announce(manager->boundPort(), announcement(device.server.serverPort()));
        QTRY_COMPARE(discovered.count(), 1);
        Kanvo *k = discovered.first().first().value<Kanvo *>();
        QSignalSpy connected(k, &Kanvo::deviceIsConnected);
        QSignalSpy disconnected(k, &Kanvo::deviceIsDisconnected);
        QSignalSpy info(k, &Kanvo::deviceInfoReady);
        QVERIFY(k->getEngine()->open());
        // A second open() while the first connection is still pending is expected to fail.
        QVERIFY(!k->getEngine()->open()); // already connecting
        QVERIFY(connected.wait());
        QCOMPARE(k->getConnectionState(), 1);
        // The test expects 0 from sendRequest(2). deviceInfoReady then firing shows the request
        // crossed TCP and the simulated reply was parsed.
        QCOMPARE(k->sendRequest(2), 0);
        QVERIFY(info.wait());
        QCOMPARE(k->getName(), QStringLiteral("Kanvo Sim"));

        // The device goes away: both the error and the disconnection arrive, one report.
        device.socket->close();
        QTRY_COMPARE(disconnected.count(), 1);
        // The short pause gives a late second disconnection time to arrive before the count is
        // checked again.
        QTest::qWait(50);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(k->getConnectionState(), 0);
    }

    void refusedConnectionBeforeAnyLinkReportsNothing()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        // Closing the listener leaves a port with nothing behind it, so the connection attempt is
        // refused.
        closed.close();
        KanvoLAN engine(QHostAddress::LocalHost, announcement(port));
        QSignalSpy disconnected(engine.getHandle(), &Kanvo::deviceIsDisconnected);
        QSignalSpy states(engine.getHandle(), &Kanvo::deviceIsConnected);
        QVERIFY(engine.open());
        // Refused: the socket returns to unconnected and may be opened again.
        bool reopened = false;
        // The assignment keeps the first success, so open() is not called again after it has
        // returned true.
        QTRY_VERIFY(reopened = reopened || engine.open());
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(states.count(), 0);
    }

    void removedDevicesLeaveWithoutSignal()
    {
        auto manager = startManager();
        QSignalSpy discovered(manager.get(), &KanvoManager_p::kanvoDiscovered);
        QSignalSpy disappeared(manager.get(), &KanvoManager_p::kanvoDisappeared);
        announce(manager->boundPort(), announcement(5000));
        QTRY_COMPARE(discovered.count(), 1);
        // Removal by the caller should clear both lists without emitting kanvoDisappeared.
        manager->removeKanvo(discovered.first().first().value<Kanvo *>());
        QVERIFY(manager->availableKanvos().isEmpty());
        QVERIFY(manager->createdDevices().isEmpty());
        QCOMPARE(disappeared.count(), 0);
    }

    void frameStart()
    {
        // Four bytes are accepted. Two of them are too few, and a leading zero byte moves the same
        // bytes off offset 0.
        QVERIFY(KanvoManagerLan::isFrameStart(QByteArray::fromHex("b3a5e1ff")));
        QVERIFY(!KanvoManagerLan::isFrameStart(QByteArray::fromHex("b3a5")));
        QVERIFY(!KanvoManagerLan::isFrameStart(QByteArray::fromHex("00b3a5e1")));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestLanTransport)
#include "tst_lantransport.moc"
