// The device side of the wire protocol, for tests and manual runs without a tablet: it
// answers the host's requests from its own state and streams a scripted drawing while the
// pen stream is subscribed. Bytes in through receive(), bytes out through bytesToHost().
// Memory-card and firmware behaviour belong in handleBloc() overrides / additional cases.
#pragma once

#include "PenScript.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QVector>

class SimulatedKanvo : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedKanvo(QObject *parent = nullptr);

    // One framed bloc: sync bytes, type, payload zero-filled or cut to the type's length, CRC.
    static QByteArray frame(uchar type, const QByteArray &payload);

    // Device state reported to the host.
    QByteArray name = "Kanvo Sim";      // up to 20 bytes, reported as Latin-1
    qint16 clientWidth = 21000, clientHeight = 29700;
    qint16 zoneX = 1700, zoneY = 2630, zoneWidth = 14800, zoneHeight = 21000;
    quint8 firmware[4] = {2, 0, 12, 3}; // generation, major, minor, patch
    quint8 batteryLevel = 87;
    quint8 batteryStatus = 1;
    bool cardPresent = true;
    quint32 freeKilobytes = 1024 * 1024;
    quint16 fileCount = 0;
    QByteArray hashedUid = QByteArray("SIM-UID-0001", 12);
    quint32 serialNumber = 123456;

    // Pen stream: the script is played once from the start whenever pen data is subscribed.
    void setScript(const QVector<PenSample> &samples) { script = samples; next = 0; }
    void setSampleInterval(int ms) { penTimer.setInterval(ms); }
    const QVector<PenSample> &sentSamples() const { return sent; }
    bool scriptFinished() const { return next >= script.size(); }
    // As a tablet does, the script's strokes are announced: object in (bloc 3) before a
    // stroke's first sample, object out after the sample that lifts the pen and once the
    // script is over. The host drops pen samples while no object is in.
    void setAnnouncesPen(bool on) { announcesPen = on; }
    bool isPenAnnouncedIn() const { return penAnnouncedIn; }

    // What the host last told the device.
    quint16 streamMask() const { return mask; }
    QByteArray storedName() const { return storedNameBytes; }
    const QVector<quint16> &lastDateTime() const { return dateTime; }
    int framesReceived() const { return goodFrames; }
    int badFrames() const { return crcErrors; }
    // Requests received, by request code (answered or not).
    int requestsReceived(quint8 code) const { return requests.value(code, 0); }

    // The next requests of a code that the device leaves unanswered, as if their answers were
    // lost on the link: request code to how many more.
    QHash<quint8, int> unansweredRequests;

    void sendBloc(uchar type, const QByteArray &payload);
    void sendEvent(quint8 code) { sendBloc(8, QByteArray(1, char(code))); }

public slots:
    void receive(const QByteArray &bytes);

signals:
    void bytesToHost(QByteArray bytes);
    void blocReceived(int type, QByteArray payload);
    void dateTimeReceived();
    void nameReceived(QByteArray name);

protected:
    // Returns false for a type the simulator does not know; extensions add cases first.
    virtual bool handleBloc(uchar type, const QByteArray &payload);
    virtual void handleRequest(quint8 code);
    void sendInfo();
    void sendDiskStatus();
    QByteArray diskStatusPayload() const;

private:
    void sendNextSample();
    void announcePen(bool in);

    QByteArray rx;
    QVector<PenSample> script = PenScript::defaultDrawing();
    QVector<PenSample> sent;
    int next = 0;
    bool announcesPen = true;
    bool penAnnouncedIn = false;
    QTimer penTimer;
    quint16 mask = 0;
    QByteArray storedNameBytes;
    QVector<quint16> dateTime;
    int goodFrames = 0;
    int crcErrors = 0;
    QHash<quint8, int> requests;
};
