// Discovery of devices on the local network: listens for the UDP datagram that a device
// sends to the discovery port and creates one KanvoLAN per sender with a valid datagram.
// Owns the engines it created.
#pragma once

#include "device/KanvoManager_p.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <QVector>

class KanvoLAN;

class KanvoManagerLan : public KanvoManager_p
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultDiscoveryPort = 2000;
    // A flood of forged announcements must not grow the device list without end.
    static constexpr int MaxDevices = 32;

    KanvoManagerLan(bool autoStart, int identification);
    ~KanvoManagerLan() override;

    void startDiscovery() override;
    void stopDiscovery() override;
    void deleteAllKanvos() override;
    void removeKanvo(Kanvo *kanvo) override;
    void closeKanvo(Kanvo *kanvo) override {}
    void powerOnAdapter() override {}

    static bool isFrameStart(const QByteArray &buffer);

    // Test seam: the UDP port listened on; takes effect at the next startDiscovery.
    void setDiscoveryPort(quint16 port) { discoveryPort = port; }
    quint16 boundPort() const { return udpSocket.localPort(); }
    const QVector<KanvoLAN *> &createdDevices() const { return created; }

public slots:
    void onLanDeviceDiscovered();
    void onKanvoDiscovered(Kanvo *kanvo);

private:
    void release(KanvoLAN *engine);

    QUdpSocket udpSocket;
    QVector<KanvoLAN *> created;
    quint16 discoveryPort = DefaultDiscoveryPort;
};
