// The error report reaches a real SMTP server (aiosmtpd on loopback): it logs in, sends
// the envelope and a message whose attachment decodes to the log's exact bytes, and the
// log is deleted only once the server has accepted the mail.
#include "SmtpSink.h"
#include "TestEnvironment.h"
#include "core/ErrorManager.h"
#include "core/ErrorReport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

// One sink is started in initTestCase and serves every function, so each test counts the mails
// already received and expects at most one more.
class TestErrorReport : public QObject
{
    Q_OBJECT
private:
    // The login pair the sink accepts; config uses the same pair, and only the "wrong password"
    // row changes it.
    SmtpSink m_sink{QStringLiteral("reporter@example.org"), QStringLiteral("s3cret-pass")};
    // Logs are written here under the file name that the attachment must carry.
    QTemporaryDir m_dir;
    // A member so failedSendKeepsLog can kill and reap it after every row; the script's greeting
    // is 206 bytes at one per 100 ms, about 20.6 s in all.
    QProcess dribbler;
    // A mail server that greets one byte every 100 ms; prints its port first.
    static constexpr const char *kDribbler =
        "import socket, time\n"
        "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(1); print(s.getsockname()[1], flush=True)\n"
        "c, _ = s.accept()\n"
        "try:\n"
        "    for b in b'220 ' + b'g' * 200 + b'\\r\\n':\n"
        "        c.send(bytes([b])); time.sleep(0.1)\n"
        "except OSError:\n"
        "    pass\n";

