/*
 * Loads the export icon resources once; later calls find the static already set.
 */
#include "ExportResources.h"

#include <QtGlobal>

static void registerExportIcons()
{
    Q_INIT_RESOURCE(export_icons);
}

void initExportResources()
{
    // A function-local static is initialised once, so the comma expression runs
    // registerExportIcons only on the first call.
    static const bool registered = (registerExportIcons(), true);
    Q_UNUSED(registered)
}
