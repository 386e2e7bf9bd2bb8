// An e-mail message: sender, recipients, subject and a content part, written out as the
// text sent after DATA. It owns only the content it creates itself (automatic content).
#pragma once

#include "EmailAddress.h"
#include "MimePart.h"

#include <QList>
#include <QObject>

class MimeMessage : public QObject
{
    Q_OBJECT
public:
    enum RecipientType { To = 0, Cc = 1, Bcc = 2 };

    explicit MimeMessage(bool createAutoMimeContent = true);
    ~MimeMessage() override;

    void setSender(EmailAddress *sender);
    void addRecipient(EmailAddress *recipient, int type = To);
    void addTo(EmailAddress *recipient);
    void addCc(EmailAddress *recipient);
    void addBcc(EmailAddress *recipient);
    void setSubject(const QString &subject);
    void addPart(MimePart *part);
    void setContent(MimePart *content);
    void setHeaderEncoding(MimePart::Encoding encoding);

    const EmailAddress &getSender() const;
    EmailAddress *sender() const;
    const QList<EmailAddress *> &getRecipients(int type = To) const;
    const QString &getSubject() const;
    const QList<MimePart *> getParts() const;
    MimePart &getContent();

    virtual QString toString();

protected:
    EmailAddress *m_sender = nullptr;
    QList<EmailAddress *> recipientsTo;
    QList<EmailAddress *> recipientsCc;
    QList<EmailAddress *> recipientsBcc;
    QString subject;
    MimePart *content = nullptr;
    bool autoMimeContentCreated = false;
    MimePart::Encoding hEncoding = MimePart::Encoding8Bit;
};
