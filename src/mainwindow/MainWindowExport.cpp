// The commands that take pictures in and out of the drawing: image import onto the sheet,
// picture/SVG/PSD export, printing and the replay videos, with the sheet locked around videos.
#include "MainWindow.h"

#include "DocumentDialogs.h"
#include "MainWindowForm.h"
#include "ToolTree.h"

#include "core/FileLocations.h"
#include "core/InterfaceTexts.h"
#include "core/SystemInfo.h"
#include "core/UserInfo.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"
#include "export/BitmapExporter.h"
#include "export/GIFConstructBar.h"
#include "export/GIFScreenshotItem.h"
#include "export/PSDExporter.h"
#include "export/SVGExporter.h"
#include "rendering/ReplayManager.h"
#include "rendering/SheetRenderer.h"
#include "rendering/WindowGL.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {
// Pictures are refused above this many pixels a side: the reader would allocate by the header.
constexpr int MaxImportSide = 16384;

// What the user reads when an export wrote nothing; the folder or the file is named.
QString exportFailureMessage(AbstractExporter::Failure failure, const QString &path)
{
    const QString folder = QDir::toNativeSeparators(FileLocations::folderOf(path));
    switch (failure) {
    case AbstractExporter::FolderMissing:
        return MainWindow::tr("Nothing was exported: the folder %1 does not exist.").arg(folder);
    case AbstractExporter::FolderNotWritable:
        return MainWindow::tr("Nothing was exported: you are not allowed to write in the folder %1.").arg(folder);
    case AbstractExporter::WriteFailed:
        return MainWindow::tr("Nothing was exported: %1 could not be written.").arg(QDir::toNativeSeparators(path));
    case AbstractExporter::NotMade:
    case AbstractExporter::NoFailure:
        break;
    }
    return MainWindow::tr("Nothing was exported: the picture of the drawing could not be made.");
}
} // namespace

void MainWindow::tellExportFailure(int failure, const QString &path)
{
    const QString message = exportFailureMessage(AbstractExporter::Failure(failure), path);
    QTimer::singleShot(0, this, [this, message] { dialogs->tell(this, NotificationType::Error, message); });
}

bool MainWindow::endReplayBeforeReadingTheSheet()
{
    ReplayManager *replay = getReplayManager();
    if (!replay || !replay->isInProgress())
        return true;
    // Recorded as a video, the replay belongs to that export until it has ended (its progress
    // window keeps the menus out meanwhile); stopped, it would end the video early.
    if (replay->isRecording() || mediaCreator.getMediaExportInProgress()) {
        dialogs->tell(this, NotificationType::Warning, tr_(18));
        return false;
    }
    // Stopped as its own stop button does: the whole drawing is queued for redrawing ahead of
    // the reader's request, and the unsaved state goes back to the one before the replay.
    qInfo() << "[MainWindow] Replay stopped: the drawing is read whole";
    replay->catchStopEvent();
    return true;
}

void MainWindow::setCommandDialogs(CommandDialogs *replacement)
{
    commandDialogs.reset(replacement);
}

