// Guards the 3D tool bar against a recording block out of step with the track recorder
// (countdown, recording, replay, pause, video), buttons that act in the wrong state, options
// not reaching the renderer, and a plane composer whose tiles and level tables part ways or
// that accepts drops it cannot apply, and against texts cut or check boxes pushed out of their
// frame by a longer translation. The recorder is scripted: it answers and signals as the
// renderer's recorder does.
#include "TestEnvironment.h"

#include "cursors/ToolBar3D.h"
#include "cursors/ToolBar3DForm.h"
#include "cursors/ToolBar3DHost.h"
#include "cursors/Track3DRecorder.h"
#include "core/InterfaceTexts.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <numeric>

namespace {

// Stands in for the renderer's recorder. Each action appends its name to calls, sets the flags
// that the state getters report and emits the recorder's signals in a fixed order. recordPosition,
// playReplayPosition and stopReplayPosition emit before changing their flags, so a slot that
// queries the recorder still sees the old state. Pause and resume change the flag first, so the
// slot already sees the new one. recordReplay emits nothing.
class ScriptedRecorder : public Track3DRecorder
{
public:
    // Plain flags behind the getters. Steps such as "video" set them directly, so no action name
    // is logged for them.
    bool recording = false, replaying = false, paused = false, video = false;
    int frames = 0;
    int framesPerRecording = 0; // what the next recording captures
    // Each action's name, in the order the bar called it. Compared as a whole against a row's
    // expected calls.
    QStringList calls;

    bool getRecordPositionInProgress() const override { return recording; }
    bool getReplayPositionInProgress() const override { return replaying; }
    bool getReplayPositionInPause() const override { return paused; }
    bool getRecordReplayInProgress() const override { return video; }
    // True until a stopRecordPosition ends a recording that really started while
    // framesPerRecording was non-zero.
    bool isEmpty() const override { return frames == 0; }

    void recordPosition() override
    {
        calls << "record";
        // Emitted before frames and recording change, so a listener still sees the previous
        // recording's frame count.
        emit sendBeginOfRecordPosition();
        frames = 0;
        recording = true;
    }
    void stopRecordPosition() override
    {
        calls << "stopRecord";
        // Only a recording that actually started gets frames. REC pressed twice during the
        // countdown reaches here with recording false, so frames keeps 0, isEmpty stays true and
        // play stays disabled.
        if (recording)
            frames = framesPerRecording;
        // Emitted while recording is still true. The flag drops only after listeners have run.
        emit sendEndOfRecordPosition();
        recording = false;
    }
    void playReplayPosition() override
    {
        calls << "play";
        // Emitted before replaying turns true.
        emit sendBeginOfReplayPosition();
        replaying = true;
    }
    void pauseReplayPosition() override
    {
        calls << "pause";
        // The flag is set before the signal, so a slot asking getReplayPositionInPause already
        // gets true.
        paused = true;
        emit sendPauseOfReplayPosition();
    }
    void resumeReplayPosition() override
    {
        calls << "resume";
        // Cleared before the signal, the mirror of pauseReplayPosition.
        paused = false;
        emit sendResumeOfReplayPosition();
    }
    void stopReplayPosition() override
    {
        calls << "stopReplay";
        // Listeners still see replaying and paused as they were; both drop together afterwards.
        emit sendEndOfReplayPosition();
        replaying = paused = false;
    }
    void recordReplay() override
    {
        // No signal here: the bar learns of the video only through getRecordReplayInProgress.
        calls << "video";
        video = true;
    }
    void stopRecordReplay(bool canceled) override
    {
        // The bar's cancel path logs "cancelVideo", a normal end logs "endVideo".
        calls << (canceled ? "cancelVideo" : "endVideo");
        video = false;
    }
};

// Host the bar talks to. It stores everything the bar hands over, so tests can read back what
// reached the renderer. Its answers (view size, empty drawing, movie validity) are fixed or set by
// the test.
class FakeHost : public ToolBar3DHost
{
public:
    ScriptedRecorder scripted;
    QWidget *mainWindow = nullptr;
    // A guarded pointer, so it turns null once the bar deletes the countdown movie. countdownMovie
    // relies on that.
    QPointer<QMovie> movie;
    // The half extents passed with the movie by startMovie.
    double halfWidth = 0, halfHeight = 0;
    // Starting values that the bar's setters overwrite. optionsReachTheRenderer reads them after
    // each click.
    int cameraMode = 2, focusPlane = 0;
    bool depthBlur = true, emptyDrawing = false;
    // Indexed by plane, valued by level. Plane 0 at level 2, plane 1 at 1, plane 2 at 0, which
    // gives the default tiles "2:1 1:2 0:3".
    int rendererLevels[3] = {2, 1, 0};
    int sheetLevels[3] = {2, 1, 0};
    // Each entry is "plane=level", as setPlaneLevel formats it.
    QStringList writes; // "renderer d=l", "sheet d=l" in call order

