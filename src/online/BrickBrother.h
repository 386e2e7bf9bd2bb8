// Usage analytics: posts a data record (installation, system, GPU, version, connected
// Kanvo) and, once the back end has given an installation id, a session record every few
// seconds so that the back end can count usage time. Fire-and-forget: nothing waits for it
// and nothing is retried. Process-wide singleton (instance()); tests build their own.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

struct AnalyticsConfig
{
    QUrl baseUrl;                   // the back end's origin; HTTPS unless told otherwise
    QByteArray apiKey;              // sent as the "apikey" header
    int heartbeatMs = 5000;         // session heartbeat
    int replyTimeoutMs = 30000;     // overall deadline of one reply

    bool isComplete() const { return baseUrl.isValid() && !baseUrl.isEmpty() && !apiKey.isEmpty(); }
    // LUMETRA_ANALYTICS_URL and LUMETRA_ANALYTICS_API_KEY; without both nothing is sent.
    static AnalyticsConfig fromEnvironment();
};

class BrickBrother : public QObject
{
    Q_OBJECT
public:
    static BrickBrother *instance();
    explicit BrickBrother(const AnalyticsConfig &config, QObject *parent = nullptr);
    ~BrickBrother() override;

    // Written by the main window: firmware "major.minor.patch" and the decimal serial number.
    QString kanvoFirmwareVersion;
    QString kanvoSerialNumber;

    QString deviceId() const { return m_deviceId; }
    QString sessionId() const { return m_sessionId; }
    bool isHeartbeatActive() const { return heartbeat.isActive(); }
    // "public: ", "beta: " or "dev: " by release channel, then the application version.
    static QString versionText();

signals:
    // A data or session reply has been read (also a failed or timed-out one).
    void dataReplyRead();
    void sessionReplyRead();

public slots:
    void sendData();
    void sendSession();
    void catchFinishSendDatas(QNetworkReply *reply);
    void catchFinishSendSessions(QNetworkReply *reply);

private:
    QNetworkRequest baseRequest(const QString &path) const;
    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &body);

    AnalyticsConfig config;
    QString m_deviceId;
    QTimer heartbeat;
    QString gpuText;
    QString glVersionText;
    QString m_sessionId;
    QNetworkAccessManager *manager = nullptr; // made at the first request
    bool warnedUnconfigured = false;
};
