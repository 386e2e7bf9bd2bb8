// Guards the promise of the autosave across programs: after the program is killed (SIGKILL, no
// clean-up) while the user draws, the next start offers the copy back and it holds every stroke
// of the last autosave that completed (as the child reads it back), whatever the machine's load.
// A second program running beside the first keeps its own copy and neither offers, deletes nor
// overwrites the first one's; stale scratch files of interrupted writes go at start. While the
// restore question waits, what is drawn goes to a copy of the program's own; taking the old drawing
// back asks before it replaces those strokes; the question closed without an answer, or a quit or
// a save before it, leaves the offered copy as it is for a later start.
#include "DocumentSheets.h"
#include "DocumentTestSupport.h"
#include "LogCapture.h"
#include "NextModalAnswer.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "drawing/SerializationManager.h"
#include "mainwindow/DocumentFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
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

// The child: a main window on which a stroke is drawn every StrokePeriod ms (as many as its
// second argument says, or until it is killed), reporting its copy's path, each stroke with
// the time since the first, and the strokes of its copy each time an autosave rewrote it.
int runDrawingChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // No first-launch tutorial over the window, whatever settings the parent left.
    UserInfo::setFirstLaunchFunnel(false);
    const int limit = argc > 2 ? std::atoi(argv[2]) : -1;
    ScriptedDialogs *dialogs = nullptr;
    MainWindow *window = DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) {
        w->setAutosaveInterval(ChildInterval);
    });
    if (!window->isGLSceneReady())
        return 2;
    std::fprintf(stdout, "COPY %s\n", qPrintable(window->getTempFilePath()));
    std::fflush(stdout);
    // A small view renders its frames faster on a software renderer, leaving time to draw.
    window->setGeometry(0, 0, 500, 500);
    QElapsedTimer clock;
    clock.start();
    int drawn = 0;
    QTimer drawer;
    QObject::connect(&drawer, &QTimer::timeout, [&] {
        if (limit >= 0 && drawn >= limit) {
            drawer.stop();
            return;
        }
        mouseStroke(window, strokeStart(drawn), strokeEnd(drawn));
        ++drawn;
        std::fprintf(stdout, "STROKES %d %lld\n", drawn, static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    });
    drawer.start(StrokePeriod);
    // Connected after the window's own autosave slot, so it runs once the copy is on disk: a
    // copy that changed is read back and its strokes reported.
    QByteArray lastCopy;
    QObject::connect(window->getAutosaveTimer(), &QTimer::timeout, [&] {
        QFile copy(window->getTempFilePath());
        if (!copy.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = copy.readAll();
        if (bytes == lastCopy)
            return;
        lastCopy = bytes;
        const std::unique_ptr<DrawingLib::DrawingSheet> written = DocumentTest::readDrawing(window->getTempFilePath());
        std::fprintf(stdout, "SAVED %d\n", written ? snapshot(written.get()).strokeCount() : -1);
        std::fflush(stdout);
    });
    return app.exec();
}

// A drawing child process and what it said so far.
struct DrawingChild
{
    QProcess process;
    QString copy;
    int drawn = 0;
    int saved = 0;
    int savesSeen = 0;
    QByteArray pending;

    void start(int limit = -1)
    {
        QStringList arguments{QStringLiteral("--drawing-child")};
        if (limit >= 0)
            arguments << QString::number(limit);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    void read()
    {
        pending += process.readAllStandardOutput();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl);
            pending.remove(0, nl + 1);
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && parts[0] == "STROKES") {
                drawn = qMax(drawn, parts[1].toInt());
            } else if (parts.size() == 2 && parts[0] == "SAVED") {
                saved = parts[1].toInt();
                ++savesSeen;
            } else if (line.startsWith("COPY ")) {
                copy = QString::fromLocal8Bit(line.mid(5));
            }
        }
    }
    // Reads until done() holds, the child ends or the bound passes; done()'s last answer.
    bool readUntil(const std::function<bool()> &done, int boundMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < boundMs && process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            read();
        }
        return done();
    }
};

