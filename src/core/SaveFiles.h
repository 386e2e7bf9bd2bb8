// How every writer of the user's files puts a finished QSaveFile in the target's place: whole,
// or not at all. Shared by the drawing writer, the exports and the device's file writers.
#pragma once

class QSaveFile;

namespace SaveFiles {

// Writes what the file still holds in its buffer, then puts it in the target's place. False
// when any of it could not be written or the file could not be put in place: the target keeps
// what it held, the temporary file goes with the QSaveFile, and file.errorString() gives the
// system's reason for the caller's log line. Use it instead of QSaveFile::commit(), which does
// not see a failure of the last buffered bytes (up to 16 KB) and on a full disk puts a short or
// empty file in the target's place and returns true.
bool commit(QSaveFile &file);

} // namespace SaveFiles
