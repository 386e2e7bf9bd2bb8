#include "MimeFile.h"

#include <QFile>
#include <QFileInfo>

MimeFile::MimeFile(QFile *f)
    : file(f)
{
    cType = QStringLiteral("application/octet-stream");
    cName = QFileInfo(*f).fileName();
    cEncoding = EncodingBase64;
}

MimeFile::MimeFile(const QByteArray &stream, const QString &fileName)
{
    cEncoding = EncodingBase64;
    cType = QStringLiteral("application/octet-stream");
    cName = fileName;
    content = stream;
}

MimeFile::~MimeFile()
{
    delete file;
}

void MimeFile::prepare()
{
    if (file) {
        // A missing or unreadable file is sent as an empty part rather than failing the mail.
        content.clear();
        if (file->open(QIODevice::ReadOnly)) {
            content = file->readAll();
            file->close();
        }
    }
    MimePart::prepare();
}
