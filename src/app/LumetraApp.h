// The process's one QApplication. Owns the main window, shows the splash screen while
// the main window is built, relays splash progress and the drawing view's frame timer
// for code without a pointer to the main window (through AppServices), and opens
// drawings handed over by file-open events.
#pragma once

#include "core/AppServices.h"
#include "core/ui/SplashScreen.h"

#include <QApplication>
#include <QPointer>

class QMainWindow;

class LumetraApp : public QApplication, public AppServices
{
    Q_OBJECT
public:
    LumetraApp(const QString &path, int &argc, char **argv);
    ~LumetraApp() override;

    void startSplash(const QString &path);
    void showMainWindow();

    // Delay between the splash screen appearing and the main window being built (ms).
    void setMainWindowDelay(int msec) { m_mainWindowDelay = msec; }

    QString startupPath() const { return m_path; }
    QMainWindow *mainWindow() const { return m_mainWindow; }
    SplashScreen *splashScreen() const { return m_splash; }

public slots:
    void loadFinished();
    void UpdateContainerGL() override;
    void stopContainerGLUpdate() override;
    void startContainerGLUpdate() override;
    bool ContainerGLIsBusy() override;
    void updateSplashScreenProgress(const QString &title, int progress, int total) override;
    void updateSplashScreenMaximumProgress(int total) override;
    void incrementSplashScreenProgress() override;
    void constructMainWindow();

signals:
    // The main window has been placed and shown (after loadFinished).
    void mainWindowShown();

protected:
    bool event(QEvent *event) override;

private:
    QString m_path;
    QMainWindow *m_mainWindow = nullptr;
    QPointer<SplashScreen> m_splash;
    bool m_showRequested = false;
    int m_mainWindowDelay = 2000;
};
