// The simulated device with a memory card and a firmware loader: stored drawings and their
// thumbnails sent as 64-byte fragments (with fragments lost on purpose and sent again on
// request), deletion, formatting, and the device side of a firmware update relayed by the
// host. Kept in this header so the test suites and the kanvosim program share it.
#pragma once

#include "SimulatedKanvo.h"
#include "device/DataBloc.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QVector>
#include <QtEndian>

class MemoryCardKanvo : public SimulatedKanvo
{
public:
    static constexpr int FragmentData = 64;
    static constexpr int FirmwareData = 48;

    struct StoredFile
    {
        QByteArray data;      // the recorded record stream, 4-byte header first
        QByteArray thumbnail; // 16, size word (low byte height, high byte width), 1-bit pixels
        QDateTime date;
    };

    explicit MemoryCardKanvo(QObject *parent = nullptr) : SimulatedKanvo(parent) {}

    // Files are numbered from 1 in card order; the device renumbers them after a delete.
    QVector<StoredFile> files;
    // Fragment indexes left out of the next first pass of a file or thumbnail download.
    QSet<int> dropNextFile;
    QSet<int> dropNextThumbnail;
    // Answers that come after the host has given up waiting for them: held back and sent just
    // before the answer to the next download request (a file or a thumbnail). By file id: the
    // fragment indexes of the next first pass of that file, and the thumbnails whose next
    // download is answered late as a whole.
    QHash<int, QSet<int>> lateFileFragments;
    QSet<int> lateThumbnails;
    // A slow card: every answer to a file operation leaves this many milliseconds after its
    // request, and the blocs of one answer this far apart (answers do not wait for each other).
    int answerDelayMs = 0;
    int blocIntervalMs = 0;
    // Fragment indexes of the next first pass of a file sent with a broken checksum.
    QSet<int> damageNextFile;
    // Fragments the card cannot read, by file id: left out of every first pass of that file,
    // and a request for one is refused (status 3), or not answered at all while
    // silentOnUnreadable is set.
    QHash<int, QSet<int>> unreadableFragments;
    bool silentOnUnreadable = false;
    // Thumbnails (by file id) whose downloads get no answer at all.
    QSet<int> silentThumbnails;
    // Refusals left before deletes succeed.
    int deleteRefusals = 0;
    // Status of the next format answer.
    quint8 formatStatus = 0;
    bool sendDiskStatusAfterDelete = true;

    // Firmware side. Statuses of the next acknowledgements (0 accepts) before plain acceptance.
    QVector<quint8> firmwareAckScript;
    // Blocs left unanswered before the device answers again.
    int firmwareSilentBlocs = 0;
    // The message id whose last bloc ends the update (stage 255).
    int firmwareEndId = 0xF0;
    // Every complete message received from the host: id and data.
    QVector<QPair<int, QByteArray>> firmwareMessages;
    int firmwareBlocsReceived = 0;
    int hostAcknowledgements = 0;
    QVector<int> fileRequests; // operation codes received, in order

    void addFile(const QByteArray &data, const QByteArray &thumbnail,
                 const QDateTime &date = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)))
    {
        files.append({data, thumbnail, date});
        fileCount = quint16(files.size());
    }

    // A stored drawing as the device records it: a 4-byte header, then one pen 2D record
    // per sample of the script, and an event record (button 2: new layer) between strokes.
    static QByteArray recordedDrawing(const QVector<PenSample> &samples)
    {
        QByteArray out("KNV\x01", 4);
        bool wasDown = false;
        int strokes = 0;
        for (const PenSample &s : samples) {
            if (s.contact && !wasDown && strokes++ > 0)
                out.append(char(DATABLOC_EVENT)).append(char(3));
            wasDown = s.contact != 0;
            QByteArray r(9, '\0');
            qToLittleEndian<qint16>(s.x, r.data());
            qToLittleEndian<qint16>(s.y, r.data() + 2);
            qToLittleEndian<qint16>(s.inclination, r.data() + 4);
            qToLittleEndian<qint16>(s.azimuth, r.data() + 6);
            r[8] = char(s.contact);
            out.append(char(DATABLOC_PEN_2D)).append(r);
        }
        return out;
    }

    // A 1-bit thumbnail of width x height pixels with a diagonal pattern set by seed.
    static QByteArray thumbnailImage(int width, int height, int seed)
    {
        QByteArray t;
        t.append(char(16)).append(char(height & 0xFF)).append(char(width & 0xFF));
        QByteArray bits((width * height + 7) / 8, '\0');
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x + y + seed) % 7 == 0)
                    bits[(y * width + x) / 8] = char(bits.at((y * width + x) / 8) | (1 << ((y * width + x) % 8)));
        return t + bits;
    }

    static QByteArray fragmentPayload(quint16 id, quint32 index, quint32 count, const QByteArray &data)
    {
        QByteArray p(77, '\0');
        qToLittleEndian<quint16>(id, p.data());
        qToLittleEndian<quint32>(index, p.data() + 3);
        qToLittleEndian<quint32>(count, p.data() + 7);
        qToLittleEndian<quint16>(quint16(data.size()), p.data() + 11);
        p.replace(13, data.size(), data);
        return p;
    }

    static quint32 fragmentCountOf(const QByteArray &data)
    {
        return quint32(qMax(1, (data.size() + FragmentData - 1) / FragmentData));
    }

    void sendOperationResponse(quint32 tag, quint32 blocIndex, quint8 status, quint8 stage = 0)
    {
        QByteArray p(9, '\0');
        qToLittleEndian<quint32>(tag, p.data());
        qToLittleEndian<quint32>(blocIndex, p.data() + 4);
        if (stage != 0) // firmware answers carry their stage in bits 48-55
            p[6] = char(stage);
        p[8] = char(status);
        toHost(frame(DATABLOC_OPERATION_RESPONSE, p));
    }

    void sendFirmwareMessage(uchar id, const QByteArray &data)
    {
        const quint32 count = quint32(qMax(1, (data.size() + FirmwareData - 1) / FirmwareData));
        for (quint32 i = 0; i < count; ++i) {
            const QByteArray part = data.mid(int(i) * FirmwareData, FirmwareData);
            QByteArray p(58, '\0');
            p[0] = char(id);
            qToLittleEndian<quint32>(i, p.data() + 1);
            qToLittleEndian<quint32>(count, p.data() + 5);
            p[9] = char(part.size());
            p.replace(10, part.size(), part);
            sendBloc(DATABLOC_FIRMWARE, p);
        }
    }

