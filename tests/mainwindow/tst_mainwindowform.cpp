// Guards the main window's form against missing or misplaced named widgets, actions and
// menus (code and style sheets find them by name), against a top bar that loses its
// window buttons, and against menu-bar drags that start over the menus or fail to
// maximise at the top of the screen and restore under the cursor.
#include "mainwindow/CloseWidget.h"
#include "mainwindow/IconWidget.h"
#include "mainwindow/MainWidgetContainer.h"
#include "mainwindow/MainWindow.h"
#include "cursors/ToolBar3D.h"
#include "mainwindow/MainWindowForm.h"
#include "mainwindow/MainWindowResources.h"

#include "TestEnvironment.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// Lists a menu's entries by object name, writing "-" for each separator, so menuEntriesInOrder
// catches a moved separator as well as a moved action; an action with no object name shows up as
// an empty string.
QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

// Takes a point local to the target and derives the global position from where the target is now.
// For a move, the held-buttons state is the left button, so the window treats it as a drag. For a
// press, release or double click, the held buttons equal the event's button. sendEvent delivers
// the event synchronously, so the next check already sees its effect.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint global = target->mapToGlobal(local);
    QMouseEvent e(type, local, local, global, button, type == QEvent::MouseMove ? Qt::LeftButton : button,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// The reverse of sendMouse: it starts from a screen position and maps it into the target on every
// call. The drag test needs this because the window moves between events, and a fixed local point
// would then drift on screen.
void sendMouseAt(QWidget *target, QEvent::Type type, const QPoint &global)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent e(type, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// The form step alone, on a plain window: what the form builds before the main window's
// constructor turns drops on, removes the GIF and screenshot actions and lets the brush
// panel check the current brush.
struct FormOnly
{
    // Plain QMainWindow that only hosts the generated form, so the checks see the form as built
    // and not as the main window's constructor changes it.
    QMainWindow window;
    Ui_MainWindow ui;
    // setupUi runs in the constructor, so every ui member is valid as soon as a FormOnly exists.
    FormOnly() { ui.setupUi(&window); }
    template<typename T>
    T *findChild(const QString &name, Qt::FindChildOptions options = Qt::FindChildrenRecursively) const
    {
        // Searches recursively by default; actionsAndMenus passes FindDirectChildrenOnly to
        // require that an action belongs to the window itself.
        return window.findChild<T *>(name, options);
    }
};

// A stable build starts maximised through the top bar's resize button; the drag tests start
// from a restored window.
void startRestored(MainWindow &w)
{
    // on_pbResize_clicked toggles the state, so it is called only when maximised; an unconditional
    // call would maximise a window that was already restored.
    if (w.topBarButtons()->isMaximized())
        w.topBarButtons()->on_pbResize_clicked();
}

} // namespace

class TestMainWindowForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test function, so whatever initMainWindowResources
    // sets up is in place for every row that loads an :/Assets pixmap.
    void initTestCase() { initMainWindowResources(); }

    // Each _data slot fills the table for the test of the same name, and QtTest runs that test
    // once per row.
    void namedWidgetsInPlace_data();
    void namedWidgetsInPlace();
    void panelsLaidOutInTheContainer();
    void brushAndColourButtons();
    void actionsAndMenus_data();
    void actionsAndMenus();
    void menuEntriesInOrder();
    void topBarCornersAndIcons_data();
    void topBarCornersAndIcons();
    void dragStartsOnlyBetweenMenusAndButtons_data();
    void dragStartsOnlyBetweenMenusAndButtons();
    void dragToTopMaximisesAndDragRestoresUnderCursor();
};

