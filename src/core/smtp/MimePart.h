// One part of a MIME message: its headers and its content, written out (and cached)
// in the encoding it names. Lines end in CR LF except inside 8-bit content.
#pragma once

#include "MimeContentFormatter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MimePart : public QObject
{
    Q_OBJECT
public:
    enum Encoding { Encoding7Bit = 0, Encoding8Bit = 1, EncodingBase64 = 2, EncodingQuotedPrintable = 3 };

    MimePart();
    ~MimePart() override;

    const QString &getHeader() const;
    const QByteArray &getContent() const;
    void setContent(const QByteArray &content);
    void setHeader(const QString &header);
    void addHeaderLine(const QString &line);

    void setContentId(const QString &cId);
    const QString &getContentId() const;
    void setContentName(const QString &cName);
    const QString &getContentName() const;
    void setContentType(const QString &cType);
    const QString &getContentType() const;
    void setCharset(const QString &charset);
    const QString &getCharset() const;
    void setEncoding(Encoding enc);
    Encoding getEncoding() const;
    MimeContentFormatter &getContentFormatter();

    virtual QString toString();
    virtual void prepare();

protected:
    QString header;
    QByteArray content;
    QString cId;
    QString cName;
    QString cType;
    QString cCharset;
    QString cBoundary;
    Encoding cEncoding = Encoding7Bit;
    QString mimeString;
    bool prepared = false;
    MimeContentFormatter formatter;
};
