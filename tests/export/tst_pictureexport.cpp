// Guards the picture and PSD exports against the renderer's real screenshots: the picture has
// the export size of the sheet's orientation in the chosen format, a failed write reports an
// empty path and leaves the old file, later screenshots do not reach a finished exporter; the
// PSD holds the paper and every drawing layer with its name, opacity, visibility and pixels,
// and takes only the layer screenshot it asked for. An export that writes nothing says why,
// a disk that fills up while a picture is written is a failure that keeps the old file, and a
// PSD whose composite never comes right fails instead of waiting.
#include "ExportFixture.h"
#include "RefusingFolder.h"
#include "TestEnvironment.h"

#include "core/ui/CustomProgressBar.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "export/BitmapExporter.h"
#include "export/PSDExporter.h"
#include "export/SVGExporter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QTemporaryDir>

using DrawingLib::BrushID;

namespace {

// The most opaque pixel of a picture: a place where the layer surely has ink.
QPoint inkedPoint(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QPoint best(-1, -1);
    int alpha = 0;
    for (int y = 0; y < argb.height(); y += 3)
        for (int x = 0; x < argb.width(); x += 3)
            if (qAlpha(argb.pixel(x, y)) > alpha) {
                alpha = qAlpha(argb.pixel(x, y));
                best = QPoint(x, y);
            }
    return best;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPictureExport : public QObject, public ExportFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictureHasExportSize_data();
    void pictureHasExportSize();
    void pngIsCompressedAndLossless();
    void failedPictureKeepsOldFile();
    void psdHoldsEveryLayer_data();
    void psdHoldsEveryLayer();
    void psdAbandonsWhenALayerGoes();
    void psdProgressOutlivesAPassingActiveWindow();
    void exportsSayWhyNothingWasWritten_data();
    void exportsSayWhyNothingWasWritten();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void psdWithoutItsCompositeFails_data();
    void psdWithoutItsCompositeFails();

private:
    void colourStroke(QColor colour, QPointF from, QPointF to)
    {
        rm->setBrush(BrushID::Marker, 1);
        rm->setBrushColor(&colour);
        stroke(from, to, 30);
        frame();
    }

    // Two layers, a blue stroke on the first and a red one on the second.
    void twoColouredLayers()
    {
        colourStroke(Qt::blue, QPointF(-0.6, -0.5), QPointF(0.6, -0.5));
        rm->newLayer(QStringLiteral("Second"));
        frame();
        colourStroke(Qt::red, QPointF(-0.6, 0.5), QPointF(0.6, 0.5));
    }
};

void TestPictureExport::initTestCase()
{
    const QString failure = setUpContext(128);
    if (!failure.isEmpty())
        QSKIP(qPrintable(failure));
}

void TestPictureExport::init()
{
    QVERIFY(setUpManager());
}

void TestPictureExport::cleanup()
{
    tearDownManager();
}

void TestPictureExport::pictureHasExportSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("identified");
    QTest::newRow("jpeg landscape") << 0 << "a.jpeg" << int(Qt::Horizontal) << "JPEG 2480x1748";
    QTest::newRow("png portrait") << 1 << "a.png" << int(Qt::Vertical) << "PNG 1748x2480";
    QTest::newRow("bmp landscape") << 2 << "a.bmp" << int(Qt::Horizontal) << "BMP3 2480x1748";
    QTest::newRow("jpeg portrait") << 0 << "a.jpg" << int(Qt::Vertical) << "JPEG 1748x2480";
}

void TestPictureExport::pictureHasExportSize()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(int, orientation);
    QFETCH(QString, identified);
    sheet->setOrientation(orientation);
    colourStroke(Qt::blue, QPointF(-0.5, 0), QPointF(0.5, 0));

    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    BitmapExporter exporter(rm, type, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    QVERIFY(framesUntil(done));
    QCOMPARE(done.first().first().toString(), path);
    QCOMPARE(ExportTest::identify(path), identified);

    // A screenshot asked for by someone else afterwards does not reach the exporter.
    QSignalSpy other(sheet, &AbstractRenderer::screenshotTaken);
    sheet->requestScreenshot(false);
    QVERIFY(framesUntil(other));
    QCOMPARE(done.size(), 1);
}

