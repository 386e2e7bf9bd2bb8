// Guards the About window: the channel icon follows the first matching channel word
// (case-sensitive, "stable" first), an unknown channel warns and shows none, "Licence" opens
// the configured legal page and leaves the window open, and the credits never show.
#include "dialogs/AboutWindow.h"
#include "dialogs/DialogsResources.h"
#include "dialogs/HelpLinks.h"

#include "TestEnvironment.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Stands in for the system URL opener: QDesktopServices invokes the slot named in setUrlHandler,
// so open must stay a slot, and each URL is recorded instead of opened.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};


// Saves what the widget shows when LUMETRA_TEST_SHOTS names a folder (for a person to look at).
inline void keepShot(QWidget *w, const QString &name)
{
    // An unset or empty variable turns the function into a no-op; otherwise the PNG goes to
    // folder/name.png.
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TestAboutWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initDialogsResources();
        // Every https URL the window opens from now on lands in sink.urls.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    }
    // Unregistered here, before sink, a member of the test object, is destroyed.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    void iconFollowsChannel_data();
    void iconFollowsChannel();
    void unknownChannelWarnsAndShowsNone();
    void licenceOpensLegalPageAndStays();

private:
    UrlSink sink;
};

void TestAboutWindow::iconFollowsChannel_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("icon");
    // Expected values end with the closing parenthesis of url(...), so a row matches only the
    // exact file name, not a longer name starting with it.
    QTest::newRow("stable") << "stable" << "ico_about)";
    QTest::newRow("beta") << "beta" << "ico_about_beta)";
    QTest::newRow("dev") << "dev" << "ico_about_dev)";
    // "beta-stable" contains both words; stable is looked for first, so it gets the plain icon.
    QTest::newRow("stable wins over beta") << "beta-stable" << "ico_about)";
}

void TestAboutWindow::iconFollowsChannel()
{
    QFETCH(QString, channel);
    QFETCH(QString, icon);
    const QString style = AboutWindow::iconStyleForChannel(channel);
    QVERIFY2(style.startsWith(QLatin1String("background-image : url(:/Assets/Images/AboutWindow/")), qPrintable(style));
    QVERIFY2(style.endsWith(icon + QLatin1Char(';')), qPrintable(style));
}

void TestAboutWindow::unknownChannelWarnsAndShowsNone()
{
    // ignoreMessage also fails the test if this exact warning never comes; the capital B makes the
    // channel unknown because matching is case-sensitive.
    QTest::ignoreMessage(QtWarningMsg, "Unknown app version info: Beta");
    QVERIFY(AboutWindow::iconStyleForChannel(QStringLiteral("Beta")).isEmpty());
}

void TestAboutWindow::licenceOpensLegalPageAndStays()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("10"));
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Version"))->text(), QStringLiteral("10"));
    QVERIFY(!about.findChild<QPushButton *>(QStringLiteral("CreditButton"))->isVisible());
    // The fade must have stopped before the screenshot and the clicks, so neither lands
    // mid-animation.
    QVERIFY(QTest::qWaitFor([&] { return about.fadeAnimation()->state() == QAbstractAnimation::Stopped; }, 2000));
    keepShot(&about, QStringLiteral("about"));
    QVERIFY(about.findChild<QWidget *>(QStringLiteral("IconWidget"))->styleSheet().contains(QLatin1String("ico_about")));
    sink.urls.clear();
    about.findChild<QPushButton *>(QStringLiteral("LicenceButton"))->click();
    QCOMPARE(sink.urls, QList<QUrl>{HelpLinks::legalPage()});
    QVERIFY(about.isVisible());
    QVERIFY(QTest::qWaitFor([&] { return about.fadeAnimation()->state() == QAbstractAnimation::Stopped; }, 2000));
    about.findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
    // Retried, so the hide may happen later in the event loop rather than within click().
    QTRY_VERIFY(!about.isVisible());
}

LUMETRA_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
