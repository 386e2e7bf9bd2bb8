// Guards the USB transport's read path against a busy GUI thread, with a simulated tablet
// streaming from a thread of its own over a pseudo-terminal that holds no more than a USB
// serial port does: pen samples lost while the GUI thread is blocked, a link that keeps more
// than its bound (or loses bytes without telling where), a reader thread that outlives its
// link or parses after the link was closed, the samples received before an unplug thrown
// away with the link, a lost port reported over and over.
#include "KanvoOnThread.h"
#include "PenScript.h"
#include "TestEnvironment.h"

#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/KanvoUSB.h"
#include "device/SerialLink.h"
#include "device/SerialPortEnumerator.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// What the host side of a USB serial port keeps unread before the tablet can send no more:
// the terminal layer's 4 KB line buffer.
constexpr int UsbHostBuffer = 4096;

// One stroke on the paper, each sample `step` counter ticks after the one before.
QVector<PenSample> stroke(int samples, int step = 2)
{
    QVector<PenSample> s;
    s.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        PenSample p;
        p.x = qint16(3000 + (i * 7) % 10000);
        p.y = 6000;
        p.contact = 1;
        p.timestamp = quint16(i * step);
        s << p;
    }
    return s;
}

SerialPortEntry portOf(const KanvoOnThread &sim)
{
    SerialPortEntry e;
    e.portName = sim.slaveName();
    e.vendorId = KanvoMakerVendorId;
    e.productId = 1;
    return e;
}

// The engine's pen stream as it came out: each sample's counter (or its x), -1 for a gap.
struct StreamLog
{
    explicit StreamLog(Kanvo *kanvo, bool byX = false)
    {
        QObject::connect(kanvo, &Kanvo::pen3D, kanvo, [this, byX](QVector3D at, QVector3D, char, float t) {
            entries << (byX ? qRound(at.x()) : qRound(t));
        });
        QObject::connect(kanvo, &Kanvo::penStreamGap, kanvo, [this] { entries << -1; });
    }
    int samples() const { return entries.size() - gaps(); }
    int gaps() const { return int(std::count(entries.begin(), entries.end(), -1)); }
    QVector<int> entries;
};

// The warnings of the link's loss report, counted.
QAtomicInt lossReports;
QtMessageHandler previousHandler = nullptr;
void countLossReports(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("[KanvoUSB]")) && text.contains(QLatin1String("lost")))
        lossReports.fetchAndAddOrdered(1);
    previousHandler(type, context, text);
}

// The GUI thread stuck in one long piece of work (a frame of software OpenGL, a layer read
// back for undo): nothing of its event loop runs meanwhile.
void blockGuiThread(int ms)
{
    QThread::msleep(ulong(ms));
}

} // namespace

