/*
 * Supplies the Qt low-energy implementation of BleLink and a process-wide hook that can replace
 * it. create() uses an installed factory when there is one; otherwise it builds a QtBleLink.
 * QtBleLink forwards its controller's and its open service's signals as BleLink's own, passing Qt
 * enums as ints and reducing characteristics and descriptors to their UUIDs. At most one service
 * is open at a time, and writeDescriptor does nothing until openService has succeeded.
 */
#include "device/BleLink.h"

#include <QLowEnergyController>
#include <QLowEnergyService>

namespace {

class QtBleLink : public BleLink
{
public:
    // The controller is created as a child of the link, so it is destroyed with the link.
    QtBleLink(const QBluetoothDeviceInfo &device, QObject *parent)
        : BleLink(parent), controller(QLowEnergyController::createCentral(device, this))
    {
        connect(controller, &QLowEnergyController::connected, this, &BleLink::connected);
        connect(controller, &QLowEnergyController::disconnected, this, &BleLink::disconnected);
        connect(controller, &QLowEnergyController::connectionUpdated, this, &BleLink::connectionUpdated);
        connect(controller, &QLowEnergyController::serviceDiscovered, this, &BleLink::serviceDiscovered);
        connect(controller, &QLowEnergyController::discoveryFinished, this, &BleLink::discoveryFinished);
        connect(controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
                [this](QLowEnergyController::Error e) { emit controllerError(int(e)); });
        connect(controller, &QLowEnergyController::stateChanged, this,
                [this](QLowEnergyController::ControllerState s) { emit controllerStateChanged(int(s)); });
    }

    void connectToDevice() override { controller->connectToDevice(); }
    void disconnectFromDevice() override { controller->disconnectFromDevice(); }
    void discoverServices() override { controller->discoverServices(); }
    bool isUnconnected() const override { return controller->state() == QLowEnergyController::UnconnectedState; }

    // The previous service object, and with it its connections, is deleted first, so only the
    // newest service reports. Details are requested at once; serviceDetailsDiscovered follows when
    // the service reaches ServiceDiscovered.
    bool openService(const QBluetoothUuid &uuid) override
    {
        delete service;
        service = controller->createServiceObject(uuid, this);
        if (!service)
            return false;
        connect(service, &QLowEnergyService::stateChanged, this, [this](QLowEnergyService::ServiceState s) {
            if (s == QLowEnergyService::ServiceDiscovered)
                emit serviceDetailsDiscovered();
        });
        connect(service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicChanged(c.uuid(), v); });
        connect(service, &QLowEnergyService::descriptorWritten, this,
                [this](const QLowEnergyDescriptor &d, const QByteArray &v) {
                    // Qt reports the written descriptor without its characteristic, so the owning
                    // characteristic is found by matching handles; with no match nothing is
                    // emitted.
                    for (const QLowEnergyCharacteristic &c : service->characteristics())
                        for (const QLowEnergyDescriptor &cd : c.descriptors())
                            if (cd.handle() == d.handle()) {
                                emit descriptorWritten(c.uuid(), d.uuid(), v);
                                return;
                            }
                });
        connect(service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error), this,
                [this](QLowEnergyService::ServiceError e) { emit serviceError(int(e)); });
        service->discoverDetails();
        return true;
    }

    void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override
    {
        // Before any service is open the write is silently dropped.
        if (!service)
            return;
        const QLowEnergyDescriptor d = service->characteristic(characteristic).descriptor(descriptor);
        service->writeDescriptor(d, value);
    }

private:
    QLowEnergyController *controller;
    QLowEnergyService *service = nullptr;
};

// A function-local static, built on first use, that stays empty until setFactory installs
// something.
BleLink::Factory &factory()
{
    static BleLink::Factory f;
    return f;
}

} // namespace

// Installing an empty Factory brings back the Qt link for later create() calls.
void BleLink::setFactory(Factory f)
{
    factory() = std::move(f);
}

// Each call makes a new link parented to the given object.
BleLink *BleLink::create(const QBluetoothDeviceInfo &device, QObject *parent)
{
    if (factory())
        return factory()(device, parent);
    return new QtBleLink(device, parent);
}
