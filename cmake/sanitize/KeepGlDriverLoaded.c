// Linked into every program of the sanitized build, and only there.
//
// Mesa's software driver is unloaded when the X connection closes, before the leak check runs
// at exit; whatever the driver keeps then shows as "<unknown module>", which no suppression can
// name. One reference of our own keeps it mapped, so its frames stay named and
// scripts/lsan-suppressions.txt can set them aside as Mesa's.
#include <dlfcn.h>

// Referenced by the link (--undefined) so that the archive member is always taken.
void lumetra_keep_gl_driver_loaded(void) {}

__attribute__((constructor)) static void keepGlDriverLoaded(void)
{
#ifdef LUMETRA_GL_DRIVER
    dlopen(LUMETRA_GL_DRIVER, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
#endif
}
