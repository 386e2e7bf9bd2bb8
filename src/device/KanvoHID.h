// The USB HID transport of one device: frames go out as 64-byte output reports (report id
// 0x04, zero-padded), input reports' 63 payload bytes feed the receive FIFO and the stream
// parser. A reader thread per open device waits for reports. Created and released by
// KanvoManagerHID; owns its device and its reader.
#pragma once

#include "device/HidBackend.h"
#include "device/Kanvo_p.h"

#include <QThread>

#include <atomic>
#include <memory>

// Reads input reports on its own thread and hands each one's payload to the GUI thread.
// Holds the transport's device without owning it.
class KanvoHIDReader : public QThread
{
    Q_OBJECT
public:
    // How long one read waits before the stop flag is looked at again.
    static constexpr int ReadTimeoutMs = 100;

    explicit KanvoHIDReader(HidDevice *device) : device(device) {}
    void requestStop() { stopRequested = true; }

signals:
    void disconnected();
    void packetReceived(QByteArray pack);

protected:
    void run() override;

private:
    HidDevice *device;
    std::atomic<bool> stopRequested{false};
};

class KanvoHID : public Kanvo_p
{
    Q_OBJECT
public:
    static constexpr int ReportSize = 64;
    static constexpr char OutputReportId = 0x04;

    explicit KanvoHID(const char *path);
    ~KanvoHID() override;

    bool open() override;
    bool close() override;
    QString getPortName() override;
    void sendData(QByteArray data) override;

    void startReader();
    void stopReader();
    bool hasPath(const char *path) const;
    bool isOpen() const { return device != nullptr; }

public slots:
    void readData(QByteArray data);

private:
    int writeReport(const QByteArray &report);

    QString path;
    std::unique_ptr<HidDevice> device;
    KanvoHIDReader *reader = nullptr;
    Fifo *fifo = nullptr;
};
