// Guards the promise of the autosave: after the program is killed (SIGKILL, no clean-up) while
// the user draws, the next start offers the copy back and it holds every stroke of the last
// autosave that completed (as the child reports it), whatever the machine's load. Also: the window's tick writes a loadable copy only once something
// was drawn, and removes it when the user turned the autosave off.
#include "DocumentTestSupport.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "drawing/SerializationManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <memory>

using DocumentTest::Snapshot;
using DocumentTest::mouseStroke;
using DocumentTest::snapshot;

namespace {
// Autosave interval of the child, in place of the application's ten seconds.
constexpr int ChildInterval = 700;
constexpr int StrokePeriod = 80;

QVector2D strokeStart(int i) { return QVector2D(-0.8f + 0.01f * (i % 100), -0.6f + 0.011f * (i % 90)); }
QVector2D strokeEnd(int i) { return strokeStart(i) + QVector2D(0.3f, 0.2f); }

// The child: a main window on which a stroke is drawn every StrokePeriod ms, reporting each one
// with the time since the first, and each completed autosave with the strokes it wrote, until
// it is killed.
int runDrawingChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScriptedDialogs *dialogs = nullptr;
    MainWindow *window = DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) {
        w->setAutosaveInterval(ChildInterval);
    });
    if (!window->isGLSceneReady())
        return 2;
    // A small view renders its frames faster on a software renderer, leaving time to draw.
    window->setGeometry(0, 0, 500, 500);
    QElapsedTimer clock;
    clock.start();
    int drawn = 0;
    QTimer drawer;
    QObject::connect(&drawer, &QTimer::timeout, [&] {
        mouseStroke(window, strokeStart(drawn), strokeEnd(drawn));
        ++drawn;
        std::fprintf(stdout, "STROKES %d %lld\n", drawn, static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    });
    drawer.start(StrokePeriod);
    // Connected after the window's own autosave slot, so it runs once the copy is on disk.
    int reported = 0;
    QObject::connect(window->getAutosaveTimer(), &QTimer::timeout, [&] {
        const int saved = window->autosaveBookkeeping().savedStrokeCount;
        if (saved != reported) {
            reported = saved;
            std::fprintf(stdout, "SAVED %d\n", saved);
            std::fflush(stdout);
        }
    });
    return app.exec();
}
} // namespace

class TestAutosaveCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedWhileDrawingLosesAtMostTheLastInterval();
    void tickWritesOnlyADrawingAndObeysTheSetting();
};

void TestAutosaveCrash::killedWhileDrawingLosesAtMostTheLastInterval()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--drawing-child")});
    QVERIFY(child.waitForStarted(5000));

    // Strokes drawn, and strokes in the last completed autosave, as the child reports them.
    int drawn = 0;
    int saved = 0;
    int savesSeen = 0;
    QByteArray pending;
    auto readReports = [&] {
        pending += child.readAllStandardOutput();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> parts = pending.left(nl).split(' ');
            pending.remove(0, nl + 1);
            if (parts.size() == 3 && parts[0] == "STROKES") {
                drawn = qMax(drawn, parts[1].toInt());
            } else if (parts.size() == 2 && parts[0] == "SAVED") {
                saved = parts[1].toInt();
                ++savesSeen;
            }
        }
    };
    // A few completed autosaves, and strokes drawn after the last one; the cap on the wait
    // only stops a child that never gets there.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 120000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        readReports();
        if (savesSeen >= 3 && saved >= 4 && drawn > saved)
            break;
    }
    QVERIFY2(savesSeen >= 3, child.readAllStandardError().right(2000).constData());
    child.kill();
    // A process killed in the middle of a write to a busy disk ends only when the write returns.
    QVERIFY(child.waitForFinished(60000));
    // What the child wrote before it died and was not yet read.
    const int mustHave = saved;
    readReports();
    qInfo("child drew %d strokes; the last autosave read before the kill held %d", drawn, mustHave);
    QVERIFY(mustHave > 0);

    ScriptedDialogs *dialogs = nullptr;
    bool offerStarted = false;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs, [&offerStarted](MainWindow *w, ScriptedDialogs *d) {
        offerStarted = w->getCrashRestoreTimer()->isActive(); // the copy was found at construction
        w->setCrashRestoreDelay(10);
        d->answers << NotificationButton::Yes;
    }));
    QVERIFY(offerStarted);
    QVERIFY(window->isGLSceneReady());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->asked.size(), 1, 5000);
    QCOMPARE(dialogs->asked.first().first, int(NotificationType::Info));
    QCOMPARE(dialogs->asked.first().second, tr_(104));
    QTRY_VERIFY_WITH_TIMEOUT(window->getRenderManager()->modified, 5000);
    // The restored drawing is untitled and the copy no recent file.
    QVERIFY(window->getCurrentFilePath().isEmpty());
    QVERIFY(!UserInfo::getRecentFiles().contains(window->getTempFilePath()));
    QVERIFY(!window->getCrashRestoreTimer()->isActive());

    const Snapshot restored = snapshot(window.get());
    QCOMPARE(restored.layers.size(), 1);
    QCOMPARE(window->getSheetRenderer()->getLayerCount(), 1);
    const int kept = restored.strokeCount();
    qInfo("drawn %d strokes; restored %d, at least %d required", drawn, kept, mustHave);
    QVERIFY2(kept >= mustHave, qPrintable(QString("restored %1 of %2 required").arg(kept).arg(mustHave)));
    QVERIFY(kept <= drawn);
    // The restored strokes are the first ones drawn, each from its start to its end.
    for (int i = 0; i < kept; ++i) {
        const auto &dots = restored.layers.first().strokes.at(i).dots;
        QVERIFY(!dots.isEmpty());
        QVERIFY(qFuzzyCompare(dots.first().toVector2D(), strokeStart(i)));
        QVERIFY(qFuzzyCompare(dots.last().toVector2D(), strokeEnd(i)));
    }
}

void TestAutosaveCrash::tickWritesOnlyADrawingAndObeysTheSetting()
{
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) {
        w->getCrashRestoreTimer()->stop();
    }));
    const QString copy = window->getTempFilePath();
    QFile::remove(copy);
    window->forceNewPage();
    QCOMPARE(window->getAutosaveTimer()->interval(), 10000);
    QVERIFY(window->getAutosaveTimer()->isActive());

    window->saveTempFile();
    QVERIFY(!QFile::exists(copy)); // an empty sheet is never written

    mouseStroke(window.get(), QVector2D(-0.5f, 0), QVector2D(0.5f, 0));
    window->saveTempFile();
    QVERIFY(QFile::exists(copy));
    DrawingLib::SerializationManager reader;
    std::unique_ptr<DrawingLib::DrawingSheet> back(reader.deserialize(copy));
    QVERIFY(back);
    QCOMPARE(snapshot(back.get()), snapshot(window.get()));

    // Nothing grew: the copy is not rewritten.
    QVERIFY(QFile::remove(copy));
    window->saveTempFile(); // the layer-count write forgot the stroke count: one more write
    QVERIFY(QFile::remove(copy));
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));

    UserInfo::setEnableTempSave(false);
    QFile planted(copy);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));
    UserInfo::setEnableTempSave(true);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--drawing-child") == 0)
        return runDrawingChild(argc, argv);
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAutosaveCrash tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_autosavecrash.moc"
