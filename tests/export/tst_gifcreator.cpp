// Guards the GIF writer: frames at the chosen rate that ffprobe counts and times, one global
// palette shared by every frame, colours that ImageMagick decodes back, the list limit, and a
// target that is replaced only by a complete GIF (a full disk included) while the temporary file
// never stays.
#include "ExportFixture.h"
#include "RefusingFolder.h"
#include "TestEnvironment.h"

#include "export/GIFCreator.h"
#include "export/GIFEncoder.h"
#include "export/GIFPalette.h"
#include "export/GIFScreenshotItem.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A screenshot: white paper with a coloured band and a grey disc that moves with n.
QImage screenshot(int n, QSize size = QSize(1240, 874))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue steps 100 degrees per n and wraps at 360: n = 4 gives 40.
    p.fillRect(QRect(0, size.height() / 4, size.width(), size.height() / 8), QColor::fromHsv(n * 100 % 360, 255, 200));
    p.setBrush(QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    // The disc moves an eighth of the width per n: at 310 wide and n = 2 its centre is at x = 77 +
    // 77 = 154, y = 218 * 2 / 3 = 145.
    p.drawEllipse(QPoint(size.width() / 4 + n * size.width() / 8, size.height() * 2 / 3), size.width() / 12,
                  size.width() / 12);
    return image;
}

// Fills only the fields the writer reads here; resolution 2 is the dialog's medium code and the
// default size is 620 x 438.
ExportParameters record(const QString &path, int fps, QSize size = QSize(620, 438))
{
    ExportParameters parameters;
    parameters.name = QStringLiteral("clip");
    parameters.filePath = path;
    parameters.width = size.width();
    parameters.height = size.height();
    parameters.fps = fps;
    parameters.resolution = 2;
    return parameters;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Walks the GIF blocks: whether the screen has a global colour table, how many images there
// are and how many after the first carry a local colour table (the encoder may give the first
// image a shortened copy of the global table).
struct GifLayout
{
    // Set only when the trailer byte 0x3B is reached through well-formed blocks.
    bool valid = false;
    bool globalTable = false;
    int images = 0;
    int laterLocalTables = 0; // local colour tables on any image but the first
};

GifLayout gifLayout(const QByteArray &d)
{
    GifLayout out;
    // 13 bytes: the 6-byte signature and the 7-byte logical screen descriptor.
    if (d.size() < 13 || !d.startsWith("GIF89a"))
        return out;
    // Returns -1 past the end of the data, which also ends the sub-block loop since -1 is not
    // above 0.
    const auto u8 = [&d](int i) { return i < d.size() ? int(quint8(d[i])) : -1; };
    // Byte 10 is the descriptor's packed field; its 0x80 bit flags a global colour table.
    out.globalTable = u8(10) & 0x80;
    // A colour table has 2^(n+1) entries of 3 bytes, n being the low three bits: n = 7 gives 2 <<
    // 7 = 256 entries, 768 bytes after byte 13.
    int i = 13 + (out.globalTable ? 3 * (2 << (u8(10) & 7)) : 0);
    // Each sub-block is a length byte followed by that many bytes; a zero length ends the chain,
    // and the returned index points just past that zero.
    const auto skipSubBlocks = [&](int at) {
        while (at < d.size() && u8(at) > 0)
            at += u8(at) + 1;
        return at + 1;
    };
    while (i < d.size()) {
        const int kind = u8(i);
        // 0x3B is the trailer that ends a GIF.
        if (kind == 0x3B) {
            out.valid = true;
            return out;
        }
        if (kind == 0x21) {
            // An extension is 0x21 and a label byte, then sub-blocks.
            i = skipSubBlocks(i + 2);
        } else if (kind == 0x2C) {
            ++out.images;
            // The image descriptor is 10 bytes: separator, four 16-bit values for position and
            // size, then the packed byte at offset 9.
            const int packed = u8(i + 9);
            i += 10;
            if (packed & 0x80) {
                if (out.images > 1)
                    ++out.laterLocalTables;
                // The same table size rule as the global table, from this image's packed byte.
                i += 3 * (2 << (packed & 7));
            }
            // i + 1 skips the LZW minimum code size byte that comes before the image data
            // sub-blocks.
            i = skipSubBlocks(i + 1);
        } else {
            // Any other byte means the stream is malformed; valid stays false.
            return out;
        }
    }
    // Running out of data before the trailer also leaves valid false.
    return out;
}

} // namespace

