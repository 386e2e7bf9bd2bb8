// Guards the autosave's decisions: an empty sheet is never written, a write happens exactly when
// the layer count, the current layer's stroke count or its name went up or changed, a failed
// write is retried, and the copy lives in a folder of the user's own, not the shared temp folder.
#include "DocumentSheets.h"
#include "TestEnvironment.h"

#include "mainwindow/AutosaveBookkeeping.h"
#include "mainwindow/DocumentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using Reason = AutosaveBookkeeping::Reason;
Q_DECLARE_METATYPE(AutosaveBookkeeping::Reason)

class TestAutosave : public QObject
{
    Q_OBJECT
private slots:
    void triggerTable_data();
    void triggerTable();
    void bookkeepingFollowsWrites();
    void failedWriteIsRetried();
    void autosaveFileIsPrivate();
};

// Each row starts from a sheet with one stroke on "Layer 1" that the autosave has written, then
// changes it and says what the next tick must do.
void TestAutosave::triggerTable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Reason>("expected");
    QTest::newRow("nothing changed") << "none" << Reason::None;
    QTest::newRow("stroke added") << "stroke" << Reason::StrokeCountUp;
    QTest::newRow("layer added") << "layer" << Reason::LayerCountUp;
    QTest::newRow("current layer renamed") << "rename" << Reason::LayerNameChanged;
    QTest::newRow("stroke erased") << "erase" << Reason::None;
    QTest::newRow("only layer hidden: empty sheet") << "hide" << Reason::None;
}

void TestAutosave::triggerTable()
{
    QFETCH(QString, change);
    QFETCH(Reason, expected);

    DrawingLib::DrawingSheet sheet;
    sheet.currentLayer->name = QStringLiteral("Layer 1");
    DocumentSheets::addStroke(sheet, 5);
    DocumentSheets::addStroke(sheet, 5);
    AutosaveBookkeeping book;
    QCOMPARE(book.pending(sheet), Reason::LayerCountUp);
    book.recordWrite(sheet, Reason::LayerCountUp);
    QCOMPARE(book.pending(sheet), Reason::StrokeCountUp);
    book.recordWrite(sheet, Reason::StrokeCountUp);
    QCOMPARE(book.pending(sheet), Reason::None);

    if (change == "stroke") {
        DocumentSheets::addStroke(sheet, 3);
    } else if (change == "layer") {
        sheet.newLayer(true, QStringLiteral("Layer 2"));
    } else if (change == "rename") {
        sheet.currentLayer->name = QStringLiteral("Sky");
    } else if (change == "erase") {
        delete sheet.currentLayer->strokes.takeLast();
        sheet.currentLayer->currentStroke = nullptr;
    } else if (change == "hide") {
        sheet.currentLayer->visible = false;
    }
    QCOMPARE(book.pending(sheet), expected);
}

void TestAutosave::bookkeepingFollowsWrites()
{
    DrawingLib::DrawingSheet sheet;
    AutosaveBookkeeping book;
    QCOMPARE(book.pending(sheet), Reason::None); // a fresh sheet holds no dot

    DocumentSheets::addStroke(sheet, 4);
    QCOMPARE(book.pending(sheet), Reason::LayerCountUp);
    book.recordWrite(sheet, Reason::LayerCountUp);
    QCOMPARE(book.savedLayerCount, 1);
    QCOMPARE(book.savedStrokeCount, 0);

    // A layer-count write forgets the stroke count, so going back to the first layer writes
    // at the next tick even though nothing was drawn.
    sheet.newLayer(true, QStringLiteral("B"));
    QCOMPARE(book.pending(sheet), Reason::LayerCountUp);
    book.recordWrite(sheet, Reason::LayerCountUp);
    QCOMPARE(book.savedLayerCount, 2);
    QCOMPARE(book.savedLayerName, QStringLiteral("B"));
    sheet.currentLayer = sheet.layers->first();
    QCOMPARE(book.pending(sheet), Reason::StrokeCountUp);
    book.recordWrite(sheet, Reason::StrokeCountUp);
    QCOMPARE(book.savedStrokeCount, 1);
    QCOMPARE(book.pending(sheet), Reason::None);

    // Deleting a layer never lowers the remembered count; a new layer then does not write.
    sheet.deleteLayer(1);
    sheet.newLayer(true, QStringLiteral("C"));
    sheet.currentLayer = sheet.layers->first();
    QCOMPARE(book.pending(sheet), Reason::None);
    QCOMPARE(book.savedLayerCount, 2);

    // A new page counts strokes from zero again.
    book.resetStrokeCount();
    QCOMPARE(book.pending(sheet), Reason::StrokeCountUp);
}

void TestAutosave::failedWriteIsRetried()
{
    DrawingLib::DrawingSheet sheet;
    DocumentSheets::addStroke(sheet, 4);
    AutosaveBookkeeping book;
    const Reason reason = book.pending(sheet);
    const QString unwritable = QDir::tempPath() + QStringLiteral("/no-such-folder-lumetra/x/temp.lmtr");
    QVERIFY(!DocumentFiles::writeDrawing(&sheet, unwritable, true));
    // The caller records only successful writes, so the next tick tries again.
    QCOMPARE(book.pending(sheet), reason);
}

void TestAutosave::autosaveFileIsPrivate()
{
    const QString path = DocumentFiles::autosaveFilePath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("temp.lmtr"));
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY2(QDir(folder) != QDir(QDir::tempPath()), qPrintable(folder));
    QVERIFY(folder.startsWith(QDir::homePath()));
    QVERIFY(QFileInfo(folder).isDir());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());

    DrawingLib::DrawingSheet sheet;
    DocumentSheets::addStroke(sheet, 4);
    QVERIFY(DocumentFiles::writeDrawing(&sheet, path, true));
    QVERIFY(QFileInfo::exists(path));
}

LUMETRA_TEST_GUILESS_MAIN(TestAutosave)
#include "tst_autosave.moc"
