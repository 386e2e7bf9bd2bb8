#include "MimeAttachment.h"

MimeAttachment::MimeAttachment(QFile *file)
    : MimeFile(file)
{
}

MimeAttachment::MimeAttachment(const QByteArray &stream, const QString &fileName)
    : MimeFile(stream, fileName)
{
}

void MimeAttachment::prepare()
{
    // Appended on every preparation, as the part has always done.
    addHeaderLine(QStringLiteral("Content-disposition: attachment"));
    MimeFile::prepare();
}
