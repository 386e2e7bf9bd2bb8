// The usage-analytics client against a loopback back end: the data and session records'
// headers and bodies, the installation id kept in the settings, the session heartbeat and
// what each kind of reply does to it, and back ends that fail, hang or go away.
#include "online/BrickBrother.h"

#include "core/UserInfo.h"
#include "gl/OpenGLInfo.h"

#include "GlTestContext.h"
#include "LoopbackServers.h"
#include "RecordingHttpServer.h"
#include "TestEnvironment.h"

#include <QLocale>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

namespace {
// Every record must carry this exact value in its "apikey" header, as verifyCommonHeaders checks.
const QByteArray kKey = "analytics-test-key";

// Pairs a RecordingHttpServer with a client aimed at it, and stores the device id before the
// client exists so the first sendData finds it. A test queues answers in server.queued to be
// served in order, and sets server.defaultAnswer for every request after those.
struct AnalyticsFixture
{
    // Heartbeats are sent by hand unless a test asks for a running timer: a tick racing a
    // reply would make the order of requests a matter of machine load.
    explicit AnalyticsFixture(const QString &storedId = QString(), int replyTimeoutMs = 30000, int heartbeatMs = 600000)
    {
        // With the default empty id, the first data record goes out with an empty device_id
        // header, as firstStartStoresIdAndRunsSessions checks.
        UserInfo::setDeviceId(storedId);
        // Any request left without a queued answer gets a session reply.
        // backEndGoingAwayStopsTheHeartbeat relies on this to find "S-default" as the last session
        // id.
        server.defaultAnswer.body = R"({"session":[{"_id":"S-default"}]})";
        // Every test needs the server's origin for the client's base URL, so a server that cannot
        // listen ends the run.
        if (!server.listen())
            qFatal("loopback server cannot listen");
        AnalyticsConfig config;
        config.baseUrl = QUrl(QString::fromLatin1(server.origin()));
        config.apiKey = kKey;
        config.heartbeatMs = heartbeatMs;
        config.replyTimeoutMs = replyTimeoutMs;
        // The client is built only after listen(), so baseUrl carries the port the server actually
        // took.
        client.reset(new BrickBrother(config));
    }
    // Each spy.wait() waits for one more request, so the time limit applies to each request and
    // not to the whole count. It returns false as soon as one wait passes without a new request.
    bool waitRequests(int count)
    {
        QSignalSpy spy(&server, &RecordingHttpServer::requestReceived);
        while (server.requests.size() < count) {
            if (!spy.wait(TestSupport::patience(10000)))
                return false;
        }
        return true;
    }
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    RecordingHttpServer server;
    std::unique_ptr<BrickBrother> client;
};

// A failing QCOMPARE here returns only from this helper, but the failure is still recorded against
// the running test.
void verifyCommonHeaders(const RecordedRequest &r, const QByteArray &target, const QByteArray &body)
{
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.target, target);
    QCOMPARE(r.body, body);
    QCOMPARE(r.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(r.header("apikey"), kKey);
    QCOMPARE(r.header("cache-control"), QByteArray("no-cache"));
}

// The record's own headers in the order they were sent, without HTTP's own.
QList<QByteArray> recordHeaders(const RecordedRequest &r)
{
    // These headers either appear on every record or are added by the HTTP stack. Dropping them
    // makes the comparisons pin down only the record's own fields and their order.
    static const QList<QByteArray> transport{"host", "content-type", "content-length", "apikey", "cache-control",
                                             "connection", "accept-encoding", "accept-language", "user-agent"};
    QList<QByteArray> names;
    // Names are lowered before the check and before being returned, so the letter case the client
    // sends does not matter.
    for (const QByteArray &n : r.headerNames()) {
        if (!transport.contains(n.toLower()))
            names << n.toLower();
    }
    return names;
}
} // namespace

// Each slot builds its own fixture and server, so queued answers and recorded requests never carry
// over between tests. The stored device id lives in the settings, so each fixture sets it anew.
class TestAnalytics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartStoresIdAndRunsSessions();
    void knownIdIsNeverReplaced();
    void sessionReplyDecidesTheHeartbeat_data();
    void sessionReplyDecidesTheHeartbeat();
    void failedDataRequestChangesNothing_data();
    void failedDataRequestChangesNothing();
    void backEndGoingAwayStopsTheHeartbeat();
    void dataReplyNeverStopsTheHeartbeat();
    void sessionWithoutIdSendsData();
    void unconfiguredClientSendsNothing();
};

void TestAnalytics::initTestCase()
{
    // Records report this version as "public: 10" in lumetra_version and app_version.
    QCoreApplication::setApplicationVersion(QStringLiteral("10"));
    // The default heartbeat is 5000 ms. The fixture's 600000 ms default keeps the timer from
    // firing during a test unless the test passes a short one.
    QCOMPARE(AnalyticsConfig().heartbeatMs, 5000);
}