// PNG is lossless: a picture written at "quality 100" was Qt's uncompressed PNG, 17 MB for a
// drawing of a few strokes. The file must be compressed and still decode to the very pixels
// of the screenshot, read back by ImageMagick.
void TestPictureExport::pngIsCompressedAndLossless()
{
    sheet->setOrientation(Qt::Horizontal);
    colourStroke(Qt::blue, QPointF(-0.5, 0), QPointF(0.5, 0));
    colourStroke(QColor(200, 40, 40, 160), QPointF(-0.4, -0.5), QPointF(0.3, 0.6));

    QTemporaryDir dir;
    const QString path = dir.filePath("a.png");
    BitmapExporter exporter(rm, 1, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    QSignalSpy shot(sheet, &AbstractRenderer::screenshotTaken);
    exporter.startExportDrawing();
    QVERIFY(framesUntil(done));
    QCOMPARE(done.first().first().toString(), path);
    QCOMPARE(shot.size(), 1);
    const QImage picture = shot.first().first().value<QImage>().convertToFormat(QImage::Format_RGBA8888);
    QCOMPARE(picture.size(), QSize(2480, 1748));

    const qint64 raw = qint64(picture.width()) * picture.height() * 4;
    const qint64 written = QFileInfo(path).size();
    qInfo("PNG of %dx%d: %lld bytes written, %lld raw", picture.width(), picture.height(), written, raw);
    QVERIFY2(written > 0 && written < raw / 20,
             qPrintable(QStringLiteral("%1 bytes written for %2 raw").arg(written).arg(raw)));

    QString errors;
    const QByteArray decoded = ExportTest::runTool(
        QStringLiteral("stream"), {"-map", "rgba", "-storage-type", "char", path, "-"}, &errors);
    QVERIFY2(!decoded.isNull(), qPrintable(errors));
    QCOMPARE(decoded.size(), int(raw));
    const QByteArray expected(reinterpret_cast<const char *>(picture.constBits()), int(raw));
    QVERIFY2(decoded == expected, "the PNG does not decode to the screenshot's pixels");
}

void TestPictureExport::failedPictureKeepsOldFile()
{
    colourStroke(Qt::red, QPointF(-0.5, 0), QPointF(0.5, 0));
    QTemporaryDir dir;
    const QString old = dir.filePath("old.png");
    writeFile(old, "previous");

    // A type no writer knows, over an existing file; then a folder that does not exist.
    const QList<QPair<int, QString>> cases = {{7, old}, {1, dir.filePath("missing/x.png")}};
    for (const auto &c : cases) {
        BitmapExporter exporter(rm, c.first, c.second);
        QSignalSpy done(&exporter, &AbstractExporter::exportDone);
        exporter.startExportDrawing();
        QVERIFY(framesUntil(done));
        QCOMPARE(done.first().first().toString(), QString());
    }
    QCOMPARE(readFile(old), QByteArray("previous"));
    QVERIFY(!QFile::exists(dir.filePath("missing/x.png")));
}

void TestPictureExport::psdHoldsEveryLayer_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QJsonArray>("size");
    QTest::newRow("landscape") << int(Qt::Horizontal) << QJsonArray({2480, 1748});
    QTest::newRow("portrait") << int(Qt::Vertical) << QJsonArray({1748, 2480});
}

