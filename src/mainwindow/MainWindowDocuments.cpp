// The main window's commands on the drawing as a whole: new page and new layer, open (dialog,
// recent files, drag and drop, start-up), save and save as, the save question, the read-only
// switch, and quitting.
#include "MainWindow.h"

#include "AutosaveBookkeeping.h"
#include "BrushPanel.h"
#include "DocumentDialogs.h"
#include "DocumentFiles.h"
#include "MainWindowForm.h"
#include "ToolTree.h"

#include "cursors/ToolBar3D.h"

#include "core/FileLocations.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "core/ui/WaitingWindow.h"
#include "dialogs/Notification.h"
#include "device/Kanvo.h"
#include "device/LUMETRAController.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "drawing/SerializationManager.h"
#include "rendering/AbstractRenderer.h"
#include "rendering/RenderViewLayer.h"
#include "rendering/SheetRenderer.h"
#include "gl/LumetraTextureLoader.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace {
// The transparent paper that new pages start with.
constexpr LumetraTexture TransparentPaper = LumetraTexture(26);

// What the user is told about a drawing file the reader refused, by the reader's cause.
QString refusedFileMessage(DrawingLib::SerializationManager::ReadError cause, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (cause) {
    case DrawingLib::SerializationManager::FileUnreadable:
        return MainWindow::tr("%1 could not be read: the file is missing or you are not allowed to open it.")
            .arg(QDir::toNativeSeparators(path));
    case DrawingLib::SerializationManager::NewerVersion:
        return MainWindow::tr("%1 was made by a newer version of Lumetra. Please update Lumetra to open it.")
            .arg(name);
    case DrawingLib::SerializationManager::TooLarge:
        return MainWindow::tr("%1 is too large to open: its pictures need more memory than a drawing may use.")
            .arg(name);
    case DrawingLib::SerializationManager::NotADrawing:
    case DrawingLib::SerializationManager::NoReadError:
        break;
    }
    return MainWindow::tr("%1 is damaged or is not a Lumetra drawing.").arg(name);
}

// What the user is told about a drawing the reader opened with damaged strokes left out.
QString partlyReadMessage(int leftOut, const QString &path)
{
    return MainWindow::tr("%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left "
                          "out. Your next save asks for a new name, so that the original file is kept.",
                          nullptr, leftOut)
        .arg(QFileInfo(path).fileName());
}
} // namespace

// ---------------------------------------------------------------- set-up

void MainWindow::initDocumentCommands()
{
    if (!dialogs)
        dialogs.reset(new NotificationDocumentDialogs);
    autosave = AutosaveBookkeeping();

    updateRecentFilesMenu(UserInfo::getRecentFiles());

    // Another program running beside this one keeps its own copy: this one neither offers nor
    // deletes it, and the two do not write over each other. A copy left behind is offered, and
    // this program writes beside it until the offer is answered.
    autosaveSlot.claim(DocumentFiles::autosaveFolder());
    tempFilePath = autosaveSlot.copyPath();
    crashRestoreTimer.setSingleShot(true);
    connect(&crashRestoreTimer, &QTimer::timeout, this, &MainWindow::restoreAfterCrash, Qt::UniqueConnection);
    if (autosaveSlot.foundLeftBehind()) {
        qInfo() << "[MainWindow] Restoring last drawing";
        crashRestoreTimer.start(crashRestoreDelay);
    }

    // Opening and closing the tool tree's categories; the Layers and Papers ones stay shut
    // while the sheet is locked.
    connect(ui->ToolTreeWidget, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int) {
        if (!toolTree || !item)
            return;
        if (item == toolTree->layersToolItem || item == toolTree->papersToolItem) {
            if (item->isExpanded())
                item->setExpanded(false);
            else if (isDrawingSheetWritable())
                item->setExpanded(true);
            else
                dialogs->tell(this, NotificationType::Warning, tr_(18));
        } else if (item == toolTree->replayToolItem) {
            toggleReplayCategory();
        } else if (item == toolTree->importToolItem && !item->isExpanded()) {
            importImage();
        }
    });

    if (!autosaveTimer)
        autosaveTimer = new QTimer(this);
    connect(autosaveTimer, &QTimer::timeout, this, &MainWindow::saveTempFile, Qt::UniqueConnection);
    // Queued: a stroke ends inside operations that go on after it (a new page, a reload, a
    // brush change), and the copy is written once they are done.
    connect(&renderManager, &RenderManager::drawingSettled, this, &MainWindow::catchDrawingSettled,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    autosaveTimer->start(autosaveInterval);
}