    Track3DRecorder *recorder() override { return &scripted; }
    // Returned without a parent. formAsBuilt checks that the bar reparents it into
    // layerListContainer.
    QWidget *createLayersList() override
    {
        auto *list = new QWidget;
        list->setObjectName("LayersList3D");
        return list;
    }
    void setMainWindow(QWidget *window) override { mainWindow = window; }
    // The countdownMovie halves come from this size. 200 pixels of 800 span 0.5 of the two-unit
    // device width, so the half width is 0.25. 200 of 500 span 0.8, so the half height is 0.4.
    QSize viewSize() const override { return QSize(800, 500); }
    bool startMovie(QPointer<QMovie> m, double w, double h) override
    {
        movie = m;
        halfWidth = w;
        halfHeight = h;
        // Fails for a null or unreadable movie while still keeping the pointer for inspection.
        return m && m->isValid();
    }
    void setDepthBlur(bool enabled) override { depthBlur = enabled; }
    void setCameraMode(int mode) override { cameraMode = mode; }
    void setFocusPlane(int plane) override { focusPlane = plane; }
    void setPlaneLevel(int plane, int level) override
    {
        // Both tables are written in the same call, and the pair is logged once.
        rendererLevels[plane] = level;
        sheetLevels[plane] = level;
        writes << QStringLiteral("%1=%2").arg(plane).arg(level);
    }
    // Set by the "empty" step, so that the mp4 button only shows the notification.
    bool isDrawingEmpty() const override { return emptyDrawing; }
};

// A fresh bar wired to a FakeHost for each test. Members are constructed in declaration order, so
// window exists before the constructor parents the bar to it. window is destroyed last, deleting
// the bar with it.
struct Bench {
    QWidget window;
    ToolBar3D *bar = nullptr;
    FakeHost host;
    QWidget notification;

    Bench()
    {
        window.setObjectName("MainWindow");
        // Parented to window so that init can hand &window to the host as the topmost window.
        bar = new ToolBar3D(&window);
        bar->init(&host);
        bar->setNotification(&notification);
    }
    ToolBar3DForm *ui() const { return bar->form(); }

    // The planes shown in each slot, level 7 first: "7:" ... "2:1" ...
    QString tiles() const
    {
        QStringList out;
        for (int level = 7; level >= 0; --level) {
            QStringList planes;
            for (QWidget *tile : ui()->depthOfFieldLevel_[level]->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly))
                planes << QString::number(tile->property("PlaneLevel").toInt() + 1);
            if (!planes.isEmpty())
                out << QStringLiteral("%1:%2").arg(level).arg(planes.join(','));
        }
        return out.join(' ');
    }
    // Searches slots 0 to 7 for the first direct child whose PlaneLevel equals plane. Returns
    // nullptr when no slot holds that plane.
    QWidget *tileOf(int plane) const
    {
        for (int level = 0; level < 8; ++level)
            for (QWidget *tile : ui()->depthOfFieldLevel_[level]->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly))
                if (tile->property("PlaneLevel").toInt() == plane)
                    return tile;
        return nullptr;
    }
    // The centre of w in the bar's coordinates, the frame in which the tests hand points to
    // dropTile.
    QPointF centreOf(QWidget *w) const { return QPointF(w->mapTo(bar, w->rect().center())); }
};

// Compares icons by the images they render at 12 by 15 pixels, so two icons loaded separately from
// the same file match.
bool sameIcon(const QIcon &icon, const char *path)
{
    return icon.pixmap(QSize(12, 15)).toImage() == QIcon(QLatin1String(path)).pixmap(QSize(12, 15)).toImage();
}

} // namespace

// QtTest runs each slot in turn and feeds every _data slot's rows to the slot of the same name
// without the suffix.
class TestToolBar3D : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void recordingFollowsTheRecorder_data();
    void recordingFollowsTheRecorder();
    void replayProgressAndTime_data();
    void replayProgressAndTime();
    void optionsReachTheRenderer();
    void drawingButtonLeavesWhateverTheState();
    void countdownMovie();
    void tilesFromTables_data();
    void tilesFromTables();
    void dropsMoveAndExchangePlanes_data();
    void dropsMoveAndExchangePlanes();
    void dropsFromElsewhereAreRefused();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void screenshot();
};

