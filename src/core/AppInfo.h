// What this build is: its release channel (compiled in) and its version. Process-wide,
// fixed for the life of the process.
#pragma once

#include <QString>

class AppInfo
{
public:
    virtual ~AppInfo();

    // "stable", "beta" or "dev"; chooses the settings file, icons and report subject.
    static QString getStatus();
    // The application version as the start-up sequence set it (QCoreApplication::applicationVersion).
    static QString getVersion();

    static AppInfo *instance();

private:
    AppInfo() = default;
};
