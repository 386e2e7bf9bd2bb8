/*
 * Two loopback test servers driven by Qt signals: each accepts connections on its QTcpServer,
 * parents every accepted socket to itself and reacts to readyRead. The HTTP server gathers bytes
 * until a blank line ends the request head, records the target, then answers from its public
 * fields or stays silent. The TCP peer keeps its newest client, appends whatever that client sends
 * to received, and writes to, closes or resets that connection when the test asks. Call listen()
 * before port() means anything.
 */
#include "LoopbackServers.h"

#include <QHostAddress>

#include <sys/socket.h>

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onConnection);
}

bool LoopbackHttpServer::listen()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

void LoopbackHttpServer::onConnection()
{
    // Takes every pending connection, not just one, so none is left waiting for another signal.
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        // Each connection gets its own request buffer, deleted together with the socket when the
        // client disconnects.
        auto *request = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
            delete request;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            const int end = request->indexOf("\r\n\r\n");
            // Waits for the blank line that ends the head; a request body is never waited for.
            if (end < 0 || request->isEmpty())
                return;
            // The target is the second word of the request line: "GET /a?b HTTP/1.1" gives "/a?b";
            // a line of one word gives an empty target.
            const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
            const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
            request->clear();
            targets << target;
            emit requestReceived(target);
            if (silent)
                return;
            // declaredLength -1 announces the body's own size, 0 or more announces that figure
            // whatever the body holds, and -2 leaves Content-Length out.
            const qint64 length = declaredLength >= 0 ? declaredLength : body.size();
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
            answer += "Content-Type: text/plain\r\n";
            if (declaredLength >= -1)
                answer += "Content-Length: " + QByteArray::number(length) + "\r\n";
            answer += "Connection: close\r\n\r\n" + body;
            socket->write(answer);
            bytesSent += body.size();
            if (!endless) {
                socket->disconnectFromHost();
                return;
            }
            // Topped up whenever the socket has sent what it held, so it never stops on its own.
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
                // Another 64 KiB is queued only while less than 64 KiB waits, so the queue stays
                // bounded yet never runs dry; bytesSent counts these bytes too.
                if (socket->bytesToWrite() < 65536) {
                    socket->write(QByteArray(65536, '7'));
                    bytesSent += 65536;
                }
            });
        });
    }
}

LoopbackTcpPeer::LoopbackTcpPeer(QObject *parent) : QObject(parent)
{
    // Each new connection replaces client, so send, closeClient and resetClient act on the latest
    // one.
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(this);
            client = socket;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                received.append(socket->readAll());
                emit bytesReceived();
            });
            emit clientConnected();
        }
    });
}

bool LoopbackTcpPeer::listen()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

void LoopbackTcpPeer::send(const QByteArray &bytes)
{
    if (client) {
        client->write(bytes);
        client->flush();
    }
}

void LoopbackTcpPeer::closeClient()
{
    if (client)
        client->disconnectFromHost();
}

void LoopbackTcpPeer::resetClient()
{
    if (!client)
        return;
    // A zero linger time makes the close a reset.
    const linger reset{1, 0};
    ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    // abort() closes the socket at once; with the zero linger set above, the close goes out as RST
    // rather than FIN.
    client->abort();
}

QByteArray LoopbackTcpPeer::takeReceived()
{
    QByteArray out = received;
    received.clear();
    return out;
}

quint16 unusedLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port; its number is read before the probe closes, so
    // nothing listens on it afterwards.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