// A start of the program as after a crash, which answers the restore offer with answer:
// offered says whether it found a copy to offer back at construction.
std::unique_ptr<MainWindow> startAnswering(ScriptedDialogs **dialogs, int answer, bool *offered)
{
    return std::unique_ptr<MainWindow>(DocumentTest::openWindow(dialogs, [answer, offered](MainWindow *w, ScriptedDialogs *d) {
        *offered = w->getCrashRestoreTimer()->isActive();
        w->setCrashRestoreDelay(10);
        d->answers << answer;
    }));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy left behind in the autosave folder as "temp.lmtr" by a program that ended without
// saving: one layer of `strokes` strokes. Its path; drawn, when given, receives what it holds.
QString leaveCopyBehind(int strokes, Snapshot *drawn = nullptr)
{
    const QString left = DocumentFiles::autosaveFolder() + QStringLiteral("/temp.lmtr");
    DrawingLib::DrawingSheet sheet;
    DocumentSheets::fill(sheet, 1, strokes, 20);
    if (!DocumentFiles::writeDrawing(&sheet, left, true))
        return QString();
    if (drawn)
        *drawn = snapshot(&sheet);
    return left;
}

// The restore question is the real message box; the other questions and choosers are scripted.
class RealRestoreQuestion : public ScriptedDialogs
{
public:
    int ask(QWidget *parent, int type, const QString &text, int buttons, int defaultButton) override
    {
        if (text == tr_(104))
            return real.ask(parent, type, text, buttons, defaultButton);
        return ScriptedDialogs::ask(parent, type, text, buttons, defaultButton);
    }

private:
    NotificationDocumentDialogs real;
};

// Empties the autosave folder: no program of this test is running when it is called.
void clearAutosaveFolder()
{
    QDir folder(DocumentFiles::autosaveFolder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

} // namespace

class TestAutosaveCrash : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        clearAutosaveFolder();
        // A test run alone starts with the settings of a first launch, whose tutorial would be
        // the modal window the restore question is looked for in.
        UserInfo::setFirstLaunchFunnel(false);
    }
    void killedWhileDrawingLosesAtMostTheLastInterval();
    void secondProgramKeepsItsOwnCopy();
    void restoreQuestionClosedUnansweredKeepsTheCopy_data();
    void restoreQuestionClosedUnansweredKeepsTheCopy();
    void strokesDrawnWhileTheQuestionWaitsAreKept_data();
    void strokesDrawnWhileTheQuestionWaitsAreKept();
    void quitOrSaveBeforeTheQuestionKeepsTheCopy_data();
    void quitOrSaveBeforeTheQuestionKeepsTheCopy();
    void restoredDrawingSavesThroughSaveAs();
};

void TestAutosaveCrash::killedWhileDrawingLosesAtMostTheLastInterval()
{
    DrawingChild child;
    child.start();
    QVERIFY(child.process.waitForStarted(TestSupport::patience(30000)));

    // A few completed autosaves, and strokes drawn after the last one; the cap on the wait
    // only stops a child that never gets there.
    child.readUntil([&] { return child.savesSeen >= 3 && child.saved >= 4 && child.drawn > child.saved; }, TestSupport::patience(120000));
    QVERIFY2(child.savesSeen >= 3, child.process.readAllStandardError().right(2000).constData());
    child.process.kill();
    // A process killed in the middle of a write to a busy disk ends only when the write returns.
    QVERIFY(child.process.waitForFinished(TestSupport::patience(60000)));
    // What the child wrote before it died and was not yet read.
    const int mustHave = child.saved;
    child.read();
    const int drawn = child.drawn;
    qInfo("child drew %d strokes; the last autosave read before the kill held %d", drawn, mustHave);
    QVERIFY(mustHave > 0);

    ScriptedDialogs *dialogs = nullptr;
    bool offerStarted = false;
    std::unique_ptr<MainWindow> window = startAnswering(&dialogs, NotificationButton::Yes, &offerStarted);
    QVERIFY(offerStarted);
    QVERIFY(window->isGLSceneReady());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->asked.size(), 1, TestSupport::patience(60000));
    QCOMPARE(dialogs->asked.first().first, int(NotificationType::Info));
    QCOMPARE(dialogs->asked.first().second, tr_(104));
    QTRY_VERIFY_WITH_TIMEOUT(window->getRenderManager()->modified, TestSupport::patience(60000));
    // Taken back, the copy is this program's from now on.
    QCOMPARE(window->getTempFilePath(), child.copy);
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
    // The copy already holds the restored drawing: the next tick has nothing to write.
    QVERIFY(QFile::remove(window->getTempFilePath()));
    window->saveTempFile();
    QVERIFY(!QFile::exists(window->getTempFilePath()));
}

