// kanvosim: a simulated tablet on a pseudo-terminal. Prints the port to open, then answers
// the host, streams a scripted drawing whenever pen data is subscribed, serves the drawings
// stored on its memory card and takes firmware updates. Lines on its standard input act as
// the tablet's user would: "button 1", "button 2", "pen in", "pen out", "silent MS" (the
// device stops talking for MS milliseconds, as if unplugged and plugged back), "play"
// (the scripted drawing again), "unanswered-info N" (the next N device-information requests
// get no answer, as if it were lost on the link). --answer-delay and --bloc-interval make
// a slow card, whose answers come after the host's time-outs.
#include "MemoryCardKanvo.h"
#include "PtyPort.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kanvosim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated pen-tracking tablet on a pseudo-terminal"));
    parser.addHelpOption();
    QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Device name (at most 20 bytes)."),
                                  QStringLiteral("name"), QStringLiteral("Kanvo Sim"));
    QCommandLineOption intervalOption(QStringLiteral("interval"), QStringLiteral("Milliseconds between pen samples."),
                                      QStringLiteral("ms"), QStringLiteral("7"));
    QCommandLineOption strokesOption(QStringLiteral("strokes"), QStringLiteral("Strokes in the scripted drawing."),
                                     QStringLiteral("count"), QStringLiteral("4"));
    QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("Drawings stored on the memory card."),
                                   QStringLiteral("count"), QStringLiteral("3"));
    QCommandLineOption quietPenOption(QStringLiteral("no-announce"),
                                      QStringLiteral("Stream the drawing without pen-in and pen-out events."));
    QCommandLineOption unansweredInfoOption(
        QStringLiteral("unanswered-info"),
        QStringLiteral("Leave the first N device-information requests unanswered, as if lost on the link."),
        QStringLiteral("count"), QStringLiteral("0"));
    QCommandLineOption answerDelayOption(
        QStringLiteral("answer-delay"),
        QStringLiteral("Answer every file operation (download, thumbnail, delete) this many milliseconds late."),
        QStringLiteral("ms"), QStringLiteral("0"));
    QCommandLineOption blocIntervalOption(
        QStringLiteral("bloc-interval"),
        QStringLiteral("Send the blocs of a file operation's answer (file fragments) this many milliseconds apart."),
        QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(answerDelayOption);
    parser.addOption(blocIntervalOption);
    parser.addOption(quietPenOption);
    parser.addOption(unansweredInfoOption);
    parser.addOption(nameOption);
    parser.addOption(filesOption);
    parser.addOption(intervalOption);
    parser.addOption(strokesOption);
    parser.process(app);

    PtyPort port;
    // Without a pseudo-terminal there is nothing to simulate on, so the program exits with 1
    // before building the device.
    if (!port.open()) {
        std::fprintf(stderr, "kanvosim: cannot open a pseudo-terminal: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    MemoryCardKanvo device;
    // Characters outside Latin-1 become '?' through toLatin1, and the result is cut to the 20
    // bytes the device reports.
    device.name = parser.value(nameOption).toLatin1().left(20);
    // qMax keeps the interval at least 1 ms; a non-numeric value reads as 0, so "--interval abc"
    // gives 1 ms.
    device.setSampleInterval(qMax(1, parser.value(intervalOption).toInt()));
    device.setScript(PenScript::strokes(qMax(1, parser.value(strokesOption).toInt()), 40, 100));
    // The card holds between 0 and 50 drawings whatever is asked.
    const int files = qBound(0, parser.value(filesOption).toInt(), 50);
    for (int i = 0; i < files; ++i)
        device.addFile(MemoryCardKanvo::recordedDrawing(PenScript::strokes(2 + i % 3, 30, quint16(100 * i))),
                       MemoryCardKanvo::thumbnailImage(48, 32, i),
                       QDateTime(QDate(2026, 1, 1 + i % 28), QTime(10, i % 60, 0)));
    device.setAnnouncesPen(!parser.isSet(quietPenOption));
    // Code 2 is the request that SimulatedKanvo answers with its information bloc.
    device.unansweredRequests[2] = qMax(0, parser.value(unansweredInfoOption).toInt());
    // Both delays are clamped to between 0 and 10 minutes.
    device.answerDelayMs = qBound(0, parser.value(answerDelayOption).toInt(), 600000);
    device.blocIntervalMs = qBound(0, parser.value(blocIntervalOption).toInt(), 600000);
    QDeadlineTimer silentUntil; // expired: the device talks
    // While silent, bytes from the host are thrown away rather than kept, so requests sent during
    // the silence are lost. The device's own timer keeps running, and its output is dropped as
    // well.
    QObject::connect(&port, &PtyPort::bytesReceived, &device, [&](const QByteArray &bytes) {
        if (silentUntil.hasExpired())
            device.receive(bytes);
    });
    QObject::connect(&device, &SimulatedKanvo::bytesToHost, &port, [&](const QByteArray &bytes) {
        if (silentUntil.hasExpired())
            port.write(bytes);
    });

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&commands, &QSocketNotifier::activated, &device, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        // A return of 0 or less means end of input or a read error; disabling the notifier stops
        // it firing again on a closed stdin.
        if (n <= 0) {
            commands.setEnabled(false); // end of input: the device goes on by itself
            return;
        }
        pending.append(buf, int(n));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            // simplified() collapses runs of whitespace, so " pen   in " parses like "pen in";
            // value() gives an empty word when one is missing.
            const QList<QByteArray> words = pending.left(end).simplified().split(' ');
            pending.remove(0, end + 1);
            const QByteArray verb = words.value(0);
            const QByteArray arg = words.value(1);
            if (verb == "button" && (arg == "1" || arg == "2")) {
                // Button 1 is sent as event code 2 and button 2 as code 3.
                device.sendEvent(arg == "1" ? 2 : 3);
            } else if (verb == "pen" && (arg == "in" || arg == "out")) {
                // Same layout as announcePen (object id 1, then 1 for in or 2 for out), but sent
                // directly, so the device's record of the announced state does not change.
                device.sendBloc(DATABLOC_OBJECT_EVENT, QByteArray(1, '\x01') + char(arg == "in" ? 1 : 2));
            } else if (verb == "silent") {
                // The silence is clamped to between 0 and 10 minutes; "silent 0" or a non-number
                // ends any silence at once.
                silentUntil.setRemainingTime(qBound(0, arg.toInt(), 600000));
            } else if (verb == "unanswered-info") {
                device.unansweredRequests[2] = qMax(0, arg.toInt());
            } else if (verb == "play") {
                device.setScript(PenScript::strokes(qMax(1, parser.value(strokesOption).toInt()), 40, 100));
                // A zero mask first stops the stream, because handleBloc rewinds the script only
                // when the timer is not already running. The two frames go through receive(), so
                // they are counted and printed like frames from the host.
                device.receive(SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray(2, '\0')));
                device.receive(SimulatedKanvo::frame(DATABLOC_STREAM_MASK, QByteArray("\xcb\x00", 2)));
            } else if (!verb.isEmpty()) {
                std::fprintf(stderr, "kanvosim: unknown command: %s\n", verb.constData());
                // An unknown verb skips the confirmation line below.
                continue;
            }
            // The line is flushed so that a program driving kanvosim through a pipe sees the
            // confirmation at once.
            std::printf("kanvosim: did %s %s\n", verb.constData(), arg.constData());
            std::fflush(stdout);
        }
    });
    QObject::connect(&device, &SimulatedKanvo::blocReceived, [](int type, const QByteArray &payload) {
        std::printf("kanvosim: bloc %d %s\n", type, payload.toHex(' ').constData());
        std::fflush(stdout);
    });

    // The port name is printed and flushed before the event loop starts, so it is the first line a
    // parent process reads.
    std::printf("%s\n", qPrintable(port.slaveName()));
    std::fflush(stdout);
    return app.exec();
}
