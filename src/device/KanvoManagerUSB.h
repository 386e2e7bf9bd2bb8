// Discovery of devices plugged in as USB virtual serial ports: polls the port list every
// 100 ms, and after a debounce of five polls creates a KanvoUSB for each accepted new port.
// Owns the engines of the devices it created; drops a device whose port vanished, and one
// that could not be opened, whose port is then tried again. Says when every accepted port
// has been tried and none would open (kanvoUnreachable), and why: all busy, a lock file in
// the way of one of them, or an open that did not come back in time.
#pragma once

#include "device/KanvoManager_p.h"
#include "device/SerialPortEnumerator.h"

#include <QStringList>
#include <QHash>
#include <QTimer>
#include <memory>

class KanvoUSB;

class KanvoManagerUSB : public KanvoManager_p
{
    Q_OBJECT
public:
    static constexpr int DefaultPollIntervalMs = 100;
    // Polls that must see new ports before one of them gets its device object.
    static constexpr int DebouncePolls = 5;
    // A device whose link ended while its port stays listed is tried again after a wait that
    // doubles with each failed attempt, from RetryFirstPolls up to RetryMostPolls, and starts
    // over once the device answers or its port goes away.
    static constexpr int RetryFirstPolls = 10;
    static constexpr int RetryMostPolls = 600;
    // A port that would not open (held by another program, say) is not kept as dealt with: it
    // is tried again after the debounce and, while it keeps failing, after a wait that doubles
    // up to OpenRetryMostPolls. The device comes back within seconds of its port being freed,
    // and a port held for hours costs an attempt (and its log lines) every few seconds only.
    static constexpr int OpenRetryMostPolls = 30;

    KanvoManagerUSB(bool autoStart, int identification);
    ~KanvoManagerUSB() override;

    void startDiscovery() override;
    void stopDiscovery() override;
    void deleteAllKanvos() override;
    void removeKanvo(Kanvo *kanvo) override;
    void closeKanvo(Kanvo *kanvo) override;
    void powerOnAdapter() override {}

    bool isAcceptedPort(const SerialPortEntry &info) const;

    // Test seams: the port list and the intervals.
    void setPortEnumerator(std::unique_ptr<SerialPortEnumerator> enumerator);
    void setPollInterval(int ms);
    void setDeviceReadInterval(int ms) { deviceReadIntervalMs = ms; }
    // The no-data watchdog and the wait for the answer to its question, for devices made from now on.
    void setDeviceWatchdog(int intervalMs, int probeWaitMs)
    {
        deviceWatchdogMs = intervalMs;
        deviceProbeWaitMs = probeWaitMs;
    }
    // The bound on the GUI thread's waits for a device's serial link (SerialLink), for devices
    // made from now on.
    void setDeviceLinkWaitBound(int ms) { deviceLinkWaitMs = ms; }
    bool isDiscovering() const { return pollTimer.isActive(); }
    QStringList knownPortNames() const { return knownPorts; }
    int newPortCount() const { return newPortCounter; }
    int retryWaitPolls(const QString &port) const { return retryWait.value(port, 0); }

public slots:
    void checkUSBDevices();
    void catchSendDisconnectionNotification(Kanvo *kanvo) override;

private:
    void release(KanvoUSB *engine);
    // The port of a device that could not be opened leaves the known ports, to be tried again.
    void forgetUnopenedPort(const QString &name);
    void dropUnopened(KanvoUSB *engine);
    // Emits kanvoUnreachable once no accepted port is left to try and none is connected.
    void reportIfUnreachable();

    QTimer pollTimer;
    QStringList knownPorts;
    int newPortCounter = 0;
    int pollIntervalMs = DefaultPollIntervalMs;
    int deviceReadIntervalMs = -1;
    int deviceWatchdogMs = -1;
    int deviceProbeWaitMs = -1;
    int deviceLinkWaitMs = -1;
    std::unique_ptr<SerialPortEnumerator> enumerator;
    QHash<QString, int> retryWait;  // current wait of a port, in polls
    QHash<QString, int> retryLeft;  // polls left before the port is looked at again
    QStringList acceptedPorts;      // present ports the filter accepts, as of the last poll
    // Ports whose last open failed, and why; a port leaves when it opens or goes, and all leave
    // when Connect has every port tried again.
    struct FailedOpen
    {
        KanvoConnectionFailure cause = KanvoConnectionFailure_Unavailable;
        // The file for KanvoConnectionFailure_LockFile, the folder for _OpenTimedOut.
        QString lockPath;
    };
    QHash<QString, FailedOpen> failedOpens;
};
