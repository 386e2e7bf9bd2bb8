// Guards how the window's own pop-ups look on a plain X display: file chooser and print dialog
// labels in white on light grey, menus that melt into the bar with no edge, and message boxes sitting in a
// black rectangle (their transparent shadow margin) where nothing composites. With
// LUMETRA_TEST_SHOTS set to a folder, the screens are saved there to be looked at.
#include "DocumentTestSupport.h"
#include "NextModalAnswer.h"
#include "TestEnvironment.h"

#include "core/ui/DialogLook.h"
#include "dialogs/Notification.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/PapersList.h"
#include "mainwindow/RadioPictureWidget.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QSignalSpy>

namespace {

void saveShot(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QImage screenOf(QWidget *widget)
{
    QCoreApplication::processEvents();
    const QRect r = widget->frameGeometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

// Darkest and lightest grey of a widget as its window draws it.
QPair<int, int> greyRange(QWidget *widget)
{
    QWidget *window = widget->window();
    const QImage image = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    int low = 255, high = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            low = qMin(low, g);
            high = qMax(high, g);
        }
    return qMakePair(low, high);
}

// Fails where a visible label ending a field's name (with ":") has no text a good deal darker
// than the light ground it stands on; returns how many such labels the dialog shows.
int checkFieldLabelsReadable(QWidget *dialog)
{
    int labels = 0;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->text().contains(QLatin1Char(':')))
            continue;
        ++labels;
        const QPair<int, int> range = greyRange(label);
        if (range.first >= 100 || range.second - range.first <= 100) {
            QTest::qFail(qPrintable(label->text() + QStringLiteral(": %1..%2").arg(range.first).arg(range.second)),
                         __FILE__, __LINE__);
            return -1;
        }
    }
    return labels;
}

} // namespace

class TestWindowLook : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ScriptedDialogs *dialogs = nullptr;

