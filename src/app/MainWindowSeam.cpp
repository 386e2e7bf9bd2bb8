#include "MainWindowSeam.h"
#include "LumetraApp.h"

#include "core/KeyboardWatcher.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {
// Stands in for the main window: a plain window that reports itself ready at once,
// since it has no renderer to wait for.
class PlaceholderMainWindow : public QMainWindow
{
public:
    explicit PlaceholderMainWindow(const QString &startupFile)
    {
        setObjectName(QStringLiteral("MainWindow"));
        setWindowTitle(QStringLiteral("Lumetra"));
        auto *label = new QLabel(startupFile.isEmpty() ? QStringLiteral("Lumetra") : startupFile, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 28px; color: rgb(52,52,52);"));
        setCentralWidget(label);
        QTimer::singleShot(0, this, [] {
            if (auto *app = qobject_cast<LumetraApp *>(QCoreApplication::instance()))
                app->loadFinished();
        });
    }
};
} // namespace

QMainWindow *MainWindowSeam::create(const QString &startupFile)
{
    return new PlaceholderMainWindow(startupFile);
}

void MainWindowSeam::connectKeyboard(QMainWindow *window, KeyboardWatcher *watcher)
{
    Q_UNUSED(window);
    Q_UNUSED(watcher);
}

bool MainWindowSeam::loadFile(QMainWindow *window, const QString &path, bool flag)
{
    Q_UNUSED(flag);
    if (!window)
        return false;
    if (auto *label = qobject_cast<QLabel *>(window->centralWidget()))
        label->setText(path);
    return true;
}

void MainWindowSeam::updateView(QMainWindow *) {}
void MainWindowSeam::stopRendering(QMainWindow *) {}
void MainWindowSeam::startRendering(QMainWindow *) {}
bool MainWindowSeam::isRendering(QMainWindow *) { return false; }
void MainWindowSeam::deleteDrawingView(QMainWindow *) {}
