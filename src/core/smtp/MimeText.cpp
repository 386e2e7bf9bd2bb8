/*
 * Stores the text as a QString and turns it into UTF-8 content at each preparation, just before
 * MimePart renders it.
 */
#include "MimeText.h"

MimeText::MimeText(const QString &txt)
    : text(txt)
{
    cType = QStringLiteral("text/plain");
    cCharset = QStringLiteral("utf-8");
    cEncoding = Encoding8Bit;
}

void MimeText::setText(const QString &txt) { text = txt; }
const QString &MimeText::getText() const { return text; }

void MimeText::prepare()
{
    content = text.toUtf8();
    MimePart::prepare();
}