void TestMainWindowForm::namedWidgetsInPlace_data()
{
    // Each newRow below streams name, class, then parent, so the order of the columns must match.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    // Rows are {object name, exact class name, parent's object name}. "qt_scrollarea_viewport" and
    // "qt_tabwidget_stackedwidget" are the internal children Qt's QScrollArea and QTabWidget
    // create, so scrolled contents and tab pages sit under those and not under the named widget.
    const char *rows[][3] = {
        {"centralwidget", "QWidget", "MainWindow"},
        {"toolBarWidget", "QWidget", "centralwidget"},
        {"pbFeedback", "QPushButton", "toolBarWidget"},
        {"pbImportSketches", "QPushButton", "toolBarWidget"},
        {"pbSupport", "QPushButton", "toolBarWidget"},
        {"pbPerturbation", "QPushButton", "toolBarWidget"},
        {"MainWidget", "MainWidgetContainer", "centralwidget"},
        {"BrushesWidgetsRoot", "QWidget", "MainWidget"},
        {"scrollArea", "QScrollArea", "BrushesWidgetsRoot"},
        {"scrollAreaWidgetContents", "QWidget", "qt_scrollarea_viewport"},
        {"PanelBrushWidget", "QWidget", "scrollAreaWidgetContents"},
        {"SelectedBrushWidget", "QWidget", "PanelBrushWidget"},
        {"WidgetGLPreview", "QWidget", "PanelBrushWidget"},
        {"label", "QLabel", "WidgetGLPreview"},
        {"brushButtonWidget", "QWidget", "PanelBrushWidget"},
        {"showAirbrushTips", "QPushButton", "brushButtonWidget"},
        {"showEraserTips", "QPushButton", "brushButtonWidget"},
        {"brushNameLabel", "QLabel", "PanelBrushWidget"},
        {"brushDefaultButton", "QPushButton", "PanelBrushWidget"},
        {"ColorWidget", "QWidget", "scrollAreaWidgetContents"},
        {"colorPreview", "QWidget", "ColorWidget"},
        {"colors", "QWidget", "ColorWidget"},
        {"showColorTips", "QPushButton", "ColorWidget"},
        {"BrushParams", "QWidget", "scrollAreaWidgetContents"},
        {"GLWidgetsRoot", "QWidget", "MainWidget"},
        {"LabelFPS", "QLabel", "GLWidgetsRoot"},
        {"BottomTabsWidget", "QTabWidget", "GLWidgetsRoot"},
        {"GIFConstructBarBase", "GIFConstructBar", "qt_tabwidget_stackedwidget"},
        {"ToolsWidgetRoot", "QWidget", "MainWidget"},
        {"Button3DLayout", "QWidget", "ToolsWidgetRoot"},
        {"button3D", "QPushButton", "Button3DLayout"},
        {"ToolTree3DContainer", "ToolBar3D", "ToolsWidgetRoot"},
        {"ToolTree2DContainer", "QWidget", "ToolsWidgetRoot"},
        {"ToolTreeWidget", "QTreeWidget", "ToolTree2DContainer"},
        {"menubar", "QMenuBar", "MainWindow"},
        {"statusbar", "QStatusBar", "MainWindow"},
    };
    // The row tag is the widget name, so a failure report names the widget at fault.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
}

void TestMainWindowForm::namedWidgetsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    FormOnly f;
    // The 3D tool bar has its own "scrollArea" and "scrollAreaWidgetContents": only the
    // window's own widgets count here.
    QList<QWidget *> found = f.window.findChildren<QWidget *>(name);
    // If the 3D bar is missing, bar is null and the filter below removes nothing.
    const QWidget *bar = f.window.findChild<QWidget *>(QStringLiteral("ToolTree3DContainer"));
    // Drops widgets inside the 3D bar but keeps the bar itself, so the bar's own row still finds
    // exactly one.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [bar](QWidget *w) { return w != bar && bar && bar->isAncestorOf(w); }),
                found.end());
    // Exactly one match, so a duplicate name fails as surely as a missing one; the checks after
    // this are not reached when the list is empty.
    QCOMPARE(found.size(), 1);
    // className is the most-derived class, so a promoted widget must really be the promoted type;
    // for example, MainWidget must be MainWidgetContainer and not a plain QWidget.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    QCOMPARE(found.first()->parentWidget()->objectName(), parentName);
}

