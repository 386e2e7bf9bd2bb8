/*
 * Turns the bytes a transport pushes into a Fifo into checked blocs, and emits each one as a
 * signal on the engine or on its Kanvo handle, the object created with it. parseStream first moves
 * every complete frame out of the FIFO and trims it, then dispatches the queued blocs, so a
 * receiver that runs an event loop and re-enters the parser finds a consistent buffer.
 * DispatchScope counts these nested parses, so that release() posts the deletion only once the
 * outermost parse has returned. While a continuous stream is subscribed, every bloc restarts a
 * watchdog, and a silent device is sent one request before it is reported lost. The file also
 * reassembles file and firmware fragments, and runs an identification sequence: it opens the
 * device, sends one request per flag, and closes the device once every answer has come.
 */
#include "device/Kanvo_p.h"

#include "device/Fifo.h"
#include "device/Kanvo.h"

#include <QDebug>
#include <QHash>
#include <cstring>

void registerKanvoMetaTypes()
{
    // The function-local static runs its lambda once, even when several engines are built, so each
    // type is registered a single time and can then travel through queued signal connections.
    static const bool done = [] {
        qRegisterMetaType<KanvoComType>("KanvoComType");
        qRegisterMetaType<BatteryStatus>("BatteryStatus");
        qRegisterMetaType<SDCardEventState>("SDCardEventState");
        qRegisterMetaType<OpResponseStatus>("OpResponseStatus");
        qRegisterMetaType<OpAccelerationStatus>("OpAccelerationStatus");
        qRegisterMetaType<KanvoConfig>("KanvoConfig");
        qRegisterMetaType<KanvoConnectionFailure>("KanvoConnectionFailure");
        qRegisterMetaType<S_ORVO_DATABLOC_HID_CONFIG>("S_ORVO_DATABLOC_HID_CONFIG");
        qRegisterMetaType<S_ORVO_DATABLOC_RESULT_TESTS>("S_ORVO_DATABLOC_RESULT_TESTS");
        qRegisterMetaType<UINT8>("UINT8");
        qRegisterMetaType<UINT32>("UINT32");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<QList<qreal>>("QList<qreal>");
        qRegisterMetaType<QMatrix3x3>("QMatrix3x3");
        qRegisterMetaType<Kanvo *>("Kanvo*");
        return true;
    }();
    Q_UNUSED(done)
}

// The watchdog uses string-based SIGNAL/SLOT, so catchDisconnectionTimerTimeout must stay declared
// as a slot. The handle's own disconnection signal stops the watchdog.
Kanvo_p::Kanvo_p() : QObject(nullptr), name(QStringLiteral("Unknown"))
{
    registerKanvoMetaTypes();
    handle = new Kanvo(this);
    identificationTimer = new QTimer();
    connect(&watchdog, SIGNAL(timeout()), this, SLOT(catchDisconnectionTimerTimeout()));
    connect(handle, &Kanvo::deviceIsDisconnected, this, &Kanvo_p::catchDeviceIsDisconnected);
}

Kanvo_p::~Kanvo_p()
{
    // Transports append their FIFOs to fifos (KanvoUSB does so in its constructor), and the engine
    // deletes them here.
    qDeleteAll(fifos);
    fifos.clear();
    delete identificationTimer;
    identificationTimer = nullptr;
    delete handle;
    handle = nullptr;
}

// Counts the dispatches under way on an engine; the last one to end carries out a release
// asked for meanwhile, from the outermost frame, so the deletion is posted at the level of
// the event loop that called the parser and runs only once the parser has returned.
class DispatchScope
{
public:
    explicit DispatchScope(Kanvo_p *engine) : e(engine) { ++e->dispatchDepth; }
    // Example: parseStream enters at depth 1, a receiver runs an event loop, readData parses again
    // at depth 2, and release() is called there. The inner scope ends at depth 1 and nothing
    // happens; the outer scope ends at depth 0 and posts deleteLater.
    ~DispatchScope()
    {
        if (--e->dispatchDepth == 0 && e->releaseRequested && !e->deletionPosted) {
            e->deletionPosted = true;
            e->deleteLater();
        }
    }
    DispatchScope(const DispatchScope &) = delete;
    DispatchScope &operator=(const DispatchScope &) = delete;

private:
    Kanvo_p *e;
};

