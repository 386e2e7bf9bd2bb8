// The services registry must not hand out an application object that is gone.
#include "TestEnvironment.h"
#include "core/AppServices.h"

#include <QCoreApplication>

namespace {
// Overrides each method with an empty body so the test can build an object on the stack; only its
// address and its lifetime are used.
class FakeServices : public AppServices
{
public:
    void UpdateContainerGL() override {}
    void stopContainerGLUpdate() override {}
    void startContainerGLUpdate() override {}
    bool ContainerGLIsBusy() override { return false; }
    void updateSplashScreenProgress(const QString &, int, int) override {}
    void updateSplashScreenMaximumProgress(int) override {}
    void incrementSplashScreenProgress() override {}
};
} // namespace

class TestAppServices : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the slots in the order declared, so this check sees the registry before any test
    // has set it.
    void unsetByDefault() { QVERIFY(!AppServices::instance()); }
    void clearedWhenDestroyed()
    {
        {
            FakeServices services;
            AppServices::setInstance(&services);
            QCOMPARE(AppServices::instance(), &services);
        }
        // The inner scope has destroyed the object by now, so the registry must read null instead
        // of keeping the old stack address.
        QVERIFY(!AppServices::instance());
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestAppServices)
#include "tst_appservices.moc"
