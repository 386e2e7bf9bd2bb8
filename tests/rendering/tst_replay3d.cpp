// The 3D track: the render manager's 3D samples reach the recorder, playback shows recorded
// frames at least a tick apart (never averaged), pause holds the place while the clock runs,
// resume continues there, and a video recording without frames or window starts nothing.
#include "RenderManagerFixture.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "rendering/Replay3DManager.h"

#include <QApplication>
#include <QSignalSpy>

// The player is made in init and set as the manager's track recorder. cleanup detaches it before
// destroying it, so the manager never keeps a pointer to a destroyed recorder.
class TestReplay3D : public QObject, private RenderManagerFixture
{
    Q_OBJECT

    std::unique_ptr<Replay3DManager> player;

    // Copies the play list into a QVector<int> so it can be compared with the data rows.
    QVector<int> playListTimes() const
    {
        QVector<int> times;
        for (int i : player->getPlayList())
            times.append(i);
        return times;
    }

private slots:
    void initTestCase()
    {
        const QString reason = setUpContext(64);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
    }
    void init()
    {
        UserInfo::setReplayFPS(24);
        QVERIFY(setUpManager());
        player = std::make_unique<Replay3DManager>(rm);
        rm->setTrackRecorder(player.get());
    }
    void cleanup()
    {
        rm->setTrackRecorder(nullptr);
        player.reset();
        tearDownManager();
    }

