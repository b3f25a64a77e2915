#pragma once
// Whether a save may write into a destination folder: it must exist and be
// writable, it must not lie on what is being recovered, and it must have
// room for the data. Saving onto the scanned volume, or onto any partition
// of a disk scanned as a whole, would overwrite the free space that holds
// the deleted files; the test compares device numbers, never path texts.
#include "platform/DestinationDevice.h"

#include <QString>
#include <cstdint>

struct DriveNode;

enum class DestinationVerdict { Accepted, Missing, NotWritable, OnSource, InsufficientSpace };

struct DestinationReport {
    DestinationVerdict verdict = DestinationVerdict::Missing;
    uint64_t availableBytes = 0;
};

// The devices a scan source reads from. Image files and optical discs have
// none that a destination could share.
struct SourceDevices {
    platform::DeviceId volume; // the scanned partition
    platform::DeviceId disk;   // the disk it lies on, or the disk scanned as a whole
    bool wholeDisk = false;
};

SourceDevices SourceDevicesOf(const DriveNode* node, bool opticalDrive);

// The decision on device numbers: dest is the destination's device, destDisk
// the whole disk it lies on. A volume source refuses its own partition (a
// volume that no partition entry matches, a lost one, refuses its whole
// disk); a whole-disk source refuses the disk and all of its partitions.
bool DestinationOnSource(const platform::DeviceId& dest, const platform::DeviceId& destDisk, const SourceDevices& source);

DestinationReport CheckDestination(const QString& destination, const SourceDevices& source, int64_t requiredBytes);
