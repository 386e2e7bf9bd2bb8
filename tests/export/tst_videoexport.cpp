// The video export turns the frames of a replay into a file at the chosen place: it holds the
// last frame for the additional time, reports the end once, leaves an existing file untouched
// until the new video is complete (a full disk included) and never leaves its temporary file
// behind; a frame that fails to encode ends the export once, after the renderer's frame that
// brought it.
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "FailingEncoder.h"
#include "RefusingFolder.h"
#include "TestEnvironment.h"
#include "VideoProbe.h"
#include "core/UserInfo.h"
#include "export/MediaCreator.h"
#include "rendering/AbstractRenderer.h"

namespace {

// Only its signals are used: frames are emitted by hand as the renderer's frame would.
class SignalRenderer : public AbstractRenderer
{
public:
    void useProjectionMatrix(bool) override {}
    void useViewMatrix(bool) override {}
    void useModelMatrix(bool) override {}
    void render(QObject *) override {}
};

} // namespace

class TestVideoExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    ExportParameters record(const QString &name, MediaType type, int seconds = 1) const
    {
        ExportParameters parameters;
        parameters.name = name;
        parameters.filePath = dir.filePath(name);
        parameters.width = 64;
        parameters.height = 48;
        parameters.fps = 24;
        parameters.duration = seconds;
        parameters.type = type;
        parameters.resolution = 99;
        parameters.useDuration = true;
        return parameters;
    }

    static QStringList temporaryVideos()
    {
        return QDir(QDir::tempPath()).entryList({"qt_temp.*"}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
        UserInfo::setReplayFPS(24);
        UserInfo::setReplayAdditionalTime(1);
    }

    // Frames come in the renderer's layout and the drawing view's size; the video has the
    // record's size, its colours, and the additional second of the last frame.
    void exportsReplayFramesToEveryContainer_data()
    {
        addReplayContainerRows();
    }
    void exportsReplayFramesToEveryContainer()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, codec);
        MediaCreator creator;
        QSignalSpy progress(&creator, &MediaCreator::onUpdatingLoaderValue);
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator.prepareMediaExport(record(name, MediaType(type)), MediaType(0)));
        QVERIFY(creator.getMediaExportInProgress());
        const QString temporary = creator.getTemporaryFileName();
        QVERIFY(temporary.endsWith(name.mid(name.indexOf('.'))));

        SignalRenderer renderer;
        creator.connectFrameSource(&renderer);
        QVector<QImage> sent;
        for (int i = 0; i < 24; ++i) {
            const QImage screenshot = testPicture(128, 96, i, QImage::Format_ARGB32_Premultiplied);
            sent.append(screenshot.scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            emit renderer.screenshotTaken(screenshot);
        }
        QCOMPARE(progress.size(), 24);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        creator.endOfReplay();
        // Frames after the end belong to no export.
        emit renderer.screenshotTaken(testPicture(128, 96, 0));

        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0].at(0).toBool(), true);
        QCOMPARE(finished[0].at(1).toBool(), true);
        QCOMPARE(finished[0].at(2).value<MediaType>(), MediaType(0));
        QVERIFY(!creator.getMediaExportInProgress());
        QVERIFY(!QFile::exists(temporary));

        const QString path = dir.filePath(name);
        const VideoProbe probe = probeVideo(path);
        QVERIFY2(probe.ok, qPrintable(probe.error));
        QCOMPARE(probe.codec, codec);
        QCOMPARE(probe.width, 64);
        QCOMPARE(probe.height, 48);
        QCOMPARE(probe.frames, 24 + 24);
        QCOMPARE(probe.rate, QStringLiteral("24/1"));
        const QVector<QImage> decoded = decodeVideo(path, 64, 48);
        QCOMPARE(decoded.size(), 48);
        QVERIFY(meanDifference(decoded[3], sent[3]) < 12);
        QVERIFY(meanDifference(decoded[47], sent[23]) < 12);
    }

    // The 3D view is read back as red, green, blue, alpha bytes; the encoder wants them blue
    // first, and the 3D track's record counts frames rather than seconds.
    void trackFramesKeepTheirColours()
    {
        ExportParameters parameters = record("track.mp4", MP4);
        parameters.useDuration = false;
        parameters.duration = 0;
        parameters.frameCount = 6;
        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator.prepareMediaExport(parameters, MediaType(1)));
        SignalRenderer renderer;
        creator.connectFrameSource(&renderer);
        for (int i = 0; i < 6; ++i) {
            emit renderer.screenshotTaken(testPicture(64, 48, 40)); // not the 3D track's source
            emit renderer.imageKeyFrameForRecord(testPicture(64, 48, i, QImage::Format_RGBA8888));
        }
        QCOMPARE(creator.getSentFrames(), 6);
        creator.endOfReplay();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0].at(2).value<MediaType>(), MediaType(1));
        const QVector<QImage> decoded = decodeVideo(dir.filePath("track.mp4"), 64, 48);
        QCOMPARE(decoded.size(), 6 + 24);
        QVERIFY(meanDifference(decoded[2], testPicture(64, 48, 2)) < 12);
        QVERIFY(qRed(decoded[0].pixel(5, 5)) > 180 && qBlue(decoded[0].pixel(5, 5)) < 80);
    }

    // Refused at once, with no signal and no temporary file.
    void refusesExportsItCannotWrite_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("log");
        QTest::newRow("no format") << 0xFF << 1 << "Unknown format: -1";
        QTest::newRow("gif") << int(GIF) << 1 << "Unknown format: 2";
        QTest::newRow("no frame expected") << int(MP4) << 0 << "";
    }
    void refusesExportsItCannotWrite()
    {
        QFETCH(int, type);
        QFETCH(int, seconds);
        QFETCH(QString, log);
        if (!log.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
        const QStringList before = temporaryVideos();
        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(!creator.prepareMediaExport(record("refused.mp4", MediaType(type), seconds), MediaType(0)));
        QVERIFY(!creator.getMediaExportInProgress());
        QCOMPARE(finished.size(), 0);
        QCOMPARE(temporaryVideos(), before);
        QVERIFY(!QFile::exists(dir.filePath("refused.mp4")));
    }

    void cancellingEndsOnceAndKeepsTheTarget()
    {
        const QString path = dir.filePath("kept.mp4");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old video") == 9);
        old.close();

        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator.prepareMediaExport(record("kept.mp4", MP4), MediaType(0)));
        const QString temporary = creator.getTemporaryFileName();
        creator.catchNewFrameRecorded(testPicture(64, 48, 0));
        creator.catchMediaExportCanceled();
        creator.catchMediaExportCanceled();
        creator.catchNewFrameRecorded(testPicture(64, 48, 1));
        creator.endOfReplay();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0].at(0).toBool(), false);
        QCOMPARE(finished[0].at(1).toBool(), true);
        QCOMPARE(creator.getSentFrames(), 1);
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old video"));
    }

    // A replay that delivered nothing, or a target that cannot be written: one failure, the old
    // file intact, nothing left in the temporary folder. The video's last bytes went to disk
    // unchecked: on a full disk an empty file took the old one's place and the export was done.
    void failedFinishReportsOnceAndKeepsTheTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("old"); // a file is there already
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("no frame") << "nothing.mp4" << 0 << true << false;
        QTest::newRow("unwritable target") << "missing/unwritable.mp4" << 3 << false << false;
        QTest::newRow("full disk") << "full/kept.mp4" << 3 << true << true;
    }
    void failedFinishReportsOnceAndKeepsTheTarget()
    {
        QFETCH(QString, name);
        QFETCH(int, frames);
        QFETCH(bool, old);
        QFETCH(bool, fullDisk);
        const QString path = dir.filePath(name);
        std::unique_ptr<RefusingFolder> disk;
        if (fullDisk) {
            disk.reset(new RefusingFolder(QFileInfo(path).path()));
            LUMETRA_MOUNT_OR_SKIP(*disk);
        }
        if (old) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old video") == 9);
        }
        if (disk)
            QVERIFY(disk->fill());
        MediaCreator creator;
        QSignalSpy finished(&creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(creator.prepareMediaExport(record(name, MP4), MediaType(0)));
        const QString temporary = creator.getTemporaryFileName();
        for (int i = 0; i < frames; ++i)
            creator.catchNewFrameRecorded(testPicture(64, 48, i));
        creator.endOfReplay();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0].at(0).toBool(), true);
        QCOMPARE(finished[0].at(1).toBool(), false);
        // The message names the file only when the video was whole and could not be put there.
        QCOMPARE(creator.getFailure(), frames == 0 ? MediaCreator::EncodingFailed : MediaCreator::WriteFailed);
        QVERIFY(!QFile::exists(temporary));
        if (old) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("old video"));
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    // A frame that fails to encode arrives from inside the renderer's frame, with its frame lock
    // held; whoever hears the end may take that lock (reloading the drawing) or open a message,
    // so the end is told once the frame is over. It used to be told right there and hung.
    void failedFrameIsToldAfterTheFrame()
    {
        SignalRenderer renderer;
        MediaCreator creator;
        auto *encoder = new FailingEncoder(3);
        creator.setEncoder(std::unique_ptr<FFmpegWrapper>(encoder));
        QVERIFY(creator.prepareMediaExport(record("failing.mp4", MP4), MediaType(0)));
        const QString temporary = creator.getTemporaryFileName();
        creator.connectFrameSource(&renderer);
        int told = 0;
        bool lockFree = false;
        connect(&creator, &MediaCreator::onFinishingMediaExport, this,
                [&](bool ended, bool succeeded, MediaType) {
                    ++told;
                    QVERIFY(!ended && !succeeded);
                    lockFree = renderer.getFrameMutex().tryLock();
                    if (lockFree)
                        renderer.getFrameMutex().unlock();
                });
        for (int frame = 0; frame < 5; ++frame) {
            QMutexLocker inTheFrame(&renderer.getFrameMutex());
            emit renderer.screenshotTaken(testPicture(64, 48, frame));
            QCOMPARE(told, 0);
        }
        QTRY_COMPARE(told, 1);
        QVERIFY(lockFree);
        QCOMPARE(encoder->frames, 3);
        QCOMPARE(creator.getSentFrames(), 3);
        QCOMPARE(creator.getFailure(), MediaCreator::EncodingFailed);
        QVERIFY(!creator.getMediaExportInProgress());
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(!QFile::exists(dir.filePath("failing.mp4")));
        // The end of the replay and a cancel that follow tell nothing more.
        creator.endOfReplay();
        creator.catchMediaExportCanceled();
        QTest::qWait(50);
        QCOMPARE(told, 1);
    }

    // An existing video is replaced by the new one once it is complete.
    void replacesAnExistingVideo()
    {
        const QString path = dir.filePath("again.mp4");
        for (int round = 0; round < 2; ++round) {
            MediaCreator creator;
            QVERIFY(creator.prepareMediaExport(record("again.mp4", MP4), MediaType(0)));
            for (int i = 0; i < 3 + round; ++i)
                creator.catchNewFrameRecorded(testPicture(64, 48, i));
            creator.endOfReplay();
        }
        QCOMPARE(probeVideo(path).frames, 4 + 24);
        QCOMPARE(QDir(dir.path()).entryList({"again.mp4*"}).size(), 1);
    }

    // An export dropped with its owner leaves no temporary file.
    void destructorReleasesARunningExport()
    {
        QString temporary;
        {
            MediaCreator creator;
            QVERIFY(creator.prepareMediaExport(record("dropped.mp4", MP4), MediaType(0)));
            temporary = creator.getTemporaryFileName();
            creator.catchNewFrameRecorded(testPicture(64, 48, 0));
            QVERIFY(QFile::exists(temporary));
        }
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(!QFile::exists(dir.filePath("dropped.mp4")));
    }
};

LUMETRA_TEST_MAIN_WITH_MOUNTS(QApplication, TestVideoExport)
#include "tst_videoexport.moc"