void MainWindow::initExportManager()
{
    qInfo() << "[MainWindow] Export manager initialization";
    if (!commandDialogs)
        commandDialogs.reset(new ToolkitCommandDialogs);
    connect(&progressBar, &CustomProgressBar::onLoaderClosed, &mediaCreator, &MediaCreator::catchMediaExportCanceled);
    connect(&progressBar, &CustomProgressBar::onActionCanceled, &mediaCreator,
            &MediaCreator::catchMediaExportCanceled);
    connect(&mediaCreator, &MediaCreator::onUpdatingLoaderValue, this, &MainWindow::catchLoaderValueUpdated);
    connect(&mediaCreator, &MediaCreator::onFinishingMediaExport, this, &MainWindow::catchMediaExportEnded);
    connect(this, &MainWindow::onStartingGIFExport, &gifCreator, &GIFCreator::catchGIFExportStarted);
    connect(&progressBar, &CustomProgressBar::onLoaderClosed, &gifCreator, &GIFCreator::catchGIFExportCanceled);
    connect(&progressBar, &CustomProgressBar::onActionCanceled, &gifCreator, &GIFCreator::catchGIFExportCanceled);
    connect(&gifCreator, &GIFCreator::onUpdatingLoaderValue, this, &MainWindow::catchLoaderValueUpdated);
    connect(&gifCreator, &GIFCreator::onFinishingGIFExport, this, &MainWindow::catchGIFExportEnded);
    GIFConstructBar *gifBar = ui->GIFConstructBarBase;
    connect(gifBar, &GIFConstructBar::onExportGIFButtonClicked, this, &MainWindow::on_actionGIF_export_triggered);
    connect(&gifCreator, &GIFCreator::onAddingScreenshot, gifBar, &GIFConstructBar::catchNewItemAdded);
    connect(&gifCreator, &GIFCreator::onDeletingScreenshot, gifBar, &GIFConstructBar::catchItemDeleted);
    connect(&gifCreator, &GIFCreator::onDeletingAllScreenshots, gifBar, &GIFConstructBar::catchAllItemsDeleted);
    SheetRenderer *renderer = sheetControls.renderer();
    connect(renderer, &SheetRenderer::importImageValidated, this, &MainWindow::catchimportImageValidated);
    // The sheet's own show/hide button and the View menu entry work on the same panels, and
    // the button's picture follows whichever was used.
    connect(renderer, &SheetRenderer::onToolbarsDisplayAsked, this, &MainWindow::on_actionDisplay_tool_bars_triggered);
    connect(this, &MainWindow::onToolbarsDisplayChanged, renderer, &SheetRenderer::toolbarsDisplayChanged);
    replay3DManager.setMainWindow(this);
}

// ---------------------------------------------------------------- image import

void MainWindow::on_actionImport_image_triggered()
{
    importImage();
}

void MainWindow::importImage()
{
    if (!isDrawingSheetWritable())
        return;
    const QString path = dialogs->getOpenFileName(this, tr_(25),
                                                  QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                                  QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp)"));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (quint32(QFileInfo(path).size()) >= SystemInfo::instance()->getMaxImportImageSize()) {
        dialogs->tell(this, NotificationType::Warning, tr_(31));
        return;
    }
    QImageReader reader(path);
    const QSize declared = reader.size();
    if (declared.width() > MaxImportSide || declared.height() > MaxImportSide) {
        qWarning() << "[MainWindow::importImage] picture too large:" << declared;
        dialogs->tell(this, NotificationType::Warning, tr_(30));
        return;
    }
    auto *image = new QImage(reader.read());
    if (image->isNull()) {
        delete image;
        dialogs->tell(this, NotificationType::Warning, tr_(30));
        qCritical() << "[MainWindow::importImage] out of memory, import image = null";
        return;
    }
    sheetControls.renderer()->importImage(image);
}

// ---------------------------------------------------------------- picture export

