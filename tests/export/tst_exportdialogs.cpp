// Guards the GIF and video export dialogs: the records they return (sizes swapped for a
// vertical sheet, speed to frames per second, durations cut to whole seconds, the unset codes),
// the name rules, the keys, the close fade, the choices they store and restore, and the folder
// they start in.
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "export/GIFCreatorWindow.h"
#include "export/MediaCreatorWindow.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Looks the widget up by object name among all descendants of the dialog, and ends the whole run
// with qFatal when none is found, so a renamed widget stops the tests instead of handing a null
// pointer to the checks.
template <typename T>
T *child(QObject *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Calls UserInfo::sync() and then opens UserInfo::settingsFileName() as an INI file of its own, so
// the checks see what the settings file holds rather than what the dialog or UserInfo hold in
// memory.
QVariant storedSetting(const char *key)
{
    UserInfo::sync();
    QSettings file(UserInfo::settingsFileName(), QSettings::IniFormat);
    return file.value(QLatin1String(key));
}

} // namespace

// Each slot builds its own dialogs on the stack; the only state shared between slots is the
// settings that UserInfo keeps and the temporary folder below.
class TestExportDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void gifFirstStart();
    void gifRecord_data();
    void gifRecord();
    void gifNameAndKeys();
    void gifChoicesPersist();
    void videoFirstStart();
    void videoDurations();
    void videoCustomSize();
    void videoOptionsTakeClicksAndShowTheSheetsSize();
    void videoName_data();
    void videoName();
    void videoChoicesPersist();
    void videoCloseFades();
    void browseStoresFolder();
    void dialogsStartInAnExistingFolder();
    void screenshots();

private:
    // Lives as long as the test object, so the save path that init() stores stays an existing
    // folder through every slot.
    QTemporaryDir folder;
};

// Each function starts with the dialogs as on a first start (no choices kept: an accepted
// dialog keeps its own) and the save folder in the test's temporary folder.
void TestExportDialogs::init()
{
    // Clearing both states before every slot matters because slots such as gifChoicesPersist
    // accept a dialog and store choices that would otherwise change the defaults checked
    // elsewhere.
    UserInfo::setGIFExportParametersState(false);
    UserInfo::setMediaExportParametersState(false);
    // Every expected file path in the slots below is built from folder.path() on this ground.
    UserInfo::setSavePath(folder.path());
}

void TestExportDialogs::gifFirstStart()
{
    // Checks the precondition that init() set up; without it the defaults below could come from an
    // earlier stored choice.
    QVERIFY(!UserInfo::getGIFExportParametersState());
    GIFCreatorWindow dialog;
    QCOMPARE(child<QLineEdit>(&dialog, "NameLineEdit")->text(), QStringLiteral("Untitled"));
    QVERIFY(child<QRadioButton>(&dialog, "ResolutionMediumButton")->isChecked());
    QCOMPARE(child<QSlider>(&dialog, "SpeedSlider")->value(), 1);
    // GIF defaults as read for a horizontal sheet: the medium size 620 x 438 with resolution code
    // 2, slider value 1 giving 2 frames per second, the unset type 0xFF, no duration and no frame
    // count.
    const ExportParameters p = dialog.getGIFExportParameters(Qt::Horizontal);
    QCOMPARE(p.name, QStringLiteral("Untitled"));
    QCOMPARE(p.filePath, folder.path() + "/Untitled.gif");
    QCOMPARE(QSize(p.width, p.height), QSize(620, 438));
    QCOMPARE(p.fps, 2);
    QCOMPARE(p.resolution, 2);
    QCOMPARE(int(p.type), 0xFF);
    QCOMPARE(p.duration, 0);
    QVERIFY(!p.useDuration);
    QCOMPARE(p.frameCount, 0);
    QCOMPARE(dialog.size(), QSize(550, 480));
}

