// Guards the interface language chosen by the system locale: under LANG=fr_FR.UTF-8 the real
// start-up shows the main window's menus, a message box, the first-launch tutorial, the
// preferences and the About window in French. The program runs in a child process (this
// executable, "--french-child") with its own settings folder and the French locale; it
// prints what it shows and saves screenshots (kept when LUMETRA_TEST_SHOTS names a folder).
#include "LanguageChild.h"
#include "LumetraApp.h"
#include "Startup.h"
#include "TestEnvironment.h"

#include "core/UserInfo.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/Notification.h"
#include "dialogs/PreferencesWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

using namespace LanguageChild;

// Joins the texts of the visible buttons that have text, in list order, with '|'. For example, a
// visible "OK" and a hidden "Cancel" give "OK". An empty or all-hidden list gives an empty string.
QString texts(const QList<QAbstractButton *> &buttons)
{
    QStringList out;
    for (QAbstractButton *b : buttons) {
        if (b->isVisible() && !b->text().isEmpty())
            out << b->text();
    }
    return out.join(QLatin1Char('|'));
}

// Script for the child process. runScript calls the lambda with the main window. Each say prints a
// line with a leading tag (LOCALE, MENUS, FILETITLE, TUTORIAL, FILEMENU, BOX, PREFERENCES, ABOUT),
// and the parent's test slot looks for exactly those lines.
int runChild(int argc, char **argv)
{
    return runScript(argc, argv, [](MainWindow *window) {
        Ui_MainWindow *ui = window->form();
        // The parent expects "LOCALE fr_FR", which shows that the child really got the French
        // locale it asked for.
        say(QStringLiteral("LOCALE %1").arg(QLocale::system().name()));
        QStringList titles;
        // Only visible menu-bar titles are kept, in menu-bar order. The test compares the whole
        // joined string, so a new, hidden or moved menu changes the result.
        for (QAction *a : ui->menubar->actions()) {
            if (a->isVisible())
                titles << a->text();
        }
        say(QStringLiteral("MENUS %1").arg(titles.join(QLatin1Char('|'))));

        // What the screen shows for the File menu's title, against the English one.
        QAction *file = ui->mnFile->menuAction();
        // The title's cell is grabbed as drawn. Its text is then set to "File", the cell is
        // grabbed again and the translated text is put back. The third field is 1 only when the
        // two pictures differ, and the parent requires the line to end in " 1".
        const QRect fileRect = ui->menubar->actionGeometry(file);
        const QImage french = ui->menubar->grab(fileRect).toImage();
        const QString translated = file->text();
        file->setText(QStringLiteral("File"));
        // The geometry is read again after setText because the English title can have a different
        // width from the French one.
        const QImage english = ui->menubar->grab(ui->menubar->actionGeometry(file)).toImage();
        // Restoring the text here keeps the later File menu popup and the rest of the script
        // showing the translated title.
        file->setText(translated);
        say(QStringLiteral("FILETITLE %1 %2 %3").arg(translated).arg(fileRect.width()).arg(french != english));

        // The first launch: the tutorial shows by itself.
        waitFor([window] { return window->getFirstLaunchFunnel() && window->getFirstLaunchFunnel()->isVisible(); });
        // If the tutorial never appeared, this block is skipped and no TUTORIAL line is printed,
        // so the parent's check fails instead of the script stopping here.
        if (FirstLaunchFunnel *t = window->getFirstLaunchFunnel()) {
            // The short pause lets the tutorial finish painting before its title is read and the
            // screenshot is taken.
            pause(300);
            say(QStringLiteral("TUTORIAL %1").arg(t->findChild<QLabel *>(QStringLiteral("WelcomePage_Title"))->text()));
            shoot(QStringLiteral("tutorial"));
            // The tutorial is closed first so it does not sit over the File menu opened next.
            t->close();
        }

        // The menu opens at the global position of the title's bottom-left corner, where a click
        // on the title would open it.
        ui->mnFile->popup(ui->menubar->mapToGlobal(fileRect.bottomLeft()));
        pause(300);
        QStringList items;
        for (QAction *a : ui->mnFile->actions()) {
            // Separators and hidden items are skipped. The parent looks for "Nouveau|Ouvrir..." as
            // one piece, so these two items must stay adjacent and in this order.
            if (!a->isSeparator() && a->isVisible())
                items << a->text();
        }
        say(QStringLiteral("FILEMENU %1").arg(items.join(QLatin1Char('|'))));
        shoot(QStringLiteral("mainwindow_menu"));
        // The menu is hidden before the message box is shown, so the box screenshot is not
        // covered.
        ui->mnFile->hide();

        Notification *box = window->notification(0);
        box->show();
        pause(400);
        QStringList labels;
        for (QLabel *l : box->findChildren<QLabel *>()) {
            if (l->isVisible() && !l->text().isEmpty())
                labels << l->text();
        }
        // Visible non-empty labels, then " / ", then the button texts. The parent expects exactly
        // "Votre dessin est vide / OK", that is one such label and one such button.
        say(QStringLiteral("BOX %1 / %2").arg(labels.join(QLatin1Char('|')), texts(box->findChildren<QAbstractButton *>())));
        shoot(QStringLiteral("messagebox"));
        box->hide();

        PreferencesWindow *preferences = window->getPreferencesWindow();
        preferences->show();
        pause(400);
        QStringList boxes;
        // Only visible checkboxes are listed. The parent checks the title prefix and that one of
        // the boxes reads "Dessiner avec la souris".
        for (QCheckBox *c : preferences->findChildren<QCheckBox *>()) {
            if (c->isVisible())
                boxes << c->text();
        }
        say(QStringLiteral("PREFERENCES %1 / %2")
                .arg(preferences->findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(), boxes.join(QLatin1Char('|'))));
        shoot(QStringLiteral("preferences"));
        preferences->hide();

        AboutWindow *about = window->getAboutWindow();
        about->show();
        pause(400);
        say(QStringLiteral("ABOUT %1").arg(about->findChild<QLabel *>(QStringLiteral("DescriptionTitleLabel"))->text()));
        shoot(QStringLiteral("about"));
        about->hide();

    });
}

} // namespace

