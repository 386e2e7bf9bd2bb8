// Build and platform information: the channel picks the settings file, so a wrong one would
// silently read another channel's settings; the desktop must refuse no image by size.
#include "TestEnvironment.h"
#include "core/AppInfo.h"
#include "core/SystemInfo.h"

#include <QCoreApplication>

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void appInfo()
    {
        QCOMPARE(AppInfo::getStatus(), QStringLiteral("stable"));
        QCOMPARE(AppInfo::instance(), AppInfo::instance());
        QCoreApplication::setApplicationVersion(QStringLiteral("10"));
        QCOMPARE(AppInfo::getVersion(), QStringLiteral("10"));
    }
    void desktop()
    {
        SystemInfo *info = SystemInfo::instance();
        QCOMPARE(static_cast<SystemInfo *>(DesktopSystemInfo::instance()), info);
        QCOMPARE(info->getPlatformName(), QStringLiteral("Desktop"));
        QVERIFY(!info->isLayerLimited());
        QCOMPARE(info->getMaxImportImageSize(), 4294967295u);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
