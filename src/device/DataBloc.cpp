/*
 * Frames and parses the device's data blocs. Each frame is three sync bytes, a type byte, a
 * payload whose length is fixed by the type, and a CRC-16 of the payload, low byte first. When
 * receiving, setType fixes the length, push collects the payload and its two CRC bytes, checkCrc
 * verifies them, and the readers decode little-endian fields lying within that length. When
 * building, each build function zeroes a payload of its type, writes fields through bounds-checked
 * writers and stores the finished frame.
 */
#include "device/DataBloc.h"

#include <QDateTime>
#include <cstring>

namespace {

// Payload length per type, 0 for an invalid type.
constexpr uchar kLengths[DataBloc::MaxType + 1] = {
    0,  2,  36, 2,  9,  13, 10, 13, 1,  7,  //   0 -   9
    13, 77, 9,  5,  9,  12, 0,  13, 0,  36, //  10 -  19
    68, 0,  0,  33, 0,  0,  0,  0,  0,  0,  //  20 -  29
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  //  30 -  39
    0,  0,  0,  0,  0,  0,  0,  34, 15, 24, //  40 -  49
    0,  2,  1,  15, 14, 4,  20, 58, 0,  0,  //  50 -  59
    50, 0,  0,  0,  0,  0,  0,  0,  0,  0,  //  60 -  69
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  //  70 -  79
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  //  80 -  89
    0,  0,  0,  0,  0,  0,  50, 14, 1,  1,  //  90 -  99
    0,  17, 18, 0,  0                       // 100 - 104
};

// Computed at compile time: entry i is byte i shifted eight times through polynomial 0x1021, most
// significant bit first.
struct CrcTable
{
    quint16 v[256];
    constexpr CrcTable() : v()
    {
        for (int i = 0; i < 256; ++i) {
            quint16 crc = quint16(i << 8);
            for (int b = 0; b < 8; ++b)
                crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
            v[i] = crc;
        }
    }
};
constexpr CrcTable kCrcTable;

} // namespace

