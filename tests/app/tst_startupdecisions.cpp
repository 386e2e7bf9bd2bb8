// The start's small decisions: interface language from the system locale, the drawing
// named on the command line, and the update check against fake maintenance tools (one
// announcing an update, one without, one failing, one hanging past the time limit).
#include "FakeMaintenanceTool.h"
#include "Startup.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

// Each test calls a Startup function directly in this process, with no child program; the three
// data-driven tests take their inputs and expected results from the matching _data rows.
class TestStartupDecisions : public QObject
{
    Q_OBJECT
private slots:
    void language_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // Both French regions give "fr", while pt_BR falls back to "en" and zh_TW maps to "zh_CN",
        // so the region can change the answer for some languages.
        QTest::newRow("fr_CA") << QStringLiteral("fr_CA") << QStringLiteral("fr");
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("fr");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("en");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("zh_CN");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("en");
        QTest::newRow("nl_BE") << QStringLiteral("nl_BE") << QStringLiteral("nl");
        QTest::newRow("de without region") << QStringLiteral("de") << QStringLiteral("de");
        // A locale whose language part is not lower case is not recognised and gives the "en"
        // fallback, the same result as "C".
        QTest::newRow("upper case") << QStringLiteral("FR_fr") << QStringLiteral("en");
    }
    void language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(Startup::languageForLocale(locale), language);
    }

    void drawingArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        // With only the program name in argv there is no drawing, and the result must be a null
        // string, which is checked separately below.
        QTest::newRow("none") << QStringList{QStringLiteral("/usr/bin/lumetra")} << QString();
        QTest::newRow("last wins") << QStringList{QStringLiteral("lumetra"), QStringLiteral("a.lmtr"), QStringLiteral("b.lmtr")}
                                   << QStringLiteral("b.lmtr");
        // Any argument that contains ".lmtr" counts, even when it does not end with it;
        // "DRAWING.LMTR" does not, because the match is case-sensitive.
        QTest::newRow("substring") << QStringList{QStringLiteral("lumetra"), QStringLiteral("notes.lmtr.bak")}
                                   << QStringLiteral("notes.lmtr.bak");
        QTest::newRow("case-sensitive") << QStringList{QStringLiteral("lumetra"), QStringLiteral("DRAWING.LMTR")} << QString();
        QTest::newRow("utf-8") << QStringList{QStringLiteral("lumetra"), QStringLiteral("/home/zoé/croquis.lmtr")}
                               << QStringLiteral("/home/zoé/croquis.lmtr");
        // argv[0] is examined too, so a program path that contains ".lmtr" is returned as the
        // drawing.
        QTest::newRow("program itself") << QStringList{QStringLiteral("/opt/x.lmtr/lumetra")} << QStringLiteral("/opt/x.lmtr/lumetra");
    }
    void drawingArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        // storage owns the UTF-8 bytes that argv points into, and it is filled completely before
        // any pointer is taken, so that no later push_back reallocates it under argv.
        std::vector<QByteArray> storage;
        std::vector<char *> argv;
        for (const QString &a : arguments)
            storage.push_back(a.toUtf8());
        for (QByteArray &b : storage)
            argv.push_back(b.data());
        // A null terminator is added as in a real argv, but argc excludes it.
        argv.push_back(nullptr);
        const QString found = Startup::drawingPathFromArguments(int(arguments.size()), argv.data());
        QCOMPARE(found, path);
        // QCOMPARE treats a null QString and an empty one as equal, so nullness is compared on its
        // own.
        QCOMPARE(found.isNull(), path.isNull());
    }

    void updateCheck_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("available");
        QTest::newRow("reports an update") << int(FakeMaintenanceTool::Kind::ReportsUpdate) << true;
        QTest::newRow("reports none") << int(FakeMaintenanceTool::Kind::ReportsNone) << false;
        QTest::newRow("fails") << int(FakeMaintenanceTool::Kind::Fails) << false;
        QTest::newRow("hangs past the limit") << int(FakeMaintenanceTool::Kind::Hangs) << false;
    }
    void updateCheck()
    {
        QFETCH(int, kind);
        QFETCH(bool, available);
        QTemporaryDir bin;
        QVERIFY(FakeMaintenanceTool::write(bin.path(), FakeMaintenanceTool::Kind(kind)));
        const QByteArray oldPath = qgetenv("PATH");
        // The fake tool's folder is put first on PATH, so the name "MaintenanceTool" resolves to
        // it.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + oldPath);
        QElapsedTimer timer;
        timer.start();
        // The 700 ms limit is what the hanging tool must run past; elapsed is measured around this
        // call only.
        const bool result = Startup::checkForUpdate(QStringLiteral("MaintenanceTool"), 700);
        const qint64 elapsed = timer.elapsed();
        // PATH is restored before any QCOMPARE, because a failing QCOMPARE returns from the
        // function and would otherwise leave the fake folder on PATH.
        qputenv("PATH", oldPath);
        QCOMPARE(result, available);
        // Every kind, including the failing and hanging tools, must have been run exactly once,
        // with "-v --checkupdates".
        QCOMPARE(FakeMaintenanceTool::calls(bin.path()), QStringList{QStringLiteral("-v --checkupdates")});
        QVERIFY2(elapsed < 5000, "the hanging tool must be abandoned at the time limit");
    }

    void missingToolMeansNoUpdate()
    {
        // A tool name that is on no PATH folder reports no update instead of failing the start.
        QVERIFY(!Startup::checkForUpdate(QStringLiteral("MaintenanceTool-not-installed-here"), 1000));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestStartupDecisions)
#include "tst_startupdecisions.moc"
