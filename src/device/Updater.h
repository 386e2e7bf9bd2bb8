// Keeps a device's firmware current: asks the update server which version is the latest
// for the device's product, and relays an update between the server (TCP, 18-byte headers)
// and the device (firmware blocs of 48 bytes under a sliding window with acknowledgements).
// Owned by LUMETRAController; the attached device is not owned and is forgotten when it
// disconnects. The server's host and ports are configuration (UpdateServerConfig).
// An update that neither side advances within the relay time-out, or whose server closes,
// resets or sends what cannot be a message, ends with one updaterError, as a refusal does.
#pragma once

#include "device/DataBloc.h"
#include "device/Kanvo.h"
#include "device/KanvoTypes.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QVector>
#include <cstdint>

class Kanvo_p;
class QNetworkReply;

enum UpdaterError : int {
    UpdaterError_Device_Time_Out = 0,
    UpdaterError_Update_cancelled = 1,
    UpdaterError_Server_Not_Found = 2,
    UpdaterError_Update_error = 3,
    UpdaterError_Device_Has_No_Serial_Number = 4
};

enum UpdaterNotification : int {
    UpdaterNotification_Update_Needed = 0,
    UpdaterNotification_Up_To_Date = 1,
    UpdaterNotification_Check_Failed = 2
};

Q_DECLARE_METATYPE(UpdaterError)
Q_DECLARE_METATYPE(UpdaterNotification)

// Where the update server is. The host has no built-in value: it comes from the environment
// (LUMETRA_UPDATE_SERVER_HOST); the ports default to 8000 (version check) and 80 (relay) and
// may be moved with LUMETRA_UPDATE_CHECK_PORT and LUMETRA_UPDATE_RELAY_PORT.
struct UpdateServerConfig
{
    static constexpr quint16 DefaultCheckPort = 8000;
    static constexpr quint16 DefaultRelayPort = 80;

    QString host;
    quint16 checkPort = DefaultCheckPort;
    quint16 relayPort = DefaultRelayPort;

    static UpdateServerConfig fromEnvironment();
};

class Updater : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeaderSize = 18;
    static constexpr int BlocData = 48;
    static constexpr int MaxMessageData = 250002; // a message to the server, header excluded
    static constexpr int SendBufferSize = HeaderSize + MaxMessageData;
    static constexpr int ReceiveBufferLimit = 300000;
    static constexpr int DefaultSocketTimeoutMs = 10000;
    static constexpr int DefaultDeviceTimeoutMs = 5000;
    static constexpr int DefaultCheckTimeoutMs = 10000;
    // Longest silence of both the server and the device while an update runs.
    static constexpr int DefaultRelayTimeoutMs = 30000;
    // Complete server messages waiting for the device to take the batch before them.
    static constexpr int MaxQueuedBytes = 4 * ReceiveBufferLimit;
    // The version answer is one decimal number; a longer reply is refused unread.
    static constexpr int MaxVersionAnswerBytes = 4096;
    static constexpr int UsbWindow = 5;
    // Device time-outs resent before the update is given up.
    static constexpr int DeviceRetries = 3;
    static constexpr uchar RefusalType = 254;

    Updater();
    explicit Updater(int serialRequired);
    explicit Updater(Kanvo *kanvo, int serialRequired = 1);
    Updater(Kanvo *kanvo, int serialRequired, quint32 headerVersion, uchar windowsCode, uchar platform,
            quint16 clientValue);
    ~Updater() override;

    void setKanvo(Kanvo *kanvo, uchar windowsCode, uchar platform, quint16 clientValue, int headerMode);
    Kanvo *getKanvo() const { return kanvo; }
    void setServer(const QString &host, quint16 port);
    QString getServerHost() const { return host; }
    // False when no update server is configured: an update then has nothing to reach.
    bool hasServer() const { return !host.trimmed().isEmpty(); }
    quint16 getServerPort() const { return port; }
    // The version check's endpoint (the update server's host on its HTTP port).
    void setVersionCheckServer(const QString &host, quint16 port);
    void setReplayMode(int mode) { replayMode = mode; }
    void setHeaderVersion(quint32 version) { headerVersion = version; }
    void setTimeouts(int socketMs, int deviceMs, int checkMs);
    void setRelayTimeout(int ms) { relayTimeoutMs = ms; }
    void stopUpdate();
    // Between the start of an update and its end, error or stop.
    bool isRelaying() const { return relaying; }

    // Cuts the complete messages off the front of buffer (header and data each). False when
    // the stream cannot be the server's: a length no message can have.
    static bool takeServerMessages(QByteArray &buffer, QList<QByteArray> *messages);
    // The version check's verdict on an HTTP answer: true with the latest version only for a
    // 2xx status whose body is one unsigned decimal number.
    static bool readVersionAnswer(int httpStatus, const QByteArray &body, quint32 *latest);
    // Bytes from the server as the socket delivers them (the socket's readyRead path).
    void receiveFromServer(const QByteArray &bytes);

    UpdaterNotification getNotification() const { return notification; }
    quint32 getDeviceVersion() const { return deviceVersion; }
    quint32 getLatestVersion() const { return latestVersion; }
    int getWindow() const { return window; }
    int getLastAck() const { return lastAck; }
    int getLastSent() const { return lastSent; }
    int pendingBlocs() const { return blocs.size(); }

