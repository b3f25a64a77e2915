#include "recovery/fs/fat/FatDriveSetup.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/DriveByteSource.h"

#include <QFileInfo>
#include <algorithm>

namespace fatfs {

namespace {

// The node's backing file, up to its first zero, at most 255 characters.
QString BackingPath(const DriveNode* node)
{
    return Text16(node->backingPath, sizeof(node->backingPath)).left(255);
}

QString DevicePathOfDrive(uint8_t driveNumber)
{
    if (driveNumber < 128)
        return QString();
    platform::BlockDevice disk;
    if (!platform::DeviceRegistry::Instance().Disk(driveNumber - 128, &disk))
        return QString();
    return disk.devicePath;
}

bool IsVolumeKind(DriveNodeKind kind)
{
    using K = DriveNodeKind;
    switch (kind) {
    case K::FixedDisk: case K::RemovableDisk: case K::DiskRecordImage: case K::ForensicDisk: case K::OpticalImage:
    case K::RemovableDiskImage: case K::RaidSetVolume16: case K::NoGeometry20:
        return false;
    default:
        return true;
    }
}

} // namespace

bool DescribeDriveNode(const DriveNode* node, bool opticalSelected, FatDriveSetup* out)
{
    if (!node || !out)
        return false;
    *out = FatDriveSetup();
    const DriveNodeKind kind = KindOf(node);
    if (!node->record && kind != DriveNodeKind::ForensicDisk && kind != DriveNodeKind::RemovableDiskImage)
        return false;
    out->kind = node->kind;
    if (IsWindowlessKind(kind))
        return false;

    if (IsVolumeKind(kind)) {
        const VolumeRecord* v = VolumeOf(node);
        const QString driveType = Text16(v->driveTypeText, sizeof(v->driveTypeText));
        out->removableSource = kind == DriveNodeKind::Volume && driveType == QLatin1String("REMOVABLE");
        out->removableVolume = !opticalSelected && (kind == DriveNodeKind::Volume || kind == DriveNodeKind::ForensicVolume) && driveType.contains(QLatin1String("REMOVABLE"));
        out->unit = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
        out->path = BackingPath(node);
        // A volume inside an image (kind 10) is always read through the image
        // file; the others through their disk when no file backs them.
        if (out->path.isEmpty() && kind != DriveNodeKind::ImageVolume)
            out->path = DevicePathOfDrive(v->driveNumber);
        out->sourceFamily = opticalSelected ? 5 : (v->fileSystemSubCode == 4 ? 2 : v->family);
        out->sectorScanForDeep = v->rawVolumeMarker == 16 && v->family == 2;
        if (kind == DriveNodeKind::LostVolume3 || kind == DriveNodeKind::LostVolume14 || kind == DriveNodeKind::LostVolume19) {
            FatPresetGeometry& p = out->preset;
            p.sectorsPerCluster = v->fatPreset4;
            p.fatSectors = v->fatPreset1;
            p.reservedSectors = v->fatPreset2;
            p.rootDirSectors = v->fatPreset3;
            p.fatType = v->fileSystemSubCode <= 2 ? v->fileSystemSubCode : 2;
            p.valid = p.sectorsPerCluster != 0;
            // Fields of the packed record are copied before use (no
            // references to unaligned members).
            const uint32_t* values = v->valueArray;
            const uint32_t count = v->valueCount;
            if (values && count > 0)
                out->recordedDirClusters.assign(values, values + std::min<uint32_t>(count, 1u << 20));
        }
    } else if (IsPhysicalDiskKind(kind)) {
        const DiskRecord* d = DiskOf(node);
        out->removableSource = kind == DriveNodeKind::RemovableDisk;
        out->unit = d->sectorSizeFactor ? d->sectorSizeFactor : 1;
        out->path = DevicePathOfDrive(d->driveNumber);
        out->sourceFamily = opticalSelected ? 5 : 2;
        out->sectorScanForDeep = true;
    } else { // 6 and 9: a disk image or another file, whole
        const DiskRecord* d = kind == DriveNodeKind::ForensicDisk ? DiskOf(node) : nullptr;
        out->unit = d && d->sectorSizeFactor ? d->sectorSizeFactor : 1;
        out->path = BackingPath(node);
        out->sourceFamily = opticalSelected ? 5 : 2;
        out->sectorScanForDeep = true;
    }
    // Where the volume lies (volumeStart, volumeBytes) is the disk layer's
    // window, the one the node's byte source reads.
    DriveSourceWindow window;
    if (DescribeDriveSource(node, &window)) {
        out->volumeStart = window.start;
        out->volumeBytes = window.length;
    }
    return !out->path.isEmpty();
}

bool SplitMountedPath(const QVector<platform::MountEntry>& mounts, const QString& path, QString* device, QString* inVolume)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < mounts.size(); ++i) {
        const QStringList mp = mounts[i].mountPoint.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (mp.size() > parts.size() || mp.size() < bestLength)
            continue;
        bool prefix = true;
        for (int k = 0; k < mp.size() && prefix; ++k)
            prefix = mp[k] == parts[k];
        // Later lines of the table mount over earlier ones at the same point.
        if (prefix && mp.size() >= bestLength) {
            best = i;
            bestLength = mp.size();
        }
    }
    if (best < 0)
        return false;
    if (device)
        *device = mounts[best].source;
    if (inVolume)
        *inVolume = QStringList(parts.mid(bestLength)).join(QLatin1Char('/'));
    return true;
}

MountTableFn LiveMountTable()
{
    return [] { return platform::ReadMountTable(); };
}

bool SplitMountedPath(const QString& path, QString* device, QString* inVolume)
{
    return SplitMountedPath(platform::ReadMountTable(), path, device, inVolume);
}

bool MountedVolumeIs(const QString& mountDevice, const QString& sourcePath, uint64_t volumeStart)
{
    if (mountDevice.isEmpty() || sourcePath.isEmpty())
        return false;
    auto canonical = [](const QString& p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        return c.isEmpty() ? p : c;
    };
    const QString mounted = canonical(mountDevice);
    const QString source = canonical(sourcePath);
    if (mounted == source)
        return volumeStart == 0;
    // A volume of a disk: the scan reads the disk at the partition's start.
    platform::DeviceRegistry& registry = platform::DeviceRegistry::Instance();
    for (const platform::BlockDevice& disk : registry.Disks()) {
        if (disk.isImageFile || canonical(disk.devicePath) != source)
            continue;
        for (const platform::BlockPartition& part : registry.Partitions(disk.diskNumber))
            if (canonical(part.devicePath) == mounted && part.startSector512 * 512 == volumeStart)
                return true;
    }
    return false;
}

QString ChosenFolderInVolume(const QString& chosen, const QString& sourcePath, uint64_t volumeStart,
                             const MountTableFn& mounts)
{
    if (!chosen.startsWith(QLatin1Char('/')) || sourcePath.isEmpty() || !mounts)
        return chosen;
    QString device, inVolume;
    if (SplitMountedPath(mounts(), chosen, &device, &inVolume) && MountedVolumeIs(device, sourcePath, volumeStart))
        return inVolume;
    return chosen;
}

bool OpenDriveNode(const DriveNode* node, FatDriveSetup* drive, std::unique_ptr<ByteSource>* owned, QString* error)
{
    owned->reset();
    if (!DescribeDriveNode(node, gApp.bOpticalDriveSelected, drive)) {
        if (error)
            *error = QStringLiteral("the drive has no source to read");
        return false;
    }
    *owned = OpenDriveByteSource(node, error);
    return *owned != nullptr;
}

} // namespace fatfs
