// Guards the HID transport: frames cut into reports wrongly (report id, padding, the split
// of a 64-byte frame), payloads handed over with the report id or short, a reader that keeps
// a silent device from closing, a lost device not reported, and discovery that announces a
// device twice or takes the wrong interface.
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"
#include "device/HidBackend.h"
#include "device/Kanvo.h"
#include "device/KanvoHID.h"
#include "device/KanvoManagerHID.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QQueue>
#include <QSignalSpy>
#include <QThread>
#include <QWaitCondition>

namespace {
// A scripted device: reads take queued reports (or time out), writes are recorded.
struct FakeDeviceState
{
    QMutex mutex;
    QWaitCondition arrived;
    QQueue<QByteArray> reports; // an empty array makes the read fail
    QList<QByteArray> written;
    int reads = 0;
};

class FakeHidDevice : public HidDevice
{
public:
    explicit FakeHidDevice(std::shared_ptr<FakeDeviceState> s) : state(std::move(s)) {}
    int read(unsigned char *data, int length, int timeoutMs) override
    {
        QMutexLocker lock(&state->mutex);
        ++state->reads;
        if (state->reports.isEmpty())
            state->arrived.wait(&state->mutex, ulong(timeoutMs));
        if (state->reports.isEmpty())
            return 0;
        const QByteArray r = state->reports.dequeue();
        if (r.isEmpty())
            return -1;
        const int n = qMin(length, r.size());
        memcpy(data, r.constData(), size_t(n));
        return n;
    }
    int write(const unsigned char *data, int length) override
    {
        QMutexLocker lock(&state->mutex);
        state->written << QByteArray(reinterpret_cast<const char *>(data), length);
        return length;
    }
    std::shared_ptr<FakeDeviceState> state;
};

class FakeHidBackend : public HidBackend
{
public:
    QVector<HidDeviceEntry> entries;
    std::shared_ptr<FakeDeviceState> state = std::make_shared<FakeDeviceState>();
    QStringList opened;
    QVector<HidDeviceEntry> enumerate(unsigned short, unsigned short) override { return entries; }
    std::unique_ptr<HidDevice> open(const QString &path) override
    {
        opened << path;
        if (path.contains(QLatin1String("missing")))
            return nullptr;
        return std::make_unique<FakeHidDevice>(state);
    }
};

void push(FakeDeviceState &s, const QByteArray &report)
{
    QMutexLocker lock(&s.mutex);
    s.reports.enqueue(report);
    s.arrived.wakeAll();
}
} // namespace

class TestHidTransport : public QObject
{
    Q_OBJECT
    FakeHidBackend *backend = nullptr;

private slots:
    void init()
    {
        backend = new FakeHidBackend;
        HidBackend::setInstance(backend);
    }
    void cleanup() { HidBackend::setInstance(nullptr); }

    void framesBecomeReports_data()
    {
        QTest::addColumn<int>("frameSize");
        QTest::addColumn<int>("reports");
        QTest::newRow("60 bytes: one padded report") << 60 << 1;
        QTest::newRow("63 bytes: one full report") << 63 << 1;
        QTest::newRow("64 bytes: two reports") << 64 << 2;
    }
    void framesBecomeReports()
    {
        QFETCH(int, frameSize);
        QFETCH(int, reports);
        KanvoHID engine("/dev/hidraw-kanvo");
        QVERIFY(engine.open());
        QByteArray frame(frameSize, '\0');
        for (int i = 0; i < frameSize; ++i)
            frame[i] = char(i + 1);
        engine.sendData(frame);
        engine.close();
        const QList<QByteArray> written = backend->state->written;
        QCOMPARE(written.size(), reports);
        QByteArray joined;
        for (const QByteArray &r : written) {
            QCOMPARE(r.size(), KanvoHID::ReportSize);
            QCOMPARE(r.at(0), char(0x04));
            joined += r.mid(1);
        }
        QCOMPARE(joined.left(frameSize), frame);
        QCOMPARE(joined.mid(frameSize), QByteArray(joined.size() - frameSize, '\0'));
    }