void MainWindow::setDocumentDialogs(DocumentDialogs *replacement)
{
    dialogs.reset(replacement);
}

void MainWindow::setAutosaveInterval(int milliseconds)
{
    autosaveInterval = milliseconds;
    if (autosaveTimer && autosaveTimer->isActive())
        autosaveTimer->start(milliseconds);
}

void MainWindow::setCrashRestoreDelay(int milliseconds)
{
    crashRestoreDelay = milliseconds;
    if (crashRestoreTimer.isActive())
        crashRestoreTimer.start(milliseconds);
}

// ---------------------------------------------------------------- new page, new layer

void MainWindow::on_actionNew_triggered()
{
    newPage();
}

void MainWindow::catchKanvoButton1Pressed()
{
    newPage();
}

void MainWindow::catchKanvoButton2Pressed()
{
    newLayer();
}

void MainWindow::newPage()
{
    if (!pageCommandsEnabled)
        return;
    if (!isDrawingSheetWritable()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return;
    }
    if (!askToSaveDrawing())
        return;

    forceNewPageSteps(true);
}

void MainWindow::forceNewPage()
{
    forceNewPageSteps(false);
}

void MainWindow::forceNewPageSteps(bool logSelection)
{
    renderManager.newPage();
    layersListManager.rebuildAllLayerList(false);
    currentFilePath.clear();
    if (brushPanel)
        brushPanel->updateBrushParam();

    DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    if (sheet->layers->isEmpty()) {
        newLayer();
    } else {
        if (logSelection)
            qInfo() << "[Drawing] Set current layer...";
        renderManager.setSelectedLayer(sheet->currentLayer, true);
        layersListManager.rebuildAllLayerList(false);
    }
    renderManager.setPaper(TransparentPaper);
    // Last: the first layer and the paper above are the new page itself, not changes to it.
    renderManager.modified = false;
}

void MainWindow::newLayer()
{
    DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    if (sheet->layers->size() >= LumetraTextureLoader::instance()->getMaxLayerCount()) {
        dialogs->tell(this, NotificationType::Warning, tr_(86));
        return;
    }
    // A read-only sheet is being replayed, loaded or exported: a layer added now would not
    // be part of what that work shows or writes. Refused whatever the page-command state.
    if (!isDrawingSheetWritable()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return;
    }

    int number = 1;
    QString name = tr_(56).arg(number);
    for (int i = 0; i < sheet->layers->size(); ++i) {
        const DrawingLib::Layer *layer = sheet->layers->at(i).data();
        if (layer && layer->name == name) {
            name = tr_(56).arg(++number);
            i = -1; // the new candidate is checked against every layer again
        }
    }

    renderManager.newLayer(name);
    layersListManager.addLayer(sheet->layers->last());
}

// ---------------------------------------------------------------- the save question

bool MainWindow::askToSaveDrawing()
{
    if (!renderManager.modified)
        return true;
    if (isAskingToSave)
        return false;

    isAskingToSave = true;
    const int answer = dialogs->ask(this, NotificationType::Warning, tr_(26),
                                    NotificationButton::Yes | NotificationButton::No | NotificationButton::Cancel,
                                    NotificationButton::Yes);
    isAskingToSave = false;

    if (answer == 0 || answer == NotificationButton::Cancel)
        return false;
    if (answer == NotificationButton::Yes) {
        // A successful save removes the autosave copy itself; a failed or cancelled one keeps
        // the drawing modified and its copy on disk, and the caller stops.
        save();
        return !renderManager.modified;
    }
    removeAutosaveCopy();
    return true;
}

// ---------------------------------------------------------------- open

void MainWindow::on_actionOpen_triggered()
{
    if (!loadFile())
        qInfo() << "[MainWindow::on_actionOpen_triggered] Failed to load file";
}

void MainWindow::catchLoadImportedFile()
{
    if (!loadFile())
        qInfo() << "[MainWindow::catchLoadImportedFile] Failed to load file";
}

bool MainWindow::loadFile()
{
    if (!isDrawingSheetWritable()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return false;
    }
    const QString path = dialogs->getOpenFileName(this, tr_(3), FileLocations::chooserFolder(UserInfo::getLoadPath()),
                                                  DocumentFiles::drawingFileFilter());
    if (path.isEmpty())
        return false;
    // Remembered before the question, so the folder is kept even when the user then cancels.
    UserInfo::setLoadPath(QFileInfo(path).dir().path());
    if (!askToSaveDrawing())
        return false;

    setCursor(Qt::WaitCursor);
    return loadFile(path, false);
}

