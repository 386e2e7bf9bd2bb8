// The support-chat client against a loopback server standing for the service: what each
// operation sends (method, path, token, body), the one-at-a-time pool, replies and their
// statuses, a silent reply, the network going away and coming back, and the message record.
#include "online/JwtSigner.h"
#include "online/SmoochAcces.h"
#include "online/SmoochMessage.h"

#include "RecordingHttpServer.h"
#include "TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kUser = QStringLiteral("user-7");
const QString kSecret = QStringLiteral("chat-secret");
const QString kKeyId = QStringLiteral("key-1");

struct ChatFixture
{
    // The reply timeout defaults to 30000 ms; the timeout test passes 300 so that a silent request
    // gives up quickly.
    ChatFixture(int replyTimeoutMs = 30000)
    {
        // Any request with no queued answer gets this empty JSON object as its body. The init
        // reply's status of 200 shows that this default answer succeeds.
        server.defaultAnswer.body = "{}";
        if (!server.listen())
            qFatal("loopback server cannot listen");
        SupportChatConfig config;
        config.serviceBase = QUrl(QString::fromLatin1(server.origin()));
        config.replyTimeoutMs = replyTimeoutMs;
        // The constructor sends the init request at once, so request 0 on the server is always the
        // init request and each test's own requests start at index 1.
        client.reset(new SmoochAcces(kUser, kSecret, kKeyId, nullptr, config));
        // The spy is made after the constructor but still catches the init reply, because that
        // reply arrives only once the event loop runs inside wait().
        replies.reset(new QSignalSpy(client.get(), &SmoochAcces::requestReply));
    }
    // Waits until the init request made by the constructor has been answered.
    bool settle(int count = 1) { return waitReplies(count); }
    // The count is cumulative and includes the init reply, so a caller that has sent n requests of
    // its own waits for n + 1. The wait fails once 10 s pass without a new signal.
    bool waitReplies(int count)
    {
        while (replies->count() < count) {
            if (!replies->wait(10000))
                return false;
        }
        return true;
    }
    RecordingHttpServer server;
    std::unique_ptr<SmoochAcces> client;
    std::unique_ptr<QSignalSpy> replies;
};

QJsonObject bodyOf(const RecordedRequest &r)
{
    // A body that is not a JSON object, such as an empty GET body, yields an empty object rather
    // than a failure.
    return QJsonDocument::fromJson(r.body).object();
}
} // namespace

class TestSupportChat : public QObject
{
    Q_OBJECT
private slots:
    void messageReadFromJson_data();
    void messageReadFromJson();
    void initialisationDescribesTheComputer();
    void operationsSendSignedRequests_data();
    void operationsSendSignedRequests();
    void requestsGoOneAtATimeInOrder();
    void silentReplyTimesOutAndFreesThePool();
    void replyStatusesAndConversation();
    void lostNetworkResendsTheSameRequest();
    void imageUploadIsMultipartAndNeedsAReadableFile();
};

void TestSupportChat::messageReadFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("mime");
    QTest::addColumn<QString>("metadata");
    // Only the exact string "appMaker" gives role 2. Any other role that is present, including
    // "AppMaker" and "", gives 1, and a missing role gives 0.
    QTest::newRow("maker") << QByteArray(R"({"text":"hi","role":"appMaker"})") << "hi" << 2 << "" << "";
    QTest::newRow("user") << QByteArray(R"({"text":"x","role":"appUser"})") << "x" << 1 << "" << "";
    QTest::newRow("capital maker is user") << QByteArray(R"({"role":"AppMaker"})") << "" << 1 << "" << "";
    QTest::newRow("empty role is user") << QByteArray(R"({"role":""})") << "" << 1 << "" << "";
    QTest::newRow("no role") << QByteArray(R"({"text":"t"})") << "t" << 0 << "" << "";
    // A text member that is not a string leaves the text empty.
    QTest::newRow("number text") << QByteArray(R"({"text":12})") << "" << 0 << "" << "";
    QTest::newRow("png") << QByteArray(R"({"mediaType":"image/png"})") << "" << 0 << "image/png" << "";
    QTest::newRow("unknown mime") << QByteArray(R"({"mediaType":"image/x-nothing-such"})") << "" << 0 << "" << "";
    // A metadata value that is not a string keeps its key with an empty value: {"n":3} becomes
    // "n=".
    QTest::newRow("metadata") << QByteArray(R"({"metadata":{"a":"b","n":3}})") << "" << 0 << "" << "a=b;n=;";
}

