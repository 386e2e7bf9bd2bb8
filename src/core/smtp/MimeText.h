// A text/plain part in UTF-8, sent as 8-bit.
#pragma once

#include "MimePart.h"

class MimeText : public MimePart
{
    Q_OBJECT
public:
    explicit MimeText(const QString &text = QString());

    void setText(const QString &text);
    const QString &getText() const;

    void prepare() override;

protected:
    QString text;
};
