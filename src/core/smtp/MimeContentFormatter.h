// Folds encoded MIME content into lines of bounded length (76 characters by default),
// with soft line breaks in quoted-printable mode. Each MIME part owns one.
#pragma once

#include <QObject>
#include <QString>

class MimeContentFormatter : public QObject
{
    Q_OBJECT
public:
    explicit MimeContentFormatter(int maxLength = 76);

    void setMaximumLength(int length);
    int getMaximumLength() const;

    QString format(const QString &content, bool quotedPrintable = false) const;

private:
    int m_maxLength;
};
