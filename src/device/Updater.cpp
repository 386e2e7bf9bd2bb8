/*
 * Updates a device's firmware through a remote server. When the device's details arrive, its four
 * version bytes go to the check server over HTTP, and the decimal answer decides the notification.
 * launchUpdate then opens a TCP connection to the relay server. Each framed server message is cut
 * into blocs that are sent to the device a window at a time and acknowledged through fileOperation
 * before the next message goes. Fragments the device sends back are assembled, framed and written
 * to the server, while three timers bound the connection, the device's answers and the silence of
 * both sides.
 */
#include "device/Updater.h"

#include "device/Kanvo.h"
#include "device/Kanvo_p.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>
#include <QtEndian>
#include <cstdio>
#include <cstring>

UpdateServerConfig UpdateServerConfig::fromEnvironment()
{
    UpdateServerConfig config;
    // A blank or unset host means no version check is made. A port that is not a number from 1 to
    // 65535 keeps the config's default.
    config.host = QString::fromLocal8Bit(qgetenv("LUMETRA_UPDATE_SERVER_HOST")).trimmed();
    bool ok = false;
    const uint check = qEnvironmentVariable("LUMETRA_UPDATE_CHECK_PORT").toUInt(&ok);
    if (ok && check > 0 && check < 65536)
        config.checkPort = quint16(check);
    const uint relay = qEnvironmentVariable("LUMETRA_UPDATE_RELAY_PORT").toUInt(&ok);
    if (ok && relay > 0 && relay < 65536)
        config.relayPort = quint16(relay);
    return config;
}

Updater::Updater() : QObject(nullptr)
{
    // The plain constructor requires a serial number, and with headerVersion 0 its messages use
    // the serial-number header.
    init(1, 0, 0, 0, 0);
}

Updater::Updater(int serialRequired_) : QObject(nullptr)
{
    init(serialRequired_, 0, 0, 0, 0);
}

Updater::Updater(Kanvo *k, int serialRequired_) : QObject(nullptr)
{
    init(serialRequired_, 0, 0, 0, 0);
    onKanvoSelected(k);
}

Updater::Updater(Kanvo *k, int serialRequired_, quint32 headerVersion_, uchar windowsCode_, uchar platform_,
                 quint16 clientValue_)
    : QObject(nullptr)
{
    init(serialRequired_, headerVersion_, windowsCode_, platform_, clientValue_);
    onKanvoSelected(k);
}

void Updater::init(int serialRequired_, quint32 headerVersion_, uchar windowsCode_, uchar platform_,
                   quint16 clientValue_)
{
    registerKanvoMetaTypes();
    qRegisterMetaType<UpdaterError>("UpdaterError");
    qRegisterMetaType<UpdaterNotification>("UpdaterNotification");
    serialRequired = serialRequired_ != 0;
    headerVersion = headerVersion_;
    windowsCode = windowsCode_;
    platform = platform_;
    clientValue = clientValue_;
    // Mode 0 frames messages with the device's serial number, and mode 1 frames them with
    // headerVersion and the client fields; a zero headerVersion picks mode 0.
    headerMode = headerVersion != 0 ? 1 : 0;
    sendBuffer = QByteArray(SendBufferSize, '\0');

    const UpdateServerConfig config = UpdateServerConfig::fromEnvironment();
    host = config.host;
    port = config.relayPort;
    checkHost = config.host;
    checkPort = config.checkPort;
    // Said once, when the updater is made, not at every device connection.
    if (checkHost.isEmpty())
        qInfo() << "[Updater] No update server configured (LUMETRA_UPDATE_SERVER_HOST): firmware versions are not checked";

    // The timers and the socket have no parent and are deleted by the destructor. The socket and
    // relay timers fire once per start; the device timer repeats, but sendWindow restarts it after
    // each batch.
    checkTimer = new QTimer;
    deviceTimer = new QTimer;
    socketTimer = new QTimer;
    socketTimer->setSingleShot(true);
    relayTimer = new QTimer;
    relayTimer->setSingleShot(true);
    // An unanswered check ends as a failed one instead of waiting for ever.
    connect(checkTimer, &QTimer::timeout, this, &Updater::onHttpRequestTimeout);
    connect(socketTimer, &QTimer::timeout, this, &Updater::onSocketTimeout);
    connect(deviceTimer, &QTimer::timeout, this, &Updater::onDeviceTimeout);
    connect(relayTimer, &QTimer::timeout, this, &Updater::onRelayTimeout);
    socket = new QTcpSocket;
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // The socket holds no more than one message's worth of unread bytes.
    socket->setReadBufferSize(ReceiveBufferLimit);
    connect(socket, &QAbstractSocket::errorOccurred, this, &Updater::onSocketError);
    connect(socket, &QTcpSocket::connected, this, &Updater::onConnexionSuccess);
    connect(socket, &QTcpSocket::readyRead, this, &Updater::onDataReceived);
    connect(socket, &QTcpSocket::disconnected, this, &Updater::onDisconnectedSocket);
}

