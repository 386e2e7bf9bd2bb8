// Registers the resources compiled into the cursors library (the pen meshes, the pen and
// marker pictures, the tool bar's pictures); safe to call more than once.
#pragma once

void initCursorResources();
