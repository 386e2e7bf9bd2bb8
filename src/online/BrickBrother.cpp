#include "online/BrickBrother.h"

#include "online/OnlineConfig.h"
#include "online/ReplyDeadline.h"

#include "core/AppInfo.h"
#include "core/UserInfo.h"
#include "gl/OpenGLInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

AnalyticsConfig AnalyticsConfig::fromEnvironment()
{
    AnalyticsConfig config;
    config.baseUrl = OnlineConfig::originFromText(OnlineConfig::environmentText("LUMETRA_ANALYTICS_URL"));
    config.apiKey = OnlineConfig::environmentText("LUMETRA_ANALYTICS_API_KEY").toLatin1();
    return config;
}

namespace {
// The back end answers with a few short JSON records.
const qint64 MaxReplyBytes = 64 * 1024;
} // namespace

BrickBrother *BrickBrother::instance()
{
    static BrickBrother client(AnalyticsConfig::fromEnvironment());
    return &client;
}

BrickBrother::BrickBrother(const AnalyticsConfig &config_, QObject *parent) : QObject(parent), config(config_)
{
    heartbeat.setInterval(config.heartbeatMs);
}

BrickBrother::~BrickBrother()
{
    // The singleton goes at process exit, after the application object: the network
    // manager's own clean-up would then run without the objects it needs, so it is left
    // to the end of the process.
    if (manager && !QCoreApplication::instance()) {
        manager->setParent(nullptr);
        manager = nullptr;
    }
    delete manager;
}

QString BrickBrother::versionText()
{
    const QString status = AppInfo::getStatus();
    QString prefix;
    if (status.contains(QLatin1String("stable")))
        prefix = QStringLiteral("public: ");
    else if (status.contains(QLatin1String("beta")))
        prefix = QStringLiteral("beta: ");
    else if (status.contains(QLatin1String("dev")))
        prefix = QStringLiteral("dev: ");
    return prefix + QCoreApplication::applicationVersion();
}

namespace {
// Never a null array: Qt drops a raw header whose value is null, and the back end expects
// every field, empty ones included (no device id yet, no Kanvo connected).
QByteArray latin1(const QString &text)
{
    QByteArray bytes = text.toLatin1();
    return bytes.isNull() ? QByteArray("") : bytes;
}
QByteArray utf8(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    return bytes.isNull() ? QByteArray("") : bytes;
}
} // namespace

QNetworkRequest BrickBrother::baseRequest(const QString &path) const
{
    QNetworkRequest request(QUrl(config.baseUrl.toString(QUrl::StripTrailingSlash) + path, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("apikey", config.apiKey.isNull() ? QByteArray("") : config.apiKey);
    request.setRawHeader("Cache-Control", "no-cache");
    return request;
}

QNetworkReply *BrickBrother::post(const QNetworkRequest &request, const QByteArray &body)
{
    if (!manager)
        manager = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager->post(request, body);
    ReplyDeadline::arm(reply, config.replyTimeoutMs, MaxReplyBytes);
    return reply;
}

void BrickBrother::sendData()
{
    if (!config.isComplete()) {
        if (!warnedUnconfigured)
            qInfo() << "[BrickBrother] No analytics back end configured: nothing is sent";
        warnedUnconfigured = true;
        return;
    }
    QNetworkRequest request = baseRequest(QStringLiteral("/api/send-data/"));
    m_deviceId = UserInfo::getDeviceId();
    gpuText = OpenGLInfo::instance()->getGLRenderer();
    glVersionText = OpenGLInfo::instance()->getOpenGLVersion();
    request.setRawHeader("kanvo_sn", latin1(kanvoSerialNumber));
    request.setRawHeader("kanvo_fm", latin1(kanvoFirmwareVersion));
    request.setRawHeader("os_version", utf8(QSysInfo::prettyProductName()));
    request.setRawHeader("os_language", latin1(QLocale::system().name()));
    request.setRawHeader("device_id", latin1(m_deviceId));
    request.setRawHeader("os_architecture", utf8(QSysInfo::currentCpuArchitecture()));
    // The renderer string travels as "device_gpu" and the version string as
    // "opengl_renderer": the back end's field names, kept as they are.
    request.setRawHeader("device_gpu", latin1(gpuText));
    request.setRawHeader("opengl_renderer", latin1(glVersionText));
    request.setRawHeader("device_category", "DESKTOP");
    request.setRawHeader("lumetra_version", utf8(versionText()));
    QNetworkReply *reply = post(request, QByteArrayLiteral("SEND DATA"));
    // Each reply goes to its own handler, so a data reply can never be read as a session
    // reply (which would stop the heartbeat).
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        catchFinishSendDatas(reply);
        reply->deleteLater();
        emit dataReplyRead();
    });
}

void BrickBrother::sendSession()
{
    if (!config.isComplete())
        return;
    QNetworkRequest request = baseRequest(QStringLiteral("/api/send-session/"));
    if (m_deviceId.isEmpty()) {
        sendData();
        return;
    }
    request.setRawHeader("device_id", latin1(m_deviceId));
    request.setRawHeader("kanvo_sn", latin1(kanvoSerialNumber));
    request.setRawHeader("kanvo_fm", latin1(kanvoFirmwareVersion));
    if (!m_sessionId.isEmpty()) {
        request.setRawHeader("session_update", "true");
        request.setRawHeader("session_id", latin1(m_sessionId));
    } else {
        request.setRawHeader("session_update", "false");
        heartbeat.setInterval(config.heartbeatMs);
        heartbeat.start();
        connect(&heartbeat, &QTimer::timeout, this, &BrickBrother::sendSession, Qt::UniqueConnection);
    }
    request.setRawHeader("app_name", "LUMETRA");
    request.setRawHeader("app_version", utf8(versionText()));
    QNetworkReply *reply = post(request, QByteArrayLiteral("SEND SESSION"));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        catchFinishSendSessions(reply);
        reply->deleteLater();
        emit sessionReplyRead();
    });
}

void BrickBrother::catchFinishSendDatas(QNetworkReply *reply)
{
    const QByteArray body = ReplyDeadline::wasCutOff(reply, MaxReplyBytes) ? QByteArray() : reply->readAll();
    if (!body.contains("device"))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isNull())
        return;
    const QJsonArray devices = doc.object().value(QLatin1String("device")).toArray();
    for (const QJsonValue &value : devices) {
        if (m_deviceId.isEmpty()) {
            m_deviceId = value.toObject().value(QLatin1String("_id")).toString();
            if (!m_deviceId.isEmpty())
                UserInfo::setDeviceId(m_deviceId);
        }
        // Without an id a session record would turn into another data record, and a back
        // end that keeps answering without one would be asked again and again.
        if (!m_deviceId.isEmpty())
            sendSession();
    }
}

void BrickBrother::catchFinishSendSessions(QNetworkReply *reply)
{
    const QByteArray body = ReplyDeadline::wasCutOff(reply, MaxReplyBytes) ? QByteArray() : reply->readAll();
    if (body.contains("Sorry,") || body.contains("Match error"))
        return;
    if (!body.contains("{\"session\":")) {
        heartbeat.stop();
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isNull())
        return;
    const QJsonArray sessions = doc.object().value(QLatin1String("session")).toArray();
    for (const QJsonValue &value : sessions) {
        if (m_sessionId.isEmpty())
            m_sessionId = value.toObject().value(QLatin1String("_id")).toString();
    }
}
