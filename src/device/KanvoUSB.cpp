#include "device/KanvoUSB.h"

#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/SerialLink.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

KanvoUSB::KanvoUSB(const SerialPortEntry &port) : portInfo(port)
{
    fifo = new Fifo;
    fifos << fifo;
    link = new SerialLink(port.portName);
    connect(link, &SerialLink::errorOccurred, this, &KanvoUSB::onErrorReceived);
    readTimer = new QTimer;
    connect(readTimer, &QTimer::timeout, this, &KanvoUSB::readData);
    comType = KanvoComType_USB;
}

KanvoUSB::~KanvoUSB()
{
    delete readTimer;
    readTimer = nullptr;
    // Closes the port and ends the link's thread before the FIFO goes with the engine.
    delete link;
    link = nullptr;
}

bool KanvoUSB::isPortOpen() const
{
    return link && link->isOpen();
}

void KanvoUSB::setHeldBytesBound(int bytes)
{
    link->setHeldBytesBound(bytes);
}

void KanvoUSB::setLinkWaitBound(int ms)
{
    link->setWaitBound(ms);
}

bool KanvoUSB::open()
{
    if (link->open()) {
        discardReceived();
        readTimer->start(readIntervalMs);
        connectionState = 1;
        emit handle->deviceIsConnected();
        return true;
    }
    qDebug() << "Port is already opened : A Kanvo is probably connected !  ";
    // The line above is said of every failure; the port's own error says which it was.
    qDebug().noquote() << QStringLiteral("[KanvoUSB] %1 not opened: %2 (%3)")
                              .arg(portInfo.portName, openFailureCause(), link->openErrorString());
    connectionState = 0;
    emit openFailed(handle);
    return false;
}

KanvoConnectionFailure KanvoUSB::openFailure() const
{
    if (!link->lockFileInTheWay().isEmpty())
        return KanvoConnectionFailure_LockFile;
    if (!link->lockFolderOfStuckOpen().isEmpty())
        return KanvoConnectionFailure_OpenTimedOut;
    return openFailureCause() == QLatin1String("busy") ? KanvoConnectionFailure_Busy
                                                       : KanvoConnectionFailure_Unavailable;
}

QString KanvoUSB::openFailureLockPath() const
{
    return link->lockFileInTheWay().isEmpty() ? link->lockFolderOfStuckOpen() : link->lockFileInTheWay();
}

QString KanvoUSB::openFailureCause() const
{
    // Refused for its lock file: no other program holds the port.
    if (!link->lockFileInTheWay().isEmpty())
        return QStringLiteral("lock file in the way");
    if (!link->lockFolderOfStuckOpen().isEmpty())
        return QStringLiteral("not back in time");
    switch (link->openError()) {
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
        return QStringLiteral("error %1").arg(int(link->openError()));
    }
}

bool KanvoUSB::close()
{
    readTimer->stop();
    const bool wasOpen = link->close();
    discardReceived();
    if (wasOpen)
        markDisconnected();
    return wasOpen;
}

QString KanvoUSB::getPortName()
{
    return portInfo.portName;
}

void KanvoUSB::sendData(QByteArray data)
{
    link->write(data);
}

void KanvoUSB::readData()
{
    if (connectionState != 1 || !link->isOpen())
        return;
    if (!takeFromLink() && receivedDone == received.size() && lossAt == NoLoss) {
        // The device expects traffic from the host while it has nothing to say.
        link->write(QByteArray(" ", 1));
        return;
    }
    parseReceived();
}

bool KanvoUSB::takeFromLink()
{
    const size_t before = received.size();
    const qint64 lost = link->take(received);
    if (lost > 0) {
        // The link kept nothing from the first lost byte until now, so the loss follows the
        // bytes just taken. A second loss before the first is reached (a parse that runs an
        // event loop) merges with it: what lay between is dropped too.
        if (lossAt == NoLoss)
            lossAt = received.size();
        else
            received.resize(lossAt);
        qWarning().nospace().noquote() << "[KanvoUSB] " << lost << " bytes from " << portInfo.portName
                                       << " lost: the program did not take them in time";
    }
    return lost > 0 || received.size() != before;
}

void KanvoUSB::parseUntilLoss()
{
    if (connectionState != 1 || !link->isOpen())
        return;
    link->readRemaining();
    takeFromLink();
    parseReceived();
    if (connectionState == 1)
        reportStreamGap();
}

bool KanvoUSB::closeLostPort()
{
    parseUntilLoss();
    return close();
}

void KanvoUSB::parseReceived()
{
    while (connectionState == 1 && !isReleased()) {
        const size_t end = lossAt == NoLoss ? received.size() : lossAt;
        if (receivedDone < end) {
            int room = Fifo::MaxHeld - fifo->count;
            if (room <= 0) {
                // Bytes that make no frame filled the whole FIFO: they cannot be parsed, and
                // keeping them would stop the stream behind them.
                fifo->remove(fifo->count);
                room = Fifo::MaxHeld;
            }
            const int n = int(qMin<size_t>(size_t(room), end - receivedDone));
            fifo->push(QByteArray::fromRawData(received.data() + receivedDone, n));
            receivedDone += size_t(n);
            parseStream(fifo);
        } else if (lossAt != NoLoss && receivedDone == lossAt) {
            lossAt = NoLoss;
            // A frame cut by the loss can never complete.
            fifo->remove(fifo->count);
            reportStreamGap();
        } else {
            break;
        }
    }
    if (receivedDone == received.size() && lossAt == NoLoss)
        discardReceived();
}

void KanvoUSB::discardReceived()
{
    received.clear();
    receivedDone = 0;
    lossAt = NoLoss;
}

void KanvoUSB::onErrorReceived(QSerialPort::SerialPortError error)
{
    if (!SerialLink::endsTheLink(error) || connectionState != 1)
        return;
    parseUntilLoss();
    // A receiver of the last samples ran an event loop, and the loss was dealt with there.
    if (connectionState != 1)
        return;
    markDisconnected();
    close();
    emit sendDisconnectionNotification(handle);
}
