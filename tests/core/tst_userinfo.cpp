// Settings store: defaults on a first run, the file keys each setter writes (read back by an
// independent reader and by a second process), and the list rules (recent files, colour
// history, grid, palettes) that would otherwise lose or corrupt the user's entries.
#include "MessageCapture.h"
#include "TestEnvironment.h"
#include "core/UserInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

// Qt::Orientation must be a registered metatype before pictureSize_data can use it as a QTest
// column.
Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

// Ten entries, as many as the recent-files list holds, so a full list shows which entry an
// eleventh add drops.
const QStringList kTenPaths = {"/d/p0.lmtr", "/d/p1.lmtr", "/d/p2.lmtr", "/d/p3.lmtr", "/d/p4.lmtr",
                               "/d/p5.lmtr", "/d/p6.lmtr", "/d/p7.lmtr", "/d/p8.lmtr", "/d/p9.lmtr"};

// What is on disk right now, read by a separate settings object.
QVariant onDisk(const QString &key)
{
    // A separate QSettings object on the same INI file, so the check does not go through
    // UserInfo's own getters.
    QSettings file(UserInfo::settingsFileName(), QSettings::IniFormat);
    return file.value(key);
}

void flush()
{
    // One event-loop pass; the tests call it before reading the file and expect the store's
    // deferred writes to have run by then.
    QCoreApplication::processEvents();
}

void setRecentFiles(const QStringList &paths)
{
    // Added from last to first: each add moves its path to the front, so paths[0] ends up first.
    // With kTenPaths, p9 goes in first and the nine later adds push it down to slot 9.
    for (int i = paths.size() - 1; i >= 0; --i)
        UserInfo::addRecentFile(paths[i]);
}