// Each row names the size button to check, a speed slider value and the sheet orientation, then
// the expected size, resolution code and rate. The rate doubles per slider step (1 gives 2, 2
// gives 4, 3 gives 8, 4 gives 16), and a vertical sheet swaps width and height: medium 620 x 438
// becomes 438 x 620.
void TestExportDialogs::gifRecord_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("fps");
    QTest::newRow("high, slow") << "ResolutionHigthButton" << 1 << int(Qt::Horizontal) << QSize(1240, 874) << 1 << 2;
    QTest::newRow("high vertical") << "ResolutionHigthButton" << 2 << int(Qt::Vertical) << QSize(874, 1240) << 1 << 4;
    QTest::newRow("medium vertical") << "ResolutionMediumButton" << 3 << int(Qt::Vertical) << QSize(438, 620) << 2 << 8;
    QTest::newRow("low, fast") << "ResolutionLowButton" << 4 << int(Qt::Horizontal) << QSize(310, 218) << 3 << 16;
    QTest::newRow("low vertical") << "ResolutionLowButton" << 4 << int(Qt::Vertical) << QSize(218, 310) << 3 << 16;
}

void TestExportDialogs::gifRecord()
{
    QFETCH(QString, button);
    QFETCH(int, slider);
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, resolution);
    QFETCH(int, fps);
    GIFCreatorWindow dialog;
    // The button's object name comes from the data row as a QString; the temporary byte array
    // lives until the end of the full expression, so the pointer given to child() stays valid
    // during the lookup.
    child<QRadioButton>(&dialog, button.toLatin1().constData())->setChecked(true);
    child<QSlider>(&dialog, "SpeedSlider")->setValue(slider);
    // The orientation is given when the record is read, so one dialog state serves either sheet.
    const ExportParameters p = dialog.getGIFExportParameters(Qt::Orientation(orientation));
    QCOMPARE(QSize(p.width, p.height), size);
    QCOMPARE(p.resolution, resolution);
    QCOMPARE(p.fps, fps);
    // The button texts do not turn with the sheet.
    QCOMPARE(child<QRadioButton>(&dialog, "ResolutionHigthButton")->text(), QStringLiteral("1240 x 874"));
}