class TestGIFCreator : public QObject
{
    Q_OBJECT
private slots:
    void threeScreenshotsAtEightFps();
    void framesShareOnePalette();
    void eleventhScreenshotRefused();
    void missingFrameKeepsOldTarget();
    void fullDiskKeepsOldTarget();
    void cancelAndFailedPreparation();
    void previewInDataFolder();
    void paletteOfManyColours();
    void encoderRefusals();

private:
    // One temporary folder shared by all slots, used both as the writer's temporary folder and for
    // targets.
    QTemporaryDir dir;
};

void TestGIFCreator::threeScreenshotsAtEightFps()
{
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    for (int i = 0; i < 3; ++i)
        QVERIFY(creator.addScreen(screenshot(i)));
    const QString path = dir.filePath("three.gif");
    QFile::remove(path);
    {
        // An older file sits at the target, so the export must replace it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    QVERIFY(creator.prepareGIFExport(record(path, 8)));
    // Preparation fills duration and type, which record() left unset.
    QCOMPARE(creator.getParameters().duration, 24);
    QCOMPARE(int(creator.getParameters().type), int(GIF));
    QSignalSpy progress(&creator, &GIFCreator::onUpdatingLoaderValue);
    QSignalSpy finished(&creator, &GIFCreator::onFinishingGIFExport);
    // The export runs inside this call: the finished signal and every progress signal have arrived
    // when it returns.
    creator.catchGIFExportStarted();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), QVariantList({true, true}));
    QCOMPARE(progress.size(), 3);
    // Progress per frame as a whole percent, 100 * k / 3 cut down: 33, 66, then 100.
    QCOMPARE(progress.at(0).first().toInt(), 33);
    QCOMPARE(progress.at(1).first().toInt(), 66);
    QCOMPARE(progress.at(2).first().toInt(), 100);
    QVERIFY(!creator.isInProgress());
    // Only the target is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList({"qt_temp*"}, QDir::Files), QStringList());

    QString errors;
    const QByteArray json = ExportTest::runTool(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-count_frames", "-show_streams", "-show_frames", "-of", "json", path}, &errors);
    // runTool gives a null array when the tool fails, with its messages in errors.
    QVERIFY2(!json.isNull(), qPrintable(errors));
    const QJsonObject probe = QJsonDocument::fromJson(json).object();
    const QJsonObject stream = probe["streams"].toArray().first().toObject();
    QCOMPARE(stream["codec_name"].toString(), QStringLiteral("gif"));
    QCOMPARE(stream["width"].toInt(), 620);
    QCOMPARE(stream["height"].toInt(), 438);
    QCOMPARE(stream["nb_read_frames"].toString(), QStringLiteral("3"));
    const QJsonArray frames = probe["frames"].toArray();
    QCOMPARE(frames.size(), 3);
    double total = 0;
    for (const QJsonValue &frame : frames) {
        // The format counts in hundredths: 1/8 s is 12 or 13 of them.
        const double seconds = frame["pkt_duration_time"].toString().toDouble();
        QVERIFY2(seconds >= 0.12 && seconds <= 0.13, qPrintable(QString::number(seconds)));
        total += seconds;
    }
    // Three frames of 1/8 s sum to 0.375 s; the slack of 0.011 allows the rounding to hundredths,
    // such as 13 + 12 + 13 hundredths = 0.38 s.
    QVERIFY(qAbs(total - 0.375) <= 0.011);
}

