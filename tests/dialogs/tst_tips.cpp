// Guards the tip bubble and its single-widget container: the bubble sits centred on the
// indicator, the next mouse release inside the container's area ends it (with the bubble and
// its animation), a release elsewhere does not, a bad animation leaves only the text, and
// without compositing the bubble's transparent corners do not show black.
#include "dialogs/DialogsResources.h"
#include "dialogs/PopupContainer.h"
#include "dialogs/Tips.h"
#include "core/ui/DialogLook.h"

#include "TestEnvironment.h"

#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QtTest>

namespace {

// Delivers a left-button release synchronously at a local position, with the global position
// mapped from it; the buttons argument is NoButton because no button is held once this one is
// released.
void sendRelease(QWidget *receiver, QPoint local)
{
    QMouseEvent release(QEvent::MouseButtonRelease, local, receiver->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(receiver, &release);
}

} // namespace


// Saves what the widget shows when LUMETRA_TEST_SHOTS names a folder (for a person to look at).
inline void keepShot(QWidget *w, const QString &name)
{
    // No shot is saved unless the variable names a folder.
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TestTips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initDialogsResources(); }
    void contentCentredOnPoint_data();
    void contentCentredOnPoint();
    void releaseInsideEndsTip_data();
    void releaseInsideEndsTip();
    void releaseOutsideKeepsTip();
    void bubbleShapeWithoutCompositing_data();
    void bubbleShapeWithoutCompositing();
    void animationScaledAndOwned();
    void badAnimationLeavesText();
};

void TestTips::contentCentredOnPoint_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    QTest::newRow("odd height rounds half up") << 111 << 244;
    QTest::newRow("even height") << 110 << 245;
}

void TestTips::contentCentredOnPoint()
{
    QFETCH(int, height);
    QFETCH(int, top);
    auto *content = new QWidget;
    content->resize(300, height);
    // The content's left edge is placed at 40 and its vertical centre on 300. For height 111 the
    // top is 244, not 244.5, because half the height is rounded up to 56; for 110 it is 300 - 55 =
    // 245.
    PopupContainer container(QRect(0, 0, 800, 600), 40, 300, content);
    QCOMPARE(container.mode(), 1);
    // The container reparents the content to itself and so owns it.
    QCOMPARE(content->parentWidget(), &container);
    QCOMPARE(content->geometry(), QRect(40, top, 300, height));
}

void TestTips::releaseInsideEndsTip_data()
{
    QTest::addColumn<bool>("onBubble");
    QTest::newRow("on the bubble") << true;
    QTest::newRow("on the window beneath") << false;
}

void TestTips::releaseInsideEndsTip()
{
    QFETCH(bool, onBubble);
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 800, 600);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    auto *tip = new Tips(QStringLiteral(":/Assets/Images/Tips/tips_eraser"), QStringLiteral("Erase with your mouse."));
    // These QPointers become null when the movie or the container is deleted, which is how the
    // test sees that both went away.
    QPointer<QMovie> movie = tip->gifPlayer()->movie();
    // The container covers the main window's geometry.
    QPointer<PopupContainer> container = new PopupContainer(mainWindow.geometry(), 10, 200, tip, &mainWindow);
    container->show();
    QVERIFY(QTest::qWaitForWindowExposed(container));
    QCOMPARE(movie->state(), QMovie::Running);
    if (onBubble)
        sendRelease(tip, QPoint(20, 20));
    else
        sendRelease(&mainWindow, QPoint(600, 500)); // the press may have started anywhere
    // Polls, so the test still passes when the deletion happens during later event processing
    // rather than within sendEvent.
    QTRY_VERIFY(container.isNull());
    // The tip's movie is deleted along with the container.
    QVERIFY(movie.isNull());
}

void TestTips::bubbleShapeWithoutCompositing_data()
{
    QTest::addColumn<int>("composites");
    QTest::newRow("no compositing: the bubble's shape") << 0;
    QTest::newRow("compositing: its rectangle") << 1;
}