// A second program started while the first runs neither offers the first one's live drawing back
// nor deletes or overwrites its copy, nor the scratch file it may be writing; it keeps a copy of
// its own. Once the first is killed, the next start offers that copy back and removes the scratch.
void TestAutosaveCrash::secondProgramKeepsItsOwnCopy()
{
    const QString folder = DocumentFiles::autosaveFolder();
    // Left by a write nobody will finish: no program holds "temp-7.lmtr".
    const QString staleScratch = folder + QStringLiteral("/temp-7.lmtr.GhIjKl");
    QFile(staleScratch).open(QIODevice::WriteOnly);
    QVERIFY(QFile::exists(staleScratch));

    constexpr int ChildStrokes = 3;
    DrawingChild child;
    child.start(ChildStrokes);
    QVERIFY(child.process.waitForStarted(TestSupport::patience(30000)));
    QVERIFY2(child.readUntil([&] { return child.saved == ChildStrokes; }, TestSupport::patience(120000)),
             child.process.readAllStandardError().right(2000).constData());
    QCOMPARE(QFileInfo(child.copy).fileName(), QStringLiteral("temp.lmtr"));
    QVERIFY(!QFile::exists(staleScratch)); // removed by the child at its start
    const QString liveScratch = child.copy + QStringLiteral(".MnOpQr");
    QFile(liveScratch).open(QIODevice::WriteOnly);

    ScriptedDialogs *dialogs = nullptr;
    bool offerStarted = true;
    // No: what a user who wants no old drawing answers.
    std::unique_ptr<MainWindow> second = startAnswering(&dialogs, NotificationButton::No, &offerStarted);
    QVERIFY(second->isGLSceneReady());
    QVERIFY(!offerStarted);
    QVERIFY(!second->getCrashRestoreTimer()->isActive());
    QVERIFY(second->getTempFilePath() != child.copy);
    QCOMPARE(QFileInfo(second->getTempFilePath()).absolutePath(), QFileInfo(child.copy).absolutePath());
    QVERIFY(QFile::exists(child.copy));
    QVERIFY(QFile::exists(liveScratch));

    mouseStroke(second.get(), QVector2D(0.6f, 0.7f), QVector2D(0.8f, 0.8f));
    second->saveTempFile();
    {
        const auto own = DocumentTest::readDrawing(second->getTempFilePath());
        QVERIFY(own);
        QCOMPARE(snapshot(own.get()), snapshot(second.get()));
        const auto childs = DocumentTest::readDrawing(child.copy);
        QVERIFY(childs);
        QCOMPARE(snapshot(childs.get()).strokeCount(), ChildStrokes);
        QVERIFY(qFuzzyCompare(snapshot(childs.get()).layers.first().strokes.first().dots.first().toVector2D(),
                              strokeStart(0)));
    }
    QVERIFY(dialogs->asked.isEmpty());

    child.process.kill();
    QVERIFY(child.process.waitForFinished(TestSupport::patience(60000)));
    // The second program ends as a quit does, taking its copy with it.
    QVERIFY(QFile::remove(second->getTempFilePath()));
    second.reset();

    bool offered = false;
    std::unique_ptr<MainWindow> next = startAnswering(&dialogs, NotificationButton::Yes, &offered);
    QVERIFY(offered);
    QVERIFY(!QFile::exists(liveScratch));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->asked.size(), 1, TestSupport::patience(60000));
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(next.get()).strokeCount(), ChildStrokes, TestSupport::patience(60000));
    QCOMPARE(next->getTempFilePath(), child.copy);
    QFile::remove(next->getTempFilePath());
}

void TestAutosaveCrash::restoreQuestionClosedUnansweredKeepsTheCopy_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

