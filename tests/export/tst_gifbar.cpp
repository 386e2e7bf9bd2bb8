// Guards the GIF screenshot bar and play window: thumbnails follow the writer's list, at most
// one shows its veil, a removed row is never touched again, the close button asks the main
// window to hide the bar, and closing the play window stops its movie.
#include "TestEnvironment.h"

#include "export/GIFConstructBar.h"
#include "export/GIFCreator.h"
#include "export/GIFPlayWindow.h"
#include "export/GIFScreenshotItem.h"

#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A 620 x 438 white image with one thick line in the given colour, enough to tell thumbnails
// apart.
QImage picture(QColor colour)
{
    QImage image(620, 438, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(colour, 30));
    p.drawLine(60, 300, 560, 120);
    return image;
}

// True only when the row's widget is a GIFScreenshotItem that reports itself selected and whose
// ForegroundFilter child would be visible once the item is; isVisibleTo works while the bar is
// hidden.
bool veiled(QListWidget *list, int row)
{
    auto *item = qobject_cast<GIFScreenshotItem *>(list->itemWidget(list->item(row)));
    return item && item->getIsSelected() && item->findChild<QWidget *>("ForegroundFilter")->isVisibleTo(item);
}

} // namespace

class TestGIFBar : public QObject
{
    Q_OBJECT
private slots:
    void thumbnailsFollowTheList();
    void oneVeilAtATime();
    void buttonsEmit();
    void playWindowStopsOnClose();
};

// Wires the writer's add, delete and clear signals to the bar, so changes to the writer's list
// drive the thumbnails; the list widget is looked up by name once.
struct BarSetup
{
    GIFCreator creator;
    GIFConstructBar bar;
    QListWidget *list;

    BarSetup()
    {
        QObject::connect(&creator, &GIFCreator::onAddingScreenshot, &bar, &GIFConstructBar::catchNewItemAdded);
        QObject::connect(&creator, &GIFCreator::onDeletingScreenshot, &bar, &GIFConstructBar::catchItemDeleted);
        QObject::connect(&creator, &GIFCreator::onDeletingAllScreenshots, &bar,
                         &GIFConstructBar::catchAllItemsDeleted);
        list = bar.findChild<QListWidget *>("ScreenListWidget");
        bar.resize(800, 115);
    }
};

void TestGIFBar::thumbnailsFollowTheList()
{
    BarSetup s;
    for (QColor c : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen)})
        s.creator.addScreen(picture(c));
    QCOMPARE(s.list->count(), 3);
    // Each thumbnail row has the size hint 110 x 115.
    QCOMPARE(s.list->item(0)->sizeHint(), QSize(110, 115));
    // Removing the middle screenshot removes one row, from the bar and the writer alike.
    s.creator.removeScreen(1);
    QCOMPARE(s.list->count(), 2);
    QCOMPARE(s.creator.getScreenshotCount(), 2);

    const QString target = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!target.isEmpty()) {
        s.creator.addScreen(picture(Qt::magenta));
        s.bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.bar));
        s.bar.findChild<QListWidget *>("ScreenListWidget")->setCurrentRow(1);
        // The row is made current and the click handler called directly, so the saved picture
        // shows a veiled thumbnail.
        static_cast<GIFConstructBar &>(s.bar).catchItemClicked(s.list->item(1));
        QDir().mkpath(target);
        QVERIFY(s.bar.grab().save(target + "/gif_bar.png"));
    }

    s.creator.clearScreens();
    QCOMPARE(s.list->count(), 0);
    // The bar going first takes its thumbnails with it; the writer forgets them.
    s.creator.addScreen(picture(Qt::red));
    {
        // A second bar connected only to the add signal, and destroyed when this scope ends.
        GIFConstructBar shortLived;
        QObject::connect(&s.creator, &GIFCreator::onAddingScreenshot, &shortLived,
                         &GIFConstructBar::catchNewItemAdded);
        s.creator.addScreen(picture(Qt::blue));
    }
    // Only the red screenshot added before the second bar remains in the writer.
    QCOMPARE(s.creator.getScreenshotCount(), 1);
    s.creator.clearScreens();
    QCOMPARE(s.list->count(), 0);
}

