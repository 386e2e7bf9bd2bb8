// Guards the autosave in a folder where nothing new can be written (a full disk, a read-only
// one): a copy left behind by a program that ended is never taken, removed or written over by a
// start that cannot lock it, whatever the user does (quit, save, new), and the next start with
// room offers it; the user is told once per outage that the drawing is not being autosaved, and
// why; once there is room the program takes a copy of its own beside the one kept and writes it,
// and the log says that the autosave works again.
#include "DocumentSheets.h"
#include "DocumentTestSupport.h"
#include "LogCapture.h"
#include "RefusingFolder.h"
#include "TestEnvironment.h"

#include "dialogs/Notification.h"
#include "mainwindow/AutosaveSlot.h"
#include "mainwindow/DocumentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

using DocumentTest::mouseStroke;
using DocumentTest::Snapshot;
using DocumentTest::snapshot;

namespace {

// A child that takes a lock and holds it until it is killed.
int runLockHolder(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    if (!lock.tryLock(0))
        return 2;
    std::fprintf(stdout, "LOCKED\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Leaves the lock of a program killed while it held the copy, as a crash does.
bool leaveLockOfAKilledProgram(const QString &lockPath)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), lockPath});
    if (!child.waitForStarted(TestSupport::patience(30000)))
        return false;
    QByteArray said;
    while (!said.contains('\n') && child.state() == QProcess::Running &&
           child.waitForReadyRead(TestSupport::patience(30000)))
        said += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished(TestSupport::patience(30000));
    return said.trimmed() == "LOCKED" && QFileInfo::exists(lockPath);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drawing of `strokes` strokes left as "temp.lmtr" by a program that ended without saving it.
QString leaveCopyBehind(int strokes, Snapshot *drawn)
{
    const QString left = DocumentFiles::autosaveFolder() + QStringLiteral("/temp.lmtr");
    DrawingLib::DrawingSheet sheet;
    DocumentSheets::fill(sheet, 1, strokes, 20);
    if (!DocumentFiles::writeDrawing(&sheet, left, true))
        return QString();
    *drawn = snapshot(&sheet);
    return left;
}

QString keptNote()
{
    return MainWindow::tr(
        "The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be "
        "offered back at a later start.");
}

QString lockLine(bool stale, const QString &folder, bool readOnly)
{
    return (stale ? QStringLiteral(
                        "[Autosave] The lock file temp.lmtr.lock of a program that ended could not be "
                        "removed in %1: %2")
                  : QStringLiteral("[Autosave] The lock file temp.lmtr.lock could not be written in %1: %2"))
        .arg(folder, RefusingFolder::cause(readOnly));
}

} // namespace

class TestAutosaveFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        UserInfo::setFirstLaunchFunnel(false);
        UserInfo::setEnableTempSave(true);
        // The program sets its autosave folder's permissions back at each start: a folder made
        // read-only with chmod would not stay so.
        folder.reset(new RefusingFolder(DocumentFiles::autosaveFolder()));
        LUMETRA_MOUNT_OR_SKIP(*folder);
    }
    void cleanup()
    {
        folder.reset();
        QDir autosave(DocumentFiles::autosaveFolder());
        for (const QString &name : autosave.entryList(QDir::Files | QDir::Hidden))
            QFile::remove(autosave.filePath(name));
    }

    void copyLeftBehindIsKeptWhateverTheUserDoes_data();
    void copyLeftBehindIsKeptWhateverTheUserDoes();
    void outageIsToldOnceAndEndsWhenThereIsRoom();
    void programWithEveryNameHeldIsToldToo();
    void saveToAFullDiskFailsAndKeepsWhatWasThere();

private:
    std::unique_ptr<RefusingFolder> folder;
};

void TestAutosaveFullDisk::copyLeftBehindIsKeptWhateverTheUserDoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("stale");    // the lock of the program that left the copy is there too
    QTest::addColumn<bool>("readOnly"); // the file system is read-only instead of full
    QTest::newRow("quit") << "quit" << true << false;
    QTest::newRow("save") << "save" << true << false;
    QTest::newRow("new") << "new" << true << false;
    QTest::newRow("quit, copy without its lock") << "quit" << false << false;
    QTest::newRow("quit, read-only") << "quit" << true << true;
    QTest::newRow("quit, read-only, copy without its lock") << "quit" << false << true;
}

