// Three bounds that do not stretch with the run's patience, and two waits the check must let
// pass: one bounded through patience, one that must run out.
void fixedWaits()
{
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() &&
                                 window->size() == QSize(3, 4),
                             5000);
    QVERIFY(process.waitForFinished(3000));
    QTRY_VERIFY_WITH_TIMEOUT(done(), TestSupport::patience(10000));
    QVERIFY(!spy.wait(300));
}
