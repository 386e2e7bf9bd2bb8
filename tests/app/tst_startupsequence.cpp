// The start's error report, run in a child process with its own settings and log: an
// unclean previous run mails its log (AUTH, envelope, attachment bytes) to a loopback SMTP
// server and a clean one does not; "lastExitStatus" is -1 while running and 1 after a
// normal quit; a report that could not be sent waits for the next start.
#include "StartupChild.h"

using StartupChild::ChildRun;

// Each test builds its own Home, so settings and logs never carry over between tests. m_sink
// collects mails for the whole run, so each test counts the messages before its run and compares
// only the difference.
class TestStartupSequence : public QObject, public StartupChild::Fixture
{
    Q_OBJECT
private slots:
    // The SMTP sink is started once for all tests; if it cannot start, initTestCase fails and the
    // remaining tests are not run.
    void initTestCase() { QVERIFY2(m_sink.start(), qPrintable(m_sink.errorString())); }

    void firstRunIsCleanAndSendsNothing()
    {
        Home home;
        const int mailsBefore = m_sink.messages().size();
        const ChildRun r = run(home);
        QVERIFY2(r.exitCode == 0, r.stderrText.constData());
        QVERIFY(r.has(QStringLiteral("SPLASH 1")));
        QVERIFY(r.has(QStringLiteral("STATUS -1 -1"))); // running: -1, in memory and on disk
        QVERIFY(r.has(QStringLiteral("MAINWINDOW 1")));
        QCOMPARE(home.lastExitStatus(), 1); // normal quit
        QCOMPARE(m_sink.messages().size(), mailsBefore);

        const QByteArray log = home.log();
        // A new log begins with its CSV header line.
        QVERIFY(log.startsWith("Date;Type;Message;File;Line;Function\n"));
        QVERIFY(log.contains("[Main] Translator initialization"));
        QVERIFY(!log.contains("[Main] LumetraApp initialization")); // before the handler
        // The first start records the interface language in the settings file; under the child's
        // environment it is "fr".
        QCOMPARE(QSettings(home.settingsFile(), QSettings::IniFormat).value(QStringLiteral("Localization")).toString(),
                 QStringLiteral("fr"));
    }

    void uncleanExitMailsThePreviousLog()
    {
        Home home;
        // The length is given explicitly because the literal contains an embedded NUL, which would
        // otherwise end the array. A line starting with '.' and the non-ASCII and control bytes
        // make the attachment check below prove that the bytes survive mail transport unchanged.
        const QByteArray previous("Date;Type;Message;File;Line;Function\nSat - 09:00:00; Fatal ;boom;(x.cpp;:7;, f)\n"
                                  ".dot line\n\xC3\xA9\x00\x01 end", 96);
        home.writeLog(previous);
        // -1 is the value a run leaves while it is still running, so this start takes the previous
        // run for an unclean one.
        home.setLastExitStatus(-1);
        const int mailsBefore = m_sink.messages().size();
        const ChildRun r = run(home);
        QCOMPARE(r.exitCode, 0);

        const QList<QJsonObject> mails = m_sink.messages();
        QCOMPARE(mails.size(), mailsBefore + 1);
        const QJsonObject mail = mails.last();
        QCOMPARE(mail.value(QLatin1String("auth_login")).toString(), QStringLiteral("reporter@example.org"));
        QCOMPARE(mail.value(QLatin1String("mail_from")).toString(), QStringLiteral("reporter@example.org"));
        QCOMPARE(mail.value(QLatin1String("rcpt_tos")).toArray().toVariantList(), QVariantList{QStringLiteral("team@example.org")});
        QCOMPARE(mail.value(QLatin1String("subject")).toString(), QStringLiteral("[Lumetra (stable) 10] Log report file"));
        const QJsonArray parts = mail.value(QLatin1String("parts")).toArray();
        // The mail has two parts, a text body and the old log as an attachment; both payloads are
        // base64.
        QCOMPARE(parts.size(), 2);
        const QByteArray text = QByteArray::fromBase64(parts.at(0).toObject().value(QLatin1String("payload")).toString().toLatin1());
        QVERIFY(text.contains("Lumetra_platform: desktop"));
        QVERIFY(text.endsWith("Message: Empty comment"));
        QCOMPARE(parts.at(1).toObject().value(QLatin1String("filename")).toString(), QStringLiteral("orvoLogReport.csv"));
        QCOMPARE(QByteArray::fromBase64(parts.at(1).toObject().value(QLatin1String("payload")).toString().toLatin1()), previous);

        // This run's log starts afresh.
        QVERIFY(home.log().startsWith("Date;Type;Message;File;Line;Function\n"));
        // The old log went only into the mail: this run's log is rewritten and none of the old
        // content remains in it.
        QVERIFY(!home.log().contains("boom"));
        QCOMPARE(home.lastExitStatus(), 1);
    }

    void cleanExitWithLogSendsNothing()
    {
        Home home;
        home.writeLog("previous run's log");
        // 1 marks a normal quit, so an existing log alone does not cause a mail.
        home.setLastExitStatus(1);
        const int mailsBefore = m_sink.messages().size();
        QCOMPARE(run(home).exitCode, 0);
        QCOMPARE(m_sink.messages().size(), mailsBefore);
    }

    void unsentReportWaitsForTheNextStart()
    {
        Home home;
        home.writeLog("the crash log that must not be lost");
        home.setLastExitStatus(-1);
        const int mailsBefore = m_sink.messages().size();
        // With a password the sink rejects, no mail arrives, yet the start still exits with 0 and
        // the report is kept in the unsent file.
        QCOMPARE(run(home, QStringLiteral("wrong password")).exitCode, 0);
        QCOMPARE(m_sink.messages().size(), mailsBefore);
        QVERIFY(QFile::exists(home.unsentFile()));

        // The second start finds the kept report and sends it, even though its own previous run
        // quit cleanly.
        QCOMPARE(run(home).exitCode, 0); // clean previous run, but the kept log goes now
        QCOMPARE(m_sink.messages().size(), mailsBefore + 1);
        // Part 1 is the attachment, as in the mail checked by uncleanExitMailsThePreviousLog.
        const QJsonObject attachment = m_sink.messages().last().value(QLatin1String("parts")).toArray().at(1).toObject();
        QCOMPARE(QByteArray::fromBase64(attachment.value(QLatin1String("payload")).toString().toLatin1()),
                 QByteArray("the crash log that must not be lost"));
        // The unsent file is removed once it has been mailed, so it is not sent again at a later
        // start.
        QVERIFY(!QFile::exists(home.unsentFile()));
    }
};

LUMETRA_STARTUP_CHILD_MAIN(TestStartupSequence)
#include "tst_startupsequence.moc"