class TestUsbStream : public QObject
{
    Q_OBJECT
private slots:
    // The tablet streams at its own pace whatever the program does; bytes it sends while the
    // GUI thread is busy must be taken off the port all the same, or the tablet drops them.
    void streamKeptWhileTheGuiThreadIsBlocked_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("blockMs");
        QTest::newRow("100 a second, blocked 0.5 s at a time") << 10 << 300 << 500;
        QTest::newRow("100 a second, blocked 3 s") << 10 << 350 << 3000;
        QTest::newRow("tenfold flood, blocked 0.5 s at a time") << 1 << 2000 << 500;
    }

    void streamKeptWhileTheGuiThreadIsBlocked()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, samples);
        QFETCH(int, blockMs);
        KanvoOnThread sim([&](PtyPort &pty, SimulatedKanvo &device) {
            pty.setHostBufferLimit(UsbHostBuffer);
            device.setSampleInterval(intervalMs);
            device.setAnnouncesPen(false);
            device.setScript(stroke(samples));
        });
        KanvoUSB usb(portOf(sim));
        StreamLog log(usb.getHandle());
        QVERIFY(usb.getHandle()->open());
        usb.getHandle()->subscribe(0x08);

        QElapsedTimer streaming;
        streaming.start();
        while (!sim.scriptFinished() && streaming.elapsed() < TestSupport::patience(60000)) {
            blockGuiThread(blockMs);
            QTest::qWait(20);
        }
        QTRY_COMPARE_WITH_TIMEOUT(log.samples(), samples, TestSupport::patience(10000));
        QCOMPARE(sim.droppedWrites(), 0);
        QCOMPARE(log.gaps(), 0);
        for (int i = 0; i < samples; ++i)
            QCOMPARE(log.entries.at(i), 2 * i);
    }

    // Past the link's bound bytes are dropped; the program must learn where (the stroke
    // ends there), say so once for each loss, and take the stream up again right after.
    void overflowIsAGapReportedOnce()
    {
        // Samples told apart by their x alone: the counter stays 0, so the loss shows only
        // where the link reports it.
        const int samples = 3000;
        QVector<PenSample> script = stroke(samples, 0);
        for (int i = 0; i < samples; ++i)
            script[i].x = qint16(2 * i);
        KanvoOnThread sim([&](PtyPort &, SimulatedKanvo &device) {
            device.setSampleInterval(1);
            device.setAnnouncesPen(false);
            device.setScript(script);
        });
        KanvoUSB usb(portOf(sim));
        usb.setHeldBytesBound(8000); // 0.4 s of the flood
        StreamLog log(usb.getHandle(), true);
        QSignalSpy disconnected(usb.getHandle(), &Kanvo::deviceIsDisconnected);
        QVERIFY(usb.getHandle()->open());
        usb.getHandle()->subscribe(0x08);
        QTRY_VERIFY_WITH_TIMEOUT(log.samples() >= 100, TestSupport::patience(10000));

        lossReports = 0;
        previousHandler = qInstallMessageHandler(countLossReports);
        const int before = log.entries.size();
        blockGuiThread(1500); // 28 kB of the flood arrive meanwhile
        QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() && log.entries.last() == 2 * (samples - 1),
                                 TestSupport::patience(20000));
        qInstallMessageHandler(previousHandler);

        // One gap at least, after the block; one report for each; whole samples on either
        // side of each gap, with no hole anywhere else.
        QVERIFY(log.entries.indexOf(-1, before) >= before);
        QCOMPARE(int(lossReports), log.gaps());
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(log.entries.first(), 0);
        for (int i = 1; i < log.entries.size(); ++i) {
            if (log.entries.at(i) == -1) {
                QVERIFY(i + 1 < log.entries.size() && log.entries.at(i + 1) != -1);
                QVERIFY(log.entries.at(i + 1) > log.entries.at(i - 1) + 2);
                ++i;
            } else {
                QCOMPARE(log.entries.at(i), log.entries.at(i - 1) + 2);
            }
        }
    }

    // A port whose other side is gone reads as an end of file, which the serial library
    // reports as a read error at every read notification: the link must report it once, as
    // the loss it is, and only behind every byte the port gave before.
    void lostPortReportedOnceBehindItsBytes()
    {
        auto pty = std::make_unique<PtyPort>();
        QVERIFY(pty->open());
        SerialLink link(pty->slaveName());
        QVERIFY(link.open());
        QSignalSpy errors(&link, &SerialLink::errorOccurred);
        QByteArray sent;
        for (int i = 0; i < 3000; ++i)
            sent.append(char(i * 7 + i / 256));
        QVERIFY(pty->write(sent));
        QTRY_COMPARE_WITH_TIMEOUT(pty->unreadByHost(), 0, TestSupport::patience(10000));
        pty.reset(); // unplugged

        auto lossReported = [&errors] {
            for (const QList<QVariant> &e : qAsConst(errors))
                if (SerialLink::endsTheLink(e.at(0).value<QSerialPort::SerialPortError>()))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lossReported(), TestSupport::patience(10000));
        std::vector<char> received;
        QCOMPARE(link.take(received), qint64(0));
        QCOMPARE(QByteArray(received.data(), int(received.size())), sent);
        QCoreApplication::processEvents(); // whatever the link's thread has sent meanwhile
        int reported = 0; // the open's "no error" may still have been on its way
        for (const QList<QVariant> &e : qAsConst(errors))
            reported += e.at(0).value<QSerialPort::SerialPortError>() != QSerialPort::NoError;
        QCOMPARE(reported, 1);
        QVERIFY(link.close());
    }

    // The tablet unplugged in mid-stroke: what the link received before the port was lost is
    // the stroke's end. The GUI thread has not taken those bytes when the terminal closes,
    // either because its parse timer has not come round yet or because it is held in a long
    // piece of work meanwhile. Every sample must be parsed, then the stream's gap (the
    // stroke ends at its last sample), and only then the device reported lost, once.
    void bytesReceivedBeforeAnUnplugAreParsed_data()
    {
        QTest::addColumn<bool>("holdGuiThread");
        QTest::newRow("before the parse timer's next tick") << false;
        QTest::newRow("while the GUI thread is held") << true;
    }

    void bytesReceivedBeforeAnUnplugAreParsed()
    {
        QFETCH(bool, holdGuiThread);
        const int samples = 300;
        std::unique_ptr<KanvoOnThread> sim(new KanvoOnThread([&](PtyPort &pty, SimulatedKanvo &device) {
            pty.setHostBufferLimit(UsbHostBuffer);
            device.setSampleInterval(2);
            device.setAnnouncesPen(false);
            device.setScript(stroke(samples));
        }));
        KanvoUSB usb(portOf(*sim));
        if (!holdGuiThread)
            usb.setReadInterval(24 * 3600 * 1000); // the timer never comes round in this test
        StreamLog log(usb.getHandle());
        int samplesAtDisconnection = -1;
        QObject::connect(usb.getHandle(), &Kanvo::deviceIsDisconnected, &usb,
                         [&] { samplesAtDisconnection = log.entries.size(); });
        QSignalSpy notified(&usb, &Kanvo_p::sendDisconnectionNotification);
        QVERIFY(usb.getHandle()->open());
        usb.getHandle()->subscribe(0x08);

        if (holdGuiThread) {
            QTRY_VERIFY_WITH_TIMEOUT(log.samples() >= 20, TestSupport::patience(10000));
            // From here on the GUI thread runs no event until the tablet is gone.
            QElapsedTimer held;
            held.start();
            while (!sim->allReadByHost() && held.elapsed() < TestSupport::patience(20000))
                QThread::msleep(5);
            QVERIFY(sim->allReadByHost());
            QVERIFY(log.samples() < samples);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(sim->allReadByHost(), TestSupport::patience(20000));
            QCOMPARE(log.samples(), 0);
        }
        QCOMPARE(sim->droppedWrites(), 0);
        sim.reset(); // unplugged
        if (holdGuiThread)
            blockGuiThread(300); // the reader thread meets the loss meanwhile

        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, TestSupport::patience(10000));
        QCOMPARE(log.samples(), samples);
        for (int i = 0; i < samples; ++i)
            QCOMPARE(log.entries.at(i), 2 * i);
        QCOMPARE(log.entries.size(), samples + 1);
        QCOMPARE(log.entries.last(), -1);
        QCOMPARE(samplesAtDisconnection, samples + 1);
        QVERIFY(!usb.isPortOpen());
    }

    // The reader thread runs while the link is open, and nothing it read is parsed after the
    // link was closed; an unplugged tablet is reported once; the engine goes with its thread
    // while the tablet still streams.
    void readerFollowsTheLink()
    {
        std::unique_ptr<KanvoOnThread> sim(new KanvoOnThread([](PtyPort &pty, SimulatedKanvo &device) {
            pty.setHostBufferLimit(UsbHostBuffer);
            device.setSampleInterval(1);
            device.setAnnouncesPen(false);
            device.setScript(stroke(60000));
        }));
        std::unique_ptr<KanvoUSB> usb(new KanvoUSB(portOf(*sim)));
        StreamLog log(usb->getHandle());
        QSignalSpy disconnected(usb->getHandle(), &Kanvo::deviceIsDisconnected);
        QSignalSpy notified(usb.get(), &Kanvo_p::sendDisconnectionNotification);

        QVERIFY(usb->getHandle()->open());
        usb->getHandle()->subscribe(0x08);
        QTRY_VERIFY_WITH_TIMEOUT(log.samples() >= 50, TestSupport::patience(10000));
        blockGuiThread(100); // bytes wait in the link when it closes
        QVERIFY(usb->getHandle()->close());
        QVERIFY(!usb->isPortOpen());
        const int atClose = log.samples();
        QTest::qWait(100);
        QCOMPARE(log.samples(), atClose);
        QCOMPARE(disconnected.count(), 1);

        QVERIFY(usb->getHandle()->open());
        usb->getHandle()->subscribe(0x08);
        QTRY_VERIFY_WITH_TIMEOUT(log.samples() >= atClose + 50, TestSupport::patience(10000));

        sim.reset(); // unplugged
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, TestSupport::patience(10000));
        QCOMPARE(disconnected.count(), 2);
        QVERIFY(!usb->isPortOpen());

        // Another tablet, and the engine deleted while it streams.
        sim.reset(new KanvoOnThread([](PtyPort &, SimulatedKanvo &device) {
            device.setSampleInterval(1);
            device.setScript(stroke(60000));
        }));
        usb.reset(new KanvoUSB(portOf(*sim)));
        StreamLog again(usb->getHandle());
        QVERIFY(usb->getHandle()->open());
        usb->getHandle()->subscribe(0x08);
        QTRY_VERIFY_WITH_TIMEOUT(again.samples() >= 50, TestSupport::patience(10000));
        usb.reset();
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestUsbStream)
#include "tst_usbstream.moc"
