// Guards the byte level of the device link: a wrong CRC, a builder writing a field at the
// wrong offset, a parser that loses, duplicates or stalls on frames, a FIFO that overflows,
// and fragment joining that trusts the device's counts and lengths.
#include "SimulatedKanvo.h"
#include "TestEnvironment.h"
#include "device/DataBloc.h"
#include "device/Fifo.h"
#include "device/Kanvo_p.h"

#include <QSignalSpy>
#include <QtEndian>
#include <memory>

namespace {

// Turns a hex string into raw bytes, so the expected frames below can be written as they appear on
// the wire.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// A bloc as the parsers hand it over: payload zero-filled to the type's length.
DataBloc received(uchar type, const QByteArray &payload)
{
    DataBloc b;
    b.setType(type);
    // Pushes exactly b.len bytes, the length that setType gave the type. A short payload is padded
    // with zeros and a long one is cut, as a parsed bloc would be.
    for (quint32 i = 0; i < b.len; ++i)
        b.push(i < quint32(payload.size()) ? uchar(payload.at(int(i))) : 0);
    return b;
}

// Lays out a 77-byte file fragment. Offset 0 holds a u16 (9 here), which the file manager tests
// read back as the file number. The index is a u32 at 3, the count a u32 at 7, the length a u16 at
// 11, and up to 64 data bytes start at 13, so 13 + 64 fills the 77. A negative lengthField writes
// the true data size; any other value is written as given, so a test can claim more bytes than the
// fragment holds.
DataBloc fileFragment(quint32 index, quint32 count, const QByteArray &data, int lengthField = -1)
{
    QByteArray p(77, '\0');
    qToLittleEndian<quint16>(9, p.data());
    qToLittleEndian<quint32>(index, p.data() + 3);
    qToLittleEndian<quint32>(count, p.data() + 7);
    qToLittleEndian<quint16>(quint16(lengthField < 0 ? data.size() : lengthField), p.data() + 11);
    p.replace(13, qMin(data.size(), 64), data.left(64));
    return received(DATABLOC_FILE_FRAGMENT, p);
}

// Lays out a 58-byte firmware fragment. Byte 0 is 1, the index is a u32 at 1, the count a u32 at
// 5, the length is one byte at 9, and up to 48 data bytes start at 10, so 10 + 48 fills the 58.
DataBloc firmwareFragment(quint32 index, quint32 count, const QByteArray &data, int lengthField = -1)
{
    QByteArray p(58, '\0');
    p[0] = 1;
    qToLittleEndian<quint32>(index, p.data() + 1);
    qToLittleEndian<quint32>(count, p.data() + 5);
    // The length has one byte only, so 200 fits here as written.
    p[9] = char(lengthField < 0 ? data.size() : lengthField);
    p.replace(10, qMin(data.size(), 48), data.left(48));
    return received(DATABLOC_FIRMWARE, p);
}

QByteArray frame(uchar type, const QByteArray &payload)
{
    return SimulatedKanvo::frame(type, payload);
}

} // namespace