protected:
    bool handleBloc(uchar type, const QByteArray &payload) override
    {
        if (type == DATABLOC_FILE_OPERATION) {
            handleFileOperation(payload);
            return true;
        }
        if (type == DATABLOC_FIRMWARE) {
            handleFirmware(payload);
            return true;
        }
        if (type == DATABLOC_OPERATION_RESPONSE) {
            ++hostAcknowledgements;
            return true;
        }
        return SimulatedKanvo::handleBloc(type, payload);
    }

    void handleRequest(quint8 code) override
    {
        if (code == 10) {
            // The listing numbers its descriptions from 0; the file operations from 1.
            for (int i = 0; i < files.size(); ++i)
                sendDescription(quint16(i + 1), quint16(i));
            return;
        }
        SimulatedKanvo::handleRequest(code);
    }

private:
    const StoredFile *fileAt(int id) const
    {
        return id >= 1 && id <= files.size() ? &files.at(id - 1) : nullptr;
    }

    void sendDescription(quint16 id, quint16 reportedId)
    {
        const StoredFile *f = fileAt(id);
        if (!f)
            return;
        QByteArray p(13, '\0');
        qToLittleEndian<quint16>(reportedId, p.data());
        qToLittleEndian<quint32>(quint32(f->data.size()), p.data() + 2);
        qToLittleEndian<quint16>(quint16(f->date.date().year()), p.data() + 6);
        p[8] = char(f->date.date().month());
        p[9] = char(f->date.date().day());
        p[10] = char(f->date.time().hour());
        p[11] = char(f->date.time().minute());
        p[12] = char(f->date.time().second());
        sendBloc(DATABLOC_FILE_DESCRIPTION, p);
    }

    void sendFragment(quint16 id, const QByteArray &data, quint32 index)
    {
        toHost(frame(DATABLOC_FILE_FRAGMENT,
                     fragmentPayload(id, index, fragmentCountOf(data), data.mid(int(index) * FragmentData, FragmentData))));
    }

    // Where the answers to file operations leave: held back for a late answer, timed for a
    // slow card, or at once.
    void toHost(const QByteArray &f)
    {
        if (holding) {
            heldBack.append(f);
            return;
        }
        if (!answering || (answerDelayMs <= 0 && blocIntervalMs <= 0)) {
            emit bytesToHost(f);
            return;
        }
        if (!clock.isValid())
            clock.start();
        const qint64 now = clock.elapsed();
        // Each answer keeps its own pace, so the answer to a bloc request may pass the rest of
        // a stream still on its way.
        const qint64 due = answerStarts ? now + answerDelayMs : qMax(now, lastDue + blocIntervalMs);
        answerStarts = false;
        lastDue = due;
        QTimer::singleShot(int(due - now), Qt::PreciseTimer, this, [this, f] { emit bytesToHost(f); });
    }

    void sendHeldBack()
    {
        const QVector<QByteArray> late = heldBack;
        heldBack.clear();
        for (const QByteArray &f : late)
            toHost(f);
    }

    void streamAll(quint16 id, const QByteArray &data, QSet<int> &drop, QSet<int> *damage = nullptr,
                   const QSet<int> &unreadable = {}, const QSet<int> &late = {})
    {
        const quint32 count = fragmentCountOf(data);
        for (quint32 i = 0; i < count; ++i) {
            if (drop.contains(int(i)) || unreadable.contains(int(i)))
                continue;
            holding = holdingStream || late.contains(int(i));
            if (damage && damage->contains(int(i))) {
                QByteArray f = frame(DATABLOC_FILE_FRAGMENT, fragmentPayload(id, i, count,
                                                                             data.mid(int(i) * FragmentData, FragmentData)));
                f[4 + 13] = char(f.at(4 + 13) ^ 0x5A); // a data byte changed on the way: the checksum fails
                toHost(f);
                continue;
            }
            sendFragment(id, data, i);
        }
        holding = false;
        drop.clear();
        if (damage)
            damage->clear();
    }

    void handleFileOperation(const QByteArray &p)
    {
        const quint8 op = quint8(p.at(0));
        const quint32 tag = qFromLittleEndian<quint32>(p.constData() + 1);
        const quint32 blocIndex = qFromLittleEndian<quint32>(p.constData() + 5);
        const quint16 id = qFromLittleEndian<quint16>(p.constData() + 9);
        fileRequests.append(op);
        const StoredFile *f = fileAt(id);
        answering = true;
        answerStarts = true;
        if (op == 2 || op == 5)
            sendHeldBack(); // the late answer still comes first
        switch (op) {
        case 1:
            sendDescription(id, id);
            break;
        case 2:
            if (f)
                streamAll(id, f->data, dropNextFile, &damageNextFile, unreadableFragments.value(id),
                          lateFileFragments.take(id));
            break;
        case 3:
            if (!f || deleteRefusals > 0) {
                if (deleteRefusals > 0)
                    --deleteRefusals;
                sendOperationResponse(tag, 0, 3);
            } else {
                files.removeAt(id - 1);
                fileCount = quint16(files.size());
                sendOperationResponse(tag, 0, 0);
            }
            if (sendDiskStatusAfterDelete) // after the answer, however late that is
                toHost(frame(DATABLOC_DISK_STATUS, diskStatusPayload()));
            break;
        case 4:
            if (formatStatus == 0) {
                files.clear();
                fileCount = 0;
            }
            sendOperationResponse(tag, 0, formatStatus);
            break;
        case 5:
            holdingStream = lateThumbnails.remove(id);
            if (f && !silentThumbnails.contains(id))
                streamAll(id, f->thumbnail, dropNextThumbnail);
            holdingStream = false;
            break;
        case 6:
        case 7: {
            const QByteArray &data = f ? (op == 6 ? f->data : f->thumbnail) : QByteArray();
            const bool unreadable = op == 6 && unreadableFragments.value(id).contains(int(blocIndex));
            if (unreadable && silentOnUnreadable)
                break;
            if (f && !unreadable && blocIndex < fragmentCountOf(data))
                sendFragment(id, data, blocIndex);
            else
                sendOperationResponse(tag, blocIndex, 3);
            break;
        }
        default:
            break;
        }
        answering = false;
    }

    void handleFirmware(const QByteArray &p)
    {
        ++firmwareBlocsReceived;
        const uchar id = uchar(p.at(0));
        const quint32 index = qFromLittleEndian<quint32>(p.constData() + 1);
        const quint32 count = qFromLittleEndian<quint32>(p.constData() + 5);
        const int len = qMin(int(uchar(p.at(9))), FirmwareData);
        if (firmwareSilentBlocs > 0) {
            --firmwareSilentBlocs;
            return;
        }
        quint8 status = 0;
        if (!firmwareAckScript.isEmpty())
            status = firmwareAckScript.takeFirst();
        if (status != 0) {
            sendOperationResponse(index, 0, status, 5);
            return;
        }
        if (index == 0)
            incoming.clear();
        if (index == quint32(incomingNext)) // a resent bloc already taken is not appended twice
            incoming.append(p.mid(10, len));
        incomingNext = index == 0 ? 1 : qMax<int>(incomingNext, int(index) + 1);
        const bool last = count > 0 && index == count - 1;
        const bool end = last && id == firmwareEndId;
        sendOperationResponse(index, 0, 0, end ? 255 : 5);
        if (!last)
            return;
        firmwareMessages.append(qMakePair(int(id), incoming));
        incomingNext = 0;
        if (end)
            return;
        if (id == 1 || id == 7) {
            // The start of an update: the device introduces itself to the server.
            QByteArray hello("KANVO-FW-HELLO");
            hello.append(reinterpret_cast<const char *>(firmware), 4);
            sendFirmwareMessage(2, hello);
        } else {
            // Every other message is answered with its CRC, under the next id.
            const quint16 crc = crc16(reinterpret_cast<const uchar *>(incoming.constData()), incoming.size());
            QByteArray answer(2, '\0');
            qToLittleEndian<quint16>(crc, answer.data());
            sendFirmwareMessage(uchar(id + 1), answer);
        }
    }

    QByteArray incoming;
    int incomingNext = 0;
    bool answering = false;    // handling a file operation
    bool answerStarts = false; // its first bloc is still to leave
    bool holdingStream = false; // its whole stream is to be late
    bool holding = false;       // the bloc that leaves now is to be late
    QVector<QByteArray> heldBack;
    QElapsedTimer clock;
    qint64 lastDue = 0; // on clock, when the last timed bloc of the answer leaves
};
