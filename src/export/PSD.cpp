/*
 * Builds a layered PSD in memory and writes it in one pass. addLayer and addThumbnail split each
 * picture into colour planes and PackBits-encode it row by row as it arrives. For each layer the
 * name, opacity, rectangle and flags go into parallel lists, which must stay the same length.
 * save() checks those lists, then writeAll emits the header, the image resources, the layer
 * records, each layer's channel data and the composite, all big-endian. Layers appear in the order
 * of the addLayer calls, and the document size comes from the second layer.
 */
#include "PSD.h"

#include "core/SaveFiles.h"

#include <QDebug>
#include <QPixelFormat>
#include <QSaveFile>

namespace {

// The format stores sizes in 32 bits but readers refuse documents above 30000 pixels a side.
constexpr int MaxSide = 30000;
// Each layer carries transparency plus red, green and blue; the composite carries no transparency.
constexpr int LayerChannels = 4;
constexpr int CompositeChannels = 3;

void putU16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

void putU32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24));
    out.append(char((v >> 16) & 0xFF));
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

// A repeat packet: the header byte 1 - count, read as signed, means count copies of value, so
// count 2 gives -1 and count 128 gives -127. Count 1 gives header 0, which reads as a one-byte
// literal, so a final run of 1 in packBitsRow still decodes.
void putRun(QByteArray &out, int count, uchar value)
{
    out.append(char(qint8(1 - count)));
    out.append(char(value));
}

// A literal packet: header count - 1, then the bytes unchanged; count must be 1 to 128.
void putLiteral(QByteArray &out, const uchar *buffer, int count)
{
    out.append(char(count - 1));
    out.append(reinterpret_cast<const char *>(buffer), count);
}

void appendRow(PSD::EncodedChannel &channel, const uchar *values, int count)
{
    const QByteArray row = PSD::packBitsRow(values, count);
    channel.rowSizes.append(quint16(row.size()));
    channel.bytes.append(row);
}

// The length written in a layer's channel record: the 2-byte compression field, 2 bytes per row
// count, then the encoded rows. For example, 10 rows totalling 300 bytes give 2 + 20 + 300 = 322,
// which must equal what writeAll later writes for that channel.
quint32 channelLength(const PSD::EncodedChannel &channel)
{
    return quint32(2 + 2 * channel.rowSizes.size() + channel.bytes.size());
}

} // namespace

PSD::PSD(QString filePath)
    : filePath(std::move(filePath))
{
}

// pending is the last byte seen and not yet placed, run counts its repeats, and literal holds
// earlier bytes waiting to go out as one packet. A run above 1 exists only with the literal empty.
// Example 5 5 5 7 8 9: the 5s reach run 3, and the 7 flushes them as FE 05. Then 7 and 8 enter the
// literal, and after the loop the 9 joins them as 02 07 08 09.
QByteArray PSD::packBitsRow(const uchar *values, int count)
{
    QByteArray out;
    if (count <= 0)
        return out;
    out.reserve(count + count / 64 + 2);
    uchar literal[128];
    int literalCount = 0;
    uchar pending = values[0];
    int run = 1;
    for (int i = 1; i < count; ++i) {
        const uchar cur = values[i];
        if (cur == pending) {
            // 128 is the longest repeat a packet holds; the current byte then opens a new run of
            // 1.
            if (run == 128) {
                putRun(out, run, pending);
                run = 1;
            } else if (literalCount > 0) {
                putLiteral(out, literal, literalCount);
                literalCount = 0;
                run = 2;
            } else {
                ++run;
            }
        } else if (run >= 2) {
            putRun(out, run, pending);
            run = 1;
        } else {
            // Flushing at 127 leaves room for the byte added after the loop, so a literal never
            // exceeds 128.
            if (literalCount == 127) {
                putLiteral(out, literal, literalCount);
                literalCount = 0;
            }
            literal[literalCount++] = pending;
        }
        pending = cur;
    }
    if (literalCount > 0) {
        literal[literalCount++] = pending;
        putLiteral(out, literal, literalCount);
    } else {
        putRun(out, run, pending);
    }
    return out;
}

