// Registers the side panels' pictures and style sheet (brush previews, papers, tool tree and
// layer icons) together with the main window's own. Consumers, tests included, call it once.
#pragma once

void initPanelResources();
