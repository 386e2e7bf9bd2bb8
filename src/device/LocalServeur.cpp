/*
 * Records the messages an update server sends during a firmware update and plays them back to the
 * updater from a local TCP server. In recording mode, the Updater's signals feed
 * recordDataFromServer, which collects server messages in order, and onEndUpdate, which writes
 * them as a serialised list into the firmware folder. In replay mode, the updater is pointed at a
 * listening socket. onDataAvailable splits the incoming bytes into framed messages, and answer
 * replies to each with the next stored message. catchDataSendedToServer runs in both modes and
 * notes the kind of a qualifying request, so the matching recording is written or loaded.
 */
#include "device/LocalServeur.h"

#include "core/SaveFiles.h"
#include "device/Kanvo.h"
#include "device/Updater.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace {
// The name a recording of each kind is stored under, in the recording folder; the replay
// finds it by its pattern.
const char *recordingName(bool kindA)
{
    // Both names end in the patterns findRecording searches for, so a recording written here is
    // the one replay picks up when no other name sorts before it.
    return kindA ? "updatefwa.tmp" : "updatefwb.tmp";
}
} // namespace

LocalServeur::LocalServeur(Updater *updater, int mode_)
{
    // Without an updater, the object stays in mode 2 with no file, server or connections, and does
    // nothing.
    if (!updater) {
        mode = 2;
        return;
    }
    file = new QFile(this);
    mode = mode_;
    if (mode == 0) {
        connect(updater, &Updater::dataReceivedFromServer, this, &LocalServeur::recordDataFromServer);
        connect(updater, &Updater::dataSendedToServer, this, &LocalServeur::catchDataSendedToServer);
        connect(updater, &Updater::endUpdate, this, &LocalServeur::onEndUpdate);
    } else if (mode == 1) {
        server = new QTcpServer(this);
        connect(server, &QTcpServer::newConnection, this, &LocalServeur::onNewConnection);
        // Port 0 lets the system choose a free port, which is then handed to the updater.
        server->listen(QHostAddress::LocalHost, 0);
        replayIndex = 0;
        updater->setServer(server->serverAddress().toString(), server->serverPort());
    }
    updater->setReplayMode(1);
}

LocalServeur::~LocalServeur() = default;

quint16 LocalServeur::serverPort() const
{
    // Only replay mode has a server; in any other mode this is 0.
    return server ? server->serverPort() : 0;
}

QString LocalServeur::firmwareDirectory() const
{
    if (!firmwareDir.isEmpty())
        return firmwareDir;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Firmware");
}

QString LocalServeur::findRecording(bool kindA) const
{
    QDir dir(firmwareDirectory());
    const QString pattern = kindA ? QStringLiteral("*fwa.tmp") : QStringLiteral("*fwb.tmp");
    const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The result is "Firmware/<name>" whatever folder was searched, which is why
    // catchDataSendedToServer keeps only its file name.
    return names.isEmpty() ? QString() : QStringLiteral("Firmware/") + names.first();
}

bool LocalServeur::readRecording(const QString &path, QList<QByteArray> *out)
{
    out->clear();
    QFile f(path);
    // The size cap is checked before readAll, so an oversized file is never loaded into memory. On
    // any failure, out is left empty.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxRecordingSize)
        return false;
    const QByteArray bytes = f.readAll();
    // Qt's serialisation of a list of byte arrays, read by hand so that a count or a length
    // is checked against the bytes that are really there before anything is allocated.
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 at = 0;
    if (size < 4)
        return false;
    const quint32 count = qFromBigEndian<quint32>(p);
    at = 4;
    // Each element needs at least its 4-byte length, so a count that cannot fit is refused before
    // reserve. For example, 12 bytes claiming 3 elements need 12 bytes after the count but have
    // only 8.
    if (qint64(count) * 4 > size - at)
        return false;
    QList<QByteArray> list;
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        if (size - at < 4)
            return false;
        const quint32 length = qFromBigEndian<quint32>(p + at);
        at += 4;
        // Qt's stream marks a null byte array with a length of all ones, and such an entry has no
        // data bytes.
        if (length == 0xFFFFFFFFu) {
            list.append(QByteArray());
            continue;
        }
        if (qint64(length) > size - at)
            return false;
        list.append(bytes.mid(int(at), int(length)));
        at += length;
    }
    *out = list;
    return true;
}

void LocalServeur::recordDataFromServer(QByteArray dataReceived)
{
    // Kept in arrival order, which is the order replay answers in.
    messages.append(dataReceived);
}

