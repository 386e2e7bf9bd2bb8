// The one object between the device layer and the interface: owns the discovery, the
// firmware updater, the file manager and the tray notifier; opens the first device found
// (held, not owned: the discovery owns it), subscribes it, and re-emits the device's and the
// updater's events as its own ...Signal signals, so the interface never connects to a device.
// Created without parent by the main window, which deletes it.
#pragma once

#include "device/FileManager.h"
#include "device/KanvoTypes.h"
#include "device/Updater.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QVector3D>

class Kanvo;
class KanvoManager;
class TrayNotifier;

class LUMETRAController : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 Pen3DMask = 0x00CB;
    static constexpr quint16 Obj3DMask = 0x00D3;
    // The answers a new connection waits for (the device information, then the battery, the
    // memory status and the product information) are asked again when one has not come after
    // RequestTimeoutMs, RequestAttempts times in all: a bloc lost or damaged on the link would
    // otherwise leave the device connected, streaming, and never described. A device whose
    // information never comes is given up as a failed connection and looked for again.
    static constexpr int DefaultRequestTimeoutMs = 1000;
    static constexpr int DefaultRequestAttempts = 5;
    // The pen stream is subscribed at the connection, before the device has described
    // itself; what it sends until then (samples, the pen's in and out, handshakes, button
    // presses) waits here, in the device's order, and goes on once the information has
    // arrived: a sample's position means nothing without the drawing zone it is read against
    // and the sheet is mapped from. The information is waited for 5 s at most (the attempts
    // above) before the connection is given up: 700 samples of the 140-a-second stream. The
    // bound holds 14 s of that stream, room for answers that a busy program takes late; past
    // it events are dropped and the stroke ends where they were lost.
    static constexpr int MaxHeldEvents = 2048;

    LUMETRAController();
    ~LUMETRAController() override;

    KanvoManager *getKanvoManager() const { return discovery; }
    Kanvo *getKanvo() const { return kanvo; }
    FileManager *getFileManager() const { return fileManager; }
    Updater *getUpdater() const { return updater; }
    int getSubscriptionMode() const { return subscriptionMode; }
    // The last opened device's firmware bytes (generation, major, minor, patch), a copy kept
    // by the controller; null before the first device information.
    const uchar *getFirmwareVersion() const { return hasFirmware ? firmware : nullptr; }
    quint64 getSerialNumber() const { return serialNumber; }
    TrayNotifier *getTrayNotifier() const { return tray; }

    void setPen3DSubscribeCmd();
    void setObj3DSubscribeCmd();
    void sendSubscribeCmd();
    int checkFirmwareVersion();
    int getWindowsVersionCode() const;
    // The code of a Qt Windows version value (QSysInfo::WinVersion).
    static int windowsVersionCode(int qtWindowsVersion);
    void openDiscoveredKanvo(Kanvo *kanvo);
    void connectKanvo();
    void connectUpdater();
    void forgetKanvo() { kanvo = nullptr; }
    // Test seam: the wait for an answer and the number of times a request is sent.
    void setRequestRetry(int timeoutMs, int attempts)
    {
        requestTimeoutMs = timeoutMs;
        requestAttempts = qMax(1, attempts);
    }

