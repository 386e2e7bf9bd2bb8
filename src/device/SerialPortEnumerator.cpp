/*
 * Lists the ports discovery may look at. The system's list is cached in mutable members so the
 * const availablePorts can refresh it, and the extra ports from the environment variable are read
 * fresh on every call and appended after it. Each extra port gets the maker's vendor id and
 * product id 1.
 */
#include "device/SerialPortEnumerator.h"

#include <QFileInfo>
#include <QSerialPortInfo>

SerialPortEnumerator::~SerialPortEnumerator() = default;

QList<SerialPortEntry> SerialPortEnumerator::availablePorts() const
{
    QList<SerialPortEntry> ports = cachedSystemPorts();
    // An extra path whose name the system's list already holds is skipped, so the system's entry
    // and its real USB ids win.
    for (const SerialPortEntry &extra : extraPorts()) {
        bool known = false;
        for (const SerialPortEntry &p : qAsConst(ports))
            known = known || p.portName == extra.portName;
        if (!known)
            ports.append(extra);
    }
    return ports;
}

QList<SerialPortEntry> SerialPortEnumerator::cachedSystemPorts() const
{
    const QDateTime devTime = QFileInfo(QStringLiteral("/dev")).lastModified();
    // When /dev cannot be stat'ed, devTime is invalid and the list is read again on every call.
    if (!systemCacheAge.isValid() || systemCacheAge.elapsed() >= SystemListMaxAgeMs || !devTime.isValid()
        || devTime != systemCacheDevTime) {
        systemCache = systemPorts();
        systemCacheDevTime = devTime;
        systemCacheAge.start();
    }
    return systemCache;
}

QList<SerialPortEntry> SerialPortEnumerator::systemPorts()
{
    QList<SerialPortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry e;
        e.portName = info.portName();
        e.vendorId = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
        e.productId = info.hasProductIdentifier() ? info.productIdentifier() : 0;
        ports.append(e);
    }
    return ports;
}

QList<SerialPortEntry> SerialPortEnumerator::extraPorts()
{
    QList<SerialPortEntry> ports;
    const QString value = QString::fromLocal8Bit(qgetenv(ExtraPortsVariable));
    // For example, "/dev/pts/3::/dev/pts/4" gives two paths, because the empty part between the
    // colons is dropped.
    const QStringList paths = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &raw : paths) {
        const QString path = raw.trimmed();
        // A closed pseudo-terminal disappears from /dev: the device counts as unplugged.
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        SerialPortEntry e;
        e.portName = path;
        e.vendorId = KanvoMakerVendorId;
        e.productId = ExtraPortProductId;
        ports.append(e);
    }
    return ports;
}
