// A text/html part in UTF-8, sent as 8-bit.
#pragma once

#include "MimeText.h"

class MimeHtml : public MimeText
{
    Q_OBJECT
public:
    explicit MimeHtml(const QString &html = QString());

    void setHtml(const QString &html);
    const QString &getHtml() const;
};