void TestGIFCreator::framesShareOnePalette()
{
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    QVector<QImage> sources;
    for (int i = 0; i < 4; ++i) {
        sources << screenshot(i, QSize(310, 218));
        creator.addScreen(sources.last());
    }
    const QString path = dir.filePath("palette.gif");
    QVERIFY(creator.prepareGIFExport(record(path, 4, QSize(310, 218))));
    QSignalSpy finished(&creator, &GIFCreator::onFinishingGIFExport);
    creator.catchGIFExportStarted();
    QCOMPARE(finished.first(), QVariantList({true, true}));

    const GifLayout layout = gifLayout(readFile(path));
    QVERIFY(layout.valid);
    QVERIFY(layout.globalTable);
    QCOMPARE(layout.images, 4);
    // No image after the first carries its own table, so each of those draws on the global
    // palette.
    QCOMPARE(layout.laterLocalTables, 0);

    // ImageMagick decodes every frame back to the screenshot's colours.
    const QString pattern = dir.filePath("frame-%d.png");
    QString errors;
    // -coalesce makes each PNG a full frame, and %d numbers them from 0 to match the loop.
    QVERIFY2(!ExportTest::runTool(QStringLiteral("convert"), {path, "-coalesce", pattern}, &errors).isNull(),
             qPrintable(errors));
    for (int i = 0; i < 4; ++i) {
        const QImage decoded(dir.filePath(QStringLiteral("frame-%1.png").arg(i)));
        QCOMPARE(decoded.size(), QSize(310, 218));
        // Sample points: a white corner, the coloured band (rows 54 to 80), a point near the
        // moving disc's centre, and the bottom corner.
        for (const QPoint p : {QPoint(5, 5), QPoint(150, 65), QPoint(77 + i * 38, 145), QPoint(300, 210)}) {
            const QColor want = sources[i].pixelColor(p), got = decoded.pixelColor(p);
            // Each channel must come back within 12 of the source.
            QVERIFY2(qAbs(want.red() - got.red()) <= 12 && qAbs(want.green() - got.green()) <= 12
                         && qAbs(want.blue() - got.blue()) <= 12,
                     qPrintable(QStringLiteral("frame %1 at %2,%3: %4 for %5")
                                    .arg(i).arg(p.x()).arg(p.y()).arg(got.name(), want.name())));
        }
    }
}

void TestGIFCreator::eleventhScreenshotRefused()
{
    GIFCreator creator;
    QSignalSpy added(&creator, &GIFCreator::onAddingScreenshot);
    for (int i = 0; i < 10; ++i)
        QVERIFY(creator.addScreen(screenshot(i, QSize(40, 30))));
    QTest::ignoreMessage(QtWarningMsg, "Maximum number of screenshots reached(10)");
    // The eleventh is refused with a warning and no add signal.
    QVERIFY(!creator.addScreen(screenshot(10, QSize(40, 30))));
    QCOMPARE(creator.getScreenshotCount(), 10);
    QCOMPARE(added.size(), 10);

    QSignalSpy removed(&creator, &GIFCreator::onDeletingScreenshot);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No screenshot at"));
    // Indices 10 and -1 are out of range: a warning each, and no delete signal.
    creator.removeScreen(10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No screenshot at"));
    creator.removeScreen(-1);
    QCOMPARE(removed.size(), 0);
    // A valid index emits the delete signal once, carrying that index.
    creator.removeScreen(3);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toInt(), 3);
    QCOMPARE(creator.getScreenshotCount(), 9);
    QSignalSpy cleared(&creator, &GIFCreator::onDeletingAllScreenshots);
    creator.clearScreens();
    QVERIFY(creator.isEmpty());
    QCOMPARE(cleared.size(), 1);
}

