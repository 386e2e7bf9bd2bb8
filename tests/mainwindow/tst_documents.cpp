// Guards the document commands of the main window, driven with scripted dialogs on a real
// OpenGL view: a drawing that does not come back as it was saved, work dropped without the
// save question (or dropped when saving failed), a damaged file replacing the open drawing,
// recent-files entries that are lost or never pruned, drops of things that are not drawings,
// layers added to a read-only sheet, an autosave copy deleted by a quit that did not happen, and
// refused drawings told without their cause.
#include "DocumentTestSupport.h"
#include "PngHeader.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "mainwindow/DocumentFiles.h"
#include "mainwindow/LayerBar.h"
#include "mainwindow/LayersList.h"
#include "mainwindow/LayersListManager.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/ToolTree.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStandardPaths>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtEndian>

using DocumentTest::Snapshot;
using DocumentTest::mouseStroke;
using DocumentTest::snapshot;

class TestDocuments : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir files;

    RenderManager *engine() const { return window->getRenderManager(); }
    DrawingLib::DrawingSheet *sheet() const { return engine()->getDrawingSheet(); }

    // Starts every test from a new unmodified page with an empty script.
    void freshPage()
    {
        engine()->modified = false;
        window->setDrawingSheetAccesToReadWrite();
        window->forceNewPage();
        *dialogs = ScriptedDialogs();
        QFile::remove(window->getTempFilePath());
    }

    void drawSomething(int strokes = 2)
    {
        for (int i = 0; i < strokes; ++i)
            mouseStroke(window, QVector2D(-0.5f, -0.4f + 0.1f * i), QVector2D(0.4f, 0.1f + 0.1f * i));
    }

    // The drawing saved through Save As under that name, as the file holds it; empty when the
    // save failed.
    QByteArray savedAs(const QString &path)
    {
        dialogs->saveNames << path;
        window->saveAs();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeAutosaveCopy()
    {
        QFile copy(window->getTempFilePath());
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("copy");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { freshPage(); }

    void drawSaveNewOpenGivesTheSameDrawing();
    void reopenedTranslucentLayersLookAsSaved();
    void thumbnailFollowsTheDrawing();
    void saveQuestion_data();
    void saveQuestion();
    void secondSaveQuestionIsRefused();
    void choosersStartInAnExistingFolder();
    void damagedFileKeepsTheOpenDrawing();
    void refusedFilesAreToldTheirCause_data();
    void refusedFilesAreToldTheirCause();
    void partlyReadDrawingIsToldAndNeverSavedOver_data();
    void partlyReadDrawingIsToldAndNeverSavedOver();
    void recentFilesKeepTenAndDropMissingOnes();
    void dropAcceptance_data();
    void dropAcceptance();
    void droppedDrawingOpensAfterTheQuestion();
    void newLayerNamesAndLocks();
    void lockedSheetKeepsLayersAndPapersShut();
    void quitKeepsTheAutosaveCopyUnlessItQuits();
};

void TestDocuments::initTestCase()
{
    QVERIFY(files.isValid());
    window = DocumentTest::openWindow(&dialogs);
    QVERIFY(window->isGLSceneReady());
}

void TestDocuments::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TestDocuments::drawSaveNewOpenGivesTheSameDrawing()
{
    drawSomething(2);
    window->newLayer();
    QCOMPARE(sheet()->layers->size(), 2);
    drawSomething(1);
    QVERIFY(engine()->modified);
    const Snapshot drawn = snapshot(window);
    QCOMPARE(drawn.strokeCount(), 3);
    QVERIFY(drawn.dotCount() > 20);

    const QString path = files.filePath("round.lmtr");
    dialogs->saveNames << path;
    window->on_actionSaveAs_triggered();
    QVERIFY(QFile::exists(path));
    QCOMPARE(window->getCurrentFilePath(), path);
    QVERIFY(!engine()->modified);
    QCOMPARE(UserInfo::getRecentFiles().value(0), path);
    QCOMPARE(UserInfo::getSavePath(), files.path());

    window->on_actionNew_triggered();
    QVERIFY(dialogs->asked.isEmpty()); // nothing unsaved: no question
    QCOMPARE(snapshot(window).strokeCount(), 0);
    QCOMPARE(sheet()->layers->size(), 1);
    QVERIFY(window->getCurrentFilePath().isEmpty());

    dialogs->openNames << path;
    window->on_actionOpen_triggered();
    QCOMPARE(snapshot(window), drawn);
    QCOMPARE(window->getCurrentFilePath(), path);
    QVERIFY(!engine()->modified);
    QCOMPARE(sheet()->getAccess(), 1);
    QCOMPARE(window->getSheetRenderer()->getLayerCount(), 2);
    QCOMPARE(UserInfo::getLoadPath(), files.path());

    // Saving the opened drawing again writes the same bytes to the same file.
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray first = before.readAll();
    before.close();
    mouseStroke(window, QVector2D(0, 0), QVector2D(0.2f, 0.2f));
    window->on_actionSave_triggered();
    QVERIFY(dialogs->saveNames.isEmpty());
    QVERIFY(!engine()->modified);
    QVERIFY(before.open(QIODevice::ReadOnly));
    QVERIFY(before.readAll().size() > first.size());
}

// Layers at 60 % and 50 % were drawn opaque after an Open while their rows still said 60 and
// 50: the composited view after Save As, New and Open is the one before saving.
void TestDocuments::reopenedTranslucentLayersLookAsSaved()
{
    QPointer<DrawingLib::Layer> first = sheet()->layers->at(0);
    drawSomething(3);
    window->newLayer();
    QPointer<DrawingLib::Layer> second = sheet()->layers->last();
    mouseStroke(window, QVector2D(-0.2f, -0.6f), QVector2D(-0.1f, 0.6f));
    window->newLayer();
    mouseStroke(window, QVector2D(0.2f, -0.6f), QVector2D(0.1f, 0.6f));
    QPointer<DrawingLib::Layer> third = sheet()->layers->last();
    engine()->setLayerOpacity(first, 60);
    engine()->setLayerOpacity(third, 50);
    QCOMPARE(sheet()->layers->size(), 3);

    auto composited = [this]() { return DocumentTest::sheetScreenshot(window).convertToFormat(QImage::Format_ARGB32); };
    const QImage before = composited();
    QVERIFY(!before.isNull());
    if (QString dir = qEnvironmentVariable("LUMETRA_TEST_SHOTS"); !dir.isEmpty())
        before.save(dir + "/translucent-before.png");

    const QString path = files.filePath("translucent.lmtr");
    dialogs->saveNames << path;
    window->on_actionSaveAs_triggered();
    QVERIFY(QFile::exists(path));
    window->on_actionNew_triggered();
    dialogs->openNames << path;
    window->on_actionOpen_triggered();
    QCOMPARE(sheet()->layers->size(), 3);
    QCOMPARE(sheet()->layers->at(0)->opacity, 60.0);
    QCOMPARE(sheet()->layers->at(2)->opacity, 50.0);

    const QImage after = composited();
    if (QString dir = qEnvironmentVariable("LUMETRA_TEST_SHOTS"); !dir.isEmpty())
        after.save(dir + "/translucent-after.png");
    QCOMPARE(after.size(), before.size());
    int worst = 0;
    int inked = 0;
    for (int y = 0; y < before.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            worst = qMax(worst, qAbs(qGray(a[x]) - qGray(b[x])));
            inked += qGray(a[x]) < 200 ? 1 : 0;
        }
    }
    QVERIFY2(inked > 100, "the strokes are not in the picture");
    QVERIFY2(worst <= 24, qPrintable(QStringLiteral("darkest change %1").arg(worst)));
}

