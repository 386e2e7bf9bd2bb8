// The handle of one device: what every other part holds and passes around. It keeps no
// state of its own; commands and getters go through its engine (Kanvo_p), which creates
// and deletes it. Between a discovery manager's release of the engine and the engine's
// deferred deletion the engine pointer is null and the getters answer fixed defaults.
#pragma once

#include "device/KanvoTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector3D>
#include <cstdint>

class Kanvo_p;

class Kanvo : public QObject
{
    Q_OBJECT
public:
    // Result of the subscription commands and sendRequest.
    static constexpr int Sent = 0;
    static constexpr int NotConnected = 3;

    explicit Kanvo(Kanvo_p *engine);

    Kanvo_p *getEngine() const { return d; }
    // Cleared when the engine is released (Kanvo_p::release).
    void setEngine(Kanvo_p *engine) { d = engine; }

    bool open();
    bool close();
    QString getPortName();

    int setSubscription(quint16 mask, bool enable, bool send);
    int enableSubscription(quint16 mask, bool send);
    int subscribe(quint16 mask);
    int unsubscribe(quint16 mask, bool send);
    int unsubscribeAll(bool send);
    int sendRequest(quint8 code);

    // Sends the new name; a name the device cannot store (DataBloc::isStorableName) is not
    // sent and gives false.
    bool setName(const QString &name);
    void setDateTime();
    void sendFourByteText(const QString &text);
    void sendConfigSwitch(bool on);
    void sendConfigQuad(quint8 first, float second, float third, float fourth);
    void sendConfigPair(qint32 first, qint32 second);
    void formatDisk();
    void requestFileDescription(quint16 fileId);
    void requestFile(quint16 fileId);
    void deleteFile(quint16 fileId);
    void requestVignette(quint16 fileId);
    void requestFileBloc(quint16 fileId, quint32 blocIndex);
    void requestVignetteBloc(quint16 fileId, quint32 blocIndex);

    QString getName() const;
    int getConnectionState() const;
    int getComType() const;
    int getPendingIdentification() const;
    float getClientWidth() const;
    float getClientHeight() const;
    float getClientZoneWidth() const;
    float getClientZoneHeight() const;
    float getClientZoneX() const;
    float getClientZoneY() const;
    // The engine's 4 bytes (generation, major, minor, patch); null without an engine.
    const uchar *getFirmwareVersion() const;
    int getFilesNumber() const;
    int getMemoryLeft() const;

signals:
    void deviceIsConnected();
    void deviceIsDisconnected();
    void deviceInfoReady();
    void batteryStatus(BatteryStatus batteryStatus);
    void percentBatteryLevel(int batteryLevel);
    void handshake(int id);
    void objectIn(int id);
    void objectOut(int id);
    void pen2D(QVector3D penTipPos, QVector3D penTipAngle, char contact);
    void pen3D(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    // Pen samples were lost between the last pen3D and the next one (the device's counter
    // jumped, or the link could not keep what arrived): the stroke must not be drawn across.
    void penStreamGap();
    void obj3D(QVector3D objPos, QVector3D objAngle);
    void mag3D(QVector3D magPos, QVector3D magMom);
    void button1Pressed();
    void button2Pressed();
    void button1LongPressed();
    void button2LongPressed();
    void magnetometer(QVector3D magMeasures, int ID);
    void accelerometer(QVector3D acceleration, OpAccelerationStatus operation);
    void diskStatusReceived();
    void SDCardEvent(SDCardEventState status);
    void filesDescription(int size, int id, QDateTime date);
    void fileOperation(OpResponseStatus status, uint64_t opcode);
    void newFileFragment(int id, int current, int Nb);
    void kanvoRefresh();

private:
    void sendFileOperation(uchar operation, quint16 fileId, quint32 tag, quint32 blocIndex);
    void sendConfigStore(uchar subId, const QByteArray &data);

    Kanvo_p *d;
};
