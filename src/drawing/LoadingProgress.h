// What the drawing file reader tells the outside world while it reads: splash-screen progress
// through the application services (absent in tests and tools) and, while the application says a
// load is in progress, a turn of the event loop between items.
#pragma once

#include <QString>

namespace DrawingLib {
namespace LoadingProgress {

// Runs pending events, user input excluded, when the application property "LoadingInProgress" is
// true; otherwise does nothing.
void pumpEvents();

void setProgress(const QString &title, int progress, int total);
void setMaximum(int total);
void increment();

} // namespace LoadingProgress
} // namespace DrawingLib