void TestMainWindowForm::panelsLaidOutInTheContainer()
{
    // The full main window this time, because drops, frame flags and layout sizes are only final
    // after its constructor runs.
    MainWindow w;
    Ui_MainWindow *ui = w.form();
    QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumetra"));
    QCOMPARE(w.minimumSize(), QSize(500, 500));
    // The form refuses drops; the constructor turns them on for drawing files.
    QVERIFY(w.acceptDrops());
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!ui->statusbar->isEnabled());
    QVERIFY(!ui->statusbar->isSizeGripEnabled());

    // Resize, then show and wait for exposure so the layouts have run before geometries are read.
    w.resize(1326, 780);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QWidget *container = ui->MainWidget;
    // QTRY because the layout can settle over a few more event-loop turns after the window is
    // exposed.
    QTRY_COMPARE(ui->BrushesWidgetsRoot->geometry(), QRect(0, 0, 225, container->height()));
    // The right panel's maximum (200) was set after its minimum (225): it stays 225 wide.
    QCOMPARE(ui->ToolsWidgetRoot->geometry(), QRect(container->width() - 225, 0, 225, container->height()));
    // The middle takes what the two 225-wide side panels leave; for example, a 1326-wide container
    // gives x 225 and width 876.
    QCOMPARE(ui->GLWidgetsRoot->geometry(), QRect(225, 0, container->width() - 450, container->height()));
    QCOMPARE(ui->toolBarWidget->height(), 40);
    // QRect::bottom() is top + height - 1, so the + 1 makes this hold only when the top bar ends
    // exactly where the container starts, with no gap or overlap.
    QCOMPARE(ui->toolBarWidget->geometry().bottom() + 1, container->geometry().top());
    QCOMPARE(ui->BottomTabsWidget->height(), 115);
    QCOMPARE(ui->BottomTabsWidget->count(), 1);
    QCOMPARE(ui->BottomTabsWidget->tabText(0), QStringLiteral("// TODO : tab name "));
    QCOMPARE(ui->BottomTabsWidget->currentIndex(), 0);
    // The FPS label must be the first item of the GL view's layout, above the view.
    QCOMPARE(ui->LayoutGLView->indexOf(ui->LabelFPS), 0);
    QCOMPARE(ui->LabelFPS->text(), QStringLiteral("FPS : __"));
    // Right panel order: 3D button row, 3D side bar, tool tree.
    QCOMPARE(ui->LayoutTools->indexOf(ui->Button3DLayout), 0);
    QCOMPARE(ui->LayoutTools->indexOf(ui->ToolTree3DContainer), 1);
    QCOMPARE(ui->LayoutTools->indexOf(ui->ToolTree2DContainer), 2);
    QCOMPARE(ui->button3D->text(), QStringLiteral("Studio"));
    QVERIFY(ui->ToolTreeWidget->isHeaderHidden());
    QCOMPARE(ui->ToolTreeWidget->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(ui->ToolTreeWidget->indentation(), 0);
    // The brush panel grows the scrolled area to its rows: the form's own size is checked alone.
    FormOnly f;
    // Sizes as the form authors them, read from the separate FormOnly built here.
    QCOMPARE(f.ui.scrollAreaWidgetContents->size(), QSize(225, 450));
    QCOMPARE(f.ui.PanelBrushWidget->geometry(), QRect(14, 12, 182, 248));
    QCOMPARE(f.ui.WidgetGLPreview->geometry(), QRect(12, 127, 168, 88));
    QCOMPARE(ui->brushDefaultButton->text(), QStringLiteral("Default"));
    QCOMPARE(ui->brushDefaultButton->toolTip(), QStringLiteral("Reset default settings for this brush"));

    // The menu bar names a font Debian lacks: then it falls back to the application font.
    const QString family = Ui_MainWindow::menuFontFamily();
    // Checked in both directions: a font-family entry appears exactly when menuFontFamily returns
    // a name.
    QCOMPARE(ui->menubar->styleSheet().contains(QLatin1String("font-family")), !family.isEmpty());
}

