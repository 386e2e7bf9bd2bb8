/*
 * Registers both dialog resource bundles, at most once per process, guarded by a static flag.
 */
#include "DialogsResources.h"

#include <QtGlobal>

static void initDialogsIconsOnce()
{
    Q_INIT_RESOURCE(dialogs_icons);
    Q_INIT_RESOURCE(dialogs_art);
}

void initDialogsResources()
{
    static bool done = false;
    if (!done) {
        initDialogsIconsOnce();
        done = true;
    }
}
