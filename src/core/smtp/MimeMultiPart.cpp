/*
 * Collects child parts and, when prepared, writes each one after a "--boundary" line and ends with
 * "--boundary--", storing the result as its own content. The boundary is fixed at construction and
 * reaches the Content-Type line through MimePart::prepare.
 */
#include "MimeMultiPart.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
// Indexed by MultiPartType, so the order must match the enum from Mixed to Encrypted.
const char *const kTypeNames[] = {"multipart/mixed",  "multipart/digest", "multipart/alternative",
                                  "multipart/related", "multipart/report", "multipart/signed",
                                  "multipart/encrypted"};
} // namespace

MimeMultiPart::MimeMultiPart(MultiPartType t)
{
    setMimeType(t);
    cEncoding = Encoding8Bit;
    // One random byte hashed: at most 256 distinct boundaries, which is all a single
    // nesting level needs.
    const char seed = static_cast<char>(QRandomGenerator::global()->bounded(256));
    // The boundary is the 32 hexadecimal digits of the MD5 digest.
    cBoundary = QString::fromLatin1(QCryptographicHash::hash(QByteArray(1, seed), QCryptographicHash::Md5).toHex());
}

void MimeMultiPart::setMimeType(MultiPartType t)
{
    type = t;
    const int index = static_cast<int>(t);
    // An out-of-range value still changes type but keeps the previous content type string.
    if (index >= 0 && index <= static_cast<int>(Encrypted))
        cType = QLatin1String(kTypeNames[index]);
}

MimeMultiPart::MultiPartType MimeMultiPart::getMimeType() const { return type; }
const QList<MimePart *> &MimeMultiPart::getParts() const { return parts; }
void MimeMultiPart::addPart(MimePart *part) { parts.append(part); }

void MimeMultiPart::prepare()
{
    // Clearing first means that preparing again rebuilds the body instead of adding to it.
    content.clear();
    QString body;
    for (MimePart *part : qAsConst(parts)) {
        body += QLatin1String("--") + cBoundary + QLatin1String("\r\n");
        // Each child is prepared again here, so its text is rebuilt from its current state instead
        // of being taken from its cache.
        part->prepare();
        body += part->toString();
    }
    body += QLatin1String("--") + cBoundary + QLatin1String("--\r\n");
    // Stored as UTF-8 with 8-bit encoding, so MimePart::prepare turns it back into the same text.
    content = body.toUtf8();
    MimePart::prepare();
}