Updater::~Updater()
{
    // A check still in flight is aborted before the timers and the socket are deleted.
    if (pendingReply)
        pendingReply->abort();
    delete checkTimer;
    delete deviceTimer;
    delete socketTimer;
    delete relayTimer;
    delete socket;
}

Kanvo_p *Updater::engine() const
{
    return kanvo ? kanvo->getEngine() : nullptr;
}

void Updater::setTimeouts(int socketMs, int deviceMs, int checkMs)
{
    socketTimeoutMs = socketMs;
    deviceTimeoutMs = deviceMs;
    checkTimeoutMs = checkMs;
}

void Updater::setServer(const QString &host_, quint16 port_)
{
    host = host_;
    port = port_;
}

void Updater::setVersionCheckServer(const QString &host_, quint16 port_)
{
    checkHost = host_;
    checkPort = port_;
}

// The device is forgotten as soon as it disconnects: its handle goes with its engine.
void Updater::attach(Kanvo *k)
{
    kanvo = k;
    if (!k)
        return;
    // Over BLE only one bloc is in flight at a time; other links keep the window they already
    // have.
    if (k->getComType() == KanvoComType_BLE)
        window = 1;
    connect(k, &Kanvo::deviceIsDisconnected, this, &Updater::onKanvoDisconnected, Qt::UniqueConnection);
}

void Updater::setKanvo(Kanvo *k, uchar windowsCode_, uchar platform_, quint16 clientValue_, int headerMode_)
{
    attach(k);
    windowsCode = windowsCode_;
    platform = platform_;
    clientValue = clientValue_;
    // Unlike onKanvoSelected, this neither opens the device nor listens for its connection, serial
    // number and debug text.
    headerMode = uchar(headerMode_);
    if (k)
        connect(k, &Kanvo::deviceInfoReady, this, &Updater::onDeviceInfoReady, Qt::UniqueConnection);
}

void Updater::onKanvoSelected(Kanvo *k)
{
    attach(k);
    if (!k)
        return;
    connect(k, &Kanvo::deviceIsConnected, this, &Updater::onDeviceReady, Qt::UniqueConnection);
    connect(k, &Kanvo::deviceInfoReady, this, &Updater::onDeviceInfoReady, Qt::UniqueConnection);
    if (Kanvo_p *e = k->getEngine()) {
        connect(e, &Kanvo_p::ictInfoReady, this, &Updater::onICTInfoReceived, Qt::UniqueConnection);
        connect(e, &Kanvo_p::debugText, this, &Updater::reimitDebugText, Qt::UniqueConnection);
    }
    // The device is opened only once every connection is made, so signals raised while it opens
    // are caught.
    k->open();
}

void Updater::onDeviceReady()
{
    emit deviceIsReady();
    emit debugText(QStringLiteral("Kanvo ready to use "));
}

void Updater::onKanvoDisconnected()
{
    deviceVersion = 0;
    disconnectDeviceSignals();
    // A relay under way is left to its timers, which end it once nothing answers.
    kanvo = nullptr;
}

void Updater::onICTInfoReceived()
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    if (e->serialNumber == 0) {
        emit debugText(QStringLiteral("Pas de numéro de série disponible"));
        return;
    }
    const char *bytes = reinterpret_cast<const char *>(e->ictInfo);
    // The serial text is read from ictInfo up to its first zero byte, 64 bytes at most.
    emit debugText(QStringLiteral("Numéro de série: ") + QString::fromLatin1(bytes, int(qstrnlen(bytes, 64))));
}