bool MainWindow::loadFile(QString path)
{
    return loadFile(path, false);
}

bool MainWindow::loadFile(QString path, bool isLoadedOnStartup)
{
    qInfo() << " ";
    qInfo() << "==================== LOADING DRAWING ====================";
    qInfo().noquote() << "[DrawingSheet] Loading file: " + path + ", "
                             + QString::number(getFileSize(QFile::encodeName(path).constData())) + "octets";

    if (renderManager.isDrawingSheetLoading()) {
        qWarning() << "[MainWindow::loadFile] Drawingsheet is already reloading!";
        setCursor(Qt::ArrowCursor);
        return false;
    }

    auto warn = [this, isLoadedOnStartup](const QString &message) {
        if (isLoadedOnStartup) {
            // The start-up drawing is read behind the splash screen: the message waits until
            // the window it belongs to is on screen.
            QTimer::singleShot(0, this, [this, message] { dialogs->tell(this, NotificationType::Warning, message); });
        } else {
            dialogs->tell(this, NotificationType::Warning, message);
        }
    };

    // Read first: the open drawing is only replaced by one that was read.
    DrawingLib::DrawingSheet *sheet = nullptr;
    DrawingLib::SerializationManager::ReadError readError = DrawingLib::SerializationManager::NoReadError;
    int leftOut = 0;
    {
        DrawingLib::SerializationManager reader;
        sheet = reader.deserialize(path);
        readError = reader.lastReadError();
        leftOut = reader.leftOutStrokeCount();
    }
    if (!sheet) {
        qCritical() << "[MainWindow::loadFile] Corrupted file";
        setCursor(Qt::ArrowCursor);
        warn(refusedFileMessage(readError, path));
        return false;
    }

    // The autosave copy is not a file of the user's: a drawing restored from it is untitled,
    // and the copy, gone once the drawing is saved, never enters the recent files. A drawing
    // read with strokes left out is not the whole file: saved under the file's name it would
    // replace the original, strokes left out included, for good. It opens untitled too.
    const QString offered = autosaveSlot.offeredPath();
    if (QFileInfo(path) == QFileInfo(tempFilePath) || (!offered.isEmpty() && QFileInfo(path) == QFileInfo(offered))) {
        currentFilePath.clear();
    } else {
        if (leftOut > 0) {
            qWarning().noquote() << QStringLiteral("[MainWindow::loadFile] %1 stroke(s) left out, opened untitled: %2")
                                        .arg(leftOut)
                                        .arg(path);
            currentFilePath.clear();
        } else {
            currentFilePath = path;
        }
        UserInfo::addRecentFile(path);
        updateRecentFilesMenu(UserInfo::getRecentFiles());
    }

    QPointer<WaitingWindow> waiting;
    if (isVisible()) {
        waiting = new WaitingWindow(tr_(57), this);
        waiting->show();
    }
    QCoreApplication::instance()->setProperty("LoadingInProgress", true);

    AbstractRenderer *renderer = renderManager.getRenderer();
    renderManager.finishDrawingCurrentStroke(true);
    renderer->clear();
    renderManager.clearUndoStack();
    renderManager.setDrawingSheet(sheet);
    setDrawingSheetAccesToReadOnly();

    while (renderer->getLayerCount() < sheet->layers->size())
        renderer->requestAddRenderViewLayer();

    qInfo() << "[DrawingSheet] Updating plane values...";
    const QVector<QPointer<RenderViewLayer>> &viewLayers = renderer->getLayers();
    for (int i = 0; i < viewLayers.size() && i < sheet->layers->size(); ++i) {
        if (viewLayers.at(i) && sheet->layers->at(i))
            viewLayers.at(i)->setPlaneLevel(sheet->layers->at(i)->planeLevel);
    }
    renderer->setPlaneLevels(sheet->planeCount, sheet->planeLevels);
    ui->ToolTree3DContainer->setPlaneValue(sheet->planeCount, sheet->planeLevels);
    qInfo() << "[DrawingSheet] Plane values updated";

    if (SheetRenderer *sheetRenderer = getSheetRenderer()) {
        if (sheet->orientation != 3 && sheet->orientation != sheetRenderer->getOrientation())
            sheetRenderer->orientationChanged();
    }

    renderManager.reloadDrawingSheet(UserInfo::getGenerateUndoOnLoad(), false, isLoadedOnStartup);

    // The new view layers start visible and opaque: each takes the state the file gave its layer.
    for (const QPointer<DrawingLib::Layer> &layer : *renderManager.getDrawingSheet()->layers) {
        if (layer) {
            renderManager.setLayerVisibility(layer, layer->visible);
            renderManager.setLayerOpacity(layer, layer->opacity);
        }
    }

    if (brushPanel)
        brushPanel->updateBrushParam();
    renderManager.modified = false;
    setCursor(Qt::ArrowCursor);
    setDrawingSheetAccesToReadWrite();

    // Off the screen before the opened drawing's first frame: it was never painted while the
    // drawing loaded, and left up until deleted, its rectangle kept the old picture.
    if (waiting) {
        waiting->hide();
        waiting->deleteLater();
    }
    QCoreApplication::instance()->setProperty("LoadingInProgress", false);
    qInfo() << "[DrawingSheet] File loaded";
    qInfo() << " ";
    // Told over the drawing as it opened, so that the user sees what is missing.
    if (leftOut > 0)
        warn(partlyReadMessage(leftOut, path));
    return true;
}

