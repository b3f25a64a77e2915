/*
 * Finds which device holds a destination, and whether there is room and permission to write.
 * Passing the results of DeviceOfPath and DeviceOfBlockNode through WholeDiskOf lets two
 * partitions of one disk compare equal. A failed lookup gives an invalid DeviceId, which equals
 * nothing, not even another invalid one.
 */
#include "platform/DestinationDevice.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {
DeviceId FromDev(dev_t dev)
{
    DeviceId id;
    id.major = major(dev);
    id.minor = minor(dev);
    id.valid = true;
    return id;
}
} // namespace

DeviceId DeviceOfPath(const QString& path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0)
        return {};
    return FromDev(st.st_dev);
}

DeviceId DeviceOfBlockNode(const QString& devicePath)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(devicePath);
    // st_rdev has a meaning only for device nodes, so any other kind of file is refused.
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return {};
    return FromDev(st.st_rdev);
}

DeviceId WholeDiskOf(const DeviceId& device)
{
    if (!device.valid)
        return device;
    const QString node = QStringLiteral("/sys/dev/block/%1:%2").arg(device.major).arg(device.minor);
    // sysfs has this entry for partitions only; without it the device is returned unchanged.
    if (!QFileInfo::exists(node + QStringLiteral("/partition")))
        return device;
    // .../block/sda/sda1 -> .../block/sda, whose "dev" file names the disk.
    const QString partition = QFileInfo(node).canonicalFilePath();
    QFile dev(QFileInfo(partition).path() + QStringLiteral("/dev"));
    if (partition.isEmpty() || !dev.open(QIODevice::ReadOnly))
        return device;
    // "8:0" and a newline give major 8 and minor 0; text of another shape falls back to the device
    // passed in.
    const QList<QByteArray> parts = dev.readAll().trimmed().split(':');
    bool okMajor = false, okMinor = false;
    DeviceId disk;
    if (parts.size() == 2) {
        disk.major = parts[0].toUInt(&okMajor);
        disk.minor = parts[1].toUInt(&okMinor);
    }
    disk.valid = okMajor && okMinor;
    return disk.valid ? disk : device;
}

bool FreeBytesAt(const QString& path, uint64_t* bytes)
{
    struct statvfs vfs;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || ::statvfs(native.constData(), &vfs) != 0)
        return false;
    *bytes = uint64_t(vfs.f_bavail) * uint64_t(vfs.f_frsize);
    return true;
}

bool IsWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    // Creating an entry in a folder needs search permission as well as write permission.
    return info.isDir() && ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

} // namespace platform
