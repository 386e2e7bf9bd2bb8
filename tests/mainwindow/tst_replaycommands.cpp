// The replay commands of the main window: Tools > Replay and the Replay category start a replay
// with the sheet read-only, its end hands the sheet back with the drawing as it was, a click on
// the open category stops it, and a replay recorded as a video keeps the sheet locked until the
// export has ended.
#include "DocumentTestSupport.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "export/MediaCreator.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/ReplayWidget.h"
#include "mainwindow/ToolTree.h"
#include "rendering/ReplayManager.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

class TestReplayCommands : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;

    DrawingLib::DrawingSheet *sheet() const { return window->getRenderManager()->getDrawingSheet(); }

    // Saved for a look at the window while it replays, when asked for.
    void keepScreenshot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
        if (!folder.isEmpty())
            window->grab().save(folder + "/" + name + ".png");
    }

    // Runs the event loop until the replay has ended once more, for as long as it moves on.
    bool replayEnds(const QSignalSpy &ended)
    {
        const int before = ended.size();
        ReplayManager *replay = window->getReplayManager();
        return TestSupport::waitWhileAdvancing([&] { return ended.size() > before; },
                                               [replay] { return replay->getTickCount(); }, "the replay");
    }

private slots:
    void initTestCase()
    {
        window = DocumentTest::openWindow(&dialogs);
        QVERIFY(window->isGLSceneReady());
        QVERIFY(window->getReplayManager());
        QVERIFY(window->getRenderManager()->getTrackRecorder() == window->getReplay3DManager());
    }
    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }
    void init()
    {
        window->forceNewPage();
        window->getToolTree()->replayToolItem->setExpanded(false);
        // Short strokes: a replay of a few points lasts a few ticks.
        DocumentTest::mouseStroke(window, QVector2D(-0.6f, -0.4f), QVector2D(-0.5f, -0.3f), 4);
        DocumentTest::mouseStroke(window, QVector2D(0.5f, 0.5f), QVector2D(0.4f, 0.4f), 4);
    }

    void replayActionLocksTheSheetUntilTheEnd()
    {
        const DocumentTest::Snapshot drawn = DocumentTest::snapshot(window);
        QVERIFY(drawn.strokeCount() >= 2);
        const bool modified = window->getRenderManager()->modified;
        ReplayManager *replay = window->getReplayManager();
        QSignalSpy ended(replay, &ReplayManager::endOfReplay);

        window->form()->actionReplay->trigger();
        QVERIFY(window->getToolTree()->replayToolItem->isExpanded());
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY(replay->isPlaying());
        QVERIFY(replay->getTotalTicks() > 0);
        // The strip shows the replay running.
        QVERIFY(window->getToolTree()->getReplayWidget()->pauseButton()->isVisible());
        keepScreenshot("replay-running");

        QVERIFY(replayEnds(ended));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(DocumentTest::snapshot(window) == drawn);
        QCOMPARE(window->getRenderManager()->modified, modified);
        keepScreenshot("replay-ended");

        // Tools > Replay on the open category replays again from the start.
        window->on_actionReplay_triggered();
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY(replayEnds(ended));
        QCOMPARE(sheet()->getAccess(), 1);
    }

    // A click on the open category closes it and stops the replay with the drawing whole.
    void closingTheCategoryStopsTheReplay()
    {
        const DocumentTest::Snapshot drawn = DocumentTest::snapshot(window);
        QTreeWidget *tree = window->form()->ToolTreeWidget;
        QTreeWidgetItem *item = window->getToolTree()->replayToolItem;
        ReplayManager *replay = window->getReplayManager();
        QSignalSpy ended(replay, &ReplayManager::endOfReplay);
        replay->replay(20000, true);
        item->setExpanded(true);
        QCOMPARE(sheet()->getAccess(), 0);
        emit tree->itemClicked(item, 0);
        QVERIFY(!item->isExpanded());
        QCOMPARE(ended.size(), 1);
        QVERIFY(!replay->isPlaying());
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(DocumentTest::snapshot(window) == drawn);

        emit tree->itemClicked(item, 0);
        QVERIFY(item->isExpanded());
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY(replayEnds(ended));
        QCOMPARE(sheet()->getAccess(), 1);
    }

    // While a video of the replay is written the end of the replay finishes the video and the
    // sheet stays locked: the export's end hands it back.
    void replayEndFinishesARunningVideo()
    {
        QTemporaryDir dir;
        ExportParameters parameters;
        parameters.filePath = dir.filePath("replay.mp4");
        parameters.width = 64;
        parameters.height = 48;
        parameters.duration = 1;
        parameters.fps = 24;
        parameters.type = MP4;
        parameters.useDuration = true;
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator->prepareMediaExport(parameters, MediaType(0)));
        creator->connectFrameSource(window->getRenderManager()->getRenderer());
        window->setDrawingSheetAccesToReadOnly();
        creator->catchNewFrameRecorded(window->grab().toImage());
        window->catchEndOfReplay();
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished[0].at(0).toBool() && finished[0].at(1).toBool());
        QVERIFY(!creator->getMediaExportInProgress());
        // The export's end (the main window's end slot) hands the sheet back and says so.
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(!dialogs->told.isEmpty());
        QCOMPARE(dialogs->told.last().second, tr_(32));
        QVERIFY(QFile::exists(parameters.filePath));

        // Without an export the end of a replay hands the sheet back.
        window->setDrawingSheetAccesToReadOnly();
        window->catchEndOfReplay();
        QCOMPARE(sheet()->getAccess(), 1);
    }
};

LUMETRA_TEST_MAIN(TestReplayCommands)
#include "tst_replaycommands.moc"
