/*
 * Registers the device windows' icon resources and then the shared dialog resources, once per
 * process, guarded by a static flag.
 */
#include "DeviceDialogsResources.h"

#include "dialogs/DialogsResources.h"

#include <QtGlobal>

static void initDeviceDialogsIconsOnce()
{
    Q_INIT_RESOURCE(devicedialogs_icons);
}

void initDeviceDialogsResources()
{
    static bool done = false;
    if (!done) {
        initDeviceDialogsIconsOnce();
        initDialogsResources();
        done = true;
    }
}
