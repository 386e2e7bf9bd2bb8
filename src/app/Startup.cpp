#include "Startup.h"
#include "LumetraApp.h"

#include "core/AppInfo.h"
#include "core/ErrorManager.h"
#include "core/ErrorReport.h"
#include "core/InterfaceTexts.h"
#include "core/ui/UpdateAppWindow.h"
#include "core/UserInfo.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFontDatabase>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSurfaceFormat>
#include <QTime>
#include <QTimer>
#include <QTranslator>

// Outside any namespace: Q_INIT_RESOURCE declares the resource's global init function.
static void initAppResources()
{
    Q_INIT_RESOURCE(Fonts);
}

namespace {

const char kReportComment[] = "Empty comment";
// Both mails of the start together: a slow or hostile mail server never holds the start longer.
constexpr int kStartupReportBudgetMs = 4000;

// Mails the previous run's log when that run did not end cleanly, and any log that an
// earlier start could not send. A log that cannot be sent is kept aside, since the log
// file is truncated for this run right after.
void reportPreviousRun()
{
    const QDeadlineTimer budget(kStartupReportBudgetMs);
    auto left = [&budget] { return int(qMax<qint64>(0, budget.remainingTime())); };
    if (ErrorReport::pendingReportExists()) {
        if (ErrorReport::sendPendingReport(QString::fromLatin1(kReportComment), left()))
            qInfo() << "[Main] Earlier unsent report successfully sent.";
        else
            qWarning() << "[Main] Failed to send the earlier unsent report file.";
    }

    if (UserInfo::getLastExitStatus() == -1) {
        if (ErrorManager::reportExists()) {
            qInfo() << "[Main] Sending report.";
            if (ErrorReport::sendReport(QString::fromLatin1(kReportComment), left())) {
                qInfo() << "[Main] Last report successfully sent.";
            } else {
                qWarning() << "[Main] Failed to send the last report file.";
                ErrorReport::keepAsPending(ErrorManager::getReportPath());
            }
        } else {
            qWarning() << "[Main] Last session failed but no report exists.";
        }
    } else {
        qInfo() << "[Main] Last session successfully closed.";
    }
}

bool networkMayBeReachable()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    auto *manager = new QNetworkAccessManager();
    const auto accessible = manager->networkAccessible();
    delete manager;
    QT_WARNING_POP
    // Without a network-status backend Qt cannot tell and answers "unknown"; only a
    // definite "not accessible" skips the check.
    return accessible != QNetworkAccessManager::NotAccessible;
}

} // namespace

QString Startup::languageForLocale(const QString &localeName)
{
    QString language = localeName.section(QLatin1Char('_'), 0, 0);
    static const QStringList known = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
                                      QStringLiteral("zh"), QStringLiteral("es"), QStringLiteral("it"),
                                      QStringLiteral("nl")};
    if (!known.contains(language, Qt::CaseSensitive))
        language = QStringLiteral("en");
    if (language == QLatin1String("zh"))
        language = QStringLiteral("zh_CN");
    return language;
}

QString Startup::drawingPathFromArguments(int argc, char **argv)
{
    QString path;
    for (int i = 0; i < argc; ++i) {
        if (!argv[i])
            continue;
        const QString argument = QString::fromUtf8(argv[i]);
        if (argument.contains(QLatin1String(".lmtr"), Qt::CaseSensitive))
            path = argument;
    }
    return path;
}

bool Startup::checkForUpdate(const QString &tool, int timeoutMs)
{
    QProcess process;
    process.start(tool, {QStringLiteral("-v"), QStringLiteral("--checkupdates")}, QIODevice::ReadWrite);
    process.waitForFinished(timeoutMs);
    const QByteArray output = process.readAllStandardOutput();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    return output.contains("<updates>");
}

QString Startup::reportSubject()
{
    return QLatin1String("[Lumetra (") + AppInfo::getStatus() + QLatin1String(") ")
           + QCoreApplication::applicationVersion() + QLatin1String("] Log report file");
}

