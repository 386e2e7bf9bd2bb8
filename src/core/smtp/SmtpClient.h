// Sends e-mail over SMTP with blocking socket calls: connect and greet, optionally
// switch to TLS, authenticate, hand over envelope and message, quit. Every wait is
// bounded from its start (times in milliseconds), however slowly the server dribbles its
// bytes, and an optional overall deadline bounds the whole exchange. One client serves one
// exchange; it owns its socket.
#pragma once

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

class QIODevice;
class QTcpSocket;
class MimeMessage;

class SmtpClient : public QObject
{
    Q_OBJECT
public:
    enum AuthMethod { AuthPlain = 0, AuthLogin = 1 };
    enum SmtpError {
        ConnectionTimeoutError = 0,
        ResponseTimeoutError = 1,
        SendDataTimeoutError = 2,
        AuthenticationFailedError = 3,
        ServerError = 4,
        ClientError = 5
    };
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    Q_ENUM(SmtpError)

    explicit SmtpClient(const QString &host = QStringLiteral("localhost"), int port = 25,
                        ConnectionType connectionType = TcpConnection);
    ~SmtpClient() override;

    const QString &getHost() const;
    void setHost(const QString &host);
    int getPort() const;
    void setPort(int port);
    const QString &getName() const;
    void setName(const QString &name);
    ConnectionType getConnectionType() const;
    void setConnectionType(ConnectionType ct);
    const QString &getUser() const;
    void setUser(const QString &user);
    const QString &getPassword() const;
    void setPassword(const QString &password);
    AuthMethod getAuthMethod() const;
    void setAuthMethod(AuthMethod method);
    const QString &getResponseText() const;
    int getResponseCode() const;
    // Every line of the last reply, line ends removed (the EHLO reply lists the extensions).
    const QStringList &getResponseLines() const;
    int getConnectionTimeout() const;
    int getResponseTimeout() const;
    int getSendMessageTimeout() const;
    void setConnectionTimeout(int msec);
    void setResponseTimeout(int msec);
    void setSendMessageTimeout(int msec);
    // Every later wait ends by this time at the latest; negative: no overall deadline.
    void setOverallTimeout(int msec);
    QTcpSocket *getSocket();

    // With TlsConnection: when false, a server that does not offer STARTTLS is used
    // without TLS instead of failing; when it does offer it, TLS is still required.
    void setRequireStartTls(bool require);
    bool requiresStartTls() const;
    // Whether the session is encrypted (after connectToHost).
    bool isEncrypted() const;

    // One line of a reply as read from the server: More for a continuation line, Final for
    // the reply's last line, None while no whole line is buffered, Malformed for a line past
    // the bound (complete or not). line gets the text without its line end, code its three
    // leading digits (0 when it has none).
    enum class ReplyLine { None, More, Final, Malformed };
    static ReplyLine readReplyLine(QIODevice *source, QString *line, int *code);

    bool connectToHost();
    bool login();
    bool login(const QString &user, const QString &password, AuthMethod method = AuthPlain);
    bool sendMail(MimeMessage &email);
    void quit();

signals:
    void smtpError(SmtpClient::SmtpError e);

protected slots:
    void socketStateChanged(QAbstractSocket::SocketState state);
    void socketError(QAbstractSocket::SocketError error);
    void socketReadyRead();

protected:
    bool waitForResponse();
    bool sendMessage(const QString &text);
    bool sendRaw(const QByteArray &bytes);
    bool serverOffers(const QString &extension) const;
    // Milliseconds left of a wait of msec that starts now, cut short by the overall deadline.
    QDeadlineTimer waitDeadline(int msec) const;

    QTcpSocket *socket = nullptr;
    QString host;
    int port;
    ConnectionType connectionType;
    QString name;
    QString user;
    QString password;
    AuthMethod authMethod;
    int connectionTimeout;
    int responseTimeout;
    int sendMessageTimeout;
    QString responseText;
    int responseCode;
    QStringList responseLines;
    QStringList extensions;
    bool requireStartTls = true;
    QDeadlineTimer overall{QDeadlineTimer::Forever};
};
