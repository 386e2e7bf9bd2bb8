// Guards the browser of the drawings on the device's memory card, against the simulated
// device: thumbnails decoded in the wrong order of bits or pixels, a grid that misplaces
// them, an import that converts in another order than the selection, counts a failed file as
// imported or hides which one failed, a drawing whose last fragment is lost failing the
// whole import, a deletion without "Yes", "No file found" shown while
// drawings remain, a thumbnail that never comes holding up the grid.
#include "DeviceWindowsFixture.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "devicedialogs/FileDeletingWindow.h"
#include "devicedialogs/FileLoadingWindow.h"
#include "devicedialogs/StandaloneWindow.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/SerializationManager.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A drawing of `strokes` strokes (each of `dots` samples), one layer per stroke.
QByteArray drawing(int strokes, int dots = 4)
{
    // Each stroke gets dots + 1 samples: the first dots touch the card and the extra last one has
    // contact 0, which ends the stroke. With 4 dots, 3 strokes give 15 samples.
    QVector<PenSample> samples;
    for (int s = 0; s < strokes; ++s) {
        for (int i = 0; i <= dots; ++i) {
            PenSample p;
            // Each stroke starts 900 units to the right of the one before it, so strokes of one
            // drawing never overlap. Within a stroke the points step 60 in x and 40 in y.
            p.x = qint16(3000 + s * 900 + i * 60);
            p.y = qint16(6000 + i * 40);
            p.contact = i < dots ? 1 : 0;
            samples << p;
        }
    }
    return MemoryCardKanvo::recordedDrawing(samples);
}

// Gives the stroke count of each layer of a saved drawing, in layer order, so a file made by
// drawing(3) reads back as {1, 1, 1}.
QVector<int> strokesPerLayer(const QString &path)
{
    DrawingLib::SerializationManager reader;
    std::unique_ptr<DrawingLib::DrawingSheet> sheet(reader.deserialize(path));
    QVector<int> n;
    // If the file cannot be read back, the result is empty, and any comparison with an expected
    // layout then fails.
    if (sheet)
        for (const QPointer<DrawingLib::Layer> &layer : *sheet->layers)
            n << layer->strokes.size();
    return n;
}

} // namespace

// Holds the simulated card, the controller on it, the browser window and the import folder for one
// test. Every member is rebuilt by openWith or by the test itself, and cleanup drops them all.
class TestDrawingsBrowser : public QObject
{
    Q_OBJECT
    std::unique_ptr<PluggedCard> card;
    // Created by openedController once the card is plugged. The browser only receives a raw
    // pointer to it, so it must outlive the browser.
    std::unique_ptr<LUMETRAController> controller;
    std::unique_ptr<StandaloneWindow> browser;
    // The folder the replaced folder chooser returns, so imports write here and never into the
    // user's folders.
    std::unique_ptr<QTemporaryDir> folder;

    // Looks a widget up by its object name. When no child has that name it returns null, so the
    // getters below assume the name still exists in the form.
    template <typename W> W *child(QObject *in, const char *name) const { return in->findChild<W *>(QLatin1String(name)); }
    // Text of the browser's information label. It is compared with tr_ texts by number rather than
    // by wording.
    QString info() const { return child<QLabel>(browser.get(), "lblInfos")->text(); }
    bool infoShown() const { return child<QFrame>(browser.get(), "frmInfos")->isVisible(); }

