#include "MainWindow.h"

#include "BrushPanel.h"
#include "ColorPalettePanel.h"
#include "FrameLess.h"
#include "MainWidgetContainer.h"
#include "MainWindowForm.h"
#include "MainWindowResources.h"
#include "PanelResources.h"
#include "ToolTree.h"

#include "core/AppInfo.h"
#include "core/AppServices.h"
#include "core/InterfaceTexts.h"
#include "cursors/ToolBar3D.h"
#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/LUMETRAController.h"
#include "devicedialogs/HIDWindow.h"
#include "devicedialogs/KanvoWindow.h"
#include "devicedialogs/PerturbationWidget.h"
#include "devicedialogs/StandaloneWindow.h"
#include "devicedialogs/UpdateFirmWindow.h"
#include "dialogs/FirstLaunchFunnel.h"
#include "dialogs/Notification.h"
#include "dialogs/NotificationInApp.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "export/GIFConstructBar.h"
#include "online/BrickBrother.h"
#include "rendering/ReplayManager.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

MainWindow::MainWindow(QString startupFile, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    // The device's drawing zone, 14,800 x 21,000 units from (1700, 2630), onto the sheet square.
    , transform(1700, 2630, 16499, 23629, -1, -1, 0, 0, 0, 0)
    , sheetControls(new SheetRenderer)
    , renderManager(this, sheetControls.renderer(), &sheetControls)
    , panelEngine(&renderManager)
    , layersListManager(&panelEngine)
    , progressBar(this)
    , closeWidget(nullptr)
    , iconWidget(nullptr)
{
    qInfo() << "[MainWindow] Constructor settings";
    // The pictures the form and the panels name live in this static library.
    initMainWindowResources();
    initPanelResources();
    ui->setupUi(this);

    penIn = false;
    panelEngine.setSheetWritableHook([this] { syncRendererPenIn(); });
    pageCommandsEnabled = true;
    updaterError = false;
    batteryLevel = 0;
    previousPenSample = PoseSample();
    previousObjectSample = PoseSample();
    hidCapable = false;
    perturbationCapable = false;
    dragging = false;
    restoreSize = QSize(-1, -1);
    eraserKey = Qt::Key_E;
    downKey = Qt::Key_Down;
    upKey = Qt::Key_Up;
    rightKey = Qt::Key_Right;
    leftKey = Qt::Key_Left;
    validImportKey = Qt::Key_Return;
    cancelImportKey = Qt::Key_Escape;
    navigationKey = Qt::Key_Space;
    forcedContactKey = Qt::Key_S;
    hidWindow = new HIDWindow(this);
    hidWindowTimer.setSingleShot(true);
    connect(&hidWindowTimer, &QTimer::timeout, this, &MainWindow::HIDWindowTimerTimedOut);
    initFrameLessWindow();
    initHelpDialogs();
    updateHelpEntries();

    const QString status = AppInfo::getStatus();
    if (status.contains(QLatin1String("stable"))) {
        qInfo() << "[MainWindow-System] PUBLIC version";
        ui->pbFeedback->hide();
    } else if (status.contains(QLatin1String("beta"))) {
        qInfo() << "[MainWindow-System] BETA version";
    } else if (status.contains(QLatin1String("dev"))) {
        qInfo() << "[MainWindow-System] DEV version";
    } else {
        qWarning().noquote() << "[MainWindow-System]-Unknown app version info: " + status;
    }
    qInfo().noquote() << "[MainWindow-System] Lumetra version: " + QCoreApplication::applicationVersion();
    qInfo().noquote() << "[MainWindow-System] OS: " + QSysInfo::prettyProductName();
    qInfo().noquote() << "[MainWindow-System] Architecture: " + QSysInfo::currentCpuArchitecture();

    qInfo() << "[MainWindow] UI widgets initialization";
    ui->ToolTreeWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->statusbar->hide();

    qInfo() << "[MainWindow] WindowGL construction";
    windowGL = new WindowGL(sheetControls.renderer());
    glContainer = QWidget::createWindowContainer(windowGL, ui->centralwidget, Qt::WindowFlags());
    glContainer->setAcceptDrops(false);
    connect(sheetControls.renderer(), &SheetRenderer::onOrientationChanged, this,
            &MainWindow::catchGLSwitchOrientation);
    ui->LayoutGLView->addWidget(glContainer);

    qInfo() << "[MainWindow] UI widgets initialization";
    renderManager.layersListManager = &layersListManager;
    toolTree.reset(new ToolTree(ui->ToolTreeWidget, &panelEngine, &layersListManager, &renderManager));
    if (ReplayManager *replay = toolTree->getReplayManager()) {
        connect(replay, &ReplayManager::endOfReplay, this, &MainWindow::catchEndOfReplay);
        connect(replay, SIGNAL(beginReplay()), this, SLOT(setDrawingSheetAccesToReadOnly()));
    }
    renderManager.setTrackRecorder(&replay3DManager);
    brushPanel.reset(new BrushPanel(ui, &panelEngine));
    colorPalette.reset(new ColorPalettePanel(ui, &panelEngine, brushPanel->getBrushOpacitySlider()));
    brushPanel->setColorPalette(colorPalette.get());

    // The brush panel's tip buttons are armed (look, connection, visibility) from the start,
    // not only after the preferences reset the tips; the form's three stay hidden below.
    initTips();
    ui->showColorTips->hide();
    ui->showAirbrushTips->hide();
    ui->showEraserTips->hide();
    ui->menuEdit->addAction(renderManager.getUndoAction());
    ui->menuEdit->addAction(renderManager.getRedoAction());
    brushPanel->updateBrushParam();
    initNotifications();

    connect(ui->GIFConstructBarBase, &GIFConstructBar::onCloseBottomBarAsked, this, &MainWindow::catchCloseBottomBar);
    this->startupFile = startupFile;
    // Text connections, as the renderer's subclasses and the menu declare them. The renderer
    // reports OpenGL ready during the forced frame below, inside this constructor: queued, the
    // start-up file is opened and the device wired only once the window is fully built.
    connect(sheetControls.renderer(), SIGNAL(initComplete()), this, SLOT(catchGLSceneInitComplete()),
            Qt::QueuedConnection);
    connect(ui->actionQuit, SIGNAL(triggered(bool)), this, SLOT(catchAboutToQuit()));

    if (!status.contains(QLatin1String("dev"))) {
        ui->LabelFPS->hide();
        ui->menuDeveloper->menuAction()->setVisible(false);
        menuDragStartX = 304;
        closeWidget.on_pbResize_clicked();
    } else {
        fpsTimer.setInterval(1000);
        connect(&fpsTimer, &QTimer::timeout, this, &MainWindow::updateWindowFPS);
        fpsTimer.start();
        menuDragStartX = 385;
    }

    // The preview of the brush selected above, in its colour (not a fixed ballpoint picture).
    brushPanel->showBrushPreview();
    ui->BottomTabsWidget->tabBar()->hide();
    QCoreApplication::instance()->setProperty("LoadingInProgress", false);

    qInfo() << "[MainWindow] OpenGL forced rendering";
    windowGL->update();

    qInfo() << "[MainWindow] UI junk";
    connect(ui->ToolTree3DContainer, &ToolBar3D::to2D, this, &MainWindow::catchTo2D);
    // The first of the seven message boxes (configured by initNotifications).
    emptyDrawingNotification = notifications[0];
    emptyDrawingNotification->hide();
    ui->ToolTree3DContainer->setNotification(emptyDrawingNotification);
    ui->BottomTabsWidget->hide();
    setAcceptDrops(true);
    // The 3D view has no way in from the interface.
    ui->ToolTree3DContainer->hide();
    ui->Button3DLayout->hide();
    // Nothing feeds the GIF bar: its window and export actions and the screenshot go.
    ui->mnFile->removeAction(ui->actionDisplay_GIF_window);
    ui->mnFile->removeAction(ui->actionGIF_export);
    ui->mnTools->removeAction(ui->actionTake_screenshot);
    delete ui->actionDisplay_GIF_window;
    ui->actionDisplay_GIF_window = nullptr;
    delete ui->actionGIF_export;
    ui->actionGIF_export = nullptr;
    delete ui->actionTake_screenshot;
    ui->actionTake_screenshot = nullptr;

    connectHelpDialogs();
    connect(sheetControls.renderer(), &SheetRenderer::sendMouseEvent, this, &MainWindow::catchGLMouseEvent);
    if (auto *perturbationButton = findChild<QPushButton *>(QStringLiteral("pbPerturbation")))
        perturbationButton->hide();

    ui->MainWidget->setLeftWidget(ui->BrushesWidgetsRoot);
    ui->MainWidget->setCentralWidget(ui->GLWidgetsRoot);
    ui->MainWidget->setRightWidget(ui->ToolsWidgetRoot);

    qInfo() << "[MainWindow] Temporary save initialization";
    autosaveTimer = new QTimer(this);
    initDocumentCommands();
    initExportManager();

    qInfo() << "[MainWindow] BrickBrother -- Initial call";
    BrickBrother::instance()->sendData();
    startFirstLaunchFunnel();
}

MainWindow::~MainWindow()
{
    qInfo() << "[System] Closing Lumetra app...";
    // Ended before the restore question was answered (a quit, a save and quit): the copy offered
    // is the next start's, as it is.
    if (autosaveSlot.foundLeftBehind())
        qInfo().noquote() << "[System] Last drawing kept for a later start: "
                                 + QFileInfo(autosaveSlot.offeredPath()).fileName();
    // Copies this start could not take (their locks could not be written) stay as they are.
    for (const QString &kept : autosaveSlot.keptCopies())
        qInfo().noquote() << "[System] Last drawing kept for a later start: " + kept;
    deleteDrawingView();
    renderManager.setTrackRecorder(nullptr);
    toolTree.reset();
    colorPalette.reset();
    brushPanel.reset();
    delete firstLaunchFunnel.data();
    // The update banner has no parent until it is placed, and it may never be.
    delete updateToast.data();
    for (int i = 1; i < 7; ++i) {
        delete notifications[i];
        notifications[i] = nullptr;
    }
    if (showLayersTips && !showLayersTips->parent())
        delete showLayersTips;
    showLayersTips = nullptr;
    perturbationCapable = false;
    delete kanvoWindow;
    kanvoWindow = nullptr;
    delete standaloneWindow;
    standaloneWindow = nullptr;
    delete updateFirmWindow;
    updateFirmWindow = nullptr;
    delete perturbationWidget;
    perturbationWidget = nullptr;
    // The controller goes after every window that was given it, the form after the controller.
    delete controller;
    controller = nullptr;
    delete frameLess;
    frameLess = nullptr;
    delete ui;
    ui = nullptr;
    qInfo() << "[System] Lumetra app successfully closed";
}

void MainWindow::deleteDrawingView()
{
    // The container owns the view window and deletes it with itself.
    delete glContainer;
    glContainer = nullptr;
    windowGL = nullptr;
}

// ---------------------------------------------------------------- start-up wiring

void MainWindow::catchGLSceneInitComplete()
{
    // A renderer that initialises again (a new context) must not make a second controller
    // or connect the device twice: everything below happens once per window.
    if (glSceneReady) {
        qWarning() << "[MainWindow::catchGLSceneInitComplete] OpenGL initialization reported again, ignored";
        return;
    }
    glSceneReady = true;

    qInfo() << "[OpenGL] OpenGL initialization completed!";
    qInfo() << " ";

    SheetRenderer *renderer = sheetControls.renderer();
    // The first sheet takes the orientation the view settled on (a landscape start already
    // told it): a later turn is then a change of the drawing.
    catchGLSwitchOrientation();
    renderer->requestAddRenderViewLayer();
    renderManager.setSelectedLayer(renderManager.getDrawingSheet()->currentLayer, true);
    layersListManager.rebuildAllLayerList(false);
    if (renderer->getOrientation() == 1)
        layersListManager.updateLayerScreenOrientation();

    // A start-up drawing that cannot be read is told like any other: a missing file or a
    // folder that may not be opened used to leave an empty sheet without a word.
    if (!startupFile.isEmpty() && !loadFile(startupFile, true))
        qInfo() << "[MainWindow::catchGLSceneInitComplete] Failed to load file on startup";

    // The frame that makes the first layer's framebuffers runs now, behind the splash: run
    // after the window showed, it kept the view black for a second or two on software OpenGL.
    updateGLContainer();

    // The application object closes the splash screen and shows this window; a bare
    // application (tests, tools) has no such slot.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->metaObject()->indexOfSlot("loadFinished()") >= 0)
        QMetaObject::invokeMethod(app, "loadFinished", Qt::DirectConnection);

    initDeviceWindows();
    if (firstLaunchFunnel)
        firstLaunchFunnel->setController(controller);

    // A start that found no autosave copy of its own says so over the window, which shows now.
    if (tempFilePath.isEmpty())
        claimAutosaveCopySoon();
}

void MainWindow::stopingOpenGLRendering()
{
    qInfo() << "[OpenGL] Stoping OpenGL rendering...";
    if (AppServices *services = AppServices::instance()) {
        services->stopContainerGLUpdate();
        // Frames run on this thread, so none can be under way here; the wait is a guard.
        while (services->ContainerGLIsBusy()) {
        }
    }
    qInfo() << "[OpenGL] OpenGL rendering stopped";
}

void MainWindow::launchingOpenGLRendering()
{
    qInfo() << "[OpenGL] Re-launching OpenGL rendering...";
    if (AppServices *services = AppServices::instance())
        services->startContainerGLUpdate();
    qInfo() << "[OpenGL] OpenGL rendering launched";
}

void MainWindow::updateGLContainer()
{
    if (windowGL)
        windowGL->update();
}

void MainWindow::catchGLSwitchOrientation()
{
    renderManager.setSheetOrientation(qint8(sheetControls.renderer()->getOrientation()));
}

void MainWindow::catchCloseBottomBar()
{
    ui->BottomTabsWidget->hide();
    if (ui->actionDisplay_GIF_window)
        ui->actionDisplay_GIF_window->setChecked(false);
}

void MainWindow::catchLoaderValueUpdated(int value)
{
    progressBar.setValue(value);
}

QShortcut *MainWindow::createShortcut(int key, bool autoRepeat)
{
    auto *shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    shortcut->setAutoRepeat(autoRepeat);
    shortcut->setContext(Qt::ApplicationShortcut);
    return shortcut;
}

bool MainWindow::isDrawingSheetWritable() const
{
    const DrawingLib::DrawingSheet *sheet = const_cast<RenderManager &>(renderManager).getDrawingSheet();
    return sheet && sheet->getAccess() == 1;
}

// ---------------------------------------------------------------- window frame

void MainWindow::initFrameLessWindow()
{
    frameLess = new FrameLess(this);
    ui->menubar->installEventFilter(this);
    ui->menubar->setCornerWidget(&closeWidget, Qt::TopRightCorner);
    ui->menubar->setCornerWidget(&iconWidget, Qt::TopLeftCorner);
    connect(&closeWidget, &CloseWidget::closeWindow, this, &MainWindow::catchCloseWindow);
    connect(&closeWidget, &CloseWidget::minimizeWindow, this, &MainWindow::catchMinimizeWindow);
    connect(&closeWidget, &CloseWidget::maximizeWindow, this, &MainWindow::catchMaximizeWindow);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui || watched != ui->menubar)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            closeWidget.on_pbResize_clicked();
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        const int x = qRound(e->localPos().x());
        // A press on a menu title opens its menu, whose popup then takes the release: it never
        // drags, however far a long translation stretches the titles past menuDragStartX.
        const bool onMenuTitle = ui->menubar->actionAt(e->pos()) != nullptr;
        if (e->button() == Qt::LeftButton && !onMenuTitle && menuDragStartX < x && x < width() - closeWidget.width()) {
            dragCursor = e->globalPos();
            dragOffset = dragCursor - pos();
            dragging = true;
            frameLess->mousePress(e);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging = false;
        frameLess->mouseRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove: {
        if (!dragging)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        if (!(e->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (a popup, another window): the drag is over, and
            // this move must not restore or move the window.
            dragging = false;
            frameLess->setPressed(false);
            break;
        }
        dragCursor = e->globalPos();
        if (!closeWidget.isMaximized()) {
            move(dragCursor - dragOffset);
            // Dragged against the top of the screen: maximise, as window managers do.
            if (y() < 0) {
                dragging = false;
                frameLess->setPressed(false);
                closeWidget.on_pbResize_clicked();
            }
            frameLess->mouseMove(e);
            return true;
        }
        // Dragging a maximised window restores it under the cursor (see changeEvent).
        closeWidget.on_pbResize_clicked();
        frameLess->setPressed(false);
        frameLess->mouseMove(e);
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Only a state change can be the restore that a drag just caused; other change events
    // (activation, title, style) during an ordinary drag must not move the window.
    if (event->type() == QEvent::WindowStateChange && !isMaximized() && dragging && restoreSize.isValid()) {
        // The restore happens inside the handling of a drag move, so the cursor is where
        // that move put it.
        setGeometry(dragCursor.x() - restoreSize.width() / 2, dragCursor.y(), restoreSize.width(),
                    restoreSize.height());
        dragOffset = dragCursor - pos();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::catchMaximizeWindow(bool checked)
{
    if (checked) {
        restoreSize = size();
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
    }
}

void MainWindow::catchMinimizeWindow()
{
    setWindowState(windowState() ^ Qt::WindowMinimized);
}

// Quitting and closing ask the save question: see MainWindowDocuments.cpp.
