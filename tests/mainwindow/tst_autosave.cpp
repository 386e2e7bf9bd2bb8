// Guards the autosave's decisions and its copies: a tick writes whenever the drawing changed since
// the copy (whatever the change), never while a stroke is half drawn, never again for nothing new,
// and removes the copy once nothing is left to offer; a failed write is retried; the copy lives
// in a folder of the user's own; each running program keeps its own copy, never offered back or
// deleted by another, while a killed program's copy is offered and the scratch files of its
// interrupted writes are removed.
#include "DocumentSheets.h"
#include "TestEnvironment.h"

#include "mainwindow/AutosaveBookkeeping.h"
#include "mainwindow/AutosaveSlot.h"
#include "mainwindow/DocumentFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

using Step = AutosaveBookkeeping::Step;
Q_DECLARE_METATYPE(AutosaveBookkeeping::Step)

namespace {

void writeFile(const QString &path, const QByteArray &content = "copy")
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// A program holding the autosave folder's first free copy, with a scratch file of a write in
// progress beside it, until it is killed.
int runHoldingChild(int argc, char **argv, const QString &folder)
{
    QCoreApplication app(argc, argv);
    AutosaveSlot slot;
    if (!slot.claim(folder))
        return 2;
    QFile copy(slot.copyPath());
    if (!copy.open(QIODevice::WriteOnly))
        return 3;
    copy.write("the child's drawing");
    copy.close();
    QFile scratch(slot.copyPath() + QStringLiteral(".QrStUv"));
    if (!scratch.open(QIODevice::WriteOnly))
        return 4;
    scratch.write("half a drawing");
    scratch.flush();
    std::fprintf(stdout, "HOLDING %s\n", qPrintable(QFileInfo(slot.copyPath()).fileName()));
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TestAutosave : public QObject
{
    Q_OBJECT
private slots:
    void tickDecision_data();
    void tickDecision();
    void failedWriteIsRetried();
    void autosaveFileIsPrivate();
    void runningProgramsKeepTheirOwnCopies();
    void killedProgramsCopyIsOfferedAndItsScratchRemoved();
    void twoCopiesLeftBehindAreOfferedNewestFirst();
    void offeredCopyIsKeptApartFromTheProgramsOwn();
    void programWithoutANameOfItsOwnTakesTheDeclinedOne();
};

// The copy was last written at revision copyAt (-1: never; removed: written, then removed when
// the autosave was turned off); the drawing now stands at `revision` with one layer holding
// `dots` dots (0: no stroke left).
void TestAutosave::tickDecision_data()
{
    QTest::addColumn<int>("copyAt");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<Step>("expected");
    QTest::newRow("first change") << -1 << false << 1 << 5 << false << true << false << Step::Write;
    QTest::newRow("nothing new since the copy") << 5 << false << 5 << 5 << false << true << false << Step::None;
    QTest::newRow("any change since the copy") << 5 << false << 6 << 5 << false << true << false << Step::Write;
    QTest::newRow("stroke being drawn") << 5 << false << 6 << 5 << false << true << true << Step::AfterStroke;
    QTest::newRow("stroke replayed, nothing new") << 5 << false << 5 << 5 << false << true << true << Step::None;
    QTest::newRow("saved, discarded or opened") << 5 << false << 6 << 5 << false << false << false << Step::None;
    QTest::newRow("only hidden layers hold strokes") << 5 << false << 6 << 5 << true << true << false << Step::Write;
    QTest::newRow("everything undone") << 5 << false << 6 << 0 << false << true << false << Step::Remove;
    QTest::newRow("copy removed, nothing changed since") << 5 << true << 5 << 5 << false << true << false << Step::Write;
}

void TestAutosave::tickDecision()
{
    QFETCH(int, copyAt);
    QFETCH(bool, removed);
    QFETCH(int, revision);
    QFETCH(int, dots);
    QFETCH(bool, hidden);
    QFETCH(bool, modified);
    QFETCH(bool, busy);
    QFETCH(Step, expected);

    DrawingLib::DrawingSheet sheet;
    if (dots > 0)
        DocumentSheets::addStroke(sheet, dots);
    sheet.currentLayer->visible = !hidden;
    AutosaveBookkeeping book;
    if (copyAt >= 0)
        book.recordDone(quint64(copyAt));
    if (removed)
        book.forgetCopy();
    AutosaveBookkeeping::Drawing now;
    now.sheet = &sheet;
    now.revision = quint64(revision);
    now.modified = modified;
    now.busy = busy;
    QCOMPARE(book.pending(now), expected);

    if (expected == Step::AfterStroke) {
        // Nothing is written in mid-stroke; the same drawing once the stroke has ended is.
        now.busy = false;
        QCOMPARE(book.pending(now), Step::Write);
        expected = Step::Write;
    }
    if (expected != Step::None) {
        book.recordDone(now.revision);
        QCOMPARE(book.pending(now), Step::None); // done once, not at every tick
    }
}

void TestAutosave::failedWriteIsRetried()
{
    DrawingLib::DrawingSheet sheet;
    DocumentSheets::addStroke(sheet, 4);
    AutosaveBookkeeping book;
    AutosaveBookkeeping::Drawing now{&sheet, 3, true, false};
    QCOMPARE(book.pending(now), Step::Write);
    const QString unwritable = QDir::tempPath() + QStringLiteral("/no-such-folder-lumetra/x/temp.lmtr");
    QVERIFY(!DocumentFiles::writeDrawing(&sheet, unwritable, true));
    // The caller records only successful writes, so the next tick tries again.
    QCOMPARE(book.pending(now), Step::Write);
}

void TestAutosave::autosaveFileIsPrivate()
{
    const QString folder = DocumentFiles::autosaveFolder();
    const QString path = folder + QLatin1Char('/') + AutosaveSlot::copyName(1);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("temp.lmtr"));
    QVERIFY2(QDir(folder) != QDir(QDir::tempPath()), qPrintable(folder));
    QVERIFY(folder.startsWith(QDir::homePath()));
    // The same folder whatever the running executable is called (this one is a test's).
    QCOMPARE(folder, qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/lumetra/autosave"));
    QVERIFY(QFileInfo(folder).isDir());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());

    DrawingLib::DrawingSheet sheet;
    DocumentSheets::addStroke(sheet, 4);
    QVERIFY(DocumentFiles::writeDrawing(&sheet, path, true));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QFile::remove(path));
}

