// Waits on long work that shows how far it has gone (a replay's position, frames encoded, a
// progress bar): the wait ends at the event the test needs, and fails only once the work has
// stood still for a long time. A machine busy with other work does it slowly but keeps it
// moving, so no fixed figure can be overrun; work that has stopped still fails the test.
#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>

class QProcess;

namespace TestSupport {

// How long the work may show no progress before a wait gives up, in ms, before patience().
inline constexpr int DefaultStallMs = 60000;

// Runs the event loop until done() holds and answers true. progress() tells how far the work
// has gone (a count, a position, a list of them); every change starts the stall time again.
// False once progress() has kept one value for patience(stallMs) with done() still false;
// a warning then names what stood still (what), its value and for how long.
bool waitWhileAdvancing(const std::function<bool()> &done, const std::function<QVariant()> &progress,
                        const char *what, int stallMs = DefaultStallMs);

// Runs the event loop until the process has ended, for as long as it writes: to its output
// channels (nothing is read from them) or to one of the files, such as the log of a program
// that logs to a file. False, with the process still running, once it has stood still.
bool waitForProcessWhileAdvancing(QProcess &process, const QStringList &files = {}, int stallMs = DefaultStallMs);

} // namespace TestSupport