void TestGIFCreator::missingFrameKeepsOldTarget()
{
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    creator.addScreen(screenshot(0, QSize(40, 30)));
    // A null image is taken into the list without complaint; the failure shows only at export, as
    // screenshot 1.
    creator.addScreen(QImage());
    const QString path = dir.filePath("kept.gif");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    QVERIFY(creator.prepareGIFExport(record(path, 2, QSize(40, 30))));
    QSignalSpy finished(&creator, &GIFCreator::onFinishingGIFExport);
    QTest::ignoreMessage(QtCriticalMsg, "[GIFCreator::catchGIFExportStarted] Null image caught! ScreenArray<1>");
    creator.catchGIFExportStarted();
    QCOMPARE(finished.size(), 1);
    // {false, false}, unlike the {true, false} of the full-disk case.
    QCOMPARE(finished.first(), QVariantList({false, false}));
    QVERIFY(!creator.isInProgress());
    // The old content survives byte for byte, and no qt_temp file remains.
    QCOMPARE(readFile(path), QByteArray("previous"));
    QCOMPARE(QDir(dir.path()).entryList({"qt_temp*"}, QDir::Files), QStringList());
}

// The GIF's last bytes went to disk unchecked: on a full disk an empty file took the old one's
// place and the export said it was done.
void TestGIFCreator::fullDiskKeepsOldTarget()
{
    RefusingFolder disk(dir.filePath("disk"));
    LUMETRA_MOUNT_OR_SKIP(disk);
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    creator.addScreen(screenshot(0, QSize(40, 30)));
    const QString path = disk.path() + "/kept.gif";
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    // Called only after the old target has been written, so that target is in place before the
    // export is tried.
    QVERIFY(disk.fill());
    QVERIFY(creator.prepareGIFExport(record(path, 2, QSize(40, 30))));
    QSignalSpy finished(&creator, &GIFCreator::onFinishingGIFExport);
    // Both critical messages are expected, the write failure first and then the failed close.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable("[GIFCreator::finishGIFExport] Could not write " + path +
                                                   ' ' + RefusingFolder::cause()));
    QTest::ignoreMessage(QtCriticalMsg,
                         "[GIFCreator::catchGIFExportStarted] Fail to properly close GIF export!");
    creator.catchGIFExportStarted();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), QVariantList({true, false})); // ended, and failed
    QCOMPARE(readFile(path), QByteArray("previous"));
    // Only the filler and the unchanged target remain in the disk folder, hidden files included,
    // so no temporary file was left there.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"filler", "kept.gif"}));
    QCOMPARE(QDir(dir.path()).entryList({"qt_temp*"}, QDir::Files), QStringList());
}

void TestGIFCreator::cancelAndFailedPreparation()
{
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    QSignalSpy finished(&creator, &GIFCreator::onFinishingGIFExport);
    // A cancel while nothing runs (another export's dialog closing) says nothing.
    creator.catchGIFExportCanceled();
    QCOMPARE(finished.size(), 0);

    creator.addScreen(screenshot(0, QSize(40, 30)));
    const QString path = dir.filePath("cancelled.gif");
    QVERIFY(creator.prepareGIFExport(record(path, 2, QSize(40, 30))));
    // A cancel after preparation reports {false, true} once and leaves neither the target nor a
    // temporary file.
    creator.catchGIFExportCanceled();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), QVariantList({false, true}));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList({"qt_temp*"}, QDir::Files), QStringList());

    // A temporary folder that cannot hold the file: the preparation fails and leaves nothing.
    creator.setTemporaryFolder(dir.filePath("missing"));
    QTest::ignoreMessage(QtCriticalMsg, "[GIFCreator::prepareGIFExport] Unable to open temporary file.");
    // Preparation fails when the temporary folder does not exist, with a critical message and
    // nothing running.
    QVERIFY(!creator.prepareGIFExport(record(path, 2, QSize(40, 30))));
    QVERIFY(!creator.isInProgress());
    // Nothing runs after the failed preparation, so this cancel emits nothing and the count stays
    // at 1.
    creator.catchGIFExportCanceled();
    QCOMPARE(finished.size(), 1);
}

