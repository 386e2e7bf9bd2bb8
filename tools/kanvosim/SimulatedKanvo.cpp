/*
 * Simulates the device end of a framed serial protocol. receive() buffers incoming bytes and scans
 * them for frames, and each frame whose CRC matches goes to handleBloc(), which either updates the
 * stored state or passes a request to handleRequest() to build the answer. Every outgoing bloc is
 * built by frame() and leaves through the bytesToHost signal, so the owner decides where the bytes
 * go. A precise timer drives sendNextSample() while the stream mask has bit 0x0008 set, sending
 * one script sample per tick and, when announcing is on, wrapping strokes in object in and out
 * events. Counters of good frames, CRC failures and requests per code let tests check what the
 * host sent.
 */
#include "SimulatedKanvo.h"

#include "device/DataBloc.h"

#include <QtEndian>

namespace {

// The array must already hold offset + 2 bytes; the value is written in place, low byte first, so
// payloads are laid out by sizing the array first and then filling each field.
void putU16(QByteArray &a, int offset, quint16 v)
{
    qToLittleEndian<quint16>(v, a.data() + offset);
}

void putU32(QByteArray &a, int offset, quint32 v)
{
    qToLittleEndian<quint32>(v, a.data() + offset);
}

} // namespace

SimulatedKanvo::SimulatedKanvo(QObject *parent) : QObject(parent)
{
    // About 140 samples a second, the pace of the real pen stream. A child, so the device can
    // stream from a thread of its own; precise, so a short interval keeps its rate.
    penTimer.setParent(this);
    penTimer.setTimerType(Qt::PreciseTimer);
    penTimer.setInterval(7);
    connect(&penTimer, &QTimer::timeout, this, &SimulatedKanvo::sendNextSample);
}

QByteArray SimulatedKanvo::frame(uchar type, const QByteArray &payload)
{
    // The CRC covers only the sized body, not the sync or type bytes, and is appended low byte
    // first. For example, a 2-byte payload for a 7-byte type gets 5 zero bytes before the CRC is
    // taken.
    const int len = DataBloc::lengthOf(type);
    QByteArray body = payload.left(len);
    body.append(QByteArray(len - body.size(), '\0'));
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(body.constData()), body.size());
    QByteArray out;
    out.append(char(DataBloc::Sync0)).append(char(DataBloc::Sync1)).append(char(DataBloc::Sync2)).append(char(type));
    out.append(body);
    out.append(char(crc & 0xFF)).append(char(crc >> 8));
    return out;
}

void SimulatedKanvo::sendBloc(uchar type, const QByteArray &payload)
{
    emit bytesToHost(frame(type, payload));
}

// The device's own frame scanner: resynchronises on the sync bytes and keeps an incomplete
// frame for the next chunk.
void SimulatedKanvo::receive(const QByteArray &bytes)
{
    rx.append(bytes);
    int pos = 0;
    for (;;) {
        // The search starts at pos, so bytes already consumed or skipped are not scanned again.
        const int sync = rx.indexOf("\xB3\xA5\xE1", pos);
        if (sync < 0) {
            // With no sync in sight, the last two bytes are kept because they may be the start of
            // a sync split across chunks; qMax stops pos from moving back over bytes already
            // consumed. For example, 10 unmatched bytes give pos 8.
            pos = qMax(pos, rx.size() - 2);
            break;
        }
        if (sync + 4 > rx.size()) {
            pos = sync;
            break;
        }
        const uchar type = uchar(rx.at(sync + 3));
        const int len = DataBloc::lengthOf(type);
        // A type with no known length means this match was not a real frame start, so the scan
        // goes on one byte further.
        if (len == 0) {
            pos = sync + 1;
            continue;
        }
        // The payload or CRC has not fully arrived, so the frame is kept from its sync for the
        // next chunk.
        if (sync + 4 + len + 2 > rx.size()) {
            pos = sync;
            break;
        }
        const QByteArray payload = rx.mid(sync + 4, len);
        const quint16 crc = quint16(uchar(rx.at(sync + 4 + len)) | (uchar(rx.at(sync + 5 + len)) << 8));
        // On a bad CRC the scan skips only one byte, so a real frame that starts inside the
        // damaged one is still found.
        if (crc16(reinterpret_cast<const uchar *>(payload.constData()), len) != crc) {
            ++crcErrors;
            pos = sync + 1;
            continue;
        }
        ++goodFrames;
        pos = sync + 4 + len + 2;
        // blocReceived is emitted before handleBloc runs, so observers see the bloc before any
        // answer the handler sends.
        emit blocReceived(type, payload);
        handleBloc(type, payload);
    }
    // Consumed bytes are removed once, after the loop, because every index inside the loop refers
    // to the unchanged buffer.
    rx.remove(0, pos);
}

