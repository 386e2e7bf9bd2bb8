// The program's start: every step from the OpenGL defaults to the one event loop, in a
// fixed order on the main thread (see qMain). The small decisions are separate functions
// so that they can be checked on their own.
#pragma once

#include <QString>
#include <functional>

class LumetraApp;

struct StartupOptions
{
    // Name of the installer's maintenance tool, looked up on PATH.
    QString maintenanceTool = QStringLiteral("MaintenanceTool");
    // Longest wait for the tool's update check (ms).
    int updateCheckTimeout = 30000;
    // Delay between the splash screen and building the main window (ms).
    int mainWindowDelay = 2000;
    // Called right after the application object exists, and just before the event loop
    // runs (tests drive the windows from here).
    std::function<void(LumetraApp &)> onApplicationCreated;
    std::function<void(LumetraApp &)> beforeEventLoop;
};

namespace Startup {

// The interface language for a system locale name such as "fr_CA": one of "en", "fr",
// "de", "zh_CN", "es", "it", "nl"; anything else gives "en".
QString languageForLocale(const QString &localeName);

// The last argument that contains ".lmtr" (case-sensitive), or a null string.
QString drawingPathFromArguments(int argc, char **argv);

// Runs "<tool> -v --checkupdates" and tells whether its output announces an update.
// A tool that is missing, fails or outlives timeoutMs counts as "no update".
bool checkForUpdate(const QString &tool, int timeoutMs);

// The report subject: "[Lumetra (<channel>) <version>] Log report file".
QString reportSubject();
// The ten report info lines read from the settings.
QStringList reportInfoLines();

} // namespace Startup

// The entry point's body; returns the process exit code.
int qMain(int argc, char **argv, const StartupOptions &options = StartupOptions());
