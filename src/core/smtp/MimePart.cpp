/*
 * Holds a part's header fields and raw content and renders them into mimeString: Content-Type with
 * optional name, charset and boundary, the transfer encoding, an optional Content-ID, any extra
 * header lines, a blank line, then the encoded body. Subclasses fill content in their prepare
 * overrides and then call this base prepare. toString prepares only on its first call and returns
 * the cached text after that, so later setter calls show up only after prepare runs again.
 */
#include "MimePart.h"
#include "QuotedPrintable.h"

MimePart::MimePart()
    : formatter(76)
{
}

MimePart::~MimePart() = default;

const QString &MimePart::getHeader() const { return header; }
const QByteArray &MimePart::getContent() const { return content; }
void MimePart::setContent(const QByteArray &c) { content = c; }
void MimePart::setHeader(const QString &h) { header = h; }
// Each extra line gets its own CR LF. The block is written after Content-ID.
void MimePart::addHeaderLine(const QString &line) { header += line + QLatin1String("\r\n"); }
void MimePart::setContentId(const QString &id) { cId = id; }
const QString &MimePart::getContentId() const { return cId; }
void MimePart::setContentName(const QString &name) { cName = name; }
const QString &MimePart::getContentName() const { return cName; }
void MimePart::setContentType(const QString &type) { cType = type; }
const QString &MimePart::getContentType() const { return cType; }
void MimePart::setCharset(const QString &charset) { cCharset = charset; }
const QString &MimePart::getCharset() const { return cCharset; }
void MimePart::setEncoding(Encoding enc) { cEncoding = enc; }
MimePart::Encoding MimePart::getEncoding() const { return cEncoding; }
MimeContentFormatter &MimePart::getContentFormatter() { return formatter; }

QString MimePart::toString()
{
    if (!prepared)
        prepare();
    return mimeString;
}

void MimePart::prepare()
{
    // Starting from empty lets a second preparation replace the text instead of adding to it.
    mimeString = QString();

    mimeString.append(QLatin1String("Content-Type: ")).append(cType);
    if (!cName.isEmpty())
        mimeString.append(QLatin1String("; name=\"")).append(cName).append(QLatin1Char('"'));
    if (!cCharset.isEmpty())
        mimeString.append(QLatin1String("; charset=")).append(cCharset);
    if (!cBoundary.isEmpty())
        mimeString.append(QLatin1String("; boundary=")).append(cBoundary);
    mimeString.append(QLatin1String("\r\n"));

    mimeString.append(QLatin1String("Content-Transfer-Encoding: "));
    switch (cEncoding) {
    case Encoding7Bit: mimeString.append(QLatin1String("7bit")); break;
    case Encoding8Bit: mimeString.append(QLatin1String("8bit")); break;
    case EncodingBase64: mimeString.append(QLatin1String("base64")); break;
    case EncodingQuotedPrintable: mimeString.append(QLatin1String("quoted-printable")); break;
    }
    mimeString.append(QLatin1String("\r\n"));

    if (!cId.isEmpty())
        mimeString.append(QLatin1String("Content-ID: <")).append(cId).append(QLatin1String(">\r\n"));

    // Each header line already ends in CR LF, so this CR LF makes the blank line that separates
    // headers from body.
    mimeString.append(header).append(QLatin1String("\r\n"));

    switch (cEncoding) {
    case Encoding7Bit:
        // fromUtf8 on the raw pointer stops at the first NUL, as the text form expects.
        mimeString.append(QString::fromLatin1(QString::fromUtf8(content.constData()).toLatin1()));
        break;
    case Encoding8Bit:
        mimeString.append(QString::fromUtf8(content.constData()));
        break;
    case EncodingBase64:
        // Base64 output has no line breaks of its own; the formatter folds it to its maximum
        // length, 76 unless changed.
        mimeString.append(formatter.format(QString::fromLatin1(content.toBase64())));
        break;
    case EncodingQuotedPrintable:
        // The true flag asks the formatter for soft line breaks, because the encoder itself never
        // folds.
        mimeString.append(formatter.format(QuotedPrintable::encode(content), true));
        break;
    }
    mimeString.append(QLatin1String("\r\n"));
    prepared = true;
}
