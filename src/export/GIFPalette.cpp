/*
 * Builds one shared palette of up to 255 opaque colours from every pixel of a set of frames, and
 * maps frames to palette indices. fromFrames sorts each pixel into one of 32768 bins keyed by the
 * top 5 bits of red, green and blue, keeping a count and channel sums per bin. It then runs median
 * cut over the used bins, turns each box into its rounded average colour, and points each bin at
 * the entry nearest its own average. map looks up each pixel's bin in that table and fills gaps
 * with nearest, caching the answers in the mutable binIndex.
 */
#include "GIFPalette.h"

#include <algorithm>

namespace {

// One bin per 15-bit colour: 5 bits each for red, green and blue.
constexpr int Bins = 1 << 15;
constexpr uchar Unassigned = 255; // the transparent entry: no opaque colour maps to it

// The pixels that fell into one bin: how many, and the sum of each channel, so the bin's average
// colour can be recovered. The sums are 64-bit: even at the limit of the 32-bit count, 255 times
// that count still fits.
struct Bin
{
    quint32 count = 0;
    quint64 r = 0, g = 0, b = 0;
};

// A set of bins waiting to be split, with its pixel total and the channel along which its bins
// differ most, both refreshed by measure.
struct Box
{
    std::vector<int> bins;
    quint64 pixels = 0;
    int longest = 0; // channel of the widest spread: 0 red, 1 green, 2 blue
    int spread = 0;
};

// Reads one 5-bit channel from a bin index laid out as red in bits 10 to 14, green in 5 to 9 and
// blue in 0 to 4. For the colour (200, 100, 50) the bin is 25 << 10 | 12 << 5 | 6 = 25990, and
// channel 1 gives (25990 >> 5) & 31 = 12.
int channelOf(int bin, int channel)
{
    return (bin >> (10 - 5 * channel)) & 31;
}

// Recomputes a box's pixel total and its widest channel from the bins it holds, so it must run
// after every change to box.bins. Starting spread at -1 gives a one-bin box spread 0 and leaves an
// empty box at -1; the split loop only picks boxes whose spread is above 0.
void measure(Box &box, const std::vector<Bin> &bins)
{
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    box.pixels = 0;
    for (int bin : box.bins) {
        box.pixels += bins[size_t(bin)].count;
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], channelOf(bin, c));
            hi[c] = std::max(hi[c], channelOf(bin, c));
        }
    }
    box.spread = -1;
    for (int c = 0; c < 3; ++c)
        if (hi[c] - lo[c] > box.spread) {
            box.spread = hi[c] - lo[c];
            box.longest = c;
        }
}

} // namespace

