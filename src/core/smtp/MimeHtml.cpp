/*
 * Reuses MimeText's UTF-8 text field and its preparation, and changes only the content type to
 * text/html.
 */
#include "MimeHtml.h"

MimeHtml::MimeHtml(const QString &html)
    : MimeText(html)
{
    cType = QStringLiteral("text/html");
}

void MimeHtml::setHtml(const QString &html) { text = html; }
const QString &MimeHtml::getHtml() const { return text; }
