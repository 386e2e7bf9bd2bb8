// The Bluetooth LE link of one device as the BLE transport uses it: the connection, the
// data service, its characteristics' notifications and descriptor writes. The program's link
// runs on Qt's low-energy controller; tests drive a scripted one (no adapter needed).
// Characteristics and descriptors are named by their UUIDs.
#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>

#include <functional>

class BleLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    virtual bool isUnconnected() const = 0;
    // Makes the service object of a discovered service and asks for its details; false when
    // the service is unknown.
    virtual bool openService(const QBluetoothUuid &service) = 0;
    virtual void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                 const QByteArray &value) = 0;

    // Makes the link of a device; the program's makes a Qt low-energy link.
    using Factory = std::function<BleLink *(const QBluetoothDeviceInfo &device, QObject *parent)>;
    static void setFactory(Factory factory);
    static BleLink *create(const QBluetoothDeviceInfo &device, QObject *parent);

signals:
    void connected();
    void disconnected();
    void connectionUpdated();
    void serviceDiscovered(const QBluetoothUuid &service);
    void discoveryFinished();
    // Qt's controller error and state values.
    void controllerError(int error);
    void controllerStateChanged(int state);
    // The opened service: its details are known.
    void serviceDetailsDiscovered();
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);
    void descriptorWritten(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                           const QByteArray &value);
    void serviceError(int error);
};
