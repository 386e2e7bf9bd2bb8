// Guards the own-format exporter: a stroke still being drawn must be ended and written with the
// drawing, the file must read back as the same drawing, and a failed write must report an empty
// path rather than the path of a file that was never written.
#include "TestEnvironment.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/SerializationManager.h"
#include "drawing/Stroke.h"
#include "export/LMTRExporter.h"
#include "rendering/RenderManager.h"
#include "rendering/SheetRenderer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

class TestLMTRExporter : public QObject
{
    Q_OBJECT
private slots:
    void strokeInProgressIsWritten();
    void failedWriteReportsEmptyPath();
};

void TestLMTRExporter::strokeInProgressIsWritten()
{
    QTemporaryDir dir;
    RenderManager engine(nullptr, new SheetRenderer);
    for (int i = 0; i < 10; ++i)
        engine.addSample(QVector3D(-0.5f + 0.1f * i, 0.2f, 0), QVector2D(0, 0), 1, float(i));
    QVERIFY(engine.isPenDown()); // the pen has not been lifted

    const QString path = dir.filePath("export.lmtr");
    LMTRExporter exporter(&engine, path);
    QSignalSpy done(&exporter, &AbstractExporter::exportDone);
    exporter.startExportDrawing();
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toString(), path);
    QVERIFY(!engine.isPenDown());

    DrawingLib::SerializationManager reader;
    std::unique_ptr<DrawingLib::DrawingSheet> back(reader.deserialize(path));
    QVERIFY(back);
    QCOMPARE(back->layers->size(), 1);
    QCOMPARE(back->layers->first()->strokes.size(), 1);
    const DrawingLib::Stroke *stroke = back->layers->first()->strokes.first();
    QCOMPARE(stroke->dots.size(), 10);
    QCOMPARE(float(stroke->dots.first()->x), -0.5f);
    QCOMPARE(float(stroke->dots.last()->x), 0.4f);
}

void TestLMTRExporter::failedWriteReportsEmptyPath()
{
    QTemporaryDir dir;
    RenderManager engine(nullptr, new SheetRenderer);
    const QString existing = dir.filePath("kept.lmtr");
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    for (const QString &path : {dir.filePath("missing/folder/x.lmtr"), QString()}) {
        LMTRExporter exporter(&engine, path);
        QSignalSpy done(&exporter, &AbstractExporter::exportDone);
        exporter.startExportDrawing();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toString(), QString());
    }
    QFile f(existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

LUMETRA_TEST_MAIN(TestLMTRExporter)
#include "tst_lmtrexporter.moc"
