// The main window's input road: the device's pen samples (through the pen transform), the
// object poses, the drawing view's mouse samples and the set of held keys become calls on
// the render manager and the sheet renderer.
#include "MainWindow.h"

#include "MainWindowForm.h"
#include "TextEditingFlag.h"

#include "cursors/ToolBar3D.h"
#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/LUMETRAController.h"
#include "drawing/Brush.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Pen.h"
#include "rendering/SheetRenderer.h"
#include "rendering/TrackRecorder.h"
#include "rendering/WindowGL.h"

#include <QCursor>
#include <QDebug>
#include <QRadioButton>

namespace {
// Pan step of an arrow key, in sheet units.
constexpr qreal PanStep = 0.2;

// Every input sample moves the cursor first, then goes on to the stroke.
void feedSample(RenderManager &renderManager, QVector3D position, QVector2D angles, bool contact, float timestamp)
{
    renderManager.updateCursor(position, angles, contact, 1.0);
    renderManager.addSample(position, angles, char(contact ? 1 : 0), timestamp);
}
} // namespace

void MainWindow::catchPen3DGL(QVector3D penTipPos, float phi, float theta, QVector3D moment, char contact,
                              float timestamp)
{
    Q_UNUSED(moment);
    SheetRenderer *renderer = sheetControls.renderer();
    if (!isDrawingSheetWritable() || !renderer->isPenIn())
        return;

    PoseSample sample{penTipPos.x(), penTipPos.y(), penTipPos.z(), phi, theta};
    if (renderer->getMode() == 2)
        sample = PoseFilter::smoothPen(previousPenSample, penTipPos, phi, theta);

    // The airbrush sprays while the forced-contact key is held, wherever the pen is.
    bool touching = contact != 0;
    const DrawingLib::DrawingSheet *sheet = renderManager.getDrawingSheet();
    const DrawingLib::Brush *brush = sheet->currentPen ? sheet->currentPen->currentBrush : nullptr;
    if (brush && brush->forcedContact == 1)
        touching = renderManager.forcedContactHeld;

    feedSample(renderManager, sample.position(), QVector2D(sample.phi, sample.theta), touching, timestamp);

    previousPenSample = sample;
}

// The samples in between never arrived: the stroke ends at the last one drawn, as if the pen
// had been lifted there, and the next one on the paper begins a new stroke. Joining the two
// would draw a straight line the pen never made.
void MainWindow::catchPenStreamGap()
{
    // Pen samples are not drawn in these states either (catchPen3DGL): a stroke in progress
    // then is not the pen's.
    SheetRenderer *renderer = sheetControls.renderer();
    if (!isDrawingSheetWritable() || !renderer || !renderer->isPenIn())
        return;
    renderManager.endStrokeAtGap();
}

void MainWindow::catchObj3DGL(QVector3D objPos, float phy, float theta, QVector3D moment)
{
    Q_UNUSED(moment);
    if (!isDrawingSheetWritable())
        return;

    // Both filters run in every mode so that either history is warm when the 3D view or the
    // camera stabiliser is switched on.
    const PoseSample light = PoseFilter::smoothObjectLight(previousObjectSample, objPos, phy, theta);
    const PoseSample strong = PoseFilter::smoothObjectStrong(stabilizedObjectSample, objPos, phy, theta);
    if (sheetControls.renderer()->getMode() == 2) {
        const PoseSample &pose = ui->ToolTree3DContainer->isCameraStabilized() ? strong : light;
        feedSample(renderManager, pose.position(), QVector2D(pose.phi, pose.theta), false, 0.0f);
    }
    previousObjectSample = light;
    stabilizedObjectSample = strong;
}

void MainWindow::on_button3D_clicked()
{
    ui->ToolTree3DContainer->show();
    ui->ToolTree2DContainer->hide();
    ui->BrushesWidgetsRoot->hide();
    ui->Button3DLayout->hide();
    if (sheetControls.renderer()->getMode() != 0)
        return;
    if (controller) {
        controller->setObj3DSubscribeCmd();
        previousObjectSample = previousPenSample;
        controller->sendSubscribeCmd();
    } else {
        previousObjectSample = previousPenSample;
    }
    renderManager.catchTo3D();
}

void MainWindow::catchTo2D()
{
    // A track being recorded, replayed or filmed keeps the 3D view.
    if (const TrackRecorder *recorder = renderManager.getTrackRecorder()) {
        if (recorder->getRecordPositionInProgress() || recorder->getReplayPositionInProgress()
            || recorder->getRecordReplayInProgress())
            return;
    }
    if (controller) {
        controller->setPen3DSubscribeCmd();
        controller->sendSubscribeCmd();
    }
    previousPenSample = previousObjectSample;
    ui->ToolTree3DContainer->hide();
    ui->Button3DLayout->show();
    ui->ToolTree2DContainer->show();
    ui->BrushesWidgetsRoot->show();
    renderManager.catchTo2D();
}