    // Builds a card holding `files` drawings, numbered from 1. Drawing i has i strokes and a
    // thumbnail of width 24 + i and height 32, so each button's icon shows which file it is.
    // Thumbnails whose number is in silentThumbnails are never answered.
    void openWith(int files, const QSet<int> &silentThumbnails = {})
    {
        card.reset(new PluggedCard);
        for (int i = 1; i <= files; ++i)
            card->device.addFile(drawing(i), MemoryCardKanvo::thumbnailImage(24 + i, 32, i));
        card->device.silentThumbnails = silentThumbnails;
        controller = openedController();
        // A thumbnail that never answers is given up after the step time-out, so the grid
        // waits that long; one that answers must never lose the race on a busy machine.
        controller->getFileManager()->setStepTimeouts(TestSupport::patience(3000), TestSupport::patience(3000));
        // The browser is created only once the controller reports every file, so its grid is built
        // from the full list.
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() &&
                                     controller->getFileManager()->getFilesNumber() == files,
                                 TestSupport::patience(5000));
        browser.reset(new StandaloneWindow(nullptr, controller.get()));
        folder.reset(new QTemporaryDir);
        // Replaces the folder dialog: any import lands in the temporary folder with no window to
        // answer.
        browser->setFolderChooser([this](QWidget *, QString) { return folder->path(); });
        browser->show();
        // Waits for one button per file, silent ones included. Those come only after the thumbnail
        // step times out, hence the longer wait.
        QTRY_COMPARE_WITH_TIMEOUT(browser->getVignetteButtons().size(), files, TestSupport::patience(8000));
    }

    // File numbers are 1-based while the button list is 0-based. Each click toggles, so naming a
    // selected file again deselects it.
    void select(const QVector<int> &fileNumbers)
    {
        for (int n : fileNumbers)
            browser->getVignetteButtons().at(n - 1)->click();
    }

