// Guards the Bluetooth LE transport and its discovery (no adapter needed: a scripted link
// stands for Qt's controller): frames cut into wrong pieces, the link reported ready before
// both notifications are on or twice, the two data streams mixed, recognition verdicts, and
// discovery that takes foreign advertisements, duplicates a device or keeps a lost one.
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"
#include "device/BleLink.h"
#include "device/Kanvo.h"
#include "device/KanvoBLE.h"
#include "device/KanvoManagerBLE.h"

#include <QBluetoothAddress>
#include <QSignalSpy>

namespace {
class FakeBleLink : public BleLink
{
public:
    using BleLink::BleLink;
    bool connectedNow = false;
    bool offersService = true;
    int connects = 0;
    // Every writeDescriptor call in order, as (descriptor UUID, bytes); the transport's
    // notification requests and its frame pieces both land here.
    QList<QPair<QBluetoothUuid, QByteArray>> writes; // descriptor, value

    // Only counts the request; the link stays unconnected until runConnection, which lets the
    // tests check that reopening a connected transport does not connect again.
    void connectToDevice() override { ++connects; }
    void disconnectFromDevice() override { connectedNow = false; }
    void discoverServices() override {}
    // Derived from connectedNow, so a transport that calls disconnectFromDevice shows up here as
    // unconnected without any signal being emitted.
    bool isUnconnected() const override { return !connectedNow; }
    bool openService(const QBluetoothUuid &) override { return true; }
    void writeDescriptor(const QBluetoothUuid &, const QBluetoothUuid &descriptor, const QByteArray &value) override
    {
        writes << qMakePair(descriptor, value);
    }

    // The device's side of a connection up to the service details.
    void runConnection()
    {
        // Set before connected is emitted, so handlers that ask isUnconnected during that signal
        // already see a live link.
        connectedNow = true;
        emit connected();
        // With offersService false, neither the service nor its details are reported, so the
        // transport only gets discoveryFinished to decide on.
        if (offersService)
            emit serviceDiscovered(KanvoBLE::DataService);
        emit discoveryFinished();
        if (offersService)
            emit serviceDetailsDiscovered();
    }
    void confirm(const QBluetoothUuid &characteristic)
    {
        // Reports the notification descriptor of one data characteristic as written with the same
        // "on" value the transport sends, as a device would after enabling it.
        emit descriptorWritten(characteristic, KanvoBLE::NotificationDescriptor, QByteArray::fromHex("0100"));
    }
};

// Builds an advertisement; withService picks between two 16-bit service UUIDs, and only the first
// one makes the manager create a transport (see the "Speaker" case).
QBluetoothDeviceInfo advert(const QString &name, bool withService = true,
                            QBluetoothDeviceInfo::CoreConfigurations core = QBluetoothDeviceInfo::LowEnergyCoreConfiguration,
                            const QString &address = QStringLiteral("00:11:22:33:44:55"))
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(core);
    if (withService)
        info.setServiceUuids(QVector<QBluetoothUuid>{QBluetoothUuid(quint16(0x5454))});
    else
        info.setServiceUuids(QVector<QBluetoothUuid>{QBluetoothUuid(quint16(0x180f))});
    return info;
}

// The cast holds only because initTestCase installs a factory that builds every link as a
// FakeBleLink.
FakeBleLink *linkOf(KanvoBLE &t)
{
    return static_cast<FakeBleLink *>(t.link());
}
} // namespace

