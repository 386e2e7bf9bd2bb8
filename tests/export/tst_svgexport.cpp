// Guards the SVG export: the writer's pieces as the format wants them, and a drawing written
// as a document that xmllint accepts and rsvg-convert renders with the strokes' colours at the
// strokes' places, without hidden layers, with names escaped, and without cutting into a stroke
// being drawn.
#include "ExportFixture.h"
#include "TestEnvironment.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/Stroke.h"
#include "export/SVGDocument.h"
#include "export/SVGExporter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using DrawingLib::BrushID;

// Each private slot runs as a QtTest case; sheet, rm, stroke() and the setUp/tearDown helpers used
// below are not declared here and come through ExportFixture.
class TestSVGExport : public QObject, public ExportFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writerPieces_data();
    void writerPieces();
    void documentRendersStrokes_data();
    void documentRendersStrokes();
    void idsAreValidAndUnique();
    void strokeInProgressIsFinished();
    void badPathWritesNothing();

private:
    // Runs xmllint on the file without network access, decodes its output as UTF-8 and trims it,
    // so XPath results compare as plain strings such as "2" or "1748px".
    QString xpath(const QString &file, const QString &expression)
    {
        return QString::fromUtf8(ExportTest::runTool(QStringLiteral("xmllint"),
                                                     {"--nonet", "--xpath", expression, file}))
            .trimmed();
    }
};

void TestSVGExport::initTestCase()
{
    // A non-empty message means the environment could not be prepared, and every test in the class
    // is skipped rather than failed.
    const QString failure = setUpContext(128);
    if (!failure.isEmpty())
        QSKIP(qPrintable(failure));
}

void TestSVGExport::init()
{
    // A manager is set up for each test function and torn down in cleanup(), so layers and strokes
    // drawn in one test do not reach the next.
    QVERIFY(setUpManager());
}

void TestSVGExport::cleanup()
{
    tearDownManager();
}

