/*
 * Registers the compiled-in startup image resources so their pictures can be loaded.
 */
#include "StartupImages.h"

#include <QtGlobal>

void initStartupImages()
{
    Q_INIT_RESOURCE(StartupImages);
}
