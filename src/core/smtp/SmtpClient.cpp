/*
 * Drives a blocking SMTP session over one socket. connectToHost reads the greeting and sends EHLO,
 * and on a TLS connection upgrades with STARTTLS and sends EHLO again; login authenticates with
 * PLAIN or LOGIN; sendMail sends the envelope, DATA and the message text. Every command goes
 * through sendMessage and sendRaw, and every reply through waitForResponse and readReplyLine,
 * which leave the last reply in responseCode, responseText and responseLines. Each wait ends at
 * its own timeout or at the overall deadline, whichever comes first. Failures emit smtpError and
 * return false.
 */
#include "SmtpClient.h"
#include "MimeMessage.h"

#include <QDebug>
#include <QIODevice>
#include <QSslSocket>
#include <QTcpSocket>

namespace {
// A reply is a handful of short lines; anything far beyond that is a broken or hostile
// server, and the reply is abandoned rather than buffered without end.
constexpr qint64 kMaxReplyLineBytes = 4096;
// A reply is abandoned with ServerError when a line arrives after this many have already been
// collected.
constexpr int kMaxReplyLines = 256;

// The three digits that open a reply line, or 0. toInt alone would take "+25" or " 25".
int replyCode(const QString &line)
{
    // Example: "250-SIZE" gives 250, while "25" and "+25 x" give 0.
    if (line.size() < 3)
        return 0;
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        const QChar c = line.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        code = code * 10 + (c.unicode() - '0');
    }
    return code;
}
} // namespace

// Default timeouts are 5 s to connect, 5 s per reply and 60 s per write.
SmtpClient::SmtpClient(const QString &h, int p, ConnectionType ct)
    : host(h)
    , port(p)
    , connectionType(ct)
    , name(QStringLiteral("localhost"))
    , authMethod(AuthPlain)
    , connectionTimeout(5000)
    , responseTimeout(5000)
    , sendMessageTimeout(60000)
    , responseCode(0)
{
    // Creates the socket that matches ct and connects its signals; the client has no socket until
    // this runs.
    setConnectionType(ct);
}

SmtpClient::~SmtpClient()
{
    delete socket;
}

void SmtpClient::setConnectionType(ConnectionType ct)
{
    // An invalid type leaves the current socket and type as they are.
    if (ct != TcpConnection && ct != SslConnection && ct != TlsConnection)
        return;
    connectionType = ct;
    // The old socket and any connection it had are discarded. SSL and TLS both get a QSslSocket,
    // because TLS is upgraded later on the same socket.
    delete socket;
    socket = (ct == TcpConnection) ? new QTcpSocket(this) : new QSslSocket(this);
    connect(socket, &QAbstractSocket::stateChanged, this, &SmtpClient::socketStateChanged);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SmtpClient::socketError);
    connect(socket, &QIODevice::readyRead, this, &SmtpClient::socketReadyRead);
}

const QString &SmtpClient::getHost() const { return host; }
void SmtpClient::setHost(const QString &h) { host = h; }
int SmtpClient::getPort() const { return port; }
void SmtpClient::setPort(int p) { port = p; }
const QString &SmtpClient::getName() const { return name; }
void SmtpClient::setName(const QString &n) { name = n; }
SmtpClient::ConnectionType SmtpClient::getConnectionType() const { return connectionType; }
const QString &SmtpClient::getUser() const { return user; }
void SmtpClient::setUser(const QString &u) { user = u; }
const QString &SmtpClient::getPassword() const { return password; }
void SmtpClient::setPassword(const QString &pw) { password = pw; }
SmtpClient::AuthMethod SmtpClient::getAuthMethod() const { return authMethod; }
void SmtpClient::setAuthMethod(AuthMethod m) { authMethod = m; }
const QString &SmtpClient::getResponseText() const { return responseText; }
int SmtpClient::getResponseCode() const { return responseCode; }
const QStringList &SmtpClient::getResponseLines() const { return responseLines; }
int SmtpClient::getConnectionTimeout() const { return connectionTimeout; }
int SmtpClient::getResponseTimeout() const { return responseTimeout; }
int SmtpClient::getSendMessageTimeout() const { return sendMessageTimeout; }
void SmtpClient::setConnectionTimeout(int msec) { connectionTimeout = msec; }
void SmtpClient::setResponseTimeout(int msec) { responseTimeout = msec; }
void SmtpClient::setSendMessageTimeout(int msec) { sendMessageTimeout = msec; }

void SmtpClient::setOverallTimeout(int msec)
{
    // A negative value removes the overall limit. Otherwise the deadline counts from this call,
    // not from each wait.
    overall = msec < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msec);
}

QDeadlineTimer SmtpClient::waitDeadline(int msec) const
{
    const QDeadlineTimer own(msec);
    // Takes the earlier of the step's deadline and the overall one. Example: a 5000 ms reply
    // timeout with 2000 ms left overall waits 2000 ms.
    return own.deadlineNSecs() < overall.deadlineNSecs() ? own : overall;
}
QTcpSocket *SmtpClient::getSocket() { return socket; }
void SmtpClient::setRequireStartTls(bool require) { requireStartTls = require; }
bool SmtpClient::requiresStartTls() const { return requireStartTls; }

