// Guards the frameless main window against jumping away when the user only opens and closes
// menus: a press on a menu title must not start a window drag, and a drag whose release went
// elsewhere (to a menu's popup, which holds the pointer) must end instead of turning the next
// move into a restore under the pointer. Driven with real X events on a display without a
// window manager, in the languages whose menu titles are long enough to reach the drag zone.
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "mainwindow/CloseWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/MainWindowResources.h"

#include "RealInput.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

namespace {

const unsigned EscapeKeysym = 0xff1b;

// Counts the mouse moves a widget receives, so a test can wait for a real move to arrive.
class MoveCounter : public QObject
{
public:
    explicit MoveCounter(QWidget *w) : watched(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == watched && e->type() == QEvent::MouseMove)
            ++moves;
        return false;
    }
    QWidget *watched;
    int moves = 0;
};

} // namespace

class TestMenuBarClicks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initCoreResources();
        initMainWindowResources();
        // The tutorial would open over the window, modal, and take the clicks.
        UserInfo::setFirstLaunchFunnel(false);
        // The application's font (Lato, as the start-up sequence sets it): it sizes the menu titles.
        qApp->setStyleSheet(QStringLiteral("QWidget {font-family: \"Lato\";}"));
        if (!input.isAvailable())
            QSKIP("needs an X display with the XTEST extension");
    }

    void menuClicksLeaveTheWindowWhereItIs_data();
    void menuClicksLeaveTheWindowWhereItIs();
    void dragWhoseReleaseGoesToAPopupEnds();

private:
    // Shows the window as a stable build opens it, maximised, and returns its menu bar once
    // laid out; null if the window did not open so. Without a window manager the window takes
    // its place before it is exposed, and nothing moves it afterwards.
    static QMenuBar *showAsOpened(MainWindow &w)
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w) || !w.isMaximized())
            return nullptr;
        QMenuBar *bar = w.form()->menubar;
        return QTest::qWaitFor([bar] { return bar->isVisible() && bar->width() > 0; }) ? bar : nullptr;
    }

    bool movePointer(MoveCounter &counter, QPoint global)
    {
        const int before = counter.moves;
        input.moveTo(global);
        return QTest::qWaitFor([&] { return counter.moves > before; }, 5000);
    }

    TestSupport::RealInput input;
};

void TestMenuBarClicks::menuClicksLeaveTheWindowWhereItIs_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("fr") << QStringLiteral("fr");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
}

void TestMenuBarClicks::menuClicksLeaveTheWindowWhereItIs()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
    QCoreApplication::installTranslator(&catalogue);
    struct Uninstall {
        QTranslator *t;
        ~Uninstall() { QCoreApplication::removeTranslator(t); }
    } uninstall{&catalogue};

    MainWindow w;
    QMenuBar *bar = showAsOpened(w);
    QVERIFY(bar);
    const QRect start = w.geometry();

    QList<QAction *> titles;
    for (QAction *a : bar->actions())
        if (a->isVisible() && !bar->actionGeometry(a).isEmpty())
            titles << a;
    QVERIFY(titles.size() >= 5);
    const auto titleCentre = [&](QAction *a) { return bar->mapToGlobal(bar->actionGeometry(a).center()); };
    MoveCounter counter(bar);

    // A plain press and release on the bar's free part, away from the menus.
    const QPoint free = bar->mapToGlobal(QPoint((w.getMenuDragStartX() + bar->width()) / 2, bar->height() / 2));
    QVERIFY(movePointer(counter, free));
    input.press();
    input.release();
    QVERIFY(movePointer(counter, free + QPoint(1, 0)));
    QTRY_VERIFY(!w.isDragging());
    QCOMPARE(w.geometry(), start);

    // Open and close the last menus by the keyboard, then click another title: each time,
    // move over the bar afterwards, where a drag left running would restore the window.
    for (QAction *title : {titles.last(), titles.at(titles.size() - 2), titles.first(), titles.last()}) {
        const QPoint at = titleCentre(title);
        QVERIFY(movePointer(counter, at));
        input.press();
        input.release();
        QTRY_VERIFY2(QApplication::activePopupWidget(), qPrintable(title->text()));
        QVERIFY(input.tapKey(EscapeKeysym));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(movePointer(counter, at + QPoint(3, 1)));
        QVERIFY(movePointer(counter, at + QPoint(40, 2)));
        QCOMPARE(w.geometry(), start);
        QVERIFY(w.isMaximized());
        QVERIFY2(!w.isDragging(), qPrintable(title->text()));
    }
}

void TestMenuBarClicks::dragWhoseReleaseGoesToAPopupEnds()
{
    MainWindow w;
    QMenuBar *bar = showAsOpened(w);
    QVERIFY(bar);
    const QRect start = w.geometry();
    MoveCounter counter(bar);

    // A press on the bar's free part starts a drag; a popup opened before the release takes
    // the pointer, and with it the release.
    const QPoint free = bar->mapToGlobal(QPoint((w.getMenuDragStartX() + bar->width()) / 2, bar->height() / 2));
    QVERIFY(movePointer(counter, free));
    input.press();
    QTRY_VERIFY(w.isDragging());
    QMenu *menu = w.form()->mnHelp;
    menu->popup(free + QPoint(0, 40));
    QTRY_VERIFY(QApplication::activePopupWidget() == menu);
    input.release();
    QVERIFY(input.tapKey(EscapeKeysym));
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QVERIFY(movePointer(counter, free + QPoint(5, 1)));
    QVERIFY(movePointer(counter, free + QPoint(60, 2)));
    QCOMPARE(w.geometry(), start);
    QVERIFY(w.isMaximized());
    QVERIFY(!w.isDragging());
}

LUMETRA_TEST_MAIN(TestMenuBarClicks)
#include "tst_menubarclicks.moc"
