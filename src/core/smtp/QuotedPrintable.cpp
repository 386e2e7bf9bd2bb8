/*
 * Keeps printable ASCII other than '=' and escapes every other byte as '=' plus two uppercase
 * hexadecimal digits; decode reverses that escape form. Neither function deals with line length.
 */
#include "QuotedPrintable.h"

QString QuotedPrintable::encode(const QByteArray &input)
{
    static const char hex[] = "0123456789ABCDEF";
    QString output;
    output.reserve(input.size() * 3);
    for (const char ch : input) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        // Example: byte 0xC3 becomes "=C3" and '=' becomes "=3D". CR and LF become "=0D" and
        // "=0A", so line ends are escaped too.
        if (byte >= 0x20 && byte <= 0x7E && byte != '=') {
            output.append(QLatin1Char(ch));
        } else {
            output.append(QLatin1Char('='));
            output.append(QLatin1Char(hex[byte >> 4]));
            output.append(QLatin1Char(hex[byte & 0x0F]));
        }
    }
    return output;
}

namespace {
int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}
} // namespace

QByteArray QuotedPrintable::decode(const QString &input)
{
    QByteArray output;
    output.reserve(input.size());
    for (int i = 0; i < input.size(); ++i) {
        // An '=' needs two characters after it. With "=4" at the end, i + 2 equals the size, so
        // both characters are copied literally.
        if (input.at(i) == QLatin1Char('=') && i + 2 < input.size()) {
            const int hi = hexDigit(input.at(i + 1));
            const int lo = hexDigit(input.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                output.append(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        output.append(input.at(i).toLatin1());
    }
    return output;
}
