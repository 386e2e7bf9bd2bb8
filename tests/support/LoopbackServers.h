// Servers on 127.0.0.1 started by a test: a one-answer HTTP server (fixed status and body,
// or no answer at all) and a raw TCP peer that records what it receives and sends what the
// test tells it to. Each listens on a free port chosen by the system.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    bool listen();
    quint16 port() const { return server.serverPort(); }

    // What every request is answered with; silent: requests are read but never answered.
    int status = 200;
    QByteArray body;
    bool silent = false;
    // The Content-Length announced (-1: the body's own, -2: none); endless: after the body, bytes go on
    // until the client leaves. bytesSent counts the body bytes handed to the socket.
    qint64 declaredLength = -1;
    bool endless = false;
    qint64 bytesSent = 0;
    // Request targets ("/path?query") in arrival order.
    QStringList targets;

signals:
    void requestReceived(QString target);

private:
    void onConnection();
    QTcpServer server;
};

class LoopbackTcpPeer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackTcpPeer(QObject *parent = nullptr);
    bool listen();
    quint16 port() const { return server.serverPort(); }
    bool hasClient() const { return client && client->state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes);
    // Ends the connection in order (FIN), or resets it as a crashed server does (RST).
    void closeClient();
    void resetClient();

    // Everything received from the client since the last take.
    QByteArray received;
    QByteArray takeReceived();

signals:
    void clientConnected();
    void bytesReceived();

private:
    QTcpServer server;
    QPointer<QTcpSocket> client;
};

// A port on 127.0.0.1 on which nothing listens (taken from the system, then released).
quint16 unusedLoopbackPort();
