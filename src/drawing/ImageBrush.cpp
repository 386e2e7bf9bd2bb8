/*
 * Image brushes keep a picture's raw pixels in a temporary file, with its width, height and format
 * in fields, and rebuild the picture from them. Both versions turn each dot into six vertices, two
 * triangles, in a committed buffer. PictureBudget objects form a per-thread stack through
 * openBudget: each constructor pushes itself and each destructor pops back to the outer budget, so
 * budgets must end in the reverse of the order they began. take charges pixels against every
 * budget on that stack at once.
 */
#include "drawing/ImageBrush.h"

#include <QDebug>
#include <QTransform>

namespace DrawingLib {

namespace {

// Bytes of one row with QImage's default 32-bit line alignment; 0 for an unknown format.
qint64 bytesPerLine(int width, QImage::Format format)
{
    // Example: width 3 at 24 bits gives (72 + 31) / 32 = 3 words, so 12 bytes rather than 9. The
    // product is taken in 64 bits so that wide pictures cannot overflow int.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (depth <= 0 || width <= 0)
        return 0;
    return ((qint64(width) * depth + 31) / 32) * 4;
}

thread_local PictureBudget *openBudget = nullptr;

} // namespace

PictureBudget::PictureBudget(qint64 pixels) : left(pixels), outer(openBudget)
{
    openBudget = this;
}

PictureBudget::~PictureBudget()
{
    openBudget = outer;
}

bool PictureBudget::take(qint64 pixels)
{
    // A negative count is refused without marking any budget as having refused a picture.
    if (pixels < 0)
        return false;
    // Every budget is checked before any is charged, so a refusal takes nothing. Example: outer
    // 100 left, inner 50 left; a 60-pixel picture fails at the inner budget, and both keep their
    // amounts but are marked refused.
    for (const PictureBudget *b = openBudget; b; b = b->outer) {
        if (pixels > b->left) {
            noteRefusedPicture();
            return false;
        }
    }
    for (PictureBudget *b = openBudget; b; b = b->outer)
        b->left -= pixels;
    return true;
}

void PictureBudget::noteRefusedPicture()
{
    for (PictureBudget *b = openBudget; b; b = b->outer)
        b->refused = true;
}

ImageBrush::ImageBrush() : Brush(BrushID::Image, nullptr, nullptr), name("ImageBrush") {}

ImageBrush::ImageBrush(const QImage *image, int textureOrientation_) : ImageBrush()
{
    if (image)
        storeImage(*image);
    textureOrientation = textureOrientation_;
}

ImageBrush::~ImageBrush() = default;

qint16 ImageBrush::getVersion() const { return version; }
QString ImageBrush::getName() const { return name; }

bool ImageBrush::storeImage(const QImage &source)
{
    // Only the pixel bytes are kept: a palette would be lost, so paletted pictures are kept as ARGB.
    const QImage image = source.colorCount() > 0 ? source.convertToFormat(QImage::Format_ARGB32) : source;
    // Size and format are recorded before the file is opened, so they describe the new picture
    // even when writing it fails.
    imageWidth = image.width();
    imageHeight = image.height();
    imageFormat = image.format();
    if (!pixelFile.open()) {
        qWarning("[ImageBrush] Cannot open the picture's pixel file: %s", qPrintable(pixelFile.errorString()));
        return false;
    }
    // Cuts away bytes left by an earlier storeImage. A picture of zero bytes writes nothing and
    // counts as success.
    pixelFile.resize(0);
    const qint64 size = image.sizeInBytes();
    const qint64 written = size > 0 ? pixelFile.write(reinterpret_cast<const char *>(image.constBits()), size) : 0;
    // QTemporaryFile keeps its file across close, so restoreImage opens the same bytes later.
    pixelFile.close();
    if (written != size) {
        qWarning("[ImageBrush] Cannot write the picture's pixels: %lld of %lld bytes", written, size);
        return false;
    }
    return true;
}

QImage ImageBrush::restoreImage()
{
    // A missing dimension or format yields a null picture before the file is touched.
    if (imageWidth <= 0 || imageHeight <= 0 || imageFormat == QImage::Format_Invalid)
        return QImage();
    const qint64 lineBytes = bytesPerLine(imageWidth, imageFormat);
    const qint64 needed = lineBytes * imageHeight;
    if (!pixelFile.open()) {
        qWarning("[ImageBrush] Cannot open the picture's pixel file: %s", qPrintable(pixelFile.errorString()));
        return QImage();
    }
    const QByteArray pixels = pixelFile.readAll();
    pixelFile.close();
    // The picture is built over these bytes: it must not read past them.
    if (lineBytes <= 0 || pixels.size() < needed) {
        qWarning("[ImageBrush] Pixel file holds %d bytes, the picture needs %lld", pixels.size(), needed);
        return QImage();
    }
    // A QImage built over external bytes does not own them, so copy() gives it its own pixels
    // before the local buffer goes out of scope.
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), imageWidth, imageHeight, int(lineBytes),
                  imageFormat)
        .copy();
}

