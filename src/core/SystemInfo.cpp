/*
 * Supplies the platform limits: SystemInfo::instance forwards to a function-local
 * DesktopSystemInfo built on first call, which allows several layers and sets the import size
 * limit to 4294967295.
 */
#include "SystemInfo.h"

SystemInfo::SystemInfo(bool layerLimited, quint32 maxImportImageSize)
    : m_layerLimited(layerLimited), m_maxImportImageSize(maxImportImageSize)
{
}

SystemInfo::~SystemInfo() = default;

SystemInfo *SystemInfo::instance()
{
    return DesktopSystemInfo::instance();
}

DesktopSystemInfo::DesktopSystemInfo() : SystemInfo(false, quint32(-1)) {}

QString DesktopSystemInfo::getPlatformName()
{
    return QStringLiteral("Desktop");
}

DesktopSystemInfo *DesktopSystemInfo::instance()
{
    static DesktopSystemInfo info;
    return &info;
}