void MainWindow::catchGLMouseEvent(QVector2D pos, bool contact)
{
    if (!isDrawingSheetWritable())
        return;
    feedSample(renderManager, QVector3D(pos.x(), pos.y(), 0.0f), QVector2D(0, 0), contact, 0.0f);
}

void MainWindow::catchEnableMouseStatusChanged(bool status)
{
    if (!status)
        renderManager.hideCursor();
}

void MainWindow::catchKeyboardStateChange(QSet<Qt::Key> keyPressed)
{
    if (!isActiveWindow() || isTextEditingInProgress())
        return;
    SheetRenderer *renderer = sheetControls.renderer();

    const bool navigation = keyPressed.contains(navigationKey);
    if (!keyPressed.isEmpty() && navigation && !renderer->isPenIn()) {
        renderManager.finishDrawingCurrentStroke(true);
        renderManager.hideCursor();
    }
    renderer->setNavigationMode(navigation);

    renderManager.forcedContactHeld = keyPressed.contains(forcedContactKey);

    if (keyPressed.contains(eraserKey))
        ui->eraserRadioButton->toggle();

    if (keyPressed.isEmpty())
        return;
    if (keyPressed.contains(downKey))
        renderer->panView(0.0, PanStep);
    if (keyPressed.contains(upKey))
        renderer->panView(0.0, -PanStep);
    if (keyPressed.contains(rightKey))
        renderer->panView(PanStep, 0.0);
    if (keyPressed.contains(leftKey))
        renderer->panView(-PanStep, 0.0);
    // Return and Escape validate or cancel a pending image import.
    if (keyPressed.contains(validImportKey))
        renderer->validImportImage();
    if (keyPressed.contains(cancelImportKey))
        renderer->cancelImportImage();
}

void MainWindow::catchButton1LongPressed()
{
    qDebug() << "catch button 1 long pressed";
}

void MainWindow::catchButton2LongPressed()
{
    qDebug() << "catch button 2 long pressed";
}

// ---------------------------------------------------------------- pen presence

void MainWindow::catchObjectIn()
{
    qInfo() << "-> [PEN IN]";
    penIn = true;
    sheetControls.renderer()->setPenPresent(true);
    if (isDrawingSheetWritable())
        rendererPenIn();
}

void MainWindow::catchObjectOut()
{
    qInfo() << "<- [PEN OUT]";
    penIn = false;
    sheetControls.renderer()->setPenPresent(false);
    if (isDrawingSheetWritable())
        rendererPenOut();
}

void MainWindow::rendererPenIn()
{
    sheetControls.renderer()->setPenIn(true);
    renderManager.finishDrawingCurrentStroke(true);
    renderManager.showCursor();
}

void MainWindow::rendererPenOut()
{
    SheetRenderer *renderer = sheetControls.renderer();
    renderer->setPenIn(false);
    renderManager.finishDrawingCurrentStroke(true);
    // The mouse takes the cursor over when it is on the drawing view.
    const QPoint mouse = windowGL ? windowGL->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    if (windowGL && QRect(QPoint(0, 0), windowGL->size()).contains(mouse)) {
        renderManager.showCursor();
        const QVector2D at = renderer->getGLPosFromMouseToRenderFBO(mouse);
        renderManager.updateCursor(QVector3D(at.x(), at.y(), 0.0f), QVector2D(0, 0), false, 1.0);
    } else {
        renderManager.hideCursor();
    }
    renderManager.getSmoothingFilter().clear();
    renderManager.refreshLayerPreview();
    renderManager.setUndoRedoEnabled(true);
}

// The renderer's pen-in flag follows the pen only while the sheet is read-write (a replay
// uses it meanwhile); a pen that came or went while the sheet was read-only is applied
// here once it is writable again. Without it, a pen gone during a device window left the
// renderer believing it in: it sent no mouse samples and dropped the next pen's.
void MainWindow::syncRendererPenIn()
{
    SheetRenderer *renderer = sheetControls.renderer();
    if (!renderer || !isDrawingSheetWritable())
        return;
    if (penIn && !renderer->isPenIn())
        rendererPenIn();
    else if (penIn)
        renderManager.showCursor();
    else if (renderer->isPenIn())
        rendererPenOut();
}

void MainWindow::catchHandshake(uchar id)
{
    // The device repeats the object's presence in its handshakes (0xFF: no object), which
    // makes up for a lost object-in or object-out event.
    if (!penIn && id != 0xFF) {
        qWarning() << "[MainWindow::catchHandshake] ObjectIn Packet Missed";
        catchObjectIn();
    } else if (penIn && id == 0xFF) {
        qWarning() << "[MainWindow::catchHandshake] ObjectOut Packet Missed";
        catchObjectOut();
    }
}
