// Guards against a damaged drawing file when the program dies in the middle of a save: a child
// process saves two different drawings in turn to the same path and is killed with SIGKILL at
// random moments; the file left behind is always, byte for byte, one of the two drawings.
#include "DocumentSheets.h"
#include "TestEnvironment.h"

#include "mainwindow/DocumentFiles.h"
#include "drawing/SerializationManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {
// Small and large, so that a kill often lands inside the long write.
void buildSmall(DrawingLib::DrawingSheet &sheet) { DocumentSheets::fill(sheet, 1, 3, 10); }
void buildLarge(DrawingLib::DrawingSheet &sheet) { DocumentSheets::fill(sheet, 6, 120, 120); }

int runSaveLoop(const QString &target)
{
    // Each sheet is filled right after it is made: making a sheet restarts the stroke ids.
    DrawingLib::DrawingSheet small;
    buildSmall(small);
    DrawingLib::DrawingSheet large;
    buildLarge(large);
    std::fprintf(stdout, "READY\n");
    std::fflush(stdout);
    for (;;) {
        DocumentFiles::writeDrawing(&large, target, true);
        DocumentFiles::writeDrawing(&small, target, true);
        std::fprintf(stdout, "CYCLE\n");
        std::fflush(stdout);
    }
}

QByteArray bytesOf(void (*build)(DrawingLib::DrawingSheet &), const QString &path)
{
    DrawingLib::DrawingSheet sheet;
    build(sheet);
    if (!DocumentFiles::writeDrawing(&sheet, path, true))
        return QByteArray();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

class TestDocumentSafeSave : public QObject
{
    Q_OBJECT
private slots:
    void killDuringSaveLeavesOldOrNewFile();
};

void TestDocumentSafeSave::killDuringSaveLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray small = bytesOf(buildSmall, dir.filePath("small.lmtr"));
    const QByteArray large = bytesOf(buildLarge, dir.filePath("large.lmtr"));
    QVERIFY(!small.isEmpty());
    QVERIFY(large.size() > 1000000);

    const QString target = dir.filePath("drawing.lmtr");
    QVERIFY(QFile::copy(dir.filePath("small.lmtr"), target));

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    int sawSmall = 0;
    int sawLarge = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), target});
        // The child builds both drawings before it is ready: slow on a busy machine.
        QVERIFY(child.waitForStarted(TestSupport::patience(30000)));
        QVERIFY(child.waitForReadyRead(TestSupport::patience(30000)));
        QVERIFY(child.readAll().contains("READY"));
        QTest::qWait(int(random.bounded(20, 400)));
        child.kill(); // SIGKILL: no handler, no clean-up
        QVERIFY(child.waitForFinished(TestSupport::patience(30000)));

        QFile left(target);
        QVERIFY2(left.open(QIODevice::ReadOnly), qPrintable(QString("round %1").arg(round)));
        const QByteArray bytes = left.readAll();
        QVERIFY2(bytes == small || bytes == large,
                 qPrintable(QString("round %1: %2 bytes, neither drawing").arg(round).arg(bytes.size())));
        (bytes == small ? sawSmall : sawLarge)++;
        DrawingLib::SerializationManager reader;
        std::unique_ptr<DrawingLib::DrawingSheet> back(reader.deserialize(target));
        QVERIFY(back);
    }
    qInfo("left behind: %d small, %d large", sawSmall, sawLarge);
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication app(argc, argv);
        return runSaveLoop(QString::fromLocal8Bit(argv[2]));
    }
    TestSupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestDocumentSafeSave tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_documentsafesave.moc"
