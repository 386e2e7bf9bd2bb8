// The real start-up in a child process (this test executable, started with its own flag) under
// a chosen locale and with its own settings folder. The child prints what it shows as
// "CHILD ..." lines and keeps screenshots where LUMETRA_TEST_SHOTS names a folder; the test
// reads the lines back.
#pragma once

#include "LumetraApp.h"
#include "ProgressWait.h"
#include "Startup.h"
#include "TestEnvironment.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace LanguageChild {

// In the child: one line for the test.
inline void say(const QString &line)
{
    std::fprintf(stdout, "CHILD %s\n", qPrintable(line));
    std::fflush(stdout);
}

// In the child: runs the event loop until done() holds, for ms at most (a window the program
// opens by itself, which a busy machine delays).
inline void waitFor(const std::function<bool()> &done, int ms = TestSupport::patience(30000))
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// In the child: lets windows settle (fades, first paints) before a screenshot.
inline void pause(int ms)
{
    waitFor([] { return false; }, ms);
}

// In the child: the whole screen as <folder>/<locale>_<name>.png.
inline void shoot(const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            folder + QLatin1Char('/') + QLocale::system().name() + QLatin1Char('_') + name + QStringLiteral(".png"));
}

// In the child: the real start-up; once the main window shows, script runs on it and the
// program quits.
inline int runScript(int argc, char **argv, std::function<void(MainWindow *)> script)
{
    StartupOptions options;
    options.mainWindowDelay = 100;
    options.updateCheckTimeout = 2000;
    options.beforeEventLoop = [script](LumetraApp &app) {
        QObject::connect(&app, &LumetraApp::mainWindowShown, &app, [&app, script] {
            auto *window = qobject_cast<MainWindow *>(app.mainWindow());
            if (!window)
                return;
            QTimer::singleShot(0, window, [window, script] {
                script(window);
                window->form()->actionQuit->trigger();
            });
        });
    };
    return qMain(argc, argv, options);
}

struct Run
{
    int exitCode = -1;
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\n')); }
};

// In the test: starts the child with flag under LANG=<locale>.UTF-8 and waits for it to end.
inline Run run(const QString &flag, const QString &locale)
{
    QTemporaryDir root;
    const QString config = root.path() + QStringLiteral("/config");
    QDir().mkpath(config);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("PATH"), root.path() + QStringLiteral(":") + env.value(QStringLiteral("PATH")));
    // No report server answers here: a report from an earlier unclean run is kept, not sent.
    env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_HOST"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_PORT"), QStringLiteral("9"));
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LC_NUMERIC"})
        env.remove(QLatin1String(variable));
    env.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {flag});
    // A start-up on a busy machine is slow, but its log keeps growing until it ends.
    if (!TestSupport::waitForProcessWhileAdvancing(child, {config + QStringLiteral("/orvoLogReport.csv")})) {
        child.kill();
        child.waitForFinished();
    }
    Run result;
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("CHILD "))
            result.lines << QString::fromUtf8(line.mid(6));
    }
    return result;
}

} // namespace LanguageChild
