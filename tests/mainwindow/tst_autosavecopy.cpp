// Guards the autosave tick of a real window: after every kind of change the drawing file keeps,
// the next tick leaves a copy that reads back equal to the drawing (strokes and their dots,
// paper, orientation, layer order, names, visibility, opacity); a stroke being drawn when a tick
// falls is never written cut short, and it and the strokes before it are written as soon as it
// ends, with no later tick; a tick that finds nothing new writes nothing; turning the autosave off removes the copy and turning it on writes it again.
#include "DocumentTestSupport.h"
#include "TestEnvironment.h"

#include "gl/LumetraTexture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using DocumentTest::Snapshot;
using DocumentTest::mouseStroke;
using DocumentTest::snapshot;

namespace {
// Everything a drawing file keeps that a change in the window can touch, as text that a failed
// comparison shows: paper, orientation, and per layer (in order) its name, visibility, opacity,
// stroke count and the dots of its last stroke.
QString describe(const DrawingLib::DrawingSheet *sheet)
{
    QStringList parts{QStringLiteral("paper %1, orientation %2").arg(sheet->paper).arg(sheet->orientation)};
    for (const QPointer<DrawingLib::Layer> &layer : *sheet->layers) {
        if (!layer) {
            parts << QStringLiteral("(null layer)");
            continue;
        }
        parts << QStringLiteral("%1 %2 opacity %3, %4 strokes, last of %5 dots")
                     .arg(layer->name, layer->visible ? QStringLiteral("shown") : QStringLiteral("hidden"))
                     .arg(layer->opacity)
                     .arg(layer->strokes.size())
                     .arg(layer->strokes.isEmpty() ? 0 : layer->strokes.last()->dots.size());
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestAutosaveCopy : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir files;

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Every test (and table row) starts from a new unmodified page and no copy.
    void init();

    void copyFollowsEveryKeptChange_data();
    void copyFollowsEveryKeptChange();
    void strokeAcrossATickIsWrittenWhole();
    void drawingWithoutPauseReachesTheCopyAtEachStrokesEnd();
    void tickWritesOnlyNewWorkAndObeysTheSetting();
};

void TestAutosaveCopy::initTestCase()
{
    QVERIFY(files.isValid());
    window = DocumentTest::openWindow(&dialogs, [](MainWindow *w, ScriptedDialogs *) { w->getCrashRestoreTimer()->stop(); });
    QVERIFY(window->isGLSceneReady());
}

void TestAutosaveCopy::cleanupTestCase()
{
    QFile::remove(window->getTempFilePath());
    delete window;
    window = nullptr;
}

void TestAutosaveCopy::init()
{
    window->getRenderManager()->modified = false;
    window->setDrawingSheetAccesToReadWrite();
    window->forceNewPage();
    *dialogs = ScriptedDialogs();
    QFile::remove(window->getTempFilePath());
}

// Each row starts from two layers, the first with two strokes and the second with one, that the
// autosave has written; `before` is done ahead of that write. The row then makes one change that
// the drawing file keeps, runs a tick and reads the copy back.
void TestAutosaveCopy::copyFollowsEveryKeptChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("change");
    QTest::newRow("stroke") << "" << "stroke";
    QTest::newRow("layer added") << "" << "new layer";
    QTest::newRow("layer renamed") << "" << "rename";
    QTest::newRow("paper") << "" << "paper";
    QTest::newRow("layer hidden") << "" << "hide";
    QTest::newRow("layer shown") << "hide" << "show";
    QTest::newRow("opacity") << "" << "opacity";
    QTest::newRow("layer deleted") << "" << "delete";
    QTest::newRow("layers reordered") << "" << "reorder";
    QTest::newRow("orientation") << "" << "rotate";
    QTest::newRow("undo") << "" << "undo";
    QTest::newRow("redo") << "undo" << "redo";
    QTest::newRow("picture imported") << "" << "picture";
    QTest::newRow("everything undone") << "" << "undo all";
}

void TestAutosaveCopy::copyFollowsEveryKeptChange()
{
    QFETCH(QString, before);
    QFETCH(QString, change);

    RenderManager *engine = window->getRenderManager();
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    const QString copy = window->getTempFilePath();

    mouseStroke(window, QVector2D(-0.6f, -0.4f), QVector2D(0.4f, -0.2f));
    mouseStroke(window, QVector2D(-0.6f, 0.0f), QVector2D(0.4f, 0.2f));
    window->newLayer();
    mouseStroke(window, QVector2D(-0.3f, 0.5f), QVector2D(0.5f, 0.6f), 20);
    QCOMPARE(sheet->layers->size(), 2);
    DrawingLib::Layer *first = sheet->layers->at(0).data();
    auto act = [&](const QString &what) {
        if (what == "stroke") {
            mouseStroke(window, QVector2D(0.1f, -0.7f), QVector2D(0.7f, -0.1f), 17);
        } else if (what == "new layer") {
            window->newLayer();
        } else if (what == "rename") {
            engine->setLayerName(first, QStringLiteral("Sky"));
        } else if (what == "paper") {
            engine->catchNewPaperSelected(TEXTURE_PAPER_PINK);
        } else if (what == "hide") {
            engine->setLayerVisibility(first, false);
        } else if (what == "show") {
            engine->setLayerVisibility(first, true);
        } else if (what == "opacity") {
            engine->setLayerOpacity(first, 35);
        } else if (what == "delete") {
            engine->removeLayer(first);
        } else if (what == "reorder") {
            QVERIFY(engine->moveLayers({{0, 1}, {1, 0}}));
        } else if (what == "rotate") {
            window->getSheetRenderer()->orientationChanged();
        } else if (what == "undo") {
            engine->triggerUndo();
        } else if (what == "redo") {
            engine->triggerRedo();
        } else if (what == "picture") {
            auto *picture = new QImage(16, 16, QImage::Format_ARGB32);
            picture->fill(Qt::red);
            const QPolygonF corners({QPointF(-0.5, -0.5), QPointF(0, -0.5), QPointF(-0.5, 0), QPointF(-0.5, 0),
                                     QPointF(0, -0.5), QPointF(0, 0)});
            QVERIFY(engine->importImage(sheet->currentLayer, picture, corners));
        } else if (what == "undo all") {
            for (int i = 0; i < 3; ++i)
                engine->triggerUndo();
        }
    };
    if (!before.isEmpty())
        act(before);
    window->saveTempFile();
    window->saveTempFile(); // finds nothing new
    {
        const auto written = DocumentTest::readDrawing(copy);
        QVERIFY(written);
        QCOMPARE(describe(written.get()), describe(sheet));
    }

    const QString was = describe(sheet);
    act(change);
    QVERIFY2(describe(sheet) != was, "the change changed nothing");
    window->saveTempFile();

    if (change == "undo all") {
        // Nothing is left to offer back: an old copy would bring the undone strokes back.
        QCOMPARE(snapshot(window).strokeCount(), 0);
        QVERIFY(!QFile::exists(copy));
    } else {
        const auto written = DocumentTest::readDrawing(copy);
        QVERIFY(written);
        QCOMPARE(describe(written.get()), describe(sheet));
        QVERIFY(snapshot(written.get()) == snapshot(window));
    }
}

// A slow stroke: a tick that falls while a stroke is drawn writes no stroke cut short,
// and the first tick after its end writes it whole.
void TestAutosaveCopy::strokeAcrossATickIsWrittenWhole()
{
    const QString copy = window->getTempFilePath();
    mouseStroke(window, QVector2D(-0.6f, -0.4f), QVector2D(0.4f, -0.2f));
    window->saveTempFile();
    window->saveTempFile(); // finds nothing new
    const Snapshot beforeStroke = snapshot(window);

    SheetRenderer *view = window->getSheetRenderer();
    const QVector2D from(-0.7f, 0.3f), to(0.7f, 0.5f);
    constexpr int Steps = 30;
    for (int i = 0; i <= Steps; ++i) {
        emit view->sendMouseEvent(from + (to - from) * (float(i) / Steps), true);
        if (i % 10 == 5) {
            window->saveTempFile();
            const auto written = DocumentTest::readDrawing(copy);
            QVERIFY(written);
            QVERIFY2(snapshot(written.get()) == beforeStroke,
                     qPrintable(QStringLiteral("the copy holds %1 strokes").arg(snapshot(written.get()).strokeCount())));
        }
    }
    emit view->sendMouseEvent(to, false);
    window->saveTempFile();

    const auto written = DocumentTest::readDrawing(copy);
    QVERIFY(written);
    const Snapshot drawn = snapshot(window);
    QCOMPARE(drawn.strokeCount(), 2);
    QCOMPARE(snapshot(written.get()).layers.first().strokes.last().dots.size(),
             drawn.layers.first().strokes.last().dots.size());
    QVERIFY(snapshot(written.get()) == drawn);
}

// Strokes whose lifts are shorter than a tick, so that every tick falls inside a stroke: the
// strokes finished before a tick reach the copy at the tick, without the one being drawn, and
// that one reaches it, whole, when it ends, with no later tick.
void TestAutosaveCopy::drawingWithoutPauseReachesTheCopyAtEachStrokesEnd()
{
    const QString copy = window->getTempFilePath();
    // Only the ticks this test calls.
    window->getAutosaveTimer()->stop();
    SheetRenderer *view = window->getSheetRenderer();
    auto strokesInCopy = [&] {
        const auto written = DocumentTest::readDrawing(copy);
        return written ? snapshot(written.get()).strokeCount() : -1;
    };
    constexpr int Strokes = 5, Steps = 20;
    for (int stroke = 0; stroke < Strokes; ++stroke) {
        const QVector2D from(-0.8f + 0.3f * stroke, -0.6f), to(-0.6f + 0.3f * stroke, 0.6f);
        const bool ticked = stroke % 2 == 1; // the stroke between two ticks is written with the next
        const Snapshot finished = snapshot(window);
        for (int i = 0; i <= Steps; ++i) {
            emit view->sendMouseEvent(from + (to - from) * (float(i) / Steps), true);
            if (ticked && i == Steps / 2)
                window->saveTempFile();
        }
        if (ticked) {
            const auto written = DocumentTest::readDrawing(copy);
            QVERIFY2(written, "a tick inside a stroke wrote nothing");
            QVERIFY(snapshot(written.get()) == finished);
        } else {
            QVERIFY(strokesInCopy() <= stroke); // nothing half drawn
        }
        emit view->sendMouseEvent(to, false);
        if (!ticked)
            continue;
        const Snapshot drawn = snapshot(window);
        QCOMPARE(drawn.strokeCount(), stroke + 1);
        QTRY_COMPARE_WITH_TIMEOUT(strokesInCopy(), stroke + 1, TestSupport::patience(5000));
        const auto written = DocumentTest::readDrawing(copy);
        QVERIFY(written);
        QVERIFY(snapshot(written.get()) == drawn);
    }
    window->getAutosaveTimer()->start();
}

void TestAutosaveCopy::tickWritesOnlyNewWorkAndObeysTheSetting()
{
    const QString copy = window->getTempFilePath();
    QCOMPARE(window->getAutosaveTimer()->interval(), 10000);
    QVERIFY(window->getAutosaveTimer()->isActive());

    window->saveTempFile();
    QVERIFY(!QFile::exists(copy)); // an untouched page is never written

    mouseStroke(window, QVector2D(-0.5f, 0), QVector2D(0.5f, 0));
    window->saveTempFile();
    QVERIFY(QFile::exists(copy));
    {
        const auto back = DocumentTest::readDrawing(copy);
        QVERIFY(back);
        QCOMPARE(snapshot(back.get()), snapshot(window));
    }

    // Nothing new, or only a change the file does not keep (another layer selected): the copy
    // is not written again.
    QVERIFY(QFile::remove(copy));
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));
    window->newLayer();
    window->saveTempFile();
    QVERIFY(QFile::remove(copy));
    window->getRenderManager()->setSelectedLayer(window->getRenderManager()->getDrawingSheet()->layers->first(), true);
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));

    UserInfo::setEnableTempSave(false);
    QFile planted(copy);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));
    // Turned on again, the drawing is still unsaved: it is written at the next tick.
    UserInfo::setEnableTempSave(true);
    window->saveTempFile();
    QVERIFY(QFile::exists(copy));

    // Saved: the copy goes, and stays gone until the next change.
    dialogs->saveNames << files.filePath(QStringLiteral("saved.lmtr"));
    window->saveAs();
    QVERIFY(!window->getRenderManager()->modified);
    QVERIFY(!QFile::exists(copy));
    window->saveTempFile();
    QVERIFY(!QFile::exists(copy));
}

LUMETRA_TEST_MAIN(TestAutosaveCopy)
#include "tst_autosavecopy.moc"
