/*
 * Registers the main window's resources, then the panel pictures, once; a static flag skips repeat
 * calls.
 */
#include "PanelResources.h"

#include "MainWindowResources.h"

#include <QtGlobal>

static void initPanelPicturesOnce()
{
    Q_INIT_RESOURCE(panels);
}

void initPanelResources()
{
    static bool done = false;
    if (!done) {
        initMainWindowResources();
        initPanelPicturesOnce();
        done = true;
    }
}
