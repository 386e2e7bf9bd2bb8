// Discovery of devices over Bluetooth LE: scans continuously, keeps advertisements of the
// device's 16-bit service 0x5454, creates one KanvoBLE per advertised name and deletes it
// when its link is lost; reports the adapter's state. Owns its transports, its discovery
// agent and its local adapter object.
#pragma once

#include "device/KanvoManager_p.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QVector>

class KanvoBLE;

class KanvoManagerBLE : public KanvoManager_p
{
    Q_OBJECT
public:
    KanvoManagerBLE(bool autoStart, int identification);
    ~KanvoManagerBLE() override;

    void startDiscovery() override;
    void stopDiscovery() override;
    void deleteAllKanvos() override;
    void removeKanvo(Kanvo *kanvo) override;
    void closeKanvo(Kanvo *kanvo) override;
    void powerOnAdapter() override;

    void checkLocalDevice();
    void resetDiscoveryAgent();
    const QVector<KanvoBLE *> &createdDevices() const { return created; }

    // Test seam: without system access no discovery agent or adapter object is made (the
    // session may have no Bluetooth service at all); advertisements are then fed by hand.
    static void setSystemAccess(bool enabled);

public slots:
    void onDeviceDiscoveredBLE(const QBluetoothDeviceInfo &device);
    void onBluetoothError(QBluetoothDeviceDiscoveryAgent::Error error);
    void onLocalDeviceError(QBluetoothLocalDevice::Error error);
    void onRecognizedAsKanvo(Kanvo *kanvo);
    void onRecognizedAsOther(Kanvo *kanvo);
    void onScanCompleted();
    void onDebugText(QString str);
    int hostModeStateChanged(QBluetoothLocalDevice::HostMode mode);
    void catchSendDisconnectionNotification(Kanvo *kanvo) override;

private:
    void makeAgent();

    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
    QBluetoothLocalDevice *localDevice = nullptr;
    QVector<KanvoBLE *> created;
};