// Two programs running at once each write their own copy; the one that starts second neither
// offers the first one's copy back nor takes it over. A program that ended leaves its copy to
// the next start.
void TestAutosave::runningProgramsKeepTheirOwnCopies()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();

    AutosaveSlot first;
    QVERIFY(first.claim(folder));
    QCOMPARE(first.copyPath(), folder + QStringLiteral("/temp.lmtr"));
    QVERIFY(!first.foundLeftBehind());
    writeFile(first.copyPath(), "first");

    AutosaveSlot second;
    QVERIFY(second.claim(folder));
    QCOMPARE(second.copyPath(), folder + QStringLiteral("/temp-2.lmtr"));
    QVERIFY(!second.foundLeftBehind());
    writeFile(second.copyPath(), "second");

    // A scratch file of a write the first program may be doing right now stays.
    writeFile(first.copyPath() + QStringLiteral(".AbCdEf"));
    AutosaveSlot third;
    QVERIFY(third.claim(folder));
    QCOMPARE(third.copyPath(), folder + QStringLiteral("/temp-3.lmtr"));
    QVERIFY(!third.foundLeftBehind());
    QVERIFY(QFileInfo::exists(first.copyPath() + QStringLiteral(".AbCdEf")));
    QVERIFY(QFileInfo::exists(first.copyPath()));
    QVERIFY(QFileInfo::exists(second.copyPath()));

    // The second program ends without saving or discarding: its copy is the next start's, which
    // writes its own beside it.
    second.release();
    AutosaveSlot next;
    QVERIFY(next.claim(folder));
    QCOMPARE(next.offeredPath(), folder + QStringLiteral("/temp-2.lmtr"));
    QVERIFY(next.foundLeftBehind());
    QCOMPARE(next.copyPath(), folder + QStringLiteral("/temp-4.lmtr"));
}

void TestAutosave::killedProgramsCopyIsOfferedAndItsScratchRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    writeFile(folder + QStringLiteral("/notes.txt"));
    writeFile(folder + QStringLiteral("/temp.lmtr.orig"));

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), folder});
    QVERIFY(child.waitForStarted(TestSupport::patience(5000)));
    QByteArray said;
    while (!said.contains('\n') && child.state() == QProcess::Running && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QCOMPARE(said.trimmed(), QByteArray("HOLDING temp.lmtr"));
    const QString childCopy = folder + QStringLiteral("/temp.lmtr");
    const QString childScratch = childCopy + QStringLiteral(".QrStUv");

    {
        AutosaveSlot beside;
        QVERIFY(beside.claim(folder));
        QCOMPARE(beside.copyPath(), folder + QStringLiteral("/temp-2.lmtr"));
        QVERIFY(!beside.foundLeftBehind());
        QVERIFY(beside.offeredPath().isEmpty());
        QVERIFY(QFileInfo::exists(childScratch));
    }

    child.kill();
    QVERIFY(child.waitForFinished(TestSupport::patience(30000)));

    AutosaveSlot afterwards;
    QVERIFY(afterwards.claim(folder));
    QCOMPARE(afterwards.offeredPath(), childCopy);
    QVERIFY(afterwards.foundLeftBehind());
    QCOMPARE(afterwards.copyPath(), folder + QStringLiteral("/temp-2.lmtr"));
    QVERIFY(!QFileInfo::exists(childScratch));
    QFile copy(childCopy);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("the child's drawing"));
    // Files that are no scratch of a copy stay.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/notes.txt")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/temp.lmtr.orig")));
}

