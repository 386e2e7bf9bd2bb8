// The application's only top-level window: frameless, with its own top bar in the menu
// bar's corners and the three-panel container below the tool bar, around the drawing view.
// Owned by the application object. It owns the drawing engine front (render manager), the
// drawing view, the pen transform and, once OpenGL is ready, the device controller; it
// turns the device's pen stream, the mouse and the keyboard into drawing.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QPolygonF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector2D>
#include <QVector3D>

#include <memory>

#include "AutosaveBookkeeping.h"
#include "AutosaveSlot.h"
#include "CommandDialogs.h"
#include "CloseWidget.h"
#include "DocumentDialogs.h"
#include "DeviceEventQueue.h"
#include "IconWidget.h"
#include "LayersListManager.h"
#include "RenderManagerPanelEngine.h"
#include "PoseFilter.h"
#include "rendering/SheetRendererControls.h"
#include "core/ui/CustomProgressBar.h"
#include "device/Transform.h"
#include "device/Kanvo.h" // Updater.h needs the whole device class
#include "device/Updater.h"
#include "export/AbstractExporter.h"
#include "export/GIFCreator.h"
#include "export/GIFCreatorWindow.h"
#include "export/GIFPlayWindow.h"
#include "export/MediaCreator.h"
#include "export/MediaCreatorWindow.h"
#include "rendering/RenderManager.h"
#include "rendering/Replay3DManager.h"
#include "rendering/ReplayVideoHost.h"

class AboutWindow;
class BrushPanel;
class HIDWindow;
class PerturbationWidget;
class KanvoWindow;
class StandaloneWindow;
class UpdateFirmWindow;
class ColorPalettePanel;
class FirstLaunchFunnel;
class NotificationInApp;
class PopupContainer;
class PreferencesWindow;
class QPushButton;
class FrameLess;
class Kanvo;
class LUMETRAController;
class Notification;
class QShortcut;
class ReplayManager;
class SheetRenderer;
class ToolTree;
class Ui_MainWindow;
class WindowGL;