public slots:
    void catchKanvoDiscovered(Kanvo *kanvo);
    void catchKanvoDisappeared(Kanvo *kanvo);
    void catchBLEapdaterIsPoweredOff();
    void catcHostIsConnectable();
    void catchDeviceIsConnected();
    void catchDeviceIsDisconnected();
    void catchKanvoInfos();
    void catchProductInfos();
    void catchErrorBloc(UINT8 ErrorCode, UINT32 background);
    void catchPen3DSignal(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    void relayPen3D(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    void catchPenInSignal();
    void catchPenOutSignal();

signals:
    void kanvoIsDiscoveredSignal(Kanvo *kanvo);
    void kanvoIsDisappearedSignal(Kanvo *kanvo);
    void bleApdaterIsPoweredOffSignal();
    void hostIsConnectableSignal();
    void availableKanvosListIsUpdatedSignal();
    void kanvoIsConnectedSignal();
    void kanvoIsDisconnectedSignal();
    void kanvoInfosAreAvailableSignal();
    void productInfosAreAvailableSignal();
    void SDcardEventSignal(SDCardEventState SdCardstatus);
    void diskStatusReceivedSignal();
    void batteryStatusSignal(BatteryStatus batteryStatus);
    void batteryLevelChangedSignal(int batteryLevel);
    void onKanvoButton1PressedSignal();
    void onKanvoButton2PressedSignal();
    void button1LongPressedSignal();
    void button2LongPressedSignal();
    void kanvoRefreshSignal();
    void handshakeSignal(uchar id);
    void objectInSignal();
    void objectOutSignal();
    void penInClientZoneSignal();
    void penOutClientZoneSignal();
    void pen3DSignal(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    // Relay of Kanvo::penStreamGap: pen samples were lost between the last pen3DSignal and
    // the next.
    void penStreamGapSignal();
    void obj3DSignal(QVector3D objPos, QVector3D objAngle);
    void locStatusSignal(QList<qreal> innov, uchar levelDisturbance, uchar locStatus);
    void updateBeginSignal();
    void updateProgressionSignal(int index, int total);
    void updateStatusSignal(float updatePercentage);
    void updateEndSignal();
    void updaterErrorSignal(UpdaterError error);
    void updateIsNeededSignal(UpdaterNotification notification);
    void httpRequestTimoutSignal();
    // The controller gave up a connection: the discovery could open no device (relayed from
    // KanvoManager::kanvoUnreachable, with its cause and the lock file in the way or the lock
    // folder to look in, if any), or the opened one never described itself. The discovery goes
    // on looking either way.
    void connectionFailedSignal(KanvoConnectionFailure cause, const QString &lockPath);

private:
    void notify(const QString &text);
    bool insideZone(const QVector3D &position) const;
    // Starts waiting for the answers to these requests, just sent to the opened device.
    void awaitAnswers(const QList<quint8> &requests);
    void answerReceived(quint8 request);
    void askAgain();
    void giveUpConnection();

    // One event of the device's pen road, as it came.
    struct PenEvent
    {
        enum Kind : quint8 { Sample, Gap, ObjectIn, ObjectOut, Handshake, Button1, Button2 };
        explicit PenEvent(Kind k = Sample) : kind(k) {}
        Kind kind;
        char contact = 0;
        int id = 0; // the object id of a handshake
        float timestamp = 0;
        QVector3D position;
        QVector3D angle;
    };
    // Passes the event on, or holds it while the opened device has not described itself.
    void deliver(const PenEvent &event);
    void pass(const PenEvent &event);
    void holdUntilDescribed();
    void releaseHeld();
    void dropHeld(const char *why);
    // Back to passing events straight on, with nothing held.
    void stopHolding();

    KanvoManager *discovery = nullptr;
    QPointer<Kanvo> kanvo;
    Updater *updater = nullptr;
    FileManager *fileManager = nullptr;
    int subscriptionMode = 0;
    uchar firmware[4] = {0, 0, 0, 0};
    bool hasFirmware = false;
    quint64 serialNumber = 0;
    quint16 subscriptionMask = Pen3DMask;
    TrayNotifier *tray = nullptr;
    bool penInZone = false;
    // The device has said whether the pen is in (an object event or a handshake) since it
    // was last connected. A tablet that comes back with the pen already over it says nothing
    // and only streams: until it speaks, a sample inside the drawing zone counts as pen in.
    bool penPresenceKnown = false;
    // The user was told of the last disconnection and not yet of a device found since.
    bool disconnectionTold = false;
    // Likewise for a failed connection: told once until a device is found.
    bool failureTold = false;
    QTimer requestTimer;
    QList<quint8> awaitedRequests; // sent to the opened device, not answered yet
    int requestRounds = 0;         // how many times they have been sent
    int requestTimeoutMs = DefaultRequestTimeoutMs;
    int requestAttempts = DefaultRequestAttempts;
    bool holding = false;    // from the connection until the device's information
    QVector<PenEvent> held;  // in the device's order, MaxHeldEvents at most (and a gap)
    int heldNext = 0;        // the next one to pass on while they go
    int heldDropped = 0;     // events dropped past the bound
    bool gapHeldLast = false; // the last held event stands for events dropped
    quint32 holdRound = 0;    // one a connection, so a release stops at the next one's
};