class TestFrenchInterface : public QObject
{
    Q_OBJECT
private slots:
    void frenchLocaleShowsFrenchInterface()
    {
        // Starts this executable with "--french-child" and the fr_FR locale, and collects its exit
        // code and printed lines.
        const LanguageChild::Run r = LanguageChild::run(QStringLiteral("--french-child"), QStringLiteral("fr_FR"));
        const QStringList &lines = r.lines;
        // The child's whole output is logged first, so a failed check below still shows what the
        // child printed.
        qInfo().noquote() << r.text();
        QCOMPARE(r.exitCode, 0);
        QVERIFY(lines.contains(QStringLiteral("LOCALE fr_FR")));
        QVERIFY(lines.contains(QStringLiteral("MENUS Fichier|Édition|Kanvo|Affichage|Outils|Aide")));
        // The screen shows "Fichier", not "File", where the File menu's title is.
        const QStringList title = lines.filter(QRegularExpression(QStringLiteral("^FILETITLE ")));
        // Exactly one FILETITLE line must exist before its text is checked; first() on an empty
        // list would be invalid.
        QCOMPARE(title.size(), 1);
        QVERIFY2(title.first().startsWith(QLatin1String("FILETITLE Fichier ")) && title.first().endsWith(QLatin1String(" 1")),
                 qPrintable(title.first()));
        QVERIFY(lines.contains(QStringLiteral("TUTORIAL Bienvenue dans Lumetra")));
        const QStringList menu = lines.filter(QRegularExpression(QStringLiteral("^FILEMENU ")));
        QCOMPARE(menu.size(), 1);
        QVERIFY2(menu.first().contains(QLatin1String("Nouveau|Ouvrir...")), qPrintable(menu.first()));
        QVERIFY2(menu.first().contains(QLatin1String("Enregistrer sous...")), qPrintable(menu.first()));
        QVERIFY(lines.contains(QStringLiteral("BOX Votre dessin est vide / OK")));
        const QStringList preferences = lines.filter(QRegularExpression(QStringLiteral("^PREFERENCES ")));
        QCOMPARE(preferences.size(), 1);
        QVERIFY2(preferences.first().startsWith(QStringLiteral("PREFERENCES Préférences / ")), qPrintable(preferences.first()));
        QVERIFY2(preferences.first().contains(QLatin1String("Dessiner avec la souris")), qPrintable(preferences.first()));
        QVERIFY(lines.contains(QStringLiteral("ABOUT Dessins, croquis et notes créatives")));
    }
};

int main(int argc, char **argv)
{
    // The child flag is handled before isolateUserFolders and before the parent's QCoreApplication
    // is made, so the child process never builds the test harness's application object.
    if (argc > 1 && qstrcmp(argv[1], "--french-child") == 0)
        return runChild(argc, argv);
    TestSupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestFrenchInterface tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_frenchinterface.moc"
