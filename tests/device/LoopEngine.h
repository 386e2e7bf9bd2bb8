// A protocol engine on a test transport: it records every frame the engine writes and
// feeds frames from the "device" through a real FIFO and the stream parser.
#pragma once

#include "SimulatedKanvo.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"

#include <QList>

class LoopEngine : public Kanvo_p
{
public:
    explicit LoopEngine(int transport = KanvoComType_USB)
    {
        comType = transport;
        fifo = new Fifo;
        fifos << fifo;
    }

    bool open() override
    {
        ++opens;
        if (!openSucceeds)
            return false;
        connectionState = 1;
        emit handle->deviceIsConnected();
        return true;
    }

    bool close() override
    {
        ++closes;
        markDisconnected();
        return true;
    }

    void sendData(QByteArray data) override { written << data; }

    void feed(uchar type, const QByteArray &payload)
    {
        fifo->push(SimulatedKanvo::frame(type, payload));
        parseStream(fifo);
    }

    Fifo *fifo = nullptr;
    QList<QByteArray> written;
    bool openSucceeds = true;
    int opens = 0;
    int closes = 0;
};