void Updater::reimitDebugText(QString str)
{
    emit debugText(str);
}

// ---- Version check ------------------------------------------------------------------------

void Updater::onDeviceInfoReady()
{
    if (!kanvo)
        return;
    emit debugText(QStringLiteral("Nom de la Kanvo : ") + kanvo->getName());
    const uchar *fw = kanvo->getFirmwareVersion();
    // A missing version reads as 0.0.0.0.
    const uchar bytes[4] = {fw ? fw[0] : uchar(0), fw ? fw[1] : uchar(0), fw ? fw[2] : uchar(0),
                            fw ? fw[3] : uchar(0)};
    emit debugText(QStringLiteral("Version Firmware : %1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]));
    kanvo->sendRequest(20);
    deviceVersion = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | bytes[3];

    // Without a check server the result is at once a failed check, never up to date.
    if (checkHost.isEmpty()) {
        notification = UpdaterNotification_Check_Failed;
        emit updateIsNeededSignal(notification);
        return;
    }
    // A check still in flight is aborted first, so pendingReply only ever names the newest
    // request.
    if (pendingReply)
        pendingReply->abort();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(checkHost);
    url.setPort(checkPort);
    url.setPath(QStringLiteral("/firmware/index.php"));
    url.setQuery(QStringLiteral("product=%1").arg(deviceVersion));
    // UniqueConnection keeps this to one call per finished reply. checkForUpdate removes the
    // connection on its first call, so each new check makes it again.
    connect(&network, &QNetworkAccessManager::finished, this, &Updater::checkForUpdate, Qt::UniqueConnection);
    checkTimer->start(checkTimeoutMs);
    QNetworkRequest request(url);
    // Redirects are not followed: a 3xx arrives as the answer, and readVersionAnswer turns it into
    // a failed check.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = network.get(request);
    pendingReply = reply;
    // The answer is a version number: the reply never buffers more than a few kilobytes, and
    // one that says or shows it is longer is aborted (a failed check).
    reply->setReadBufferSize(MaxVersionAnswerBytes + 1);
    // Runs when the headers arrive and again as data comes in. A declared Content-Length or a
    // buffered amount over the limit aborts the reply, which then finishes with an error.
    auto bound = [reply] {
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > MaxVersionAnswerBytes || reply->bytesAvailable() > MaxVersionAnswerBytes) {
            qWarning() << "[Updater] Version check answer longer than" << MaxVersionAnswerBytes << "bytes: aborted";
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, bound);
    connect(reply, &QNetworkReply::readyRead, this, bound);
}

bool Updater::readVersionAnswer(int httpStatus, const QByteArray &body, quint32 *latest)
{
    // A redirect or any other non-2xx answer says nothing about the firmware, whatever its body.
    if (httpStatus < 200 || httpStatus > 299 || body.size() > MaxVersionAnswerBytes)
        return false;
    // For example, 16909061 with spaces or a newline around it trims to 16909061 and returns true,
    // while "1.2" or an empty body fails. A body read as MaxVersionAnswerBytes + 1 bytes is
    // refused by the size test above.
    bool ok = false;
    const quint32 value = body.trimmed().toUInt(&ok);
    if (ok && latest)
        *latest = value;
    return ok;
}

void Updater::onHttpRequestTimeout()
{
    checkTimer->stop();
    emit httpRequestTimoutSignal();
    // The abort finishes the reply with an error: the check is reported as failed.
    if (pendingReply)
        pendingReply->abort();
}

void Updater::checkForUpdate(QNetworkReply *reply)
{
    disconnect(&network, &QNetworkAccessManager::finished, this, &Updater::checkForUpdate);
    if (!reply)
        return;
    reply->deleteLater();
    if (reply == pendingReply)
        pendingReply = nullptr;
    // Read before stopping. The timer stops only on its timeout or here, so an inactive timer
    // means the timeout already fired, and then the previous notification is sent again instead of
    // a new comparison.
    const bool timerWasRunning = checkTimer->isActive();
    checkTimer->stop();
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "[Updater] Version check failed:" << reply->errorString();
        notification = UpdaterNotification_Check_Failed;
        emit updateIsNeededSignal(notification);
        return;
    }
    // The answer is the latest version as an unsigned decimal; anything else says nothing
    // about the device's firmware and is a failed check, never "up to date".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    quint32 latest = 0;
    if (!readVersionAnswer(status, reply->read(MaxVersionAnswerBytes + 1), &latest)) {
        qWarning() << "[Updater] Version check failed: HTTP status" << status << "or an answer that is not a version number";
        notification = UpdaterNotification_Check_Failed;
        emit updateIsNeededSignal(notification);
        return;
    }
    latestVersion = latest;
    qInfo().noquote() << QStringLiteral("[Kanvo] Current firmware version(%1)").arg(deviceVersion);
    qInfo().noquote() << QStringLiteral("[Kanvo] Last firmware version(%1)").arg(latestVersion);
    qInfo().noquote() << QString(53, QLatin1Char('='));
    qInfo().noquote() << QStringLiteral(" ");
    // Later mode-1 headers carry the newest version the server named.
    headerVersion = latestVersion;
    // For example, device 16909060 against latest 16909061 gives Update_Needed; an equal or newer
    // device version gives Up_To_Date.
    if (timerWasRunning)
        notification = deviceVersion >= latestVersion ? UpdaterNotification_Up_To_Date
                                                       : UpdaterNotification_Update_Needed;
    emit updateIsNeededSignal(notification);
}

// ---- Relay --------------------------------------------------------------------------------

void Updater::connectDeviceSignals()
{
    // Dropping the old connections first keeps a second call from doubling them. Only the handles
    // kept here are dropped later, never the connections made by attach or onKanvoSelected.
    disconnectDeviceSignals();
    Kanvo_p *e = engine();
    if (!e)
        return;
    updateConnections << connect(kanvo, &Kanvo::fileOperation, this, &Updater::onOperationDone)
                      << connect(e, &Kanvo_p::newFwFragment, this, &Updater::onFWFragmentReceived);
}

void Updater::disconnectDeviceSignals()
{
    for (const QMetaObject::Connection &c : qAsConst(updateConnections))
        disconnect(c);
    updateConnections.clear();
}

void Updater::resetCounters()
{
    messageType = 0;
    deviceRetries = 0;
    // -1 for both marks means nothing of the batch has been sent or acknowledged yet.
    lastAck = -1;
    lastSent = -1;
}

void Updater::stopUpdate()
{
    endRelay();
}

// Every ending but the device's end stage: nothing of this update runs on after it, so no
// second error can follow the first.
void Updater::endRelay()
{
    relaying = false;
    deviceTimer->stop();
    socketTimer->stop();
    relayTimer->stop();
    // abort closes the socket at once; the disconnected signal it may raise finds relaying already
    // false.
    socket->abort();
    resetCounters();
    blocs.clear();
    receiveBuffer.clear();
    queuedMessages.clear();
    queuedBytes = 0;
    disconnectDeviceSignals();
}

// The server broke the exchange (went silent, closed, reset, or sent what no message can be).
void Updater::serverFault(const QString &reason)
{
    // Only a running relay is ended, so a fault seen after another ending reports nothing.
    if (!relaying)
        return;
    qWarning().noquote() << "[Updater] Update stopped:" << reason;
    endRelay();
    emit debugText(reason);
    emit error(QStringLiteral("Mise à jour annulée"));
    emit updaterError(UpdaterError_Update_error);
}

void Updater::launchUpdate()
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    connectDeviceSignals();
    deviceRetries = 0;
    koPending = false;
    // A device without a serial number stops the update only when one is required; otherwise the
    // update goes on with a warning.
    if (e->serialNumber == 0) {
        if (serialRequired) {
            emit error(QStringLiteral("Pas de numéro de série"));
            emit updaterError(UpdaterError_Device_Has_No_Serial_Number);
            return;
        }
        emit warning(QStringLiteral("Pas de numéro de série"));
    }
    // A previous exchange goes first, before this update counts as running.
    endRelay();
    connectDeviceSignals();
    relaying = true;
    // While this timer runs, the socket counts as still connecting. onSocketError and
    // onDisconnectedSocket use it to tell a server that cannot be reached from a connection that
    // is lost.
    socketTimer->start(socketTimeoutMs);
    emit debugText(QStringLiteral("Début de la mise à jour"));
    emit debugText(host);
    socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void Updater::onConnexionSuccess()
{
    socketTimer->stop();
    relayTimer->start(relayTimeoutMs);
    emit beginUpdate();
    DataBloc start;
    // The first batch is a single bloc with no data, and its type depends on replayMode. Its
    // acknowledgement empties blocs, which is what lets the first server message through.
    start.buildFirmware(replayMode == 1 ? 7 : 1, 0, 1, QByteArray());
    blocs = {start};
    lastAck = lastSent = -1;
    sendWindow();
}

// Once connected, losing the server ends the update. The socket reports an error while
// connecting only after every address of the host failed: the server is not there.
void Updater::onDisconnectedSocket()
{
    if (relaying && !socketTimer->isActive())
        serverFault(QStringLiteral("the server closed the connection"));
}

void Updater::onSocketError(QAbstractSocket::SocketError)
{
    if (!relaying)
        return;
    // An error while still connecting counts as the server not being found and is reported like a
    // timeout.
    if (socketTimer->isActive()) {
        qWarning().noquote() << "[Updater] No connection to the update server:" << socket->errorString();
        onSocketTimeout();
        return;
    }
    serverFault(QStringLiteral("connection to the server lost: ") + socket->errorString());
}

void Updater::onRelayTimeout()
{
    serverFault(QStringLiteral("neither the server nor the device answered for %1 ms").arg(relayTimeoutMs));
}

void Updater::onSocketTimeout()
{
    endRelay();
    emit debugText(QStringLiteral("Le serveur %1 est introuvable ou inaccessible").arg(host));
    emit error(QStringLiteral("Serveur introuvable"));
    emit updaterError(UpdaterError_Server_Not_Found);
    emit socketTimeout();
}

void Updater::onDataReceived()
{
    receiveFromServer(socket->readAll());
}

bool Updater::takeServerMessages(QByteArray &buffer, QList<QByteArray> *messages)
{
    int offset = 0;
    bool valid = true;
    // Each message is a header, whose bytes 10 to 17 hold the data length in little-endian order,
    // followed by that many bytes. A tail shorter than a header or than its whole message stays in
    // the buffer for the next read. Messages taken before an out-of-range length are still
    // returned.
    while (buffer.size() - offset >= HeaderSize) {
        const quint64 length = qFromLittleEndian<quint64>(buffer.constData() + offset + 10);
        // Checked before it is added to anything: no message can be longer than the buffer.
        if (length > quint64(ReceiveBufferLimit - HeaderSize)) {
            valid = false;
            break;
        }
        // This fits in an int, since the check above keeps length at most ReceiveBufferLimit -
        // HeaderSize.
        const int total = HeaderSize + int(length);
        if (buffer.size() - offset < total)
            break;
        messages->append(buffer.mid(offset, total));
        offset += total;
    }
    buffer.remove(0, offset);
    return valid;
}

// Complete messages are taken out first, so the buffer's limit applies only to the unfinished
// one; a length out of range leaves no way to find the next message, and ends the update.
void Updater::receiveFromServer(const QByteArray &bytes)
{
    if (!relaying || bytes.isEmpty())
        return;
    // Any bytes from the server count as life and restart the silence timer.
    relayTimer->start(relayTimeoutMs);
    receiveBuffer.append(bytes);
    QList<QByteArray> complete;
    if (!takeServerMessages(receiveBuffer, &complete)) {
        serverFault(QStringLiteral("the server sent a message length out of range"));
        return;
    }
    for (const QByteArray &m : qAsConst(complete)) {
        queuedMessages.append(m);
        queuedBytes += m.size();
    }
    // queuedBytes bounds the complete messages still waiting for the device, and the receive
    // buffer's size bounds the unfinished one.
    if (receiveBuffer.size() > ReceiveBufferLimit || queuedBytes > MaxQueuedBytes) {
        serverFault(QStringLiteral("the server sent more than the device can take"));
        return;
    }
    handleServerMessages();
}

// Messages are relayed one batch at a time: a message that arrived behind another waits in
// the queue until the device has taken the batch before it.
void Updater::handleServerMessages()
{
    // The loop stops when a message leaves a batch in flight, when a refusal ends the relay, or
    // when the queue is empty. A message with no data makes no bloc, so the next message follows
    // at once.
    while (relaying && blocs.isEmpty() && !queuedMessages.isEmpty()) {
        const QByteArray message = queuedMessages.takeFirst();
        queuedBytes -= message.size();
        relayServerMessage(message);
    }
}

void Updater::relayServerMessage(const QByteArray &message)
{
    // Every queued message is at least a header long, so byte 1, the type, is always there.
    const uchar type = uchar(message.at(1));
    if (type == RefusalType) {
        // A refusal ends the update: nothing behind it is relayed.
        serverRefusal();
        emit dataReceivedFromServer(message);
        return;
    }
    emit dataReceivedFromServer(message);
    messageType = type;
    const QByteArray data = message.mid(HeaderSize);
    // The count rounds up: data of 2.5 × BlocData bytes makes 3 blocs, the last one half full,
    // each carrying its index and the count.
    const int count = (data.size() + BlocData - 1) / BlocData;
    blocs.clear();
    blocs.reserve(count);
    for (int i = 0; i < count; ++i) {
        DataBloc b;
        b.buildFirmware(type, quint32(i), quint32(count), data.mid(i * BlocData, BlocData));
        blocs.append(b);
    }
    lastAck = lastSent = -1;
    sendWindow();
}

void Updater::serverRefusal()
{
    endRelay();
    emit error(QStringLiteral("Mise à jour annulée"));
    emit debugText(QStringLiteral("Le serveur renvoie un KO"));
    emit updaterError(UpdaterError_Update_error);
    emit serverError();
}

void Updater::sendWindow()
{
    if (blocs.isEmpty()) {
        deviceTimer->stop();
        return;
    }
    Kanvo_p *e = engine();
    if (!e) {
        const bool wasRelaying = relaying;
        endRelay();
        if (wasRelaying)
            emit updaterError(UpdaterError_Update_error);
        return;
    }
    // Sends the blocs after lastSent up to lastAck + window. For example, window 4 and lastAck -1
    // send blocs 0 to 3; an acknowledgement of bloc 1 then lets blocs 4 and 5 go.
    while (lastSent < lastAck + window && lastSent < blocs.size() - 1) {
        ++lastSent;
        e->sendBloc(blocs.at(lastSent));
    }
    // The timer is restarted on each call, even when nothing new was sent, so each acknowledgement
    // gives the device a full timeout again.
    deviceTimer->start(deviceTimeoutMs);
}

void Updater::onOperationDone(OpResponseStatus status, uint64_t opcode)
{
    // The opcode carries the bloc index in its low 32 bits and the stage in bits 48 to 55.
    const quint32 index = quint32(opcode & 0xFFFFFFFFu);
    const int stage = int((opcode >> 48) & 0xFF);
    // An answer outside an update (a late one after an ending) belongs to nothing.
    if (!relaying)
        return;
    deviceTimer->stop();
    relayTimer->start(relayTimeoutMs);
    // The index is the device's: only a bloc of the batch can be acknowledged.
    const bool inBatch = index < quint32(blocs.size());
    if (status == OpResponseStatus_Success) {
        // A success moves lastAck straight to its index. An index outside the batch still restarts
        // the window.
        if (inBatch)
            lastAck = int(index);
        sendWindow();
        deviceRetries = 0;
        koPending = false;
    } else {
        std::printf("Kanvo Ack KO ! lastSent : %d lastReceived : %d\n", lastSent, lastAck);
        std::fflush(stdout);
        // Two refusals with no success between them cancel the update. A first refusal of the bloc
        // just after lastAck moves both marks to it and sends on from the next bloc; a first
        // refusal of any other index sends nothing and only arms the cancel.
        if (koPending) {
            endRelay();
            emit error(QStringLiteral("Kanvo KO !"));
            emit updaterError(UpdaterError_Update_cancelled);
            return;
        }
        if (inBatch && int(index) == lastAck + 1) {
            lastAck = lastSent = int(index);
            sendWindow();
        }
        koPending = true;
    }
    // For example, at stage 5 with lastSent 9 out of 40 blocs, the progress reported is 25
    // percent.
    if (stage == 5) {
        emit blocSent(lastSent, blocs.size());
        emit updateStatus(blocs.isEmpty() ? 0.0f : float(lastSent + 1) / float(blocs.size()) * 100.0f);
    } else if (stage == 255) {
        // The update is over; the socket stays open, whatever the server does with it next.
        relaying = false;
        deviceTimer->stop();
        socketTimer->stop();
        relayTimer->stop();
        queuedMessages.clear();
        queuedBytes = 0;
        disconnectDeviceSignals();
        emit debugText(QStringLiteral("Fin de la mise à jour"));
        emit endUpdate();
    }
    // Once the last bloc of the batch is acknowledged, the batch is done and the next queued
    // server message may go out. After stage 255 that loop sends nothing, because relaying is
    // false.
    if (!blocs.isEmpty() && lastAck == blocs.size() - 1) {
        blocs.clear();
        lastAck = lastSent = -1;
        deviceTimer->stop();
        handleServerMessages();
    }
}

void Updater::onDeviceTimeout()
{
    ++deviceRetries;
    // Each timeout resends the whole unacknowledged part of the window. After DeviceRetries
    // resends with no answer the update ends; deviceRetries goes back to 0 on the next success.
    if (deviceRetries <= DeviceRetries) {
        lastSent = lastAck;
        sendWindow();
        return;
    }
    endRelay();
    emit error(QStringLiteral("Device timeout"));
    emit updaterError(UpdaterError_Device_Time_Out);
    emit deviceTimeout();
}

void Updater::onFWFragmentReceived(int id, int current, int Nb)
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    if (relaying)
        relayTimer->start(relayTimeoutMs);
    emit debugText(QStringLiteral("Answer received from kanvo : id=%1 bloc =%2/%3").arg(id).arg(current).arg(Nb));
    DataBloc ack;
    // Each fragment is acknowledged to the device at once, and only the last one, current == Nb -
    // 1, has the set assembled.
    ack.buildAcknowledge(0);
    e->sendData(ack.frame);
    if (Nb <= 0 || current != Nb - 1)
        return;
    messageType = id;
    bool ok = false;
    const QByteArray data = Kanvo_p::assembleFragments(e->firmwareFragments, &ok);
    // The stored fragments are cleared whether or not the set assembled, so a broken set is not
    // merged with the next one.
    e->firmwareFragments.clear();
    if (!ok) {
        emit debugText(QStringLiteral("Firmware bloc incomplete"));
        return;
    }
    // The message buffer has room for this much; a longer fragment set is not sent.
    if (data.size() > MaxMessageData) {
        qWarning() << "[Updater] Device message of" << data.size() << "bytes is above" << MaxMessageData
                   << "and is not sent";
        emit debugText(QStringLiteral("Firmware bloc incomplete"));
        return;
    }
    sendToServer(uchar(id), data);
}

