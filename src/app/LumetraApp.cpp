#include "LumetraApp.h"
#include "MainWindowSeam.h"
#include "SystemTrayIcon.h"

#include "core/KeyboardWatcher.h"
#include "core/ui/SplashScreen.h"
#include "core/StartupImages.h"

#include <QDebug>
#include <QFileOpenEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

LumetraApp::LumetraApp(const QString &path, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_path(path)
{
    initStartupImages();
    installEventFilter(KeyboardWatcher::instance());
    AppServices::setInstance(this);
    SystemTrayIcon::install();
}

LumetraApp::~LumetraApp()
{
    delete m_splash.data();
    if (m_mainWindow) {
        // The drawing view goes first: it holds the OpenGL context the window's renderer uses.
        MainWindowSeam::deleteDrawingView(m_mainWindow);
        delete m_mainWindow;
        m_mainWindow = nullptr;
    }
    AppServices::setInstance(nullptr);
}

void LumetraApp::startSplash(const QString &path)
{
    m_splash = new SplashScreen(nullptr);
    m_splash->show();
    // Paint the splash now: the next seconds are spent building the main window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_path = path;
    QTimer::singleShot(m_mainWindowDelay, this, &LumetraApp::constructMainWindow);
}

void LumetraApp::loadFinished()
{
    // While the splash closes it is briefly the only visible window: closing it must
    // not end the event loop.
    setQuitOnLastWindowClosed(false);
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    showMainWindow();
    setQuitOnLastWindowClosed(true);
}

void LumetraApp::showMainWindow()
{
    if (!m_mainWindow) {
        m_showRequested = true;
        return;
    }
    m_mainWindow->setGeometry(0, 0, 1326, 780);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QRect w = m_mainWindow->geometry();
        m_mainWindow->move(s.width() / 2 - w.width() / 2, s.height() / 2 - w.height() / 2);
    }
    m_mainWindow->show();
    emit mainWindowShown();
}

// The drawing-view relays may be reached (through AppServices) before the main window
// and its view exist, e.g. by a loader during start; they do nothing then.
void LumetraApp::UpdateContainerGL()
{
    MainWindowSeam::updateView(m_mainWindow);
}

void LumetraApp::stopContainerGLUpdate()
{
    MainWindowSeam::stopRendering(m_mainWindow);
}

void LumetraApp::startContainerGLUpdate()
{
    MainWindowSeam::startRendering(m_mainWindow);
}

bool LumetraApp::ContainerGLIsBusy()
{
    return MainWindowSeam::isRendering(m_mainWindow);
}

void LumetraApp::updateSplashScreenProgress(const QString &title, int progress, int total)
{
    if (m_splash)
        m_splash->updateProgress(title, progress, total);
}

void LumetraApp::updateSplashScreenMaximumProgress(int total)
{
    if (m_splash)
        m_splash->setMaximumProgress(total);
}

void LumetraApp::incrementSplashScreenProgress()
{
    if (m_splash)
        m_splash->incrementProgress();
}

void LumetraApp::constructMainWindow()
{
    if (m_mainWindow)
        return;
    m_mainWindow = MainWindowSeam::create(m_path);
    MainWindowSeam::connectKeyboard(m_mainWindow, KeyboardWatcher::instance());
    if (m_showRequested)
        showMainWindow();
}

bool LumetraApp::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        m_path = static_cast<QFileOpenEvent *>(event)->file();
        if (m_mainWindow && !m_splash) {
            if (m_mainWindow->isHidden() || m_mainWindow->isMinimized())
                m_mainWindow->show();
            MainWindowSeam::loadFile(m_mainWindow, m_path, false);
        }
        return true;
    }
    return QApplication::event(event);
}