    // A complete configuration aimed at the sink, allowing 3 s to connect and 5 s for each reply.
    ErrorReport::ServerConfig config() const
    {
        ErrorReport::ServerConfig c;
        c.host = QStringLiteral("127.0.0.1");
        c.port = m_sink.port();
        c.user = QStringLiteral("reporter@example.org");
        c.password = QStringLiteral("s3cret-pass");
        c.senderAddress = QStringLiteral("reporter@example.org");
        c.recipientAddress = QStringLiteral("team@example.org");
        c.connectionTimeout = 3000;
        c.responseTimeout = 5000;
        return c;
    }
    // Writes to the same path each time, replacing what a previous function left, and returns that
    // path.
    QString writeLog(const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(QStringLiteral("orvoLogReport.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_sink.start(), qPrintable(m_sink.errorString()));
        // The sent mail takes its subject and leading text lines from the manager's instance, as
        // the checks on the body below show.
        ErrorManager::instance()->setSubject(QStringLiteral("[Lumetra (stable) 10] Log report file"));
        ErrorManager::instance()->setInfoLines({QStringLiteral("Lumetra_platform: desktop \n "),
                                                QStringLiteral("S/N: unknown \n ")});
    }

    void reportCarriesLogAndDeletesIt()
    {
        // CRLF, a line starting with '.', control and high bytes: the attachment must still decode
        // to these exact bytes, so no line-end or dot handling may touch it.
        const QByteArray log("Date;Type;Message;File;Line;Function\n"
                             "Sat - 10:00:00; Info ;[Main] Starting Application;(;:0;, )\r\n"
                             ".a line starting with a dot\n\x01\xFE\xFF binary tail");
        const QString path = writeLog(log);
        // The sink serves the whole run: other functions may have sent before this one.
        const int before = m_sink.messages().size();
        QVERIFY(ErrorReport::sendEmail(path, QStringLiteral("Empty comment"), config()));
        // The log is removed only after the server has accepted the mail.
        QVERIFY(!QFile::exists(path));

        const QList<QJsonObject> mails = m_sink.messages();
        QCOMPARE(mails.size(), before + 1);
        const QJsonObject mail = mails.last();
        QCOMPARE(mail.value(QLatin1String("auth_login")).toString(), QStringLiteral("reporter@example.org"));
        QCOMPARE(mail.value(QLatin1String("mail_from")).toString(), QStringLiteral("reporter@example.org"));
        // The envelope holds exactly one recipient.
        QCOMPARE(mail.value(QLatin1String("rcpt_tos")).toArray().toVariantList(), QVariantList{QStringLiteral("team@example.org")});
        QCOMPARE(mail.value(QLatin1String("subject")).toString(), QStringLiteral("[Lumetra (stable) 10] Log report file"));
        QCOMPARE(mail.value(QLatin1String("from")).toString(), QStringLiteral("Lumetra_IPC_Broker <reporter@example.org>"));
        QCOMPARE(mail.value(QLatin1String("to")).toString(), QStringLiteral("Lumetra Team <team@example.org>"));
        // Two parts in this order: the text, then the log as an attachment.
        QCOMPARE(mail.value(QLatin1String("content_type")).toString(), QStringLiteral("multipart/related"));

        const QJsonArray parts = mail.value(QLatin1String("parts")).toArray();
        QCOMPARE(parts.size(), 2);
        const QJsonObject text = parts.at(0).toObject();
        QCOMPARE(text.value(QLatin1String("content_type")).toString(), QStringLiteral("text/plain"));
        QByteArray body = QByteArray::fromBase64(text.value(QLatin1String("payload")).toString().toLatin1());
        // Line ends are normalised to LF before comparing; the body is the two info lines, then
        // "Message: " and the comment.
        QCOMPARE(body.replace("\r\n", "\n"),
                 QByteArray("Lumetra_platform: desktop \n S/N: unknown \n Message: Empty comment"));
        const QJsonObject attachment = parts.at(1).toObject();
        QCOMPARE(attachment.value(QLatin1String("filename")).toString(), QStringLiteral("orvoLogReport.csv"));
        QCOMPARE(attachment.value(QLatin1String("disposition")).toString(), QStringLiteral("attachment"));
        // The decoded attachment must equal the written bytes byte for byte.
        QCOMPARE(QByteArray::fromBase64(attachment.value(QLatin1String("payload")).toString().toLatin1()), log);
    }

    void missingLogStillSendsEmptyAttachment()
    {
        const int before = m_sink.messages().size();
        // A missing log still sends and returns true; only the attachment payload is empty.
        QVERIFY(ErrorReport::sendEmail(m_dir.filePath(QStringLiteral("absent.csv")), QStringLiteral("Empty comment"), config()));
        QCOMPARE(m_sink.messages().size(), before + 1);
        const QJsonObject attachment = m_sink.messages().last().value(QLatin1String("parts")).toArray().at(1).toObject();
        QCOMPARE(attachment.value(QLatin1String("payload")).toString(), QString());
    }

    void failedSendKeepsLog_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("warning");
        // Each row names a failure to set up and a text the warning must contain; the text is
        // escaped so it matches literally.
        QTest::newRow("wrong password") << QStringLiteral("password") << QStringLiteral("Unable to login!");
        QTest::newRow("server unreachable") << QStringLiteral("port")
                                            << QStringLiteral("Unable to connect to the host");
        QTest::newRow("not configured") << QStringLiteral("config") << QStringLiteral("No report server configured");
        // A greeting one byte every 100 ms: each byte comes well within the 5 s reply wait.
        QTest::newRow("dribbling server, overall deadline") << QStringLiteral("dribble")
                                                            << QStringLiteral("Unable to connect to the host");
    }
    void failedSendKeepsLog()
    {
        QFETCH(QString, failure);
        QFETCH(QString, warning);
        ErrorReport::ServerConfig c = config();
        if (failure == QLatin1String("password")) {
            c.password = QStringLiteral("wrong");
        } else if (failure == QLatin1String("port")) {
            // Listening on port 0 yields a free port; closing at once leaves a port where
            // connections are refused.
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost, 0);
            c.port = closed.serverPort();
            closed.close();
        } else if (failure == QLatin1String("dribble")) {
            dribbler.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kDribbler)});
            // The script prints its port before accepting, so the first line read is the port
            // number.
            QVERIFY(dribbler.waitForReadyRead(TestSupport::patience(10000)));
            c.port = dribbler.readLine().trimmed().toInt();
            // Each byte arrives well within the 5 s reply wait, so only this 800 ms overall limit
            // can end the attempt early.
            c.overallTimeout = 800;
        } else {
            // An empty host makes the configuration incomplete before any connection is tried.
            c.host.clear();
        }
        const int before = m_sink.messages().size();
        const QString path = writeLog("kept for the next start");
        // The warning must be emitted, or the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!ErrorReport::sendEmail(path, QStringLiteral("Empty comment"), c));
        // The dribbled greeting alone would take 20 s.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        // Runs for every row; for the rows that never started the script the process is not
        // running.
        dribbler.kill();
        dribbler.waitForFinished(5000);
        // A failed send keeps the log for the next start and delivers nothing to the sink.
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_sink.messages().size(), before);
    }

    void managerSendsThroughConfiguredServer()
    {
        // The manager's own sendEmail takes its server from these variables, pointed here at the
        // sink.
        qputenv("LUMETRA_REPORT_SMTP_HOST", "127.0.0.1");
        qputenv("LUMETRA_REPORT_SMTP_PORT", QByteArray::number(m_sink.port()));
        qputenv("LUMETRA_REPORT_SMTP_USER", "reporter@example.org");
        qputenv("LUMETRA_REPORT_SMTP_PASSWORD", "s3cret-pass");
        qputenv("LUMETRA_REPORT_TO", "team@example.org");
        const int before = m_sink.messages().size();
        const QString path = writeLog("through the manager");
        QVERIFY(ErrorManager::instance()->sendEmail(path, QStringLiteral("Empty comment")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_sink.messages().size(), before + 1);
        // Unset afterwards so they do not carry into later functions.
        for (const char *name : {"LUMETRA_REPORT_SMTP_HOST", "LUMETRA_REPORT_SMTP_PORT", "LUMETRA_REPORT_SMTP_USER",
                                 "LUMETRA_REPORT_SMTP_PASSWORD", "LUMETRA_REPORT_TO"})
            qunsetenv(name);
    }

    void configurationComesFromEnvironment()
    {
        qputenv("LUMETRA_REPORT_SMTP_HOST", "mail.example.net");
        qputenv("LUMETRA_REPORT_SMTP_PORT", "2525");
        qputenv("LUMETRA_REPORT_SMTP_USER", "account@example.net");
        qputenv("LUMETRA_REPORT_TO", "support@example.net");
        // Built only from environment variables; the user variable also becomes the sender
        // address.
        const ErrorReport::ServerConfig c = ErrorReport::ServerConfig::fromEnvironment();
        QCOMPARE(c.host, QStringLiteral("mail.example.net"));
        QCOMPARE(c.port, 2525);
        QCOMPARE(c.senderAddress, QStringLiteral("account@example.net"));
        QCOMPARE(c.recipientAddress, QStringLiteral("support@example.net"));
        // No password variable is set here, yet the configuration counts as complete.
        QVERIFY(c.isComplete());
        qunsetenv("LUMETRA_REPORT_SMTP_HOST");
        // Without a host the same variables no longer make a complete configuration.
        QVERIFY(!ErrorReport::ServerConfig::fromEnvironment().isComplete());
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