QStringList Startup::reportInfoLines()
{
    const QString end = QStringLiteral(" \n ");
    return {QLatin1String("Lumetra_platform: ") + UserInfo::getAppPlatform() + end,
            QLatin1String("Lumetra_status: ") + UserInfo::getAppStatus() + end,
            QLatin1String("Lumetra_version: ") + UserInfo::getAppVersion() + end,
            QLatin1String("S/N: ") + UserInfo::getKanvoSerialNumber() + end,
            QLatin1String("FW: ") + UserInfo::getKanvoFirmwareVersion() + end,
            QLatin1String("Archi: ") + UserInfo::getArchitecture() + end,
            QLatin1String("GPU: ") + UserInfo::getGpuModel() + end,
            QLatin1String("OS: ") + UserInfo::getOS() + end,
            QLatin1String("Interface Language: ") + UserInfo::getLocalization() + end,
            QLatin1String("idDevice: ") + UserInfo::getDeviceId() + end};
}

int qMain(int argc, char **argv, const StartupOptions &options)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("10"));

    qInfo() << "[Main] Starting Application";
    qputenv("QSG_RENDER_LOOP", "basic");

    qInfo() << "[Main] Setting OpenGL Context Attributes";
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);

    qInfo() << "[Main] Setting default surface format.";
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    format.setSwapInterval(1);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    qInfo() << "[Main] LumetraApp initialization";
    int appArgc = argc;
    LumetraApp app(QString(), appArgc, argv);
    // Every mouse move is a sample of a stroke: merged moves (the X11 default when they come
    // faster than they are handled) would cut the stroke's path short into a straight dash.
    // The X11 platform switches merging on while the application is built, so this comes after.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    app.setMainWindowDelay(options.mainWindowDelay);
    if (options.onApplicationCreated)
        options.onApplicationCreated(app);

    ErrorManager::instance()->setSubject(Startup::reportSubject());
    ErrorManager::instance()->setInfoLines(Startup::reportInfoLines());

    reportPreviousRun();
    UserInfo::setLastExitStatus(-1);

    if (!ErrorManager::initializeReport()) {
        qCritical() << "[ErrorManager] Initialization failed";
        // Not a clean start: the caller (a launcher, a script) must see the failure.
        return 1;
    }
    qInstallMessageHandler(ErrorManager::catchError);

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(static_cast<uint>(QTime::currentTime().msec()));
    QT_WARNING_POP

    qInfo() << "[Main] Translator initialization";
    initCoreResources();
    initAppResources();
    const QString language = Startup::languageForLocale(QLocale::system().name());
    UserInfo::setLocalization(language);
    UserInfo::setAppLocalized(true);
    QTranslator interfaceTranslator;
    QTranslator qtTranslator;
    interfaceTranslator.load(QStringLiteral(":/Translations/Translations/linguist_") + language);
    qtTranslator.load(QStringLiteral(":/Translations/Translations/qt_") + language);
    app.installTranslator(&interfaceTranslator);
    app.installTranslator(&qtTranslator);

    qInfo() << "[Main] Font initialization";
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/Fonts/Lato-Regular"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty())
        app.setStyleSheet(QLatin1String("QWidget {font-family: \"") + families.first() + QLatin1String("\";}"));

    qInfo() << "[Main] Arguments parsing";
    QString path = Startup::drawingPathFromArguments(argc, argv);
    if (path.isNull()) {
        // One pass of the loop delivers a file-open event the platform has already queued.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
        if (!app.startupPath().isNull())
            path = app.startupPath();
    }

    qInfo() << "[Main] ErrorManager initialization";
    // Connected only now: the pass above ends with an aboutToQuit of its own.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, markCleanExit, Qt::DirectConnection);

    qInfo() << "[Main] Miscellaneous settings";
    path.remove(QLatin1Char('"'));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false"));

    qInfo() << "[Main] Update checking";
    if (networkMayBeReachable()) {
        if (Startup::checkForUpdate(options.maintenanceTool, options.updateCheckTimeout)) {
            qInfo() << "[Main] Update available: true";
            int answer = 0;
            {
                UpdateAppWindow offer(nullptr);
                answer = offer.exec();
            }
            if (answer != 0) {
                QProcess::startDetached(options.maintenanceTool, {QStringLiteral("--updater")});
                // The run ends on purpose: the next start must not report it as a crash.
                markCleanExit();
                return 0;
            }
        } else {
            qInfo() << "[Main] Update available: false";
        }
    }

    app.startSplash(path);

    qInfo() << "[Main] Trigger application execution";
    if (options.beforeEventLoop)
        options.beforeEventLoop(app);
    return app.exec();
}