void Kanvo_p::release()
{
    // Detaching the handle first means callers that hold the Kanvo no longer reach this engine.
    if (handle)
        handle->setEngine(nullptr);
    releaseRequested = true;
    // A released device reports nothing more.
    watchdog.stop();
    if (identificationTimer)
        identificationTimer->stop();
    // Emptying the queue ends dispatchPending's loop; blocs already parsed but not yet dispatched
    // are dropped.
    pendingBlocs.clear();
    // deletionPosted keeps deleteLater from being posted twice, either here or by a DispatchScope
    // that ends later.
    if (dispatchDepth == 0 && !deletionPosted) {
        deletionPosted = true;
        deleteLater();
    }
}

// Base defaults: open and close report success, there is no port name, and outgoing bytes are
// dropped. Transports such as KanvoUSB override all four.
bool Kanvo_p::open() { return true; }
bool Kanvo_p::close() { return true; }
QString Kanvo_p::getPortName() { return QString(); }
void Kanvo_p::sendData(QByteArray) {}

void Kanvo_p::sendBloc(const DataBloc &bloc)
{
    // The device does not stream during a firmware update.
    if (bloc.type == DATABLOC_FIRMWARE && watchdog.isActive()) {
        watchdog.stop();
        // With the mask cleared, dispatchBloc no longer restarts the watchdog, and a later timeout
        // returns at once without probing.
        streamMask = 0;
    }
    // Observers get the frame before the transport writes it.
    emit DataToBeSent(bloc.frame);
    sendData(bloc.frame);
}

void Kanvo_p::markDisconnected()
{
    // Only the change from connected to disconnected emits, so KanvoUSB calling this before
    // close() still reports one disconnection.
    if (connectionState != 1)
        return;
    connectionState = 0;
    if (handle)
        emit handle->deviceIsDisconnected();
}

void Kanvo_p::reportStreamGap()
{
    // The next sample's counter is not compared across the loss: one gap, reported here.
    penCounterKnown = false;
    // After release() the gap is still recorded, through penCounterKnown, but no longer signalled.
    if (handle && !releaseRequested)
        emit handle->penStreamGap();
}

void Kanvo_p::notePenCounter(quint16 counter)
{
    // Modulo 2^16, so the counter's wrap is a step like any other.
    if (penCounterKnown && quint16(counter - lastPenCounter) > MaxPenCounterStep && handle)
        emit handle->penStreamGap();
    // After a gap or a reset, the first counter is only recorded and is never compared.
    lastPenCounter = counter;
    penCounterKnown = true;
}

void Kanvo_p::sendSubscription()
{
    probing = false;
    // Only USB and BLE transports are watched; for other transports the mask is sent and no timer
    // changes.
    if (comType == KanvoComType_USB || comType == KanvoComType_BLE) {
        if (streamMask & ContinuousStreamMask)
            watchdog.start(watchdogIntervalMs);
        else
            watchdog.stop();
    }
    DataBloc bloc;
    bloc.buildStreamMask(streamMask);
    sendBloc(bloc);
}

void Kanvo_p::catchDisconnectionTimerTimeout()
{
    // Two stages: the first timeout sends the probe and waits probeWaitMs; a timeout that comes
    // while still probing falls through to reportLinkLost.
    watchdog.stop();
    if (!(streamMask & ContinuousStreamMask)) {
        probing = false;
        return;
    }
    // Silence alone does not show that the device is gone: a window may have paused the
    // stream it was sending (the drawings browser switches the pen off, the magnetic check
    // too). The device is asked for its battery state; any bloc it sends back restarts the
    // watch, and only a device that stays silent after the question is reported lost.
    if (!probing && connectionState == 1 && handle) {
        probing = true;
        handle->sendRequest(1);
        // The write may have ended the link at once (its port gone): that was reported already.
        if (probing && connectionState == 1 && !releaseRequested)
            watchdog.start(probeWaitMs);
        return;
    }
    // Reached when a probe got no bloc back, or when there is no handle or no connection to probe.
    reportLinkLost();
}

