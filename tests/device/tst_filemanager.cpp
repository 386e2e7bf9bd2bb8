// Guards the device file manager against the simulated memory card over a serial link:
// lost fragments not asked again (the first and the last one included) or joined in the
// wrong place, a file that cannot be had failing the whole download or turning it into a
// thumbnail download, a late fragment of a file or thumbnail given up taken into the next
// one, a fragment with a zero count or an impossible index dividing by zero or joined,
// deletes that skip, repeat or renumber wrongly, thumbnails that hang on a silent device,
// cancels and time-outs that leave an operation running, a download saved partly or, on a full
// disk, in the place of the file there.
//
// The step time-outs are the program's own unless a test waits for one: the simulated device
// answers on this thread, so a loaded machine stretches every round trip, and a step that
// expires early gives a thumbnail up or asks for a fragment the device was still sending.
#include "RefusingFolder.h"
#include "SerialCardLink.h"
#include "TestEnvironment.h"
#include "device/FileManager.h"
#include "device/Kanvo_p.h"

#include <QTemporaryDir>
#include <algorithm>

class TestFileManager : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        link.reset(new SerialCardLink);
        for (int i = 1; i <= 4; ++i)
            link->device.addFile(numberedFile(300 + 37 * i, i), thumbnail(i));
        fm.reset(new FileManager);
        fm->setStepTimeouts(TestSupport::patience(FileManager::DefaultFileTimeoutMs),
                            TestSupport::patience(FileManager::DefaultVignetteTimeoutMs),
                            TestSupport::patience(FileManager::DefaultStreamPauseMs));
        QVERIFY(link->openAndReadCard());
        fm->setKanvo(link->kanvo());
        QCOMPARE(fm->getFilesNumber(), 4);
    }

    void cleanup()
    {
        fm.reset();
        link.reset();
    }

    void listFiles()
    {
        QSignalSpy described(fm.get(), &FileManager::fileDescription);
        QCOMPARE(fm->listFiles(), 0);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_ListingFiles);
        QTRY_COMPARE(described.count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(described.at(i).at(0).toInt(), i);
            QCOMPARE(described.at(i).at(1).toInt(), 300 + 37 * (i + 1));
        }
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    void downloadWithGapRecovery_data()
    {
        QTest::addColumn<QList<int>>("lost");
        QTest::addColumn<QList<int>>("askedAgain");
        QTest::newRow("none") << QList<int>{} << QList<int>{};
        QTest::newRow("2 and 3 of 6") << QList<int>{2, 3} << QList<int>{2, 3};
        QTest::newRow("first") << QList<int>{0} << QList<int>{0};
        QTest::newRow("first and fourth") << QList<int>{0, 4} << QList<int>{0, 4};
    }

    void downloadWithGapRecovery()
    {
        QFETCH(QList<int>, lost);
        QFETCH(QList<int>, askedAgain);
        const QByteArray file = numberedFile(6 * 64 - 20, 9); // six fragments
        link->device.files[1].data = file;
        link->device.dropNextFile = QSet<int>(lost.begin(), lost.end());
        QList<int> requested;
        connect(&link->device, &SimulatedKanvo::blocReceived, this, [&requested](int type, const QByteArray &p) {
            if (type == DATABLOC_FILE_OPERATION && p.at(0) == 6)
                requested << int(qFromLittleEndian<quint32>(p.constData() + 5));
        });
        QSignalSpy loaded(fm.get(), &FileManager::fileIsLoaded);
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        fm->loadFile(2);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QCOMPARE(requested, askedAgain);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toInt(), 2);
        QCOMPARE(fm->files.size(), 1);
        QCOMPARE(fm->files.first(), file);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);

        // Saved whole through a temporary file, read back independently.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawing.bin"));
        QVERIFY(fm->saveFile(path));
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), file);
        QVERIFY(!fm->saveFile(dir.filePath(QStringLiteral("missing/folder/drawing.bin"))));
    }

    // The download's last bytes went to disk unchecked: on a full disk an empty file took the
    // place of the one there and the save said it was done.
    void saveToAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        RefusingFolder disk(dir.filePath(QStringLiteral("disk")));
        LUMETRA_MOUNT_OR_SKIP(disk);
        const QString path = disk.path() + QStringLiteral("/drawing.bin");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("previous") == 8);
        }
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        fm->loadFile(2);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QVERIFY(!fm->getLastData().isEmpty());

        QVERIFY(disk.fill());
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("[FileManager::saveFile] Cannot write \"%1\" : \"%2\"")
                                            .arg(path, RefusingFolder::cause())));
        QVERIFY(!fm->saveFile(path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("previous"));
    }

    void severalFilesAndProgress()
    {
        QSignalSpy progress(fm.get(), &FileManager::fileImportProgress);
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        fm->loadFiles({1, 3});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QCOMPARE(fm->files.size(), 2);
        QCOMPARE(fm->files.at(0), link->device.files.at(0).data);
        QCOMPARE(fm->files.at(1), link->device.files.at(2).data);
        QVERIFY(progress.count() >= 2);
        const QList<QVariant> last = progress.last();
        QCOMPARE(last.at(0).toInt(), 3);
        QCOMPARE(last.at(1).toFloat(), 100.0f);
        QCOMPARE(last.at(2).toFloat(), 50.0f);

        // The downloaded records reach the device's signals through the unframed parser.
        QByteArray recording(4, '\0');
        QByteArray pen(9, '\0');
        pen[0] = 10;
        recording.append(char(DATABLOC_PEN_2D)).append(pen);
        fm->files = {recording};
        QSignalSpy pen2D(link->kanvo(), &Kanvo::pen2D);
        fm->readFile(0);
        QCOMPARE(pen2D.count(), 1);
        QCOMPARE(fm->files.first(), recording); // the entry itself is unchanged
        fm->readFile(3);                        // no such entry: nothing
        QCOMPARE(pen2D.count(), 1);
    }

    void downloadedDrawingReplays()
    {
        // A drawing recorded on the card comes back as the same pen samples and layers.
        const QVector<PenSample> samples = PenScript::strokes(3, 20, 40);
        link->device.files[2].data = MemoryCardKanvo::recordedDrawing(samples);
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        fm->loadFile(3);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QList<QVector3D> positions;
        connect(link->kanvo(), &Kanvo::pen2D, this,
                [&positions](QVector3D p, QVector3D, char) { positions << p; });
        QSignalSpy newLayer(link->kanvo(), &Kanvo::button2Pressed);
        fm->readFile(0);
        QCOMPARE(positions.size(), samples.size());
        for (int i = 0; i < samples.size(); ++i)
            QCOMPARE(positions.at(i), QVector3D(samples.at(i).x, samples.at(i).y, 0));
        QCOMPARE(newLayer.count(), 2);
    }

    void impossibleFragmentsIgnored()
    {
        // The last fragment is lost, so the first pass waits.
        link->device.dropNextFile = {5};
        const QByteArray file = numberedFile(6 * 64, 1);
        link->device.files[0].data = file;
        QSignalSpy progress(fm.get(), &FileManager::fileImportProgress);
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        QSignalSpy arrived(link->kanvo(), &Kanvo::newFileFragment);
        fm->loadFile(1);
        QTRY_COMPARE(arrived.count(), 5);
        const int progressBefore = progress.count();
        const QByteArray data(64, 'x');
        link->device.sendBloc(DATABLOC_FILE_FRAGMENT, MemoryCardKanvo::fragmentPayload(1, 0, 0, data));
        link->device.sendBloc(DATABLOC_FILE_FRAGMENT, MemoryCardKanvo::fragmentPayload(1, 9, 6, data));
        link->device.sendBloc(DATABLOC_FILE_FRAGMENT, MemoryCardKanvo::fragmentPayload(1, 0xFFFFFFF0u, 0xFFFFFFF1u, data));
        QTRY_COMPARE(arrived.count(), 8);
        QCOMPARE(progress.count(), progressBefore);
        QCOMPARE(link->engine->fileFragments.size(), 5);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_DownloadingFile);
        // The lost last fragment is asked for again once the stream has stopped, and the file
        // comes whole: none of the impossible fragments took a place in it.
        QSignalSpy timedOut(fm.get(), &FileManager::operationTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QCOMPARE(fm->files, QList<QByteArray>{file});
        QCOMPARE(timedOut.count(), 0);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    void lostTailAskedAgain_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("lost");
        QTest::addColumn<QList<int>>("damaged");
        QTest::addColumn<QList<int>>("late");
        QTest::addColumn<QList<int>>("askedAgain");
        const int six = 6 * 64 - 20;
        const QList<int> none;
        QTest::newRow("last lost") << six << QList<int>{5} << none << none << QList<int>{5};
        QTest::newRow("last damaged") << six << none << QList<int>{5} << none << QList<int>{5};
        QTest::newRow("last two lost") << six << QList<int>{4, 5} << none << none << QList<int>{4, 5};
        QTest::newRow("middle lost, last damaged") << six << QList<int>{2} << QList<int>{5} << none << QList<int>{2, 5};
        QTest::newRow("all but the first lost") << six << QList<int>{1, 2, 3, 4, 5} << none << none
                                                << QList<int>{1, 2, 3, 4, 5};
        // Nothing of the file comes: the first fragment is asked for, and tells of the rest.
        QTest::newRow("the only fragment lost") << 50 << QList<int>{0} << none << none << QList<int>{0};
        QTest::newRow("every fragment lost") << six << QList<int>{0, 1, 2, 3, 4, 5} << none << none
                                             << QList<int>{0, 1, 2, 3, 4, 5};
        // The first pass's tail comes while the next file streams, after it was asked for
        // again: it is not taken into the next file.
        QTest::newRow("last late") << six << none << none << QList<int>{5} << QList<int>{5};
        QTest::newRow("last three late") << six << none << none << QList<int>{3, 4, 5} << QList<int>{3, 4, 5};
        QTest::newRow("middle lost, last late") << six << QList<int>{2} << none << QList<int>{5} << QList<int>{2, 5};
    }

    // A file whose stream stops before its last fragment is completed by asking for the rest,
    // and the next file is downloaded after it, whole: nothing waits for the file step
    // time-out, and what comes of the first file while the next one streams is dropped.
    void lostTailAskedAgain()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, lost);
        QFETCH(QList<int>, damaged);
        QFETCH(QList<int>, late);
        QFETCH(QList<int>, askedAgain);
        const QByteArray file = numberedFile(size, 5);
        link->device.files[1].data = file;
        link->device.dropNextFile = QSet<int>(lost.begin(), lost.end());
        link->device.damageNextFile = QSet<int>(damaged.begin(), damaged.end());
        link->device.lateFileFragments[2] = QSet<int>(late.begin(), late.end());
        // Only a pass that brings nothing waits for the file step; the others would fail here.
        const bool nothingComes = lost.size() == int(MemoryCardKanvo::fragmentCountOf(file));
        fm->setStepTimeouts(TestSupport::patience(nothingComes ? 1000 : 60000), TestSupport::patience(1000),
                            TestSupport::patience(300));
        QList<int> requested;
        connect(&link->device, &SimulatedKanvo::blocReceived, this, [&requested](int type, const QByteArray &p) {
            if (type == DATABLOC_FILE_OPERATION && p.at(0) == 6)
                requested << int(qFromLittleEndian<quint32>(p.constData() + 5));
        });
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        QSignalSpy failed(fm.get(), &FileManager::fileNotLoaded);
        QSignalSpy loaded(fm.get(), &FileManager::fileIsLoaded);
        QSignalSpy arrived(link->kanvo(), &Kanvo::newFileFragment);
        fm->loadFiles({2, 3});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(15000));
        QCOMPARE(requested, askedAgain);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(loaded.at(1).at(0).toInt(), 3);
        QCOMPARE(fm->files, (QList<QByteArray>{file, link->device.files.at(2).data}));
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
        // The late fragments did come, after file 3 was asked for, and none stayed among the
        // engine's fragments of file 3.
        const int lateArrived = int(std::count_if(arrived.cbegin(), arrived.cend(), [&](const QList<QVariant> &a) {
            return a.at(0).toInt() == 2 && late.contains(a.at(1).toInt());
        }));
        QCOMPARE(lateArrived, 2 * late.size()); // the first pass's and the asked ones
        for (const DataBloc &b : link->engine->fileFragments)
            QCOMPARE(int(b.readU16(0)), 3);
    }

    void fileThatCannotBeHadFailsAlone_data()
    {
        QTest::addColumn<int>("badFile");
        QTest::addColumn<int>("badFragment");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("badFileSize");
        const int four = 4 * 64 - 10;
        QTest::newRow("last fragment of the last file refused") << 3 << -1 << false << four;
        QTest::newRow("last fragment of the last file never sent") << 3 << -1 << true << four;
        QTest::newRow("middle fragment of the middle file refused") << 2 << 1 << false << four;
        QTest::newRow("first fragment of the first file never sent") << 1 << 0 << true << four;
        QTest::newRow("only fragment of a one-fragment file refused") << 2 << 0 << false << 40;
    }

    // A file whose lost fragment the device refuses, or never sends again, is named as not
    // loaded and the others are downloaded; the refusal of a file bloc starts no thumbnail
    // download, and the import ends with filesAreLoaded, not with a time-out.
    void fileThatCannotBeHadFailsAlone()
    {
        QFETCH(int, badFile);
        QFETCH(int, badFragment);
        QFETCH(bool, silent);
        QFETCH(int, badFileSize);
        for (int i = 0; i < 3; ++i)
            link->device.files[i].data = numberedFile(i + 1 == badFile ? badFileSize : 4 * 64 - 10, 20 + i);
        const int fragment = badFragment < 0 ? 3 : badFragment;
        link->device.unreadableFragments[badFile] = {fragment};
        link->device.silentOnUnreadable = silent;
        // A pass that brings nothing waits for the file step before asking by fragment.
        fm->setStepTimeouts(TestSupport::patience(silent || badFileSize < 64 ? 1000 : 60000),
                            TestSupport::patience(1000), TestSupport::patience(200));
        QSignalSpy done(fm.get(), &FileManager::filesAreLoaded);
        QSignalSpy loaded(fm.get(), &FileManager::fileIsLoaded);
        QSignalSpy failed(fm.get(), &FileManager::fileNotLoaded);
        QSignalSpy timedOut(fm.get(), &FileManager::operationTimeout);
        QSignalSpy thumbnails(fm.get(), &FileManager::vignettesAreLoaded);
        QSignalSpy thumbnailProgress(fm.get(), &FileManager::vignetteImportProgress);
        link->device.fileRequests.clear();
        fm->loadFiles({1, 2, 3});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(15000));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), badFile);
        QCOMPARE(failed.at(0).at(1).toInt(), badFile - 1);
        QCOMPARE(failed.at(0).at(2).toInt(), 3);
        QCOMPARE(loaded.count(), 2);
        QList<QByteArray> expected;
        for (int id = 1; id <= 3; ++id)
            if (id != badFile)
                expected << link->device.files.at(id - 1).data;
        QCOMPARE(fm->files, expected);
        QCOMPARE(timedOut.count(), 0);
        QTest::qWait(300); // nothing more follows the end
        QCOMPARE(thumbnails.count(), 0);
        QCOMPARE(thumbnailProgress.count(), 0);
        QVERIFY(!link->device.fileRequests.contains(5));
        QCOMPARE(done.count(), 1);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    // A refusal of a file bloc that answers no request of a running download changes nothing.
    void strayBlocRefusalStartsNothing()
    {
        QSignalSpy thumbnails(fm.get(), &FileManager::vignettesAreLoaded);
        QSignalSpy failed(fm.get(), &FileManager::fileNotLoaded);
        link->device.fileRequests.clear();
        fm->catchFileOperationResponse(OpResponseStatus_Failure, 6);
        QTest::qWait(300);
        QCOMPARE(thumbnails.count(), 0);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!link->device.fileRequests.contains(5));
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    void thumbnails_data()
    {
        QTest::addColumn<QList<int>>("silent");
        QTest::addColumn<QList<int>>("late");
        QTest::addColumn<QList<int>>("lostFragments");
        const QList<int> none;
        QTest::newRow("all answer") << none << none << none;
        QTest::newRow("second silent") << QList<int>{2} << none << none;
        QTest::newRow("last silent") << QList<int>{4} << none << none;
        QTest::newRow("first fragment lost") << none << none << QList<int>{0};
        // Answered after its time-out, while the next thumbnail streams: given up all the same,
        // and the next one is its own picture.
        QTest::newRow("first late") << none << QList<int>{1} << none;
        QTest::newRow("second and third late") << none << QList<int>{2, 3} << none;
    }

    void thumbnails()
    {
        QFETCH(QList<int>, silent);
        QFETCH(QList<int>, late);
        QFETCH(QList<int>, lostFragments);
        link->device.silentThumbnails = QSet<int>(silent.begin(), silent.end());
        link->device.lateThumbnails = QSet<int>(late.begin(), late.end());
        link->device.dropNextThumbnail = QSet<int>(lostFragments.begin(), lostFragments.end());
        QList<QByteArray> got;
        connect(fm.get(), &FileManager::vignettesAreLoaded, this, [&] { got = fm->vignettes; });
        QSignalSpy loaded(fm.get(), &FileManager::vignetteIsLoaded);
        QSignalSpy timedOut(fm.get(), &FileManager::operationTimeout);
        QSignalSpy done(fm.get(), &FileManager::vignettesAreLoaded);
        QSignalSpy arrived(link->kanvo(), &Kanvo::newFileFragment);
        fm->loadVignettes();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(15000));
        QCOMPARE(got.size(), 4);
        QList<int> loadedIds, expectedIds;
        for (int i = 1; i <= 4; ++i) {
            const bool givenUp = silent.contains(i) || late.contains(i);
            QCOMPARE(got.at(i - 1), givenUp ? QByteArray() : thumbnail(i));
            if (!givenUp)
                expectedIds << i;
        }
        for (const QList<QVariant> &a : loaded)
            loadedIds << a.at(0).toInt();
        QCOMPARE(loadedIds, expectedIds);
        for (int id : late) // the late answers did come
            QVERIFY(std::any_of(arrived.cbegin(), arrived.cend(), [id](const QList<QVariant> &a) {
                return a.at(0).toInt() == id;
            }));
        QCOMPARE(timedOut.count(), 0);
        QVERIFY(fm->vignettes.isEmpty());
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    void deleteWithRetries()
    {
        link->device.deleteRefusals = 2;
        const QByteArray third = link->device.files.at(2).data;
        QSignalSpy step(fm.get(), &FileManager::deleteFileOperation);
        QSignalSpy done(fm.get(), &FileManager::filesAreDeleted);
        fm->deleteFiles({2, 4});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        // Two refusals and an acceptance for file 2; file 4 is file 3 once 2 is gone.
        QCOMPARE(step.count(), 4);
        QCOMPARE(step.at(0).at(0).toBool(), false);
        QCOMPARE(step.at(1).at(0).toBool(), false);
        QCOMPARE(step.at(2).at(0).toBool(), true);
        QCOMPARE(step.at(2).at(1).toInt(), 2);
        QCOMPARE(step.at(3).at(0).toBool(), true);
        QCOMPARE(step.at(3).at(1).toInt(), 3);
        QCOMPARE(link->device.files.size(), 2);
        QCOMPARE(link->device.files.at(1).data, third);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

    void deleteRefusedFourTimesSkipsFile()
    {
        link->device.deleteRefusals = 4;
        QSignalSpy step(fm.get(), &FileManager::deleteFileOperation);
        QSignalSpy done(fm.get(), &FileManager::filesAreDeleted);
        fm->deleteFiles({1, 3});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, TestSupport::patience(10000));
        QCOMPARE(step.count(), 5);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(step.at(i).at(0).toBool(), false);
        // Not renumbered: the first file was not deleted.
        QCOMPARE(step.at(4).at(0).toBool(), true);
        QCOMPARE(step.at(4).at(1).toInt(), 3);
        QCOMPARE(link->device.files.size(), 3);
    }

    void formatCard_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("accepted") << 0 << true;
        QTest::newRow("refused") << 3 << false;
    }

    void formatCard()
    {
        QFETCH(int, status);
        QFETCH(bool, ok);
        link->device.formatStatus = quint8(status);
        QSignalSpy formatted(fm.get(), &FileManager::formatDiskOperation);
        fm->formatDisk();
        QTRY_COMPARE(formatted.count(), 1);
        QCOMPARE(formatted.at(0).at(0).toBool(), ok);
        QCOMPARE(link->device.files.isEmpty(), ok);
    }

    void cancelAndDisconnection()
    {
        link->device.dropNextFile = {5};
        link->device.files[0].data = numberedFile(6 * 64, 1);
        // Only the cancel ends this download: the lost last fragment is not asked for.
        fm->setStepTimeouts(TestSupport::patience(60000), TestSupport::patience(1000), TestSupport::patience(60000));
        QSignalSpy canceled(fm.get(), &FileManager::operationCanceled);
        QSignalSpy arrived(link->kanvo(), &Kanvo::newFileFragment);
        fm->loadFile(1);
        QTRY_COMPARE(arrived.count(), 5);
        fm->cancelOperation();
        QTRY_COMPARE(canceled.count(), 1);
        QCOMPARE(canceled.at(0).at(0).value<ActiveOperation>(), ActiveOperation_DownloadingFile);
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
        fm->cancelOperation(); // idle: nothing asked
        QTest::qWait(50);
        QCOMPARE(canceled.count(), 1);

        // A device lost in the middle of a download ends it silently and is forgotten; its
        // stream pause, shorter than the wait below, does not expire afterwards.
        link->device.dropNextFile = {5};
        fm->setStepTimeouts(TestSupport::patience(60000), TestSupport::patience(1000), 300);
        QSignalSpy timedOut(fm.get(), &FileManager::operationTimeout);
        arrived.clear();
        fm->loadFile(1);
        QTRY_COMPARE(arrived.count(), 5);
        link->kanvo()->close();
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
        QCOMPARE(fm->getKanvo(), static_cast<Kanvo *>(nullptr));
        QTest::qWait(500);
        QCOMPARE(timedOut.count(), 0);
        QCOMPARE(canceled.count(), 1);
        fm->loadFile(1); // no device: nothing
        QCOMPARE(fm->getActiveOperation(), ActiveOperation_None);
    }

private:
    static QByteArray thumbnail(int i)
    {
        QByteArray t;
        t.append(char(16)).append(char(8)).append(char(16)); // 8 high, 16 wide
        t.append(numberedFile(16 + 70 * i, 30 + i)); // one to five fragments
        return t;
    }

    std::unique_ptr<SerialCardLink> link;
    std::unique_ptr<FileManager> fm;
};

LUMETRA_TEST_MAIN_WITH_MOUNTS(QCoreApplication, TestFileManager)
#include "tst_filemanager.moc"
