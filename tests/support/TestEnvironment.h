// Keeps every test away from the real user's folders: HOME and the XDG folders point
// at a fresh temporary folder for the life of the process.
#pragma once

#include <QString>
#include <QtTest>

namespace TestSupport {

// Call before the application object exists. Returns the folder used as HOME.
QString isolateUserFolders();

} // namespace TestSupport

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, with the user's folders isolated first.
#define LUMETRA_TEST_MAIN_APP(AppType, TestObject)                                                          \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        TestSupport::isolateUserFolders();                                                                  \
        AppType app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                            \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }

#define LUMETRA_TEST_MAIN(TestObject) LUMETRA_TEST_MAIN_APP(QApplication, TestObject)
#define LUMETRA_TEST_GUILESS_MAIN(TestObject) LUMETRA_TEST_MAIN_APP(QCoreApplication, TestObject)