// Two programs were killed: each start offers one copy, the newest first, and leaves the other.
void TestAutosave::twoCopiesLeftBehindAreOfferedNewestFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QString older = folder + QStringLiteral("/temp.lmtr");
    const QString newer = folder + QStringLiteral("/temp-2.lmtr");
    writeFile(older);
    writeFile(newer);
    writeFile(newer + QStringLiteral(".XyZabc"));
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &stamp : {qMakePair(older, now.addSecs(-600)), qMakePair(newer, now.addSecs(-60))}) {
        QFile file(stamp.first);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp.second, QFileDevice::FileModificationTime));
    }

    AutosaveSlot first;
    QVERIFY(first.claim(folder));
    QCOMPARE(first.offeredPath(), newer);
    QCOMPARE(first.copyPath(), folder + QStringLiteral("/temp-3.lmtr"));
    QVERIFY(!QFileInfo::exists(newer + QStringLiteral(".XyZabc")));

    AutosaveSlot second;
    QVERIFY(second.claim(folder));
    QCOMPARE(second.offeredPath(), older);
    QCOMPARE(second.copyPath(), folder + QStringLiteral("/temp-4.lmtr"));

    AutosaveSlot third;
    QVERIFY(third.claim(folder));
    QCOMPARE(third.copyPath(), folder + QStringLiteral("/temp-5.lmtr"));
    QVERIFY(!third.foundLeftBehind());
}

// While the restore offer waits, the program writes a copy of its own beside the offered one.
// Let go unanswered, the offered copy is neither taken nor touched and the next start offers it;
// taken back, it becomes the program's copy and its own name is free again; declined by a program
// that found every other name held, its name becomes that program's copy.
void TestAutosave::offeredCopyIsKeptApartFromTheProgramsOwn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QString older = folder + QStringLiteral("/temp.lmtr");
    const QString newer = folder + QStringLiteral("/temp-2.lmtr");
    writeFile(older, "older drawing");
    writeFile(newer, "newer drawing");
    QFile stamp(older);
    QVERIFY(stamp.open(QIODevice::ReadWrite));
    QVERIFY(stamp.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    stamp.close();

    AutosaveSlot first;
    QVERIFY(first.claim(folder));
    QCOMPARE(first.offeredPath(), newer);
    QCOMPARE(first.copyPath(), folder + QStringLiteral("/temp-3.lmtr"));
    writeFile(first.copyPath(), "drawn while the offer waits");
    first.letOfferGo();
    QVERIFY(!first.foundLeftBehind());
    QCOMPARE(first.copyPath(), folder + QStringLiteral("/temp-3.lmtr"));
    for (const auto &copy : {qMakePair(older, QByteArray("older drawing")), qMakePair(newer, QByteArray("newer drawing"))}) {
        QFile file(copy.first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), copy.second);
    }

    // The next start, with the first program still running, is offered the copy let go.
    AutosaveSlot next;
    QVERIFY(next.claim(folder));
    QCOMPARE(next.offeredPath(), newer);
    QCOMPARE(next.copyPath(), folder + QStringLiteral("/temp-4.lmtr"));
    next.takeOffered();
    QCOMPARE(next.copyPath(), newer);
    QVERIFY(!next.foundLeftBehind());
    // Its own name was given up: a third program takes it, and is offered the older copy.
    AutosaveSlot third;
    QVERIFY(third.claim(folder));
    QCOMPARE(third.offeredPath(), older);
    QCOMPARE(third.copyPath(), folder + QStringLiteral("/temp-4.lmtr"));
}

void TestAutosave::programWithoutANameOfItsOwnTakesTheDeclinedOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    // Every name is held by a running program but the one left behind.
    std::vector<std::unique_ptr<QLockFile>> held;
    for (int number = 2; number <= AutosaveSlot::MaxCopies; ++number) {
        held.push_back(std::make_unique<QLockFile>(folder + QLatin1Char('/') + AutosaveSlot::copyName(number) + ".lock"));
        QVERIFY(held.back()->tryLock(0));
    }
    const QString left = folder + QStringLiteral("/temp.lmtr");
    writeFile(left, "left behind");

    AutosaveSlot slot;
    QVERIFY(!slot.claim(folder));
    QCOMPARE(slot.offeredPath(), left);
    QVERIFY(slot.copyPath().isEmpty());
    // Declined: the file goes, and its name is this program's copy.
    QVERIFY(QFile::remove(left));
    slot.letOfferGo();
    QCOMPARE(slot.copyPath(), left);
    AutosaveSlot other;
    QVERIFY(!other.claim(folder));
    QVERIFY(!other.foundLeftBehind());
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--hold") == 0)
        return runHoldingChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    TestSupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestAutosave tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_autosave.moc"
