// What the application object asks of the main window (MainWindow and its drawing view,
// WindowGL), in one place. Every function accepts a null window.
#pragma once

#include <QSet>
#include <QString>

class KeyboardWatcher;
class QMainWindow;

namespace MainWindowSeam {

// Builds the main window, hidden, with its drawing view; the caller owns it. The window
// calls LumetraApp::loadFinished once its drawing view is ready.
QMainWindow *create(const QString &startupFile);
// Connects the watcher's held-key set to the window's keyboard slot.
void connectKeyboard(QMainWindow *window, KeyboardWatcher *watcher);
// Opens a drawing in the window (MainWindow::loadFile).
bool loadFile(QMainWindow *window, const QString &path, bool flag);

// The drawing view's frame timer (WindowGL); no-ops while there is no view.
void updateView(QMainWindow *window);
void stopRendering(QMainWindow *window);
void startRendering(QMainWindow *window);
bool isRendering(QMainWindow *window);
// Deletes the drawing view and clears the window's pointer to it.
void deleteDrawingView(QMainWindow *window);

} // namespace MainWindowSeam
