// The media encoder writes files that an independent reader decodes with the right codec, size,
// frame count and rate and pictures close to the ones given; images it cannot copy safely are
// refused.
#include <QTemporaryDir>
#include <QtTest>

#include "TestEnvironment.h"
#include "VideoProbe.h"
#include "export/FFmpegWrapper.h"

// Each test row builds its own encoder. The rows share only the temporary folder below, and each
// checks its file with probeVideo and decodeVideo, which read the file on their own.
class TestMediaEncoder : public QObject
{
    Q_OBJECT

private:
    // The folder lives as long as the test object, so files stay until the run ends. Rows that
    // reuse a name, such as refused.mp4 or after.mp4, write over the previous row's file.
    QTemporaryDir dir;

    // Every record the tests open sets useDuration to true. All callers pass one second, so only
    // width, height, fps and type vary from test to test.
    static ExportParameters record(int width, int height, int fps, int seconds, MediaType type)
    {
        ExportParameters parameters;
        parameters.width = width;
        parameters.height = height;
        parameters.fps = fps;
        parameters.duration = seconds;
        parameters.type = type;
        parameters.useDuration = true;
        return parameters;
    }

private slots:
    void writesVideoThatDecodesBack_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("codec");
        // The tolerance is the largest mean difference allowed between a decoded frame and the
        // picture sent. The lossy video codecs get 8 or 10, while the palette GIF path gets 40.
        QTest::addColumn<double>("tolerance");
        QTest::newRow("mp4") << "mp4" << int(MP4) << "h264" << 8.0;
        QTest::newRow("avi") << "avi" << int(AVI) << "mpeg4" << 10.0;
        QTest::newRow("mpeg") << "mpeg" << int(MPEG) << "mpeg1video" << 10.0;
        QTest::newRow("mov") << "mov" << int(MOV) << "h264" << 8.0;
        // The palette path: 8-bit colours through YUV 4:2:0 first.
        QTest::newRow("gif") << "gif" << int(GIF) << "gif" << 40.0;
    }
    void writesVideoThatDecodesBack()
    {
        QFETCH(QString, extension);
        QFETCH(int, type);
        QFETCH(QString, codec);
        QFETCH(double, tolerance);
        const int width = 64, height = 48, fps = 24;
        const QString path = dir.filePath("out." + extension);

        FFmpegWrapper encoder;
        QVERIFY(encoder.openMediaFile(record(width, height, fps, 1, MediaType(type)), path));
        QVector<QImage> sent;
        for (int i = 0; i < 10; ++i) {
            // Odd frames are ARGB32 and even frames RGB32, so both 32-bit layouts that newFrame
            // accepts are exercised in one file.
            sent.append(testPicture(width, height, i, i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32));
            QVERIFY(encoder.newFrame(sent.last()));
        }
        // Five repeats of the tenth picture follow the ten sent pictures, so the reader must find
        // 10 + 5 = 15 frames at 24/1.
        QVERIFY(encoder.duplicatePreviousFrame(5));
        QVERIFY(encoder.closeMediaFile());

        const VideoProbe probe = probeVideo(path);
        QVERIFY2(probe.ok, qPrintable(probe.error));
        QCOMPARE(probe.codec, codec);
        QCOMPARE(probe.width, width);
        QCOMPARE(probe.height, height);
        // GIF skips the frame count and rate checks, because its repeated frames are folded and
        // the count would not be 15.
        if (MediaType(type) != GIF) {
            QCOMPARE(probe.frames, 15);
            QCOMPARE(probe.rate, QStringLiteral("24/1"));
            const QVector<QImage> decoded = decodeVideo(path, width, height);
            QCOMPARE(decoded.size(), 15);
            for (int i : {0, 5, 9})
                QVERIFY2(meanDifference(decoded[i], sent[i]) < tolerance,
                         qPrintable(QString("frame %1 differs by %2").arg(i).arg(meanDifference(decoded[i], sent[i]))));
            // Frame 14 is the last repeat, so it must still match the tenth picture sent, sent[9].
            QVERIFY(meanDifference(decoded[14], sent[9]) < tolerance);
        } else {
            // The GIF muxer folds repeated frames; the first picture still comes back.
            const QVector<QImage> decoded = decodeVideo(path, width, height);
            QVERIFY(!decoded.isEmpty());
            QVERIFY2(meanDifference(decoded[0], sent[0]) < tolerance, qPrintable(QString::number(meanDifference(decoded[0], sent[0]))));
        }
    }

    // A copy of the wrong size or layout would read or write past the frame's rows.
    void refusesImagesThatDoNotFitTheStream_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("wider") << testPicture(80, 48, 0);
        QTest::newRow("taller") << testPicture(64, 60, 0);
        QTest::newRow("smaller") << testPicture(32, 24, 0);
        QTest::newRow("24-bit") << testPicture(64, 48, 0, QImage::Format_RGB888);
        QTest::newRow("8-bit") << testPicture(64, 48, 0, QImage::Format_Grayscale8);
        QTest::newRow("null") << QImage();
    }
    void refusesImagesThatDoNotFitTheStream()
    {
        QFETCH(QImage, image);
        const QString path = dir.filePath("refused.mp4");
        FFmpegWrapper encoder;
        QVERIFY(encoder.openMediaFile(record(64, 48, 24, 1, MP4), path));
        // A refused picture must not reach the stream: after it, only the one accepted picture is
        // in the file, so the probe finds exactly one frame.
        QVERIFY(!encoder.newFrame(image));
        QVERIFY(encoder.newFrame(testPicture(64, 48, 1)));
        QVERIFY(encoder.closeMediaFile());
        QCOMPARE(probeVideo(path).frames, 1);
    }

    void refusesFramesWithoutAnOpenFile()
    {
        FFmpegWrapper encoder;
        // The exact critical message must be logged, or QTest fails the test. With no open file,
        // newFrame has no frame to fill.
        QTest::ignoreMessage(QtCriticalMsg, "[FFmpegWrapper::newFrame] NULL temporary frame detected!");
        QVERIFY(!encoder.newFrame(testPicture(64, 48, 0)));
        // Closing with nothing open succeeds, and it succeeds again on a second call, so close can
        // be called more than once.
        QVERIFY(encoder.closeMediaFile());
        QVERIFY(encoder.closeMediaFile());

        QVERIFY(encoder.openMediaFile(record(64, 48, 24, 1, MP4), dir.filePath("noprevious.mp4")));
        // A file that is open but has no frame yet has nothing to repeat. The refusal is logged at
        // info level.
        QTest::ignoreMessage(QtInfoMsg, "[FFmpeg] There is no previous frame to duplicate !");
        QVERIFY(!encoder.duplicatePreviousFrame(3));
        QVERIFY(encoder.closeMediaFile());
        // Closed: the last picture is gone with the file.
        QVERIFY(!encoder.duplicatePreviousFrame(1));
    }

    void refusesRecordsAndPathsItCannotWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fps");
        QTest::newRow("missing folder") << "missing/out.mp4" << 64 << 24;
        QTest::newRow("no pixels") << "empty.mp4" << 0 << 24;
        QTest::newRow("no frame rate") << "still.mp4" << 64 << 0;
        // The record asks for MP4, but the .notavideo extension alone decides that the container
        // is unknown and the open fails.
        QTest::newRow("unknown container") << "out.notavideo" << 64 << 24;
    }
    void refusesRecordsAndPathsItCannotWrite()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, fps);
        FFmpegWrapper encoder;
        QVERIFY(!encoder.openMediaFile(record(width, 48, fps, 1, MP4), dir.filePath(name)));
        // A failed open must leave the encoder closed, so the newFrame that follows is refused and
        // does not write into a half-made file.
        QVERIFY(!encoder.isMediaFileOpen());
        QVERIFY(!encoder.newFrame(testPicture(width, 48, 0)));
        // The same object still writes the next file.
        QVERIFY(encoder.openMediaFile(record(64, 48, 24, 1, MP4), dir.filePath("after.mp4")));
        QVERIFY(encoder.newFrame(testPicture(64, 48, 0)));
        QVERIFY(encoder.closeMediaFile());
        QCOMPARE(probeVideo(dir.filePath("after.mp4")).frames, 1);
    }

    // File names reach FFmpeg in the file system's encoding, not squeezed into Latin-1.
    void writesToNamesOutsideLatin1()
    {
        // The name is given as UTF-8 bytes, so it holds characters outside Latin-1 whatever the
        // source file's encoding.
        const QString path = dir.filePath(QString::fromUtf8("dessin \xe2\x80\x94 \xe7\xbb\x98\xe7\x94\xbb.mp4"));
        FFmpegWrapper encoder;
        QVERIFY(encoder.openMediaFile(record(64, 48, 24, 1, MP4), path));
        QVERIFY(encoder.newFrame(testPicture(64, 48, 0)));
        QVERIFY(encoder.closeMediaFile());
        QVERIFY(QFile::exists(path));
        QCOMPARE(probeVideo(path).frames, 1);
    }

    // An encoder dropped while its file is open finishes the file instead of leaking it.
    void destructorFinishesAnOpenFile()
    {
        const QString path = dir.filePath("dropped.mp4");
        {
            FFmpegWrapper encoder;
            QVERIFY(encoder.openMediaFile(record(64, 48, 24, 1, MP4), path));
            // Four frames are written, and closeMediaFile is never called before the encoder
            // leaves scope at the closing brace.
            for (int i = 0; i < 4; ++i)
                QVERIFY(encoder.newFrame(testPicture(64, 48, i)));
        }
        // The reader finds all four frames, so the destructor flushed the stream and finished the
        // file.
        QCOMPARE(probeVideo(path).frames, 4);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestMediaEncoder)
#include "tst_mediaencoder.moc"
