// A drawing named on the command line that cannot be read is told once the window shows, as
// the Open command tells it: a folder that may not be opened used to leave an empty sheet
// without a word. The window is built with that drawing, so it has a test of its own.
#include "DocumentTestSupport.h"
#include "TestEnvironment.h"

#include "dialogs/Notification.h"

#include <QFile>
#include <QTemporaryDir>

class TestStartupDrawing : public QObject
{
    Q_OBJECT

    QTemporaryDir files;

private slots:
    void unreadableStartupDrawingIsTold()
    {
        QVERIFY(files.isValid());
        // A folder that cannot be opened whoever runs the test: one that is a regular file.
        QFile plain(files.filePath(QStringLiteral("notafolder")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = files.filePath(QStringLiteral("notafolder/drawing.lmtr"));
        ScriptedDialogs *dialogs = nullptr;
        std::unique_ptr<MainWindow> window(DocumentTest::openWindow(&dialogs, {}, path));
        QVERIFY(window->isGLSceneReady());
        QTRY_COMPARE(dialogs->told.size(), 1);
        QCOMPARE(dialogs->told.first().first, int(NotificationType::Warning));
        QCOMPARE(dialogs->told.first().second,
                 QStringLiteral("%1 could not be read: the file is missing or you are not allowed to open it.").arg(path));
        QVERIFY(window->isVisible());
        QVERIFY(window->getCurrentFilePath().isEmpty());
        QCOMPARE(window->getRenderManager()->getDrawingSheet()->getAccess(), 1);
        QTest::qWait(100);
        QCOMPARE(dialogs->told.size(), 1);
    }
};

LUMETRA_TEST_MAIN(TestStartupDrawing)
#include "tst_startupdrawing.moc"
