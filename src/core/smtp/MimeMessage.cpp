/*
 * Builds a message from a sender, three recipient lists, a subject and one content part, and
 * writes the headers followed by the content's own text. By default the content is a
 * multipart/related container that the message creates and deletes. addPart passes parts into that
 * container only while the content is exactly a MimeMultiPart. setContent replaces the content.
 * Addresses are held as raw pointers and are never deleted here.
 */
#include "MimeMessage.h"
#include "MimeMultiPart.h"
#include "QuotedPrintable.h"

#include <typeinfo>

namespace {
// Builds the text of a Q encoded word: the UTF-8 bytes in quoted-printable, then spaces become
// underscores and colons are escaped. Example: "a b:c" stays "a b:c" after encoding, becomes
// "a_b:c", then "a_b=3Ac".
QString qForm(const QString &text)
{
    return QuotedPrintable::encode(text.toUtf8())
        .replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QLatin1Char(':'), QLatin1String("=3A"));
}
} // namespace

MimeMessage::MimeMessage(bool createAutoMimeContent)
{
    // autoMimeContentCreated records ownership of this container for the destructor and for
    // setContent.
    if (createAutoMimeContent) {
        content = new MimeMultiPart(MimeMultiPart::Related);
        autoMimeContentCreated = true;
    }
}

MimeMessage::~MimeMessage()
{
    // Only automatic content is deleted; a part given through setContent stays with the caller.
    if (autoMimeContentCreated)
        delete content;
}

void MimeMessage::setSender(EmailAddress *e) { m_sender = e; }

// Type values other than To, Cc and Bcc are ignored, so the recipient is not stored.
void MimeMessage::addRecipient(EmailAddress *rcpt, int type)
{
    switch (type) {
    case To: recipientsTo.append(rcpt); break;
    case Cc: recipientsCc.append(rcpt); break;
    case Bcc: recipientsBcc.append(rcpt); break;
    default: break;
    }
}

void MimeMessage::addTo(EmailAddress *rcpt) { recipientsTo.append(rcpt); }
void MimeMessage::addCc(EmailAddress *rcpt) { recipientsCc.append(rcpt); }
void MimeMessage::addBcc(EmailAddress *rcpt) { recipientsBcc.append(rcpt); }
void MimeMessage::setSubject(const QString &s) { subject = s; }
void MimeMessage::setHeaderEncoding(MimePart::Encoding enc) { hEncoding = enc; }

void MimeMessage::addPart(MimePart *part)
{
    // typeid matches only the exact MimeMultiPart class, so with any other content the part is not
    // added anywhere.
    if (content && typeid(*content) == typeid(MimeMultiPart))
        static_cast<MimeMultiPart *>(content)->addPart(part);
}

void MimeMessage::setContent(MimePart *c)
{
    // The automatic container is deleted and the flag cleared, so content passed in later is never
    // deleted by this message.
    if (autoMimeContentCreated) {
        autoMimeContentCreated = false;
        delete content;
    }
    content = c;
}

// Dereferences the sender with no check, so setSender must have been given a non-null address.
const EmailAddress &MimeMessage::getSender() const { return *m_sender; }
EmailAddress *MimeMessage::sender() const { return m_sender; }

// Every type other than Cc or Bcc, invalid values included, yields the To list.
const QList<EmailAddress *> &MimeMessage::getRecipients(int type) const
{
    switch (type) {
    case Cc: return recipientsCc;
    case Bcc: return recipientsBcc;
    default: return recipientsTo;
    }
}

const QString &MimeMessage::getSubject() const { return subject; }

// Returns a copy: the children of a MimeMultiPart content, otherwise the single content part, or
// an empty list when there is no content.
const QList<MimePart *> MimeMessage::getParts() const
{
    if (content && typeid(*content) == typeid(MimeMultiPart))
        return static_cast<MimeMultiPart *>(content)->getParts();
    QList<MimePart *> res;
    if (content)
        res.append(content);
    return res;
}

// Needs content to be set: it is null after setContent(nullptr) or when the message was built
// without automatic content.
MimePart &MimeMessage::getContent() { return *content; }

QString MimeMessage::toString()
{
    // Names and the subject go out as one encoded word in the header encoding.
    auto encodedWord = [this](const QString &text) -> QString {
        // Example with Base64: "Hé" becomes "=?utf-8?B?SMOp?=". With 7-bit or 8-bit header
        // encoding the text is written unchanged.
        switch (hEncoding) {
        case MimePart::EncodingBase64:
            return QLatin1String("=?utf-8?B?") + QString::fromLatin1(text.toUtf8().toBase64()) + QLatin1String("?=");
        case MimePart::EncodingQuotedPrintable:
            return QLatin1String("=?utf-8?Q?") + qForm(text) + QLatin1String("?=");
        default:
            return text;
        }
    };
    // A nameless mailbox gets only a leading space before the angle brackets.
    auto address = [&](const EmailAddress *a) {
        QString out;
        if (!a->getName().isEmpty())
            out += QLatin1Char(' ') + encodedWord(a->getName());
        return out + QLatin1String(" <") + a->getAddress() + QLatin1Char('>');
    };
    auto addressList = [&](const QList<EmailAddress *> &list) {
        QString out;
        // Entries are joined by a bare comma, because each address already begins with a space.
        for (int i = 0; i < list.size(); ++i) {
            if (i != 0)
                out += QLatin1Char(',');
            out += address(list.at(i));
        }
        return out;
    };

    QString mime;
    mime += QLatin1String("From:");
    // Without a sender the From header is still written, with nothing after the colon.
    if (m_sender)
        mime += address(m_sender);
    mime += QLatin1String("\r\n");

    mime += QLatin1String("To:") + addressList(recipientsTo) + QLatin1String("\r\n");
    // Cc is written only when it has entries. Bcc recipients never appear in the headers and reach
    // the server only as envelope recipients.
    if (!recipientsCc.isEmpty())
        mime += QLatin1String("Cc:") + addressList(recipientsCc) + QLatin1String("\r\n");

    mime += QLatin1String("Subject: ") + encodedWord(subject);
    mime += QLatin1String("\r\n");
    mime += QLatin1String("MIME-Version: 1.0\r\n");
    // The content writes its own Content-Type, its other headers, the blank line and the body, so
    // it follows MIME-Version directly.
    if (content)
        mime += content->toString();
    return mime;
}
