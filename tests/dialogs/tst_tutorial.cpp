// Guards the first-launch tutorial: its pages navigate by the arrows, each video page plays
// its video and leaving stops it, the Connect page waits for the simulated device's
// information (also when the controller only arrives later), and the close buttons fade out
// once and delete the tutorial.
#include "dialogs/DialogsResources.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/HelpLinks.h"

#include "MemoryCardKanvo.h"
#include "PtyPort.h"
#include "TestEnvironment.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/LUMETRAController.h"
#include "device/SerialPortEnumerator.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// A simulated device on a pseudo-terminal that the controller's USB discovery will find.
struct PluggedDevice
{
    // Opens the pseudo-terminal, wires bytes both ways between it and the simulated card device,
    // and puts the terminal's slave name in the enumerator's extra-ports variable so discovery can
    // find it.
    PluggedDevice()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    // Removing the variable keeps later tests from finding a device.
    ~PluggedDevice() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }
    // Declared before device, so the terminal is constructed first and destroyed last.
    PtyPort pty;
    MemoryCardKanvo device;
};

// Returns null when no button has that name, which lets the tests assert that a button is absent.
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}

LUMETRAController *newController()
{
    auto *c = new LUMETRAController;
    // A 15 ms USB poll, so a newly plugged device is found soon after it appears.
    c->getKanvoManager()->usbManager()->setPollInterval(15);
    return c;
}

} // namespace

// Collects the URLs that QDesktopServices would open once this object is registered as a URL
// handler; open must be a slot because the handler is called by its name.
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
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TestTutorial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initDialogsResources(); }
    void videoLanguage_data();
    void videoLanguage();
    void startPageAnimationLeavesTheCaptionToTheTranslations_data();
    void startPageAnimationLeavesTheCaptionToTheTranslations();
    void arrowsNavigateAndVideosFollow();
    void connectPageWaitsForDeviceInformation();
    void controllerArrivingLaterAnswersWaitingPage();
    void closeFadesOutOnceAndDeletes();
    void guideOpensInBrowserAndTutorialStays();
};

// French in any region picks fr; every other locale, including C, falls back to en.
void TestTutorial::videoLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("France") << "fr_FR" << "fr";
    QTest::newRow("Canada French") << "fr_CA" << "fr";
    QTest::newRow("English") << "en_GB" << "en";
    QTest::newRow("German") << "de_DE" << "en";
    QTest::newRow("C") << "C" << "en";
}

void TestTutorial::videoLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, suffix);
    QCOMPARE(FirstLaunchFunnel::suffixForLocale(locale), suffix);
}

// The StartKanvo animation had "ON / OFF" painted in: every language but French read English
// there. Its top band now holds no text; the page lays its translated caption over it.
void TestTutorial::startPageAnimationLeavesTheCaptionToTheTranslations_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("en") << "en";
    QTest::newRow("fr") << "fr";
}

void TestTutorial::startPageAnimationLeavesTheCaptionToTheTranslations()
{
    QFETCH(QString, suffix);
    // One animation file per language suffix.
    QImageReader reader(QStringLiteral(":/Videos/Tutorials/tuto02_turnOn_your_kanvo_") + suffix);
    int frames = 0;
    // Reads until read returns a null image; frames counts the frames checked and numbers them in
    // the failure message.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read(), ++frames) {
        // Where the caption was painted: the top sixth of the picture.
        int light = 0;
        // Counts pixels in the top sixth whose grey level exceeds 160; painted caption text would
        // show up as such light pixels.
        for (int y = 0; y < frame.height() / 6; ++y)
            for (int x = 0; x < frame.width(); ++x)
                light += qGray(frame.pixel(x, y)) > 160;
        QVERIFY2(light == 0, qPrintable(QStringLiteral("frame %1: %2 light pixels").arg(frames).arg(light)));
    }
    // More than one frame proves the file was found and decoded as an animation; a missing file
    // would give zero frames and pass the loop without checking anything.
    QVERIFY(frames > 1);
}