// As a crash leaves it: a copy and the dead program's lock. A start in the full (or read-only)
// folder can lock neither that copy nor a name of its own: it offers nothing, says why, and
// whatever the user does, the copy stays as it was. The next start with room offers it, and Yes
// gives it back.
void TestAutosaveFullDisk::copyLeftBehindIsKeptWhateverTheUserDoes()
{
    QFETCH(QString, action);
    QFETCH(bool, stale);
    QFETCH(bool, readOnly);
    Snapshot left;
    const QString copy = leaveCopyBehind(3, &left);
    QVERIFY(!copy.isEmpty());
    const QByteArray leftBytes = bytesOf(copy);
    QVERIFY(!leftBytes.isEmpty());
    if (stale)
        QVERIFY(leaveLockOfAKilledProgram(copy + QStringLiteral(".lock")));
    QVERIFY(readOnly ? folder->makeReadOnly() : folder->fill());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());

    LogCapture log;
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(
        &dialogs, [](MainWindow *w, ScriptedDialogs *) { w->setCrashRestoreDelay(10); }));
    QVERIFY(window->isGLSceneReady());
    QVERIFY(!window->getCrashRestoreTimer()->isActive());
    QVERIFY(window->getTempFilePath().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->told.size(), 1, TestSupport::patience(60000));
    QCOMPARE(dialogs->told.first().first, int(NotificationType::Warning));
    QVERIFY2(dialogs->told.first().second.contains(RefusingFolder::cause(readOnly)),
             qPrintable(dialogs->told.first().second));
    QVERIFY2(dialogs->told.first().second.contains(keptNote()), qPrintable(dialogs->told.first().second));
    QVERIFY2(log.contains(QtWarningMsg, lockLine(stale, folder->path(), readOnly)),
             qPrintable(log.lines().join('\n')));

    mouseStroke(window.get(), QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
    window->saveTempFile();
    window->saveTempFile();
    QCOMPARE(dialogs->told.size(), 1);
    QCOMPARE(bytesOf(copy), leftBytes);

    if (action == "quit") {
        dialogs->answers << NotificationButton::No; // the drawing is given up
        window->catchAboutToQuit();
    } else if (action == "save") {
        dialogs->saveNames << elsewhere.filePath(QStringLiteral("drawn.lmtr"));
        window->on_actionSave_triggered();
        QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("drawn.lmtr"))));
    } else {
        dialogs->answers << NotificationButton::No;
        window->on_actionNew_triggered();
        QCOMPARE(snapshot(window.get()).strokeCount(), 0);
    }
    QCOMPARE(dialogs->asked.size(), action == "save" ? 0 : 1);
    window.reset();
    QCOMPARE(bytesOf(copy), leftBytes);
    QVERIFY(
        log.contains(QtInfoMsg, QStringLiteral("[System] Last drawing kept for a later start: temp.lmtr")));

    QVERIFY(folder->makeRoom());
    bool offered = false;
    std::unique_ptr<MainWindow> next(
        DocumentTest::openWindow(&dialogs, [&offered](MainWindow *w, ScriptedDialogs *d) {
            offered = w->getCrashRestoreTimer()->isActive();
            w->setCrashRestoreDelay(10);
            d->answers << NotificationButton::Yes;
        }));
    QVERIFY(offered);
    QTRY_COMPARE_WITH_TIMEOUT(snapshot(next.get()), left, TestSupport::patience(60000));
    QCOMPARE(next->getTempFilePath(), copy);
    QVERIFY(dialogs->told.isEmpty());
}

// Told once however many ticks fail; with room, the program takes a name of its own beside the
// copy kept (never that copy, and without offering it mid-session) and writes it. A write that
// fails later is a new outage, told again, and the log says each time that it works again.
void TestAutosaveFullDisk::outageIsToldOnceAndEndsWhenThereIsRoom()
{
    Snapshot left;
    const QString copy = leaveCopyBehind(2, &left);
    QVERIFY(!copy.isEmpty());
    const QByteArray leftBytes = bytesOf(copy);
    QVERIFY(leaveLockOfAKilledProgram(copy + QStringLiteral(".lock")));
    QVERIFY(folder->fill());

    LogCapture log;
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs));
    QVERIFY(window->isGLSceneReady());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->told.size(), 1, TestSupport::patience(60000));
    mouseStroke(window.get(), QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
    for (int tick = 0; tick < 3; ++tick)
        window->saveTempFile();
    QCOMPARE(dialogs->told.size(), 1);
    QVERIFY(window->getTempFilePath().isEmpty());

    QVERIFY(folder->makeRoom());
    window->saveTempFile();
    const QString own = folder->path() + QStringLiteral("/temp-2.lmtr");
    QCOMPARE(window->getTempFilePath(), own);
    {
        const auto written = DocumentTest::readDrawing(own);
        QVERIFY(written);
        QCOMPARE(snapshot(written.get()), snapshot(window.get()));
    }
    QCOMPARE(log.lines(QtInfoMsg).count(QStringLiteral("[Autosave] Autosave works again: ") + own), 1);
    QCOMPARE(bytesOf(copy), leftBytes);
    QVERIFY(dialogs->asked.isEmpty());
    QVERIFY(!window->getCrashRestoreTimer()->isActive());

    // The disk fills up again: the copy cannot follow the drawing, and the user hears of it anew.
    QVERIFY(folder->fill());
    mouseStroke(window.get(), QVector2D(-0.5f, 0.2f), QVector2D(0.4f, 0.3f));
    window->saveTempFile();
    window->saveTempFile();
    QCOMPARE(dialogs->told.size(), 2);
    QVERIFY2(dialogs->told.last().second.contains(RefusingFolder::cause()),
             qPrintable(dialogs->told.last().second));
    QCOMPARE(snapshot(DocumentTest::readDrawing(own).get()).strokeCount(), 1);

    QVERIFY(folder->makeRoom());
    window->saveTempFile();
    QCOMPARE(snapshot(DocumentTest::readDrawing(own).get()), snapshot(window.get()));
    QCOMPARE(log.lines(QtInfoMsg).count(QStringLiteral("[Autosave] Autosave works again: ") + own), 2);
    QCOMPARE(dialogs->told.size(), 2);
    QCOMPARE(bytesOf(copy), leftBytes);
}

