/*
 * Queues support-chat REST calls and sends them one at a time. Each public call builds a
 * SmoochRequest holding the URL, a bearer token and an optional JSON or multipart body, then emits
 * newRequest, which appends the record to the pool. sendNextRequest sends only the head of the
 * pool. networkReplyFinished reads the head's reply, emits requestReply(body, status), frees the
 * record and starts the next one. The flags busy and accessible gate sending: a network loss
 * aborts the head's reply but keeps its record, so the same request goes again once access
 * returns. Replies that carry a conversation also refresh the cached message list.
 */
#include "online/SmoochAcces.h"

#include "online/JwtSigner.h"
#include "online/OnlineConfig.h"
#include "online/ReplyDeadline.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

// Only the address comes from the environment; the reply deadline keeps its default.
SupportChatConfig SupportChatConfig::fromEnvironment()
{
    SupportChatConfig config;
    config.serviceBase = OnlineConfig::originFromText(OnlineConfig::environmentText("LUMETRA_SUPPORT_CHAT_URL"));
    return config;
}

// Frees everything the record owns, including a reply it still points to.
SmoochRequest::~SmoochRequest()
{
    delete reply;
    delete request;
    delete bodyBytes;
    delete bodyMultiPart;
}

namespace {
// Copies every entry as a JSON string member; an empty map gives an empty object.
QJsonObject stringMapToObject(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Only non-empty fields become members, so a call with nothing given produces an empty object.
QJsonObject profile(const QString &firstName, const QString &surname, const QString &email,
                    const QMap<QString, QString> &properties)
{
    QJsonObject body;
    if (!firstName.isEmpty())
        body.insert(QStringLiteral("givenName"), firstName);
    if (!surname.isEmpty())
        body.insert(QStringLiteral("surname"), surname);
    if (!email.isEmpty())
        body.insert(QStringLiteral("email"), email);
    if (!properties.isEmpty())
        body.insert(QStringLiteral("properties"), stringMapToObject(properties));
    return body;
}

// Body shared by the create and update web-hook calls: the target plus a one-element trigger list.
// For example, role 1 gives ["message:appUser"], and an unknown role gives [""].
QJsonObject webHookBody(const QString &webhook, SmoochRole role)
{
    QJsonObject body;
    body.insert(QStringLiteral("target"), webhook);
    body.insert(QStringLiteral("triggers"), QJsonArray{SmoochAcces::triggerText(role)});
    return body;
}

// Returns the hardware address of the first interface Qt lists that is not a loopback, even when
// that address is empty. Returns an empty string when every interface is a loopback.
QString firstHardwareAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &itf : interfaces) {
        if (!itf.flags().testFlag(QNetworkInterface::IsLoopBack))
            return itf.hardwareAddress();
    }
    return QString();
}

void setDisposition(QHttpPart &part, const QByteArray &value)
{
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QVariant(value));
}
} // namespace

// Derives the three endpoint roots from the configured origin and creates its own network manager,
// which has no parent and is deleted in the destructor. The init call is queued before the
// constructor returns, so it is the first record in the pool.
SmoochAcces::SmoochAcces(const QString &userId_, const QString &secret_, const QString &keyId_, QObject *parent,
                         const SupportChatConfig &config)
    : QObject(parent), userId(userId_), keyId(keyId_), secret(secret_), replyTimeoutMs(config.replyTimeoutMs)
{
    const QString base = config.serviceBase.toString(QUrl::StripTrailingSlash);
    // With an empty origin, the request URLs are bare paths such as "/v1/init".
    if (base.isEmpty())
        qWarning() << "[SmoochAcces] No support-chat service address configured (LUMETRA_SUPPORT_CHAT_URL)";
    webhooksUrl = base + QStringLiteral("/v1/webhooks");
    initUrl = base + QStringLiteral("/v1/init");
    appUsersUrl = base + QStringLiteral("/v1/appusers");

    // The type is registered by name so it can travel through queued signal connections.
    qRegisterMetaType<SmoochError>("SmoochError");
    manager = new QNetworkAccessManager;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // Only a definite "not accessible" holds requests back: Qt 5.15 often cannot tell.
    accessible = manager->networkAccessible() != QNetworkAccessManager::NotAccessible;
    connect(manager, &QNetworkAccessManager::networkAccessibleChanged, this, &SmoochAcces::networkAccessibleUpdated);
    QT_WARNING_POP
    connect(this, &SmoochAcces::newRequest, this, &SmoochAcces::addRequestToThePool);
    initUser(userId);
}

