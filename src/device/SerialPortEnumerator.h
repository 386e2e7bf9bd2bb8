// The serial ports the USB discovery may look at: the system's ports with their USB ids,
// plus the paths named in LUMETRA_EXTRA_SERIAL_PORTS (pseudo-terminals of the simulated
// device, which the system's port list does not show). Owned by the USB discovery manager.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QtGlobal>

// The maker's USB vendor id (its virtual serial ports use product ids 0 to 255). Named
// here once; the discovery's port filter and the extra ports take it from here.
constexpr quint16 KanvoMakerVendorId = 0x3A7E;
// The other accepted pair: the virtual COM port of the device's microcontroller.
constexpr quint16 KanvoBridgeVendorId = 0x0483;
constexpr quint16 KanvoBridgeProductId = 0x5740;

struct SerialPortEntry
{
    QString portName;        // what the port is matched and opened by (a path for extra ports)
    quint16 vendorId = 0;    // 0 when the port has no USB vendor id
    quint16 productId = 0;   // 0 when the port has no USB product id
};

class SerialPortEnumerator
{
public:
    // Colon-separated list of port paths added to the system's ports while they exist.
    static constexpr const char *ExtraPortsVariable = "LUMETRA_EXTRA_SERIAL_PORTS";
    // Ids given to an extra port: it stands for a device of the maker.
    static constexpr quint16 ExtraPortProductId = 0x0001;

    virtual ~SerialPortEnumerator();

    // The system's ports in its own order, then the existing extra ports.
    virtual QList<SerialPortEntry> availablePorts() const;

    static QList<SerialPortEntry> systemPorts();
    static QList<SerialPortEntry> extraPorts();

    // Longest time the system's list is reused while /dev shows no change.
    static constexpr int SystemListMaxAgeMs = 2000;

private:
    // Reading the system's list opens the properties of every terminal device; polled ten
    // times a second that kept an idle program busy. A port coming or going adds or removes
    // its node in /dev, so the list is read again when /dev changed, and at least every
    // SystemListMaxAgeMs.
    QList<SerialPortEntry> cachedSystemPorts() const;
    mutable QList<SerialPortEntry> systemCache;
    mutable QDateTime systemCacheDevTime;
    mutable QElapsedTimer systemCacheAge;
};