private slots:
    // The browser goes first because it holds the controller by raw pointer; the controller goes
    // before the card it talks to.
    void cleanup()
    {
        browser.reset();
        controller.reset();
        card.reset();
        folder.reset();
    }

    void thumbnailBits_data()
    {
        // Each row feeds a raw thumbnail, the image size it must decode to, and the single pixel
        // that must come out dark.
        QTest::addColumn<QByteArray>("vignette");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("ink");
        // A 3-byte header followed by 64 bytes of pixels, that is 512 bits, one for each pixel of
        // the 32 × 16 image.
        QByteArray first = QByteArray("\x10\x10\x20", 3) + QByteArray(64, '\0');
        first[3] = 1;
        QTest::newRow("first bit is the top-left pixel") << first << QSize(32, 16) << QPoint(0, 0);
        QByteArray column = QByteArray("\x10\x10\x20", 3) + QByteArray(64, '\0');
        column[3 + 2] = 2; // bit 17: second column, second row
        QTest::newRow("columns of 16 pixels") << column << QSize(32, 16) << QPoint(1, 1);
        QByteArray last = QByteArray("\x10\x10\x20", 3) + QByteArray(64, '\0');
        // The top bit of the last byte is bit 511, the final pixel.
        last[3 + 63] = char(0x80);
        QTest::newRow("last bit is the bottom-right pixel") << last << QSize(32, 16) << QPoint(31, 15);
        // Only one byte of pixels follows the header. Its first bit inks (0, 0), and the 15 pixels
        // with no bit must come out as paper, so exactly one dark pixel is still counted.
        QTest::newRow("short pixel data is paper") << QByteArray("\x10\x04\x04\x01", 4) << QSize(4, 4) << QPoint(0, 0);
    }

    void thumbnailBits()
    {
        QFETCH(QByteArray, vignette);
        QFETCH(QSize, size);
        QFETCH(QPoint, ink);
        const QImage image = StandaloneWindow::decodeVignette(vignette);
        QCOMPARE(image.size(), size);
        // Counting every dark pixel catches a decoder that inks the right pixel but also sets
        // others.
        int black = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    ++black;
        QCOMPARE(black, 1);
        QCOMPARE(qGray(image.pixel(ink)), 0);
        // An empty input, and an input with a header unlike the rows above, both give a null
        // image, even though the second one's pixel bytes are all set.
        QVERIFY(StandaloneWindow::decodeVignette(QByteArray()).isNull());
        QVERIFY(StandaloneWindow::decodeVignette(QByteArray("\x08\x10\x10", 3) + QByteArray(32, '\xff')).isNull());
    }

    void gridAndSelection()
    {
        openWith(6, {5}); // thumbnail 5 never answers: it shows as the blank placeholder
        QVERIFY(!infoShown());
        // The file count label shows the device's count.
        QCOMPARE(child<QLabel>(browser.get(), "lblFilesNumber")->text(), QStringLiteral("6"));
        auto *grid = child<QGridLayout>(browser.get(), "VignettesGrid");
        int row = -1, column = -1, span = 0;
        // The same span variable takes both the row and column spans, which are not checked.
        grid->getItemPosition(grid->indexOf(browser->getVignetteButtons().at(5)), &row, &column, &span, &span);
        // The sixth button, at index 5, must sit on the second row, second column.
        QCOMPARE(QPoint(column, row), QPoint(1, 1));
        // Button 5's thumbnail never came, so it shows the placeholder at 91 × 128. Button 1
        // instead has its real thumbnail size: 24 + 1 wide, 32 high.
        QCOMPARE(browser->getVignetteButtons().at(4)->iconSize(), QSize(91, 128));
        QCOMPARE(browser->getVignetteButtons().at(0)->iconSize(), QSize(25, 32));
        keepScreenshot(browser.get(), QStringLiteral("drawings_browser"));

        auto *all = child<QPushButton>(browser.get(), "pbSelectAll");
        all->click();
        // Select all lists files in ascending order.
        QCOMPARE(browser->getSelectedFiles(), (QVector<int>{1, 2, 3, 4, 5, 6}));
        select({2});
        // Clicking file 2 after select all deselects only that file. The others keep their order
        // and the Select all button stays checked.
        QCOMPARE(browser->getSelectedFiles(), (QVector<int>{1, 3, 4, 5, 6}));
        QVERIFY(all->isChecked());
        QCOMPARE(child<QLabel>(browser.get(), "lblSelectedFilesNumber")->text(), QStringLiteral("5"));
        keepScreenshot(browser.get(), QStringLiteral("drawings_browser_selected"));
    }

    void importInSelectionOrder()
    {
        openWith(4);
        {
            // The answerer closes whatever modal box the click opens and records its text. Its
            // scope ends before the real import.
            ModalAnswerer answerer;
            child<QPushButton>(browser.get(), "pbImport")->click();
            // With nothing selected, Import only raises message 83.
            QCOMPARE(answerer.texts, QStringList{tr_(83)});
        }
        select({3, 1, 2});
        // The selection keeps click order, not file order.
        QCOMPARE(browser->getSelectedFiles(), (QVector<int>{3, 1, 2}));
        FileLoadingWindow *loading = browser->getFileLoadingWindow();
        QSignalSpy loaded(controller->getFileManager(), &FileManager::filesAreLoaded);
        child<QPushButton>(browser.get(), "pbImport")->click();
        QVERIFY(loading->isVisible());
        // Right after the click the loading window already shows the first of the three files.
        QCOMPARE(child<QLabel>(loading, "lblCurrentFile")->text(), QStringLiteral("1/3") + tr_(62));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, TestSupport::patience(10000));
        // The chosen folder becomes both the remembered save path and the remembered load path.
        QCOMPARE(UserInfo::getSavePath(), folder->path());
        QCOMPARE(UserInfo::getLoadPath(), folder->path());

        const QStringList written = browser->getConvertedFiles();
        QCOMPARE(written.size(), 3);
        // Drawing i has i strokes and one layer per stroke. In selection order 3, 1, 2 that gives
        // three single-stroke layers, then one, then two.
        const QVector<QVector<int>> expected{{1, 1, 1}, {1}, {1, 1}}; // device files 3, 1, 2
        for (int i = 0; i < 3; ++i) {
            // Output names are numbered by position in the selection, so lmtr_file_1_ holds device
            // file 3.
            QVERIFY2(QFileInfo(written.at(i)).fileName().startsWith(QStringLiteral("lmtr_file_%1_").arg(i + 1)),
                     qPrintable(written.at(i)));
            QCOMPARE(QFileInfo(written.at(i)).absolutePath(), folder->path());
            QCOMPARE(strokesPerLayer(written.at(i)), expected.at(i));
        }
        QCOMPARE(child<QLabel>(loading, "lblNbImportedFiles")->text(), QStringLiteral("3"));
        QVERIFY(!child<QLabel>(loading, "lblNbCorruptedFiles")->isVisible());
        // Once the import is done, the OK button carries text 59.
        QCOMPARE(child<QPushButton>(loading, "pbOK")->text(), tr_(59));
        QVERIFY(child<QPushButton>(loading, "pbOpenFolder")->isEnabled());
        keepScreenshot(loading, QStringLiteral("file_loading_done"));

        // "Open now" closes both windows and asks for a drawing to open.
        QSignalSpy open(loading, &FileLoadingWindow::loadImportedFile);
        // Closing the browser asks for a drawing sheet, counted here.
        QSignalSpy activate(browser.get(), &StandaloneWindow::activateDrawingSheet);
        child<QPushButton>(loading, "pbOpenFolder")->click();
        QCOMPARE(open.count(), 1);
        QVERIFY(!browser->isVisible());
        QCOMPARE(activate.count(), 1);
    }

    // A remembered folder that no longer exists made the folder chooser start there, with its
    // choose button disabled until a path was typed: it starts where the other choosers do.
    void importChooserStartsInAnExistingFolder()
    {
        openWith(2);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The expected start folder is Documents when it exists, otherwise the home folder.
        const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QStringList starts;
        // The chooser records where it was asked to start. It returns an empty path, which cancels
        // the import, so no loading window opens.
        browser->setFolderChooser([&starts](QWidget *, QString start) {
            starts << start;
            return QString();
        });
        select({1});
        // A remembered save path under a folder that does not exist must give way to the fallback.
        // A path that exists, set next, is used as is.
        UserInfo::setSavePath(folder->path() + QStringLiteral("/gone/Documents"));
        child<QPushButton>(browser.get(), "pbImport")->click();
        UserInfo::setSavePath(folder->path());
        child<QPushButton>(browser.get(), "pbImport")->click();
        QCOMPARE(starts, (QStringList{fallback, folder->path()}));
        QVERIFY(!browser->getFileLoadingWindow()->isVisible());
    }

    void corruptedRecordingNamed()
    {
        openWith(3);
        // The extra byte is added after the list and thumbnails were read, so only the download of
        // file 2 sees it.
        card->device.files[1].data.append(char(0xC8)); // file 2 ends on an unknown record
        select({1, 2, 3});
        QSignalSpy loaded(controller->getFileManager(), &FileManager::filesAreLoaded);
        child<QPushButton>(browser.get(), "pbImport")->click();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, TestSupport::patience(10000));
        FileLoadingWindow *loading = browser->getFileLoadingWindow();
        QCOMPARE(browser->getConvertedFiles().size(), 2);
        // The failed file leaves nothing in the folder: only two .lmtr files are written.
        QCOMPARE(QDir(folder->path()).entryList({QStringLiteral("*.lmtr")}).size(), 2);
        QCOMPARE(child<QLabel>(loading, "lblNbImportedFiles")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>(loading, "lblNbCorruptedFiles")->text(), QStringLiteral("1"));
        // The failure text names the file by its device number.
        QVERIFY(child<QLabel>(loading, "lblOprationFailed")->text().contains(QStringLiteral("#2")));
        keepScreenshot(loading, QStringLiteral("file_loading_corrupted"));
    }

    void importWhenALastFragmentIsLost_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<int>("imported");
        QTest::newRow("lost once, sent again") << "once" << 3;
        QTest::newRow("refused when asked again") << "refused" << 2;
        QTest::newRow("never sent again") << "silent" << 2;
    }

    // The last fragment of the third drawing does not come with the others: it is asked for
    // again; when it still cannot be had that drawing alone fails, named in the loading window,
    // and the two others are imported. No time-out ends the import.
    void importWhenALastFragmentIsLost()
    {
        QFETCH(QString, loss);
        QFETCH(int, imported);
        openWith(3);
        FileManager *fm = controller->getFileManager();
        // Index of the last fragment of device file 3. It must be above 0, so that other fragments
        // of that file arrive before the lost one.
        const int last = int(MemoryCardKanvo::fragmentCountOf(card->device.files.at(2).data)) - 1;
        QVERIFY(last > 0);
        if (loss == QLatin1String("once")) {
            // Selecting file 3 first makes it the next file downloaded, which is the one
            // dropNextFile hits.
            select({3, 1, 2}); // the lost fragment is in the first file asked for
            card->device.dropNextFile = {last};
        } else {
            select({1, 2, 3});
            // File 3's last fragment can never be read. With the silent flag set, the device does
            // not answer a request for it; otherwise it refuses the request.
            card->device.unreadableFragments[3] = {last};
            card->device.silentOnUnreadable = loss == QLatin1String("silent");
        }
        // Only in the silent case is the first step time-out short enough to matter. In the other
        // two cases 60 s keeps a time-out from ending the download, so the result comes from the
        // resend or the refusal.
        fm->setStepTimeouts(TestSupport::patience(loss == QLatin1String("silent") ? 3000 : 60000),
                            TestSupport::patience(3000), 300);
        ModalAnswerer answerer;
        QSignalSpy loaded(fm, &FileManager::filesAreLoaded);
        // Giving up on one fragment must not raise the general operation time-out.
        QSignalSpy timedOut(fm, &FileManager::operationTimeout);
        child<QPushButton>(browser.get(), "pbImport")->click();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, TestSupport::patience(20000));
        FileLoadingWindow *loading = browser->getFileLoadingWindow();
        QVERIFY(loading->isVisible());
        QCOMPARE(timedOut.count(), 0);
        // A fragment that cannot be had raises no modal message; it is reported only in the
        // loading window.
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(browser->getConvertedFiles().size(), imported);
        QCOMPARE(QDir(folder->path()).entryList({QStringLiteral("*.lmtr")}).size(), imported);
        QCOMPARE(child<QLabel>(loading, "lblNbImportedFiles")->text(), QString::number(imported));
        // When the fragment is sent again on request, all three files convert and no failure is
        // shown.
        if (imported == 3) {
            QVERIFY(!child<QLabel>(loading, "lblNbCorruptedFiles")->isVisible());
            return;
        }
        QCOMPARE(child<QLabel>(loading, "lblNbCorruptedFiles")->text(), QStringLiteral("1"));
        QVERIFY(child<QLabel>(loading, "lblOprationFailed")->isVisible());
        QVERIFY2(child<QLabel>(loading, "lblOprationFailed")->text().contains(QStringLiteral("#3")),
                 qPrintable(child<QLabel>(loading, "lblOprationFailed")->text()));
        // Only the drawing that lost its fragment is named; files 1 and 2 converted.
        QVERIFY(!child<QLabel>(loading, "lblOprationFailed")->text().contains(QStringLiteral("#1")));
        QVERIFY(!child<QLabel>(loading, "lblOprationFailed")->text().contains(QStringLiteral("#2")));
        keepScreenshot(loading, QStringLiteral("file_loading_download_failed_") + loss);
    }

    void deleteAfterYesAndReload_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("remaining");
        // Answering No leaves all 5 files; Yes deletes the 2 selected, leaving 3.
        QTest::newRow("no") << "NoButton" << 5;
        QTest::newRow("yes") << "YesButton" << 3;
    }

    void deleteAfterYesAndReload()
    {
        QFETCH(QString, answer);
        QFETCH(int, remaining);
        openWith(5);
        select({4, 2});
        QSignalSpy deleted(controller->getFileManager(), &FileManager::filesAreDeleted);
        {
            // The answerer presses the button named in the row on the confirmation box.
            ModalAnswerer answerer(qPrintable(answer));
            child<QPushButton>(browser.get(), "pbDelete")->click();
            // Every delete click asks for confirmation with text 84.
            QCOMPARE(answerer.texts, QStringList{tr_(84)});
        }
        if (remaining == 5) {
            // After No, no deleting window opens and the card keeps every file.
            QVERIFY(!browser->getFileDeletingWindow()->isVisible());
            QCOMPARE(card->device.files.size(), 5);
            return;
        }
        QVERIFY(browser->getFileDeletingWindow()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, TestSupport::patience(10000));
        QCOMPARE(card->device.files.size(), remaining);
        keepScreenshot(browser->getFileDeletingWindow(), QStringLiteral("file_deleting_done"));
        // Drawings remain: the browser asks the device again and shows them, never "No file found".
        QVERIFY(info() != tr_(80));
        QTRY_COMPARE_WITH_TIMEOUT(browser->getVignetteButtons().size(), remaining,
                                  TestSupport::patience(8000));
        // After the reload, text 80 may remain in the label only if the label is hidden.
        QVERIFY(info() != tr_(80) || !infoShown());
    }

    void downloadTimeoutWarnsAndReloads()
    {
        openWith(2);
        // Short time-outs, not scaled by patience, because this test waits for the time-out to
        // happen.
        controller->getFileManager()->setStepTimeouts(200, 150);
        select({2});
        // The device stops answering: the download of the file times out.
        QObject::disconnect(&card->pty, &PtyPort::bytesReceived, &card->device, &SimulatedKanvo::receive);
        ModalAnswerer answerer;
        QSignalSpy timedOut(controller->getFileManager(), &FileManager::operationTimeout);
        child<QPushButton>(browser.get(), "pbImport")->click();
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, TestSupport::patience(5000));
        // The time-out shows exactly one message, text 81.
        QCOMPARE(answerer.texts, QStringList{tr_(81)});
        QVERIFY(!browser->getFileLoadingWindow()->isVisible());
        QVERIFY(browser->getConvertedFiles().isEmpty());
        // After the time-out the selection is cleared and nothing was converted.
        QVERIFY(browser->getSelectedFiles().isEmpty());
    }

    void closingCancelsTheThumbnails()
    {
        card.reset(new PluggedCard);
        for (int i = 1; i <= 3; ++i)
            card->device.addFile(drawing(1), MemoryCardKanvo::thumbnailImage(20, 20, i));
        // No thumbnail ever answers, so the browser is still loading when it is closed.
        card->device.silentThumbnails = {1, 2, 3};
        controller = openedController();
        // A 3 s step time-out, scaled by patience, holds the first silent thumbnail for longer
        // than the checks below take.
        controller->getFileManager()->setStepTimeouts(TestSupport::patience(3000), TestSupport::patience(3000));
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() &&
                                     controller->getFileManager()->getFilesNumber() == 3,
                                 TestSupport::patience(5000));
        browser.reset(new StandaloneWindow(nullptr, controller.get()));
        // The spies are set up before show, so nothing emitted once the browser opens is missed.
        QSignalSpy activate(browser.get(), &StandaloneWindow::activateDrawingSheet);
        QSignalSpy canceled(controller->getFileManager(), &FileManager::operationCanceled);
        browser->show();
        // While thumbnails are pending, the information label shows text 82.
        QCOMPARE(info(), tr_(82));
        keepScreenshot(browser.get(), QStringLiteral("drawings_browser_loading"));
        // Waits until the first animation found under the browser has stopped before closing.
        QTRY_COMPARE(browser->findChild<QAbstractAnimation *>()->state(), QAbstractAnimation::Stopped);
        child<QPushButton>(browser.get(), "btnClose")->click();
        // Closing cancels the pending thumbnail requests, signalled exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, TestSupport::patience(3000));
        QTRY_VERIFY(!browser->isVisible());
        QCOMPARE(activate.count(), 1);
        // After the cancel, the file manager has no operation running.
        QCOMPARE(controller->getFileManager()->getActiveOperation(), ActiveOperation_None);
    }

    void noDeviceAndNoDrawings()
    {
        card.reset(new PluggedCard);
        controller = openedController();
        // Waits for the device to be connected and to report no files before the browser opens.
        QTRY_VERIFY_WITH_TIMEOUT(controller->getKanvo() && controller->getKanvo()->getConnectionState() == 1,
                                 TestSupport::patience(5000));
        QTRY_VERIFY(controller->getFileManager()->getFilesNumber() == 0);
        browser.reset(new StandaloneWindow(nullptr, controller.get()));
        browser->show();
        // With no drawings, the browser shows text 80 and disables Import.
        QCOMPARE(info(), tr_(80));
        QVERIFY(!child<QPushButton>(browser.get(), "pbImport")->isEnabled());
        keepScreenshot(browser.get(), QStringLiteral("drawings_browser_empty"));

        // Dropping the card unplugs the device, and the label then changes to text 68.
        card.reset();
        QTRY_COMPARE_WITH_TIMEOUT(info(), tr_(68), TestSupport::patience(5000));
    }
};

LUMETRA_TEST_MAIN(TestDrawingsBrowser)
#include "tst_drawingsbrowser.moc"
