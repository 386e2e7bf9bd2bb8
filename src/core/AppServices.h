// The application object's services that lower subsystems need without knowing it:
// the drawing view's frame timer and the splash screen's progress. The application
// object registers itself at start; tests and tools leave it unset.
#pragma once

class QString;

class AppServices
{
public:
    virtual ~AppServices();

    // Drawing view (only meaningful once the main window and its view exist).
    virtual void UpdateContainerGL() = 0;
    virtual void stopContainerGLUpdate() = 0;
    virtual void startContainerGLUpdate() = 0;
    virtual bool ContainerGLIsBusy() = 0;

    // Splash screen progress; safe at any time.
    virtual void updateSplashScreenProgress(const QString &title, int progress, int total) = 0;
    virtual void updateSplashScreenMaximumProgress(int total) = 0;
    virtual void incrementSplashScreenProgress() = 0;

    // Null while no application object provides the services.
    static AppServices *instance();
    static void setInstance(AppServices *services);
};
