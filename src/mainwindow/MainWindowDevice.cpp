// The device side of the main window: the controller made once OpenGL is ready, and its
// signals wired to the window's slots and to the pen transform.
#include "MainWindow.h"

#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/LUMETRAController.h"

#include <QDebug>

void MainWindow::initDeviceWindows()
{
    controller = new LUMETRAController();
    connectControllerSignals();
}

void MainWindow::connectControllerSignals()
{
    connect(controller, &LUMETRAController::objectInSignal, this, &MainWindow::catchObjectIn);
    connect(controller, &LUMETRAController::objectOutSignal, this, &MainWindow::catchObjectOut);
    connect(controller, &LUMETRAController::handshakeSignal, this, &MainWindow::catchHandshake);
    connect(controller, &LUMETRAController::onKanvoButton1PressedSignal, this, &MainWindow::catchKanvoButton1Pressed);
    connect(controller, &LUMETRAController::onKanvoButton2PressedSignal, this, &MainWindow::catchKanvoButton2Pressed);
    connect(controller, &LUMETRAController::button1LongPressedSignal, this, &MainWindow::catchButton1LongPressed);
    connect(controller, &LUMETRAController::button2LongPressedSignal, this, &MainWindow::catchButton2LongPressed);
    connect(controller, &LUMETRAController::pen3DSignal, &transform, &Transform::getPen3D);
    connect(&transform, SIGNAL(pen3D(QVector3D, float, float, QVector3D, char, float)), this,
            SLOT(catchPen3DGL(QVector3D, float, float, QVector3D, char, float)));
    connect(controller, &LUMETRAController::obj3DSignal, &transform, &Transform::getObj3D);
    connect(&transform, &Transform::obj3D, this, &MainWindow::catchObj3DGL);
}
