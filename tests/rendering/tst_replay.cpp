// The 2D replay spreads the drawing's points over its tick budget, redraws the visible layers
// in the order the strokes were made and leaves them as they were; pause, stop and hidden
// layers keep what the user expects; 0 fps or 0 ms cannot stall it.
#include "RenderManagerFixture.h"
#include "ReplayStripDouble.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "rendering/ReplayManager.h"

#include <QApplication>
#include <QSignalSpy>

using DrawingLib::BrushID;

namespace {
// Edge of the square context passed to setUpContext.
constexpr int Side = 128;

// Counts pixels with any alpha at all. An empty layer gives 0, which the tests use as "cleared".
int inkedPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++n;
    return n;
}
}

// Uses the fixture's rm, sheet, frame(), stroke(), layerImage() and maxDifference(). setUpManager
// and tearDownManager run around every test.
class TestReplay : public QObject, private RenderManagerFixture
{
    Q_OBJECT

    DrawingLib::DrawingSheet *document() const { return rm->getDrawingSheet(); }

    DrawingLib::Layer *layer(int i) const { return document()->layers->at(i).data(); }

    // A ballpoint stroke of count dots along a line, added as the next stroke of the layer.
    DrawingLib::Stroke *addStroke(DrawingLib::Layer *target, int count, double y)
    {
        // Takes the last ballpoint brush in the document's list. If there is none, pen stays null
        // and is passed on as it is.
        DrawingLib::Brush *pen = nullptr;
        for (DrawingLib::Brush *brush : qAsConst(*document()->brushes))
            if (brush->kind == BrushID::Ballpoint_Pen)
                pen = brush;
        auto *stroke = new DrawingLib::Stroke(target, pen, false);
        // Dots are spread evenly over x from -0.8 to 0.8, 4 ms apart; count 5 gives -0.8, -0.4, 0,
        // 0.4, 0.8. qMax keeps count 1 from dividing by zero and puts its single dot at -0.8.
        // Count 0 adds an empty stroke.
        for (int i = 0; i < count; ++i)
            stroke->addDot(-0.8 + 1.6 * i / qMax(1, count - 1), y, 0, 0, 0, i * 4.0, 0);
        target->addStroke(stroke);
        return stroke;
    }

