// libFuzzer target for the firmware relay's side of the update server: arbitrary bytes arrive
// from the server in chunks the input chooses, the device taking each batch in between. The
// relay must frame, queue and relay them or end the update, never read past a message or
// take memory a length field asks for.
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"
#include "device/Updater.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

namespace {

Updater *updater = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int qtArgc = 1;
    static char name[] = "fuzz_updaterrelay";
    static char *qtArgv[] = {name, nullptr};
    new QCoreApplication(qtArgc, qtArgv);
    qInstallMessageHandler(quiet);
    // A device without transport: its blocs go nowhere, as the relay's counters need.
    auto *engine = new Kanvo_p;
    engine->connectionState = 1;
    engine->serialNumber = 1234;
    updater = new Updater(0);
    updater->setKanvo(engine->getHandle(), 7, 2, 535, 0);
    // Nothing listens here; the connection is declared made by hand below.
    updater->setServer(QStringLiteral("127.0.0.1"), 9);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The framing alone, over the whole input.
    QByteArray whole(reinterpret_cast<const char *>(data), int(size));
    QList<QByteArray> messages;
    Updater::takeServerMessages(whole, &messages);

    updater->launchUpdate();
    updater->onConnexionSuccess();
    size_t i = 0;
    while (i < size && updater->isRelaying()) {
        const size_t chunk = qMin(size - i, size_t(data[i]) * 64 + 1);
        updater->receiveFromServer(QByteArray(reinterpret_cast<const char *>(data + i), int(chunk)));
        i += chunk;
        if (updater->pendingBlocs() > 0)
            updater->onOperationDone(OpResponseStatus_Success, quint64(updater->pendingBlocs() - 1));
    }
    updater->stopUpdate();
    // What the socket left to the event loop (the abandoned connection attempt, deferred
    // deletions) goes now, or it would pile up over a run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
