// Log file: the exact header and line layout read back from disk (other tools split it at ';'),
// and lines that stay whole when two threads log at once.
#include "TestEnvironment.h"
#include "core/ErrorManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

namespace {

// Reads the whole file at the path the manager reports now; a file that cannot be opened gives an
// empty array, which then fails the comparison with the header.
QByteArray readLog()
{
    QFile file(ErrorManager::getReportPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Installs the log handler for the life of the object.
struct HandlerInstalled
{
    HandlerInstalled() { m_previous = qInstallMessageHandler(ErrorManager::catchError); }
    ~HandlerInstalled() { qInstallMessageHandler(m_previous); }
    // The handler active before construction, put back on destruction so messages after the scope
    // stop reaching the log.
    QtMessageHandler m_previous;
};

// Six column names split at ';' and ending in a newline; every freshly started log must begin with
// exactly these bytes.
const QByteArray kHeader = "Date;Type;Message;File;Line;Function\n";
// The date column, anchored at both ends: one word without blanks, " - ", then hh:mm:ss, as in
// "Sat - 10:00:00".
const QRegularExpression kDate(QStringLiteral("^\\S+ - \\d\\d:\\d\\d:\\d\\d$"));

class Logger : public QThread
{
public:
    Logger(char name, int count) : m_name(name), m_count(count) {}
    void run() override
    {
        // Long lines: an append cut in two would show as a line that does not match.
        const QByteArray filler(2000, m_name);
        // Every line holds the thread's name, its index and 2000 copies of the name, so each
        // name-and-index pair is unique and the filler must match the name.
        for (int i = 0; i < m_count; ++i)
            qDebug("[Test] thread %c line %d %s", m_name, i, filler.constData());
    }

private:
    char m_name;
    int m_count;
};

} // namespace

class TestErrorManager : public QObject
{
    Q_OBJECT
private slots:
    void logFileIsInTheConfigFolder()
    {
        // The test environment must point this variable at a sandbox folder; the log sits directly
        // in it under a fixed name.
        const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        QVERIFY(!config.isEmpty());
        QCOMPARE(ErrorManager::getReportPath(), config + QStringLiteral("/orvoLogReport.csv"));
        QCOMPARE(ErrorManager::getReportDirectory(), config);
    }

    void initializeWritesExactHeader()
    {
        QFile::remove(ErrorManager::getReportPath());
        QVERIFY(!ErrorManager::reportExists());
        QVERIFY(ErrorManager::initializeReport());
        QVERIFY(ErrorManager::reportExists());
        QCOMPARE(readLog(), kHeader);
        // A second start truncates the previous run's lines.
        {
            HandlerInstalled handler;
            qInfo("[Test] previous run");
        }
        // Starting again after a line was written must truncate the file back to the header alone.
        QVERIFY(ErrorManager::initializeReport());
        QCOMPARE(readLog(), kHeader);
    }

    void initializeCreatesMissingFolder()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        const QString nested = QString::fromLocal8Bit(saved) + QStringLiteral("/not/yet/there");
        // The report path follows the variable at call time, so both initializeReport and readLog
        // use the nested folder.
        qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
        const bool ok = ErrorManager::initializeReport();
        const QByteArray content = readLog();
        // Restored before any check, since a failing QVERIFY returns at once and would leave later
        // tests logging into the nested folder.
        qputenv("XDG_CONFIG_HOME", saved);
        QVERIFY(ok);
        QCOMPARE(content, kHeader);
        QVERIFY(QDir(nested).exists());
    }

    void lineLayout_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected"); // everything after the date column

        // After the date comes "; Type ;", the message, ";(", file, ";:", line, ";, ", function
        // and ")" plus a newline.
        QTest::newRow("plain") << int(QtDebugMsg) << "[Save] Drawing saved" << QByteArray("src/a.cpp") << 12
                               << QByteArray("void A::save()")
                               << "; Debug ;[Save] Drawing saved;(src/a.cpp;:12;, void A::save())\n";
        // In the message '|' also becomes ';', so "a|b;c" fills three columns a, b and c.
        QTest::newRow("bar and semicolon become columns")
            << int(QtWarningMsg) << "a|b;c" << QByteArray("f.cpp") << 3 << QByteArray("g")
            << "; Warning ;a;b;c;(f.cpp;:3;, g)\n";
        QTest::newRow("CR and LF dropped")
            << int(QtCriticalMsg) << "first\r\nsecond\nthird" << QByteArray("f.cpp") << 1 << QByteArray("g")
            << "; Critical ;firstsecondthird;(f.cpp;:1;, g)\n";
        // In file and function '|' is dropped, not turned into a column: "di|r/f.cpp" logs as
        // "dir/f.cpp".
        QTest::newRow("bar removed from file and function")
            << int(QtInfoMsg) << "m" << QByteArray("di|r/f.cpp") << 7 << QByteArray("bool f(int|x)")
            << "; Info ;m;(dir/f.cpp;:7;, bool f(intx))\n";
        QTest::newRow("message from Qt without context")
            << int(QtWarningMsg) << "QObject: no such slot" << QByteArray() << 0 << QByteArray()
            << "; Warning ;QObject: no such slot;(;:0;, )\n";
    }
    void lineLayout()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        QVERIFY(ErrorManager::initializeReport());
        // A null array becomes a null pointer, so the handler gets the same context such a message
        // would carry.
        const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), line,
                                         function.isNull() ? nullptr : function.constData(), "default");
        ErrorManager::catchError(QtMsgType(type), context, message);

        const QByteArray content = readLog();
        QVERIFY(content.startsWith(kHeader));
        const QString logged = QString::fromLocal8Bit(content.mid(kHeader.size()));
        // Exactly one newline: line breaks inside the message must not split the record.
        QCOMPARE(logged.count(QLatin1Char('\n')), 1);
        // The date changes from run to run, so it is matched by pattern and only the text from the
        // first ';' on is compared exactly.
        const int firstColumn = logged.indexOf(QLatin1Char(';'));
        QVERIFY2(kDate.match(logged.left(firstColumn)).hasMatch(), qPrintable(logged));
        QCOMPARE(logged.mid(firstColumn), expected);
    }

    void typeNames()
    {
        QCOMPARE(ErrorManager::msgTypeToString(QtDebugMsg), QStringLiteral("Debug"));
        QCOMPARE(ErrorManager::msgTypeToString(QtWarningMsg), QStringLiteral("Warning"));
        QCOMPARE(ErrorManager::msgTypeToString(QtCriticalMsg), QStringLiteral("Critical"));
        QCOMPARE(ErrorManager::msgTypeToString(QtFatalMsg), QStringLiteral("Fatal"));
        QCOMPARE(ErrorManager::msgTypeToString(QtInfoMsg), QStringLiteral("Info"));
        // A value outside the named message types falls back to "Unknown".
        QCOMPARE(ErrorManager::msgTypeToString(QtMsgType(9)), QStringLiteral("Unknown"));
    }

    // After a report has taken the file away, logging starts a new file without a header.
    void fileRecreatedWithoutHeader()
    {
        QVERIFY(ErrorManager::initializeReport());
        // Deleting the file as a sent report does; the next message must recreate it holding that
        // one line and no header.
        QVERIFY(QFile::remove(ErrorManager::getReportPath()));
        {
            HandlerInstalled handler;
            qInfo("[Test] after the report");
        }
        const QByteArray content = readLog();
        QVERIFY(!content.startsWith("Date;"));
        QVERIFY(content.contains("; Info ;[Test] after the report;("));
        QCOMPARE(content.count('\n'), 1);
    }

    void twoThreadsKeepLinesWhole()
    {
        QVERIFY(ErrorManager::initializeReport());
        const int perThread = 300;
        {
            HandlerInstalled handler;
            Logger a('A', perThread), b('B', perThread);
            a.start();
            b.start();
            QVERIFY(a.wait(TestSupport::patience(20000)));
            QVERIFY(b.wait(TestSupport::patience(20000)));
        }
        const QList<QByteArray> lines = readLog().split('\n');
        // With 300 per thread: 1 header + 600 lines + 1 empty piece after the last newline = 602.
        QCOMPARE(lines.size(), 1 + 2 * perThread + 1); // header, the lines, the empty tail
        QCOMPARE(lines.first() + '\n', kHeader);
        QVERIFY(lines.last().isEmpty());
        // Group 1 is the thread name, group 2 the index, group 3 the filler; the last column must
        // name this file and a function containing "run".
        const QRegularExpression shape(
            QStringLiteral("^\\S+ - \\d\\d:\\d\\d:\\d\\d; Debug ;\\[Test\\] thread ([AB]) line (\\d+) "
                           "(A{2000}|B{2000});\\(.*tst_errormanager\\.cpp;:\\d+;, .*run.*\\)$"));
        QSet<QString> seen;
        for (int i = 1; i <= 2 * perThread; ++i) {
            const QRegularExpressionMatch m = shape.match(QString::fromLocal8Bit(lines[i]));
            QVERIFY2(m.hasMatch(), lines[i].left(200).constData());
            // A filler from the other thread would mean two appends were interleaved within one
            // line.
            QCOMPARE(m.captured(3).at(0), m.captured(1).at(0));
            seen.insert(m.captured(1) + m.captured(2));
        }
        // 600 distinct keys among 600 lines: no line was lost, doubled or merged.
        QCOMPARE(seen.size(), 2 * perThread);
    }

    // Debug and info go to standard output, warnings to standard error; the echo is the bare message.
    void consoleEcho()
    {
        QProcess probe;
        // The probe inherits this process's environment, so it writes the same log file that
        // readLog reads below.
        probe.start(QStringLiteral(SETTINGS_PROBE_PATH), {QStringLiteral("log")});
        QVERIFY(probe.waitForFinished(TestSupport::patience(15000)));
        QCOMPARE(probe.exitCode(), 0);
        const QByteArray out = probe.readAllStandardOutput();
        const QByteArray err = probe.readAllStandardError();
        QVERIFY2(out.contains("[Probe] info line\n"), out.constData());
        QVERIFY(!out.contains("warning line"));
        QVERIFY2(err.contains("[Probe] warning line\n"), err.constData());
        QVERIFY(!err.contains("info line"));
        const QByteArray log = readLog();
        // The probe's "log" command restarted the log, so only its header and its two lines are
        // expected.
        QVERIFY(log.startsWith(kHeader));
        QVERIFY(log.contains("; Info ;[Probe] info line;("));
        QVERIFY(log.contains("; Warning ;[Probe] warning line;("));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestErrorManager)
#include "tst_errormanager.moc"
