#include "device/KanvoHID.h"

#include "device/Fifo.h"
#include "device/Kanvo.h"

#include <QDebug>

void KanvoHIDReader::run()
{
    unsigned char buffer[KanvoHID::ReportSize];
    while (!stopRequested) {
        std::fill(buffer, buffer + sizeof buffer, 0);
        const int result = device->read(buffer, KanvoHID::ReportSize, ReadTimeoutMs);
        if (result > 0) {
            // Byte 0 is the report id; the payload is always the 63 bytes after it.
            emit packetReceived(QByteArray(reinterpret_cast<const char *>(buffer) + 1, KanvoHID::ReportSize - 1));
        } else if (result < 0) {
            qDebug() << "[KanvoHIDReader] hid_read() return -1, quit!";
            emit disconnected();
            return;
        }
        // A read that timed out only gives the stop flag a look.
    }
}

KanvoHID::KanvoHID(const char *path_) : path(QString::fromLocal8Bit(path_))
{
    fifo = new Fifo;
    fifos << fifo;
}

KanvoHID::~KanvoHID()
{
    stopReader();
}

bool KanvoHID::hasPath(const char *other) const
{
    return path == QString::fromLocal8Bit(other);
}

bool KanvoHID::open()
{
    device = HidBackend::instance()->open(path);
    if (!device) {
        connectionState = 0;
        return false;
    }
    startReader();
    connectionState = 1;
    if (handle)
        emit handle->deviceIsConnected();
    return true;
}

bool KanvoHID::close()
{
    bool wasOpen = false;
    if (device) {
        // The reader has ended before the device goes: it never reads a closed device.
        stopReader();
        device.reset();
        wasOpen = true;
    }
    connectionState = 0;
    if (handle)
        emit handle->deviceIsDisconnected();
    return wasOpen;
}

QString KanvoHID::getPortName()
{
    return path;
}

void KanvoHID::startReader()
{
    stopReader();
    if (!device)
        return;
    reader = new KanvoHIDReader(device.get());
    connect(reader, &KanvoHIDReader::packetReceived, this, &KanvoHID::readData);
    connect(reader, &KanvoHIDReader::disconnected, this, &KanvoHID::close);
    reader->start(QThread::InheritPriority);
}

void KanvoHID::stopReader()
{
    if (!reader)
        return;
    reader->disconnect(this);
    reader->requestStop();
    // Bounded by the reader's read time-out.
    reader->wait();
    delete reader;
    reader = nullptr;
}

void KanvoHID::readData(QByteArray data)
{
    fifo->push(data);
    parseStream(fifo);
}

int KanvoHID::writeReport(const QByteArray &report)
{
    return device->write(reinterpret_cast<const unsigned char *>(report.constData()), report.size());
}

void KanvoHID::sendData(QByteArray data)
{
    if (connectionState != 1 || !device)
        return;
    QByteArray first = QByteArray(1, OutputReportId) + data.left(ReportSize - 1);
    first.append(QByteArray(ReportSize - first.size(), '\0'));
    int written = writeReport(first);
    int expected = ReportSize;
    if (data.size() >= ReportSize) {
        // The longest frame the engine sends is 64 bytes: its tail fits a second report. A
        // longer one is cut into as many reports as it needs.
        for (int offset = ReportSize - 1; offset < data.size(); offset += ReportSize - 1) {
            QByteArray next = QByteArray(1, OutputReportId) + data.mid(offset, ReportSize - 1);
            next.append(QByteArray(ReportSize - next.size(), '\0'));
            written += writeReport(next);
            expected += ReportSize;
        }
    }
    if (written != expected)
        qDebug().noquote() << QStringLiteral("[KanvoHID::sendData] WARNING: Did no send all data : %1/%2")
                                  .arg(written)
                                  .arg(expected);
}