void TestExportDialogs::gifNameAndKeys()
{
    GIFCreatorWindow dialog;
    QLineEdit *name = child<QLineEdit>(&dialog, "NameLineEdit");
    name->clear();
    // Shown and made active so that key events below go through real focus handling;
    // qWaitForWindowActive fails the test if the window never becomes active.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    // The typed text is cut at 25 characters: "my clip.v2 and more lette" is 25 long. Dot and
    // space are kept in a GIF name, unlike the video name rows of videoName_data, where the dot is
    // dropped.
    QTest::keyClicks(name, "my clip.v2 and more letters here");
    QCOMPARE(name->text(), QStringLiteral("my clip.v2 and more lette"));
    name->setText(QString());
    // An empty name still gives a path, the save folder followed by "/.gif"; getFilePath does not
    // refuse it here.
    QCOMPARE(dialog.getFilePath(), folder.path() + "/.gif");

    // Escape on this dialog neither rejects nor hides it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // Return inside the name field only moves the focus away from it; the dialog stays open.
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!name->hasFocus());
    QVERIFY(dialog.isVisible());
    // Return on the dialog itself accepts it: hidden, with result 1 (QDialog::Accepted).
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);

    // The close button rejects at once.
    dialog.show();
    // A click on CloseButton gives result 0 (QDialog::Rejected) with no delay.
    QTest::mouseClick(child<QPushButton>(&dialog, "CloseButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestExportDialogs::gifChoicesPersist()
{
    {
        GIFCreatorWindow dialog;
        child<QLineEdit>(&dialog, "NameLineEdit")->setText(QStringLiteral("Morning"));
        child<QRadioButton>(&dialog, "ResolutionLowButton")->setChecked(true);
        child<QSlider>(&dialog, "SpeedSlider")->setValue(4);
        dialog.show();
        // Accepting through OkButton is what stores the choices; the scope ends this dialog before
        // the settings file is read.
        QTest::mouseClick(child<QPushButton>(&dialog, "OkButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
    }
    QCOMPARE(storedSetting("GIFExportName").toString(), QStringLiteral("Morning"));
    // Low is stored as resolution code 3, the same code the gifRecord rows expect in the record.
    QCOMPARE(storedSetting("GIFExportResolution").toInt(), 3);
    QCOMPARE(storedSetting("GIFExportParametersState").toBool(), true);
    {
        GIFCreatorWindow dialog;
        QCOMPARE(child<QLineEdit>(&dialog, "NameLineEdit")->text(), QStringLiteral("Morning"));
        QVERIFY(child<QRadioButton>(&dialog, "ResolutionLowButton")->isChecked());
        // The speed is not stored.
        QCOMPARE(child<QSlider>(&dialog, "SpeedSlider")->value(), 1);
    }
    // A stored resolution of -1 is no known code: the next dialog warns and falls back to the
    // medium button.
    UserInfo::setGIFExportResolution(-1);
    QTest::ignoreMessage(QtWarningMsg, "Undefined resolution detected");
    GIFCreatorWindow dialog;
    QVERIFY(child<QRadioButton>(&dialog, "ResolutionMediumButton")->isChecked());
    // Clears the state the accepted dialog set, so no stored choice outlives this slot.
    UserInfo::setGIFExportParametersState(false);
}

void TestExportDialogs::videoFirstStart()
{
    QVERIFY(!UserInfo::getMediaExportParametersState());
    MediaCreatorWindow dialog;
    QCOMPARE(child<QLineEdit>(&dialog, "NameLineEdit")->text(), QStringLiteral("Untitled"));
    QVERIFY(child<QRadioButton>(&dialog, "FormatMP4Button")->isChecked());
    // Unlike the GIF dialog, the video size button shows a paper name before the size.
    QCOMPARE(child<QRadioButton>(&dialog, "ResolutionHigthButton")->text(), QStringLiteral("A5 (1240 x 874)"));
    QCOMPARE(child<QLabel>(&dialog, "BrowseLocationLabel")->toolTip(), folder.path());
    // Video defaults: MP4, resolution code 0 for 1240 x 874, a duration of 15 and fps 0 in the
    // record.
    ExportParameters p = dialog.getMediaExportParameters(Qt::Horizontal);
    QCOMPARE(p.filePath, folder.path() + "/Untitled.mp4");
    QCOMPARE(int(p.type), int(MP4));
    QCOMPARE(p.resolution, 0);
    QCOMPARE(QSize(p.width, p.height), QSize(1240, 874));
    QCOMPARE(p.duration, 15);
    QCOMPARE(p.fps, 0);
    QVERIFY(!p.useDuration);
    // The same dialog read for a vertical sheet gives the swapped size 874 x 1240 with nothing
    // else changed.
    p = dialog.getMediaExportParameters(Qt::Vertical);
    QCOMPARE(QSize(p.width, p.height), QSize(874, 1240));

    // No format chosen: the record keeps the unset type and the path no extension.
    child<QRadioButton>(&dialog, "FormatMP4Button")->setAutoExclusive(false);
    // Auto-exclusivity was turned off first because Qt does not let a checked auto-exclusive radio
    // button be unchecked; with it on, this call would leave MP4 checked.
    child<QRadioButton>(&dialog, "FormatMP4Button")->setChecked(false);
    // ignoreMessage is set before the call that warns; a warning that is missing or different
    // fails the test.
    QTest::ignoreMessage(QtWarningMsg, "Undefined format selected");
    p = dialog.getMediaExportParameters(Qt::Horizontal);
    QCOMPARE(int(p.type), 0xFF);
    QCOMPARE(p.filePath, folder.path() + "/Untitled");
}

void TestExportDialogs::videoDurations()
{
    MediaCreatorWindow dialog;
    QDoubleSpinBox *box = child<QDoubleSpinBox>(&dialog, "TimeLineEdit");
    // 12.9 seconds is cut, not rounded, to 12 whole seconds in the record.
    dialog.setDuration(12.9);
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).duration, 12);
    // A 3D track of 100 frames, read-only.
    dialog.setDuration(100 / 30.0);
    dialog.lockDuration();
    // After lockDuration the box shows one decimal, 100 / 30 = 3.333… as "3.3", and is read-only,
    // while the record still holds whole seconds, 3.
    QCOMPARE(box->text(), QStringLiteral("3.3"));
    QVERIFY(box->isReadOnly());
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).duration, 3);
    // The record's duration is held within the limits seen here: 5000 gives 999 and, below, 0
    // gives 1.
    dialog.setDuration(5000);
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).duration, 999);
    dialog.setDuration(0);
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).duration, 1);
    // Both calls together bring the box back to whole seconds and make it editable again after a
    // locked duration.
    dialog.resetDurationPrecision();
    dialog.unlockDuration();
    QCOMPARE(box->decimals(), 0);
    QVERIFY(!box->isReadOnly());
}

