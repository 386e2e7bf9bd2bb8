// Guards the preferences: a fresh settings file shows the documented defaults, every toggle
// is stored before the main window hears of it, the hidden reset sets all six tips back, and
// only the General page's controls ever show.
#include "dialogs/DialogsResources.h"
#include "dialogs/PreferencesWindow.h"

#include "TestEnvironment.h"
#include "core/UserInfo.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>


// Saves what the widget shows when LUMETRA_TEST_SHOTS names a folder (for a person to look at).
inline void keepShot(QWidget *w, const QString &name)
{
    // An empty or unset variable means no shot is written.
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initDialogsResources(); }
    void freshSettingsShowDefaults();
    void toggleStoredBeforeSignal_data();
    void toggleStoredBeforeSignal();
    void plainTogglesStoreAtOnce();
    void resetTipsSetsAllSix();
};

void TestPreferences::freshSettingsShowDefaults()
{
    PreferencesWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Mouse drawing, disturbance detection and the cursor start enabled; undo on load starts
    // disabled.
    QVERIFY(w.findChild<QCheckBox *>(QStringLiteral("MouseDrawingCheckbox"))->isChecked());
    QVERIFY(w.findChild<QCheckBox *>(QStringLiteral("PerturbationsCheckbox"))->isChecked());
    QVERIFY(w.findChild<QCheckBox *>(QStringLiteral("CursorCheckbox"))->isChecked());
    QVERIFY(!w.findChild<QCheckBox *>(QStringLiteral("LoadUndoCheckbox"))->isChecked());
    // Each of these five controls exists but must stay hidden; QVERIFY2 names the one that showed.
    for (const char *hidden : {"ResetTipsButton", "BrushesButton", "LumetraStudioButton", "AccountButton",
                               "TempSaveCheckbox"})
        QVERIFY2(!w.findChild<QWidget *>(QLatin1String(hidden))->isVisible(), hidden);
    // General is the selected page, both by its radio button and by the tab widget's index 0.
    QVERIFY(w.findChild<QRadioButton *>(QStringLiteral("GeneralButton"))->isChecked());
    QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("TabWidget"))->currentIndex(), 0);
    // Waits for the fade-in to end so the shot is taken at full opacity.
    QVERIFY(QTest::qWaitFor([&] { return w.fadeAnimation()->state() == QAbstractAnimation::Stopped; }, 2000));
    keepShot(&w, QStringLiteral("preferences"));
}

void TestPreferences::toggleStoredBeforeSignal_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("mouse drawing") << "MouseDrawingCheckbox";
    QTest::newRow("disturbance detection") << "PerturbationsCheckbox";
}

void TestPreferences::toggleStoredBeforeSignal()
{
    QFETCH(QString, box);
    PreferencesWindow w;
    // Picks the signal and the UserInfo getter that belong to this row's checkbox.
    const bool mouse = box == QLatin1String("MouseDrawingCheckbox");
    QList<bool> heard;
    QList<bool> storedWhenHeard;
    // Records each emitted status together with the value UserInfo held at that moment; equal
    // lists prove the setting was written before the signal went out.
    const auto listen = [&](bool status) {
        heard << status;
        storedWhenHeard << (mouse ? UserInfo::getEnableMouseDraw() : UserInfo::isPerturbationWidgetEnabled());
    };
    if (mouse)
        connect(&w, &PreferencesWindow::enableMouseStatusChanged, this, listen);
    else
        connect(&w, &PreferencesWindow::enablePerturbationWidgetStatusChanged, this, listen);
    auto *check = w.findChild<QCheckBox *>(box);
    // Starting from the checked default, these two clicks emit false and then true.
    check->click();
    check->click();
    QCOMPARE(heard, (QList<bool>{false, true}));
    QCOMPARE(storedWhenHeard, heard);
    // The third click leaves the box unchecked, so the file must hold false; a fresh QSettings
    // object reads the INI file directly rather than going through UserInfo.
    check->click();
    // Written through to the settings file, not only kept in memory.
    const QString key = mouse ? QStringLiteral("EnableMouseDraw") : QStringLiteral("isPerturbationWidgetEnabled");
    QCOMPARE(QSettings(UserInfo::settingsFileName(), QSettings::IniFormat).value(key).toBool(), false);
    // The fourth click returns the box to its checked default, so the next row and later tests
    // start from the defaults.
    check->click();
}

void TestPreferences::plainTogglesStoreAtOnce()
{
    {
        // The inner scope destroys this window before the second is built, so the second can only
        // learn the values from storage.
        PreferencesWindow w;
        w.findChild<QCheckBox *>(QStringLiteral("CursorCheckbox"))->click();
        w.findChild<QCheckBox *>(QStringLiteral("LoadUndoCheckbox"))->click();
        // The cursor is now off and undo on load is now on, both stored while the window is still
        // open.
        QCOMPARE(UserInfo::getShow3DPen(), false);
        QCOMPARE(UserInfo::getGenerateUndoOnLoad(), true);
    }
    // A new window (as after a restart) shows what the user left.
    PreferencesWindow again;
    QVERIFY(!again.findChild<QCheckBox *>(QStringLiteral("CursorCheckbox"))->isChecked());
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("LoadUndoCheckbox"))->isChecked());
    // Clicking both again restores the defaults for later tests.
    again.findChild<QCheckBox *>(QStringLiteral("CursorCheckbox"))->click();
    again.findChild<QCheckBox *>(QStringLiteral("LoadUndoCheckbox"))->click();
}

void TestPreferences::resetTipsSetsAllSix()
{
    // All six tips are switched off first, so finding them on afterwards proves the reset turned
    // them on.
    UserInfo::setNeedToShowAirbrushTips(false);
    UserInfo::setNeedToShowColorsTips(false);
    UserInfo::setNeedToShowEraserTips(false);
    UserInfo::setNeedToShowLayersTips(false);
    UserInfo::setNeedToShowSmoothingFilterTips(false);
    UserInfo::setNeedToShowSpeedSensibilityTips(false);
    PreferencesWindow w;
    int resets = 0;
    bool allSetWhenHeard = false;
    // The check runs inside the handler, so it proves all six were set before resetTips was
    // emitted.
    connect(&w, &PreferencesWindow::resetTips, this, [&] {
        ++resets;
        allSetWhenHeard = UserInfo::needToShowAirbrushTips() && UserInfo::needToShowColorsTips() &&
                          UserInfo::needToShowEraserTips() && UserInfo::needToShowLayersTips() &&
                          UserInfo::needToShowSmoothingFilterTips() && UserInfo::needToShowSpeedSensibilityTips();
    });
    w.findChild<QPushButton *>(QStringLiteral("ResetTipsButton"))->click();
    // One click emits exactly one resetTips.
    QCOMPARE(resets, 1);
    QVERIFY(allSetWhenHeard);
}

LUMETRA_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
