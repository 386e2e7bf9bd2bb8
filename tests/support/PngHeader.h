// Rewrites the size a PNG file declares in its header chunk, with the chunk's checksum made
// right again: a picture that claims to be larger than it is, as a hostile or damaged file
// would, without being caught as damaged by its checksum.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace TestSupport {

inline quint32 crc32(const char *data, int length)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// Changes the first PNG header chunk found in bytes (a PNG file or a file holding one) to
// declare width × height; false when there is none.
inline bool declarePngSize(QByteArray &bytes, quint32 width, quint32 height)
{
    const int type = bytes.indexOf("IHDR");
    if (type < 4 || type + 4 + 13 + 4 > bytes.size())
        return false;
    char *chunk = bytes.data() + type;
    qToBigEndian(width, chunk + 4);
    qToBigEndian(height, chunk + 8);
    qToBigEndian(crc32(chunk, 4 + 13), chunk + 4 + 13);
    return true;
}

} // namespace TestSupport
