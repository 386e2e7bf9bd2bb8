/*
 * Keeps the registered services object in one file-level pointer.
 */
#include "AppServices.h"

namespace {
AppServices *g_services = nullptr;
}

AppServices::~AppServices()
{
    // Only the registered object clears it, so destroying another one leaves a later registration
    // in place.
    if (g_services == this)
        g_services = nullptr;
}

AppServices *AppServices::instance()
{
    return g_services;
}

void AppServices::setInstance(AppServices *services)
{
    g_services = services;
}
