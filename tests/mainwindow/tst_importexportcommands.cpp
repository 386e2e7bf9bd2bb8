// The main window's picture commands on a real OpenGL view: Tools > Import image places a
// picture on the sheet that Return draws into the layer (pixels read back) and Escape drops;
// File > Export writes pictures, SVG and PSD that independent readers accept, and names the
// folder when it cannot; File > Print prints the drawing to an A4 PDF; File > Video export
// records the replay with progress and cancel, asks again for a refused name or a folder that
// takes no file, and survives an encoder that fails in the middle of the replay.
#include "../export/FailingEncoder.h"
#include "CommandTestSupport.h"
#include "DocumentTestSupport.h"
#include "ProgressWait.h"
#include "TestEnvironment.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "export/MediaCreator.h"
#include "export/MediaCreatorWindow.h"
#include "mainwindow/CommandDialogs.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/ToolTree.h"
#include "rendering/ImportImageWidget.h"
#include "rendering/Replay3DManager.h"
#include "rendering/ReplayManager.h"
#include "rendering/WindowGL.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// Gives the tool's standard output, or a null QByteArray when the process cannot start, outlives
// the scaled timeout, crashes or exits non-zero. Callers test isNull(), so a run that succeeds but
// prints nothing must still come back non-null.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started at all, so a reader
    // missing from PATH fails the check instead of hanging. The limit is scaled by
    // TestSupport::patience for slow machines.
    if (!process.waitForFinished(TestSupport::patience(120000)) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    const QByteArray out = process.readAllStandardOutput();
    // An empty output read from the process may be a null array, which would look like a failure.
    // It is turned into an empty non-null array so that a silent successful run still passes
    // `!isNull()`.
    return out.isNull() ? QByteArray("") : out;
}

// The thresholds are loose so that red blurred by scaling or JPEG-like compression still counts.
// For example, (230, 20, 20) is red, while (180, 0, 0) and (230, 70, 20) are not.
bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Samples every fourth pixel in each direction, and `all` counts the samples taken. A 64x48 image
// gives 16 x 12 = 192 samples; if 48 are red the share is 0.25. An image with no pixels returns
// 0.0 instead of dividing by zero.
double redShare(const QImage &image)
{
    int red = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4, ++all)
            red += isRed(image.pixelColor(x, y)) ? 1 : 0;
    return all ? double(red) / all : 0.0;
}

} // namespace

// One window is opened for the whole class and shared by every function. init() gives each
// function an empty page and resets the scripted dialogs, and cleanup() stops any video export
// still running, so functions do not see each other's drawings, answers or exports.
class TestImportExportCommands : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    // Records what the window tells or asks the user, and feeds it scripted open-dialog names and
    // answers. The fields are cleared in init().
    ScriptedDialogs *dialogs = nullptr;
    // Scripted save names, filters, print target and option-dialog behaviour for the commands.
    // optionRuns counts how many option dialogs were run.
    ScriptedCommandDialogs *commands = nullptr;
    // Every file the tests write, read or refuse lives under this folder, which QTemporaryDir
    // removes with the test object.
    QTemporaryDir dir;

    SheetRenderer *renderer() const { return window->getSheetRenderer(); }
    DrawingLib::DrawingSheet *sheet() const { return window->getRenderManager()->getDrawingSheet(); }

    // Reads back what the OpenGL view has rendered, so the pixel checks see the sheet and not the
    // widgets around it.
    QImage screenshot() { return DocumentTest::sheetScreenshot(window); }

    // Does nothing unless LUMETRA_SCREENSHOTS names a folder. It then grabs the whole primary
    // screen, crops it to the window's geometry and saves the result, without checking that the
    // save worked.
    void keepScreen(const QString &name)
    {
        const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
        if (!folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).copy(window->geometry()).save(folder + "/" + name + ".png");
    }

    // The event is sent synchronously to the GL widget, so the overlay's new state can be checked
    // on the next line. Its local and window positions are both `at`, because every point used
    // here is already in the GL widget's own coordinates.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, window->getWindowGL()->mapToGlobal(at.toPoint()), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window->getWindowGL(), &event);
    }

    // The same file name is reused, so each call overwrites the previous picture with one of the
    // requested size.
    QString redPicture(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("red.png"));
        picture.save(path);
        return path;
    }

    // Import of a red picture through the menu, left on the sheet.
    void startImport()
    {
        // Queues the name the scripted open dialog will return. The import command takes it when
        // the action opens its dialog.
        dialogs->openNames << redPicture(QSize(64, 48));
        window->form()->actionImport_image->trigger();
    }

    // Answers the video options as a user would: the folder from the chooser, a name and one
    // second of replay.
    static void fillVideoOptions(QDialog *dialog, const QString &folder, const QString &name)
    {
        // The folder chooser is replaced before Browse is clicked, so the click fills the location
        // from `folder` without showing a real folder dialog.
        qobject_cast<MediaCreatorWindow *>(dialog)->setFolderChooser(
            [folder](QWidget *, const QString &, const QString &) { return folder; });
        dialog->findChild<QPushButton *>(QStringLiteral("BrowseLocationButton"))->click();
        dialog->findChild<QLineEdit *>(QStringLiteral("NameLineEdit"))->setText(name);
        // One second of replay keeps the encoded video short.
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("TimeLineEdit"))->setValue(1);
        // Clicking OK sets the dialog's result. The fillOptions callbacks return that result as
        // the option dialog's outcome.
        dialog->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    }

    // Runs the event loop until the video export has ended, for as long as its replay (or 3D
    // track) and its frames move on.
    bool videoExportEnds(const QSignalSpy &finished)
    {
        // Progress updates count as a sign of life: the wait below continues as long as new frames
        // keep arriving.
        QSignalSpy frames(window->getMediaCreator(), &MediaCreator::onUpdatingLoaderValue);
        ReplayManager *replay = window->getReplayManager();
        Replay3DManager *track = window->getReplay3DManager();
        // The list of tick count, 3D track index and frame count is compared from one poll to the
        // next. A replay export moves the tick count, a track export moves the index, and both
        // emit progress. The wait gives up only when none of them changes.
        return TestSupport::waitWhileAdvancing(
            [&] { return !finished.isEmpty(); },
            [&] { return QVariantList{replay->getTickCount(), track->getIndex(), frames.size()}; }, "the video export");
    }

