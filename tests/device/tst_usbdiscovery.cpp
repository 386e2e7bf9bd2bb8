// Guards the USB serial discovery and transport: ports accepted or refused by the wrong ids,
// devices created before the debounce or twice for one port, a device announced before its
// identification, an unplugged device reported more than once or never found again, an
// opened port not read, a released device still reachable through the discovery, the last
// samples of a port that vanished thrown away, an open that never returns holding the GUI
// thread for good.
#include "HeldSerialPort.h"
#include "LogCapture.h"
#include "LoopEngine.h"
#include "MemoryCardKanvo.h"
#include "PenScript.h"
#include "PtyPort.h"
#include "TestEnvironment.h"
#include "device/DataBloc.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/KanvoUSB.h"
#include "device/SerialLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class FakePorts : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> availablePorts() const override { return ports; }
    QList<SerialPortEntry> ports;
};

SerialPortEntry port(const QString &name, quint16 vid, quint16 pid)
{
    SerialPortEntry e;
    e.portName = name;
    e.vendorId = vid;
    e.productId = pid;
    return e;
}

// A simulated device on its own pseudo-terminal, named in the discovery's extra ports.
struct PluggedDevice
{
    PluggedDevice()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    PtyPort pty;
    MemoryCardKanvo device;
};

// The path of a port's lock in the system's lock folder, in that folder's real place (where
// the serial library keeps its own lock when the test may write there), or empty.
QString systemLockPath(const QString &portPath)
{
    QString name = portPath.startsWith(QLatin1String("/dev/")) ? portPath.mid(5) : portPath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char *folder : {"/var/lock", "/run/lock"}) {
        const QFileInfo info{QString::fromLatin1(folder)};
        if (info.isDir() && info.isWritable())
            return info.canonicalFilePath() + QLatin1String("/LCK..") + name;
    }
    return QString();
}

// Whatever lies at a path (a file, a link, a named pipe, an empty folder) goes when this is
// made and when it goes: a fresh terminal's number may come with a lock an earlier holder left.
struct ClearedPath
{
    explicit ClearedPath(const QString &p) : path(p) { clear(); }
    ~ClearedPath() { clear(); }
    void clear() const
    {
        if (path.isEmpty())
            return;
        const QByteArray native = QFile::encodeName(path);
        if (::rmdir(native.constData()) != 0)
            ::unlink(native.constData());
    }
    QString path;
};

// A port held the way a program that does not use the serial library holds one: only by a
// lock file in the system's lock folder that names its (live) process as ten characters of
// text. Removed when it goes.
class PlainLockFile
{
public:
    explicit PlainLockFile(const QString &portPath) : path(systemLockPath(portPath)), removed(path) {}
    // Names the process that started this test, which lives as long as it does.
    bool take()
    {
        QFile file(path);
        return !path.isEmpty() && file.open(QIODevice::WriteOnly)
            && file.write(QByteArray::number(qint64(::getppid())).rightJustified(10, ' ') + '\n') == 11;
    }

private:
    QString path;
    ClearedPath removed;
};

// Other processes a test starts: each is killed and collected when this goes.
class OtherProcesses
{
public:
    ~OtherProcesses()
    {
        for (auto &p : processes) {
            p->kill();
            p->waitForFinished(TestSupport::patience(10000));
        }
        for (qint64 pid : forked)
            ::waitpid(pid_t(pid), nullptr, 0);
    }
    // Started, and once it has printed `ready` (when given) running.
    QProcess *start(const QString &program, const QStringList &args, const QByteArray &ready = QByteArray())
    {
        processes.emplace_back(new QProcess);
        QProcess *p = processes.back().get();
        p->start(program, args);
        if (!p->waitForStarted(TestSupport::patience(10000)))
            return nullptr;
        while (!ready.isEmpty() && !p->canReadLine()) {
            if (!p->waitForReadyRead(TestSupport::patience(10000)))
                return nullptr;
        }
        if (!ready.isEmpty() && p->readLine().trimmed() != ready)
            return nullptr;
        return p;
    }
    // Ended, and not collected until this goes: a zombie. 0 when the system would not fork.
    qint64 zombie()
    {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        if (pid < 0)
            return 0;
        forked << pid;
        return pid;
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes;
    QList<qint64> forked;
};

// The serial library's lock of a holder killed while it held the port, left as a crash leaves
// it: the probe takes the port in a second process and is killed. The lock's content, or empty.
QByteArray leaveKilledHoldersLock(OtherProcesses &others, const QString &portPath, const QString &lockPath)
{
    QProcess *holder =
        others.start(QStringLiteral(SERIAL_PORT_PROBE), {QStringLiteral("hold"), portPath}, "held");
    if (!holder)
        return QByteArray();
    holder->kill();
    if (!holder->waitForFinished(TestSupport::patience(10000)))
        return QByteArray();
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return QByteArray();
    return lock.readAll();
}

// A thread left waiting on a named pipe at this path (an open that never came back) is let go
// when this goes, whatever the test did: the pipe gets a writer for a moment, and the waiting
// reader then reads an end of file.
struct PipeLetGo
{
    explicit PipeLetGo(const QString &p) : path(p) {}
    ~PipeLetGo()
    {
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    QString path;
};

// Counts its ticks while the event loop runs.
struct Ticker
{
    Ticker()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(5);
    }
    QTimer timer;
    int ticks = 0;
};

// A discovery trying the one port at portPath over and over (every 10 ms), the window's
// events counted between its tries: each failure notes how many timer ticks had run by then.
struct RepeatedTries
{
    RepeatedTries(const QString &portPath, int linkWaitBound)
    {
        auto *fake = new FakePorts;
        fake->ports = {port(portPath, KanvoMakerVendorId, 1)};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        manager.setPollInterval(10);
        manager.setDeviceLinkWaitBound(linkWaitBound);
        QObject::connect(&manager, &KanvoManager_p::kanvoUnreachable, &manager,
                         [this] { ticksAtFailure << ticker.ticks; });
        manager.startDiscovery();
    }
    ~RepeatedTries() { manager.deleteAllKanvos(); }

    // Whether every failure so far gave this cause and path.
    bool allFailedWith(KanvoConnectionFailure cause, const QString &path) const
    {
        for (const QList<QVariant> &args : unreachable) {
            if (args.at(0).value<KanvoConnectionFailure>() != cause || args.at(1).toString() != path)
                return false;
        }
        return true;
    }

    Ticker ticker;
    QList<int> ticksAtFailure;
    KanvoManagerUSB manager{false, KanvoIdentification_Infos};
    QSignalSpy found{&manager, &KanvoManager_p::kanvoDiscovered};
    QSignalSpy unreachable{&manager, &KanvoManager_p::kanvoUnreachable};
};

// The state letter of a process in /proc (R, S, Z...), or 0.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const int nameEnd = line.lastIndexOf(')');
    return nameEnd > 0 && line.size() > nameEnd + 2 ? line.at(nameEnd + 2) : 0;
}

