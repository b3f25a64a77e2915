#pragma once
// What the saving steps need to know about a destination folder: the device
// that holds it, the whole disk that device belongs to, the free space and
// whether it can be written. Devices are compared by number (major, minor),
// never by path text.
#include <QString>
#include <cstdint>

namespace platform {

struct DeviceId {
    uint32_t major = 0;
    uint32_t minor = 0;
    bool valid = false;
    bool operator==(const DeviceId& o) const { return valid && o.valid && major == o.major && minor == o.minor; }
    bool operator!=(const DeviceId& o) const { return !(*this == o); }
};

// The device that holds an existing file or folder (st_dev).
DeviceId DeviceOfPath(const QString& path);
// The device a block-device node stands for (st_rdev of "/dev/sda1").
DeviceId DeviceOfBlockNode(const QString& devicePath);
// The whole disk of a partition's device, from /sys/dev/block; a whole disk
// (or a device sysfs does not know) is its own disk.
DeviceId WholeDiskOf(const DeviceId& device);
// Bytes an unprivileged writer may still use on the file system of path.
bool FreeBytesAt(const QString& path, uint64_t* bytes);
// An existing folder that this process may create files in.
bool IsWritableFolder(const QString& path);

} // namespace platform
