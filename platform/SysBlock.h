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
// The listed names, each with the kernel's disk sequence number when it has
// one ("loop3#41"): the number grows each time a medium or a backing file is
// bound, so a name freed and bound again reads as another disk.
QStringList ListedBlockDeviceKeys();

} // namespace platform
