// The main window's widget tree, built in one step (setupUi) before anything else is wired,
// then given its translatable texts (retranslateUi, context "MainWindow"). Object names are
// part of the interface: code and style sheets find the widgets by them.
//
// The GIF strip ("GIFConstructBarBase", the bottom tab's page) and the 3D side bar
// ("ToolTree3DContainer") are the export and 3D libraries' own widgets.
#pragma once

#include <QString>

class GIFConstructBar;
class MainWidgetContainer;
class ToolBar3D;
class QAction;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

class Ui_MainWindow
{
public:
    QAction *actionNew = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionSave = nullptr;
    QAction *actionSaveAs = nullptr;
    QAction *actionQuit = nullptr;
    QAction *actionRecent = nullptr;
    QAction *actionPrint = nullptr;
    QAction *actionZoom_In = nullptr;
    QAction *actionZoom_Out = nullptr;
    QAction *actionReplay = nullptr;
    QAction *actionSupport = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionSwitch_sketch_orientation = nullptr;
    QAction *actionTutorial = nullptr;
    QAction *actionStatus = nullptr;
    QAction *actionImport_drawings = nullptr;
    QAction *actionVideoExport = nullptr;
    QAction *actionExport = nullptr;
    QAction *action_Crash = nullptr;
    QAction *actionSend_mail_report = nullptr;
    QAction *actionGIF_export = nullptr;
    QAction *actionDisplay_GIF_window = nullptr;
    QAction *actionShow_3D_cartesian_system = nullptr;
    QAction *actionTake_screenshot = nullptr;
    QAction *actionShow_Undo_Redo_Graph = nullptr;
    QAction *actionImport_image = nullptr;
    QAction *actionDisplay_tool_bars = nullptr;
    QAction *actionDownload_QSG = nullptr;

    QWidget *centralwidget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *toolBarWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pbFeedback = nullptr;
    QPushButton *pbImportSketches = nullptr;
    QPushButton *pbSupport = nullptr;
    QPushButton *pbPerturbation = nullptr;

    MainWidgetContainer *MainWidget = nullptr;

    QWidget *BrushesWidgetsRoot = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QWidget *PanelBrushWidget = nullptr;
    QWidget *SelectedBrushWidget = nullptr;
    QWidget *WidgetGLPreview = nullptr;
    QLabel *label = nullptr;
    QWidget *brushButtonWidget = nullptr;
    QRadioButton *paperPenRadioButton = nullptr;
    QRadioButton *ballpointRadioButton = nullptr;
    QRadioButton *feltRadioButton = nullptr;
    QRadioButton *calameRadioButton = nullptr;
    QRadioButton *paintingbrushRadioButton = nullptr;
    QRadioButton *aerobrushRadioButton = nullptr;
    QRadioButton *eraserRadioButton = nullptr;
    QPushButton *showAirbrushTips = nullptr;
    QPushButton *showEraserTips = nullptr;
    QLabel *brushNameLabel = nullptr;
    QPushButton *brushDefaultButton = nullptr;
    QWidget *ColorWidget = nullptr;
    QWidget *colorPreview = nullptr;
    QWidget *colors = nullptr;
    // color_<line>_<column>, lines 0..2, columns 0..6.
    QRadioButton *color[3][7] = {};
    QPushButton *showColorTips = nullptr;
    QWidget *BrushParams = nullptr;

    QWidget *GLWidgetsRoot = nullptr;
    QVBoxLayout *LayoutPreview = nullptr;
    QVBoxLayout *LayoutGLView = nullptr;
    QLabel *LabelFPS = nullptr;
    QTabWidget *BottomTabsWidget = nullptr;
    GIFConstructBar *GIFConstructBarBase = nullptr;

    QWidget *ToolsWidgetRoot = nullptr;
    QVBoxLayout *LayoutTools = nullptr;
    QWidget *Button3DLayout = nullptr;
    QPushButton *button3D = nullptr;
    ToolBar3D *ToolTree3DContainer = nullptr;
    QWidget *ToolTree2DContainer = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QTreeWidget *ToolTreeWidget = nullptr;

    QMenuBar *menubar = nullptr;
    QMenu *mnFile = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuKanvo = nullptr;
    QMenu *mnView = nullptr;
    QMenu *mnTools = nullptr;
    QMenu *mnHelp = nullptr;
    QMenu *menuDeveloper = nullptr;
    QStatusBar *statusbar = nullptr;

    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);

    // The menu bar's font family when the system has it; otherwise empty, and the menu
    // bar uses the application font.
    static QString menuFontFamily();
};