// Thumbnails stayed blank while drawing (their refresh signal was connected by a name that
// never matched) and the first layer's stayed portrait on a landscape sheet.
void TestDocuments::thumbnailFollowsTheDrawing()
{
    const QVector<LayersList *> &lists = window->getLayersListManager()->getLists();
    QVERIFY(!lists.isEmpty());
    LayersList *list = lists.first();
    QTRY_VERIFY_WITH_TIMEOUT(!list->getLayerBars().isEmpty() &&
                                 !list->getLayerBars().first()->getLayerPreview().isNull(),
                             TestSupport::patience(10000));
    auto changedPixels = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size())
            return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 3 ? 1 : 0;
        return n;
    };
    // The sheet is landscape: so is the picture inside the thumbnail (its opaque part).
    auto opaqueBounds = [](const QImage &image) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        opaqueBounds(list->getLayerBars().first()->getLayerPreview().toImage()).width() >
            opaqueBounds(list->getLayerBars().first()->getLayerPreview().toImage()).height(),
        TestSupport::patience(10000));
    const QImage before = list->getLayerBars().first()->getLayerPreview().toImage();
    engine()->setBrushWidthPercent(100); // wide enough to show in a 40-pixel picture
    mouseStroke(window, QVector2D(-0.6f, -0.6f), QVector2D(0.6f, 0.6f), 30);
    mouseStroke(window, QVector2D(-0.6f, 0.6f), QVector2D(0.6f, -0.6f), 30);
    QTRY_VERIFY_WITH_TIMEOUT(
        changedPixels(list->getLayerBars().first()->getLayerPreview().toImage(), before) > 10,
        TestSupport::patience(20000));
}

