// What the 3D track player asks of the window that records its video: start the video export
// (options dialog, writer) and hear that the recorded replay ended. The main window implements
// it; the player holds it without owning it.
#pragma once

#include <QtGlobal>

class ReplayVideoHost
{
public:
    virtual ~ReplayVideoHost() = default;

    // mediaType 1: a video of the 3D pen track. True when the writer waits for frames.
    virtual bool videoExport(quint8 mediaType) = 0;
    virtual void catchEndOfReplay() = 0;
};
