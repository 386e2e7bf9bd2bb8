// Guards the USB transport's read path against a busy GUI thread, with a simulated tablet
// streaming from a thread of its own over a pseudo-terminal that holds no more than a USB
// serial port does: pen samples lost while the GUI thread is blocked, a link that keeps more
// than its bound (or loses bytes without telling where), a reader thread that outlives its
// link or parses after the link was closed.
#include "KanvoOnThread.h"
#include "PenScript.h"
#include "TestEnvironment.h"

#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/KanvoUSB.h"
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