private slots:
    void initTestCase()
    {
        // The first-launch tutorial would come up, modal, over the dialogs looked at here.
        UserInfo::setFirstLaunchFunnel(false);
        window = DocumentTest::openWindow(&dialogs);
        QVERIFY(window->isGLSceneReady());
        QTest::qWait(200);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("window"));
    }

    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }

    void chooserLabelsAreReadable()
    {
        QFileDialog chooser(window, QStringLiteral("Save"), QDir::homePath(), QStringLiteral("Drawings (*.lmtr)"));
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const int labels = checkFieldLabelsReadable(&chooser);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(labels >= 2);
        saveShot(screenOf(&chooser), QStringLiteral("save-dialog"));
        chooser.close();
    }

    // The export dialogs' own white labels reached the folder chooser their Browse button
    // opens: "Look in:", "Directory:" and "Files of type:" in light grey on light grey.
    void exportFolderChooserLabelsAreReadable_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("video") << "video";
        QTest::newRow("GIF") << "GIF";
    }

    void exportFolderChooserLabelsAreReadable()
    {
        QFETCH(QString, dialog);
        QDialog *options = dialog == QLatin1String("video") ? static_cast<QDialog *>(window->getVideoOptionsDialog())
                                                             : static_cast<QDialog *>(window->getGIFOptionsDialog());
        options->show();
        QVERIFY(QTest::qWaitForWindowExposed(options));
        int labels = -1;
        {
            TestSupport::NextModalAnswer look("QFileDialog", [&labels, dialog](QWidget *chooser) {
                if (QTest::qWaitForWindowExposed(chooser)) {
                    saveShot(screenOf(chooser), QStringLiteral("folder-chooser-%1").arg(dialog));
                    labels = checkFieldLabelsReadable(chooser);
                }
                static_cast<QDialog *>(chooser)->reject();
            });
            options->findChild<QPushButton *>(QStringLiteral("BrowseLocationButton"))->click();
            QVERIFY(look.seen());
        }
        options->hide();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(labels >= 2, qPrintable(QString::number(labels)));
    }

    // The print dialog took the window's white labels on its light grey: unreadable.
    void printDialogLabelsAreReadable()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        QPrintDialog dialog(&printer, window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int labels = checkFieldLabelsReadable(&dialog);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(labels >= 2);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            const QPair<int, int> range = greyRange(button);
            QVERIFY2(range.first < 100 && range.second - range.first > 100, qPrintable(button->text()));
        }
        saveShot(screenOf(&dialog), QStringLiteral("print-dialog"));
        dialog.close();
    }

    void menusStandOutFromTheBar()
    {
        QMenuBar *bar = window->findChild<QMenuBar *>();
        QVERIFY(bar);
        QMenu *menu = bar->actions().value(0) ? bar->actions().value(0)->menu() : nullptr;
        QVERIFY(menu);
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        const QRgb edge = image.pixel(0, image.height() / 2);
        const QRgb inside = image.pixel(image.width() / 2, image.height() - 3);
        const QRgb barColour =
            window->grab(QRect(bar->mapTo(window, QPoint(bar->width() - 5, bar->height() / 2)), QSize(1, 1)))
                .toImage()
                .pixel(0, 0);
        QVERIFY2(qAbs(qGray(edge) - qGray(inside)) >= 20, "the menu has no visible edge");
        QVERIFY2(qAbs(qGray(inside) - qGray(barColour)) >= 10,
                 qPrintable(QStringLiteral("the menu has the bar's colour: %1 %2 %3").arg(qGray(edge)).arg(qGray(inside)).arg(qGray(barColour))));
        saveShot(screenOf(window), QStringLiteral("menu"));
        menu->hide();
    }

    // Every paper shows on the sheet in both orientations (dark paper dark, the others light).
    void papersShowInBothOrientations_data()
    {
        QTest::addColumn<int>("paper");
        for (int paper = int(TEXTURE_PAPER_BLANK); paper <= int(TEXTURE_PAPER_RICE_DARK); ++paper)
            QTest::newRow(qPrintable(QString::number(paper))) << paper;
    }

    void papersShowInBothOrientations()
    {
        QFETCH(int, paper);
        RenderManager *engine = window->getRenderManager();
        SheetRenderer *view = window->getSheetRenderer();
        engine->setPaper(LumetraTexture(paper));
        for (int turn = 0; turn < 2; ++turn) {
            QImage shot;
            QSignalSpy taken(view, &AbstractRenderer::screenshotTaken);
            view->requestScreenshot(false);
            QVERIFY(taken.wait(TestSupport::patience(20000)));
            shot = taken.last().at(0).value<QImage>();
            const bool landscape = view->getOrientation() == 1;
            saveShot(shot, QStringLiteral("paper-%1-%2").arg(paper).arg(landscape ? "landscape" : "portrait"));
            qint64 sum = 0;
            for (int y = 0; y < shot.height(); y += 8)
                for (int x = 0; x < shot.width(); x += 8)
                    sum += qGray(shot.pixel(x, y));
            const double mean = double(sum) / ((shot.height() / 8 + 1) * (shot.width() / 8 + 1));
            const bool dark = paper == int(TEXTURE_PAPER_DARK) || paper == int(TEXTURE_PAPER_RICE_DARK);
            QVERIFY2(dark ? mean < 110 : mean > 140, qPrintable(QString::number(mean)));
            view->orientationChanged();
        }
        engine->setPaper(TEXTURE_PAPER_TRANSPARENT);
    }

    // The papers list: two whole columns of thumbnails side by side, every row shown, and the
    // chosen paper marked by its check alone.
    void papersListShowsEveryPaperWhole()
    {
        PapersList *papers = window->findChild<PapersList *>();
        QVERIFY(papers);
        QTreeWidget *tools = window->form()->ToolTreeWidget;
        QVERIFY(tools);
        tools->expandAll();
        QCoreApplication::processEvents();
        QTreeWidget *tree = papers->getTree();
        QWidget *viewport = tree->viewport();
        // A real click on the second row's right paper.
        QWidget *target = tree->itemWidget(tree->topLevelItem(1), 1);
        QVERIFY(target);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(viewport, QPoint(target->width() / 2, target->height() / 2)));
        QCOMPARE(papers->getMarkedCell(), target);
        QTest::qWait(50);
        saveShot(papers->grab().toImage(), QStringLiteral("papers-list"));
        saveShot(screenOf(window), QStringLiteral("papers-window"));
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QRect cells[2];
            for (int column = 0; column < 2; ++column) {
                QWidget *cell = tree->itemWidget(tree->topLevelItem(row), column);
                QVERIFY(cell);
                cells[column] = QRect(cell->mapTo(viewport, QPoint(0, 0)), cell->size());
                QVERIFY2(viewport->rect().contains(cells[column]),
                         qPrintable(QStringLiteral("row %1 column %2 at %3,%4 %5x%6 outside %7x%8")
                                        .arg(row).arg(column).arg(cells[column].x()).arg(cells[column].y())
                                        .arg(cells[column].width()).arg(cells[column].height())
                                        .arg(viewport->width()).arg(viewport->height())));
            }
            QVERIFY2(cells[0].right() < cells[1].left(), qPrintable(QStringLiteral("row %1: %2 over %3")
                                                                         .arg(row).arg(cells[0].right()).arg(cells[1].left())));
        }
        // No selection block: around the chosen cell the list keeps its own ground.
        RadioPictureWidget *chosen = papers->getMarkedCell();
        QVERIFY(chosen && !chosen->isForegroundHidden());
        const QImage list = papers->grab().toImage();
        const QPoint beside = chosen->mapTo(papers, QPoint(chosen->width() + 4, chosen->height() / 2));
        const QRgb ground = list.pixel(beside);
        QVERIFY2(qBlue(ground) < qRed(ground) + 30, qPrintable(QStringLiteral("%1").arg(QColor(ground).name())));
        // The list is as tall as its rows, and the panel's row as tall as the list.
        QVERIFY(!tree->verticalScrollBar()->isVisible());
        tools->scrollTo(tools->indexAt(papers->geometry().topLeft() + QPoint(5, 5)), QAbstractItemView::PositionAtTop);
        // The list's place in the scrolled tool tree is laid out by the event loop.
        QTRY_COMPARE(papers->visibleRegion().boundingRect().height(), papers->height());
        saveShot(screenOf(window), QStringLiteral("papers-window-scrolled"));
        tools->scrollToTop();
        papers->setDefaultPaper(TEXTURE_PAPER_TRANSPARENT);
    }

    // A short window: the left panel scrolls to its last setting.
    void shortWindowKeepsTheLeftPanelReachable()
    {
        const QSize before = window->size();
        window->resize(window->width(), 530);
        QTRY_VERIFY(window->height() >= 530);
        QScrollArea *panel = window->form()->scrollArea;
        QWidget *content = panel->widget();
        QWidget *params = window->form()->BrushParams;
        QTest::qWait(50);
        saveShot(screenOf(window), QStringLiteral("window-530"));
        int bottom = 0;
        for (QWidget *child : content->findChildren<QWidget *>())
            if (child->isVisibleTo(content))
                bottom = qMax(bottom, child->mapTo(content, QPoint(0, child->height())).y());
        QVERIFY2(content->height() >= bottom, qPrintable(QStringLiteral("content %1, settings end at %2 (params %3+%4)")
                                                              .arg(content->height()).arg(bottom).arg(params->y())
                                                              .arg(params->height())));
        QScrollBar *bar = panel->verticalScrollBar();
        if (panel->viewport()->height() < bottom) {
            QVERIFY(bar->isVisible() && bar->maximum() > 0);
            // A bar that reads as one: its handle several pixels wide and lighter than the panel.
            bar->setValue(0);
            const QImage drawn = bar->grab().toImage();
            int wide = 0;
            for (int x = 0; x < drawn.width(); ++x)
                wide += qGray(drawn.pixel(x, 8)) > 110;
            QVERIFY2(wide >= 6, qPrintable(QString::number(wide)));
        }
        panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
        QTest::qWait(50);
        saveShot(screenOf(window), QStringLiteral("window-530-scrolled"));
        // The tips indicators of the settings rows are small pictures, not bare white buttons.
        int tips = 0;
        for (QPushButton *button : params->findChildren<QPushButton *>()) {
            if (button->size() != QSize(25, 25) || !button->isVisibleTo(params))
                continue;
            ++tips;
            const QImage drawn = window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->size())).toImage();
            int white = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    white += qGray(drawn.pixel(x, y)) > 235;
            QVERIFY2(white < drawn.width() * drawn.height() / 5, qPrintable(QString::number(white)));
        }
        QVERIFY(tips >= 1);
        window->resize(before);
    }

    void messageBoxWithoutCompositorHasNoBlackMargin()
    {
        DialogLook::setCompositingForTests(0);
        Notification box(window);
        box.setType(NotificationType::Warning);
        box.setText(QStringLiteral("Your drawing was not saved."));
        box.setButtons(NotificationButton::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget *frame = box.findChild<QWidget *>(QStringLiteral("Window"));
        QVERIFY(frame);
        // The window is cut to its frame: the transparent margin is not there to show black.
        QTRY_COMPARE(box.mask().boundingRect(), QRect(frame->mapTo(&box, QPoint(0, 0)), frame->size()));
        QVERIFY(!frame->graphicsEffect());
        QTest::qWait(100);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("message-box"));
        box.close();
        DialogLook::setCompositingForTests(-1);
    }
};

LUMETRA_TEST_MAIN(TestWindowLook)
#include "tst_windowlook.moc"
