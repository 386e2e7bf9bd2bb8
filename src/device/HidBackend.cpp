/*
 * Gives the HID transport one backend for the whole process. By default it wraps the hidapi
 * library, and its devices close when they are deleted. Another implementation can replace it, and
 * the backend then owns that implementation.
 */
#include "device/HidBackend.h"

#include <hidapi/hidapi.h>

namespace {

class SystemHidDevice : public HidDevice
{
public:
    explicit SystemHidDevice(hid_device *d) : dev(d) {}
    ~SystemHidDevice() override { hid_close(dev); }
    int read(unsigned char *data, int length, int timeoutMs) override
    {
        return hid_read_timeout(dev, data, size_t(length), timeoutMs);
    }
    int write(const unsigned char *data, int length) override { return hid_write(dev, data, size_t(length)); }

private:
    hid_device *dev;
};

class SystemHidBackend : public HidBackend
{
public:
    QVector<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override
    {
        QVector<HidDeviceEntry> entries;
        // The path and interface number of each entry are copied out before the list is freed, so
        // the returned entries outlive it.
        hid_device_info *list = hid_enumerate(vendorId, productId);
        for (hid_device_info *cur = list; cur; cur = cur->next)
            entries.append({QString::fromLocal8Bit(cur->path), cur->interface_number});
        hid_free_enumeration(list);
        return entries;
    }
    std::unique_ptr<HidDevice> open(const QString &path) override
    {
        hid_device *dev = hid_open_path(path.toUtf8().constData());
        if (!dev)
            return nullptr;
        return std::make_unique<SystemHidDevice>(dev);
    }
};

// This function-local static owns the backend. Replacing or resetting it deletes the previous
// backend, so a pointer from instance() must not be kept across a call to setInstance.
std::unique_ptr<HidBackend> &installed()
{
    static std::unique_ptr<HidBackend> backend;
    return backend;
}

} // namespace

HidBackend *HidBackend::instance()
{
    // After setInstance(nullptr), the next call here creates the system backend again.
    if (!installed())
        installed() = std::make_unique<SystemHidBackend>();
    return installed().get();
}

void HidBackend::setInstance(HidBackend *backend)
{
    installed().reset(backend);
}
