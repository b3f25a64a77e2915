#pragma once
// Tells when disks or USB devices arrive or leave (libudev monitor on the
// event loop, or a periodic sysfs poll where udev is not available).
#include <QObject>
#include <memory>

namespace platform {

class DeviceMonitor : public QObject {
    Q_OBJECT
public:
    explicit DeviceMonitor(QObject* parent = nullptr);
    ~DeviceMonitor() override;
    bool Start();  // false when neither udev nor polling could start
    void Stop();

signals:
    void DeviceArrived();
    void DeviceRemoved();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
