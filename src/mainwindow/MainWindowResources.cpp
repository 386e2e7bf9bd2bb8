/*
 * Registers the dialogs' resources and the main window's icons once; a static flag makes later
 * calls do nothing.
 */
#include "MainWindowResources.h"

#include "dialogs/DialogsResources.h"

#include <QtGlobal>

static void initMainWindowIconsOnce()
{
    Q_INIT_RESOURCE(mainwindow_icons);
}

void initMainWindowResources()
{
    static bool done = false;
    if (!done) {
        initDialogsResources();
        initMainWindowIconsOnce();
        done = true;
    }
}
