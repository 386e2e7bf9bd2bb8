// A brush that places an imported picture on the sheet as one textured quad. The raw pixels wait in
// a temporary file for the life of the brush and are turned back into a picture only when saved.
// Version 1 places a rectangle (size, angle) around each dot; version 2 keeps the quad's six points.
#pragma once

#include "drawing/Brush.h"

#include <QImage>
#include <QPolygonF>
#include <QSizeF>
#include <QTemporaryFile>

namespace DrawingLib {

// Decoded pixels that all the pictures of one drawing may hold together: reading a file opens
// a budget for that read, and every picture is checked against what is left before it is
// decoded. Pictures read outside an open budget are bounded only by the per-picture cap.
class PictureBudget
{
public:
    static constexpr qint64 DrawingPixels = 64LL * 1024 * 1024;

    explicit PictureBudget(qint64 pixels = DrawingPixels);
    ~PictureBudget();
    PictureBudget(const PictureBudget &) = delete;
    PictureBudget &operator=(const PictureBudget &) = delete;

    // Takes pixels from every budget open on this thread (a budget opened inside another
    // draws on both); false, and nothing taken, when they do not fit. True when none is open.
    static bool take(qint64 pixels);
    // A picture too large to decode even on its own was refused: noted on every open budget.
    static void noteRefusedPicture();
    // Whether a picture was refused for its size while this budget was open: the reader tells
    // a drawing too large to open from a damaged one by this.
    bool refusedAPicture() const { return refused; }

private:
    qint64 left;
    PictureBudget *outer;
    bool refused = false;
};

class ImageBrush : public Brush
{
public:
    ImageBrush();
    ImageBrush(const QImage *image, int textureOrientation);
    ImageBrush(const ImageBrush &) = delete; // the pixel file is not copied
    ~ImageBrush() override;

    qint16 getVersion() const override;
    QString getName() const override;

    // Writes the picture's pixels to the temporary file; false (and a log line) when that fails.
    bool storeImage(const QImage &image);
    // The picture back from the temporary file; a null picture when the file is missing or shorter
    // than the picture's rows.
    QImage restoreImage();

    int imageWidth = 0;
    int imageHeight = 0;
    QImage::Format imageFormat = QImage::Format_Invalid;
    QTemporaryFile pixelFile;
    int textureOrientation = 0; // 1 turns the texture coordinates of version 1
    QPolygonF polygon;          // version 2: the quad's six points, sheet units
    qint16 version = 0;
    QString name;

protected:
    // Reads the fields common to both versions after listIndex: the picture.
    bool readImage(QDataStream &in);
    // False when the picture could not be rebuilt (a null picture is written in its place).
    bool writeImage(QDataStream &out);
    // Six transparent vertices per dot in out->committed; everything is committed.
    Vertex *allocateImageVertices(int dotCount, ComputedVertices *out);
};

class ImageBrush_v1 : public ImageBrush
{
public:
    ImageBrush_v1();
    ImageBrush_v1(const QImage *image, QSizeF size, double angle, int textureOrientation);

    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;

    QSizeF size{-1.0, -1.0}; // half-width and half-height, sheet units
    double angle = 0.0;      // degrees
};

class ImageBrush_v2 : public ImageBrush
{
public:
    ImageBrush_v2();
    ImageBrush_v2(const QImage *image, int textureOrientation, const QPolygonF *polygon);

    // A polygon other than six points draws nothing.
    void prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &segmentStarts, ComputedVertices *out,
                         bool penIn) override;
    bool serialize(QIODevice *file) override;
    bool deserialize(QIODevice *file) override;
};

} // namespace DrawingLib
