// A second process for the lock file tests. "open <port>" opens the port as the device
// discovery does and prints "<opened 0|1> <KanvoConnectionFailure> <lock path>", the link's
// log going to standard error: a test bounds the wait for it, so that an open that never
// returns fails the test instead of hanging it. "hold <port>" opens the port through the
// serial library, as another program would, prints "held" and keeps it until killed; "idle -"
// holds nothing, prints "idle" and waits to be killed: a live process of the probe's name.
#include "device/KanvoUSB.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    if (args.at(1) == QLatin1String("hold")) {
        QSerialPort port;
        port.setPortName(args.at(2));
        if (!port.open(QIODevice::ReadWrite)) {
            std::printf("refused %d\n", int(port.error()));
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (args.at(1) == QLatin1String("idle")) {
        std::printf("idle\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (args.at(1) != QLatin1String("open"))
        return 2;
    SerialPortEntry entry;
    entry.portName = args.at(2);
    entry.vendorId = KanvoMakerVendorId;
    entry.productId = 1;
    KanvoUSB usb(entry);
    const bool opened = usb.open();
    std::printf("%d %d %s\n", opened ? 1 : 0, opened ? -1 : int(usb.openFailure()),
                qPrintable(usb.openFailureLockPath()));
    std::fflush(stdout);
    usb.close();
    return 0;
}
