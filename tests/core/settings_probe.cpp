// A second process for the core tests: it starts in the caller's environment (so it sees the
// same sandboxed settings and log folders), runs the commands given on its command line and
// prints what it reads. It never runs an event loop, so anything it writes reaches the disk
// only through the store's own sync at quit.
#include "core/ErrorManager.h"
#include "core/UserInfo.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

void dump(QTextStream &out)
{
    out << "lastExitStatus=" << UserInfo::getLastExitStatus() << '\n';
    out << "firstLaunchFunnel=" << UserInfo::getFirstLaunchFunnel() << '\n';
    out << "openglversion=" << UserInfo::getOpenGLVersion() << '\n';
    out << "replayFPS=" << UserInfo::getReplayFPS() << '\n';
    out << "mediaExportName=" << UserInfo::getMediaExportName() << '\n';
    out << "enableMouseDraw=" << UserInfo::getEnableMouseDraw() << '\n';
    out << "kanvoName=" << UserInfo::getKanvoName() << '\n';
    out << "recent=" << UserInfo::getRecentFiles().join(QLatin1Char(',')) << '\n';
    out << "history=" << UserInfo::getColorHistory().size() << '\n';
    out << "grid_0_2=" << UserInfo::getColorFromGrid(0, 2).name() << '\n';
    out << "brushSize_4=" << UserInfo::getBrushSize(4) << '\n';
    out << "smoothing_8=" << UserInfo::getBrushSmoothingLevel(8) << '\n';
    out << "sensitivity_3=" << UserInfo::getBrushSensitivityRate(3) << '\n';
    out << "pencilHardness=" << UserInfo::getPencilHardness() << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("10"));
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &cmd = args[i];
        if (cmd == QLatin1String("log")) {
            if (!ErrorManager::initializeReport())
                return 2;
            qInstallMessageHandler(ErrorManager::catchError);
            qInfo("[Probe] info line");
            qWarning("[Probe] warning line");
            qInstallMessageHandler(nullptr);
        } else if (cmd == QLatin1String("write")) {
            UserInfo::setReplayFPS(30);
            UserInfo::setMediaExportName(QStringLiteral("written late"));
            UserInfo::setEnableMouseDraw(false);
            UserInfo::setKanvoName(QStringLiteral("KANVO-7"));
        } else if (cmd == QLatin1String("remove-recent") && i + 1 < args.size()) {
            UserInfo::removeRecentFile(args[++i]);
        } else if (cmd == QLatin1String("dump")) {
            dump(out);
        } else {
            out << "unknown command " << cmd << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}