// ---------------------------------------------------------------- save, save as

void MainWindow::on_actionSave_triggered()
{
    save();
}

void MainWindow::on_actionSaveAs_triggered()
{
    saveAs();
}

void MainWindow::save()
{
    // A drawing restored from the autosave copy must never be saved over that copy.
    if (currentFilePath.isEmpty() || currentFilePath == tempFilePath) {
        saveAs();
        return;
    }

    renderManager.finishDrawingCurrentStroke(true);
    qInfo() << " ";
    qInfo() << "==================== SAVING DRAWING ====================";
    stopingOpenGLRendering();
    qInfo() << "[Save] Saving drawing...";
    writeDrawingTo(currentFilePath, false);
    launchingOpenGLRendering();
    qInfo() << " ";
}

void MainWindow::saveAs()
{
    qInfo() << " ";
    qInfo() << "==================== SAVING DRAWING ====================";
    const QString chosen = dialogs->getSaveFileName(this, tr_(1),
                                                    FileLocations::chooserFolder(UserInfo::getSavePath()) + "/" + tr_(27),
                                                    DocumentFiles::drawingFileFilter());
    if (chosen.isEmpty())
        return;
    const QString name = DocumentFiles::withDrawingSuffix(chosen);

    stopingOpenGLRendering();
    qInfo().noquote() << "[Save] Saving drawing as " + name;
    UserInfo::setSavePath(QFileInfo(name).dir().path());

    if (!name.endsWith(DocumentFiles::DrawingSuffix)) {
        qWarning().noquote() << "[MainWindow::saveAs] Unknown format detected: " + name;
        // Nothing was written: the user is told, the drawing stays as it was.
        dialogs->tell(this, NotificationType::Error,
                      tr("Your drawing was not saved: a drawing file name ends with %1 (%2)")
                          .arg(DocumentFiles::DrawingSuffix, name));
    } else {
        renderManager.finishDrawingCurrentStroke(true);
        if (writeDrawingTo(name, true)) {
            currentFilePath = name;
            UserInfo::addRecentFile(name);
            updateRecentFilesMenu(UserInfo::getRecentFiles());
        }
    }
    launchingOpenGLRendering();
    qInfo() << " ";
}

bool MainWindow::writeDrawingTo(const QString &path, bool asNewName)
{
    if (DocumentFiles::writeDrawing(renderManager.getDrawingSheet(), path, false)) {
        qInfo() << "[Save] Drawing saved";
        removeAutosaveCopy();
        renderManager.modified = false;
        return true;
    }
    if (asNewName)
        qWarning().noquote() << "[Save] Can't not save drawing as " + path;
    else
        qWarning() << "[Save] Can't not save drawing";
    // The drawing stays modified and its autosave copy stays: nothing of it is on disk yet.
    dialogs->tell(this, NotificationType::Error, tr("Your drawing could not be saved to %1").arg(path));
    return false;
}

// ---------------------------------------------------------------- recent files

void MainWindow::updateRecentFilesMenu(QStringList paths)
{
    QAction *recent = ui->actionRecent;
    const QList<QAction *> previous = recent->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *entry : previous) {
        entry->disconnect();
        if (recent->menu())
            recent->menu()->removeAction(entry);
        // Later, not now: the load that rebuilds the menu may run inside this entry's own
        // triggered signal.
        entry->setParent(nullptr);
        entry->deleteLater();
    }
    if (!recent->menu())
        recent->setMenu(new QMenu(ui->menubar));
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        auto *entry = new QAction(path, recent);
        connect(entry, &QAction::triggered, this, &MainWindow::recentFile);
        recent->menu()->addAction(entry);
    }
}

