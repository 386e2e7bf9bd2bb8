// Keeps every test away from the real user's folders: HOME and the XDG folders point
// at a fresh temporary folder for the life of the process.
#pragma once

#include <QString>
#include <QtTest>

namespace TestSupport {

// Call before the application object exists. Returns the folder used as HOME.
QString isolateUserFolders();

// An upper bound for a wait on heavy work (a whole program run, a video encode), scaled by
// LUMETRA_TEST_PATIENCE (a factor, 1 when unset): the sanitized run sets it, since
// instrumented code runs several times slower. Waits still end at the event they need.
int patience(int milliseconds);

} // namespace TestSupport

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, with the user's folders isolated first and then the
// statement `prepare` run, both before the application, or any thread, exists.
#define LUMETRA_TEST_MAIN_PREPARED(AppType, TestObject, prepare)                                            \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        TestSupport::isolateUserFolders();                                                                  \
        prepare;                                                                                            \
        AppType app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                            \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }

#define LUMETRA_TEST_MAIN_APP(AppType, TestObject) LUMETRA_TEST_MAIN_PREPARED(AppType, TestObject, (void)0)

#define LUMETRA_TEST_MAIN(TestObject) LUMETRA_TEST_MAIN_APP(QApplication, TestObject)
#define LUMETRA_TEST_GUILESS_MAIN(TestObject) LUMETRA_TEST_MAIN_APP(QCoreApplication, TestObject)
