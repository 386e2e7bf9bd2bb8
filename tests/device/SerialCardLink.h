// A simulated device with a memory card on a pseudo-terminal, opened through the real USB
// serial transport: the link the file manager and the updater tests run over.
#pragma once

#include "MemoryCardKanvo.h"
#include "PtyPort.h"
#include "TestEnvironment.h"
#include "device/Kanvo.h"
#include "device/KanvoUSB.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

struct SerialCardLink
{
    SerialCardLink()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        SerialPortEntry entry;
        entry.portName = pty.slaveName();
        entry.vendorId = KanvoMakerVendorId;
        entry.productId = 1;
        engine.reset(new KanvoUSB(entry));
        engine->setReadInterval(2);
    }

    Kanvo *kanvo() const { return engine->getHandle(); }

    // Opens the link and lets the device report its card, as the controller does.
    bool openAndReadCard()
    {
        if (!kanvo()->open())
            return false;
        QSignalSpy disk(kanvo(), &Kanvo::diskStatusReceived);
        kanvo()->sendRequest(9);
        return disk.count() > 0 || disk.wait(TestSupport::patience(3000));
    }

    PtyPort pty;
    MemoryCardKanvo device;
    std::unique_ptr<KanvoUSB> engine;
};

// Drawing-like bytes: a 4-byte header then n - 4 numbered bytes, so any misplaced
// fragment shows.
inline QByteArray numberedFile(int n, int seed = 0)
{
    QByteArray a(n, '\0');
    for (int i = 0; i < n; ++i)
        a[i] = char((i * 7 + seed * 13 + i / 64) & 0xFF);
    return a;
}
