/*
 * Drives one Bluetooth LE device through a fixed order of steps. It connects, discovers services,
 * opens the data service if it was seen, and enables notifications on both data characteristics.
 * Only after both are confirmed does it tell the handle that the device is connected. Each
 * notification is pushed to the FIFO of its own characteristic and parsed from there. A
 * recognition connection takes the same path but disconnects once notifications are on, and the
 * disconnection then reports whether the data service was seen.
 */
#include "device/KanvoBLE.h"

#include "device/BleLink.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"

#include <QDebug>
#include <QLowEnergyController>
#include <cstdio>

namespace {
QBluetoothUuid uuidFrom(const char *text)
{
    return QBluetoothUuid(QString::fromLatin1(text));
}

void printLine(const char *line)
{
    // Writes straight to standard output and flushes, so the line shows at once even when output
    // is buffered.
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

const QBluetoothUuid KanvoBLE::DataService = uuidFrom("{ffff4d21-8b7e-42c9-a6f3-5e19c08d7b24}");
const QBluetoothUuid KanvoBLE::FirstData = uuidFrom("{fff04d21-8b7e-42c9-a6f3-5e19c08d7b24}");
const QBluetoothUuid KanvoBLE::SecondData = uuidFrom("{fff14d21-8b7e-42c9-a6f3-5e19c08d7b24}");
const QBluetoothUuid KanvoBLE::Command = uuidFrom("{fff24d21-8b7e-42c9-a6f3-5e19c08d7b24}");
const QBluetoothUuid KanvoBLE::CommandDescriptor = QBluetoothUuid(quint16(0x2502));
const QBluetoothUuid KanvoBLE::NotificationDescriptor = QBluetoothUuid(quint16(0x2902));

KanvoBLE::KanvoBLE(const QBluetoothDeviceInfo &device) : info(device)
{
    comType = KanvoComType_BLE;
    name = device.name();
    firstFifo = new Fifo;
    secondFifo = new Fifo;
    // Each characteristic feeds only its own FIFO, so the two byte streams never mix.
    fifos << firstFifo << secondFifo;
    controller = BleLink::create(device, this);
    connect(controller, &BleLink::connected, this, &KanvoBLE::onDeviceConnected);
    connect(controller, &BleLink::disconnected, this, &KanvoBLE::onDeviceDisconnected);
    connect(controller, &BleLink::serviceDiscovered, this, &KanvoBLE::onServiceDiscovered);
    connect(controller, &BleLink::discoveryFinished, this, &KanvoBLE::onServiceDiscoveryFinished);
    connect(controller, &BleLink::controllerError, this, &KanvoBLE::controllerError);
    connect(controller, &BleLink::controllerStateChanged, this, &KanvoBLE::leControllerStateChanged);
}

KanvoBLE::~KanvoBLE()
{
    // Signals are cut before the link is deleted, so nothing it emits while being destroyed
    // reaches a slot of this object.
    controller->disconnect(this);
    delete controller;
}

bool KanvoBLE::open()
{
    // Any state other than 0 skips reconnecting: the connection is only announced again, and the
    // call still returns true.
    if (connectionState != 0) {
        if (handle)
            emit handle->deviceIsConnected();
        return true;
    }
    // Both flags restart as false, so onDescriptorWritten waits for two new confirmations.
    // UniqueConnection stops repeated opens from adding the slot twice.
    firstNotification = secondNotification = false;
    connect(controller, &BleLink::connectionUpdated, this, &KanvoBLE::onConnectionUpdated, Qt::UniqueConnection);
    controller->connectToDevice();
    return true;
}

bool KanvoBLE::close()
{
    printLine("[KanvoBLE::close]");
    firstNotification = secondNotification = false;
    serviceFound = false;
    recognition = false;
    comType = KanvoComType_BLE;
    // Only a link that is not already unconnected is told to disconnect; the flags are cleared
    // either way.
    if (!controller->isUnconnected())
        controller->disconnectFromDevice();
    return true;
}

QString KanvoBLE::getPortName()
{
    return info.address().toString();
}

void KanvoBLE::sendData(QByteArray data)
{
    // Frames sent before the data service opens are dropped. Example: a 45-byte frame is written
    // as pieces of 20, 20 and 5 bytes.
    if (!serviceOpen)
        return;
    // The last piece is written shorter: no byte from beyond the frame goes out.
    for (int offset = 0; offset < data.size(); offset += PieceSize)
        controller->writeDescriptor(Command, CommandDescriptor, data.mid(offset, PieceSize));
}

void KanvoBLE::recognize()
{
    recognition = true;
    controller->connectToDevice();
}

bool KanvoBLE::matchesDevice(const QBluetoothDeviceInfo &device)
{
    // Devices match by advertised name only. The stored info is refreshed from the new
    // advertisement unless the device is connected (state 1).
    const bool same = device.name() == info.name();
    if (same && connectionState != 1)
        info = device;
    return same;
}

void KanvoBLE::onDeviceConnected()
{
    connectionState = 1;
    controller->discoverServices();
    emit debugText(QStringLiteral("Device connected : ") + name);
}

void KanvoBLE::onConnectionUpdated()
{
    controller->discoverServices();
}

void KanvoBLE::onServiceDiscovered(const QBluetoothUuid &uuid)
{
    if (uuid == DataService)
        serviceFound = true;
}

void KanvoBLE::onServiceDiscoveryFinished()
{
    // Slots are connected only while the service is not open, so a repeated discovery does not add
    // them again. Without the data service the link is closed, which ends a recognition as another
    // device.
    if (serviceFound) {
        if (!serviceOpen) {
            connect(controller, &BleLink::serviceDetailsDiscovered, this, &KanvoBLE::onServiceStateChanged);
            connect(controller, &BleLink::characteristicChanged, this, &KanvoBLE::onCharacteristicValueChanged);
            connect(controller, &BleLink::serviceError, this, &KanvoBLE::bleServiceError);
        }
        serviceOpen = controller->openService(DataService);
        emit debugText(QStringLiteral("Connected for use : ") + name);
    } else if (!controller->isUnconnected()) {
        controller->disconnectFromDevice();
    }
}

void KanvoBLE::onServiceStateChanged()
{
    connect(controller, &BleLink::descriptorWritten, this, &KanvoBLE::onDescriptorWritten, Qt::UniqueConnection);
    // Writing 01 00 to the notification descriptor of each data characteristic turns its
    // notifications on; onDescriptorWritten counts the confirmations.
    const QByteArray on = QByteArray::fromHex("0100");
    controller->writeDescriptor(FirstData, NotificationDescriptor, on);
    controller->writeDescriptor(SecondData, NotificationDescriptor, on);
    emit debugText(name + QStringLiteral(" : Service discovered"));
}

void KanvoBLE::onDescriptorWritten(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                   const QByteArray &)
{
    if (descriptor != NotificationDescriptor)
        return;
    // ready becomes true only on the confirmation that completes the pair; a repeated confirmation
    // for the same characteristic is ignored.
    bool ready = false;
    if (characteristic == FirstData && !firstNotification) {
        firstNotification = true;
        ready = secondNotification;
    } else if (characteristic == SecondData && !secondNotification) {
        secondNotification = true;
        ready = firstNotification;
    }
    if (!ready)
        return;
    // A normal connection is announced. A recognition only needed the service check, so it
    // disconnects instead.
    if (!recognition) {
        if (handle)
            emit handle->deviceIsConnected();
    } else if (!controller->isUnconnected()) {
        controller->disconnectFromDevice();
    }
}

void KanvoBLE::onCharacteristicValueChanged(const QBluetoothUuid &characteristic, const QByteArray &data)
{
    Fifo *fifo = characteristic == FirstData ? firstFifo : characteristic == SecondData ? secondFifo : nullptr;
    if (!fifo) {
        qDebug() << "[KanvoBLE] onCharacteristicValueChanged : Unknown characteristic";
        return;
    }
    fifo->push(data);
    parseStream(fifo);
}

void KanvoBLE::onDeviceDisconnected()
{
    // A recognition disconnect resets the state to 0 without markDisconnected or a disconnection
    // notice, and reports the result of the service check instead.
    if (recognition) {
        recognition = false;
        connectionState = 0;
        if (serviceFound)
            emit recognizedAsKanvo(handle);
        else
            emit recognizedAsOtherDevice(handle);
        return;
    }
    emit debugText(QStringLiteral("Disconnected : ") + name);
    markDisconnected();
    emit sendDisconnectionNotification(handle);
}

void KanvoBLE::controllerError(int error)
{
    static const char *const names[] = {
        "QLowEnergyController::NoError",           "QLowEnergyController::UnknownError",
        "QLowEnergyController::UnknownRemoteDeviceError", "QLowEnergyController::NetworkError",
        "QLowEnergyController::InvalidBluetoothAdapterError", "QLowEnergyController::ConnectionError"};
    // Values outside the six named errors are ignored. An error of 4 while connected is handled as
    // a disconnection.
    if (error < 0 || error > 5)
        return;
    printLine(names[error]);
    if (error == 4 && connectionState == 1)
        onDeviceDisconnected();
}

void KanvoBLE::leControllerStateChanged(int state)
{
    qDebug() << "KanvoBLE::Low energy controller state changed: " << QLowEnergyController::ControllerState(state);
}

void KanvoBLE::bleServiceError(int error)
{
    static const char *const names[] = {"ServiceError::NoError",          "ServiceError::OperationError",
                                        "ServiceError::CharacteristicWriteError", "ServiceError::DescriptorWriteError",
                                        "ServiceError::UnknownError",     "ServiceError::CharacteristicReadError"};
    // Service errors are only printed; values out of range print nothing.
    if (error >= 0 && error <= 5)
        printLine(names[error]);
}
