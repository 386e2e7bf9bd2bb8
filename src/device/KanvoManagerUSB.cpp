#include "device/KanvoManagerUSB.h"

#include "device/Kanvo.h"
#include "device/KanvoUSB.h"

#include <QPointer>

KanvoManagerUSB::KanvoManagerUSB(bool autoStart_, int identification_)
    : KanvoManager_p(autoStart_, identification_), enumerator(new SerialPortEnumerator)
{
    comType = KanvoComType_USB;
    connect(&pollTimer, &QTimer::timeout, this, &KanvoManagerUSB::checkUSBDevices);
    if (autoStart_)
        pollTimer.start(pollIntervalMs);
}

// Devices still listed are released with the manager, so no engine outlives its owner.
KanvoManagerUSB::~KanvoManagerUSB()
{
    pollTimer.stop();
    deleteAllKanvos();
}

void KanvoManagerUSB::setPortEnumerator(std::unique_ptr<SerialPortEnumerator> e)
{
    if (e)
        enumerator = std::move(e);
}

void KanvoManagerUSB::setPollInterval(int ms)
{
    pollIntervalMs = ms;
    if (pollTimer.isActive())
        pollTimer.start(pollIntervalMs);
}

// Also what the device panel's Connect does: ports waiting to be tried again (one that was
// busy, one that stalled) are tried at the next poll, which comes at once and skips the
// debounce, since the user has plugged the device in already.
void KanvoManagerUSB::startDiscovery()
{
    retryLeft.clear();
    failedOpens.clear();
    newPortCounter = DebouncePolls;
    pollTimer.start(pollIntervalMs);
    QMetaObject::invokeMethod(this, &KanvoManagerUSB::checkUSBDevices, Qt::QueuedConnection);
}

void KanvoManagerUSB::stopDiscovery()
{
    pollTimer.stop();
}

void KanvoManagerUSB::release(KanvoUSB *engine)
{
    engine->release();
}

void KanvoManagerUSB::deleteAllKanvos()
{
    const QVector<Kanvo *> copy = kanvos;
    kanvos.clear();
    for (Kanvo *k : copy) {
        if (auto *engine = qobject_cast<KanvoUSB *>(k->getEngine()))
            release(engine);
    }
    knownPorts.clear();
}

bool KanvoManagerUSB::isAcceptedPort(const SerialPortEntry &info) const
{
    const bool maker = info.vendorId == KanvoMakerVendorId && info.productId <= 255;
    const bool bridge = info.vendorId == KanvoBridgeVendorId && info.productId == KanvoBridgeProductId;
    // A port without USB ids reports 0 for them and matches neither.
    if (info.vendorId == 0 || info.productId == 0)
        return false;
    switch (usbFilterMode) {
    case 0: return maker;
    case 1: return bridge;
    default: return maker || bridge;
    }
}

void KanvoManagerUSB::checkUSBDevices()
{
    const QList<SerialPortEntry> ports = enumerator->availablePorts();
    auto present = [&ports](const QString &name) {
        for (const SerialPortEntry &p : ports)
            if (p.portName == name)
                return true;
        return false;
    };
    acceptedPorts.clear();
    for (const SerialPortEntry &p : ports)
        if (isAcceptedPort(p))
            acceptedPorts << p.portName;

    // Vanished devices.
    int i = 0;
    while (i < kanvos.size()) {
        Kanvo *k = kanvos.at(i);
        auto *engine = qobject_cast<KanvoUSB *>(k->getEngine());
        if (!engine) {
            kanvos.removeAt(i); // released elsewhere; nothing left to do with it
            continue;
        }
        const QString name = engine->serialPortName();
        if (present(name)) {
            ++i;
            continue;
        }
        newPortCounter = 0;
        knownPorts.removeAll(name);
        kanvos.removeAt(i);
        // Closing a vanished port raises serial errors of its own; they must not report
        // the device a second time.
        disconnect(engine, &Kanvo_p::sendDisconnectionNotification, this, nullptr);
        emit kanvoDisappeared(k);
        if (engine->connectionState == 1)
            engine->closeLostPort();
        release(engine);
    }

    // Forgotten ports.
    for (int j = knownPorts.size() - 1; j >= 0; --j)
        if (!present(knownPorts.at(j)))
            knownPorts.removeAt(j);
    for (const QString &name : retryWait.keys())
        if (!present(name)) {
            retryWait.remove(name);
            retryLeft.remove(name);
        }
    for (const QString &name : failedOpens.keys())
        if (!present(name))
            failedOpens.remove(name);

    // New ports.
    for (const SerialPortEntry &port : ports) {
        if (knownPorts.contains(port.portName))
            continue;
        if (retryLeft.value(port.portName, 0) > 0) {
            --retryLeft[port.portName];
            continue;
        }
        if (!isAcceptedPort(port)) {
            knownPorts.append(port.portName);
        } else if (newPortCounter == DebouncePolls) {
            newPortCounter = 0;
            auto *engine = new KanvoUSB(port);
            if (deviceReadIntervalMs > 0)
                engine->setReadInterval(deviceReadIntervalMs);
            if (deviceWatchdogMs > 0)
                engine->setWatchdogInterval(deviceWatchdogMs);
            if (deviceProbeWaitMs > 0)
                engine->setProbeWait(deviceProbeWaitMs);
            if (deviceLinkWaitMs > 0)
                engine->setLinkWaitBound(deviceLinkWaitMs);
            knownPorts.append(port.portName);
            const QString name = port.portName;
            connect(engine->getHandle(), &Kanvo::deviceInfoReady, this, [this, name] {
                retryWait.remove(name);
                retryLeft.remove(name);
            });
            connect(engine->getHandle(), &Kanvo::deviceIsConnected, this, [this, name] { failedOpens.remove(name); });
            // Whoever opens the device (the controller, when it is announced just below), a
            // failed open gives the port back. Dealt with once the opener has returned.
            const QPointer<KanvoUSB> failed(engine);
            connect(engine, &Kanvo_p::openFailed, this, [this, failed, name] {
                failedOpens[name] =
                    failed ? FailedOpen{failed->openFailure(), failed->openFailureLockPath()} : FailedOpen{};
                QMetaObject::invokeMethod(
                    this,
                    [this, failed] {
                        dropUnopened(failed);
                        reportIfUnreachable();
                    },
                    Qt::QueuedConnection);
            });
            if (handleDiscoveredKanvo(engine->getHandle())) {
                connect(engine, &Kanvo_p::sendDisconnectionNotification, this,
                        &KanvoManagerUSB::catchSendDisconnectionNotification, Qt::UniqueConnection);
            } else {
                release(engine);
                forgetUnopenedPort(name);
            }
        } else {
            ++newPortCounter;
        }
    }
}

