// Guards the MIME text the error report is built from: quoted-printable escapes, line
// folding that never splits an escape, and the message/part layout a mail reader parses.
#include "TestEnvironment.h"
#include "core/smtp/EmailAddress.h"
#include "core/smtp/MimeAttachment.h"
#include "core/smtp/MimeContentFormatter.h"
#include "core/smtp/MimeMessage.h"
#include "core/smtp/MimeMultiPart.h"
#include "core/smtp/MimeText.h"
#include "core/smtp/QuotedPrintable.h"

#include <QSet>
#include <QTemporaryDir>

class TestMimeFormat : public QObject
{
    Q_OBJECT
private slots:
    void quotedPrintableEncode_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        // Rows are raw bytes and their encoded text; "=" itself must be escaped, since it starts
        // every escape.
        QTest::newRow("equals sign") << QByteArray("a=b") << QStringLiteral("a=3Db");
        QTest::newRow("latin e acute") << QByteArray("\xE9") << QStringLiteral("=E9");
        // CR and LF are escaped rather than kept as a line break.
        QTest::newRow("CR LF escaped") << QByteArray("\r\n") << QStringLiteral("=0D=0A");
        QTest::newRow("space and tilde kept") << QByteArray(" ~!") << QStringLiteral(" ~!");
        // The explicit size is needed because the literal begins with a NUL, which would otherwise
        // end it at length zero.
        QTest::newRow("NUL and DEL") << QByteArray("\x00\x7F", 2) << QStringLiteral("=00=7F");
    }
    void quotedPrintableEncode()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(QuotedPrintable::encode(input), expected);
        // Decoding the expected text must give back the input bytes, so every row is also a round
        // trip.
        QCOMPARE(QuotedPrintable::decode(expected), input);
    }

    void decodeKeepsMalformedEscapes()
    {
        // A "=" with no hex digits after it, or followed by non-hex characters, is kept as literal
        // bytes rather than dropped.
        QCOMPARE(QuotedPrintable::decode(QStringLiteral("a=")), QByteArray("a="));
        QCOMPARE(QuotedPrintable::decode(QStringLiteral("=zz")), QByteArray("=zz"));
    }

    void base64FoldsAt76()
    {
        // 152 characters are exactly two lines of 76.
        const QString content(152, QLatin1Char('A'));
        const QString folded = MimeContentFormatter(76).format(content, false);
        // Lines are joined by one CR LF with none after the last, and with false no "=" is added
        // at the break.
        QCOMPARE(folded, QString(76, QLatin1Char('A')) + QLatin1String("\r\n") + QString(76, QLatin1Char('A')));
        const QString shortLast = MimeContentFormatter(76).format(QString(80, QLatin1Char('B')));
        // 80 characters fold as 76 plus the 4 left over on the last line.
        QCOMPARE(shortLast.split(QLatin1String("\r\n")).last().size(), 4);
    }

    void quotedPrintableSoftBreaks()
    {
        const QString folded = MimeContentFormatter(76).format(QString(80, QLatin1Char('x')), true);
        // The soft-break "=" counts toward the 76, so each folded line holds 75 characters: 75 + 5
        // = 80.
        QCOMPARE(folded, QString(75, QLatin1Char('x')) + QLatin1String("=\r\n") + QString(5, QLatin1Char('x')));
    }

    void escapeNeverSplit()
    {
        // The escape would start at position 74: it moves whole to the next line.
        const QString content = QString(73, QLatin1Char('x')) + QLatin1String("=3Dyy");
        const QString folded = MimeContentFormatter(76).format(content, true);
        // Breaking after the 73 characters gives a first line of 74 including its soft "=", and
        // the escape then opens the next line.
        QCOMPARE(folded, QString(73, QLatin1Char('x')) + QLatin1String("=\r\n=3Dyy"));
        // A LF restarts the line count.
        const QString withBreak = QString(70, QLatin1Char('a')) + QLatin1Char('\n') + QString(70, QLatin1Char('b'));
        // Each side of the LF is 70 characters, under the limit, so nothing is folded; counted as
        // one run of 141 it would be.
        QCOMPARE(MimeContentFormatter(76).format(withBreak, true), withBreak);
    }

    void messageHeaders()
    {
        MimeMessage message(true);
        EmailAddress from(QStringLiteral("sender@example.org"), QStringLiteral("Sender"));
        EmailAddress to1(QStringLiteral("a@example.org"), QStringLiteral("A"));
        EmailAddress to2(QStringLiteral("b@example.org"));
        EmailAddress bcc(QStringLiteral("hidden@example.org"), QStringLiteral("Hidden"));
        message.setSender(&from);
        message.addTo(&to1);
        message.addTo(&to2);
        message.addBcc(&bcc);
        message.setSubject(QStringLiteral("Hello: world"));
        MimeText text(QStringLiteral("body"));
        message.addPart(&text);

        const QString out = message.toString();
        // Header order is From, To, Subject, MIME-Version, then Content-Type; an address without a
        // name is written in angle brackets alone, and several recipients are joined by ", ".
        QVERIFY(out.startsWith(QLatin1String("From: Sender <sender@example.org>\r\n"
                                             "To: A <a@example.org>, <b@example.org>\r\n"
                                             "Subject: Hello: world\r\nMIME-Version: 1.0\r\n"
                                             "Content-Type: multipart/related; boundary=")));
        // No Cc header appears when there are no Cc recipients, and the Bcc address appears
        // nowhere in the text.
        QVERIFY(!out.contains(QLatin1String("Cc:")));
        QVERIFY(!out.contains(QLatin1String("hidden@example.org")));

        message.setHeaderEncoding(MimePart::EncodingQuotedPrintable);
        // In a Q encoded-word the ":" becomes an escape and the space an underscore.
        QVERIFY(message.toString().contains(QLatin1String("Subject: =?utf-8?Q?Hello=3A_world?=\r\n")));
        message.setHeaderEncoding(MimePart::EncodingBase64);
        // With Base64 only the display name is encoded; the address in brackets stays plain.
        QVERIFY(message.toString().contains(QLatin1String("From: =?utf-8?B?U2VuZGVy?= <sender@example.org>")));
    }

    void attachmentOfMissingFileIsEmpty()
    {
        QTemporaryDir dir;
        // The file lies in a fresh temporary directory and is never created, so there are no bytes
        // to read.
        MimeAttachment attachment(new QFile(dir.filePath(QStringLiteral("gone.csv"))));
        const QString text = attachment.toString();
        // The name parameter still comes from the file name, and the body after the blank line is
        // empty apart from its closing CR LF.
        QCOMPARE(text, QStringLiteral("Content-Type: application/octet-stream; name=\"gone.csv\"\r\n"
                                      "Content-Transfer-Encoding: base64\r\n"
                                      "Content-disposition: attachment\r\n\r\n\r\n"));
    }

    void boundariesComeFromOneByte()
    {
        QSet<QString> boundaries;
        for (int i = 0; i < 2000; ++i) {
            MimeMultiPart part;
            // Text from "boundary=" up to the first CR of the part's header.
            const QString type = part.toString().section(QLatin1String("boundary="), 1).section(QLatin1Char('\r'), 0, 0);
            QCOMPARE(type.size(), 32);
            boundaries.insert(type);
        }
        // Over 2000 parts, no more than 256 distinct boundaries may appear, the number of values a
        // single byte can take.
        QVERIFY(boundaries.size() <= 256);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestMimeFormat)
#include "tst_mimeformat.moc"
