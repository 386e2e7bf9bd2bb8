// What the export tests share: a render manager on a real offscreen context (the rendering
// tests' fixture), frames run until an exporter reports, and the independent readers the
// written files are checked with.
#pragma once

#include "../rendering/RenderManagerFixture.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>

namespace ExportTest {

// Runs a reader to its end; its standard output, or a null array when it failed.
inline QByteArray runTool(const QString &program, const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(TestSupport::patience(120000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (errors)
            *errors = QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
        return QByteArray();
    }
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

// ImageMagick's description of a picture: "<format> <width>x<height>".
inline QString identify(const QString &path)
{
    return QString::fromLatin1(runTool(QStringLiteral("identify"),
                                       {QStringLiteral("-format"), QStringLiteral("%m %wx%h\\n"), path}))
        .section(QLatin1Char('\n'), 0, 0);
}

} // namespace ExportTest

class ExportFixture : public RenderManagerFixture
{
protected:
    // Runs renderer frames and the event loop until the spy has caught a signal, for at most
    // timeoutMs (stretched with the run's patience).
    bool framesUntil(QSignalSpy &spy, int timeoutMs = 60000)
    {
        timeoutMs = TestSupport::patience(timeoutMs);
        QElapsedTimer clock;
        clock.start();
        while (spy.isEmpty() && clock.elapsed() < timeoutMs) {
            gl->makeCurrent();
            frame();
            QCoreApplication::processEvents();
        }
        return !spy.isEmpty();
    }
};
