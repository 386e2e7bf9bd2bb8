/*
 * Forwards each command and getter of the device handle to its engine, building a DataBloc frame
 * where the command needs one. Every call checks for an engine first: without one, commands do
 * nothing and getters return fixed defaults. Subscription calls and sendRequest also require
 * connection state 1 and report Sent or NotConnected. File operations all go through one private
 * sender that takes an operation code and a tag.
 */
#include "device/Kanvo.h"

#include "device/DataBloc.h"
#include "device/Kanvo_p.h"

#include <QtEndian>
#include <cstring>

Kanvo::Kanvo(Kanvo_p *engine) : QObject(nullptr), d(engine) {}

bool Kanvo::open()
{
    return d ? d->open() : false;
}

bool Kanvo::close()
{
    return d ? d->close() : false;
}

QString Kanvo::getPortName()
{
    return d ? d->getPortName() : QString();
}

int Kanvo::setSubscription(quint16 mask, bool enable, bool send)
{
    if (!d || d->connectionState != 1)
        return NotConnected;
    // Example: with a stream mask of 0x2001 and mask 0x1000, the mask is cleared to 0x0001 and
    // then becomes 0x1001. A combined mask such as 0x3000 is only added, so any other mode bit
    // stays set.
    if (enable) {
        // The three exclusive stream modes replace each other only when one is asked alone.
        if (mask == 0x1000 || mask == 0x2000 || mask == 0x4000)
            d->streamMask &= quint16(~0x7000);
        d->streamMask |= mask;
    } else {
        d->streamMask &= quint16(~mask);
    }
    // With send false, only the stored mask changes, so several changes can go out together in one
    // later subscription.
    if (send)
        d->sendSubscription();
    return Sent;
}

int Kanvo::enableSubscription(quint16 mask, bool send)
{
    return setSubscription(mask, true, send);
}

int Kanvo::subscribe(quint16 mask)
{
    if (!d || d->connectionState != 1)
        return NotConnected;
    // Unlike enableSubscription, this clears no exclusive mode bit, and it always sends the mask.
    d->streamMask |= mask;
    d->sendSubscription();
    return Sent;
}

int Kanvo::unsubscribe(quint16 mask, bool send)
{
    return setSubscription(mask, false, send);
}

int Kanvo::unsubscribeAll(bool send)
{
    if (!d || d->connectionState != 1)
        return NotConnected;
    d->streamMask = 0;
    if (send)
        d->sendSubscription();
    return Sent;
}

int Kanvo::sendRequest(quint8 code)
{
    if (!d || d->connectionState != 1)
        return NotConnected;
    DataBloc bloc;
    // The hashed unique identifier is asked as 15 by callers and 12 on the wire.
    bloc.buildRequest(code == 15 ? 12 : code);
    d->sendBloc(bloc);
    return Sent;
}

bool Kanvo::setName(const QString &name)
{
    if (!d)
        return false;
    if (!DataBloc::isStorableName(name)) {
        qWarning().noquote() << "[Kanvo::setName] The device cannot store the name" << name << "; not sent";
        return false;
    }
    DataBloc bloc;
    bloc.buildName(name);
    d->sendBloc(bloc);
    return true;
}

void Kanvo::setDateTime()
{
    if (!d)
        return;
    DataBloc bloc;
    bloc.buildDateTime();
    d->sendBloc(bloc);
}

void Kanvo::sendFourByteText(const QString &text)
{
    if (!d)
        return;
    DataBloc bloc;
    bloc.buildShortText(text);
    d->sendBloc(bloc);
}

void Kanvo::sendConfigStore(uchar subId, const QByteArray &data)
{
    if (!d)
        return;
    DataBloc bloc;
    bloc.buildConfig(false, data, subId);
    d->sendBloc(bloc);
}

void Kanvo::sendConfigSwitch(bool on)
{
    sendConfigStore(on ? KanvoConfig_SwitchOn : KanvoConfig_SwitchOff, QByteArray());
}

