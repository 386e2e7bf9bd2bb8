// The brush records of the drawing file: every versioned brush class writes and reads its own
// record here, so the whole record layout sits in one place. The qint16 kind before each record
// belongs to the file writer; the qint16 version is written here but read by the file reader.
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"

#include <QDataStream>
#include <QDebug>
#include <QImageReader>
#include <QIODevice>

namespace DrawingLib {

namespace {

// Pictures larger than this are refused before any pixel memory is taken.
constexpr qint64 kMaxImageSide = 16384;
constexpr qint64 kMaxImagePixels = 8192LL * 8192LL;
// A picture's quad has six points; a few more are tolerated on reading, nothing near a length field's range.
constexpr quint32 kMaxPolygonPoints = 1024;

void openStream(QDataStream &stream, QIODevice *file)
{
    stream.setDevice(file);
    stream.setVersion(QDataStream::Qt_5_9);
}

// version, listIndex, width, colour: the head every ink brush record shares.
void writeInkHead(QDataStream &out, const Brush &brush)
{
    out << brush.getVersion() << brush.listIndex << brush.width << brush.color;
}

void readInkHead(QDataStream &in, Brush &brush)
{
    in >> brush.listIndex >> brush.width >> brush.color;
}

bool finishRead(QDataStream &in, const char *className)
{
    if (in.status() == QDataStream::Ok)
        return true;
    qWarning("[%s::deserialize] Brush record is truncated or corrupted", className);
    return false;
}

bool finishWrite(QDataStream &out, const char *className)
{
    if (out.status() == QDataStream::Ok)
        return true;
    qWarning("[%s::serialize] Brush record could not be written", className);
    return false;
}

} // namespace

bool Pencil_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    out << hardness << rateSensitivity;
    return finishWrite(out, "Pencil_v1");
}

bool Pencil_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    in >> hardness >> rateSensitivity;
    setHardness(hardness);
    // The record's colour and width become the memory of the grade selected in the class, which
    // need not be the grade read.
    if (currentHardness >= 0 && currentHardness <= 4) {
        gradeColors[currentHardness] = color;
        gradeWidths[currentHardness] = width;
        currentColor = color;
        currentWidth = width;
    } else {
        qWarning("[Pencil_v1::setHardness()] Undefined hardness: %d", int(currentHardness));
    }
    return finishRead(in, "Pencil_v1");
}

bool BallpointPen_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    out << rateSensitivity;
    return finishWrite(out, "BallpointPen_v1");
}

bool BallpointPen_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    in >> rateSensitivity;
    return finishRead(in, "BallpointPen_v1");
}

bool Felt_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    out << rateSensitivity;
    return finishWrite(out, "Felt_v1");
}

bool Felt_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    in >> rateSensitivity;
    return finishRead(in, "Felt_v1");
}

bool Marker_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    return finishWrite(out, "Marker_v1");
}

bool Marker_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    return finishRead(in, "Marker_v1");
}

bool Chalk_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    return finishWrite(out, "Chalk_v1");
}

bool Chalk_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    return finishRead(in, "Chalk_v1");
}

bool Airbrush_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    return finishWrite(out, "Airbrush_v1");
}

bool Airbrush_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    return finishRead(in, "Airbrush_v1");
}

bool Airbrush_v2::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    return finishWrite(out, "Airbrush_v2");
}

bool Airbrush_v2::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    return finishRead(in, "Airbrush_v2");
}

bool Eraser_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    out << hardness;
    return finishWrite(out, "Eraser_v1");
}

bool Eraser_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    qint16 ignored = 0;
    in >> ignored;
    hardness = 0; // version 1 erasers always load soft
    return finishRead(in, "Eraser_v1");
}

bool Eraser_v2::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    writeInkHead(out, *this);
    out << hardness;
    return finishWrite(out, "Eraser_v2");
}

bool Eraser_v2::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    readInkHead(in, *this);
    in >> hardness;
    return finishRead(in, "Eraser_v2");
}

bool ImageBrush::writeImage(QDataStream &out)
{
    // A picture that cannot be rebuilt is written as a null picture so the record stays whole.
    const QImage image = restoreImage();
    out << image;
    return !image.isNull() || imageWidth <= 0 || imageHeight <= 0;
}

bool ImageBrush::readImage(QDataStream &in)
{
    // Qt's form of a picture: a qint32 marker (0 = null), then a PNG file. Read through a reader of
    // our own so that the declared size is checked before any pixel memory is taken.
    qint32 marker = 0;
    in >> marker;
    QImage image;
    if (in.status() == QDataStream::Ok && marker != 0) {
        QImageReader reader(in.device(), "png");
        const QSize declared = reader.size();
        if (!declared.isValid()) {
            qWarning("[ImageBrush::deserialize] Picture refused: size %dx%d", declared.width(), declared.height());
            in.setStatus(QDataStream::ReadCorruptData);
        } else if (declared.width() > kMaxImageSide || declared.height() > kMaxImageSide
                   || qint64(declared.width()) * declared.height() > kMaxImagePixels) {
            qWarning("[ImageBrush::deserialize] Picture refused: size %dx%d", declared.width(), declared.height());
            PictureBudget::noteRefusedPicture();
            in.setStatus(QDataStream::ReadCorruptData);
        } else if (!PictureBudget::take(qint64(declared.width()) * declared.height())) {
            qWarning("[ImageBrush::deserialize] Picture refused: the drawing's pictures exceed %lld pixels together",
                     PictureBudget::DrawingPixels);
            in.setStatus(QDataStream::ReadCorruptData);
        } else {
            image = reader.read();
            if (image.isNull()) {
                qWarning("[ImageBrush::deserialize] Picture unreadable: %s", qPrintable(reader.errorString()));
                in.setStatus(QDataStream::ReadPastEnd);
            }
        }
    }
    return storeImage(image);
}

bool ImageBrush_v1::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    out << version << listIndex;
    const bool pictureWritten = writeImage(out);
    out << size << angle << quadScaleX << quadScaleY << qint8(textureOrientation);
    return finishWrite(out, "ImageBrush_v1") && pictureWritten;
}

bool ImageBrush_v1::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    in >> listIndex;
    const bool stored = readImage(in);
    qint8 orientation = 0;
    in >> size >> angle >> quadScaleX >> quadScaleY >> orientation;
    textureOrientation = orientation;
    return finishRead(in, "ImageBrush_v1") && stored;
}

bool ImageBrush_v2::serialize(QIODevice *file)
{
    QDataStream out;
    openStream(out, file);
    out << version << listIndex;
    const bool pictureWritten = writeImage(out);
    out << polygon << quadScaleX << quadScaleY << qint8(textureOrientation);
    return finishWrite(out, "ImageBrush_v2") && pictureWritten;
}

bool ImageBrush_v2::deserialize(QIODevice *file)
{
    QDataStream in;
    openStream(in, file);
    in >> listIndex;
    const bool stored = readImage(in);
    // The point count is read by hand: Qt's own reader reserves whatever count the file claims.
    quint32 count = 0;
    in >> count;
    polygon.clear();
    if (in.status() == QDataStream::Ok && count > kMaxPolygonPoints) {
        qWarning("[ImageBrush_v2::deserialize] Polygon of %u points refused", count);
        in.setStatus(QDataStream::ReadCorruptData);
    } else {
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QPointF point;
            in >> point;
            polygon.append(point);
        }
    }
    qint8 orientation = 0;
    in >> quadScaleX >> quadScaleY >> orientation;
    textureOrientation = orientation;
    return finishRead(in, "ImageBrush_v2") && stored;
}

} // namespace DrawingLib
