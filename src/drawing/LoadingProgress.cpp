/*
 * Reports file-loading progress to the splash screen through AppServices, and turns the event loop
 * between items while a load is marked as in progress.
 */
#include "drawing/LoadingProgress.h"

#include "core/AppServices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QVariant>

namespace DrawingLib {
namespace LoadingProgress {

void pumpEvents()
{
    QCoreApplication *app = QCoreApplication::instance();
    // There is no application object in some tools and tests; nothing is pumped then.
    if (!app)
        return;
    if (app->property("LoadingInProgress").toBool())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void setProgress(const QString &title, int progress, int total)
{
    // AppServices may be absent, and each call then does nothing.
    if (AppServices *services = AppServices::instance())
        services->updateSplashScreenProgress(title, progress, total);
}

void setMaximum(int total)
{
    if (AppServices *services = AppServices::instance())
        services->updateSplashScreenMaximumProgress(total);
}

void increment()
{
    if (AppServices *services = AppServices::instance())
        services->incrementSplashScreenProgress();
}

} // namespace LoadingProgress
} // namespace DrawingLib