void TestPictureExport::psdHoldsEveryLayer()
{
    QFETCH(int, orientation);
    QFETCH(QJsonArray, size);
    sheet->setOrientation(orientation);
    DrawingLib::DrawingSheet *document = rm->getDrawingSheet();
    rm->setLayerName(document->layers->at(0), QStringLiteral("Sky"));
    colourStroke(Qt::blue, QPointF(-0.6, -0.5), QPointF(0.6, -0.5));
    rm->newLayer(QStringLiteral("Trees"));
    frame();
    colourStroke(QColor(0, 160, 0), QPointF(-0.6, 0.1), QPointF(0.6, 0.1));
    rm->newLayer(QStringLiteral("Draft"));
    frame();
    colourStroke(Qt::red, QPointF(-0.6, 0.6), QPointF(0.6, 0.6));
    QCOMPARE(document->layers->size(), 3);
    rm->setLayerOpacity(document->layers->at(1), 50);
    rm->setLayerVisibility(document->layers->at(2), false);
    rm->setSelectedLayer(document->layers->at(1), false);
    frame();

    // Where each layer has ink, from the renderer's own pictures at the export size.
    QStringList points;
    QList<QColor> expected;
    for (int i = 0; i < 3; ++i) {
        const QImage picture = sheet->captureLayerPreview(i, -1, -1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
        const QPoint p = inkedPoint(picture);
        QVERIFY(p.x() >= 0);
        points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        expected << QColor::fromRgba(picture.pixel(p));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.psd");
    PSDExporter exporter(rm, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    // A layer thumbnail and the picture of another layer arrive first; neither is a PSD layer.
    sheet->requestLayerScreenshot(0, 60, 40);
    sheet->requestLayerScreenshot(2);
    QVERIFY(framesUntil(done));
    QCOMPARE(done.first().first().toString(), path);
    QCOMPARE(exporter.getProgressBar()->value(), 100);

    QString errors;
    const QByteArray json = ExportTest::runTool(QStringLiteral("/usr/bin/python3"),
                                                QStringList{QFINDTESTDATA("psd_probe.py"), path} + points, &errors);
    QVERIFY2(!json.isNull(), qPrintable(errors));
    const QJsonObject psd = QJsonDocument::fromJson(json).object();
    QCOMPARE(psd["size"].toArray(), size);
    const QJsonArray layers = psd["layers"].toArray();
    QCOMPARE(layers.size(), 4);
    const QStringList names{"Paper", "Sky", "Trees", "Draft"};
    const QList<int> opacities{255, 255, 127, 255};
    const QList<bool> visible{true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(layers[i]["name"].toString(), names[i]);
        QCOMPARE(layers[i]["opacity"].toInt(), opacities[i]);
        QCOMPARE(layers[i]["visible"].toBool(), visible[i]);
        QCOMPARE(layers[i]["size"].toArray(), size);
    }
    for (int i = 0; i < 3; ++i) {
        const QJsonArray got = layers[i + 1]["pixels"][i].toArray();
        const QColor want = expected[i];
        QVERIFY2(qAbs(got[0].toInt() - want.red()) <= 1 && qAbs(got[1].toInt() - want.green()) <= 1
                     && qAbs(got[2].toInt() - want.blue()) <= 1 && qAbs(got[3].toInt() - want.alpha()) <= 1,
                 qPrintable(QStringLiteral("layer %1: %2").arg(i).arg(QString(QJsonDocument(got).toJson()))));
    }
    // The composite shows the blue sky over the paper and not the hidden red draft.
    const QJsonArray sky = psd["composite"][0].toArray();
    QVERIFY(sky[2].toInt() > 200 && sky[0].toInt() < sky[2].toInt() - 60);
    const QJsonArray draft = psd["composite"][2].toArray();
    QCOMPARE(draft, QJsonArray({255, 255, 255}));
    // The target layer resource names the current layer, counted above the paper.
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes.mid(26 + 48, 2).toHex(), QByteArray("0002"));
}

void TestPictureExport::psdAbandonsWhenALayerGoes()
{
    twoColouredLayers();
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.psd");
    writeFile(path, "previous");

    PSDExporter exporter(rm, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    rm->removeLayer(rm->getDrawingSheet()->layers->at(1));
    QVERIFY(framesUntil(done));
    QCOMPARE(done.first().first().toString(), QString());
    QCOMPARE(readFile(path), QByteArray("previous"));
}

// The progress window was made a child of whatever window was active, and the exporter kept a
// plain pointer to it: a passing window (the waiting window of a replay stopped for this export)
// took it along when it went, and the next layer's progress crashed the program.
void TestPictureExport::psdProgressOutlivesAPassingActiveWindow()
{
    twoColouredLayers();
    QWidget main;
    main.resize(200, 100);
    main.show();
    auto *passing = new QDialog(&main);
    passing->show();
    QApplication::setActiveWindow(passing);
    QCOMPARE(QApplication::activeWindow(), passing);

    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.psd");
    PSDExporter exporter(rm, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    delete passing;
    QVERIFY(framesUntil(done));
    QCOMPARE(done.first().first().toString(), path);
    QVERIFY(exporter.getProgressBar());
    QCOMPARE(exporter.getProgressBar()->parentWidget(), &main);
    QCOMPARE(exporter.getProgressBar()->value(), 100);
}

// A folder that does not exist or takes no file is found before anything is rendered, and
// the exporter keeps the reason for the message. The folders cannot be written whoever runs
// the test: a path under a regular file, and /proc, where not even the administrator makes files.
void TestPictureExport::exportsSayWhyNothingWasWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("failure");
    for (const char *kind : {"png", "svg", "psd"}) {
        QTest::addRow("%s, missing folder", kind) << kind << "missing/x" << int(AbstractExporter::FolderMissing);
        QTest::addRow("%s, under a file", kind) << kind << "plain/x" << int(AbstractExporter::FolderMissing);
        QTest::addRow("%s, folder takes no file", kind) << kind << "/proc/x" << int(AbstractExporter::FolderNotWritable);
        QTest::addRow("%s, a folder in the way", kind) << kind << "taken" << int(AbstractExporter::WriteFailed);
    }
}

void TestPictureExport::exportsSayWhyNothingWasWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(int, failure);
    colourStroke(Qt::blue, QPointF(-0.5, 0), QPointF(0.5, 0));
    QTemporaryDir dir;
    writeFile(dir.filePath("plain"), "a file, not a folder");
    QString path = (target.startsWith('/') ? target : dir.filePath(target)) + "." + kind;
    if (target == QLatin1String("taken"))
        QVERIFY(QDir().mkpath(path));

    std::unique_ptr<AbstractExporter> exporter;
    if (kind == QLatin1String("png"))
        exporter.reset(new BitmapExporter(rm, 1, path));
    else if (kind == QLatin1String("svg"))
        exporter.reset(new SVGExporter(rm, path));
    else
        exporter.reset(new PSDExporter(rm, path));
    QSignalSpy done(exporter.get(), &AbstractExporter::exportDone);
    QSignalSpy shots(sheet, &AbstractRenderer::screenshotTaken);
    QSignalSpy layerShots(sheet, &AbstractRenderer::screenshotLayerTaken);
    exporter->startExportDrawing();
    QVERIFY(framesUntil(done, 20000));
    QCOMPARE(done.first().first().toString(), QString());
    QCOMPARE(int(exporter->getFailure()), failure);
    // Found out before any picture was taken.
    QVERIFY(shots.isEmpty());
    QVERIFY(layerShots.isEmpty());
    if (auto *psd = qobject_cast<PSDExporter *>(exporter.get()))
        QVERIFY(!psd->getProgressBar()->isVisible());
}

// The last bytes of a picture were put on disk unchecked: a disk that filled up among them left
// a short file in the old one's place, reported as exported. Every room short of the picture is
// tried: the export fails as a write (the message names the file) and the old file stays whole.
void TestPictureExport::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    // PNG and BMP take the JPEG's way to the file. Qt's PNG writer loses the row it was writing
    // when the disk fills up midway, which the leak check would report against this test.
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("svg") << "svg";
}

void TestPictureExport::fullDiskKeepsOldFile()
{
    QFETCH(QString, kind);
    colourStroke(Qt::blue, QPointF(-0.5, 0), QPointF(0.5, 0));
    QTemporaryDir dir;
    RefusingFolder disk(dir.filePath("disk"));
    LUMETRA_MOUNT_OR_SKIP(disk);
    const QString path = disk.path() + "/drawing." + kind;
    const auto exportPicture = [this, &kind, &path](AbstractExporter::Failure *failure) {
        std::unique_ptr<AbstractExporter> exporter;
        if (kind == QLatin1String("svg"))
            exporter.reset(new SVGExporter(rm, path));
        else
            exporter.reset(new BitmapExporter(rm, 0, path));
        QSignalSpy done(exporter.get(), &AbstractExporter::exportDone);
        exporter->startExportDrawing();
        const QString exported =
            framesUntil(done) ? done.first().first().toString() : QStringLiteral("(no answer)");
        *failure = exporter->getFailure();
        return exported;
    };

    // With room, for the size of the picture.
    AbstractExporter::Failure failure = AbstractExporter::NoFailure;
    QCOMPARE(exportPicture(&failure), path);
    const qint64 size = QFileInfo(path).size();
    writeFile(path, "previous");
    const QList<qint64> rooms = RefusingFolder::roomsShortOf(size);
    QVERIFY(!rooms.isEmpty());
    for (qint64 room : rooms) {
        QVERIFY(disk.fill(room));
        const QString exported = exportPicture(&failure);
        QVERIFY2(exported.isEmpty(), qPrintable(QStringLiteral("%1 bytes free: %2").arg(room).arg(exported)));
        QCOMPARE(int(failure), int(AbstractExporter::WriteFailed));
        QCOMPARE(readFile(path), QByteArray("previous"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"drawing." + kind, "filler"}));
        QVERIFY(disk.makeRoom());
    }
}