    // Sample times in ms; the play list holds the indices of the frames shown.
    void showsFramesAtLeastATickApart_data()
    {
        QTest::addColumn<QVector<int>>("times");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QVector<int>>("shown");
        // A 24 fps tick is about 41.7 ms, so after 0 ms the next shown frame is 50 ms (index 5).
        // In every row the last recorded frame is absent, and a single frame gives an empty list.
        QTest::newRow("every 10 ms") << QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << 24
                                     << QVector<int>{0, 5};
        QTest::newRow("single frame") << QVector<int>{0} << 24 << QVector<int>{};
        // 5 and 10 ms are within a tick of 0 and are skipped. 61 is within a tick of 60, and 200
        // is the last frame.
        QTest::newRow("close ones skipped") << QVector<int>{0, 5, 10, 60, 61, 200} << 24 << QVector<int>{0, 3};
        // At 10 fps a tick is 100 ms, so 0, 100 and 200 are shown and the last frame, 300, is not.
        QTest::newRow("10 fps") << QVector<int>{0, 50, 100, 150, 200, 250, 300} << 10 << QVector<int>{0, 2, 4};
        QTest::newRow("0 fps plays at 24") << QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << 0
                                           << QVector<int>{0, 5};
    }
    void showsFramesAtLeastATickApart()
    {
        QFETCH(QVector<int>, times);
        QFETCH(int, fps);
        QFETCH(QVector<int>, shown);
        UserInfo::setReplayFPS(fps);
        const QTime start(10, 0);
        // Frames are added with explicit times from an arbitrary base, so the test does not depend
        // on the real clock.
        player->recordPosition();
        for (int i = 0; i < times.size(); ++i)
            player->addFrameAt(QVector3D(i, 0, 0), QVector2D(0, 0), start.addMSecs(times[i]));
        player->stopRecordPosition();
        // Once recording stops the count is 0. Playing fills it with the number of frames shown.
        QCOMPARE(player->getRecordedFramesCount(), 0);
        player->playReplayPosition();
        QCOMPARE(playListTimes(), shown);
        QCOMPARE(player->getRecordedFramesCount(), shown.size());
        QSignalSpy ended(player.get(), &Replay3DManager::sendEndOfReplayPosition);
        // One update per shown frame plus one more ends the playback exactly once and stops the
        // timer.
        for (int i = 0; i <= shown.size(); ++i)
            player->update();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!player->getReplayPositionInProgress());
        QVERIFY(!player->getTimer()->isActive());
    }

    // In 3D mode the pen samples become the track while recording, and are dropped while the
    // track plays.
    void renderManagerFeedsTheTrack()
    {
        // Samples reach the player only while the sheet is in 3D mode.
        sheet->to3DMode();
        player->recordPosition();
        for (int i = 0; i < 3; ++i)
            rm->addSample(QVector3D(0.1f * i, 0.2f, 0.5f), QVector2D(10, 20), 0, 4.0f * i);
        player->stopRecordPosition();
        // A sample after recording stopped is sent too; the test checks only that the track is not
        // empty.
        rm->addSample(QVector3D(0.9f, 0.9f, 0.5f), QVector2D(10, 20), 0, 40.0f);
        QVERIFY(!player->isEmpty());
        player->playReplayPosition();
        QVERIFY(player->getReplayPositionInProgress());
        rm->addSample(QVector3D(0.5f, 0.5f, 0.5f), QVector2D(0, 0), 0, 50.0f);
        // Starting a new recording empties the track.
        player->recordPosition();
        QVERIFY(player->isEmpty());
    }

    // Paused, the clock keeps ticking but the cursor stays; resumed, it continues from there.
    void pauseHoldsThePlaceAndResumeContinues()
    {
        const QTime start(10, 0);
        player->recordPosition();
        // Forty frames 50 ms apart, with x growing by 0.01 per frame, so the pen's x identifies
        // the frame shown.
        for (int i = 0; i < 40; ++i)
            player->addFrameAt(QVector3D(0.01f * i, 0, 0.3f), QVector2D(5, 5), start.addMSecs(i * 50));
        player->stopRecordPosition();
        QSignalSpy updates(player.get(), &Replay3DManager::sendUpdateReplayPosition);
        player->playReplayPosition();
        // Playback runs on the real timer, so QTRY waits until at least two frames have been
        // shown.
        QTRY_VERIFY(player->getIndex() >= 2);
        QVERIFY(sheet->penPosition.x() > 0);

        player->pauseReplayPosition();
        QVERIFY(player->getReplayPositionInPause());
        const int index = player->getIndex();
        QSignalSpy ticks(player->getTimer(), &QTimer::timeout);
        // Two real timeouts pass during the pause without moving the index, while the timer stays
        // active.
        QVERIFY(ticks.wait());
        QVERIFY(ticks.wait());
        QCOMPARE(player->getIndex(), index);
        QVERIFY(player->getTimer()->isActive());

        player->resumeReplayPosition();
        QVERIFY(!player->getReplayPositionInPause());
        QTRY_VERIFY(player->getIndex() > index);
        // The last update signal carries the index just shown, one below getIndex(). The pen's x
        // is 0.01 times the play-list entry at that index.
        QCOMPARE(updates.last().at(0).toInt(), player->getIndex() - 1);
        QCOMPARE(sheet->penPosition.x(), 0.01f * player->getPlayList().at(player->getIndex() - 1));

        player->stopReplayPosition();
        QVERIFY(!player->getTimer()->isActive());
        // Stopping halts the timer and removes the pen from the sheet.
        QVERIFY(!sheet->isPenPresent());
    }

    void recordingAVideoNeedsFramesAndAWindow()
    {
        // The export resolution is set to 0 before recordReplay is called, first with no frames at
        // all.
        UserInfo::setMediaExportResolution(0);
        player->recordReplay();
        QVERIFY(!player->getRecordReplayInProgress());
        QVERIFY(!player->getTimer()->isActive());

        player->recordPosition();
        player->addFrameAt(QVector3D(), QVector2D(), QTime(10, 0));
        player->addFrameAt(QVector3D(), QVector2D(), QTime(10, 0, 1));
        player->stopRecordPosition();
        // Even with two frames one second apart, recordReplay starts nothing, and playing them
        // leaves one recorded frame.
        player->recordReplay();
        QVERIFY(!player->getRecordReplayInProgress());
        QVERIFY(!player->getTimer()->isActive());
        QCOMPARE(player->getRecordedFramesCount(), 1);
    }
};

LUMETRA_TEST_MAIN(TestReplay3D)
#include "tst_replay3d.moc"