void Kanvo_p::reportLinkLost()
{
    probing = false;
    if (connectionState == 1) {
        connectionState = 0;
        if (handle)
            emit handle->deviceIsDisconnected();
    }
    // The notification goes out even when the state was already 0.
    emit sendDisconnectionNotification(handle);
}

void Kanvo_p::catchDeviceIsDisconnected()
{
    probing = false;
    if (comType == KanvoComType_USB || comType == KanvoComType_BLE)
        watchdog.stop();
}

static QVector3D vec(float x, float y, float z)
{
    return QVector3D(x, y, z);
}

void Kanvo_p::parseBloc(const DataBloc &b)
{
    // A released engine ignores late blocs, for example those from a file parse that is still
    // running.
    if (releaseRequested)
        return;
    DispatchScope scope(this);
    dispatchBloc(b);
}

void Kanvo_p::dispatchBloc(const DataBloc &b)
{
    if (handle && connectionState == 1 && (comType == KanvoComType_USB || comType == KanvoComType_BLE)
        && (streamMask & ContinuousStreamMask)) {
        // Clearing probing here makes any bloc, not only the battery answer, count as the device
        // answering the probe.
        probing = false;
        watchdog.stop();
        watchdog.start(watchdogIntervalMs);
    }

    // Every bloc is emitted raw, including types the switch below does not handle.
    emit newBlocReceived_raw(b.toByteArray());

    switch (b.type) {
    case DATABLOC_BATTERY:
        if (handle) {
            emit handle->percentBatteryLevel(b.readU8(0));
            emit handle->batteryStatus(BatteryStatus(b.readU8(1)));
        }
        break;
    case DATABLOC_INFO: {
        // Latin-1 name up to the first zero byte, never beyond its 20-byte field.
        int n = 0;
        while (n < 20 && b.payload[12 + n] != 0)
            ++n;
        name = QString::fromLatin1(reinterpret_cast<const char *>(b.payload + 12), n);
        // The first 12 payload bytes are six signed 16-bit values, the client size and its zone,
        // ahead of the name field that starts at byte 12.
        clientWidth = b.readI16(0);
        clientHeight = b.readI16(2);
        clientZoneWidth = b.readI16(4);
        clientZoneHeight = b.readI16(6);
        clientZoneX = b.readI16(8);
        clientZoneY = b.readI16(10);
        for (int i = 0; i < 4; ++i)
            firmware[i] = b.readU8(32 + i);
        if (handle)
            emit handle->deviceInfoReady();
        break;
    }
    case DATABLOC_OBJECT_EVENT:
        if (handle) {
            const int id = b.readU8(0);
            // Only event codes 1 to 3 are signalled; other codes are ignored.
            switch (b.readU8(1)) {
            case 1: emit handle->objectIn(id); break;
            case 2: emit handle->objectOut(id); break;
            case 3: emit handle->handshake(id); break;
            default: break;
            }
        }
        break;
    case DATABLOC_PEN_2D:
        if (handle)
            emit handle->pen2D(vec(b.readI16(0), b.readI16(2), 0), vec(b.readI16(4), b.readI16(6), 0),
                               char(b.readU8(8)));
        break;
    case DATABLOC_PEN_3D:
        // The counter is checked before the sample is emitted, so a penStreamGap reaches receivers
        // ahead of the sample after the gap. The depth at offset 4 is negated.
        notePenCounter(b.readU16(6));
        if (handle)
            emit handle->pen3D(vec(b.readI16(0), b.readI16(2), -float(b.readI16(4))),
                               vec(b.readI16(8), b.readI16(10), 0), char(b.readU8(12)), float(b.readU16(6)));
        break;
    case DATABLOC_OBJECT_3D:
        if (handle)
            emit handle->obj3D(vec(b.readI16(0), b.readI16(2), b.readI16(4)), vec(b.readI16(6), b.readI16(8), 0));
        break;
    case DATABLOC_ACCELEROMETER:
        if (handle)
            emit handle->accelerometer(vec(b.readF32(0), b.readF32(4), b.readF32(8)),
                                       OpAccelerationStatus(b.readU8(12)));
        break;
    case DATABLOC_EVENT:
        switch (b.readU8(0)) {
        // bootFinished is emitted on the engine, so it still fires when there is no handle. Codes
        // 8 and above 9 are ignored.
        case 1: emit bootFinished(); break;
        case 2: if (handle) emit handle->button1Pressed(); break;
        case 3: if (handle) emit handle->button2Pressed(); break;
        case 4: if (handle) emit handle->button1LongPressed(); break;
        case 5: if (handle) emit handle->button2LongPressed(); break;
        case 6: if (handle) emit handle->SDCardEvent(SDCardEventState_On); break;
        case 7: if (handle) emit handle->SDCardEvent(SDCardEventState_Off); break;
        case 9: if (handle) emit handle->kanvoRefresh(); break;
        default: break;
        }
        break;
    case DATABLOC_DISK_STATUS:
        // Free memory is a u32 of kilobytes; beyond INT_MAX it saturates instead of turning negative.
        memoryLeft = int(qMin<quint32>(b.readU32(1), quint32(INT_MAX)));
        filesNumber = b.readU16(5);
        if (handle) {
            // Bit 0x10 of the status byte set means the card is off.
            emit handle->SDCardEvent((b.readU8(0) & 0x10) ? SDCardEventState_Off : SDCardEventState_On);
            emit handle->diskStatusReceived();
        }
        break;
    case DATABLOC_FILE_DESCRIPTION:
        if (handle) {
            // Fields that are out of range give an invalid QDate or QTime, which is passed on as
            // it is.
            const QDate date(b.readU16(6), b.readU8(8), b.readU8(9));
            const QTime time(b.readU8(10), b.readU8(11), b.readU8(12));
            emit handle->filesDescription(int(b.readU32(2)), b.readU16(0), QDateTime(date, time, Qt::LocalTime));
        }
        break;
    case DATABLOC_FILE_FRAGMENT:
        // Every fragment is kept in fileFragments, for missingFragments and assembleFragments to
        // work on.
        fileFragments.append(b);
        if (handle)
            emit handle->newFileFragment(b.readU16(0), int(b.readU32(3)), int(b.readU32(7)));
        break;
    case DATABLOC_OPERATION_RESPONSE:
        if (handle)
            emit handle->fileOperation(OpResponseStatus(b.readU8(8)), uint64_t(b.readU64(0)));
        break;
    case DATABLOC_ERROR:
        emit errorBloc(b.readU8(0), b.readU32(1));
        break;
    case DATABLOC_HASHED_UID:
        // The UID is the first 12 payload bytes, copied into a new QByteArray.
        emit hashUID(QByteArray(reinterpret_cast<const char *>(b.payload), 12));
        break;
    case DATABLOC_PEN_2D_FLOAT:
        if (handle)
            emit handle->pen2D(vec(b.readF32(0), b.readF32(4), 0), vec(b.readI16(10), b.readI16(8), 0),
                               char(b.readU8(12)));
        break;
    case DATABLOC_CHECKUP: {
        // A copy, so a receiver never holds on to the parser's bloc.
        char checkup[36];
        std::memcpy(checkup, b.payload, sizeof checkup);
        emit checkupInfoReady(checkup);
        break;
    }
    case DATABLOC_PRODUCT_INFO:
        for (int i = 0; i < 16; ++i)
            ictInfo[i] = qint32(b.readU32(4 * i));
        serialNumber = b.readU32(64);
        emit ictInfoReady();
        break;
    case DATABLOC_PEN_3D_PACKED:
        if (handle) {
            // A packed bloc holds five 5-byte samples (x, y, status) at offsets 0 to 24. Their
            // angle, depth and first counter come after them. Sample k gets counter t0+2k, so
            // t0=100 gives 100, 102, 104, 106, 108.
            const QVector3D angle = vec(b.readI16(25), b.readI16(27), 0);
            const float z = -float(b.readU16(29));
            const quint16 t0 = b.readU16(31);
            for (int k = 0; k < 5; ++k) {
                notePenCounter(quint16(t0 + 2 * k));
                emit handle->pen3D(vec(b.readU16(5 * k), b.readU16(5 * k + 2), z), angle, char(b.readU8(5 * k + 4)),
                                   float(t0 + 2 * k));
            }
        }
        break;
    case DATABLOC_LOCALISATION_STATUS: {
        QList<qreal> innov;
        innov.reserve(32);
        for (int i = 0; i < 32; ++i)
            innov.append(b.readU8(i));
        emit locStatus(innov, b.readU8(32), b.readU8(33));
        break;
    }
    case DATABLOC_MAGNETOMETER:
        if (handle)
            emit handle->magnetometer(vec(b.readF32(3), b.readF32(7), b.readF32(11)), b.readU8(0));
        break;
    case DATABLOC_MAG_3D:
        if (handle)
            emit handle->mag3D(vec(b.readF32(0), b.readF32(4), b.readF32(8)),
                               vec(b.readF32(12), b.readF32(16), b.readF32(20)));
        break;
    case DATABLOC_FIRMWARE: {
        firmwareFragments.append(b);
        const quint32 index = b.readU32(1);
        const quint32 count = b.readU32(5);
        emit newFwFragment(b.readU8(0), int(index), int(count));
        // Requiring count > 0 keeps count - 1 from wrapping to 0xFFFFFFFF. The ready signal
        // depends only on the last index arriving, not on all of them.
        if (count > 0 && index == count - 1)
            emit FwBlocReady();
        break;
    }
    case DATABLOC_HID_CONFIG: {
        S_ORVO_DATABLOC_HID_CONFIG conf;
        // The record is copied byte for byte, so its layout must match the payload exactly; the
        // assert stops the build if the size drifts.
        static_assert(sizeof conf == 50, "bloc 60 record is its 50 payload bytes");
        std::memcpy(&conf, b.payload, sizeof conf);
        emit hidConfigReceived(conf);
        break;
    }
    case DATABLOC_CONFIG:
        // The config ack takes the config kind from byte 1, two single bytes from 49 and 48, and
        // the 46 bytes starting at byte 2.
        parseConfigAck(KanvoConfig(b.readU8(1)), b.readU8(49), b.readU8(48),
                       QByteArray(reinterpret_cast<const char *>(b.payload + 2), 46));
        break;
    case DATABLOC_TEST_RESULTS: {
        S_ORVO_DATABLOC_RESULT_TESTS results;
        static_assert(sizeof results == 17, "bloc 101 record is its 17 payload bytes");
        std::memcpy(&results, b.payload, sizeof results);
        emit testResultReceived(results);
        break;
    }
    default:
        break;
    }
}