void TestTips::bubbleShapeWithoutCompositing()
{
    QFETCH(int, composites);
    // 0 forces the path without compositing and 1 the compositing one; the Restore destructor
    // resets the override to -1 on every exit.
    DialogLook::setCompositingForTests(composites);
    struct Restore { ~Restore() { DialogLook::setCompositingForTests(-1); } } restore;
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 800, 600);
    auto *tip = new Tips(QStringLiteral(":/Assets/Images/Tips/tips_eraser"), QStringLiteral("Erase with your mouse."));
    PopupContainer container(mainWindow.geometry(), 40, 200, tip, &mainWindow);
    const QRect bubble = tip->geometry();
    // The mask is the region the container's window is cut to.
    const QRegion mask = container.mask();
    QVERIFY(mask.contains(bubble.center()));
    QVERIFY(mask.contains(QPoint(bubble.left() + 150, bubble.top() + 2))); // the bubble's top edge
    // The top-left corner and the margin beside the point are transparent in the picture.
    QCOMPARE(mask.contains(bubble.topLeft() + QPoint(1, 1)), composites == 1);
    QCOMPARE(mask.contains(QPoint(bubble.left() + 1, bubble.top() + 30)), composites == 1);
    // In both modes the mask stays within the bubble's rectangle.
    QVERIFY(mask.boundingRect().intersected(bubble) == mask.boundingRect());
}

void TestTips::releaseOutsideKeepsTip()
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 500, 400);
    QWidget beside;
    // This window spans x 700..1000, to the right of the main window's 100..600, so a release on
    // it falls outside the container's area.
    beside.setGeometry(700, 100, 300, 300);
    auto *tip = new Tips(QStringLiteral(":/Assets/Images/Tips/tips_layers"), QStringLiteral("Layers"));
    QPointer<PopupContainer> container = new PopupContainer(mainWindow.geometry(), 10, 200, tip, &mainWindow);
    mainWindow.show();
    beside.show();
    container->show();
    QVERIFY(QTest::qWaitForWindowExposed(&beside));
    sendRelease(&beside, QPoint(50, 50));
    // Allows 50 ms for any delayed deletion or hide before checking that neither happened.
    QTest::qWait(50);
    QVERIFY(!container.isNull());
    QVERIFY(container->isVisible());

    // A column container ignores every release.
    PopupContainer column(mainWindow.geometry(), &mainWindow);
    column.initColumn(QPoint(10, 0));
    column.show();
    // This release is inside the main window, where it would end a single-widget container.
    sendRelease(&mainWindow, QPoint(50, 50));
    // One round of event processing is enough for any reaction to the synchronous release to take
    // effect.
    QCoreApplication::processEvents();
    QVERIFY(column.isVisible());
    delete container;
}

void TestTips::animationScaledAndOwned()
{
    auto *movie = new QMovie(QStringLiteral(":/Assets/Images/Tips/tips_airbrush"));
    QVERIFY(movie->isValid());
    // The source frames are 350x257.
    QCOMPARE(QImageReader(QStringLiteral(":/Assets/Images/Tips/tips_airbrush")).size(), QSize(350, 257));
    QPointer<QMovie> guard = movie;
    {
        // The tip takes the movie and owns it: guard becomes null once the tip leaves this scope.
        Tips tip(movie, QStringLiteral("Spray"));
        QCOMPARE(tip.size(), QSize(300, 136));
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // 150x110 shrinks both sides by about 0.43 (150/350 ≈ 0.429, 110/257 ≈ 0.428), so the
        // aspect ratio is nearly kept.
        QCOMPARE(movie->scaledSize(), QSize(150, 110));
        QCOMPARE(movie->cacheMode(), QMovie::CacheAll);
        QCOMPARE(movie->state(), QMovie::Running);
        // Waits until a frame has been decoded at the scaled size.
        QTRY_COMPARE(movie->currentPixmap().size(), QSize(150, 110));
        keepShot(&tip, QStringLiteral("tip"));
        QCOMPARE(tip.gifPlayer()->alignment(), Qt::AlignCenter);
    }
    QVERIFY(guard.isNull());
}

void TestTips::badAnimationLeavesText()
{
    // The animation path names a resource that does not exist.
    Tips tip(QStringLiteral(":/no/such/animation"), QStringLiteral("Double-click to open the color picker."));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    // A movie object is still attached, but it is invalid.
    QVERIFY(!tip.gifPlayer()->movie()->isValid());
    QCOMPARE(tip.textLabel()->text(), QStringLiteral("Double-click to open the color picker."));
    QVERIFY(tip.textLabel()->wordWrap());
    const QImage shot = tip.grab().toImage();
    // The animation area shows the bubble, not a picture.
    QCOMPARE(shot.pixelColor(90, 67), shot.pixelColor(90, 20));
}

LUMETRA_TEST_MAIN(TestTips)
#include "tst_tips.moc"