void TestTutorial::arrowsNavigateAndVideosFollow()
{
    QPointer<FirstLaunchFunnel> t = new FirstLaunchFunnel(nullptr, nullptr);
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QCOMPARE(t->stack()->currentIndex(), 0);
    // The welcome page has no Prev button at all.
    QVERIFY(!button(t, "WelcomePage_Prev"));
    // No video plays on the welcome page.
    QCOMPARE(t->moviePlayer()->state(), QMovie::NotRunning);

    // The shot is taken after the fade-in, at full opacity.
    QVERIFY(QTest::qWaitFor([&] { return t->fadeAnimation()->state() == QAbstractAnimation::Stopped; }, 2000));
    keepShot(t, QStringLiteral("tutorial_0"));
    button(t, "WelcomePage_Next")->click();
    QCOMPARE(t->stack()->currentIndex(), 1);
    QCOMPARE(t->moviePlayer()->state(), QMovie::Running);
    // The file name is the page's base name followed by the language suffix chosen for the locale.
    QCOMPARE(t->moviePlayer()->fileName(), QStringLiteral(":/Videos/Tutorials/tuto01_Magnetic_Objects_") + t->languageSuffix());
    QCOMPARE(t->findChild<QLabel *>(QStringLiteral("lblGIF_Precuation"))->movie(), t->moviePlayer());
    // Waits until a 615x349 frame has been decoded.
    QTRY_COMPARE(t->moviePlayer()->currentPixmap().size(), QSize(615, 349));
    keepShot(t, QStringLiteral("tutorial_1"));

    // Going back to the welcome page stops the video.
    button(t, "PrecautionsPage_Prev")->click();
    QCOMPARE(t->stack()->currentIndex(), 0);
    QCOMPARE(t->moviePlayer()->state(), QMovie::NotRunning);

    button(t, "WelcomePage_Next")->click();
    button(t, "PrecautionsPage_Next")->click();
    QCOMPARE(t->stack()->currentIndex(), 2);
    QVERIFY(t->moviePlayer()->fileName().contains(QLatin1String("tuto02_turnOn_your_kanvo_")));
    // No device: the Connect page waits without its Next arrow.
    button(t, "StartKanvoPage_Next")->click();
    QCOMPARE(t->stack()->currentIndex(), 3);
    QVERIFY(t->isWaiting());
    QVERIFY(!button(t, "ConnectPage_Next")->isVisible());
    QVERIFY(t->findChild<QWidget *>(QStringLiteral("ConnectPage_Loading"))->isVisible());
    QVERIFY(!t->findChild<QWidget *>(QStringLiteral("ConnectPage_Tick"))->isVisible());
    keepShot(t, QStringLiteral("tutorial_3_waiting"));
    // Page 3 already has its shot above. Each remaining page is set on the stack,
    // catchNewPageIndex is then invoked by name with the same index, and 50 ms pass before the
    // shot.
    for (int page : {2, 4, 5, 6, 7}) {
        t->stack()->setCurrentIndex(page);
        QMetaObject::invokeMethod(t, "catchNewPageIndex", Q_ARG(int, page));
        QTest::qWait(50);
        keepShot(t, QStringLiteral("tutorial_%1").arg(page));
    }
    // It was never closed through a fade-out, so it is deleted directly.
    delete t;
}

