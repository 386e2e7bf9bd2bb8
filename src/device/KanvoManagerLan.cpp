#include "device/KanvoManagerLan.h"

#include "device/Kanvo.h"
#include "device/KanvoLAN.h"

#include <QNetworkDatagram>

KanvoManagerLan::KanvoManagerLan(bool autoStart_, int identification_) : KanvoManager_p(autoStart_, identification_)
{
    comType = KanvoComType_LAN;
    connect(&udpSocket, &QUdpSocket::readyRead, this, &KanvoManagerLan::onLanDeviceDiscovered);
    if (autoStart_)
        startDiscovery();
}

KanvoManagerLan::~KanvoManagerLan()
{
    udpSocket.close();
    deleteAllKanvos();
}

void KanvoManagerLan::startDiscovery()
{
    if (udpSocket.state() == QAbstractSocket::BoundState)
        return;
    udpSocket.bind(QHostAddress::AnyIPv4, discoveryPort, QUdpSocket::ReuseAddressHint);
}

void KanvoManagerLan::stopDiscovery()
{
    udpSocket.close();
}

bool KanvoManagerLan::isFrameStart(const QByteArray &buffer)
{
    return buffer.size() >= 3 && quint8(buffer.at(0)) == 0xB3 && quint8(buffer.at(1)) == 0xA5
           && quint8(buffer.at(2)) == 0xE1;
}

void KanvoManagerLan::onLanDeviceDiscovered()
{
    while (udpSocket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = udpSocket.receiveDatagram(KanvoLAN::DatagramMinimumSize * 64);
        const QByteArray bytes = datagram.data();
        const QHostAddress sender = datagram.senderAddress();
        // A short or self-sent datagram is dropped alone: ending the pass on it would leave
        // the datagrams queued behind it unread until some later datagram arrives.
        if (bytes.size() < 8 || sender == udpSocket.localAddress())
            continue;
        // Only a device's announcement makes a device object, and one per sender: a
        // changed or foreign datagram from a known sender, or one past the cap, is ignored.
        if (!KanvoLAN::isKanvoDatagram(bytes))
            continue;
        bool known = false;
        for (KanvoLAN *engine : qAsConst(created))
            known = known || engine->hostAddress().isEqual(sender, QHostAddress::TolerantConversion);
        if (known || created.size() >= MaxDevices)
            continue;
        auto *engine = new KanvoLAN(sender, bytes);
        created.append(engine);
        connect(engine, &Kanvo_p::recognizedAsKanvo, this, &KanvoManagerLan::onKanvoDiscovered);
        engine->recognizeFromDatagram();
    }
}

void KanvoManagerLan::onKanvoDiscovered(Kanvo *kanvo)
{
    handleDiscoveredKanvo(kanvo);
}

void KanvoManagerLan::release(KanvoLAN *engine)
{
    engine->release();
}

void KanvoManagerLan::deleteAllKanvos()
{
    const QVector<KanvoLAN *> copy = created;
    created.clear();
    kanvos.clear();
    for (KanvoLAN *engine : copy)
        release(engine);
}

void KanvoManagerLan::removeKanvo(Kanvo *kanvo)
{
    if (!kanvo)
        return;
    kanvos.removeAll(kanvo);
    auto *engine = qobject_cast<KanvoLAN *>(kanvo->getEngine());
    if (engine && created.removeAll(engine) > 0)
        release(engine);
}