QMap<QString, QString> runProbe(const QStringList &args)
{
    QProcess probe;
    // The helper's path comes from a build-time macro; its arguments are commands it runs in
    // order, such as "remove-recent <path> dump".
    probe.start(QStringLiteral(SETTINGS_PROBE_PATH), args);
    QMap<QString, QString> values;
    // On a timeout or a non-zero exit the map holds only "error" with the helper's stderr, which
    // callers print through QVERIFY2.
    if (!probe.waitForFinished(TestSupport::patience(15000)) || probe.exitCode() != 0) {
        values.insert(QStringLiteral("error"), QString::fromLocal8Bit(probe.readAllStandardError()));
        return values;
    }
    for (const QString &line :
         QString::fromLocal8Bit(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Splits at the first '=' only, so a value may itself contain '='; eq > 0 skips lines with
        // no '=' or an empty key, such as the empty piece after the last newline.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

} // namespace

class TestUserInfo : public QObject
{
    Q_OBJECT

    // What the store gave at its first use, with what a first run must give.
    struct FirstRunValue
    {
        // Used as the QTest data tag of the row.
        QByteArray name;
        // Index 0 holds the store's answer, index 1 what a first run must give.
        QVector<QVariant> actualAndExpected;
        FirstRunValue &operator<<(const QVariant &value)
        {
            // Returns itself so that row(...) << actual << expected fills both entries in one
            // statement.
            actualAndExpected << value;
            return *this;
        }
    };
    // Filled once by initTestCase and turned into data rows by firstRunDefaults_data.
    QList<FirstRunValue> firstRun;
    FirstRunValue &row(const QByteArray &name)
    {
        // The returned reference is used only within the same statement, before the next append
        // can move the list's storage.
        firstRun.append(FirstRunValue{name, {}});
        return firstRun.last();
    }

    // The store reads the (absent) file when it is first used: read everything then, before
    // any function writes a setting or a second process makes the file, whatever runs first.
    void readFirstRunValues()
    {
        // Expected default for both the save path and the load path.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        row("lastExitStatus") << QVariant(UserInfo::getLastExitStatus()) << QVariant(1);
        row("platform") << QVariant(UserInfo::getAppPlatform()) << QVariant("desktop");
        row("status") << QVariant(UserInfo::getAppStatus()) << QVariant("stable");
        // Matches the application version that initTestCase sets just before this read.
        row("version") << QVariant(UserInfo::getAppVersion()) << QVariant("10");
        row("serial") << QVariant(UserInfo::getKanvoSerialNumber()) << QVariant("unknown");
        row("firmware") << QVariant(UserInfo::getKanvoFirmwareVersion()) << QVariant("unknown");
        row("gpu") << QVariant(UserInfo::getGpuModel()) << QVariant("unknown");
        row("opengl") << QVariant(UserInfo::getOpenGLVersion()) << QVariant("unknown");
        row("device id") << QVariant(UserInfo::getDeviceId()) << QVariant(QString());
        row("localization") << QVariant(UserInfo::getLocalization()) << QVariant("en");
        row("localized") << QVariant(UserInfo::isAppLocalized()) << QVariant(false);
        row("undo on load") << QVariant(UserInfo::getGenerateUndoOnLoad()) << QVariant(false);
        row("3D pen") << QVariant(UserInfo::getShow3DPen()) << QVariant(true);
        row("mouse draw") << QVariant(UserInfo::getEnableMouseDraw()) << QVariant(true);
        row("temp save") << QVariant(UserInfo::getEnableTempSave()) << QVariant(true);
        row("perturbation") << QVariant(UserInfo::isPerturbationWidgetEnabled()) << QVariant(true);
        row("autopopup off") << QVariant(UserInfo::isPerturbationAutopopupDisabled()) << QVariant(false);
        row("HID window") << QVariant(UserInfo::isHIDWindowVisible()) << QVariant(true);
        row("airbrush tips") << QVariant(UserInfo::needToShowAirbrushTips()) << QVariant(true);
        row("layers tips") << QVariant(UserInfo::needToShowLayersTips()) << QVariant(true);
        row("first launch") << QVariant(UserInfo::getFirstLaunchFunnel()) << QVariant(true);
        row("replay fps") << QVariant(UserInfo::getReplayFPS()) << QVariant(24);
        row("replay extra") << QVariant(UserInfo::getReplayAdditionalTime()) << QVariant(2);
        row("media name") << QVariant(UserInfo::getMediaExportName()) << QVariant("undefined");
        row("media state") << QVariant(UserInfo::getMediaExportParametersState()) << QVariant(false);
        row("gif name") << QVariant(UserInfo::getGIFExportName()) << QVariant("undefined");
        row("gif state") << QVariant(UserInfo::getGIFExportParametersState()) << QVariant(false);
        row("save path") << QVariant(UserInfo::getSavePath()) << QVariant(documents);
        row("load path") << QVariant(UserInfo::getLoadPath()) << QVariant(documents);
        row("device name") << QVariant(UserInfo::getKanvoName()) << QVariant("UNKNOWN");
        // Ten empty strings: on a first run every recent slot is empty.
        row("recent files")
            << QVariant(UserInfo::getRecentFiles()) << QVariant(QStringList(QVector<QString>(10).toList()));
        // Only the size is compared; a first run has no colour history.
        row("history") << QVariant(UserInfo::getColorHistory().size()) << QVariant(0);
        row("grid 1,0") << QVariant(UserInfo::getColorFromGrid(1, 0)) << QVariant(QColor(255, 83, 83));
        row("grid 2,6") << QVariant(UserInfo::getColorFromGrid(2, 6)) << QVariant(QColor(0, 0, 0));
        row("palettes") << QVariant(UserInfo::paletteCount()) << QVariant(1);
        row("pencil hardness") << QVariant(int(UserInfo::getPencilHardness())) << QVariant(2);
        // Expected sizes indexed by brush kind 0 to 8; kinds 0 and 8 start at 0.
        const double sizes[] = {0, 1.25, 3.0, 0.4, 0.3, 6.0, 5.0, 0.5, 0};
        for (int kind = 0; kind <= 8; ++kind)
            row("size of kind " + QByteArray::number(kind))
                << QVariant(UserInfo::getBrushSize(kind)) << QVariant(sizes[kind]);
        // Only kinds 1 to 7 are checked for smoothing, and each starts at 1.
        for (int kind = 1; kind <= 7; ++kind)
            row("smoothing of kind " + QByteArray::number(kind))
                << QVariant(UserInfo::getBrushSmoothingLevel(kind)) << QVariant(1u);
        row("slot of kind 1") << QVariant(UserInfo::getBrushColorSlot(1).slotIndex) << QVariant(3);
        row("slot of kind 3") << QVariant(UserInfo::getBrushColorSlot(3).slotIndex) << QVariant(0);
    }

private slots:
    void initTestCase()
    {
        // Set before the first read, so the version the store reports is "10".
        QCoreApplication::setApplicationVersion(QStringLiteral("10"));
        // No settings file exists under the test's config home, so the values read next are
        // first-run values and not left over from an earlier run.
        QVERIFY(!QFile::exists(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/orvo/Lumetra.ini"));
        // Read here, before any test function can write a setting, whatever order the functions
        // run in.
        readFirstRunValues();
    }

    void firstRunDefaults_data()
    {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QVariant>("expected");
        // One data row per collected value, tagged with its name; value() gives an invalid
        // QVariant instead of failing if an entry is missing.
        for (const FirstRunValue &value : qAsConst(firstRun))
            QTest::newRow(value.name.constData())
                << value.actualAndExpected.value(0) << value.actualAndExpected.value(1);
    }
    void firstRunDefaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    // The tutorial opens once: the first run already leaves "seen" in the general section.
    void firstRunMarksTutorialSeen()
    {
        // Flushed first so the file that the first run writes is there to open.
        flush();
        QFile file(UserInfo::settingsFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        // The file already says false for the tutorial, while the getter below still answers true
        // for this session; on failure the file content is printed.
        QVERIFY2(ini.startsWith("[General]\n") && ini.contains("\nFirstLaunchFunnelv7=false\n"),
                 ini.constData());
        QCOMPARE(UserInfo::getFirstLaunchFunnel(), true);
    }

    // A crash right after the write must still leave -1 behind: no event loop pass in between.
    void exitStatusOnDiskAtOnce()
    {
        // No flush between the write and the read: the exit status must reach the file at once.
        UserInfo::setLastExitStatus(-1);
        QCOMPARE(onDisk("lastExitStatus").toInt(), -1);
        // markCleanExit puts 1 back, both on file and in memory.
        markCleanExit();
        QCOMPARE(onDisk("lastExitStatus").toInt(), 1);
        QCOMPARE(UserInfo::getLastExitStatus(), 1);
    }

    void settersWriteTheirKeys()
    {
        UserInfo::setOpenGLVersion(QStringLiteral("3.3 Mesa"));
        UserInfo::setKanvoSerialNumber(QStringLiteral("1234567890123"));
        UserInfo::setReplayFPS(30);
        UserInfo::setNeedToShowEraserTips(false);
        UserInfo::setKanvoName(QStringLiteral("KANVO-1"));
        // The getter answers at once; the file is read only after flush.
        QCOMPARE(UserInfo::getOpenGLVersion(), QStringLiteral("3.3 Mesa"));
        flush();
        QCOMPARE(onDisk("openglversion").toString(), QStringLiteral("3.3 Mesa"));
        QCOMPARE(onDisk("kanvoSerialNumber").toString(), QStringLiteral("1234567890123"));
        QCOMPARE(onDisk("ReplayFPS").toInt(), 30);
        QCOMPARE(onDisk("NeedToShowEraserTips").toBool(), false);
        // Keys that sit in an INI group are read as "group/key".
        QCOMPARE(onDisk("Kanvo/Name").toString(), QStringLiteral("KANVO-1"));
    }

    void localizationSignalsEveryTime()
    {
        QSignalSpy spy(UserInfo::instance(), &UserInfo::localizationChanged);
        UserInfo::setLocalization(QStringLiteral("de"));
        // Setting the same code twice still emits twice: the setter does not skip an unchanged
        // value.
        UserInfo::setLocalization(QStringLiteral("de"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(UserInfo::getLocalization(), QStringLiteral("de"));
    }

    void helpCenterUrl_data()
    {
        QTest::addColumn<bool>("localized");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("languagePart");
        QTest::newRow("german") << true << "de"
                                << "de";
        QTest::newRow("french") << true << "fr"
                                << "fr";
        QTest::newRow("dutch has no page") << true << "nl"
                                           << "";
        QTest::newRow("chinese has no page") << true << "zh_CN"
                                             << "";
        QTest::newRow("english") << true << "en"
                                 << "";
        QTest::newRow("not localized ignores the code") << false << "it"
                                                        << "";
        QTest::newRow("case-sensitive") << true << "DE"
                                        << "";
    }
    void helpCenterUrl()
    {
        QFETCH(bool, localized);
        QFETCH(QString, code);
        QFETCH(QString, languagePart);
        // Reset to non-localized first, so the plain URL has no language part whatever an earlier
        // row set.
        UserInfo::setAppLocalized(false);
        const QString plain = UserInfo::getHelpCenterUrl();
        QVERIFY(plain.endsWith(QLatin1String("/lumetra-help-center/")));
        // The base is the plain URL minus the fixed suffix, so the expectation does not depend on
        // the host. For "german" the URL must be base + "de" + suffix; for rows with an empty part
        // it equals the plain URL.
        const QString base = plain.chopped(int(strlen("/lumetra-help-center/")));
        UserInfo::setAppLocalized(localized);
        UserInfo::setLocalization(code);
        QCOMPARE(UserInfo::getHelpCenterUrl(), base + languagePart + QStringLiteral("/lumetra-help-center/"));
    }

    void pictureSize_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("landscape") << Qt::Horizontal << 2480 << 1748 << QStringList();
        QTest::newRow("portrait") << Qt::Vertical << 1748 << 2480 << QStringList();
        // Orientation(0) is neither Horizontal (1) nor Vertical (2); it gets the portrait sizes
        // and one warning from each of the two getters.
        QTest::newRow("unexpected counts as portrait")
            << Qt::Orientation(0) << 1748 << 2480
            << QStringList{"Unexpected orientation", "Unexpected orientation"};
    }
    void pictureSize()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, warnings);
        // Captures the warnings of this function's two calls only.
        MessageCapture capture;
        QCOMPARE(UserInfo::getPictureExportWidth(orientation), width);
        QCOMPARE(UserInfo::getPictureExportHeight(orientation), height);
        QCOMPARE(capture.warnings(), warnings);
    }

    void recentFiles_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        const QStringList p = kTenPaths;
        // An existing entry moves to the front; the others keep their order and the list stays at
        // ten.
        QTest::newRow("add entry 5 moves it first")
            << true << p[5] << QStringList{p[5], p[0], p[1], p[2], p[3], p[4], p[6], p[7], p[8], p[9]};
        // A new path goes first and the oldest entry, p9, drops off.
        QTest::newRow("add new drops entry 9")
            << true << "/d/new.lmtr" << (QStringList{"/d/new.lmtr"} + p.mid(0, 9));
        QTest::newRow("paths are case-sensitive")
            << true << "/d/P3.lmtr" << (QStringList{"/d/P3.lmtr"} + p.mid(0, 9));
        // Removing an entry shifts the rest up and leaves the last slot empty.
        QTest::newRow("remove entry 0 shifts up") << false << p[0] << (p.mid(1) + QStringList{QString()});
        QTest::newRow("remove absent keeps the list") << false << "/d/absent.lmtr" << p;
    }
    void recentFiles()
    {
        QFETCH(bool, add);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        // Each row rebuilds the same ten-path list, so the rows do not depend on each other.
        setRecentFiles(kTenPaths);
        QCOMPARE(UserInfo::getRecentFiles(), kTenPaths);
        if (add)
            UserInfo::addRecentFile(path);
        else
            UserInfo::removeRecentFile(path);
        QCOMPARE(UserInfo::getRecentFiles(), expected);
        flush();
        // All ten slots are written to the file, including the empty one left by a removal.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(onDisk(QStringLiteral("Paths/Recent_%1").arg(i)).toString(), expected[i]);
    }

    void colorHistory()
    {
        // Colours another function used may be there already: the newest come first.
        const int before = UserInfo::getColorHistory().size();
        UserInfo::addColorToHistory(QColor(1, 0, 0));
        UserInfo::addColorToHistory(QColor(2, 0, 0));
        UserInfo::addColorToHistory(QColor(3, 0, 0));
        // The history is capped at 48: with 46 colours already there, three adds give 48, not 49.
        const int grown = qMin(before + 3, 48);
        QCOMPARE(UserInfo::getColorHistory().size(), grown);
        QCOMPARE(UserInfo::getColorHistory().mid(0, 3), (QVector<QString>{"#030000", "#020000", "#010000"}));
        // Re-using the third colour moves it to the front without growing the list.
        UserInfo::addColorToHistory(QColor(1, 0, 0));
        // Re-adding a colour moves it and does not grow the list.
        QCOMPARE(UserInfo::getColorHistory().size(), grown);
        QCOMPARE(UserInfo::getColorHistory().mid(0, 3), (QVector<QString>{"#010000", "#030000", "#020000"}));
        // 48 adds of (0, i, 255) fill the whole capped list: i = 47 is the newest, "#002fff" (0x2f
        // is 47), and i = 0 the oldest, "#0000ff".
        for (int i = 0; i < 48; ++i)
            UserInfo::addColorToHistory(QColor(0, i, 255));
        const QVector<QString> history = UserInfo::getColorHistory();
        QCOMPARE(history.size(), 48);
        QCOMPARE(history.first(), QStringLiteral("#002fff"));
        QCOMPARE(history.last(), QStringLiteral("#0000ff"));
        // The earlier colours were pushed out by the 48 newer ones.
        QVERIFY(!history.contains(QStringLiteral("#010000")));
        flush();
        // The file holds the size and one key per entry, with ColorHistory_0 the newest.
        QCOMPARE(onDisk("ColorHistorySize").toInt(), 48);
        QCOMPARE(onDisk("ColorHistory_0").toString(), QStringLiteral("#002fff"));
        QCOMPARE(onDisk("ColorHistory_47").toString(), QStringLiteral("#0000ff"));
    }

    void gridSetAndRead()
    {
        // Cell (0, 2) of the grid; its file key is "Colors/0_2".
        UserInfo::setColorToGrid(0, 2, QColor(Qt::red));
        QCOMPARE(UserInfo::getColorFromGrid(0, 2), QColor(Qt::red));
        flush();
        QCOMPARE(onDisk("Colors/0_2").value<QColor>(), QColor(Qt::red));
    }

    // (0, 7) would otherwise address (1, 0) and write a key the next start never reads.
    void gridRefusesPositionsOutside_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("column 7") << 0 << 7;
        QTest::newRow("line 3") << 3 << 0;
        QTest::newRow("negative column wrapping back") << 1 << -7;
        QTest::newRow("negative line") << -1 << 7;
    }
    void gridRefusesPositionsOutside()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        // Read before the bad calls, so a write that wrapped onto (1, 0) would show up here.
        const QColor before = UserInfo::getColorFromGrid(1, 0);
        MessageCapture capture;
        // An out-of-range read gives an invalid colour and the write is refused, each with its own
        // warning.
        QVERIFY(!UserInfo::getColorFromGrid(line, column).isValid());
        UserInfo::setColorToGrid(line, column, QColor(Qt::green));
        QCOMPARE(
            capture.warnings(),
            (QStringList{"Bad color index from UserInfo::getColor(int line, int column)",
                         "Bad color index from UserInfo::setColor(int line, int column, QColor color)"}));
        QCOMPARE(UserInfo::getColorFromGrid(1, 0), before);
        // With seven columns, (1, -7) and (-1, 7) both come to flat index 0; (0, 0) staying black
        // shows that no write landed there.
        QCOMPARE(UserInfo::getColorFromGrid(0, 0), QColor(0, 0, 0));
        flush();
        // No key is written for the refused position.
        QVERIFY(!onDisk(QStringLiteral("Colors/%1_%2").arg(line).arg(column)).isValid());
    }

    void palettes()
    {
        // The palette checks below need room for at least 21 colours.
        QVERIFY(UserInfo::maxPaletteSize() >= 21);
        // At the start only palette 0 exists, so index 1 is refused, as is -1.
        QVERIFY(!UserInfo::addColorToPalette(1, Qt::blue));
        QVERIFY(!UserInfo::addColorToPalette(-1, Qt::blue));
        // A full palette accepts no more colours.
        while (int(UserInfo::paletteSize(0)) < UserInfo::maxPaletteSize())
            QVERIFY(UserInfo::addColorToPalette(0, Qt::blue));
        // A full palette refuses one more colour and keeps its size.
        QVERIFY(!UserInfo::addColorToPalette(0, Qt::blue));
        QCOMPARE(int(UserInfo::paletteSize(0)), UserInfo::maxPaletteSize());
        flush();
        QCOMPARE(onDisk("Palette_0Size").toInt(), UserInfo::maxPaletteSize());

        {
            MessageCapture capture;
            // Out-of-range palette and colour indices give size 0, an invalid colour or a skipped
            // write, each with the warning listed below.
            QCOMPARE(UserInfo::paletteSize(5), size_t(0));
            QVERIFY(!UserInfo::getColor(0, 999).isValid());
            UserInfo::setColor(9, 0, Qt::red);
            QCOMPARE(capture.warnings(), (QStringList{"UserInfo::paletteSize, paletteIndex out of range, 5",
                                                      "UserInfo::getColor, colorIndex out of range, 999",
                                                      "UserInfo::setColor, paletteIndex out of range"}));
        }

        ColorPalette small;
        small.append(QColor(Qt::yellow));
        small.append(QStringLiteral("#123456"));
        // Palettes are added up to the count limit; the next one is refused.
        while (UserInfo::paletteCount() < UserInfo::maxPaletteCount())
            QVERIFY(UserInfo::addPalette(small));
        QVERIFY(!UserInfo::addPalette(small));
        // Palette 1 is the first copy of small, and its colour 1 is the one given as "#123456".
        QCOMPARE(UserInfo::getColor(1, 1), QColor(0x12, 0x34, 0x56));

        // setPalettes cuts both the count and each palette to the maxima.
        ColorPalette huge;
        for (int i = 0; i < UserInfo::maxPaletteSize() + 5; ++i)
            huge.append(QColor(i, 0, 0));
        // maxPaletteCount() + 2 palettes, each with maxPaletteSize() + 5 colours.
        UserInfo::setPalettes(QVector<ColorPalette>(UserInfo::maxPaletteCount() + 2, huge));
        QCOMPARE(UserInfo::paletteCount(), UserInfo::maxPaletteCount());
        QCOMPARE(int(UserInfo::paletteSize(0)), UserInfo::maxPaletteSize());
    }

    // After a reset the grid is back to its default colours and the brushes take slots 0 to 6.
    void resetPalettes()
    {
        // Resets to one palette and to the default grid and brush slots, in memory and on file.
        UserInfo::resetPalettes();
        QCOMPARE(UserInfo::paletteCount(), 1);
        QCOMPARE(UserInfo::getColorFromGrid(1, 0), QColor(255, 83, 83));
        QCOMPARE(UserInfo::getColorFromGrid(0, 2), QColor(80, 80, 80));
        QCOMPARE(UserInfo::getBrushColorSlot(3).slotIndex, 0);
        QCOMPARE(UserInfo::getBrushColorSlot(1).slotIndex, 3);
        QCOMPARE(UserInfo::getBrushColorSlot(7).slotIndex, 6);
        flush();
        QCOMPARE(onDisk("PaletteNumber").toInt(), 1);
        QCOMPARE(onDisk("brush_7_slotIdx").toInt(), 6);
        // The grid of the next start is still the user's.
        UserInfo::setColorToGrid(0, 2, QColor(Qt::red));
    }

    void brushSettings()
    {
        // Kind 0 keeps slot 0 and gets no file key, as checked below.
        UserInfo::setBrushColorSlot(0, BrushColorSlot{1, 2});
        QCOMPARE(UserInfo::getBrushColorSlot(0).slotIndex, 0);
        // Kind 2 takes slot 9, and the file holds it.
        UserInfo::setBrushColorSlot(2, BrushColorSlot{0, 9});
        QCOMPARE(UserInfo::getBrushColorSlot(2).slotIndex, 9);

        // In memory the size stays -2.0, but the file reads as 0, as checked below.
        UserInfo::setBrushSize(4, -2.0);
        QCOMPARE(UserInfo::getBrushSize(4), -2.0);
        // Kind 8 keeps 5 in memory, though a fresh process does not load it.
        UserInfo::setBrushSmoothingLevel(8, 5);
        QCOMPARE(UserInfo::getBrushSmoothingLevel(8), 5u);
        // -1 is kept in memory; on file it appears as "4294967295", the unsigned 32-bit form of
        // -1, and a fresh process still reads -1.
        UserInfo::setBrushSensitivityRate(3, -1);
        QCOMPARE(UserInfo::getBrushSensitivityRate(3), qint16(-1));

        // The eraser's value has its own key: the pencil's stays.
        UserInfo::setPencilHardness(3);
        UserInfo::setEraserHardness(1);
        QCOMPARE(UserInfo::getPencilHardness(), qint16(3));
        QCOMPARE(UserInfo::getEraserHardness(), qint16(1));
        flush();
        QVERIFY(!onDisk("brush_0_slotIdx").isValid());
        QCOMPARE(onDisk("brush_2_slotIdx").toInt(), 9);
        QCOMPARE(onDisk("brush_4_size").toDouble(), 0.0);
        QCOMPARE(onDisk("brush_3_sensitivityRate").toString(), QStringLiteral("4294967295"));
        QCOMPARE(onDisk("pencilHardness").toUInt(), 3u);
        QCOMPARE(onDisk("eraserHardness").toUInt(), 1u);
    }

    // What the setters keep, read back by a fresh process from the same file.
    void secondProcessReadsValuesBack()
    {
        // Each value set here is checked again by a second process that reads the same file.
        UserInfo::setOpenGLVersion(QStringLiteral("3.3 Mesa"));
        UserInfo::setReplayFPS(30);
        UserInfo::setEnableMouseDraw(false);
        UserInfo::setKanvoName(QStringLiteral("KANVO-1"));
        UserInfo::setColorToGrid(0, 2, QColor(Qt::red));
        for (int i = 0; i < 48; ++i)
            UserInfo::addColorToHistory(QColor(0, i, 255));
        UserInfo::setBrushSize(4, -2.0);
        UserInfo::setBrushSmoothingLevel(8, 5);
        UserInfo::setBrushSensitivityRate(3, -1);
        UserInfo::setPencilHardness(3);
        setRecentFiles(kTenPaths);
        // Flushed so every write is on file before the direct edits and the probe.
        flush();
        // Written behind the store's back: a list holding one path twice, and too long a history.
        {
            // Scoped so the QSettings object is destroyed, and its changes written, before the
            // probe starts.
            QSettings file(UserInfo::settingsFileName(), QSettings::IniFormat);
            // Slot 7 now holds the same path as slot 2.
            file.setValue(QStringLiteral("Paths/Recent_7"), kTenPaths[2]);
            file.setValue(QStringLiteral("ColorHistorySize"), 100);
        }
        // The probe removes kTenPaths[2] first and then dumps what it sees.
        const QMap<QString, QString> v = runProbe({"remove-recent", kTenPaths[2], "dump"});
        QVERIFY2(!v.contains("error"), qPrintable(v.value("error")));
        // The first run wrote the tutorial flag as false, which the probe prints as "0".
        QCOMPARE(v.value("firstLaunchFunnel"), QStringLiteral("0"));
        QCOMPARE(v.value("lastExitStatus"), QStringLiteral("1"));
        QCOMPARE(v.value("openglversion"), QStringLiteral("3.3 Mesa"));
        QCOMPARE(v.value("replayFPS"), QStringLiteral("30"));
        QCOMPARE(v.value("enableMouseDraw"), QStringLiteral("0"));
        QCOMPARE(v.value("kanvoName"), QStringLiteral("KANVO-1"));
        QCOMPARE(v.value("grid_0_2"), QStringLiteral("#ff0000"));
        // The file says 100, but the probe sees only 48 entries.
        QCOMPARE(v.value("history"), QStringLiteral("48"));
        // The -2.0 kept in memory reaches the second process as 0.
        QCOMPARE(v.value("brushSize_4"), QStringLiteral("0"));
        QCOMPARE(v.value("smoothing_8"), QStringLiteral("0")); // only kinds 1 to 7 are loaded
        QCOMPARE(v.value("sensitivity_3"), QStringLiteral("-1"));
        QCOMPARE(v.value("pencilHardness"),
                 QStringLiteral("2")); // not read back, starts at its initial grade
        // Only the first of the two equal paths went.
        QStringList expected = kTenPaths;
        expected[7] = kTenPaths[2];
        // After the edit the list is p0 to p6, p2, p8, p9; removing only the first p2 gives p0,
        // p1, p3 to p6, p2, p8, p9 and an empty tenth slot.
        expected.removeAt(2);
        expected.append(QString());
        QCOMPARE(v.value("recent"), expected.join(QLatin1Char(',')));
    }

    // A process that ends without another event loop pass must not lose its last writes.
    void writesReachTheFileAtQuit()
    {
        // The first probe writes values and quits; a second probe then reads them from the file,
        // so the check does not depend on this process's store.
        const QMap<QString, QString> written = runProbe({"write"});
        QVERIFY2(!written.contains("error"), qPrintable(written.value("error")));
        const QMap<QString, QString> v = runProbe({"dump"});
        QCOMPARE(v.value("replayFPS"), QStringLiteral("30"));
        QCOMPARE(v.value("mediaExportName"), QStringLiteral("written late"));
        QCOMPARE(v.value("kanvoName"), QStringLiteral("KANVO-7"));
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestUserInfo)
#include "tst_userinfo.moc"
