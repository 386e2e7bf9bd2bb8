// Writer of layered PSD documents: version 1, RGB, 8 bits a channel, every channel PackBits
// encoded, 72 pixels per inch. Layers are handed over bottom first and encoded as they come;
// save() writes the whole file in one pass. Used by the PSD exporter, one writer per export.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

class QIODevice;

class PSD
{
public:
    // One channel of one picture: the PackBits-encoded rows, one after the other, and the
    // encoded size of each row.
    struct EncodedChannel
    {
        QByteArray bytes;
        QVector<quint16> rowSizes;
    };

    explicit PSD(QString filePath);

    // opacity in percent, 0 to 100. A picture without 4 channels is refused (nothing appended).
    void addLayer(QImage image, QString name, qreal opacity, bool transparencyProtected, bool visible);
    // The composite picture of the whole drawing; it must have the document's size.
    void addThumbnail(QImage image);
    void setTargetLayer(quint16 index);
    // Writes the file beside its target and replaces the target only when every byte was
    // written; false (old file untouched) on any failure.
    bool save();

    int layerCount() const { return channelData.size(); }

    // The pieces of the format, public for the tests and the benchmark.
    // PackBits of one row of one channel.
    static QByteArray packBitsRow(const uchar *values, int count);
    // The opacity byte of a layer record.
    static quint8 opacityByte(qreal opacity);
    // The length-prefixed, 4-byte-padded layer name.
    static QByteArray layerName(const QString &name);

private:
    bool writeAll(QIODevice &out) const;

    QString filePath;
    QList<qreal> opacities;
    QList<QString> names;
    QList<QRect> rects;
    QList<quint16> flags;
    quint16 targetLayer = 0;
    // Per layer, the channels transparency, red, green, blue.
    QList<QVector<EncodedChannel>> channelData;
    bool hasThumbnail = false;
    QSize thumbnailSize;
    // Red, green, blue of the composite.
    QVector<EncodedChannel> thumbnailData;
};