// Checks the bar exactly as Bench leaves it, before any click.
void TestToolBar3D::formAsBuilt()
{
    Bench b;
    ToolBar3DForm *ui = b.ui();
    QCOMPARE(b.bar->objectName(), QStringLiteral("ToolBar3D"));
    QCOMPARE(b.bar->minimumWidth(), 225);
    QCOMPARE(b.bar->maximumWidth(), 225);
    QCOMPARE(ui->scrollAreaWidgetContents->minimumSize(), QSize(225, 720));
    QCOMPARE(ui->to2D->text(), QStringLiteral("Drawing"));
    // The button sits at x 143 with width 71, so its right edge is 213, the value
    // textsFitInEveryLanguage requires in every language.
    QCOMPARE(ui->to2D->geometry(), QRect(143, 4, 71, 21));
    QCOMPARE(ui->recButton->geometry(), QRect(13, 43, 50, 20));
    // Slots run right to left by level. Level 7 is at x 16 and level 0 at x 156, a 20 pixel step
    // ((156 - 16) / 7).
    QCOMPARE(ui->depthOfFieldLevel_[7]->geometry(), QRect(16, 0, 16, 16));
    QCOMPARE(ui->depthOfFieldLevel_[0]->geometry(), QRect(156, 0, 16, 16));
    // Each slot carries its own level in the DoF property.
    QCOMPARE(ui->depthOfFieldLevel_[3]->property("DoF").toInt(), 3);
    QVERIFY(ui->cameraFreeOption->isChecked());
    QVERIFY(!ui->cameraStabilizerOption->isChecked());
    QVERIFY(!b.bar->isCameraStabilized());
    QVERIFY(ui->enable_blur->isChecked());
    QVERIFY(ui->focus_plane_1->isChecked());
    QCOMPARE(ui->recButton->text(), QStringLiteral("REC"));
    QVERIFY(!ui->recPlayButton->isEnabled());
    QVERIFY(!ui->recStopButton->isEnabled());
    QCOMPARE(ui->recProgress->value(), 0);
    QCOMPARE(ui->recProgress->maximum(), 100);
    QCOMPARE(ui->recTime->text(), QStringLiteral("00:00"));
    // Default tiles: "1" at level 2, "2" at 1, "3" at 0, named after their templates.
    QCOMPARE(b.tiles(), QStringLiteral("2:1 1:2 0:3"));
    // The tile for plane 0 takes its template's name, with the 1-based digit.
    QCOMPARE(b.tileOf(0)->objectName(), QStringLiteral("planeLevel_1"));
    // init laid out the 3D layers list and handed over the topmost window.
    QCOMPARE(b.bar->layersList()->parentWidget(), ui->layerListContainer);
    QCOMPARE(b.bar->layersList()->maximumSize(), QSize(225, 259));
    QCOMPARE(b.host.mainWindow, &b.window);
    // Every picture the bar names is there.
    for (const char *path : {":/Assets/Images/ToolBar3D/Rec3D", ":/Assets/Images/ToolBar/ico_play_inactive",
                             ":/Assets/Images/ToolBar/ico_stop_inactive", ":/Assets/Images/ToolBar/ico_pause",
                             ":/Assets/Images/ToolBar3D/checkbox_checked", ":/Assets/Images/ToolBar3D/camera3D",
                             ":/Assets/Images/ToolBar3D/FieldOfDepth3D",
                             ":/Assets/Images/ToolBar3D/planeLevelBackground3D"})
        QVERIFY2(!QImage(QLatin1String(path)).isNull(), path);
}

