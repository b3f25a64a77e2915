/*
 * Judges a destination folder by the devices behind it. SourceDevicesOf turns a drive node into
 * the partition and disk it reads from; CheckDestination looks up the destination's own device and
 * compares the two through DestinationOnSource. The checks run in a fixed order and the first that
 * fails gives the verdict, so availableBytes stays 0 unless the space test is reached.
 */
#include "recovery/saving/DestinationChecks.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"

SourceDevices SourceDevicesOf(const DriveNode* node, bool opticalDrive)
{
    SourceDevices source;
    DriveSourceWindow window;
    // Each early exit returns the empty SourceDevices, which makes DestinationOnSource refuse
    // nothing.
    if (opticalDrive || !node || !DescribeDriveSource(node, &window) || !window.imagePath.isEmpty() || window.diskNumber < 0)
        return source;
    auto& registry = platform::DeviceRegistry::Instance();
    platform::BlockDevice disk;
    if (!registry.Disk(window.diskNumber, &disk) || disk.isImageFile)
        return source;
    source.disk = platform::DeviceOfBlockNode(disk.devicePath);
    source.wholeDisk = IsWholeDiskSource(node->kind);
    if (!source.wholeDisk) {
        for (const platform::BlockPartition& p : registry.Partitions(window.diskNumber))
            if (p.startSector512 * 512 == window.start)
                source.volume = platform::DeviceOfBlockNode(p.devicePath);
    }
    return source;
}

bool DestinationOnSource(const platform::DeviceId& dest, const platform::DeviceId& destDisk, const SourceDevices& source)
{
    if (source.wholeDisk)
        return source.disk.valid && (dest == source.disk || destDisk == source.disk);
    if (source.volume.valid)
        return dest == source.volume;
    return source.disk.valid && (dest == source.disk || destDisk == source.disk);
}

DestinationReport CheckDestination(const QString& destination, const SourceDevices& source, int64_t requiredBytes)
{
    DestinationReport report;
    const platform::DeviceId dest = platform::DeviceOfPath(destination);
    if (destination.isEmpty() || !dest.valid) {
        report.verdict = DestinationVerdict::Missing;
        return report;
    }
    if (!platform::IsWritableFolder(destination)) {
        report.verdict = DestinationVerdict::NotWritable;
        return report;
    }
    if (DestinationOnSource(dest, platform::WholeDiskOf(dest), source)) {
        report.verdict = DestinationVerdict::OnSource;
        return report;
    }
    uint64_t available = 0;
    platform::FreeBytesAt(destination, &available);
    report.availableBytes = available;
    // The sign test comes first because a negative size cast to uint64_t would become huge.
    report.verdict = requiredBytes > 0 && available < uint64_t(requiredBytes) ? DestinationVerdict::InsufficientSpace
                                                                               : DestinationVerdict::Accepted;
    return report;
}
