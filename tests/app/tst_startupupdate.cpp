// The rest of the start, run in a child process: the drawing named on the command line,
// the update offer (accepted: the tool runs in update mode and the run ends cleanly, not
// as a crash; skipped: the start goes on), and a log that cannot be prepared stopping the
// start with a non-zero code.
#include "StartupChild.h"

using StartupChild::ChildRun;

class TestStartupUpdate : public QObject, public StartupChild::Fixture
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_sink.start(), qPrintable(m_sink.errorString())); }

    void drawingArgumentReachesTheApplication()
    {
        Home home;
        const ChildRun r = run(home, QStringLiteral("s3cret-pass"), QByteArray(), QString(),
                               {QStringLiteral("\"/tmp/a.lmtr\""), QStringLiteral("/tmp/\"b\".lmtr")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.has(QStringLiteral("PATH /tmp/b.lmtr")));
    }

    void acceptedUpdateEndsTheStartCleanly()
    {
        Home home;
        QVERIFY(FakeMaintenanceTool::write(home.bin(), FakeMaintenanceTool::Kind::ReportsUpdate));
        const ChildRun r = run(home, QStringLiteral("s3cret-pass"), "update");
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.has(QStringLiteral("OFFER shown")));
        QVERIFY(!r.lines.join(QLatin1Char('\n')).contains(QLatin1String("SPLASH")));
        QTRY_COMPARE(FakeMaintenanceTool::calls(home.bin()),
                     (QStringList{QStringLiteral("-v --checkupdates"), QStringLiteral("--updater")}));
        QCOMPARE(home.lastExitStatus(), 1); // not taken for a crash at the next start
    }

    void skippedUpdateContinues()
    {
        Home home;
        QVERIFY(FakeMaintenanceTool::write(home.bin(), FakeMaintenanceTool::Kind::ReportsUpdate));
        const ChildRun r = run(home, QStringLiteral("s3cret-pass"), "skip");
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.has(QStringLiteral("OFFER shown")));
        QVERIFY(r.has(QStringLiteral("SPLASH 1")));
        QVERIFY(r.has(QStringLiteral("MAINWINDOW 1")));
        QCOMPARE(FakeMaintenanceTool::calls(home.bin()), QStringList{QStringLiteral("-v --checkupdates")});
    }

    void unpreparableLogStopsWithFailure()
    {
        Home home;
        const QString notAFolder = home.root.path() + QStringLiteral("/plain-file");
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const ChildRun r = run(home, QStringLiteral("s3cret-pass"), QByteArray(), notAFolder);
        QVERIFY(r.exitCode != 0);
        QVERIFY(r.exitCode != -2); // an orderly stop, not a crash
        QVERIFY(r.stderrText.contains("[ErrorManager] Initialization failed"));
        QVERIFY(!r.lines.join(QLatin1Char('\n')).contains(QLatin1String("SPLASH")));
    }
};

LUMETRA_STARTUP_CHILD_MAIN(TestStartupUpdate)
#include "tst_startupupdate.moc"