void TestSVGExport::writerPieces_data()
{
    // Comparisons are exact, so the expected strings include the space after every attribute, the
    // leading tab of each element and its closing newline.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const svg::Viewport scale1;
    QTest::newRow("white") << svg::serialize(svg::Color(255, 255, 255), scale1) << "rgb(255,255,255)";
    QTest::newRow("transparent") << svg::serialize(svg::Color(), scale1) << "transparent";
    QTest::newRow("fill") << svg::serialize(svg::Fill(svg::Color(255, 255, 255), 1), scale1)
                          << "fill=\"rgb(255,255,255)\" fill-opacity=\"1\" ";
    QTest::newRow("stroke 0") << svg::serialize(svg::Stroke(0, svg::Color(), 1), scale1)
                              << "stroke-width=\"0px\" stroke=\"transparent\" stroke-opacity=\"1\" ";
    // A negative width writes no stroke attributes at all, while width 0 is still written in full.
    QTest::newRow("negative stroke") << svg::serialize(svg::Stroke(-1, svg::Color(), 1), scale1) << "";
    // The width is written as 0.3 × 11.811 = 3.5433, with a px unit.
    QTest::newRow("ballpoint width") << svg::serialize(svg::Stroke(0.3 * 11.811, svg::Color(0, 0, 0), 0.5), scale1)
                                     << "stroke-width=\"3.5433px\" stroke=\"rgb(0,0,0)\" stroke-opacity=\"0.5\" ";
    // With the last argument false, the id "p" is not written; the empty Stroke() adds no stroke
    // attributes.
    svg::Polygon polygon(svg::Fill(svg::Color(), 0), svg::Stroke(), QStringLiteral("p"), false);
    polygon.points = {QPointF(0, 0), QPointF(2480, 1748)};
    QTest::newRow("polygon without id")
        << svg::serialize(polygon, scale1)
        << "\t<polygon points=\"0,0 2480,1748 \" fill=\"transparent\" fill-opacity=\"0\" />\n";
    // With the last argument true, the id is written, and each of < & " ' > becomes its XML
    // entity.
    svg::Polyline line(svg::Fill(), svg::Stroke(), QStringLiteral("Stroke_0_<a&\"b'>"), true);
    QTest::newRow("escaped id") << svg::serialize(line, scale1)
                                << "\t<polyline id=\"Stroke_0_&lt;a&amp;&quot;b&apos;&gt;\" points=\"\" "
                                   "fill=\"transparent\" fill-opacity=\"1\" />\n";
    // The control character \x01 is dropped, tab and newline survive as character references, and
    // the two code points after the newline come out as a single U+FFFD.
    QTest::newRow("characters XML cannot hold")
        << svg::makeAttribute(QStringLiteral("data-name"), QStringLiteral("a\x01" "b\tc\n") + QChar(0xFFFF) + QChar(0xD800))
        << "data-name=\"ab&#9;c&#10;\xEF\xBF\xBD\" ";
    svg::IdSet ids;
    QStringList claimed;
    // Traced: a space becomes "_" ("Layer_1"), repeats get "-2", "-3" even when they clash only
    // after rewriting, a leading digit gets a "_" prefix ("_3D"), an empty name becomes "_", and
    // "\x01" becomes "_", which is taken, so "_-2"; "é-1.x" is already a valid name and is kept.
    for (const char *name : {"Drawing", "Layer 1", "Layer 1", "Layer_1", "3D", "", "Drawing", "\x01", "é-1.x"})
        claimed << ids.claim(QString::fromUtf8(name));
    QTest::newRow("ids") << claimed.join(QLatin1Char(' '))
                         << QString::fromUtf8("Drawing Layer_1 Layer_1-2 Layer_1-3 _3D _ Drawing-2 _-2 é-1.x");
    svg::Group named(QStringLiteral("L-2"), true);
    // The label is written as data-name after the id; without a label only the id appears, and an
    // empty group still gets both its opening and closing tags.
    named.label = QStringLiteral("L");
    QTest::newRow("named group") << svg::serialize(named, scale1) << "\t<g id=\"L-2\" data-name=\"L\" >\n\t</g>\n";
    QTest::newRow("empty group") << svg::serialize(svg::Group(QStringLiteral("L"), false), scale1)
                                 << "\t<g id=\"L\" >\n\t</g>\n";
    // Very small and very large values use exponent notation, and ordinary ones stay short.
    QTest::newRow("small and big numbers") << svg::number(1e-05) + " " + svg::number(1e+06) + " " + svg::number(0.5)
                                           << "1e-05 1e+06 0.5";
}

void TestSVGExport::writerPieces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestSVGExport::documentRendersStrokes_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    // Where the stroke drawn along y = 0.4 from x = -0.5 to 0.5 lands in the picture.
    QTest::addColumn<QPoint>("inkAt");
    // The centre of a 2480-pixel side is 1240, and y = 0.4 lands 0.4 × 1240 = 496 beyond it, at
    // 1736; x = 0 sits at the centre of the 1748-pixel side, at 874. In landscape, the sheet's y
    // runs along the picture's x.
    QTest::newRow("portrait") << int(Qt::Vertical) << QSize(1748, 2480) << QPoint(874, 1736);
    QTest::newRow("landscape") << int(Qt::Horizontal) << QSize(2480, 1748) << QPoint(1736, 874);
}