void TestMainWindowForm::brushAndColourButtons()
{
    FormOnly f;
    // Each brush row is {object name, x in its row, image word}; the word picks both resource
    // images.
    const struct {
        const char *name;
        int x;
        const char *word;
    } brushes[] = {{"paperPenRadioButton", 11, "pencil"},     {"ballpointRadioButton", 35, "ballpoint"},
                   {"feltRadioButton", 59, "felt"},           {"calameRadioButton", 83, "marker"},
                   {"paintingbrushRadioButton", 106, "chalk"}, {"aerobrushRadioButton", 130, "airbrush"},
                   {"eraserRadioButton", 154, "eraser"}};
    for (const auto &b : brushes) {
        auto *button = f.findChild<QRadioButton>(QLatin1String(b.name));
        QVERIFY2(button, b.name);
        // Every brush button is 24×24 on the top edge of its row, at the x from the table.
        QCOMPARE(button->geometry(), QRect(b.x, 0, 24, 24));
        // No brush is checked in the form itself.
        QVERIFY(!button->isChecked());
        // For example, "felt" gives ":/Assets/Images/BrushBar/felt_selected", which the button's
        // style sheet must name and the resources must be able to load.
        const QString selected = QStringLiteral(":/Assets/Images/BrushBar/%1_selected").arg(QLatin1String(b.word));
        QVERIFY2(button->styleSheet().contains(selected), b.name);
        QVERIFY2(!QPixmap(selected).isNull(), qPrintable(selected));
        QVERIFY(!QPixmap(QStringLiteral(":/Assets/Images/BrushBar/%1_unselected").arg(QLatin1String(b.word))).isNull());
    }

    // The palette is a 3×7 grid named color_<line>_<column>; a missing swatch stops the test at
    // its QVERIFY, so the count only confirms all 21 were visited.
    int swatches = 0;
    for (int line = 0; line < 3; ++line) {
        for (int column = 0; column < 7; ++column) {
            auto *s = f.findChild<QRadioButton>(QStringLiteral("color_%1_%2").arg(line).arg(column));
            QVERIFY(s);
            ++swatches;
            QCOMPARE(s->parentWidget()->objectName(), QStringLiteral("colors"));
            // 20-pixel cells offset 4 down; for example, color_1_2 sits at (40, 24, 20, 20).
            QCOMPARE(s->geometry(), QRect(20 * column, 4 + 20 * line, 20, 20));
            // The Line and Column properties must agree with the indices in the name.
            QCOMPARE(s->property("Line").toInt(), line);
            QCOMPARE(s->property("Column").toInt(), column);
        }
    }
    QCOMPARE(swatches, 21);
    // No null check here, because the loop above has already proven that every swatch exists.
    const auto style = [&](const char *name) { return f.findChild<QRadioButton>(QLatin1String(name))->styleSheet(); };
    QVERIFY(style("color_0_6").contains(QLatin1String("rgb(255, 255, 255)")));
    QVERIFY(style("color_2_6").contains(QLatin1String("rgb(212, 212, 212)")));
    QVERIFY(style("color_1_0").contains(QLatin1String("rgb(255, 83, 83)")));
    QVERIFY(style("color_1_1").contains(QLatin1String("stretch stretch")));
    QVERIFY(style("color_1_2").contains(QLatin1String("brushbar/selected_color_background.png")));
    // Each path must load as a pixmap, so a renamed or dropped resource fails with its path in the
    // message.
    for (const char *picture : {":/Assets/Images/ColorPalette/selected_color_background",
                                ":/Assets/Images/BrushBar/Resources/Images/brushbar/selected_color_background.png",
                                ":/Assets/Images/Tips/tips_indicator_inactive",
                                ":/Assets/Images/PerturbationWidget/icon_environment_favorable",
                                ":/Assets/Images/BrushPreview/preview_ballpoint",
                                ":/Assets/Images/TopBar/Images/TopBar/button_feedback.png",
                                ":/Assets/Images/TopBar/Images/TopBar/icon_import_inactive.png",
                                ":/Assets/Images/TopBar/Images/TopBar/icon_support_inactive.png"})
        QVERIFY2(!QPixmap(QLatin1String(picture)).isNull(), picture);
}

