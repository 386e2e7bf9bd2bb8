// Guards the fading dialogs against closing twice, closing in the middle of a fade-in,
// skipping the fade-in on a second showing, and fading out on Escape.
#include "core/ui/DialogLook.h"
#include "dialogs/PopupWindow.h"

#include "TestEnvironment.h"

#include <QAbstractAnimation>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QtTest>

namespace {

// Minimal fading dialog for the tests: a 300x200 window holding a 200x100 panel named "Window" at
// (50,50), with a button on that panel.
class FadingProbe : public FadingDialog
{
public:
    explicit FadingProbe(QWidget *parent = nullptr)
        : FadingDialog(parent)
    {
        resize(300, 200);
        panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Window"));
        panel->setGeometry(50, 50, 200, 100);
        closeButton = new QPushButton(panel);
        // The button only asks for a fade-out; the tests check that this request is ignored during
        // the fade-in and honoured once during the fade-out.
        QObject::connect(closeButton, &QPushButton::clicked, this, [this] { startFadeOut(); });
        PopupWindow::applyFramelessLook(this, panel);
        initFading();
    }
    // Counts every closeEvent so the tests can tell a single close from a repeated one.
    int closeEvents = 0;
    QWidget *panel = nullptr;
    QPushButton *closeButton = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++closeEvents;
        FadingDialog::closeEvent(e);
    }
};

// Polls for up to 2000 ms until the animation stops; on timeout it returns false, so the calling
// QVERIFY fails instead of hanging.
bool waitIdle(QAbstractAnimation *a)
{
    return QTest::qWaitFor([a] { return a->state() == QAbstractAnimation::Stopped; }, 2000);
}

} // namespace

class TestPopupWindow : public QObject
{
    Q_OBJECT
private slots:
    void lookHasFramelessTranslucentShadow();
    void closeDuringFadeInIsIgnored();
    void repeatedCloseClicksCloseOnce();
    void everyShowingFadesInFromTransparent();
    void escapeClosesAtOnceWithoutFade();
};

void TestPopupWindow::lookHasFramelessTranslucentShadow()
{
    // The look on a compositing desktop; without one, the window is cut to its frame instead.
    DialogLook::setCompositingForTests(1);
    // The destructor puts the compositing override back to -1 even when a failing QVERIFY returns
    // early, so later tests see the real desktop.
    struct Restore { ~Restore() { DialogLook::setCompositingForTests(-1); } } restore;
    FadingProbe w;
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(w.testAttribute(Qt::WA_TranslucentBackground));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(w.panel->graphicsEffect());
    QVERIFY(shadow);
    // Black with alpha 102 of 255.
    QCOMPARE(shadow->color(), QColor(0, 0, 0, 102));
    QCOMPARE(shadow->blurRadius(), 10.0);
    // The fade lasts 150 ms.
    QCOMPARE(w.fadeAnimation()->totalDuration(), 150);
    QVERIFY(!w.isClosing());
}

void TestPopupWindow::closeDuringFadeInIsIgnored()
{
    FadingProbe w;
    w.show();
    QCOMPARE(w.fadeAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(w.fadeAnimation()->direction(), QAbstractAnimation::Forward);
    // Clicked while the fade-in is still running, so isClosing must stay false.
    w.closeButton->click();
    QVERIFY(!w.isClosing());
    QVERIFY(waitIdle(w.fadeAnimation()));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowOpacity(), 1.0);

    // Once the fade-in has finished, the same click starts the fade-out, which runs the fade
    // animation backwards.
    w.closeButton->click();
    QVERIFY(w.isClosing());
    QCOMPARE(w.fadeAnimation()->direction(), QAbstractAnimation::Backward);
    QVERIFY(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    // The closing flag is cleared again once the dialog is hidden, and the single close event
    // leaves the opacity at 0.
    QVERIFY(!w.isClosing());
    QCOMPARE(w.closeEvents, 1);
    QCOMPARE(w.windowOpacity(), 0.0);
}

void TestPopupWindow::repeatedCloseClicksCloseOnce()
{
    FadingProbe w;
    w.show();
    QVERIFY(waitIdle(w.fadeAnimation()));
    // Two clicks at once and a third 20 ms later, all while the 150 ms fade-out is still running.
    w.closeButton->click();
    w.closeButton->click();
    QTest::qWait(20);
    w.closeButton->click();
    QVERIFY(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    QTest::qWait(200); // a second fade-out, had one started, would close again by now
    QCOMPARE(w.closeEvents, 1);
}

void TestPopupWindow::everyShowingFadesInFromTransparent()
{
    FadingProbe w;
    for (int round = 0; round < 2; ++round) {
        w.show();
        // On the second round the opacity left at 0 by the previous fade-out must start low again;
        // the bound of 0.5 allows the fade to have advanced a little since show.
        QCOMPARE(w.fadeAnimation()->direction(), QAbstractAnimation::Forward);
        QVERIFY2(w.windowOpacity() < 0.5, qPrintable(QString::number(w.windowOpacity())));
        QVERIFY(waitIdle(w.fadeAnimation()));
        QCOMPARE(w.windowOpacity(), 1.0);
        w.closeButton->click();
        QVERIFY(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    }
    // One close per round.
    QCOMPARE(w.closeEvents, 2);
}

void TestPopupWindow::escapeClosesAtOnceWithoutFade()
{
    FadingProbe w;
    w.show();
    // Waits until the window is exposed so the key click reaches a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(waitIdle(w.fadeAnimation()));
    // Escape skips the fade: the dialog is hidden synchronously, no animation is left running and
    // the result is Rejected.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.isClosing());
    QCOMPARE(w.fadeAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(w.result(), int(QDialog::Rejected));
}

LUMETRA_TEST_MAIN(TestPopupWindow)
#include "tst_popupwindow.moc"