void TestSVGExport::documentRendersStrokes()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, inkAt);
    sheet->setOrientation(orientation);
    DrawingLib::DrawingSheet *document = rm->getDrawingSheet();
    // A layer name full of XML markup characters checks the escaping of both data-name and the id
    // derived from it.
    rm->setLayerName(document->layers->at(0), QStringLiteral("<a&\"b>"));
    rm->setBrush(BrushID::Marker, 1);
    QColor blue(0, 0, 255);
    rm->setBrushColor(&blue);
    rm->setBrushWidth(3.0);
    stroke(QPointF(-0.5, 0.4), QPointF(0.5, 0.4), 30);
    rm->newLayer(QStringLiteral("Hidden ink"));
    QColor red(255, 0, 0);
    rm->setBrushColor(&red);
    stroke(QPointF(-0.5, -0.4), QPointF(0.5, -0.4), 30);
    // The layer is hidden only after its red stroke exists, so the export has to skip a layer that
    // does hold strokes.
    rm->setLayerVisibility(document->layers->at(1), false);

    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.svg");
    SVGExporter exporter(rm, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    // The spy is read right after startExportDrawing() returns, so the signal must have been
    // emitted during the call; its first argument is the written path.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toString(), path);

    QString errors;
    // runTool returns a null result on failure and fills errors; --noout only checks that the file
    // parses.
    QVERIFY2(!ExportTest::runTool(QStringLiteral("xmllint"), {"--noout", "--nonet", path}, &errors).isNull(),
             qPrintable(errors));
    QCOMPARE(xpath(path, "string(/*/@width)"), QStringLiteral("%1px").arg(size.width()));
    QCOMPARE(xpath(path, "string(/*/@height)"), QStringLiteral("%1px").arg(size.height()));
    // The drawing group, the background and one group for the one visible layer, named as it is.
    QCOMPARE(xpath(path, "count(//*[local-name()='g'])"), QStringLiteral("2"));
    QCOMPARE(xpath(path, "string(//*[local-name()='g']/*[local-name()='g']/@data-name)"), QStringLiteral("<a&\"b>"));
    // Each character that cannot go in an id becomes "_": "<a&\"b>" gives "_a__b_".
    QCOMPARE(xpath(path, "string(//*[local-name()='g']/*[local-name()='g']/@id)"), QStringLiteral("_a__b_"));
    QCOMPARE(xpath(path, "count(//*[local-name()='polyline'])"), QStringLiteral("1"));
    // The id joins the stroke's index with the brush name.
    QCOMPARE(xpath(path, "string(//*[local-name()='polyline']/@id)"), QStringLiteral("Stroke_0_Marker"));

    const QString png = dir.filePath("drawing.png");
    QVERIFY2(!ExportTest::runTool(QStringLiteral("rsvg-convert"), {"-o", png, path}, &errors).isNull(),
             qPrintable(errors));
    const QImage picture(png);
    QCOMPARE(picture.size(), size);
    const QColor ink = picture.pixelColor(inkAt);
    // The thresholds leave room for smoothing at the stroke's edges: blue must be strong and red
    // clearly below it.
    QVERIFY2(ink.blue() > 200 && ink.red() < ink.blue() - 60, qPrintable(ink.name()));
    // Off the stroke, and where the hidden red layer would be: background white.
    const QPoint mirrored = orientation == Qt::Vertical ? QPoint(inkAt.x(), size.height() - inkAt.y())
                                                        : QPoint(size.width() - inkAt.x(), inkAt.y());
    QCOMPARE(picture.pixelColor(mirrored), QColor(Qt::white));
}

