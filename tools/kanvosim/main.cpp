// kanvosim: a simulated tablet on a pseudo-terminal. Prints the port to open, then answers
// the host, streams a scripted drawing whenever pen data is subscribed, serves the drawings
// stored on its memory card and takes firmware updates.
#include "MemoryCardKanvo.h"
#include "PtyPort.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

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
    parser.addOption(nameOption);
    parser.addOption(filesOption);
    parser.addOption(intervalOption);
    parser.addOption(strokesOption);
    parser.process(app);

    PtyPort port;
    if (!port.open()) {
        std::fprintf(stderr, "kanvosim: cannot open a pseudo-terminal: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    MemoryCardKanvo device;
    device.name = parser.value(nameOption).toLatin1().left(20);
    device.setSampleInterval(qMax(1, parser.value(intervalOption).toInt()));
    device.setScript(PenScript::strokes(qMax(1, parser.value(strokesOption).toInt()), 40, 100));
    const int files = qBound(0, parser.value(filesOption).toInt(), 50);
    for (int i = 0; i < files; ++i)
        device.addFile(MemoryCardKanvo::recordedDrawing(PenScript::strokes(2 + i % 3, 30, quint16(100 * i))),
                       MemoryCardKanvo::thumbnailImage(48, 32, i),
                       QDateTime(QDate(2026, 1, 1 + i % 28), QTime(10, i % 60, 0)));
    QObject::connect(&port, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
    QObject::connect(&device, &SimulatedKanvo::bytesToHost, &port, &PtyPort::write);
    QObject::connect(&device, &SimulatedKanvo::blocReceived, [](int type, const QByteArray &payload) {
        std::printf("kanvosim: bloc %d %s\n", type, payload.toHex(' ').constData());
        std::fflush(stdout);
    });

    std::printf("%s\n", qPrintable(port.slaveName()));
    std::fflush(stdout);
    return app.exec();
}