// Requests still in the pool are dropped unsent, and no requestReply is emitted for them.
SmoochAcces::~SmoochAcces()
{
    // Records first: their replies belong to the manager's connections.
    qDeleteAll(pool);
    pool.clear();
    delete manager;
    delete messages;
}

QString SmoochAcces::triggerText(SmoochRole role)
{
    switch (role) {
    case 0: return QStringLiteral("message");
    case 1: return QStringLiteral("message:appUser");
    case 2: return QStringLiteral("message:appMaker");
    default: return QString();
    }
}

QString SmoochAcces::roleText(SmoochRole role)
{
    switch (role) {
    case 0: return QStringLiteral("message");
    case 1: return QStringLiteral("appUser");
    case 2: return QStringLiteral("appMaker");
    default: return QString();
    }
}

// Every JSON call goes through here. It sets the operation and the URL (tolerant mode); when there
// is a body, it also sets a JSON content type and a compact copy of the body. The token is signed
// for tokenUser.
void SmoochAcces::queue(const QString &url, int operation, const QString &tokenUser, const QJsonObject *body)
{
    auto *record = new SmoochRequest;
    record->operation = operation;
    record->request = new QNetworkRequest(QUrl(url, QUrl::TolerantMode));
    if (body)
        record->request->setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Made once, here: a request sent again after a network loss keeps its token.
    record->request->setRawHeader("authorization", "Bearer " + makeSmoochJwt(keyId, secret, tokenUser));
    if (body) {
        record->bodyIsBytes = true;
        // The record owns this serialised copy, so the caller's object may go out of scope as soon
        // as queue returns.
        record->bodyBytes = new QByteArray(QJsonDocument(*body).toJson(QJsonDocument::Compact));
    }
    emit newRequest(record);
}

void SmoochAcces::createWebHook(const QString &webhook, SmoochRole role)
{
    const QJsonObject body = webHookBody(webhook, role);
    // Web-hook calls sign with an empty user, so their token has app scope.
    queue(webhooksUrl, QNetworkAccessManager::PostOperation, QString(), &body);
}

void SmoochAcces::listWebHooks()
{
    queue(webhooksUrl, QNetworkAccessManager::GetOperation, QString(), nullptr);
}

void SmoochAcces::getWebHook(const QString &hookID)
{
    queue(webhooksUrl + QLatin1Char('/') + hookID, QNetworkAccessManager::GetOperation, QString(), nullptr);
}

void SmoochAcces::updateWebHook(const QString &hookID, const QString &webhook, SmoochRole role)
{
    const QJsonObject body = webHookBody(webhook, role);
    queue(webhooksUrl + QLatin1Char('/') + hookID, QNetworkAccessManager::PutOperation, QString(), &body);
}

void SmoochAcces::deleteWebHooks(const QString &hookID)
{
    queue(webhooksUrl + QLatin1Char('/') + hookID, QNetworkAccessManager::DeleteOperation, QString(), nullptr);
}