// The composite the PSD asked for comes back null (the renderer has no screenshot framebuffer)
// or at another size (the sheet was turned meanwhile): the export fails instead of waiting
// behind its uncancelable progress dialog for an answer that never fits.
void TestPictureExport::psdWithoutItsCompositeFails_data()
{
    QTest::addColumn<bool>("turned");
    QTest::newRow("no screenshot framebuffer") << false;
    QTest::newRow("sheet turned during the export") << true;
}

void TestPictureExport::psdWithoutItsCompositeFails()
{
    QFETCH(bool, turned);
    twoColouredLayers();
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.psd");
    writeFile(path, "previous");

    PSDExporter exporter(rm, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    QSignalSpy layerShots(sheet, &AbstractRenderer::screenshotLayerTaken);
    exporter.startExportDrawing();
    if (turned) {
        // Once the first layer is in, the sheet turns: every later picture has the other size.
        QElapsedTimer clock;
        clock.start();
        while (layerShots.isEmpty() && clock.elapsed() < 20000) {
            frame();
            QCoreApplication::processEvents();
        }
        QVERIFY(!layerShots.isEmpty());
        sheet->setOrientation(sheet->getOrientation() == int(Qt::Horizontal) ? int(Qt::Vertical)
                                                                              : int(Qt::Horizontal));
    } else {
        gl->makeCurrent();
        sheet->dropScreenshotFramebuffer();
    }
    QVERIFY2(framesUntil(done, 20000), "the export is still waiting for its composite");
    QCOMPARE(done.first().first().toString(), QString());
    QCOMPARE(exporter.getFailure(), AbstractExporter::NotMade);
    QCOMPARE(readFile(path), QByteArray("previous"));
}

LUMETRA_TEST_MAIN_WITH_MOUNTS(QApplication, TestPictureExport)
#include "tst_pictureexport.moc"
