// The SMTP client against a scripted loopback server: reply parsing (bare three-digit
// final lines, continuation lines carrying errors), STARTTLS only when asked for or
// offered, AUTH PLAIN, over-long reply lines refused, and a data section with CR LF line
// ends and doubled leading dots.
#include "TestEnvironment.h"
#include "core/smtp/EmailAddress.h"
#include "core/smtp/MimeMessage.h"
#include "core/smtp/MimeText.h"
#include "core/smtp/SmtpClient.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>
#include <future>

namespace {

// Accepts one connection on its own thread and plays a script against it, recording
// every line the client sends.
class ScriptedServer : public QThread
{
public:
    using Script = std::function<void(ScriptedServer &)>;
    // The script runs on the server thread against the accepted socket, after the test has been
    // given the port.
    explicit ScriptedServer(Script script)
        : m_script(std::move(script))
    {
    }
    // Blocks for up to ten seconds on destruction so the thread is not destroyed while its script
    // still runs.
    ~ScriptedServer() override { wait(10000); }

    quint16 startAndGetPort()
    {
        start();
        // Blocks until run has a listening port, so the client can connect as soon as this
        // returns.
        return m_port.get_future().get();
    }

    void send(const QByteArray &bytes)
    {
        m_socket->write(bytes);
        // Waits up to three seconds for the bytes to leave, so the client sees them before the
        // script goes on.
        m_socket->waitForBytesWritten(3000);
    }
    // One line from the client without its CR LF; empty on time-out.
    QByteArray line()
    {
        while (!m_socket->canReadLine()) {
            // Each wait lasts up to one second, so a client silent for a second makes this return
            // empty.
            if (!m_socket->waitForReadyRead(1000))
                return QByteArray();
        }
        QByteArray l = m_socket->readLine();
        // The raw line, CR LF included, is kept for receivedCommand.
        received.append(l);
        return l.trimmed();
    }
    // The raw data section up to and including the terminating ".".
    QByteArray dataSection()
    {
        QByteArray data;
        // Reads in chunks until the received bytes end with the terminator; three seconds of
        // silence ends the loop with whatever arrived.
        while (!data.endsWith("\r\n.\r\n")) {
            if (!m_socket->waitForReadyRead(3000))
                break;
            data += m_socket->readAll();
        }
        return data;
    }
    // Keeps the connection open so the client can read the last reply before run disconnects; it
    // consumes no bytes.
    void idle(int msec) { m_socket->waitForReadyRead(msec); }
    // One byte every msec, until all are out or the client left.
    void dribble(const QByteArray &bytes, int msec)
    {
        for (char c : bytes) {
            m_socket->write(&c, 1);
            m_socket->waitForBytesWritten(1000);
            // Serves as the pause between bytes, which ends early if the client sends anything.
            m_socket->waitForReadyRead(msec);
            // Stops as soon as the client has gone, so the thread does not dribble for the full
            // run.
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return;
        }
    }

    // Written on the server thread; the test reads it after waiting for the thread where it waits
    // at all.
    QList<QByteArray> received;
    // Filled by a script from dataSection for the test to inspect after the thread ends.
    QByteArray data;

protected:
    void run() override
    {
        QTcpServer server;
        // Port 0 lets the system pick a free loopback port, published through the promise.
        server.listen(QHostAddress::LocalHost, 0);
        m_port.set_value(server.serverPort());
        // With no client within five seconds the script never runs.
        if (!server.waitForNewConnection(5000))
            return;
        m_socket = server.nextPendingConnection();
        m_script(*this);
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
    }

private:
    Script m_script;
    std::promise<quint16> m_port;
    QTcpSocket *m_socket = nullptr;
};

bool receivedCommand(const ScriptedServer &server, const QByteArray &command)
{
    for (const QByteArray &l : server.received) {
        // Compares whole trimmed lines, so a command matches only in full.
        if (l.trimmed() == command)
            return true;
    }
    return false;
}

} // namespace

class TestSmtpClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<SmtpClient::SmtpError>(); }

    void bareCodeEndsReply()
    {
        ScriptedServer server([](ScriptedServer &s) {
            s.send("220\r\n");
            s.line();
            // The greeting and the final line of the second reply are bare codes with no text
            // after them.
            s.send("250-mail.example\r\n250\r\n");
            s.idle(500);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        client.setResponseTimeout(3000);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(client.connectToHost());
        // The timeout is 3000 ms, so finishing under 2000 shows the bare "250" was taken as the
        // final line rather than waited past.
        QVERIFY2(timer.elapsed() < 2000, "a bare code must end the reply, not wait for more");
        QCOMPARE(client.getResponseCode(), 250);
    }

    void errorOnContinuationLineIsReported()
    {
        ScriptedServer server([](ScriptedServer &s) {
            s.send("220 hello\r\n");
            s.line();
            s.send("250-first\r\n451-odd\r\n250 done\r\n");
            s.idle(500);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QVERIFY(client.connectToHost());
        // A failure code on a continuation line is reported once as a server error, although the
        // final 250 lets the connection succeed.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<SmtpClient::SmtpError>(), SmtpClient::ServerError);
        // All three lines of the reply are kept.
        QCOMPARE(client.getResponseLines().size(), 3);
    }

    void startTls_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<bool>("require");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("expectStartTls");
        QTest::newRow("plain tcp ignores the offer") << int(SmtpClient::TcpConnection) << true << true << false;
        QTest::newRow("opportunistic, offered") << int(SmtpClient::TlsConnection) << false << true << true;
        QTest::newRow("opportunistic, not offered") << int(SmtpClient::TlsConnection) << false << false << false;
        // A required STARTTLS is sent even when the server does not offer it.
        QTest::newRow("required, not offered") << int(SmtpClient::TlsConnection) << true << false << true;
    }
    void startTls()
    {
        QFETCH(int, connection);
        QFETCH(bool, require);
        QFETCH(bool, offered);
        QFETCH(bool, expectStartTls);
        ScriptedServer server([offered](ScriptedServer &s) {
            s.send("220 hello\r\n");
            s.line();
            s.send(offered ? "250-mail.example\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n" : "250-mail.example\r\n250 AUTH PLAIN\r\n");
            // Waits up to a second for the client's next command and refuses only STARTTLS.
            if (s.line() == "STARTTLS")
                s.send("454 TLS not available now\r\n");
            s.idle(300);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(),
                          static_cast<SmtpClient::ConnectionType>(connection));
        client.setRequireStartTls(require);
        client.setResponseTimeout(1000);
        const bool connected = client.connectToHost();
        // Lets the script finish so received holds every line before it is read.
        server.wait(5000);
        QCOMPARE(receivedCommand(server, "STARTTLS"), expectStartTls);
        // The connection succeeds exactly in the rows where no STARTTLS was attempted.
        QCOMPARE(connected, !expectStartTls); // the scripted server always refuses TLS
        QVERIFY(!client.isEncrypted());
    }

    void authPlainAnsweredWith334Fails()
    {
        ScriptedServer server([](ScriptedServer &s) {
            s.send("220 hello\r\n");
            s.line();
            s.send("250 ok\r\n");
            s.line();
            // 334 is a prompt for more data; the client must treat it as an authentication
            // failure, not a success.
            s.send("334 \r\n");
            s.idle(300);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QVERIFY(client.connectToHost());
        QVERIFY(!client.login(QStringLiteral("me"), QStringLiteral("pw"), SmtpClient::AuthPlain));
        QCOMPARE(errors.last().at(0).value<SmtpClient::SmtpError>(), SmtpClient::AuthenticationFailedError);
    }

    void dataSectionIsCrlfAndDotStuffed()
    {
        QByteArray authLine;
        // The lambda captures authLine by reference; it is read only after the server thread has
        // been waited for.
        ScriptedServer server([&](ScriptedServer &s) {
            // Script order: greeting, EHLO, AUTH, MAIL FROM, RCPT TO, DATA, the data section, then
            // QUIT.
            s.send("220 hello\r\n");
            s.line();
            s.send("250 ok\r\n");
            authLine = s.line();
            s.send("235 ok\r\n");
            s.line();
            s.send("250 ok\r\n");
            s.line();
            s.send("250 ok\r\n");
            s.line();
            s.send("354 go\r\n");
            s.data = s.dataSection();
            s.send("250 queued\r\n");
            s.line();
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        QVERIFY(client.connectToHost());
        QVERIFY(client.login(QStringLiteral("reporter@example.org"), QStringLiteral("sécret")));

        MimeMessage message(true);
        EmailAddress from(QStringLiteral("reporter@example.org"), QStringLiteral("Reporter"));
        EmailAddress to(QStringLiteral("team@example.org"));
        message.setSender(&from);
        message.addTo(&to);
        message.setSubject(QStringLiteral("dots"));
        // LF line ends, a line starting with a dot, and a line made only of a dot, which would end
        // the data section early if sent as is.
        MimeText text(QStringLiteral("first\n.hidden line\n.\nlast"));
        message.addPart(&text);
        QVERIFY(client.sendMail(message));
        client.quit();
        server.wait(5000);

        // The explicit length is needed because the bytes contain NULs, and the literal is split
        // so "c" is not taken into the "\xA9" hex escape; the 29 bytes are NUL, the 20-byte user,
        // NUL and the password's bytes.
        QCOMPARE(authLine, QByteArray("AUTH PLAIN ") + QByteArray("\0reporter@example.org\0s\xC3\xA9" "cret", 29).toBase64());
        QVERIFY(receivedCommand(server, "MAIL FROM: <reporter@example.org>"));
        QVERIFY(receivedCommand(server, "RCPT TO: <team@example.org>"));
        QVERIFY(receivedCommand(server, "QUIT"));
        const QByteArray data = server.data;
        QVERIFY(data.contains("\r\n..hidden line\r\n"));
        // The lone dot line goes out as "..", with "last" following on the next line.
        QVERIFY(data.contains("\r\n..\r\nlast"));
        QVERIFY(data.endsWith("\r\n.\r\n"));
        // Equal counts mean every LF is preceded by CR.
        QCOMPARE(data.count("\n"), data.count("\r\n")); // no bare LF anywhere
    }

    // A line past the reply bound is refused whole: cut at the bound, its tail ("220 ok")
    // would otherwise be read as the final line of the reply.
    void overlongReplyLineIsRefused()
    {
        ScriptedServer server([](ScriptedServer &s) {
            // Everything before the tail "220 ok" is 4095 bytes, so a line cut short at the bound
            // would leave that tail to be read as a final line of its own.
            s.send("220-" + QByteArray(4091, 'a') + "220 ok\r\n");
            s.idle(500);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        client.setResponseTimeout(2000);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QVERIFY(!client.connectToHost());
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).value<SmtpClient::SmtpError>(), SmtpClient::ServerError);
        // Nothing past the greeting is sent once its reply is refused.
        QVERIFY(!receivedCommand(server, "EHLO localhost"));
    }

    // Bytes that keep coming, each before a wait's time-out, must not keep the client waiting:
    // each wait counts from its start, and the overall deadline bounds the exchange.
    void dribblingServerAbandonedAtTheDeadline_data()
    {
        QTest::addColumn<int>("responseTimeout");
        QTest::addColumn<int>("overallTimeout");
        QTest::newRow("each wait from its start") << 400 << -1;
        // In the first row only the per-wait timeout is low; in the second only the overall one
        // is.
        QTest::newRow("overall deadline") << 5000 << 400;
    }

    void dribblingServerAbandonedAtTheDeadline()
    {
        QFETCH(int, responseTimeout);
        QFETCH(int, overallTimeout);
        // 120 bytes, one every 100 ms: twelve seconds of greeting.
        ScriptedServer server([](ScriptedServer &s) { s.dribble("220 " + QByteArray(114, 'g') + "\r\n", 100); });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        client.setResponseTimeout(responseTimeout);
        client.setOverallTimeout(overallTimeout);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!client.connectToHost());
        // Both rows must give up long before the twelve-second greeting ends; had each byte
        // restarted the 400 ms wait, the first row would never time out.
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(errors.last().at(0).value<SmtpClient::SmtpError>(), SmtpClient::ResponseTimeoutError);
        // Makes the server's dribble see the client gone and return, so its thread ends and the
        // destructor's wait is short.
        client.getSocket()->abort(); // lets the server's thread see the client go
    }

    void silentServerTimesOut()
    {
        // The server sends nothing for 1.5 seconds, well past the 300 ms response timeout.
        ScriptedServer server([](ScriptedServer &s) { s.idle(1500); });
        SmtpClient client(QStringLiteral("127.0.0.1"), server.startAndGetPort(), SmtpClient::TcpConnection);
        client.setResponseTimeout(300);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QVERIFY(!client.connectToHost());
        QCOMPARE(errors.last().at(0).value<SmtpClient::SmtpError>(), SmtpClient::ResponseTimeoutError);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestSmtpClient)
#include "tst_smtpclient.moc"