    void nothingGoesOutWhileClosed()
    {
        KanvoHID engine("/dev/hidraw-kanvo");
        engine.sendData(QByteArray(10, 'x'));
        QVERIFY(backend->state->written.isEmpty());
        QSignalSpy disconnected(engine.getHandle(), &Kanvo::deviceIsDisconnected);
        QVERIFY(!engine.close()); // never opened
        QCOMPARE(disconnected.count(), 1);
    }

    void reportsFeedTheParser()
    {
        KanvoHID engine("/dev/hidraw-kanvo");
        QSignalSpy info(engine.getHandle(), &Kanvo::percentBatteryLevel);
        QVERIFY(engine.open());
        // Two battery blocs, the second cut by the report boundary; each report starts with
        // its report id, and the last one is read short (its unread tail counts as zeros,
        // which the parser skips outside a frame).
        const QByteArray stream = QByteArray(50, '\0') + SimulatedKanvo::frame(DATABLOC_BATTERY, QByteArray::fromHex("5701"))
                                  + SimulatedKanvo::frame(DATABLOC_BATTERY, QByteArray::fromHex("5801"));
        QVERIFY(stream.size() > KanvoHID::ReportSize - 1);
        for (int at = 0; at < stream.size(); at += KanvoHID::ReportSize - 1)
            push(*backend->state, QByteArray(1, '\x01') + stream.mid(at, KanvoHID::ReportSize - 1));
        QTRY_COMPARE(info.count(), 2);
        QCOMPARE(info.at(0).first().toInt(), 0x57);
        QCOMPARE(info.at(1).first().toInt(), 0x58);
    }

    void closesPromptlyOnASilentDevice()
    {
        KanvoHID engine("/dev/hidraw-kanvo");
        QVERIFY(engine.open());
        QTRY_VERIFY(backend->state->reads > 0); // the reader waits in a read
        QElapsedTimer clock;
        clock.start();
        QVERIFY(engine.close());
        // Bounded by one read time-out, not by the device.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!engine.isOpen());
    }

    void aFailedReadClosesTheDevice()
    {
        KanvoHID engine("/dev/hidraw-kanvo");
        QSignalSpy disconnected(engine.getHandle(), &Kanvo::deviceIsDisconnected);
        QVERIFY(engine.open());
        push(*backend->state, QByteArray());
        QVERIFY(disconnected.wait());
        QCOMPARE(engine.connectionState, 0);
        QVERIFY(!engine.isOpen());
    }

    void discoveryTakesEachDeviceOnce()
    {
        backend->entries = {{QStringLiteral("/dev/hidraw1"), 0},
                            {QStringLiteral("/dev/hidraw1"), 0},
                            {QStringLiteral("/dev/hidraw2"), 1},
                            {QStringLiteral("/dev/hidraw-missing"), -1}};
        KanvoManagerHID manager(false, 0);
        // Scans are run by hand; the timer would only repeat them.
        manager.setScanInterval(24 * 3600 * 1000);
        QSignalSpy discovered(&manager, &KanvoManager_p::kanvoDiscovered);
        manager.discoverHIDDevices();
        QCOMPARE(discovered.count(), 2);
        QStringList paths;
        for (const auto &args : discovered)
            paths << args.first().value<Kanvo *>()->getPortName();
        QCOMPARE(paths, QStringList({"/dev/hidraw1", "/dev/hidraw-missing"}));

        // Devices nobody opened are discarded and announced again, with new handles.
        manager.discoverHIDDevices();
        QCOMPARE(discovered.count(), 4);
        QCOMPARE(manager.createdDevices().size(), 2);

        // An opened device stays; a device whose open failed goes at the next scan.
        Kanvo *open = manager.createdDevices().first()->getHandle();
        QVERIFY(open->getEngine()->open());
        QVERIFY(!manager.createdDevices().last()->open());
        manager.discoverHIDDevices();
        QCOMPARE(discovered.count(), 5);
        QVERIFY(manager.createdDevices().contains(qobject_cast<KanvoHID *>(open->getEngine())));
        manager.stopDiscovery();
        manager.deleteAllKanvos();
        QVERIFY(manager.createdDevices().isEmpty());
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestHidTransport)
#include "tst_hidtransport.moc"