void TestTutorial::connectPageWaitsForDeviceInformation()
{
    std::unique_ptr<LUMETRAController> controller(newController());
    QPointer<FirstLaunchFunnel> t = new FirstLaunchFunnel(nullptr, controller.get());
    t->show();
    // Starting on the StartKanvo page means one click reaches Connect.
    t->stack()->setCurrentIndex(2);
    button(t, "StartKanvoPage_Next")->click();
    QVERIFY(t->isWaiting());
    QVERIFY(!button(t, "ConnectPage_Next")->isVisible());

    // The user steps back; the device is plugged in and reports its information meanwhile.
    button(t, "ConnectPage_Prev")->click();
    // The spy is created before the device is plugged in, so the information signal cannot be
    // missed.
    QSignalSpy infos(controller.get(), &LUMETRAController::kanvoInfosAreAvailableSignal);
    auto device = std::make_unique<PluggedDevice>();
    QVERIFY(infos.wait(TestSupport::patience(8000)));
    // The information ends the waiting even though the Connect page is no longer shown.
    QVERIFY(!t->isWaiting());
    // Coming back asks the device again and finds it connected at once.
    button(t, "StartKanvoPage_Next")->click();
    QVERIFY(!t->isWaiting());
    QVERIFY(button(t, "ConnectPage_Next")->isVisible());
    QVERIFY(t->findChild<QWidget *>(QStringLiteral("ConnectPage_Tick"))->isVisible());
    QVERIFY(!t->findChild<QWidget *>(QStringLiteral("ConnectPage_Loading"))->isVisible());
    keepShot(t, QStringLiteral("tutorial_3_connected"));
    button(t, "ConnectPage_Next")->click();
    // Next on the Connect page leads to page 4.
    QCOMPARE(t->stack()->currentIndex(), 4);
    // The tutorial is deleted before the controller it was given.
    delete t;
    controller.reset();
}

void TestTutorial::controllerArrivingLaterAnswersWaitingPage()
{
    QPointer<FirstLaunchFunnel> t = new FirstLaunchFunnel(nullptr, nullptr);
    t->show();
    t->stack()->setCurrentIndex(2);
    button(t, "StartKanvoPage_Next")->click();
    QVERIFY(t->isWaiting());

    // The device is plugged in before the controller exists, so the controller's discovery must
    // find it after setController.
    auto device = std::make_unique<PluggedDevice>();
    std::unique_ptr<LUMETRAController> controller(newController());
    t->setController(controller.get());
    QCOMPARE(t->getController(), controller.get());
    // The late controller answers the Connect page that was already waiting.
    QTRY_VERIFY_WITH_TIMEOUT(button(t, "ConnectPage_Next")->isVisible(), TestSupport::patience(8000));
    QVERIFY(!t->isWaiting());

    // A second controller is not taken.
    LUMETRAController other;
    // setController keeps the first controller it received and ignores a later one.
    t->setController(&other);
    QCOMPARE(t->getController(), controller.get());
    delete t;
}

void TestTutorial::closeFadesOutOnceAndDeletes()
{
    QPointer<FirstLaunchFunnel> t = new FirstLaunchFunnel(nullptr, nullptr);
    // WA_DeleteOnClose makes the close at the end of the fade-out delete the tutorial, and the
    // QPointer then becomes null.
    QVERIFY(t->testAttribute(Qt::WA_DeleteOnClose));
    t->show();
    // While fading in, a close click changes nothing.
    button(t, "WelcomePage_Close")->click();
    QVERIFY(!t->isClosing());
    QVERIFY(QTest::qWaitFor([&] { return t->fadeAnimation()->state() == QAbstractAnimation::Stopped; }, 2000));
    button(t, "WelcomePage_Close")->click();
    QVERIFY(t->isClosing());
    // A second click during the fade-out must not start another close; QTRY_VERIFY then waits for
    // the deletion.
    button(t, "WelcomePage_Close")->click();
    QTRY_VERIFY(t.isNull());
}

void TestTutorial::guideOpensInBrowserAndTutorialStays()
{
    UrlSink sink;
    // Routes every https URL to sink.open instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    FirstLaunchFunnel *t = new FirstLaunchFunnel(nullptr, nullptr);
    // Jumps straight to page 7 without showing the window; the click still reaches the hidden
    // button.
    t->stack()->setCurrentIndex(7);
    button(t, "FinishPage_DownloadQSG")->click();
    // Exactly one URL is opened: the quick start guide in the system language.
    QCOMPARE(sink.urls, QList<QUrl>{HelpLinks::quickStartGuide(HelpLinks::systemLanguageCode())});
    // The handler is removed before sink goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    delete t;
}

LUMETRA_TEST_MAIN(TestTutorial)
#include "tst_tutorial.moc"
