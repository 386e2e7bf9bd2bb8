// One bloc of the device protocol in memory, received or to be sent, with the CRC routine
// and one builder per host-to-device bloc type. A value type, kept in lists of fragments.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Bloc types and their fixed payload lengths (see DataBloc::lengthOf).
enum DataBlocType : uchar {
    DATABLOC_BATTERY = 1,
    DATABLOC_INFO = 2,
    DATABLOC_OBJECT_EVENT = 3,
    DATABLOC_PEN_2D = 4,
    DATABLOC_PEN_3D = 5,
    DATABLOC_OBJECT_3D = 6,
    DATABLOC_ACCELEROMETER = 7,
    DATABLOC_EVENT = 8,
    DATABLOC_DISK_STATUS = 9,
    DATABLOC_FILE_DESCRIPTION = 10,
    DATABLOC_FILE_FRAGMENT = 11,
    DATABLOC_OPERATION_RESPONSE = 12,
    DATABLOC_ERROR = 13,
    DATABLOC_HASHED_UID = 15,
    DATABLOC_PEN_2D_FLOAT = 17,
    DATABLOC_CHECKUP = 19,
    DATABLOC_PRODUCT_INFO = 20,
    DATABLOC_PEN_3D_PACKED = 23,
    DATABLOC_LOCALISATION_STATUS = 47,
    DATABLOC_MAGNETOMETER = 48,
    DATABLOC_MAG_3D = 49,
    DATABLOC_STREAM_MASK = 51,
    DATABLOC_REQUEST = 52,
    DATABLOC_FILE_OPERATION = 53,
    DATABLOC_DATE_TIME = 54,
    DATABLOC_SHORT_TEXT = 55,
    DATABLOC_NAME = 56,
    DATABLOC_FIRMWARE = 57,
    DATABLOC_HID_CONFIG = 60,
    DATABLOC_CONFIG = 96,
    DATABLOC_TEST_RESULTS = 101,
    DATABLOC_BYTE_LIST = 102
};

// CRC-16/XMODEM (polynomial 0x1021, initial 0, MSB first, no final XOR); sent low byte first.
quint16 crc16(const uchar *data, int length);

struct DataBloc
{
    static constexpr uchar Sync0 = 0xB3;
    static constexpr uchar Sync1 = 0xA5;
    static constexpr uchar Sync2 = 0xE1;
    static constexpr int MaxType = 104;
    static constexpr int PayloadCapacity = 256;
    // The longest frame on the wire: sync, type, the 77 bytes of a file fragment, CRC.
    static constexpr int MaxFrameLength = 3 + 1 + 77 + 2;

    quint32 len = 0;   // payload length of the current type
    quint32 type = 0;
    quint32 state = 0; // parser state 0-4; only the parsers use it
    uchar payload[PayloadCapacity] = {}; // on reception the two CRC bytes follow the payload
    QByteArray frame;  // serialised frame, filled by the builders
    quint32 count = 0; // bytes pushed since the type was last set

    // Leaves the bloc unchanged for an invalid type.
    void setType(uchar newType);
    // Bytes beyond the payload buffer are dropped: a bloc never grows past its storage.
    void push(uchar byte);
    bool isCompleteWithCrc() const { return count >= len + 2; }
    bool isComplete() const { return count >= len; }
    bool checkCrc() const;
    static bool isValidType(uchar type);
    static int lengthOf(uchar type); // 0 for an invalid type
    // The frame of the payload with its CRC computed afresh.
    QByteArray toByteArray() const;

    // Little-endian readers bounded by the payload length: a field that would reach past
    // it reads as 0, so a short or hostile bloc never reads outside its own bytes.
    quint8 readU8(int offset) const;
    quint16 readU16(int offset) const;
    qint16 readI16(int offset) const { return qint16(readU16(offset)); }
    quint32 readU32(int offset) const;
    quint64 readU64(int offset) const;
    float readF32(int offset) const;

    // Builders, one per host-to-device type; each is used on a fresh bloc.
    void buildStreamMask(quint16 mask);
    void buildRequest(uchar code);
    void buildFileOperation(uchar operation, quint16 fileId, quint32 tag, quint32 blocIndex);
    void buildDateTime();
    void buildShortText(const QString &text);
    // The device stores its name as Latin-1 and reports it so (bloc 2): the name goes out in
    // the same encoding, its first 20 characters. Check it with isStorableName first; a
    // character the field cannot hold would go out as '?'.
    void buildName(const QString &name);
    static constexpr int NameFieldBytes = 20;
    // True when every character has a Latin-1 byte that reads back as itself (no control
    // character, no zero that would end the name early) and the name fits the field.
    static bool isStorableName(const QString &name);
    // The characters of name that the device cannot store, each once, in order.
    static QString unstorableNameCharacters(const QString &name);
    void buildAcknowledge(uchar status);
    void buildFirmware(uchar id, quint32 index, quint32 fragmentCount, const QByteArray &data);
    void buildHidConfig(const QByteArray &data, quint16 value);
    void buildConfig(bool get, const QByteArray &data, uchar subId);
    void buildByteList(uchar value, quint16 listCount, const QList<int> &values);

private:
    void startBuild(uchar type);
    void writeU8(int offset, quint8 v);
    void writeU16(int offset, quint16 v);
    void writeU32(int offset, quint32 v);
    void finishFrame();
};
