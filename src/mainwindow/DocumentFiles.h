// File-level rules of the document commands: which names are drawings, where the autosave copy
// lives, and writing a drawing file. Kept apart from the main window so that the rules can be
// checked without building one.
#pragma once

#include <QString>
#include <QtGlobal>

class QMimeData;

namespace DrawingLib {
class DrawingSheet;
class Stroke;
}

namespace DocumentFiles {

// The drawing file suffix; compared case-sensitively, as the save-as command does.
extern const QLatin1String DrawingSuffix;

// Filter text of the open and save dialogs, in the interface language: "Lumetra Export Format (*.lmtr)".
QString drawingFileFilter();

// The name a Save As writes: a name typed without a suffix gets ".lmtr"; a name with another
// suffix is returned unchanged (and is not a drawing name).
QString withDrawingSuffix(const QString &name);

// A drag carries one local file whose name ends with ".lmtr": its path; otherwise empty.
QString droppedDrawingPath(const QMimeData *mime);

// Folder of the autosave copies (AutosaveSlot names each running program's): "lumetra/autosave"
// in the user's own data folder, readable by the user only, created on demand. The shared
// temporary folder is not used: anyone could plant or read a file there under a fixed name.
QString autosaveFolder();

// Writes the drawing with the drawing file writer; the previous file is replaced only by a
// complete new one. False (with the writer's log line) on failure. leftOut: a stroke the file
// does not get.
bool writeDrawing(DrawingLib::DrawingSheet *sheet, const QString &path, bool quiet,
                  const DrawingLib::Stroke *leftOut = nullptr);

} // namespace DocumentFiles

// Size of the file in bytes, -1 when it cannot be opened.
qint64 getFileSize(const char *path);