// The real question, closed with its close button or with Escape: the drawing it offered is
// neither restored nor deleted, nor overwritten by this program's autosave (while the question
// waits or after it), and the next start offers it again.
void TestAutosaveCrash::restoreQuestionClosedUnansweredKeepsTheCopy()
{
    QFETCH(bool, escape);
    constexpr int LeftStrokes = 3;
    const QString left = leaveCopyBehind(LeftStrokes);
    QVERIFY(!left.isEmpty());
    const QByteArray leftBytes = bytesOf(left);
    QVERIFY(!leftBytes.isEmpty());

    LogCapture log;
    MainWindow *opened = nullptr;
    int ownStrokesMeanwhile = 0;
    TestSupport::NextModalAnswer closed("Notification", [escape, &opened, &ownStrokesMeanwhile](QWidget *box) {
        // The tablet draws on while the question waits, and a tick falls: the stroke is in this
        // program's own copy, and the offered copy is not this drawing's to write.
        mouseStroke(opened, QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
        opened->saveTempFile();
        // Looked at once the box is closed: a failure here would leave it waiting.
        const auto own = DocumentTest::readDrawing(opened->getTempFilePath());
        ownStrokesMeanwhile = own ? snapshot(own.get()).strokeCount() : -1;
        if (escape) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            auto *close = box->findChild<QPushButton *>(QStringLiteral("CloseButton"));
            QVERIFY(close && close->isVisible());
            close->click();
        }
    });
    ScriptedDialogs *scripted = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&scripted, [&opened](MainWindow *w, ScriptedDialogs *) {
        opened = w;
        w->setDocumentDialogs(new NotificationDocumentDialogs);
        w->setCrashRestoreDelay(10);
    }));
    QVERIFY(window->isGLSceneReady());
    QTRY_VERIFY_WITH_TIMEOUT(closed.seen() && !QApplication::activeModalWidget(), TestSupport::patience(60000));
    QCOMPARE(ownStrokesMeanwhile, 1);
    QCOMPARE(bytesOf(left), leftBytes);
    QCOMPARE(snapshot(window.get()).strokeCount(), 1);

    // Drawing on: the autosave writes this program's own copy, and the offered one stays as it was.
    mouseStroke(window.get(), QVector2D(-0.5f, 0.2f), QVector2D(0.4f, 0.3f));
    window->saveTempFile();
    QCOMPARE(bytesOf(left), leftBytes);
    QVERIFY(window->getTempFilePath() != left);
    QCOMPARE(QFileInfo(window->getTempFilePath()).absolutePath(), QFileInfo(left).absolutePath());
    {
        const auto own = DocumentTest::readDrawing(window->getTempFilePath());
        QVERIFY(own);
        QCOMPARE(snapshot(own.get()), snapshot(window.get()));
    }
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing kept for a later start: temp.lmtr")));
    QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing restored")));

    // Quit as a save or a discard does, taking its own copy with it.
    QVERIFY(QFile::remove(window->getTempFilePath()));
    window.reset();

    bool offered = false;
    std::unique_ptr<MainWindow> next = startAnswering(&scripted, NotificationButton::Yes, &offered);
    QVERIFY(offered);
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(next.get()).strokeCount(), LeftStrokes, TestSupport::patience(60000));
    QCOMPARE(next->getTempFilePath(), left);
    QFile::remove(left);
}

void TestAutosaveCrash::strokesDrawnWhileTheQuestionWaitsAreKept_data()
{
    QTest::addColumn<int>("restore");    // the answer to the restore question
    QTest::addColumn<int>("saveAnswer"); // the answer to the save question that Yes brings, if any
    QTest::addColumn<bool>("restored");  // the sheet shows the drawing offered back
    QTest::newRow("restored, new strokes saved") << int(NotificationButton::Yes) << int(NotificationButton::Yes) << true;
    QTest::newRow("restored, new strokes given up") << int(NotificationButton::Yes) << int(NotificationButton::No) << true;
    QTest::newRow("restore cancelled at the save question")
        << int(NotificationButton::Yes) << int(NotificationButton::Cancel) << false;
    QTest::newRow("restore closed at the save question") << int(NotificationButton::Yes) << 0 << false;
    QTest::newRow("declined") << int(NotificationButton::No) << -1 << false;
}

