// Guards the way the user's files are put in place. Qt's commit alone did not see a failure of
// the last bytes it held in its buffer: on a disk that filled up among them, the short (often
// empty) file took the target's place and the write counted as done. The target must keep its
// bytes, the call fail with the system's reason, and nothing stay beside the target; with room,
// the target is replaced.
#include "RefusingFolder.h"
#include "TestEnvironment.h"
#include "core/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSaveFiles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        folder.reset(new RefusingFolder(dir.filePath(QStringLiteral("disk"))));
        LUMETRA_MOUNT_OR_SKIP(*folder);
    }
    void cleanup() { folder.reset(); }

    void committedWholeOrNotAtAll_data()
    {
        QTest::addColumn<qint64>("room"); // bytes left free, -1: not filled
        QTest::addColumn<int>("size");    // bytes written
        QTest::addColumn<int>("piece");   // bytes a write
        QTest::newRow("full, everything still buffered") << qint64(0) << 10000 << 10000;
        // The first write of the buffer stops midway and says no reason: the reason the user's
        // log shows is still the system's.
        QTest::newRow("room for a part of the buffer") << qint64(4096) << 10000 << 10000;
        QTest::newRow("full after the first buffer went to disk") << qint64(16384) << 20000 << 1000;
        QTest::newRow("room") << qint64(-1) << 20000 << 1000;
    }
    void committedWholeOrNotAtAll()
    {
        QFETCH(qint64, room);
        QFETCH(int, size);
        QFETCH(int, piece);
        const QString target = folder->path() + QStringLiteral("/target");
        const QByteArray old("what the target held");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), qint64(old.size()));
        }
        if (room >= 0)
            QVERIFY(folder->fill(room));

        QByteArray written;
        for (int i = 0; written.size() < size; ++i)
            written += QByteArray(piece, char('a' + i % 26));
        {
            QSaveFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int at = 0; at < size; at += piece)
                QCOMPARE(file.write(written.mid(at, piece)), qint64(piece));
            if (room >= 0) {
                QVERIFY(!SaveFiles::commit(file));
                QCOMPARE(file.errorString(), RefusingFolder::cause());
            } else {
                QVERIFY2(SaveFiles::commit(file), qPrintable(file.errorString()));
            }
        }
        QCOMPARE(bytesOf(target), room >= 0 ? old : written);
        QStringList left{QStringLiteral("target")};
        if (room >= 0)
            left.prepend(QStringLiteral("filler"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), left);
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<RefusingFolder> folder;
};

LUMETRA_TEST_MAIN_WITH_MOUNTS(QCoreApplication, TestSaveFiles)
#include "tst_savefiles.moc"
