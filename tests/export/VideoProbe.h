// Reads a written video back with the system's ffprobe and ffmpeg (readers we did not write):
// its stream description and its decoded frames.
#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include "TestEnvironment.h"
#include "export/ExportParameters.h"

struct VideoProbe
{
    bool ok = false;
    QString codec;
    int width = 0;
    int height = 0;
    int frames = -1;  // decoded frames counted by ffprobe
    QString rate;     // r_frame_rate, e.g. "24/1"
    QString error;
};

inline VideoProbe probeVideo(const QString &path)
{
    VideoProbe probe;
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                   "stream=codec_name,width,height,nb_read_frames,r_frame_rate", "-of", "json", path});
    if (!process.waitForFinished(TestSupport::patience(120000)) || process.exitCode() != 0) {
        probe.error = QString::fromLocal8Bit(process.readAllStandardError());
        return probe;
    }
    const QJsonArray streams = QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("streams").toArray();
    if (streams.isEmpty()) {
        probe.error = QStringLiteral("no video stream");
        return probe;
    }
    const QJsonObject stream = streams.first().toObject();
    probe.codec = stream.value("codec_name").toString();
    probe.width = stream.value("width").toInt();
    probe.height = stream.value("height").toInt();
    probe.frames = stream.value("nb_read_frames").toString().toInt();
    probe.rate = stream.value("r_frame_rate").toString();
    probe.ok = true;
    return probe;
}

// Every frame of the video as RGB pictures of the stream's size.
inline QVector<QImage> decodeVideo(const QString &path, int width, int height)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-vsync", "passthrough", "-"});
    QVector<QImage> frames;
    if (!process.waitForFinished(TestSupport::patience(120000)) || process.exitCode() != 0)
        return frames;
    const QByteArray bytes = process.readAllStandardOutput();
    const int frameBytes = width * height * 3;
    for (int offset = 0; frameBytes > 0 && offset + frameBytes <= bytes.size(); offset += frameBytes)
        frames.append(QImage(reinterpret_cast<const uchar *>(bytes.constData() + offset), width, height, width * 3,
                             QImage::Format_RGB888)
                          .copy());
    return frames;
}

// Mean absolute difference of the colour channels, 0 to 255; 255 when the sizes differ.
inline double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// A picture that tells frames apart and shows a swap of red and blue: four colour blocks and a
// bar whose place depends on index.
inline QImage testPicture(int width, int height, int index, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            QRgb colour = x < width / 2 ? (y < height / 2 ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                        : (y < height / 2 ? qRgb(30, 40, 220) : qRgb(235, 235, 235));
            if (qAbs(x - (index * 7) % width) < 4)
                colour = qRgb(10, 10, 10);
            image.setPixel(x, y, colour);
        }
    return format == QImage::Format_RGB32 ? image : image.convertToFormat(format);
}

// Rows "type", "name" (replay.<suffix>) and "codec": one per video container a replay is written to.
inline void addReplayContainerRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::newRow("mp4") << int(MP4) << "replay.mp4" << "h264";
    QTest::newRow("avi") << int(AVI) << "replay.avi" << "mpeg4";
    QTest::newRow("mpeg") << int(MPEG) << "replay.mpeg" << "mpeg1video";
    QTest::newRow("mov") << int(MOV) << "replay.mov" << "h264";
}
