/*
 * Smooths a stroke's pen samples with a moving average over a window of owned Dot3D pointers,
 * newest at the front. movingFilter adds one sample per call, flushMovingFilter drains the window
 * at a stroke's end, and clear or setWindowSize empty it between strokes.
 */
#include "drawing/SmoothingFilter.h"

#include <QDebug>

namespace DrawingLib {

SmoothingFilter::SmoothingFilter(QObject *parent) : QObject(parent) {}

SmoothingFilter::~SmoothingFilter()
{
    clear();
}

Dot3D SmoothingFilter::mean(int n) const
{
    // Texture -1 remains only if all n entries are null; otherwise the last one visited,
    // window.at(n-1), the oldest, sets it.
    Dot3D result(0, 0, 0, 0, 0, 0, -1);
    const double factor = 1.0 / n;
    for (int i = 0; i < n; ++i) {
        const Dot3D *d = window.at(i);
        if (!d)
            continue;
        result.x += d->x * factor;
        result.y += d->y * factor;
        result.z += d->z * factor;
        result.phi += d->phi * factor;
        result.theta += d->theta * factor;
        result.timestamp += d->timestamp * factor;
        result.texture = d->texture;
    }
    return result;
}

Dot3D SmoothingFilter::movingFilter(Dot3D *sample)
{
    const int held = window.size();
    window.prepend(sample);
    // held counts samples before this one: with windowSize 3 the first three calls average 1, 2
    // and 3 samples, and later calls delete the oldest to stay at 3.
    if (held < windowSize)
        return mean(held + 1);
    delete window.takeLast();
    return mean(windowSize);
}

QVector<Dot3D> SmoothingFilter::flushMovingFilter()
{
    QVector<Dot3D> result;
    const int held = window.size();
    if (held > 1) {
        result.reserve(held - 1);
        for (int k = held - 1; k >= 1; --k) {
            result.append(mean(held));
            if (!window.at(k))
                qWarning("[SmoothingFilter::flushMovingFilter] Unable to delete last point!");
            delete window.at(k);
            // With newest a and window a,b,c, the outputs are mean(a,b,c), then mean(a,b,a), and
            // then b is replaced as well.
            window[k] = new Dot3D(*window.at(0));
        }
    }
    clear();
    return result;
}

int SmoothingFilter::getWindowSize() const
{
    return windowSize;
}

void SmoothingFilter::setWindowSize(int size)
{
    clear();
    if (size < 1) {
        qWarning("[SmoothingFilter::setWindowSize] Window size %d refused, 1 used", size);
        size = 1;
    }
    windowSize = size;
}

void SmoothingFilter::clear()
{
    qDeleteAll(window);
    window.clear();
}

} // namespace DrawingLib