// The real restore question waits while the tablet draws: every tick writes those strokes to a
// copy of the program's own, never to the offered one. Yes replaces them only once the user has
// said what becomes of them (saved, given up); cancelled, they stay on the sheet and in their own
// copy, and the offered copy waits untouched for a later start. No removes only the offered copy.
void TestAutosaveCrash::strokesDrawnWhileTheQuestionWaitsAreKept()
{
    QFETCH(int, restore);
    QFETCH(int, saveAnswer);
    QFETCH(bool, restored);
    constexpr int LeftStrokes = 3;
    constexpr int NewStrokes = 2;
    const QString left = leaveCopyBehind(LeftStrokes);
    QVERIFY(!left.isEmpty());
    const QByteArray leftBytes = bytesOf(left);
    QTemporaryDir saved;
    QVERIFY(saved.isValid());
    const QString savedPath = saved.filePath(QStringLiteral("drawn meanwhile.lmtr"));

    LogCapture log;
    MainWindow *opened = nullptr;
    QString ownCopy;
    Snapshot drawnMeanwhile;
    // Per stroke drawn while the question waits: the strokes of the program's copy after a tick,
    // and whether the offered copy was still as it was. Looked at once the box is closed: a
    // failure while it is up would leave it waiting.
    QList<int> ownStrokes;
    QList<bool> offeredUntouched;
    TestSupport::NextModalAnswer question("Notification", [&](QWidget *box) {
        for (int i = 0; i < NewStrokes; ++i) {
            mouseStroke(opened, QVector2D(-0.5f, -0.2f + 0.2f * i), QVector2D(0.4f, -0.3f + 0.2f * i));
            opened->saveTempFile();
            ownCopy = opened->getTempFilePath();
            const auto own = ownCopy == left ? nullptr : DocumentTest::readDrawing(ownCopy);
            ownStrokes << (own ? snapshot(own.get()).strokeCount() : -1);
            offeredUntouched << (bytesOf(left) == leftBytes);
        }
        drawnMeanwhile = snapshot(opened);
        if (auto *b = box->findChild<QPushButton *>(restore == NotificationButton::Yes ? "YesButton" : "NoButton"))
            b->click();
    });
    ScriptedDialogs *scripted = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&scripted, [&](MainWindow *w, ScriptedDialogs *) {
        opened = w;
        auto *dialogs = new RealRestoreQuestion;
        if (saveAnswer >= 0)
            dialogs->answers << saveAnswer;
        dialogs->saveNames << savedPath;
        w->setDocumentDialogs(dialogs);
        scripted = dialogs;
        w->setCrashRestoreDelay(10);
    }));
    QVERIFY(window->isGLSceneReady());
    QTRY_VERIFY_WITH_TIMEOUT(question.seen() && !QApplication::activeModalWidget(), TestSupport::patience(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!window->getRenderManager()->isDrawingSheetLoading(), TestSupport::patience(60000));
    QCOMPARE(drawnMeanwhile.strokeCount(), NewStrokes);
    // A tick after each stroke put it in the program's own copy at once.
    QCOMPARE(ownStrokes, QList<int>({1, 2}));
    QCOMPARE(offeredUntouched, QList<bool>({true, true}));

    // Yes never replaces strokes drawn since the start without the save question.
    QCOMPARE(scripted->asked.size(), restore == NotificationButton::Yes ? 1 : 0);
    if (restore == NotificationButton::Yes)
        QCOMPARE(scripted->asked.first().second, tr_(26));

    if (restored) {
        QCOMPARE(snapshot(window.get()).strokeCount(), LeftStrokes);
        // The offered copy is this program's now; the copy of the strokes drawn meanwhile went
        // with them, saved or given up.
        QCOMPARE(window->getTempFilePath(), left);
        QVERIFY(!QFile::exists(ownCopy));
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing restored")));
        if (saveAnswer == NotificationButton::Yes) {
            const auto file = DocumentTest::readDrawing(savedPath);
            QVERIFY(file);
            QCOMPARE(snapshot(file.get()), drawnMeanwhile);
        }
        QFile::remove(left);
        return;
    }

    // Not restored: the strokes drawn meanwhile stay on the sheet and in their own copy.
    QCOMPARE(snapshot(window.get()), drawnMeanwhile);
    QCOMPARE(window->getTempFilePath(), ownCopy);
    {
        const auto own = DocumentTest::readDrawing(ownCopy);
        QVERIFY(own);
        QCOMPARE(snapshot(own.get()), drawnMeanwhile);
    }
    QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing restored")));
    if (restore == NotificationButton::No) {
        QVERIFY(!QFile::exists(left));
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing discarded")));
        return;
    }
    QCOMPARE(bytesOf(left), leftBytes);
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing kept for a later start: temp.lmtr")));
    // Drawing on writes the program's own copy, never the offered one.
    mouseStroke(window.get(), QVector2D(-0.5f, 0.5f), QVector2D(0.4f, 0.6f));
    window->saveTempFile();
    QCOMPARE(bytesOf(left), leftBytes);
    QCOMPARE(snapshot(DocumentTest::readDrawing(ownCopy).get()).strokeCount(), NewStrokes + 1);
    // The program quits with its drawing given up: the next start offers the copy kept.
    QVERIFY(QFile::remove(ownCopy));
    window.reset();
    bool offered = false;
    std::unique_ptr<MainWindow> next = startAnswering(&scripted, NotificationButton::Yes, &offered);
    QVERIFY(offered);
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(next.get()).strokeCount(), LeftStrokes, TestSupport::patience(60000));
    QFile::remove(left);
}

