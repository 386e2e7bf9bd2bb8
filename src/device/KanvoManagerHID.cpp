/*
 * Polls the system's HID list for the maker's devices with a single-shot timer. Each pass first
 * drops engines whose connection state is 0, then makes a KanvoHID for each first-interface path
 * not already held. Engines are kept in created and released when removed, when all are deleted,
 * or when found closed. Closing a device through this manager also removes it.
 */
#include "device/KanvoManagerHID.h"

#include "device/HidBackend.h"
#include "device/Kanvo.h"
#include "device/KanvoHID.h"
#include "device/SerialPortEnumerator.h"

KanvoManagerHID::KanvoManagerHID(bool autoStart_, int identification_) : KanvoManager_p(autoStart_, identification_)
{
    comType = KanvoComType_HID;
    // A single-shot timer, restarted at the end of each scan, measures the interval from the end
    // of one scan to the start of the next.
    timer.setSingleShot(true);
    if (autoStart_)
        startDiscovery();
}

KanvoManagerHID::~KanvoManagerHID()
{
    stopDiscovery();
    deleteAllKanvos();
}

void KanvoManagerHID::startDiscovery()
{
    // UniqueConnection stops repeated startDiscovery calls from running a scan more than once per
    // timeout.
    connect(&timer, &QTimer::timeout, this, &KanvoManagerHID::discoverHIDDevices, Qt::UniqueConnection);
    timer.start(scanIntervalMs);
}

void KanvoManagerHID::stopDiscovery()
{
    disconnect(&timer, &QTimer::timeout, this, &KanvoManagerHID::discoverHIDDevices);
    timer.stop();
}

void KanvoManagerHID::release(KanvoHID *engine)
{
    engine->release();
}

void KanvoManagerHID::discoverHIDDevices()
{
    const QVector<HidDeviceEntry> entries = HidBackend::instance()->enumerate(KanvoMakerVendorId, ProductId);
    // Closed engines are dropped before adding, so a closed device whose path is still listed gets
    // a fresh engine in the same pass.
    removeClosedDevices();
    for (const HidDeviceEntry &entry : entries) {
        // The device's first interface carries the protocol; the others (its pointer
        // collections) are left to the system.
        if (entry.interfaceNumber > 0)
            continue;
        // The local QByteArray keeps the path's bytes alive for the duration of the call.
        QByteArray path = entry.path.toLocal8Bit();
        onNewHIDDevicefound(path.data());
    }
    timer.start(scanIntervalMs);
}

void KanvoManagerHID::removeClosedDevices()
{
    for (int i = created.size() - 1; i >= 0; --i) {
        KanvoHID *engine = created.at(i);
        // Engines whose state is not 0 are kept; the loop runs backwards so removeAt leaves the
        // indices still to visit unchanged.
        if (engine->connectionState != 0)
            continue;
        created.removeAt(i);
        kanvos.removeAll(engine->getHandle());
        release(engine);
    }
}

void KanvoManagerHID::onNewHIDDevicefound(char *path)
{
    for (KanvoHID *engine : qAsConst(created))
        if (engine->hasPath(path))
            return;
    auto *engine = new KanvoHID(path);
    created.append(engine);
    handleDiscoveredKanvo(engine->getHandle());
}

void KanvoManagerHID::deleteAllKanvos()
{
    // The copy is iterated while created is cleared before any engine is closed or released.
    const QVector<KanvoHID *> copy = created;
    created.clear();
    for (KanvoHID *engine : copy) {
        kanvos.removeAll(engine->getHandle());
        engine->close();
        release(engine);
    }
}

void KanvoManagerHID::removeKanvo(Kanvo *kanvo)
{
    if (!kanvo)
        return;
    // Devices of other transports are left alone.
    auto *engine = qobject_cast<KanvoHID *>(kanvo->getEngine());
    // A handle whose engine is not in created is left alone, so an engine is released at most once
    // here.
    if (!engine || !created.contains(engine))
        return;
    kanvos.removeAll(kanvo);
    created.removeAll(engine);
    kanvo->close();
    release(engine);
}

void KanvoManagerHID::closeKanvo(Kanvo *kanvo)
{
    if (!kanvo || !qobject_cast<KanvoHID *>(kanvo->getEngine()))
        return;
    kanvo->unsubscribeAll(true);
    // For HID, closing also drops the device and releases its engine; a later scan can recreate
    // it.
    removeKanvo(kanvo);
}