// Each row replays its steps on a fresh bench, then checks the REC button, play and stop, the
// progress maximum, the recorder calls and whether a countdown object remains.
void TestToolBar3D::recordingFollowsTheRecorder_data()
{
    // Steps: rec (the REC button), countdown (the countdown movie ends), play, stop, mp4,
    // frames:N (the next recording captures N frames), empty (the drawing has no stroke),
    // video (a video recording runs).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("recText");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<int>("progressMaximum");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("countdownLeft");

    // Nothing pressed: REC, play disabled, progress out of 100, no calls.
    QTest::newRow("idle") << QStringList() << "REC" << false << 100 << QStringList() << false;
    // REC only starts the countdown. record is not called until the movie ends.
    QTest::newRow("countdown running") << QStringList{"rec"} << "STOP" << false << 100 << QStringList() << true;
    QTest::newRow("recording") << QStringList{"rec", "countdown"} << "STOP" << false << 0 << QStringList{"record"}
                               << true;
    // The second REC stops a started recording. 12 frames make the recorder non-empty, so play and
    // stop enable and the countdown object is gone.
    QTest::newRow("recorded frames") << QStringList{"frames:12", "rec", "countdown", "rec"} << "REC" << true << 99
                                     << QStringList{"record", "stopRecord"} << false;
    // The second REC calls stopRecord before record ever ran, so no frames are kept and play stays
    // off.
    QTest::newRow("REC twice during the countdown: nothing recorded")
        << QStringList{"frames:5", "rec", "rec"} << "REC" << false << 99 << QStringList{"stopRecord"} << false;
    QTest::newRow("an empty recording disables play again")
        << QStringList{"frames:3", "rec", "countdown", "rec", "frames:0", "rec", "countdown", "rec"} << "REC" << false
        << 99 << QStringList{"record", "stopRecord", "record", "stopRecord"} << false;
    // The play button cycles with the recorder's state. First play starts the replay, the second
    // pauses it, the third resumes it; stop ends it.
    QTest::newRow("play, pause, resume, stop")
        << QStringList{"frames:3", "rec", "countdown", "rec", "play", "play", "play", "stop"} << "REC" << true << 99
        << QStringList{"record", "stopRecord", "play", "pause", "resume", "stopReplay"} << false;
    QTest::newRow("REC during a replay does nothing")
        << QStringList{"frames:3", "rec", "countdown", "rec", "play", "rec"} << "REC" << true << 99
        << QStringList{"record", "stopRecord", "play"} << false;
    QTest::newRow("mp4 starts a video") << QStringList{"mp4"} << "REC" << false << 100 << QStringList{"video"} << false;
    // The "video" step sets the flag without calling recordReplay, so the only logged call is the
    // cancel from mp4.
    QTest::newRow("during a video: play and REC do nothing, mp4 cancels")
        << QStringList{"video", "play", "rec", "mp4"} << "REC" << false << 100 << QStringList{"cancelVideo"} << false;
    QTest::newRow("mp4 of an empty drawing: the notification only")
        << QStringList{"empty", "mp4"} << "REC" << false << 100 << QStringList() << false;
    QTest::newRow("mp4 during a replay does nothing")
        << QStringList{"frames:1", "rec", "countdown", "rec", "play", "mp4"} << "REC" << true << 99
        << QStringList{"record", "stopRecord", "play"} << false;
}

// Drives the bar through the steps, mostly by clicking, then compares its visible state with the
// row.
void TestToolBar3D::recordingFollowsTheRecorder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, recText);
    QFETCH(bool, playEnabled);
    QFETCH(int, progressMaximum);
    QFETCH(QStringList, calls);
    QFETCH(bool, countdownLeft);

    Bench b;
    ToolBar3DForm *ui = b.ui();
    ScriptedRecorder &r = b.host.scripted;
    for (const QString &step : steps) {
        // A real click, so a disabled REC button would swallow it.
        if (step == "rec")
            QTest::mouseClick(ui->recButton, Qt::LeftButton);
        else if (step == "countdown")
            QMetaObject::invokeMethod(b.bar->countdown(), "finished");
        else if (step == "play")
            b.bar->on_recPlayButton_clicked(); // the button may be disabled in the row's state
        else if (step == "stop")
            QTest::mouseClick(ui->recStopButton, Qt::LeftButton);
        else if (step == "mp4")
            QTest::mouseClick(ui->recMP4Button, Qt::LeftButton);
        else if (step.startsWith("frames:"))
            r.framesPerRecording = step.mid(7).toInt();
        else if (step == "empty")
            b.host.emptyDrawing = true;
        else if (step == "video")
            r.video = true;
    }
    QCOMPARE(ui->recButton->text(), recText);
    // The icon follows the text: the stop picture while the button reads STOP.
    QVERIFY(sameIcon(ui->recButton->icon(), recText == "REC" ? ":/Assets/Images/ToolBar3D/Rec3D"
                                                               : ":/Assets/Images/ToolBar/ico_stop"));
    QCOMPARE(ui->recPlayButton->isEnabled(), playEnabled);
    // Stop is enabled exactly when play is.
    QCOMPARE(ui->recStopButton->isEnabled(), playEnabled);
    QCOMPARE(ui->recProgress->maximum(), progressMaximum);
    QCOMPARE(r.calls, calls);
    // The countdown object outlives the movie's end. It is gone only once the recording ends or a
    // second REC cancels it.
    QCOMPARE(b.bar->countdown() != nullptr, countdownLeft);
    // Only rows with the "empty" step show the notification.
    QCOMPARE(b.notification.isVisible(), steps.contains("empty"));
}

void TestToolBar3D::replayProgressAndTime_data()
{
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 min 5 s") << 65000 << "01:05";
    // 3662 s is 1 h 1 min 2 s; the hour is dropped, giving "01:02".
    QTest::newRow("past an hour: minutes and seconds only") << (3600 + 62) * 1000 << "01:02";
}