// Ids were the layer and brush names: "Layer 1" twice and "Stroke_0_Ballpoint pen" in each
// layer, which XML refuses (a space, a repeat), and a control character in a name made the
// whole file unreadable while the export reported success.
void TestSVGExport::idsAreValidAndUnique()
{
    sheet->setOrientation(Qt::Horizontal);
    DrawingLib::DrawingSheet *document = rm->getDrawingSheet();
    const QStringList names{QStringLiteral("Layer 1"), QStringLiteral("Layer 1"), QStringLiteral("a\x01" "b"),
                            QStringLiteral("2\tDrawing")};
    rm->setBrush(BrushID::Ballpoint_Pen, 1);
    for (int i = 0; i < names.size(); ++i) {
        // Layer 0 already exists, so only later layers are created, and each one is renamed anyway
        // so duplicate names reach the exporter.
        if (i > 0)
            rm->newLayer(names.at(i));
        rm->setLayerName(document->layers->at(i), names.at(i));
        // One stroke per layer, at y = -0.6, -0.3, 0 and 0.3.
        stroke(QPointF(-0.5, -0.6 + 0.3 * i), QPointF(0.5, -0.6 + 0.3 * i), 20);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("names.svg");
    SVGExporter exporter(rm, path);
    QVERIFY(exporter.exportDrawing());
    QString errors;
    QVERIFY2(!ExportTest::runTool(QStringLiteral("xmllint"), {"--noout", "--nonet", path}, &errors).isNull(),
             qPrintable(errors));

    // Every id, as xmllint reads the file: each an XML name without a colon, none twice.
    const int count = xpath(path, "count(//@id)").toInt();
    // 2 + 2 × 4 = 10: two ids outside the layers, plus one group id and one polyline id for each
    // layer.
    QCOMPARE(count, 2 + 2 * names.size());
    QStringList ids;
    // An XML name without a colon: a letter or underscore first, then letters, digits, marks, dot,
    // underscore or hyphen.
    const QRegularExpression name(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}\\p{M}._-]*$"));
    // XPath positions start at 1.
    for (int i = 1; i <= count; ++i) {
        const QString id = xpath(path, QStringLiteral("string((//@id)[%1])").arg(i));
        QVERIFY2(name.match(id).hasMatch(), qPrintable(id));
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids << id;
    }
    // The names still read as they were typed, less what XML cannot hold; tab kept.
    for (int i = 0; i < names.size(); ++i) {
        // The control character is dropped from "a\x01b"; trimming matches the trimming done by
        // xpath().
        const QString expected = i == 2 ? QStringLiteral("ab") : names.at(i);
        QCOMPARE(xpath(path, QStringLiteral("string(/*/*[local-name()='g']/*[local-name()='g'][%1]/@data-name)").arg(i + 1)),
                 expected.trimmed());
    }
    // The data-name keeps the brush name with its space, which the id could not hold.
    QCOMPARE(xpath(path, "string((//*[local-name()='polyline'])[2]/@data-name)"),
             QStringLiteral("Stroke_0_Ballpoint pen"));

    const QString png = dir.filePath("names.png");
    QVERIFY2(!ExportTest::runTool(QStringLiteral("rsvg-convert"), {"-o", png, path}, &errors).isNull(),
             qPrintable(errors));
    const QImage picture(png);
    QCOMPARE(picture.size(), QSize(2480, 1748));
    // The strokes are there: the picture is not all white.
    int inked = 0;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Every second pixel in each direction is sampled, a quarter of the picture, and one counts as
    // inked when it is darker than mid grey.
    for (int y = 0; y < grey.height(); y += 2)
        for (int x = 0; x < grey.width(); x += 2)
            inked += grey.constScanLine(y)[x] < 128;
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
}

void TestSVGExport::strokeInProgressIsFinished()
{
    rm->setBrush(BrushID::Marker, 1);
    // The last argument false leaves the pen down, so the export meets an unfinished stroke.
    stroke(QPointF(-0.5, 0), QPointF(0.5, 0), 20, false);
    QVERIFY(rm->isPenDown());
    QTemporaryDir dir;
    const QString path = dir.filePath("live.svg");
    SVGExporter exporter(rm, path);
    QVERIFY(exporter.exportDrawing());
    // The export ends the stroke: the pen is up, and the stroke is stored once and written once.
    QVERIFY(!rm->isPenDown());
    QCOMPARE(rm->getDrawingSheet()->layers->first()->strokes.size(), 1);
    QCOMPARE(xpath(path, "count(//*[local-name()='polyline'])"), QStringLiteral("1"));
    // The pen goes on drawing afterwards as a new stroke.
    stroke(QPointF(-0.5, 0.5), QPointF(0.5, 0.5), 20);
    // The new stroke is added beside the finished one, so the layer now holds two.
    QCOMPARE(rm->getDrawingSheet()->layers->first()->strokes.size(), 2);
}

void TestSVGExport::badPathWritesNothing()
{
    QTemporaryDir dir;
    const QString old = dir.filePath("old.svg");
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    // An upper-case extension, an empty path and a path into a missing folder are all refused.
    for (const QString &path : {dir.filePath("x.SVG"), QString(), dir.filePath("missing/x.svg")}) {
        SVGExporter exporter(rm, path);
        QSignalSpy done(&exporter, &AbstractExporter::exportDone);
        exporter.startExportDrawing();
        QCOMPARE(done.size(), 1);
        // A refusal still emits exportDone exactly once, with an empty path in place of the file
        // name.
        QCOMPARE(done.first().first().toString(), QString());
    }
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file already in the folder keeps its content.
    QCOMPARE(f.readAll(), QByteArray("previous"));
}

LUMETRA_TEST_MAIN(TestSVGExport)
#include "tst_svgexport.moc"
