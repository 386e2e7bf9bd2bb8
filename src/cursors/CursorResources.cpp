/*
 * Registers both of the library's resource sets once, through a function-local static.
 */
#include "cursors/CursorResources.h"

#include <QtGlobal>

static void registerCursorResources()
{
    Q_INIT_RESOURCE(cursor_assets);
    Q_INIT_RESOURCE(toolbar3d);
}

void initCursorResources()
{
    static const bool registered = (registerCursorResources(), true);
    Q_UNUSED(registered);
}
