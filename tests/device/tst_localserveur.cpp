// Guards the local update replay server: a recording written in another layout or without
// its first message's correction, or on a full disk in the place of the last one, a replay that
// loads the wrong kind, answers out of order or not at all, a recording whose counts overrun
// the file, and a server reachable from outside the host.
#include "RefusingFolder.h"
#include "TestEnvironment.h"
#include "device/Kanvo.h"
#include "device/LocalServeur.h"
#include "device/Updater.h"

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// An update-server message: 18-byte header (type at byte 1, little-endian data length at
// bytes 10 to 17) and its data.
QByteArray message(quint8 type, const QByteArray &data)
{
    QByteArray m(LocalServeur::HeaderSize, '\0');
    m[1] = char(type);
    qToLittleEndian<quint64>(quint64(data.size()), reinterpret_cast<uchar *>(m.data()) + 10);
    return m + data;
}

// The updater's "which firmware" message: type 2, data byte 0 the recording kind.
QByteArray request(quint8 kind)
{
    return message(2, QByteArray(1, char(kind)) + QByteArray::fromHex("0a0b0c0d"));
}

void writeRecording(const QString &path, const QList<QByteArray> &messages)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream s(&f);
    s << messages;
}

QByteArray exchange(QTcpSocket &socket, const QByteArray &out, int answerSize = LocalServeur::HeaderSize)
{
    // The server answers from this thread's event loop: wait by running it.
    socket.write(out);
    if (!QTest::qWaitFor([&] { return socket.bytesAvailable() >= answerSize; }, 10000))
        qWarning() << "short answer:" << socket.bytesAvailable() << "of" << answerSize << "bytes";
    return socket.readAll();
}
} // namespace

class TestLocalServeur : public QObject
{
    Q_OBJECT
private slots:
    void recordsTheServerMessages()
    {
        QTemporaryDir dir;
        Updater updater(0);
        LocalServeur recorder(&updater, 0);
        recorder.setFirmwareDirectory(dir.path());
        const QByteArray first = message(3, QByteArray::fromHex("0102030405060708aa"));
        const QByteArray second = message(4, QByteArray(100, 'f'));
        const QByteArray third = message(5, QByteArray());
        emit updater.dataSendedToServer(request(2));
        emit updater.dataReceivedFromServer(first);
        emit updater.dataReceivedFromServer(second);
        emit updater.dataReceivedFromServer(third);
        emit updater.endUpdate();
        QCOMPARE(recorder.messageCount(), 0);

        const QString found = recorder.findRecording(true);
        QVERIFY(!found.isEmpty());
        QFile file(dir.filePath(QFileInfo(found).fileName()));
        QCOMPARE(file.size(), qint64(4 + (4 + first.size()) + (4 + second.size()) + (4 + third.size())));
        QList<QByteArray> read;
        QVERIFY(LocalServeur::readRecording(file.fileName(), &read));
        QCOMPARE(read.size(), 3);
        // The first message's data bytes 4 to 7 repeat its data bytes 0 to 3.
        QCOMPARE(read.first().mid(22, 4), first.mid(18, 4));
        QCOMPARE(read.at(1), second);
    }

    // The recording's last bytes went to disk unchecked: on a full disk an empty file took the
    // last recording's place.
    void recordingToAFullDiskKeepsTheLastOne()
    {
        QTemporaryDir dir;
        RefusingFolder disk(dir.filePath("Firmware"));
        LUMETRA_MOUNT_OR_SKIP(disk);
        const QString last = disk.path() + "/updatefwa.tmp";
        writeRecording(last, {message(3, "the last recording")});
        QFile file(last);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lastBytes = file.readAll();
        file.close();
        QVERIFY(disk.fill());

        Updater updater(0);
        LocalServeur recorder(&updater, 0);
        recorder.setFirmwareDirectory(disk.path());
        emit updater.dataSendedToServer(request(2));
        emit updater.dataReceivedFromServer(message(3, QByteArray(100, 'n')));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("[LocalServeur] Could not write the recording "
                                                       "\"%1\" \"%2\"")
                                            .arg(last, RefusingFolder::cause())));
        emit updater.endUpdate();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), lastBytes);
    }

    void replaysInRecordedOrder_data()
    {
        QTest::addColumn<quint8>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("kind A") << quint8(2) << QStringLiteral("x_fwa.tmp");
        QTest::newRow("kind B") << quint8(1) << QStringLiteral("x_fwb.tmp");
    }
    void replaysInRecordedOrder()
    {
        QFETCH(quint8, kind);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QByteArray a = message(7, QByteArray("first answer"));
        const QByteArray b = message(8, QByteArray("second answer"));
        writeRecording(dir.filePath(fileName), {a, b});
        // The other kind's file must not be the one served.
        writeRecording(dir.filePath(kind == 2 ? "y_fwb.tmp" : "y_fwa.tmp"), {message(9, "wrong")});

        Updater updater(0);
        LocalServeur server(&updater, 1);
        server.setFirmwareDirectory(dir.path());
        QSignalSpy errors(&server, &LocalServeur::error);
        QCOMPARE(updater.getServerHost(), QStringLiteral("127.0.0.1"));
        QCOMPARE(updater.getServerPort(), server.serverPort());

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(TestSupport::patience(10000)));
        QCOMPARE(exchange(client, request(kind), a.size()), a);
        QCOMPARE(exchange(client, message(3, QByteArray("ack")), b.size()), b);
        QByteArray refusal(LocalServeur::HeaderSize, '\0');
        refusal[1] = char(0xFE);
        QCOMPARE(exchange(client, message(3, QByteArray("ack"))), refusal);
        QTRY_COMPARE(errors.count(), 1);
    }

    void aDamagedRecordingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray hugeCount(4, '\xff');
        QTest::newRow("count past the file") << hugeCount;
        QTest::newRow("length past the file") << QByteArray::fromHex("00000001" "7fffffff" "0102");
        QTest::newRow("cut short") << QByteArray::fromHex("000000");
    }
    void aDamagedRecordingIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile f(dir.filePath("rec_fwa.tmp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QList<QByteArray> out{QByteArray("stale")};
        QVERIFY(!LocalServeur::readRecording(f.fileName(), &out));
        QVERIFY(out.isEmpty());

        // Served as an empty recording: the first answer is the refusal.
        Updater updater(0);
        LocalServeur server(&updater, 1);
        server.setFirmwareDirectory(dir.path());
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(TestSupport::patience(10000)));
        QCOMPARE(quint8(exchange(client, request(2)).at(1)), quint8(0xFE));
    }

    void withoutUpdaterItDoesNothing()
    {
        LocalServeur idle(nullptr, 1);
        QCOMPARE(idle.getMode(), 2);
        QCOMPARE(idle.serverPort(), quint16(0));
    }
};

LUMETRA_TEST_MAIN_WITH_MOUNTS(QCoreApplication, TestLocalServeur)
#include "tst_localserveur.moc"