void TestAnalytics::firstStartStoresIdAndRunsSessions()
{
    // The data record reports strings from OpenGLInfo, which needs a current GL context. The test
    // also checks that the renderer string is not empty.
    TestSupport::GlTestContext gl;
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    AnalyticsFixture f;
    // The first queued answer goes to the data record and the second to the first session record.
    // The hand-sent heartbeat gets the default answer.
    f.server.queued << HttpAnswer{200, R"({"device":[{"_id":"A"}]})", false}
                    << HttpAnswer{200, R"({"session":[{"_id":"S1"},{"_id":"S2"}]})", false};
    // These values, set before sending, show up as kanvo_sn and kanvo_fm in both data and session
    // records.
    f.client->kanvoSerialNumber = QStringLiteral("123456");
    f.client->kanvoFirmwareVersion = QStringLiteral("0.12.3");
    QSignalSpy sessionRead(f.client.get(), &BrickBrother::sessionReplyRead);
    // Only the data record is sent by hand. The client sends the first session record by itself
    // once a data reply brings a device id.
    f.client->sendData();
    QVERIFY(sessionRead.wait(TestSupport::patience(10000)));
    QVERIFY(f.client->isHeartbeatActive());
    f.client->sendSession(); // what the next heartbeat does
    // Expects three requests: the data record, the first session record and the heartbeat.
    QVERIFY(f.waitRequests(3));

    const RecordedRequest &data = f.server.requests.at(0);
    verifyCommonHeaders(data, "/api/send-data/", "SEND DATA");
    QCOMPARE(recordHeaders(data), (QList<QByteArray>{"kanvo_sn", "kanvo_fm", "os_version", "os_language", "device_id",
                                                     "os_architecture", "device_gpu", "opengl_renderer",
                                                     "device_category", "lumetra_version"}));
    QCOMPARE(data.header("kanvo_sn"), QByteArray("123456"));
    QCOMPARE(data.header("kanvo_fm"), QByteArray("0.12.3"));
    QCOMPARE(data.header("os_version"), QSysInfo::prettyProductName().toUtf8());
    QCOMPARE(data.header("os_language"), QLocale::system().name().toLatin1());
    // No id is stored yet, so the data record goes out with an empty id. The id comes from the
    // data reply.
    QCOMPARE(data.header("device_id"), QByteArray());
    QCOMPARE(data.header("os_architecture"), QSysInfo::currentCpuArchitecture().toUtf8());
    // Renderer string under "device_gpu", version string under "opengl_renderer".
    QVERIFY(!OpenGLInfo::instance()->getGLRenderer().isEmpty());
    QCOMPARE(data.header("device_gpu"), OpenGLInfo::instance()->getGLRenderer().toLatin1());
    QCOMPARE(data.header("opengl_renderer"), OpenGLInfo::instance()->getOpenGLVersion().toLatin1());
    QCOMPARE(data.header("device_category"), QByteArray("DESKTOP"));
    QCOMPARE(data.header("lumetra_version"), QByteArray("public: 10"));

    // The "_id" of the reply's device array ends up in the settings.
    QCOMPARE(UserInfo::getDeviceId(), QStringLiteral("A"));
    const RecordedRequest &first = f.server.requests.at(1);
    verifyCommonHeaders(first, "/api/send-session/", "SEND SESSION");
    // The first session record has no session_id header, and session_update is "false".
    QCOMPARE(recordHeaders(first), (QList<QByteArray>{"device_id", "kanvo_sn", "kanvo_fm", "session_update", "app_name", "app_version"}));
    QCOMPARE(first.header("device_id"), QByteArray("A"));
    QCOMPARE(first.header("session_update"), QByteArray("false"));
    QCOMPARE(first.header("app_name"), QByteArray("LUMETRA"));
    QCOMPARE(first.header("app_version"), QByteArray("public: 10"));

    // Heartbeats carry the first session id of the reply.
    const RecordedRequest &beat = f.server.requests.at(2);
    QCOMPARE(beat.header("session_update"), QByteArray("true"));
    QCOMPARE(beat.header("session_id"), QByteArray("S1"));
    QCOMPARE(recordHeaders(beat), (QList<QByteArray>{"device_id", "kanvo_sn", "kanvo_fm", "session_update", "session_id", "app_name", "app_version"}));
    QCOMPARE(f.client->sessionId(), QStringLiteral("S1"));
    QVERIFY(f.client->isHeartbeatActive());
}