void TestGIFCreator::previewInDataFolder()
{
    GIFCreator creator;
    creator.setTemporaryFolder(dir.path());
    creator.addScreen(screenshot(0));
    creator.addScreen(screenshot(1));
    // true writes the preview to gif_preview.gif in the application data folder, outside the
    // application's own folder.
    const QString path = creator.prepareGIFPlay(true);
    QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/gif_preview.gif");
    QVERIFY(!path.startsWith(QCoreApplication::applicationDirPath()));
    // identify on the first frame, index [0], reports 438 x 620 for 1240 x 874 screenshots.
    QCOMPARE(ExportTest::identify(path + "[0]"), QStringLiteral("GIF 438x620"));
    QVERIFY(!creator.isInProgress());
}

void TestGIFCreator::paletteOfManyColours()
{
    // A picture of far more than 256 colours: every pixel maps to a near palette colour and
    // the transparent entry is never used for a pixel.
    QImage gradient(256, 128, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x, y * 2, (x + y) % 256));
    const GIFPalette palette = GIFPalette::fromFrames({gradient, screenshot(1, QSize(256, 128))});
    // 255 opaque colours, with entry 255 holding alpha 0, the transparent entry.
    QCOMPARE(palette.opaqueCount(), 255);
    QCOMPARE(palette.colours()[255] >> 24, 0u);
    const std::vector<uchar> indices = palette.map(gradient);
    QCOMPARE(int(indices.size()), 256 * 128);
    double total = 0;
    int worst = 0;
    for (int i = 0; i < int(indices.size()); ++i) {
        // No pixel may map to the transparent entry 255.
        QVERIFY(indices[size_t(i)] < 255);
        const QRgb want = gradient.pixel(i % 256, i / 256), got = palette.colours()[indices[size_t(i)]];
        // A pixel's error is its largest channel difference from the palette colour it maps to.
        const int error = qMax(qMax(qAbs(qRed(want) - qRed(got)), qAbs(qGreen(want) - qGreen(got))),
                               qAbs(qBlue(want) - qBlue(got)));
        worst = qMax(worst, error);
        total += error;
    }
    // The mean error must stay under 10 and the worst under 30.
    QVERIFY2(total / indices.size() < 10 && worst < 30,
             qPrintable(QStringLiteral("mean %1, worst %2").arg(total / indices.size()).arg(worst)));
}

void TestGIFCreator::encoderRefusals()
{
    GIFEncoder encoder;
    QTest::ignoreMessage(QtCriticalMsg, "[GIFEncoder::newFrame] No file open");
    // newFrame before open fails, while close on an encoder that was never opened succeeds.
    QVERIFY(!encoder.newFrame(screenshot(0, QSize(40, 30))));
    QVERIFY(encoder.close());
    QTest::ignoreMessage(QtCriticalMsg, "[GIFEncoder::open] Bad frame size 0 x 30 or rate 8");
    // A zero width, or below a zero rate, refuses to open.
    QVERIFY(!encoder.open(dir.filePath("bad.gif"), 0, 30, 8));
    QTest::ignoreMessage(QtCriticalMsg, "[GIFEncoder::open] Bad frame size 40 x 30 or rate 0");
    QVERIFY(!encoder.open(dir.filePath("bad.gif"), 40, 30, 0));
    QVERIFY(encoder.open(dir.filePath("sized.gif"), 40, 30, 8));
    // The palette is set after open and before the first frame.
    encoder.setPalette(GIFPalette::fromFrames({screenshot(0, QSize(40, 30))}));
    QTest::ignoreMessage(QtCriticalMsg, "[GIFEncoder::newFrame] Frame of 41 x 30, 40 x 30 expected");
    // A frame of another size is refused but leaves the encoder open, so the next frame of the
    // right size is still written.
    QVERIFY(!encoder.newFrame(screenshot(0, QSize(41, 30))));
    QVERIFY(encoder.newFrame(screenshot(0, QSize(40, 30))));
    QVERIFY(encoder.close());
    QVERIFY(!encoder.isOpen());
    // The written file reads back as a 40 x 30 GIF.
    QCOMPARE(ExportTest::identify(dir.filePath("sized.gif")), QStringLiteral("GIF 40x30"));
}

LUMETRA_TEST_MAIN_WITH_MOUNTS(QApplication, TestGIFCreator)
#include "tst_gifcreator.moc"