static char lowByteOfTruncated(float v)
{
    // Truncation toward zero to 16 bits; out-of-range values wrap through a wider integer
    // first so the conversion itself is always defined.
    const double clamped = qBound(-2147483648.0, double(v), 2147483647.0);
    // Example: 300.7 truncates to 300, which is 0x012C, so 0x2C goes out. -1.5 gives -1, which is
    // 0xFFFF, so 0xFF goes out.
    return char(quint16(qint32(clamped)) & 0xFF);
}

void Kanvo::sendConfigQuad(quint8 first, float second, float third, float fourth)
{
    // Builds a four-byte payload: the first value as it is, then the low byte of each of the three
    // truncated floats.
    QByteArray data;
    data.append(char(first));
    data.append(lowByteOfTruncated(second));
    data.append(lowByteOfTruncated(third));
    data.append(lowByteOfTruncated(fourth));
    sendConfigStore(KanvoConfig_Quad, data);
}

void Kanvo::sendConfigPair(qint32 first, qint32 second)
{
    // Eight bytes: the first value in bytes 0 to 3 and the second in bytes 4 to 7, each with its
    // least significant byte first.
    QByteArray data(8, '\0');
    qToLittleEndian<qint32>(first, data.data());
    qToLittleEndian<qint32>(second, data.data() + 4);
    sendConfigStore(KanvoConfig_Pair, data);
}

void Kanvo::sendFileOperation(uchar operation, quint16 fileId, quint32 tag, quint32 blocIndex)
{
    if (!d)
        return;
    DataBloc bloc;
    bloc.buildFileOperation(operation, fileId, tag, blocIndex);
    d->sendBloc(bloc);
}

// Each of these commands passes an operation code and a tag. Zero goes where there is no tag or
// bloc index, and formatting uses file id 0.
void Kanvo::formatDisk() { sendFileOperation(4, 0, 4, 0); }
void Kanvo::requestFileDescription(quint16 fileId) { sendFileOperation(1, fileId, 0, 0); }
void Kanvo::requestFile(quint16 fileId) { sendFileOperation(2, fileId, 0, 0); }
void Kanvo::deleteFile(quint16 fileId) { sendFileOperation(3, fileId, 3, 0); }
void Kanvo::requestVignette(quint16 fileId) { sendFileOperation(5, fileId, 0, 0); }
void Kanvo::requestFileBloc(quint16 fileId, quint32 blocIndex) { sendFileOperation(6, fileId, 6, blocIndex); }
void Kanvo::requestVignetteBloc(quint16 fileId, quint32 blocIndex) { sendFileOperation(7, fileId, 7, blocIndex); }

// Without an engine, the getters return defaults: name Unknown, connection state 2, comType 0,
// zero sizes, a null firmware pointer, and -1 for files and memory.
QString Kanvo::getName() const { return d ? d->name : QStringLiteral("Unknown"); }
int Kanvo::getConnectionState() const { return d ? d->connectionState : 2; }
int Kanvo::getComType() const { return d ? d->comType : 0; }
int Kanvo::getPendingIdentification() const { return d ? d->identificationFlags : 0; }
float Kanvo::getClientWidth() const { return d ? d->clientWidth : 0.0f; }
float Kanvo::getClientHeight() const { return d ? d->clientHeight : 0.0f; }
float Kanvo::getClientZoneWidth() const { return d ? d->clientZoneWidth : 0.0f; }
float Kanvo::getClientZoneHeight() const { return d ? d->clientZoneHeight : 0.0f; }
float Kanvo::getClientZoneX() const { return d ? d->clientZoneX : 0.0f; }
float Kanvo::getClientZoneY() const { return d ? d->clientZoneY : 0.0f; }
const uchar *Kanvo::getFirmwareVersion() const { return d ? d->firmware : nullptr; }
int Kanvo::getFilesNumber() const { return d ? d->filesNumber : -1; }
int Kanvo::getMemoryLeft() const { return d ? d->memoryLeft : -1; }