// One table lookup per byte, starting from 0; an empty input gives 0.
quint16 crc16(const uchar *data, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i)
        crc = quint16((crc << 8) ^ kCrcTable.v[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

bool DataBloc::isValidType(uchar t)
{
    return t <= MaxType && kLengths[t] != 0;
}

int DataBloc::lengthOf(uchar t)
{
    return t <= MaxType ? kLengths[t] : 0;
}

// An invalid type leaves the bloc as it was; a valid one discards the previous frame and received
// bytes.
void DataBloc::setType(uchar newType)
{
    if (!isValidType(newType))
        return;
    frame.clear();
    type = newType;
    count = 0;
    len = kLengths[newType];
}

// Bytes past the payload buffer are silently dropped.
void DataBloc::push(uchar byte)
{
    if (count >= quint32(PayloadCapacity))
        return;
    payload[count++] = byte;
}

// The expected CRC is taken from the last two pushed bytes, low byte first, while the computed CRC
// always covers the first len bytes. With len 2, the pushed bytes are two of payload then two of
// CRC.
bool DataBloc::checkCrc() const
{
    if (count < 2 || len + 2 > quint32(PayloadCapacity))
        return false;
    const quint16 expected = quint16(payload[count - 2] + 256 * payload[count - 1]);
    return crc16(payload, int(len)) == expected;
}

QByteArray DataBloc::toByteArray() const
{
    // The frame is n + 6 bytes long, so a type of length 2 gives 8 bytes.
    const int n = int(qMin<quint32>(len, PayloadCapacity));
    const quint16 crc = crc16(payload, n);
    QByteArray out;
    out.reserve(n + 6);
    out.append(char(Sync0)).append(char(Sync1)).append(char(Sync2)).append(char(type & 0xFF));
    out.append(reinterpret_cast<const char *>(payload), n);
    out.append(char(crc & 0xFF)).append(char(crc >> 8));
    return out;
}

// The readers return 0 for any field not wholly inside len, which reads the same as a real zero.
quint8 DataBloc::readU8(int offset) const
{
    return (offset >= 0 && quint32(offset) + 1 <= len) ? payload[offset] : 0;
}

quint16 DataBloc::readU16(int offset) const
{
    if (offset < 0 || quint32(offset) + 2 > len)
        return 0;
    return quint16(payload[offset] | (payload[offset + 1] << 8));
}

quint32 DataBloc::readU32(int offset) const
{
    if (offset < 0 || quint32(offset) + 4 > len)
        return 0;
    return quint32(payload[offset]) | (quint32(payload[offset + 1]) << 8) | (quint32(payload[offset + 2]) << 16)
           | (quint32(payload[offset + 3]) << 24);
}

quint64 DataBloc::readU64(int offset) const
{
    if (offset < 0 || quint32(offset) + 8 > len)
        return 0;
    // Low half first, matching the little-endian order of the other readers.
    return quint64(readU32(offset)) | (quint64(readU32(offset + 4)) << 32);
}

// The bits are reinterpreted rather than converted; an out-of-range offset gives +0.0.
float DataBloc::readF32(int offset) const
{
    const quint32 bits = readU32(offset);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The whole buffer is zeroed, so fields a builder leaves unwritten go out as zero; toByteArray
// uses len, not count.
void DataBloc::startBuild(uchar t)
{
    setType(t);
    std::memset(payload, 0, sizeof payload);
}

// Writes outside the type's length are dropped, so a field too long for the type is silently cut.
void DataBloc::writeU8(int offset, quint8 v)
{
    if (offset >= 0 && quint32(offset) < len)
        payload[offset] = v;
}

void DataBloc::writeU16(int offset, quint16 v)
{
    writeU8(offset, quint8(v & 0xFF));
    writeU8(offset + 1, quint8(v >> 8));
}

void DataBloc::writeU32(int offset, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        writeU8(offset + i, quint8((v >> (8 * i)) & 0xFF));
}

void DataBloc::finishFrame()
{
    frame = toByteArray();
}

void DataBloc::buildStreamMask(quint16 mask)
{
    startBuild(DATABLOC_STREAM_MASK);
    writeU16(0, mask);
    finishFrame();
}

void DataBloc::buildRequest(uchar code)
{
    startBuild(DATABLOC_REQUEST);
    writeU8(0, code);
    finishFrame();
}

// The layout is operation at 0, tag at 1 to 4, blocIndex at 5 to 8, fileId at 9 and 10, and
// blocIndex again at 11 to 14.
void DataBloc::buildFileOperation(uchar operation, quint16 fileId, quint32 tag, quint32 blocIndex)
{
    startBuild(DATABLOC_FILE_OPERATION);
    writeU8(0, operation);
    writeU32(1, tag);
    writeU32(5, blocIndex);
    writeU16(9, fileId);
    writeU32(11, blocIndex);
    finishFrame();
}

void DataBloc::buildDateTime()
{
    startBuild(DATABLOC_DATE_TIME);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Local time as seven 16-bit fields; Qt's dayOfWeek runs from 1 for Monday to 7 for Sunday.
    const int values[7] = {d.dayOfWeek(), d.month(), d.day(), d.year(), t.hour(), t.minute(), t.second()};
    for (int i = 0; i < 7; ++i)
        writeU16(2 * i, quint16(values[i]));
    finishFrame();
}

void DataBloc::buildShortText(const QString &text)
{
    startBuild(DATABLOC_SHORT_TEXT);
    // Only the first four bytes of the UTF-8 encoding are sent.
    const QByteArray utf8 = text.toUtf8().left(4);
    for (int i = 0; i < utf8.size(); ++i)
        writeU8(i, quint8(utf8.at(i)));
    finishFrame();
}

namespace {
// Accepts U+0020 to U+00FF except the range U+007F to U+009F, that is, printable Latin-1.
bool storableNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return u >= 0x20 && u <= 0xFF && !(u >= 0x7F && u <= 0x9F);
}
} // namespace

bool DataBloc::isStorableName(const QString &name)
{
    return name.size() <= NameFieldBytes && unstorableNameCharacters(name).isEmpty();
}

QString DataBloc::unstorableNameCharacters(const QString &name)
{
    // By code point, so that a character outside the 16-bit plane counts as one.
    QString out;
    for (uint u : name.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        // Each unstorable character is listed once, in order of first appearance, so "a€€" gives
        // "€".
        if ((u > 0xFFFF || !storableNameCharacter(QChar(ushort(u)))) && !out.contains(c))
            out += c;
    }
    return out;
}

void DataBloc::buildName(const QString &name)
{
    startBuild(DATABLOC_NAME);
    // toLatin1 turns any character Latin-1 cannot hold into '?', so isStorableName is the way to
    // know the name goes out unchanged.
    const QByteArray latin1 = name.left(NameFieldBytes).toLatin1();
    for (int i = 0; i < latin1.size(); ++i)
        writeU8(i, quint8(latin1.at(i)));
    finishFrame();
}

void DataBloc::buildAcknowledge(uchar status)
{
    startBuild(DATABLOC_OPERATION_RESPONSE);
    // Only the status byte at offset 8 is set; the rest of the payload stays zero.
    writeU8(8, status);
    finishFrame();
}

void DataBloc::buildFirmware(uchar id, quint32 index, quint32 fragmentCount, const QByteArray &data)
{
    startBuild(DATABLOC_FIRMWARE);
    // At most 48 data bytes are sent from offset 10, and byte 9 holds the count actually sent: 60
    // bytes of data send 48.
    const int n = qMin(data.size(), 48);
    writeU8(0, id);
    writeU32(1, index);
    writeU32(5, fragmentCount);
    writeU8(9, quint8(n));
    for (int i = 0; i < n; ++i)
        writeU8(10 + i, quint8(data.at(i)));
    finishFrame();
}

void DataBloc::buildHidConfig(const QByteArray &data, quint16 value)
{
    startBuild(DATABLOC_HID_CONFIG);
    writeU16(0, value);
    const int n = qMin(data.size(), 48);
    for (int i = 0; i < n; ++i)
        writeU8(2 + i, quint8(data.at(i)));
    finishFrame();
}

void DataBloc::buildConfig(bool get, const QByteArray &data, uchar subId)
{
    startBuild(DATABLOC_CONFIG);
    writeU8(0, get ? 1 : 0);
    writeU8(1, subId);
    // At most 46 data bytes are sent, from offset 2.
    const int n = qMin(data.size(), 46);
    for (int i = 0; i < n; ++i)
        writeU8(2 + i, quint8(data.at(i)));
    finishFrame();
}

void DataBloc::buildByteList(uchar value, quint16 listCount, const QList<int> &values)
{
    startBuild(DATABLOC_BYTE_LIST);
    writeU8(0, value);
    writeU8(1, quint8(listCount & 0xFF));
    // Byte 1 keeps the low 8 bits of listCount, while at most 16 values are written: listCount 20
    // with 5 values writes 20 and then 5 bytes.
    const int n = qMin<int>(qMin<int>(listCount, 16), values.size());
    for (int i = 0; i < n; ++i)
        writeU8(2 + i, quint8(values.at(i) & 0xFF));
    finishFrame();
}
