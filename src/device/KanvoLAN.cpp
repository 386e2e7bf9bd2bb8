/*
 * Holds the TCP link to one device found by discovery, at the address that sent its datagram and
 * the port that datagram carries. The constructor parses the datagram and wires the socket's
 * signals. open only starts an asynchronous connect. Once connected, both readyRead and a 10 ms
 * timer call readData, which moves bytes into the FIFO and runs the stream parser. Outgoing blocs
 * go straight to the socket. A failed write, a socket error and a disconnection all end in
 * markDisconnected.
 */
#include "device/KanvoLAN.h"

#include "device/Fifo.h"
#include "device/Kanvo.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

KanvoLAN::KanvoLAN(const QHostAddress &address, const QByteArray &datagram_)
    : host(address), datagram(datagram_)
{
    fifo = new Fifo;
    fifos << fifo;
    socket = new QTcpSocket;
    connect(socket, &QTcpSocket::connected, this, &KanvoLAN::onSocketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &KanvoLAN::readData);
    connect(socket, &QTcpSocket::disconnected, this, &KanvoLAN::onSocketDisconnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &KanvoLAN::onSocketDisconnected);
    // This runs before any open, so port is set from the datagram. If the datagram is not a
    // device's, the port stays 0.
    parseDiscoveryDatagram(datagram);
    readTimer = new QTimer;
    connect(readTimer, &QTimer::timeout, this, &KanvoLAN::readData);
    comType = KanvoComType_LAN;
}

KanvoLAN::~KanvoLAN()
{
    delete readTimer;
    readTimer = nullptr;
    // Aborting first keeps the socket's own disconnection signals away from a half-destroyed
    // engine.
    socket->disconnect(this);
    socket->abort();
    delete socket;
    socket = nullptr;
}

bool KanvoLAN::isKanvoDatagram(const QByteArray &d)
{
    // Byte 3 is read only after the size check has passed, so a short datagram never indexes past
    // its end.
    return d.size() >= DatagramMinimumSize && quint8(d.at(3)) == 1;
}

bool KanvoLAN::parseDiscoveryDatagram(const QByteArray &d)
{
    if (!isKanvoDatagram(d))
        return false;
    huid = d.mid(8, 12);
    // The port is a little-endian 16-bit value in bytes 24 and 25; the 26-byte minimum guarantees
    // both exist. For example, bytes 0x50 0x1F give port 8016.
    port = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(d.constData()) + 24);
    return true;
}

bool KanvoLAN::isSameDevice(const QHostAddress &address, const QByteArray &d) const
{
    // The whole datagram must match byte for byte, so any changed byte counts as a different
    // device.
    return address == host && d == datagram;
}

void KanvoLAN::recognizeFromDatagram()
{
    if (isKanvoDatagram(datagram))
        emit recognizedAsKanvo(handle);
    else
        emit recognizedAsOtherDevice(handle);
}

bool KanvoLAN::open()
{
    // False while connecting or connected, so a second call never restarts a pending connect. True
    // only means the connect has started; its result arrives through onSocketConnected or
    // onSocketDisconnected.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        return false;
    socket->connectToHost(host, port, QIODevice::ReadWrite);
    return true;
}

bool KanvoLAN::close()
{
    socket->close();
    markDisconnected();
    return true;
}

QString KanvoLAN::getPortName()
{
    return host.toString() + QLatin1Char('/') + QString::number(port);
}

void KanvoLAN::sendData(QByteArray data)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (socket->write(data) == -1)
        close();
}

void KanvoLAN::readData()
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (socket->bytesAvailable() > 0) {
        // Only what the receive buffer can hold; the rest stays in the socket for the next tick.
        const qint64 room = qint64(Fifo::MaxHeld) - fifo->count;
        if (room > 0)
            fifo->push(socket->read(room));
    }
    // Parsing runs even when nothing new was read, so bytes already held in the FIFO keep being
    // consumed.
    parseStream(fifo);
}

void KanvoLAN::onSocketConnected()
{
    connectionState = 1;
    if (handle)
        emit handle->deviceIsConnected();
    // The timer only starts here. readData also returns early while unconnected.
    readTimer->start(ReadIntervalMs);
}

void KanvoLAN::onSocketDisconnected()
{
    // A lost connection raises both the error and the disconnection signal: one report.
    markDisconnected();
}