quint8 PSD::opacityByte(qreal opacity)
{
    if (opacity > 99.5)
        return 255;
    // The factor is the single-precision 2.55 (an opacity of 20 gives 50, not 51).
    const double scaled = double(opacity) * double(2.55f);
    // The negated test sends negatives and NaN to 0.
    if (!(scaled > 0))
        return 0;
    // Truncates rather than rounds: 50 gives 127, 99.5 gives 253, and anything above 99.5 gives
    // 255.
    return quint8(qMin(255.0, scaled));
}

QByteArray PSD::layerName(const QString &name)
{
    // The length is one byte: a longer name is cut at a character boundary so that the length
    // byte, the bytes and the padding always agree.
    QByteArray bytes;
    const QVector<uint> codePoints = name.toUcs4();
    for (uint cp : codePoints) {
        if (cp == 0)
            break;
        // Converting one code point at a time means a cut never splits a multi-byte character.
        const QByteArray piece = QString::fromUcs4(&cp, 1).toLocal8Bit();
        if (bytes.size() + piece.size() > 255)
            break;
        bytes.append(piece);
    }
    // The length byte plus the name, rounded up to a multiple of 4: a 3-byte name fills exactly 4,
    // a 7-byte name 8, and an empty name gives 4 zero bytes.
    const int size = ((bytes.size() + 1 + 3) / 4) * 4;
    QByteArray out(size, '\0');
    out[0] = char(quint8(bytes.size()));
    std::copy(bytes.cbegin(), bytes.cend(), out.begin() + 1);
    return out;
}

// Both checks run before anything is appended, so a refused picture leaves all five lists
// unchanged, and an accepted one adds one entry to each.
void PSD::addLayer(QImage image, QString name, qreal opacity, bool transparencyProtected, bool visible)
{
    qInfo() << "[Export:PSD] Adding layer...";
    const int channels = image.pixelFormat().channelCount();
    if (channels != LayerChannels) {
        qCritical("[PSD::addLayer] Error: Unexpected layer channel count = %d (only support 4)", channels);
        return;
    }
    if (image.width() > MaxSide || image.height() > MaxSide) {
        qCritical("[PSD::addLayer] Error: Layer size %d x %d above the format's limit", image.width(),
                  image.height());
        return;
    }
    // ARGB32 is unpremultiplied, so the colour planes hold straight values beside the separate
    // transparency plane.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    names.append(name);
    opacities.append(opacity);
    rects.append(QRect(QPoint(0, 0), image.size()));
    // Bit 0 marks transparency protected, bit 1 hidden.
    flags.append(quint16((transparencyProtected ? 1 : 0) | (visible ? 0 : 2)));

    QVector<EncodedChannel> layer(LayerChannels);
    const int width = pixels.width();
    QVector<uchar> scratch(LayerChannels * width);
    // One scratch row per channel, in the order a, r, g, b that writeAll's channel ids -1, 0, 1, 2
    // assume.
    uchar *a = scratch.data(), *r = a + width, *g = r + width, *b = g + width;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            a[x] = uchar(qAlpha(p));
            r[x] = uchar(qRed(p));
            g[x] = uchar(qGreen(p));
            b[x] = uchar(qBlue(p));
        }
        appendRow(layer[0], a, width);
        appendRow(layer[1], r, width);
        appendRow(layer[2], g, width);
        appendRow(layer[3], b, width);
    }
    channelData.append(layer);
}