    // Ticks until the replay ends, rendering a frame after each as the drawing view would.
    int runToEnd(ReplayManager &replay, QSignalSpy &ended, int limit = 2000)
    {
        // The limit stops a replay that never ends. The returned count includes the tick on which
        // endOfReplay arrived.
        int ticks = 0;
        while (ended.isEmpty() && ticks < limit) {
            replay.update();
            frame();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void initTestCase()
    {
        const QString reason = setUpContext(Side);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
    }
    void init()
    {
        // Rows below change the fps, so each test starts again from 24.
        UserInfo::setReplayFPS(24);
        QVERIFY(setUpManager());
        // A wide brush: thin lines can fall between the pixels of a small layer.
        rm->setBrush(BrushID::Marker, 1);
        // Full width, as the comment above says, so even a short replay leaves pixels that
        // inkedPixels can count.
        rm->setBrushWidthPercent(100);
    }
    void cleanup() { tearDownManager(); }

    void spreadsPointsOverTheTickBudget_data()
    {
        // In these rows, 5000 ms at 24 fps is a budget of 120 ticks, and at 10 fps it is 50; 1200
        // points over 120 ticks is 10 per tick.
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("pointsPerTick");
        // Twenty points take only 3 ticks, where 5000 ms would allow 120.
        QTest::newRow("20 points fit in 100 ms") << 20 << 5000 << false << 24 << 3 << 20.0 / 3;
        QTest::newRow("999 points in 4995 ms") << 999 << 5000 << false << 24 << 120 << 999.0 / 120;
        QTest::newRow("1200 points keep 5000 ms") << 1200 << 5000 << false << 24 << 120 << 10.0;
        // A negative duration plays at the drawing's own pace: 5000 points give 480 ticks, that is
        // 20 s at 24 fps.
        QTest::newRow("natural pace capped at 20 s") << 5000 << -1 << false << 24 << 480 << 5000.0 / 480;
        // With realTime the full 120 ticks are kept even for 150 points, at 1.25 points per tick.
        QTest::newRow("record keeps its duration") << 150 << 5000 << true << 24 << 120 << 1.25;
        QTest::newRow("10 fps") << 1200 << 5000 << false << 10 << 50 << 24.0;
        // 0 fps plays as 24, as the matching first row shows.
        QTest::newRow("0 fps plays at 24") << 20 << 5000 << false << 0 << 3 << 20.0 / 3;
        // With realTime, 0 ms and a negative duration both collapse to a single tick that spends
        // every point.
        QTest::newRow("0 ms is one tick") << 20 << 0 << true << 24 << 1 << 20.0;
        QTest::newRow("negative ms is one tick") << 20 << -40 << true << 24 << 1 << 20.0;
    }
    void spreadsPointsOverTheTickBudget()
    {
        QFETCH(int, points);
        QFETCH(int, milliseconds);
        QFETCH(bool, realTime);
        QFETCH(int, fps);
        QFETCH(int, ticks);
        QFETCH(double, pointsPerTick);
        UserInfo::setReplayFPS(fps);
        // Points go into strokes of at most 400 dots, so 999 becomes 400, 400 and 199.
        for (int left = points; left > 0; left -= 400)
            addStroke(layer(0), qMin(400, left), 0.1);

        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        replay.replay(milliseconds, realTime);
        QCOMPARE(replay.getTotalTicks(), ticks);
        QCOMPARE(replay.getPointsPerTick(), pointsPerTick);
        QCOMPARE(strip.rangeMaximum, ticks);
        QVERIFY(strip.playing);
        // Once replay() has started, the strip shows the tick range, is playing and hides the
        // export button.
        QVERIFY(strip.exportButtonHidden);

        const int played = runToEnd(replay, ended);
        QCOMPARE(ended.size(), 1);
        // The last stroke ends on the first tick after the budget that still has a point to spend.
        QVERIFY2(played >= ticks + 1 && played <= ticks + 2, qPrintable(QString::number(played)));
        QVERIFY(!strip.playing);
        // At the end the strip stops and its time is back to 00:00.
        QCOMPARE(strip.time, QStringLiteral("00:00"));
    }

    // Strokes drawn alternately on two layers come back alternately, and the layers end as they
    // were drawn live.
    void redrawsVisibleLayersInStrokeOrder()
    {
        rm->newLayer(QStringLiteral("second"));
        frame();
        QCOMPARE(document()->layers->size(), 2);
        // Each pair is a layer index and a stroke height, so the strokes alternate layer 0, 1, 0,
        // 1.
        const QList<QPair<int, double>> plan = {{0, -0.5}, {1, 0.0}, {0, 0.5}, {1, -0.2}};
        for (const auto &step : plan) {
            rm->setSelectedLayer(layer(step.first), true);
            frame();
            stroke(QPointF(-0.7, step.second), QPointF(0.7, step.second), 12);
            frame();
        }
        rm->finishDrawingCurrentStroke(true);
        frame();
        const QImage before0 = layerImage(0), before1 = layerImage(1);
        QVERIFY(inkedPixels(before0) > 0 && inkedPixels(before1) > 0);
        // Clearing currentStroke keeps a stroke left current by the live drawing from becoming the
        // first entry of order.
        layer(0)->currentStroke = nullptr;
        layer(1)->currentStroke = nullptr;

        // The modified flag and the revision are kept, so the checks at the end can show that the
        // replay changed neither.
        const bool modified = rm->modified;
        // A replay redraws the document without changing it: the autosave has nothing to write.
        const quint64 revision = rm->changeRevision();
        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy began(&replay, &ReplayManager::beginReplay);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        // Slow enough that every point has its own tick.
        replay.replay(20000, true);
        QCOMPARE(began.size(), 1);
        QList<qint64> order;
        // The loop is capped at 5000 ticks in case the replay never ends.
        while (ended.isEmpty() && order.size() < 5000) {
            replay.update();
            frame();
            // A stroke id is appended only when it differs from the last entry, so the many ticks
            // of one stroke count once.
            if (DrawingLib::Stroke *current = document()->currentLayer->currentStroke)
                if (order.isEmpty() || order.last() != current->id)
                    order.append(current->id);
        }
        QCOMPARE(ended.size(), 1);
        QList<qint64> ids;
        for (const auto *each : {layer(0)->strokes[0], layer(1)->strokes[0], layer(0)->strokes[1], layer(1)->strokes[1]})
            ids.append(each->id);
        // Expected order is the creation order: layer 0's first, layer 1's first, layer 0's
        // second, layer 1's second.
        QCOMPARE(order, ids);
        QCOMPARE(layer(0)->strokes.size(), 2);
        QCOMPARE(layer(1)->strokes.size(), 2);
        // Both layers must come back within a difference of 8 of the live drawing, and neither
        // layer gains or loses a stroke.
        QVERIFY(maxDifference(layerImage(0), before0) <= 8);
        QVERIFY(maxDifference(layerImage(1), before1) <= 8);
        QCOMPARE(rm->modified, modified);
        QCOMPARE(rm->changeRevision(), revision);
    }

    void hiddenLayerIsNeitherClearedNorReplayed()
    {
        stroke(QPointF(-0.8, -0.4), QPointF(0.8, -0.2), 40);
        rm->newLayer(QStringLiteral("hidden"));
        frame();
        rm->setSelectedLayer(layer(1), true);
        frame();
        stroke(QPointF(-0.7, 0.3), QPointF(0.7, 0.3), 40);
        rm->finishDrawingCurrentStroke(true);
        frame();
        const QImage hidden = layerImage(1);
        QVERIFY(inkedPixels(hidden) > 0);
        const int visiblePoints = layer(0)->strokes.first()->dots.size();
        // Layer 1 is hidden only after it is drawn, so its pixels stay to be compared.
        rm->setLayerVisibility(layer(1), false);
        frame();

        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        replay.replay(5000, false);
        // The budget holds only the visible layer's dots: points per tick times ticks rounds to
        // layer 0's count.
        QCOMPARE(qRound(replay.getPointsPerTick() * replay.getTotalTicks()), visiblePoints);
        frame();
        // The first frame clears the visible layer completely and leaves the hidden one unchanged.
        QCOMPARE(inkedPixels(layerImage(0)), 0);
        QCOMPARE(maxDifference(layerImage(1), hidden), 0);
        runToEnd(replay, ended);
        QCOMPARE(maxDifference(layerImage(1), hidden), 0);
        QVERIFY(inkedPixels(layerImage(0)) > 0);
    }

    void emptyDrawingEndsAtOnce()
    {
        addStroke(layer(0), 0, 0);
        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        // replay() without arguments uses 5000 ms, as the expected message shows.
        QTest::ignoreMessage(QtInfoMsg, "[Replay] Initializing replay in 5000 miliseconds...");
        replay.replay();
        // A drawing without points ends inside replay() itself: the signal has already fired, the
        // timer is stopped and the strip is not playing.
        QCOMPARE(ended.size(), 1);
        QVERIFY(!replay.getTimer()->isActive());
        QVERIFY(!strip.playing);
    }

    // Pausing freezes the clock and the points; the strip's resume continues where it stopped;
    // replay() during a replay starts nothing new.
    void pauseAndResumeContinueTheSameReplay()
    {
        addStroke(layer(0), 120, 0);
        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy began(&replay, &ReplayManager::beginReplay);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        replay.replay(5000, true);
        for (int i = 0; i < 10; ++i)
            replay.update();
        // Each update is one tick. Ten ticks of a 120-tick, 5000 ms budget are still under a
        // second, so the strip's time still reads 00:00.
        QCOMPARE(replay.getTickCount(), 10);
        const QString time = strip.time;
        QCOMPARE(time, QStringLiteral("00:00"));

        // The replay reads the strip's playing flag. While it is false, updates neither advance
        // the tick count nor stop the timer.
        strip.playing = false;
        for (int i = 0; i < 10; ++i)
            replay.update();
        QCOMPARE(replay.getTickCount(), 10);
        QVERIFY(replay.getTimer()->isActive());

        strip.playing = true;
        emit strip.resumeEvent();
        // A replay() call during the running replay emits no second beginReplay, and the next
        // update continues at tick 11.
        replay.replay();
        QCOMPARE(began.size(), 1);
        replay.update();
        QCOMPARE(replay.getTickCount(), 11);
        // 120 points at 5000 ms with realTime take 120 ticks. Ending on tick 121 fits the bound
        // checked in spreadsPointsOverTheTickBudget.
        QCOMPARE(runToEnd(replay, ended) + 11, 121);
    }

    // The strip's stop redraws the whole drawing and ends the replay once.
    void stopRedrawsTheWholeDrawing()
    {
        stroke(QPointF(-0.8, 0), QPointF(0.8, 0.2), 40);
        rm->finishDrawingCurrentStroke(true);
        frame();
        const QImage whole = layerImage(0);
        QVERIFY(inkedPixels(whole) > 0);

        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        replay.replay(5000, true);
        for (int i = 0; i < 5; ++i) {
            replay.update();
            frame();
        }
        // Five ticks in, the layer shows clearly less than the whole drawing.
        QVERIFY(maxDifference(layerImage(0), whole) > 8);
        emit strip.stopEvent();
        // A second stop is ignored: endOfReplay is emitted once.
        emit strip.stopEvent();
        QCOMPARE(ended.size(), 1);
        // A few frames let the redraw reach the layer image before it is compared.
        for (int i = 0; i < 3; ++i)
            frame();
        QVERIFY(maxDifference(layerImage(0), whole) <= 8);
        QVERIFY(!replay.getTimer()->isActive());
    }

    // One screenshot for every tick that is not the last, the ticks without a point included.
    void recordAsksOneScreenshotPerTick()
    {
        addStroke(layer(0), 50, 0);
        ReplayStripDouble strip;
        ReplayManager replay(rm, &strip);
        QSignalSpy ended(&replay, &ReplayManager::endOfReplay);
        QSignalSpy shots(sheet, &AbstractRenderer::screenshotTaken);
        replay.record(5000);
        QVERIFY(replay.isRecording());
        // 50 points recorded over 5000 ms still take all 120 ticks.
        QCOMPARE(replay.getTotalTicks(), 120);
        const int ticks = runToEnd(replay, ended);
        // Every tick but the last one asks for a screenshot, including ticks that spend no point.
        QCOMPARE(shots.size(), ticks - 1);
        QVERIFY(ticks >= 121);
        QVERIFY(!replay.isRecording());
    }
};

LUMETRA_TEST_MAIN(TestReplay)
#include "tst_replay.moc"