void TestSupportChat::messageReadFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    QFETCH(int, role);
    QFETCH(QString, mime);
    QFETCH(QString, metadata);
    // The message is built on the heap and deleted after the copy, so the comparisons below check
    // only the copy.
    SmoochMessage *original = new SmoochMessage(QJsonDocument::fromJson(json).object());
    const SmoochMessage m = *original;
    delete original; // the copy keeps its values
    QCOMPARE(m.text, text);
    QCOMPARE(m.role, role);
    QCOMPARE(m.mediaType.isValid() ? m.mediaType.name() : QString(), mime);
    QString meta;
    for (auto it = m.metadata.constBegin(); it != m.metadata.constEnd(); ++it)
        meta += it.key() + QLatin1Char('=') + it.value() + QLatin1Char(';');
    QCOMPARE(meta, metadata);
}

void TestSupportChat::initialisationDescribesTheComputer()
{
    ChatFixture f;
    QVERIFY(f.settle());
    QCOMPARE(f.server.requests.size(), 1);
    const RecordedRequest &init = f.server.requests.first();
    QCOMPARE(init.method, QByteArray("POST"));
    QCOMPARE(init.target, QByteArray("/v1/init"));
    // The init request is signed with a token scoped to the user, unlike the webhook calls, which
    // use an empty user.
    QCOMPARE(init.header("authorization"), "Bearer " + makeSmoochJwt(kKeyId, kSecret, kUser));
    QCOMPARE(init.header("content-type"), QByteArray("application/json"));
    const QJsonObject body = bodyOf(init);
    QCOMPARE(body.value("userId").toString(), kUser);
    const QJsonObject device = body.value("device").toObject();
    QCOMPARE(device.value("platform").toString(), QStringLiteral("other"));
    QCOMPARE(device.value("appVersion").toString(), QStringLiteral("1.0"));
    const QJsonObject info = device.value("info").toObject();
    QCOMPARE(info.value("appName").toString(), QStringLiteral("Lumetra"));
    // deviceModel is the kernel type and kernel version joined by a single space.
    QCOMPARE(info.value("deviceModel").toString(), QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion());
    QCOMPARE(info.value("os").toString(), QSysInfo::productType());
    // Compact JSON with sorted members, as the token's segments.
    QVERIFY(init.body.startsWith(R"({"device":{"appVersion":"1.0","id":")"));
    // Argument 1 of requestReply carries the HTTP status and argument 0 carries the body.
    QCOMPARE(f.replies->first().at(1).toInt(), 200);
}

void TestSupportChat::operationsSendSignedRequests_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("appScope");
    QTest::addColumn<QByteArray>("body");
    // The op column selects a case of the switch in operationsSendSignedRequests. createWebHook
    // with no role sends the trigger "message".
    QTest::newRow("create hook") << 0 << QByteArray("POST") << QByteArray("/v1/webhooks") << true
                                 << QByteArray("{\"target\":\"https:/" "/hook.test/x\",\"triggers\":[\"message\"]}");
    // Role 3 has no trigger name and is sent as an empty string, while role 2 (row "update hook")
    // becomes "message:appMaker".
    QTest::newRow("create hook unknown role") << 1 << QByteArray("POST") << QByteArray("/v1/webhooks") << true
                                              << QByteArray("{\"target\":\"https:/" "/hook.test/x\",\"triggers\":[\"\"]}");
    QTest::newRow("list hooks") << 2 << QByteArray("GET") << QByteArray("/v1/webhooks") << true << QByteArray();
    QTest::newRow("get hook") << 3 << QByteArray("GET") << QByteArray("/v1/webhooks/h9") << true << QByteArray();
    QTest::newRow("update hook") << 4 << QByteArray("PUT") << QByteArray("/v1/webhooks/h9") << true
                                 << QByteArray(R"({"target":"t","triggers":["message:appMaker"]})");
    QTest::newRow("delete hook") << 5 << QByteArray("DELETE") << QByteArray("/v1/webhooks/h9") << true << QByteArray();
    // appScope false means the token names kUser. The webhook rows sign with an empty user
    // instead.
    QTest::newRow("get user") << 6 << QByteArray("GET") << QByteArray("/v1/appusers/user-7") << false << QByteArray();
    // updateUser with no arguments still sends an empty JSON object.
    QTest::newRow("update user empty") << 7 << QByteArray("PUT") << QByteArray("/v1/appusers/user-7") << false << QByteArray("{}");
    // Members come out in sorted order (email, givenName, properties, surname), not in argument
    // order.
    QTest::newRow("update user full") << 8 << QByteArray("PUT") << QByteArray("/v1/appusers/user-7") << false
                                      << QByteArray(R"({"email":"a@b.c","givenName":"Ann","properties":{"plan":"pro"},"surname":"Lee"})");
    QTest::newRow("user event") << 9 << QByteArray("POST") << QByteArray("/v1/appusers/user-7/events") << false
                                << QByteArray(R"({"name":"opened"})");
    // The empty surname and email passed to precreateUser are left out of the body entirely.
    QTest::newRow("precreate") << 10 << QByteArray("POST") << QByteArray("/v1/appusers") << false
                               << QByteArray(R"({"givenName":"Ann","userId":"user-7"})");
    QTest::newRow("conversation") << 11 << QByteArray("GET") << QByteArray("/v1/appusers/user-7/conversation") << false << QByteArray();
    QTest::newRow("plain message") << 12 << QByteArray("POST") << QByteArray("/v1/appusers/user-7/conversation/messages") << false
                                   << QByteArray(R"({"role":"appUser","text":"help"})");
    // Role 0 is sent as "message" and authorId is never sent. The remaining fields appear sorted
    // by name.
    QTest::newRow("full message") << 13 << QByteArray("POST") << QByteArray("/v1/appusers/user-7/conversation/messages") << false
                                  << QByteArray("{\"avatarUrl\":\"https:/" "/a.test/p.png\",\"email\":\"e@x\",\"metadata\":{\"k\":\"v\"},\"name\":\"N\",\"role\":\"message\",\"text\":\"t\"}");
}

void TestSupportChat::operationsSendSignedRequests()
{
    QFETCH(int, op);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(bool, appScope);
    QFETCH(QByteArray, body);
    ChatFixture f;
    QVERIFY(f.settle());
    SmoochAcces &c = *f.client;
    // Role 0 is used so that row 13 checks the "message" role string.
    SmoochMessage full(QStringLiteral("t"), 0);
    full.avatarUrl = QUrl(QStringLiteral("https://a.test/p.png"));
    full.name = QStringLiteral("N");
    full.email = QStringLiteral("e@x");
    // Setting authorId lets row 13 prove that the field stays out of the request body.
    full.authorId = QStringLiteral("not sent");
    full.metadata.insert(QStringLiteral("k"), QStringLiteral("v"));
    switch (op) {
    case 0: c.createWebHook(QStringLiteral("https://hook.test/x")); break;
    case 1: c.createWebHook(QStringLiteral("https://hook.test/x"), 3); break;
    case 2: c.listWebHooks(); break;
    case 3: c.getWebHook(QStringLiteral("h9")); break;
    case 4: c.updateWebHook(QStringLiteral("h9"), QStringLiteral("t"), 2); break;
    case 5: c.deleteWebHooks(QStringLiteral("h9")); break;
    case 6: c.getAppUser(); break;
    case 7: c.updateUser(); break;
    case 8: c.updateUser(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("a@b.c"), {{QStringLiteral("plan"), QStringLiteral("pro")}}); break;
    case 9: c.sendUserEvent(QStringLiteral("opened")); break;
    case 10: c.precreateUser(QStringLiteral("Ann"), QString(), QString()); break;
    case 11: c.getConversation(); break;
    case 12: c.sendMessage(SmoochMessage(QStringLiteral("help"), 1)); break;
    case 13: c.sendMessage(full); break;
    }
    // Two replies are awaited: the init reply plus the reply to the single operation.
    QVERIFY(f.waitReplies(2));
    const RecordedRequest &r = f.server.requests.at(1);
    QCOMPARE(r.method, method);
    QCOMPARE(r.target, target);
    QCOMPARE(r.body, body);
    // The content-type header must be present exactly when a body is sent.
    QCOMPARE(r.header("content-type"), body.isEmpty() ? QByteArray() : QByteArray("application/json"));
    // Webhook operations sign with an empty user; user and conversation operations sign with
    // kUser.
    QCOMPARE(r.header("authorization"), "Bearer " + makeSmoochJwt(kKeyId, kSecret, appScope ? QString() : kUser));
}

void TestSupportChat::requestsGoOneAtATimeInOrder()
{
    ChatFixture f;
    QVERIFY(f.settle());
    // When each request reaches the server, count the replies the client has already reported.
    QList<int> repliesSeenAtArrival;
    // Recording the reply count on each arrival shows whether a request left before the previous
    // one was answered.
    connect(&f.server, &RecordingHttpServer::requestReceived, this,
            [&](int) { repliesSeenAtArrival << f.replies->count(); });
    f.client->getConversation();
    f.client->sendUserEvent(QStringLiteral("second"));
    f.client->listWebHooks();
    // All three requests count as pending straight after queueing, before any of them is answered.
    QCOMPARE(f.client->pendingRequests(), 3);
    QVERIFY(f.waitReplies(4));
    // Request k arrives only after k replies have been reported (the init reply plus k − 1 before
    // it), so only one request is ever in flight.
    QCOMPARE(repliesSeenAtArrival, (QList<int>{1, 2, 3}));
    QCOMPARE(f.server.requests.at(1).target, QByteArray("/v1/appusers/user-7/conversation"));
    QCOMPARE(f.server.requests.at(2).target, QByteArray("/v1/appusers/user-7/events"));
    QCOMPARE(f.server.requests.at(3).target, QByteArray("/v1/webhooks"));
    QCOMPARE(f.client->pendingRequests(), 0);
}

void TestSupportChat::silentReplyTimesOutAndFreesThePool()
{
    // The 300 ms deadline makes the silent request time out quickly.
    ChatFixture f(300);
    QVERIFY(f.settle());
    HttpAnswer silent;
    silent.silent = true;
    // Queued answers are used in order, before the default answer. The silent answer records the
    // request but never replies to it.
    f.server.queued << silent;
    f.client->getAppUser();
    f.client->getConversation();
    // Three replies are awaited: init, the timed-out getAppUser, then getConversation.
    QVERIFY(f.waitReplies(3));
    // A timed-out request is reported with status 0.
    QCOMPARE(f.replies->at(1).at(1).toInt(), 0); // no HTTP answer within the deadline
    QCOMPARE(f.replies->at(2).at(1).toInt(), 200);
    // Only three requests reach the server, so a timed-out request is dropped, not resent, and the
    // next one goes out.
    QCOMPARE(f.server.requests.size(), 3);
    // A body past the size limit is cut off and reported as no answer.
    f.server.queued << HttpAnswer{200, "{\"conversation\":\"" + QByteArray(int(SmoochAcces::MaxReplyBytes) + 1000, 'x') + "\"}", false};
    f.client->getConversation();
    QVERIFY(f.waitReplies(4));
    QCOMPARE(f.replies->at(3).at(1).toInt(), 0);
    // An oversized reply comes with an empty body as well as status 0.
    QVERIFY(f.replies->at(3).at(0).toByteArray().isEmpty());
}

void TestSupportChat::replyStatusesAndConversation()
{
    ChatFixture f;
    QVERIFY(f.settle());
    // The four answers are used in order by the four calls below, the first by sendUserEvent.
    f.server.queued << HttpAnswer{201, R"({"created":true})", false}
                    << HttpAnswer{404, R"({"error":"nope"})", false}
                    << HttpAnswer{200, R"({"conversation":{"messages":[{"text":"a","role":"appMaker"},{"text":"b","role":"appUser"}]}})", false}
                    << HttpAnswer{200, R"({"conversation":{"messages":[]}})", false};
    f.client->sendUserEvent(QStringLiteral("e"));
    f.client->getAppUser();
    f.client->getConversation();
    f.client->getConversation();
    // The 404 answer must log a critical message containing the error body.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("ERROR .*nope.* with status code  404"));
    QVERIFY(f.waitReplies(5));
    QCOMPARE(f.replies->at(1).at(0).toByteArray(), QByteArray(R"({"created":true})"));
    // The 201 answer is reported with status 200.
    QCOMPARE(f.replies->at(1).at(1).toInt(), 200);
    // An error status is passed through unchanged, together with its body.
    QCOMPARE(f.replies->at(2).at(1).toInt(), 404);
    QCOMPARE(f.replies->at(2).at(0).toByteArray(), QByteArray(R"({"error":"nope"})"));
    // The empty array of the last reply kept the two messages of the one before.
    QVERIFY(f.client->getMessages());
    QCOMPARE(f.client->getMessages()->size(), 2);
    // Role 2 is "appMaker", as in the "maker" row of messageReadFromJson.
    QCOMPARE(f.client->getMessages()->at(0).role, 2);
    QCOMPARE(f.client->getMessages()->at(1).text, QStringLiteral("b"));
}

void TestSupportChat::lostNetworkResendsTheSameRequest()
{
    ChatFixture f;
    QVERIFY(f.settle());
    HttpAnswer silent;
    silent.silent = true;
    f.server.queued << silent;
    // The spy sees the request arrive even though the silent answer never sends a reply.
    QSignalSpy arrived(&f.server, &RecordingHttpServer::requestReceived);
    f.client->getConversation();
    // The network is cut only after the request is already at the server, so the request is in
    // flight when the connection drops.
    QVERIFY(arrived.wait(TestSupport::patience(10000)));
    f.client->networkAccessibleUpdated(QNetworkAccessManager::NotAccessible);
    // A request made while offline is queued, not sent.
    f.client->sendUserEvent(QStringLiteral("while offline"));
    // The in-flight request and the queued one both count as pending.
    QCOMPARE(f.client->pendingRequests(), 2);
    // Once access returns, the interrupted request is sent again, ahead of the queued one.
    f.client->networkAccessibleUpdated(QNetworkAccessManager::Accessible);
    // Three replies are awaited: init, the resent conversation request and the event.
    QVERIFY(f.waitReplies(3));
    // Four requests reach the server: init, the silent original, its resend and the event.
    QCOMPARE(f.server.requests.size(), 4);
    QCOMPARE(f.server.requests.at(2).target, f.server.requests.at(1).target);
    // The resend reuses the same target and the same bearer token as the original.
    QCOMPARE(f.server.requests.at(2).header("authorization"), f.server.requests.at(1).header("authorization"));
    QCOMPARE(f.server.requests.at(3).target, QByteArray("/v1/appusers/user-7/events"));
}

void TestSupportChat::imageUploadIsMultipartAndNeedsAReadableFile()
{
    ChatFixture f;
    QVERIFY(f.settle());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("\x89PNG fake picture bytes");
    out.close();

    QVERIFY(f.client->uploadImage(QStringLiteral("Ann"), QStringLiteral("pic.png"), QStringLiteral("image/png"), 0,
                                  new QFile(path)));
    QVERIFY(f.waitReplies(2));
    const RecordedRequest &r = f.server.requests.at(1);
    QCOMPARE(r.target, QByteArray("/v1/appusers/user-7/conversation/images"));
    QVERIFY(r.header("content-type").startsWith("multipart/form-data; boundary="));
    const QByteArray boundary = r.header("content-type").mid(int(qstrlen("multipart/form-data; boundary=")));
    const QByteArray body = r.body;
    const int role = body.indexOf("Content-Disposition: form-data; name=\"role\"\r\n\r\nmessage\r\n--" + boundary);
    const int name = body.indexOf("Content-Disposition: form-data; name=\"name\"\r\n\r\nAnn\r\n--" + boundary);
    const int source = body.indexOf("form-data; name=\"source\"; filename=\"pic.png\"");
    // The parts must come in the order role, name, then the file part named source.
    QVERIFY(role > 0 && name > role && source > name);
    QVERIFY(body.indexOf("image/png", source) > source);
    // The file's bytes end the body, followed by the closing boundary.
    QVERIFY(body.contains("\x89PNG fake picture bytes\r\n--" + boundary + "--"));

    // Cut off by a network loss, the upload goes again whole, with the same parts and boundary.
    HttpAnswer silent;
    silent.silent = true;
    f.server.queued << silent;
    QSignalSpy arrived(&f.server, &RecordingHttpServer::requestReceived);
    QVERIFY(f.client->uploadImage(QStringLiteral("Ann"), QStringLiteral("pic.png"), QStringLiteral("image/png"), 2,
                                  new QFile(path)));
    QVERIFY(arrived.wait(TestSupport::patience(10000)));
    f.client->networkAccessibleUpdated(QNetworkAccessManager::NotAccessible);
    // Access is lost and restored straight away, while the upload is still unanswered.
    f.client->networkAccessibleUpdated(QNetworkAccessManager::Accessible);
    QVERIFY(f.waitReplies(3));
    // Requests 2 and 3 are the interrupted upload and its resend.
    QCOMPARE(f.server.requests.size(), 4);
    // The resend keeps the boundary and repeats the body byte for byte, file contents included.
    QCOMPARE(f.server.requests.at(3).header("content-type"), f.server.requests.at(2).header("content-type"));
    QCOMPARE(f.server.requests.at(3).body, f.server.requests.at(2).body);
    QVERIFY(f.server.requests.at(3).body.contains("\r\n\r\nappMaker\r\n"));
    QVERIFY(f.server.requests.at(3).body.contains("\x89PNG fake picture bytes"));

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot open the image"));
    // A file that cannot be opened makes uploadImage return false and log a critical message.
    // Nothing is queued or sent.
    QVERIFY(!f.client->uploadImage(QStringLiteral("Ann"), QStringLiteral("x.png"), QStringLiteral("image/png"), 1,
                                   new QFile(dir.filePath(QStringLiteral("missing.png")))));
    QCOMPARE(f.client->pendingRequests(), 0);
    QCOMPARE(f.server.requests.size(), 4);
}

LUMETRA_TEST_GUILESS_MAIN(TestSupportChat)
#include "tst_supportchat.moc"