bool SmtpClient::isEncrypted() const
{
    auto *ssl = qobject_cast<QSslSocket *>(socket);
    return ssl && ssl->isEncrypted();
}

bool SmtpClient::serverOffers(const QString &extension) const
{
    for (const QString &ext : extensions) {
        // Compares only the first word of each keyword line, ignoring case, so "SIZE 1000" matches
        // "size".
        if (ext.section(QLatin1Char(' '), 0, 0).compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool SmtpClient::connectToHost()
{
    // SSL negotiates encryption at once. TCP and TLS start in plain text.
    if (connectionType == SslConnection)
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(host, static_cast<quint16>(port));
    else
        socket->connectToHost(host, static_cast<quint16>(port));

    // For a deadline that never expires, remainingTime is -1, which Qt's wait functions take as no
    // time limit.
    const int connectMs = int(waitDeadline(connectionTimeout).remainingTime());
    const bool up = (connectionType == SslConnection)
                        ? static_cast<QSslSocket *>(socket)->waitForEncrypted(connectMs)
                        : socket->waitForConnected(connectMs);
    if (!up) {
        emit smtpError(ConnectionTimeoutError);
        return false;
    }

    auto ehlo = [this]() -> bool {
        if (!sendMessage(QLatin1String("EHLO ") + name) || !waitForResponse())
            return false;
        if (responseCode != 250) {
            emit smtpError(ServerError);
            return false;
        }
        // The first line carries the greeting domain; keywords start after the code.
        extensions = responseLines.mid(1);
        // Example: "250-SIZE 1000" becomes "SIZE 1000".
        for (QString &ext : extensions)
            ext = ext.mid(4).trimmed();
        return true;
    };

    // The server speaks first, so its 220 greeting is read before EHLO.
    if (!waitForResponse())
        return false;
    if (responseCode != 220) {
        emit smtpError(ServerError);
        return false;
    }
    if (!ehlo())
        return false;

    // When requireStartTls is not set and the server does not list STARTTLS, the session goes on
    // over the plain connection.
    if (connectionType == TlsConnection && (requireStartTls || serverOffers(QStringLiteral("STARTTLS")))) {
        if (!sendMessage(QStringLiteral("STARTTLS")) || !waitForResponse())
            return false;
        if (responseCode != 220) {
            emit smtpError(ServerError);
            return false;
        }
        auto *ssl = static_cast<QSslSocket *>(socket);
        ssl->startClientEncryption();
        if (!ssl->waitForEncrypted(int(waitDeadline(connectionTimeout).remainingTime()))) {
            qDebug() << "[SmtpClient]" << ssl->errorString();
            emit smtpError(ConnectionTimeoutError);
            return false;
        }
        // After STARTTLS, SMTP needs a fresh EHLO; it replaces the extensions list.
        if (!ehlo())
            return false;
    }
    return true;
}

bool SmtpClient::login()
{
    return login(user, password, authMethod);
}

bool SmtpClient::login(const QString &u, const QString &pw, AuthMethod method)
{
    auto fail = [this]() {
        emit smtpError(AuthenticationFailedError);
        return false;
    };
    if (method == AuthPlain) {
        QByteArray token;
        // The PLAIN token is NUL, user, NUL, password, sent Base64-encoded on one line; 235 means
        // accepted.
        token.append('\0').append(u.toUtf8()).append('\0').append(pw.toUtf8());
        if (!sendMessage(QLatin1String("AUTH PLAIN ") + QString::fromLatin1(token.toBase64())) || !waitForResponse())
            return fail();
        if (responseCode != 235)
            return fail();
        return true;
    }
    if (method == AuthLogin) {
        // LOGIN takes three steps: the command, then the user and the password, each
        // Base64-encoded. The server must answer 334 twice and then 235.
        if (!sendMessage(QStringLiteral("AUTH LOGIN")) || !waitForResponse())
            return fail();
        if (responseCode != 334)
            return fail();
        if (!sendMessage(QString::fromLatin1(u.toUtf8().toBase64())) || !waitForResponse())
            return fail();
        if (responseCode != 334)
            return fail();
        if (!sendMessage(QString::fromLatin1(pw.toUtf8().toBase64())) || !waitForResponse())
            return fail();
        if (responseCode != 235)
            return fail();
        return true;
    }
    return true;
}

bool SmtpClient::sendMail(MimeMessage &email)
{
    if (!email.sender())
        return false;
    // The envelope carries only the bare address; display names belong to the headers that
    // MimeMessage writes.
    if (!sendMessage(QLatin1String("MAIL FROM: <") + email.sender()->getAddress() + QLatin1Char('>'))
        || !waitForResponse() || responseCode != 250)
        return false;

    // Every recipient, Bcc included, gets RCPT TO. Any code other than 250 stops the send.
    for (int kind : {MimeMessage::To, MimeMessage::Cc, MimeMessage::Bcc}) {
        for (EmailAddress *rcpt : email.getRecipients(kind)) {
            if (!sendMessage(QLatin1String("RCPT TO: <") + rcpt->getAddress() + QLatin1Char('>'))
                || !waitForResponse() || responseCode != 250)
                return false;
        }
    }

    if (!sendMessage(QStringLiteral("DATA")) || !waitForResponse() || responseCode != 354)
        return false;

    // SMTP's data section needs CR LF line ends, and a line that starts with '.' must
    // have it doubled or the server would take it for the end of data (or drop the dot).
    QByteArray data = email.toString().toUtf8();
    // CR LF and lone CR first become LF, then every LF becomes CR LF, so no pair is doubled.
    // Example: "a\rb\r\nc" ends as "a\r\nb\r\nc".
    data.replace("\r\n", "\n");
    data.replace('\r', "\n");
    data.replace("\n", "\r\n");
    // The first line has no CR LF before it, so the replace below would miss it.
    if (data.startsWith('.'))
        data.prepend('.');
    data.replace("\r\n.", "\r\n..");
    // The trailing CR LF puts the terminating "." on a line of its own.
    data.append("\r\n");
    if (!sendRaw(data))
        return false;
    if (!sendMessage(QStringLiteral(".")) || !waitForResponse())
        return false;
    // Only a 250 after the final dot counts as accepted.
    return responseCode == 250;
}

void SmtpClient::quit()
{
    // QUIT is sent without waiting for a reply.
    sendMessage(QStringLiteral("QUIT"));
}

SmtpClient::ReplyLine SmtpClient::readReplyLine(QIODevice *source, QString *line, int *code)
{
    *code = 0;
    // When no full line is buffered, nothing is read. A buffer that has reached the line bound
    // with no newline is reported as malformed.
    if (!source->canReadLine())
        return source->bytesAvailable() >= kMaxReplyLineBytes ? ReplyLine::Malformed : ReplyLine::None;
    const QByteArray raw = source->readLine(kMaxReplyLineBytes);
    // A line cut at the bound would leave its tail to be read as a reply line of its own.
    if (!raw.endsWith('\n'))
        return ReplyLine::Malformed;
    *line = QString::fromUtf8(raw.constData(), raw.size());
    // Strips every trailing CR and LF, so the stored line has no line end.
    while (line->endsWith(QLatin1Char('\n')) || line->endsWith(QLatin1Char('\r')))
        line->chop(1);
    *code = replyCode(*line);
    // "250 text" ends a reply, and so does the bare code "250".
    if (line->size() == 3 || (line->size() > 3 && line->at(3) == QLatin1Char(' ')))
        return ReplyLine::Final;
    // A dash or any other fourth character marks a continuation line, for example "250-SIZE".
    return ReplyLine::More;
}

// The wait is measured from its start, not from the last byte: a server that dribbles a
// reply a byte at a time is abandoned at the same moment as a silent one.
bool SmtpClient::waitForResponse()
{
    // Clears the lines of the previous reply. responseText is overwritten per line, so it keeps
    // only the last one.
    responseLines.clear();
    const QDeadlineTimer deadline = waitDeadline(responseTimeout);
    for (;;) {
        QString line;
        int code = 0;
        const ReplyLine got = readReplyLine(socket, &line, &code);
        if (got == ReplyLine::None) {
            // The wait happens only when no full line is buffered. The time left shrinks with each
            // pass, so the waits together never run past the deadline.
            if (deadline.hasExpired() || !socket->waitForReadyRead(int(deadline.remainingTime()))) {
                emit smtpError(ResponseTimeoutError);
                return false;
            }
            continue;
        }
        if (got == ReplyLine::Malformed || responseLines.size() >= kMaxReplyLines) {
            emit smtpError(ServerError);
            responseCode = 0;
            return false;
        }
        responseText = line + QLatin1String("\r\n");
        responseLines.append(line);
        responseCode = code;
        // 4xx and 5xx replies emit ServerError or ClientError, yet the call still returns true on
        // the final line; callers must check responseCode.
        if (responseCode >= 400 && responseCode <= 499)
            emit smtpError(ServerError);
        if (responseCode >= 500 && responseCode <= 599)
            emit smtpError(ClientError);
        if (got == ReplyLine::Final)
            return true;
    }
}

bool SmtpClient::sendRaw(const QByteArray &bytes)
{
    // write only queues the bytes. The loop blocks until the socket has flushed them or the
    // deadline passes.
    socket->write(bytes);
    const QDeadlineTimer deadline = waitDeadline(sendMessageTimeout);
    while (socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket->waitForBytesWritten(int(deadline.remainingTime()))) {
            emit smtpError(SendDataTimeoutError);
            return false;
        }
    }
    return true;
}

bool SmtpClient::sendMessage(const QString &text)
{
    // Every command is sent as UTF-8 and ends in CR LF.
    return sendRaw(text.toUtf8() + "\r\n");
}

// These slots are connected in setConnectionType but do nothing; all reading happens in the
// blocking waits.
void SmtpClient::socketStateChanged(QAbstractSocket::SocketState) {}
void SmtpClient::socketError(QAbstractSocket::SocketError) {}
void SmtpClient::socketReadyRead() {}
