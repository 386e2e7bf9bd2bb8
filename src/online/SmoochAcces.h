// Client of the support-chat web service (REST interface version 1): app-user set-up and
// profile, user events, the user's conversation (read, text messages, images) and the
// service's web hooks. Requests queue in a pool and go one at a time, in order, while the
// network is accessible; every request carries a bearer token (makeSmoochJwt). Owned by
// whoever creates it; the application itself creates none.
#pragma once

#include "online/SmoochMessage.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QHttpMultiPart;
class QNetworkReply;
class QNetworkRequest;

// The HTTP status of a handled reply, every 2xx reported as 200; 0 when there was no
// HTTP answer (connection failure, deadline).
typedef int SmoochError;

// The service's address and how long one reply may take.
struct SupportChatConfig
{
    QUrl serviceBase;             // origin in front of "/v1/"; HTTPS unless told otherwise
    int replyTimeoutMs = 30000;   // overall deadline of one reply

    // LUMETRA_SUPPORT_CHAT_URL (unset: no address, every request fails with status 0).
    static SupportChatConfig fromEnvironment();
};

// One queued request; owns its request, its reply and its body.
struct SmoochRequest
{
    SmoochRequest() = default;
    SmoochRequest(const SmoochRequest &) = delete;
    SmoochRequest &operator=(const SmoochRequest &) = delete;
    ~SmoochRequest();

    bool bodyIsBytes = true;                       // the body is bodyBytes, else bodyMultiPart
    QNetworkRequest *request = nullptr;
    QNetworkReply *reply = nullptr;                // of the last sending; null until sent
    int operation = QNetworkAccessManager::GetOperation;
    QByteArray *bodyBytes = nullptr;               // put and post only
    QHttpMultiPart *bodyMultiPart = nullptr;       // image upload only
    // A multipart body is read as it is sent; a sending cut off by a network loss needs a
    // fresh one (same parts, same boundary) for the next.
    std::function<QHttpMultiPart *()> rebuildMultiPart;
};

class SmoochAcces : public QObject
{
    Q_OBJECT
public:
    // A reply body larger than this (a conversation is text and links) is cut off and
    // reported with status 0.
    static constexpr qint64 MaxReplyBytes = 4 * 1024 * 1024;

    // The user id, the signing secret and the key id are the caller's credentials. Sends
    // the app-user initialisation at once.
    SmoochAcces(const QString &userId, const QString &secret, const QString &keyId, QObject *parent = nullptr,
                const SupportChatConfig &config = SupportChatConfig::fromEnvironment());
    ~SmoochAcces() override;

    bool isNetworkAccessible() const { return accessible; }
    // The messages of the last conversation reply that held any; null before.
    const QList<SmoochMessage> *getMessages() const { return messages; }
    int pendingRequests() const { return pool.size(); }

    // Texts per role: web-hook trigger and message role (empty for an unknown role).
    static QString triggerText(SmoochRole role);
    static QString roleText(SmoochRole role);

signals:
    void requestReply(QByteArray reply, SmoochError error);
    void newRequest(SmoochRequest *request);

public slots:
    void addRequestToThePool(SmoochRequest *request);
    // Qt 5.15 marks the accessibility report deprecated; it is still the only one it gives.
#ifndef Q_MOC_RUN
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
#endif
    void networkAccessibleUpdated(QNetworkAccessManager::NetworkAccessibility accessible);
#ifndef Q_MOC_RUN
    QT_WARNING_POP
#endif
    void createWebHook(const QString &webhook, SmoochRole role = 0);
    void listWebHooks();
    void getWebHook(const QString &hookID);
    void updateWebHook(const QString &hookID, const QString &webhook, SmoochRole role = 0);
    void deleteWebHooks(const QString &hookID);
    void initUser(const QString &userID);
    void getAppUser();
    void updateUser(const QString &firstName = QString(), const QString &surname = QString(),
                    const QString &email = QString(),
                    const QMap<QString, QString> &properties = QMap<QString, QString>());
    void sendUserEvent(const QString &eventName);
    void precreateUser(const QString &firstName, const QString &surname, const QString &email,
                       const QMap<QString, QString> &properties = QMap<QString, QString>());
    void getConversation();
    void sendMessage(const SmoochMessage &message);
    // Takes ownership of image in every case. False, and nothing queued, when the file
    // cannot be opened for reading.
    bool uploadImage(const QString &userName, const QString &imageName, const QString &imageMimeType,
                     SmoochRole userRole, QFile *image);

private:
    void networkReplyFinished(QNetworkReply *reply);
    void sendNextRequest();
    void parseMessages(const QJsonObject &conversation);
    void queue(const QString &url, int operation, const QString &tokenUser, const QJsonObject *body);
    QString userPath() const { return appUsersUrl + QLatin1Char('/') + userId; }

    QList<SmoochMessage> *messages = nullptr;
    QString userId;
    QNetworkAccessManager *manager = nullptr;
    bool busy = false;
    QList<SmoochRequest *> pool;
    QString webhooksUrl;
    QString initUrl;
    QString appUsersUrl;
    QString keyId;
    QString secret;
    bool accessible = true;
    int replyTimeoutMs = 30000;
};
