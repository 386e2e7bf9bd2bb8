// The private side of one device: the protocol engine and abstract base of the transports.
// It owns its public handle (Kanvo), its receive FIFOs and its timers; whoever releases a
// device schedules the engine for deletion, which takes the handle with it.
#pragma once

#include "device/DataBloc.h"
#include "device/KanvoTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QGenericMatrix>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QVector3D>
#include <QVector>

class Fifo;
class Kanvo;

class Kanvo_p : public QObject
{
    Q_OBJECT
public:
    // Silence of a subscribed stream for this long is reported as a disconnection.
    static constexpr int DefaultWatchdogIntervalMs = 3000;
    static constexpr int DefaultIdentificationTimeoutMs = 10000;
    // Once a subscribed stream has been silent for the watchdog interval, the device is asked
    // for its battery state and has this long to answer before it counts as lost.
    static constexpr int DefaultProbeWaitMs = 1000;
    // Stream-mask bits after which the host expects a continuous stream.
    static constexpr quint16 ContinuousStreamMask = 0x7002;
    // Upper bound on a fragment count or index announced by the device: 2^20 fragments is
    // 64 MiB of file data, far above any memory-card drawing, and keeps every list sized
    // from such a field small enough to allocate.
    static constexpr quint32 MaxFragmentCount = 1u << 20;
    // Largest step of the pen samples' counter (device ticks of 1/280 s, 16-bit, wrapping)
    // that is not a gap. The device samples every 2 ticks (the spacing inside a packed bloc),
    // 2 or 3 at 100 samples a second; a step past 28 ticks (0.1 s: ten or more samples
    // missing at 100 a second) is reported as a gap. A few missing samples are left to the
    // stroke's curve, which bridges them much as the pen went, where a split would leave a
    // hole; a counter that steps back is a gap too (it is a step of nearly 2^16).
    static constexpr quint16 MaxPenCounterStep = 28;

    Kanvo_p();
    ~Kanvo_p() override;

    // Transport operations; the base opens nothing and drops every byte.
    virtual bool open();
    virtual bool close();
    virtual QString getPortName();
    virtual void sendData(QByteArray data);

    Kanvo *getHandle() const { return handle; }

    // The one way a discovery manager lets go of an engine it created. A receiver of one of
    // the engine's signals may release it (an unplug noticed in a nested event loop, say)
    // while the parser that emitted the signal is still on the stack: the deletion then waits
    // until the outermost dispatch has returned, and no further bloc is dispatched.
    void release();
    bool isReleased() const { return releaseRequested; }
    bool isDispatching() const { return dispatchDepth > 0; }

    void sendBloc(const DataBloc &bloc);
    void markDisconnected();
    // Bytes of the stream were lost (the transport could not keep them): the pen stream has
    // a gap here, whatever the counter of the next sample says.
    void reportStreamGap();
    // The link counts as lost although the transport still holds it (the device stopped
    // answering): disconnected, and the discovery told, which drops the device and looks for
    // it again later, as for a silent stream.
    void reportLinkLost();
    void parseBloc(const DataBloc &bloc);
    void sendSubscription();
    bool startIdentification(int flags);
    QByteArray getHUID(bool *ok);
    int checkFirmware();
    static QDateTime decodePackedDateTime(quint32 packed);

    // Framed parser over one of this engine's FIFOs; every good bloc goes to parseBloc.
    void parseStream(Fifo *fifo);
    // Unframed parser of a file downloaded from the memory card; removes its 4-byte header
    // from the caller's array.
    void parseFile(QByteArray &file);
    static QVector<int> fragmentIndexes(const QVector<DataBloc> &blocs);
    static QVector<int> missingFragments(const QVector<DataBloc> &blocs);
    static QByteArray assembleFragments(const QVector<DataBloc> &blocs, bool *ok);
    // The index a file or firmware fragment carries.
    static quint32 fragmentIndex(const DataBloc &b);

    // Sensor configuration through bloc 96.
    int setSensorMatrix(uchar sensorId, const QByteArray &matrix36);
    int setSensorOffset(uchar sensorId, const QByteArray &offset12);
    int sendConfig9();
    int sendConfig7();
    int requestSensorOffsets();
    int requestSensorMatrices();
    int requestConfig(KanvoConfig config);
    QList<QVector3D> getSensorsPositions() const;
    static int getSensorsNumber(uchar generation);

    // Intervals are injectable so tests need not wait the device's real time-outs.
    void setWatchdogInterval(int ms) { watchdogIntervalMs = ms; }
    int getWatchdogInterval() const { return watchdogIntervalMs; }
    void setIdentificationTimeout(int ms) { identificationTimeoutMs = ms; }
    void setProbeWait(int ms) { probeWaitMs = ms; }
    bool isWatchdogActive() const { return watchdog.isActive(); }
    // The silent device has been asked whether it is still there and has not answered yet.
    bool isProbing() const { return probing; }

