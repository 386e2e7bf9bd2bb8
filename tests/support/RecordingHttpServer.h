// An HTTP/1.1 server on 127.0.0.1 that keeps every request whole (method, target, headers
// in arrival order, body) and answers each with the next queued answer, or the default
// one. A request can be left unanswered (silent) to stand for a back end that hangs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>

struct RecordedRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers; // names as sent
    QByteArray body;

    // The value of a header, names compared without case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QList<QByteArray> headerNames() const;
};

struct HttpAnswer
{
    int status = 200;
    QByteArray body;
    bool silent = false; // read the request, never answer
};

class RecordingHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit RecordingHttpServer(QObject *parent = nullptr);
    bool listen();
    quint16 port() const { return server.serverPort(); }
    QByteArray origin() const { return "http://127.0.0.1:" + QByteArray::number(port()); }

    QList<HttpAnswer> queued;   // taken from the front, one per request
    HttpAnswer defaultAnswer;
    QList<RecordedRequest> requests;

    // Stops listening and drops every open connection (a back end going away).
    void shutDown();

signals:
    void requestReceived(int index);

private:
    void onConnection();
    QTcpServer server;
};