GIFPalette GIFPalette::fromFrames(const QVector<QImage> &frames)
{
    std::vector<Bin> bins(Bins);
    for (const QImage &source : frames) {
        // Frames in other formats are converted so that each scan line can be read as 32-bit QRgb
        // values.
        const QImage frame = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                Bin &bin = bins[size_t(binOf(line[x]))];
                ++bin.count;
                bin.r += quint64(qRed(line[x]));
                bin.g += quint64(qGreen(line[x]));
                bin.b += quint64(qBlue(line[x]));
            }
        }
    }

    // Starts with one box holding every bin that at least one pixel fell into.
    std::vector<Box> boxes(1);
    for (int i = 0; i < Bins; ++i)
        if (bins[size_t(i)].count)
            boxes[0].bins.push_back(i);
    measure(boxes[0], bins);

    // Split the box whose widest channel spread, weighted by its pixels, is largest, at the
    // pixel median of that channel, until there are 255 boxes or nothing can be split.
    while (boxes.size() < 255) {
        int pick = -1;
        double best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const double score = double(boxes[i].spread) * double(boxes[i].pixels);
            // A box with a single bin, or with the same value on every channel, cannot be split.
            // When no box is left to pick, pick stays -1 and the loop ends with fewer than 255
            // boxes.
            if (boxes[i].spread > 0 && boxes[i].bins.size() > 1 && score > best) {
                best = score;
                pick = int(i);
            }
        }
        if (pick < 0)
            break;
        Box &box = boxes[size_t(pick)];
        const int c = box.longest;
        std::sort(box.bins.begin(), box.bins.end(),
                  [c](int a, int b) { return channelOf(a, c) < channelOf(b, c); });
        quint64 seen = 0;
        // cut becomes the first position where the bins before it, in channel order, hold at least
        // half of the box's pixels. The last bin is never counted, so the upper part keeps at
        // least one bin. With counts 10, 5, 30, 5 (50 pixels) the running totals are 10, 15 and
        // 45, and 45 * 2 >= 50 stops the loop at cut = 3.
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
            seen += bins[size_t(box.bins[i])].count;
            cut = i + 1;
            if (seen * 2 >= box.pixels)
                break;
        }
        // Never split between two bins of the same value of that channel.
        while (cut < box.bins.size() && channelOf(box.bins[cut], c) == channelOf(box.bins[cut - 1], c))
            ++cut;
        // Stepping past equal values can reach the end. In that case the cut goes right after the
        // first run of the lowest value. Because the box's spread is above 0, some bin differs
        // from the first one, so this cut leaves both halves non-empty.
        if (cut >= box.bins.size()) {
            cut = 1;
            while (cut < box.bins.size() && channelOf(box.bins[cut], c) == channelOf(box.bins[0], c))
                ++cut;
        }
        // The lower part stays in place and the upper part is appended, so box indices do not
        // change while splitting. Both halves are measured before push_back, which may move the
        // vector and invalidate the reference box.
        Box upper;
        upper.bins.assign(box.bins.begin() + long(cut), box.bins.end());
        box.bins.resize(cut);
        measure(box, bins);
        measure(upper, bins);
        boxes.push_back(std::move(upper));
    }

    GIFPalette palette;
    // Every bin starts unassigned. Bins that no frame used stay that way and are resolved by map
    // when they are needed.
    palette.binIndex.assign(Bins, Unassigned);
    for (size_t i = 0; i < boxes.size(); ++i) {
        quint64 n = 0, r = 0, g = 0, b = 0;
        for (int bin : boxes[i].bins) {
            const Bin &d = bins[size_t(bin)];
            n += d.count;
            r += d.r;
            g += d.g;
            b += d.b;
            // This first assignment is overwritten by the nearest-colour pass below.
            palette.binIndex[size_t(bin)] = uchar(i);
        }
        // Rounded average: (r + n/2) / n, so 301 red over 2 pixels gives (301 + 1) / 2 = 151.
        if (n)
            palette.entries[i] = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
    // With no pixels at all, the single box is empty and count is 0, so map then writes index 0
    // for every pixel.
    palette.count = int(boxes[0].bins.empty() ? 0 : boxes.size());
    palette.entries[255] = 0; // transparent
    // A box's average can lie far from some of its bins: each bin takes the nearest colour.
    for (const Box &box : boxes)
        for (int bin : box.bins) {
            const Bin &d = bins[size_t(bin)];
            // Each used bin has a count of at least 1, so the divisions are defined. Unlike the
            // entries, the bin's own average is truncated here, not rounded.
            const QRgb mean = qRgb(int(d.r / d.count), int(d.g / d.count), int(d.b / d.count));
            palette.binIndex[size_t(bin)] = uchar(palette.nearest(mean));
        }
    return palette;
}

// Searches the count opaque entries one by one by squared RGB distance, ignoring alpha. On a tie
// the lower index is kept, and with count 0 it returns 0.
int GIFPalette::nearest(QRgb colour) const
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const long dr = qRed(entries[size_t(i)]) - qRed(colour);
        const long dg = qGreen(entries[size_t(i)]) - qGreen(colour);
        const long db = qBlue(entries[size_t(i)]) - qBlue(colour);
        // Each difference is at most 255, so the sum is at most 3 × 65025 = 195075.
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Returns width × height indices, row after row. Bins the frames used are resolved at once. Any
// other bin goes through nearest once and is then stored, which is why binIndex is mutable and
// this const method changes it. With an empty table every pixel takes the search, and when count
// is 0 unassigned pixels are written as 0.
std::vector<uchar> GIFPalette::map(const QImage &source) const
{
    const QImage frame = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    std::vector<uchar> indices(size_t(frame.width()) * size_t(frame.height()));
    uchar *out = indices.data();
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int bin = binOf(line[x]);
            uchar index = binIndex.empty() ? Unassigned : binIndex[size_t(bin)];
            if (index == Unassigned && count > 0) {
                // A colour the palette was not built from: the nearest entry, remembered.
                index = uchar(nearest(line[x]));
                if (!binIndex.empty())
                    binIndex[size_t(bin)] = index;
            }
            *out++ = index == Unassigned ? 0 : index;
        }
    }
    return indices;
}
