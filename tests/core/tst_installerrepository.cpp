// An installer repository record must survive a trip through QVariant and QDataStream
// unchanged, and its display name must fall back to the address without being stored.
#include "TestEnvironment.h"
#include "core/InstallerRepository.h"

using QInstaller::Repository;

class TestInstallerRepository : public QObject
{
    Q_OBJECT
private slots:
    void constructors()
    {
        // A default-constructed record is neither default, enabled nor valid.
        const Repository plain;
        QVERIFY(!plain.isDefault());
        QVERIFY(!plain.isEnabled());
        QVERIFY(!plain.isValid());
        // Built from an address and true, it is default and enabled, and with no stored name
        // displayname returns the address text.
        const Repository fromUrl(QUrl(QStringLiteral("https://repo.example.org/lumetra")), true);
        QVERIFY(fromUrl.isDefault());
        QVERIFY(fromUrl.isEnabled());
        QCOMPARE(fromUrl.displayname(), QStringLiteral("https://repo.example.org/lumetra"));
        Repository named = fromUrl;
        named.setDisplayName(fromUrl.url().toString());
        // Equality sees the stored name, so setting it to the fallback text still makes the two
        // records differ.
        QVERIFY(named != fromUrl); // the stored name differs even though both show the same
    }

    void streamRoundTrip()
    {
        // Spaces, a query, non-ASCII letters and ';' in the fields must all come back unchanged.
        Repository r(QUrl(QStringLiteral("https://repo.example.org/path with space?q=é")), false);
        r.setUsername(QStringLiteral("ünïcode user"));
        r.setPassword(QStringLiteral("p@ss;word"));
        r.setDisplayName(QStringLiteral("Main repository"));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Writer and reader use the same stream version, so the byte layout matches.
            out.setVersion(QDataStream::Qt_5_9);
            out << r;
        }
        Repository back;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(back == r);

        // Also as a QVariant through the registered stream operators.
        QByteArray viaVariant;
        {
            QDataStream out(&viaVariant, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << QVariant::fromValue(r);
        }
        QVariant v;
        QDataStream in2(viaVariant);
        in2.setVersion(QDataStream::Qt_5_9);
        in2 >> v;
        // The type must be known by the name "Repository" under the same id, which QVariant needs
        // to stream the value through the registered operators.
        QCOMPARE(QMetaType::type("Repository"), qMetaTypeId<Repository>());
        QVERIFY(v.value<Repository>() == r);
    }

    void truncatedStreamFailsCleanly()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << Repository(QUrl(QStringLiteral("https://x.example")), true);
        }
        // Cutting the last five bytes leaves the final field incomplete, so reading must stop with
        // ReadPastEnd.
        bytes.chop(5);
        Repository back;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        in >> back;
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestInstallerRepository)
#include "tst_installerrepository.moc"
