/*
 * Event-loop waits that give up only once progress stops changing: a generic loop runs the event
 * loop in 20 ms slices, checking done() and comparing a progress value between slices, and the
 * process wrapper feeds it the sizes of the child's unread output and of the files it writes.
 */
#include "ProgressWait.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace TestSupport {

bool waitWhileAdvancing(const std::function<bool()> &done, const std::function<QVariant()> &progress,
                        const char *what, int stallMs)
{
    const qint64 allowed = patience(stallMs);
    QVariant last = progress();
    QElapsedTimer still;
    still.start();
    while (!done()) {
        // A slice of event loop, as QTRY_* gives, so that the work and its signals go on.
        QTest::qWait(20);
        // Checked again after the slice, so work that finishes during it ends with true even when
        // its progress value never moved.
        if (done())
            return true;
        const QVariant now = progress();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() > allowed) {
            qWarning().noquote() << QStringLiteral("[ProgressWait] %1 stood still at").arg(QLatin1String(what)) << last
                                 << QStringLiteral("for %1 ms").arg(still.elapsed());
            return false;
        }
    }
    return true;
}

bool waitForProcessWhileAdvancing(QProcess &process, const QStringList &files, int stallMs)
{
    const auto written = [&process, files] {
        QVariantList sizes;
        // The read channel is switched to measure each channel's unread bytes and then restored,
        // so the caller's reads are unaffected; as nothing is read here, these counts grow while
        // the process writes.
        const QProcess::ProcessChannel reading = process.readChannel();
        for (QProcess::ProcessChannel channel : {QProcess::StandardOutput, QProcess::StandardError}) {
            process.setReadChannel(channel);
            sizes << process.bytesAvailable();
        }
        process.setReadChannel(reading);
        // A file not made yet counts as size 0, so its creation counts as progress.
        for (const QString &file : files)
            sizes << QFileInfo(file).size();
        return QVariant(sizes);
    };
    return waitWhileAdvancing([&process] { return process.state() == QProcess::NotRunning; }, written,
                              qPrintable(QStringLiteral("the output of %1").arg(process.program())), stallMs);
}

} // namespace TestSupport
