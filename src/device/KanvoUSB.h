// The USB virtual serial transport of one device: opens its port, has its bytes read off the
// GUI thread as they arrive (SerialLink) and parses them every 10 ms, writes outgoing blocs,
// and turns a link-ending serial error into a disconnection. Created and released by
// KanvoManagerUSB.
//
// A port that is lost (unplugged) gives its last bytes before it goes: they are the end of
// the stroke in progress, and are parsed before the link closes, the stream then ending
// there as at any gap. A close the program asks for (the user's disconnect, the program's
// end) drops what was not parsed yet: the user asked the device to stop, and samples drawn
// after that would surprise more than a stroke that ends a few milliseconds early.
#pragma once

#include "device/Kanvo_p.h"
#include "device/SerialPortEnumerator.h"

#include <QSerialPort>
#include <vector>

class QTimer;
class SerialLink;

class KanvoUSB : public Kanvo_p
{
    Q_OBJECT
public:
    static constexpr int DefaultReadIntervalMs = 10;

    explicit KanvoUSB(const SerialPortEntry &port);
    ~KanvoUSB() override;

    bool open() override;
    bool close() override;
    // For a port that vanished from the system's list: the link is lost, and closes as after
    // a serial error that ends it (see above).
    bool closeLostPort();
    QString getPortName() override;
    void sendData(QByteArray data) override;

    // The name the discovery matches against the system's port list.
    QString serialPortName() const { return portInfo.portName; }
    bool isSamePort(const SerialPortEntry &info) const { return info.portName == portInfo.portName; }
    bool isPortOpen() const;
    // Why the last open failed, as the user is told it; for a lock file in the way, that file,
    // and for an open that did not come back in time, the lock folder.
    KanvoConnectionFailure openFailure() const;
    QString openFailureLockPath() const;

    void setReadInterval(int ms) { readIntervalMs = ms; }
    // Bytes the link holds for the GUI thread at most (SerialLink); from the next open.
    void setHeldBytesBound(int bytes);
    // How long the GUI thread waits for the link's thread (SerialLink), in milliseconds.
    void setLinkWaitBound(int ms);

public slots:
    void readData();
    void onErrorReceived(QSerialPort::SerialPortError error);

private:
    // Feeds what the link gave to the FIFO and the parser, a FIFO's worth at a time, and
    // reports the gap where bytes were lost.
    void parseReceived();
    void discardReceived();
    // Appends what the link holds to `received`. False when there was nothing, not even a loss.
    bool takeFromLink();
    // The link is lost: parses everything it received, then ends the stream.
    void parseUntilLoss();
    // Why the port did not open, in a few words: busy, lock file in the way, not back in time,
    // no permission, gone.
    QString openFailureCause() const;

    SerialPortEntry portInfo;
    SerialLink *link = nullptr;
    QTimer *readTimer = nullptr;
    Fifo *fifo = nullptr;
    int readIntervalMs = DefaultReadIntervalMs;
    // Bytes taken from the link and not yet in the FIFO. A receiver that runs an event loop
    // may have readData run again inside the parse: it carries on from the same place.
    std::vector<char> received;
    size_t receivedDone = 0;
    // Where in `received` bytes were lost, if anywhere.
    static constexpr size_t NoLoss = size_t(-1);
    size_t lossAt = NoLoss;
};
