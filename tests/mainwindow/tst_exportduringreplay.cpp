// An export or a print started while a replay runs holds the whole drawing: the replay clears
// the layers and redraws them stroke by stroke, and the picture, PSD and print exports read the
// layers. Each is compared, as readers other than the program's decode it, with the same export
// made before the replay; a replay recorded as a video is not cut short by an export.
#include "CommandTestSupport.h"
#include "DocumentTestSupport.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "export/MediaCreator.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/ReplayWidget.h"
#include "mainwindow/ToolTree.h"
#include "rendering/ReplayManager.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

namespace {

// Runs a reader to its end; its standard output, or a null array when it failed.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(TestSupport::patience(120000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QByteArray();
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

} // namespace

class TestExportDuringReplay : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    ScriptedCommandDialogs *commands = nullptr;
    QTemporaryDir dir;

    DrawingLib::DrawingSheet *sheet() const { return window->getRenderManager()->getDrawingSheet(); }

    // Exports (or prints) the drawing through the File menu as kind ("jpeg", "png", "bmp",
    // "psd" or "print") and gives what readers other than the program's decode from it: the
    // picture or the printed page, and for a PSD its composite then each of its layers.
    void exportPictures(const QString &kind, const QString &name, QList<QImage> *pictures)
    {
        const QString decoded = dir.filePath(name + QStringLiteral("-decoded"));
        if (kind == QLatin1String("print")) {
            commands->pdfPath = dir.filePath(name + QStringLiteral(".pdf"));
            QFile::remove(commands->pdfPath);
            const int prints = commands->prints;
            window->form()->actionPrint->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(commands->prints == prints + 1, TestSupport::patience(20000));
            QTRY_VERIFY(QFileInfo(commands->pdfPath).size() > 0);
            QVERIFY(!runTool(QStringLiteral("pdftoppm"), {"-r", "100", "-png", "-singlefile", commands->pdfPath, decoded})
                         .isNull());
            *pictures << QImage(decoded + QStringLiteral(".png"));
            QVERIFY(!pictures->last().isNull());
            return;
        }
        const QMap<QString, QPair<QString, QString>> formats{
            {"jpeg", {"JPEG (*.jpg *.jpeg)", ".jpg"}},
            {"png", {"PNG (*.png)", ".png"}},
            {"bmp", {"BMP Windows Bitmap (*.bmp)", ".bmp"}},
            {"psd", {"Photoshop Document (*.psd)", ".psd"}}};
        QVERIFY(formats.contains(kind));
        const QString path = dir.filePath(name + formats[kind].second);
        QFile::remove(path);
        commands->saveName = path;
        commands->filter = formats[kind].first;
        QSignalSpy ended(window, &MainWindow::exportDrawingEnded);
        window->form()->actionExport->trigger();
        QVERIFY(!ended.isEmpty() || ended.wait(TestSupport::patience(60000)));
        QCOMPARE(ended.first().first().toString(), path);
        if (kind == QLatin1String("psd")) {
            QProcess reader;
            reader.start(QStringLiteral("/usr/bin/python3"),
                         {QFINDTESTDATA("../support/psd_pictures.py"), path, decoded});
            QVERIFY(reader.waitForFinished(TestSupport::patience(120000)));
            QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
            const int layers = reader.readAllStandardOutput().trimmed().toInt();
            QCOMPARE(layers, sheet()->layers->size() + 1); // the paper, then the drawing's layers
            *pictures << QImage(decoded + QStringLiteral("-composite.png"));
            for (int i = 0; i < layers; ++i)
                *pictures << QImage(decoded + QStringLiteral("-layer%1.png").arg(i));
        } else {
            QVERIFY(!runTool(QStringLiteral("convert"), {path, QStringLiteral("PNG32:") + decoded + ".png"}).isNull());
            *pictures << QImage(decoded + QStringLiteral(".png"));
        }
        for (const QImage &picture : qAsConst(*pictures))
            QVERIFY(!picture.isNull());
    }

    // Pixels, one in four, whose colour or opacity differs clearly from the paper's, taken at
    // the top left corner: the strokes never reach it.
    static int inkedPixels(const QImage &picture)
    {
        QImage paper(picture.size(), QImage::Format_ARGB32);
        paper.fill(picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0));
        return differingPixels(picture, paper);
    }

    // Pixels, one in four, whose colour or opacity differs clearly between the two pictures.
    static int differingPixels(const QImage &a, const QImage &b)
    {
        const QImage x = a.convertToFormat(QImage::Format_ARGB32);
        const QImage y = b.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int row = 0; row < x.height() && row < y.height(); row += 2) {
            for (int column = 0; column < x.width() && column < y.width(); column += 2) {
                const QRgb p = x.pixel(column, row);
                const QRgb q = y.pixel(column, row);
                if (qAbs(qRed(p) - qRed(q)) > 48 || qAbs(qGreen(p) - qGreen(q)) > 48
                    || qAbs(qBlue(p) - qBlue(q)) > 48 || qAbs(qAlpha(p) - qAlpha(q)) > 48)
                    ++differing;
            }
        }
        return differing;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        window = DocumentTest::openWindow(&dialogs, [this](MainWindow *w, ScriptedDialogs *) {
            commands = new ScriptedCommandDialogs;
            w->setCommandDialogs(commands);
        });
        QVERIFY(window->isGLSceneReady());
    }
    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }
    void init()
    {
        window->forceNewPage();
        dialogs->told.clear();
        dialogs->asked.clear();
    }

    // A replay clears the layers and redraws them stroke by stroke; an export or a print that
    // read the layers meanwhile wrote a part of the drawing and said it was done. Each is
    // compared, as independent readers decode it, with the same export made before the replay.
    void exportDuringAReplayHoldsTheWholeDrawing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("paused");
        QTest::newRow("jpeg") << QStringLiteral("jpeg") << false;
        // A paused replay has left the layers half drawn too.
        QTest::newRow("png, replay paused") << QStringLiteral("png") << true;
        QTest::newRow("bmp") << QStringLiteral("bmp") << false;
        QTest::newRow("psd") << QStringLiteral("psd") << false;
        QTest::newRow("print") << QStringLiteral("print") << false;
    }
    void exportDuringAReplayHoldsTheWholeDrawing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, paused);
        // Six strokes across the sheet: a slow replay shows a part of them for a long while.
        for (int i = 0; i < 6; ++i) {
            const float y = -0.8f + 0.3f * i;
            DocumentTest::mouseStroke(window, QVector2D(-0.8f, y), QVector2D(0.8f, y + 0.05f), 10);
        }
        const DocumentTest::Snapshot drawn = DocumentTest::snapshot(window);
        QCOMPARE(drawn.strokeCount(), 6);
        // As if just saved: neither the replay nor its stop is an edit.
        window->getRenderManager()->modified = false;
        QList<QImage> whole;
        exportPictures(kind, QStringLiteral("whole"), &whole);
        if (QTest::currentTestFailed())
            return;

        ReplayManager *replay = window->getReplayManager();
        QSignalSpy ended(replay, &ReplayManager::endOfReplay);
        // Whatever happens below, no replay runs on into the next test.
        const auto stop = qScopeGuard([this, replay] {
            replay->catchStopEvent();
            window->getToolTree()->replayToolItem->setExpanded(false);
        });
        window->getToolTree()->replayToolItem->setExpanded(true);
        replay->replay(20000, true);
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY2(TestSupport::waitWhileAdvancing([replay] { return replay->getTickCount() >= 6; },
                                                 [replay] { return replay->getTickCount(); }, "the replay"),
                 "the replay stopped before its sixth tick");
        QVERIFY(ended.isEmpty());
        if (paused) {
            window->getToolTree()->getReplayWidget()->pauseButton()->click();
            QVERIFY(!replay->isPlaying());
        }

        QList<QImage> during;
        exportPictures(kind, QStringLiteral("during"), &during);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(during.size(), whole.size());
        for (int i = 0; i < whole.size(); ++i) {
            QCOMPARE(during[i].size(), whole[i].size());
            const int ink = inkedPixels(whole[i]);
            const int missing = differingPixels(whole[i], during[i]);
            // The PSD's paper layer (the second picture) has no ink; every other picture has.
            QVERIFY2(ink > 1000 || (kind == QLatin1String("psd") && i == 1),
                     qPrintable(QStringLiteral("picture %1: %2 inked").arg(i).arg(ink)));
            QVERIFY2(missing <= ink / 50, qPrintable(QStringLiteral("picture %1: %2 of %3 inked pixels differ")
                                                         .arg(i)
                                                         .arg(missing)
                                                         .arg(ink)));
        }
        // The replay was stopped as its own stop does: the drawing back whole and free, and no
        // edit counted.
        QCOMPARE(ended.size(), 1);
        QVERIFY(!replay->isPlaying());
        QCOMPARE(sheet()->getAccess(), 1);
        QCOMPARE(DocumentTest::snapshot(window), drawn);
        QVERIFY(!window->getRenderManager()->modified);
        QVERIFY(dialogs->told.isEmpty());
    }

    // A replay recorded as a video belongs to that export until it has ended: a picture export
    // or a print asked for meanwhile is refused as on a locked sheet, and the video goes on.
    void exportDuringAVideoRecordingIsRefused()
    {
        // A short video is enough.
        const auto restore = shortReplayVideo();
        for (int i = 0; i < 4; ++i) {
            const float y = -0.6f + 0.3f * i;
            DocumentTest::mouseStroke(window, QVector2D(-0.7f, y), QVector2D(0.7f, y), 8);
        }
        ExportParameters parameters;
        parameters.filePath = dir.filePath(QStringLiteral("recorded.mp4"));
        parameters.width = 64;
        parameters.height = 48;
        parameters.duration = 1;
        parameters.fps = 6;
        parameters.type = MP4;
        parameters.useDuration = true;
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator->prepareMediaExport(parameters, MediaType(0)));
        window->setDrawingSheetAccesToReadOnly();
        creator->connectFrameSource(window->getRenderManager()->getRenderer());
        ReplayManager *replay = window->getReplayManager();
        replay->record(1000);
        QVERIFY(replay->isRecording());

        const QString picture = dir.filePath(QStringLiteral("during-video.png"));
        commands->saveName = picture;
        commands->filter = QStringLiteral("PNG (*.png)");
        commands->pdfPath = dir.filePath(QStringLiteral("during-video.pdf"));
        const int prints = commands->prints;
        window->form()->actionExport->trigger();
        window->form()->actionPrint->trigger();
        QCOMPARE(dialogs->told.size(), 2);
        QCOMPARE(dialogs->told[0], qMakePair(int(NotificationType::Warning), tr_(18)));
        QCOMPARE(dialogs->told[1], qMakePair(int(NotificationType::Warning), tr_(18)));
        QVERIFY(!window->getCurrentExporter());
        QVERIFY(replay->isRecording());

        QSignalSpy frames(creator, &MediaCreator::onUpdatingLoaderValue);
        QVERIFY2(TestSupport::waitWhileAdvancing(
                     [&] { return !finished.isEmpty(); },
                     [&] { return QVariantList{replay->getTickCount(), frames.size()}; }, "the video export"),
                 "the video export stopped before its end");
        QVERIFY2(finished[0].at(0).toBool() && finished[0].at(1).toBool(), "the video was not written");
        QVERIFY(QFileInfo(parameters.filePath).size() > 0);
        QCOMPARE(commands->prints, prints);
        QVERIFY(!QFileInfo::exists(picture));
        QVERIFY(!QFileInfo::exists(commands->pdfPath));
        QCOMPARE(sheet()->getAccess(), 1);
    }
};

LUMETRA_TEST_MAIN(TestExportDuringReplay)
#include "tst_exportduringreplay.moc"
