// Guards the in-app banners and their column: a banner's height follows its wrapped text,
// its action closes it after telling the owner once, its time runs from when it is shown,
// banners stack bottom-up, and the column container lets clicks through where it is empty.
#include "dialogs/DialogsResources.h"
#include "dialogs/NotificationInApp.h"
#include "dialogs/PopupContainer.h"

#include "TestEnvironment.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QPointer>
#include <QRegion>
#include <QtTest>

namespace {
const QString kIcon = QStringLiteral(":/Assets/Images/NotificationInApp/icon_notification_update");
}


// Saves what the widget shows when LUMETRA_TEST_SHOTS names a folder (for a person to look at).
inline void keepShot(QWidget *w, const QString &name)
{
    // Does nothing unless LUMETRA_TEST_SHOTS is non-empty; the file is folder/name.png.
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TestBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initDialogsResources(); }
    void heightFollowsWrappedLines();
    void actionButtonFitsBoldCaption_data();
    void actionButtonFitsBoldCaption();
    void actionTellsOnceThenCloses();
    void closeButtonClosesWithoutAction();
    void timeRunsFromShowing();
    void columnStacksBottomUp();
    void columnNeedsColumnAndWidget();
    void columnPassesClicksThroughEmptyArea();
};

void TestBanner::heightFollowsWrappedLines()
{
    NotificationInApp one(1000, kIcon, QStringLiteral("Short"), QStringLiteral("Go"));
    NotificationInApp three(1000, kIcon, QStringLiteral("A rather long message that has to wrap"), QStringLiteral("Go"));
    const QFontMetrics fm(one.textLabel()->font());
    QCOMPARE(one.width(), 210);
    QCOMPARE(three.width(), 210);
    // A single line: 55 px besides the text plus one font height.
    QCOMPARE(one.height(), 55 + fm.height());
    // Works back from the height to a line count: with font height 16 and line spacing 17, a
    // height of 88 gives (88 - 55 - 16) / 17 + 1 = 2 lines; the exact compare below then rejects a
    // height that is not a whole number of lines.
    const int lines = (three.height() - 55 - fm.height()) / fm.lineSpacing() + 1;
    QVERIFY2(lines >= 2, qPrintable(QString::number(three.height())));
    QCOMPARE(three.height(), 55 + fm.height() + (lines - 1) * fm.lineSpacing());
}

void TestBanner::actionButtonFitsBoldCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("word") << QStringLiteral("Update");
    QTest::newRow("empty") << QString();
}

void TestBanner::actionButtonFitsBoldCaption()
{
    QFETCH(QString, caption);
    NotificationInApp banner(1000, kIcon, QStringLiteral("Text"), caption);
    QFont bold = banner.actionButton()->font();
    QVERIFY(bold.bold());
    // Width is the bold caption's advance plus 10 and height is 25; for the empty caption that is
    // 10 x 25.
    QCOMPARE(banner.actionButton()->size(), QSize(QFontMetrics(bold).horizontalAdvance(caption) + 10, 25));
}

void TestBanner::actionTellsOnceThenCloses()
{
    auto *banner = new NotificationInApp(60000, QStringLiteral(":/Assets/Images/NotificationInApp/icon_notification_update"),
                                         QStringLiteral("Firmware"), QStringLiteral("Install"));
    QSignalSpy action(banner, &NotificationInApp::actionClicked);
    // QPointer turns null once the banner is deleted, so guard shows the banner deleting itself
    // after closing.
    QPointer<NotificationInApp> guard = banner;
    banner->show();
    banner->actionButton()->click();
    QCOMPARE(action.count(), 1);
    QVERIFY(!banner->isVisible());
    QTRY_VERIFY(guard.isNull());
    // Counted again after deletion: closing and deleting must not emit actionClicked a second
    // time.
    QCOMPARE(action.count(), 1);
}

void TestBanner::closeButtonClosesWithoutAction()
{
    auto *banner = new NotificationInApp(60000, kIcon, QStringLiteral("Text"), QStringLiteral("Go"));
    QSignalSpy action(banner, &NotificationInApp::actionClicked);
    QPointer<NotificationInApp> guard = banner;
    banner->show();
    banner->closeButton()->click();
    // The close button deletes the banner too, but without any action signal.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(action.count(), 0);
}