void TestMainWindowForm::actionsAndMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    // Rows are {name, text, tip, shortcut}; an empty shortcut gives an empty QKeySequence, meaning
    // no shortcut.
    const char *rows[][4] = {
        {"actionNew", "New", "New", "Ctrl+N"},
        {"actionOpen", "Open...", "Open", "Ctrl+O"},
        {"actionSave", "Save", "Save", "Ctrl+S"},
        {"actionSaveAs", "Save as...", "Save as", "Ctrl+Shift+S"},
        {"actionQuit", "Quit", "Quit", "Ctrl+Q"},
        {"actionRecent", "Recently opened files", "Recently opened files", ""},
        {"actionPrint", "Print...", "Print", "Ctrl+P"},
        {"actionZoom_In", "Zoom In", "Zoom In", "Ctrl++"},
        {"actionZoom_Out", "Zoom Out", "Zoom Out", "Ctrl+-"},
        {"actionReplay", "Replay", "Replay", "R"},
        {"actionSupport", "Support...", "Support", ""},
        {"actionAbout", "About Lumetra...", "About Lumetra", ""},
        {"actionSwitch_sketch_orientation", "Switch sketch orientation", "Switch sketch orientation", ""},
        {"actionTutorial", "Tutorial...", "Tutorial", ""},
        {"actionStatus", "Status...", "Status", ""},
        {"actionImport_drawings", "Import drawings...", "Import drawings", ""},
        {"actionVideoExport", "Video export...", "Video export", "Ctrl+Shift+E"},
        {"actionExport", "Export...", "Export", "Ctrl+E"},
        {"action_Crash", "Crash", "Crash", ""},
        {"actionSend_mail_report", "Send a log report...", "Send a log report", ""},
        {"actionGIF_export", "GIF export...", "GIF export", "Ctrl+Shift+G"},
        {"actionDisplay_GIF_window", "Display bottom bar", "Display bottom bar", ""},
        {"actionShow_3D_cartesian_system", "3D cartesian system", "3D cartesian system", ""},
        {"actionTake_screenshot", "Screenshot", "Screenshot", "Alt+P"},
        {"actionShow_Undo_Redo_Graph", "Undo/Redo stack", "Undo/Redo stack", ""},
        {"actionImport_image", "Import image...", "Import image", "Ctrl+I"},
        {"actionDisplay_tool_bars", "Display toolbars", "Display toolbars", "Ctrl+L"},
        {"actionDownload_QSG", "Quick start guide...", "Quick start guide", ""},
    };
    for (const auto &r : rows) {
        const QString name = QString::fromLatin1(r[0]);
        // Only these three actions are checkable; every other row expects false.
        const bool checkable = name == QLatin1String("actionDisplay_GIF_window") ||
                               name == QLatin1String("actionShow_3D_cartesian_system") ||
                               name == QLatin1String("actionShow_Undo_Redo_Graph");
        QTest::newRow(r[0]) << name << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2])
                            << QString::fromLatin1(r[3]) << checkable;
    }
}

void TestMainWindowForm::actionsAndMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    FormOnly f;
    // Counts every action named "action…" anywhere in the window; 28 is the number of rows in the
    // table, so an extra or missing action fails every row.
    QCOMPARE(f.window.findChildren<QAction *>(QRegularExpression(QStringLiteral("^action"))).size(), 28);
    auto *a = f.findChild<QAction>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    // Icon text and tool tip both carry the short form, without the trailing "...".
    QCOMPARE(a->iconText(), tip);
    QCOMPARE(a->toolTip(), tip);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    QCOMPARE(a->isCheckable(), checkable);
    QVERIFY(!a->isChecked());
    QVERIFY(a->isEnabled());
}