// Complete blocs leave the FIFO before any of them is dispatched: a receiver that runs an
// event loop may have the transport read and parse again, and that parse must find neither
// the blocs already taken nor a buffer shifted under the outer scan.
void Kanvo_p::parseStream(Fifo *fifo)
{
    if (!fifo || releaseRequested)
        return;
    DispatchScope scope(this);
    takeFrames(fifo);
    dispatchPending();
}

void Kanvo_p::dispatchPending()
{
    // Each bloc leaves the queue before it is dispatched, so a parse that re-enters the engine
    // continues with the next one. The loop ends as soon as the engine is released.
    while (!pendingBlocs.isEmpty() && !releaseRequested) {
        const DataBloc b = pendingBlocs.dequeue();
        dispatchBloc(b);
    }
}

void Kanvo_p::takeFrames(Fifo *fifo)
{
    const int n = fifo->count;
    // Three bytes cannot hold even the three sync bytes and a type, so nothing is scanned.
    if (n <= 3)
        return;
    const uchar *buf = fifo->buf;
    DataBloc bloc;
    int lastEnd = 0;
    for (int i = 0; i < n; ++i) {
        const uchar b = buf[i];
        bool stop = false;
        switch (bloc.state) {
        // States 0 to 2 match the sync bytes, state 3 the type, and state 4 collects payload and
        // CRC. A mismatch at any step goes back to looking for Sync0.
        case 0:
            if (b == DataBloc::Sync0)
                bloc.state = 1;
            break;
        case 1:
            bloc.state = (b == DataBloc::Sync1) ? 2 : 0;
            break;
        case 2:
            bloc.state = (b == DataBloc::Sync2) ? 3 : 0;
            break;
        case 3:
            if (!DataBloc::isValidType(b)) {
                bloc.state = 0;
                break;
            }
            bloc.setType(b);
            // The scan stops unless at least len+1 bytes follow the type. Example: len 10, type at
            // i=20, n=30 gives 11 >= 10, so the scan waits. With n=32 it goes on.
            if (int(bloc.len) + 1 >= n - i)
                stop = true; // the rest of the frame has not arrived yet
            else
                bloc.state = 4;
            break;
        case 4:
            bloc.push(b);
            if (bloc.isCompleteWithCrc()) {
                lastEnd = i + 1;
                // A frame that fails its CRC is still counted in lastEnd, so it is removed and
                // never scanned again; only its dispatch is skipped.
                if (bloc.checkCrc())
                    pendingBlocs.enqueue(bloc);
                bloc.state = 0;
            }
            break;
        default:
            bloc.state = 0;
            break;
        }
        if (stop)
            break;
    }

    // When no frame ended, the bytes stay for the next chunk, unless they have stalled.
    if (lastEnd == 0) {
        dropStalledBytes(fifo);
        return;
    }
    int p = lastEnd;
    // Bytes after the last frame are dropped up to the next Sync0, which may start a frame that is
    // still arriving.
    if (p < n && buf[p] != DataBloc::Sync0) {
        while (p < n && buf[p] != DataBloc::Sync0)
            ++p;
    }
    fifo->remove(p);
}