void KanvoManagerUSB::forgetUnopenedPort(const QString &name)
{
    knownPorts.removeAll(name);
    const int previous = retryWait.value(name, -1);
    const int wait = previous < 0 ? 0 : qMin(OpenRetryMostPolls, qMax(1, 2 * previous));
    retryWait[name] = wait;
    retryLeft[name] = wait;
}

void KanvoManagerUSB::dropUnopened(KanvoUSB *engine)
{
    // Released meanwhile (its port vanished), or opened by a later attempt: nothing to do.
    if (!engine || engine->isReleased() || engine->connectionState == 1)
        return;
    const QString name = engine->serialPortName();
    // Nothing vanished: the debounce of other new ports, or the one Connect just waived, goes on.
    const int counter = newPortCounter;
    removeKanvo(engine->getHandle());
    newPortCounter = counter;
    forgetUnopenedPort(name);
}

// A port that opened, and one not tried since Connect (another new port still in the
// debounce), keep the discovery from giving up: a tablet may yet come from it. A lock file in
// the way of any port is told before all else: removing it is what the user can do, and no
// other program may be blamed for it; then an open that did not come back, with the lock folder
// to look in.
void KanvoManagerUSB::reportIfUnreachable()
{
    for (Kanvo *k : qAsConst(kanvos))
        if (k->getConnectionState() == 1)
            return;
    int failed = 0;
    bool allBusy = true;
    QString lockFile;
    QString lockFolder;
    for (const QString &name : qAsConst(acceptedPorts)) {
        const auto found = failedOpens.constFind(name);
        if (found == failedOpens.cend())
            return;
        ++failed;
        allBusy = allBusy && found->cause == KanvoConnectionFailure_Busy;
        if (found->cause == KanvoConnectionFailure_LockFile && lockFile.isEmpty())
            lockFile = found->lockPath;
        if (found->cause == KanvoConnectionFailure_OpenTimedOut && lockFolder.isEmpty())
            lockFolder = found->lockPath;
    }
    if (failed == 0)
        return;
    if (!lockFile.isEmpty())
        emit kanvoUnreachable(KanvoConnectionFailure_LockFile, lockFile);
    else if (!lockFolder.isEmpty())
        emit kanvoUnreachable(KanvoConnectionFailure_OpenTimedOut, lockFolder);
    else
        emit kanvoUnreachable(allBusy ? KanvoConnectionFailure_Busy : KanvoConnectionFailure_Unavailable,
                              QString());
}

void KanvoManagerUSB::removeKanvo(Kanvo *kanvo)
{
    if (!kanvo)
        return;
    // Devices of other transports, and devices already released, are left alone.
    auto *engine = qobject_cast<KanvoUSB *>(kanvo->getEngine());
    if (!engine)
        return;
    kanvos.removeAll(kanvo);
    knownPorts.removeAll(engine->serialPortName());
    disconnect(engine, &Kanvo_p::sendDisconnectionNotification, this, nullptr);
    emit kanvoDisappeared(kanvo);
    kanvo->close();
    release(engine);
    newPortCounter = 0;
}

void KanvoManagerUSB::closeKanvo(Kanvo *kanvo)
{
    if (!kanvo || !qobject_cast<KanvoUSB *>(kanvo->getEngine()))
        return;
    kanvo->unsubscribeAll(true);
    removeKanvo(kanvo);
}

void KanvoManagerUSB::catchSendDisconnectionNotification(Kanvo *kanvo)
{
    // A stalled link whose port is still listed would otherwise be opened again every few
    // seconds for ever.
    if (auto *engine = kanvo ? qobject_cast<KanvoUSB *>(kanvo->getEngine()) : nullptr) {
        const QString name = engine->serialPortName();
        const int wait = qMin(RetryMostPolls, qMax(RetryFirstPolls, 2 * retryWait.value(name, 0)));
        retryWait[name] = wait;
        retryLeft[name] = wait;
    }
    removeKanvo(kanvo);
}
