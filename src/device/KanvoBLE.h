// The Bluetooth LE transport of one device: connects to one advertised device, turns on the
// notifications of the two data characteristics (each its own byte stream, FIFO and frames)
// and writes outgoing frames in 20-byte pieces to the command characteristic's descriptor.
// It can also make a recognition connection that only checks for the data service. Created
// and released by KanvoManagerBLE; owns its link.
#pragma once

#include "device/Kanvo_p.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>

class BleLink;

class KanvoBLE : public Kanvo_p
{
    Q_OBJECT
public:
    static constexpr int PieceSize = 20;
    static const QBluetoothUuid DataService;
    static const QBluetoothUuid FirstData;
    static const QBluetoothUuid SecondData;
    static const QBluetoothUuid Command;
    static const QBluetoothUuid CommandDescriptor;
    static const QBluetoothUuid NotificationDescriptor;

    explicit KanvoBLE(const QBluetoothDeviceInfo &device);
    ~KanvoBLE() override;

    bool open() override;
    bool close() override;
    QString getPortName() override;
    void sendData(QByteArray data) override;

    void recognize();
    bool matchesDevice(const QBluetoothDeviceInfo &device);
    const QBluetoothDeviceInfo &deviceInfo() const { return info; }
    BleLink *link() const { return controller; }

public slots:
    void onDeviceConnected();
    void onDeviceDisconnected();
    void onConnectionUpdated();
    void onServiceDiscovered(const QBluetoothUuid &uuid);
    void onServiceDiscoveryFinished();
    void onServiceStateChanged();
    void onCharacteristicValueChanged(const QBluetoothUuid &characteristic, const QByteArray &data);
    void onDescriptorWritten(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                             const QByteArray &data);
    void controllerError(int error);
    void leControllerStateChanged(int state);
    void bleServiceError(int error);

private:
    QBluetoothDeviceInfo info;
    BleLink *controller = nullptr;
    bool serviceOpen = false;
    bool firstNotification = false;
    bool secondNotification = false;
    bool serviceFound = false;
    bool recognition = false;
    Fifo *firstFifo = nullptr;
    Fifo *secondFifo = nullptr;
};
