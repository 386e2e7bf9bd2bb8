// Registers the pictures of the export windows (GIF bar, GIF play window, export dialogs).
// The library is static, so its resources are linked in only through this call; every window
// of the library makes it itself, once is enough and more calls do nothing.
#pragma once

void initExportResources();
