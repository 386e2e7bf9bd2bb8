// The local-network transport of one device: a TCP connection to the address and port that
// the device's discovery datagram announced. Bytes read go through the receive FIFO into the
// framed stream parser; outgoing blocs are written to the socket. Created and released by
// KanvoManagerLan; owns its socket and read timer.
#pragma once

#include "device/Kanvo_p.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>

class QTcpSocket;
class QTimer;

class KanvoLAN : public Kanvo_p
{
    Q_OBJECT
public:
    // A discovery datagram is a device's when it is this long (or longer) and byte 3 is 1.
    static constexpr int DatagramMinimumSize = 26;
    static constexpr int ReadIntervalMs = 10;

    KanvoLAN(const QHostAddress &address, const QByteArray &datagram);
    ~KanvoLAN() override;

    bool open() override;
    bool close() override;
    QString getPortName() override;
    void sendData(QByteArray data) override;

    // Takes the identifier and the TCP port out of a device's datagram; false (and nothing
    // changed) for any other datagram.
    bool parseDiscoveryDatagram(const QByteArray &datagram);
    bool isSameDevice(const QHostAddress &address, const QByteArray &datagram) const;
    void recognizeFromDatagram();

    static bool isKanvoDatagram(const QByteArray &datagram);
    QHostAddress hostAddress() const { return host; }
    quint16 tcpPort() const { return port; }

public slots:
    void readData();
    void onSocketConnected();
    void onSocketDisconnected();

private:
    QHostAddress host;
    QByteArray datagram;
    quint16 port = 0;
    QTcpSocket *socket = nullptr;
    QTimer *readTimer = nullptr;
    Fifo *fifo = nullptr;
};