void TestGIFBar::oneVeilAtATime()
{
    BarSetup s;
    for (int i = 0; i < 3; ++i)
        s.creator.addScreen(picture(QColor::fromHsv(i * 100, 255, 200)));
    // A click veils a row and unveils the one veiled before; a second click on the veiled row
    // unveils it.
    s.bar.catchItemClicked(s.list->item(0));
    QVERIFY(veiled(s.list, 0));
    s.bar.catchItemClicked(s.list->item(1));
    QVERIFY(!veiled(s.list, 0));
    QVERIFY(veiled(s.list, 1));
    s.bar.catchItemClicked(s.list->item(1));
    QVERIFY(!veiled(s.list, 1));
    s.bar.catchItemClicked(s.list->item(0));
    QVERIFY(veiled(s.list, 0));

    // The row clicked last goes away; a click on another row touches no deleted widget.
    s.creator.removeScreen(0);
    QCOMPARE(s.list->count(), 2);
    s.bar.catchItemClicked(s.list->item(1));
    QVERIFY(veiled(s.list, 1));

    // A thumbnail's delete button asks for the selected row.
    QSignalSpy asked(&s.bar, &GIFConstructBar::onItemDeleteAsked);
    // The delete button reports the current row, so the current row is set before the click.
    s.list->setCurrentRow(1);
    auto *item = qobject_cast<GIFScreenshotItem *>(s.list->itemWidget(s.list->item(1)));
    QTest::mouseClick(item->findChild<QPushButton *>("DeleteElementButton"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    // The signal's first argument is the row asked for, 1.
    QCOMPARE(asked.first().first().toInt(), 1);
}

void TestGIFBar::buttonsEmit()
{
    GIFConstructBar bar;
    QSignalSpy exportAsked(&bar, &GIFConstructBar::onExportGIFButtonClicked);
    QSignalSpy play(&bar, &GIFConstructBar::onPlayGIFButtonClicked);
    QSignalSpy clear(&bar, &GIFConstructBar::onClearBarButtonClicked);
    QSignalSpy close(&bar, &GIFConstructBar::onCloseBottomBarAsked);
    // Each of the four buttons is clicked once; the sum of all four counts must be 4, and the
    // close button's count is checked on its own.
    for (const char *name : {"ExportGIFButton", "PlayGIFButton", "ClearBarButton", "CloseButton"})
        QTest::mouseClick(bar.findChild<QPushButton *>(name), Qt::LeftButton);
    QCOMPARE(exportAsked.size() + play.size() + clear.size() + close.size(), 4);
    QCOMPARE(close.size(), 1);
    QVERIFY(!bar.findChild<QPushButton *>("ExportGIFButton")->icon().isNull());
}

void TestGIFBar::playWindowStopsOnClose()
{
    GIFCreator creator;
    QTemporaryDir dir;
    creator.setTemporaryFolder(dir.path());
    creator.addScreen(picture(Qt::red));
    creator.addScreen(picture(Qt::blue));
    // false here; previewInDataFolder passes true and gets a path in the application data folder.
    const QString path = creator.prepareGIFPlay(false);
    QVERIFY(!path.isEmpty());
    GIFPlayWindow window;
    window.show();
    window.play(path);
    // The movie runs right after play and holds one frame per screenshot.
    QCOMPARE(window.getMovie()->state(), QMovie::Running);
    QCOMPARE(window.getMovie()->frameCount(), 2);
    const QString target = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!target.isEmpty()) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.grab().save(target + "/gif_play_window.png"));
    }
    QTest::mouseClick(window.findChild<QPushButton *>("CloseButton"), Qt::LeftButton);
    // Closing stops the movie as well as hiding the window.
    QCOMPARE(window.getMovie()->state(), QMovie::NotRunning);
    QVERIFY(!window.isVisible());
}

LUMETRA_TEST_MAIN(TestGIFBar)
#include "tst_gifbar.moc"