void LocalServeur::catchDataSendedToServer(QByteArray dataSended)
{
    // Only a message of at least 23 bytes whose second byte is 2 is used. Its kind is byte 18, and
    // its value is the little-endian 32 bits at bytes 19 to 22.
    if (dataSended.size() < 23 || quint8(dataSended.at(1)) != 2)
        return;
    fileKind = uchar(dataSended.at(18));
    kindValue = qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(dataSended.constData()) + 19);
    if (mode != 1)
        return;
    const QString fileA = findRecording(true);
    const QString fileB = findRecording(false);
    qDebug() << "[LocalServeur] Firmware directory:" << firmwareDirectory();
    qDebug() << "[LocalServeur] File A:" << fileA;
    qDebug() << "[LocalServeur] File B:" << fileB;
    const QString chosen = fileKind == 2 ? fileA : fileB;
    QList<QByteArray> loaded;
    // The recording is opened from the firmware folder by file name alone.
    const QString path = QDir(firmwareDirectory()).filePath(QFileInfo(chosen).fileName());
    if (!chosen.isEmpty() && !readRecording(path, &loaded))
        qWarning() << "[LocalServeur] Unreadable recording" << path;
    // A missing or unreadable recording leaves messages empty, so every following request gets the
    // refusal.
    messages = loaded;
}

void LocalServeur::onEndUpdate()
{
    const QString path = firmwareDirectory() + QLatin1Char('/') + QLatin1String(recordingName(fileKind == 2));
    file->setFileName(path);
    // When the first message holds at least 26 bytes, its bytes 18 to 21 are copied over bytes 22
    // to 25 before saving.
    if (!messages.isEmpty() && messages.first().size() >= 26) {
        QByteArray &first = messages.first();
        first.replace(22, 4, first.mid(18, 4));
    }
    QDir().mkpath(firmwareDirectory());
    QSaveFile out(path);
    bool ok = out.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream stream(&out);
        stream << messages;
        // The write counts only if the stream reports Ok and SaveFiles::commit returns true.
        ok = stream.status() == QDataStream::Ok && SaveFiles::commit(out);
    }
    if (!ok)
        qWarning() << "[LocalServeur] Could not write the recording" << path << out.errorString();
    // Cleared even after a failed write, so the next update starts a fresh recording.
    messages.clear();
}

void LocalServeur::onNewConnection()
{
    QTcpSocket *next = server->nextPendingConnection();
    if (!next)
        return;
    // One client at a time: a new connection replaces the old one, and the old client's unfinished
    // bytes are dropped so they are not framed together with the new client's.
    if (client)
        client->deleteLater();
    client = next;
    client->setParent(this);
    pending.clear();
    connect(client, &QTcpSocket::readyRead, this, &LocalServeur::onDataAvailable);
}

void LocalServeur::onDataAvailable()
{
    if (!client)
        return;
    pending += client->readAll();
    // Messages carry their data length in the header: answer each whole message, keep an
    // unfinished one for the next read. A length past any update message takes the buffer
    // as one message, as a peer that does not frame would mean.
    while (pending.size() >= HeaderSize) {
        // The data length is the header's last 8 bytes, little-endian from offset 10. A length of
        // 5 makes a 23-byte message, so with 30 bytes pending, 23 are answered and 7 wait for
        // more.
        const quint64 length =
            qFromLittleEndian<quint64>(reinterpret_cast<const uchar *>(pending.constData()) + 10);
        if (length > quint64(MaxRecordingSize)) {
            const QByteArray whole = pending;
            pending.clear();
            answer(whole);
            return;
        }
        const qint64 total = HeaderSize + qint64(length);
        if (pending.size() < total)
            return;
        const QByteArray message = pending.left(int(total));
        pending.remove(0, int(total));
        answer(message);
    }
}

void LocalServeur::answer(const QByteArray &message)
{
    // Each framed request is looked at first, so a request that names a kind loads its recording
    // before the reply is chosen.
    catchDataSendedToServer(message);
    // Replies go out one per request, in recorded order, whatever the request says.
    if (replayIndex < messages.size()) {
        client->write(messages.at(replayIndex));
        ++replayIndex;
        return;
    }
    // Once the recording is used up, each further request gets an 18-byte zero header whose second
    // byte is 0xFE, and the error is emitted again.
    QByteArray refusal(HeaderSize, '\0');
    refusal[1] = char(0xFE);
    client->write(refusal);
    emit error(ReplayExhausted);
}