// Bytes that never complete a frame (a foreign device on the port, say) would otherwise stay
// for ever and, once the FIFO is full, make it refuse every later chunk. Once they fill half
// the FIFO without any frame completing, everything before the last sync candidate goes; a
// frame still arriving after that candidate is kept.
void Kanvo_p::dropStalledBytes(Fifo *fifo)
{
    const int n = fifo->count;
    // Example: with count at half the capacity and the last Sync0 at position 40, bytes 0 to 39
    // go. With no Sync0 at all, p becomes n and the FIFO is emptied. With Sync0 only at position
    // 0, nothing is removed.
    if (n < Fifo::Capacity / 2)
        return;
    int p = n - 1;
    while (p > 0 && fifo->buf[p] != DataBloc::Sync0)
        --p;
    if (fifo->buf[p] != DataBloc::Sync0)
        p = n;
    if (p > 0)
        fifo->remove(p);
}

void Kanvo_p::parseFile(QByteArray &file)
{
    // The first 4 bytes of the file are skipped before any bloc. They are removed from the
    // caller's array too, since it is passed by reference, and this happens even when the engine
    // is released.
    file.remove(0, 4);
    if (releaseRequested)
        return;
    DispatchScope scope(this);
    DataBloc bloc;
    // Files hold blocs without sync bytes or CRC: each type byte is followed by its payload. Bytes
    // that are not a valid type are skipped, and each bloc is dispatched as soon as it is
    // complete.
    bloc.state = 3;
    for (int i = 0; i < file.size() && !releaseRequested; ++i) {
        const uchar b = uchar(file.at(i));
        if (bloc.state == 3) {
            if (DataBloc::isValidType(b)) {
                bloc.setType(b);
                bloc.state = 4;
            }
        } else {
            bloc.push(b);
            if (bloc.isComplete()) {
                dispatchBloc(bloc);
                bloc.state = 3;
            }
        }
    }
}

