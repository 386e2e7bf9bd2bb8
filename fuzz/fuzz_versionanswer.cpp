// libFuzzer target for the version check's verdict on an HTTP answer: the first two bytes are
// the status, the rest the body. Only a 2xx status with one decimal number may give a version.
#include "device/Updater.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int status = (data[0] << 8 | data[1]) % 1000;
    const QByteArray body(reinterpret_cast<const char *>(data + 2), int(size - 2));
    quint32 latest = 0;
    const bool ok = Updater::readVersionAnswer(status, body, &latest);
    if (ok && (status < 200 || status > 299 || body.size() > Updater::MaxVersionAnswerBytes))
        std::abort();
    return 0;
}
