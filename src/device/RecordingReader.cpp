/*
 * Walks a byte buffer record by record after a 4-byte header, feeding pen samples and new-layer
 * events to a Converter, and stops at the first unknown type or truncated record.
 */
#include "RecordingReader.h"

#include "device/Converter.h"

#include <QVector3D>
#include <QtEndian>

namespace {
constexpr int HeaderSize = 4;
constexpr uchar PenInOutRecord = 3, PenRecord = 4, EventRecord = 8;
constexpr int PenInOutLength = 3, PenLength = 10, EventLength = 2;
constexpr uchar NewLayerEvent = 3;

int recordLength(uchar type)
{
    switch (type) {
    case PenInOutRecord:
        return PenInOutLength;
    case PenRecord:
        return PenLength;
    case EventRecord:
        return EventLength;
    default:
        return 0;
    }
}
} // namespace

RecordingReadResult readRecording(const QByteArray &recording, Converter &converter, int maxLayerCount)
{
    RecordingReadResult result;
    const uchar *bytes = reinterpret_cast<const uchar *>(recording.constData());
    const int size = recording.size();
    int layerEvents = 0;
    for (int pos = HeaderSize; pos < size;) {
        const uchar type = bytes[pos];
        const int length = recordLength(type);
        // A known type with too few bytes left sets cutShort. For example, at offset 4 of a
        // 10-byte buffer, a pen record needs 10 bytes but only 6 remain.
        if (length == 0 || size - pos < length) {
            result.ok = false;
            result.badType = type;
            result.offset = pos;
            result.cutShort = length != 0;
            return result;
        }
        const uchar *r = bytes + pos;
        if (type == PenRecord) {
            // Bytes 5–6 are read as b and bytes 7–8 as a, then passed to newPoint as (a, b).
            const qint16 x = qFromLittleEndian<qint16>(r + 1);
            const qint16 y = qFromLittleEndian<qint16>(r + 3);
            const qint16 b = qFromLittleEndian<qint16>(r + 5);
            const qint16 a = qFromLittleEndian<qint16>(r + 7);
            const char contact = char(r[9]);
            converter.newPoint(QVector3D(x, y, 0), QVector3D(a, b, 0), contact, 0.0f);
            ++result.samples;
        } else if (type == EventRecord && r[1] == NewLayerEvent) {
            ++layerEvents;
            // With maxLayerCount 3, the first two layer events add layers and later ones are
            // ignored. A count of 1 or less adds none.
            if (layerEvents < maxLayerCount) {
                converter.newLayer();
                ++result.layersAdded;
            }
        }
        pos += length;
    }
    return result;
}
