// The update server's side of a firmware update on a loopback TCP peer: answers the
// device's hello with the firmware (or with a refusal), checks the device's checksum of
// it and ends the update.
#pragma once

#include "LoopbackServers.h"
#include "device/DataBloc.h"

#include <QtEndian>

struct UpdateRelay
{
    enum Ending { Normal, Refuse };

    UpdateRelay(LoopbackTcpPeer &peer, const QByteArray &firmware) : peer(peer), firmware(firmware)
    {
        QObject::connect(&peer, &LoopbackTcpPeer::bytesReceived, &peer, [this] { onBytes(); });
    }

    static QByteArray message(uchar type, const QByteArray &data)
    {
        QByteArray m(18, '\0');
        m[1] = char(type);
        qToLittleEndian<quint64>(quint64(data.size()), m.data() + 10);
        return m + data;
    }

    void onBytes()
    {
        while (peer.received.size() >= 18) {
            const quint64 n = qFromLittleEndian<quint64>(peer.received.constData() + 10);
            if (quint64(peer.received.size()) < 18 + n)
                return;
            const QByteArray m = peer.received.left(int(18 + n));
            peer.received.remove(0, int(18 + n));
            ++messages;
            const uchar type = uchar(m.at(1));
            if (type == 2) { // the device's hello
                peer.send(ending == Refuse ? message(254, QByteArray()) : message(3, firmware));
            } else if (type == 4) { // the device's checksum of the firmware
                const quint16 crc = crc16(reinterpret_cast<const uchar *>(firmware.constData()), firmware.size());
                if (qFromLittleEndian<quint16>(m.constData() + 18) == crc)
                    peer.send(message(0xF0, QByteArray(1, 'E')));
            }
        }
    }

    LoopbackTcpPeer &peer;
    QByteArray firmware;
    Ending ending = Normal;
    int messages = 0;
};
