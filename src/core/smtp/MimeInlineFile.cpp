/*
 * A MimeFile that adds an inline Content-Disposition header line before the file part is prepared.
 */
#include "MimeInlineFile.h"

MimeInlineFile::MimeInlineFile(QFile *file)
    : MimeFile(file)
{
}

void MimeInlineFile::prepare()
{
    addHeaderLine(QStringLiteral("Content-Disposition: inline"));
    MimeFile::prepare();
}
