// Moving average over the latest pen samples of a stroke: the first stage every sample passes.
// Owned by the render manager, which serves every stroke with one filter.
#pragma once

#include "drawing/Dot3D.h"

#include <QObject>
#include <QVector>

namespace DrawingLib {

class SmoothingFilter : public QObject
{
    Q_OBJECT
public:
    explicit SmoothingFilter(QObject *parent = nullptr);
    ~SmoothingFilter() override;

    // Takes ownership of sample and returns the mean of the samples held (at most windowSize);
    // the first outputs of a stroke are the means of the 1, 2, ... samples received so far.
    Dot3D movingFilter(Dot3D *sample);
    // Ends a stroke: the means obtained while the oldest samples are replaced one by one by the
    // newest (windowSize - 1 dots at most); the window is empty afterwards.
    QVector<Dot3D> flushMovingFilter();
    int getWindowSize() const;
    // Discards the samples held; sizes below 1 become 1.
    void setWindowSize(int size);
    void clear();

private:
    // Mean of the n newest samples; the texture is that of the oldest of them.
    Dot3D mean(int n) const;

    QVector<Dot3D *> window; // newest first, owned
    int windowSize = 1;
};

} // namespace DrawingLib