void TestAutosaveCrash::quitOrSaveBeforeTheQuestionKeepsTheCopy_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("quit") << false;
    QTest::newRow("save, then quit") << true;
}

// The program ends before the restore question was shown, with or without saving the drawing
// first: the offered copy is neither removed nor written, and the next start offers it again.
void TestAutosaveCrash::quitOrSaveBeforeTheQuestionKeepsTheCopy()
{
    QFETCH(bool, save);
    constexpr int LeftStrokes = 3;
    const QString left = leaveCopyBehind(LeftStrokes);
    QVERIFY(!left.isEmpty());
    const QByteArray leftBytes = bytesOf(left);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    LogCapture log;
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) {
        // The question is not shown before the program ends.
        w->setCrashRestoreDelay(24 * 3600 * 1000);
    }));
    QVERIFY(window->isGLSceneReady());
    QVERIFY(window->getCrashRestoreTimer()->isActive());
    mouseStroke(window.get(), QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
    window->saveTempFile();
    QVERIFY(QFile::exists(window->getTempFilePath()));
    if (save) {
        dialogs->saveNames << folder.filePath(QStringLiteral("saved.lmtr"));
        window->on_actionSave_triggered();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("saved.lmtr"))));
    } else {
        dialogs->answers << NotificationButton::No; // the drawing is given up
    }
    window->catchAboutToQuit();
    QVERIFY(!QFile::exists(window->getTempFilePath()));
    QCOMPARE(bytesOf(left), leftBytes);
    QCOMPARE(dialogs->asked.size(), save ? 0 : 1);
    window.reset();
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing kept for a later start: temp.lmtr")));
    QCOMPARE(bytesOf(left), leftBytes);

    bool offered = false;
    std::unique_ptr<MainWindow> next = startAnswering(&dialogs, NotificationButton::Yes, &offered);
    QVERIFY(offered);
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(next.get()).strokeCount(), LeftStrokes, TestSupport::patience(60000));
    QFile::remove(left);
}

// A drawing taken back is untitled: its first save asks for a name instead of writing over the
// copy, and neither the copy nor its name becomes a recent file.
void TestAutosaveCrash::restoredDrawingSavesThroughSaveAs()
{
    Snapshot drawn;
    const QString left = leaveCopyBehind(2, &drawn);
    QVERIFY(!left.isEmpty());
    ScriptedDialogs *dialogs = nullptr;
    bool offered = false;
    std::unique_ptr<MainWindow> window = startAnswering(&dialogs, NotificationButton::Yes, &offered);
    QVERIFY(offered);
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(window.get()), drawn, TestSupport::patience(60000));
    QCOMPARE(dialogs->asked.first().second, tr_(104));
    QVERIFY(window->getRenderManager()->modified);
    QVERIFY(window->getCurrentFilePath().isEmpty());
    QVERIFY(!UserInfo::getRecentFiles().contains(left));
    QMenu *recent = window->findChild<QAction *>(QStringLiteral("actionRecent"))->menu();
    QVERIFY(recent);
    for (QAction *entry : recent->actions())
        QVERIFY2(entry->text() != left, qPrintable(entry->text()));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("restored.lmtr"));
    dialogs->saveNames << path;
    window->on_actionSave_triggered();
    QCOMPARE(dialogs->saveDirs.size(), 1); // the save-as dialog, not a write over the copy
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(left));
    QCOMPARE(window->getCurrentFilePath(), path);
    QVERIFY(!UserInfo::getRecentFiles().contains(left));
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