void MainWindow::recentFile()
{
    if (!isDrawingSheetWritable()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return;
    }
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    openRecentFile(entry->text());
}

void MainWindow::openRecentFile(const QString &path)
{
    if (QFile::exists(path)) {
        if (askToSaveDrawing())
            loadFile(path, false);
        return;
    }
    UserInfo::removeRecentFile(path);
    dialogs->tell(this, NotificationType::Warning, tr_(29));
}

// ---------------------------------------------------------------- drag and drop

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (DocumentFiles::droppedDrawingPath(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (DocumentFiles::droppedDrawingPath(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = DocumentFiles::droppedDrawingPath(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!isDrawingSheetWritable()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return;
    }
    if (!askToSaveDrawing())
        return;
    if (!loadFile(path, false))
        qInfo().noquote() << "[MainWindow::dropEvent] Failed to load " + path;
}

// ---------------------------------------------------------------- read-only, read-write

void MainWindow::setDrawingSheetAccesToReadOnly()
{
    renderManager.getDrawingSheet()->setAccess(0);
    renderManager.setUndoRedoEnabled(false);
    disableEditingWidgets();
    renderManager.finishDrawingCurrentStroke(true);
    renderManager.hideCursor();
    if (toolTree) {
        if (toolTree->layersToolItem)
            toolTree->layersToolItem->setExpanded(false);
        if (toolTree->papersToolItem)
            toolTree->papersToolItem->setExpanded(false);
    }
}

void MainWindow::setDrawingSheetAccesToReadWrite()
{
    pageCommandsEnabled = true;
    renderManager.getDrawingSheet()->setAccess(1);
    renderManager.setUndoRedoEnabled(true);
    syncRendererPenIn();
    enableEditingWidgets();
}

void MainWindow::catchActivateDrawingSheet()
{
    if (isDrawingSheetWritable())
        return;
    setDrawingSheetAccesToReadWrite();

    // The device windows stopped the position stream while they worked with the device.
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    if (!kanvo || kanvo->getConnectionState() != 1) {
        qWarning() << "[MainWindow::catchActivateDrawingSheet] null Kanvo detected, it may be disconnected";
        return;
    }
    if (controller->getSubscriptionMode() == 0)
        kanvo->subscribe(0x08);
    else if (controller->getSubscriptionMode() == 1)
        kanvo->subscribe(0x10);
}

void MainWindow::setEditingWidgetsEnabled(bool enabled)
{
    const QList<QRadioButton *> brushes = {ui->paperPenRadioButton, ui->ballpointRadioButton,
                                           ui->calameRadioButton,   ui->paintingbrushRadioButton,
                                           ui->feltRadioButton,     ui->aerobrushRadioButton,
                                           ui->eraserRadioButton};
    for (QRadioButton *button : brushes) {
        if (button)
            button->setEnabled(enabled);
    }
    // The colour swatches and every brush parameter row (sliders, smoothing, hardness and
    // speed buttons) live in these two containers.
    if (ui->colors)
        ui->colors->setEnabled(enabled);
    if (ui->BrushParams)
        ui->BrushParams->setEnabled(enabled);
}

void MainWindow::enableEditingWidgets()
{
    setEditingWidgetsEnabled(true);
}

void MainWindow::disableEditingWidgets()
{
    setEditingWidgetsEnabled(false);
}

void MainWindow::catchimportImageValidated(QImage *image, QPolygonF glPositions)
{
    DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    // Said, not only logged: the picture the user placed does not appear.
    if (!renderManager.importImage(sheet->currentLayer, image, glPositions))
        dialogs->tell(this, NotificationType::Warning, tr_(30));
}

// ---------------------------------------------------------------- quitting and closing

void MainWindow::catchAboutToQuit()
{
    qInfo() << "[System] User sent a close app request";
    if (askToSaveDrawing()) {
        // The copy goes only when the program really ends; a cancelled quit keeps it.
        removeAutosaveCopy();
        QCoreApplication::quit();
    }
}

void MainWindow::catchCloseWindow()
{
    if (askToSaveDrawing())
        QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (askToSaveDrawing()) {
        forceNewPage();
        event->accept();
    } else {
        event->ignore();
    }
}
