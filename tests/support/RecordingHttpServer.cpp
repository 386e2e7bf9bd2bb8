/*
 * Records HTTP requests parsed from raw socket bytes: each connection has a shared buffer, and
 * readyRead parses every complete request it holds (the head up to the blank line, then a body of
 * Content-Length bytes), appends it to requests and replies with the front of queued or else
 * defaultAnswer. A reply closes the connection; a silent answer leaves it open and parsing goes on
 * with the next buffered request.
 */
#include "RecordingHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // When a header was sent more than once, the first one's value is returned.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &h : headers)
        names << h.first;
    return names;
}

RecordingHttpServer::RecordingHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &RecordingHttpServer::onConnection);
}

bool RecordingHttpServer::listen()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

void RecordingHttpServer::shutDown()
{
    server.close();
    // onConnection makes each accepted socket a child of the server, which is how they are found
    // here; abort drops them without an orderly close.
    const auto sockets = findChildren<QTcpSocket *>();
    for (QTcpSocket *s : sockets)
        s->abort();
}

void RecordingHttpServer::onConnection()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        // Shared with the readyRead handler, so the buffer lives as long as that handler stays
        // connected.
        auto buffer = QSharedPointer<QByteArray>::create();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Loops because one read can hold several requests sent back to back.
            for (;;) {
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                RecordedRequest r;
                // Lines are split on '\n' and then trimmed, which drops the '\r' before each.
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                r.method = first.value(0);
                r.target = first.value(1);
                // Without a Content-Length header the body is empty; a line with nothing before
                // its colon is skipped.
                int length = 0;
                for (int i = 1; i < lines.size(); ++i) {
                    const QByteArray line = lines.at(i).trimmed();
                    const int colon = line.indexOf(':');
                    if (colon <= 0)
                        continue;
                    r.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
                    if (line.left(colon).compare("Content-Length", Qt::CaseInsensitive) == 0)
                        length = line.mid(colon + 1).trimmed().toInt();
                }
                // For "GET /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", end is 34, so all 41
                // bytes must have arrived before the body at 38 is taken.
                if (buffer->size() < end + 4 + length)
                    return; // body still coming
                r.body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                // The answer is picked before requestReceived fires, so a slot that queues an
                // answer then changes the reply to the next request, not this one.
                const HttpAnswer answer = queued.isEmpty() ? defaultAnswer : queued.takeFirst();
                requests.append(r);
                emit requestReceived(requests.size() - 1);
                if (answer.silent)
                    continue;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
                out += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size());
                out += "\r\nConnection: close\r\n\r\n" + answer.body;
                socket->write(out);
                // After a reply the handler returns, so bytes of any further request left in the
                // buffer are never parsed.
                socket->disconnectFromHost();
                return;
            }
        });
    }
}
