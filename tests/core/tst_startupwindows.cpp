// The start-up windows: the splash must show each progress step it is given, the update
// offer must answer 1 only for Update, the waiting window must play its animation with
// no way to close it, and the export progress dialog must cancel exactly once.
#include "TestEnvironment.h"
#include "core/ui/CustomProgressBar.h"
#include "core/ui/FadeInAnimation.h"
#include "core/InterfaceTexts.h"
#include "core/ui/SplashScreen.h"
#include "core/StartupImages.h"
#include "core/ui/UpdateAppWindow.h"
#include "core/ui/WaitingWindow.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

class TestStartupWindows : public QObject
{
    Q_OBJECT
private slots:
    // Registers the image resources once, before any row of imagesAreCompiledIn loads them by
    // path.
    void initTestCase() { initStartupImages(); }

    void imagesAreCompiledIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // A missing resource gives a null image whose size matches no row, so each row checks both
        // that the file is compiled in and its pixel size.
        QTest::newRow("splash") << QStringLiteral(":/Assets/Images/SplashScreen/splashscreen_pc") << QSize(600, 350);
        QTest::newRow("icon") << QStringLiteral(":/Assets/Images/SplashScreen/lumetra_app_icon") << QSize(59, 59);
        QTest::newRow("update") << QStringLiteral(":/Assets/Images/General/img_maj") << QSize(150, 320);
        QTest::newRow("close") << QStringLiteral(":/Assets/Images/General/ico_close") << QSize(16, 15);
    }
    void imagesAreCompiledIn()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(QImage(path).size(), size);
    }

    void splashShowsProgressSteps()
    {
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(700, 450));
        // Before any progress call, the splash shows its initial text on a 0 to 100 bar.
        QCOMPARE(splash.statusText(), QStringLiteral("Initializing..."));
        QCOMPARE(splash.progressBar()->maximum(), 100);

        // updateProgress sets the text, the value and the maximum in one call: here step 1 of 4.
        splash.updateProgress(QStringLiteral("Loading brushes..."), 1, 4);
        QCOMPARE(splash.statusText(), QStringLiteral("Loading brushes..."));
        QCOMPARE(splash.progressBar()->value(), 1);
        QCOMPARE(splash.progressBar()->maximum(), 4);
        // Three increments from 1 reach the maximum of 4.
        splash.incrementProgress();
        splash.incrementProgress();
        splash.incrementProgress();
        QCOMPARE(splash.progressBar()->value(), 4);
        splash.incrementProgress(); // beyond the maximum: the bar stays full
        QCOMPARE(splash.progressBar()->value(), 4);
        // setMaximumProgress changes only the maximum and leaves the text and value as they were.
        splash.setMaximumProgress(10);
        QCOMPARE(splash.progressBar()->maximum(), 10);
        // With a maximum of 0, QProgressBar shows a busy indicator; this is used for a step whose
        // length is unknown.
        splash.updateProgress(QStringLiteral("Generating FBO..."), 0, 0);
        QCOMPARE(splash.progressBar()->maximum(), 0); // busy indicator

        // Outside the shadowed card the window is see-through; the card shows the picture.
        const QImage shot = splash.grab().toImage();
        QCOMPARE(qAlpha(shot.pixel(5, 5)), 0);
        QCOMPARE(qAlpha(shot.pixel(350, 380)), 255);
    }

    void updateOfferAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("update") << QStringLiteral("update") << 1;
        QTest::newRow("skip") << QStringLiteral("skip") << 0;
        QTest::newRow("escape") << QStringLiteral("escape") << 0;
    }
    void updateOfferAnswers()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        UpdateAppWindow offer;
        // exec() blocks in its own event loop, so the click or key press is queued 50 ms ahead and
        // runs inside that loop; queued after exec, it would never run.
        QTimer::singleShot(50, &offer, [&] {
            if (action == QLatin1String("update"))
                QTest::mouseClick(offer.updateButton(), Qt::LeftButton);
            else if (action == QLatin1String("skip"))
                QTest::mouseClick(offer.skipButton(), Qt::LeftButton);
            else
                QTest::keyClick(&offer, Qt::Key_Escape);
        });
        // Only the Update button ends the dialog with 1; Skip and Escape both end it with 0.
        QCOMPARE(offer.exec(), result);
        // Flags and word wrap are checked after exec returns, on the dialog that is still alive.
        QVERIFY(offer.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(offer.findChild<QLabel *>(QStringLiteral("TitleLabel"))->wordWrap());
    }

    void updateOfferDescriptionIsWordedByEnglishFile()
    {
        // Registers the resources that hold the translation file loaded next.
        initCoreResources();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Translations/Translations/linguist_en")));
        QCoreApplication::installTranslator(&english);
        // The window is built while the English translator is installed and checked after it is
        // removed, so the texts below must be set during construction.
        UpdateAppWindow offer;
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(offer.findChild<QLabel *>(QStringLiteral("DescriptionLabel"))->text(),
                 QStringLiteral("Enjoy an improved experience with the Kanvo thanks to this upgraded Lumetra version "
                                "and its new features."));
        QCOMPARE(offer.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(), QStringLiteral("New update available!"));
    }

    void waitingWindowAnimatesAndCannotBeClosed()
    {
        QWidget owner;
        // Parented to a live widget and deleted explicitly at the end, before owner goes out of
        // scope.
        auto *waiting = new WaitingWindow(QStringLiteral("Loading your file..."), &owner);
        waiting->show();
        QVERIFY(QTest::qWaitForWindowExposed(waiting));
        QCOMPARE(waiting->text(), QStringLiteral("Loading your file..."));
        QVERIFY(waiting->movie()->isValid());
        // The busy animation has twelve frames and is already running once the window is shown.
        QCOMPARE(waiting->movie()->frameCount(), 12);
        QCOMPARE(waiting->movie()->state(), QMovie::Running);
        // By default the close button is hidden and disabled, so the user cannot dismiss the
        // window.
        QVERIFY(!waiting->closeButton()->isVisible());
        QVERIFY(!waiting->closeButton()->isEnabled());
        // Making the window closable shows the button; one click then hides the window.
        waiting->setClosable(true);
        QVERIFY(waiting->closeButton()->isVisible());
        QTest::mouseClick(waiting->closeButton(), Qt::LeftButton);
        QVERIFY(!waiting->isVisible());
        delete waiting;
    }

    void progressDialogPlacement()
    {
        QWidget mainWindow;
        // A fixed geometry for the main window makes the dialog's expected position a fixed point.
        mainWindow.setGeometry(100, 50, 1326, 780);
        CustomProgressBar dialog(&mainWindow);
        dialog.moveToBottomCenter();
        QCOMPARE(dialog.pos(), QPoint(508, 640));
    }

    void progressDialogCancelSignals()
    {
        QWidget owner;
        CustomProgressBar dialog(&owner);
        QStringList order;
        connect(&dialog, &CustomProgressBar::onActionCanceled, this, [&] { order << QStringLiteral("canceled"); });
        connect(&dialog, &CustomProgressBar::onLoaderClosed, this, [&] { order << QStringLiteral("closed"); });
        // With the loader shown, the cancel button emits onActionCanceled and then onLoaderClosed,
        // in that order.
        dialog.showLoader(true);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(order, (QStringList{QStringLiteral("canceled"), QStringLiteral("closed")}));

        order.clear();
        // With showLoader(false), Escape emits only the cancel signal.
        dialog.showLoader(false);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(order, QStringList{QStringLiteral("canceled")});

        order.clear();
        // Once uncancelable, the cancel button is hidden and neither Escape nor close() emits
        // either signal.
        dialog.setUncancelable(true);
        dialog.showLoader(true);
        QVERIFY(!dialog.cancelButton()->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.showLoader(true);
        dialog.close();
        QVERIFY(order.isEmpty());

        // The value setter still works after the dialog is closed and uncancelable.
        dialog.setValue(42);
        QCOMPARE(dialog.value(), 42);
    }

    void fadeInRunsBothWays()
    {
        QWidget window;
        // fadeInAnimation returns an unparented, stopped animation, so the scoped pointer owns it
        // and deletes it.
        QScopedPointer<QAbstractAnimation> fade(fadeInAnimation(&window));
        auto *property = qobject_cast<QPropertyAnimation *>(fade.data());
        QVERIFY(property);
        QCOMPARE(property->propertyName(), QByteArray("windowOpacity"));
        QCOMPARE(fade->duration(), 150);
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QVERIFY(!fade->parent());
        QCOMPARE(property->startValue().toDouble(), 0.0);
        QCOMPARE(property->endValue().toDouble(), 1.0);
        fade->setDirection(QAbstractAnimation::Backward);
        // A QAbstractAnimation started backward begins at its full duration, so currentTime reads
        // 150 at once and then runs down to 0.
        fade->start();
        QCOMPARE(fade->currentTime(), 150);
        // QTRY_COMPARE spins the event loop until the 150 ms run ends; at time 0 the property
        // holds its start value 0.0.
        QTRY_COMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(property->currentValue().toDouble(), 0.0);
    }
};

LUMETRA_TEST_MAIN(TestStartupWindows)
#include "tst_startupwindows.moc"
