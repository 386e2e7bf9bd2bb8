// The record of one media export (what file, what frame size and rate, what media kind, how
// many frames), filled by the export dialogs and the main window and copied by value into the
// video and GIF writers; and the media kinds.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Stored in 8 bits; 0xFF is "unset".
enum MediaType : quint8 {
    AVI = 0,
    MP4 = 1,
    GIF = 2,
    MPEG = 3,
    MOV = 4,
};

struct ExportParameters
{
    QString name;      // as the user typed it
    QString filePath;  // folder, "/", name and extension
    qint32 width = 0;  // frame size in pixels, already swapped for a vertical sheet
    qint32 height = 0;
    qint32 duration = 0; // whole seconds
    qint32 fps = 0;
    MediaType type = MediaType(0xFF);
    // 1, 2, 3: GIF sizes; 0: standard video size; 99: custom video size; -1: none chosen.
    qint32 resolution = -1;
    // true: duration x fps frames are expected; false: frameCount frames.
    bool useDuration = false;
    qint32 frameCount = 0;
};

Q_DECLARE_METATYPE(ExportParameters)
Q_DECLARE_METATYPE(MediaType)