void PSD::addThumbnail(QImage image)
{
    qInfo() << "[Export:PSD] Adding thumbnail...";
    hasThumbnail = true;
    int channels = image.pixelFormat().channelCount();
    if (channels != CompositeChannels || image.format() != QImage::Format_RGB888) {
        qWarning("[PSD::addThumbnail] Warning: Unexpected layer channel count = %d (should be 3) or wrong image format",
                 channels);
        qInfo() << "[PSD::addThumbnail] Converting thumbnail to RGB888...";
        // Any picture gets through after conversion; only its size is checked, in save.
        image = image.convertToFormat(QImage::Format_RGB888);
        channels = image.pixelFormat().channelCount();
        qInfo("[PSD::addThumbnail] New channel count = %d (should be 3 and format should be good)", channels);
    }
    thumbnailSize = image.size();
    thumbnailData = QVector<EncodedChannel>(CompositeChannels);
    const int width = image.width();
    QVector<uchar> scratch(CompositeChannels * width);
    uchar *r = scratch.data(), *g = r + width, *b = g + width;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // RGB888 stores each pixel as three bytes: red, green, blue.
            r[x] = line[3 * x];
            g[x] = line[3 * x + 1];
            b[x] = line[3 * x + 2];
        }
        appendRow(thumbnailData[0], r, width);
        appendRow(thumbnailData[1], g, width);
        appendRow(thumbnailData[2], b, width);
    }
}

void PSD::setTargetLayer(quint16 index)
{
    targetLayer = index;
}

bool PSD::save()
{
    qInfo() << "[Export:PSD] Saving PSD file before writing...";
    // Each list needs at least two entries because the header reads the second layer's size, and
    // all lists must be equally long because writeAll walks them by one index.
    if (channelData.size() < 2) {
        qCritical() << "[PSD::save] Error: Layers list is empty or less than 2";
        return false;
    }
    if (opacities.size() < 2) {
        qCritical() << "[PSD::save] Error: Alpha list is empty or less than 2";
        return false;
    }
    if (names.size() < 2) {
        qCritical() << "[PSD::save] Error: Name list is empty or less than 2";
        return false;
    }
    if (rects.size() < 2) {
        qCritical() << "[PSD::save] Error: Image size list is empty or less than 2";
        return false;
    }
    if (flags.size() < 2) {
        qCritical() << "[PSD::save] Error: Layers flags list is empty or less than 2";
        return false;
    }
    const int n = channelData.size();
    if (opacities.size() != n || names.size() != n || rects.size() != n || flags.size() != n) {
        qCritical() << "[PSD::save] Error: Image/Alpha/Name/Size/Flags incorrect list size (not equal)";
        return false;
    }
    // A composite of another size than the document would make the rest of the file unreadable.
    if (hasThumbnail && thumbnailSize != rects.at(1).size()) {
        qCritical("[PSD::save] Error: Composite size %d x %d differs from the document's %d x %d",
                  thumbnailSize.width(), thumbnailSize.height(), rects.at(1).width(), rects.at(1).height());
        return false;
    }

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical().noquote() << QStringLiteral("[PSD::save] Error: Unable to open/write in %1").arg(filePath);
        return false;
    }
    if (!writeAll(file)) {
        qCritical().noquote() << QStringLiteral("[PSD::save] Error: Unable to open/write in %1").arg(filePath);
        file.cancelWriting();
        return false;
    }
    if (!SaveFiles::commit(file)) {
        qCritical().noquote() << QStringLiteral("[PSD::save] Error: Unable to open/write in %1 (%2)")
                                     .arg(filePath, file.errorString());
        return false;
    }
    qInfo() << "[Export:PSD] Writing file ok";
    return true;
}

