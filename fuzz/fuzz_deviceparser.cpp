// Feeds arbitrary bytes to the device's framed stream parser, its unframed file parser,
// the bloc dispatcher and the fragment joining, as a hostile or broken device would.
#include "device/DataBloc.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"
#include "device/Transform.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

QCoreApplication *app = nullptr;
Kanvo_p *engine = nullptr;
Fifo *fifo = nullptr;
Transform *transform = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Frames wrapped around fuzz bytes reach the dispatcher far more often than raw noise.
QByteArray framed(const uint8_t *data, size_t size)
{
    QByteArray out;
    size_t i = 0;
    while (i < size) {
        const uchar type = data[i++];
        const int len = DataBloc::lengthOf(type);
        const size_t take = qMin(size - i, size_t(len));
        QByteArray payload(reinterpret_cast<const char *>(data + i), int(take));
        payload.append(QByteArray(len - int(take), '\0'));
        i += take;
        const quint16 crc = crc16(reinterpret_cast<const uchar *>(payload.constData()), payload.size());
        out.append("\xB3\xA5\xE1", 3).append(char(type)).append(payload).append(char(crc & 0xFF)).append(char(crc >> 8));
    }
    return out;
}

} // namespace

// The parser drops bytes only after 25,000 of them without a frame: inputs may be long enough
// to get there unless the run says otherwise (libFuzzer reads its flags after this call).
static void allowLongInputs(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return;
    }
    static std::vector<char *> args;
    static char maxLen[] = "-max_len=65536";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, maxLen);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    allowLongInputs(argc, argv);
    static int qtArgc = 1;
    static char name[] = "fuzz_deviceparser";
    static char *qtArgv[] = {name, nullptr};
    app = new QCoreApplication(qtArgc, qtArgv);
    qInstallMessageHandler(quiet);
    // One engine for the whole run: constructing it per input would dominate the run time.
    engine = new Kanvo_p;
    engine->comType = KanvoComType_USB;
    engine->connectionState = 1;
    engine->streamMask = 0x0008; // no watchdog timer: the run stays free of the event loop
    fifo = new Fifo;
    engine->fifos << fifo;
    transform = new Transform(1700, 2630, 16499, 23629, -1, -1, 0, 0, 0, 0);
    QObject::connect(engine->getHandle(), &Kanvo::pen3D, transform, &Transform::getPen3D);
    QObject::connect(engine->getHandle(), &Kanvo::obj3D, transform, &Transform::getObj3D);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    fifo->remove(fifo->count);
    engine->fileFragments.clear();
    engine->firmwareFragments.clear();
    engine->streamMask = 0x0008;
    std::memset(engine->firmware, 0, sizeof engine->firmware);
    transform->setAreas(1700, 2630, 16499, 23629, -1, -1, 0, 0, data[0] & 3, 0);

    const uint8_t mode = data[0] >> 6;
    const uint8_t *body = data + 1;
    const size_t bodySize = size - 1;
    if (mode == 0) {
        // Raw bytes in chunks whose sizes the input chooses.
        size_t i = 0;
        while (i < bodySize) {
            const size_t chunk = qMin(bodySize - i, size_t(body[i]) + 1);
            fifo->push(QByteArray(reinterpret_cast<const char *>(body + i), int(chunk)));
            engine->parseStream(fifo);
            i += chunk;
        }
    } else if (mode == 1) {
        fifo->push(framed(body, bodySize));
        engine->parseStream(fifo);
    } else {
        QByteArray file(reinterpret_cast<const char *>(body), int(bodySize));
        engine->parseFile(file);
    }

    bool ok = false;
    Kanvo_p::assembleFragments(engine->fileFragments, &ok);
    Kanvo_p::missingFragments(engine->fileFragments);
    Kanvo_p::fragmentIndexes(engine->fileFragments);
    Kanvo_p::assembleFragments(engine->firmwareFragments, &ok);
    Kanvo_p::missingFragments(engine->firmwareFragments);
    engine->getSensorsPositions();
    return 0;
}