Vertex *ImageBrush::allocateImageVertices(int dotCount, ComputedVertices *out)
{
    if (dotCount >= 3)
        qWarning("ImageBrush::prepareVertices with %d dot", dotCount);
    // Both previous buffers are freed first, so out never keeps vertices from an earlier call;
    // with zero dots, committed stays null and both counts are 0.
    delete[] out->committed;
    delete[] out->provisional;
    out->committed = nullptr;
    out->provisional = nullptr;
    out->provisionalCount = 0;
    out->committedCount = int(verticesPerDot) * dotCount;
    if (out->committedCount > 0)
        out->committed = new Vertex[out->committedCount];
    return out->committed;
}

ImageBrush_v1::ImageBrush_v1() : ImageBrush()
{
    version = qint16(ImageBrushVersion::V1);
}

ImageBrush_v1::ImageBrush_v1(const QImage *image, QSizeF size_, double angle_, int textureOrientation_)
    : ImageBrush(image, textureOrientation_), size(size_), angle(angle_)
{
    version = qint16(ImageBrushVersion::V1);
}

void ImageBrush_v1::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &, ComputedVertices *out, bool)
{
    Vertex *v = allocateImageVertices(dots.size(), out);
    const float hw = float(size.width());
    const float hh = float(size.height());
    QTransform transform;
    transform.scale(quadScaleX, quadScaleY).rotate(angle); // turned first, then scaled
    QPointF t[4];
    // Orientation 1 uses the first corner-to-texture table; any other value takes the second one.
    if (textureOrientation == 1) {
        t[0] = {1, 0}; t[1] = {0, 0}; t[2] = {1, 1}; t[3] = {0, 1};
    } else {
        t[0] = {1, 1}; t[1] = {1, 0}; t[2] = {0, 1}; t[3] = {0, 0};
    }
    for (const Dot3D *dot : dots) {
        const float x = float(dot->x);
        const float y = float(dot->y);
        // Corners run left-high, right-high, right-low, left-low in y around the dot.
        QPointF p[4] = {{x - hw, y + hh}, {x + hw, y + hh}, {x + hw, y - hh}, {x - hw, y - hh}};
        // Turned about the rectangle's own centre, not the sheet origin.
        const QPointF centre = QPolygonF({p[0], p[1], p[2], p[3]}).boundingRect().center();
        for (QPointF &point : p)
            point = transform.map(point - centre) + centre;
        // Two triangles, corners 1-2-0 and 0-2-3, share the diagonal from corner 0 to corner 2;
        // tex picks each vertex's texture coordinate from t the same way.
        const int order[6] = {1, 2, 0, 0, 2, 3};
        const int tex[6] = {0, 1, 2, 2, 1, 3};
        for (int k = 0; k < 6; ++k) {
            const QPointF &pos = p[order[k]];
            v[k] = {float(pos.x()), float(pos.y()), 0.0f, 1.0f, 0, 0, 0, 0, float(t[tex[k]].x()), float(t[tex[k]].y())};
        }
        v += 6;
    }
}

ImageBrush_v2::ImageBrush_v2() : ImageBrush()
{
    version = qint16(ImageBrushVersion::V2);
}

ImageBrush_v2::ImageBrush_v2(const QImage *image, int textureOrientation_, const QPolygonF *polygon_)
    : ImageBrush(image, textureOrientation_)
{
    version = qint16(ImageBrushVersion::V2);
    if (polygon_)
        polygon = *polygon_;
}

void ImageBrush_v2::prepareVertices(const QVector<Dot3D *> &dots, const QVector<int> &, ComputedVertices *out, bool)
{
    // With any other point count, the old vertices are still freed, so nothing stays to be drawn.
    if (polygon.size() != 6) {
        qWarning("[ImageBrush_v2::prepareVertices] The picture's quad has %d points instead of 6: nothing drawn",
                 int(polygon.size()));
        allocateImageVertices(0, out);
        return;
    }
    Vertex *v = allocateImageVertices(dots.size(), out);
    const float tex[6][2] = {{1, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 1}};
    // Each dot gets the same six polygon points, so all dots draw one quad in the same place; dot
    // positions are never read.
    for (int d = 0; d < dots.size(); ++d) {
        for (int k = 0; k < 6; ++k) {
            const QPointF &pos = polygon.at(k);
            v[k] = {float(pos.x()), float(pos.y()), 0.0f, 1.0f, 0, 0, 0, 0, tex[k][0], tex[k][1]};
        }
        v += 6;
    }
}

} // namespace DrawingLib