// Drives the recorder's signals directly and checks how the bar's progress bar, time label and
// play icon follow them.
void TestToolBar3D::replayProgressAndTime()
{
    QFETCH(int, elapsedMs);
    QFETCH(QString, shown);
    Bench b;
    ToolBar3DForm *ui = b.ui();
    ScriptedRecorder &r = b.host.scripted;
    // Emits the begin signal, which turns the play icon into pause.
    r.playReplayPosition();
    QVERIFY(sameIcon(ui->recPlayButton->icon(), ":/Assets/Images/ToolBar/ico_pause"));
    QTime begin(10, 0, 0), current = QTime(10, 0, 0).addMSecs(elapsedMs);
    // 7 frames of 20 played. The time shown is current minus begin: 10:00:00 plus 65000 ms reads
    // "01:05".
    emit r.sendUpdateReplayPosition(7, 20, current, begin);
    QCOMPARE(ui->recProgress->maximum(), 20);
    QCOMPARE(ui->recProgress->value(), 7);
    QCOMPARE(ui->recTime->text(), shown);
    r.pauseReplayPosition();
    // While paused, the play button offers the replay picture.
    QVERIFY(sameIcon(ui->recPlayButton->icon(), ":/Assets/Images/ToolBar/ico_replay"));
    QCOMPARE(ui->recProgress->value(), 7); // kept while paused
    r.stopReplayPosition();
    // Ending the replay resets both the progress value and the time.
    QCOMPARE(ui->recProgress->value(), 0);
    QCOMPARE(ui->recTime->text(), QStringLiteral("00:00"));
}

// Clicks each option and checks what reached the host or the bar.
void TestToolBar3D::optionsReachTheRenderer()
{
    Bench b;
    ToolBar3DForm *ui = b.ui();
    ui->focus_plane_3->click();
    // Focus planes are numbered from 0 on the host, so the third radio gives 2.
    QCOMPARE(b.host.focusPlane, 2);
    // Turning blur off disables the focus controls. The host gets false at once.
    ui->enable_blur->click();
    QVERIFY(!b.host.depthBlur);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->focus_label, ui->focus_plane_1, ui->focus_plane_2,
                                                       ui->focus_plane_3})
        QVERIFY(!w->isEnabled());
    QVERIFY(ui->focus_plane_3->isChecked()); // the choice stays
    ui->enable_blur->click();
    QVERIFY(b.host.depthBlur);
    QVERIFY(ui->focus_plane_2->isEnabled());
    ui->cameraFreeOption->click();
    // Unchecking the free camera sends mode 0, checking it again sends 2.
    QCOMPARE(b.host.cameraMode, 0);
    ui->cameraFreeOption->click();
    QCOMPARE(b.host.cameraMode, 2);
    ui->cameraStabilizerOption->click();
    // The stabilizer is read back from the bar itself. FakeHost has no setter for it.
    QVERIFY(b.bar->isCameraStabilized());
}

