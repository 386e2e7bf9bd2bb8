// Writes a fake "MaintenanceTool" into a folder that tests put first on PATH. Every call
// appends its arguments to "calls.txt" beside it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace FakeMaintenanceTool {

enum class Kind { ReportsUpdate, ReportsNone, Fails, Hangs };

// Builds a shell script that logs its arguments and then runs the body for the chosen kind;
// returns false if the file cannot be opened or made executable.
inline bool write(const QString &folder, Kind kind)
{
    QString body;
    switch (kind) {
    case Kind::ReportsUpdate:
        // Called with --updater first it exits 0 right after logging; with any other arguments it
        // prints a single update entry.
        body = QStringLiteral("[ \"$1\" = \"--updater\" ] && exit 0\n"
                              "echo '<updates><update name=\"Lumetra\" version=\"11\" size=\"1\"/></updates>'\n");
        break;
    case Kind::ReportsNone:
        body = QStringLiteral("echo 'There are currently no updates available.'\n");
        break;
    case Kind::Fails:
        // The message goes to standard error and the exit status is 3.
        body = QStringLiteral("echo 'cannot reach the repository' >&2\nexit 3\n");
        break;
    case Kind::Hangs:
        // exec makes sleep replace the shell, so killing the tool's process ends the sleep as
        // well.
        body = QStringLiteral("exec sleep 30\n");
        break;
    }
    const QString path = folder + QStringLiteral("/MaintenanceTool");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The log line comes before every body, so a tool that fails or hangs still records the call.
    file.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/calls.txt\"\n");
    file.write(body.toUtf8());
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

inline QStringList calls(const QString &folder)
{
    QFile file(folder + QStringLiteral("/calls.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One entry per call; a call without arguments writes an empty line, which is skipped, and a
    // missing file gives an empty list.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace FakeMaintenanceTool
