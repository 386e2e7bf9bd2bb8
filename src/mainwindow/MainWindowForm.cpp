/*
 * Builds the main window's whole widget tree in code. setupUi creates the actions, a 40 px top
 * tool bar, and a container holding three panels: brushes and colours on the left, the drawing
 * area with bottom tabs in the middle, and tools on the right. It then adds the menu bar, menus
 * and status bar. The helpers in the anonymous namespace build the repeated widgets from the
 * style-sheet constants above them. setupUi ends by calling retranslateUi, which only sets visible
 * text on members setupUi stored, and then connecting slots by object name, so object names used
 * by selectors and slot names must stay stable.
 */
#include "MainWindowForm.h"

#include "cursors/ToolBar3D.h"
#include "export/GIFConstructBar.h"

#include "MainWidgetContainer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Set on the main window in setupUi, so every descendant inherits these rules. The #MainWindow and
// #toolBarWidget selectors only match because setupUi gives those objects exactly those names;
// renaming either object silently drops its rules.
const char *const kMainStyle =
    "QWidget#MainWindow {\n\tbackground-color: rgb(33,33,33);\n}\n"
    "QLabel {\n\tfont-size: 13px;\n\tcolor: white;\n\tbackground-color: transparent;\n}\n"
    "QPushButton {\n\tfont-size: 13px;\n\tbackground-color: white;\n\tborder: none;\n\tcolor: rgb(33,33,33);\n}\n"
    "QPushButton:hover {\n\tbackground-color: rgb(215,215,215);\n}\n"
    "QPushButton:disabled {\n\tbackground-color: gray;\n}\n"
    "QColorDialog QLabel {\n\tfont-size: 13px;\n\tcolor: black;\n}\n"
    "QColorDialog QPushButton {\n\tbackground-color: white;\n\tcolor: rgb(33,33,33);\n"
    "\tborder: 1px solid rgb(33,33,33);\n\tpadding: 5px;\n}\n"
    "QColorDialog QPushButton:hover {\n\tbackground-color: rgb(245,245,245);\n}\n"
    "QColorDialog QPushButton:pressed {\n\tcolor: black;\n\tborder: 1px solid black;\n}\n"
    // The toolkit's own file choosers, print dialog and message boxes inherit this sheet: their
    // light background needs dark text, as the colour dialog's does.
    "QFileDialog QLabel, QFileDialog QCheckBox, QPrintDialog QLabel, QPrintDialog QCheckBox, QMessageBox QLabel,"
    " QInputDialog QLabel {\n\tcolor: black;\n}\n"
    "QFileDialog QPushButton, QPrintDialog QPushButton, QMessageBox QPushButton, QInputDialog QPushButton {\n"
    "\tbackground-color: white;\n\tcolor: rgb(33,33,33);\n\tborder: 1px solid rgb(120,120,120);\n"
    "\tpadding: 4px 12px;\n}\n"
    "QFileDialog QPushButton:hover, QPrintDialog QPushButton:hover, QMessageBox QPushButton:hover,"
    " QInputDialog QPushButton:hover {\n\tbackground-color: rgb(230,230,230);\n}\n"
    "QMenuBar::item:selected {\n\tbackground-color: rgb(52,52,52);\n}\n"
    "QMenuBar::item {\n\tpadding-top: 5px;\n\tpadding-left: 6px;\n\tpadding-right: 6px;\n"
    "\tbackground-color: transparent;\n}\n"
    "QWidget#toolBarWidget {\n\tbackground-color: rgb(33,33,33);\n\tborder-top: 2px solid rgba(0,0,0,150);\n}\n"
    "QWidget#toolBarWidget QPushButton {\n\tbackground-color: transparent;\n}\n";

// Pop-up menus stand out from the bar they open from.
const char *const kMenuStyle =
    "QMenu {\n\tbackground-color: rgb(52,52,52);\n\tcolor: white;\n\tborder: 1px solid rgb(96,96,96);\n"
    "\tpadding: 4px 0px;\n}\n"
    "QMenu::item {\n\tpadding: 5px 24px 5px 16px;\n\tbackground-color: transparent;\n}\n"
    "QMenu::item:selected {\n\tbackground-color: rgb(80,80,80);\n}\n"
    "QMenu::item:disabled {\n\tcolor: rgb(140,140,140);\n}\n"
    "QMenu::separator {\n\theight: 1px;\n\tbackground: rgb(96,96,96);\n\tmargin: 4px 8px;\n}\n";

// Applied to BrushesWidgetsRoot. qt_scrollarea_viewport is the object name Qt gives a scroll
// area's viewport, so this rule paints the area behind the transparent contents widget with the
// panel colour.
const char *const kBrushPanelStyle =
    // Wide and light enough to be seen as a scroll bar, not as the panel's edge.
    "QScrollBar:vertical {\n\twidth: 10px;\n\tmargin: 0px 1px 0px 1px;\n\tbackground: rgba(0,0,0,204);\n}\n"
    "QScrollBar::handle:vertical {\n\tbackground: rgb(150,150,150);\n\tborder-radius: 4px;\n\tmin-height: 24px;\n}\n"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {\n\tbackground: transparent;\n\theight: 0px;\n}\n"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {\n\tbackground: transparent;\n}\n"
    "QWidget#BrushesWidgetsRoot, QScrollArea#scrollArea, QWidget#qt_scrollarea_viewport {\n"
    "\tbackground-color: rgb(52,52,52);\n}\n";

// Shared by every tipButton; the resource image is drawn as a border-image, so it stretches to
// whatever geometry the button is given (10×10 or 24×24 below).
const char *const kTipIndicatorStyle = "border-image: url(:/Assets/Images/Tips/tips_indicator_inactive);";

