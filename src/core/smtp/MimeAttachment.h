// A file part shown by mail readers as an attachment.
#pragma once

#include "MimeFile.h"

class MimeAttachment : public MimeFile
{
    Q_OBJECT
public:
    explicit MimeAttachment(QFile *file);
    MimeAttachment(const QByteArray &stream, const QString &fileName);

protected:
    void prepare() override;
};
