// Quoted-printable encoding of MIME part bodies and encoded-word headers.
// Encoding never folds lines: folding is MimeContentFormatter's job.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QuotedPrintable : public QObject
{
    Q_OBJECT
public:
    static QString encode(const QByteArray &input);
    // Expects "=XY" escapes with uppercase hexadecimal digits; a malformed escape
    // is kept as its literal characters.
    static QByteArray decode(const QString &input);

private:
    QuotedPrintable() = default;
};