void TestMainWindowForm::menuEntriesInOrder()
{
    FormOnly f;
    Ui_MainWindow *ui = &f.ui;
    QStringList titles;
    for (QAction *a : ui->menubar->actions())
        titles << a->text();
    // Titles are compared in menu-bar order, so a reordered menu fails as well as a renamed one.
    QCOMPARE(titles, (QStringList{"File", "Edit", "Kanvo", "View", "Tools", "Help", "Developer"}));
    QCOMPARE(actionNames(ui->mnFile),
             (QStringList{"actionNew", "actionOpen", "actionRecent", "-", "actionSave", "actionSaveAs", "-",
                          "actionExport", "actionVideoExport", "actionGIF_export", "-", "actionPrint", "-",
                          "actionQuit"}));
    // The Edit menu exists but has no entries in the form.
    QVERIFY(ui->menuEdit->actions().isEmpty());
    QCOMPARE(actionNames(ui->menuKanvo), (QStringList{"actionStatus", "actionImport_drawings"}));
    QCOMPARE(actionNames(ui->mnView),
             (QStringList{"actionSwitch_sketch_orientation", "-", "actionZoom_In", "actionZoom_Out", "-",
                          "actionDisplay_GIF_window", "actionDisplay_tool_bars"}));
    QCOMPARE(actionNames(ui->mnTools), (QStringList{"actionReplay", "actionImport_image", "-", "actionTake_screenshot"}));
    QCOMPARE(actionNames(ui->mnHelp), (QStringList{"actionTutorial", "-", "actionSupport", "actionDownload_QSG", "-",
                                                   "actionAbout"}));
    QCOMPARE(actionNames(ui->menuDeveloper),
             (QStringList{"actionShow_Undo_Redo_Graph", "actionShow_3D_cartesian_system", "-",
                          "actionSend_mail_report", "-", "action_Crash"}));
}

void TestMainWindowForm::topBarCornersAndIcons_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("icon");
    // All expected icons live under this resource directory.
    const QString dir = QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/");
    QTest::newRow("stable") << "stable" << dir + "icon_topbar_lumetra.png";
    QTest::newRow("beta") << "beta" << dir + "icon_topbar_lumetra_beta.png";
    QTest::newRow("dev") << "dev" << dir + "icon_topbar_lumetra_dev.png";
    // A status that contains "stable" gets the stable icon even when it also contains "beta".
    QTest::newRow("stable wins by substring") << "beta-stable" << dir + "icon_topbar_lumetra.png";
    // An empty expected icon marks a status with no icon at all.
    QTest::newRow("unknown") << "nightly" << QString();
}

void TestMainWindowForm::topBarCornersAndIcons()
{
    QFETCH(QString, status);
    QFETCH(QString, icon);
    QCOMPARE(IconWidget::iconForStatus(status), icon);
    if (!icon.isEmpty())
        QCOMPARE(QPixmap(icon).size(), QSize(20, 20));

    MainWindow w;
    // The window buttons take the menu bar's right corner and the app icon takes its left corner.
    QCOMPARE(w.form()->menubar->cornerWidget(Qt::TopRightCorner), static_cast<QWidget *>(w.topBarButtons()));
    QCOMPARE(w.form()->menubar->cornerWidget(Qt::TopLeftCorner), static_cast<QWidget *>(w.topBarIcon()));
    auto *label = w.topBarIcon()->findChild<QLabel *>(QStringLiteral("lblIcon"));
    // The label already has a pixmap after construction, before any showStatus call.
    QVERIFY(label && !label->pixmap(Qt::ReturnByValue).isNull());
    if (icon.isEmpty()) {
        const QImage before = label->pixmap(Qt::ReturnByValue).toImage();
        // ignoreMessage must come before the call and must match the warning text exactly; the
        // unknown status must leave the current pixmap unchanged.
        QTest::ignoreMessage(QtWarningMsg, "Unknown app version info:  \"nightly\"");
        w.topBarIcon()->showStatus(status);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), before);
    } else {
        w.topBarIcon()->showStatus(status);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), QPixmap(icon).toImage());
    }
}

void TestMainWindowForm::dragStartsOnlyBetweenMenusAndButtons_data()
{
    // x is the press position along the menu bar; drags says whether a press there starts a window
    // drag.
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("drags");
    QTest::newRow("over the menus") << 200 << false;
    // The drag starts only at x greater than getMenuDragStartX, so 304 itself does not drag and
    // 305 does.
    QTest::newRow("at the drag start") << 304 << false;
    QTest::newRow("just right of it") << 305 << true;
    QTest::newRow("middle") << 700 << true;
    QTest::newRow("over the window buttons") << -10 << false; // counted from the right edge
}