class TestBleTransport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KanvoManagerBLE::setSystemAccess(false);
        // Installed once before any test, so every KanvoBLE built later gets a FakeBleLink.
        BleLink::setFactory([](const QBluetoothDeviceInfo &, QObject *parent) { return new FakeBleLink(parent); });
    }

    void framesGoOutInTwentyBytePieces_data()
    {
        QTest::addColumn<int>("frameSize");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("20") << 20 << QList<int>{20};
        QTest::newRow("21") << 21 << QList<int>{20, 1};
        // A 64-byte frame gives three full 20-byte pieces and a 4-byte remainder: 20+20+20+4.
        QTest::newRow("64") << 64 << QList<int>{20, 20, 20, 4};
    }
    void framesGoOutInTwentyBytePieces()
    {
        QFETCH(int, frameSize);
        QFETCH(QList<int>, pieces);
        KanvoBLE transport(advert(QStringLiteral("Kanvo A")));
        transport.sendData(QByteArray(frameSize, 'x'));
        // Sending before open writes nothing.
        QVERIFY(linkOf(transport)->writes.isEmpty()); // no service yet
        QVERIFY(transport.open());
        linkOf(transport)->runConnection();
        // runConnection makes the transport write its two notification descriptors; clearing them
        // leaves only the frame's pieces.
        linkOf(transport)->writes.clear();
        QByteArray frame(frameSize, '\0');
        // Each byte holds its own index, so a lost, repeated or reordered piece changes the joined
        // bytes.
        for (int i = 0; i < frameSize; ++i)
            frame[i] = char(i);
        transport.sendData(frame);
        QList<int> sizes;
        QByteArray joined;
        for (const auto &w : linkOf(transport)->writes) {
            // Every piece is written under the command UUID.
            QCOMPARE(w.first, KanvoBLE::CommandDescriptor);
            sizes << w.second.size();
            joined += w.second;
        }
        QCOMPARE(sizes, pieces);
        QCOMPARE(joined, frame);
    }

    void readyOnceAfterBothNotifications_data()
    {
        QTest::addColumn<bool>("firstThenSecond");
        QTest::newRow("first, second") << true;
        QTest::newRow("second, first") << false;
    }
    void readyOnceAfterBothNotifications()
    {
        QFETCH(bool, firstThenSecond);
        KanvoBLE transport(advert(QStringLiteral("Kanvo A")));
        QSignalSpy ready(transport.getHandle(), &Kanvo::deviceIsConnected);
        QVERIFY(transport.open());
        FakeBleLink *link = linkOf(transport);
        link->runConnection();
        // After runConnection the state is 1, but the device is not reported ready until both
        // notifications are confirmed.
        QCOMPARE(transport.connectionState, 1);
        // Both notification descriptors were asked for, with "notifications on".
        QCOMPARE(link->writes.size(), 2);
        QCOMPARE(link->writes.at(0).second, QByteArray::fromHex("0100"));
        link->confirm(firstThenSecond ? KanvoBLE::FirstData : KanvoBLE::SecondData);
        QCOMPARE(ready.count(), 0);
        link->confirm(firstThenSecond ? KanvoBLE::SecondData : KanvoBLE::FirstData);
        QCOMPARE(ready.count(), 1);
        // A repeated confirmation must not report the device ready a second time.
        link->confirm(KanvoBLE::FirstData);
        QCOMPARE(ready.count(), 1);
        // Opening a connected transport only repeats the news.
        QVERIFY(transport.open());
        QCOMPARE(ready.count(), 2);
        QCOMPARE(link->connects, 1);
    }

    void eachDataCharacteristicIsItsOwnStream()
    {
        KanvoBLE transport(advert(QStringLiteral("Kanvo A")));
        QSignalSpy battery(transport.getHandle(), &Kanvo::percentBatteryLevel);
        QVERIFY(transport.open());
        FakeBleLink *link = linkOf(transport);
        link->runConnection();
        // The payload's first byte, 0x42, is the level checked below.
        const QByteArray frame = SimulatedKanvo::frame(DATABLOC_BATTERY, QByteArray::fromHex("4201"));
        // Split across the two characteristics: never reassembled.
        emit link->characteristicChanged(KanvoBLE::FirstData, frame.left(5));
        // Five bytes on one characteristic and the rest on the other must not make one frame,
        // because each characteristic buffers on its own.
        emit link->characteristicChanged(KanvoBLE::SecondData, frame.mid(5));
        QCOMPARE(battery.count(), 0);
        emit link->characteristicChanged(KanvoBLE::SecondData, frame);
        QCOMPARE(battery.count(), 1);
        QCOMPARE(battery.first().first().toInt(), 0x42);
    }

    void recognitionReportsItsVerdict_data()
    {
        QTest::addColumn<bool>("offersService");
        QTest::newRow("device") << true;
        QTest::newRow("other device") << false;
    }
    void recognitionReportsItsVerdict()
    {
        QFETCH(bool, offersService);
        KanvoBLE transport(advert(QStringLiteral("Kanvo A")));
        QSignalSpy kanvo(&transport, &Kanvo_p::recognizedAsKanvo);
        QSignalSpy other(&transport, &Kanvo_p::recognizedAsOtherDevice);
        QSignalSpy ready(transport.getHandle(), &Kanvo::deviceIsConnected);
        FakeBleLink *link = linkOf(transport);
        link->offersService = offersService;
        // recognize starts a connection without open; a verdict must come out, but the device must
        // never be reported ready.
        transport.recognize();
        link->runConnection();
        if (offersService) {
            link->confirm(KanvoBLE::FirstData);
            link->confirm(KanvoBLE::SecondData);
        }
        QVERIFY(link->isUnconnected()); // the transport hung up by itself
        // The fake does not emit disconnected when the transport hangs up, so the test delivers
        // it; the verdict counts are checked after it.
        emit link->disconnected();
        QCOMPARE(kanvo.count(), offersService ? 1 : 0);
        QCOMPARE(other.count(), offersService ? 0 : 1);
        QCOMPARE(ready.count(), 0);
        QCOMPARE(transport.connectionState, 0);
    }

    void discoveryKeepsOnlyOurAdvertisements()
    {
        KanvoManagerBLE manager(false, 0);
        QSignalSpy discovered(&manager, &KanvoManager_p::kanvoDiscovered);
        // Advertises the other service UUID, so no transport is created.
        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Speaker"), false));
        QCOMPARE(manager.createdDevices().size(), 0);

        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Kanvo A")));
        // Same name from a second address: no new transport and no second kanvoDiscovered; the
        // existing unconnected transport takes the newer address.
        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Kanvo A"), true,
                                             QBluetoothDeviceInfo::LowEnergyCoreConfiguration,
                                             QStringLiteral("66:77:88:99:AA:BB")));
        QCOMPARE(manager.createdDevices().size(), 1);
        QCOMPARE(discovered.count(), 1);
        // The newer advertisement refreshed the unconnected transport.
        QCOMPARE(manager.createdDevices().first()->getPortName(), QStringLiteral("66:77:88:99:AA:BB"));

        manager.onDeviceDiscoveredBLE(advert(QString()));
        manager.onDeviceDiscoveredBLE(advert(QString()));
        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Kanvo Dual"), true,
                                             QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration));
        // These three advertisements add two transports between them and no kanvoDiscovered
        // signal.
        QCOMPARE(manager.createdDevices().size(), 3);
        QCOMPARE(discovered.count(), 1);
        // deleteAllKanvos empties both the created and the available lists.
        manager.deleteAllKanvos();
        QVERIFY(manager.createdDevices().isEmpty());
        QVERIFY(manager.availableKanvos().isEmpty());
    }

    void aLostDeviceLeavesQuietly()
    {
        KanvoManagerBLE manager(false, 0);
        QSignalSpy discovered(&manager, &KanvoManager_p::kanvoDiscovered);
        QSignalSpy updated(&manager, &KanvoManager_p::availableKanvosListIsUpdated);
        QSignalSpy disappeared(&manager, &KanvoManager_p::kanvoDisappeared);
        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Kanvo A")));
        QCOMPARE(discovered.count(), 1);
        // The discovered handle comes from the signal's argument; its engine is the transport in
        // createdDevices.
        Kanvo *k = discovered.first().first().value<Kanvo *>();
        KanvoBLE *transport = manager.createdDevices().first();
        QVERIFY(k->getEngine()->open());
        auto *link = static_cast<FakeBleLink *>(transport->link());
        link->runConnection();
        // A connected device that drops is removed from both lists, with one list update and no
        // kanvoDisappeared, and its handle loses its engine.
        emit link->disconnected();
        QVERIFY(manager.availableKanvos().isEmpty());
        QVERIFY(manager.createdDevices().isEmpty());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(disappeared.count(), 0);
        QCOMPARE(k->getEngine(), nullptr);

        // Its next advertisement makes a new device.
        manager.onDeviceDiscoveredBLE(advert(QStringLiteral("Kanvo A")));
        QCOMPARE(discovered.count(), 2);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestBleTransport)
#include "tst_bletransport.moc"