// Makes pseudo-terminals and opens each through the serial library, as a program starting
// beside others does, until stopped. Counts the opens refused for a lock file that this very
// process wrote, found still there when read: one left by a port of its own already closed.
// Locks of other programs on the machine are not counted.
class FreshPortOpener : public QThread
{
public:
    std::atomic<bool> stop{false};
    std::atomic<int> opens{0};
    std::atomic<int> refusedForOwnLock{0};

protected:
    void run() override
    {
        while (!stop) {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0)
                return;
            ::grantpt(master);
            ::unlockpt(master);
            char name[64] = {};
            if (::ptsname_r(master, name, sizeof name) != 0) { // not ptsname: threads share its buffer
                ::close(master);
                return;
            }
            const QString path = QString::fromLocal8Bit(name);
            const int slave = ::open(name, O_RDWR | O_NOCTTY);
            {
                QSerialPort port;
                port.setPortName(path);
                ++opens;
                if (!port.open(QIODevice::ReadWrite) && port.error() == QSerialPort::PermissionError) {
                    if (lockOwner(path) == QCoreApplication::applicationPid())
                        ++refusedForOwnLock;
                }
            } // the port goes before its terminal, as the tests' fixtures do
            if (slave >= 0)
                ::close(slave);
            ::close(master);
        }
    }

private:
    // The process named in the serial library's lock file of the port, 0 when there is none.
    static qint64 lockOwner(const QString &path)
    {
        const QString name = QStringLiteral("LCK..") + path.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
        for (const QString &dir : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/tmp"),
                                   QStringLiteral("/var/tmp"), QDir::tempPath()}) {
            QFile lock(dir + QLatin1Char('/') + name);
            if (lock.open(QIODevice::ReadOnly))
                return lock.readLine().trimmed().toLongLong();
        }
        return 0;
    }
};

} // namespace

class TestUsbDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }

    void portFilter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("mode 2, bridge") << 2 << int(KanvoBridgeVendorId) << int(KanvoBridgeProductId) << true;
        QTest::newRow("mode 2, maker 255") << 2 << int(KanvoMakerVendorId) << 255 << true;
        QTest::newRow("mode 2, maker 256") << 2 << int(KanvoMakerVendorId) << 256 << false;
        QTest::newRow("mode 2, bridge vendor other product") << 2 << int(KanvoBridgeVendorId) << 0x5741 << false;
        QTest::newRow("mode 2, no ids") << 2 << 0 << 0 << false;
        QTest::newRow("mode 0, bridge") << 0 << int(KanvoBridgeVendorId) << int(KanvoBridgeProductId) << false;
        QTest::newRow("mode 0, maker") << 0 << int(KanvoMakerVendorId) << 3 << true;
        QTest::newRow("mode 1, maker") << 1 << int(KanvoMakerVendorId) << 3 << false;
        QTest::newRow("mode 1, bridge") << 1 << int(KanvoBridgeVendorId) << int(KanvoBridgeProductId) << true;
    }

    void portFilter()
    {
        QFETCH(int, mode);
        QFETCH(int, vid);
        QFETCH(int, pid);
        QFETCH(bool, accepted);
        KanvoManagerUSB manager(false, 0);
        manager.setUSBFilter(mode);
        QCOMPARE(manager.isAcceptedPort(port(QStringLiteral("ttyACM0"), quint16(vid), quint16(pid))), accepted);
        // A refused port becomes known and is not looked at again while it stays.
        auto *fake = new FakePorts;
        fake->ports = {port(QStringLiteral("ttyACM0"), quint16(vid), quint16(pid))};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        QSignalSpy found(&manager, &KanvoManager_p::kanvoDiscovered);
        for (int i = 0; i < 6; ++i)
            manager.checkUSBDevices();
        QCOMPARE(found.count(), accepted ? 1 : 0);
        QCOMPARE(manager.knownPortNames(), QStringList{QStringLiteral("ttyACM0")});
    }

    void debounceSharedCounter()
    {
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        QSignalSpy found(&manager, &KanvoManager_p::kanvoDiscovered);

        // One port: created on the sixth poll that sees it.
        fake->ports = {port(QStringLiteral("a"), KanvoMakerVendorId, 1)};
        for (int i = 1; i <= 5; ++i)
            manager.checkUSBDevices();
        QCOMPARE(found.count(), 0);
        manager.checkUSBDevices();
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).value<Kanvo *>()->getPortName(), QStringLiteral("a"));

        // Two new ports share the counter: the second in system order on the third poll,
        // the first on the ninth.
        KanvoManagerUSB pair(false, 0);
        auto *two = new FakePorts;
        pair.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(two));
        QSignalSpy pairFound(&pair, &KanvoManager_p::kanvoDiscovered);
        two->ports = {port(QStringLiteral("p1"), KanvoMakerVendorId, 1), port(QStringLiteral("p2"), KanvoMakerVendorId, 2)};
        QStringList order;
        connect(&pair, &KanvoManager_p::kanvoDiscovered, this, [&](Kanvo *k) { order << k->getPortName(); });
        int poll = 0;
        while (order.size() < 2 && poll < 20) {
            ++poll;
            pair.checkUSBDevices();
            if (order.size() == 1 && poll == 3)
                QCOMPARE(order.first(), QStringLiteral("p2"));
        }
        QCOMPARE(order, (QStringList{QStringLiteral("p2"), QStringLiteral("p1")}));
        QCOMPARE(poll, 9);

        // A vanished port drops its device (announced once) and restarts the counter.
        QSignalSpy gone(&pair, &KanvoManager_p::kanvoDisappeared);
        two->ports.removeFirst();
        pair.checkUSBDevices();
        QCOMPARE(gone.count(), 1);
        QCOMPARE(pair.availableKanvos().size(), 1);
        QCOMPARE(pair.newPortCount(), 0);
        QVERIFY(!pair.knownPortNames().contains(QStringLiteral("p1")));
    }

    // A device whose link stalls while its port stays listed was opened again every few
    // seconds for ever: each new attempt waits twice as long, until the port goes away.
    void stalledDeviceRetriedLessAndLessOften()
    {
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        fake->ports = {port(QStringLiteral("a"), KanvoMakerVendorId, 1)};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        auto pollsUntilFound = [&manager]() {
            int polls = 0;
            while (manager.availableKanvos().isEmpty() && polls < 10000) {
                manager.checkUSBDevices();
                ++polls;
            }
            return polls;
        };
        QCOMPARE(pollsUntilFound(), KanvoManagerUSB::DebouncePolls + 1);
        QList<int> waits;
        for (int attempt = 0; attempt < 8; ++attempt) {
            emit manager.availableKanvos().first()->getEngine()->sendDisconnectionNotification(
                manager.availableKanvos().first());
            QVERIFY(manager.availableKanvos().isEmpty());
            waits << pollsUntilFound();
        }
        const int d = KanvoManagerUSB::DebouncePolls + 1;
        const int first = KanvoManagerUSB::RetryFirstPolls;
        QCOMPARE(waits, (QList<int>{first + d, 2 * first + d, 4 * first + d, 8 * first + d, 16 * first + d,
                                    32 * first + d, KanvoManagerUSB::RetryMostPolls + d,
                                    KanvoManagerUSB::RetryMostPolls + d}));

        // Unplugged and plugged again: found after the plain debounce.
        emit manager.availableKanvos().first()->getEngine()->sendDisconnectionNotification(
            manager.availableKanvos().first());
        fake->ports.clear();
        manager.checkUSBDevices();
        fake->ports = {port(QStringLiteral("a"), KanvoMakerVendorId, 1)};
        QCOMPARE(pollsUntilFound(), KanvoManagerUSB::DebouncePolls + 1);
        manager.deleteAllKanvos();
    }

    void releasedDeviceUnreachable()
    {
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        fake->ports = {port(QStringLiteral("a"), KanvoMakerVendorId, 1), port(QStringLiteral("b"), KanvoMakerVendorId, 2)};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        for (int i = 0; i < 12; ++i)
            manager.checkUSBDevices();
        QCOMPARE(manager.availableKanvos().size(), 2);
        QPointer<Kanvo> first = manager.availableKanvos().first();
        QPointer<Kanvo_p> engine = first->getEngine();

        QSignalSpy gone(&manager, &KanvoManager_p::kanvoDisappeared);
        manager.removeKanvo(first);
        QCOMPARE(gone.count(), 1);
        QCOMPARE(first->getEngine(), static_cast<Kanvo_p *>(nullptr));
        QCOMPARE(first->getConnectionState(), 2); // the release window
        manager.removeKanvo(first);               // a second removal finds nothing to do
        QCOMPARE(gone.count(), 1);
        QTRY_VERIFY(engine.isNull());
        QVERIFY(first.isNull());

        // A device of another transport is left alone.
        LoopEngine other(KanvoComType_BLE);
        manager.removeKanvo(other.getHandle());
        QCOMPARE(gone.count(), 1);
        QCOMPARE(other.getHandle()->getEngine(), static_cast<Kanvo_p *>(&other));

        manager.deleteAllKanvos();
        QVERIFY(manager.availableKanvos().isEmpty());
        QVERIFY(manager.knownPortNames().isEmpty());
    }

    // A handle is deleted with its engine, which may go before the discovery (a device of a
    // test, or released by another path): the list must not keep reading it.
    void handleDeletedElsewhereLeavesTheList()
    {
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        fake->ports = {port(QStringLiteral("a"), KanvoMakerVendorId, 1)};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        for (int i = 0; i < 7; ++i)
            manager.checkUSBDevices();
        QCOMPARE(manager.availableKanvos().size(), 1);
        delete manager.availableKanvos().first()->getEngine();
        QVERIFY(manager.availableKanvos().isEmpty());

        auto loop = std::make_unique<LoopEngine>();
        QVERIFY(manager.handleDiscoveredKanvo(loop->getHandle()));
        QCOMPARE(manager.availableKanvos().size(), 1);
        loop.reset();
        QVERIFY(manager.availableKanvos().isEmpty());
        manager.removeDisconnectedKanvos();
        manager.checkUSBDevices();
        manager.deleteAllKanvos();

        // The engine going first at the end of a scope; the manager's destructor then walks its list.
        KanvoManagerUSB later(false, 0);
        LoopEngine goesFirst;
        QVERIFY(later.handleDiscoveredKanvo(goesFirst.getHandle()));
    }

    void identificationBeforeAnnouncement()
    {
        KanvoManagerUSB manager(false, KanvoIdentification_Infos);
        QSignalSpy found(&manager, &KanvoManager_p::kanvoDiscovered);
        LoopEngine engine;
        QVERIFY(manager.handleDiscoveredKanvo(engine.getHandle()));
        QCOMPARE(found.count(), 0);
        QCOMPARE(engine.written.size(), 1); // the information request
        QByteArray info(36, '\0');
        engine.feed(DATABLOC_INFO, info);
        QCOMPARE(found.count(), 1);
        // Identified again later: not recorded twice.
        emit engine.kanvoIdentified(engine.getHandle());
        QCOMPARE(found.count(), 1);
        QCOMPARE(manager.handleDiscoveredKanvo(engine.getHandle()), true);
        QCOMPARE(found.count(), 1);

        LoopEngine refused;
        refused.openSucceeds = false;
        QVERIFY(!manager.handleDiscoveredKanvo(refused.getHandle()));
    }

    void facadeManagers()
    {
        KanvoManager none(true, KanvoIdentification_None, KanvoComType(0));
        QVERIFY(none.getManagers().isEmpty());
        none.startDiscovery();
        none.setUSBFilter(1);
        QVERIFY(none.availableKanvos().isEmpty());

        KanvoManager usb(false, KanvoIdentification_None, KanvoComType_USB);
        QCOMPARE(usb.getManagers().size(), 1);
        QCOMPARE(usb.getComType(), 1);
        KanvoManagerUSB *m = usb.usbManager();
        QVERIFY(m);
        QVERIFY(!m->isDiscovering());
        usb.startDiscovery();
        QVERIFY(m->isDiscovering());
        usb.setUSBFilter(0);
        QCOMPARE(m->getUSBFilter(), 0);
        usb.stopDiscovery();
        QVERIFY(!m->isDiscovering());

        KanvoManager mixed(false, KanvoIdentification_None, KanvoComType(15));
        QCOMPARE(mixed.getComType(), 15);
        QVERIFY(mixed.usbManager());
    }

    // End to end over a pseudo-terminal: found after the debounce, opened and read, unplugged
    // once, found again on a new port.
    void plugStreamUnplugReplug()
    {
        auto *dev = new PluggedDevice;
        dev->device.setScript(PenScript::strokes(1, 20));
        dev->device.setSampleInterval(2);
        KanvoManager discovery(false, KanvoIdentification_None, KanvoComType_USB);
        discovery.usbManager()->setPollInterval(15);
        QSignalSpy found(&discovery, &KanvoManager::kanvoDiscovered);
        QSignalSpy gone(&discovery, &KanvoManager::kanvoDisappeared);
        discovery.startDiscovery();
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, TestSupport::patience(5000));
        Kanvo *kanvo = found.at(0).at(0).value<Kanvo *>();
        QCOMPARE(kanvo->getPortName(), dev->pty.slaveName());
        QCOMPARE(kanvo->getComType(), int(KanvoComType_USB));

        QSignalSpy connected(kanvo, &Kanvo::deviceIsConnected);
        QSignalSpy disconnected(kanvo, &Kanvo::deviceIsDisconnected);
        QSignalSpy pen(kanvo, &Kanvo::pen3D);
        QVERIFY(kanvo->open());
        QCOMPARE(connected.count(), 1);
        QVERIFY(kanvo->open()); // already open: true again, reconnected
        QCOMPARE(connected.count(), 2);
        QCOMPARE(kanvo->subscribe(0x0008), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pen.count(), 20 + 16, TestSupport::patience(5000));
        QCOMPARE(dev->device.badFrames(), 0);

        // Unplugged: one disappearance, one disconnection.
        QPointer<Kanvo> oldHandle = kanvo;
        delete dev;
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, TestSupport::patience(5000));
        // The freed terminal number may be handed to another process's terminal at once.
        qunsetenv(SerialPortEnumerator::ExtraPortsVariable);
        QTRY_COMPARE(disconnected.count(), 1);
        QTRY_VERIFY(oldHandle.isNull());
        QTest::qWait(100);
        QCOMPARE(gone.count(), 1);
        QVERIFY(discovery.availableKanvos().isEmpty());

        // Plugged again: a new device object.
        PluggedDevice again;
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, TestSupport::patience(5000));
        Kanvo *second = found.at(1).at(0).value<Kanvo *>();
        QVERIFY(second->open());
        QSignalSpy info(second, &Kanvo::deviceInfoReady);
        second->sendRequest(2);
        QTRY_COMPARE(info.count(), 1);
        QCOMPARE(second->getName(), QStringLiteral("Kanvo Sim"));

        // Closing through the discovery sends the empty mask first.
        QCOMPARE(second->subscribe(0x0008), 0);
        QTRY_COMPARE(again.device.streamMask(), quint16(0x0008));
        discovery.closeKanvo(second);
        QTRY_COMPARE(again.device.streamMask(), quint16(0));
        QVERIFY(discovery.availableKanvos().isEmpty());
    }

    // A receiver of the device's events runs an event loop of its own (a question to the
    // user) and the device goes away meanwhile, by its watchdog or unplugged: the transport's
    // parser is still on the stack below the receiver, so the engine must outlive that loop
    // and go only once the parser has returned.
    void releasedWhileItsParserIsOnTheStack_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("silent while the question is open") << false;
        QTest::newRow("unplugged while the question is open") << true;
    }

    void releasedWhileItsParserIsOnTheStack()
    {
        QFETCH(bool, unplug);
        auto *dev = new PluggedDevice;
        dev->device.setScript(PenScript::strokes(1, 5));
        dev->device.setSampleInterval(2);
        KanvoManager discovery(false, KanvoIdentification_None, KanvoComType_USB);
        discovery.usbManager()->setPollInterval(15);
        discovery.usbManager()->setDeviceWatchdog(150, 100);
        QSignalSpy found(&discovery, &KanvoManager::kanvoDiscovered);
        QSignalSpy gone(&discovery, &KanvoManager::kanvoDisappeared);
        discovery.startDiscovery();
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, TestSupport::patience(5000));
        Kanvo *kanvo = found.at(0).at(0).value<Kanvo *>();
        QPointer<Kanvo_p> engine = kanvo->getEngine();
        QVERIFY(kanvo->open());
        QCOMPARE(kanvo->subscribe(0x00CB), 0);
        QSignalSpy pen(kanvo, &Kanvo::pen3D);
        QTRY_VERIFY_WITH_TIMEOUT(pen.count() >= 5, TestSupport::patience(5000));

        int presses = 0;
        bool aliveAfterQuestion = false;
        connect(kanvo, &Kanvo::button1Pressed, this, [&] {
            ++presses;
            if (unplug) {
                delete dev;
                dev = nullptr;
            }
            QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, TestSupport::patience(5000));
            qunsetenv(SerialPortEnumerator::ExtraPortsVariable);
            QTest::qWait(100); // a deletion posted from here would run now
            aliveAfterQuestion = !engine.isNull();
        });
        dev->device.sendEvent(2);
        QTRY_COMPARE_WITH_TIMEOUT(presses, 1, TestSupport::patience(5000));
        QVERIFY(aliveAfterQuestion);
        QTRY_VERIFY(engine.isNull()); // once the parser has returned
        QCOMPARE(gone.count(), 1);
        QVERIFY(discovery.availableKanvos().isEmpty());
        delete dev;
    }

    void busyPortRefused()
    {
        PluggedDevice dev;
        SerialPortEntry entry = port(dev.pty.slaveName(), KanvoMakerVendorId, 1);
        KanvoUSB first(entry);
        KanvoUSB second(entry);
        QVERIFY(first.getHandle()->open());
        QSignalSpy connected(second.getHandle(), &Kanvo::deviceIsConnected);
        QVERIFY(!second.getHandle()->open());
        QCOMPARE(connected.count(), 0);
        QCOMPARE(second.getHandle()->getConnectionState(), 0);
        QSignalSpy disconnected(first.getHandle(), &Kanvo::deviceIsDisconnected);
        QVERIFY(first.getHandle()->close());
        QVERIFY(!first.getHandle()->close()); // closed already: false, nothing emitted
        QCOMPARE(disconnected.count(), 1);
    }

    // What lies at a port's lock path decides the open, and only as it should. The serial
    // library's lock of a program killed while it held the tablet outlives it; once its number
    // went to another process, every open was refused as "held by another program", and so it
    // was for numbers no process can have (4294967295 became kill(-1), 4294967297 process 1),
    // for process 1 and for a zombie. A named pipe in the lock's place, or a link to one or to
    // /dev/zero, froze the opener for good; a file nobody could read was told as another
    // program's. Each row makes its lock at the real path of a real pseudo-terminal's port and
    // opens the port in a second process, whose wait is bounded: a freeze fails the row.
    void lockFileDecidesTheOpenWithoutBlocking_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<int>("cause"); // -1: the port opens
        const int opens = -1;
        const int busy = int(KanvoConnectionFailure_Busy);
        const int inTheWay = int(KanvoConnectionFailure_LockFile);
        // The serial library's own lock, left by a holder killed with it, then edited.
        QTest::newRow("killed holder's lock, its number now a live sleep") << "killed, sleep" << opens;
        QTest::newRow("killed holder's lock") << "killed" << opens;
        QTest::newRow("killed holder's lock, number 4294967295") << "killed, 4294967295" << opens;
        QTest::newRow("killed holder's lock, number 4294967297") << "killed, 4294967297" << opens;
        QTest::newRow("killed holder's lock, process 1") << "killed, 1" << opens;
        QTest::newRow("killed holder's lock, number of a zombie") << "killed, zombie" << opens;
        QTest::newRow("lock of a live process of that name from an earlier boot") << "killed, boot" << opens;
        QTest::newRow("lock of a live process of that name on another machine") << "killed, host" << inTheWay;
        QTest::newRow("lock of a live holder") << "held" << busy;
        // Whose program the opener may not read: only its short name tells it.
        QTest::newRow("lock of another user's live holder") << "held, by another user" << busy;
        // Programs that do not use the serial library: the process id alone.
        QTest::newRow("plain lock of a live process of another program") << "plain, sleep" << busy;
        QTest::newRow("four-byte lock of a live process of another program") << "binary, sleep" << busy;
        QTest::newRow("plain lock of an ended process") << "plain, ended" << opens;
        QTest::newRow("plain lock of process 1") << "plain, 1" << opens;
        // Nothing the serial library could read.
        QTest::newRow("named pipe") << "pipe" << inTheWay;
        QTest::newRow("link to a named pipe") << "link, pipe" << inTheWay;
        QTest::newRow("link to /dev/zero") << "link, /dev/zero" << inTheWay;
        QTest::newRow("folder") << "folder" << inTheWay;
        QTest::newRow("link to itself") << "link, itself" << inTheWay;
        QTest::newRow("random bytes") << "random" << inTheWay;
        QTest::newRow("empty file") << "empty" << inTheWay;
        QTest::newRow("sparse file of 64 MiB") << "sparse" << inTheWay;
    }

    void lockFileDecidesTheOpenWithoutBlocking()
    {
        QFETCH(QString, lock);
        QFETCH(int, cause);
        PtyPort pty;
        QVERIFY(pty.open());
        const QString path = systemLockPath(pty.slaveName());
        if (path.isEmpty())
            QSKIP("no lock folder this test may write in");
        const QString probe = QStringLiteral(SERIAL_PORT_PROBE);
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        QVERIFY(!sleep.isEmpty());
        ClearedPath removed(path);
        OtherProcesses others;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QStringList words = lock.split(QStringLiteral(", "));
        const QString form = words.at(0);
        const QString variant = words.value(1);
        auto write = [&path](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        auto liveSleep = [&]() -> qint64 {
            QProcess *p = others.start(sleep, {QStringLiteral("1000")});
            return p ? p->processId() : 0;
        };

        if (form == QLatin1String("killed") || form == QLatin1String("held")) {
            QProcess *holder = others.start(probe, {QStringLiteral("hold"), pty.slaveName()}, "held");
            QVERIFY(holder);
            QFile held(path);
            QVERIFY2(held.open(QIODevice::ReadOnly), qPrintable(path));
            QList<QByteArray> lines = held.readAll().split('\n');
            held.close();
            QVERIFY2(lines.size() >= 6 && lines.at(0).toLongLong() == holder->processId(),
                     qPrintable(lines.join('|')));
            if (form == QLatin1String("killed")) {
                holder->kill(); // as a crash would: the lock stays
                QVERIFY(holder->waitForFinished(TestSupport::patience(10000)));
                QVERIFY(QFileInfo::exists(path));
                qint64 pid = 0;
                if (variant == QLatin1String("sleep")) {
                    pid = liveSleep();
                } else if (variant == QLatin1String("zombie")) {
                    pid = others.zombie();
                    QTRY_COMPARE(processState(pid), 'Z');
                    // Named as the zombie's program, so that only its having ended tells.
                    lines[1] = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
                } else if (variant == QLatin1String("boot") || variant == QLatin1String("host")) {
                    QProcess *idle =
                        others.start(probe, {QStringLiteral("idle"), QStringLiteral("-")}, "idle");
                    pid = idle ? idle->processId() : 0;
                    if (variant == QLatin1String("boot")) {
                        lines[4] = "0badb007-0000-4000-8000-000000000000";
                    } else {
                        lines[2] = "elsewhere";
                        lines[3] = "0123456789abcdef0123456789abcdef";
                    }
                } else if (!variant.isEmpty()) {
                    pid = variant.toLongLong();
                }
                if (!variant.isEmpty()) {
                    QVERIFY(pid != 0);
                    lines[0] = QByteArray::number(pid);
                }
                QVERIFY(write(lines.join('\n')));
            }
        } else if (form == QLatin1String("plain") || form == QLatin1String("binary")) {
            qint64 pid = variant.toLongLong();
            if (variant == QLatin1String("sleep") || variant == QLatin1String("ended"))
                pid = liveSleep();
            QVERIFY(pid != 0);
            if (variant == QLatin1String("ended")) {
                QVERIFY(::kill(pid_t(pid), SIGKILL) == 0);
                QTRY_VERIFY(::kill(pid_t(pid), 0) != 0 || processState(pid) == 'Z');
            }
            if (form == QLatin1String("plain")) {
                QVERIFY(write(QByteArray::number(pid).rightJustified(10, ' ') + '\n'));
            } else {
                const qint32 number = qint32(pid);
                QVERIFY(write(QByteArray(reinterpret_cast<const char *>(&number), sizeof number)));
            }
        } else if (form == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (form == QLatin1String("link")) {
            QString target = variant == QLatin1String("itself") ? path : variant;
            if (variant == QLatin1String("pipe")) {
                target = scratch.filePath(QStringLiteral("pipe"));
                QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
            }
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
                     0);
        } else if (form == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (form == QLatin1String("random")) {
            QByteArray bytes(256, '\0');
            quint32 x = 2463534242u;
            for (char &c : bytes) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                c = char(x >> 24);
            }
            bytes[0] = char(0xFF); // no number to read in it
            QVERIFY(write(bytes));
        } else if (form == QLatin1String("empty")) {
            QVERIFY(write(QByteArray()));
        } else if (form == QLatin1String("sparse")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 20));
        }

        QProcess opener;
        if (variant == QLatin1String("by another user")) {
            const QString asUser = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (::geteuid() != 0 || asUser.isEmpty())
                QSKIP("needs root and setpriv to open the port as another user");
            QVERIFY(QFile::setPermissions(pty.slaveName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadOther |
                                                               QFileDevice::WriteOther));
            opener.start(asUser,
                         {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), probe, QStringLiteral("open"), pty.slaveName()});
        } else {
            opener.start(probe, {QStringLiteral("open"), pty.slaveName()});
        }
        // A generous bound: only an open that waits on its lock file for good goes past it.
        QVERIFY(opener.waitForStarted(TestSupport::patience(30000)));
        if (!opener.waitForFinished(TestSupport::patience(30000))) {
            opener.kill();
            opener.waitForFinished(TestSupport::patience(10000));
            QFAIL("the open never returned");
        }
        const QString log = QString::fromLocal8Bit(opener.readAllStandardError());
        const QStringList said =
            QString::fromLocal8Bit(opener.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        QVERIFY2(opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0 && said.size() >= 2,
                 qPrintable(log));
        QVERIFY2(said.at(0) == QLatin1String(cause < 0 ? "1" : "0"), qPrintable(log));
        QCOMPARE(said.at(1).toInt(), cause);
        if (cause == int(KanvoConnectionFailure_LockFile))
            QCOMPARE(said.value(2), path);
        // The log names the file to remove, or the holder's (by any of its folder's names).
        if (cause >= 0)
            QVERIFY2(
                log.contains(cause == int(KanvoConnectionFailure_Busy) ? QFileInfo(path).fileName() : path),
                qPrintable(log));
    }

    // Behind a stale lock, which it takes over, the serial library opens and reads the removal
    // lock it finds in its way (the lock's name and ".rmlock"), and the one behind that when
    // that one is stale too, by their paths and until a line ends: a named pipe there held the
    // GUI thread for good (the window froze, the log stopped, the tablet never came, removing
    // the files freed nothing), and a link to /dev/zero was read without end. Each row leaves a
    // killed holder's lock at the real path of a real pseudo-terminal's port with its file
    // behind it, and the discovery tries the port while a timer ticks; once the file is removed
    // the tablet answers, the stale lock taken over.
    void removalLockInTheWayKeepsTheWindowAlive_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("named pipe at the removal lock") << "pipe";
        QTest::newRow("named pipe behind a stale removal lock") << "stale, pipe";
        QTest::newRow("removal lock linked to /dev/zero") << "link";
    }

    void removalLockInTheWayKeepsTheWindowAlive()
    {
        QFETCH(QString, setup);
        PluggedDevice dev;
        const QString portPath = dev.pty.slaveName();
        const QString lock = systemLockPath(portPath);
        if (lock.isEmpty())
            QSKIP("no lock folder this test may write in");
        const QString removal = lock + QLatin1String(".rmlock");
        const QString deeper = removal + QLatin1String(".rmlock");
        ClearedPath lockRemoved(lock), removalRemoved(removal), deeperRemoved(deeper);
        PipeLetGo removalLetGo(removal), deeperLetGo(deeper);
        OtherProcesses others;
        const QByteArray stale = leaveKilledHoldersLock(others, portPath, lock);
        QVERIFY(!stale.isEmpty());
        QString inTheWay = removal;
        if (setup == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(removal).constData(), 0644), 0);
        } else if (setup == QLatin1String("stale, pipe")) {
            // What a remover killed in its turn would leave: a lock naming a process that ended.
            QFile file(removal);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stale) == stale.size());
            file.close();
            QCOMPARE(::mkfifo(QFile::encodeName(deeper).constData(), 0644), 0);
            inTheWay = deeper;
        } else {
            QCOMPARE(::symlink("/dev/zero", QFile::encodeName(removal).constData()), 0);
        }

        LogCapture log;
        // An open left waiting on the file would hold the GUI thread far longer than the
        // checks below allow.
        RepeatedTries tries(portPath, TestSupport::patience(120000));
        QTRY_VERIFY_WITH_TIMEOUT(tries.unreachable.count() >= 3, TestSupport::patience(30000));
        // The window's events were handled between the tries.
        QVERIFY(tries.ticksAtFailure.last() > tries.ticksAtFailure.first());
        QVERIFY(tries.allFailedWith(KanvoConnectionFailure_LockFile, inTheWay));
        QVERIFY2(!log.lines().filter(inTheWay).isEmpty(), qPrintable(log.lines().join('\n')));
        QCOMPARE(tries.found.count(), 0);

        // Only the file in the way goes: a stale removal lock before it is the library's to take over.
        QCOMPARE(::unlink(QFile::encodeName(inTheWay).constData()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tries.found.count(), 1, TestSupport::patience(10000));
        QCOMPARE(tries.found.at(0).at(0).value<Kanvo *>()->getName(), QStringLiteral("Kanvo Sim"));
        // The stale lock was taken over, and went with the port when the identification closed it.
        QVERIFY(!QFileInfo::exists(lock));
    }

    // What the look at the lock files cannot see (a file put in the library's way after it, an
    // open that hangs for any other reason) was waited for without a bound. Here a named pipe
    // is made at the removal lock between the look and the library's own open, which so never
    // returns: the link gives up at its bound and names the lock folder; its close and its
    // destructor do not wait for the call left behind, and a later open of the port is refused
    // at once while that call is stuck, reaching no library. The discovery's tries are told the
    // same, the window's events handled between them; once the pipe is removed the stuck call is
    // woken at the next try, ends, and the tablet connects, nothing restarted.
    void openThatNeverComesBackIsLeftBehind()
    {
        PluggedDevice dev;
        const QString portPath = dev.pty.slaveName();
        const QString lock = systemLockPath(portPath);
        if (lock.isEmpty())
            QSKIP("no lock folder this test may write in");
        const QString removal = lock + QLatin1String(".rmlock");
        const QString folder = QFileInfo(lock).path();
        ClearedPath lockRemoved(lock), removalRemoved(removal);
        PipeLetGo removalLetGo(removal);
        OtherProcesses others;
        QVERIFY(!leaveKilledHoldersLock(others, portPath, lock).isEmpty());
        std::atomic<int> reached{0};
        const QByteArray pipe = QFile::encodeName(removal);
        SerialLink::setBeforeLibraryOpenHook([&reached, portPath, pipe](const QString &name) {
            if (name == portPath && reached++ == 0)
                ::mkfifo(pipe.constData(), 0644);
        });
        struct HookRemoved
        {
            ~HookRemoved() { SerialLink::setBeforeLibraryOpenHook({}); }
        } hookRemoved;
        // A bound no wait for the stuck call could stay under: an answer well within it came at once.
        const int never = TestSupport::patience(120000);

        auto link = std::make_unique<SerialLink>(portPath);
        const int bound = TestSupport::patience(300);
        link->setWaitBound(bound);
        QElapsedTimer spent;
        spent.start();
        QVERIFY(!link->open());
        QVERIFY2(spent.elapsed() >= bound && spent.elapsed() < never / 4, qPrintable(QString::number(spent.elapsed())));
        QCOMPARE(reached.load(), 1);
        QVERIFY(QFileInfo(removal).exists());
        QVERIFY(!link->isOpen());
        QCOMPARE(link->openError(), QSerialPort::TimeoutError);
        QCOMPARE(link->lockFolderOfStuckOpen(), folder);
        QVERIFY2(link->openErrorString().contains(folder), qPrintable(link->openErrorString()));
        QVERIFY(link->lockFileInTheWay().isEmpty());
        link->setWaitBound(never);
        spent.restart();
        QVERIFY(!link->open());
        QCOMPARE(link->openError(), QSerialPort::TimeoutError);
        QCOMPARE(link->lockFolderOfStuckOpen(), folder);
        QVERIFY(!link->close());
        link.reset();
        QVERIFY2(spent.elapsed() < never / 4, qPrintable(QString::number(spent.elapsed())));
        QCOMPARE(reached.load(), 1);

        LogCapture log;
        RepeatedTries tries(portPath, never);
        QTRY_VERIFY_WITH_TIMEOUT(tries.unreachable.count() >= 3, never / 4);
        QVERIFY(tries.ticksAtFailure.last() > tries.ticksAtFailure.first());
        QVERIFY(tries.allFailedWith(KanvoConnectionFailure_OpenTimedOut, folder));
        QVERIFY2(!log.lines().filter(folder).isEmpty(), qPrintable(log.lines().join('\n')));
        QCOMPARE(tries.found.count(), 0);
        QCOMPARE(reached.load(), 1);

        QCOMPARE(::unlink(pipe.constData()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tries.found.count(), 1, TestSupport::patience(10000));
        QCOMPARE(tries.found.at(0).at(0).value<Kanvo *>()->getName(), QStringLiteral("Kanvo Sim"));
        // The stale lock was taken over, and went with the port when the identification closed it.
        QVERIFY(!QFileInfo::exists(lock));
    }

    // Identification opens the device itself: a port that would not open (another program
    // held it) was released but kept as known, and so never tried again while it stayed.
    void busyPortIdentifiedOnceFreed()
    {
        PluggedDevice dev;
        HeldSerialPort otherProgram(dev.pty.slaveName());
        QVERIFY(otherProgram.hold());
        KanvoManagerUSB manager(false, KanvoIdentification_Infos);
        QSignalSpy found(&manager, &KanvoManager_p::kanvoDiscovered);
        for (int i = 0; i <= KanvoManagerUSB::DebouncePolls; ++i)
            manager.checkUSBDevices();
        QVERIFY(!manager.knownPortNames().contains(dev.pty.slaveName()));
        QCOMPARE(found.count(), 0);

        otherProgram.release();
        QTRY_COMPARE_WITH_TIMEOUT((manager.checkUSBDevices(), found.count()), 1, TestSupport::patience(5000));
        QCOMPARE(found.at(0).at(0).value<Kanvo *>()->getName(), QStringLiteral("Kanvo Sim"));
        manager.deleteAllKanvos();
    }

    // A port held by another program was told as an unplugged tablet: discovery dropped the
    // device it could not open and said nothing, so Connect waited for its own time-out. It
    // now says when no port that looks like a tablet would open, and whether all were busy, or
    // which lock file stands in the way (told before all else: it is what the user can remove,
    // and no program holds the port); not while another port is still to be tried, nor once a
    // tablet opened.
    void unreachableOnlyWhenNoPortOpens_data()
    {
        QTest::addColumn<QStringList>("kinds"); // in the system's order: held, locked, piped, free, gone
        QTest::addColumn<int>("cause");         // -1: never unreachable
        QTest::newRow("the only port, held by another program") << QStringList{"held"} << int(KanvoConnectionFailure_Busy);
        QTest::newRow("two ports, both held") << QStringList{"held", "held"} << int(KanvoConnectionFailure_Busy);
        // A program that takes only the lock file (no exclusive use): both would read the tablet.
        QTest::newRow("the only port, locked by a program without the serial library")
            << QStringList{"locked"} << int(KanvoConnectionFailure_Busy);
        QTest::newRow("a held port before a free tablet") << QStringList{"held", "free"} << -1;
        QTest::newRow("a free tablet before a held port") << QStringList{"free", "held"} << -1;
        QTest::newRow("a port gone before it opened") << QStringList{"gone"} << int(KanvoConnectionFailure_Unavailable);
        QTest::newRow("a held port and a gone one") << QStringList{"held", "gone"} << int(KanvoConnectionFailure_Unavailable);
        QTest::newRow("the only port, a named pipe in its lock's place")
            << QStringList{"piped"} << int(KanvoConnectionFailure_LockFile);
        QTest::newRow("a held port and one with a named pipe for a lock")
            << QStringList{"held", "piped"} << int(KanvoConnectionFailure_LockFile);
        QTest::newRow("a named pipe for a lock before a free tablet") << QStringList{"piped", "free"} << -1;
    }

    void unreachableOnlyWhenNoPortOpens()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, cause);
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        std::vector<std::unique_ptr<PluggedDevice>> devices;
        std::vector<std::unique_ptr<HeldSerialPort>> otherPrograms;
        std::vector<std::unique_ptr<PlainLockFile>> lockFiles;
        std::vector<std::unique_ptr<ClearedPath>> pipes;
        int failing = 0;
        for (int i = 0; i < kinds.size(); ++i) {
            QString name = QStringLiteral("/dev/lumetra-test-no-such-port-%1").arg(i);
            if (kinds[i] != QLatin1String("gone")) {
                devices.emplace_back(new PluggedDevice);
                name = devices.back()->pty.slaveName();
            }
            if (kinds[i] == QLatin1String("held")) {
                otherPrograms.emplace_back(new HeldSerialPort(name));
                QVERIFY(otherPrograms.back()->hold());
            } else if (kinds[i] == QLatin1String("locked")) {
                lockFiles.emplace_back(new PlainLockFile(name));
                if (!lockFiles.back()->take())
                    QSKIP("no lock folder this test may write in");
            } else if (kinds[i] == QLatin1String("piped")) {
                pipes.emplace_back(new ClearedPath(systemLockPath(name)));
                if (pipes.back()->path.isEmpty())
                    QSKIP("no lock folder this test may write in");
                QCOMPARE(::mkfifo(QFile::encodeName(pipes.back()->path).constData(), 0644), 0);
            }
            failing += kinds[i] != QLatin1String("free");
            fake->ports << port(name, KanvoMakerVendorId, quint16(i + 1));
        }
        const bool tablet = kinds.contains(QStringLiteral("free"));
        // Opened as soon as announced, as the controller does.
        connect(&manager, &KanvoManager_p::kanvoDiscovered, this, [](Kanvo *k) { k->open(); });
        QSignalSpy unreachable(&manager, &KanvoManager_p::kanvoUnreachable);
        QSignalSpy dropped(&manager, &KanvoManager_p::kanvoDisappeared); // each failed open drops its device
        auto connected = [&manager] {
            for (Kanvo *k : manager.availableKanvos())
                if (k->getConnectionState() == 1)
                    return true;
            return false;
        };

        manager.startDiscovery(); // what Connect does: every port is tried at once
        // Every port that cannot open has failed twice, and the tablet, if any, opened.
        QTRY_VERIFY_WITH_TIMEOUT((manager.checkUSBDevices(), dropped.count() >= 2 * failing && connected() == tablet),
                                 TestSupport::patience(10000));
        if (cause < 0) {
            QCOMPARE(unreachable.count(), 0);
        } else {
            QVERIFY(unreachable.count() >= 1);
            for (const QList<QVariant> &args : qAsConst(unreachable)) {
                QCOMPARE(int(args.at(0).value<KanvoConnectionFailure>()), cause);
                // The file to remove, named.
                QCOMPARE(args.at(1).toString(), pipes.empty() ? QString() : pipes.front()->path);
            }
        }
        manager.deleteAllKanvos();
    }

    // A port closed after its terminal's other side had gone (an unplugged device) let go of
    // the terminal before the serial library removed its lock file: the system gave the freed
    // number at once to the next pseudo-terminal made, and that one's opener, finding the lock
    // still there and its owner alive, took the port for busy ("Port is already opened" in the
    // file manager tests beside others). Fresh terminals are opened on a second thread while
    // devices are unplugged and their ports closed here.
    void unpluggedPortLetsGoOfItsTerminalAfterItsLock()
    {
        FreshPortOpener opener, another;
        opener.start();
        another.start();
        int cycles = 0;
        QElapsedTimer spent;
        spent.start();
        // Up to 2000 unplugs in 4 s, and at least enough of them, and of fresh opens beside them,
        // for the race to show however busy the machine; the long bound only stops a machine
        // that makes no progress at all.
        auto done = [&] {
            const bool enough = cycles >= 500 && opener.opens + another.opens > 200;
            return enough && (cycles >= 2000 || spent.elapsed() >= 4000);
        };
        while (!done() && spent.elapsed() < TestSupport::patience(120000)) {
            auto *pty = new PtyPort;
            if (!pty->open()) {
                delete pty;
                break;
            }
            KanvoUSB usb(port(pty->slaveName(), KanvoMakerVendorId, 1));
            const bool opened = usb.open();
            delete pty; // unplugged
            if (opened)
                ++cycles;
            usb.close();
        }
        opener.stop = another.stop = true;
        QVERIFY(opener.wait(TestSupport::patience(10000)));
        QVERIFY(another.wait(TestSupport::patience(10000)));
        QVERIFY2(cycles >= 500, qPrintable(QString::number(cycles)));
        const int opens = opener.opens + another.opens;
        const int refused = opener.refusedForOwnLock + another.refusedForOwnLock;
        QVERIFY(opens > 200);
        QVERIFY2(refused == 0, qPrintable(QStringLiteral("%1 of %2 fresh ports refused after %3 unplugs")
                                              .arg(refused)
                                              .arg(opens)
                                              .arg(cycles)));
    }

    void burstLargerThanTheReceiveBufferIsNotLost()
    {
        // A GUI thread kept busy lets the port collect more than the receive buffer holds;
        // every pen bloc must still arrive, over the following reads.
        PtyPort pty;
        QVERIFY(pty.open());
        KanvoUSB usb(port(pty.slaveName(), KanvoMakerVendorId, 1));
        usb.setReadInterval(600000); // reads are driven by hand below
        QSignalSpy pen(usb.getHandle(), &Kanvo::pen3D);
        QVERIFY(usb.getHandle()->open());

        QByteArray bloc(13, '\0');
        bloc[12] = 1;
        const QByteArray oneFrame = SimulatedKanvo::frame(DATABLOC_PEN_3D, bloc);
        const int frames = 3200; // about 60 kB, more than the 50 kB receive buffer
        QVERIFY(frames * oneFrame.size() > Fifo::Capacity);
        QByteArray chunk;
        for (int i = 0; i < 100; ++i)
            chunk += oneFrame;
        for (int sent = 0; sent < frames; sent += 100) {
            QVERIFY(pty.write(chunk));
            QCoreApplication::processEvents(); // the port buffers what arrives
        }
        QTest::qWait(300);

        for (int i = 0; i < 4 && pen.count() < frames; ++i)
            usb.readData();
        QCOMPARE(pen.count(), frames);
    }

    // The port leaves the system's list before its loss shows on the link: the discovery
    // closes the device, and what the link had received by then is the stroke's end, parsed
    // before the device is reported disconnected. Nothing has been parsed before: the parse
    // timer never comes round in this test.
    void vanishedPortGivesItsLastSamples()
    {
        const int samples = 200;
        QVector<PenSample> script;
        for (int i = 0; i < samples; ++i) {
            PenSample p;
            p.x = qint16(3000 + 5 * i);
            p.y = 6000;
            p.contact = 1;
            p.timestamp = quint16(2 * i);
            script << p;
        }
        PluggedDevice dev;
        dev.device.setAnnouncesPen(false);
        dev.device.setSampleInterval(1);
        dev.device.setScript(script);
        KanvoManagerUSB manager(false, 0);
        auto *fake = new FakePorts;
        fake->ports = {port(dev.pty.slaveName(), KanvoMakerVendorId, 1)};
        manager.setPortEnumerator(std::unique_ptr<SerialPortEnumerator>(fake));
        manager.setDeviceReadInterval(24 * 3600 * 1000);
        for (int i = 0; i <= KanvoManagerUSB::DebouncePolls; ++i)
            manager.checkUSBDevices();
        QCOMPARE(manager.availableKanvos().size(), 1);
        Kanvo *kanvo = manager.availableKanvos().first();
        QVector<int> stream; // each sample's counter, -1 for a gap, -2 for the disconnection
        connect(kanvo, &Kanvo::pen3D, this, [&stream](QVector3D, QVector3D, char, float t) { stream << qRound(t); });
        connect(kanvo, &Kanvo::penStreamGap, this, [&stream] { stream << -1; });
        connect(kanvo, &Kanvo::deviceIsDisconnected, this, [&stream] { stream << -2; });
        QVERIFY(kanvo->open());
        QCOMPARE(kanvo->subscribe(0x0008), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dev.device.scriptFinished() && dev.pty.unreadByHost() == 0,
                                 TestSupport::patience(10000));
        QVERIFY(stream.isEmpty());

        QSignalSpy gone(&manager, &KanvoManager_p::kanvoDisappeared);
        fake->ports.clear();
        manager.checkUSBDevices();
        QCOMPARE(gone.count(), 1);
        QVector<int> expected;
        for (int i = 0; i < samples; ++i)
            expected << 2 * i;
        expected << -1 << -2;
        QCOMPARE(stream.size(), expected.size());
        QCOMPARE(stream, expected);
    }

    void idleLinkKeptAwake()
    {
        PluggedDevice dev;
        QByteArray seen;
        connect(&dev.pty, &PtyPort::bytesReceived, this, [&seen](const QByteArray &b) { seen += b; });
        KanvoUSB usb(port(dev.pty.slaveName(), KanvoMakerVendorId, 1));
        usb.setReadInterval(10);
        QVERIFY(usb.getHandle()->open());
        QTRY_VERIFY(seen.count(' ') >= 3);
        QCOMPARE(seen.count(' '), seen.size());
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestUsbDiscovery)
#include "tst_usbdiscovery.moc"
