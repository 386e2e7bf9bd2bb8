// A binary part (application/octet-stream, Base64) read from a file when written,
// or built from bytes already in memory. Owns its QFile.
#pragma once

#include "MimePart.h"

class QFile;

class MimeFile : public MimePart
{
    Q_OBJECT
public:
    explicit MimeFile(QFile *file);
    MimeFile(const QByteArray &stream, const QString &fileName);
    ~MimeFile() override;

    void prepare() override;

protected:
    QFile *file = nullptr;
};