bool PSD::writeAll(QIODevice &out) const
{
    auto write = [&out](const QByteArray &bytes) {
        return out.write(bytes) == bytes.size();
    };

    QByteArray records;
    quint32 layerInfoLength = 2;
    // The records are built first: the layer section's length, written ahead of them, covers the
    // records and every channel's encoded data. layerInfoLength starts at 2 for the layer count
    // field.
    for (int i = 0; i < channelData.size(); ++i) {
        const QRect rect = rects.at(i);
        // The format's fields are top, left, bottom, right; height and width serve as bottom and
        // right only because addLayer places every rect at the origin.
        putU32(records, quint32(rect.top()));
        putU32(records, quint32(rect.left()));
        putU32(records, quint32(rect.height()));
        putU32(records, quint32(rect.width()));
        putU16(records, LayerChannels);
        static const qint16 ids[LayerChannels] = {-1, 0, 1, 2};
        for (int c = 0; c < LayerChannels; ++c) {
            const quint32 length = channelLength(channelData.at(i).at(c));
            putU16(records, quint16(ids[c]));
            putU32(records, length);
            layerInfoLength += length;
        }
        records.append("8BIMnorm", 8);
        records.append(char(opacityByte(opacities.at(i))));
        // The 16-bit flags fill the clipping byte (the high byte, 0 since only bits 0 and 1 are
        // used) and the flags byte; the zero after them is the filler.
        records.append(char(flags.at(i) >> 8));
        records.append(char(flags.at(i) & 0xFF));
        records.append('\0');
        const QByteArray name = layerName(names.at(i));
        // Extra data: empty layer mask and blending range sections, each a zero length, then the
        // name.
        putU32(records, quint32(name.size() + 8));
        putU32(records, 0);
        putU32(records, 0);
        records.append(name);
    }
    layerInfoLength += quint32(records.size());

    qInfo() << "[Export:PSD] Writing header file...";
    QByteArray head;
    head.append("8BPS", 4);
    putU16(head, 1);
    head.append(6, '\0');
    putU16(head, CompositeChannels);
    // Height and width come from the second layer.
    putU32(head, quint32(rects.at(1).height()));
    putU32(head, quint32(rects.at(1).width()));
    putU16(head, 8);
    putU16(head, 3);
    // Colour mode data: none.
    putU32(head, 0);
    // Image resources: resolution 72 ppi, then the target layer.
    putU32(head, 42);
    // The 42 bytes of resources: resolution takes 4 + 2 + 2 + 4 + 16 = 28, the target layer 4 + 2
    // + 2 + 4 + 2 = 14.
    head.append("8BIM", 4);
    putU16(head, 0x03ED);
    putU16(head, 0);
    putU32(head, 16);
    head.append("\x00\x48\x00\x00", 4);
    putU16(head, 1);
    putU16(head, 1);
    head.append("\x00\x48\x00\x00", 4);
    putU16(head, 1);
    putU16(head, 1);
    head.append("8BIM", 4);
    putU16(head, 0x0400);
    putU16(head, 0);
    putU32(head, 2);
    putU16(head, targetLayer);
    // Layer and mask information.
    putU32(head, layerInfoLength + 4);
    putU32(head, layerInfoLength);
    putU16(head, quint16(channelData.size()));
    if (!write(head) || !write(records))
        return false;

    qInfo() << "[Export:PSD] Writing image data...";
    // Written in the records' layer and channel order, each channel with its own compression field
    // and row counts, so its size matches channelLength.
    for (const QVector<EncodedChannel> &layer : channelData) {
        for (const EncodedChannel &channel : layer) {
            QByteArray counts;
            counts.reserve(2 + 2 * channel.rowSizes.size());
            putU16(counts, 1);
            for (quint16 size : channel.rowSizes)
                putU16(counts, size);
            if (!write(counts) || !write(channel.bytes))
                return false;
        }
    }
    // The composite has one compression field for all channels, then the red, green and blue row
    // counts in turn, then their data in that order.
    if (hasThumbnail) {
        QByteArray counts;
        putU16(counts, 1);
        for (const EncodedChannel &channel : thumbnailData)
            for (quint16 size : channel.rowSizes)
                putU16(counts, size);
        if (!write(counts))
            return false;
        for (const EncodedChannel &channel : thumbnailData)
            if (!write(channel.bytes))
                return false;
    }
    return true;
}
