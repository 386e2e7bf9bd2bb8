/*
 * Reports the build's release channel, fixed at compile time, and the version the application
 * object carries.
 */
#include "AppInfo.h"

#include <QCoreApplication>

#ifndef LUMETRA_RELEASE_CHANNEL
// Builds that define no channel count as stable.
#define LUMETRA_RELEASE_CHANNEL "stable"
#endif

AppInfo::~AppInfo() = default;

QString AppInfo::getStatus()
{
    return QStringLiteral(LUMETRA_RELEASE_CHANNEL);
}

QString AppInfo::getVersion()
{
    return QCoreApplication::applicationVersion();
}

AppInfo *AppInfo::instance()
{
    static AppInfo info;
    return &info;
}
