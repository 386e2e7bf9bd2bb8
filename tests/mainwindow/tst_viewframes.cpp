// Guards what the drawing view puts on the screen when the document changes under it: the
// old strokes, and the picture of a menu closed over the sheet, left on the screen after New
// or Open until some later frame came, because the frame that clears them was not asked for,
// waited on new layer framebuffers, or came while the loading window still covered part of
// the sheet. The screen is read back from the X server, as a person sees it.
#include "DocumentTestSupport.h"
#include "GlTestContext.h"
#include "TestEnvironment.h"

#include "dialogs/Notification.h"
#include "mainwindow/MainWindowForm.h"
#include "rendering/WindowGL.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

using DocumentTest::mouseStroke;
using DocumentTest::snapshot;

namespace {

// The drawing view's part of the screen.
QImage onScreen(MainWindow *window)
{
    QWidget *view = window->getGLContainer();
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels whose grey differs by more than a faint shade.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += qAbs(qGray(p[x]) - qGray(q[x])) > 40 ? 1 : 0;
    }
    return n;
}

// A few pixels may differ between two pictures of the same sheet (the cursor's edge).
constexpr int SamePicture = 200;
// A stroke across the sheet, or a menu, changes far more.
constexpr int ChangedPicture = 3000;

// Waits until the frame timer has ticked a while without drawing: whatever was asked for
// is on the screen.
bool settle(WindowGL *view)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        const quint64 frames = view->getFramesRendered();
        const quint64 idle = view->getIdleTicks();
        while (view->getIdleTicks() < idle + 10 && view->getFramesRendered() == frames && waited.elapsed() < 30000)
            QTest::qWait(5);
        if (view->getFramesRendered() == frames && view->getIdleTicks() >= idle + 10)
            return true;
    }
    return false;
}

// Kept for a person to look at when LUMETRA_TEST_SHOTS names a folder.
void keepShot(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) + ".png");
}

QImage wholeScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

} // namespace

class TestViewFrames : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir files;
    QImage blank;

    WindowGL *view() const { return window->getWindowGL(); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void commandShowsItsPictureInTheNextFrame_data();
    void commandShowsItsPictureInTheNextFrame();
};

void TestViewFrames::initTestCase()
{
    TestSupport::skipSoftwareAnisotropicFiltering();
    QVERIFY(files.isValid());
    // The tutorial would cover the sheet.
    UserInfo::setFirstLaunchFunnel(false);
    window = DocumentTest::openWindow(&dialogs);
    QVERIFY(window->isGLSceneReady());
    window->setGeometry(100, 100, 1200, 760);
    window->getRenderManager()->setBrushWidthPercent(100);

    // A blank page on the screen, kept as a drawing to open.
    window->forceNewPage();
    dialogs->saveNames << files.filePath("blank.lmtr");
    window->on_actionSaveAs_triggered();
    QVERIFY(QFile::exists(files.filePath("blank.lmtr")));
    QVERIFY(settle(view()));
    blank = onScreen(window);
    keepShot(blank, "view blank");
}

void TestViewFrames::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TestViewFrames::commandShowsItsPictureInTheNextFrame_data()
{
    QTest::addColumn<QString>("command"); // "", "new" or "open": the menu entry clicked
    QTest::addColumn<bool>("fromMenu");   // the File menu is open over the sheet first
    QTest::addColumn<bool>("cleared");    // the next frame shows the blank page

    QTest::newRow("menu closed over the sheet") << "" << true << false;
    QTest::newRow("New from the menu") << "new" << true << true;
    QTest::newRow("Open from the menu") << "open" << true << true;
    QTest::newRow("New from the pen's button") << "new" << false << true;
}

void TestViewFrames::commandShowsItsPictureInTheNextFrame()
{
    QFETCH(QString, command);
    QFETCH(bool, fromMenu);
    QFETCH(bool, cleared);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    window->setDrawingSheetAccesToReadWrite();
    dialogs->answers.clear();
    mouseStroke(window, QVector2D(-0.6f, -0.6f), QVector2D(0.6f, 0.6f), 30);
    mouseStroke(window, QVector2D(-0.6f, 0.6f), QVector2D(0.6f, -0.6f), 30);
    QVERIFY(settle(view()));
    const QImage drawn = onScreen(window);
    QVERIFY2(differingPixels(drawn, blank) > ChangedPicture, "the strokes are not on the screen");

    QMenu *menu = window->form()->mnFile;
    QWidget *container = window->getGLContainer();
    if (fromMenu) {
        menu->popup(container->mapToGlobal(QPoint(container->width() / 3, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(settle(view()));
        QTRY_VERIFY_WITH_TIMEOUT(differingPixels(onScreen(window), drawn) > ChangedPicture,
                                 TestSupport::patience(10000));
        keepShot(wholeScreen(), tag + " menu open");
    }

    if (!command.isEmpty())
        dialogs->answers << NotificationButton::No; // the drawing is not to be saved
    if (command == "open")
        dialogs->openNames << files.filePath("blank.lmtr");
    // The screen as the first frame after the command left it, read inside that frame: the
    // frame's picture and the read-back go to the X server on one connection, in that order.
    QImage first;
    qint64 toFrame = -1;
    QElapsedTimer clock;
    QMetaObject::Connection seen = connect(view(), &WindowGL::frameSwapped, this, [&] {
        if (first.isNull()) {
            toFrame = clock.elapsed();
            first = onScreen(window);
        }
    });
    clock.start();
    if (fromMenu) {
        QAction *action = command == "new" ? window->form()->actionNew
                                           : command == "open" ? window->form()->actionOpen : nullptr;
        if (action)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), TestSupport::patience(10000));
    } else {
        window->catchKanvoButton1Pressed();
    }
    if (cleared)
        QCOMPARE(snapshot(window).strokeCount(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!first.isNull(), TestSupport::patience(30000));
    disconnect(seen);
    qInfo("the first frame came %lld ms after the command", toFrame);
    keepShot(first, tag + " first frame");
    keepShot(wholeScreen(), tag + " after");
    const int changed = differingPixels(first, cleared ? blank : drawn);
    QVERIFY2(changed < SamePicture, qPrintable(QStringLiteral("%1 pixels differ").arg(changed)));

    window->forceNewPage();
    QVERIFY(settle(view()));
}

LUMETRA_TEST_MAIN(TestViewFrames)
#include "tst_viewframes.moc"