private slots:
    void initTestCase()
    {
        // Every path below is built from `dir`, so a folder that could not be created would make
        // every function fail for an unrelated reason.
        QVERIFY(dir.isValid());
        // The command dialogs are installed inside the opening hook, so they are already in place
        // for anything the window does while it opens.
        window = DocumentTest::openWindow(&dialogs, [this](MainWindow *w, ScriptedDialogs *) {
            commands = new ScriptedCommandDialogs;
            w->setCommandDialogs(commands);
        });
        QVERIFY(window->isGLSceneReady());
        // A fixed size keeps the overlay geometry and the red shares comparable from one display
        // to another. The short wait lets the resize and the first paint settle before any test
        // reads pixels.
        window->setGeometry(0, 0, 1100, 760);
        QTest::qWait(50);
    }
    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }
    void init()
    {
        // A new page for every function means stroke counts start at zero and earlier drawings
        // cannot change pixel checks.
        window->forceNewPage();
        // Told and asked messages, queued answers and option-dialog scripts are cleared, so one
        // function cannot use up or inspect another's.
        dialogs->told.clear();
        dialogs->asked.clear();
        dialogs->answers.clear();
        commands->optionRuns = 0;
        // Without fillOptions, the scripted command dialogs end an option dialog unaccepted, as
        // videoRefusals relies on.
        commands->fillOptions = nullptr;
    }
    void cleanup()
    {
        // A function that failed while its video was being made leaves the export running: it
        // is cancelled as the progress window's cancel does, or its end would be taken for the
        // end of the next function's video.
        if (window->getMediaCreator()->getMediaExportInProgress())
            emit window->getProgressBar()->onActionCanceled();
    }

    void importedPictureIsDrawnIntoTheLayerOnReturn()
    {
        startImport();
        // The renderer reports mode 0 again only once the import has been validated or dropped.
        // The functions below check for this after Return, Escape and the cancel button.
        QCOMPARE(renderer()->getMode(), 1);
        ImportImageWidget *overlay = renderer()->getImportImageWidget();
        QVERIFY(overlay);
        // The overlay covers the whole GL view, so presses anywhere in the view reach it, and its
        // coordinates are those the `mouse` helper sends.
        QCOMPARE(overlay->size(), window->getWindowGL()->size());
        // Moved by a drag through the view, then grown from its bottom-right corner.
        const QPointF centre = overlay->frameCorners().boundingRect().center();
        mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, centre + QPointF(-20, 10), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, centre + QPointF(-20, 10), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(overlay->frameCorners().boundingRect().center(), centre + QPointF(-20, 10));
        const QSize before = overlay->frameSize();
        // Corner 2 is the bottom-right one. Pressing 3 pixels inside it lands on the resize handle
        // instead of just outside the frame.
        const QPointF corner = overlay->frameCorners()[2] - QPointF(3, 3);
        mouse(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, corner + QPointF(0, 30), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, corner + QPointF(0, 30), Qt::LeftButton, Qt::NoButton);
        // Dragging that corner 30 pixels down must make the frame taller. Only the height is
        // checked.
        QVERIFY(overlay->frameSize().height() > before.height());
        // Repaints and waits so that the optional screenshot shows the moved and enlarged picture.
        window->getWindowGL()->update();
        QTest::qWait(100);
        keepScreen(QStringLiteral("import-on-sheet"));

        // Whether Return reached the renderer is read from this signal, not from the mode.
        QSignalSpy validated(renderer(), &SheetRenderer::importImageValidated);
        // The key is fed through the window's keyboard handler, the path a real key press takes.
        window->catchKeyboardStateChange({Qt::Key_Return});
        if (validated.isEmpty()) // the window is not the active one on this display
            renderer()->validImportImage();
        // Exactly one validation, whether it came from Return or from the direct call.
        QCOMPARE(validated.size(), 1);
        QCOMPARE(renderer()->getMode(), 0);
        QVERIFY(!renderer()->getImportImageWidget());
        const DocumentTest::Snapshot shot = DocumentTest::snapshot(window);
        // Validating turns the picture into a single stroke with the Image brush in the first
        // layer.
        QCOMPARE(shot.strokeCount(), 1);
        QCOMPARE(shot.layers[0].strokes[0].brushKind, qint16(DrawingLib::BrushID::Image));

        // The layer now shows the picture over a good part of the sheet.
        const QImage frame = screenshot();
        QVERIFY(!frame.isNull());
        // More than a tenth of the sampled view must be red. On failure, the measured share is
        // printed.
        QVERIFY2(redShare(frame) > 0.1, qPrintable(QString::number(redShare(frame))));
    }

    void escapeOrTheCancelButtonDropsTheImport()
    {
        startImport();
        QVERIFY(renderer()->getImportImageWidget());
        window->catchKeyboardStateChange({Qt::Key_Escape});
        // As with Return, Escape may not reach an inactive window, so the import is then dropped
        // by calling the renderer directly.
        if (renderer()->getMode() == 1)
            renderer()->cancelImportImage();
        QCOMPARE(renderer()->getMode(), 0);
        QVERIFY(!renderer()->getImportImageWidget());
        // Return with nothing to import does nothing.
        renderer()->validImportImage();
        // Validating with no picture in progress adds no stroke.
        QCOMPARE(DocumentTest::snapshot(window).strokeCount(), 0);

        startImport();
        ImportImageWidget *overlay = renderer()->getImportImageWidget();
        QSignalSpy validated(renderer(), &SheetRenderer::importImageValidated);
        // The cancel button is given in overlay coordinates, which are the view's coordinates, so
        // its centre can be clicked directly.
        const QPointF cancelAt = overlay->cancelButton().boundingRect().center();
        mouse(QEvent::MouseButtonPress, cancelAt, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, cancelAt, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(renderer()->getMode(), 0);
        QVERIFY(!renderer()->getImportImageWidget());
        // The cancel button must drop the picture without emitting the validation signal.
        QCOMPARE(validated.size(), 0);
        QCOMPARE(DocumentTest::snapshot(window).strokeCount(), 0);
        // Not a single sampled pixel may be red: nothing of the dropped picture may remain in the
        // layer.
        QCOMPARE(redShare(screenshot()), 0.0);
    }

    void unreadableOrRefusedImports()
    {
        // Not a picture: the import error box, nothing placed.
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        // The name ends in .png but the content is text, so only reading the image can reveal that
        // it is not a picture.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        dialogs->openNames << broken;
        // Calls the command directly, which skips the menu action but uses the same dialog and
        // error box.
        window->importImage();
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(30));
        // After the error, the renderer is not in an import.
        QCOMPARE(renderer()->getMode(), 0);

        // A cancelled dialog does nothing; a locked sheet does not even ask.
        const int asked = dialogs->openDirs.size();
        // No name is queued, so the scripted open dialog comes back empty, which counts as
        // cancelled. openDirs grows by one for each open dialog actually shown.
        window->importImage();
        QCOMPARE(dialogs->openDirs.size(), asked + 1);
        // With the sheet read-only, import returns before asking, so the dialog count stays the
        // same.
        window->setDrawingSheetAccesToReadOnly();
        window->importImage();
        QCOMPARE(dialogs->openDirs.size(), asked + 1);
        // The sheet is made writable again before the tool-tree check, which needs the dialog to
        // open.
        window->setDrawingSheetAccesToReadWrite();

        // The Import category of the tool tree opens the same dialog.
        emit window->form()->ToolTreeWidget->itemClicked(window->getToolTree()->importToolItem, 0);
        // Emitting itemClicked with the tool tree's import item follows the same path as a click
        // on that row.
        QCOMPARE(dialogs->openDirs.size(), asked + 2);

        // A placed picture that would take the drawing past what a reader opens: told, not placed.
        dialogs->told.clear();
        // The stroke count is taken before the oversized picture is offered.
        const int strokes = sheet()->currentLayer->strokes.size();
        // The window logs this warning when it refuses the picture. Marking it as expected keeps
        // it from failing the run, and QTest reports it if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Picture not imported")));
        // The 8192 x 8193 picture goes straight to the validation signal, skipping the overlay.
        // The polygon is a unit square centred on the sheet's origin.
        emit renderer()->importImageValidated(new QImage(8192, 8193, QImage::Format_Mono),
                                              QPolygonF(QRectF(-0.5, -0.5, 1, 1)));
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(30));
        // The refused picture must leave the layer exactly as it was.
        QCOMPARE(sheet()->currentLayer->strokes.size(), strokes);
    }

    // `typed` is what the save dialog returns and `written` is the file that must appear. A name
    // without a suffix gets the filter's first suffix, a matching lower-case suffix is kept, and
    // "c.JPG" still gets ".jpg" added, so the suffix match is case-sensitive.
    void exportWritesFilesReadersAccept_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("format");
        QTest::newRow("jpeg") << "JPEG (*.jpg *.jpeg)" << "a" << "a.jpg" << "JPEG";
        QTest::newRow("jpeg suffix kept") << "JPEG (*.jpg *.jpeg)" << "b.jpeg" << "b.jpeg" << "JPEG";
        QTest::newRow("upper-case suffix") << "JPEG (*.jpg *.jpeg)" << "c.JPG" << "c.JPG.jpg" << "JPEG";
        QTest::newRow("png") << "PNG (*.png)" << "d" << "d.png" << "PNG";
        QTest::newRow("bmp") << "BMP Windows Bitmap (*.bmp)" << "e.bmp" << "e.bmp" << "BMP";
        QTest::newRow("psd") << "Photoshop Document (*.psd)" << "f" << "f.psd" << "PSD";
        QTest::newRow("svg") << "Scalable Vector Graphics (*.svg)" << "g" << "g.svg" << "SVG";
    }
    void exportWritesFilesReadersAccept()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, format);
        // A stroke gives the export something to write.
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f));
        // The scripted save dialog returns this name and reports `filter` as the chosen filter.
        commands->saveName = dir.filePath(typed);
        commands->filter = filter;
        QSignalSpy ended(window, &MainWindow::exportDrawingEnded);
        window->form()->actionExport->trigger();
        // The export offers every format in this order, whichever filter is then chosen.
        QCOMPARE(commands->offeredFilters,
                 QStringLiteral("JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP Windows Bitmap (*.bmp);;"
                                "Scalable Vector Graphics (*.svg);;Photoshop Document (*.psd)"));
        // A quick export ends inside the trigger: wait only when it has not.
        QVERIFY(!ended.isEmpty() || ended.wait(TestSupport::patience(60000)));
        // Once the export has ended, the window no longer holds an exporter.
        QVERIFY(!window->getCurrentExporter());
        const QString path = dir.filePath(written);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // An SVG must rasterise with rsvg-convert into a readable PNG. The other formats are read
        // by ImageMagick's identify, whose "%m" prints the format name that the row's `format`
        // must start.
        if (format == QLatin1String("SVG")) {
            const QString png = dir.filePath(QStringLiteral("svg.png"));
            // A non-null result means rsvg-convert ran and exited 0.
            QVERIFY(!runTool(QStringLiteral("rsvg-convert"), {"-o", png, path}).isNull());
            QVERIFY(!QImage(png).isNull());
        } else {
            const QString described = QString::fromLatin1(
                runTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w\\n"), path}));
            QVERIFY2(described.startsWith(format), qPrintable(described));
        }
        // Removing the file keeps rows from finding each other's output.
        QFile::remove(path);
    }

    // A suffix added after the save dialog names another file: it is not overwritten unasked.
    void addedSuffixAsksBeforeOverwriting()
    {
        // This file stands for one the user already has. Its content is checked at the end to
        // prove it was not touched.
        const QString existing = dir.filePath(QStringLiteral("kept.png"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        // The typed name has no suffix. The PNG filter adds ".png", which makes it the name of the
        // existing file after the save dialog has already returned.
        commands->saveName = dir.filePath(QStringLiteral("kept"));
        commands->filter = QStringLiteral("PNG (*.png)");
        dialogs->answers << 2; // Cancel
        // Calls the slot directly. The question about overwriting is asked before any exporter is
        // made.
        window->on_actionExport_triggered();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].second, tr_(16));
        QVERIFY(!window->getCurrentExporter());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Cancelling the question leaves the existing file's bytes as they were.
        QCOMPARE(file.readAll(), QByteArray("keep me"));
    }

    void printsTheDrawingToAnA4Page()
    {
        // A validated red picture puts red on the page that the pixel check below can find.
        startImport();
        renderer()->validImportImage();
        // The scripted print dialog sends the printer's output to this PDF.
        commands->pdfPath = dir.filePath(QStringLiteral("print.pdf"));
        window->form()->actionPrint->trigger();
        // The page is rendered in software before the print dialog is asked for.
        QTRY_VERIFY_WITH_TIMEOUT(commands->prints == 1, TestSupport::patience(60000));
        QCOMPARE(commands->printTitle, tr_(2));
        // The PDF may be completed after the count rises, so its size is polled as well.
        QTRY_VERIFY(QFileInfo(commands->pdfPath).size() > 0);
        const QString info = QString::fromLatin1(runTool(QStringLiteral("pdfinfo"), {commands->pdfPath}));
        // A4 is 595 x 842 points. pdfinfo may print 841 or decimals, depending on rounding, so the
        // pattern accepts both.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        const QString prefix = dir.filePath(QStringLiteral("page"));
        // pdftoppm rasterises the single page at 40 dpi into prefix + ".png". -singlefile keeps it
        // from adding a page number to the name.
        QVERIFY(!runTool(QStringLiteral("pdftoppm"), {"-r", "40", "-png", "-singlefile", commands->pdfPath, prefix}).isNull());
        const QImage page(prefix + ".png");
        // At 40 dpi, 595 pt / 72 x 40 = 330.6, rounded to 331, and 842 pt / 72 x 40 = 467.8,
        // rounded to 468, which gives the size checked next.
        QVERIFY(!page.isNull());
        // Portrait A4 at 40 dpi.
        QCOMPARE(page.size(), QSize(331, 468));
        // When screenshots are kept, a real print dialog is shown and grabbed too. It is rejected
        // at once, so it prints nothing.
        const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
        if (!folder.isEmpty()) {
            page.save(folder + "/print-page.png");
            QPrinter printer;
            QPrintDialog real(&printer, window);
            real.setWindowTitle(tr_(2));
            real.show();
            QVERIFY(QTest::qWaitForWindowExposed(&real));
            real.grab().save(folder + "/print-dialog.png");
            real.reject();
        }
        // Samples every second pixel. More than 20 red samples show that the imported picture
        // reached the page.
        int red = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                red += isRed(page.pixelColor(x, y)) ? 1 : 0;
        QVERIFY2(red > 20, qPrintable(QString::number(red)));

        // One picture per request: a second print prints once more, not twice.
        QFile::remove(commands->pdfPath);
        // The slot is called directly this time. The count must reach exactly 2.
        window->on_actionPrint_triggered();
        QTRY_VERIFY_WITH_TIMEOUT(commands->prints == 2, TestSupport::patience(60000));
        // Processes pending events once more, so a duplicate print request would already have
        // raised the count to 3.
        QTest::qWait(0);
        QCOMPARE(commands->prints, 2);
    }

    void replayVideoFromTheMenu()
    {
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 6);
        const QString folder = dir.filePath(QStringLiteral("videos"));
        QDir().mkpath(folder);
        // The first name holds a full stop, which isValidFileName refuses (see fileNameCheck), so
        // the first option run is refused. The second takes "replay".
        QStringList names{QStringLiteral("bad.name"), QStringLiteral("replay")};
        // Runs once for each option dialog and uses up the names in order. When screenshots are
        // kept, the dialog is shown and grabbed before it is filled.
        commands->fillOptions = [&](QDialog *dialog) {
            const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
            if (!shots.isEmpty()) {
                dialog->show();
                if (QTest::qWaitForWindowExposed(dialog))
                    dialog->grab().save(shots + "/video-options.png");
            }
            fillVideoOptions(dialog, folder, names.takeFirst());
            return dialog->result();
        };
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        QSignalSpy progress(creator, &MediaCreator::onUpdatingLoaderValue);
        // One scripted answer for the single question that the refused name raises, after which
        // the options come back.
        dialogs->answers << 1;
        // The trigger returns with the export still running. The checks that follow see the export
        // in progress.
        window->form()->actionVideoExport->trigger();
        // The refused name was told and the options asked for again.
        QCOMPARE(commands->optionRuns, 2);
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].second, tr_(17));
        QVERIFY(creator->getMediaExportInProgress());
        QVERIFY(window->getProgressBar()->isVisible());
        // Access stays at 0 while the export records, and returns to 1 once it ends.
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY2(videoExportEnds(finished), "the video export stopped before its end");
        // A finished export reports true in both of its first two arguments. A cancel gives
        // (false, true), a folder removed while recording (true, false) and an encoder failure
        // (false, false).
        QVERIFY(finished[0].at(0).toBool() && finished[0].at(1).toBool());
        QVERIFY(!progress.isEmpty());
        QVERIFY(!window->getProgressBar()->isVisible());
        QCOMPARE(sheet()->getAccess(), 1);
        // Success is told once, with its own message.
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(32));
        // The video is written as the chosen name plus ".mp4" in the folder taken from the
        // chooser.
        const QString video = folder + QStringLiteral("/replay.mp4");
        // ffprobe decodes every frame of the first video stream. A CSV line starting with "video,"
        // shows that a readable video stream is present.
        const QString probe = QString::fromLatin1(runTool(
            QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                        "stream=codec_type,width,height,nb_read_frames", "-of", "csv=p=0", video}));
        QVERIFY2(probe.startsWith(QStringLiteral("video,")), qPrintable(probe));

        // Cancelled from the progress dialog: no message, the replay stops, the sheet is free.
        dialogs->told.clear();
        // The next options run takes this name, which isValidFileName accepts.
        names = QStringList{QStringLiteral("cancelled")};
        finished.clear();
        // True means the export started after its options were accepted.
        QVERIFY(window->videoExport(0));
        // The progress window's cancel signal is emitted directly, as its cancel button would do.
        emit window->getProgressBar()->onActionCanceled();
        QTRY_COMPARE(finished.size(), 1);
        // A cancel reports (false, true) and tells nothing to the user.
        QVERIFY(!finished[0].at(0).toBool() && finished[0].at(1).toBool());
        QVERIFY(dialogs->told.isEmpty());
        QVERIFY(!window->getReplayManager()->isPlaying());
        QCOMPARE(sheet()->getAccess(), 1);
        // No partial file is left where the cancelled video would have gone.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/cancelled.mp4")));
    }

    void trackVideoFromThe3DRecorder()
    {
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 4);
        Replay3DManager *track = window->getReplay3DManager();
        // Frames are added by hand between starting and stopping the recording. The 40 frames, 42
        // ms apart, make about 1.6 s of track moving along x.
        track->recordPosition();
        const QTime start = QTime::currentTime();
        for (int i = 0; i < 40; ++i)
            track->addFrameAt(QVector3D(0.01f * i, 0, 0.1f), QVector2D(), start.addMSecs(42 * i));
        track->stopRecordPosition();
        const QString folder = dir.filePath(QStringLiteral("track"));
        QDir().mkpath(folder);
        // The time is not set here because the track proposes its own, read-only, as videoRefusals
        // checks.
        commands->fillOptions = [&](QDialog *dialog) {
            auto *options = qobject_cast<MediaCreatorWindow *>(dialog);
            options->setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });
            dialog->findChild<QPushButton *>(QStringLiteral("BrowseLocationButton"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("NameLineEdit"))->setText(QStringLiteral("track"));
            dialog->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
            return dialog->result();
        };
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        // Starting the replay recording asks for the options itself and then starts the export,
        // which is already running when it returns.
        track->recordReplay();
        QVERIFY(track->getRecordReplayInProgress());
        QVERIFY(window->getProgressBar()->isVisible());
        QCOMPARE(sheet()->getAccess(), 0);
        QVERIFY2(videoExportEnds(finished), "the track video stopped before its end");
        QCOMPARE(finished.size(), 1);
        QVERIFY2(finished[0].at(0).toBool() && finished[0].at(1).toBool(), "the track video was not written");
        // The third argument carries the media kind, which the track export reports as
        // MediaType(1).
        QCOMPARE(finished[0].at(2).value<MediaType>(), MediaType(1));
        QCOMPARE(sheet()->getAccess(), 1);
        const QString probe = QString::fromLatin1(runTool(
            QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_type", "-of", "csv=p=0", folder + "/track.mp4"}));
        QVERIFY2(probe.startsWith(QStringLiteral("video")), qPrintable(probe));
    }

    void videoRefusals()
    {
        // An empty drawing is told, the sheet stays free and no dialog opens.
        QVERIFY(!window->videoExport(0));
        // One message and nothing else: no options dialog, and the sheet stays writable.
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(15));
        QCOMPARE(commands->optionRuns, 0);
        QCOMPARE(sheet()->getAccess(), 1);

        // Cancelling the options dialog ends the command with the sheet free.
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 4);
        // fillOptions is null since init(), so the options dialog ends unaccepted and the command
        // returns false.
        QVERIFY(!window->videoExport(0));
        QCOMPARE(commands->optionRuns, 1);
        QCOMPARE(sheet()->getAccess(), 1);

        // The 3D track proposes frames / 30 s, locked, at the view's size made even.
        Replay3DManager *track = window->getReplay3DManager();
        const QTime start = QTime::currentTime();
        // 150 frames, 33 ms apart, make about 5 s of recorded track.
        for (int i = 0; i < 150; ++i)
            track->addFrameAt(QVector3D(0, 0, 0.1f), QVector2D(), start.addMSecs(33 * i));
        double proposed = -1;
        bool locked = false;
        // Only reads the proposed time and whether it can be edited, then refuses the dialog.
        commands->fillOptions = [&](QDialog *dialog) {
            auto *time = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("TimeLineEdit"));
            proposed = time->value();
            locked = time->isReadOnly();
            return int(QDialog::Rejected);
        };
        // Playing builds the play list, whose frame count is the value the export bases its time
        // on. It is stopped again straight away.
        track->playReplayPosition(); // the play list of the recorded frames
        const int frames = track->getRecordedFramesCount();
        track->stopReplayPosition();
        // More than 60 frames makes the proposed time at least 2 s, clearly different from any
        // default.
        QVERIFY(frames > 60);
        QVERIFY(!window->videoExport(1));
        // The proposal is frames / 30, rounded to one decimal. For example, 150 frames give 5.0 s
        // and 148 give 4.933, which qRound(49.33) / 10 makes 4.9.
        QCOMPARE(proposed, qRound(frames / 30.0 * 10) / 10.0);
        QVERIFY(locked);
        QCOMPARE(sheet()->getAccess(), 1);

        // A locked sheet is told at once.
        dialogs->told.clear();
        // With the sheet read-only, the command tells at once and returns false before any dialog.
        window->setDrawingSheetAccesToReadOnly();
        QVERIFY(!window->videoExport(0));
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(18));
        window->setDrawingSheetAccesToReadWrite();
    }

    void gifFromScreenshots()
    {
        // No screenshots: told, the sheet free, no dialog.
        QVERIFY(window->getGIFCreator()->isEmpty());
        // Called through the slot. With no screenshots, it stops before any option dialog.
        window->on_actionGIF_export_triggered();
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].second, tr_(19));
        QCOMPARE(commands->optionRuns, 0);
        QCOMPARE(sheet()->getAccess(), 1);

        dialogs->told.clear();
        // Two 40 x 30 frames, red then blue, give a GIF whose two frames identify can count.
        QImage shot(40, 30, QImage::Format_RGB32);
        shot.fill(Qt::red);
        window->getGIFCreator()->addScreen(shot);
        shot.fill(Qt::blue);
        window->getGIFCreator()->addScreen(shot);
        const QString folder = dir.filePath(QStringLiteral("gifs"));
        QDir().mkpath(folder);
        commands->fillOptions = [&](QDialog *dialog) {
            auto *options = qobject_cast<GIFCreatorWindow *>(dialog);
            options->setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });
            dialog->findChild<QPushButton *>(QStringLiteral("BrowseLocationButton"))->click();
            // The low resolution is chosen in the options.
            dialog->findChild<QRadioButton *>(QStringLiteral("ResolutionLowButton"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("NameLineEdit"))->setText(QStringLiteral("strip"));
            dialog->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
            return dialog->result();
        };
        QSignalSpy finished(window->getGIFCreator(), &GIFCreator::onFinishingGIFExport);
        QSignalSpy progress(window->getGIFCreator(), &GIFCreator::onUpdatingLoaderValue);
        window->on_actionGIF_export_triggered();
        // The GIF's progress count is the sign of life. The wait gives up only when it stops
        // moving before the finish signal.
        QVERIFY2(TestSupport::waitWhileAdvancing([&] { return !finished.isEmpty(); }, [&] { return progress.size(); },
                                                 "the GIF export"),
                 "the GIF export stopped before its end");
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished[0].at(0).toBool() && finished[0].at(1).toBool());
        // Exactly one message, the GIF's own success text.
        QCOMPARE(dialogs->told.size(), 1);
        // The GIF has its own message: rows 32 and 33 speak of a video.
        QCOMPARE(dialogs->told[0].second,
                 QCoreApplication::translate("MainWindow", "Your GIF has been successfully exported."));
        QCOMPARE(sheet()->getAccess(), 1);
        const QString described = QString::fromLatin1(runTool(
            QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m\\n"), folder + "/strip.gif"}));
        // identify prints one line per frame, so two screenshots give two lines of "GIF".
        QCOMPARE(described, QStringLiteral("GIF\nGIF\n"));

        // The GIF cannot be started (its scratch file cannot be made under a plain file): the
        // GIF failure is told, not the video's, and the sheet is free again.
        dialogs->told.clear();
        dialogs->asked.clear();
        // A plain file, below which no folder can be made, so the GIF's scratch folder cannot
        // exist.
        QFile plain(dir.filePath(QStringLiteral("gif-scratch")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The GIF scratch folder is placed below the plain file.
        window->getGIFCreator()->setTemporaryFolder(plain.fileName() + QStringLiteral("/sub"));
        // The earlier GIF is removed so that the check at the end can prove nothing was written.
        QVERIFY(QFile::remove(folder + "/strip.gif"));
        window->on_actionGIF_export_triggered();
        // The scratch folder is reset as soon as the command returns, so later exports do not
        // inherit the unusable path.
        window->getGIFCreator()->setTemporaryFolder(QString());
        // The failure comes as a question with the GIF's own text. Nothing is told.
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].second,
                 QCoreApplication::translate("MainWindow", "GIF export failed. Please contact support."));
        QVERIFY(dialogs->told.isEmpty());
        // Still one finish signal from the earlier export: the failed start emits none.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(!QFile::exists(folder + "/strip.gif"));
        // The screenshots are cleared so later functions find the GIF writer empty.
        window->getGIFCreator()->clearScreens();
    }

    // A folder that does not exist or takes no file is named to the user; nothing is written.
    // Both folders refuse files whoever runs the test, the administrator included.
    void exportIntoAFolderThatTakesNoFile_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("missing");
        // The test function creates "plain" as a file before every row, so "plain/sub" cannot
        // exist.
        const QString underAFile = dir.filePath(QStringLiteral("plain/sub"));
        const QList<QPair<QString, QString>> kinds = {{"PNG (*.png)", ".png"},
                                                      {"Scalable Vector Graphics (*.svg)", ".svg"},
                                                      {"Photoshop Document (*.psd)", ".psd"}};
        for (const auto &kind : kinds) {
            // `missing` picks the expected message: "does not exist" for the path under a file,
            // "not allowed to write" for /proc.
            QTest::addRow("%s under a file", qPrintable(kind.second)) << kind.first << kind.second << underAFile << true;
            QTest::addRow("%s in /proc", qPrintable(kind.second)) << kind.first << kind.second << "/proc" << false;
        }
    }
    void exportIntoAFolderThatTakesNoFile()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, folder);
        QFETCH(bool, missing);
        // Opening with WriteOnly creates or truncates the file, so each row starts with "plain" as
        // an empty file.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f));
        // The filter adds the suffix to "drawing". The folder part is what must be refused.
        commands->saveName = folder + QStringLiteral("/drawing");
        commands->filter = filter;
        QSignalSpy ended(window, &MainWindow::exportDrawingEnded);
        window->form()->actionExport->trigger();
        QVERIFY(!ended.isEmpty() || ended.wait(TestSupport::patience(60000)));
        // An export that wrote nothing ends with an empty string as its first argument.
        QCOMPARE(ended.first().first().toString(), QString());
        QVERIFY(!window->getCurrentExporter());
        // The message may arrive after the end signal, so it is polled.
        QTRY_COMPARE(dialogs->told.size(), 1);
        // The refusal is told as an error naming the folder.
        QCOMPARE(dialogs->told[0].first, int(NotificationType::Error));
        const QString expected = missing
                                     ? MainWindow::tr("Nothing was exported: the folder %1 does not exist.").arg(folder)
                                     : MainWindow::tr("Nothing was exported: you are not allowed to write in the folder %1.")
                                           .arg(folder);
        QCOMPARE(dialogs->told[0].second, expected);
        // No file with the row's suffix may appear in the refused folder.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/drawing") + suffix));
        keepScreen(QStringLiteral("export-refused") + suffix);
    }

    // The video's folder is tried when the options are accepted, before a frame is encoded:
    // the reason is told and the options come back.
    void videoIntoAFolderThatTakesNoFile()
    {
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 6);
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The folder sits below a plain file, so it can never be created.
        const QString folder = dir.filePath(QStringLiteral("plain/videos"));
        commands->fillOptions = [&](QDialog *dialog) {
            // The first run fills in the impossible folder. The second, shown after the refusal,
            // is rejected, so the command ends.
            if (commands->optionRuns > 1)
                return int(QDialog::Rejected);
            fillVideoOptions(dialog, folder, QStringLiteral("replay"));
            return dialog->result();
        };
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy progress(creator, &MediaCreator::onUpdatingLoaderValue);
        // Returns false because no export was started.
        QVERIFY(!window->videoExport(0));
        QCOMPARE(commands->optionRuns, 2);
        QCOMPARE(dialogs->asked.size(), 1);
        // The reason is asked, not told, so the options can come back after it.
        QCOMPARE(dialogs->asked[0].first, int(NotificationType::Error));
        QCOMPARE(dialogs->asked[0].second,
                 MainWindow::tr("Nothing was exported: the folder %1 does not exist.").arg(folder));
        QVERIFY(!creator->getMediaExportInProgress());
        // No progress at all: the folder is checked before any frame is encoded.
        QVERIFY(progress.isEmpty());
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(!window->getProgressBar()->isVisible());
    }

    // A folder that goes away while the replay records: the finished video cannot be put in
    // place, and the message names the file instead of asking to contact support.
    void videoWhoseFolderGoesWhileRecording()
    {
        // A short video is enough.
        const auto restore = shortReplayVideo();
        // Drawn before the export, so the replay has something to record.
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 6);
        const QString folder = dir.filePath(QStringLiteral("going"));
        QVERIFY(QDir().mkpath(folder));
        commands->fillOptions = [&](QDialog *dialog) {
            fillVideoOptions(dialog, folder, QStringLiteral("replay"));
            return dialog->result();
        };
        MediaCreator *creator = window->getMediaCreator();
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        // The export starts, and the folder is removed while the replay is still recording.
        QVERIFY(window->videoExport(0));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY2(videoExportEnds(finished), "the video export stopped before its end");
        // Frames were encoded but the file could not be placed: (true, false).
        QVERIFY(finished[0].at(0).toBool() && !finished[0].at(1).toBool());
        QCOMPARE(dialogs->told.size(), 1);
        // The message names the full path of the video that could not be written.
        QCOMPARE(dialogs->told[0].second, MainWindow::tr("Nothing was exported: %1 could not be written.")
                                              .arg(folder + QStringLiteral("/replay.mp4")));
        QCOMPARE(sheet()->getAccess(), 1);
        // No temporary file is left recorded after the failed move.
        QVERIFY(creator->getTemporaryFileName().isEmpty());
    }

    // A frame that fails to encode ends the export from the renderer's frame, whose lock is
    // held; the failure's reaction (message, replay reset, reload of the drawing, which takes
    // that lock) used to run right there and hung the program for good. It runs after the frame.
    void replayVideoWhoseEncoderFailsAtFrame3()
    {
        // Two strokes give the replay enough frames to reach the failing third one.
        DocumentTest::mouseStroke(window, QVector2D(-0.5f, -0.5f), QVector2D(0.5f, 0.4f), 6);
        DocumentTest::mouseStroke(window, QVector2D(-0.4f, 0.5f), QVector2D(0.5f, -0.4f), 6);
        // The drawing is kept so it can be compared with what the window reloads after the
        // failure.
        const DocumentTest::Snapshot drawn = DocumentTest::snapshot(window);
        const QString folder = dir.filePath(QStringLiteral("failing"));
        QVERIFY(QDir().mkpath(folder));
        commands->fillOptions = [&](QDialog *dialog) {
            fillVideoOptions(dialog, folder, QStringLiteral("replay"));
            return dialog->result();
        };
        MediaCreator *creator = window->getMediaCreator();
        // Fails on its third frame. Ownership passes to the creator through the unique_ptr. The
        // raw pointer is only read until the encoder is replaced at the end.
        auto *encoder = new FailingEncoder(3);
        creator->setEncoder(std::unique_ptr<FFmpegWrapper>(encoder));
        QSignalSpy finished(creator, &MediaCreator::onFinishingMediaExport);
        QVERIFY(window->videoExport(0));
        QVERIFY2(videoExportEnds(finished), "the video export stopped before its third frame");
        // The encoder was given exactly three frames: none reached it after the failure.
        QCOMPARE(encoder->frames, 3);
        // An encoder failure reports (false, false) and tells the user an error.
        QVERIFY(!finished[0].at(0).toBool() && !finished[0].at(1).toBool());
        QCOMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told[0].first, int(NotificationType::Error));
        QCOMPARE(dialogs->told[0].second, tr_(33));

        // The window answers: frames run again, the replay is over, the drawing is back and
        // can be drawn on.
        QVERIFY(!screenshot().isNull());
        // The replay is stopped after the failing frame, so its end is polled.
        QTRY_VERIFY(!window->getReplayManager()->isPlaying());
        QVERIFY(!window->getReplayManager()->isRecording());
        QCOMPARE(sheet()->getAccess(), 1);
        QVERIFY(!window->getProgressBar()->isVisible());
        // The reload must give back the same drawing that was there before the export.
        QCOMPARE(DocumentTest::snapshot(window), drawn);
        // A new stroke is counted, so the sheet accepts drawing again.
        DocumentTest::mouseStroke(window, QVector2D(0.1f, 0.1f), QVector2D(0.3f, 0.3f), 4);
        QCOMPARE(DocumentTest::snapshot(window).strokeCount(), drawn.strokeCount() + 1);
        // One message, and nothing more arrives from the frames the replay still asked for.
        QTest::qWait(300);
        // After waiting, still one end signal and one message: the frames the replay had already
        // asked for add nothing.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dialogs->told.size(), 1);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/replay.mp4")));
        // A normal encoder is restored so that later functions export real videos.
        creator->setEncoder(std::unique_ptr<FFmpegWrapper>(new FFmpegWrapper));
    }

    void fileNameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // An empty name passes this check. The other rows show that a full stop, slash, brace,
        // quote or caret are refused, while spaces, hyphens, underscores and accented letters are
        // accepted.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "My replay-2_é" << true;
        QTest::newRow("full stop") << "a.b" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("brace") << "a}" << false;
        QTest::newRow("quote") << "\"" << false;
        QTest::newRow("caret") << "^" << false;
    }
    void fileNameCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        // isValidFileName is a free function and is tested without the window.
        QCOMPARE(isValidFileName(name), valid);
    }
};

LUMETRA_TEST_MAIN(TestImportExportCommands)
#include "tst_importexportcommands.moc"
