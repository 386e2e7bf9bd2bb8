// Guards the meaning of the device's blocs and the host's commands: a field read at the
// wrong offset or sign, a signal missing or out of order, subscription masks combined
// wrongly, a silent device not reported as gone (or an answering one dropped), a handle
// misbehaving after its release, an engine freed while it still dispatches.
#include "LoopEngine.h"
#include "SignalLog.h"
#include "TestEnvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>
#include <cstring>

namespace {

// Turns a hex literal into raw bytes, so each row spells its payload byte by byte.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// Keeps the low 16 bits in little-endian order. Negative ints wrap to two's complement, so -2
// becomes fe ff, and signed fields read it back as -2.
QByteArray le16(int v)
{
    QByteArray a(2, '\0');
    qToLittleEndian<quint16>(quint16(v), a.data());
    return a;
}

QByteArray le32(quint32 v)
{
    QByteArray a(4, '\0');
    qToLittleEndian<quint32>(v, a.data());
    return a;
}

// Copies the float's IEEE bits through memcpy rather than a cast, then writes them little-endian,
// so 1.5f (0x3fc00000) becomes 00 00 c0 3f.
QByteArray f32(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return le32(bits);
}

QByteArray infoPayload(const QByteArray &name, const QByteArray &firmware)
{
    // Six 16-bit fields: client width, client height, zone width, zone height, zone x and zone y,
    // in the order storedFragmentsAndInformation reads them back.
    QByteArray p = le16(21000) + le16(-2) + le16(14800) + le16(21000) + le16(1700) + le16(2630);
    // leftJustified with truncation on gives exactly 20 bytes: shorter names are zero-filled and
    // longer ones are cut.
    p += name.leftJustified(20, '\0', true);
    p += firmware;
    return p;
}

// The payload of the last frame the engine wrote.
QByteArray lastPayload(const LoopEngine &e)
{
    // Drops the 4-byte header and the 2 trailing bytes of the last frame, so a 10-byte frame
    // yields its 4 payload bytes. Header byte 3 holds the bloc type. With nothing written, the
    // result is empty.
    return e.written.isEmpty() ? QByteArray() : e.written.last().mid(4, e.written.last().size() - 6);
}

} // namespace