void TestAnalytics::knownIdIsNeverReplaced()
{
    // The stored "Z" has to win over the "A" offered by the data reply.
    AnalyticsFixture f(QStringLiteral("Z"));
    f.server.queued << HttpAnswer{200, R"({"device":[{"_id":"A"}]})", false};
    f.client->sendData();
    // Two requests: the data record and the session record started by the device reply.
    QVERIFY(f.waitRequests(2));
    QCOMPARE(f.server.requests.at(0).header("device_id"), QByteArray("Z"));
    QCOMPARE(f.server.requests.at(1).header("device_id"), QByteArray("Z"));
    QCOMPARE(UserInfo::getDeviceId(), QStringLiteral("Z"));
    QCOMPARE(f.client->deviceId(), QStringLiteral("Z"));
}

// Each row gives the body answering the first session record, whether the heartbeat should then
// run, and the session_update the next heartbeat should carry. "Sorry" and "Match error" keep the
// timer going, but the next beat starts a new session ("false"). The spaced JSON row and the empty
// body stop the timer.
void TestAnalytics::sessionReplyDecidesTheHeartbeat_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QByteArray>("nextUpdate");
    QTest::newRow("session") << QByteArray(R"({"session":[{"_id":"S1"}]})") << true << QByteArray("true");
    QTest::newRow("sorry") << QByteArray("Sorry, try later") << true << QByteArray("false");
    QTest::newRow("match error") << QByteArray("Match error") << true << QByteArray("false");
    QTest::newRow("spaced key") << QByteArray(R"({ "session": [] })") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TestAnalytics::sessionReplyDecidesTheHeartbeat()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, running);
    QFETCH(QByteArray, nextUpdate);
    AnalyticsFixture f(QStringLiteral("D"));
    // The "{}" data reply has no device array, so no session record follows by itself and the test
    // sends one by hand. "Sorry, busy" answers the heartbeat.
    f.server.queued << HttpAnswer{200, "{}", false} << HttpAnswer{200, reply, false};
    f.server.defaultAnswer.body = "Sorry, busy";
    QSignalSpy dataRead(f.client.get(), &BrickBrother::dataReplyRead);
    f.client->sendData(); // loads the stored id
    QVERIFY(dataRead.wait(TestSupport::patience(10000)));
    QSignalSpy sessionRead(f.client.get(), &BrickBrother::sessionReplyRead);
    f.client->sendSession();
    QVERIFY(sessionRead.wait(TestSupport::patience(10000)));
    QCOMPARE(f.client->isHeartbeatActive(), running);
    if (running) {
        f.client->sendSession(); // the next heartbeat
        QVERIFY(f.waitRequests(3));
        // The third request is the heartbeat.
        QCOMPARE(f.server.requests.at(2).header("session_update"), nextUpdate);
    }
}

// 0 sends to a port with nothing listening. 1 is a server that never answers. 2 is status 500. 3
// is an oversized body.
void TestAnalytics::failedDataRequestChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("unreachable") << 0;
    QTest::newRow("silent") << 1;
    QTest::newRow("error status") << 2;
    QTest::newRow("oversized") << 3;
}

void TestAnalytics::failedDataRequestChangesNothing()
{
    QFETCH(int, kind);
    // The fixture supplies the server and clears the stored id. The request under test comes from
    // the local client, whose config depends on the kind.
    AnalyticsFixture f(QString(), 200);
    AnalyticsConfig config;
    // For kind 0, the loopback port from unusedLoopbackPort() has no listener, so the connection
    // itself fails.
    config.baseUrl = QUrl(kind == 0 ? QStringLiteral("http://127.0.0.1:%1").arg(unusedLoopbackPort())
                                    : QString::fromLatin1(f.server.origin()));
    config.apiKey = kKey;
    // Only the silent server needs the time-out to end the request; the others must end by their
    // answer, however busy the machine.
    config.replyTimeoutMs = kind == 1 ? 200 : 10000;
    BrickBrother client(config);
    // An HttpAnswer whose third field is true is held without a reply, so kind 1 ends only through
    // the 200 ms time-out.
    f.server.defaultAnswer = kind == 1 ? HttpAnswer{200, QByteArray(), true} : HttpAnswer{500, "no device", false};
    if (kind == 3) // a valid record, followed by more than the client reads
        f.server.defaultAnswer = HttpAnswer{200, R"({"device":[{"_id":"A"}],"pad":")" + QByteArray(200000, 'x') + "\"}", false};
    QSignalSpy read(&client, &BrickBrother::dataReplyRead);
    client.sendData();
    // dataReplyRead is expected for every kind, including the time-out and the refused connection.
    QVERIFY(read.wait(TestSupport::patience(10000)));
    // No id is stored, not even for kind 3, whose body begins with a valid device record.
    QCOMPARE(UserInfo::getDeviceId(), QString());
    QVERIFY(!client.isHeartbeatActive());
    // The server notes a request as its own event loop reads it, which a short time-out can beat.
    QTRY_COMPARE_WITH_TIMEOUT(f.server.requests.size(), kind == 0 ? 0 : 1, TestSupport::patience(10000));
}