void MainWindow::on_actionExport_triggered()
{
    qInfo() << " ";
    qInfo() << "==================== EXPORT DRAWING ====================";
    const QString jpeg = QStringLiteral("JPEG (*.jpg *.jpeg)");
    const QString png = QStringLiteral("PNG (*.png)");
    const QString bmp = QStringLiteral("BMP Windows Bitmap (*.bmp)");
    const QString svg = QStringLiteral("Scalable Vector Graphics (*.svg)");
    const QString psd = QStringLiteral("Photoshop Document (*.psd)");
    const QString filters = QStringList({jpeg, png, bmp, svg, psd}).join(QStringLiteral(";;"));
    QString selectedFilter;
    QString name = commandDialogs->getSaveFileName(
        this, tr_(1), FileLocations::chooserFolder(UserInfo::getSavePath()) + "/" + tr_(27), filters, &selectedFilter);
    if (name.isEmpty())
        return;
    UserInfo::setSavePath(QFileInfo(name).absolutePath());
    stopingOpenGLRendering();
    const QString chosen = name;

    // The suffix is settled first: the overwrite question below is about the final name.
    int kind = -1; // 0 JPEG, 1 PNG, 2 BMP, 3 SVG, 4 PSD
    auto ensureSuffix = [&name](const char *suffix) {
        if (!name.endsWith(QLatin1String(suffix)))
            name += QLatin1String(suffix);
    };
    if (selectedFilter == jpeg) {
        if (!name.endsWith(QLatin1String(".jpg")) && !name.endsWith(QLatin1String(".jpeg")))
            name += QLatin1String(".jpg");
        kind = 0;
    } else if (selectedFilter == png) {
        ensureSuffix(".png");
        kind = 1;
    } else if (selectedFilter == bmp) {
        ensureSuffix(".bmp");
        kind = 2;
    } else if (selectedFilter == svg) {
        ensureSuffix(".svg");
        kind = 3;
    } else if (selectedFilter == psd) {
        ensureSuffix(".psd");
        kind = 4;
    }
    if (kind < 0) {
        qWarning() << "[MainWindow::on_actionExport_triggered] Unknown export filter:" << selectedFilter;
        launchingOpenGLRendering();
        return;
    }
    // The save dialog asked about an existing file for the name it returned; with a suffix added
    // here the name is another one, which is not overwritten unasked.
    if (name != chosen && QFileInfo::exists(name)) {
        const int answer = dialogs->ask(this, NotificationType::Warning, tr_(16),
                                        NotificationButton::Ok | NotificationButton::Cancel, NotificationButton::Ok);
        if (answer != NotificationButton::Ok) {
            launchingOpenGLRendering();
            return;
        }
    }
    // Pictures and PSD layers are read from the layers' framebuffers, which a replay clears
    // and redraws; the SVG is written from the drawing itself.
    if (kind != 3 && !endReplayBeforeReadingTheSheet()) {
        launchingOpenGLRendering();
        return;
    }
    std::shared_ptr<AbstractExporter> exporter;
    if (kind <= 2)
        exporter = std::make_shared<BitmapExporter>(&renderManager, kind, name);
    else if (kind == 3)
        exporter = std::make_shared<SVGExporter>(&renderManager, name);
    else
        exporter = std::make_shared<PSDExporter>(&renderManager, name);
    currentExporter = exporter;
    currentExportPath = name;
    connect(currentExporter.get(), &AbstractExporter::exportDone, this, &MainWindow::catchExportDrawing);
    currentExporter->startExportDrawing();
    launchingOpenGLRendering();
}

void MainWindow::catchExportDrawing(QString url)
{
    if (currentExporter) {
        disconnect(currentExporter.get(), &AbstractExporter::exportDone, this, &MainWindow::catchExportDrawing);
        // A picture export ends inside the renderer's frame: the message waits for the event loop.
        if (url.isEmpty())
            tellExportFailure(currentExporter->getFailure(), currentExportPath);
    }
    emit exportDrawingEnded(url);
    currentExporter.reset();
}

// ---------------------------------------------------------------- printing