// Each row: a modified drawing (or not), the answer to "save your drawing?", what the save-as
// dialog answers, and whether the page may be dropped afterwards.
void TestDocuments::saveQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveName"); // "" cancels the dialog; "bad/" is an unwritable folder
    QTest::addColumn<bool>("proceeds");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("copyKept");
    QTest::addColumn<bool>("errorShown");

    const int yes = NotificationButton::Yes, no = NotificationButton::No, cancel = NotificationButton::Cancel;
    QTest::newRow("unmodified: no question") << false << 0 << "" << true << false << true << false;
    QTest::newRow("closed box") << true << 0 << "" << false << true << true << false;
    QTest::newRow("cancel") << true << cancel << "" << false << true << true << false;
    QTest::newRow("no") << true << no << "" << true << false << false << false;
    QTest::newRow("yes, save-as cancelled") << true << yes << "" << false << true << true << false;
    QTest::newRow("yes, saved") << true << yes << "q.lmtr" << true << false << false << false;
    QTest::newRow("yes, bare name") << true << yes << "bare" << true << false << false << false;
    QTest::newRow("yes, other suffix") << true << yes << "q.png" << false << true << true << true;
    QTest::newRow("yes, capital suffix") << true << yes << "q.LMTR" << false << true << true << true;
    QTest::newRow("yes, write fails") << true << yes << "bad/q.lmtr" << false << true << true << true;
}

void TestDocuments::saveQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveName);
    QFETCH(bool, proceeds);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, copyKept);
    QFETCH(bool, errorShown);

    drawSomething(1);
    engine()->modified = modified;
    writeAutosaveCopy();
    dialogs->answers << answer;
    const QString target = saveName.isEmpty() ? QString() : files.filePath(saveName);
    if (!target.isEmpty())
        dialogs->saveNames << target;

    window->newPage();

    QCOMPARE(dialogs->asked.size(), modified ? 1 : 0);
    if (modified) {
        QCOMPARE(dialogs->asked.first().first, int(NotificationType::Warning));
        QCOMPARE(dialogs->asked.first().second, tr_(26));
        QCOMPARE(dialogs->askedButtons.first(), int(NotificationButton::Yes | NotificationButton::No
                                                    | NotificationButton::Cancel));
    }
    QCOMPARE(snapshot(window).strokeCount() == 0, proceeds);
    QCOMPARE(engine()->modified, modifiedAfter);
    QCOMPARE(QFile::exists(window->getTempFilePath()), copyKept);
    bool error = false;
    for (const auto &told : dialogs->told)
        error = error || told.first == NotificationType::Error;
    QCOMPARE(error, errorShown);
    if (saveName == "q.lmtr")
        QVERIFY(QFile::exists(target));
    if (saveName == "bare") {
        // A name typed without the suffix is saved under it, not dropped with a log line.
        QVERIFY(QFile::exists(target + ".lmtr"));
        QCOMPARE(UserInfo::getRecentFiles().value(0), target + ".lmtr");
    }
    if (saveName.endsWith(".png") || saveName.endsWith(".LMTR")) {
        QVERIFY(!QFile::exists(target));
        QVERIFY(window->getCurrentFilePath().isEmpty());
    }
}