    // What the device has told about itself; positions in device position units.
    QString name;
    float clientWidth = 0, clientHeight = 0;
    float clientZoneWidth = 0, clientZoneHeight = 0;
    float clientZoneX = 0, clientZoneY = 0;
    uchar firmware[4] = {0, 0, 0, 0}; // hardware generation, major, minor, patch
    int memoryLeft = 0;                // kilobytes
    int filesNumber = 0;
    int connectionState = 0;           // 1 connected, 0 not; set by the transport
    int identificationFlags = 0;       // KanvoIdentification bits still awaited
    int comType = 0;                   // KanvoComType of the transport; HID leaves 0
    QVector<DataBloc> firmwareFragments; // bloc 57, arrival order; the updater empties it
    QVector<DataBloc> fileFragments;     // bloc 11, arrival order; the file manager empties it
    quint64 serialNumber = 0;
    int ictInfo[16] = {};
    QByteArray huid;
    quint16 streamMask = 0;
    QTimer *identificationTimer = nullptr;
    bool identified = false;
    QTimer watchdog;
    Kanvo *handle = nullptr;
    QList<Fifo *> fifos;

signals:
    void recognizedAsKanvo(Kanvo *kanvo);
    void recognizedAsOtherDevice(Kanvo *kanvo);
    void ictInfoReady();
    void checkupInfoReady(char *data);
    void hashUID(QByteArray uid);
    void kanvoConfigAck(KanvoConfig config, uchar errorCode);
    void newBlocReceived_raw(QByteArray rawData);
    void hidConfigReceived(S_ORVO_DATABLOC_HID_CONFIG hid_conf);
    void kanvoIdentified(Kanvo *kanvo);
    void errorBloc(UINT8 ErrorCode, UINT32 background);
    void FwBlocReady();
    void newFwFragment(int id, int current, int Nb);
    void bootFinished();
    void debugText(QString str);
    void sendDisconnectionNotification(Kanvo *kanvo);
    // The transport could not open its link (a port busy, gone or refused).
    void openFailed(Kanvo *kanvo);
    void locStatus(QList<qreal> innov, uchar levelDisturbance, uchar locStatus);
    void sensorStatus(qulonglong calibSensCorrupted, qulonglong calibOffsetCorrupted);
    void sensSetting(uchar sensorID, QMatrix3x3 sensMat);
    void offsetSetting(uchar sensorID, QVector3D offset);
    void DataToBeSent(QByteArray dataToSend);
    void testResultReceived(S_ORVO_DATABLOC_RESULT_TESTS testResult);

public slots:
    void identificationCatchDeviceIsConnected();
    void identificationCatchDeviceIsDisconnected();
    void identificationCatchKanvoInfos();
    void identificationCatchProductInfos();
    void identificationCatchProductHUID(QByteArray HUID);
    void identificationTimeout();
    void parseConfigAck(KanvoConfig config, UINT8 errorCode, UINT8 isAck, QByteArray receivedData);
    void catchDisconnectionTimerTimeout();
    void catchDeviceIsDisconnected();

private:
    void clearIdentificationBit(int bit);
    void disconnectIdentification();
    bool sensorReadAllowed() const;
    // The firmware version without its generation byte, as one number (major, minor, patch bytes).
    int firmwareVersion() const;
    int requestAllSensors(KanvoConfig config);
    static quint32 fragmentCount(const DataBloc &b);
    static QByteArray fragmentData(const DataBloc &b);
    void dropStalledBytes(Fifo *fifo);
    // Every pen sample's counter passes here before the sample is emitted.
    void notePenCounter(quint16 counter);
    void dispatchBloc(const DataBloc &b);
    // Moves every complete frame at the head of the FIFO into pendingBlocs and removes its bytes.
    void takeFrames(Fifo *fifo);
    // Dispatches the blocs the parser has taken out of the FIFOs, oldest first. A nested
    // event loop run by a receiver may parse again; it carries on from the same queue, so
    // every bloc is dispatched once and in arrival order.
    void dispatchPending();

    friend class DispatchScope;
    int dispatchDepth = 0;
    bool releaseRequested = false;
    bool deletionPosted = false;
    QQueue<DataBloc> pendingBlocs;
    bool probing = false;
    quint16 lastPenCounter = 0;
    bool penCounterKnown = false;

    int watchdogIntervalMs = DefaultWatchdogIntervalMs;
    int probeWaitMs = DefaultProbeWaitMs;
    int identificationTimeoutMs = DefaultIdentificationTimeoutMs;
    QList<QMetaObject::Connection> identificationConnections;
};