// The Drawing button emits to2D even while the recorder reports a recording in progress.
void TestToolBar3D::drawingButtonLeavesWhateverTheState()
{
    Bench b;
    QSignalSpy spy(b.bar, &ToolBar3D::to2D);
    b.host.scripted.recording = true;
    QTest::mouseClick(b.ui()->to2D, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

// Checks the countdown animation handed to the host and its link to the recording.
void TestToolBar3D::countdownMovie()
{
    Bench b;
    QTest::mouseClick(b.ui()->recButton, Qt::LeftButton);
    QMovie *movie = b.host.movie;
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    // 62 frames. A loop count of 0 means the movie plays once.
    QCOMPARE(movie->frameCount(), 62);
    QCOMPARE(movie->loopCount(), 0); // played once
    QVERIFY(movie->jumpToFrame(0));
    QCOMPARE(movie->currentImage().size(), QSize(256, 256));
    // 200 x 200 pixels of the 800 x 500 view, as half extents in device units.
    QCOMPARE(b.host.halfWidth, 0.25);
    QCOMPARE(b.host.halfHeight, 0.4);
    // The frames add up to 3.11 s: the first is held a third of a second.
    QImageReader reader(movie->fileName());
    QList<int> delays;
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        frames << frame;
        delays << reader.nextImageDelay();
    }
    QCOMPARE(delays.size(), 62);
    QCOMPARE(delays.first(), 330);
    // 3110 ms in all. The first frame takes 330, so the other 61 share 2780.
    QCOMPARE(std::accumulate(delays.begin(), delays.end(), 0), 3110);
    // Frame 0 shows a white 3 in a black disc; the last one the empty disc.
    const QImage first = frames.first();
    // The corner is transparent and the top of the disc dark.
    QCOMPARE(qAlpha(first.pixel(2, 2)), 0);
    QVERIFY(qGray(first.pixel(128, 40)) < 30);
    int white = 0;
    for (int y = 60; y < 200; ++y)
        for (int x = 60; x < 200; ++x)
            white += qGray(first.pixel(x, y)) > 230 ? 1 : 0;
    // More than 1500 of the 140 by 140 pixels in the middle must be near white.
    QVERIFY2(white > 1500, qPrintable(QString::number(white)));
    const QImage last = frames.last();
    int lit = 0;
    for (int y = 60; y < 200; ++y)
        for (int x = 60; x < 200; ++x)
            lit += qGray(last.pixel(x, y)) > 60 ? 1 : 0;
    // No pixel in the same square rises above grey 60 in the last frame.
    QCOMPARE(lit, 0);
    // Its end starts the recording; a REC meanwhile would have ended it.
    QMetaObject::invokeMethod(movie, "finished");
    // The movie's end calls recordPosition.
    QVERIFY(b.host.scripted.recording);
    QTest::mouseClick(b.ui()->recButton, Qt::LeftButton);
    // The second REC ends the recording, which deletes the movie, so the guarded pointer reads
    // null.
    QVERIFY(!b.host.movie); // deleted with the recording's end
}

// Each row gives the level of each plane in turn and the expected tiles. criticals counts the
// messages setPlaneValue must log.
void TestToolBar3D::tilesFromTables_data()
{
    QTest::addColumn<QVector<qint32>>("levels");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<int>("criticals");
    QTest::newRow("two planes on one level") << QVector<qint32>{4, 4, 0} << "4:1,2 0:3" << 0;
    // A fourth plane whose level has a slot logs one critical and gets no tile.
    QTest::newRow("a fourth plane on a slot") << QVector<qint32>{2, 1, 0, 5} << "2:1 1:2 0:3" << 1;
    // A level beyond slot 7 gets no tile and no message.
    QTest::newRow("a fourth plane off the row") << QVector<qint32>{2, 1, 0, 9} << "2:1 1:2 0:3" << 0;
    QTest::newRow("a level off the row: no tile") << QVector<qint32>{7, 8, 0} << "7:1 0:3" << 0;
    QTest::newRow("no plane") << QVector<qint32>{} << "" << 0;
}

// Builds tiles straight from a level table and checks the result without touching the host's
// tables.
void TestToolBar3D::tilesFromTables()
{
    QFETCH(QVector<qint32>, levels);
    QFETCH(QString, tiles);
    QFETCH(int, criticals);
    Bench b;
    // Each expected message must arrive once. ignoreMessage also fails the test when an announced
    // message never comes.
    for (int i = 0; i < criticals; ++i)
        QTest::ignoreMessage(QtCriticalMsg, "[ToolBar3D::setPlaneValue] Plus de plan que prévu dans l'ui");
    // The count comes from the vector, so the empty row passes 0 planes.
    b.bar->setPlaneValue(levels.size(), levels.data());
    QCOMPARE(b.tiles(), tiles);
    // Neither table is written.
    QVERIFY(b.host.writes.isEmpty());
}

void TestToolBar3D::dropsMoveAndExchangePlanes_data()
{
    QTest::addColumn<int>("plane");      // the dragged tile's plane
    // slot:L is the centre of level L's slot, tile:P the centre of plane P's tile, template:P a
    // template tile. caption and camera are the depth-of-field title and picture.
    QTest::addColumn<QString>("target"); // "slot:L", "tile:P", "template:P", "caption", "camera"
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("tile 1 onto the empty slot 5") << 0 << "slot:5" << int(ToolBar3D::DropMoved) << "5:1 1:2 0:3"
                                                  << QStringList{"0=5"};
    QTest::newRow("tile 1 onto tile 3: exchange") << 0 << "tile:2" << int(ToolBar3D::DropExchanged)
                                                  << "2:3 1:2 0:1" << QStringList{"0=0", "2=2"};
    QTest::newRow("onto itself") << 0 << "tile:0" << int(ToolBar3D::DropIgnored) << "2:1 1:2 0:3" << QStringList();
    QTest::newRow("onto a caption") << 0 << "caption" << int(ToolBar3D::DropIgnored) << "2:1 1:2 0:3" << QStringList();
    QTest::newRow("onto the camera picture") << 1 << "camera" << int(ToolBar3D::DropIgnored) << "2:1 1:2 0:3"
                                             << QStringList();
    // Plane -1 drags the template planeLevel_1 rather than a placed tile. Such drops are ignored.
    QTest::newRow("a template onto a tile") << -1 << "tile:1" << int(ToolBar3D::DropIgnored) << "2:1 1:2 0:3"
                                            << QStringList();
}

// Builds a payload from a placed tile or a template, drops it at the target's centre and checks
// the result, the tiles and the host writes.
void TestToolBar3D::dropsMoveAndExchangePlanes()
{
    QFETCH(int, plane);
    QFETCH(QString, target);
    QFETCH(int, result);
    QFETCH(QString, tiles);
    QFETCH(QStringList, writes);
    Bench b;
    b.window.resize(300, 900);
    // Shown and exposed, so that tiles have real geometry for centreOf and dropTile to hit.
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    ToolBar3DForm *ui = b.ui();

    std::unique_ptr<QMimeData> payload(
        ToolBar3D::tileMimeData(plane >= 0 ? b.tileOf(plane) : static_cast<QWidget *>(ui->planeLevel_1)));
    QPointF at;
    if (target.startsWith("slot:"))
        at = b.centreOf(ui->depthOfFieldLevel_[target.mid(5).toInt()]);
    else if (target.startsWith("tile:"))
        at = b.centreOf(b.tileOf(target.mid(5).toInt()));
    else if (target == "caption")
        at = b.centreOf(ui->depthOfFieldTitle);
    else
        at = b.centreOf(ui->depthOfFieldLevelImage);

    QCOMPARE(int(b.bar->dropTile(at, payload.get())), result);
    // Runs pending deferred deletions, so tiles() and tileOf() no longer see any widget the drop
    // scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(b.tiles(), tiles);
    QCOMPARE(b.host.writes, writes);
    // After any drop, the renderer's and sheet's tables must agree plane by plane.
    for (int p = 0; p < 3; ++p)
        QCOMPARE(b.host.rendererLevels[p], b.host.sheetLevels[p]);
    // The moved tile keeps the picture it was dragged with, digit included.
    if (result != int(ToolBar3D::DropIgnored) && plane >= 0) {
        auto *moved = qobject_cast<QLabel *>(b.tileOf(plane));
        QVERIFY(moved && !moved->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(moved->property("Original").toBool(), false);
    }
}

// Drops the bar did not start, or that name planes the tables cannot place, must change nothing.
void TestToolBar3D::dropsFromElsewhereAreRefused()
{
    Bench b;
    b.window.resize(300, 900);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    ToolBar3DForm *ui = b.ui();
    const QPointF slot = b.centreOf(ui->depthOfFieldLevel_[6]);

    // A payload naming a plane the tables do not have.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Same order as in the orphan payload below (pixmap, plane, flag), but naming plane 5, which
    // the three-plane tables lack.
    out << QPixmap(16, 16) << QVariant(5) << QVariant(false);
    QMimeData foreign;
    foreign.setData(ToolBar3D::PlaneLevelMime, bytes);
    QCOMPARE(b.bar->dropTile(slot, &foreign), ToolBar3D::DropIgnored);
    QMimeData garbage;
    // Bytes that do not form the pixmap, plane and flag sequence must be refused too.
    garbage.setData(ToolBar3D::PlaneLevelMime, "\x01\x02");
    QCOMPARE(b.bar->dropTile(slot, &garbage), ToolBar3D::DropIgnored);

    // A drop event that no drag of this bar started (another application's, here a synthetic
    // one) is refused whatever it carries.
    std::unique_ptr<QMimeData> own(ToolBar3D::tileMimeData(b.tileOf(0)));
    QDropEvent drop(slot.toPoint(), Qt::MoveAction, own.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.bar, &drop);
    // The event is sent straight to the bar with no drag of its own behind it. It stays unaccepted
    // even with a payload from the bar's own tile.
    QVERIFY(!drop.isAccepted());

    // An exchange needs both planes in the row.
    qint32 levels[3] = {2, 9, 0};
    b.bar->setPlaneValue(3, levels);
    // Tiles placed in a shown row appear once the event loop has laid them out.
    QTRY_VERIFY(b.tileOf(0)->isVisible() && b.tileOf(2)->isVisible());
    std::unique_ptr<QMimeData> tile3(ToolBar3D::tileMimeData(b.tileOf(2)));
    // Planes "1" and "3" are in the row: they exchange.
    QCOMPARE(b.bar->dropTile(b.centreOf(b.tileOf(0)), tile3.get()), ToolBar3D::DropExchanged);
    QCOMPARE(b.tiles(), QStringLiteral("2:3 0:1"));
    QVERIFY(b.host.writes == QStringList({"2=2", "0=0"}));
    // Clears deferred deletions and the log so that the last drop is judged alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b.host.writes.clear();
    QTRY_VERIFY(b.tileOf(2)->isVisible());
    std::unique_ptr<QMimeData> orphan(ToolBar3D::tileMimeData(ui->planeLevel_2));
    // Replaces the template's payload with one naming plane 1, which has no tile since its level 9
    // is off the row.
    orphan->setData(ToolBar3D::PlaneLevelMime, [&] {
        QByteArray d;
        QDataStream o(&d, QIODevice::WriteOnly);
        o << QPixmap(16, 16) << QVariant(1) << QVariant(false); // plane "2" has no tile
        return d;
    }());
    QCOMPARE(b.bar->dropTile(b.centreOf(b.tileOf(2)), orphan.get()), ToolBar3D::DropIgnored);
    QVERIFY(b.host.writes.isEmpty());
}

void TestToolBar3D::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "fr", "de", "es", "it", "nl", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Loads each language and checks the camera check boxes, labels and Drawing button against their
// measured text widths.
void TestToolBar3D::textsFitInEveryLanguage()
{
    // In the application's font (Lato, as the start-up sequence sets it) and catalogues: each
    // check box keeps its indicator inside its frame, in the options' column, and room for its
    // whole text; labels and the "Drawing" button hold their whole text.
    QFETCH(QString, language);
    initCoreResources();
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
    // Installed before the bench is built, so the form is created with the translated texts.
    QCoreApplication::installTranslator(&catalogue);
    const QString appStyle = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QWidget {font-family: \"Lato\";}"));
    // Its destructor removes the translator and restores the style sheet on every exit, including
    // a failed QVERIFY. Declared after catalogue, it runs before the catalogue is destroyed.
    struct Restore {
        QTranslator *t;
        QString style;
        ~Restore()
        {
            QCoreApplication::removeTranslator(t);
            qApp->setStyleSheet(style);
        }
    } restore{&catalogue, appStyle};

    Bench b;
    b.window.resize(240, 740);
    b.bar->resize(225, 740);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    ToolBar3DForm *ui = b.ui();
    // Except in English, the stabilizer text must differ from the English one, which shows that
    // the catalogue took effect.
    QVERIFY(ui->cameraStabilizerOption->text() != QLatin1String("Stabilizer") || language == QLatin1String("en"));

    // Builds the option the way the box paints itself and asks the style where the given part
    // lies, in the box's coordinates.
    const auto indicatorOf = [&](QCheckBox *box, QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
        return box->style()->subElementRect(element, &option, box);
    };
    const QRect blur = indicatorOf(ui->enable_blur, QStyle::SE_CheckBoxIndicator);
    // The blur box's indicator sets the column that both camera boxes must share.
    const int column = ui->enable_blur->mapTo(b.bar, blur.topLeft()).x();
    for (QCheckBox *box : {ui->cameraFreeOption, ui->cameraStabilizerOption}) {
        const QString what = box->objectName() + QStringLiteral(" \"") + box->text() + QLatin1Char('"');
        QVERIFY2(box->parentWidget()->rect().contains(box->geometry()), qPrintable(what));
        const QRect indicator = indicatorOf(box, QStyle::SE_CheckBoxIndicator);
        QVERIFY2(box->rect().contains(indicator), qPrintable(what));
        QCOMPARE(box->mapTo(b.bar, indicator.topLeft()).x(), column);
        const QRect text = indicatorOf(box, QStyle::SE_CheckBoxContents);
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(text.left() >= 0 && text.width() >= needed,
                 qPrintable(what + QStringLiteral(": %1 px of room at %2 for %3 px").arg(text.width()).arg(text.left()).arg(needed)));
        // The contents rect must end before the indicator starts, so the text lies to its left.
        QVERIFY2(text.right() < indicator.left(), qPrintable(what));
    }
    for (QLabel *label : {ui->blur_label, ui->focus_label, ui->depthOfFieldTitle, ui->cameraTitle, ui->parallaxeTitle,
                          ui->recTitle}) {
        // A negative indent counts as 0 room lost.
        const int room = label->contentsRect().width() - qMax(0, label->indent());
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= room, qPrintable(label->objectName() + QStringLiteral(" \"") + label->text()
                                            + QStringLiteral("\": %1 px for %2 px").arg(room).arg(needed)));
    }
    const int needed = ui->to2D->fontMetrics().horizontalAdvance(ui->to2D->text());
    // The text must fit the button with more than 4 pixels to spare.
    QVERIFY2(needed < ui->to2D->width() - 4, qPrintable(ui->to2D->text()));
    // The right edge stays at 213 (143 + 71 - 1) however the text changes.
    QVERIFY(ui->to2D->geometry().right() == 213 && ui->to2D->x() >= 0);
}

// Renders the bar in a finished-recording state and checks its width and background.
void TestToolBar3D::screenshot()
{
    Bench b;
    b.window.resize(225, 740);
    b.bar->resize(225, 740);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    b.host.scripted.framesPerRecording = 4;
    // Four recorded frames leave the recorder non-empty, so the shot shows play and stop enabled.
    b.host.scripted.recordPosition();
    b.host.scripted.stopRecordPosition();
    const QImage shot = b.bar->grab().toImage();
    QCOMPARE(shot.width(), 225);
    // The picture is saved only when LUMETRA_SHOT_DIR is set and non-empty.
    if (!qEnvironmentVariableIsEmpty("LUMETRA_SHOT_DIR"))
        shot.save(qEnvironmentVariable("LUMETRA_SHOT_DIR") + "/toolbar3d.png");
    // The bar's background is the dark grey of its style.
    QCOMPARE(QColor(shot.pixel(5, 150)).name(), QColor(52, 52, 52).name());
}

LUMETRA_TEST_MAIN(TestToolBar3D)
#include "tst_toolbar3d.moc"
