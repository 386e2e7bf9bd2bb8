// One palette for every frame of an animated GIF, so that colours do not flicker from frame
// to frame: median cut over the colours of all frames together, then each frame mapped to
// the nearest palette entry. The last entry is kept transparent for the encoder's
// frame-difference optimisation.
#pragma once

#include <QImage>
#include <QVector>

#include <array>
#include <vector>

class GIFPalette
{
public:
    // Up to 255 opaque colours from the pixels of all frames (any 32-bit format), plus the
    // transparent entry 255. Colours are 0xAARRGGBB.
    static GIFPalette fromFrames(const QVector<QImage> &frames);

    const std::array<quint32, 256> &colours() const { return entries; }
    int opaqueCount() const { return count; }
    // One palette index per pixel, rows of width bytes (no padding).
    std::vector<uchar> map(const QImage &frame) const;

private:
    // Index of the opaque entry nearest to the colour.
    int nearest(QRgb colour) const;
    // Colours are grouped by their 5 high bits per channel.
    static constexpr int BinBits = 5;
    static int binOf(QRgb rgb)
    {
        return int((qRed(rgb) >> 3) << 10 | (qGreen(rgb) >> 3) << 5 | (qBlue(rgb) >> 3));
    }

    std::array<quint32, 256> entries{};
    int count = 0;
    // Palette index of every bin; filled for the bins the frames use.
    mutable std::vector<uchar> binIndex;
};
