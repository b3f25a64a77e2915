#pragma once
// The kind byte of a drive-list node (DriveNode::kind, recovery/disk). It
// lives with the application core because more than the drive list reads
// it: the scan records name their source by it. Kept apart from the other
// numberings (file-system family, sub-code) so that a mix-up does not
// compile; compare a stored byte through KindOf (DriveRecords.h) or
// static_cast<DriveNodeKind>.
#include <cstdint>

enum class DriveNodeKind : uint8_t {
    FixedDisk = 0,
    Volume = 1,
    LostVolume2 = 2,
    LostVolume3 = 3,
    RemovableDisk = 4,
    DiskRecordImage = 5,
    ForensicDisk = 6,
    ForensicVolume = 7,
    OpticalImage = 8,         // an optical-disc image file; no record
    RemovableDiskImage = 9,   // a whole disk read from a file: the image of a removable disk, or another file
    ImageVolume = 10,
    LostVolume13 = 13,
    LostVolume14 = 14,
    RawVolume = 15,
    RaidSetVolume16 = 16,
    RaidSetVolume17 = 17,
    LostVolume18 = 18,
    LostVolume19 = 19,
    NoGeometry20 = 20,        // a source the readers take no volume geometry from; nothing here builds it
    LinuxVolume = 24,
    AppleVolume = 25,
    ApfsVolume = 26,
    BtrfsNasVolume = 27,
};

// Disks and volumes of the machine's own disks (kinds 0 and 4; 1 and 24 to 27).
constexpr bool IsPhysicalDiskKind(DriveNodeKind k)
{
    return k == DriveNodeKind::FixedDisk || k == DriveNodeKind::RemovableDisk;
}
constexpr bool IsDiskVolumeKind(DriveNodeKind k)
{
    return k == DriveNodeKind::Volume || k == DriveNodeKind::LinuxVolume || k == DriveNodeKind::AppleVolume
        || k == DriveNodeKind::ApfsVolume || k == DriveNodeKind::BtrfsNasVolume;
}
// Nodes the readers take no volume window from: the optical drive record,
// an optical-disc image, the RAID pages, kind 20 (kinds 5, 8, 16, 20).
constexpr bool IsWindowlessKind(DriveNodeKind k)
{
    return k == DriveNodeKind::DiskRecordImage || k == DriveNodeKind::OpticalImage
        || k == DriveNodeKind::RaidSetVolume16 || k == DriveNodeKind::NoGeometry20;
}
// Nodes read from an image file: disk image, volume image, the image of a
// removable disk, a volume inside an image (kinds 6, 7, 9, 10).
constexpr bool IsImageFileKind(DriveNodeKind k)
{
    return k == DriveNodeKind::ForensicDisk || k == DriveNodeKind::ForensicVolume
        || k == DriveNodeKind::RemovableDiskImage || k == DriveNodeKind::ImageVolume;
}