// Drives DataBloc, Fifo and Kanvo_p directly, with no device. Builders are checked byte for byte,
// and the parsers by what they emit on newBlocReceived_raw and what they leave in the FIFO.
class TestDeviceProtocol : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValueSentLowByteFirst()
    {
        const QByteArray digits("123456789");
        // 0x31C3 is the CRC of the nine ASCII digits.
        QCOMPARE(crc16(reinterpret_cast<const uchar *>(digits.constData()), digits.size()), quint16(0x31C3));
        // Type 4 has a 9-byte payload: the digits make a frame that must end C3 31.
        const DataBloc b = received(DATABLOC_PEN_2D, digits);
        // The frame is sync b3 a5 e1, type 04, the payload, then the CRC low byte first. The CRC
        // equals the one over the digits alone, so it covers the payload only, not the sync or
        // type bytes.
        QCOMPARE(b.toByteArray().toHex(), QByteArray("b3a5e104313233343536373839c331"));
        // An empty, null input gives 0.
        QCOMPARE(crc16(nullptr, 0), quint16(0));
    }

    void typeTable()
    {
        QVERIFY(!DataBloc::isValidType(0));
        QVERIFY(DataBloc::isValidType(14)); // reserved, still a frame
        QVERIFY(!DataBloc::isValidType(16));
        QVERIFY(DataBloc::isValidType(102));
        QVERIFY(!DataBloc::isValidType(104));
        QVERIFY(!DataBloc::isValidType(105));
        QVERIFY(!DataBloc::isValidType(255));
        QCOMPARE(DataBloc::lengthOf(DATABLOC_FILE_FRAGMENT), 77);
        QCOMPARE(DataBloc::lengthOf(DATABLOC_PEN_3D_PACKED), 33);
        // An unknown type reports length 0 rather than failing.
        QCOMPARE(DataBloc::lengthOf(200), 0);
        int valid = 0;
        for (int t = 0; t < 256; ++t)
            valid += DataBloc::isValidType(uchar(t)) ? 1 : 0;
        // Of the 256 byte values exactly 36 are frame types. 14 and 102 are among them, while 0,
        // 16, 104, 105 and 255 are not.
        QCOMPARE(valid, 36);

        DataBloc b;
        b.setType(DATABLOC_PEN_3D);
        b.state = 4;
        b.push(1);
        // An invalid type is refused without touching type or count.
        b.setType(16); // invalid: nothing changes
        QCOMPARE(b.type, 5u);
        QCOMPARE(b.count, 1u);
        // A valid type resets count to 0 and len to that type's length (1 for an event), but keeps
        // state.
        b.setType(DATABLOC_EVENT);
        QCOMPARE(b.count, 0u);
        QCOMPARE(b.len, 1u);
        QCOMPARE(b.state, 4u);
    }

    void builders_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        // Each row builds into a fresh DataBloc and compares its whole frame, sync and CRC
        // included. An offset, padding or byte-order change in any builder therefore fails here.
        auto row = [](const char *name, const std::function<void(DataBloc &)> &build, const char *h) {
            DataBloc b;
            build(b);
            QTest::newRow(name) << b.frame << hex(h);
        };
        // The 16-bit mask goes out little-endian: 0x00CB becomes cb 00.
        row("streamMask", [](DataBloc &b) { b.buildStreamMask(0x00CB); }, "b3a5e133cb00aeca");
        row("request", [](DataBloc &b) { b.buildRequest(12); }, "b3a5e1340c8cc1");
        row("fileOperation", [](DataBloc &b) { b.buildFileOperation(6, 0x1234, 6, 0x01020304); },
            "b3a5e135060600000004030201341204030201ace6");
        // The short-text field is four bytes of UTF-8. H, the two bytes of é and ! fill it, so x
        // is dropped; the two letters of the next row are padded with two zeros.
        row("shortTextUtf8", [](DataBloc &b) { b.buildShortText(QStringLiteral("H\u00e9!x")); },
            "b3a5e13748c3a9215d07");
        row("shortTextShort", [](DataBloc &b) { b.buildShortText(QStringLiteral("ab")); }, "b3a5e137616200006dda");
        // The name field is 20 bytes: five letters are followed by fifteen zeros, and 26 letters
        // are cut after T.
        row("nameShort", [](DataBloc &b) { b.buildName(QStringLiteral("Kanvo")); },
            "b3a5e1384b616e766f0000000000000000000000000000007655");
        row("nameLongCutAt20", [](DataBloc &b) { b.buildName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")); },
            "b3a5e1384142434445464748494a4b4c4d4e4f50515253543410");
        // The name goes out as Latin-1, the encoding the device reports it in (bloc 2): one byte
        // a character, so twenty characters fill the field without a terminating zero.
        row("nameLatin1FillsTheField",
            [](DataBloc &b) { b.buildName(QStringLiteral("ABCDEFGHIJKLMNOPQRS\u00e9")); },
            "b3a5e1384142434445464748494a4b4c4d4e4f50515253e94266");
        // ë goes out as the single Latin-1 byte eb, not as two UTF-8 bytes.
        row("nameLatin1", [](DataBloc &b) { b.buildName(QStringLiteral("Zo\u00eb")); },
            "b3a5e1385a6feb00000000000000000000000000000000004c13");
        // The acknowledged type 3 is the ninth and last payload byte, after eight zeros.
        row("acknowledge", [](DataBloc &b) { b.buildAcknowledge(3); }, "b3a5e10c0000000000000000036330");
        // The payload is 02, then the u32 values 7 and 9, then the length byte 03, then abc padded
        // with zeros to 48 bytes: 58 in all.
        row("firmware", [](DataBloc &b) { b.buildFirmware(2, 7, 9, QByteArray("abc")); },
            "b3a5e1390207000000090000000361626300000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000bf29");
        QByteArray sixty;
        for (int i = 0; i < 60; ++i)
            sixty.append(char(i));
        // Sixty bytes are given, but only bytes 0 to 47 are copied, and the length byte says 0x30,
        // which is 48.
        row("firmwareTakesAtMost48", [sixty](DataBloc &b) { b.buildFirmware(1, 0, 1, sixty); },
            "b3a5e13901000000000100000030000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021"
            "22232425262728292a2b2c2d2e2f257f");
        // The u16 0x0102 goes first as 02 01, then aa bb, then zeros to the end of the field.
        row("hidConfig", [](DataBloc &b) { b.buildHidConfig(hex("aabb"), 0x0102); },
            "b3a5e13c0201aabb000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "00000000cf2e");
        // true becomes 01 in the first byte and 8 the second; with false the first byte is 00 and
        // 13 shows as 0d.
        row("configGet", [](DataBloc &b) { b.buildConfig(true, hex("05"), 8); },
            "b3a5e1600108050000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000f5d8");
        row("configStore", [](DataBloc &b) { b.buildConfig(false, hex("01020304"), 13); },
            "b3a5e160000d01020304000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000f23b");
        // The count byte carries 20 (0x14), yet only the values 1 to 16 stand in the payload
        // before the CRC.
        row("byteList",
            [](DataBloc &b) {
                QList<int> values;
                for (int i = 1; i <= 20; ++i)
                    values << i;
                b.buildByteList(7, 20, values);
            },
            "b3a5e16607140102030405060708090a0b0c0d0e0f10b9c8");
    }

    void builders()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        QCOMPARE(built.toHex(), expected.toHex());
    }

    // Each unstorable character is listed once, in the order first met: in the Polish row the
    // second Ł is not repeated. An emoji counts as one character although it takes two UTF-16
    // units.
    void storableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unstorable");
        QTest::addColumn<bool>("storable");
        QTest::newRow("ASCII") << QStringLiteral("Kanvo") << QString() << true;
        QTest::newRow("Latin-1 letters") << QStringLiteral("Zo\u00eb \u00ff\u00c6") << QString() << true;
        QTest::newRow("twenty characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QString() << true;
        // Nothing in this name is unstorable, yet it is refused for its length alone.
        QTest::newRow("twenty-one characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTU") << QString() << false;
        QTest::newRow("Polish letters") << QStringLiteral("\u0141\u00f3d\u017a\u0141") << QStringLiteral("\u0141\u017a") << false;
        QTest::newRow("CJK") << QStringLiteral("\u5c0f\u660e") << QStringLiteral("\u5c0f\u660e") << false;
        QTest::newRow("emoji, one character") << QStringLiteral("a\U0001F642b\U0001F642") << QStringLiteral("\U0001F642") << false;
        // A zero inside the name is reported as unstorable.
        QTest::newRow("zero ends the name early") << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("c"))
                                                  << QString(QChar(0)) << false;
        // Tab and U+0085 are both refused, although U+0085 lies within Latin-1's range.
        QTest::newRow("control characters") << QStringLiteral("a\tb\u0085") << QStringLiteral("\t\u0085") << false;
    }

    void storableNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, unstorable);
        QFETCH(bool, storable);
        QCOMPARE(DataBloc::unstorableNameCharacters(name), unstorable);
        QCOMPARE(DataBloc::isStorableName(name), storable);
    }

    void dateTimeBuilderSendsLocalNow()
    {
        const QDateTime before = QDateTime::currentDateTime();
        DataBloc b;
        b.buildDateTime();
        const QDateTime after = QDateTime::currentDateTime();
        // The 14 payload bytes are seven little-endian u16 values. The frame adds 6: three sync
        // bytes, one type byte and two CRC bytes. The payload starts at offset 4.
        QCOMPARE(b.frame.size(), 14 + 6);
        const uchar *p = reinterpret_cast<const uchar *>(b.frame.constData()) + 4;
        auto at = [p](int i) { return int(p[2 * i] | (p[2 * i + 1] << 8)); };
        // at(0) is the weekday, and at(1) to at(6) are month, day, year, hour, minute and second,
        // rebuilt here as a local date and time.
        const QDateTime sent(QDate(at(3), at(1), at(2)), QTime(at(4), at(5), at(6)));
        // The frame carries whole seconds, so the time sent may fall up to a second before the
        // moment taken with milliseconds; hence the slack.
        QVERIFY(sent >= before.addSecs(-1) && sent <= after);
        QCOMPARE(at(0), sent.date().dayOfWeek());
    }

    void parser_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("dispatched");
        QTest::addColumn<QByteArray>("left");

        const QByteArray f = frame(DATABLOC_EVENT, hex("02"));
        const QByteArray g = frame(DATABLOC_PEN_3D, hex("0102030405060708090a0b0c01"));
        QByteArray bad = f;
        // Flipping bits of the last byte spoils only the CRC's high byte, leaving sync, type and
        // payload intact.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x55);
        using L = QList<QByteArray>;

        // A lone sync prefix stays in the FIFO so that a later read can complete it.
        QTest::newRow("three bytes") << L{hex("b3a5e1")} << L{} << hex("b3a5e1");
        QTest::newRow("one frame") << L{f} << L{f} << QByteArray();
        QTest::newRow("two frames in one chunk") << L{f + g} << L{f, g} << QByteArray();
        QTest::newRow("split frame") << L{g.left(5), g.mid(5)} << L{g} << QByteArray();
        QTest::newRow("split in the CRC") << L{g.left(g.size() - 1), g.right(1)} << L{g} << QByteArray();
        QTest::newRow("frame then half a frame") << L{f + g.left(6)} << L{f} << g.left(6);
        QTest::newRow("half frame completed later") << L{f + g.left(6), g.mid(6)} << L{f, g} << QByteArray();
        // The bad frame and the two garbage bytes go, and the parser still finds the good frame
        // after them.
        QTest::newRow("bad CRC, garbage, good frame") << L{bad + hex("0102") + g} << L{g} << QByteArray();
        QTest::newRow("bad CRC alone leaves") << L{bad} << L{} << QByteArray();
        QTest::newRow("stray bytes before") << L{hex("00ff11") + f} << L{f} << QByteArray();
        // Stray bytes after a frame are dropped. Bytes with no frame before them stay, as the
        // garbage-alone row shows; after a frame, only a trailing b3 a5 that could start one is
        // kept.
        QTest::newRow("stray bytes after") << L{f + hex("0102")} << L{f} << QByteArray();
        QTest::newRow("stray bytes after, then a sync candidate") << L{f + hex("01b3a5")} << L{f} << hex("b3a5");
        QTest::newRow("doubled first sync byte") << L{hex("b3") + f} << L{} << hex("b3") + f;
        // b3 a5 e1 followed by 0x10, which is not a type, is passed over, and the real frame after
        // it still comes out.
        QTest::newRow("invalid type after sync") << L{hex("b3a5e110") + f} << L{f} << QByteArray();
        QTest::newRow("garbage alone stays") << L{hex("0102030405")} << L{} << hex("0102030405");
        QTest::newRow("zero padding between frames") << L{f + QByteArray(40, '\0') + g} << L{f, g} << QByteArray();
    }

    void parser()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, dispatched);
        QFETCH(QByteArray, left);
        Kanvo_p engine;
        // The test keeps the pointer so it can push into the FIFO and read back what parsing left.
        auto *fifo = new Fifo;
        engine.fifos << fifo;
        QSignalSpy raw(&engine, &Kanvo_p::newBlocReceived_raw);
        for (const QByteArray &c : chunks) {
            QVERIFY(fifo->push(c));
            engine.parseStream(fifo);
        }
        QList<QByteArray> got;
        for (const QList<QVariant> &args : qAsConst(raw))
            got << args.at(0).toByteArray();
        QCOMPARE(got, dispatched);
        // buf and count expose the unparsed remainder. It is compared as hex so that a failure
        // prints the bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fifo->buf), fifo->count).toHex(), left.toHex());
    }

    // However a read splits the stream, every frame comes out once and in order.
    void everySplitPoint()
    {
        // The fragment's 77 bytes are all b3, the first sync byte, so cuts fall among false sync
        // candidates inside a payload. 00 11 sits between frames as stray bytes.
        const QByteArray stream = frame(DATABLOC_PEN_3D, hex("0102030405060708090a0b0c01")) + hex("0011")
                                  + frame(DATABLOC_FILE_FRAGMENT, QByteArray(77, '\xb3'))
                                  + frame(DATABLOC_EVENT, hex("09"));
        for (int a = 1; a < stream.size(); ++a) {
            // a is the first cut and b the second, stepping by 7 from a. When b equals a the
            // middle chunk is empty, so empty pushes are exercised too.
            for (int b = a; b < stream.size(); b += 7) {
                Kanvo_p engine;
                auto *fifo = new Fifo;
                engine.fifos << fifo;
                QSignalSpy raw(&engine, &Kanvo_p::newBlocReceived_raw);
                for (const QByteArray &chunk : {stream.left(a), stream.mid(a, b - a), stream.mid(b)}) {
                    fifo->push(chunk);
                    engine.parseStream(fifo);
                }
                QVERIFY2(raw.count() == 3, qPrintable(QStringLiteral("split at %1, %2").arg(a).arg(b)));
                // Byte 3 of an emitted frame is its type, following the three sync bytes.
                QCOMPARE(int(uchar(raw.at(1).at(0).toByteArray().at(3))), int(DATABLOC_FILE_FRAGMENT));
                QCOMPARE(fifo->count, 0);
            }
        }
    }

    // A receiver that runs an event loop may have the transport read and parse again before
    // the parse that called it has returned (the HID and network transports deliver through
    // queued signals): every bloc still comes out once, in arrival order.
    void parseReenteredFromAReceiver()
    {
        Kanvo_p engine;
        auto *fifo = new Fifo;
        engine.fifos << fifo;
        const QByteArray a = frame(DATABLOC_EVENT, hex("02"));
        const QByteArray b = frame(DATABLOC_PEN_3D, hex("0102030405060708090a0b0c01"));
        const QByteArray c = frame(DATABLOC_EVENT, hex("09"));
        const QByteArray d = frame(DATABLOC_EVENT, hex("03"));
        QList<QByteArray> got;
        // On the first bloc, the receiver pushes c and the first five bytes of d and parses, then
        // pushes the rest of d and parses again. Meanwhile b still waits in the FIFO from the
        // outer call. The expected order a, b, c, d holds only if the inner parses emit b before
        // c.
        connect(&engine, &Kanvo_p::newBlocReceived_raw, this, [&](const QByteArray &raw) {
            got << raw;
            if (got.size() == 1) {
                // More bytes arrived meanwhile, the last frame cut in two.
                QVERIFY(fifo->push(c + d.left(5)));
                engine.parseStream(fifo);
                QVERIFY(fifo->push(d.mid(5)));
                engine.parseStream(fifo);
            }
        });
        QVERIFY(fifo->push(a + b));
        engine.parseStream(fifo);
        QCOMPARE(got, (QList<QByteArray>{a, b, c, d}));
        QCOMPARE(fifo->count, 0);
    }

    void unlockedPushForms()
    {
        Fifo fifo;
        QByteArray bytes(49998, 'x');
        QVERIFY(fifo.push(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()));
        // 49998 + 2 would make 50000, past the 49999 a chunk may bring, so "ab" is refused whole
        // and count stays 49998.
        QVERIFY(!fifo.push(reinterpret_cast<const uchar *>("ab"), 2));
        QVERIFY(fifo.push(uchar('y')));
        // After y and z, count is 49998 + 2 = 50000, the Capacity checked next. Single bytes can
        // fill the one byte that a chunk cannot.
        QVERIFY(fifo.push(uchar('z'))); // the single-byte form still fits the array's last byte
        QCOMPARE(fifo.count, Fifo::Capacity);
        QVERIFY(!fifo.push(uchar('!')));
        QCOMPARE(fifo.count, Fifo::Capacity);
    }

    void fifoRefusesWholeChunkPast49999()
    {
        Fifo fifo;
        // One chunk of exactly 49999 bytes is accepted.
        QVERIFY(fifo.push(QByteArray(49999, 'x')));
        QCOMPARE(fifo.count, 49999);
        QVERIFY(!fifo.push(QByteArray(1, 'y')));
        QCOMPARE(fifo.count, 49999);

        Fifo fresh;
        // A chunk of 50000 is refused without any of it being taken.
        QVERIFY(!fresh.push(QByteArray(50000, 'x')));
        QCOMPARE(fresh.count, 0);
        QVERIFY(fresh.push(QByteArray(49998, 'x')));
        QVERIFY(!fresh.push(QByteArray(2, 'x')));
        QCOMPARE(fresh.count, 49998);

        QVERIFY(fresh.remove(49990));
        QCOMPARE(fresh.count, 8);
        // Asking to remove 100 bytes when 8 are held still succeeds, and it empties the FIFO.
        QVERIFY(fresh.remove(100));
        QCOMPARE(fresh.count, 0);
    }

    // A foreign device filling the FIFO with bytes that never frame must not block the link for ever.
    void fullFifoOfGarbageRecovers()
    {
        Kanvo_p engine;
        auto *fifo = new Fifo;
        engine.fifos << fifo;
        QSignalSpy raw(&engine, &Kanvo_p::newBlocReceived_raw);
        // MaxHeld - 2 bytes of 0x11 followed by b3 a5 fill the FIFO to MaxHeld, with the only sync
        // candidate at the very end.
        QByteArray garbage(Fifo::MaxHeld - 2, '\x11');
        garbage.append(hex("b3a5"));
        QVERIFY(fifo->push(garbage));
        QCOMPARE(fifo->count, Fifo::MaxHeld);
        engine.parseStream(fifo);
        // Everything before the last sync candidate is gone; the candidate may still start a frame.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fifo->buf), fifo->count), hex("b3a5"));
        const QByteArray f = frame(DATABLOC_EVENT, hex("03"));
        // f.mid(2) is the frame after its b3 a5, so the kept candidate and the new bytes make
        // exactly one frame.
        QVERIFY(fifo->push(f.mid(2)));
        engine.parseStream(fifo);
        QCOMPARE(raw.count(), 1);
        QCOMPARE(raw.at(0).at(0).toByteArray(), f);
        QCOMPARE(fifo->count, 0);

        // Without any sync candidate the whole content goes.
        QVERIFY(fifo->push(QByteArray(Fifo::MaxHeld, '\x22')));
        engine.parseStream(fifo);
        QCOMPARE(fifo->count, 0);
    }

    void parseFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("types");
        // An unframed record is a type byte followed by that type's payload length: 13 bytes for
        // type 5 and 9 for type 4.
        const QByteArray pen3d = hex("05") + QByteArray(13, '\x01');
        const QByteArray pen2d = hex("04") + QByteArray(9, '\x02');
        QTest::newRow("empty") << QByteArray() << QList<int>{};
        QTest::newRow("header only") << hex("01020304") << QList<int>{};
        // After the four header bytes, 00 is not a type and is passed over; then the type-5 record
        // is read.
        QTest::newRow("invalid type byte skipped") << hex("aabbccdd00") + pen3d << QList<int>{5};
        // 03 01 01 and 08 03 are types 3 and 8, with two- and one-byte payloads, emitted in order
        // between the two pen records.
        QTest::newRow("records in order") << hex("00000000") + pen2d + hex("030101") + hex("0803") + pen2d
                                          << QList<int>{4, 3, 8, 4};
        // The last record has only five of its ten bytes, so it is not emitted.
        QTest::newRow("cut record dropped") << hex("00000000") + pen2d + pen2d.left(5) << QList<int>{4};
    }

    void parseFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, types);
        Kanvo_p engine;
        QSignalSpy raw(&engine, &Kanvo_p::newBlocReceived_raw);
        QByteArray copy = file;
        // parseFile takes the array by reference and strips its four header bytes in place, which
        // is why a copy is passed and then compared with file.mid(4).
        engine.parseFile(copy);
        QCOMPARE(copy, file.mid(4));
        QList<int> got;
        for (const QList<QVariant> &args : qAsConst(raw))
            got << int(uchar(args.at(0).toByteArray().at(3)));
        QCOMPARE(got, types);
    }

    void fragmentsJoinInIndexOrder()
    {
        QVector<DataBloc> blocs{fileFragment(0, 3, "aa"), fileFragment(2, 3, "cc"), fileFragment(1, 3, "bb")};
        bool ok = false;
        QCOMPARE(Kanvo_p::assembleFragments(blocs, &ok), QByteArray("aabbcc"));
        QVERIFY(ok);
        // fragmentIndexes keeps arrival order, 0 2 1, while the join goes by index.
        QCOMPARE(Kanvo_p::fragmentIndexes(blocs), (QVector<int>{0, 2, 1}));
        QVERIFY(Kanvo_p::missingFragments(blocs).isEmpty());

        QVector<DataBloc> gap{fileFragment(0, 3, "aa"), fileFragment(2, 3, "cc")};
        QCOMPARE(Kanvo_p::missingFragments(gap), QVector<int>{1});
        // With index 1 missing, the join gives an empty array and ok false rather than a partial
        // file.
        QCOMPARE(Kanvo_p::assembleFragments(gap, &ok), QByteArray());
        QVERIFY(!ok);

        QVector<DataBloc> firmware{firmwareFragment(1, 2, "world"), firmwareFragment(0, 2, "hello ")};
        QCOMPARE(Kanvo_p::assembleFragments(firmware, &ok), QByteArray("hello world"));
        QVERIFY(ok);

        // A list with a non-fragment bloc fails the join, and missingFragments reports nothing for
        // it.
        QVector<DataBloc> otherKind{received(DATABLOC_EVENT, hex("01")), fileFragment(0, 1, "x")};
        QCOMPARE(Kanvo_p::assembleFragments(otherKind, &ok), QByteArray());
        QVERIFY(!ok);
        QVERIFY(Kanvo_p::missingFragments(otherKind).isEmpty());
        QVERIFY(Kanvo_p::assembleFragments({}, &ok).isEmpty());
        QVERIFY(!ok);
    }

    // A fragment that arrives twice (a late original after its re-request) is joined once.
    void duplicateFragmentsIgnored()
    {
        QVector<DataBloc> blocs{fileFragment(0, 3, "aa"), fileFragment(1, 3, "bb"), fileFragment(1, 3, "XX"),
                                fileFragment(2, 3, "cc")};
        bool ok = false;
        // Of the two fragments with index 1, the first, bb, is joined and XX is ignored.
        QCOMPARE(Kanvo_p::assembleFragments(blocs, &ok), QByteArray("aabbcc"));
        QVERIFY(ok);
    }

    // Counts, indexes and lengths come from the device: none may size an allocation or a read.
    void hostileFragmentFieldsBounded()
    {
        bool ok = true;
        // A count of 0xFFFFFFFF yields an empty missing list and a failed join.
        QVector<DataBloc> huge{fileFragment(0, 0xFFFFFFFFu, "aa")};
        QVERIFY(Kanvo_p::missingFragments(huge).isEmpty());
        QCOMPARE(Kanvo_p::assembleFragments(huge, &ok), QByteArray());
        QVERIFY(!ok);

        // Index 0xFFFFFFF0 lies far past the count of 2 and fills no place, so index 1 is still
        // reported missing.
        QVector<DataBloc> farIndex{fileFragment(0, 2, "aa"), fileFragment(0xFFFFFFF0u, 2, "zz")};
        QCOMPARE(Kanvo_p::missingFragments(farIndex), QVector<int>{1});

        // A length field of 0xFFFF on a 64-byte fragment yields just the 64 bytes held. Firmware's
        // length of 200 is likewise held to its 48 bytes.
        QVector<DataBloc> longFile{fileFragment(0, 1, QByteArray(64, 'f'), 0xFFFF)};
        QCOMPARE(Kanvo_p::assembleFragments(longFile, &ok), QByteArray(64, 'f'));
        QVERIFY(ok);
        QVector<DataBloc> longFirmware{firmwareFragment(0, 1, QByteArray(48, 'w'), 200)};
        QCOMPARE(Kanvo_p::assembleFragments(longFirmware, &ok), QByteArray(48, 'w'));
        QVERIFY(ok);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestDeviceProtocol)
#include "tst_deviceprotocol.moc"
