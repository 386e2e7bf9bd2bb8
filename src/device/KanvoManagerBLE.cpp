/*
 * Finds devices by scanning for Bluetooth LE advertisements, restarting the scan each time it
 * finishes so the search never stops. Each advertisement that lists the service UUID and matches
 * no existing transport makes a KanvoBLE, kept in created. Only transports with a name and an
 * LE-only configuration are wired and handed to handleDiscoveredKanvo at once. A transport leaves
 * created when its device is removed, when all devices are deleted, or in the destructor. Adapter
 * state changes and errors are logged; some of them raise signals or restart the scan.
 */
#include "device/KanvoManagerBLE.h"

#include "device/Kanvo.h"
#include "device/KanvoBLE.h"

#include <QDateTime>
#include <QDebug>

namespace {
// A function-local static shared by every instance, true by default. Changing it affects only
// managers constructed afterwards.
bool &systemAccess()
{
    static bool enabled = true;
    return enabled;
}

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
}
} // namespace

void KanvoManagerBLE::setSystemAccess(bool enabled)
{
    systemAccess() = enabled;
}

KanvoManagerBLE::KanvoManagerBLE(bool autoStart_, int identification_) : KanvoManager_p(autoStart_, identification_)
{
    comType = KanvoComType_BLE;
    // Without system access, agent and localDevice stay null, and every method that uses them
    // checks for null first.
    if (systemAccess()) {
        makeAgent();
        localDevice = new QBluetoothLocalDevice;
        connect(localDevice, &QBluetoothLocalDevice::hostModeStateChanged, this,
                &KanvoManagerBLE::hostModeStateChanged);
        connect(localDevice, QOverload<QBluetoothLocalDevice::Error>::of(&QBluetoothLocalDevice::error), this,
                &KanvoManagerBLE::onLocalDeviceError);
    }
    if (autoStart_)
        startDiscovery();
}

KanvoManagerBLE::~KanvoManagerBLE()
{
    // The transports are ours (each with its receive FIFO); no event loop may run after us.
    const QVector<KanvoBLE *> transports = created;
    created.clear();
    for (KanvoBLE *transport : transports) {
        kanvos.removeAll(transport->getHandle());
        if (Kanvo *handle = transport->getHandle())
            handle->setEngine(nullptr);
        delete transport;
    }
    delete agent;
    delete localDevice;
}

void KanvoManagerBLE::makeAgent()
{
    agent = new QBluetoothDeviceDiscoveryAgent;
    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &KanvoManagerBLE::onDeviceDiscoveredBLE);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &KanvoManagerBLE::onScanCompleted);
    connect(agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
            this, &KanvoManagerBLE::onBluetoothError);
}