void MainWindow::on_actionPrint_triggered()
{
    if (!endReplayBeforeReadingTheSheet())
        return;
    AbstractRenderer *renderer = sheetControls.renderer();
    connect(renderer, &AbstractRenderer::screenshotTaken, this, &MainWindow::printImage,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    renderer->requestScreenshot(true);
}

void MainWindow::printImage(QImage image)
{
    disconnect(sheetControls.renderer(), &AbstractRenderer::screenshotTaken, this, &MainWindow::printImage);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    if (!commandDialogs->runPrintDialog(&printer, this, tr_(2)))
        return;
    const QImage scaled = image.scaled(printer.pageLayout().paintRectPixels(printer.resolution()).size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << "failed to open file, is it writable?";
        return;
    }
    painter.drawImage(0, 0, scaled);
    painter.end();
}

// ---------------------------------------------------------------- video export

void MainWindow::on_actionVideoExport_triggered()
{
    videoExport(0);
}

// The name and file chosen in an export's options: a name that is refused, a folder where the
// file cannot be written, or an existing file the user does not want replaced, sends the
// options back (false). The folder is tried before anything is encoded: a video is only put
// in place once the whole replay has been recorded.
bool MainWindow::exportTargetAccepted(const ExportParameters &parameters)
{
    if (!isValidFileName(parameters.name)) {
        dialogs->ask(this, NotificationType::Warning, tr_(17), NotificationButton::Ok, NotificationButton::Ok);
        return false;
    }
    const FileLocations::TargetProblem problem = FileLocations::checkTarget(parameters.filePath);
    if (problem != FileLocations::TargetProblem::None) {
        dialogs->ask(this, NotificationType::Error,
                     exportFailureMessage(AbstractExporter::failureOf(problem), parameters.filePath),
                     NotificationButton::Ok, NotificationButton::Ok);
        return false;
    }
    if (!QFileInfo::exists(parameters.filePath))
        return true;
    const int answer = dialogs->ask(this, NotificationType::Warning, tr_(16),
                                    NotificationButton::Ok | NotificationButton::Cancel, NotificationButton::Ok);
    return answer != NotificationButton::Cancel && answer != 0;
}

bool MainWindow::videoExport(quint8 mediaType)
{
    // Each refused name or declined overwrite reopens the options dialog.
    for (;;) {
        if (!isDrawingSheetWritable()) {
            dialogs->tell(this, NotificationType::Warning, tr_(18));
            return false;
        }
        setDrawingSheetAccesToReadOnly();
        pageCommandsEnabled = false;
        if (renderManager.getDrawingSheet()->isEmpty()) {
            dialogs->tell(this, NotificationType::Warning, tr_(15));
            setDrawingSheetAccesToReadWrite();
            return false;
        }
        if (mediaType == 0) {
            videoOptions.toStandardResolution(Qt::Orientation(sheetControls.renderer()->getOrientation()));
            videoOptions.resetDurationPrecision();
            videoOptions.unlockDuration();
        } else {
            videoOptions.setDuration(replay3DManager.getRecordedFramesCount() * 0.03333333333333333);
            const int w = windowGL ? windowGL->width() : 0;
            const int h = windowGL ? windowGL->height() : 0;
            videoOptions.setCustomResolution(w - (w % 2), h - (h % 2));
            videoOptions.lockDuration();
        }
        if (commandDialogs->runOptionsDialog(&videoOptions) != QDialog::Accepted) {
            setDrawingSheetAccesToReadWrite();
            return false;
        }
        ExportParameters parameters =
            videoOptions.getMediaExportParameters(Qt::Orientation(sheetControls.renderer()->getOrientation()));
        parameters.fps = UserInfo::getReplayFPS();
        if (!exportTargetAccepted(parameters)) {
            setDrawingSheetAccesToReadWrite();
            continue;
        }
        if (mediaType == 1) {
            parameters.useDuration = false;
            parameters.frameCount = replay3DManager.getRecordedFramesCount();
        } else {
            parameters.useDuration = true;
        }
        if (!mediaCreator.prepareMediaExport(parameters, MediaType(mediaType))) {
            setDrawingSheetAccesToReadWrite();
            dialogs->ask(this, NotificationType::Error, tr_(33), NotificationButton::Ok, NotificationButton::Ok);
            return false;
        }
        setCursor(Qt::WaitCursor);
        progressBar.showLoader(true);
        // The 2D replay's screenshots, or the 3D view read back while the track plays.
        mediaCreator.connectFrameSource(sheetControls.renderer());
        if (mediaType == 0) {
            if (ReplayManager *replay = getReplayManager())
                replay->record(parameters.duration * 1000);
        }
        return true;
    }
}

void MainWindow::catchMediaExportEnded(bool isCanceled, bool isSucceeded, MediaType mediaType)
{
    // A video recorded whole that could not be put in place names the file; an encoder that
    // failed has nothing more to say than that the export failed.
    auto tellVideoFailure = [this] {
        if (mediaCreator.getFailure() == MediaCreator::WriteFailed)
            dialogs->tell(this, NotificationType::Error,
                          exportFailureMessage(AbstractExporter::WriteFailed, mediaCreator.getTargetPath()));
        else
            dialogs->tell(this, NotificationType::Error, tr_(33));
    };
    // The flags as the writer sends them: (true, true) written, (false, true) cancelled by the
    // user, otherwise failed.
    const bool written = isCanceled && isSucceeded;
    const bool cancelled = !isCanceled && isSucceeded;
    progressBar.hide();
    setCursor(Qt::ArrowCursor);
    ReplayManager *replay = getReplayManager();
    if (mediaType == 0) {
        if (written) {
            dialogs->tell(this, NotificationType::Info, tr_(32));
        } else if (cancelled) {
            if (replay && (replay->isRecording() || replay->isPlaying()))
                replay->catchStopEvent();
        } else {
            tellVideoFailure();
            if (replay && (replay->isRecording() || replay->isPlaying())) {
                replay->resetReplay();
                qDebug() << "Export media cancelled here, so why ??";
                renderManager.reloadDrawingSheet(false, true, false);
            }
        }
    } else if (mediaType == 1) {
        if (written)
            dialogs->tell(this, NotificationType::Info, tr_(32));
        else if (cancelled)
            replay3DManager.stopRecordReplay(false);
        else
            tellVideoFailure();
        UserInfo::setMediaExportResolution(replay3DManager.getSavedMediaExportResolution());
    }
    setDrawingSheetAccesToReadWrite();
    if (toolTree && toolTree->replayToolItem)
        toolTree->replayToolItem->setExpanded(false);
}

// ---------------------------------------------------------------- GIF export

// Rows 32 and 33 of the numbered texts speak of a video.
QString MainWindow::gifExportFailedText()
{
    return tr("GIF export failed. Please contact support.");
}

void MainWindow::on_actionGIF_export_triggered()
{
    // A refused name or a declined overwrite reopens the options dialog.
    for (;;) {
        if (!isDrawingSheetWritable()) {
            dialogs->tell(this, NotificationType::Warning, tr_(18));
            return;
        }
        setDrawingSheetAccesToReadOnly();
        pageCommandsEnabled = false;
        if (gifCreator.isEmpty()) {
            dialogs->tell(this, NotificationType::Warning, tr_(19));
            setDrawingSheetAccesToReadWrite();
            return;
        }
        if (commandDialogs->runOptionsDialog(&gifOptions) != QDialog::Accepted) {
            setDrawingSheetAccesToReadWrite();
            return;
        }
        const ExportParameters parameters =
            gifOptions.getGIFExportParameters(Qt::Orientation(sheetControls.renderer()->getOrientation()));
        if (!exportTargetAccepted(parameters)) {
            setDrawingSheetAccesToReadWrite();
            continue;
        }
        if (!gifCreator.prepareGIFExport(parameters)) {
            setDrawingSheetAccesToReadWrite();
            dialogs->ask(this, NotificationType::Error, gifExportFailedText(), NotificationButton::Ok,
                         NotificationButton::Ok);
            return;
        }
        setCursor(Qt::WaitCursor);
        progressBar.showLoader(true);
        QCoreApplication::processEvents();
        emit onStartingGIFExport();
        return;
    }
}

void MainWindow::catchGIFExportEnded(bool isCanceled, bool isSucceeded)
{
    progressBar.hide();
    setCursor(Qt::ArrowCursor);
    if (isCanceled && isSucceeded)
        dialogs->tell(this, NotificationType::Info, tr("Your GIF has been successfully exported."));
    else if (!(!isCanceled && isSucceeded))
        dialogs->tell(this, NotificationType::Error, gifExportFailedText());
    setDrawingSheetAccesToReadWrite();
}
