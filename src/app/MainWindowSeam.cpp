/*
 * Casts the application's QMainWindow pointer to MainWindow with qobject_cast and forwards each
 * request to that window or its WindowGL drawing view. A null pointer or a window that is not a
 * MainWindow casts to null, so the call does nothing or returns false. The view functions also do
 * nothing, or return false, while getWindowGL gives null.
 */
#include "MainWindowSeam.h"

#include "core/KeyboardWatcher.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowResources.h"
#include "rendering/WindowGL.h"

#include <QMainWindow>

namespace {
MainWindow *asMainWindow(QMainWindow *window)
{
    return qobject_cast<MainWindow *>(window);
}

WindowGL *viewOf(QMainWindow *window)
{
    MainWindow *w = asMainWindow(window);
    return w ? w->getWindowGL() : nullptr;
}
} // namespace

QMainWindow *MainWindowSeam::create(const QString &startupFile)
{
    initMainWindowResources();
    return new MainWindow(startupFile, nullptr);
}

void MainWindowSeam::connectKeyboard(QMainWindow *window, KeyboardWatcher *watcher)
{
    MainWindow *w = asMainWindow(window);
    // With either side null no connection is made, and nothing reports it.
    if (w && watcher)
        QObject::connect(watcher, &KeyboardWatcher::keyboardStateChange, w, &MainWindow::catchKeyboardStateChange);
}

bool MainWindowSeam::loadFile(QMainWindow *window, const QString &path, bool flag)
{
    MainWindow *w = asMainWindow(window);
    return w && w->loadFile(path, flag);
}

void MainWindowSeam::updateView(QMainWindow *window)
{
    if (WindowGL *view = viewOf(window))
        view->update();
}

void MainWindowSeam::stopRendering(QMainWindow *window)
{
    if (WindowGL *view = viewOf(window))
        view->stopRendering();
}

void MainWindowSeam::startRendering(QMainWindow *window)
{
    if (WindowGL *view = viewOf(window))
        view->startRendering();
}

bool MainWindowSeam::isRendering(QMainWindow *window)
{
    WindowGL *view = viewOf(window);
    // Short-circuits to false when there is no view, so a missing view reads as not rendering.
    return view && view->isRendering();
}

void MainWindowSeam::deleteDrawingView(QMainWindow *window)
{
    if (MainWindow *w = asMainWindow(window))
        w->deleteDrawingView();
}
