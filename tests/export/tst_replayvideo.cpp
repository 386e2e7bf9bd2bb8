// A video of a replay, end to end on a real GL context: the replay's screenshots become the
// frames (one per replay tick, then the additional time), the file passes ffprobe in every
// container and its frames decode close to the screenshots. The 3D track's video gets the
// read-backs of its ticks, one frame per shown track frame.
#include "../rendering/RenderManagerFixture.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"
#include "VideoProbe.h"

#include "core/AppServices.h"
#include "core/UserInfo.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "export/MediaCreator.h"
#include "rendering/Replay3DManager.h"
#include "rendering/ReplayManager.h"
#include "rendering/ReplayVideoHost.h"
#include "../rendering/ReplayStripDouble.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The drawing view's frame, run at once as the application object does.
class FrameServices : public AppServices
{
public:
    // When set, this runs on each UpdateContainerGL call, so a frame is drawn at once instead of
    // being queued. cleanup() clears it between tests.
    std::function<void()> renderFrame;
    void UpdateContainerGL() override
    {
        if (renderFrame)
            renderFrame();
    }
    void stopContainerGLUpdate() override {}
    void startContainerGLUpdate() override {}
    bool ContainerGLIsBusy() override { return false; }
    void updateSplashScreenProgress(const QString &, int, int) override {}
    void updateSplashScreenMaximumProgress(int) override {}
    void incrementSplashScreenProgress() override {}
};

// Reads the view back when a 3D tick asks for it, as the sheet renderer does: red, green, blue,
// alpha bytes, a picture that shows where the pen cursor is.
class TrackSheet : public SheetDouble
{
public:
    // After the normal render, this answers one pending read-back. It draws a 64x48 blue view with
    // a red band 7 pixels wide at the pen's x. That x is mapped from -1..1 to 0..64 and clamped to
    // 63, so a pen at -0.9 gives x = 3 and a band over columns 0..6.
    void render(QObject *surface) override
    {
        SheetDouble::render(surface);
        if (!recordReadback)
            return;
        // The request is cleared so that each tick yields exactly one read-back.
        recordReadback = false;
        QImage view(64, 48, QImage::Format_RGBA8888);
        view.fill(QColor(30, 40, 200));
        const int x = qBound(0, int((penPosition.x() + 1) * 32), 63);
        for (int y = 0; y < 48; ++y)
            for (int dx = -3; dx <= 3; ++dx)
                if (x + dx >= 0 && x + dx < 64)
                    view.setPixelColor(x + dx, y, QColor(230, 30, 30));
        // The views are kept so the decoded video frames can be compared with what was sent.
        views.append(view);
        emit imageKeyFrameForRecord(view);
    }
    QVector<QImage> views;
};

// The main window's part of a 3D track video: the writer is prepared for the shown frames and
// fed the read-backs, and finishes when the track has played.
class TrackVideoHost : public ReplayVideoHost
{
public:
    MediaCreator *creator = nullptr;
    AbstractRenderer *renderer = nullptr;
    Replay3DManager *player = nullptr;
    QString path;
    // Prepares the writer for a frame count, not a duration. The count is the player's recorded
    // frame count. The frame source is connected only after a successful prepare.
    bool videoExport(quint8 mediaType) override
    {
        ExportParameters parameters;
        parameters.filePath = path;
        parameters.width = 64;
        parameters.height = 48;
        parameters.fps = UserInfo::getReplayFPS();
        parameters.type = MP4;
        parameters.resolution = 99;
        parameters.useDuration = false;
        parameters.frameCount = player->getRecordedFramesCount();
        // If preparing fails, the method returns false without connecting any frame source.
        if (!creator->prepareMediaExport(parameters, MediaType(mediaType)))
            return false;
        creator->connectFrameSource(renderer);
        return true;
    }
    // The end of the track replay finishes the export.
    void catchEndOfReplay() override { creator->endOfReplay(); }
};

} // namespace

class TestReplayVideo : public QObject, private RenderManagerFixture
{
    Q_OBJECT

    QTemporaryDir dir;
    FrameServices services;

private slots:
    void initTestCase()
    {
        // setUpContext returns a reason when no GL context can be made, and the whole test case is
        // skipped.
        const QString reason = setUpContext(128);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        AppServices::setInstance(&services);
        // At 24 fps with 1 second of additional time, each video ends with 24 extra frames after
        // the replay's own frames.
        UserInfo::setReplayFPS(24);
        UserInfo::setReplayAdditionalTime(1);
    }
    void cleanupTestCase() { AppServices::setInstance(nullptr); }
    // Clearing renderFrame first keeps the tear-down from drawing through this test's lambda. The
    // manager is torn down only if a test made one.
    void cleanup()
    {
        services.renderFrame = nullptr;
        if (rm)
            tearDownManager();
    }