class MainWindow : public QMainWindow, public ReplayVideoHost
{
    Q_OBJECT
public:
    explicit MainWindow(QString startupFile = QString(), QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow *form() const { return ui; }
    CloseWidget *topBarButtons() { return &closeWidget; }
    IconWidget *topBarIcon() { return &iconWidget; }
    FrameLess *frameHandler() const { return frameLess; }

    // The drawing engine and its view. The view is null once deleteDrawingView has run.
    RenderManager *getRenderManager() { return &renderManager; }
    SheetRenderer *getSheetRenderer() const { return sheetControls.renderer(); }
    WindowGL *getWindowGL() const { return windowGL; }
    QWidget *getGLContainer() const { return glContainer; }
    // The pen transform the device's samples go through (device units to sheet units).
    Transform *getTransform() { return &transform; }
    LayersListManager *getLayersListManager() { return &layersListManager; }
    RenderManagerPanelEngine *getPanelEngine() { return &panelEngine; }
    BrushPanel *getBrushPanel() const { return brushPanel.get(); }
    ToolTree *getToolTree() const { return toolTree.get(); }
    // The 2D replay of the tool tree's strip; null before the tree is built.
    ReplayManager *getReplayManager() const;
    // The 3D track recorder and player, attached to the render manager as its track recorder.
    Replay3DManager *getReplay3DManager() { return &replay3DManager; }
    MediaCreator *getMediaCreator() { return &mediaCreator; }
    LUMETRAController *getController() const { return controller; }
    // The device windows: made with the controller once OpenGL is ready (the tablet-mode
    // announcement with the window); null before.
    KanvoWindow *getKanvoWindow() const { return kanvoWindow; }
    StandaloneWindow *getStandaloneWindow() const { return standaloneWindow; }
    UpdateFirmWindow *getUpdateFirmWindow() const { return updateFirmWindow; }
    HIDWindow *getHIDWindow() const { return hidWindow; }
    QTimer *getHIDWindowTimer() { return &hidWindowTimer; }
    bool isHIDCapable() const { return hidCapable; }
    bool isPerturbationCapable() const { return perturbationCapable; }
    PerturbationWidget *getPerturbationWidget() const { return perturbationWidget; }
    QString getFirmwareVersion() const { return firmwareVersion; }
    int getBatteryLevel() const { return batteryLevel; }
    // What the device's firmware (generation, major, minor, patch) allows: the tablet mode
    // and the magnetic-environment window.
    static void firmwareCapabilities(const uchar *firmware, bool *hid, bool *perturbation);
    bool isGLSceneReady() const { return glSceneReady; }

    // Deletes the drawing view (and its container) and forgets it. The application object
    // calls it before deleting the window: the view holds the OpenGL context.
    void deleteDrawingView();

    // Presses on the menu bar start a window drag only right of this x (the menus sit
    // left of it) and left of the window buttons.
    int getMenuDragStartX() const { return menuDragStartX; }
    void setMenuDragStartX(int x) { menuDragStartX = x; }
    bool isDragging() const { return dragging; }
    QSize getRestoreSize() const { return restoreSize; }

    // Enables each help entry (Help > Support, Help > Quick start guide, the top bar's support
    // button) only when its address is configured with a host to open.
    void updateHelpEntries();

    QShortcut *createShortcut(int key, bool autoRepeat);
    bool isDrawingSheetWritable() const;
    bool isPenIn() const { return penIn; }
    DeviceEventQueue *getDeviceEvents() { return &deviceEvents; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- notifications, tips and help (MainWindowHelp.cpp) ----
    PreferencesWindow *getPreferencesWindow() const { return preferencesWindow; }
    AboutWindow *getAboutWindow() const { return aboutWindow; }
    FirstLaunchFunnel *getFirstLaunchFunnel() const;
    PopupContainer *getPopupContainer() const { return popupContainer; }
    PopupContainer *getTipPopup() const;
    QPushButton *getShowLayersTips() const { return showLayersTips; }
    // Delay before the first-launch tutorial shows (2000 ms).
    QTimer *getFirstLaunchFunnelTimer() { return &firstLaunchFunnelTimer; }
    // The seven reusable message boxes, rows of the table in initNotifications' order.
    Notification *notification(int row) const { return row >= 0 && row < 7 ? notifications[row] : nullptr; }
    // The device update banner made by displayUpdateNotification, while it lives.
    NotificationInApp *getUpdateToast() const;

    // ---- documents (MainWindowDocuments.cpp, MainWindowAutosave.cpp) ----
    // Connects the document commands, fills the recent-files menu and starts the autosave and,
    // when a copy was left behind, the restore offer. Called once by the constructor.
    void initDocumentCommands();
    // The window takes ownership; tests put in dialogs that answer without waiting.
    void setDocumentDialogs(DocumentDialogs *replacement);
    DocumentDialogs *documentDialogs() const { return dialogs.get(); }
    QString getCurrentFilePath() const { return currentFilePath; }
    QString getTempFilePath() const { return tempFilePath; }
    const AutosaveBookkeeping &autosaveBookkeeping() const { return autosave; }
    // Intervals in milliseconds: autosave tick (10,000) and restore offer delay (2000).
    void setAutosaveInterval(int milliseconds);
    void setCrashRestoreDelay(int milliseconds);
    QTimer *getAutosaveTimer() const { return autosaveTimer; }
    QTimer *getCrashRestoreTimer() { return &crashRestoreTimer; }
    // Opens a recent-files entry as the menu does.
    void openRecentFile(const QString &path);
    // What the user is told when the drawing is not being autosaved: nothing can be written in
    // folder (unwritable; cause in the system's words, empty when it gave none) or every name is
    // held; keptCopy adds that a drawing left behind is kept for a later start.
    static QString autosaveOutageText(bool unwritable, const QString &folder, const QString &cause,
                                      bool keptCopy);

    // ---- import, export, print and video (MainWindowExport.cpp) ----
    // The window takes ownership; tests put in dialogs that answer without waiting.
    void setCommandDialogs(CommandDialogs *replacement);
    MediaCreatorWindow *getVideoOptionsDialog() { return &videoOptions; }
    GIFCreatorWindow *getGIFOptionsDialog() { return &gifOptions; }
    GIFCreator *getGIFCreator() { return &gifCreator; }
    // Plays a GIF file over the window; nothing in the window shows it.
    GIFPlayWindow *getGIFPlayWindow() { return &gifPlayWindow; }
    CustomProgressBar *getProgressBar() { return &progressBar; }
    AbstractExporter *getCurrentExporter() const { return currentExporter.get(); }
    // mediaType 0 the drawing's replay (menu), 1 the 3D track. True when recording started.
    bool videoExport(quint8 mediaType) override;

signals:
    void exportDrawingEnded(QString drawingFilePath);
    void endOfInit();
    void onStartingGIFExport();
    void onToolbarsDisplayChanged(bool areVisible);

public slots:
    void catchMinimizeWindow();
    void catchMaximizeWindow(bool checked);
    void catchCloseWindow();
    void catchAboutToQuit();

    // Start-up: the renderer's OpenGL initialisation is complete.
    void catchGLSceneInitComplete();
    void stopingOpenGLRendering();
    void launchingOpenGLRendering();
    void updateGLContainer();
    void catchGLSwitchOrientation();
    void catchCloseBottomBar();
    void catchLoaderValueUpdated(int value);

    // Input.
    void catchPen3DGL(QVector3D penTipPos, float phi, float theta, QVector3D moment, char contact, float timestamp);
    // Pen samples were lost here (by the device, the link, or the device-event queue).
    void catchPenStreamGap();
    void catchObj3DGL(QVector3D objPos, float phy, float theta, QVector3D moment);
    // Into and out of the 3D view (the form's "button3D" and the 3D tool bar's "Drawing").
    void on_button3D_clicked();
    void catchTo2D();
    void catchGLMouseEvent(QVector2D pos, bool contact);
    void catchEnableMouseStatusChanged(bool status);
    void catchKeyboardStateChange(QSet<Qt::Key> keyPressed);
    void catchButton1LongPressed();
    void catchButton2LongPressed();

    // Pen presence reported by the device.
    void catchObjectIn();
    void catchObjectOut();
    void catchHandshake(uchar id);

    // Device status (MainWindowDevice.cpp).
    void catchKanvoDisconnected();
    void catchKanvoInfosAreAvailable();
    void catchProductInfosAreAvailableSignal();
    void displayBatteryLevel(int batteryLevel);
    void catchKanvoRefresh();
    void displayImportSketchesNotification();
    void displayUpdateWindow(UpdaterNotification notification);
    void catchUpdaterErrorSignal();
    void HIDWindowTimerTimedOut();
    void on_actionStatus_triggered();
    // Makes the device update banner (not placed or shown here); one at a time.
    void displayUpdateNotification();
    void on_actionImport_drawings_triggered();
    void on_pbImportSketches_clicked();
    void catchShowStandaloneWindow();
    void playStandaloneFile();
    void catchEnablePerturbationWidgetStatusChanged(bool status);
    void on_pbPerturbation_clicked();

    // Documents.
    void on_actionNew_triggered();
    void newPage();
    void forceNewPage();
    void newLayer();
    void catchKanvoButton1Pressed();
    void catchKanvoButton2Pressed();
    void on_actionOpen_triggered();
    bool loadFile();
    bool loadFile(QString path, bool isLoadedOnStartup);
    bool loadFile(QString path);
    void catchLoadImportedFile();
    void recentFile();
    void on_actionSave_triggered();
    void on_actionSaveAs_triggered();
    void saveAs();
    void setDrawingSheetAccesToReadOnly();
    void setDrawingSheetAccesToReadWrite();
    void catchActivateDrawingSheet();
    void catchimportImageValidated(QImage *image, QPolygonF glPositions);

    // Import, export, print and video.
    void importImage();
    void on_actionImport_image_triggered();
    void on_actionExport_triggered();
    void catchExportDrawing(QString url);
    void on_actionPrint_triggered();
    void printImage(QImage image);
    void on_actionVideoExport_triggered();
    void catchMediaExportEnded(bool isCanceled, bool isSucceeded, MediaType mediaType);
    void on_actionGIF_export_triggered();
    void catchGIFExportEnded(bool isCanceled, bool isSucceeded);

    // Replay.
    void on_actionReplay_triggered();
    void catchEndOfReplay() override;
    void saveTempFile();
    bool restoreAfterCrash();

    // Notifications, tips and help actions.
    void initNotifications();
    void initTips();
    void showLayersTips_clicked();
    void showSmoothingFilterTips_clicked();
    void showSpeedSensibilityTips_clicked();
    void on_showAirbrushTips_clicked();
    void on_showEraserTips_clicked();
    void on_showColorTips_clicked();
    void updateWindowFPS();
    void showUniqueNotification(QPointer<NotificationInApp> notificationInApp);
    void showNotification(QString lmtrPath, QString text, QString buttonName, const char *slot);
    void on_actionZoom_In_triggered();
    void on_actionZoom_Out_triggered();
    void on_actionDownload_QSG_triggered();
    void on_actionSupport_triggered();
    void on_actionSwitch_sketch_orientation_triggered();
    void on_actionAbout_triggered();
    void on_actionTutorial_triggered();
    void on_actionShow_3D_cartesian_system_toggled(bool checked);
    void on_actionShow_Undo_Redo_Graph_toggled(bool checked);
    void on_pbSupport_clicked();
    void on_pbFeedback_clicked();
    void on_actionSend_mail_report_triggered();
    void on_action_Crash_triggered();
    void on_actionDisplay_GIF_window_triggered();
    void on_actionDisplay_tool_bars_triggered();
    void displayToolbars();
    void hideToolbars();
    void displayLeftToolbar();
    void displayRightToolbar();
    void actionPreference_triggered();
    void firstLaunchFunnelTimerTimedOut();
    void catchFirstLaunchFunnelClosed();

protected:
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool exportTargetAccepted(const ExportParameters &parameters);
    static QString gifExportFailedText();
    // Tells the user why an export wrote nothing, once the event loop runs again: the failure
    // may be heard inside a renderer frame, where no window may open.
    void tellExportFailure(int failure, const QString &path);
    // An export or print reads what the layers show, which during a replay is part of the
    // drawing: a replay played to the user is stopped and the drawing redrawn whole first. False
    // (the user told that the sheet is locked) while the replay is recorded as a video.
    bool endReplayBeforeReadingTheSheet();
    void initFrameLessWindow();
    void initExportManager();
    // Construction steps of the dialogs, tips and first-launch tutorial (MainWindowHelp.cpp).
    void initHelpDialogs();
    void connectHelpDialogs();
    void startFirstLaunchFunnel();
    void showTip(QPushButton *button, const QString &animation, const QString &text, void (*clearSetting)(bool),
                 bool followWindow);
    // Sets up the banner column when it is hidden.
    void prepareNotificationColumn();
    void initDeviceWindows();
    void toggleReplayCategory();
    void connectControllerSignals();
    // Gives the renderer the pen presence the window followed while the sheet was read-only.
    void syncRendererPenIn();
    // What a pen entering or leaving does to the renderer while the sheet is read-write.
    void rendererPenIn();
    void rendererPenOut();
    // The opened device when it is connected, else null with the slot's warning logged.
    Kanvo *connectedKanvo(const char *slot) const;
    void initPerturbationWidget();
    void releasePerturbationWidget();
    // Hands the magnetic-environment window the device's client size and sensor positions.
    void initPerturbationClient();
    void setImportIcon(bool active);
    // Whether a command that drops the document may go on: asks to save unsaved work.
    bool askToSaveDrawing();
    // Writes the open drawing to its file (asks for a name when it has none).
    void save();

    Ui_MainWindow *ui;
    Transform transform;
    // Before the controller, which the destructor deletes while these are still alive.
    DeviceEventQueue deviceEvents;
    SheetRendererControls sheetControls;
    RenderManager renderManager;
    Replay3DManager replay3DManager{&renderManager};
    MediaCreator mediaCreator;
    RenderManagerPanelEngine panelEngine;
    LayersListManager layersListManager;
    QTimer fpsTimer;
    CustomProgressBar progressBar;
    CloseWidget closeWidget;
    IconWidget iconWidget;
    QTimer firstLaunchFunnelTimer;
    QTimer hidWindowTimer;
    QTimer crashRestoreTimer;
    QString startupFile;
    QString currentFilePath;
    // This program's autosave copy; set once by initDocumentCommands.
    QString tempFilePath;
    QString firmwareVersion;

    FrameLess *frameLess = nullptr;
    WindowGL *windowGL = nullptr;     // owned by glContainer
    QWidget *glContainer = nullptr;
    QTimer *autosaveTimer = nullptr;
    LUMETRAController *controller = nullptr; // made once OpenGL is ready
    KanvoWindow *kanvoWindow = nullptr;           // deleted by the destructor
    StandaloneWindow *standaloneWindow = nullptr; // deleted by the destructor
    UpdateFirmWindow *updateFirmWindow = nullptr; // deleted by the destructor
    HIDWindow *hidWindow = nullptr;               // Qt child
    PerturbationWidget *perturbationWidget = nullptr; // while a capable device is connected
    QList<QMetaObject::Connection> perturbationConnections;
    std::unique_ptr<BrushPanel> brushPanel;
    std::unique_ptr<ColorPalettePanel> colorPalette;
    std::unique_ptr<ToolTree> toolTree;
    // Shown by the 3D tool bar when a video of an empty drawing is asked: notifications[0].
    Notification *emptyDrawingNotification = nullptr;

    PreferencesWindow *preferencesWindow = nullptr; // Qt child
    AboutWindow *aboutWindow = nullptr;             // Qt child
    PopupContainer *popupContainer = nullptr;       // Qt child: the banner column
    QPointer<PopupContainer> tipPopup;              // deletes itself
    QPointer<NotificationInApp> updateToast;        // deletes itself
    QPointer<FirstLaunchFunnel> firstLaunchFunnel;  // deletes itself on close
    QPushButton *showLayersTips = nullptr;          // no parent until the layers panel places it
    Notification *notifications[7] = {};            // the first a Qt child, the others owned here

    bool glSceneReady = false;
    bool isAskingToSave = false;
    bool penIn = false;
    bool pageCommandsEnabled = true;
    bool updaterError = false;
    int batteryLevel = 0;
    bool hidCapable = false;
    bool perturbationCapable = false;

    PoseSample previousPenSample;
    PoseSample previousObjectSample;
    PoseSample stabilizedObjectSample; // the strong filter's history, kept in every mode

    Qt::Key eraserKey = Qt::Key_E;
    Qt::Key downKey = Qt::Key_Down;
    Qt::Key upKey = Qt::Key_Up;
    Qt::Key rightKey = Qt::Key_Right;
    Qt::Key leftKey = Qt::Key_Left;
    Qt::Key validImportKey = Qt::Key_Return;
    Qt::Key cancelImportKey = Qt::Key_Escape;
    Qt::Key navigationKey = Qt::Key_Space;
    Qt::Key forcedContactKey = Qt::Key_S;

    int menuDragStartX = 304;
    bool dragging = false;
    QPoint dragOffset;          // cursor minus window position at the start of a drag
    QPoint dragCursor;          // cursor (global) at the last press or move of a drag
    QSize restoreSize{-1, -1};  // size before the last maximise

    // Documents.
    void forceNewPageSteps(bool logSelection);
    // Writes the drawing; on success the autosave copy goes and the drawing counts as saved,
    // on failure it stays modified and an error box says so.
    bool writeDrawingTo(const QString &path, bool asNewName);
    void updateRecentFilesMenu(QStringList paths);
    void setEditingWidgetsEnabled(bool enabled);
    void enableEditingWidgets();
    void disableEditingWidgets();
    std::unique_ptr<DocumentDialogs> dialogs;
    std::unique_ptr<CommandDialogs> commandDialogs;
    std::shared_ptr<AbstractExporter> currentExporter;
    // The file the current picture export writes, named when it fails.
    QString currentExportPath;
    MediaCreatorWindow videoOptions{this};
    GIFCreator gifCreator;
    GIFCreatorWindow gifOptions{this};
    GIFPlayWindow gifPlayWindow{this};
    // Removes this program's autosave copy (the drawing was saved or its loss accepted); false
    // when there was none or it could not be removed.
    bool removeAutosaveCopy();
    // The restore offer ends without the copy being taken back (closed unanswered, cancelled at
    // the save question, unreadable): it stays on disk for the next start.
    void keepOfferForLaterStart(const QString &offered);
    // A tick found the drawing changed while a stroke was open: the copy is written as soon as
    // the drawing settles.
    void catchDrawingSettled();
    // A program without a copy of its own takes a free name when there is one; when there is
    // still none the user is told (once) that the drawing is not being autosaved. False then.
    bool claimAutosaveCopy();
    // The same, once the events under way are done (the window shown, an answer carried out),
    // unless the autosave is turned off.
    void claimAutosaveCopySoon();
    // The drawing is not being autosaved: said in the log and, once per outage, to the user.
    // writeFailed: this program's copy could not be written, as opposed to its having none.
    void autosaveOutage(bool writeFailed);
    // A copy was written after an outage: the log says so, and the next failure is told anew.
    void autosaveWorksAgain();
    AutosaveBookkeeping autosave;
    bool autosaveAfterStroke = false;
    // The drawing is not being autosaved (no copy of its own, or its copy could not be
    // written), and whether the user was told so; both end when a copy is written again.
    bool autosaveFailing = false;
    bool autosaveOutageTold = false;
    AutosaveSlot autosaveSlot;
    int autosaveInterval = 10000;
    int crashRestoreDelay = 2000;
};
