// Runs the program's real start-up sequence in a child process (the test executable
// itself, started with "--startup-child") with its own settings, log, PATH and report
// server, and reads back what the child printed and left on disk.
#pragma once

#include "FakeMaintenanceTool.h"
#include "LumetraApp.h"
#include "ProgressWait.h"
#include "SmtpSink.h"
#include "Startup.h"
#include "TestEnvironment.h"

#include "core/ui/UpdateAppWindow.h"
#include "core/UserInfo.h"

#include <QJsonArray>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace StartupChild {
inline void say(const QString &line)
{
    // Flushed at once, so lines already printed reach the parent even if the child is later
    // killed.
    std::fprintf(stdout, "CHILD %s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child: the real start-up sequence, with the test's hooks to answer the update
// offer and to quit once the main window is up.
inline int runChild(int argc, char **argv)
{
    StartupOptions options;
    options.mainWindowDelay = 100;
    options.updateCheckTimeout = 5000;
    // Polls every 100 ms for a visible update offer and clicks update only when the answer
    // variable is exactly update; otherwise, unset included, it clicks skip, and each click prints
    // one OFFER line.
    options.onApplicationCreated = [](LumetraApp &app) {
        const QByteArray answer = qgetenv("LUMETRA_TEST_UPDATE_ANSWER");
        auto *clicker = new QTimer(&app);
        QObject::connect(clicker, &QTimer::timeout, &app, [answer] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *offer = qobject_cast<UpdateAppWindow *>(w);
                if (offer && offer->isVisible()) {
                    say(QStringLiteral("OFFER shown"));
                    (answer == "update" ? offer->updateButton() : offer->skipButton())->click();
                }
            }
        });
        // Parented to the application, so the timer dies with it.
        clicker->start(100);
    };
    options.beforeEventLoop = [](LumetraApp &app) {
        say(QStringLiteral("SPLASH %1").arg(app.splashScreen() && app.splashScreen()->isVisible()));
        say(QStringLiteral("PATH %1").arg(app.startupPath()));
        QObject::connect(&app, &LumetraApp::mainWindowShown, &app, [&app] {
            QSettings onDisk(UserInfo::settingsFileName(), QSettings::IniFormat);
            // Prints the last exit status as the program holds it and as it is stored on disk, so
            // the test can compare the two.
            say(QStringLiteral("STATUS %1 %2").arg(UserInfo::getLastExitStatus()).arg(onDisk.value(QStringLiteral("lastExitStatus")).toInt()));
            say(QStringLiteral("MAINWINDOW %1").arg(app.mainWindow() && app.mainWindow()->isVisible()));
            // Quits 100 ms after the main window shows, which ends the run the parent is waiting
            // on.
            QTimer::singleShot(100, &app, &QCoreApplication::quit);
        });
    };
    return qMain(argc, argv, options);
}

struct ChildRun
{
    int exitCode = -1;
    QStringList lines;
    QByteArray stderrText;
    // Exact match against a whole line, after the CHILD prefix has been stripped.
    bool has(const QString &line) const { return lines.contains(line); }
};


// A separate home for one child run: settings, log and a bin folder first on PATH.
class Fixture
{
public:
    // Local SMTP server whose port run passes to the child, so any report the child sends arrives
    // here.
    SmtpSink m_sink{QStringLiteral("reporter@example.org"), QStringLiteral("s3cret-pass")};

    struct Home
    {
        // Removed with its contents when the Home is destroyed, so every run starts from empty
        // folders.
        QTemporaryDir root;
        QString config() const { return root.path() + QStringLiteral("/config"); }
        QString bin() const { return root.path() + QStringLiteral("/bin"); }
        QString settingsFile() const { return config() + QStringLiteral("/orvo/Lumetra.ini"); }
        QString logFile() const { return config() + QStringLiteral("/orvoLogReport.csv"); }
        QString unsentFile() const { return config() + QStringLiteral("/orvoLogReport.unsent.csv"); }
        Home()
        {
            QDir().mkpath(config());
            QDir().mkpath(bin());
        }
        // Writes the status a previous run would have left, before the child starts; the value
        // reaches the file when the settings object goes out of scope.
        void setLastExitStatus(int status) const
        {
            QSettings s(settingsFile(), QSettings::IniFormat);
            s.setValue(QStringLiteral("lastExitStatus"), status);
        }
        int lastExitStatus() const
        {
            return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("lastExitStatus")).toInt();
        }
        void writeLog(const QByteArray &bytes) const
        {
            // Opened write-only, so an existing log is replaced rather than appended to.
            QFile f(logFile());
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        QByteArray log() const
        {
            // Yields empty bytes when the log does not exist.
            QFile f(logFile());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }
    };

public:
    // Each default argument can be overridden per run: an empty answer leaves the answer variable
    // unset, and a non-empty configOverride replaces the settings folder.
    ChildRun run(const Home &home, const QString &password = QStringLiteral("s3cret-pass"),
                 const QByteArray &updateAnswer = QByteArray(), const QString &configOverride = QString(),
                 const QStringList &extraArgs = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.root.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configOverride.isEmpty() ? home.config() : configOverride);
        // The bin folder comes first, so a fake maintenance tool written there is found before any
        // other on PATH.
        env.insert(QStringLiteral("PATH"), home.bin() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_HOST"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_PORT"), QString::number(m_sink.port()));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_USER"), QStringLiteral("reporter@example.org"));
        env.insert(QStringLiteral("LUMETRA_REPORT_SMTP_PASSWORD"), password);
        env.insert(QStringLiteral("LUMETRA_REPORT_TO"), QStringLiteral("team@example.org"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_CA.UTF-8"));
        if (!updateAnswer.isEmpty())
            env.insert(QStringLiteral("LUMETRA_TEST_UPDATE_ANSWER"), QString::fromLatin1(updateAnswer));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--startup-child")} + extraArgs);
        ChildRun result;
        // A start-up on a busy machine is slow, but its log keeps growing until it ends.
        const QString log = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/orvoLogReport.csv");
        // When the wait gives up the child is killed and reaped before its output is read.
        if (!TestSupport::waitForProcessWhileAdvancing(child, {log})) {
            child.kill();
            child.waitForFinished();
        }
        // -2 marks a child that crashed or was killed, as opposed to any exit code it returned
        // itself.
        result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            // Only prefixed lines are kept and the prefix is cut: CHILD OFFER shown becomes OFFER
            // shown.
            if (line.startsWith("CHILD "))
                result.lines << QString::fromUtf8(line.mid(6));
        }
        // Standard error is kept whole, with no filtering.
        result.stderrText = child.readAllStandardError();
        return result;
    }

};

} // namespace StartupChild

// The child branch returns before the test's folder isolation and its QCoreApplication are set up,
// so runChild starts from a bare process; every other start runs the given test object.
#define LUMETRA_STARTUP_CHILD_MAIN(TestObject)                                                              \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        if (argc > 1 && qstrcmp(argv[1], "--startup-child") == 0)                                           \
            return StartupChild::runChild(argc, argv);                                                      \
        TestSupport::isolateUserFolders();                                                                  \
        QCoreApplication app(argc, argv);                                                                   \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }
