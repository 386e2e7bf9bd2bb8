// The main window posts the usage data record while it is being built, to the back end
// that the environment names (here a loopback server), and only then.
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowResources.h"

#include "RecordingHttpServer.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

class TestMainWindowAnalytics : public QObject
{
    Q_OBJECT
private slots:
    void constructionPostsTheDataRecord();
};

void TestMainWindowAnalytics::constructionPostsTheDataRecord()
{
    initMainWindowResources();
    RecordingHttpServer server;
    QVERIFY(server.listen());
    server.defaultAnswer.body = "{}";
    // Read once, when the process-wide client is first used: by the main window.
    qputenv("LUMETRA_ANALYTICS_URL", server.origin());
    qputenv("LUMETRA_ANALYTICS_API_KEY", "start-up-key");
    QSignalSpy received(&server, &RecordingHttpServer::requestReceived);

    QTest::ignoreMessage(QtInfoMsg, "[MainWindow] BrickBrother -- Initial call");
    MainWindow w;
    // The record goes out from the constructor, but the loopback server hears it only once the
    // event loop turns, after the rest of the window's start-up (its OpenGL scene, the device
    // side): seconds on a busy machine. The wait ends as soon as it is heard.
    QVERIFY(received.count() > 0 || received.wait(TestSupport::patience(60000)));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().target, QByteArray("/api/send-data/"));
    QCOMPARE(server.requests.first().header("apikey"), QByteArray("start-up-key"));
    QCOMPARE(server.requests.first().header("device_category"), QByteArray("DESKTOP"));
}

LUMETRA_TEST_MAIN(TestMainWindowAnalytics)
#include "tst_mainwindowanalytics.moc"