public slots:
    void launchUpdate();
    void checkForUpdate(QNetworkReply *reply);
    void onKanvoSelected(Kanvo *kanvo);
    void onConnexionSuccess();
    void onDataReceived();
    void onDisconnectedSocket();
    void onSocketTimeout();
    void onHttpRequestTimeout();
    void onRelayTimeout();
    void onSocketError(QAbstractSocket::SocketError socketError);
    void onDeviceReady();
    void onDeviceInfoReady();
    void onKanvoDisconnected();
    void onICTInfoReceived();
    void onDeviceTimeout();
    void onOperationDone(OpResponseStatus status, uint64_t opcode);
    void onFWFragmentReceived(int id, int current, int Nb);
    void reimitDebugText(QString str);

signals:
    void beginUpdate();
    void blocSent(int index, int nb);
    void updateStatus(float updatePercentage);
    void endUpdate();
    void socketTimeout();
    void deviceTimeout();
    void deviceIsReady();
    void updateIsNeededSignal(UpdaterNotification notification);
    void httpRequestTimoutSignal();
    void serverError();
    void updaterError(UpdaterError error);
    void dataReceivedFromServer(QByteArray receivedData);
    void dataSendedToServer(QByteArray receivedData);
    void debugText(QString str);
    void warning(QString str);
    void error(QString str);

private:
    void init(int serialRequired, quint32 headerVersion, uchar windowsCode, uchar platform, quint16 clientValue);
    Kanvo_p *engine() const;
    void attach(Kanvo *kanvo);
    void connectDeviceSignals();
    void disconnectDeviceSignals();
    void handleServerMessages();
    void endRelay();
    void serverFault(const QString &reason);
    void relayServerMessage(const QByteArray &message);
    void serverRefusal();
    void sendWindow();
    void sendToServer(uchar type, const QByteArray &data);
    void resetCounters();

    QPointer<Kanvo> kanvo;
    uchar headerMode = 0;
    bool koPending = false;
    QTimer *checkTimer = nullptr;
    quint32 deviceVersion = 0;
    quint32 latestVersion = 0;
    UpdaterNotification notification = UpdaterNotification_Up_To_Date;
    QTcpSocket *socket = nullptr;
    QByteArray sendBuffer;
    QByteArray receiveBuffer;        // the unfinished message, at most ReceiveBufferLimit bytes
    QList<QByteArray> queuedMessages; // complete, not yet relayed
    qint64 queuedBytes = 0;
    bool relaying = false;
    QVector<DataBloc> blocs;
    int replayMode = 0;
    int messageType = 0;
    int deviceRetries = 0;
    QTimer *deviceTimer = nullptr;
    QTimer *socketTimer = nullptr;
    QTimer *relayTimer = nullptr; // restarted by every server message and device answer
    int lastAck = -1;
    int lastSent = -1;
    bool serialRequired = true;
    quint32 headerVersion = 0;
    uchar windowsCode = 0;
    uchar platform = 0;
    quint16 clientValue = 0;
    QNetworkAccessManager network;
    QPointer<QNetworkReply> pendingReply;
    int window = UsbWindow;
    QString host;
    quint16 port = UpdateServerConfig::DefaultRelayPort;
    QString checkHost;
    quint16 checkPort = UpdateServerConfig::DefaultCheckPort;
    int socketTimeoutMs = DefaultSocketTimeoutMs;
    int deviceTimeoutMs = DefaultDeviceTimeoutMs;
    int checkTimeoutMs = DefaultCheckTimeoutMs;
    int relayTimeoutMs = DefaultRelayTimeoutMs;
    QList<QMetaObject::Connection> updateConnections;
};