quint32 Kanvo_p::fragmentIndex(const DataBloc &b)
{
    // File fragments carry their index at byte 3 and their count at byte 7; firmware fragments
    // carry them at bytes 1 and 5.
    return b.type == DATABLOC_FILE_FRAGMENT ? b.readU32(3) : b.readU32(1);
}

quint32 Kanvo_p::fragmentCount(const DataBloc &b)
{
    return b.type == DATABLOC_FILE_FRAGMENT ? b.readU32(7) : b.readU32(5);
}

// The length field comes from the device: it is clamped to the data the bloc can hold.
QByteArray Kanvo_p::fragmentData(const DataBloc &b)
{
    if (b.type == DATABLOC_FILE_FRAGMENT) {
        // Example: len 20 with a length field of 100 gives min(100, 7), so 7 bytes. A len below 13
        // makes n negative, and qMax turns it into an empty array.
        const int n = qMin<int>(b.readU16(11), int(b.len) - 13);
        return QByteArray(reinterpret_cast<const char *>(b.payload + 13), qMax(0, n));
    }
    const int n = qMin<int>(b.readU8(9), int(b.len) - 10);
    return QByteArray(reinterpret_cast<const char *>(b.payload + 10), qMax(0, n));
}

static bool isFragmentList(const QVector<DataBloc> &blocs)
{
    // The first bloc decides the kind. Blocs of the other type in the list are skipped by the
    // functions below.
    return !blocs.isEmpty()
           && (blocs.first().type == DATABLOC_FILE_FRAGMENT || blocs.first().type == DATABLOC_FIRMWARE);
}