bool SimulatedKanvo::handleBloc(uchar type, const QByteArray &payload)
{
    switch (type) {
    case DATABLOC_STREAM_MASK:
        mask = qFromLittleEndian<quint16>(payload.constData());
        if (mask & 0x0008) {
            // The script is rewound only when the timer is idle, so a repeated mask with the bit
            // set does not restart a drawing in progress.
            if (!penTimer.isActive()) {
                next = 0;
                penTimer.start();
            }
        } else {
            penTimer.stop();
            announcePen(false);
        }
        return true;
    case DATABLOC_REQUEST: {
        const quint8 code = quint8(payload.at(0));
        ++requests[code];
        // The request is still counted, but its answer is withheld while the count lasts. For
        // example, with unansweredRequests[2] = 1 the first request of code 2 is ignored and the
        // second is answered.
        if (unansweredRequests.value(code, 0) > 0) {
            --unansweredRequests[code];
            return true;
        }
        handleRequest(code);
        return true;
    }
    case DATABLOC_DATE_TIME:
        dateTime.clear();
        for (int i = 0; i < 7; ++i)
            dateTime.append(qFromLittleEndian<quint16>(payload.constData() + 2 * i));
        emit dateTimeReceived();
        return true;
    case DATABLOC_NAME: {
        const int end = payload.indexOf('\0');
        // The name is cut at the first NUL, or to 20 bytes when there is none. It also becomes the
        // reported name, so the next info answer carries it.
        storedNameBytes = payload.left(end < 0 ? 20 : end);
        name = storedNameBytes;
        emit nameReceived(storedNameBytes);
        return true;
    }
    case DATABLOC_SHORT_TEXT:
    case DATABLOC_CONFIG:
    case DATABLOC_HID_CONFIG:
    case DATABLOC_BYTE_LIST:
        return true; // accepted, no answer
    default:
        // Returning false lets an override tell whether the base class took the type.
        return false;
    }
}

void SimulatedKanvo::handleRequest(quint8 code)
{
    switch (code) {
    case 1: {
        QByteArray p(2, '\0');
        p[0] = char(batteryLevel);
        p[1] = char(batteryStatus);
        sendBloc(DATABLOC_BATTERY, p);
        break;
    }
    case 2:
        sendInfo();
        break;
    case 9:
        sendDiskStatus();
        break;
    case 12:
        sendBloc(DATABLOC_HASHED_UID, hashedUid);
        break;
    case 20: {
        // The product bloc holds sixteen 32-bit words counting 0 to 15, followed by the serial
        // number at offset 64.
        QByteArray p(68, '\0');
        for (int i = 0; i < 16; ++i)
            putU32(p, 4 * i, quint32(i));
        putU32(p, 64, serialNumber);
        sendBloc(DATABLOC_PRODUCT_INFO, p);
        break;
    }
    default:
        break; // 10 (file list) and 255 have no answer from a device without a memory card model
    }
}

void SimulatedKanvo::sendInfo()
{
    // Layout: six 16-bit sizes at offsets 0 to 10, the name zero-padded at 12 to 31, and four
    // firmware bytes at 32.
    QByteArray p(36, '\0');
    putU16(p, 0, quint16(clientWidth));
    putU16(p, 2, quint16(clientHeight));
    putU16(p, 4, quint16(zoneWidth));
    putU16(p, 6, quint16(zoneHeight));
    putU16(p, 8, quint16(zoneX));
    putU16(p, 10, quint16(zoneY));
    const QByteArray n = name.left(20);
    p.replace(12, n.size(), n);
    for (int i = 0; i < 4; ++i)
        p[32 + i] = char(firmware[i]);
    sendBloc(DATABLOC_INFO, p);
}

QByteArray SimulatedKanvo::diskStatusPayload() const
{
    QByteArray p(7, '\0');
    p[0] = char(cardPresent ? 0x00 : 0x10);
    putU32(p, 1, freeKilobytes);
    putU16(p, 5, fileCount);
    return p;
}

void SimulatedKanvo::sendDiskStatus()
{
    sendBloc(DATABLOC_DISK_STATUS, diskStatusPayload());
}

void SimulatedKanvo::sendNextSample()
{
    PenSample s;
    bool lifts = false;
    if (next < script.size()) {
        s = script.at(next++);
        announcePen(true);
        // A sample without contact that comes right after one with contact is the pen leaving the
        // paper, so object out follows this sample.
        lifts = s.contact == 0 && next >= 2 && script.at(next - 2).contact != 0;
    } else if (mask & 0x7002) {
        announcePen(false);
        // A continuous stream was asked for: once the drawing is over the pen rests far
        // above the paper, so the host's no-data watchdog keeps seeing blocs.
        s = script.isEmpty() ? PenSample() : script.last();
        // Timestamps carry on 2 apart past the end of the script and wrap as 16-bit values. For
        // example, when the 100 samples of a 100-sample script are all that has been sent, the
        // first resting sample gets the last timestamp plus 2 and the next one plus 4.
        s.timestamp = quint16(s.timestamp + 2 * (sent.size() - script.size() + 1));
        s.height = 2000;
        s.contact = 0;
    } else {
        announcePen(false);
        penTimer.stop();
        return;
    }
    // Six 16-bit fields, low byte first, then the contact byte.
    QByteArray p(13, '\0');
    putU16(p, 0, quint16(s.x));
    putU16(p, 2, quint16(s.y));
    putU16(p, 4, quint16(s.height));
    putU16(p, 6, s.timestamp);
    putU16(p, 8, quint16(s.inclination));
    putU16(p, 10, quint16(s.azimuth));
    p[12] = char(s.contact);
    sent.append(s);
    sendBloc(DATABLOC_PEN_3D, p);
    if (lifts)
        announcePen(false);
}

void SimulatedKanvo::announcePen(bool in)
{
    // An event is sent only on a change of state, so repeated calls send nothing more; with
    // announcing off, no event is ever sent.
    if (!announcesPen || penAnnouncedIn == in)
        return;
    penAnnouncedIn = in;
    QByteArray event(2, '\0');
    event[0] = char(1);           // object id
    event[1] = char(in ? 1 : 2);  // 1 in, 2 out
    sendBloc(DATABLOC_OBJECT_EVENT, event);
}