    void replayVideoHasOneFramePerTick_data()
    {
        // Each row gives a container type, a file name and the codec ffprobe must report.
        addReplayContainerRows();
    }
    void replayVideoHasOneFramePerTick()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, codec);
        QVERIFY(setUpManager());
        // From here on, UpdateContainerGL draws the frame at once, as the application object does.
        services.renderFrame = [this] { frame(); };
        stroke(QPointF(-0.8, -0.6), QPointF(0.8, 0.5), 40);
        stroke(QPointF(-0.6, 0.7), QPointF(0.7, -0.7), 40);
        frame();

        ExportParameters parameters;
        parameters.filePath = dir.filePath(name);
        parameters.width = 64;
        parameters.height = 48;
        // 1 second at 24 fps gives the 24 ticks checked below.
        parameters.duration = 1;
        parameters.fps = UserInfo::getReplayFPS();
        parameters.type = MediaType(type);
        parameters.resolution = 0;
        parameters.useDuration = true;
        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QSignalSpy shots(sheet, &AbstractRenderer::screenshotTaken);
        QVERIFY(creator.prepareMediaExport(parameters, MediaType(0)));
        creator.connectFrameSource(sheet);

        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        // On the end of the replay, the frame source is disconnected before endOfReplay, so the
        // extra frames come from the writer, not from new screenshots.
        connect(&replay, &ReplayManager::endOfReplay, &creator, [&creator] {
            creator.disconnectFrameSource();
            creator.endOfReplay();
        });
        replay.record(parameters.duration * 1000);
        const int totalTicks = replay.getTotalTicks();
        QCOMPARE(totalTicks, 24);
        // The loop stops at 200 updates, so a replay that never ends fails the comparison below
        // instead of hanging.
        for (int tick = 0; ended.isEmpty() && tick < 200; ++tick)
            replay.update();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished[0].at(0).toBool() && finished[0].at(1).toBool());
        // Each tick takes exactly one screenshot, and each screenshot becomes one frame.
        QCOMPARE(shots.size(), totalTicks);

        const VideoProbe probe = probeVideo(parameters.filePath);
        QVERIFY2(probe.ok, qPrintable(probe.error));
        QCOMPARE(probe.codec, codec);
        QCOMPARE(probe.width, 64);
        QCOMPARE(probe.height, 48);
        // 24 ticks plus 1 second × 24 fps of additional time gives 48 frames.
        QCOMPARE(probe.frames, totalTicks + 24);
        QCOMPARE(probe.rate, QStringLiteral("24/1"));
        const QVector<QImage> decoded = decodeVideo(parameters.filePath, 64, 48);
        QCOMPARE(decoded.size(), totalTicks + 24);
        for (int i : {0, totalTicks / 2, totalTicks - 1}) {
            // Screenshots are scaled to the video's 64x48 before comparing. A mean difference
            // under 12 allows for encoding loss.
            const QImage shot = shots[i].at(0).value<QImage>().scaled(64, 48, Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation);
            QVERIFY2(meanDifference(decoded[i], shot) < 12,
                     qPrintable(QString("frame %1: %2").arg(i).arg(meanDifference(decoded[i], shot))));
        }
        // The extra frames repeat the last tick's picture, so the final frame stays close to it.
        QVERIFY(meanDifference(decoded.last(), decoded[totalTicks - 1]) < 4);
    }

    void trackVideoHasOneFramePerShownFrame()
    {
        // This test builds its own manager on a TrackSheet instead of calling setUpManager.
        // Because it sets rm, cleanup() still tears it down.
        gl->makeCurrent();
        auto *trackSheet = new TrackSheet;
        sheet = trackSheet;
        sheet->initializeOpenGLFunctions();
        QVERIFY(sheet->initialize());
        rm = new RenderManager(nullptr, sheet);
        sheet->requestAddRenderViewLayer();
        frame();
        services.renderFrame = [this] { frame(); };

        Replay3DManager player(rm);
        rm->setTrackRecorder(&player);
        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        TrackVideoHost host;
        host.creator = &creator;
        host.renderer = sheet;
        host.player = &player;
        host.path = dir.filePath("track.mp4");
        player.setMainWindow(&host);

        // 13 positions are recorded 50 ms apart, sweeping x from -0.9 to 0.9 so the red band moves
        // across the view.
        player.recordPosition();
        for (int i = 0; i < 13; ++i)
            player.addFrameAt(QVector3D(-0.9f + 0.15f * i, 0, 0.4f), QVector2D(0, 0), QTime(9, 0).addMSecs(i * 50));
        player.stopRecordPosition();
        player.recordReplay();
        QVERIFY(player.getRecordReplayInProgress());
        const int shown = player.getRecordedFramesCount();
        // The player reports 12 frames to show for the 13 positions.
        QCOMPARE(shown, 12);
        // The track plays on its own timer, slowly on a busy machine.
        QSignalSpy frames(&creator, &MediaCreator::onUpdatingLoaderValue);
        // The track advances on its own timer. The wait goes on while the index or the number of
        // frames written keeps changing.
        QVERIFY2(TestSupport::waitWhileAdvancing([&] { return !finished.isEmpty(); },
                                                 [&] { return QVariantList{player.getIndex(), frames.size()}; },
                                                 "the track video"),
                 "the track video stopped before its end");
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished[0].at(0).toBool() && finished[0].at(1).toBool());
        // The track video is prepared with media type 1, and the finishing signal reports it back.
        QCOMPARE(finished[0].at(2).value<MediaType>(), MediaType(1));
        QVERIFY(!player.getRecordReplayInProgress());
        rm->setTrackRecorder(nullptr);

        const VideoProbe probe = probeVideo(host.path);
        QVERIFY2(probe.ok, qPrintable(probe.error));
        // 12 shown frames plus the 24 frames of additional time gives 36.
        QCOMPARE(probe.frames, shown + 24);
        const QVector<QImage> decoded = decodeVideo(host.path, 64, 48);
        // Each shown frame produced exactly one read-back, so decoded frame i lines up with view
        // i.
        QCOMPARE(trackSheet->views.size(), shown);
        for (int i : {0, shown / 2, shown - 1})
            QVERIFY2(meanDifference(decoded[i], trackSheet->views[i]) < 12,
                     qPrintable(QString("frame %1: %2").arg(i).arg(meanDifference(decoded[i], trackSheet->views[i]))));
    }
};

LUMETRA_TEST_MAIN(TestReplayVideo)
#include "tst_replayvideo.moc"
