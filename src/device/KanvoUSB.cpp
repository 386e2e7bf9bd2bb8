#include "device/KanvoUSB.h"

#include "device/Fifo.h"
#include "device/Kanvo.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

KanvoUSB::KanvoUSB(const SerialPortEntry &port) : portInfo(port)
{
    fifo = new Fifo;
    fifos << fifo;
    serialPort = new QSerialPort;
    serialPort->setPortName(port.portName);
    // No line settings: the port runs with the serial library's defaults.
    connect(serialPort, &QSerialPort::errorOccurred, this, &KanvoUSB::onErrorReceived);
    readTimer = new QTimer;
    connect(readTimer, &QTimer::timeout, this, &KanvoUSB::readData);
    comType = KanvoComType_USB;
}

KanvoUSB::~KanvoUSB()
{
    delete readTimer;
    readTimer = nullptr;
    closePort();
    delete serialPort;
    serialPort = nullptr;
}

// The serial library closes the port's descriptor before it removes the port's lock file,
// which every program using that library shares. When the terminal's other side is gone (a
// device unplugged; a simulated one's pseudo-terminal closed) that descriptor is the last
// hold on the terminal, and the system gives its number at once to the next pseudo-terminal
// made, by any program: whoever opens that one while the lock is still there is refused, as
// if the port were busy. The terminal is held here until the lock is gone.
void KanvoUSB::closePort()
{
    if (!serialPort->isOpen())
        return;
#ifdef Q_OS_UNIX
    const int held = ::dup(int(serialPort->handle()));
    serialPort->close();
    if (held >= 0)
        ::close(held);
#else
    serialPort->close();
#endif
}

bool KanvoUSB::open()
{
    if (!serialPort->isOpen())
        serialPort->open(QIODevice::ReadWrite);
    if (serialPort->isOpen()) {
        serialPort->clear(QSerialPort::AllDirections);
        readTimer->start(readIntervalMs);
        connectionState = 1;
        emit handle->deviceIsConnected();
        return true;
    }
    qDebug() << "Port is already opened : A Kanvo is probably connected !  ";
    // The line above is said of every failure; the port's own error says which it was.
    qDebug().noquote() << QStringLiteral("[KanvoUSB] %1 not opened: %2 (%3)")
                              .arg(portInfo.portName, openFailureCause(), serialPort->errorString());
    connectionState = 0;
    emit openFailed(handle);
    return false;
}

QString KanvoUSB::openFailureCause() const
{
    switch (serialPort->error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("gone");
    case QSerialPort::PermissionError: {
        // The serial library reports a port held by another program (its lock file, or the
        // port's exclusive mode) and a port the user may not open with the same error.
        const QString path = portInfo.portName.startsWith(QLatin1Char('/'))
                                 ? portInfo.portName
                                 : QStringLiteral("/dev/") + portInfo.portName;
        const QFileInfo file(path);
        if (file.exists() && !(file.isReadable() && file.isWritable()))
            return QStringLiteral("no permission");
        return QStringLiteral("busy");
    }
    case QSerialPort::OpenError:
        return QStringLiteral("already open");
    default:
        return QStringLiteral("error %1").arg(int(serialPort->error()));
    }
}

bool KanvoUSB::close()
{
    readTimer->stop();
    const bool wasOpen = serialPort->isOpen();
    if (wasOpen) {
        // Only unread input is discarded: bytes already written (the empty stream mask that
        // precedes a close) must still reach the device.
        serialPort->flush();
        serialPort->clear(QSerialPort::Input);
        closePort();
        markDisconnected();
    }
    return wasOpen;
}

QString KanvoUSB::getPortName()
{
    return portInfo.portName;
}

void KanvoUSB::sendData(QByteArray data)
{
    if (!serialPort->isOpen())
        return;
    if (serialPort->write(data) != data.size()) {
        std::fputs("Port removed!!\n", stdout);
        std::fflush(stdout);
        return;
    }
    serialPort->waitForBytesWritten(WriteWaitMs);
    serialPort->flush();
}

void KanvoUSB::readData()
{
    if (connectionState != 1 || !serialPort->isOpen())
        return;
    if (serialPort->isReadable() && serialPort->bytesAvailable() > 0) {
        // Take only what the receive buffer can hold: the rest waits in the port for the
        // next read instead of being refused (and lost) as one oversized chunk. The
        // parser frees room after each read; a buffer it cannot drain is cleared by it.
        const qint64 room = qint64(Fifo::MaxHeld) - fifo->count;
        if (room > 0)
            fifo->push(serialPort->read(room));
        parseStream(fifo);
    } else {
        // The device expects traffic from the host while it has nothing to say.
        serialPort->write(" ", 1);
    }
}

void KanvoUSB::onErrorReceived(QSerialPort::SerialPortError error)
{
    // Device not found (1), framing (5), break condition (6), write (7), resource (9) and
    // unknown (11) errors end the link; the others leave it up. Numbers, because some of
    // these enumerators are deprecated.
    switch (int(error)) {
    case 1: case 5: case 6: case 7: case 9: case 11:
        break;
    default:
        return;
    }
    if (connectionState != 1)
        return;
    markDisconnected();
    close();
    emit sendDisconnectionNotification(handle);
}