// Each private slot is a Qt Test case, and each slot ending in _data supplies the rows for the
// slot of the same name.
class TestDeviceDispatch : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a bloc type, its payload and the signals expected in order, written as
    // SignalLog formats them. The "engine." prefix marks signals of the engine object; the other
    // signals come from the handle.
    void dispatch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("signals_");

        auto row = [](const char *name, int type, const QByteArray &payload, const QStringList &expected) {
            QTest::newRow(name) << type << payload << expected;
        };
        // 0x3a is 58, the percentage; the second byte gives the status 2.
        row("battery", 1, hex("3a02"), {"percentBatteryLevel(58)", "batteryStatus(2)"});
        row("info", 2, infoPayload("Kanvo A", hex("02000c03")), {"deviceInfoReady()"});
        // Byte 0 is the object number (7) and byte 1 the event: 1 in, 2 out, 3 handshake, while 4
        // emits nothing.
        row("object in", 3, hex("0701"), {"objectIn(7)"});
        row("object out", 3, hex("0702"), {"objectOut(7)"});
        row("handshake", 3, hex("0703"), {"handshake(7)"});
        row("object event ignored", 3, hex("0704"), {});
        // Four signed fields form two points whose third components stay 0, and the final byte
        // becomes the last argument.
        row("pen 2D", 4, le16(100) + le16(-200) + le16(300) + le16(-400) + hex("01"),
            {"pen2D((100, -200, 0), (300, -400, 0), 1)"});
        // Height 100 comes out as -100, and the fourth field (65535) is kept unsigned as the last
        // argument. The angles follow as signed values.
        row("pen 3D negates height", 5,
            le16(1000) + le16(2000) + le16(100) + le16(65535) + le16(-3000) + le16(9000) + hex("01"),
            {"pen3D((1000, 2000, -100), (-3000, 9000, 0), 1, 65535)"});
        // Unlike pen 3D, the object's height keeps its sign: 100 stays 100.
        row("object 3D keeps height", 6, le16(10) + le16(20) + le16(100) + le16(1500) + le16(-4500),
            {"obj3D((10, 20, 100), (1500, -4500, 0))"});
        row("accelerometer", 7, f32(1.5f) + f32(-2) + f32(9.75f) + hex("07"),
            {"accelerometer((1.5, -2, 9.75), 7)"});
        // Type 8 codes: 1 is boot finished, 2 to 5 are the buttons, 6 and 7 report the card as 1
        // and 0, and 9 is refresh. Codes 8 and 10 emit nothing.
        row("boot finished", 8, hex("01"), {"engine.bootFinished()"});
        row("button 1", 8, hex("02"), {"button1Pressed()"});
        row("button 2", 8, hex("03"), {"button2Pressed()"});
        row("button 1 long", 8, hex("04"), {"button1LongPressed()"});
        row("button 2 long", 8, hex("05"), {"button2LongPressed()"});
        row("card event 1", 8, hex("06"), {"SDCardEvent(1)"});
        row("card event 0", 8, hex("07"), {"SDCardEvent(0)"});
        row("refresh", 8, hex("09"), {"kanvoRefresh()"});
        row("event 8 ignored", 8, hex("08"), {});
        row("event 10 ignored", 8, hex("0a"), {});
        // A leading 0x10 reports no card and 0x00 a card. The card event is emitted before
        // diskStatusReceived.
        row("disk status, no card", 9, hex("10") + le32(2048) + le16(3), {"SDCardEvent(0)", "diskStatusReceived()"});
        row("disk status, card", 9, hex("00") + le32(2048) + le16(3), {"SDCardEvent(1)", "diskStatusReceived()"});
        // The 32-bit field (1234) comes first in the signal and the 16-bit 7 second. The date is a
        // 16-bit year followed by one byte each for month, day, hour, minute and second.
        row("file description", 10, le16(7) + le32(1234) + le16(2026) + hex("0304050607"),
            {"filesDescription(1234, 7, 2026-03-04T05:06:07)"});
        // The fields are 9, a zero byte, 2, 5, the length 3 and the three data bytes. Only 9, 2
        // and 5 reach the signal.
        row("file fragment", 11, le16(9) + hex("00") + le32(2) + le32(5) + le16(3) + "abc",
            {"newFileFragment(9, 2, 5)"});
        // The two words combine as 12 << 32 | 6 = 51539607552 + 6 = 51539607558. The trailing byte
        // 3 is the signal's first argument.
        row("operation response", 12, le32(6) + le32(12) + hex("03"), {"fileOperation(3, 51539607558)"});
        // 0x01020304 read little-endian is 16777216 + 131072 + 768 + 4 = 16909060.
        row("error", 13, hex("05") + le32(0x01020304), {"engine.errorBloc(5, 16909060)"});
        row("reserved 14", 14, hex("010203"), {});
        // The twelve ASCII bytes are passed on as they are; SignalLog shows them in hex.
        row("hashed uid", 15, "ABCDEFGHIJKL", {"engine.hashUID(4142434445464748494a4b4c)"});
        // Two floats form the point, and the two 16-bit fields come out swapped: 10, 20 becomes
        // (20, 10).
        row("pen 2D float swaps angles", 17, f32(1.5f) + f32(2.5f) + le16(10) + le16(20) + hex("00"),
            {"pen2D((1.5, 2.5, 0), (20, 10, 0), 0)"});
        // 36 bytes valued 0 to 35 must be echoed verbatim.
        QByteArray checkup;
        for (int i = 0; i < 36; ++i)
            checkup.append(char(i));
        row("checkup", 19, checkup, {"engine.checkupInfoReady(" + QString::fromLatin1(checkup.toHex()) + ")"});
        // Only the signal is checked here; storedFragmentsAndInformation checks the stored values.
        row("product info", 20, QByteArray(64, '\x01') + le32(99), {"engine.ictInfoReady()"});
        // Five samples of x, y and a flag (5 bytes each), then a trailer of two angles, a height
        // and a counter. y values of 40000 and above come out positive, so y is read unsigned
        // here.
        QByteArray packed;
        for (int k = 0; k < 5; ++k)
            packed += le16(100 * (k + 1)) + le16(40000 + k) + QByteArray(1, char(k % 2));
        packed += le16(-1500) + le16(4500) + le16(100) + le16(10);
        // Every sample shares the trailer's angles and negated height. The trailer's counter (10)
        // belongs to the first sample and each next one is 2 ticks later: 10, 12, 14, 16, 18.
        row("packed pen 3D", 23, packed,
            {"pen3D((100, 40000, -100), (-1500, 4500, 0), 0, 10)", "pen3D((200, 40001, -100), (-1500, 4500, 0), 1, 12)",
             "pen3D((300, 40002, -100), (-1500, 4500, 0), 0, 14)", "pen3D((400, 40003, -100), (-1500, 4500, 0), 1, 16)",
             "pen3D((500, 40004, -100), (-1500, 4500, 0), 0, 18)"});
        // 32 bytes valued 0, 8, ..., 248, followed by the two bytes 9 and 2.
        QByteArray innov;
        for (int i = 0; i < 32; ++i)
            innov.append(char(i * 8));
        QStringList innovText;
        for (int i = 0; i < 32; ++i)
            innovText << QString::number(i * 8);
        row("localisation status", 47, innov + hex("0902"),
            {"engine.locStatus([" + innovText.join(' ') + "], 9, 2)"});
        // The first byte, 0x0b = 11, becomes the trailing argument; two bytes are skipped before
        // the three floats.
        row("magnetometer", 48, hex("0b0000") + f32(1) + f32(-2) + f32(0.5f), {"magnetometer((1, -2, 0.5), 11)"});
        row("mag 3D", 49, f32(1) + f32(2) + f32(3) + f32(4) + f32(5) + f32(6), {"mag3D((1, 2, 3), (4, 5, 6))"});
        row("firmware fragment", 57, hex("01") + le32(3) + le32(5) + hex("02aabb"), {"engine.newFwFragment(1, 3, 5)"});
        row("last firmware fragment", 57, hex("01") + le32(4) + le32(5) + hex("02aabb"),
            {"engine.newFwFragment(1, 4, 5)", "engine.FwBlocReady()"});
        // le16(0x0102) is written as 02 01. The signal carries 50 bytes: the five given, then 45
        // zero bytes (90 hex zeros).
        row("hid config", 60, le16(0x0102) + "xyz",
            {"engine.hidConfigReceived(0201" + QString::fromLatin1(QByteArray("xyz").toHex()) + QString(90, '0') + ")"});
        // Sub-id 00 02, then the index 5, then nine floats that come out as the matrix.
        QByteArray matrix = hex("000205");
        for (int i = 1; i <= 9; ++i)
            matrix += f32(float(i));
        row("sensor matrix", 96, matrix, {"engine.sensSetting(5, [1 2 3 4 5 6 7 8 9])"});
        // Sub-id 00 08, then the index 3 and three floats.
        row("sensor offset", 96, hex("0008") + hex("03") + f32(0.5f) + f32(-1) + f32(2),
            {"engine.offsetSetting(3, (0.5, -1, 2))"});
        // The first two bytes match the offset row. Here the 01 04 after 46 zero bytes must turn
        // the bloc into an acknowledgement of 8 with value 4.
        QByteArray ack = hex("0008");
        ack += QByteArray(46, '\0');
        ack += hex("0104");
        row("configuration acknowledgement", 96, ack, {"engine.kanvoConfigAck(8, 4)"});
        // The first 64-bit value is 0x8000000000000001 = 2^63 + 1 = 9223372036854775809, so it
        // must be read unsigned. The second value is 3.
        QByteArray status = hex("000a");
        status += hex("0100000000000080") + hex("0300000000000000");
        row("sensor status", 96, status, {"engine.sensorStatus(9223372036854775809, 3)"});
        // An unknown sub-id emits nothing, though dispatch still counts one raw bloc for it.
        row("unknown sub-id", 96, hex("0007"), {});
        row("test results", 101, QByteArray(17, '\x05'),
            {"engine.testResultReceived(" + QString::fromLatin1(QByteArray(17, '\x05').toHex()) + ")"});
        // Type 102, named as host-to-device, must be dropped on receipt.
        row("host-to-device type", 102, hex("0102"), {});
    }

    // Every row, ignored ones included, must raise exactly one raw bloc signal. Raw and
    // outgoing-data signals are excluded from the log, so the comparison sees only decoded
    // signals, in order.
    void dispatch()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, signals_);
        LoopEngine engine;
        SignalLog log;
        log.watch(engine.getHandle());
        log.watch(&engine, QStringLiteral("engine."), {"newBlocReceived_raw", "DataToBeSent"});
        QSignalSpy raw(&engine, &Kanvo_p::newBlocReceived_raw);
        engine.feed(uchar(type), payload);
        QCOMPARE(raw.count(), 1);
        QCOMPARE(log.entries, signals_);
    }

    void storedFragmentsAndInformation()
    {
        LoopEngine engine;
        Kanvo *kanvo = engine.getHandle();
        // Before any info bloc the handle reports "Unknown", zero sizes, a zeroed firmware and
        // state 0.
        QCOMPARE(kanvo->getName(), QStringLiteral("Unknown"));
        QCOMPARE(kanvo->getClientZoneWidth(), 0.0f);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(kanvo->getFirmwareVersion()), 4), QByteArray(4, '\0'));
        QCOMPARE(kanvo->getFilesNumber(), 0);
        QCOMPARE(kanvo->getMemoryLeft(), 0);
        QCOMPARE(kanvo->getConnectionState(), 0);

        // Twenty name bytes without a zero: the name stops at the field, the firmware bytes stay out.
        engine.feed(2, infoPayload("ABCDEFGHIJKLMNOPQRST", hex("02000c03")));
        QCOMPARE(kanvo->getName(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QCOMPARE(kanvo->getClientWidth(), 21000.0f);
        QCOMPARE(kanvo->getClientHeight(), -2.0f);
        QCOMPARE(kanvo->getClientZoneWidth(), 14800.0f);
        QCOMPARE(kanvo->getClientZoneHeight(), 21000.0f);
        QCOMPARE(kanvo->getClientZoneX(), 1700.0f);
        QCOMPARE(kanvo->getClientZoneY(), 2630.0f);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(kanvo->getFirmwareVersion()), 4), hex("02000c03"));

        // 0xFFFFFFFF read as a signed int would be -1.
        engine.feed(9, hex("00") + le32(0xFFFFFFFFu) + le16(12));
        QCOMPARE(kanvo->getFilesNumber(), 12);
        QCOMPARE(kanvo->getMemoryLeft(), INT_MAX); // saturates, never negative

        // The 64 bytes of 0x02 fill sixteen 32-bit words (index 15 is the last, 0x02020202). The
        // serial 4000000000 exceeds INT_MAX, so it must be stored unsigned.
        engine.feed(20, QByteArray(64, '\x02') + le32(4000000000u));
        QCOMPARE(engine.serialNumber, quint64(4000000000u));
        QCOMPARE(engine.ictInfo[15], 0x02020202);

        // A single fragment, index 0 of count 1 with length 2, reassembles to "ok". The firmware
        // fragment goes to its own list.
        engine.feed(11, le16(9) + hex("00") + le32(0) + le32(1) + le16(2) + "ok");
        engine.feed(57, hex("01") + le32(0) + le32(1) + hex("02") + "fw");
        QCOMPARE(engine.fileFragments.size(), 1);
        QCOMPARE(engine.firmwareFragments.size(), 1);
        bool ok = false;
        QCOMPARE(Kanvo_p::assembleFragments(engine.fileFragments, &ok), QByteArray("ok"));
        QVERIFY(ok);
    }

    // Once detached, the handle answers defaults whatever the engine last knew: state 2, counts of
    // -1, a null firmware pointer and 3 from every command. Setters write nothing.
    void releaseWindowAnswersDefaults()
    {
        LoopEngine engine;
        Kanvo *kanvo = engine.getHandle();
        engine.open();
        engine.feed(9, hex("00") + le32(5) + le16(2));
        kanvo->setEngine(nullptr);
        QCOMPARE(kanvo->getConnectionState(), 2);
        QCOMPARE(kanvo->getName(), QStringLiteral("Unknown"));
        QCOMPARE(kanvo->getFilesNumber(), -1);
        QCOMPARE(kanvo->getMemoryLeft(), -1);
        QCOMPARE(kanvo->getClientZoneX(), 0.0f);
        QVERIFY(!kanvo->getFirmwareVersion());
        QCOMPARE(kanvo->sendRequest(2), 3);
        QCOMPARE(kanvo->subscribe(8), 3);
        QCOMPARE(kanvo->setSubscription(8, true, true), 3);
        QCOMPARE(kanvo->unsubscribeAll(true), 3);
        const int before = engine.written.size();
        kanvo->setName(QStringLiteral("x"));
        kanvo->formatDisk();
        QCOMPARE(engine.written.size(), before);
        // The engine is reattached before it leaves scope, so the handle ends the test bound to
        // it.
        kanvo->setEngine(&engine);
    }

    // Each row gives an initial mask, a command, its argument and the mask expected afterwards.
    void subscriptionMasks_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        // Enabling 0x2000 alone drops 0x1000 and keeps the low bits: 0x100B becomes 0x200B.
        QTest::newRow("exclusive bit replaces") << 0x100B << "enable" << 0x2000 << 0x200B;
        // With 0x2008 the bits are simply ORed and 0x1000 stays: 0x1003 | 0x2008 = 0x300B.
        QTest::newRow("combined mask ORs") << 0x1003 << "enable" << 0x2008 << 0x300B;
        QTest::newRow("subscribe has no exclusivity") << 0x1000 << "subscribe" << 0x4000 << 0x5000;
        // 0x00CB minus 0x0008 is 0x00C3.
        QTest::newRow("unsubscribe clears bits") << 0x00CB << "unsubscribe" << 0x0008 << 0x00C3;
        QTest::newRow("unsubscribe all") << 0x00CB << "unsubscribeAll" << 0 << 0;
        QTest::newRow("controller pen mask") << 0 << "enable" << 0x00CB << 0x00CB;
    }

    // Every command must return 0, leave the expected mask and write exactly one frame of type 51
    // whose payload is the new mask as 16 bits.
    void subscriptionMasks()
    {
        QFETCH(int, initial);
        QFETCH(QString, command);
        QFETCH(int, mask);
        QFETCH(int, expected);
        LoopEngine engine;
        Kanvo *kanvo = engine.getHandle();
        engine.open();
        // The mask is set directly, so the row starts from a known state without sending anything.
        engine.streamMask = quint16(initial);
        int result = -1;
        if (command == "enable")
            result = kanvo->enableSubscription(quint16(mask), true);
        else if (command == "subscribe")
            result = kanvo->subscribe(quint16(mask));
        else if (command == "unsubscribe")
            result = kanvo->unsubscribe(quint16(mask), true);
        else
            result = kanvo->unsubscribeAll(true);
        QCOMPARE(result, 0);
        QCOMPARE(int(engine.streamMask), expected);
        QCOMPARE(engine.written.size(), 1);
        QCOMPARE(engine.written.last().at(3), char(51));
        QCOMPARE(lastPayload(engine), le16(expected));
    }

    // Before open, the subscription commands and requests return 3, leave the mask at 0 and write
    // nothing. setName is still written, as 20 zero-padded bytes.
    void commandsWhileNotConnected()
    {
        LoopEngine engine;
        Kanvo *kanvo = engine.getHandle();
        QCOMPARE(kanvo->subscribe(8), 3);
        QCOMPARE(kanvo->enableSubscription(8, true), 3);
        QCOMPARE(kanvo->unsubscribe(8, true), 3);
        QCOMPARE(kanvo->unsubscribeAll(true), 3);
        QCOMPARE(kanvo->sendRequest(1), 3);
        QCOMPARE(int(engine.streamMask), 0);
        QVERIFY(engine.written.isEmpty());
        kanvo->setName(QStringLiteral("Desk"));
        QCOMPARE(engine.written.size(), 1);
        QCOMPARE(lastPayload(engine), QByteArray("Desk").leftJustified(20, '\0'));
        // Changing the mask without sending sends nothing.
        engine.open();
        QCOMPARE(kanvo->enableSubscription(8, false), 0);
        QCOMPARE(engine.written.size(), 1);
        QCOMPARE(int(engine.streamMask), 8);
    }

    // Each row gives the command, the frame type expected and the payload's leading bytes;
    // handleCommands pads the rest with zeros.
    void handleCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        // Asking for 15 and for 12 both send 0x0c.
        QTest::newRow("request hashed uid") << "request15" << 52 << hex("0c");
        QTest::newRow("request 12") << "request12" << 52 << hex("0c");
        QTest::newRow("request info") << "request2" << 52 << hex("02");
        // Type 53 lays out an operation byte, two 32-bit words, the 16-bit file id and another
        // 32-bit word. Format sends 4 in the first word and file id 0.
        QTest::newRow("format") << "formatDisk" << 53 << hex("04") + le32(4) + le32(0) + le16(0) + le32(0);
        QTest::newRow("describe") << "describe" << 53 << hex("01") + le32(0) + le32(0) + le16(0x0102) + le32(0);
        QTest::newRow("file") << "file" << 53 << hex("02") + le32(0) + le32(0) + le16(0x0102) + le32(0);
        QTest::newRow("delete") << "delete" << 53 << hex("03") + le32(3) + le32(0) + le16(0x0102) + le32(0);
        QTest::newRow("thumbnail") << "vignette" << 53 << hex("05") + le32(0) + le32(0) + le16(0x0102) + le32(0);
        // The block number 77 appears in both 32-bit words around the file id.
        QTest::newRow("file bloc") << "fileBloc" << 53 << hex("06") + le32(6) + le32(77) + le16(0x0102) + le32(77);
        QTest::newRow("thumbnail bloc") << "vignetteBloc" << 53
                                        << hex("07") + le32(7) + le32(78) + le16(0x0102) + le32(78);
        QTest::newRow("switch on") << "switchOn" << 96 << hex("000b");
        QTest::newRow("switch off") << "switchOff" << 96 << hex("000c");
        // Each value becomes one byte: 255.9 gives 255 (ff), -1.5 gives -1 (ff), and 300.7 gives
        // 300, of which only the low byte 0x2c is kept.
        QTest::newRow("quad truncates toward zero") << "quad" << 96 << hex("000d01ffff2c");
        // -2 as an unsigned 32-bit value is 0xfffffffe, written fe ff ff ff.
        QTest::newRow("pair") << "pair" << 96 << hex("000e") + le32(0x01020304) + le32(quint32(-2));
        // Only the first four characters of "abcdef" are sent.
        QTest::newRow("four-byte text") << "text" << 55 << QByteArray("abcd");
    }

    // The text after "request" (7 characters) is the request number.
    void handleCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        LoopEngine engine;
        Kanvo *k = engine.getHandle();
        engine.open();
        if (command.startsWith("request"))
            QCOMPARE(k->sendRequest(quint8(command.mid(7).toInt())), 0);
        else if (command == "formatDisk") k->formatDisk();
        else if (command == "describe") k->requestFileDescription(0x0102);
        else if (command == "file") k->requestFile(0x0102);
        else if (command == "delete") k->deleteFile(0x0102);
        else if (command == "vignette") k->requestVignette(0x0102);
        else if (command == "fileBloc") k->requestFileBloc(0x0102, 77);
        else if (command == "vignetteBloc") k->requestVignetteBloc(0x0102, 78);
        else if (command == "switchOn") k->sendConfigSwitch(true);
        else if (command == "switchOff") k->sendConfigSwitch(false);
        else if (command == "quad") k->sendConfigQuad(1, 255.9f, -1.5f, 300.7f);
        else if (command == "pair") k->sendConfigPair(0x01020304, -2);
        else if (command == "text") k->sendFourByteText(QStringLiteral("abcdef"));
        QCOMPARE(engine.written.size(), 1);
        QCOMPARE(int(uchar(engine.written.last().at(3))), type);
        QByteArray expected = payload;
        // Pads the expected payload with zeros to the bloc length, so any stray non-zero trailing
        // byte fails the test.
        expected.append(QByteArray(DataBloc::lengthOf(uchar(type)) - expected.size(), '\0'));
        QCOMPARE(lastPayload(engine).toHex(), expected.toHex());
    }

    void watchdogReportsSilence()
    {
        LoopEngine engine;
        // Interval 150 ms, and a probe waits 100 ms for its answer.
        engine.setWatchdogInterval(150);
        engine.setProbeWait(100);
        Kanvo *kanvo = engine.getHandle();
        engine.open();
        SignalLog log;
        // Pen samples and raw blocs are kept out of the log, so only the probe and the loss show
        // up.
        log.watch(kanvo, QString(), {"pen3D"});
        log.watch(&engine, QStringLiteral("engine."), {"newBlocReceived_raw"});
        QCOMPARE(kanvo->enableSubscription(0x00CB, true), 0);
        QVERIFY(engine.isWatchdogActive());
        log.entries.clear();
        // Blocs closer together than the interval keep the device connected.
        for (int i = 0; i < 6; ++i) {
            QTest::qWait(50);
            engine.feed(5, QByteArray(13, '\0'));
        }
        QCOMPARE(kanvo->getConnectionState(), 1);
        QVERIFY(log.entries.isEmpty());
        // Silence: the device is asked for its battery state, and reported lost only when
        // that goes unanswered too.
        const QString probe = QStringLiteral("engine.DataToBeSent(%1)")
                                  .arg(QString::fromLatin1(SimulatedKanvo::frame(DATABLOC_REQUEST, hex("01")).toHex()));
        // The wait is bounded by TestSupport::patience(2000) rather than a fixed time.
        QTRY_COMPARE_WITH_TIMEOUT(log.entries.size(), 3, TestSupport::patience(2000));
        QCOMPARE(log.entries,
                 (QStringList{probe, "deviceIsDisconnected()", "engine.sendDisconnectionNotification(kanvo)"}));
        QCOMPARE(kanvo->getConnectionState(), 0);
        QVERIFY(!engine.isWatchdogActive());

        // Expiry when already disconnected: only the notification.
        log.entries.clear();
        // Called directly while already disconnected, the timeout slot sends no probe and emits no
        // deviceIsDisconnected.
        engine.catchDisconnectionTimerTimeout();
        QCOMPARE(log.entries, QStringList{"engine.sendDisconnectionNotification(kanvo)"});
    }

    // A window that pauses the pen stream (the drawings browser, the magnetic check) leaves a
    // device that has nothing to stream: as long as it answers, it stays connected.
    void answeringDeviceKeptThroughSilence()
    {
        LoopEngine engine;
        // Interval and probe wait are both 60 ms, so probes come quickly while no pen samples
        // arrive.
        engine.setWatchdogInterval(60);
        engine.setProbeWait(60);
        Kanvo *kanvo = engine.getHandle();
        engine.open();
        QCOMPARE(kanvo->enableSubscription(0x00CB, true), 0);
        // 0x00CB without 0x08 leaves 0x00C3.
        QCOMPARE(kanvo->unsubscribe(0x08, true), 0); // what the drawings browser does
        int probes = 0;
        bool answers = true;
        const QByteArray probe = SimulatedKanvo::frame(DATABLOC_REQUEST, hex("01"));
        connect(&engine, &Kanvo_p::DataToBeSent, this, [&](const QByteArray &bytes) {
            if (bytes != probe)
                return;
            ++probes;
            if (answers) // the answer comes from the event loop, as it would over a port
                QTimer::singleShot(5, &engine, [&engine] { engine.feed(DATABLOC_BATTERY, hex("5701")); });
        });
        QSignalSpy battery(kanvo, &Kanvo::percentBatteryLevel);
        QSignalSpy lost(&engine, &Kanvo_p::sendDisconnectionNotification);
        QTRY_VERIFY_WITH_TIMEOUT(probes >= 4, TestSupport::patience(5000));
        QCOMPARE(lost.count(), 0);
        QCOMPARE(kanvo->getConnectionState(), 1);
        // At least three, not four: the answer to the latest probe may still be 5 ms away when the
        // wait ends.
        QVERIFY(battery.count() >= 3);
        QCOMPARE(battery.first().at(0).toInt(), 0x57);

        // It stops answering: lost after one more question.
        answers = false;
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, TestSupport::patience(5000));
        QCOMPARE(kanvo->getConnectionState(), 0);
        // After the loss, no probe is left pending.
        QVERIFY(!engine.isProbing());
    }

    // A receiver may release the engine (an unplug noticed in an event loop it runs) while
    // the parser that called it is on the stack: the engine stays until the parse has
    // returned, and dispatches nothing more.
    void releasedDuringDispatchGoesAfterIt()
    {
        // The engine is allocated on the heap so its deferred deletion can be observed; the
        // QPointer nulls itself once the engine is gone.
        auto *engine = new LoopEngine;
        QPointer<Kanvo_p> guard(engine);
        Kanvo *kanvo = engine->getHandle();
        engine->open();
        int buttons = 0;
        bool aliveInLoop = false;
        connect(kanvo, &Kanvo::button1Pressed, this, [&] {
            ++buttons;
            engine->release();
            QVERIFY(engine->isReleased());
            QCOMPARE(kanvo->getEngine(), static_cast<Kanvo_p *>(nullptr));
            // Deletions posted from inside the parse must not run yet; aliveInLoop records that
            // the engine survives this wait.
            QTest::qWait(20); // runs the deferred deletions posted at this level
            aliveInLoop = !guard.isNull();
        });
        // Two button-1 frames in one buffer, handled by a single parse call.
        engine->fifo->push(SimulatedKanvo::frame(DATABLOC_EVENT, hex("02")) + SimulatedKanvo::frame(DATABLOC_EVENT, hex("02")));
        engine->parseStream(engine->fifo);
        QVERIFY(aliveInLoop);
        QCOMPARE(buttons, 1); // the second bloc belongs to a device let go
        QVERIFY(!guard.isNull());
        // The deletion goes through only once control is back in the event loop, which QTRY_VERIFY
        // spins.
        QTRY_VERIFY(guard.isNull());
    }

    // Each row gives a transport, a mask and whether the watchdog must run.
    void watchdogOnlyForContinuousStreamsOnSerialAndBle_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("runs");
        // 0x0008 alone does not start the watchdog, even over serial.
        QTest::newRow("pen only") << int(KanvoComType_USB) << 0x0008 << false;
        QTest::newRow("controller mask, serial") << int(KanvoComType_USB) << 0x00CB << true;
        QTest::newRow("controller mask, BLE") << int(KanvoComType_BLE) << 0x00CB << true;
        // Transport 0 is the HID case named in the row; like LAN, it gets no watchdog.
        QTest::newRow("controller mask, HID") << 0 << 0x00CB << false;
        QTest::newRow("controller mask, LAN") << int(KanvoComType_LAN) << 0x00CB << false;
        // 0x2000 alone starts the watchdog on serial.
        QTest::newRow("exclusive mode") << int(KanvoComType_USB) << 0x2000 << true;
    }

    void watchdogOnlyForContinuousStreamsOnSerialAndBle()
    {
        QFETCH(int, transport);
        QFETCH(int, mask);
        QFETCH(bool, runs);
        LoopEngine engine(transport);
        engine.open();
        engine.getHandle()->enableSubscription(quint16(mask), true);
        QCOMPARE(engine.isWatchdogActive(), runs);
        // A refresh event must neither start nor stop the watchdog.
        engine.feed(8, hex("09"));
        QCOMPARE(engine.isWatchdogActive(), runs);
        engine.close();
        QVERIFY(!engine.isWatchdogActive());
    }

    // Sending a firmware bloc must stop the watchdog and clear the mask, yet write the frame
    // unchanged.
    void firmwareBlocStopsStreamWatch()
    {
        LoopEngine engine;
        engine.open();
        engine.getHandle()->enableSubscription(0x00CB, true);
        QVERIFY(engine.isWatchdogActive());
        DataBloc fw;
        fw.buildFirmware(1, 0, 2, QByteArray("data"));
        engine.sendBloc(fw);
        QVERIFY(!engine.isWatchdogActive());
        QCOMPARE(int(engine.streamMask), 0);
        QCOMPARE(engine.written.last(), fw.frame);
    }

    void identification()
    {
        LoopEngine engine;
        engine.setIdentificationTimeout(200);
        QSignalSpy identified(&engine, &Kanvo_p::kanvoIdentified);
        // Infos and HUID together write two requests: first 02, then 0c.
        QVERIFY(engine.startIdentification(KanvoIdentification_Infos | KanvoIdentification_HUID));
        QCOMPARE(engine.written.size(), 2);
        QCOMPARE(lastPayload(engine), hex("0c"));
        QCOMPARE(engine.written.first().mid(4, 1), hex("02"));
        // After the info answer the device stays open, and only HUID is still pending.
        engine.feed(2, infoPayload("Desk", hex("02000c00")));
        QCOMPARE(engine.closes, 0);
        QCOMPARE(engine.getHandle()->getPendingIdentification(), int(KanvoIdentification_HUID));
        engine.feed(15, "ABCDEFGHIJKL");
        // The last pending answer closes the device once and signals identification once.
        QCOMPARE(engine.closes, 1);
        QCOMPARE(identified.count(), 1);
        bool ok = false;
        QCOMPARE(engine.getHUID(&ok), QByteArray("ABCDEFGHIJKL"));
        QVERIFY(ok);

        // Abandoned silently after the time-out: later answers no longer close the device.
        LoopEngine slow;
        // A 50 ms time-out, then a 150 ms wait, so the answer arrives after it has passed.
        slow.setIdentificationTimeout(50);
        QSignalSpy slowIdentified(&slow, &Kanvo_p::kanvoIdentified);
        QVERIFY(slow.startIdentification(KanvoIdentification_ProductInfos));
        QTest::qWait(150);
        // 68 bytes are the 64 info bytes plus the 32-bit serial.
        slow.feed(20, QByteArray(68, '\0'));
        QCOMPARE(slow.closes, 0);
        QCOMPARE(slowIdentified.count(), 0);

        LoopEngine refused;
        refused.openSucceeds = false;
        // When open fails, startIdentification returns false.
        QVERIFY(!refused.startIdentification(KanvoIdentification_Infos));
    }

    // Four firmware bytes; by the row names, the first is the generation and the last three the
    // version.
    void firmwareCheck_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("result");
        QTest::newRow("gen 2, 0.7.9") << hex("02000709") << 2;
        QTest::newRow("gen 2, 0.8.0") << hex("02000800") << 0;
        QTest::newRow("gen 4, 0.1.0") << hex("04000100") << 0;
    }

    void firmwareCheck()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, result);
        LoopEngine engine;
        engine.open();
        std::memcpy(engine.firmware, firmware.constData(), 4);
        QCOMPARE(engine.checkFirmware(), result);
        // A check that returns 2 writes nothing; a check that returns 0 writes one frame with
        // payload ff.
        QCOMPARE(engine.written.size(), result == 0 ? 1 : 0);
        if (result == 0)
            QCOMPARE(lastPayload(engine), hex("ff"));
    }

    // Sensor offsets are refused (2) for generation 2 below 0.8.0 and generation 3 below 0.12.0,
    // and served for generation 0.
    void sensorRequests_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("result");
        QTest::newRow("gen 2, 0.7.255 refused") << hex("020007ff") << 2;
        QTest::newRow("gen 2, 0.8.0 served") << hex("02000800") << 0;
        QTest::newRow("gen 3, 0.11.9 refused") << hex("03000b09") << 2;
        QTest::newRow("gen 3, 0.12.0 served") << hex("03000c00") << 0;
        QTest::newRow("gen 0 served") << hex("00000000") << 0;
    }

    void sensorRequests()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, result);
        LoopEngine engine;
        // The engine is never opened here, yet served requests are still written.
        std::memcpy(engine.firmware, firmware.constData(), 4);
        QCOMPARE(engine.requestConfig(KanvoConfig_SensorOffset), result);
        // A served request writes 32 frames, one per sensor, with payloads from 01 08 00 to 01 08
        // 1f.
        QCOMPARE(engine.written.size(), result == 0 ? 32 : 0);
        if (result == 0) {
            QCOMPARE(engine.written.first().mid(4, 3), hex("010800"));
            QCOMPARE(engine.written.last().mid(4, 3), hex("01081f"));
        }
        // The Quad request returns 2 on every row.
        QCOMPARE(engine.requestConfig(KanvoConfig_Quad), 2);
    }

    // A request starts with 01 and a setting with 00. The second byte is the sub-id, matching the
    // received blocs: 0a status, 08 offset, 02 matrix.
    void sensorSenders()
    {
        LoopEngine engine;
        QCOMPARE(engine.requestConfig(KanvoConfig_SensorStatus), 0);
        QCOMPARE(lastPayload(engine).left(3), hex("010a00"));
        engine.sendConfig9();
        QCOMPARE(lastPayload(engine).left(3), hex("000909"));
        engine.sendConfig7();
        QCOMPARE(lastPayload(engine).left(3), hex("000700"));
        engine.setSensorOffset(4, f32(1) + f32(2) + f32(3));
        QCOMPARE(lastPayload(engine).left(15), hex("000804") + f32(1) + f32(2) + f32(3));
        QCOMPARE(engine.setSensorMatrix(6, QByteArray(36, '\x01')), 0);
        QCOMPARE(lastPayload(engine).left(39), hex("000206") + QByteArray(36, '\x01'));
    }

    void sensorPositions()
    {
        LoopEngine engine;
        // With firmware byte 0 at 0, no positions are returned.
        QVERIFY(engine.getSensorsPositions().isEmpty());
        engine.firmware[0] = 1;
        QList<QVector3D> p = engine.getSensorsPositions();
        QCOMPARE(p.size(), 32);
        QCOMPARE(p.first(), QVector3D(1250, 4000, 0));
        QCOMPARE(p.at(5), QVector3D(3125, 7250, 0));
        // Compared exactly to the float the computation yields, just below 16250, so any change in
        // how positions are computed shows up here.
        QCOMPARE(p.last().x(), 16249.9990234375f);
        QCOMPARE(p.last().y(), 23500.0f);
        engine.firmware[0] = 4;
        p = engine.getSensorsPositions();
        QCOMPARE(p.size(), 32);
        QCOMPARE(p.first(), QVector3D(17150, 3830, 0));
        QCOMPARE(p.last().x(), 710.0f);
        QCOMPARE(p.last().y(), 25189.998046875f);
        // Byte value 5 has no layout and yields an empty list.
        engine.firmware[0] = 5;
        QVERIFY(engine.getSensorsPositions().isEmpty());
        QCOMPARE(Kanvo_p::getSensorsNumber(3), 32);
    }

    // A lost run of pen samples shows only in their counter (ticks of 1/280 s, 16-bit): a
    // gap must be reported between the two samples around it, and never for the steps of a
    // stream that lost nothing, the counter's wrap included. Each bloc is "type:counter";
    // the emissions read p for a sample and | for a gap.
    void penCounterGaps_data()
    {
        // Each row gives the blocs to feed and the expected string of p and | marks.
        QTest::addColumn<QStringList>("blocs");
        QTest::addColumn<QString>("emissions");
        QTest::newRow("steady, two ticks") << QStringList{"5:100", "5:102", "5:104"} << "ppp";
        QTest::newRow("100 a second, two and three ticks") << QStringList{"5:0", "5:3", "5:6", "5:8", "5:11"} << "ppppp";
        QTest::newRow("wrap") << QStringList{"5:65532", "5:65534", "5:0", "5:2"} << "pppp";
        // 28 ticks is the largest step allowed without a gap; 29 reports one.
        QTest::newRow("largest step kept") << QStringList{"5:1000", "5:1028"} << "pp";
        QTest::newRow("one tick more") << QStringList{"5:1000", "5:1029"} << "p|p";
        // 65530 to 40 across the wrap is 6 + 40 = 46 ticks, more than 28, so a gap is reported.
        QTest::newRow("jump across the wrap") << QStringList{"5:65530", "5:40", "5:42"} << "p|pp";
        QTest::newRow("counter steps back") << QStringList{"5:1000", "5:990"} << "p|p";
        QTest::newRow("repeated counter") << QStringList{"5:500", "5:500"} << "pp";
        // A packed bloc covers counters 10 to 18, so the next bloc's 20 is 2 ticks later.
        QTest::newRow("packed blocs in step") << QStringList{"23:10", "23:20"} << "pppppppppp";
        // 100 is 82 ticks after 18, the last sample of the first bloc.
        QTest::newRow("packed bloc after a gap") << QStringList{"23:10", "23:100"} << "ppppp|ppppp";
        // 8 to 10 is 2 ticks, the packed bloc ends at 18, and 20 is 2 ticks after it: seven
        // samples and no gap.
        QTest::newRow("single then packed") << QStringList{"5:8", "23:10", "5:20"} << "ppppppp";
        // 65530 + 4 × 2 wraps to 2, so the single sample at 4 is 2 ticks on and six samples come
        // out with no gap.
        QTest::newRow("packed across the wrap") << QStringList{"23:65530", "5:4"} << "pppppp";
    }

    void penCounterGaps()
    {
        QFETCH(QStringList, blocs);
        QFETCH(QString, emissions);
        LoopEngine engine;
        QString seen;
        connect(engine.getHandle(), &Kanvo::pen3D, this, [&seen] { seen += 'p'; });
        connect(engine.getHandle(), &Kanvo::penStreamGap, this, [&seen] { seen += '|'; });
        for (const QString &bloc : blocs) {
            const int type = bloc.section(':', 0, 0).toInt();
            const int counter = bloc.section(':', 1, 1).toInt();
            if (type == DATABLOC_PEN_3D) {
                // The counter goes in the fourth field, as in the pen 3D dispatch row.
                engine.feed(DATABLOC_PEN_3D, le16(1000) + le16(2000) + le16(0) + le16(counter) + le16(0) + le16(0) + hex("01"));
            } else {
                QByteArray packed;
                for (int k = 0; k < 5; ++k)
                    packed += le16(1000 + k) + le16(2000) + hex("01");
                // The packed counter goes in the trailer's last field; it belongs to the first of
                // the five samples.
                packed += le16(0) + le16(0) + le16(0) + le16(counter);
                engine.feed(DATABLOC_PEN_3D_PACKED, packed);
            }
        }
        QCOMPARE(seen, emissions);
    }

    void packedDateTime()
    {
        // Year offset from bit 25, 4-bit month at bit 21, 5-bit day at bit 16, 5-bit hour at bit
        // 11, 6-bit minute at bit 5 and seconds in the low bits. 1980 + 46 gives 2026, and 7 is
        // kept as 7 seconds, not scaled.
        const quint32 packed = (46u << 25) | (3u << 21) | (4u << 16) | (5u << 11) | (6u << 5) | 7u;
        QCOMPARE(Kanvo_p::decodePackedDateTime(packed), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestDeviceDispatch)
#include "tst_devicedispatch.moc"