void TestExportDialogs::videoCustomSize()
{
    MediaCreatorWindow dialog;
    // Shown because the checks below use isVisible, which is false for every widget of a hidden
    // window.
    dialog.show();
    // A custom size puts in a custom size button whose text is the given size and hides the
    // standard high button.
    dialog.setCustomResolution(1278, 718);
    QRadioButton *custom = child<QRadioButton>(&dialog, "ResolutionCustomButton");
    QCOMPARE(custom->text(), QStringLiteral("1278 x 718"));
    QVERIFY(custom->isVisible());
    QVERIFY(!child<QRadioButton>(&dialog, "ResolutionHigthButton")->isVisible());
    // The custom size does not turn with the sheet: both orientations read 1278 x 718 with
    // resolution code 99.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const ExportParameters p = dialog.getMediaExportParameters(o);
        QCOMPARE(p.resolution, 99);
        QCOMPARE(QSize(p.width, p.height), QSize(1278, 718));
    }
    // Back to a replay video: the standard size button returns (nothing stored: a warning).
    UserInfo::setMediaExportResolution(0);
    // toStandardResolution hides the custom button again and brings back the standard ones, with
    // the stored code 0 picking the high size.
    dialog.toStandardResolution(Qt::Horizontal);
    QVERIFY(child<QRadioButton>(&dialog, "ResolutionHigthButton")->isVisible());
    QVERIFY(!custom->isVisible());
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).resolution, 0);
}

// The duration note lay over the lower format button, so a click on ".avi" went to the note;
// and a vertical sheet's video is 874 x 1240 while the button said 1240 x 874.
void TestExportDialogs::videoOptionsTakeClicksAndShowTheSheetsSize()
{
    // Stores resolution 0 before the dialog is built, so the high button is the chosen size.
    UserInfo::setMediaExportResolution(0);
    MediaCreatorWindow dialog;
    // The vertical sheet is set before the dialog is shown, so the high button reads 874 x 1240
    // from the start.
    dialog.toStandardResolution(Qt::Vertical);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Waits until the fade-in has ended, since a click during the fade-in can be ignored, as
    // videoCloseFades shows for the close button.
    QTRY_COMPARE(dialog.windowOpacity(), 1.0);

    QRadioButton *high = child<QRadioButton>(&dialog, "ResolutionHigthButton");
    QCOMPARE(high->text(), QStringLiteral("A5 (874 x 1240)"));
    ExportParameters p = dialog.getMediaExportParameters(Qt::Vertical);
    QCOMPARE(QSize(p.width, p.height), QSize(874, 1240));

    // A click at the centre of each option, through the window as the mouse gives it.
    for (const char *name : {"FormatAVIButton", "FormatMP4Button", "FormatAVIButton"}) {
        QRadioButton *button = child<QRadioButton>(&dialog, name);
        // The centre is mapped into dialog coordinates, and childAt must return the button itself;
        // any widget laid over the button fails this check.
        const QPoint centre = button->mapTo(&dialog, button->rect().center());
        QCOMPARE(dialog.childAt(centre), button);
        // The click goes to the window handle, so Qt delivers it to whatever widget lies at that
        // point, as a real mouse click would, rather than straight to the button.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // QTRY_ gives the click time to be processed; going AVI, then MP4, then AVI shows that
        // every click changes the choice.
        QTRY_VERIFY2(button->isChecked(), name);
    }
    // The selected format is reported as its extension, dot included.
    QCOMPARE(dialog.getSelectedFormat(), QStringLiteral(".avi"));

    // Turning back to a horizontal sheet relabels the same button object, so its text follows the
    // orientation both ways.
    dialog.toStandardResolution(Qt::Horizontal);
    QCOMPARE(high->text(), QStringLiteral("A5 (1240 x 874)"));
    p = dialog.getMediaExportParameters(Qt::Horizontal);
    QCOMPARE(QSize(p.width, p.height), QSize(1240, 874));
}

void TestExportDialogs::videoName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters digits - _") << "Clip-2_b" << "Clip-2_b";
    QTest::newRow("space kept, dot refused") << "my clip.v2" << "my clipv2";
    QTest::newRow("path characters refused") << "a/b\\c:*?d" << "abcd";
    // The translated default names ("Sin título", "未命名") must stay editable.
    QTest::newRow("accent kept") << QString::fromUtf8("Sin t\xc3\xadtulo 2") << QString::fromUtf8("Sin t\xc3\xadtulo 2");
    QTest::newRow("Chinese kept") << QStringLiteral("\u672a\u547d\u540d2") << QStringLiteral("\u672a\u547d\u540d2");
    // 30 typed characters give 25 kept.
    QTest::newRow("25 at most") << QString(30, QLatin1Char('x')) << QString(25, QLatin1Char('x'));
}