void TestAnalytics::backEndGoingAwayStopsTheHeartbeat()
{
    // With a 40 ms heartbeat the timer fires by itself, and the 500 ms time-out bounds each beat
    // once the server is gone.
    AnalyticsFixture f(QStringLiteral("D"), 500, 40);
    QSignalSpy dataRead(f.client.get(), &BrickBrother::dataReplyRead);
    f.server.queued << HttpAnswer{200, "{}", false};
    f.client->sendData();
    QVERIFY(dataRead.wait(TestSupport::patience(10000)));
    f.client->sendSession();
    // A "{}" data reply starts no session, so the first session record comes from the hand call
    // here.
    QVERIFY(f.waitRequests(4)); // the first session record and two timer ticks
    QVERIFY(f.client->isHeartbeatActive());
    f.server.shutDown();
    QTRY_VERIFY_WITH_TIMEOUT(!f.client->isHeartbeatActive(), TestSupport::patience(10000));
    // After the heartbeat stops, the last session id from the default answer is kept.
    QCOMPARE(f.client->sessionId(), QStringLiteral("S-default"));
}

void TestAnalytics::dataReplyNeverStopsTheHeartbeat()
{
    AnalyticsFixture f(QStringLiteral("D"));
    // From here on, every request without a queued answer is held unanswered, so heartbeats hang.
    f.server.defaultAnswer = HttpAnswer{200, R"({"session":[{"_id":"S9"}]})", true}; // sessions hang
    f.server.queued << HttpAnswer{200, R"({"session":[{"_id":"S9"}]})", false};
    // Prepending puts "{}" ahead of the S9 answer, so the data record gets "{}" and the first
    // session record gets S9.
    f.server.queued.prepend(HttpAnswer{200, "{}", false});
    QSignalSpy dataRead0(f.client.get(), &BrickBrother::dataReplyRead);
    f.client->sendData(); // loads the stored id
    QVERIFY(dataRead0.wait(TestSupport::patience(10000)));
    QSignalSpy sessionRead(f.client.get(), &BrickBrother::sessionReplyRead);
    f.client->sendSession();
    QVERIFY(sessionRead.wait(TestSupport::patience(10000)));
    f.client->sendSession(); // a heartbeat, left hanging
    QVERIFY(f.waitRequests(3));
    // A data record answered without a session array while the session request waits.
    f.server.queued << HttpAnswer{200, "{}", false};
    QSignalSpy dataRead(f.client.get(), &BrickBrother::dataReplyRead);
    f.client->sendData();
    QVERIFY(dataRead.wait(TestSupport::patience(10000)));
    QVERIFY(f.client->isHeartbeatActive());
}

void TestAnalytics::sessionWithoutIdSendsData()
{
    // No stored id, and "{}" answers every request.
    AnalyticsFixture f;
    f.server.defaultAnswer = HttpAnswer{200, "{}", false};
    QSignalSpy read(f.client.get(), &BrickBrother::dataReplyRead);
    // Without a device id, sendSession sends a data record instead of a session record. The "{}"
    // reply brings no id, so nothing more follows and the heartbeat stays off.
    f.client->sendSession();
    QVERIFY(read.wait(TestSupport::patience(10000)));
    QCOMPARE(f.server.requests.size(), 1);
    QCOMPARE(f.server.requests.at(0).target, QByteArray("/api/send-data/"));
    QVERIFY(!f.client->isHeartbeatActive());
}

void TestAnalytics::unconfiguredClientSendsNothing()
{
    BrickBrother client{AnalyticsConfig()};
    // The test fails unless this info message is printed at least once across the two calls below.
    QTest::ignoreMessage(QtInfoMsg, "[BrickBrother] No analytics back end configured: nothing is sent");
    client.sendData();
    client.sendSession();
    QVERIFY(!client.isHeartbeatActive());
    // Hosts without a scheme are taken as HTTPS origins.
    qputenv("LUMETRA_ANALYTICS_URL", "analytics.example.test");
    qputenv("LUMETRA_ANALYTICS_API_KEY", "k");
    QCOMPARE(AnalyticsConfig::fromEnvironment().baseUrl, QUrl(QStringLiteral("https://analytics.example.test")));
    qunsetenv("LUMETRA_ANALYTICS_URL");
    qunsetenv("LUMETRA_ANALYTICS_API_KEY");
}

LUMETRA_TEST_MAIN(TestAnalytics)
#include "tst_analytics.moc"