// Colours of the swatches as the form ships them (the palette may replace them).
const int kSwatchColours[3][7][3] = {
    {{0, 0, 0}, {53, 53, 53}, {80, 80, 80}, {133, 133, 133}, {164, 164, 164}, {212, 212, 212}, {255, 255, 255}},
    {{255, 83, 83}, {255, 129, 55}, {234, 224, 94}, {184, 233, 134}, {80, 227, 194}, {74, 144, 226}, {178, 113, 187}},
    {{0, 0, 0}, {53, 53, 53}, {80, 80, 80}, {133, 133, 133}, {164, 164, 164}, {212, 212, 212}, {212, 212, 212}},
};

// Creates an action parented to the window, so the window owns and deletes it. The icon text
// doubles as the tool tip, while the menu label stays for retranslateUi to set. A null shortcut
// leaves the action without one. Otherwise QKeySequence parses the portable text form, so
// "Ctrl+Shift+S" becomes Control, Shift and S.
QAction *makeAction(QMainWindow *window, const char *name, const char *iconText, const char *shortcut)
{
    auto *a = new QAction(window);
    a->setObjectName(QLatin1String(name));
    a->setIconText(QLatin1String(iconText));
    a->setToolTip(QLatin1String(iconText));
    if (shortcut)
        a->setShortcut(QKeySequence(QLatin1String(shortcut)));
    return a;
}

// Builds one fixed 24×24 brush radio button placed at x in its parent's row. brushWord picks the
// image pair for both states: "felt" yields felt_unselected when unchecked and felt_selected when
// checked. Every brush button shares one parent, and Qt radio buttons are auto-exclusive within a
// parent, so checking one unchecks the rest.
QRadioButton *brushButton(QWidget *parent, const char *name, int x, const char *brushWord, bool placeholderText)
{
    auto *b = new QRadioButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(QRect(x, 0, 24, 24));
    b->setMinimumSize(QSize(24, 24));
    b->setMaximumSize(QSize(24, 24));
    b->setCheckable(true);
    b->setChecked(false);
    const QString word = QLatin1String(brushWord);
    // QString::arg replaces every %1 with the same word, so one call fills both the unchecked and
    // the checked image paths.
    b->setStyleSheet(QStringLiteral("QRadioButton::indicator {\n\twidth: 24px;\n\theight: 24px;\n}\n"
                                    "QRadioButton::indicator:unchecked {\n\timage: url(:/Assets/Images/BrushBar/%1_unselected);\n}\n"
                                    "QRadioButton::indicator:checked {\n\timage: url(:/Assets/Images/BrushBar/%1_selected);\n}\n")
                         .arg(word));
    // Placeholder of the form; the fixed size leaves room for the indicator only.
    if (placeholderText)
        b->setText(QStringLiteral("RadioButton"));
    return b;
}

// A flat push button with no text, showing only the inactive tip image and placed by absolute
// geometry in its parent rather than by a layout.
QPushButton *tipButton(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFlat(true);
    b->setStyleSheet(QLatin1String(kTipIndicatorStyle));
    return b;
}

// Makes an icon-only top-bar button with a pointing-hand cursor. With fixed24 the button is pinned
// to 24×24. The feedback button passes false, so the layout sizes it around its wider 80×24 icon.
QPushButton *topBarButton(QWidget *parent, const char *name, const char *icon, const QSize &iconSize, bool fixed24)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    if (fixed24) {
        b->setMinimumSize(QSize(24, 24));
        b->setMaximumSize(QSize(24, 24));
    }
    b->setCursor(QCursor(Qt::PointingHandCursor));
    b->setIcon(QIcon(QLatin1String(icon)));
    b->setIconSize(iconSize);
    return b;
}

QRadioButton *swatch(QWidget *colors, int line, int column)
{
    auto *b = new QRadioButton(colors);
    // Yields names such as color_1_4; these names are unique per cell, which connectSlotsByName
    // and style selectors rely on.
    b->setObjectName(QStringLiteral("color_%1_%2").arg(line).arg(column));
    b->setGeometry(QRect(20 * column, 4 + 20 * line, 20, 20));
    b->setMinimumSize(QSize(20, 20));
    b->setMaximumSize(QSize(20, 20));
    // A zero icon size keeps the button from reserving space for an icon inside the 20 px square.
    b->setIconSize(QSize(0, 0));
    b->setProperty("Column", column);
    b->setProperty("Line", line);

    // Precondition: line must be in 0..2 and column in 0..6, the table's bounds; the loop in
    // setupUi stays inside them.
    const int *rgb = kSwatchColours[line][column];
    QString checked = QStringLiteral(
        "QRadioButton:checked {\n\tbackground-image: url(:/Assets/Images/ColorPalette/selected_color_background);\n}\n");
    // Swatch (1,1) draws the selection image as a border-image stretched over the whole button
    // rather than as a background image.
    if (line == 1 && column == 1)
        checked = QStringLiteral("QRadioButton:checked {\n\tborder-image: url(:/Assets/Images/ColorPalette/"
                                 "selected_color_background) 0 0 0 0 stretch stretch;\n}\n");
    else if (line == 1 && column == 2)
        checked = QStringLiteral("QRadioButton:checked {\n\tbackground-image: url(:/Assets/Images/BrushBar/Resources/"
                                 "Images/brushbar/selected_color_background.png);\n}\n");
    // The swatch's own colour rule comes first and the checked rule is appended. When checked, the
    // selection image is added over the fill colour. The indicator is sized past the 20 px button
    // with a transparent ground, so the square shows as plain colour rather than a radio glyph.
    b->setStyleSheet(
        QStringLiteral("QRadioButton::indicator {\n\twidth: 25px;\n\theight: 25px;\n\tbackground-color: transparent;\n}\n"
                       "QRadioButton{ background-color: rgb(%1, %2, %3); }\n")
            .arg(rgb[0])
            .arg(rgb[1])
            .arg(rgb[2]) +
        checked);
    return b;
}

} // namespace