void KanvoManagerBLE::startDiscovery()
{
    if (agent)
        agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void KanvoManagerBLE::stopDiscovery()
{
    if (agent)
        agent->stop();
}

void KanvoManagerBLE::resetDiscoveryAgent()
{
    qDebug() << "[KanvoManagerBLE] Reset discoveryAgent";
    if (agent) {
        // Cutting its connections first stops a dying agent from reaching this object's slots.
        agent->disconnect(this);
        delete agent;
        agent = nullptr;
    }
    makeAgent();
}

void KanvoManagerBLE::onScanCompleted()
{
    // Starting again on each finished signal is what keeps discovery running without end.
    startDiscovery();
}

void KanvoManagerBLE::onDeviceDiscoveredBLE(const QBluetoothDeviceInfo &device)
{
    const QList<QBluetoothUuid> uuids = device.serviceUuids();
    if (uuids.isEmpty())
        return;
    bool ours = false;
    for (const QBluetoothUuid &uuid : uuids)
        ours = ours || uuid.toString() == QLatin1String("{00005454-0000-1000-8000-00805f9b34fb}");
    if (!ours)
        return;
    bool known = false;
    for (KanvoBLE *transport : qAsConst(created))
        known = transport->matchesDevice(device) || known;
    if (known)
        return;
    qDebug() << "[KanvoManagerBLE] New BLE device found : " << device.name();
    auto *transport = new KanvoBLE(device);
    // A transport is stored even when it is unnamed or not LE-only. It is then kept silent, but
    // later advertisements of the same device are treated as known.
    created.append(transport);
    if (device.name().isEmpty() || device.coreConfigurations() != QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
        return;
    connect(transport, &Kanvo_p::recognizedAsKanvo, this, &KanvoManagerBLE::onRecognizedAsKanvo);
    connect(transport, &Kanvo_p::recognizedAsOtherDevice, this, &KanvoManagerBLE::onRecognizedAsOther);
    connect(transport, &Kanvo_p::debugText, this, &KanvoManagerBLE::onDebugText);
    emit debugText(QStringLiteral("Device found : ") + device.name());
    // The device is recognized directly instead of waiting for the transport's own signal.
    onRecognizedAsKanvo(transport->getHandle());
}

void KanvoManagerBLE::onRecognizedAsKanvo(Kanvo *kanvo)
{
    handleDiscoveredKanvo(kanvo);
    // UniqueConnection keeps a single link when the same handle is recognized a second time
    // through the recognizedAsKanvo signal.
    if (kanvo && kanvo->getEngine())
        connect(kanvo->getEngine(), &Kanvo_p::sendDisconnectionNotification, this,
                &KanvoManagerBLE::catchSendDisconnectionNotification, Qt::UniqueConnection);
}

void KanvoManagerBLE::onRecognizedAsOther(Kanvo *) {}

void KanvoManagerBLE::onDebugText(QString str)
{
    emit debugText(str);
}

void KanvoManagerBLE::catchSendDisconnectionNotification(Kanvo *kanvo)
{
    // Only handles whose engine is a KanvoBLE are removed here.
    if (!kanvo || !qobject_cast<KanvoBLE *>(kanvo->getEngine()))
        return;
    removeKanvo(kanvo);
}

void KanvoManagerBLE::removeKanvo(Kanvo *kanvo)
{
    if (!kanvo)
        return;
    auto *transport = qobject_cast<KanvoBLE *>(kanvo->getEngine());
    // Devices of other transports are left alone.
    if (!transport && !kanvos.contains(kanvo))
        return;
    kanvos.removeAll(kanvo);
    emit availableKanvosListIsUpdated();
    // A transport is released only if it was still in created, so this path releases each
    // transport once.
    if (transport && created.removeAll(transport) > 0) {
        transport->release();
    }
}

void KanvoManagerBLE::deleteAllKanvos()
{
    const QVector<KanvoBLE *> copy = created;
    created.clear();
    for (KanvoBLE *transport : copy) {
        kanvos.removeAll(transport->getHandle());
        transport->release();
    }
}

void KanvoManagerBLE::closeKanvo(Kanvo *kanvo)
{
    // Only this transport's devices: the facade hands every device to every manager.
    if (!kanvo || !qobject_cast<KanvoBLE *>(kanvo->getEngine()))
        return;
    kanvo->unsubscribeAll(true);
    kanvo->close();
}

void KanvoManagerBLE::powerOnAdapter()
{
    if (localDevice)
        localDevice->powerOn();
}

void KanvoManagerBLE::checkLocalDevice()
{
    // Reports the adapter: logs it when missing or invalid, signals when powered off, and
    // otherwise logs its name.
    if (!localDevice || !localDevice->isValid())
        qDebug() << "[KanvoManagerBLE::checkLocalDevice] Bluetooth local device is not valid ";
    else if (localDevice->hostMode() == QBluetoothLocalDevice::HostPoweredOff)
        emit bleApdaterIsPoweredOff();
    else
        qDebug() << "[KanvoManagerBLE::checkLocalDevice] Bluetooth local device name : " << localDevice->name();
}

int KanvoManagerBLE::hostModeStateChanged(QBluetoothLocalDevice::HostMode mode)
{
    const QString adapter = localDevice ? localDevice->name() : QString();
    // The cases are Qt's HostMode values: 0 powered off, 1 connectable, 2 discoverable, 3
    // limited-inquiry discoverable. The mode is returned so callers can test for connectable.
    switch (int(mode)) {
    case 0: qDebug() << "[hostModeStateChanged] Host is powered off."; break;
    case 1:
        qDebug() << "[hostModeStateChanged]" << adapter << " is connectable.";
        emit hostIsConnectable();
        break;
    case 2: qDebug() << "[hostModeStateChanged]" << adapter << " is discoverable."; break;
    case 3: qDebug() << "[hostModeStateChanged]" << adapter << "is discoverable Limited Inquiry."; break;
    default: break;
    }
    return int(mode);
}

void KanvoManagerBLE::onBluetoothError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    switch (int(error)) {
    case 0: qDebug() << "[KanvoManagerBLE onBluetoothError]  NoError"; break;
    case 1: qDebug() << "[KanvoManagerBLE onBluetoothError]  InputOutputError"; break;
    case 2: qDebug().noquote() << "[" + stamp() + " -KanvoManagerBLE onBluetoothError]  PoweredOffError"; break;
    // For an invalid adapter, the agent is rebuilt, and the scan restarts only if the adapter is
    // valid and reports connectable (mode 1).
    case 3:
        qDebug().noquote() << "[" + stamp() + " -KanvoManagerBLE onBluetoothError]  InvalidBluetoothAdapterError";
        emit bleApdaterIsPoweredOff();
        resetDiscoveryAgent();
        if (localDevice && localDevice->isValid() && hostModeStateChanged(localDevice->hostMode()) == 1)
            startDiscovery();
        break;
    case 4: qDebug() << "[KanvoManagerBLE onBluetoothError]  UnsupportedPlatformError"; break;
    case 100:
        qDebug() << "[KanvoManagerBLE onBluetoothError]  UnknownError";
        // After an unknown error the scan starts again; other errors are only logged.
        startDiscovery();
        break;
    default: break;
    }
}

void KanvoManagerBLE::onLocalDeviceError(QBluetoothLocalDevice::Error error)
{
    switch (int(error)) {
    case 0: qDebug() << "[KanvoManagerBLE onBluetoothError]  NoError"; break;
    case 1: qDebug() << "[KanvoManagerBLE onBluetoothError]  PairingError"; break;
    case 100: qDebug() << "[KanvoManagerBLE onBluetoothError]  UnknownError"; break;
    default: break;
    }
}
