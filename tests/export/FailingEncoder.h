// An encoder that fails at one frame, as a full disk or an encoder error would; every other
// frame is encoded for real. The video tests hand it to the media creator.
#pragma once

#include "export/FFmpegWrapper.h"

class FailingEncoder : public FFmpegWrapper
{
public:
    explicit FailingEncoder(int failAt) : failAt(failAt) {}
    bool newFrame(const QImage &image) override
    {
        if (++frames == failAt)
            return false;
        return FFmpegWrapper::newFrame(image);
    }

    int failAt;
    int frames = 0; // frames handed over, the failed one included
};