// Returns the wanted family only when the font database lists it; the match ignores case.
// Otherwise it returns an empty string, which makes setupUi leave out the font-family declaration
// and keep the toolkit's default menu font.
QString Ui_MainWindow::menuFontFamily()
{
    const QString wanted = QStringLiteral("Trebuchet MS");
    return QFontDatabase().families().contains(wanted, Qt::CaseInsensitive) ? wanted : QString();
}

// Must run once on a fresh window. A second call would build another full set of children under
// the same window, with the members pointing only at the new set. The steps follow a fixed order:
// actions, then the central widget and its panels, then the menu bar, status bar and menu
// contents. Text comes last through retranslateUi, and slot connection runs after every named
// object exists.
void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    // A name already set by the caller is kept. Only the default "MainWindow" matches the
    // #MainWindow selector in kMainStyle, so any other name loses the dark window background.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->setEnabled(true);
    // The starting size is 1326×780, and the menu bar geometry below uses the same 1326 width. The
    // window can still shrink to 500×500.
    MainWindow->resize(1326, 780);
    MainWindow->setMinimumSize(QSize(500, 500));
    MainWindow->setAcceptDrops(false);
    MainWindow->setWindowTitle(QStringLiteral("Lumetra"));
    // These calls clear the window's help and accessibility strings so none is inherited or left
    // from an earlier setting.
    MainWindow->setToolTip(QString());
    MainWindow->setStatusTip(QString());
    MainWindow->setWhatsThis(QString());
    MainWindow->setAccessibleName(QString());
    MainWindow->setAccessibleDescription(QString());
    MainWindow->setWindowFilePath(QString());
    // Setting the sheet before the children exist is enough, because style sheets cascade to
    // widgets added later too.
    MainWindow->setStyleSheet(QLatin1String(kMainStyle));

    // Actions: icon text and tool tip are fixed English; the menu text comes from retranslateUi.
    actionNew = makeAction(MainWindow, "actionNew", "New", "Ctrl+N");
    actionOpen = makeAction(MainWindow, "actionOpen", "Open", "Ctrl+O");
    actionSave = makeAction(MainWindow, "actionSave", "Save", "Ctrl+S");
    actionSaveAs = makeAction(MainWindow, "actionSaveAs", "Save as", "Ctrl+Shift+S");
    actionQuit = makeAction(MainWindow, "actionQuit", "Quit", "Ctrl+Q");
    actionRecent = makeAction(MainWindow, "actionRecent", "Recently opened files", nullptr);
    actionPrint = makeAction(MainWindow, "actionPrint", "Print", "Ctrl+P");
    // QKeySequence reads "Ctrl++" as Control plus the "+" key, not as a trailing separator.
    actionZoom_In = makeAction(MainWindow, "actionZoom_In", "Zoom In", "Ctrl++");
    actionZoom_Out = makeAction(MainWindow, "actionZoom_Out", "Zoom Out", "Ctrl+-");
    // A bare R with no modifier fires whenever the key reaches the window unconsumed by the
    // focused widget.
    actionReplay = makeAction(MainWindow, "actionReplay", "Replay", "R");
    actionSupport = makeAction(MainWindow, "actionSupport", "Support", nullptr);
    actionAbout = makeAction(MainWindow, "actionAbout", "About Lumetra", nullptr);
    actionSwitch_sketch_orientation =
        makeAction(MainWindow, "actionSwitch_sketch_orientation", "Switch sketch orientation", nullptr);
    actionTutorial = makeAction(MainWindow, "actionTutorial", "Tutorial", nullptr);
    actionStatus = makeAction(MainWindow, "actionStatus", "Status", nullptr);
    actionImport_drawings = makeAction(MainWindow, "actionImport_drawings", "Import drawings", nullptr);
    actionVideoExport = makeAction(MainWindow, "actionVideoExport", "Video export", "Ctrl+Shift+E");
    actionExport = makeAction(MainWindow, "actionExport", "Export", "Ctrl+E");
    action_Crash = makeAction(MainWindow, "action_Crash", "Crash", nullptr);
    // Only this action gets an icon, so it stands out in the developer menu.
    action_Crash->setIcon(QIcon(QStringLiteral(":/Assets/Images/Notification/ico_notification_error")));
    actionSend_mail_report = makeAction(MainWindow, "actionSend_mail_report", "Send a log report", nullptr);
    actionGIF_export = makeAction(MainWindow, "actionGIF_export", "GIF export", "Ctrl+Shift+G");
    actionDisplay_GIF_window = makeAction(MainWindow, "actionDisplay_GIF_window", "Display bottom bar", nullptr);
    // The action starts unchecked, so the menu shows a check mark that toggles on each trigger.
    actionDisplay_GIF_window->setCheckable(true);
    actionDisplay_GIF_window->setChecked(false);
    actionShow_3D_cartesian_system =
        makeAction(MainWindow, "actionShow_3D_cartesian_system", "3D cartesian system", nullptr);
    // No initial state is set, so it takes QAction's default, unchecked.
    actionShow_3D_cartesian_system->setCheckable(true);
    actionTake_screenshot = makeAction(MainWindow, "actionTake_screenshot", "Screenshot", "Alt+P");
    actionShow_Undo_Redo_Graph = makeAction(MainWindow, "actionShow_Undo_Redo_Graph", "Undo/Redo stack", nullptr);
    actionShow_Undo_Redo_Graph->setCheckable(true);
    actionImport_image = makeAction(MainWindow, "actionImport_image", "Import image", "Ctrl+I");
    actionDisplay_tool_bars = makeAction(MainWindow, "actionDisplay_tool_bars", "Display toolbars", "Ctrl+L");
    actionDownload_QSG = makeAction(MainWindow, "actionDownload_QSG", "Quick start guide", nullptr);

    // Central widget: the top tool bar above the three-panel container.
    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    // This column stacks the tool bar above MainWidget, which is added last at the end of the
    // panel setup, with no gap and 3 px margins all round.
    verticalLayout_2 = new QVBoxLayout(centralwidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(3, 3, 3, 3);

    toolBarWidget = new QWidget(centralwidget);
    toolBarWidget->setObjectName(QStringLiteral("toolBarWidget"));
    // Equal minimum and maximum fix the bar at 40 px, so the layout never stretches it vertically.
    toolBarWidget->setMinimumHeight(40);
    toolBarWidget->setMaximumHeight(40);
    horizontalLayout_2 = new QHBoxLayout(toolBarWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    horizontalLayout_2->setContentsMargins(0, 0, 12, 0);
    // The expanding spacer comes first, so it pushes all four buttons to the right edge, 12 px
    // from it and 12 px apart.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbFeedback = topBarButton(toolBarWidget, "pbFeedback", ":/Assets/Images/TopBar/Images/TopBar/button_feedback.png",
                              QSize(80, 24), false);
    horizontalLayout_2->addWidget(pbFeedback);
    pbImportSketches = topBarButton(toolBarWidget, "pbImportSketches",
                                    ":/Assets/Images/TopBar/Images/TopBar/icon_import_inactive.png", QSize(24, 24), true);
    horizontalLayout_2->addWidget(pbImportSketches);
    pbSupport = topBarButton(toolBarWidget, "pbSupport", ":/Assets/Images/TopBar/Images/TopBar/icon_support_inactive.png",
                             QSize(24, 24), true);
    horizontalLayout_2->addWidget(pbSupport);
    pbPerturbation = topBarButton(toolBarWidget, "pbPerturbation",
                                  ":/Assets/Images/PerturbationWidget/icon_environment_favorable", QSize(24, 24), true);
    horizontalLayout_2->addWidget(pbPerturbation);
    verticalLayout_2->addWidget(toolBarWidget);

    // The three panels below are parented straight to this container, with no layout set here.
    // This file only fixes their initial geometry and size limits.
    MainWidget = new MainWidgetContainer(centralwidget);
    MainWidget->setObjectName(QStringLiteral("MainWidget"));

    // Left panel: brushes, colours and brush parameters in a scroll area.
    BrushesWidgetsRoot = new QWidget(MainWidget);
    BrushesWidgetsRoot->setObjectName(QStringLiteral("BrushesWidgetsRoot"));
    BrushesWidgetsRoot->setGeometry(QRect(10, 0, 225, 312));
    // Equal minimum and maximum pin the left panel at 225 px, the same width as the scroll
    // contents.
    BrushesWidgetsRoot->setMinimumWidth(225);
    BrushesWidgetsRoot->setMaximumWidth(225);
    BrushesWidgetsRoot->setStyleSheet(QLatin1String(kBrushPanelStyle));
    verticalLayout = new QVBoxLayout(BrushesWidgetsRoot);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(BrushesWidgetsRoot);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setLineWidth(0);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With widgetResizable off, the contents keep their own 225×450 geometry. The vertical bar
    // appears only when the panel is shorter than 450 px. Horizontal scrolling is off, so any
    // overflow is clipped; this happens, for example, when the 10 px vertical bar narrows the
    // viewport.
    scrollArea->setWidgetResizable(false);
    scrollArea->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent; setWidget further down reparents it into the scroll area, which
    // then owns it.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // At 450 px tall, the contents cover the lowest child, BrushParams, which ends at 380 + 60 =
    // 440.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 225, 450));
    scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: transparent;}"));

    PanelBrushWidget = new QWidget(scrollAreaWidgetContents);
    PanelBrushWidget->setObjectName(QStringLiteral("PanelBrushWidget"));
    // The children below use absolute coordinates inside this 182×248 box, and no layout manages
    // them.
    PanelBrushWidget->setGeometry(QRect(14, 12, 182, 248));
    PanelBrushWidget->setMaximumSize(QSize(182, 248));
    PanelBrushWidget->setStyleSheet(QStringLiteral("QWidget#PanelBrushWidget {\n\tbackground-color: rgb(33,33,33);\n}"));

    SelectedBrushWidget = new QWidget(PanelBrushWidget);
    SelectedBrushWidget->setObjectName(QStringLiteral("SelectedBrushWidget"));
    SelectedBrushWidget->setGeometry(QRect(60, 6, 70, 70));
    SelectedBrushWidget->setMinimumSize(QSize(70, 70));
    SelectedBrushWidget->setMaximumSize(QSize(70, 70));
    // Starts by showing the pencil's large selected image.
    SelectedBrushWidget->setStyleSheet(
        QStringLiteral("background-image: url(:/Assets/Images/BrushBar/pencil_selected);"));

    WidgetGLPreview = new QWidget(PanelBrushWidget);
    WidgetGLPreview->setObjectName(QStringLiteral("WidgetGLPreview"));
    // The preview sits at y = 127, below the brush row that ends at 89 + 25 = 114. The label
    // inside covers all 168×88 of it and centres its content.
    WidgetGLPreview->setGeometry(QRect(12, 127, 168, 88));
    WidgetGLPreview->setMinimumHeight(88);
    WidgetGLPreview->setMaximumSize(QSize(168, 88));
    WidgetGLPreview->setStyleSheet(QStringLiteral("QWidget#WidgetGLPreview {\n\tbackground-color: white;\n}"));
    label = new QLabel(WidgetGLPreview);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(0, 0, 168, 88));
    label->setAlignment(Qt::AlignCenter);

    brushButtonWidget = new QWidget(PanelBrushWidget);
    brushButtonWidget->setObjectName(QStringLiteral("brushButtonWidget"));
    brushButtonWidget->setGeometry(QRect(0, 89, 190, 25));
    brushButtonWidget->setStyleSheet(QStringLiteral("QWidget#brushButtonWidget {\n\tbackground-color: transparent;\n}"));
    // The x offsets step by about 24, so the seven buttons sit edge to edge from 11 to 178, inside
    // the panel's 182 px width.
    paperPenRadioButton = brushButton(brushButtonWidget, "paperPenRadioButton", 11, "pencil", false);
    ballpointRadioButton = brushButton(brushButtonWidget, "ballpointRadioButton", 35, "ballpoint", true);
    feltRadioButton = brushButton(brushButtonWidget, "feltRadioButton", 59, "felt", true);
    calameRadioButton = brushButton(brushButtonWidget, "calameRadioButton", 83, "marker", true);
    paintingbrushRadioButton = brushButton(brushButtonWidget, "paintingbrushRadioButton", 106, "chalk", true);
    aerobrushRadioButton = brushButton(brushButtonWidget, "aerobrushRadioButton", 130, "airbrush", true);
    eraserRadioButton = brushButton(brushButtonWidget, "eraserRadioButton", 154, "eraser", true);
    // Small indicators in the corner of their brush button, so the button stays clickable.
    showAirbrushTips = tipButton(brushButtonWidget, "showAirbrushTips", QRect(130, 0, 10, 10));
    showEraserTips = tipButton(brushButtonWidget, "showEraserTips", QRect(154, 0, 10, 10));

    brushNameLabel = new QLabel(PanelBrushWidget);
    brushNameLabel->setObjectName(QStringLiteral("brushNameLabel"));
    // The name label and the Default button share the row at y = 222, just below the preview,
    // which ends at 215.
    brushNameLabel->setGeometry(QRect(12, 222, 100, 20));
    brushNameLabel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    brushNameLabel->setText(QStringLiteral("Brush name"));

    brushDefaultButton = new QPushButton(PanelBrushWidget);
    brushDefaultButton->setObjectName(QStringLiteral("brushDefaultButton"));
    brushDefaultButton->setGeometry(QRect(120, 222, 60, 20));
    brushDefaultButton->setCursor(QCursor(Qt::PointingHandCursor));
    // The first rule covers any push button inside. The #brushDefaultButton rules are more
    // specific, so for this button they win with the translucent white ground and white text.
    brushDefaultButton->setStyleSheet(QStringLiteral(
        "QPushButton {\n\tbackground-color: rgb(33,33,33);\n\tcolor: rgb(99,99,99);\n\tfont-size: 12px;\n}\n"
        "QPushButton#brushDefaultButton {\n\tbackground-color: rgba(255,255,255,54);\n\tcolor: white;\n}\n"
        "QPushButton#brushDefaultButton:hover {\n\tbackground-color: rgba(255,255,255,27);\n}\n"));

    ColorWidget = new QWidget(scrollAreaWidgetContents);
    ColorWidget->setObjectName(QStringLiteral("ColorWidget"));
    // The colour block sits at y = 292, under the 248 px brush panel that starts at 12.
    // colorPreview occupies its left 27 px, and the swatch grid starts at x = 50.
    ColorWidget->setGeometry(QRect(14, 292, 190, 74));
    ColorWidget->setStyleSheet(QStringLiteral("QWidget#ColorWidget {\n\tbackground-color: transparent;\n}"));
    colorPreview = new QWidget(ColorWidget);
    colorPreview->setObjectName(QStringLiteral("colorPreview"));
    colorPreview->setGeometry(QRect(0, 3, 27, 40));
    colorPreview->setStyleSheet(
        QStringLiteral("background-color: rgb(126, 210, 255);\nborder: 2px solid rgb(33, 33, 33);"));
    colors = new QWidget(ColorWidget);
    colors->setObjectName(QStringLiteral("colors"));
    colors->setGeometry(QRect(50, 0, 140, 70));
    // The loop bounds match both the color member's 3×7 shape and kSwatchColours. All 21 swatches
    // share the colors parent, so only one can be checked at a time.
    for (int line = 0; line < 3; ++line)
        for (int column = 0; column < 7; ++column)
            color[line][column] = swatch(colors, line, column);
    // Placed under colorPreview, which ends at y = 43, so the indicator does not overlap the
    // preview.
    showColorTips = tipButton(ColorWidget, "showColorTips", QRect(0, 50, 24, 24));

    BrushParams = new QWidget(scrollAreaWidgetContents);
    BrushParams->setObjectName(QStringLiteral("BrushParams"));
    // Created empty here, with a transparent ground.
    BrushParams->setGeometry(QRect(14, 380, 182, 60));
    BrushParams->setStyleSheet(QStringLiteral("QWidget#BrushParams {\n\tbackground-color: transparent;\n}"));

    // Installed only after all its children exist; from here on the scroll area owns the contents
    // widget.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    // Drawing area: the FPS label and the view (added by the main window), then the bottom tabs.
    GLWidgetsRoot = new QWidget(MainWidget);
    GLWidgetsRoot->setObjectName(QStringLiteral("GLWidgetsRoot"));
    GLWidgetsRoot->setEnabled(true);
    LayoutPreview = new QVBoxLayout(GLWidgetsRoot);
    LayoutPreview->setObjectName(QStringLiteral("LayoutPreview"));
    LayoutPreview->setSpacing(0);
    LayoutPreview->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addLayout below reparents it into LayoutPreview. It is kept as a
    // member so more widgets can be added into this slot after the FPS label.
    LayoutGLView = new QVBoxLayout();
    LayoutGLView->setObjectName(QStringLiteral("LayoutGLView"));
    LayoutGLView->setSpacing(0);
    LabelFPS = new QLabel(GLWidgetsRoot);
    LabelFPS->setObjectName(QStringLiteral("LabelFPS"));
    // Placeholder text only, shown until the label is given a real reading.
    LabelFPS->setText(QStringLiteral("FPS : __"));
    LabelFPS->setAlignment(Qt::AlignCenter);
    LayoutGLView->addWidget(LabelFPS);
    LayoutPreview->addLayout(LayoutGLView);

    BottomTabsWidget = new QTabWidget(GLWidgetsRoot);
    BottomTabsWidget->setObjectName(QStringLiteral("BottomTabsWidget"));
    // A fixed 115 px height keeps the bottom tabs from taking space from the view above them.
    BottomTabsWidget->setMinimumHeight(115);
    BottomTabsWidget->setMaximumHeight(115);
    BottomTabsWidget->setStyleSheet(QStringLiteral(
        "QTabWidget::pane {\n\tborder: none;\n\tborder-left: 1px solid black;\n\tborder-right: 1px solid black;\n}"));
    // No scroll buttons, and the tab bar stays visible even with only one tab.
    BottomTabsWidget->setUsesScrollButtons(false);
    BottomTabsWidget->setTabBarAutoHide(false);
    // Created without a parent; addTab reparents it into the tab widget, which then owns it.
    GIFConstructBarBase = new GIFConstructBar();
    GIFConstructBarBase->setObjectName(QStringLiteral("GIFConstructBarBase"));
    // The caption is a leftover of the form, kept verbatim and not translated.
    BottomTabsWidget->addTab(GIFConstructBarBase, QStringLiteral("// TODO : tab name "));
    LayoutPreview->addWidget(BottomTabsWidget);

    // Right panel: the 3D entry, the 3D side bar and the tool tree.
    ToolsWidgetRoot = new QWidget(MainWidget);
    ToolsWidgetRoot->setObjectName(QStringLiteral("ToolsWidgetRoot"));
    ToolsWidgetRoot->setGeometry(QRect(680, 10, 225, 312));
    // In this order: the maximum below the minimum leaves the panel at its minimum width.
    ToolsWidgetRoot->setMinimumSize(QSize(225, 0));
    ToolsWidgetRoot->setMaximumSize(QSize(200, 16777215));
    ToolsWidgetRoot->setStyleSheet(QStringLiteral("QWidget#ToolsWidgetRoot {\n\tbackground-color: rgb(52,52,52);\n}"));
    LayoutTools = new QVBoxLayout(ToolsWidgetRoot);
    LayoutTools->setObjectName(QStringLiteral("LayoutTools"));
    // Leaves 25 px between the 3D entry, the 3D side bar and the tool tree, with 12 px above the
    // first.
    LayoutTools->setSpacing(25);
    LayoutTools->setContentsMargins(0, 12, 0, 0);

    Button3DLayout = new QWidget(ToolsWidgetRoot);
    Button3DLayout->setObjectName(QStringLiteral("Button3DLayout"));
    Button3DLayout->setMinimumHeight(25);
    Button3DLayout->setMaximumHeight(25);
    button3D = new QPushButton(Button3DLayout);
    button3D->setObjectName(QStringLiteral("button3D"));
    // The button is placed absolutely inside its fixed 25 px strip. At x = 143 with a width of 71,
    // it ends at 214, near the right edge of the 225 px panel.
    button3D->setGeometry(QRect(143, 4, 71, 21));
    button3D->setMaximumSize(QSize(71, 25));
    button3D->setStyleSheet(
        QStringLiteral("background-color: white;\ncolor: black;\nborder-radius: 3px;"));
    // An empty sequence leaves the button with no keyboard shortcut.
    button3D->setShortcut(QKeySequence());
    LayoutTools->addWidget(Button3DLayout);

    // The ToolBar3D sits between the 3D entry and the tool tree in the panel's column.
    ToolTree3DContainer = new ToolBar3D(ToolsWidgetRoot);
    ToolTree3DContainer->setObjectName(QStringLiteral("ToolTree3DContainer"));
    LayoutTools->addWidget(ToolTree3DContainer);

    ToolTree2DContainer = new QWidget(ToolsWidgetRoot);
    ToolTree2DContainer->setObjectName(QStringLiteral("ToolTree2DContainer"));
    verticalLayout_4 = new QVBoxLayout(ToolTree2DContainer);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    ToolTreeWidget = new QTreeWidget(ToolTree2DContainer);
    ToolTreeWidget->setObjectName(QStringLiteral("ToolTreeWidget"));
    ToolTreeWidget->setStyleSheet(QStringLiteral("QTreeWidget {\n\tbackground-color: transparent;\n\toutline: 0;\n}\n"
                                                 "QTreeWidget::item {\n\toutline: 0;\n}\n"));
    // Together with the settings below, the tree becomes a flat, static list. It has no frame,
    // indentation, root decoration, expansion, editing, selection or drop indicator. The header is
    // hidden, and the last column stretches to the panel width.
    ToolTreeWidget->setFrameShape(QFrame::NoFrame);
    ToolTreeWidget->setFrameShadow(QFrame::Plain);
    ToolTreeWidget->setLineWidth(0);
    ToolTreeWidget->setAutoScroll(false);
    ToolTreeWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Set as a property, since showDropIndicator has no dedicated setter call here.
    ToolTreeWidget->setProperty("showDropIndicator", QVariant(false));
    ToolTreeWidget->setSelectionMode(QAbstractItemView::NoSelection);
    ToolTreeWidget->setIndentation(0);
    ToolTreeWidget->setRootIsDecorated(false);
    ToolTreeWidget->setItemsExpandable(false);
    ToolTreeWidget->setAnimated(false);
    ToolTreeWidget->setExpandsOnDoubleClick(false);
    ToolTreeWidget->header()->setVisible(false);
    ToolTreeWidget->header()->setStretchLastSection(true);
    verticalLayout_4->addWidget(ToolTreeWidget);
    LayoutTools->addWidget(ToolTree2DContainer);

    // MainWidget takes the space below the 40 px tool bar, because the bar is fixed in height and
    // MainWidget is not.
    verticalLayout_2->addWidget(MainWidget);
    MainWindow->setCentralWidget(centralwidget);

    menubar = new QMenuBar(MainWindow);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Once setMenuBar runs, QMainWindow places the bar itself, so this geometry only holds until
    // then.
    menubar->setGeometry(QRect(0, 0, 1326, 24));
    // With the font installed, %1 becomes a font-family line placed before the colour rule;
    // without it, %1 becomes an empty string. The wildcard rule and kMenuStyle are joined into one
    // sheet on the bar, so every menu created as the bar's child picks them up.
    const QString family = menuFontFamily();
    // For the bar and everything in it on purpose: the window buttons in the bar's corners
    // take the bar's colours instead of the white push buttons of the main style sheet. The
    // pop-up menus, also inside the bar, get a lighter ground and an edge of their own.
    menubar->setStyleSheet(QStringLiteral("* {\nfont-size: 12px;\n%1color: white;\nbackground-color: rgb(33,33,33);\n"
                                          "selection-background-color: rgb(52,52,52);\n}\n")
                               .arg(family.isEmpty() ? QString() : QStringLiteral("font-family: \"%1\";\n").arg(family))
                           + QLatin1String(kMenuStyle));
    // Each menu is a child of the bar so the bar's sheet reaches it. A menu only appears on the
    // bar through its menuAction, added further down.
    mnFile = new QMenu(menubar);
    mnFile->setObjectName(QStringLiteral("mnFile"));
    menuEdit = new QMenu(menubar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuKanvo = new QMenu(menubar);
    menuKanvo->setObjectName(QStringLiteral("menuKanvo"));
    mnView = new QMenu(menubar);
    mnView->setObjectName(QStringLiteral("mnView"));
    mnTools = new QMenu(menubar);
    mnTools->setObjectName(QStringLiteral("mnTools"));
    mnHelp = new QMenu(menubar);
    mnHelp->setObjectName(QStringLiteral("mnHelp"));
    menuDeveloper = new QMenu(menubar);
    menuDeveloper->setObjectName(QStringLiteral("menuDeveloper"));
    // An empty sheet adds nothing, so this menu keeps the bar's inherited style.
    menuDeveloper->setStyleSheet(QString());
    MainWindow->setMenuBar(menubar);

    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    // The status bar is disabled and has no size grip, so it shows no resize handle in the window
    // corner.
    statusbar->setEnabled(false);
    statusbar->setSizeGripEnabled(false);
    MainWindow->setStatusBar(statusbar);

    // The bar shows the menus in this call order. menuEdit gets no actions in this file, so it
    // opens empty unless filled elsewhere.
    menubar->addAction(mnFile->menuAction());
    menubar->addAction(menuEdit->menuAction());
    menubar->addAction(menuKanvo->menuAction());
    menubar->addAction(mnView->menuAction());
    menubar->addAction(mnTools->menuAction());
    menubar->addAction(mnHelp->menuAction());
    menubar->addAction(menuDeveloper->menuAction());

    // Separators split the File menu into groups: documents, saving, exports, printing and
    // quitting.
    mnFile->addAction(actionNew);
    mnFile->addAction(actionOpen);
    mnFile->addAction(actionRecent);
    mnFile->addSeparator();
    mnFile->addAction(actionSave);
    mnFile->addAction(actionSaveAs);
    mnFile->addSeparator();
    mnFile->addAction(actionExport);
    mnFile->addAction(actionVideoExport);
    mnFile->addAction(actionGIF_export);
    mnFile->addSeparator();
    mnFile->addAction(actionPrint);
    mnFile->addSeparator();
    mnFile->addAction(actionQuit);
    menuKanvo->addAction(actionStatus);
    menuKanvo->addAction(actionImport_drawings);
    mnView->addAction(actionSwitch_sketch_orientation);
    mnView->addSeparator();
    mnView->addAction(actionZoom_In);
    mnView->addAction(actionZoom_Out);
    mnView->addSeparator();
    mnView->addAction(actionDisplay_GIF_window);
    mnView->addAction(actionDisplay_tool_bars);
    mnTools->addAction(actionReplay);
    mnTools->addAction(actionImport_image);
    mnTools->addSeparator();
    mnTools->addAction(actionTake_screenshot);
    mnHelp->addAction(actionTutorial);
    mnHelp->addSeparator();
    mnHelp->addAction(actionSupport);
    mnHelp->addAction(actionDownload_QSG);
    mnHelp->addSeparator();
    mnHelp->addAction(actionAbout);
    menuDeveloper->addAction(actionShow_Undo_Redo_Graph);
    menuDeveloper->addAction(actionShow_3D_cartesian_system);
    menuDeveloper->addSeparator();
    menuDeveloper->addAction(actionSend_mail_report);
    menuDeveloper->addSeparator();
    menuDeveloper->addAction(action_Crash);

    // Called only after every action, button and menu exists, because it dereferences each member
    // without checking.
    retranslateUi(MainWindow);

    // Index 0 is the GIF bar, the only tab added above.
    BottomTabsWidget->setCurrentIndex(0);
    // Runs last so every named child is already in the tree. It connects any slot on MainWindow
    // named after the pattern on_<objectName>_<signal> to that child's signal.
    QMetaObject::connectSlotsByName(MainWindow);
}