void Updater::sendToServer(uchar type, const QByteArray &data)
{
    char *b = sendBuffer.data();
    // Byte 0 of the header is the mode and byte 1 the message type. Mode 0 puts the serial number
    // in bytes 2 to 9; mode 1 puts headerVersion in bytes 2 to 5, windowsCode in byte 6, platform
    // in byte 7 and clientValue in bytes 8 and 9.
    if (headerMode == 0) {
        b[0] = 0;
        b[1] = char(type);
        const Kanvo_p *e = engine();
        qToLittleEndian<quint64>(e ? e->serialNumber : 0, b + 2);
    } else if (headerMode == 1) {
        b[0] = 1;
        b[1] = char(type);
        qToLittleEndian<quint32>(headerVersion, b + 2);
        b[6] = char(windowsCode);
        b[7] = char(platform);
        qToLittleEndian<quint16>(clientValue, b + 8);
    } // any other mode sends the previous header again
    // The size is written into the same 64-bit little-endian length field that takeServerMessages
    // reads.
    qToLittleEndian<quint64>(quint64(quint32(data.size())), b + 10);
    std::memcpy(b + HeaderSize, data.constData(), size_t(data.size()));
    const QByteArray message = sendBuffer.left(HeaderSize + data.size());
    emit dataSendedToServer(message);
    socket->write(message);
    emit debugText(QStringLiteral("Data sent to %1 : %2").arg(host).arg(message.size()));
}