// Describes this machine to the init endpoint: the user id, a device id taken from the first
// non-loopback hardware address, and kernel and product details from QSysInfo. The token is made
// for userID, which can differ from the stored userId that every other user call signs with.
void SmoochAcces::initUser(const QString &userID)
{
    QJsonObject info;
    info.insert(QStringLiteral("appName"), QStringLiteral("Lumetra"));
    info.insert(QStringLiteral("deviceModel"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    info.insert(QStringLiteral("os"), QSysInfo::productType());
    info.insert(QStringLiteral("osVersion"), QSysInfo::productVersion());
    QJsonObject device;
    device.insert(QStringLiteral("id"), firstHardwareAddress());
    device.insert(QStringLiteral("platform"), QStringLiteral("other"));
    device.insert(QStringLiteral("appVersion"), QStringLiteral("1.0"));
    device.insert(QStringLiteral("info"), info);
    QJsonObject body;
    body.insert(QStringLiteral("userId"), userID);
    body.insert(QStringLiteral("device"), device);
    queue(initUrl, QNetworkAccessManager::PostOperation, userID, &body);
}

void SmoochAcces::getAppUser()
{
    queue(userPath(), QNetworkAccessManager::GetOperation, userId, nullptr);
}

// Only the given fields are sent (see profile); an all-default call sends an empty object.
void SmoochAcces::updateUser(const QString &firstName, const QString &surname, const QString &email,
                             const QMap<QString, QString> &properties)
{
    const QJsonObject body = profile(firstName, surname, email, properties);
    queue(userPath(), QNetworkAccessManager::PutOperation, userId, &body);
}

void SmoochAcces::sendUserEvent(const QString &eventName)
{
    const QJsonObject body{{QStringLiteral("name"), eventName}};
    queue(userPath() + QStringLiteral("/events"), QNetworkAccessManager::PostOperation, userId, &body);
}

void SmoochAcces::precreateUser(const QString &firstName, const QString &surname, const QString &email,
                                const QMap<QString, QString> &properties)
{
    // The same profile body plus the stored userId, posted to the collection root instead of the
    // user's own path.
    QJsonObject body = profile(firstName, surname, email, properties);
    body.insert(QStringLiteral("userId"), userId);
    queue(appUsersUrl, QNetworkAccessManager::PostOperation, userId, &body);
}

void SmoochAcces::getConversation()
{
    queue(userPath() + QStringLiteral("/conversation"), QNetworkAccessManager::GetOperation, userId, nullptr);
}

// text and role are always sent, and the other fields only when non-empty. The role goes through
// roleText, so role 2 is sent as "appMaker" and an unknown role as an empty string.
void SmoochAcces::sendMessage(const SmoochMessage &message)
{
    QJsonObject body;
    body.insert(QStringLiteral("text"), message.text);
    body.insert(QStringLiteral("role"), roleText(message.role));
    if (!message.avatarUrl.isEmpty())
        body.insert(QStringLiteral("avatarUrl"), message.avatarUrl.toString());
    if (!message.name.isEmpty())
        body.insert(QStringLiteral("name"), message.name);
    if (!message.email.isEmpty())
        body.insert(QStringLiteral("email"), message.email);
    if (!message.metadata.isEmpty())
        body.insert(QStringLiteral("metadata"), stringMapToObject(message.metadata));
    queue(userPath() + QStringLiteral("/conversation/messages"), QNetworkAccessManager::PostOperation, userId, &body);
}

// Builds a three-part form (role, name, and the file as "source") and hands the record straight to
// newRequest instead of going through queue, because its body is a multipart stream and not bytes.
bool SmoochAcces::uploadImage(const QString &userName, const QString &imageName, const QString &imageMimeType,
                              SmoochRole userRole, QFile *image)
{
    if (!image || !image->open(QIODevice::ReadOnly)) {
        qCritical() << "[SmoochAcces::uploadImage] Cannot open the image"
                    << (image ? image->fileName() : QString()) << ": nothing sent";
        delete image;
        return false;
    }
    const QByteArray role = roleText(userRole).toUtf8();
    const QByteArray name = userName.toUtf8();
    // The file goes with the body that holds it; a rebuilt body takes it over.
    auto build = [role, name, imageName, imageMimeType, image](const QByteArray &boundary) {
        auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // The first build passes no boundary and lets QHttpMultiPart choose one. Rebuilds reuse
        // that boundary, so the Content-Type header set below still matches the body.
        if (!boundary.isEmpty())
            multiPart->setBoundary(boundary);
        QHttpPart rolePart;
        setDisposition(rolePart, "form-data; name=\"role\"");
        rolePart.setBody(role);
        multiPart->append(rolePart);
        QHttpPart namePart;
        setDisposition(namePart, "form-data; name=\"name\"");
        namePart.setBody(name);
        multiPart->append(namePart);
        QHttpPart sourcePart;
        setDisposition(sourcePart, "form-data; name=\"source\"; filename=\"" + imageName.toUtf8() + '"');
        sourcePart.setHeader(QNetworkRequest::ContentTypeHeader, imageMimeType);
        // Rewinding lets a rebuilt body send the file from its first byte again, even after an
        // aborted sending read part of it.
        image->seek(0);
        sourcePart.setBodyDevice(image);
        // From here on, the multipart deletes the file when the multipart itself is deleted.
        image->setParent(multiPart);
        multiPart->append(sourcePart);
        return multiPart;
    };
    QHttpMultiPart *multiPart = build(QByteArray());
    const QByteArray boundary = multiPart->boundary();

    auto *record = new SmoochRequest;
    record->operation = QNetworkAccessManager::PostOperation;
    record->bodyIsBytes = false;
    record->bodyMultiPart = multiPart;
    // Called only by networkAccessibleUpdated, after a network loss aborts this request.
    record->rebuildMultiPart = [build, boundary] { return build(boundary); };
    record->request = new QNetworkRequest(QUrl(userPath() + QStringLiteral("/conversation/images"), QUrl::TolerantMode));
    record->request->setHeader(QNetworkRequest::ContentTypeHeader,
                               QByteArray("multipart/form-data; boundary=" + multiPart->boundary()));
    record->request->setRawHeader("authorization", "Bearer " + makeSmoochJwt(keyId, secret, userId));
    emit newRequest(record);
    return true;
}

// Appends at the tail. The record is sent at once only when nothing is in flight; otherwise it
// waits for the current reply to finish.
void SmoochAcces::addRequestToThePool(SmoochRequest *request)
{
    pool.append(request);
    if (!busy)
        sendNextRequest();
}

// Sends the head of the pool and leaves it in the pool until its reply finishes. While the network
// is known to be inaccessible nothing is sent, and the head waits for networkAccessibleUpdated.
void SmoochAcces::sendNextRequest()
{
    if (!accessible || pool.isEmpty())
        return;
    // busy stays set until networkReplyFinished or a network loss clears it, which keeps
    // addRequestToThePool from sending a second request alongside.
    busy = true;
    SmoochRequest *head = pool.first();
    QNetworkReply *reply = nullptr;
    switch (head->operation) {
    case QNetworkAccessManager::PutOperation:
        reply = head->bodyIsBytes ? manager->put(*head->request, *head->bodyBytes)
                                  : manager->put(*head->request, head->bodyMultiPart);
        break;
    case QNetworkAccessManager::PostOperation:
        reply = head->bodyIsBytes ? manager->post(*head->request, *head->bodyBytes)
                                  : manager->post(*head->request, head->bodyMultiPart);
        break;
    case QNetworkAccessManager::DeleteOperation:
        reply = manager->deleteResource(*head->request);
        break;
    // GetOperation, and any operation value not handled above, is sent as a GET.
    default:
        reply = manager->get(*head->request);
        break;
    }
    head->reply = reply;
    // The whole reply is read once it has finished, bounded by a deadline: a reply that
    // never sends a byte still ends and frees the pool.
    ReplyDeadline::arm(reply, replyTimeoutMs, MaxReplyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { networkReplyFinished(reply); });
}

// Handles only the reply of the pool's head. It reads status and body unless the reply was cut
// off, refreshes the messages from any conversation member, reports, frees the record and sends
// the next request.
void SmoochAcces::networkReplyFinished(QNetworkReply *reply)
{
    if (pool.isEmpty() || pool.first()->reply != reply)
        return; // an aborted sending that was already taken back
    // A reply cut off (deadline, size) has no answer to report, whatever its headers said.
    const bool cutOff = ReplyDeadline::wasCutOff(reply, MaxReplyBytes);
    int status = cutOff ? 0 : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = cutOff ? QByteArray() : reply->readAll();
    // An empty or non-JSON body gives a null document whose object is empty, so no conversation is
    // parsed.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // Parsing happens whatever the status, so any reply that holds a conversation object refreshes
    // the cache.
    if (doc.object().contains(QLatin1String("conversation")))
        parseMessages(doc.object().value(QLatin1String("conversation")).toObject());
    // After this, nothing in this object reacts to the reply again.
    disconnect(reply, nullptr, this, nullptr);
    if (status >= 200 && status <= 299)
        status = 200;
    else
        qCritical() << "[SmoochAcces::networkReplyReadyToRead] ERROR " << doc << " with status code " << status;

    // The record leaves the pool before any signal goes out, so a receiver that queues more work
    // sees a pool without it.
    SmoochRequest *head = pool.takeFirst();
    // Cleared so that deleting the record leaves the reply to deleteLater, instead of deleting it
    // inside its own finished signal.
    head->reply = nullptr;
    reply->deleteLater();
    if (head->bodyMultiPart) {
        // The finished reply may still point at its body until it is gone.
        head->bodyMultiPart->deleteLater();
        head->bodyMultiPart = nullptr;
    }
    delete head;
    // busy is cleared before the signal. A request that a requestReply receiver queues is
    // therefore sent from inside that emit, and the check below then finds busy set again and
    // sends nothing more.
    busy = false;
    emit requestReply(body, status);
    if (!pool.isEmpty() && !busy)
        sendNextRequest();
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
void SmoochAcces::networkAccessibleUpdated(QNetworkAccessManager::NetworkAccessibility state)
{
    accessible = state != QNetworkAccessManager::NotAccessible;
    if (state == QNetworkAccessManager::Accessible) {
        if (!busy)
            sendNextRequest();
        return;
    }
    if (state != QNetworkAccessManager::NotAccessible)
        return;
    // Cleared so that regaining access sends the head again.
    busy = false;
    if (!pool.isEmpty() && pool.first()->reply) {
        QNetworkReply *reply = pool.first()->reply;
        pool.first()->reply = nullptr;
        // Disconnected before the abort, so the finished signal the abort raises never reaches
        // networkReplyFinished and cannot take the record out of the pool.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        // Deleted at once; the record's pointer was cleared above, so its destructor will not
        // delete the reply again.
        delete reply;
        SmoochRequest *head = pool.first();
        if (!head->bodyIsBytes && head->rebuildMultiPart) {
            QHttpMultiPart *used = head->bodyMultiPart;
            head->bodyMultiPart = head->rebuildMultiPart(); // takes the file over first
            delete used;
        }
    }
}
QT_WARNING_POP

void SmoochAcces::parseMessages(const QJsonObject &conversation)
{
    // A conversation without messages, or with an empty array, keeps the previous list, so
    // getMessages never returns to null once a list has been set.
    if (!conversation.contains(QLatin1String("messages")))
        return;
    const QJsonArray array = conversation.value(QLatin1String("messages")).toArray();
    if (array.isEmpty())
        return;
    // The old list is freed here, so a pointer taken from getMessages is no longer valid after a
    // refresh.
    delete messages;
    messages = new QList<SmoochMessage>;
    // A non-object element becomes an empty message with role 0.
    for (const QJsonValue &value : array)
        messages->append(SmoochMessage(value.toObject()));
}
