// libFuzzer target for the mail client's reply reader: arbitrary server bytes are read line by
// line as a reply is, until the reply ends, the bytes run out or a line is refused.
#include "core/smtp/SmtpClient.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    for (int lines = 0; lines < 1000; ++lines) {
        QString line;
        int code = -1;
        const SmtpClient::ReplyLine got = SmtpClient::readReplyLine(&source, &line, &code);
        if (got == SmtpClient::ReplyLine::None || got == SmtpClient::ReplyLine::Malformed)
            break;
        if (code < 0 || code > 999 || line.contains(QLatin1Char('\n')))
            std::abort();
    }
    return 0;
}
