#include "LoopbackServers.h"

#include <QHostAddress>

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
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        auto *request = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
            delete request;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            const int end = request->indexOf("\r\n\r\n");
            if (end < 0 || request->isEmpty())
                return;
            const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
            const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
            request->clear();
            targets << target;
            emit requestReceived(target);
            if (silent)
                return;
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
            answer += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
            answer += "Connection: close\r\n\r\n" + body;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }
}

LoopbackTcpPeer::LoopbackTcpPeer(QObject *parent) : QObject(parent)
{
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

QByteArray LoopbackTcpPeer::takeReceived()
{
    QByteArray out = received;
    received.clear();
    return out;
}

quint16 unusedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