// Sets every user-visible string through QCoreApplication::translate in the "MainWindow" context.
// Because it only sets text on existing members, it can be called again to apply a new language.
// Menu labels add "..." where the icon text and tool tip, fixed in English by makeAction, do not,
// and those are never retranslated.
void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    // The argument is unused; every string goes to a member pointer set by setupUi.
    Q_UNUSED(MainWindow);
    actionNew->setText(QCoreApplication::translate("MainWindow", "New"));
    actionOpen->setText(QCoreApplication::translate("MainWindow", "Open..."));
    actionSave->setText(QCoreApplication::translate("MainWindow", "Save"));
    actionSaveAs->setText(QCoreApplication::translate("MainWindow", "Save as..."));
    actionQuit->setText(QCoreApplication::translate("MainWindow", "Quit"));
    actionRecent->setText(QCoreApplication::translate("MainWindow", "Recently opened files"));
    actionPrint->setText(QCoreApplication::translate("MainWindow", "Print..."));
    actionZoom_In->setText(QCoreApplication::translate("MainWindow", "Zoom In"));
    actionZoom_Out->setText(QCoreApplication::translate("MainWindow", "Zoom Out"));
    actionReplay->setText(QCoreApplication::translate("MainWindow", "Replay"));
    actionSupport->setText(QCoreApplication::translate("MainWindow", "Support..."));
    actionAbout->setText(QCoreApplication::translate("MainWindow", "About Lumetra..."));
    actionSwitch_sketch_orientation->setText(QCoreApplication::translate("MainWindow", "Switch sketch orientation"));
    actionTutorial->setText(QCoreApplication::translate("MainWindow", "Tutorial..."));
    actionStatus->setText(QCoreApplication::translate("MainWindow", "Status..."));
    actionImport_drawings->setText(QCoreApplication::translate("MainWindow", "Import drawings..."));
    actionVideoExport->setText(QCoreApplication::translate("MainWindow", "Video export..."));
    actionExport->setText(QCoreApplication::translate("MainWindow", "Export..."));
    action_Crash->setText(QCoreApplication::translate("MainWindow", "Crash"));
    actionSend_mail_report->setText(QCoreApplication::translate("MainWindow", "Send a log report..."));
    actionGIF_export->setText(QCoreApplication::translate("MainWindow", "GIF export..."));
    actionDisplay_GIF_window->setText(QCoreApplication::translate("MainWindow", "Display bottom bar"));
    actionShow_3D_cartesian_system->setText(QCoreApplication::translate("MainWindow", "3D cartesian system"));
    actionTake_screenshot->setText(QCoreApplication::translate("MainWindow", "Screenshot"));
    actionShow_Undo_Redo_Graph->setText(QCoreApplication::translate("MainWindow", "Undo/Redo stack"));
    actionImport_image->setText(QCoreApplication::translate("MainWindow", "Import image..."));
    actionDisplay_tool_bars->setText(QCoreApplication::translate("MainWindow", "Display toolbars"));
    actionDownload_QSG->setText(QCoreApplication::translate("MainWindow", "Quick start guide..."));

    // Clears the text of the icon-only buttons so only their icons or indicator images show.
    pbFeedback->setText(QString());
    pbImportSketches->setText(QString());
    pbSupport->setText(QString());
    pbPerturbation->setText(QString());
    showColorTips->setText(QString());
    // Only this button gets a translated tool tip; the other buttons' tool tips are never set.
    brushDefaultButton->setToolTip(QCoreApplication::translate("MainWindow", "Reset default settings for this brush"));
    brushDefaultButton->setText(QCoreApplication::translate("MainWindow", "Default"));
    showAirbrushTips->setText(QString());
    showEraserTips->setText(QString());
    button3D->setText(QCoreApplication::translate("MainWindow", "Studio"));

    // The menu titles are set only here, so without this call the menus on the bar would have
    // empty titles.
    mnFile->setTitle(QCoreApplication::translate("MainWindow", "File"));
    menuEdit->setTitle(QCoreApplication::translate("MainWindow", "Edit"));
    menuKanvo->setTitle(QCoreApplication::translate("MainWindow", "Kanvo"));
    mnView->setTitle(QCoreApplication::translate("MainWindow", "View"));
    mnTools->setTitle(QCoreApplication::translate("MainWindow", "Tools"));
    mnHelp->setTitle(QCoreApplication::translate("MainWindow", "Help"));
    menuDeveloper->setTitle(QCoreApplication::translate("MainWindow", "Developer"));
}
