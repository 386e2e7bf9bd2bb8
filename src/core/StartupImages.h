// The pictures of the splash screen, the update offer and the waiting window are compiled
// into lumetra_core; a static library's resources must be registered once by the program
// (and by tests) before those windows are built.
#pragma once

void initStartupImages();