void TestMainWindowForm::dragStartsOnlyBetweenMenusAndButtons()
{
    QFETCH(int, x);
    QFETCH(bool, drags);
    MainWindow w;
    startRestored(w);
    w.setGeometry(100, 100, 1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QMenuBar *bar = w.form()->menubar;
    // A negative x counts back from the right edge: -10 in a 1000-wide window gives 990.
    const int localX = x < 0 ? w.width() + x : x;
    QCOMPARE(w.getMenuDragStartX(), 304);
    sendMouse(bar, QEvent::MouseButtonPress, QPoint(localX, 5));
    QCOMPARE(w.isDragging(), drags);
    // A release ends the drag whether or not the press started one.
    sendMouse(bar, QEvent::MouseButtonRelease, QPoint(localX, 5));
    QVERIFY(!w.isDragging());

    // A double click toggles maximised and restored through the resize button.
    QSignalSpy maximize(w.topBarButtons(), &CloseWidget::maximizeWindow);
    // Sent straight to the bar, so the double click toggles the window in every row, including
    // rows where a press starts no drag.
    sendMouse(bar, QEvent::MouseButtonDblClick, QPoint(localX, 5));
    QCOMPARE(maximize.count(), 1);
    QVERIFY(w.isMaximized());
    // The size before maximising, 1000×700, is kept for the later restore.
    QCOMPARE(w.getRestoreSize(), QSize(1000, 700));
    sendMouse(bar, QEvent::MouseButtonDblClick, QPoint(localX, 5));
    QVERIFY(!w.isMaximized());
}

void TestMainWindowForm::dragToTopMaximisesAndDragRestoresUnderCursor()
{
    MainWindow w;
    startRestored(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Geometry is set after showing, and QTRY waits until the window system has applied it.
    w.setGeometry(300, 300, 900, 600);
    QTRY_COMPARE(w.geometry(), QRect(300, 300, 900, 600));
    QMenuBar *bar = w.form()->menubar;

    // Bar-local x 500 lies past the drag start, so the press begins a drag.
    QPoint cursor = bar->mapToGlobal(QPoint(500, 8));
    // The cursor's offset from the window's corner; while dragging, the window keeps it constant.
    const QPoint offset = cursor - w.pos();
    sendMouseAt(bar, QEvent::MouseButtonPress, cursor);
    QVERIFY(w.isDragging());

    cursor += QPoint(40, -100);
    sendMouseAt(bar, QEvent::MouseMove, cursor);
    // With the window at (300, 300), the move by (40, -100) puts it at (340, 200).
    QCOMPARE(w.pos(), cursor - offset);
    QVERIFY(!w.isMaximized());

    // Top of the window above the top of the screen: maximise and stop dragging.
    cursor = QPoint(cursor.x(), offset.y() - 3);
    sendMouseAt(bar, QEvent::MouseMove, cursor);
    QVERIFY(w.isMaximized());
    QVERIFY(w.topBarButtons()->isMaximized());
    QVERIFY(!w.isDragging());
    // The restore size is the 900×600 the window had before it maximised.
    QCOMPARE(w.getRestoreSize(), QSize(900, 600));
    sendMouseAt(bar, QEvent::MouseButtonRelease, cursor);

    // Dragging the maximised window restores it at its old size, centred under the cursor.
    cursor = w.mapToGlobal(QPoint(600, 8));
    sendMouseAt(bar, QEvent::MouseButtonPress, cursor);
    QVERIFY(w.isDragging());
    cursor = QPoint(800, 400);
    sendMouseAt(bar, QEvent::MouseMove, cursor);
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.topBarButtons()->isMaximized());
    // Restored at 900×600, centred horizontally on the cursor: x = 800 - 900 / 2 = 350, with the
    // top at the cursor's y of 400.
    QCOMPARE(w.geometry(), QRect(800 - 450, 400, 900, 600));
    QVERIFY(w.isDragging());

    // The drag goes on with the cursor over the restored window.
    cursor = QPoint(820, 420);
    sendMouseAt(bar, QEvent::MouseMove, cursor);
    // The offset taken at the restore, (450, 0), is kept, so moving by (20, 20) takes the window
    // from (350, 400) to (370, 420).
    QCOMPARE(w.pos(), QPoint(800 - 450 + 20, 420));
    sendMouseAt(bar, QEvent::MouseButtonRelease, cursor);
    QVERIFY(!w.isDragging());
}

LUMETRA_TEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
