#include "GlResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not sit inside a namespace.
static void registerGlResources()
{
    Q_INIT_RESOURCE(gl_shaders);
    Q_INIT_RESOURCE(gl_textures);
}

void initGlResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerGlResources();
}