void TestBanner::timeRunsFromShowing()
{
    auto *banner = new NotificationInApp(60000, kIcon, QStringLiteral("Text"), QStringLiteral("Go"));
    // Before show the 60 s single-shot timer exists but has not started.
    QVERIFY(!banner->timer()->isActive());
    QCOMPARE(banner->timer()->interval(), 60000);
    QVERIFY(banner->timer()->isSingleShot());
    delete banner;

    // A short life: nothing happens until it is shown, then it closes and deletes itself.
    banner = new NotificationInApp(30, kIcon, QStringLiteral("Text"), QStringLiteral("Go"));
    QPointer<NotificationInApp> guard = banner;
    // Waits 100 ms, over three times the 30 ms life, so a timer started at construction would
    // already have deleted the banner.
    QTest::qWait(100);
    QVERIFY(!guard.isNull());
    banner->show();
    QVERIFY(banner->timer()->isActive());
    QTRY_VERIFY(guard.isNull());
}

void TestBanner::columnStacksBottomUp()
{
    PopupContainer container(QRect(100, 100, 800, 600));
    container.initColumn(QPoint(10, 0));
    QList<QWidget *> widgets;
    for (int h : {90, 100, 110}) {
        auto *w = new QWidget;
        // Widths 209, 210 and 211 for heights 90, 100 and 110, so the column's width can be traced
        // to the widest widget.
        w->resize(200 + h / 10, h);
        widgets << w;
        container.addToColumn(0, 500, w);
    }
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // The last one added sits lowest, 390 + 110 = 500; above it 280 + 100 = 380 and 180 + 90 =
    // 270, a 10 px gap each time.
    QTRY_COMPARE(widgets[2]->geometry(), QRect(0, 390, 211, 110));
    QCOMPARE(widgets[1]->geometry().top(), 280);
    QCOMPARE(widgets[0]->geometry().top(), 180);
    QCOMPARE(container.column()->width(), 211);

    // The lowest one goes: the ones above move down.
    delete widgets[2];
    // With the 110 px widget gone the next one takes the bottom, 400 + 100 = 500, and the top one
    // follows at 300 + 90 = 390, still 10 px above.
    QTRY_COMPARE(widgets[1]->geometry().top(), 400);
    QCOMPARE(widgets[0]->geometry().top(), 300);
}

void TestBanner::columnNeedsColumnAndWidget()
{
    PopupContainer container(QRect(0, 0, 400, 300));
    QWidget orphan;
    QTest::ignoreMessage(QtWarningMsg, "[PopupContainer] Column used before it was made; widget not added");
    container.addToColumn(0, 200, &orphan);
    // Before initColumn the widget is refused and keeps no parent.
    QVERIFY(orphan.parent() == nullptr);
    container.initColumn(QPoint(10, 0));
    QTest::ignoreMessage(QtWarningMsg, "[PopupContainer] No widget to add to the column");
    container.addToColumn(0, 200, nullptr);
    QCOMPARE(container.column()->layout()->count(), 1); // the spacer alone
}

void TestBanner::columnPassesClicksThroughEmptyArea()
{
    PopupContainer container(QRect(50, 50, 800, 600));
    // Frameless and translucent, so only what the mask covers is drawn and receives input.
    QVERIFY(container.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(container.testAttribute(Qt::WA_TranslucentBackground));
    container.initColumn(QPoint(10, 0));
    auto *banner = new NotificationInApp(60000, kIcon, QStringLiteral("Text"), QStringLiteral("Go"));
    container.addToColumn(0, 590, banner);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // The banner's geometry is relative to the column, so it is shifted by the column's position
    // into container coordinates before testing the mask.
    QTRY_VERIFY(container.mask().contains(banner->geometry().translated(container.column()->pos()).center()));
    keepShot(banner, QStringLiteral("banner"));
    // (400, 100) lies inside the container but away from the banner, so the mask leaves it out.
    QVERIFY(!container.mask().contains(QPoint(400, 100)));

    // A release over the column's empty area is not the container's business.
    QTest::mouseClick(container.background(), Qt::LeftButton, {}, QPoint(400, 100));
    QVERIFY(container.isVisible());

    // Once the banner has gone, nothing of the container takes input any more.
    QPointer<NotificationInApp> guard = banner;
    banner->close();
    QTRY_VERIFY(guard.isNull());
    // After the last banner the mask shrinks to at most one pixel wide instead of covering the
    // area.
    QTRY_VERIFY(container.mask().boundingRect().width() <= 1);
}

LUMETRA_TEST_MAIN(TestBanner)
#include "tst_banner.moc"