QVector<int> Kanvo_p::fragmentIndexes(const QVector<DataBloc> &blocs)
{
    QVector<int> out;
    if (!isFragmentList(blocs))
        return out;
    const quint32 kind = blocs.first().type;
    out.reserve(blocs.size());
    for (const DataBloc &b : blocs)
        out.append(b.type == kind ? int(fragmentIndex(b)) : -1);
    return out;
}

QVector<int> Kanvo_p::missingFragments(const QVector<DataBloc> &blocs)
{
    QVector<int> out;
    if (!isFragmentList(blocs))
        return out;
    const quint32 kind = blocs.first().type;
    const quint32 count = fragmentCount(blocs.first());
    // The count comes from the device, and it sizes the seen vector; the bound keeps that
    // allocation limited.
    if (count > MaxFragmentCount) {
        qWarning() << "[Kanvo_p] Fragment count out of range:" << count;
        return out;
    }
    QVector<bool> seen(int(count), false);
    for (const DataBloc &b : blocs) {
        const quint32 index = fragmentIndex(b);
        if (b.type == kind && index < count)
            seen[int(index)] = true;
    }
    // Example: count 4 with indexes 0, 2, 2 and 9 gives 1 and 3. The out-of-range 9 and the
    // repeated 2 change nothing.
    for (int i = 0; i < int(count); ++i)
        if (!seen.at(i))
            out.append(i);
    return out;
}

QByteArray Kanvo_p::assembleFragments(const QVector<DataBloc> &blocs, bool *ok)
{
    bool dummy = false;
    if (!ok)
        ok = &dummy;
    *ok = false;
    if (!isFragmentList(blocs))
        return QByteArray();
    const quint32 kind = blocs.first().type;
    const quint32 count = fragmentCount(blocs.first());
    if (count == 0 || count > MaxFragmentCount) {
        qWarning() << "[Kanvo_p] Fragment count out of range:" << count;
        return QByteArray();
    }
    // The first bloc carrying each index wins; repeats of an index (a re-requested fragment
    // that also arrived late) are ignored instead of shifting the join.
    QHash<quint32, int> firstOf;
    firstOf.reserve(qMin<int>(blocs.size(), int(count)));
    for (int i = 0; i < blocs.size(); ++i) {
        const DataBloc &b = blocs.at(i);
        if (b.type != kind)
            continue;
        const quint32 index = fragmentIndex(b);
        if (index < count && !firstOf.contains(index))
            firstOf.insert(index, i);
    }
    // Every index from 0 to count-1 must be present. Example: count 3 with indexes 0, 2, 2 fills
    // only two slots, and an empty array comes back.
    if (quint32(firstOf.size()) != count)
        return QByteArray();
    QByteArray out;
    for (quint32 i = 0; i < count; ++i)
        out.append(fragmentData(blocs.at(firstOf.value(i))));
    *ok = true;
    return out;
}

bool Kanvo_p::startIdentification(int flags)
{
    identificationFlags = flags;
    // Dropping the previous connections first means a repeated start does not connect each slot
    // twice.
    disconnectIdentification();
    identificationConnections << connect(handle, &Kanvo::deviceIsConnected, this,
                                         &Kanvo_p::identificationCatchDeviceIsConnected)
                              << connect(handle, &Kanvo::deviceIsDisconnected, this,
                                         &Kanvo_p::identificationCatchDeviceIsDisconnected)
                              << connect(handle, &Kanvo::deviceInfoReady, this,
                                         &Kanvo_p::identificationCatchKanvoInfos)
                              << connect(this, &Kanvo_p::ictInfoReady, this,
                                         &Kanvo_p::identificationCatchProductInfos)
                              << connect(this, &Kanvo_p::hashUID, this, &Kanvo_p::identificationCatchProductHUID)
                              << connect(identificationTimer, &QTimer::timeout, this,
                                         &Kanvo_p::identificationTimeout);
    identified = false;
    // The requests go out only when the handle reports the connection, and the timer only starts
    // once the open has succeeded.
    if (!handle->open())
        return false;
    identificationTimer->start(identificationTimeoutMs);
    return true;
}

