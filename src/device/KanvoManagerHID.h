// Discovery of devices that present themselves as USB HID: lists the maker's HID devices
// (product id 1) once a second, counted from the end of the previous scan, and creates one
// KanvoHID per accepted device path. Owns the engines it created.
#pragma once

#include "device/KanvoManager_p.h"

#include <QTimer>
#include <QVector>

class KanvoHID;

class KanvoManagerHID : public KanvoManager_p
{
    Q_OBJECT
public:
    static constexpr int DefaultScanIntervalMs = 1000;
    static constexpr unsigned short ProductId = 1;

    KanvoManagerHID(bool autoStart, int identification);
    ~KanvoManagerHID() override;

    void startDiscovery() override;
    void stopDiscovery() override;
    void deleteAllKanvos() override;
    void removeKanvo(Kanvo *kanvo) override;
    void closeKanvo(Kanvo *kanvo) override;
    void powerOnAdapter() override {}

    void removeClosedDevices();
    void setScanInterval(int ms) { scanIntervalMs = ms; }
    const QVector<KanvoHID *> &createdDevices() const { return created; }

public slots:
    void onNewHIDDevicefound(char *path);
    void discoverHIDDevices();

private:
    void release(KanvoHID *engine);

    QTimer timer;
    QVector<KanvoHID *> created;
    int scanIntervalMs = DefaultScanIntervalMs;
};
