// Guards the windows whose texts were clipped or left in another language, as the real start-up
// shows them under LANG=en_US, de_DE and zh_CN: the brush panel's speed sensitivity row, the
// device panel's Connect button while it connects, the video export's default name. The program
// runs in a child process (this executable, "--language-child") with its own settings folder;
// it prints what it shows and saves screenshots (kept when LUMETRA_TEST_SHOTS names a folder).
#include "LanguageChild.h"
#include "LumetraApp.h"
#include "Startup.h"
#include "TestEnvironment.h"

#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/PreferencesWindow.h"
#include "devicedialogs/KanvoWindow.h"
#include "export/MediaCreatorWindow.h"
#include "mainwindow/BrushPanel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using namespace LanguageChild;

// Child script for one locale. It prints BRUSH, VIDEO and CONNECT lines for the parent and saves a
// screenshot after each step.
int runChild(int argc, char **argv)
{
    return runScript(argc, argv, [](MainWindow *window) {
        Ui_MainWindow *ui = window->form();
        waitFor([window] { return window->getFirstLaunchFunnel() && window->getFirstLaunchFunnel()->isVisible(); });
        if (FirstLaunchFunnel *t = window->getFirstLaunchFunnel()) {
            pause(300);
            shoot(QStringLiteral("tutorial"));
            t->close();
        }
        // This pause after closing the tutorial gives the main window time to repaint before its
        // screenshot.
        pause(300);
        shoot(QStringLiteral("mainwindow"));

        // The ballpoint pen shows the speed sensitivity row under the smoothing row.
        ui->ballpointRadioButton->setChecked(true);
        pause(200);
        QStringList rows;
        // Only visible "ParamName" labels count, in child order. The expected rows are opacity,
        // size, smoothing and then speed sensitivity.
        for (QLabel *name : ui->BrushParams->findChildren<QLabel *>(QStringLiteral("ParamName"))) {
            if (name->isVisible())
                rows << name->text();
        }
        say(QStringLiteral("BRUSH %1").arg(rows.join(QLatin1Char('|'))));
        shoot(QStringLiteral("brushpanel"));

        PreferencesWindow *preferences = window->getPreferencesWindow();
        preferences->show();
        pause(400);
        shoot(QStringLiteral("preferences"));
        preferences->hide();

        MediaCreatorWindow *video = window->getVideoOptionsDialog();
        video->show();
        pause(400);
        // The video export's name field holds its default name before anything is typed, which is
        // the untitled word the parent expects for each locale.
        say(QStringLiteral("VIDEO %1").arg(video->findChild<QLineEdit *>(QStringLiteral("NameLineEdit"))->text()));
        shoot(QStringLiteral("video"));
        video->hide();

        // Triggering the status action should bring up the device panel. The wait checks the
        // pointer and its visibility before the panel is used.
        ui->actionStatus->trigger();
        KanvoWindow *panel = window->getKanvoWindow();
        waitFor([panel] { return panel && panel->isVisible(); });
        pause(400);
        shoot(QStringLiteral("devicepanel"));
        QPushButton *connect = panel->findChild<QPushButton *>(QStringLiteral("btnConnect"));
        // After the click, the button shows its in-progress text. The short pause lets that text
        // appear before it is read.
        connect->click();
        pause(200);
        say(QStringLiteral("CONNECT %1").arg(connect->text()));
        shoot(QStringLiteral("devicepanel_connecting"));

    });
}

} // namespace

class TestInterfaceLanguages : public QObject
{
    Q_OBJECT
private slots:
    // One row per locale. Each row gives the expected joined brush rows, the video default name
    // and the button text while connecting.
    void windowsShowTheirTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("brush");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("connecting");
        QTest::newRow("en") << "en_US" << "Opacity (%)|Size (mm)|Stroke smoothing|Speed sensitivity" << "Untitled"
                            << "Connecting";
        QTest::newRow("de") << "de_DE" << QString::fromUtf8("Deckkraft (%)|Gr\u00f6\u00dfe (mm)|Strichgl\u00e4ttung|Tempoempfindlichkeit")
                            << "Unbenannt" << "Wird verbunden...";
        QTest::newRow("zh_CN") << "zh_CN"
                               << QString::fromUtf8("\u4e0d\u900f\u660e\u5ea6\uff08%\uff09|\u5c3a\u5bf8\uff08\u6beb\u7c73\uff09|"
                                                    "\u7b14\u753b\u5e73\u6ed1|\u901f\u5ea6\u7075\u654f\u5ea6")
                               << QString::fromUtf8("\u672a\u547d\u540d") << QString::fromUtf8("\u6b63\u5728\u8fde\u63a5");
    }

    void windowsShowTheirTextsInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, brush);
        QFETCH(QString, video);
        QFETCH(QString, connecting);
        // Each row starts a separate child with that row's locale, so the languages never share
        // one process.
        const LanguageChild::Run r = LanguageChild::run(QStringLiteral("--language-child"), locale);
        const QStringList &lines = r.lines;
        qInfo().noquote() << r.text();
        QCOMPARE(r.exitCode, 0);
        // On a failure, every line the child printed is shown, so the actual texts can be compared
        // with the expected ones.
        QVERIFY2(lines.contains(QStringLiteral("BRUSH ") + brush), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("VIDEO ") + video), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("CONNECT ") + connecting), qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    // The child branch returns before the parent isolates its folders or creates its own
    // QCoreApplication.
    if (argc > 1 && qstrcmp(argv[1], "--language-child") == 0)
        return runChild(argc, argv);
    TestSupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestInterfaceLanguages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_interfacelanguages.moc"