// Every name held by running programs: no copy either, said in the window without a word of a
// copy kept; once a name is given back, the next tick takes it and writes the drawing there.
void TestAutosaveFullDisk::programWithEveryNameHeldIsToldToo()
{
    std::vector<std::unique_ptr<QLockFile>> held;
    for (int number = 1; number <= AutosaveSlot::MaxCopies; ++number) {
        held.push_back(std::make_unique<QLockFile>(folder->path() + QLatin1Char('/') +
                                                   AutosaveSlot::copyName(number) + QStringLiteral(".lock")));
        QVERIFY(held.back()->tryLock(0));
    }
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs));
    QVERIFY(window->isGLSceneReady());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->told.size(), 1, TestSupport::patience(60000));
    QCOMPARE(dialogs->told.first().second,
             MainWindow::tr(
                 "Your drawing is not being saved automatically: every autosave copy is held by another "
                 "running Lumetra. Save your drawing to keep it."));
    mouseStroke(window.get(), QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
    window->saveTempFile();
    QCOMPARE(dialogs->told.size(), 1);

    held[6].reset();
    window->saveTempFile();
    QCOMPARE(window->getTempFilePath(), folder->path() + QStringLiteral("/temp-7.lmtr"));
    const auto written = DocumentTest::readDrawing(window->getTempFilePath());
    QVERIFY(written);
    QCOMPARE(snapshot(written.get()), snapshot(window.get()));
    QCOMPARE(dialogs->told.size(), 1);
}

// The drawing writer's last buffered bytes went to disk unchecked: on a full disk a short file
// took the target's place and the save counted as done. Now the save fails and says so, the file
// there keeps what it held, and the drawing stays unsaved with its autosave copy.
void TestAutosaveFullDisk::saveToAFullDiskFailsAndKeepsWhatWasThere()
{
    const QString target = folder->path() + QStringLiteral("/drawn.lmtr");
    DrawingLib::DrawingSheet earlier;
    DocumentSheets::fill(earlier, 1, 2, 20);
    QVERIFY(DocumentFiles::writeDrawing(&earlier, target, true));
    const QByteArray earlierBytes = bytesOf(target);

    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs));
    QVERIFY(window->isGLSceneReady());
    mouseStroke(window.get(), QVector2D(-0.5f, -0.2f), QVector2D(0.4f, -0.3f));
    window->saveTempFile();
    const QString copy = window->getTempFilePath();
    const QByteArray copyBytes = bytesOf(copy);
    QVERIFY(!copyBytes.isEmpty());

    QVERIFY(folder->fill());
    dialogs->saveNames << target;
    window->on_actionSaveAs_triggered();
    QVERIFY(window->getRenderManager()->modified);
    QVERIFY(window->getCurrentFilePath().isEmpty());
    QCOMPARE(bytesOf(target), earlierBytes);
    QCOMPARE(bytesOf(copy), copyBytes);
    QCOMPARE(dialogs->told.size(), 1);
    QCOMPARE(dialogs->told.first().second,
             MainWindow::tr("Your drawing could not be saved to %1").arg(target));
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--hold-lock") == 0)
        return runLockHolder(argc, argv);
    TestSupport::isolateUserFolders();
    TestSupport::choosePrivateMounts();
    // A lock held keeps its file open: every name held takes a thousand.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4096 && files.rlim_max > files.rlim_cur) {
        files.rlim_cur = files.rlim_max < 4096 ? files.rlim_max : 4096;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAutosaveFullDisk tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_autosavefulldisk.moc"