void TestExportDialogs::videoName()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MediaCreatorWindow dialog;
    QLineEdit *name = child<QLineEdit>(&dialog, "NameLineEdit");
    // Cleared first because a new dialog starts with the default name.
    name->clear();
    // Key by key, with the text each key produces (accented letters included).
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_A, QString(c), Qt::NoModifier);
    // Every character went through key handling, so this one comparison checks the refused
    // characters and the length limit together.
    QCOMPARE(name->text(), kept);
}

void TestExportDialogs::videoChoicesPersist()
{
    {
        MediaCreatorWindow dialog;
        child<QLineEdit>(&dialog, "NameLineEdit")->setText(QStringLiteral("Replay_1"));
        child<QRadioButton>(&dialog, "FormatAVIButton")->setChecked(true);
        // 20.7 seconds is stored as 20 whole seconds.
        dialog.setDuration(20.7);
        dialog.show();
        QTest::mouseClick(child<QPushButton>(&dialog, "OkButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
    }
    QCOMPARE(storedSetting("MediaExportName").toString(), QStringLiteral("Replay_1"));
    // AVI is stored as format code 0 and read back below as type AVI.
    QCOMPARE(storedSetting("MediaExportFormat").toInt(), 0);
    QCOMPARE(storedSetting("MediaExportResolution").toInt(), 0);
    QCOMPARE(storedSetting("MediaExportTime").toInt(), 20);
    QCOMPARE(storedSetting("MediaExportParametersState").toBool(), true);
    {
        MediaCreatorWindow dialog;
        const ExportParameters p = dialog.getMediaExportParameters(Qt::Horizontal);
        QCOMPARE(p.name, QStringLiteral("Replay_1"));
        QCOMPARE(int(p.type), int(AVI));
        QCOMPARE(p.duration, 20);
    }
    // Format code 7 is no known format, so the next dialog warns and picks MP4; a stored time of 0
    // reads back as 1.
    UserInfo::setMediaExportFormat(7);
    UserInfo::setMediaExportTime(0);
    QTest::ignoreMessage(QtWarningMsg, "Undefined format detected");
    MediaCreatorWindow dialog;
    QVERIFY(child<QRadioButton>(&dialog, "FormatMP4Button")->isChecked());
    QCOMPARE(dialog.getMediaExportParameters(Qt::Horizontal).duration, 1);
    // Clears the state the accepted dialog set, so no stored choice outlives this slot.
    UserInfo::setMediaExportParametersState(false);
}

void TestExportDialogs::videoCloseFades()
{
    MediaCreatorWindow dialog;
    // Counts finished signals, to show that the fade-out ends the dialog exactly once.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QPushButton *close = child<QPushButton>(&dialog, "CloseButton");
    // During the fade-in a close click is ignored.
    QTest::mouseClick(close, Qt::LeftButton);
    // getIsClosing stays false: the click during the fade-in started no fade-out.
    QVERIFY(!dialog.getIsClosing());
    QTRY_COMPARE(dialog.windowOpacity(), 1.0);
    // The fade-in may still be running for its last tick: click until a click is taken.
    QVERIFY(QTest::qWaitFor([&] {
        QTest::mouseClick(close, Qt::LeftButton);
        return dialog.getIsClosing();
    }));
    // A further click while the fade-out runs must not finish the dialog a second time; the
    // finished count checks this.
    QTest::mouseClick(close, Qt::LeftButton);
    // The dialog is hidden only once the fade-out has ended, hence QTRY_.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog.result(), 0);
    // getIsClosing is false again after the fade-out, so a later show starts without a pending
    // close.
    QVERIFY(!dialog.getIsClosing());
    // Escape does nothing; Cancel rejects at once.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(child<QPushButton>(&dialog, "CancelButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestExportDialogs::browseStoresFolder()
{
    QTemporaryDir other;
    MediaCreatorWindow video;
    GIFCreatorWindow gif;
    QString title;
    // The chooser is replaced by a lambda that records the title and returns the folder with "/./"
    // added; since the stored save path equals other.path(), the chosen path is cleaned before it
    // is stored.
    video.setFolderChooser([&](QWidget *, const QString &t, const QString &) {
        title = t;
        return other.path() + "/./";
    });
    video.show();
    QTest::mouseClick(child<QPushButton>(&video, "BrowseLocationButton"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Browse"));
    QCOMPARE(UserInfo::getSavePath(), other.path());
    QCOMPARE(child<QLabel>(&video, "BrowseLocationLabel")->toolTip(), other.path());
    // Cancel does not undo the folder change: the record still builds its path in the new folder.
    QTest::mouseClick(child<QPushButton>(&video, "CancelButton"), Qt::LeftButton);
    QCOMPARE(video.getMediaExportParameters(Qt::Horizontal).filePath, other.path() + "/Untitled.mp4");

    // A cancelled choice changes nothing; with no folder shown Return opens the choice.
    int asked = 0;
    gif.setFolderChooser([&](QWidget *, const QString &, const QString &) {
        ++asked;
        return QString();
    });
    // An empty tooltip stands for no folder shown; Return then asks for a folder even with
    // OkButton focused.
    child<QLabel>(&gif, "BrowseLocationLabel")->setToolTip(QString());
    gif.show();
    child<QPushButton>(&gif, "OkButton")->setFocus();
    QTest::keyClick(&gif, Qt::Key_Return);
    // Asked exactly once; the empty answer, a cancelled choice, leaves the dialog open and the
    // save path unchanged.
    QCOMPARE(asked, 1);
    QVERIFY(gif.isVisible());
    QCOMPARE(UserInfo::getSavePath(), other.path());
}

// A remembered folder that no longer exists was shown and written to; the user's Documents
// folder was proposed even where there is none. Both dialogs start where the file choosers do.
void TestExportDialogs::dialogsStartInAnExistingFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected start: Documents when that exists as a folder, otherwise the home folder.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // A path under the temporary folder that is never created, so it does not exist.
    const QString gone = folder.path() + QStringLiteral("/gone/Documents");
    UserInfo::setSavePath(gone);
    {
        MediaCreatorWindow video;
        QCOMPARE(child<QLabel>(&video, "BrowseLocationLabel")->toolTip(), fallback);
        // Both the label and the output path use the fallback, not the stored path.
        QVERIFY(video.getMediaExportParameters(Qt::Horizontal).filePath.startsWith(fallback + "/"));
        GIFCreatorWindow gif;
        QCOMPARE(child<QLabel>(&gif, "BrowseLocationLabel")->toolTip(), fallback);
        QVERIFY(gif.getGIFExportParameters(Qt::Horizontal).filePath.startsWith(fallback + "/"));
        // The folder chooser is offered the same start.
        QString start;
        // Captures the third argument, the folder the chooser is asked to start in.
        video.setFolderChooser([&start](QWidget *, const QString &, const QString &from) {
            start = from;
            return QString();
        });
        // click() on the button directly; the dialog need not be shown for the chooser to be
        // called.
        child<QPushButton>(&video, "BrowseLocationButton")->click();
        QCOMPARE(start, fallback);
    }
    // Once an existing folder is stored again, the dialog shows it as it is.
    UserInfo::setSavePath(folder.path());
    MediaCreatorWindow video;
    QCOMPARE(child<QLabel>(&video, "BrowseLocationLabel")->toolTip(), folder.path());
}

void TestExportDialogs::screenshots()
{
    // Runs only when the environment names a folder; otherwise it is skipped, so ordinary runs
    // write no images.
    const QString target = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (target.isEmpty())
        QSKIP("LUMETRA_SCREENSHOT_DIR not set");
    QDir().mkpath(target);
    GIFCreatorWindow gif;
    gif.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gif));
    QVERIFY(gif.grab().save(target + "/gif_export_dialog.png"));
    MediaCreatorWindow video;
    // The vertical sheet is set before showing, as in the click test, so the picture shows the 874
    // x 1240 label.
    video.toStandardResolution(Qt::Vertical);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QTRY_COMPARE(video.windowOpacity(), 1.0);
    QVERIFY(video.grab().save(target + "/video_export_dialog.png"));
    // Custom size and a locked 3.3 second duration together: the state the 3D picture records.
    video.setCustomResolution(1278, 718);
    video.setDuration(3.3);
    video.lockDuration();
    QVERIFY(video.grab().save(target + "/video_export_dialog_3d.png"));
}

LUMETRA_TEST_MAIN(TestExportDialogs)
#include "tst_exportdialogs.moc"