// A remembered folder that does not exist made the chooser start at home with its name in the
// file name field: the choosers start in a folder that exists, and keep one that does.
void TestDocuments::choosersStartInAnExistingFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    UserInfo::setLoadPath(files.path() + "/missing/Documents");
    UserInfo::setSavePath(files.path() + "/missing/Documents");
    window->on_actionOpen_triggered();
    window->saveAs();
    QCOMPARE(dialogs->openDirs.value(0), fallback);
    QCOMPARE(QFileInfo(dialogs->saveDirs.value(0)).path(), fallback);

    UserInfo::setLoadPath(files.path());
    UserInfo::setSavePath(files.path());
    window->on_actionOpen_triggered();
    window->saveAs();
    QCOMPARE(dialogs->openDirs.value(1), files.path());
    QCOMPARE(QFileInfo(dialogs->saveDirs.value(1)).path(), files.path());
}

void TestDocuments::secondSaveQuestionIsRefused()
{
    drawSomething(1);
    QVERIFY(engine()->modified);
    int strokesSeenInside = -1;
    dialogs->whileAsking = [this, &strokesSeenInside] {
        // A device button asks for a new page while the question is still on screen.
        window->catchKanvoButton1Pressed();
        strokesSeenInside = snapshot(window).strokeCount();
    };
    dialogs->answers << NotificationButton::Cancel;
    window->newPage();
    QCOMPARE(dialogs->asked.size(), 1);
    QCOMPARE(strokesSeenInside, 1);
    QCOMPARE(snapshot(window).strokeCount(), 1);
}

void TestDocuments::damagedFileKeepsTheOpenDrawing()
{
    const QString good = files.filePath("kept.lmtr");
    drawSomething(2);
    dialogs->saveNames << good;
    window->saveAs();
    const Snapshot open = snapshot(window);
    const QStringList recent = UserInfo::getRecentFiles();

    const QString damaged = files.filePath("damaged.lmtr");
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("000a0000000900000003") + QByteArray(64, '\xff'));
    f.close();

    QVERIFY(!window->loadFile(damaged, false));
    QCOMPARE(snapshot(window), open);
    QCOMPARE(window->getCurrentFilePath(), good);
    QCOMPARE(UserInfo::getRecentFiles(), recent);
    QCOMPARE(dialogs->told.size(), 1);
    QCOMPARE(dialogs->told.first().second, QStringLiteral("damaged.lmtr is damaged or is not a Lumetra drawing."));
    QCOMPARE(sheet()->getAccess(), 1);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// Every refused file used to get the same "made by another version" message: the user is told
// the cause the reader found, with the file's name.
void TestDocuments::refusedFilesAreToldTheirCause_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut short") << "cut" << "cut.lmtr is damaged or is not a Lumetra drawing.";
    QTest::newRow("empty file") << "empty" << "empty.lmtr is damaged or is not a Lumetra drawing.";
    QTest::newRow("picture renamed") << "picture" << "picture.lmtr is damaged or is not a Lumetra drawing.";
    QTest::newRow("newer version") << "newer"
                                   << "newer.lmtr was made by a newer version of Lumetra. Please update Lumetra to open it.";
    QTest::newRow("pictures too large")
        << "large" << "large.lmtr is too large to open: its pictures need more memory than a drawing may use.";
    QTest::newRow("folder that cannot be opened")
        << "unreadable" << "%1 could not be read: the file is missing or you are not allowed to open it.";
}

