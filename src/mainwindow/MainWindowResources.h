// Registers the pictures of the main window frame and panels (and those of the dialogs it
// shows). The library is static: consumers, tests included, call this once.
#pragma once

void initMainWindowResources();
