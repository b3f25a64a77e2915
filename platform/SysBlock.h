#pragma once
// Which kernel block devices the program treats as disks (shared by the
// device registry and the device monitor's poll).
#include <QString>
#include <QStringList>

namespace platform {

// False for ram*, zram*, sr*, fd*, dm-*, md*, hidden devices and unbound
// loop devices.
bool IsListedBlockDevice(const QString& sysName);
// The listed names under /sys/block, sorted.
QStringList ListedBlockDevices();

} // namespace platform