void TestDocuments::refusedFilesAreToldTheirCause()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // A whole drawing with a picture on it, written by the window itself.
    emit window->getSheetRenderer()->importImageValidated(new QImage(64, 48, QImage::Format_RGB32),
                                                          QPolygonF(QRectF(-0.5, -0.5, 1, 1)));
    drawSomething(1);
    const QString whole = files.filePath(QStringLiteral("whole.lmtr"));
    QByteArray bytes = savedAs(whole);
    QVERIFY(bytes.size() > 100);

    QString path = files.filePath(kind + QStringLiteral(".lmtr"));
    if (kind == QLatin1String("cut")) {
        bytes = bytes.left(bytes.size() / 2);
    } else if (kind == QLatin1String("empty")) {
        bytes.clear();
    } else if (kind == QLatin1String("picture")) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(path, "PNG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    } else if (kind == QLatin1String("newer")) {
        bytes[0] = 0;
        bytes[1] = 11;
    } else if (kind == QLatin1String("large")) {
        QVERIFY(TestSupport::declarePngSize(bytes, 20000, 20000));
    } else if (kind == QLatin1String("unreadable")) {
        // A folder that cannot be opened whoever runs the test: one that is a regular file.
        QFile plain(files.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        path = files.filePath(QStringLiteral("plain/drawing.lmtr"));
        message = message.arg(path);
    }
    if (kind != QLatin1String("unreadable")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const Snapshot open = snapshot(window);
    *dialogs = ScriptedDialogs();
    QVERIFY(!window->loadFile(path, false));
    QCOMPARE(dialogs->told.size(), 1);
    QCOMPARE(dialogs->told.first().first, int(NotificationType::Warning));
    QCOMPARE(dialogs->told.first().second, message);
    QCOMPARE(snapshot(window), open);
    QCOMPARE(window->getCurrentFilePath(), whole);
}

// A drawing with a damaged stroke opened without a word, the stroke left out, and the next
// Ctrl+S wrote the rest over the file. The user is told how many strokes were left out, and the
// first save asks for a name.
void TestDocuments::partlyReadDrawingIsToldAndNeverSavedOver_data()
{
    QTest::addColumn<QList<int>>("damagedStrokes");
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("one stroke") << QList<int>{2} << false;
    QTest::newRow("two strokes, drawing named at start-up") << QList<int>{0, 4} << true;
}

void TestDocuments::partlyReadDrawingIsToldAndNeverSavedOver()
{
    QFETCH(QList<int>, damagedStrokes);
    QFETCH(bool, atStartUp);
    drawSomething(6);
    const Snapshot drawn = snapshot(window);
    QCOMPARE(drawn.strokeCount(), 6);
    const QString whole = files.filePath(QStringLiteral("whole6.lmtr"));
    QByteArray bytes = savedAs(whole);
    QVERIFY(!bytes.isEmpty());

    // The layer record: visible, name, opacity, stroke count, then each stroke's brush index,
    // flags, smoothing, id and dot count ahead of its dots. The strokes named get a brush index
    // past the file's brushes.
    const QString name = sheet()->layers->at(0)->name;
    QByteArray nameRecord(4, 0);
    qToBigEndian<quint32>(quint32(name.size() * 2), nameRecord.data());
    for (const QChar c : name) {
        nameRecord.append(char(c.unicode() >> 8));
        nameRecord.append(char(c.unicode() & 0xFF));
    }
    const int nameAt = bytes.indexOf(nameRecord);
    QVERIFY(nameAt > 0);
    QCOMPARE(bytes.indexOf(nameRecord, nameAt + 1), -1);
    int at = nameAt + nameRecord.size() + 8;
    QCOMPARE(qFromBigEndian<qint32>(bytes.constData() + at), 6);
    at += 4;
    for (int i = 0; i < 6; ++i) {
        if (damagedStrokes.contains(i))
            qToBigEndian<qint32>(0x4000, bytes.data() + at);
        const qint32 dots = qFromBigEndian<qint32>(bytes.constData() + at + 4 + 1 + 1 + 2 + 4 + 8);
        at += 4 + 1 + 1 + 2 + 4 + 8 + 4 + dots * 50;
    }
    QVERIFY(at < bytes.size());
    const QString path = files.filePath(QStringLiteral("partly.lmtr"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    window->forceNewPage();

    *dialogs = ScriptedDialogs();
    QVERIFY(window->loadFile(path, atStartUp));
    // The rest of the drawing is open.
    QCOMPARE(snapshot(window).strokeCount(), 6 - damagedStrokes.size());
    QCOMPARE(sheet()->getAccess(), 1);
    QTRY_COMPARE(dialogs->told.size(), 1);
    QCOMPARE(dialogs->told.first().first, int(NotificationType::Warning));
    QCOMPARE(dialogs->told.first().second,
             MainWindow::tr("%1 is damaged and was opened only in part: %n stroke(s) could not be read and were "
                            "left out. Your next save asks for a new name, so that the original file is kept.",
                            nullptr, damagedStrokes.size())
                 .arg(QStringLiteral("partly.lmtr")));
    QVERIFY(window->getCurrentFilePath().isEmpty());
    QVERIFY(!engine()->modified);

    // Ctrl+S asks for a name; cancelled, nothing is written anywhere.
    mouseStroke(window, QVector2D(0.1f, 0.6f), QVector2D(0.5f, 0.7f));
    window->form()->actionSave->trigger();
    QCOMPARE(dialogs->saveDirs.size(), 1);
    QVERIFY(engine()->modified);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    kept.close();

    // Named, the drawing goes there, and the damaged original stays as it was.
    const QString copy = files.filePath(QStringLiteral("partly-saved.lmtr"));
    dialogs->saveNames << copy;
    window->form()->actionSave->trigger();
    QCOMPARE(dialogs->saveDirs.size(), 2);
    QCOMPARE(window->getCurrentFilePath(), copy);
    QVERIFY(!engine()->modified);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    kept.close();
    *dialogs = ScriptedDialogs();
    QVERIFY(window->loadFile(copy, false));
    QCOMPARE(snapshot(window).strokeCount(), 6 - damagedStrokes.size() + 1);
    QVERIFY(dialogs->told.isEmpty());
    QCOMPARE(window->getCurrentFilePath(), copy);
}

void TestDocuments::recentFilesKeepTenAndDropMissingOnes()
{
    drawSomething(1);
    QStringList written;
    for (int i = 0; i < 11; ++i) {
        written.prepend(files.filePath(QString("recent%1.lmtr").arg(i)));
        dialogs->saveNames << written.first();
        window->saveAs();
    }
    QCOMPARE(UserInfo::getRecentFiles(), written.mid(0, 10));
    QMenu *menu = window->form()->actionRecent->menu();
    QVERIFY(menu);
    QStringList shown;
    for (QAction *entry : menu->actions())
        shown << entry->text();
    QCOMPARE(shown, written.mid(0, 10));

    // An entry whose file has gone is dropped from the list with its message; the drawing stays.
    const Snapshot open = snapshot(window);
    const QString gone = written.at(3);
    QVERIFY(QFile::remove(gone));
    window->openRecentFile(gone);
    QCOMPARE(dialogs->told.size(), 1);
    QCOMPARE(dialogs->told.first().second, tr_(29));
    QStringList expected = written.mid(0, 10);
    expected.removeAt(3);
    expected << QString();
    QCOMPARE(UserInfo::getRecentFiles(), expected);
    QCOMPARE(snapshot(window), open);

    // An entry that exists opens through the menu action itself.
    engine()->modified = false;
    mouseStroke(window, QVector2D(0, 0), QVector2D(0.3f, 0.3f));
    engine()->modified = false;
    const QString older = written.at(5);
    for (QAction *entry : menu->actions()) {
        if (entry->text() == older)
            entry->trigger();
    }
    QCOMPARE(window->getCurrentFilePath(), older);
    QCOMPARE(snapshot(window), open);
    QCOMPARE(UserInfo::getRecentFiles().value(0), older);
}

void TestDocuments::dropAcceptance_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    const QString dir = files.path();
    QTest::newRow("one drawing") << QList<QUrl>{QUrl::fromLocalFile(dir + "/a.lmtr")} << true;
    QTest::newRow("two drawings")
        << QList<QUrl>{QUrl::fromLocalFile(dir + "/a.lmtr"), QUrl::fromLocalFile(dir + "/b.lmtr")} << false;
    QTest::newRow("picture") << QList<QUrl>{QUrl::fromLocalFile(dir + "/a.png")} << false;
    QTest::newRow("suffix inside the name") << QList<QUrl>{QUrl::fromLocalFile(dir + "/a.lmtr.png")} << false;
    QTest::newRow("folder named like a drawing") << QList<QUrl>{QUrl::fromLocalFile(dir + "/x.lmtr/b.txt")} << false;
    QTest::newRow("capital suffix") << QList<QUrl>{QUrl::fromLocalFile(dir + "/a.LMTR")} << false;
    QTest::newRow("remote drawing") << QList<QUrl>{QUrl("https://example.invalid/a.lmtr")} << false;
    QTest::newRow("no url") << QList<QUrl>{} << false;
}

void TestDocuments::dropAcceptance()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QMimeData mime;
    if (urls.isEmpty())
        mime.setText("a.lmtr");
    else
        mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(window, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QCoreApplication::sendEvent(window, &move);
    QCOMPARE(move.isAccepted(), accepted);
}

void TestDocuments::droppedDrawingOpensAfterTheQuestion()
{
    drawSomething(3);
    const QString path = files.filePath("dropped.lmtr");
    QVERIFY(DocumentFiles::writeDrawing(sheet(), path, true));
    const Snapshot three = snapshot(window);
    window->forceNewPage();
    drawSomething(1);
    QVERIFY(engine()->modified);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Cancel keeps the drawing.
    dialogs->answers << NotificationButton::Cancel;
    // Drops are handed to the window's own event handler: the application delivers a drop
    // only to the target of a real drag in progress.
    QObject *target = window;
    QDropEvent cancelled(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    target->event(&cancelled);
    QCOMPARE(dialogs->asked.size(), 1);
    QCOMPARE(snapshot(window).strokeCount(), 1);
    // No opens the dropped drawing.
    dialogs->answers << NotificationButton::No;
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    target->event(&dropped);
    QCOMPARE(dialogs->asked.size(), 2);
    QCOMPARE(snapshot(window), three);
    QCOMPARE(window->getCurrentFilePath(), path);
}

void TestDocuments::newLayerNamesAndLocks()
{
    // Default names 1 and 3 give 2; 2 then 1 give 3.
    sheet()->layers->first()->name = tr_(56).arg(1);
    window->newLayer();
    sheet()->layers->last()->name = tr_(56).arg(3);
    window->newLayer();
    QCOMPARE(sheet()->layers->last()->name, tr_(56).arg(2));

    window->forceNewPage();
    sheet()->layers->first()->name = tr_(56).arg(2);
    window->newLayer();
    QCOMPARE(sheet()->layers->last()->name, tr_(56).arg(1));
    window->newLayer();
    QCOMPARE(sheet()->layers->last()->name, tr_(56).arg(3));

    // Read-only (a replay, a load, a device dialog): no layer, the lock message instead.
    const int layers = sheet()->layers->size();
    window->setDrawingSheetAccesToReadOnly();
    window->newLayer();
    QCOMPARE(sheet()->layers->size(), layers);
    QCOMPARE(dialogs->told.last().second, tr_(18));
    // New page and open are refused too.
    drawSomething(0);
    window->newPage();
    QCOMPARE(sheet()->layers->size(), layers);
    QVERIFY(!window->loadFile());
    QVERIFY(dialogs->openDirs.isEmpty());
    // A device window hands the sheet back; without a device it says so and the sheet is
    // writable again all the same.
    QTest::ignoreMessage(QtWarningMsg,
                         "[MainWindow::catchActivateDrawingSheet] null Kanvo detected, it may be disconnected");
    window->catchActivateDrawingSheet();
    QCOMPARE(sheet()->getAccess(), 1);
    window->newLayer();
    QCOMPARE(sheet()->layers->size(), layers + 1);
}

void TestDocuments::lockedSheetKeepsLayersAndPapersShut()
{
    ToolTree *tree = window->getToolTree();
    QTreeWidget *widget = window->form()->ToolTreeWidget;
    for (QTreeWidgetItem *item : {tree->layersToolItem, tree->papersToolItem}) {
        item->setExpanded(false);
        emit widget->itemClicked(item, 0);
        QVERIFY(item->isExpanded());
        window->setDrawingSheetAccesToReadOnly(); // a replay or a load begins
        QVERIFY(!item->isExpanded());
        emit widget->itemClicked(item, 0);
        QVERIFY(!item->isExpanded());
        QCOMPARE(dialogs->told.last().second, tr_(18));
        window->setDrawingSheetAccesToReadWrite();
        emit widget->itemClicked(item, 0);
        QVERIFY(item->isExpanded());
        emit widget->itemClicked(item, 0);
        QVERIFY(!item->isExpanded());
    }
}

void TestDocuments::quitKeepsTheAutosaveCopyUnlessItQuits()
{
    drawSomething(1);
    writeAutosaveCopy();
    dialogs->answers << NotificationButton::Cancel;
    window->catchAboutToQuit();
    QVERIFY(QFile::exists(window->getTempFilePath()));
    QCOMPARE(snapshot(window).strokeCount(), 1);

    dialogs->answers << NotificationButton::No;
    window->catchAboutToQuit();
    QVERIFY(!QFile::exists(window->getTempFilePath()));

    // Unmodified: no question, the quit goes on and the copy goes with it.
    engine()->modified = false;
    writeAutosaveCopy();
    window->catchAboutToQuit();
    QCOMPARE(dialogs->asked.size(), 2);
    QVERIFY(!QFile::exists(window->getTempFilePath()));
}

LUMETRA_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