void Kanvo_p::disconnectIdentification()
{
    for (const QMetaObject::Connection &c : qAsConst(identificationConnections))
        disconnect(c);
    identificationConnections.clear();
}

void Kanvo_p::identificationCatchDeviceIsConnected()
{
    // One request is sent for each flag that is set; each answer clears its flag through
    // clearIdentificationBit.
    if (identificationFlags & KanvoIdentification_Infos)
        handle->sendRequest(2);
    if (identificationFlags & KanvoIdentification_ProductInfos)
        handle->sendRequest(20);
    if (identificationFlags & KanvoIdentification_HUID)
        handle->sendRequest(15);
}

void Kanvo_p::clearIdentificationBit(int bit)
{
    // An answer whose flag is already cleared, such as a repeated one, is ignored. Only the answer
    // that clears the last flag closes the device.
    if (!(identificationFlags & bit))
        return;
    identificationFlags &= ~bit;
    if (identificationFlags == 0) {
        identified = true;
        identificationTimer->stop();
        handle->close();
    }
}

void Kanvo_p::identificationCatchKanvoInfos() { clearIdentificationBit(KanvoIdentification_Infos); }
void Kanvo_p::identificationCatchProductInfos() { clearIdentificationBit(KanvoIdentification_ProductInfos); }

void Kanvo_p::identificationCatchProductHUID(QByteArray HUID)
{
    huid = HUID;
    clearIdentificationBit(KanvoIdentification_HUID);
}

void Kanvo_p::identificationCatchDeviceIsDisconnected()
{
    identificationTimer->stop();
    disconnectIdentification();
    // kanvoIdentified fires only if every answer came before the disconnection. A timeout drops
    // the connections without emitting it.
    if (identified)
        emit kanvoIdentified(handle);
}

void Kanvo_p::identificationTimeout()
{
    identificationTimer->stop();
    disconnectIdentification();
}

QByteArray Kanvo_p::getHUID(bool *ok)
{
    // A cached UID is returned at once. Otherwise the request is sent and the caller gets an empty
    // array with ok false; the answer arrives later as hashUID.
    if (!huid.isEmpty()) {
        if (ok)
            *ok = true;
        return huid;
    }
    if (ok)
        *ok = false;
    if (handle)
        handle->sendRequest(15);
    return QByteArray();
}

int Kanvo_p::firmwareVersion() const
{
    // Bytes 1 to 3 form one number, most significant byte first. Example: 1, 2, 3 gives 65536 +
    // 512 + 3 = 66051.
    return firmware[1] * 65536 + firmware[2] * 256 + firmware[3];
}

int Kanvo_p::checkFirmware()
{
    const int generation = firmware[0];
    const int version = firmwareVersion();
    // Example: generation 2 with bytes 0, 7, 255 gives 2047, so the result is 2. With 0, 8, 0 it
    // gives 2048, the request is sent and the result is 0.
    if (generation >= 1 && generation <= 3 && version < 2048)
        return 2;
    if (handle)
        handle->sendRequest(255);
    return 0;
}

QDateTime Kanvo_p::decodePackedDateTime(quint32 packed)
{
    // Bits 25 to 31 hold the year since 1980, bits 21 to 24 the month and 16 to 20 the day. Bits
    // 11 to 15 hold the hour, 5 to 10 the minute and 0 to 4 the seconds, all taken exactly as
    // stored.
    const QDate date(int((packed >> 25) & 0x7F) + 1980, int((packed >> 21) & 0x0F), int((packed >> 16) & 0x1F));
    const QTime time(int((packed >> 11) & 0x1F), int((packed >> 5) & 0x3F), int(packed & 0x1F));
    return QDateTime(date, time);
}
