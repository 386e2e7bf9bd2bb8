// The few HID calls the HID transport and its discovery make, behind an interface of our
// own: the system's HID library in the program, a scripted fake in tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

// One open HID device. read() runs on the reader thread while write() may run on the GUI
// thread: an implementation allows a write while a read waits.
class HidDevice
{
public:
    virtual ~HidDevice() = default;
    // Blocks at most timeoutMs; returns the bytes read (0 on time-out) or -1 on failure.
    virtual int read(unsigned char *data, int length, int timeoutMs) = 0;
    // Returns the bytes written or -1.
    virtual int write(const unsigned char *data, int length) = 0;
};

struct HidDeviceEntry
{
    QString path;
    // The USB interface the entry belongs to; -1 when the system does not say.
    int interfaceNumber = -1;
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;
    virtual QVector<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) = 0;
    // nullptr when the device cannot be opened; closing is deleting.
    virtual std::unique_ptr<HidDevice> open(const QString &path) = 0;

    // The backend the transports use; the system's HID library unless a test installed another.
    static HidBackend *instance();
    // Takes ownership; nullptr restores the system's.
    static void setInstance(HidBackend *backend);
};
