// The USB virtual serial transport of one device: opens its port, reads it every 10 ms into
// the receive FIFO and parses the stream, writes outgoing blocs, and turns a link-ending
// serial error into a disconnection. Created and released by KanvoManagerUSB.
#pragma once

#include "device/Kanvo_p.h"
#include "device/SerialPortEnumerator.h"

#include <QSerialPort>

class QTimer;

class KanvoUSB : public Kanvo_p
{
    Q_OBJECT
public:
    static constexpr int DefaultReadIntervalMs = 10;
    // A send waits at most this long for its bytes to leave, on the GUI thread.
    static constexpr int WriteWaitMs = 10;

    explicit KanvoUSB(const SerialPortEntry &port);
    ~KanvoUSB() override;

    bool open() override;
    bool close() override;
    QString getPortName() override;
    void sendData(QByteArray data) override;

    // The name the discovery matches against the system's port list.
    QString serialPortName() const { return portInfo.portName; }
    bool isSamePort(const SerialPortEntry &info) const { return info.portName == portInfo.portName; }
    bool isPortOpen() const { return serialPort && serialPort->isOpen(); }

    void setReadInterval(int ms) { readIntervalMs = ms; }

public slots:
    void readData();
    void onErrorReceived(QSerialPort::SerialPortError error);

private:
    // Why the port did not open, in a word: busy, no permission, gone.
    QString openFailureCause() const;
    // Closes the port, letting go of its terminal only after the port's lock.
    void closePort();

    SerialPortEntry portInfo;
    QSerialPort *serialPort = nullptr;
    QTimer *readTimer = nullptr;
    Fifo *fifo = nullptr;
    int readIntervalMs = DefaultReadIntervalMs;
};
